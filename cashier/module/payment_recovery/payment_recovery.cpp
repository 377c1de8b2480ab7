/*
 * Asks the server for the status of payments left pending, then finishes, closes or leaves their
 * orders accordingly. resume takes the logged-in shop's records one by one through settle and
 * message and shows a dialog for each. askRecoveryStatus reduces two different endpoints to one
 * answer, which settle maps to an Outcome. That outcome decides both whether the record is
 * forgotten and which text is shown.
 */
#include "module/payment_recovery/payment_recovery.h"

#include "intl/messages.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/provider/currency_symbol.h"
#include "pub/entity/order/query_pay_status_entity.h"

namespace {

void recoveryLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

// `replied` separates a server answer from a failed request. `retCode` is filled only when the
// request failed; `payStatus` can be empty even after a reply.
struct RecoveryStatusAnswer {
    bool replied = false;
    std::optional<QString> payStatus;
    QString retCode;
};

QCoro::Task<RecoveryStatusAnswer> askRecoveryStatus(const PendingPayment &asked)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const PendingPayment payment = asked;
    RecoveryStatusAnswer answer;
    if (payment.road == PendingPayment::Road::dineIn) {
        const std::optional<QString> orderId = payment.busiOrderId;
        const std::optional<QString> payId = QString();
        const std::optional<QString> requestId = payment.requestPayId;
        const NetResult<entity::Json> reply =
            co_await DineInCheckoutApi::instance().queryPayResult(orderId, payId, requestId);
        if (!reply) {
            answer.retCode = reply.error().retCode;
            co_return answer;
        }
        // From here the request counts as answered, even if the JSON has no payResponse object or
        // no string payStatus. The status then stays empty, and settle treats the payment as under
        // way, not as failed.
        answer.replied = true;
        if (reply->has_value() && (**reply).is_object()) {
            const auto row = (**reply).find("payResponse");
            if (row != (**reply).end() && row->is_object()) {
                const auto status = row->find("payStatus");
                if (status != row->end() && status->is_string())
                    answer.payStatus = QString::fromStdString(status->get<std::string>());
            }
        }
        co_return answer;
    }
    const std::optional<QString> orderId = payment.busiOrderId;
    const std::optional<QString> payId = QString();
    const std::optional<QString> requestId = payment.requestPayId;
    const NetResult<QueryPayStatusEntity> reply =
        co_await PayFirstOrderApi::instance().queryPayStatus(orderId, payId, requestId);
    if (!reply) {
        answer.retCode = reply.error().retCode;
        co_return answer;
    }
    answer.replied = true;
    if (reply->has_value() && (*reply)->detail)
        answer.payStatus = (*reply)->detail->payStatus;
    co_return answer;
}

// Without a reply only the payStatusQueryFailed code means failure. Another error, such as a lost
// connection, gives false, so settle ends in unknown and keeps the record.
bool recoveryFailed(const RecoveryStatusAnswer &answer)
{
    // "NEB7003": the server closed the payment.
    if (!answer.replied)
        return answer.retCode == ReplyCode::payStatusQueryFailed;
    // Whole strings are compared: "4" counts as failed, while a missing status or an unlisted code
    // does not.
    static const QStringList failed{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return answer.payStatus && failed.contains(*answer.payStatus);
}

} // namespace

QCoro::Task<> PaymentRecovery::resume()
{
    const QString shopId = UserInfoManager::instance().shopId().value_or(QString());
    // Held in a local list because settle removes records from the book while the loop runs.
    const QList<PendingPayment> payments = PendingPaymentBook::all();
    for (const PendingPayment &payment : payments) {
        if (payment.shopId != shopId)
            continue;
        const Outcome outcome = co_await settle(payment);
        const QString text = message(payment, outcome);
        const QString button = Messages::text("dialog_iKnow");
        const DialogAction close = [](const DialogHandle &h) { h.close(); };
        // Waited for, so the next payment is asked about only once this dialog call has completed.
        co_await DialogUtils::showIKnowAlertDialog(text, close, button);
    }
}

