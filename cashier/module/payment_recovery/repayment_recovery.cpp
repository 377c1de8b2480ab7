#include "module/payment_recovery/repayment_recovery.h"

#include "intl/messages.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "net/repository/credit_api.h"
#include "pub/entity/credit/query_credit_user_info_entity.h"
#include "pub/provider/currency_symbol.h"

QCoro::Task<QString> settleRepayment(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    const CurrencySymbol &currency = CurrencySymbol::instance();
    // The customer as the server has them: what they owe now says whether the repayment went in.
    const std::optional<QString> creditUserId = action.target;
    const std::optional<QueryCreditUserInfoEntity> reply =
        co_await CreditApi::instance().queryCreditUserInfo(creditUserId);
    if (!reply || !reply->detail) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("还款"), action.target);
        co_return Messages::text("interrupted_repayment_unknown", {currency.getMoneyStr(action.amount)});
    }
    co_await MoneyActionBook::forget(action.actionId);
    const QString name = reply->detail->userName.value_or(QString());
    co_return Messages::text("interrupted_repayment_shown",
                             {name.isEmpty() ? action.target : name, currency.getMoneyStr(action.amount),
                              currency.getMoneyStr(reply->detail->creditLimitUsed.value_or(0))});
}
