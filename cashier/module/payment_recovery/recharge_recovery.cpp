#include "module/payment_recovery/recharge_recovery.h"

#include "intl/messages.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "net/repository/member_api.h"
#include "pub/entity/member/detail_member_entity.h"
#include "pub/provider/currency_symbol.h"

QCoro::Task<QString> settleRecharge(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    const CurrencySymbol &currency = CurrencySymbol::instance();
    // The member as the server has them: their balance now says whether the recharge went in.
    const std::optional<QString> memberId = action.target;
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
    if (!reply || !reply->has_value() || !(*reply)->data) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("充值"), action.target);
        co_return Messages::text("interrupted_recharge_unknown", {currency.getMoneyStr(action.amount)});
    }
    co_await MoneyActionBook::forget(action.actionId);
    const MemberInfo &member = *(*reply)->data;
    QString name = member.name.value_or(QString());
    if (name.isEmpty())
        name = member.cardNo.value_or(action.target);
    co_return Messages::text("interrupted_recharge_shown", {name, currency.getMoneyStr(action.amount),
                                                            currency.getMoneyStr(member.balanceSum.value_or(0))});
}
