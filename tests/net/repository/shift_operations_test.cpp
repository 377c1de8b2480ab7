/*
 * Maps case names to ShiftApi calls for opening shifts, handing them over and reading their
 * statistics. The map is registered with the shared shop flag hooks, so a case can drop the shop
 * detail or the business configuration, or fix the clock.
 */
#include "shop_case_flags.h"
#include "net/repository/shift_api.h"

using namespace repotest;

namespace {

// Reads the optional shift of an openShift case. A missing "shopShift" and one that ShopShifts
// cannot read both give nullopt, so a mistyped shift in a case runs as a call without a shift and
// raises no error here.
std::optional<ShopShifts> shiftCaseShift(const Args &a)
{
    const auto value = a.j("shopShift");
    if (!value)
        return std::nullopt;
    auto shift = ShopShifts::fromJson(*value);
    if (!shift)
        return std::nullopt;
    return *shift;
}

// Row for the operations that share one argument list, with the end time before the start time.
// The name serves as both label and method: SHIFT_STATS(payStatistics) gives the row
// "payStatistics" that calls payStatistics(...). reverseOrderStatistics takes the same fields but
// reads its times with a.n, so it has a row of its own.
#define SHIFT_STATS(name) AREA_OP(ShiftApi, name, name(a.on("handoverEndTime"), a.on("handoverStartTime"), a.t("shiftListId")))

const OperationTable &shiftOperations()
{
    static const OperationTable table = {
        AREA_OP(ShiftApi, queryShopShift, queryShopShift()),
        AREA_OP(ShiftApi, queryOpenShiftStatus, queryOpenShiftStatus()),
        AREA_OP(ShiftApi, queryOpenShiftList, queryOpenShiftList()),
        AREA_OP(ShiftApi, queryShiftDataStatus, queryShiftDataStatus()),
        AREA_OP(ShiftApi, openShift, openShift(a.n("pettyCash"), shiftCaseShift(a))),
        SHIFT_STATS(beginHandoverShift),
        SHIFT_STATS(shiftOrderStatistics),
        SHIFT_STATS(payStatistics),
        SHIFT_STATS(collectionStatistics),
        SHIFT_STATS(shiftRefundOrderStatistics),
        SHIFT_STATS(discountStatistics),
        SHIFT_STATS(couponStatistics),
        SHIFT_STATS(vipStatistics),
        SHIFT_STATS(creditStatistics),
        AREA_OP(ShiftApi, queryHandoverShiftList, queryHandoverShiftList(a.t("shiftListId"))),
        AREA_OP(ShiftApi, reverseOrderStatistics,
                reverseOrderStatistics(a.n("handoverEndTime"), a.n("handoverStartTime"), a.t("shiftListId"))),
        AREA_OP(ShiftApi, pageReverseOrder, pageReverseOrder(a.n("handoverEndTime"), a.n("handoverStartTime"), a.n("limit"),
                                                   a.n("offset"), a.t("shiftListId"))),
        AREA_OP(ShiftApi, pageShiftRefundOrder,
                pageShiftRefundOrder(a.n("limit"), a.n("offset"), a.t("shiftListId"), a.t("shiftRefundOrderType"))),
        AREA_OP(ShiftApi, handoverShift, handoverShift(a.t("handoverEndTime"), a.t("handoverPrintFlag"), a.t("shiftListId"))),
        AREA_OP(ShiftApi, printHandoverShift, printHandoverShift(a.t("shiftListId"))),
        AREA_OP(ShiftApi, pageHandoverShiftList, pageHandoverShiftList(a.t("beginTime"), a.t("endTime"), a.t("handoverUserId"),
                                                             a.n("limit"), a.n("offset"), a.t("shiftStatus"))),
        AREA_OP(ShiftApi, queryBusinessTimeRange, queryBusinessTimeRange(a.t("businessEndDate"), a.t("businessStartDate"))),
    };
    return table;
}

#undef SHIFT_STATS

const bool kShiftCasesAdded =
    addCaseTable({"net/repository/shift", &shiftOperations, &prepareShopCaseFlags, &restoreShopCaseFlags});

} // namespace
