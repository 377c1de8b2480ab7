#pragma once

#include "module/account_manager/repayment_providers.h"
#include "pub/entity/credit/credit_user_list_entity.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The repayment dialog of one credit customer: the amounts, the reduction and the method, the
// bill filter and the open bills with their ticks, then "queRen". The state lives in the run-long
// repayment providers, which each opening resets; this controller goes with the dialog.
class AccountRepaymentLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by AccountManagerDialogUtils::showRepaymentDialog")
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString debtText READ debtText CONSTANT)
    Q_PROPERTY(QString totalText READ totalText NOTIFY amountsChanged)
    Q_PROPERTY(QString repayText READ repayText NOTIFY amountsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    Q_PROPERTY(bool reductionEnabled READ reductionEnabled NOTIFY amountsChanged)
    // The chosen method's name; empty while none is chosen (`payTypeChosen`).
    Q_PROPERTY(QString payTypeName READ payTypeName NOTIFY amountsChanged)
    Q_PROPERTY(bool payTypeChosen READ payTypeChosen NOTIFY amountsChanged)
    Q_PROPERTY(QStringList payTypeNames READ payTypeNames CONSTANT)
    Q_PROPERTY(QString timeText READ timeText NOTIFY filterChanged)
    Q_PROPERTY(QVariantList bills READ bills NOTIFY billsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY billsChanged)
    Q_PROPERTY(bool isSelectAll READ isSelectAll NOTIFY billsChanged)
    Q_PROPERTY(JRefresherControlHelp *pager READ pager CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // The reduction field's longest text.
    static constexpr int reductionLength = 12;

    explicit AccountRepaymentLogic(CreditUserList creditUser, QObject *parent = nullptr);

    QString userName() const { return _creditUser.userName.value_or(QString()); }
    QString debtText() const;
    QString totalText() const;
    QString repayText() const;
    QString currencySymbol() const;
    bool reductionEnabled() const;
    QString payTypeName() const;
    bool payTypeChosen() const { return payStyleSelectProvider().state().selectedPayType.has_value(); }
    QStringList payTypeNames() const;
    QString timeText() const { return repaymentManagerSelectProvider().state().getShortSelectTime(); }
    // One map a bill: "id", "ticked" and the texts of its cells.
    QVariantList bills() const;
    bool empty() const { return repaymentManagerDetailListProvider().state().isEmpty(); }
    bool isSelectAll() const { return payStyleSelectProvider().state().isSelectAll; }
    JRefresherControlHelp *pager() const { return repaymentManagerDetailListProvider().pager(); }
    bool busy() const { return _busy; }

    // What the reduction field keeps of its text: digits and one point, two decimals at most.
    Q_INVOKABLE static QString keptReduction(const QString &text);

    // The dialog's first frame: a fresh repayment for this customer and its bills over all times.
    Q_INVOKABLE void start();
    Q_INVOKABLE void reductionTapped();
    Q_INVOKABLE void changeDiscount(const QString &text);
    Q_INVOKABLE void choosePayType(int index);
    Q_INVOKABLE void toggleBill(int index);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void pickTime();
    Q_INVOKABLE void search();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void confirm();

    // The awaitable forms (tests wait on them).
    QCoro::Task<> startTask();
    QCoro::Task<> pickTimeTask();
    QCoro::Task<> confirmTask();

Q_SIGNALS:
    void amountsChanged();
    void filterChanged();
    void billsChanged();
    void busyChanged();
    // The repayment went through; the dialog closes and its caller reloads.
    void repaid();
    void closeRequested();

private:
    void _setBusy(bool busy);
    QCoro::Task<> _repay(std::optional<QString> authCode);
    CreditUserList _creditUser;
    bool _busy = false;
};
