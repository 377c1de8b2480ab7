/*
 * Gives the repository tests their table of StorageApi calls: stores, store orders, the goods in
 * them and the SMS settings. A row looks its arguments up by key in the case's Args, and the table
 * is handed to addCaseTable during static initialisation, before a test runs.
 */
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/storage_api.h"

using namespace repotest;

namespace {

// The table is a local static: built on the first call and the same object on later ones, so the
// returned reference stays valid while the tests run.
const OperationTable &storageOperations()
{
    // Arguments are positional and many are read with the same a.t, so two swapped keys would
    // still compile and pass values in the wrong places. A case without storeSkuList gives
    // takeOutStoreSku and cleanupStoreSku an empty list through value_or, and createStoreOrder
    // takes its whole input from the one key data.
    static const OperationTable table = {
        AREA_OP(StorageApi, queryStoreList, queryStoreList()),
        AREA_OP(StorageApi, queryStoreDetail, queryStoreDetail(a.t("storeId"))),
        AREA_OP(StorageApi, createStore, createStore(a.t("storeName"))),
        AREA_OP(StorageApi, modifyStore, modifyStore(a.t("storeId"), a.t("storeName"))),
        AREA_OP(StorageApi, deleteStore, deleteStore(a.t("storeId"))),
        AREA_OP(StorageApi, listStoreOrder, listStoreOrder(a.t("shopId"), a.t("merchId"), a.t("storeId"), a.t("searchType"),
                                               a.t("searchKey"), a.t("timeType"), a.t("startTime"), a.t("endTime"),
                                               a.t("orderStatus"), a.n("offset"), a.n("limit"), a.b("showLoading"))),
        AREA_OP(StorageApi, accessListStoreSku, accessListStoreSku(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"), a.n("offset"))),
        AREA_OP(StorageApi, accessListOperateRecord, accessListOperateRecord(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"),
                                                                 a.n("offset"), a.n("limit"))),
        AREA_OP(StorageApi, createStoreOrder, createStoreOrder(a.text("data"))),
        AREA_OP(StorageApi, takeOutStoreSku, takeOutStoreSku(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"), a.t("deviceId"),
                                                 a.t("isPrintTakeoutTicket"), a.t("staffId"),
                                                 a.maps("storeSkuList").value_or(std::vector<json>()), a.t("remark"))),
        AREA_OP(StorageApi, fullRenewalStoreOrder, fullRenewalStoreOrder(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"),
                                                             a.t("deviceId"), a.t("isPrintStoreTicket"),
                                                             a.t("isPrintTagStoreTicket"), a.t("isPerValidity"),
                                                             a.t("expireTime"))),
        AREA_OP(StorageApi, cleanupStoreSku, cleanupStoreSku(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"),
                                                 a.maps("storeSkuList").value_or(std::vector<json>()), a.t("remark"))),
        AREA_OP(StorageApi, queryStoreSmsConfig, queryStoreSmsConfig()),
        AREA_OP(StorageApi, modifyStoreSmsConfig, modifyStoreSmsConfig(a.t("smsConfigType"), a.t("smsConfigValue"))),
    };
    return table;
}

// The constant is there for the side effect of its initialiser.
const bool kStorageCasesAdded = addCaseTable({"net/repository/storage", &storageOperations, nullptr, nullptr});

} // namespace
