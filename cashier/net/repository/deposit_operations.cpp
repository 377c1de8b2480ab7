// Deposits: earnest money taken from a customer in advance, its payment, the deposit list and
// detail, refunds and transfers, and the deposits used at a dine-in checkout.

#include "net/repository/deposit_api.h"
#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
// Left at the pipeline's defaults: the receive-deposit page reports a failure itself.
const Operation placeDepositOrder{"shop/tessaryBusi/v1/placeDepositOrder", RequestNetOptions{}};
// Shows loading on each query, unlike queryPayResult of the dine-in checkout, which asks about a
// payment without toast or loading.
const Operation queryDepositOrderPayStatus{"shop/tessaryBusi/v1/queryDepositOrderPayStatus", F(true, true)};
const Operation closeDepositOrder{"shop/tessaryBusi/v1/closeDepositOrder", F(true, true)};
const Operation listDeposit{"shop/tessaryBusi/v1/listDeposit", F(true, true)};
// Reading one deposit reports a failure but shows no loading, whereas listDeposit above shows
// both.
const Operation queryDepositDetail{"shop/tessaryBusi/v1/queryDepositDetail", F(true, false)};
// Refund and transfer let the pipeline toast a failure although they also return the error, so a
// caller that adds its own message would show two.
const Operation refundDeposit{"shop/tessaryBusi/v1/refundDeposit", F(true, true)};
const Operation transferDeposit{"shop/tessaryBusi/v1/transferDeposit", F(true, true)};
const Operation queryDepositListInPay{"shop/tessaryBusi/v1/queryDepositListInPay", F(true, false)};
// Binding and unbinding share the same flags, a failure toast without loading, and both go through
// depositBindingChanged.
const Operation orderBindDeposit{"shop/tessaryBusi/v1/orderBindDeposit", F(true, false)};
const Operation orderUnBindDeposit{"shop/tessaryBusi/v1/orderUnBindDeposit", F(true, false)};
} // namespace op

// Binds a deposit to an order or takes it off again; a success changes what is left to pay on the
// order, so the table holding it is asked to recompute that before the call completes. Either
// moves money: the answer is handed back whole, so that a lost reply is told from a refusal.
QCoro::Task<NetResult<Json>> depositBindingChanged(const Operation &operation, DepositApi::Text busiOrderId,
                                                   DepositApi::Text depositId)
{
    // The body is the same for binding and unbinding; the operation's path alone tells the server
    // which one is meant.
    RequestBody body = Body().text("busiOrderId", busiOrderId).text("depositId", depositId);
    // The reply has to be awaited here, not passed on as a task, because the refresh below depends
    // on its outcome.
    NetResult<Json> reply = co_await post<Json>(operation, std::move(body));
    // A refused or lost request skips the refresh, so after a lost reply the table keeps its old
    // amount even if the server did apply the change. A missing order id is passed on as an empty
    // string.
    if (reply)
        refreshSettleAmount(busiOrderId.value_or(QString()));
    // Handed back unchanged on success and on failure; the refresh has no influence on the result.
    co_return reply;
}

} // namespace

// Creates the deposit and carries its payment details in one request. The amount is in minor
// units, so 50.00 in a currency with two decimals is passed as 5000. The requestPayId goes out as
// the caller gave it and can be used again in queryDepositOrderPayStatus, so keep it until the
// outcome is known.
QCoro::Task<NetResult<Json>> DepositApi::placeDepositOrder(qint64 amount, Text authCode, Text busiOrderId,
                                                           Text cashierType, Text customerName,
                                                           Text customerPhoneCountryDialCode,
                                                           Text customerPhoneNo, Text paperVoucherNo,
                                                           Text payType, Text paymentName, Text paymentNameId,
                                                           Text remark, Text requestPayId, Text type)
{
    // Reply: PlaceDepositOrderModel.
    return post<Json>(op::placeDepositOrder, Body()
                                                 .text("customerPhoneCountryDialCode", customerPhoneCountryDialCode)
                                                 .text("customerPhoneNo", customerPhoneNo)
                                                 .text("customerName", customerName)
                                                 .text("paperVoucherNo", paperVoucherNo)
                                                 .number("amount", amount)
                                                 .text("type", type)
                                                 .text("remark", remark)
                                                 .text("busiOrderId", busiOrderId)
                                                 .text("requestPayId", requestPayId)
                                                 .text("payType", payType)
                                                 .text("authCode", authCode)
                                                 .text("cashierType", cashierType)
                                                 .text("paymentName", paymentName)
                                                 .text("paymentNameId", paymentNameId));
}

