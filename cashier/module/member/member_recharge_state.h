#pragma once

// The member recharge dialog: the activity rules or a custom amount, the recharge pay method, and
// the recharge itself. Cash is one request; any other method reads the customer's payment code,
// sends a scan recharge and, while the server has not settled it, asks for the order again one
// second after each answer until it is paid, failed or out of queries.

#include "module/member/member_recharge_opening.h"
#include "pub/entity/member/member_recharge_entity.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

class MemberRechargeState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString memberId MEMBER _memberId NOTIFY inputsChanged)
    Q_PROPERTY(QString tableId MEMBER _tableId NOTIFY inputsChanged)
    Q_PROPERTY(bool isBackOffice MEMBER _isBackOffice NOTIFY inputsChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(bool hasRules READ hasRules NOTIFY changed)
    Q_PROPERTY(bool showCustom READ showCustom NOTIFY changed)
    Q_PROPERTY(bool hasMember READ hasMember NOTIFY changed)
    Q_PROPERTY(bool anonymous READ anonymous NOTIFY changed)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    // {label, deactivated} per rule, in the language of the moment.
    Q_PROPERTY(QVariantList rules READ rules NOTIFY changed)
    Q_PROPERTY(int ruleIndex READ ruleIndex NOTIFY changed)
    // {name, scan} per recharge pay method.
    Q_PROPERTY(QVariantList payMethods READ payMethods NOTIFY changed)
    Q_PROPERTY(int payIndex READ payIndex NOTIFY changed)
    // While a scan payment's answer is asked for: the dialog shows that it waits (and stays closable).
    Q_PROPERTY(bool polling READ polling NOTIFY changed)
    // The gift coupons of the custom form: {name, checked} per template, and the chosen ones as
    // getItem gives them.
    Q_PROPERTY(QVariantList couponTemplates READ couponTemplates NOTIFY couponsChanged)
    Q_PROPERTY(QVariantList chosenCoupons READ getItem NOTIFY couponsChanged)
    Q_PROPERTY(QString amount MEMBER amount NOTIFY textsChanged)
    Q_PROPERTY(QString giftAmount MEMBER giftAmount NOTIFY textsChanged)
    Q_PROPERTY(QString points MEMBER points NOTIFY textsChanged)
    Q_PROPERTY(QString growth MEMBER growth NOTIFY textsChanged)
public:
    using RechargeRule = MemberRechargeOpening::RechargeRule;
    using Json = entity::Json;
    // Queries of an unsettled scan recharge before it is given up.
    static constexpr int maxQueries = 40;
    static constexpr int queryGapMs = 1000;

    explicit MemberRechargeState(QObject *parent = nullptr);
    ~MemberRechargeState() override;

    void classBegin() override {}
    void componentComplete() override;

    // The label of one rule cell, in the words of the language of the moment.
    static QString getGiveStr(const RechargeRule &rule);

    int tabIndex() const { return _opening.tabIndex; }
    void setTabIndex(int tab);
    bool hasRules() const { return !_opening.ruleList.isEmpty(); }
    bool showCustom() const { return _opening.tabIndex == MemberRechargeOpening::customTab || !hasRules(); }
    bool hasMember() const { return _opening.memberEntity.data.has_value(); }
    bool anonymous() const;
    QVariantMap summary() const;
    QVariantList rules() const;
    int ruleIndex() const { return _ruleIndex; }
    QVariantList payMethods() const;
    int payIndex() const { return _opening.payIndex; }

    QVariantList couponTemplates() const;
    // The chosen templates in choice order, {templateId, name, count, first} each; the chips of the
    // picker's face and the count rows are drawn from it.
    QVariantList getItem() const;
    Q_INVOKABLE void tapTemplate(int index);
    // A chip's or a count row's delete, and a count typed in a row, by the template's id.
    Q_INVOKABLE void deleteCoupon(const QString &templateId);
    Q_INVOKABLE void editCoupon(const QString &templateId, const QString &count);

    Q_INVOKABLE QString filterAmount(const QString &oldText, const QString &newText) const;
    Q_INVOKABLE void tapRule(int index);
    Q_INVOKABLE void tapPayment(int index);
    Q_INVOKABLE void confirm();
    QCoro::Task<> submit();

    const MemberRechargeOpening &opening() const { return _opening; }
    bool polling() const { return _polling; }
    // Polling waits for its next query (the previous one has been answered).
    bool nextQueryDue() const { return _queryTimer.isActive(); }

    QString amount, giftAmount, points, growth;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void textsChanged();
    void closeRequested();
    void couponsChanged();

private:
    // The recharge type and charge amount of the tab on show; false with a toast when a rule or an
    // amount is missing.
    bool settleCharge(bool toast);
    QCoro::Task<> scannerPay(qint64 amount);
    QCoro::Task<> doAfterScannerPay(std::optional<QVariant> result);
    QCoro::Task<std::optional<Json>> sendRecharge(bool scan, QString authCode);
    void succeeded();
    void startQueryOrder(QString busiOrderId, QString payId);
    QCoro::Task<> queryOrder();
    // Forgets the kept recharge whose outcome the polling has learnt.
    QCoro::Task<> forgetKept();
    // Closes the pay order on the server, then the dialog, and tells the cashier.
    QCoro::Task<> giveUp();
    // Reads the member of the bill again after a recharge; runs on after the dialog has gone.
    static QCoro::Task<> updateMember(QString tableId);
    void customShown();

    MemberRechargeOpening _opening;
    QString _memberId, _tableId;
    bool _isBackOffice = false;
    bool _started = false;
    bool _wasCustom = false;
    bool _busy = false;
    QString _ruleId;
    qint64 _chargeAmt = 0;
    QString _rechargeType;
    int _ruleIndex = -1;
    // Polling: one query at a time, the next one a second after the answer.
    AppTimer _queryTimer;
    bool _polling = false;
    void _setPolling(bool polling);
    int _queriesLeft = maxQueries;
    QString _busiOrderId, _payId;
    // The kept recharge (MoneyActionBook) of the scan pay being polled.
    QString _keptActionId;
};
