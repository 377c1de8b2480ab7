#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

using namespace repotest;

namespace {

const OperationTable &kitchenDisplayOperations()
{
    static const OperationTable table = {
        OP(pullKDSItemList, pullKDSItemList(a.l("deviceIdList"))),
        OP(optKdsItem, optKdsItem(a.t("optKdsDeviceId"), a.t("optType"), a.j("optKdsItemDTOList").value_or(json()),
                                  a.t("optKdsUser"))),
        OP(listCallNumber, listCallNumber(a.t("shopId"), a.t("merchId"), a.l("callStatusList"), a.t("sortType"),
                                          a.b("showLoading"))),
        OP(listMakingCallNumber, listMakingCallNumber(a.t("shopId"), a.t("merchId"))),
        OP(updateCallStatus, updateCallStatus(a.t("callNumberId"), a.t("callStatus"), a.b("showLoading"))),
    };
    return table;
}

const bool kKitchenDisplayCasesAdded =
    addCaseTable({"net/repository/kitchen_display", &kitchenDisplayOperations, nullptr, nullptr});

} // namespace
