// Order records: the order list, an order's detail, goods, fees and operation log, reprints,
// invoices, refunds and reversals.

#include "net/repository/order_record_api.h"
#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
// Each constant pairs a server path with its F flags, and the methods below refer to the constant,
// so a path or flag change is made in one place. The constants are const: a per-call choice such
// as showLoading goes through withLoading, which yields the operation for that call, and the
// shared entry stays as it is.
const Operation listCashierOrder{"shop/tessaryBusi/v1/listCashierOrder", F(true, true)};
// The path ends in orderH5Detail while the constant is orderDetailH5; the words are swapped, so
// don't derive one from the other.
const Operation orderDetailH5{"shop/tessaryBusi/v1/orderH5Detail", F(true, true)};
const Operation goodDetailsH5{"shop/tessaryBusi/v1/goodDetailsH5", F(true, true)};
const Operation orderFee{"shop/tessaryBusi/v1/orderFee", F(true, true)};
// The one entry in this table with both flags false; the others pass true twice.
const Operation listOperationLog{"shop/tessaryBusi/v1/listOperationLog", F(false, false)};
const Operation printH5{"shop/tessaryBusi/v1/printH5", F(true, true)};
const Operation createElectronicInvoice{"shop/tessaryBusi/v1/createElectronicInvoice", F(true, true)};
const Operation orderRefund{"shop/tessaryBusi/v1/orderRefund", F(true, true)};
const Operation partRefund{"shop/tessaryBusi/v1/partRefund", F(true, true)};
// The capital JD belongs to the path, although the constant is written in lower case.
const Operation jdPartRefundOrder{"/shop/tessaryBusi/v1/JDPartRefundOrder", F(true, true)};
const Operation reversePostOrder{"/shop/tessaryBusi/v1/reversePostOrder", F(true, true)};
// The server's name for this call is reverseOrder, without the fast-food part. The neighbouring
// reversePostOrder is a different endpoint, so the two paths must not be exchanged.
const Operation reverseFastFoodPostOrder{"/shop/tessaryBusi/v1/reverseOrder", F(true, true)};
const Operation vipOrderRefund{"shop/tessaryBusi/v1/vipOrderRefund", F(true, true)};
} // namespace op

} // namespace

// Here limit comes before offset, the reverse of PrintApi's lists. Both are qint64, so swapped
// arguments still compile: passing 20, 40 in that place sends limit 20 and offset 40. The result
// is an optional, so a caller that gets nothing back can't read a reason from it.
QCoro::Task<std::optional<OrderDetailMainEntity>>
OrderRecordApi::listCashierOrder(Text beginTime, QStringList eatType, Text endTime, qint64 limit, qint64 offset,
                                 QStringList orderStatus, QStringList paymentList, Text tel, Text queryTimeType,
                                 Text queryType, Text shortCode, bool showLoading,
                                 std::optional<QStringList> showOrderSourceList)
{
    // Three fields aren't the caller's to choose: orderSource goes out as null, isCashier as "1"
    // and export as "0". The source filter travels in showOrderSourceList instead. showLoading
    // isn't a body field; it only affects the operation handed over as the last argument.
    return recordOrNull<OrderDetailMainEntity>(op::listCashierOrder,
                                               Body()
                                                   .shopId()
                                                   .text("beginTime", beginTime)
                                                   .text("endTime", endTime)
                                                   .text("shortCode", shortCode)
                                                   .text("tel", tel)
                                                   .texts("orderStatus", orderStatus)
                                                   .null("orderSource")
                                                   .texts("showOrderSourceList", showOrderSourceList)
                                                   .texts("eatType", eatType)
                                                   .texts("paymentList", paymentList)
                                                   .number("offset", offset)
                                                   .number("limit", limit)
                                                   .fixed("isCashier", "1")
                                                   .fixed("export", "0")
                                                   .text("queryType", queryType)
                                                   .text("queryTimeType", queryTimeType),
                                               withLoading(op::listCashierOrder, showLoading));
}

// Looks the order up by goodOrderNo, not by the busiOrderId that the refunds and reversals take.
// Both are Text, so the compiler won't catch one passed for the other.
QCoro::Task<std::optional<OrderDetail>> OrderRecordApi::orderDetailH5(Text goodOrderNo, bool showLoading)
{
    return recordOrNull<OrderDetail>(op::orderDetailH5, Body().text("goodOrderNo", goodOrderNo),
                                     withLoading(op::orderDetailH5, showLoading));
}

// Takes the same goodOrderNo as orderDetailH5 but offers no loading choice, so the table's flags
// apply unchanged.
QCoro::Task<std::optional<OrderDetailGoods>> OrderRecordApi::goodDetailsH5(Text goodOrderNo)
{
    return recordOrNull<OrderDetailGoods>(op::goodDetailsH5, Body().text("goodOrderNo", goodOrderNo));
}

QCoro::Task<std::optional<OrderFeeEntity>> OrderRecordApi::orderFee(Text goodOrderNo)
{
    return recordOrNull<OrderFeeEntity>(op::orderFee, Body().text("goodOrderNo", goodOrderNo));
}

