#include "net/mqtt/mqtt_call_number_content.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/mqtt_goods_content.h"
#include "net/mqtt/mqtt_order_content.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {
Json parse(const char *text) { return Json::parse(text); }
} // namespace

TEST(MqttOrderContentTest, ReadsAndWritesInItsKeyOrder)
{
    const auto c = MqttOrderContent::fromJson(parse(
        R"({"code":"openTable","tableId":"T1","areaId":"A1","peopleNowNum":4,"updateTime":1700000000000,
            "tableStatus":"2","amt":1250,"busiOrderId":"B1","syncType":"1",
            "originTableList":[{"tableId":"T0","areaId":"A0"}]})"));
    ASSERT_TRUE(c.has_value()) << c.error().toStdString();
    EXPECT_EQ(c->peopleNowNum, 4);
    EXPECT_EQ(c->updateTime, 1700000000000);
    EXPECT_EQ(c->amt, 1250);
    ASSERT_TRUE(c->originTableList);
    EXPECT_EQ(c->originTableList->front().tableId, QStringLiteral("T0"));
    EXPECT_EQ(c->toJson().dump(),
              R"({"peopleNowNum":4,"code":"openTable","tableId":"T1","areaId":"A1","updateTime":1700000000000,)"
              R"("tableStatus":"2","syncType":"1","busiOrderId":"B1","amt":1250,)"
              R"("originTableList":[{"tableId":"T0","areaId":"A0"}]})");
    EXPECT_EQ(c->debugText(),
              QStringLiteral("MqttOrderContent{_peopleNowNum: 4, _code: openTable, _tableId: T1, _areaId: A1, "
                             "_updateTime: 1700000000000, _tableStatus: 2, _amt: 1250, _busiOrderId: B1, "
                             "_originTableList: [OriginTableList{_tableId: T0, _areaId: A0}]}"));
}

TEST(MqttOrderContentTest, MissingListIsNullAndOmittedWhenWritten)
{
    const auto c = MqttOrderContent::fromJson(parse(R"({"code":"x"})"));
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(c->originTableList.has_value());
    EXPECT_FALSE(c->toJson().contains("originTableList"));
    EXPECT_TRUE(c->toJson()["tableId"].is_null());
    EXPECT_FALSE(c->isUploadLogFileCode());

    const MqttOrderContent simulated;
    EXPECT_EQ(simulated.code, QStringLiteral("meituanAcceptOrder"));
    EXPECT_FALSE(simulated.tableId.has_value());
}

TEST(MqttOrderContentTest, WrongTypesFailTheMessage)
{
    struct Case {
        const char *json;
        bool ok;
    };
    const Case cases[] = {
        {R"({"peopleNowNum":"3"})", false}, {R"({"peopleNowNum":2.5})", false}, {R"({"peopleNowNum":2.0})", true},
        {R"({"code":1})", false},           {R"({"amt":12.5})", false},         {R"({"originTableList":{}})", false},
        {R"({"originTableList":[{"tableId":3}]})", false},                      {R"({"tableId":null})", true},
        {R"([1])", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MqttOrderContent::fromJson(parse(c.json)).has_value(), c.ok) << c.json;
    EXPECT_EQ(MqttOrderContent::fromJson(parse(R"({"peopleNowNum":2.0})"))->peopleNowNum, 2);
}

TEST(MqttGoodsContentTest, ListsAndStockNumbers)
{
    const auto none = MqttGoodsContent::fromJson(parse(R"({"optDes":"edit"})"));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->spuIdList.isEmpty());
    EXPECT_FALSE(none->spuStockList.has_value());
    EXPECT_EQ(none->toJson().dump(), R"({"onlyModifyDetail":null,"optDes":"edit","spuIdList":[],"spuType":null})");

    const auto c = MqttGoodsContent::fromJson(parse(
        R"({"spuIdList":["s1","s2"],"spuStockList":[{"spuId":"s1","stockNum":1.5,
            "skuStockList":[{"skuId":"k1","stockNum":3}]},{"spuId":"s2","stockNum":2}]})"));
    ASSERT_TRUE(c.has_value()) << c.error().toStdString();
    EXPECT_EQ(c->spuIdList, (QStringList{"s1", "s2"}));
    ASSERT_EQ(c->spuStockList->size(), 2u);
    EXPECT_EQ(c->spuStockList->at(0).stockNum->dump(), "1.5");
    EXPECT_EQ(c->spuStockList->at(0).skuStockList->at(0).stockNum->dump(), "3");
    EXPECT_FALSE(c->spuStockList->at(1).skuStockList.has_value());
    EXPECT_EQ(c->toJson()["spuStockList"].dump(),
              R"([{"skuStockList":[{"skuId":"k1","stockNum":3}],"spuId":"s1","stockNum":1.5},{"spuId":"s2","stockNum":2}])");

    EXPECT_FALSE(MqttGoodsContent::fromJson(parse(R"({"spuIdList":[1]})")).has_value());
    EXPECT_FALSE(MqttGoodsContent::fromJson(parse(R"({"spuStockList":[{"stockNum":"1"}]})")).has_value());
}

