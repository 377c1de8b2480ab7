/*
 * Gives the repository tests their table of TakeawayStoreApi calls, covering the shop's state,
 * order acceptance and binding on outside delivery platforms. Registration also hands over a pair
 * of functions, prepareShopCaseFlags and restoreShopCaseFlags, beside the table.
 */
#include "shop_case_flags.h"
#include "net/repository/takeaway_store_api.h"

using namespace repotest;

namespace {

const OperationTable &takeawayStoreOperations()
{
    // In modifyAcceptOrderType and modifyTakeoutShopStatus the new value comes first and
    // thirdShopType second; both are read with a.n, so a swap would still compile.
    static const OperationTable table = {
        AREA_OP(TakeawayStoreApi, queryThirdTakeOut, queryThirdTakeOut(a.t("urlType"))),
        AREA_OP(TakeawayStoreApi, queryElemeTakeOut, queryElemeTakeOut()),
        AREA_OP(TakeawayStoreApi, queryDouYinTakeOut, queryDouYinTakeOut()),
        AREA_OP(TakeawayStoreApi, queryJDTakeOut, queryJDTakeOut()),
        AREA_OP(TakeawayStoreApi, queryTakeoutShopDetail, queryTakeoutShopDetail(a.n("thirdShopType"))),
        AREA_OP(TakeawayStoreApi, modifyAcceptOrderType, modifyAcceptOrderType(a.n("acceptOrderType"), a.n("thirdShopType"))),
        AREA_OP(TakeawayStoreApi, modifyTakeoutShopStatus, modifyTakeoutShopStatus(a.n("shopStatus"), a.n("thirdShopType"))),
        AREA_OP(TakeawayStoreApi, updateDouYinAcceptStatus, updateDouYinAcceptStatus(a.t("status"))),
        AREA_OP(TakeawayStoreApi, elmShopUnbind, elmShopUnbind()),
        AREA_OP(TakeawayStoreApi, douYinTakeoutUnBind, douYinTakeoutUnBind()),
        AREA_OP(TakeawayStoreApi, jdShopUnbind, jdShopUnbind()),
        AREA_OP(TakeawayStoreApi, douYinTakeoutAuthBind, douYinTakeoutAuthBind(a.t("thirdShopId"))),
        AREA_OP(TakeawayStoreApi, queryAuthInfoByJDMerchId, queryAuthInfoByJDMerchId(a.t("jdMerchId"))),
        AREA_OP(TakeawayStoreApi, queryJDShopList, queryJDShopList()),
        AREA_OP(TakeawayStoreApi, queryJDShopById, queryJDShopById(a.t("jdShopId"))),
        AREA_OP(TakeawayStoreApi, bindJDShop, bindJDShop(a.t("thirdShopId"))),
    };
    return table;
}

// The last two slots take function pointers; the statistics, storage and voucher tables leave them
// null.
const bool kTakeawayStoreCasesAdded = addCaseTable(
    {"net/repository/takeaway_store", &takeawayStoreOperations, &prepareShopCaseFlags, &restoreShopCaseFlags});

} // namespace
