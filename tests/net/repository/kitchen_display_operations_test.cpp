/*
 * Ties the names of kitchen display cases to calls on KitchenDisplayApi and hands that table to
 * addCaseTable while static objects are initialised.
 */
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/kitchen_display_api.h"

using namespace repotest;

namespace {

const OperationTable &kitchenDisplayOperations()
{
    // Built on the first call and kept for the rest of the run. An optKdsItem case without
    // "optKdsItemDTOList" passes a null JSON value, because value_or supplies json().
    static const OperationTable table = {
        AREA_OP(KitchenDisplayApi, pullKDSItemList, pullKDSItemList(a.l("deviceIdList"))),
        AREA_OP(KitchenDisplayApi, optKdsItem,
                optKdsItem(a.t("optKdsDeviceId"), a.t("optType"), a.j("optKdsItemDTOList").value_or(json()),
                           a.t("optKdsUser"))),
        AREA_OP(KitchenDisplayApi, listCallNumber,
                listCallNumber(a.t("shopId"), a.t("merchId"), a.l("callStatusList"), a.t("sortType"),
                               a.b("showLoading"))),
        AREA_OP(KitchenDisplayApi, listMakingCallNumber, listMakingCallNumber(a.t("shopId"), a.t("merchId"))),
        AREA_OP(KitchenDisplayApi, updateCallStatus,
                updateCallStatus(a.t("callNumberId"), a.t("callStatus"), a.b("showLoading"))),
    };
    return table;
}

const bool kKitchenDisplayCasesAdded =
    addCaseTable({"net/repository/kitchen_display", &kitchenDisplayOperations, nullptr, nullptr});

} // namespace
