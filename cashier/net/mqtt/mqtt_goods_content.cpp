/*
 * Converts goods and stock pushes between JSON and records, nested three deep: a push holds goods
 * entries, and those hold variant entries. The read functions go down through MqttJson::list and
 * throw on the first value of a wrong type; fromJson turns such an exception into an error text.
 * toJson walks the same tree back.
 */
#include "net/mqtt/mqtt_goods_content.h"

using MqttJson::Json;

SkuStockList SkuStockList::read(const Json &j)
{
    MqttJson::requireObject(j, "skuStockList");
    SkuStockList s;
    s.skuId = MqttJson::text(j, "skuId");
    s.stockNum = MqttJson::number(j, "stockNum");
    return s;
}

Json SkuStockList::toJson() const
{
    Json j = Json::object();
    j["skuId"] = MqttJson::value(skuId);
    j["stockNum"] = MqttJson::value(stockNum);
    return j;
}

SpuStockList SpuStockList::read(const Json &j)
{
    MqttJson::requireObject(j, "spuStockList");
    SpuStockList s;
    s.skuStockList = MqttJson::list<SkuStockList>(j, "skuStockList", &SkuStockList::read);
    s.spuId = MqttJson::text(j, "spuId");
    s.stockNum = MqttJson::number(j, "stockNum");
    return s;
}

Json SpuStockList::toJson() const
{
    Json j = Json::object();
    // An absent list leaves its key out, while absent texts and numbers are written as null. A
    // list that is present but empty is written as [], so reading the result back keeps the two
    // apart.
    if (skuStockList) {
        Json list = Json::array();
        for (const SkuStockList &s : *skuStockList)
            list.push_back(s.toJson());
        j["skuStockList"] = std::move(list);
    }
    j["spuId"] = MqttJson::value(spuId);
    j["stockNum"] = MqttJson::value(stockNum);
    return j;
}

MqttGoodsContent MqttGoodsContent::read(const Json &j)
{
    MqttJson::requireObject(j, "MqttGoodsContent");
    MqttGoodsContent c;
    c.onlyModifyDetail = MqttJson::text(j, "onlyModifyDetail");
    c.optDes = MqttJson::text(j, "optDes");
    // Missing and null both become an empty list here, so toJson writes [] for them.
    c.spuIdList = MqttJson::textList(j, "spuIdList").value_or(QStringList());
    c.spuStockList = MqttJson::list<SpuStockList>(j, "spuStockList", &SpuStockList::read);
    c.spuType = MqttJson::text(j, "spuType");
    return c;
}

std::expected<MqttGoodsContent, QString> MqttGoodsContent::fromJson(const Json &j)
{
    try {
        // One bad nested value, such as a skuId sent as a number, fails the whole push; no partly
        // filled record comes back.
        return read(j);
    } catch (const std::exception &e) {
        return std::unexpected(QString::fromUtf8(e.what()));
    }
}

Json MqttGoodsContent::toJson() const
{
    Json j = Json::object();
    j["onlyModifyDetail"] = MqttJson::value(onlyModifyDetail);
    j["optDes"] = MqttJson::value(optDes);
    j["spuIdList"] = MqttJson::value(std::optional<QStringList>(spuIdList));
    if (spuStockList) {
        Json list = Json::array();
        for (const SpuStockList &s : *spuStockList)
            list.push_back(s.toJson());
        j["spuStockList"] = std::move(list);
    }
    j["spuType"] = MqttJson::value(spuType);
    return j;
}
