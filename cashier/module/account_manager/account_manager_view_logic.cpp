/*
 * Turns taps on the page into permission checks, dialogs and calls on the run-long providers. The
 * invokable methods start a task and return without waiting for it; the Task forms do the work.
 * Gated actions share one path: ask creditRightGranted, stop on a refusal, then open a dialog,
 * call the server or switch a provider's state. Saves and repayments come back through a callback
 * that reloads the customer list. The controller itself keeps just the tab index and two child
 * controllers.
 */
#include "module/account_manager/account_manager_view_logic.h"

#include "intl/messages.h"
#include "module/account_manager/account_manager_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/shop_config_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/navigation/routers.h"
#include "utils/key_board_utils.h"

#include <QPointer>

namespace {
// Reloads the customer list from its first page, unfiltered (after a save, a repayment, a delete).
void reloadCustomers() { accountManagerUserListProvider().getUserList(true); }

// The message key and the permission type are passed separately and nothing here ties them
// together, so a caller must give two that belong to the same right.
QCoro::Task<bool> creditRightGranted(const char *titleKey, StaffPermissionType type)
{
    const QString title = Messages::text(titleKey);
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}

QCoro::Task<> confirmDelete(QString creditUserId)
{
    // The deletion starts inside the confirm action, so the dialog's result is not needed after
    // the await. The id is captured by value and does not depend on the row still being in the
    // list.
    DialogAction confirm = [creditUserId](const DialogHandle &handle) {
        // Closing comes first, so the dialog does not stay up while the server answers; deleteUser
        // reloads the list by itself.
        handle.close(true);
        accountManagerDeleteProvider().deleteUser(creditUserId);
    };
    (void)co_await DialogUtils::showAlertDialog(Messages::text("confirm_delete_debtor"), confirm);
}
} // namespace

// Both children take this object as parent, so Qt deletes them with it and the two pointers hold
// for its whole life.
AccountManagerViewLogic::AccountManagerViewLogic(QObject *parent)
    : QObject(parent)
    , _detail(new AccountPeopleDetailLogic(this))
    , _orders(new AccountManagerDetailLogic(this))
{
}

void AccountManagerViewLogic::registerType()
{
    ControllerRegistry::registerOnce<AccountManagerViewLogic>();
}

AccountManagerViewLogic *AccountManagerViewLogic::to() { return findPageController<AccountManagerViewLogic>(); }

void AccountManagerViewLogic::start() { openCreditProvider().initData(); }

void AccountManagerViewLogic::back()
{
    // The show state outlives this controller; left at 1, it would bring the next visit up on the
    // last customer's detail.
    accountManagerShowProvider().setState(0);
    AppNavigator::instance().pop();
}

void AccountManagerViewLogic::closeDetail() { accountManagerShowProvider().setState(0); }

void AccountManagerViewLogic::backByKey()
{
    // Both conditions are needed, because changing tabs leaves the show state alone. Tab 0 with
    // state 1 closes the detail; tab 1 with state 1 leaves the page, as the open detail is not in
    // front.
    if (_currentTab == 0 && accountManagerShowProvider().state() != 0)
        closeDetail();
    else
        back();
}

void AccountManagerViewLogic::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

void AccountManagerViewLogic::_setCurrentTab(int index)
{
    // tapTabTask sets index 0 on each tap, also when the first tab is already shown; this check
    // keeps such taps from emitting a signal.
    if (index == _currentTab)
        return;
    _currentTab = index;
    Q_EMIT currentTabChanged();
}

void AccountManagerViewLogic::tapTab(int index) { tapTabTask(index); }

QCoro::Task<> AccountManagerViewLogic::tapTabTask(int index)
{
    // The page may close while the right is being asked; the pointer is then null and the tab is
    // left alone.
    QPointer<AccountManagerViewLogic> self(this);
    // The bar stays on the first tab until the right is granted.
    _setCurrentTab(0);
    // A tap on the first tab is finished here, and an index other than 0 or 1 ends on the first
    // tab too.
    if (index != 1)
        co_return;
    const bool granted = co_await creditRightGranted("debt_authorization_debtMoneyDetail", StaffPermissionType::debtMoneyDetail);
    if (granted && self)
        self->_setCurrentTab(1);
}

void AccountManagerViewLogic::enableCredit() { enableCreditTask(); }

