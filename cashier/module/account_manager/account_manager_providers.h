#pragma once

// The credit back office's state, kept for the whole run: whether the shop's credit feature is on,
// what the first tab shows, the customers loaded so far and the delete operation. The page finds
// them again on its next visit.

#include "pub/entity/credit/credit_user_list_entity.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// Whether the shop's credit feature is enabled (true until the page reads the shop's setting).
class OpenCreditProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one for the run: openCreditProvider()")
    Q_PROPERTY(bool state READ state NOTIFY stateChanged)
public:
    static OpenCreditProvider &instance();
    bool state() const { return _state; }
    // The shop's setting of this moment.
    void initData();
    // On, and every watcher told, also when it was on already.
    void changeStatus();

Q_SIGNALS:
    void stateChanged();

private:
    OpenCreditProvider() = default;
    bool _state = true;
};

// What the first tab shows: 0 the customer list, anything else one customer's detail.
class AccountManagerShowProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one for the run: accountManagerShowProvider()")
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    static AccountManagerShowProvider &instance();
    int state() const { return _state; }
    void setState(int state);

Q_SIGNALS:
    void stateChanged();

private:
    AccountManagerShowProvider() = default;
    int _state = 0;
};

// The credit customers loaded so far, in the server's order, page after page, with the pager the
// list's pull-to-refresh uses. A next page keeps the filter of the first page now shown; a load
// overtaken by a newer first page is dropped when its reply comes.
class AccountManagerUserListProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one for the run: accountManagerUserListProvider()")
    Q_PROPERTY(JRefresherControlHelp *pager READ pager CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)
public:
    static constexpr int pageSize = 20;

    static AccountManagerUserListProvider &instance();
    const QList<CreditUserList> &state() const { return _state; }
    JRefresherControlHelp *pager() const { return _pager; }
    bool empty() const { return _state.isEmpty(); }
    // One map a row: the cell texts (amounts with the currency symbol) and which links it offers.
    QVariantList rows() const;
    // The filter the list now shown was loaded with (none: unfiltered).
    const std::optional<QString> &filter() const { return _filter; }

    // The first page (refresh) or the next one; the filter counts for a first page only.
    QCoro::Task<> getUserList(bool refresh, std::optional<QString> nameOrMobile = std::nullopt);

Q_SIGNALS:
    void stateChanged();

private:
    AccountManagerUserListProvider();
    JRefresherControlHelp *_pager;
    QList<CreditUserList> _state;
    std::optional<QString> _filter;
    quint64 _sequence = 0;
};

// Deletes a credit customer and, once the server agrees, reloads the list from its first page.
class AccountManagerDeleteProvider : public QObject {
    Q_OBJECT
public:
    static AccountManagerDeleteProvider &instance();
    QCoro::Task<bool> deleteUser(QString creditUserId);

private:
    AccountManagerDeleteProvider() = default;
    AccountManagerUserListProvider *_list = &AccountManagerUserListProvider::instance();
};

OpenCreditProvider &openCreditProvider();
AccountManagerShowProvider &accountManagerShowProvider();
AccountManagerUserListProvider &accountManagerUserListProvider();
AccountManagerDeleteProvider &accountManagerDeleteProvider();
