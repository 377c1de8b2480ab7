#include "net/repository/shift_api.h"
#include "net/repository/repository_support.h"
#include "net/repository/shop_context.h"

#include "utils/app_clock.h"

using namespace netrepo;

namespace {

namespace op {
// shift state and opening
const Operation queryShopShift{"/shop/shopManage/v1/queryShopShift", F(true, true)};
const Operation queryOpenShiftStatus{"/report/tessaryReport/v1/queryOpenShiftStatus", F(true, true)};
const Operation queryOpenShiftList{"/report/tessaryReport/v1/queryOpenShiftList", F(true, true)};
const Operation queryShiftDataStatus{"/report/tessaryReport/v1/queryShiftDataStatus", F(true, true)};
const Operation openShift{"/report/tessaryReport/v1/openShift", F(true, true)};
// handover statistics
const Operation beginHandoverShift{"/report/tessaryReport/v1/beginHandoverShift", F(true, true)};
const Operation shiftOrderStatistics{"/report/tessaryReport/v1/shiftOrderStatistics", F(true, true)};
const Operation payStatistics{"/report/tessaryReport/v1/payStatistics", F(true, true)};
const Operation collectionStatistics{"/report/tessaryReport/v1/collectionStatistics", F(true, true)};
const Operation shiftRefundOrderStatistics{"/report/tessaryReport/v1/shiftRefundOrderStatistics", F(true, true)};
const Operation discountStatistics{"/report/tessaryReport/v1/discountStatistics", F(true, true)};
const Operation couponStatistics{"/report/tessaryReport/v1/couponStatistics", F(true, true)};
const Operation vipStatistics{"/report/tessaryReport/v1/vipStatistics", F(true, true)};
const Operation creditStatistics{"/report/tessaryReport/v1/creditStatistics", F(true, true)};
// further handover operations
const Operation queryHandoverShiftList{"/report/tessaryReport/v1/queryHandoverShiftList", F(true, true)};
const Operation reverseOrderStatistics{"/report/tessaryReport/v1/reverseOrderStatistics", F(true, true)};
const Operation pageReverseOrder{"/report/tessaryReport/v1/pageReverseOrder", F(true, true)};
const Operation pageShiftRefundOrder{"/report/tessaryReport/v1/pageShiftRefundOrder", F(true, true)};
const Operation handoverShift{"/report/tessaryReport/v1/handoverShift", F(true, true)};
const Operation printHandoverShift{"/report/tessaryReport/v1/printHandoverShift", F(true, true)};
const Operation pageHandoverShiftList{"/report/tessaryReport/v1/pageHandoverShiftList", F(true, true)};
// report time range
const Operation queryBusinessTimeRange{"shop/shopManage/v1/queryBusinessTimeRange", F(true, true)};
} // namespace op

// Milliseconds since 1970-01-01 UTC on the program's clock.
qint64 shiftNowMs() { return AppClock::currentMSecsSinceEpoch(); }

// The body of every handover statistics call; no end time means up to now.
RequestBody shiftStatisticsBody(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                                const ShiftApi::Text &shiftListId)
{
    return Body()
        .text("shiftListId", shiftListId)
        .number("handoverStartTime", handoverStartTime)
        .number("handoverEndTime", handoverEndTime.value_or(shiftNowMs()))
        .cashierId("cashierId");
}

RequestBody cashierOnlyBody() { return Body().cashierId("cashierId"); }

} // namespace

// ---- shift handover and reports ------------------------------------------------------------------

QCoro::Task<std::optional<QueryShopShift>> ShiftApi::queryShopShift()
{
    return recordOrNull<QueryShopShift>(op::queryShopShift, cashierOnlyBody());
}

QCoro::Task<std::optional<QueryOpenShiftStatus>> ShiftApi::queryOpenShiftStatus()
{
    return recordOrNull<QueryOpenShiftStatus>(op::queryOpenShiftStatus, cashierOnlyBody());
}

QCoro::Task<std::optional<QueryOpenShiftList>> ShiftApi::queryOpenShiftList()
{
    return recordOrNull<QueryOpenShiftList>(op::queryOpenShiftList, cashierOnlyBody());
}

QCoro::Task<std::optional<QueryShiftDataStatus>> ShiftApi::queryShiftDataStatus()
{
    return recordOrNull<QueryShiftDataStatus>(op::queryShiftDataStatus, cashierOnlyBody());
}

QCoro::Task<bool> ShiftApi::openShift(qint64 pettyCash, std::optional<ShopShifts> shopShift)
{
    const ShopShifts shift = shopShift.value_or(ShopShifts());
    const std::optional<ShopBusiConfigDto> config = heldBusinessConfig();
    Body body;
    body.text("shiftId", shift.shiftId)
        .text("shiftName", shift.shiftName)
        .text("startTime", shift.startTime)
        .text("endTime", shift.endTime)
        .text("handoverModel", config ? config->handoverModel : Text())
        .text("handoverType", config ? config->handoverType : Text())
        .number("pettyCash", pettyCash)
        .null("totalAmount")
        .null("cashAmount")
        .null("handoverCashAmount")
        .cashierId("cashierId");
    return succeeded<PlainBaseResult>(op::openShift, body);
}