QCoro::Task<PaymentRecovery::Outcome> PaymentRecovery::settle(const PendingPayment &settled)
{
    // Copied because the coroutine does not keep a reference parameter's object alive while it is
    // suspended.
    const PendingPayment payment = settled;
    recoveryLog(QStringLiteral("未决支付: 查询订单 ") + payment.busiOrderId + QStringLiteral(" 请求 ")
                + payment.requestPayId);
    const RecoveryStatusAnswer answer = co_await askRecoveryStatus(payment);
    Outcome outcome = Outcome::unknown;
    // Every road except dineIn is handled as pay-first, the same split askRecoveryStatus uses to
    // choose its endpoint.
    const bool payFirst = payment.road != PendingPayment::Road::dineIn;
    if (answer.replied && answer.payStatus == PayStatus::paid) {
        // Starts from the weaker result: if finishOrder fails, the payment is still reported as
        // paid, with its order open.
        outcome = Outcome::paidOpen;
        if (payFirst) {
            const std::optional<QString> orderId = payment.busiOrderId;
            const std::optional<QString> print = QStringLiteral("1");
            const std::optional<QString> invoice = QStringLiteral("0");
            const PayFirstOrderApi::FinishOrderOptions options;
            const NetResult<PaymentEntity> finished =
                co_await PayFirstOrderApi::instance().finishOrder(orderId, print, invoice, options);
            if (finished)
                outcome = Outcome::paidFinished;
        }
    } else if (recoveryFailed(answer)) {
        outcome = Outcome::failedOpen;
        // An order is closed only if this was its first payment; one with earlier payments must
        // not be closed because a later one failed. If closeOrder fails, the outcome remains
        // failedOpen.
        if (payFirst && payment.firstPayment) {
            const std::optional<QString> orderId = payment.busiOrderId;
            const std::optional<QString> remark;
            if (co_await PayFirstOrderApi::instance().closeOrder(orderId, remark))
                outcome = Outcome::failedClosed;
        }
    } else if (answer.replied) {
        // The server answered, but with neither the paid status nor a failed one; an empty status
        // lands here too.
        outcome = Outcome::underWay;
    }
    // The log holds the enumerator's number: paidFinished is 0, unknown is 5. Reordering Outcome
    // changes what logged numbers mean.
    recoveryLog(QStringLiteral("未决支付: 订单 ") + payment.busiOrderId + QStringLiteral(" 结果 ")
                + QString::number(int(outcome)));
    // Forgotten only after the finish or close request has returned, so a stop during that request
    // leaves the record for the next login. paidOpen and failedOpen are forgotten too, so those
    // orders are not retried from here.
    if (outcome != Outcome::underWay && outcome != Outcome::unknown)
        co_await PendingPaymentBook::forget(payment.requestPayId);
    co_return outcome;
}

QString PaymentRecovery::message(const PendingPayment &payment, Outcome outcome)
{
    const char *key = "pending_pay_unknown";
    switch (outcome) {
    case Outcome::paidFinished:
        key = "pending_pay_paid_finished";
        break;
    case Outcome::paidOpen:
        key = payment.road == PendingPayment::Road::dineIn ? "pending_pay_paid_table_open" : "pending_pay_paid_open";
        break;
    case Outcome::failedClosed:
        key = "pending_pay_failed_closed";
        break;
    case Outcome::failedOpen:
        key = payment.road == PendingPayment::Road::dineIn ? "pending_pay_failed_table_open" : "pending_pay_failed_open";
        break;
    case Outcome::underWay:
        key = "pending_pay_under_way";
        break;
    case Outcome::unknown:
        break;
    }
    // Dine-in orders are named by their table; without a table name the order id is used, as for
    // the other roads.
    const QString order = payment.road == PendingPayment::Road::dineIn && !payment.tableName.isEmpty()
                              ? payment.tableName
                              : payment.busiOrderId;
    return Messages::text(QString::fromLatin1(key),
                          {order, payment.paymentName, CurrencySymbol::instance().getMoneyStr(payment.amount)});
}
