#pragma once

// What the member recharge dialog knows as it opens: the payment method preselected, the member
// and its recharge account, and the rules of the shop's recharge activity. The member query and the
// activity run side by side; an answer that arrives after the dialog has gone is dropped.

#include "pub/entity/member/detail_member_entity.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/member/member_recharge_rule_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>

class MemberRechargeOpening : public QObject {
    Q_OBJECT
public:
    using RechargeRule = MemberRechargeRuleData::RechargeRuleDtoList;
    static constexpr int activityTab = 1;
    static constexpr int customTab = 2;

    explicit MemberRechargeOpening(QObject *parent = nullptr);

    // Preselects the method and starts both requests for the member.
    void start(const QString &memberId);
    // The first recharge method paid by scan code; the defaults stay without one.
    void selectDefaultPayment();

    DetailMemberEntity memberEntity;
    QString account;
    QList<RechargeRule> ruleList;
    int tabIndex = activityTab;
    int payIndex = 0;
    QString paymentType = PaymentType::cash;
    std::optional<QString> paymentId;
    std::optional<QString> paymentName;

Q_SIGNALS:
    void memberLoaded();
    void rulesLoaded();

private:
    QCoro::Task<> queryMember(QString memberId);
    QCoro::Task<> getMemberRecharge();
};