QCoro::Task<std::optional<BeginHandoverShiftEntity>>
ShiftApi::beginHandoverShift(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                             Text shiftListId)
{
    return recordOrNull<BeginHandoverShiftEntity>(
        op::beginHandoverShift, shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<ShiftOrderStatisticsEntity>>
ShiftApi::shiftOrderStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                               Text shiftListId)
{
    return recordOrNull<ShiftOrderStatisticsEntity>(
        op::shiftOrderStatistics, shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<PayStatisticsEntity>>
ShiftApi::payStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                        Text shiftListId)
{
    return recordOrNull<PayStatisticsEntity>(op::payStatistics,
                                             shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<CollectionStatisticsEntity>>
ShiftApi::collectionStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                               Text shiftListId)
{
    return recordOrNull<CollectionStatisticsEntity>(
        op::collectionStatistics, shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<ShiftRefundOrderStatisticsEntity>>
ShiftApi::shiftRefundOrderStatistics(std::optional<qint64> handoverEndTime,
                                     std::optional<qint64> handoverStartTime, Text shiftListId)
{
    return recordOrNull<ShiftRefundOrderStatisticsEntity>(
        op::shiftRefundOrderStatistics, shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<DiscountStatisticsEntity>>
ShiftApi::discountStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                             Text shiftListId)
{
    return recordOrNull<DiscountStatisticsEntity>(
        op::discountStatistics, shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<CouponStatisticsEntity>>
ShiftApi::couponStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                           Text shiftListId)
{
    return recordOrNull<CouponStatisticsEntity>(op::couponStatistics,
                                                shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<VipStatisticsEntity>>
ShiftApi::vipStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                        Text shiftListId)
{
    return recordOrNull<VipStatisticsEntity>(op::vipStatistics,
                                             shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<CreditStatisticsEntity>>
ShiftApi::creditStatistics(std::optional<qint64> handoverEndTime, std::optional<qint64> handoverStartTime,
                           Text shiftListId)
{
    return recordOrNull<CreditStatisticsEntity>(op::creditStatistics,
                                                shiftStatisticsBody(handoverEndTime, handoverStartTime, shiftListId));
}

QCoro::Task<std::optional<QueryHandoverShiftList>> ShiftApi::queryHandoverShiftList(Text shiftListId)
{
    return recordOrNull<QueryHandoverShiftList>(op::queryHandoverShiftList,
                                                Body().text("shiftListId", shiftListId).cashierId("cashierId"));
}

QCoro::Task<std::optional<ReverseDataStatisticsListModel>>
ShiftApi::reverseOrderStatistics(qint64 handoverEndTime, qint64 handoverStartTime, Text shiftListId)
{
    return recordOrNull<ReverseDataStatisticsListModel>(op::reverseOrderStatistics, Body()
                                                              .number("handoverStartTime", handoverStartTime)
                                                              .number("handoverEndTime", handoverEndTime)
                                                              .text("shiftListId", shiftListId)
                                                              .cashierId("cashierId"));
}

QCoro::Task<std::optional<ReverseDataStatisticsDetailModel>>
ShiftApi::pageReverseOrder(qint64 handoverEndTime, qint64 handoverStartTime, qint64 limit, qint64 offset,
                           Text shiftListId)
{
    return recordOrNull<ReverseDataStatisticsDetailModel>(op::pageReverseOrder, Body()
                                                        .number("handoverStartTime", handoverStartTime)
                                                        .number("handoverEndTime", handoverEndTime)
                                                        .text("shiftListId", shiftListId)
                                                        .cashierId("cashierId")
                                                        .number("offset", offset)
                                                        .number("limit", limit));
}

QCoro::Task<std::optional<PageShiftRefundOrderEntity>>
ShiftApi::pageShiftRefundOrder(qint64 limit, qint64 offset, Text shiftListId, Text shiftRefundOrderType)
{
    return recordOrNull<PageShiftRefundOrderEntity>(op::pageShiftRefundOrder,
                                                    Body()
                                                        .number("limit", limit)
                                                        .number("offset", offset)
                                                        .text("shiftListId", shiftListId)
                                                        .text("shiftRefundOrderType", shiftRefundOrderType)
                                                        .cashierId("cashierId"));
}

QCoro::Task<NetResult<Json>> ShiftApi::handoverShift(Text handoverEndTime, Text handoverPrintFlag,
                                                     Text shiftListId)
{
    return post<Json>(op::handoverShift, Body()
                                                .text("shiftListId", shiftListId)
                                                .text("handoverPrintFlag", handoverPrintFlag)
                                                .text("handoverEndTime", handoverEndTime)
                                                .cashierId("cashierId"));
}

QCoro::Task<bool> ShiftApi::printHandoverShift(Text shiftListId)
{
    return succeeded(op::printHandoverShift, Body()
                                                 .text("shiftListId", shiftListId)
                                                 .null("handoverStartTime")
                                                 .number("handoverEndTime", shiftNowMs())
                                                 .cashierId("cashierId")
                                                 .fixed("ticketType", "3"));
}

QCoro::Task<std::optional<PageHandoverShiftList>>
ShiftApi::pageHandoverShiftList(Text beginTime, Text endTime, Text handoverUserId, qint64 limit,
                                qint64 offset, Text shiftStatus)
{
    return recordOrNull<PageHandoverShiftList>(op::pageHandoverShiftList, Body()
                                                                              .number("limit", limit)
                                                                              .number("offset", offset)
                                                                              .text("beginTime", beginTime)
                                                                              .text("endTime", endTime)
                                                                              .text("handoverUserId", handoverUserId)
                                                                              .text("shiftStatus", shiftStatus)
                                                                              .cashierId("cashierId"));
}

QCoro::Task<std::optional<QueryBusinessTimeRangeEntity>>
ShiftApi::queryBusinessTimeRange(Text businessEndDate, Text businessStartDate)
{
    return recordOrNull<QueryBusinessTimeRangeEntity>(op::queryBusinessTimeRange,
                                                      Body()
                                                          .text("businessStartDate", businessStartDate)
                                                          .text("businessEndDate", businessEndDate)
                                                          .shopId()
                                                          .merchId());
}
