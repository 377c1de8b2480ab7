/*
 * Sends the steps of a dine-in checkout to the server: preview, discounts, payments, finish and
 * split bill. Most methods return a shared helper's task directly. Reading the pay list and
 * changing a discount instead wait for the reply and then have the table's amount left to settle
 * refreshed. Post-style calls hand back the error with the result, while the bill and ticket calls
 * reduce a failure to an empty optional or false. Some requests arrive as finished JSON and are
 * passed on without being checked here.
 */
#include "net/repository/dine_in_checkout_api.h"

#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
const Operation preOrderInfo{"/shop/tessaryBusi/v1/previewOrderInfo", F(true, true)};
const Operation queryPayList{"shop/tessaryBusi/v1/queryPayList", F(true, false)};
const Operation operateCashierDiscount{"shop/tessaryBusi/v1/operateCashierDiscount", F(true, true)};
const Operation dividedOrderGoods{"shop/tessaryBusi/v1/dividedOrderGoods", F(true, true)};
// The failure toast is off, so whoever posts a payment has to report its failure from the returned
// result.
const Operation postOrderPay{"shop/tessaryBusi/v1/postOrderPay", F(false, true)};
// Silent in both respects: asking again about a pending payment neither flashes the loading
// display nor stacks up toasts.
const Operation queryPayResult{"shop/tessaryBusi/v1/queryPayResult", F(false, false)};
const Operation revokePostOrderPay{"shop/tessaryBusi/v1/revokePostOrderPay", F(true, true)};
// The path says refund where the method says revoke; this is the variant that takes an amount and
// a reason.
const Operation revokePostOrderScanPay{"shop/tessaryBusi/v1/refundPostOrderPay", F(true, true)};
const Operation finishPostOrder{"shop/tessaryBusi/v1/finishPostOrder", F(true, true)};
const Operation printPostOrderPreviewTicket{"shop/tessaryBusi/v1/printPostOrderPreviewTicket", F(true, true)};
const Operation previewPostOrderBill{"shop/tessaryBusi/v1/previewPostOrderBill", F(true, true)};
const Operation handlePostOrderBill{"shop/tessaryBusi/v1/handlePostOrderBill", F(true, true)};
const Operation printPostOrderBillPreviewTicket{"shop/tessaryBusi/v1/printPostOrderBillPreviewTicket", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<NetResult<Json>> DineInCheckoutApi::preOrderInfo(Text busiOrderId, Text tableId,
                                                             PreOrderInfoOptions options)
{
    // A copy of the row's flags, so the caller's choices hold for this request and do not alter
    // the shared row.
    RequestNetOptions flags = op::preOrderInfo.flags;
    flags.showErrorToast = options.showErrorToast;
    flags.showLoading = options.showLoading;
    // Everything optional travels in one request, so the same call previews the order, applies or
    // cancels a coupon and brings a member in or out, depending on which options are set.
    return post<Json>(op::preOrderInfo,
                                  Body()
                                      .text("tableId", tableId)
                                      .shopId()
                                      .text("busiOrderId", busiOrderId)
                                      .text("tel", options.tel)
                                      .fixed("source", "2")
                                      .text("countryDialCode", options.countryDialCode)
                                      .json("couponEntity", options.couponEntity)
                                      .text("cancelCoupon", options.cancelCoupon)
                                      .text("logoutMember", options.logoutMember)
                                      .fixed("version", "1")
                                      .text("useMemberFlag", options.useMemberFlag),
                                  flags);
}

QCoro::Task<NetResult<Json>> DineInCheckoutApi::queryPayList(Text busiOrderId)
{
    // Merchant and shop ids are added by the body builder; the caller supplies the order id alone.
    RequestBody body = Body().text("busiOrderId", busiOrderId).merchId().shopId();
    NetResult<Json> result = co_await post<Json>(op::queryPayList, std::move(body));
    // Runs after the reply and without testing it, unlike the deposit binding, which refreshes on
    // success. A failed query therefore still refreshes the table.
    refreshSettleAmount(busiOrderId.value_or(QString()));
    co_return result;
}

QCoro::Task<NetResult<Json>> DineInCheckoutApi::operateCashierDiscount(Json request)
{
    // The order id is taken out of the request itself, as the refresh below needs it and the
    // method has no parameter for it. The request must carry "busiOrderId" for the refresh to find
    // its table.
    const QString orderId = ApiClientManager::_jsonText(request, "busiOrderId");
    // Serialised as received: no shop, cashier or other field is added, so the caller has to
    // supply all the server needs.
    const QString text = QString::fromStdString(request.dump());
    NetResult<Json> result = co_await post<Json>(op::operateCashierDiscount, text);
    // Also runs after a failure, because a lost reply may hide a discount that the server has
    // already applied.
    refreshSettleAmount(orderId);
    co_return result;
}

// The text is posted as the body without being parsed, so the caller is responsible for valid
// JSON.
QCoro::Task<NetResult<Json>> DineInCheckoutApi::dividedOrderGoods(QString requestJson)
{
    return post<Json>(op::dividedOrderGoods, requestJson);
}

// The payment is prepared entirely by the caller. The showLoading argument replaces the row's
// loading flag, while the toast stays off either way. This method does not refresh the table's
// amount.
QCoro::Task<NetResult<Json>> DineInCheckoutApi::postOrderPay(QString requestJson, bool showLoading)
{
    return post<Json>(op::postOrderPay, requestJson, withLoading(op::postOrderPay, showLoading));
}

// Takes three ids for the same payment question and sends them all. A failed result means the
// query failed, which does not prove that the payment did.
QCoro::Task<NetResult<Json>> DineInCheckoutApi::queryPayResult(Text busiOrderId, Text orderPayId, Text requestPayId)
{
    return post<Json>(op::queryPayResult, Body()
                                                          .text("requestPayId", requestPayId)
                                                          .text("orderPayId", orderPayId)
                                                          .text("busiOrderId", busiOrderId));
}

// Withdraws a payment as a whole: there is no amount to give, unlike the scan payment below.
QCoro::Task<NetResult<Json>> DineInCheckoutApi::revokePostOrderPay(Text orderPayId)
{
    return post<Json>(op::revokePostOrderPay, Body().text("orderPayId", orderPayId));
}

QCoro::Task<NetResult<Json>> DineInCheckoutApi::revokePostOrderScanPay(Text orderPayId, qint64 refundAmount,
                                                                       Text refundReason)
{
    // The amount is a required whole number and is sent unchecked. A caller that wants the full
    // payment back has to pass its full amount.
    return post<Json>(op::revokePostOrderScanPay, Body()
                                                                  .text("orderPayId", orderPayId)
                                                                  .number("refundAmount", refundAmount)
                                                                  .text("refundReason", refundReason));
}

QCoro::Task<NetResult<PaymentEntity>> DineInCheckoutApi::finishPostOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                                Text electronicInvoice, FinishOptions options)
{
    // Built in steps instead of one chain, because appendFinishDeposits takes the body itself and
    // adds to it partway.
    Body body;
    body.text("busiOrderId", busiOrderId)
        .cashierId()
        .text("isPrintAccountTicket", isPrintAccountTicket)
        .fixed("source", "2");
    // The deposits to use come from the finish options and go into the same request as the finish,
    // so no separate call is made for them here.
    appendFinishDeposits(body, options);
    body.text("electronicInvoice", electronicInvoice);
    // Returns a typed PaymentEntity, while the other post calls in this checkout hand back raw
    // JSON.
    return post<PaymentEntity>(op::finishPostOrder, body);
}

