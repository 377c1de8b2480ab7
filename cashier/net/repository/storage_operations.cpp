/*
 * Turns each storage call into one request to the merchant server. A method pairs a constant from
 * op, which holds the path and flags, with a body, and hands both to recordOrNull for reads or to
 * post for writes. The helper's task goes straight back to the caller, so nothing here waits for
 * or inspects a reply. Storage order bodies carry the shop and merchant ids passed in, while place
 * changes and the SMS settings let Body add them. The constants are never modified, and no other
 * state is shared between calls.
 */
#include "net/repository/storage_api.h"
#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
// storage places; the list and the detail of one place share the path
const Operation queryStoreList{"/shop/goodsManage/v1/queryStore", F(true, false)};
// Kept apart from queryStoreList although path and flags are equal, so each method names its own
// constant. What tells the two requests apart is the storeId key, which only the detail body has.
const Operation queryStoreDetail{"/shop/goodsManage/v1/queryStore", F(true, false)};
const Operation createStore{"/shop/goodsManage/v1/createStore", F(true, true)};
const Operation modifyStore{"/shop/goodsManage/v1/modifyStore", F(true, true)};
const Operation deleteStore{"/shop/goodsManage/v1/deleteStore", F(true, true)};
// storage orders
const Operation listStoreOrder{"shop/goodsManage/v1/listStoreOrder", F(true, true)};
// The constant is named after the method, but the path ends in listStoreSku, without the access
// prefix. The same holds for accessListOperateRecord below, so search for the path's own ending
// when matching server calls.
const Operation accessListStoreSku{"shop/goodsManage/v1/listStoreSku", F(true, true)};
const Operation accessListOperateRecord{"shop/goodsManage/v1/listOperateRecord", F(true, true)};
const Operation createStoreOrder{"/shop/goodsManage/v1/createStoreOrder", F(true, true)};
const Operation takeOutStoreSku{"shop/goodsManage/v1/takeOutStoreSku", F(true, true)};
const Operation fullRenewalStoreOrder{"shop/goodsManage/v1/fullRenewalStoreOrder", F(true, true)};
const Operation cleanupStoreSku{"shop/goodsManage/v1/cleanupStoreSku", F(true, true)};
// SMS notice settings
const Operation queryStoreSmsConfig{"/shop/goodsManage/v1/queryStoreSmsConfig", F(true, false)};
const Operation modifyStoreSmsConfig{"/shop/goodsManage/v1/modifyStoreSmsConfig", F(true, true)};
} // namespace op

// The order operations' leading keys, from the caller's ids.
Body storageOrderBody(const StorageApi::Text &shopId, const StorageApi::Text &merchId,
                      const StorageApi::Text &storeOrderId)
{
    // The chain works on a temporary Body that dies at the end of this statement. Returning Body
    // by value gives the caller its own object, to which it can go on adding keys; a reference
    // return type would leave it dangling. std::move lets that object be move-constructed from the
    // chain's result instead of copied.
    return std::move(Body().text("shopId", shopId).text("merchId", merchId).text("storeOrderId", storeOrderId));
}

} // namespace

// ---- storage places ----------------------------------------------------------------------------------

QCoro::Task<std::optional<QueryStoreEntity>> StorageApi::queryStoreList()
{
    // The body gets no keys at all, not even the shop or merchant id.
    return recordOrNull<QueryStoreEntity>(op::queryStoreList, Body());
}

