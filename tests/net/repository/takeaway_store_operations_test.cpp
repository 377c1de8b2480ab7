#include "shop_case_flags.h"

using namespace repotest;

namespace {

const OperationTable &takeawayStoreOperations()
{
    static const OperationTable table = {
        OP(queryThirdTakeOut, queryThirdTakeOut(a.t("urlType"))),
        OP(queryElemeTakeOut, queryElemeTakeOut()),
        OP(queryDouYinTakeOut, queryDouYinTakeOut()),
        OP(queryJDTakeOut, queryJDTakeOut()),
        OP(queryTakeoutShopDetail, queryTakeoutShopDetail(a.n("thirdShopType"))),
        OP(modifyAcceptOrderType, modifyAcceptOrderType(a.n("acceptOrderType"), a.n("thirdShopType"))),
        OP(modifyTakeoutShopStatus, modifyTakeoutShopStatus(a.n("shopStatus"), a.n("thirdShopType"))),
        OP(updateDouYinAcceptStatus, updateDouYinAcceptStatus(a.t("status"))),
        OP(elmShopUnbind, elmShopUnbind()),
        OP(douYinTakeoutUnBind, douYinTakeoutUnBind()),
        OP(jdShopUnbind, jdShopUnbind()),
        OP(douYinTakeoutAuthBind, douYinTakeoutAuthBind(a.t("thirdShopId"))),
        OP(queryAuthInfoByJDMerchId, queryAuthInfoByJDMerchId(a.t("jdMerchId"))),
        OP(queryJDShopList, queryJDShopList()),
        OP(queryJDShopById, queryJDShopById(a.t("jdShopId"))),
        OP(bindJDShop, bindJDShop(a.t("thirdShopId"))),
    };
    return table;
}

const bool kTakeawayStoreCasesAdded = addCaseTable(
    {"net/repository/takeaway_store", &takeawayStoreOperations, &prepareShopCaseFlags, &restoreShopCaseFlags});

} // namespace
