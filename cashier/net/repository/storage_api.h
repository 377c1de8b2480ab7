/*
 * Declares the requests a till can make about storage places, the orders kept in them and the SMS
 * notice settings. Reads give an optional record, so a caller learns only that there is none,
 * while writes give a NetResult around PlainBaseResult. Each method returns a QCoro task, and the
 * result is there once that task has been awaited. The methods are virtual, so a subclass can
 * replace single requests. The class adds no fields of its own.
 */
#pragma once

#include "net/repository/server_area.h"

// Forward declarations are enough here because the records appear only inside return types. Code
// that awaits a call and reads the record must include its full definition.
struct AccessManagerListStoreOrder;
struct AccessManagerListStoreSku;
struct AccessManagerOperateRecord;
struct QueryStoreDetailEntity;
struct QueryStoreEntity;
struct QueryStoreSmsConfigEntity;

// Goods storage on the merchant server.
class StorageApi : public ServerAreaOf<StorageApi> {
public:
    virtual ~StorageApi() = default;

    // Takes no filter and no ids. A single place is asked for through queryStoreDetail with its
    // storeId.
    virtual QCoro::Task<std::optional<QueryStoreEntity>> queryStoreList();
    virtual QCoro::Task<std::optional<QueryStoreDetailEntity>> queryStoreDetail(Text storeId);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createStore(Text storeName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> modifyStore(Text storeId, Text storeName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> deleteStore(Text storeId);
    // The order operations take the ids and the device as arguments.
    virtual QCoro::Task<std::optional<AccessManagerListStoreOrder>>
    listStoreOrder(Text shopId, Text merchId, Text storeId, Text searchType, Text searchKey, Text timeType,
                   Text startTime, Text endTime, Text orderStatus, qint64 offset, qint64 limit, bool showLoading);
    // Up to 10000 SKUs from offset.
    virtual QCoro::Task<std::optional<AccessManagerListStoreSku>> accessListStoreSku(Text shopId, Text merchId,
                                                                                     Text storeOrderId, qint64 offset);
    // The caller sets the page size here through limit, unlike accessListStoreSku, which fixes it.
    virtual QCoro::Task<std::optional<AccessManagerOperateRecord>>
    accessListOperateRecord(Text shopId, Text merchId, Text storeOrderId, qint64 offset, qint64 limit);
    // requestJson: the JSON text of a RequestCreateStoreOrderEntity.
    virtual QCoro::Task<NetResult<PlainBaseResult>> createStoreOrder(QString requestJson);
    // storeSkuList: one JSON object per SKU.
    virtual QCoro::Task<NetResult<PlainBaseResult>> takeOutStoreSku(Text shopId, Text merchId, Text storeOrderId,
                                                                    Text deviceId, Text isPrintTakeoutTicket,
                                                                    Text staffId, std::vector<Json> storeSkuList,
                                                                    Text remark);
    // isPerValidity: "1" never expires (expireTime null), "2" expires at expireTime.
    virtual QCoro::Task<NetResult<PlainBaseResult>> fullRenewalStoreOrder(Text shopId, Text merchId,
                                                                          Text storeOrderId, Text deviceId,
                                                                          Text isPrintStoreTicket,
                                                                          Text isPrintTagStoreTicket,
                                                                          Text isPerValidity, Text expireTime);
    // Takes the same storeSkuList form as takeOutStoreSku, but no device, staff or ticket
    // argument.
    virtual QCoro::Task<NetResult<PlainBaseResult>> cleanupStoreSku(Text shopId, Text merchId, Text storeOrderId,
                                                                    std::vector<Json> storeSkuList, Text remark);
    // Takes no ids from the caller; the implementation adds the merchant and shop keys itself.
    virtual QCoro::Task<std::optional<QueryStoreSmsConfigEntity>> queryStoreSmsConfig();
    virtual QCoro::Task<NetResult<PlainBaseResult>> modifyStoreSmsConfig(Text smsConfigType, Text smsConfigValue);
};