QCoro::Task<std::optional<QueryStoreDetailEntity>> StorageApi::queryStoreDetail(Text storeId)
{
    // storeId is the only key added. Without it the request would have the same path and keys as
    // the list query.
    return recordOrNull<QueryStoreDetailEntity>(op::queryStoreDetail, Body().text("storeId", storeId));
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::createStore(Text storeName)
{
    // The no-argument merchId() and shopId() let Body supply both ids, so the caller passes only
    // the name. The new place's id is not part of the return type's visible contract here;
    // queryStoreList is the call that reads the places.
    return post<PlainBaseResult>(op::createStore, Body().text("storeName", storeName).merchId().shopId());
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::modifyStore(Text storeId, Text storeName)
{
    // storeId selects the place and storeName is sent beside it. Neither is checked here, so a
    // wrong id shows up only in the server's reply.
    return post<PlainBaseResult>(op::modifyStore,
                                 Body().text("storeId", storeId).text("storeName", storeName).merchId().shopId());
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::deleteStore(Text storeId)
{
    // Sends the delete straight away, without first asking whether the place still holds orders. A
    // caller that wants a confirmation must get it before calling.
    return post<PlainBaseResult>(op::deleteStore, Body().text("storeId", storeId).merchId().shopId());
}

// ---- storage orders ----------------------------------------------------------------------------------

QCoro::Task<std::optional<AccessManagerListStoreOrder>>
StorageApi::listStoreOrder(Text shopId, Text merchId, Text storeId, Text searchType, Text searchKey,
                           Text timeType, Text startTime, Text endTime, Text orderStatus, qint64 offset,
                           qint64 limit, bool showLoading)
{
    // The filters are passed on as given: no check that startTime comes before endTime, or that
    // searchType fits searchKey. offset and limit go in as numbers, not text. showLoading never
    // enters the body; it only goes to withLoading, which yields the operation settings for this
    // one call, so op::listStoreOrder itself stays unchanged for later calls.
    return recordOrNull<AccessManagerListStoreOrder>(op::listStoreOrder,
                                                     Body()
                                                         .text("shopId", shopId)
                                                         .text("merchId", merchId)
                                                         .text("storeId", storeId)
                                                         .text("searchType", searchType)
                                                         .text("searchKey", searchKey)
                                                         .text("timeType", timeType)
                                                         .text("startTime", startTime)
                                                         .text("endTime", endTime)
                                                         .text("orderStatus", orderStatus)
                                                         .number("offset", offset)
                                                         .number("limit", limit),
                                                     withLoading(op::listStoreOrder, showLoading));
}

QCoro::Task<std::optional<AccessManagerListStoreSku>>
StorageApi::accessListStoreSku(Text shopId, Text merchId, Text storeOrderId, qint64 offset)
{
    // The limit is fixed, so one call may not cover a very large order. With 12000 SKUs, offset 0
    // asks for the first 10000 and a second call with offset 10000 is needed for the remaining
    // 2000. Nothing here loops over the pages.
    return recordOrNull<AccessManagerListStoreSku>(
        op::accessListStoreSku,
        storageOrderBody(shopId, merchId, storeOrderId).number("offset", offset).number("limit", 10000));
}

QCoro::Task<std::optional<AccessManagerOperateRecord>>
StorageApi::accessListOperateRecord(Text shopId, Text merchId, Text storeOrderId, qint64 offset, qint64 limit)
{
    // offset and limit are sent unchanged. With a limit of 20, the caller asks for the third page
    // with offset 40.
    return recordOrNull<AccessManagerOperateRecord>(
        op::accessListOperateRecord,
        storageOrderBody(shopId, merchId, storeOrderId).number("offset", offset).number("limit", limit));
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::createStoreOrder(QString requestJson)
{
    // The text is sent as the whole body and no key is added to it. Shop, merchant and device
    // values the server needs must therefore already be in requestJson.
    return post<PlainBaseResult>(op::createStoreOrder, requestJson);
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::takeOutStoreSku(Text shopId, Text merchId,
                                                                    Text storeOrderId, Text deviceId,
                                                                    Text isPrintTakeoutTicket, Text staffId,
                                                                    std::vector<Json> storeSkuList,
                                                                    Text remark)
{
    // The shared order keys come first, then the keys of this operation. storeSkuList goes through
    // maps because its entries are JSON objects, not plain strings as texts would take. An empty
    // list is not stopped here, so a caller that needs at least one SKU must check before calling.
    return post<PlainBaseResult>(op::takeOutStoreSku, storageOrderBody(shopId, merchId, storeOrderId)
                                                          .text("deviceId", deviceId)
                                                          .text("isPrintTakeoutTicket", isPrintTakeoutTicket)
                                                          .text("staffId", staffId)
                                                          .maps("storeSkuList", storeSkuList)
                                                          .text("remark", remark));
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::fullRenewalStoreOrder(Text shopId, Text merchId,
                                                                          Text storeOrderId, Text deviceId,
                                                                          Text isPrintStoreTicket,
                                                                          Text isPrintTagStoreTicket,
                                                                          Text isPerValidity, Text expireTime)
{
    // isPerValidity and expireTime are sent independently; nothing here makes them agree. The
    // caller must pass a matching pair, for example "2" together with an expiry time, or "1" with
    // a null expireTime.
    return post<PlainBaseResult>(op::fullRenewalStoreOrder, storageOrderBody(shopId, merchId, storeOrderId)
                                                                .text("deviceId", deviceId)
                                                                .text("isPrintStoreTicket", isPrintStoreTicket)
                                                                .text("isPrintTagStoreTicket", isPrintTagStoreTicket)
                                                                .text("isPerValidity", isPerValidity)
                                                                .text("expireTime", expireTime));
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::cleanupStoreSku(Text shopId, Text merchId,
                                                                    Text storeOrderId,
                                                                    std::vector<Json> storeSkuList,
                                                                    Text remark)
{
    // Uses the same order keys and SKU list as takeOutStoreSku, but sends no deviceId, staffId or
    // ticket flag. Keep the key names equal in both when the shared list form changes.
    return post<PlainBaseResult>(op::cleanupStoreSku, storageOrderBody(shopId, merchId, storeOrderId)
                                                          .maps("storeSkuList", storeSkuList)
                                                          .text("remark", remark));
}

// ---- SMS notice settings -------------------------------------------------------------------------------

QCoro::Task<std::optional<QueryStoreSmsConfigEntity>> StorageApi::queryStoreSmsConfig()
{
    // Both ids come from Body, as in the place changes above, not from arguments as in the order
    // operations.
    return recordOrNull<QueryStoreSmsConfigEntity>(op::queryStoreSmsConfig, Body().merchId().shopId());
}

QCoro::Task<NetResult<PlainBaseResult>> StorageApi::modifyStoreSmsConfig(Text smsConfigType,
                                                                         Text smsConfigValue)
{
    // One call carries one type and value pair, so changing two settings takes two calls. The new
    // value is not read back; a screen showing the settings has to call queryStoreSmsConfig again.
    return post<PlainBaseResult>(
        op::modifyStoreSmsConfig,
        Body().text("smsConfigType", smsConfigType).text("smsConfigValue", smsConfigValue).merchId().shopId());
}