// Asks how the payment of a deposit stands. Deposit, payment and request ids are all optional and
// are not checked here. The whole result is returned, so a failed query can be told from an answer
// about the payment.
QCoro::Task<NetResult<Json>> DepositApi::queryDepositOrderPayStatus(Text depositId, Text payId,
                                                                    Text requestPayId)
{
    // Reply: PlaceDepositOrderModel.
    return post<Json>(op::queryDepositOrderPayStatus,
                      Body().text("depositId", depositId).text("payId", payId).text("requestPayId", requestPayId));
}

// Reduces the outcome to a bool: false does not say whether the server refused or the reply was
// lost.
QCoro::Task<bool> DepositApi::closeDepositOrder(Text depositId, Text payId)
{
    return succeeded(op::closeDepositOrder, Body().text("depositId", depositId).text("payId", payId));
}

// Returns one page, moved by offset and limit: with a limit of 20, offset 20 gives the second
// page. The filters are sent as they come; an empty string is not turned into a missing value, as
// listDeliveryOrder does for its type.
QCoro::Task<std::optional<Json>> DepositApi::listDeposit(Text createUser, Text endTime, qint64 limit,
                                                         qint64 offset, Text queryParam, Text startTime,
                                                         Text status)
{
    // Reply: EarnestMoneyListDepositModel.
    return recordOrNull<Json>(op::listDeposit, Body()
                                                   .number("offset", offset)
                                                   .number("limit", limit)
                                                   .text("queryParam", queryParam)
                                                   .text("startTime", startTime)
                                                   .text("endTime", endTime)
                                                   .text("status", status)
                                                   .text("createUser", createUser));
}

// Gives the raw JSON of one deposit, or an empty optional, so the caller must test it before
// turning it into a model.
QCoro::Task<std::optional<Json>> DepositApi::queryDepositDetail(Text depositId)
{
    // Reply: EarnestMoneyDepositDetailModel.
    return recordOrNull<Json>(op::queryDepositDetail, Body().text("depositId", depositId));
}

// A full refund sends no amount (null): the server takes the whole balance.
QCoro::Task<NetResult<Json>> DepositApi::refundDeposit(Text depositId, Text refundAll,
                                                       std::optional<qint64> refundAmount, Text refundReason,
                                                       Text refundType)
{
    // The refundAll mark and the amount are independent fields and are not compared here. The
    // caller keeps them consistent: no amount with a full refund, and for a partial one an amount
    // in minor units, such as 1250 for 12.50.
    return post<Json>(op::refundDeposit, Body()
                                             .text("depositId", depositId)
                                             .text("refundAll", refundAll)
                                             .text("refundType", refundType)
                                             .number("refundAmount", refundAmount)
                                             .text("refundReason", refundReason));
}

// Needs the deposit's id alone. Unlike binding, it does not refresh any table's amount.
QCoro::Task<NetResult<Json>> DepositApi::transferDeposit(Text depositId)
{
    return post<Json>(op::transferDeposit, Body().text("depositId", depositId));
}

// Looks deposits up by one search text, without paging. The order being paid is not part of the
// request; it comes in when a found deposit is bound.
QCoro::Task<std::optional<Json>> DepositApi::queryDepositListInPay(Text searchParam)
{
    // Reply: QueryDepositListInPayModel.
    return recordOrNull<Json>(op::queryDepositListInPay, Body().text("searchParam", searchParam));
}

QCoro::Task<NetResult<Json>> DepositApi::orderBindDeposit(Text busiOrderId, Text depositId)
{
    // The helper is a coroutine that holds the operation by reference across its await. Pass it
    // one of the rows above, which live as long as the program, and never a temporary.
    return depositBindingChanged(op::orderBindDeposit, busiOrderId, depositId);
}

QCoro::Task<NetResult<Json>> DepositApi::orderUnBindDeposit(Text busiOrderId, Text depositId)
{
    // Takes the same route as binding, so a success also refreshes the table, whose amount to
    // settle has to include the released deposit again.
    return depositBindingChanged(op::orderUnBindDeposit, busiOrderId, depositId);
}
