#pragma once

#include "module/account_manager/account_manager_providers.h"
#include "module/account_manager/account_manager_detail_logic.h"
#include "module/account_manager/account_people_detail_logic.h"

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The controller of the credit back office page ("/accountManagerView"): the tab bar with its
// gated second tab, the enable view's button and the customer list's bar and row links. The state
// itself lives in the run-long providers, which this controller hands to the views.
class AccountManagerViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /accountManagerView")
    Q_PROPERTY(OpenCreditProvider *openCredit READ openCredit CONSTANT)
    Q_PROPERTY(AccountManagerShowProvider *show READ show CONSTANT)
    Q_PROPERTY(AccountManagerUserListProvider *userList READ userList CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(AccountPeopleDetailLogic *detail READ detail CONSTANT)
    Q_PROPERTY(AccountManagerDetailLogic *orders READ orders CONSTANT)
public:
    static constexpr const char *typeName = "AccountManagerViewLogic";

    explicit AccountManagerViewLogic(QObject *parent = nullptr);
    static void registerType();
    static AccountManagerViewLogic *to();

    OpenCreditProvider *openCredit() const { return &openCreditProvider(); }
    AccountManagerShowProvider *show() const { return &accountManagerShowProvider(); }
    AccountManagerUserListProvider *userList() const { return &accountManagerUserListProvider(); }
    int currentTab() const { return _currentTab; }
    AccountPeopleDetailLogic *detail() const { return _detail; }
    AccountManagerDetailLogic *orders() const { return _orders; }

    // The page's first frame: the shop's credit setting of this moment.
    Q_INVOKABLE void start();
    // The back control: the next visit starts on the customer list.
    Q_INVOKABLE void back();
    // The tab bar; the second tab opens only on a granted right, asked on every tap.
    Q_INVOKABLE void tapTab(int index);
    Q_INVOKABLE void enableCredit();
    // From a customer's detail back to the list.
    Q_INVOKABLE void closeDetail();
    // Esc and the back key: out of a customer's detail to the list first, as the detail's own
    // back control leads; from the list or the orders tab off the page.
    Q_INVOKABLE void backByKey();
    Q_INVOKABLE static void closeKeyBoard();

    // The customer list.
    Q_INVOKABLE void loadFirstPage();
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void create();
    Q_INVOKABLE void showDetail(int row);
    Q_INVOKABLE void repay(int row);
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void remove(int row);

    // The awaitable forms of the actions above (tests wait on them).
    QCoro::Task<> tapTabTask(int index);
    QCoro::Task<> enableCreditTask();
    QCoro::Task<> rowActionTask(QString action, int row);

Q_SIGNALS:
    void currentTabChanged();
    // The search field is emptied and loses its focus.
    void searchCleared();

private:
    void _setCurrentTab(int index);
    std::optional<CreditUserList> _row(int row) const;
    int _currentTab = 0;
    AccountPeopleDetailLogic *_detail;
    AccountManagerDetailLogic *_orders;
};
