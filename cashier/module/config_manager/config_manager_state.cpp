/*
 * Decides which tab of the print settings page is shown and asks the staff permission gate before
 * showing it. The constructor takes the wanted index from the route's arguments, start() has it
 * checked and either opens or pops the page, and requestTab() checks each later tap.
 */
#include "module/config_manager/config_manager_state.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QPointer>

namespace {

struct TabGate {
    const char *titleKey;
    const char *gateTitleKey;
    StaffPermissionType type;
};

// A row's position is the tab's index, so title and permission move together. With fewer rows than
// tabCount the rest would hold null keys.
const TabGate kTabs[ConfigManagerState::tabCount] = {
    {"printerManage", "account_authorization_printerQuery", StaffPermissionType::printerQuery},
    {"gateManage", "account_authorization_stallQuery", StaffPermissionType::stallQuery},
    {"billStyleManagement", "account_authorization_ticketModelQuery", StaffPermissionType::ticketModelQuery},
    {"printRecord", "account_authorization_printRecordQuery", StaffPermissionType::printRecordQuery},
};

} // namespace

ConfigManagerState::ConfigManagerState(QObject *parent)
    : QObject(parent)
{
    const QVariant asked = AppNavigator::instance().arguments().value(QStringLiteral("currentIndex"));
    bool ok = false;
    const int index = asked.toInt(&ok);
    // A missing or non-numeric argument clears ok, and an index such as 4 is out of range; both
    // leave tab 0.
    if (ok && index >= 0 && index < tabCount)
        _currentIndex = index;
}

QStringList ConfigManagerState::tabTitleKeys()
{
    QStringList keys;
    for (const TabGate &tab : kTabs)
        keys << QString::fromLatin1(tab.titleKey);
    return keys;
}

void ConfigManagerState::start()
{
    if (_started)
        return;
    // Set before the coroutine runs, so a second call during the permission query does not ask
    // again.
    _started = true;
    _start();
}

void ConfigManagerState::requestTab(int index) { _requestTab(index); }

QCoro::Task<bool> ConfigManagerState::_allowed(int index)
{
    // Unchecked access: the constructor and _requestTab only let indexes from 0 to tabCount - 1
    // through.
    const TabGate &tab = kTabs[index];
    co_return co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(tab.gateTitleKey), tab.type);
}

QCoro::Task<> ConfigManagerState::_start()
{
    QPointer<ConfigManagerState> self(this);
    const bool allowed = co_await _allowed(_currentIndex);
    if (!self)
        co_return;
    if (!allowed) {
        AppNavigator::instance().pop();
        co_return;
    }
    _opened = true;
    // opened shares this signal, so it is emitted even though the index is unchanged.
    Q_EMIT currentIndexChanged();
}

QCoro::Task<> ConfigManagerState::_requestTab(int index)
{
    if (index < 0 || index >= tabCount)
        co_return;
    QPointer<ConfigManagerState> self(this);
    const bool allowed = co_await _allowed(index);
    if (!self || !allowed || index == _currentIndex)
        co_return;
    _currentIndex = index;
    Q_EMIT currentIndexChanged();
}

#include "moc_config_manager_state.cpp"
