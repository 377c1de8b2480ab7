/*
 * Routes kept money actions to the look-up for their kind and collects the lines that come back.
 * resume walks the book for the logged-in shop, waits for one look-up at a time and joins the
 * lines into one dialog, while settle handles a single action. Nothing here removes a record: that
 * is left to the look-ups.
 */
#include "module/payment_recovery/money_action_recovery.h"

#include "module/payment_recovery/deposit_recovery.h"
#include "module/payment_recovery/handover_recovery.h"
#include "module/payment_recovery/recharge_recovery.h"
#include "module/payment_recovery/refund_recovery.h"
#include "module/payment_recovery/repayment_recovery.h"
#include "module/payment_recovery/reverse_recovery.h"

#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

void moneyActionRecoveryLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

} // namespace

QCoro::Task<> MoneyActionRecovery::resume()
{
    const QString shopId = UserInfoManager::instance().shopId().value_or(QString());
    QStringList lines;
    for (const MoneyAction &action : MoneyActionBook::all()) {
        // Another shop's records are neither asked about nor removed, so they are still there when
        // that shop logs in.
        if (action.shopId != shopId)
            continue;
        lines << co_await settle(action);
    }
    if (lines.isEmpty())
        co_return;
    const DialogAction close = [](const DialogHandle &h) { h.close(); };
    co_await DialogUtils::showIKnowAlertDialog(lines.join(QStringLiteral("\n\n")), close, Messages::text("dialog_iKnow"));
}

QCoro::Task<QString> MoneyActionRecovery::settle(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    moneyActionRecoveryLog(QStringLiteral("未决资金操作: 查询 ") + MoneyAction::kindCode(action.kind)
                           + QStringLiteral(" ") + action.target);
    switch (action.kind) {
    case MoneyAction::Kind::refund:
        co_return co_await settleRefund(action);
    case MoneyAction::Kind::repayment:
        co_return co_await settleRepayment(action);
    case MoneyAction::Kind::recharge:
        co_return co_await settleRecharge(action);
    case MoneyAction::Kind::handover:
        co_return co_await settleHandover(action);
    case MoneyAction::Kind::depositReceive:
        co_return co_await deposit_recovery::settleReceive(action);
    // These four kinds share one look-up, which can still tell them apart by the kind inside
    // `action`.
    case MoneyAction::Kind::depositRefund:
    case MoneyAction::Kind::depositTransfer:
    case MoneyAction::Kind::depositUse:
    case MoneyAction::Kind::depositRelease:
        co_return co_await deposit_recovery::settleBalanceChange(action);
    case MoneyAction::Kind::reverse:
        co_return co_await settleReverse(action);
    }
    // Reached only when the kind matches no case above. The record stays, and resume still counts
    // the empty string as a line, so the dialog would be shown.
    co_return QString();
}

void MoneyActionRecovery::logNotAskable(const QString &kind, const QString &target)
{
    moneyActionRecoveryLog(QStringLiteral("未决资金操作: ") + kind + QLatin1Char(' ') + target + QStringLiteral(" 暂无法查询"));
}