QCoro::Task<bool> DineInCheckoutApi::printPostOrderPreviewTicket(Text busiOrderId, Text memberName, Text type)
{
    // The bool tells whether the print request succeeded; it carries no error detail.
    return succeeded(
        op::printPostOrderPreviewTicket,
        Body().text("busiOrderId", busiOrderId).text("type", type).cashierId().text("memberName", memberName));
}

QCoro::Task<std::optional<Json>> DineInCheckoutApi::previewPostOrderBill(Text busiOrderId)
{
    // An empty optional stands for a failure of any kind; its error is not passed on to the
    // caller.
    return recordOrNull<Json>(op::previewPostOrderBill,
                                          Body().text("busiOrderId", busiOrderId).cashierId());
}

QCoro::Task<std::optional<Json>> DineInCheckoutApi::handlePostOrderBill(Text busiOrderId, Text handleType,
                                                                        HandlePostOrderBillOptions options)
{
    // One call covers the different ways of changing a split bill: handleType names the action and
    // the options carry its data. Whether the options fit the action is not checked here, so set
    // those that the chosen handleType needs.
    return recordOrNull<Json>(op::handlePostOrderBill,
                                          Body()
                                              .text("busiOrderId", busiOrderId)
                                              .cashierId()
                                              .text("handleType", handleType)
                                              .text("initBillNum", options.initBillNum)
                                              .text("subBillId", options.subBillId)
                                              .json("itemList", options.itemList)
                                              .json("removebillList", options.removebillList),
                                          withLoading(op::handlePostOrderBill, options.showLoading));
}

QCoro::Task<bool> DineInCheckoutApi::printPostOrderBillPreviewTicket(Json billList, Text busiOrderId,
                                                                     bool isPrintMainBill)
{
    // The main bill is asked for by a flag and the sub-bills by the list, so one request can cover
    // both.
    return succeeded(op::printPostOrderBillPreviewTicket, Body()
                                                                          .text("busiOrderId", busiOrderId)
                                                                          .cashierId()
                                                                          .flag("isPrintMainBill", isPrintMainBill)
                                                                          .json("billList", billList));
}
