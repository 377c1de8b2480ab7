/*
 * Switches the deposits page between its two tabs and guards the records with a staff right.
 * tapTab starts a coroutine that moves to the records tab first, asks for the right, and then
 * either stays and requests a refresh or goes back. The index, the asking flag and the grant share
 * one notify signal, so they are set together before it is emitted.
 */
#include "module/earnest_money/receive/earnest_money_main_state.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/routers.h"
#include "utils/key_board_utils.h"

#include <QPointer>

namespace {
constexpr int receiveTab = 0;
constexpr int recordsTab = 1;
} // namespace

EarnestMoneyMainState::EarnestMoneyMainState(QObject *parent)
    : QObject(parent)
{
}

QString EarnestMoneyMainState::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

QUrl EarnestMoneyMainState::recordsViewUrl() const { return Routers::viewUrl(QStringLiteral("EarnestMoneyDetailMain")); }

void EarnestMoneyMainState::tapTab(int index) { tapTabTask(index); }

QCoro::Task<> EarnestMoneyMainState::tapTabTask(int index)
{
    // Taps are dropped while the right is being asked, so two queries never overlap.
    if (_asking || index == _currentIndex || (index != receiveTab && index != recordsTab))
        co_return;
    if (index == receiveTab) {
        _currentIndex = receiveTab;
        Q_EMIT currentIndexChanged();
        co_return;
    }
    // The page may be closed during the query; the guarded pointer then turns null and no member
    // is touched.
    QPointer<EarnestMoneyMainState> self(this);
    const int previous = _currentIndex;
    _currentIndex = recordsTab;
    _asking = true;
    Q_EMIT currentIndexChanged();
    const QString title = Messages::text("deposit_authorization_queryDeposit");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::queryDeposit);
    if (!self)
        co_return;
    _asking = false;
    _recordsGranted = granted;
    if (!granted)
        _currentIndex = previous;
    Q_EMIT currentIndexChanged();
    // Comes after the state signal, so listeners already see the records as granted when asked to
    // load.
    if (granted)
        Q_EMIT recordsRefreshRequested();
}

void EarnestMoneyMainState::leave() { AppNavigator::instance().pop(); }

void EarnestMoneyMainState::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

#include "moc_earnest_money_main_state.cpp"
