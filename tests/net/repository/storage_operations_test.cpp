#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

using namespace repotest;

namespace {

const OperationTable &storageOperations()
{
    static const OperationTable table = {
        OP(queryStoreList, queryStoreList()),
        OP(queryStoreDetail, queryStoreDetail(a.t("storeId"))),
        OP(createStore, createStore(a.t("storeName"))),
        OP(modifyStore, modifyStore(a.t("storeId"), a.t("storeName"))),
        OP(deleteStore, deleteStore(a.t("storeId"))),
        OP(listStoreOrder, listStoreOrder(a.t("shopId"), a.t("merchId"), a.t("storeId"), a.t("searchType"),
                                          a.t("searchKey"), a.t("timeType"), a.t("startTime"), a.t("endTime"),
                                          a.t("orderStatus"), a.n("offset"), a.n("limit"), a.b("showLoading"))),
        OP(accessListStoreSku, accessListStoreSku(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"), a.n("offset"))),
        OP(accessListOperateRecord, accessListOperateRecord(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"),
                                                            a.n("offset"), a.n("limit"))),
        OP(createStoreOrder, createStoreOrder(a.text("data"))),
        OP(takeOutStoreSku, takeOutStoreSku(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"), a.t("deviceId"),
                                            a.t("isPrintTakeoutTicket"), a.t("staffId"),
                                            a.maps("storeSkuList").value_or(std::vector<json>()), a.t("remark"))),
        OP(fullRenewalStoreOrder, fullRenewalStoreOrder(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"),
                                                        a.t("deviceId"), a.t("isPrintStoreTicket"),
                                                        a.t("isPrintTagStoreTicket"), a.t("isPerValidity"),
                                                        a.t("expireTime"))),
        OP(cleanupStoreSku, cleanupStoreSku(a.t("shopId"), a.t("merchId"), a.t("storeOrderId"),
                                            a.maps("storeSkuList").value_or(std::vector<json>()), a.t("remark"))),
        OP(queryStoreSmsConfig, queryStoreSmsConfig()),
        OP(modifyStoreSmsConfig, modifyStoreSmsConfig(a.t("smsConfigType"), a.t("smsConfigValue"))),
    };
    return table;
}

const bool kStorageCasesAdded = addCaseTable({"net/repository/storage", &storageOperations, nullptr, nullptr});

} // namespace