QCoro::Task<> AccountManagerViewLogic::enableCreditTask()
{
    const bool granted = co_await creditRightGranted("debt_authorization_debtOpen", StaffPermissionType::debtOpen);
    if (!granted)
        co_return;
    const bool opened = co_await ShopConfigApi::instance().openCredit();
    if (!opened)
        co_return;
    // Reached only after the server has opened the feature. The stored status is set along with
    // the provider, because initData() asks ShopManager again on the next visit and would take
    // over an old value.
    ShopManager::instance()._creditStatus = Flag::yes;
    openCreditProvider().changeStatus();
}

void AccountManagerViewLogic::loadFirstPage() { accountManagerUserListProvider().getUserList(true); }

void AccountManagerViewLogic::search(const QString &text)
{
    // Text of blanks alone becomes a filter that is present but empty, whereas reset() and
    // loadFirstPage() pass no filter.
    accountManagerUserListProvider().getUserList(true, text.trimmed());
}

void AccountManagerViewLogic::reset()
{
    Q_EMIT searchCleared();
    accountManagerUserListProvider().getUserList(true);
}

void AccountManagerViewLogic::loadMore() { accountManagerUserListProvider().getUserList(false); }

std::optional<CreditUserList> AccountManagerViewLogic::_row(int row) const
{
    const QList<CreditUserList> &users = accountManagerUserListProvider().state();
    // Catches -1 as well as an index from a list that has since become shorter. The result is a
    // copy, so it outlasts a reload of the list.
    if (row < 0 || row >= users.size())
        return std::nullopt;
    return users[row];
}

// The -1 is never looked up: the create branch returns before _row() is called.
void AccountManagerViewLogic::create() { rowActionTask(QStringLiteral("create"), -1); }
void AccountManagerViewLogic::showDetail(int row) { rowActionTask(QStringLiteral("detail"), row); }
void AccountManagerViewLogic::repay(int row) { rowActionTask(QStringLiteral("repay"), row); }
void AccountManagerViewLogic::edit(int row) { rowActionTask(QStringLiteral("edit"), row); }
void AccountManagerViewLogic::remove(int row) { rowActionTask(QStringLiteral("delete"), row); }

QCoro::Task<> AccountManagerViewLogic::rowActionTask(QString action, int row)
{
    // A free function without captures, so the dialogs can call it even after this controller has
    // gone.
    const std::function<void()> reload = reloadCustomers;
    if (action == QLatin1String("create")) {
        const bool granted = co_await creditRightGranted("debt_authorization_debtCreate", StaffPermissionType::debtCreate);
        if (!granted)
            co_return;
        co_await AccountManagerDialogUtils::showAddAccountDialog(reload);
        co_return;
    }
    // The row as it stood when tapped: the list may reload while the gate asks.
    const std::optional<CreditUserList> user = _row(row);
    // A row that no longer exists ends the action before a right is asked.
    if (!user)
        co_return;
    if (action == QLatin1String("detail")) {
        const bool granted = co_await creditRightGranted("debt_authorization_debtDetail", StaffPermissionType::debtDetail);
        if (!granted)
            co_return;
        // The customer is set before the switch, so the detail finds the chosen one in place when
        // state 1 brings it up.
        accountPeopleDetailProvider().setCreditUserId(*user);
        accountManagerShowProvider().setState(1);
    } else if (action == QLatin1String("repay")) {
        const bool granted = co_await creditRightGranted("debt_authorization_debtReturn", StaffPermissionType::debtReturn);
        if (!granted)
            co_return;
        co_await AccountManagerDialogUtils::showRepaymentDialog(*user, reload);
    } else if (action == QLatin1String("edit")) {
        const bool granted = co_await creditRightGranted("debt_authorization_debtUpdate", StaffPermissionType::debtUpdate);
        if (!granted)
            co_return;
        co_await AccountManagerDialogUtils::showAddAccountDialog(reload, user);
    } else if (action == QLatin1String("delete")) {
        const bool granted = co_await creditRightGranted("debt_authorization_debtDelete", StaffPermissionType::debtDelete);
        if (!granted)
            co_return;
        co_await confirmDelete(user->creditUserId.value_or(QString()));
    }
}

#include "moc_account_manager_view_logic.cpp"
