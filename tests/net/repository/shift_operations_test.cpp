#include "shop_case_flags.h"

using namespace repotest;

namespace {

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

#define SHIFT_STATS(name) OP(name, name(a.on("handoverEndTime"), a.on("handoverStartTime"), a.t("shiftListId")))

const OperationTable &shiftOperations()
{
    static const OperationTable table = {
        OP(queryShopShift, queryShopShift()),
        OP(queryOpenShiftStatus, queryOpenShiftStatus()),
        OP(queryOpenShiftList, queryOpenShiftList()),
        OP(queryShiftDataStatus, queryShiftDataStatus()),
        OP(openShift, openShift(a.n("pettyCash"), shiftCaseShift(a))),
        SHIFT_STATS(beginHandoverShift),
        SHIFT_STATS(shiftOrderStatistics),
        SHIFT_STATS(payStatistics),
        SHIFT_STATS(collectionStatistics),
        SHIFT_STATS(shiftRefundOrderStatistics),
        SHIFT_STATS(discountStatistics),
        SHIFT_STATS(couponStatistics),
        SHIFT_STATS(vipStatistics),
        SHIFT_STATS(creditStatistics),
        OP(queryHandoverShiftList, queryHandoverShiftList(a.t("shiftListId"))),
        OP(reverseOrderStatistics,
           reverseOrderStatistics(a.n("handoverEndTime"), a.n("handoverStartTime"), a.t("shiftListId"))),
        OP(pageReverseOrder, pageReverseOrder(a.n("handoverEndTime"), a.n("handoverStartTime"), a.n("limit"),
                                              a.n("offset"), a.t("shiftListId"))),
        OP(pageShiftRefundOrder,
           pageShiftRefundOrder(a.n("limit"), a.n("offset"), a.t("shiftListId"), a.t("shiftRefundOrderType"))),
        OP(handoverShift, handoverShift(a.t("handoverEndTime"), a.t("handoverPrintFlag"), a.t("shiftListId"))),
        OP(printHandoverShift, printHandoverShift(a.t("shiftListId"))),
        OP(pageHandoverShiftList, pageHandoverShiftList(a.t("beginTime"), a.t("endTime"), a.t("handoverUserId"),
                                                        a.n("limit"), a.n("offset"), a.t("shiftStatus"))),
        OP(queryBusinessTimeRange, queryBusinessTimeRange(a.t("businessEndDate"), a.t("businessStartDate"))),
    };
    return table;
}

#undef SHIFT_STATS

const bool kShiftCasesAdded =
    addCaseTable({"net/repository/shift", &shiftOperations, &prepareShopCaseFlags, &restoreShopCaseFlags});

} // namespace
