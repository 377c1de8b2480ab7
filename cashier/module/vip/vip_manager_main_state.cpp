/*
 * Switches the VIP page's tabs: tab 0 opens directly, tabs 1 and 2 only after the staff permission
 * query grants them.
 */
#include "module/vip/vip_manager_main_state.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include <QPointer>

VipManagerMainState::VipManagerMainState(QObject *parent) : QObject(parent) {}

void VipManagerMainState::tapTab(int index)
{
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(runTapTab(index));
}

QCoro::Task<> VipManagerMainState::runTapTab(int index)
{
    QPointer<VipManagerMainState> self(this);
    const int wanted = index;
    if (wanted == 0) {
        _show(0);
        co_return;
    }
    // With three tabs only 1 and 2 get past here; other indexes are ignored without asking.
    if (wanted < 0 || wanted >= tabCount)
        co_return;
    const bool trade = wanted == 1;
    const QString title = Messages::text(trade ? "account_authorization_vipQueryTradeRecord"
                                               : "account_authorization_queryScoreChangeDetail");
    const StaffPermissionType right =
        trade ? StaffPermissionType::vipQueryTradeRecord : StaffPermissionType::vipQueryScoreChangeDetail;
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, right);
    // The page may have closed during the query, so it is checked first; a refusal leaves the
    // shown tab as it was.
    if (self && granted)
        self->_show(wanted);
}

void VipManagerMainState::_show(int index)
{
    if (_currentTab == index)
        return;
    _currentTab = index;
    Q_EMIT currentTabChanged();
}

#include "moc_vip_manager_main_state.cpp"