// Keyed by busiOrderId, unlike the detail, goods and fee queries above.
QCoro::Task<std::optional<OperationLogEntity>> OrderRecordApi::listOperationLog(Text busiOrderId)
{
    return recordOrNull<OperationLogEntity>(op::listOperationLog, Body().text("busiOrderId", busiOrderId));
}

// The tickets are named only in typeList; the single type field is sent as null beside it. The
// cashier id is added by the body builder, not passed by the caller. A good result means the
// request was accepted, not that paper has come out, since the print jobs follow later.
QCoro::Task<NetResult<PrintH5Entity>> OrderRecordApi::printH5(Text busiOrderId, QStringList typeList)
{
    return post<PrintH5Entity>(
        op::printH5, Body().text("busiOrderId", busiOrderId).null("type").texts("typeList", typeList).cashierId());
}

// Reduces the answer to a bool, so a caller can report that it failed but not why.
QCoro::Task<bool> OrderRecordApi::createElectronicInvoice(Text busiOrderId)
{
    return succeeded(op::createElectronicInvoice, Body().text("busiOrderId", busiOrderId).cashierId());
}

// Carries no amount and no lines, because the whole order is meant; a refund of chosen lines goes
// through partRefund. The two print choices are neighbouring Text parameters, goods first and
// order second.
QCoro::Task<NetResult<PlainBaseResult>> OrderRecordApi::orderRefund(Text busiOrderId, Text isPrintRefundGoods,
                                                                    Text isPrintRefundOrder, Text remark)
{
    return post<PlainBaseResult>(op::orderRefund, Body()
                                                      .text("busiOrderId", busiOrderId)
                                                      .text("remark", remark)
                                                      .text("isPrintRefundGoods", isPrintRefundGoods)
                                                      .text("isPrintRefundOrder", isPrintRefundOrder));
}

// The caller works out amount and the lines together, as both are sent as given. allSelected "1"
// doesn't turn this into orderRefund: with amount 500 the body still holds 500, the flag and both
// line lists. refundFees comes before refundGoods and both have the same type, so swapping them
// compiles and files fees under the goods key.
QCoro::Task<NetResult<PlainBaseResult>> OrderRecordApi::partRefund(Text allSelected, qint64 amount,
                                                                   Text busiOrderId, Text isPrintRefundGoods,
                                                                   Text isPrintRefundOrder,
                                                                   std::vector<Json> refundFees,
                                                                   std::vector<Json> refundGoods, Text remark)
{
    return post<PlainBaseResult>(op::partRefund, Body()
                                                     .text("busiOrderId", busiOrderId)
                                                     .text("remark", remark)
                                                     .maps("refundGoods", refundGoods)
                                                     .number("amount", amount)
                                                     .text("allSelected", allSelected)
                                                     .maps("refundFees", refundFees)
                                                     .text("isPrintRefundGoods", isPrintRefundGoods)
                                                     .text("isPrintRefundOrder", isPrintRefundOrder));
}

// Differs from partRefund in its body: the lines go under goodsList instead of refundGoods, and
// there are no fee lines or print choices.
QCoro::Task<NetResult<PlainBaseResult>> OrderRecordApi::jdPartRefundOrder(Text allSelected, qint64 amount,
                                                                          Text busiOrderId,
                                                                          std::vector<Json> goodsList, Text remark)
{
    return post<PlainBaseResult>(op::jdPartRefundOrder, Body()
                                                            .text("busiOrderId", busiOrderId)
                                                            .text("remark", remark)
                                                            .maps("goodsList", goodsList)
                                                            .number("amount", amount)
                                                            .text("allSelected", allSelected));
}

// The reply stays raw Json, so the caller does the parsing. It also has to pick between this and
// reverseFastFoodPostOrder by the kind of order: both send the same two fields and differ only in
// endpoint and reply model.
QCoro::Task<NetResult<Json>> OrderRecordApi::reversePostOrder(Text busiOrderId, Text remark)
{
    // Reply: ReversePostOrderModel.
    return post<Json>(op::reversePostOrder, Body().text("busiOrderId", busiOrderId).text("remark", remark));
}

QCoro::Task<NetResult<Json>> OrderRecordApi::reverseFastFoodPostOrder(Text busiOrderId, Text remark)
{
    // Reply: FastFoodReverseOrderModel.
    return post<Json>(op::reverseFastFoodPostOrder, Body().text("busiOrderId", busiOrderId).text("remark", remark));
}

// Sends isPart, remark and payIp as explicit nulls, so the keys are present in the body though the
// caller can't set them. The bool result carries no refusal text, unlike orderRefund.
QCoro::Task<bool> OrderRecordApi::vipOrderRefund(Text busiOrderId)
{
    return succeeded(op::vipOrderRefund,
                     Body().text("busiOrderId", busiOrderId).null("isPart").null("remark").null("payIp"));
}
