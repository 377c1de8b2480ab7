#pragma once

#include "module/account_manager/account_people_detail_providers.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The credit customer detail (the first tab while a customer is open): the customer's card, the
// bill filter and the bills, and "pending_repayment". The state lives in the run-long detail
// providers; the page's controller owns this one.
class AccountPeopleDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the detail of AccountManagerViewLogic")
    Q_PROPERTY(bool loaded READ loaded NOTIFY customerChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY customerChanged)
    Q_PROPERTY(QString mobile READ mobile NOTIFY customerChanged)
    Q_PROPERTY(QString creditLimit READ creditLimit NOTIFY customerChanged)
    Q_PROPERTY(QString creditLimitAvailable READ creditLimitAvailable NOTIFY customerChanged)
    Q_PROPERTY(QString creditLimitUsed READ creditLimitUsed NOTIFY customerChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY filterChanged)
    // One list of cell texts a bill.
    Q_PROPERTY(QVariantList bills READ bills NOTIFY billsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY billsChanged)
    Q_PROPERTY(JRefresherControlHelp *pager READ pager CONSTANT)
public:
    explicit AccountPeopleDetailLogic(QObject *parent = nullptr);

    bool loaded() const { return accountPeopleDetailProvider().state().has_value(); }
    QString userName() const;
    QString mobile() const;
    QString creditLimit() const;
    QString creditLimitAvailable() const;
    QString creditLimitUsed() const;
    QString timeText() const { return accountPeopleSelectProvider().state().getSelectTime(); }
    QVariantList bills() const;
    bool empty() const { return accountDetailListProvider().state().isEmpty(); }
    JRefresherControlHelp *pager() const { return accountDetailListProvider().pager(); }

    // The view's first frame: the bills from the first page.
    Q_INVOKABLE void start();
    Q_INVOKABLE void pickTime();
    Q_INVOKABLE void search();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void repay();

    QCoro::Task<> pickTimeTask();
    // The gate, then the repayment of the card's customer; a success reloads the customer list.
    QCoro::Task<> repayTask();

Q_SIGNALS:
    void customerChanged();
    void filterChanged();
    void billsChanged();
};
