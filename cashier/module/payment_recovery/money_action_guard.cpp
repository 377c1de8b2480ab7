#include "module/payment_recovery/money_action_guard.h"

#include "module/payment_recovery/money_action_recovery.h"

#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/kept_record_store.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QSet>

namespace {

// A local code: never one of the server's.
constexpr QLatin1StringView notSentCode{"moneyActionNotSent"};

void guardLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

// The kept actions of this run whose answer may have hidden a success and that no look-up has
// answered yet. (A kept action still under way, a scan the server waits for, holds nothing: its
// own screen follows it. Whatever a restart finds kept, the login looks up.)
QSet<QString> &heldActions()
{
    static QSet<QString> held;
    return held;
}

bool stillKept(const QString &actionId)
{
    for (const MoneyAction &kept : MoneyActionBook::all())
        if (kept.actionId == actionId)
            return true;
    return false;
}

void tell(const QString &message)
{
    const DialogAction close = [](const DialogHandle &h) { h.close(); };
    // Shown without waiting for it: the action's confirm is held by its kept record, not by this notice.
    DialogUtils::showIKnowAlertDialog(message, close, Messages::text("dialog_iKnow"));
}

} // namespace

namespace money_action_guard {

ErrorEntity notSent()
{
    ErrorEntity error;
    error.retCode = QString(notSentCode);
    error.errorType = ErrorType::dataParserError;
    return error;
}

bool wasNotSent(const ErrorEntity &error) { return error.retCode == notSentCode; }

bool mayHideSuccess(const std::optional<ErrorEntity> &error, bool withoutKnownStatus)
{
    if (error)
        return !kept_record_store::errorSettles(*error);
    return withoutKnownStatus;
}

std::optional<MoneyAction> unsettled(MoneyAction::Kind kind, const QString &target)
{
    const QString shopId = UserInfoManager::instance().shopId().value_or(QString());
    for (const MoneyAction &kept : MoneyActionBook::all())
        if (kept.kind == kind && kept.target == target && kept.shopId == shopId && heldActions().contains(kept.actionId))
            return kept;
    return std::nullopt;
}

QCoro::Task<bool> lookUp(MoneyAction action)
{
    guardLog(QStringLiteral("资金操作结果未知，查询 ") + MoneyAction::kindCode(action.kind) + QLatin1Char(' ')
             + action.target);
    const QString line = co_await MoneyActionRecovery::settle(action);
    const bool known = !stillKept(action.actionId);
    if (known)
        heldActions().remove(action.actionId);
    else
        heldActions().insert(action.actionId);
    guardLog(QStringLiteral("资金操作查询") + (known ? QStringLiteral("已答复: ") : QStringLiteral("未答复: ")) + line);
    tell(Messages::text(known ? "money_action_unclear_checked" : "money_action_unclear_unknown"));
    co_return known;
}

QCoro::Task<bool> begin(MoneyAction action)
{
    if (const std::optional<MoneyAction> earlier = unsettled(action.kind, action.target)) {
        // The earlier action may have gone through: the cashier learns what the server shows
        // before anything goes out again, so this press sends nothing.
        guardLog(QStringLiteral("资金操作未发送，前一笔结果未知: ") + MoneyAction::kindCode(action.kind)
                 + QLatin1Char(' ') + action.target);
        co_await lookUp(*earlier);
        co_return false;
    }
    co_return co_await keep(std::move(action));
}

QCoro::Task<bool> keep(MoneyAction action)
{
    if (co_await MoneyActionBook::keep(action))
        co_return true;
    guardLog(QStringLiteral("资金操作记录无法保存，未发送: ") + MoneyAction::kindCode(action.kind) + QLatin1Char(' ')
             + action.target);
    AppToast::showToastCenter(Messages::text("money_action_not_kept"));
    co_return false;
}

QCoro::Task<bool> end(MoneyAction action, std::optional<ErrorEntity> error, bool withoutKnownStatus)
{
    if (!mayHideSuccess(error, withoutKnownStatus)) {
        co_await MoneyActionBook::forget(action.actionId);
        co_return true;
    }
    co_return co_await lookUp(std::move(action));
}

} // namespace money_action_guard
