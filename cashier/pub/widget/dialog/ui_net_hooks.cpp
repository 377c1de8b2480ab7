#include "pub/widget/dialog/ui_net_hooks.h"

#include "global/app_navigator.h"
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
    if (&NetUiHooks::instance() == &instance())
        NetUiHooks::install(nullptr);
}

void UiNetHooks::setLoginOutClear(std::function<void()> clear) { instance()._loginOutClear = std::move(clear); }

void UiNetHooks::showToastCenter(const QString &text) { AppToast::showToastCenter(text); }

int UiNetHooks::showLoading(bool barrierDismissible)
{
    const DialogHandle handle = RequestLoading::showLoading(barrierDismissible);
    return handle.isValid() ? handle.id() : 0;
}

void UiNetHooks::hideLoading(int handle)
{
    if (handle > 0)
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

void UiNetHooks::loginOutClear()
{
    if (_loginOutClear)
        _loginOutClear();
}
