/*
 * Settles deposit actions whose outcome was lost, by asking the server how things stand and
 * returning the text to show. A receipt is looked up by its payment request, and its deposit is
 * read only once it counts as paid; the other actions read the deposit directly. Both paths only
 * query, so no money action is repeated here. A record leaves MoneyActionBook only when the reply
 * settles the matter, and otherwise stays there.
 */
#include "module/payment_recovery/deposit_recovery.h"

#include "intl/messages.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "net/repository/deposit_api.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/deposit_record_codes.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/deposit/earnest_money_deposit_detail_model.h"
#include "pub/provider/currency_symbol.h"

namespace {

using DepositReply = ServerArea::Json;

QString depositMoneyText(qint64 fen) { return CurrencySymbol::instance().getMoneyStr(fen); }

QString depositReplyText(const DepositReply &json, const char *key)
{
    const auto it = json.find(key);
    // The type is checked before get(), so a missing key, a null or a number gives an empty string
    // instead of an exception.
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The deposit as the server has it now; none when it could not be read.
QCoro::Task<std::optional<EarnestMoneyDepositDetailModel::BaseInfo>> depositAsShown(QString depositId)
{
    const ServerArea::Text id = std::move(depositId);
    const std::optional<DepositReply> reply = co_await DepositApi::instance().queryDepositDetail(id);
    if (!reply)
        co_return std::nullopt;
    auto read = EarnestMoneyDepositDetailModel::fromJson(*reply);
    // A failed query, a reply that does not parse and one without base info all end as nullopt,
    // which leaves callers a single failure case.
    if (!read || !read->baseInfo)
        co_return std::nullopt;
    co_return std::move(read->baseInfo);
}

QString depositStatusText(const EarnestMoneyDepositDetailModel::BaseInfo &deposit)
{
    // A status without a label has a null key and is shown as "--".
    const char *key = DepositStatus::labelKey(deposit.status.value_or(QString()));
    return key ? Messages::text(key) : QStringLiteral("--");
}

} // namespace

namespace deposit_recovery {

// Ends in one of four ways: not paid (record forgotten), still waiting (kept), paid with a
// readable deposit (forgotten), or unknown (kept).
QCoro::Task<QString> settleReceive(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    const QString amount = depositMoneyText(action.amount);
    // Asked as the waiting dialogs ask after a lost reply: by the request id alone.
    const ServerArea::Text noId = QString();
    const ServerArea::Text requestPayId = action.target;
    const NetResult<DepositReply> reply =
        co_await DepositApi::instance().queryDepositOrderPayStatus(noId, noId, requestPayId);
    QString status;
    QString depositId;
    // The outer test tells whether the call succeeded, the inner one whether it carried a body. If
    // either fails, both strings stay empty.
    if (reply && reply->has_value()) {
        status = depositReplyText(**reply, "payStatus");
        depositId = depositReplyText(**reply, "depositId");
    }
    // This one error code counts as an answer, namely that the payment did not happen. Any other
    // error says nothing about the money and falls through to the unknown text.
    const bool closedByServer = !reply && reply.error().retCode == ReplyCode::payStatusQueryFailed;
    if (closedByServer || PayStatus::isFailedOrClosed(status)) {
        co_await MoneyActionBook::forget(action.actionId);
        co_return Messages::text("interrupted_deposit_receive_not_paid", {action.label, amount});
    }
    // The record is kept, because the payment can still go either way.
    if (PayStatus::isWaiting(status))
        co_return Messages::text("interrupted_deposit_receive_under_way", {action.label, amount});
    // Paid alone is not enough to forget the record: if the deposit cannot be read, control drops
    // to the unknown text below.
    if (status == PayStatus::paid) {
        const std::optional<EarnestMoneyDepositDetailModel::BaseInfo> deposit = co_await depositAsShown(depositId);
        if (deposit) {
            co_await MoneyActionBook::forget(action.actionId);
            co_return Messages::text("interrupted_deposit_receive_paid",
                                     {action.label, amount, deposit->depositNo.value_or(QString()), depositStatusText(*deposit),
                                      depositMoneyText(deposit->remainAmount.value_or(0))});
        }
    }
    // Reached after another query error, an empty reply, a status not handled above, or a paid
    // receipt whose deposit could not be read.
    MoneyActionRecovery::logNotAskable(QStringLiteral("收订金"), action.target);
    co_return Messages::text("interrupted_deposit_receive_unknown", {action.label, amount});
}

// Reports the deposit's present state, not whether the action itself succeeded. Any kind other
// than release, use or refund gets the transfer wording.
QCoro::Task<QString> settleBalanceChange(const MoneyAction &settled)
{
    // A coroutine stores a reference parameter as a reference, so the caller's record could be
    // gone after the first wait.
    const MoneyAction action = settled;
    const bool refund = action.kind == MoneyAction::Kind::depositRefund;
    const bool use = action.kind == MoneyAction::Kind::depositUse;
    // Here the target is the deposit id, while in settleReceive it is the payment request id.
    const std::optional<EarnestMoneyDepositDetailModel::BaseInfo> deposit = co_await depositAsShown(action.target);
    const QString amount = depositMoneyText(action.amount);
    // A release names no amount: the deposit's status and balance now tell whether it is off the
    // order.
    if (action.kind == MoneyAction::Kind::depositRelease) {
        // Both paths of this branch return, so a release never reaches the transfer wording below.
        if (!deposit) {
            MoneyActionRecovery::logNotAskable(QStringLiteral("订金撤销"), action.target);
            co_return Messages::text("interrupted_deposit_release_unknown", {action.label});
        }
        co_await MoneyActionBook::forget(action.actionId);
        co_return Messages::text("interrupted_deposit_release_shown",
                                 {deposit->depositNo.value_or(action.label), depositStatusText(*deposit),
                                  depositMoneyText(deposit->remainAmount.value_or(0))});
    }
    if (!deposit) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("订金"), action.target);
        co_return Messages::text(use      ? "interrupted_deposit_use_unknown"
                                 : refund ? "interrupted_deposit_refund_unknown"
                                          : "interrupted_deposit_transfer_unknown",
                                 {action.label, amount});
    }
    // Forgotten as soon as the deposit is read, whatever status it shows.
    co_await MoneyActionBook::forget(action.actionId);
    const QString number = deposit->depositNo.value_or(action.label);
    // For a use of 5000 fen on a deposit that now holds 3000, the text receives both amounts and
    // the status, which lets the reader judge whether the 5000 was taken.
    co_return Messages::text(use      ? "interrupted_deposit_use_shown"
                             : refund ? "interrupted_deposit_refund_shown"
                                      : "interrupted_deposit_transfer_shown",
                             {number, amount, depositStatusText(*deposit), depositMoneyText(deposit->remainAmount.value_or(0))});
}

} // namespace deposit_recovery
