#include "pub/entity/order/request_divided_order_goods.h"

using entity::textOrNull;

namespace {

std::optional<QString> textOf(const entity::Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    return std::nullopt;
}

} // namespace

entity::Json DividedItem::toJson() const
{
    entity::Json out = entity::Json::object();
    out["itemId"] = itemId.toStdString();
    out["originItemIdNum"] = originItemIdNum;
    out["dividedNum"] = dividedNum;
    return out;
}

entity::Json RequestDividedOrderGoods::toJson() const
{
    entity::Json out = entity::Json::object();
    out["busiOrderId"] = busiOrderId && !busiOrderId->isEmpty() ? entity::Json(busiOrderId->toStdString())
                                                                : entity::Json(nullptr);
    if (!dividedItemList.isEmpty()) {
        entity::Json items = entity::Json::array();
        for (const DividedItem &item : dividedItemList)
            items.push_back(item.toJson());
        out["dividedItemList"] = std::move(items);
    }
    return out;
}

QString requestDividedOrderGoodsToJson(const RequestDividedOrderGoods &request)
{
    return QString::fromStdString(request.toJson().dump());
}

std::optional<DividedOrderGoodsEntity> DividedOrderGoodsEntity::fromJson(const entity::Json &value)
{
    if (!value.is_object())
        return std::nullopt;
    DividedOrderGoodsEntity out;
    if (const auto it = value.find("itemMap"); it != value.end() && it->is_object()) {
        QMap<QString, QString> map;
        for (auto entry = it->begin(); entry != it->end(); ++entry)
            if (const std::optional<QString> id = textOf(entry.value()))
                map.insert(QString::fromStdString(entry.key()), *id);
        out.itemMap = std::move(map);
    }
    if (const auto it = value.find("retCode"); it != value.end())
        out.retCode = textOf(*it);
    if (const auto it = value.find("retMsg"); it != value.end())
        out.retMsg = textOf(*it);
    return out;
}

entity::Json DividedOrderGoodsEntity::toJson() const
{
    entity::Json out = entity::Json::object();
    if (itemMap) {
        entity::Json map = entity::Json::object();
        for (auto it = itemMap->constBegin(); it != itemMap->constEnd(); ++it)
            map[it.key().toStdString()] = it.value().toStdString();
        out["itemMap"] = std::move(map);
    } else {
        out["itemMap"] = nullptr;
    }
    out["retCode"] = textOrNull(retCode);
    out["retMsg"] = textOrNull(retMsg);
    return out;
}