TEST(MqttCallNumberContentTest, MakingWithAndWithoutANewCall)
{
    const auto onlyNumbers = MqttCallNumberContent::fromJson(parse(R"({"code":"making","data":{"allMakingNumber":["A1","A2"]}})"));
    ASSERT_TRUE(onlyNumbers.has_value());
    ASSERT_TRUE(onlyNumbers->data);
    EXPECT_FALSE(onlyNumbers->data->newCall.has_value());
    EXPECT_EQ(onlyNumbers->toJson().dump(), R"({"code":"making","data":{"allMakingNumber":["A1","A2"],"newCall":null}})");

    const auto full = MqttCallNumberContent::fromJson(parse(R"({"code":"making","data":{"allMakingNumber":[],
        "newCall":{"callNumber":"A3","createTime":1700000000123.0,"callGoodsDetail":{"guestNum":2.7,
        "userMobile":"13812345678","payTypeList":["1"],"goodsDetailVOList":[{"spuName":"面","skuNum":2,
        "methodList":[{"a":1}],"dicountPrice":"1.00"}]}}}})"));
    ASSERT_TRUE(full.has_value()) << full.error().toStdString();
    const MqttCallNumber::NewCall &call = *full->data->newCall;
    EXPECT_EQ(call.callNumber, QStringLiteral("A3"));
    EXPECT_EQ(call.createTime, 1700000000123);
    ASSERT_TRUE(call.callGoodsDetail);
    EXPECT_EQ(call.callGoodsDetail->guestNum, 2);
    const MqttCallNumber::GoodsDetailVOList &line = call.callGoodsDetail->goodsDetailVOList->front();
    EXPECT_EQ(line.skuNum, 2);
    EXPECT_EQ(line.methodList->dump(), R"([{"a":1}])");

    // Every key is written in order, nulls included.
    const Json written = call.toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"busiOrderId", "callDetail", "callNumber", "callNumberId", "callStatus",
                                              "createTime", "createUser", "merchId", "orderSource", "orderTime",
                                              "serviceType", "shopId", "updateTime", "updateUser", "callGoodsDetail"}));
    EXPECT_EQ(written["callGoodsDetail"].size(), 24u);
    EXPECT_EQ(written["callGoodsDetail"]["goodsDetailVOList"][0].size(), 18u);
    EXPECT_TRUE(written["callGoodsDetail"]["goodsDetailVOList"][0]["supplies"].is_null());
    EXPECT_EQ(written["callGoodsDetail"]["goodsDetailVOList"][0]["dicountPrice"], "1.00");
    EXPECT_EQ(std::next(written["callGoodsDetail"].begin(), 2).key(), "goodsDetailVOList");

    EXPECT_FALSE(MqttCallNumberContent::fromJson(parse(R"({"code":"making","data":{"newCall":{"createTime":"1"}}})")).has_value());
    EXPECT_FALSE(MqttCallNumberContent::fromJson(parse(R"({"code":"making","data":"x"})")).has_value());
}

TEST(MqttCallNumberContentTest, SystemPicked)
{
    const auto c = MqttCallNumberSystemPickedContent::fromJson(parse(R"({"data":"A9","code":"systemPicked"})"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->toJson().dump(), R"({"code":"systemPicked","data":"A9"})");
    EXPECT_FALSE(MqttCallNumberSystemPickedContent::fromJson(parse(R"({"data":9})")).has_value());
}

TEST(MqttEntityTest, DebugTextAndContentType)
{
    MqttOrderContent order;
    order.code = QStringLiteral("openTable");
    const MqttEntity e{QStringLiteral("iot_v2/order/42"), order};
    EXPECT_TRUE(e.contentAs<MqttOrderContent>());
    EXPECT_FALSE(e.contentAs<MqttGoodsContent>());
    EXPECT_TRUE(e.debugText().startsWith(QStringLiteral("MqttEntity{realTopic: iot_v2/order/42, content: MqttOrderContent{")));
    const MqttEntity own{QStringLiteral("iot_v2/callNumber/42"), Json{{"code", "toPickUp"}}};
    EXPECT_EQ(own.debugText(), QStringLiteral(R"(MqttEntity{realTopic: iot_v2/callNumber/42, content: {"code":"toPickUp"}})"));
}
