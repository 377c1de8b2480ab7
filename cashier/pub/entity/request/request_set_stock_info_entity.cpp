/*
 * Builds the request that saves stock settings and writes its JSON by hand, without a field table.
 * The constructor adds the login's ids, toJson() writes the outer keys and calls stockItem for
 * each SKU, and absent values become null on the way.
 */
#include "pub/entity/request/request_set_stock_info_entity.h"

#include "pub/entity/cart/cart_record_hooks.h"

namespace {

entity::Json numberOrNull(const std::optional<entity::Number> &value)
{
    if (!value)
        return nullptr;
    // The number keeps its kind: a double 2.5 is written as 2.5 and an integer 3 as 3. The double
    // is tested first because std::get throws when the variant holds another type.
    if (const auto *real = std::get_if<double>(&*value))
        return *real;
    return std::get<qint64>(*value);
}

// One item with all eleven keys in the server's order; the minimum sale, the SPU and the set
// meals are the server's to know, so they always go as null.
entity::Json stockItem(const query_sku_stock_info::Detail &d)
{
    // The order of these assignments is the order of the keys, so a new key has to be inserted at
    // its place.
    entity::Json item = entity::Json::object();
    item["isAutoLoad"] = entity::textOrNull(d.isAutoLoad);
    item["isRegularReleaseStock"] = entity::textOrNull(d.isRegularReleaseStock);
    item["saleMinNum"] = nullptr;
    item["saleMinWeight"] = nullptr;
    item["skuId"] = entity::textOrNull(d.skuId);
    item["spuId"] = nullptr;
    item["latestStockNum"] = numberOrNull(d.latestStockNum);
    item["latestAutoLoadNum"] = numberOrNull(d.latestAutoLoadNum);
    item["autoLoadTime"] = entity::textOrNull(d.autoLoadTime);
    item["regularReleaseStockTime"] = entity::textOrNull(d.regularReleaseStockTime);
    item["packageStrList"] = nullptr;
    return item;
}

} // namespace

// The list is always set here, even when items is empty; only a default-constructed request leaves
// it absent.
RequestSetStockInfoEntity::RequestSetStockInfoEntity(QString stockType_, QList<query_sku_stock_info::Detail> items)
    : stockType(std::move(stockType_)), stockInfoList(std::move(items))
{
    if (const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin()) {
        merchId = login->merchId;
        shopId = login->shopId;
    }
}

entity::Json RequestSetStockInfoEntity::toJson() const
{
    entity::Json out = entity::Json::object();
    out["merchId"] = entity::textOrNull(merchId);
    out["shopId"] = entity::textOrNull(shopId);
    out["stockType"] = entity::textOrNull(stockType);
    entity::Json list = entity::Json::array();
    if (stockInfoList)
        for (const query_sku_stock_info::Detail &d : *stockInfoList)
            list.push_back(stockItem(d));
    // Absent and empty differ: no list gives null, an empty one gives []. The explicit
    // Json(nullptr) gives both branches of the conditional the same type.
    out["stockInfoList"] = stockInfoList ? std::move(list) : entity::Json(nullptr);
    return out;
}

QString requestSetStockInfoEntityToJson(const RequestSetStockInfoEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}
