/*
 * Lets the request pipeline reach the screens by passing its calls on to the toast, spinner,
 * dialog, navigator and login code. Only the spinner needs state here: a count per handle of the
 * requests that hold it, so each showLoading that returned a handle needs one hideLoading with it.
 */
#include "pub/widget/dialog/ui_net_hooks.h"

#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/request_loading.h"
#include "utils/app_toast.h"

UiNetHooks &UiNetHooks::instance()
{
    static UiNetHooks hooks;
    return hooks;
}

void UiNetHooks::install() { NetUiHooks::install(&instance()); }

void UiNetHooks::uninstall()
{
    // Takes away only itself; hooks installed by someone else since then stay.
    if (&NetUiHooks::instance() == &instance())
        NetUiHooks::install(nullptr);
}

void UiNetHooks::showToastCenter(const QString &text) { AppToast::showToastCenter(text); }

int UiNetHooks::showLoading(bool barrierDismissible)
{
    const DialogHandle handle = RequestLoading::showLoading(barrierDismissible);
    // 0 stands for no spinner and is not counted.
    if (!handle.isValid())
        return 0;
    ++_loadingHolders[handle.id()];
    return handle.id();
}

void UiNetHooks::hideLoading(int handle)
{
    // The spinner stays while another request that showed it still waits: the first answer of
    // several must not uncover a screen whose figures are still being fetched.
    const auto holders = _loadingHolders.find(handle);
    // Covers the 0 of a spinner that was not shown and a handle already closed.
    if (holders == _loadingHolders.end())
        return;
    // Two requests sharing a handle count to 2: the first answer leaves 1 and the spinner stays,
    // the second reaches 0 and closes it.
    if (--holders.value() > 0)
        return;
    _loadingHolders.erase(holders);
    RequestLoading::hideLoading(DialogHandle::route(handle));
}

bool UiNetHooks::hasNavigationContext() const { return DialogUtils::hasNavigationContext(); }

QString UiNetHooks::currentRoute() const { return AppNavigator::instance().currentRoute(); }

void UiNetHooks::replaceAllWith(const QString &route) { AppNavigator::instance().replaceAll(route); }

QCoro::Task<> UiNetHooks::showAlertDialog(const QString &message, const QString &buttonText)
{
    DialogUtils::AlertOptions options;
    options.single = true;
    options.positiveDes = buttonText;
    co_await DialogUtils::showAlertDialog(message, [](const DialogHandle &h) { h.close(); }, options);
}

void UiNetHooks::loginOutClear() { UserInfoManager::instance().loginOutClear(); }
