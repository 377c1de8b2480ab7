/*
 * Sends the requests that take a pay-first order from its priced view through submission and
 * payment to the finish, plus member recharge. The view, the submission and the payment forward
 * JSON text the caller has prepared, while the rest build their body field by field. No order
 * state is kept between calls: the caller carries busiOrderId and payId from one to the next. Most
 * answers come back as NetResult; closing an order gives only a bool.
 */
#include "net/repository/pay_first_order_api.h"

#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
const Operation orderView{"/shop/tessaryBusi/v1/orderView", F(true, true)};
const Operation submitOrder{"/shop/tessaryBusi/v1/submitOrder", F(true, true)};
// The only entry that gives F a third argument. The payment call therefore has its own flag set,
// which shouldn't be levelled with its neighbours.
const Operation firstPayPay{"shop/tessaryBusi/v1/firstPayPay", F(false, true, false)};
const Operation queryPayStatus{"shop/tessaryBusi/v1/queryPayStatus", F(false, false)};
// Cancelling a payment is a refund on the server, as the refundV2 path shows; closePay is a
// separate call.
const Operation cancelPayment{"shop/tessaryBusi/v1/refundV2", F(true, true)};
const Operation closeOrder{"shop/tessaryBusi/v1/closeOrder", F(true, true)};
const Operation closePay{"shop/tessaryBusi/v1/closePay", F(true, true)};
const Operation finishOrder{"shop/tessaryBusi/v1/finishOrder", F(true, true)};
const Operation listPayList{"/shop/tessaryBusi/v1/listPayList", F(true, true)};
const Operation orderDetail{"shop/tessaryBusi/v1/orderDetail", F(true, false)};
const Operation vipRecharge{"shop/tessaryBusi/v1/vipRecharge", F(true, true)};
} // namespace op

} // namespace

// requestJson is posted as it is: no shop, cashier or other field is added here, so the text must
// already be complete.
QCoro::Task<NetResult<ReturnGoodsCalculateEntity>> PayFirstOrderApi::orderView(QString requestJson, bool showLoading)
{
    return post<ReturnGoodsCalculateEntity>(op::orderView, requestJson, withLoading(op::orderView, showLoading));
}

// showLoading has no default here, unlike in orderView and firstPayPay, so each caller has to
// decide.
QCoro::Task<NetResult<UniversalStringReturnEntity>> PayFirstOrderApi::submitOrder(QString requestJson,
                                                                                  bool showLoading)
{
    return post<UniversalStringReturnEntity>(op::submitOrder, requestJson,
                                                         withLoading(op::submitOrder, showLoading));
}

QCoro::Task<NetResult<PaymentEntity>> PayFirstOrderApi::firstPayPay(QString requestJson, bool showLoading)
{
    return post<PaymentEntity>(op::firstPayPay, requestJson, withLoading(op::firstPayPay, showLoading));
}

// Asks once and returns; repeating the question until the payment settles is up to the caller.
QCoro::Task<NetResult<QueryPayStatusEntity>> PayFirstOrderApi::queryPayStatus(Text busiOrderId, Text payId, Text requestPayId)
{
    return post<QueryPayStatusEntity>(op::queryPayStatus, Body()
                                                          .text("busiOrderId", busiOrderId)
                                                          .text("payId", payId)
                                                          .text("requestPayId", requestPayId));
}

// amount is the first parameter and is sent unchanged. Without a refundReason the call passes
// std::nullopt on to the body.
QCoro::Task<NetResult<PaymentEntity>> PayFirstOrderApi::cancelPayment(qint64 amount, Text busiOrderId, Text payId,
                                                             Text refundReason)
{
    return post<PaymentEntity>(op::cancelPayment, Body()
                                                         .text("busiOrderId", busiOrderId)
                                                         .text("payId", payId)
                                                         .number("amount", amount)
                                                         .text("refundReason", refundReason));
}

QCoro::Task<bool> PayFirstOrderApi::closeOrder(Text busiOrderId, Text remark)
{
    return succeeded(op::closeOrder, Body().text("busiOrderId", busiOrderId).text("remark", remark));
}

// Names one payment of the order through payId, whereas closeOrder names just the order.
QCoro::Task<NetResult<Json>> PayFirstOrderApi::closePay(Text busiOrderId, Text payId)
{
    return post<Json>(op::closePay, Body().text("busiOrderId", busiOrderId).text("payId", payId));
}

QCoro::Task<NetResult<PaymentEntity>> PayFirstOrderApi::finishOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                           Text electronicInvoice, FinishOrderOptions options)
{
    Body body;
    body.text("busiOrderId", busiOrderId).cashierId().text("isPrintAccountTicket", isPrintAccountTicket);
    // The helper needs a named body to work on, which is why this request isn't one chained
    // expression like the others. It receives the whole options object, whose base part holds the
    // deposit list, the refund ticket choice and the refund method.
    appendFinishDeposits(body, options);
    // An unset verificationList becomes an empty list before it reaches texts. Passing the
    // optional itself would send null, as happens with showOrderSourceList in the order list.
    body.text("electronicInvoice", electronicInvoice)
        .texts("verificationList", options.verificationList.value_or(QStringList()));
    return post<PaymentEntity>(op::finishOrder, body, withLoading(op::finishOrder, options.showLoading));
}

QCoro::Task<NetResult<QueryPayListEntity>> PayFirstOrderApi::listPayList(Text busiOrderId)
{
    return post<QueryPayListEntity>(op::listPayList, Body().text("busiOrderId", busiOrderId));
}

// Asks by order alone; payId and tel are sent as nulls.
QCoro::Task<NetResult<OrderDetailEntity>> PayFirstOrderApi::orderDetail(Text busiOrderId)
{
    return post<OrderDetailEntity>(op::orderDetail, Body().text("busiOrderId", busiOrderId).null("payId").null("tel"));
}

// cashierType and chargeAmt are adjacent qint64 values, so order matters: 1, 5000 sends a
// chargeAmt of 5000, and swapped it would send 1. presentAmount, score and growth are text, not
// numbers. authCode comes last and may be left out.
QCoro::Task<NetResult<Json>> PayFirstOrderApi::vipRecharge(qint64 cashierType, qint64 chargeAmt,
                                                           Text countryDialCode, std::vector<Json> couponList,
                                                           Text growth, Text payType, Text paymentName,
                                                           Text paymentNameId, Text presentAmount, Text rechargeType,
                                                           Text ruleId, Text score, Text tel, Text authCode)
{
    return post<Json>(op::vipRecharge, Body()
                                              .text("tel", tel)
                                              .text("ruleId", ruleId)
                                              .number("chargeAmt", chargeAmt)
                                              .text("authCode", authCode)
                                              .text("payType", payType)
                                              .number("cashierType", cashierType)
                                              .text("rechargeType", rechargeType)
                                              .text("presentAmount", presentAmount)
                                              .text("score", score)
                                              .text("growth", growth)
                                              .text("paymentNameId", paymentNameId)
                                              .text("paymentName", paymentName)
                                              .text("countryDialCode", countryDialCode)
                                              .cashierId()
                                              .maps("couponList", couponList));
}
