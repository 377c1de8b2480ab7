/*
 * Fills in the starting values of the recharge dialog: the payment method at once, the member and
 * the rules when their answers come. The two requests are independent and may finish in either
 * order, so neither handler may rely on the other's result. A failed or empty answer emits no
 * signal and leaves the defaults in place.
 */
#include "module/member/member_recharge_opening.h"

#include "net/repository/member_api.h"
#include "pub/constants/payment_kinds.h"
#include "pub/manager/common_data_manager.h"

#include <QPointer>

MemberRechargeOpening::MemberRechargeOpening(QObject *parent)
    : QObject(parent)
{
}

void MemberRechargeOpening::start(const QString &memberId)
{
    selectDefaultPayment();
    queryMember(memberId);
    getMemberRecharge();
}

void MemberRechargeOpening::selectDefaultPayment()
{
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopRechargeList();
    if (!methods)
        return;
    for (int i = 0; i < methods->size(); ++i) {
        const std::shared_ptr<PayTypeInfo> &method = methods->at(i);
        if (!method || method->paymentType != PaymentType::scan)
            continue;
        // payIndex is a position in the whole recharge list, skipped entries included: if the
        // first scan method stands third, it is 2.
        payIndex = i;
        paymentType = PaymentType::scan;
        paymentId = method->id;
        paymentName = method->paymentName;
        return;
    }
}

QCoro::Task<> MemberRechargeOpening::queryMember(QString memberId)
{
    QPointer<MemberRechargeOpening> self(this);
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
    if (!self || !reply || !reply->has_value() || !(*reply)->data)
        co_return;
    memberEntity = **reply;
    const MemberInfo &info = *memberEntity.data;
    // The phone number is the recharge account; a member whose number is missing or empty is
    // charged by member id.
    account = info.tel && !info.tel->isEmpty() ? *info.tel : info.memberId.value_or(QString());
    Q_EMIT memberLoaded();
}

QCoro::Task<> MemberRechargeOpening::getMemberRecharge()
{
    QPointer<MemberRechargeOpening> self(this);
    const NetResult<MemberRechargeRuleEntity> reply = co_await MemberApi::instance().getMemberRecharge();
    if (!self || !reply || !reply->has_value() || !(*reply)->data)
        co_return;
    // An answer without rules moves the dialog to the custom tab, whereas a failed request stays
    // on the activity tab with an empty list.
    const QList<RechargeRule> rules = (*reply)->data->rechargeRuleDTOList.value_or(QList<RechargeRule>());
    if (rules.isEmpty())
        tabIndex = customTab;
    else
        ruleList = rules;
    Q_EMIT rulesLoaded();
}

#include "moc_member_recharge_opening.cpp"
