#pragma once

#include "net/net_ui_hooks.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QHash>

// What the request pipeline gets of the screens: toasts through AppToast, the one loading spinner
// (RequestLoading, shared by the requests that run at the same time and closed when the last of
// them has ended), the navigator, a one-button alert, and the logged-in user's local clean-up
// (UserInfoManager::loginOutClear) when the server ends the login.
class UiNetHooks : public NetUiHooks {
public:
    static UiNetHooks &instance();
    // Installs this implementation into the pipeline (the root view does it when it is up).
    static void install();
    static void uninstall();

    void showToastCenter(const QString &text) override;
    int showLoading(bool barrierDismissible) override;
    void hideLoading(int handle) override;
    bool hasNavigationContext() const override;
    QString currentRoute() const override;
    void replaceAllWith(const QString &route) override;
    QCoro::Task<> showAlertDialog(const QString &message, const QString &buttonText) override;
    void loginOutClear() override;

private:
    UiNetHooks() = default;
    // The requests still running under each spinner shown, by the spinner's handle.
    QHash<int, int> _loadingHolders;
};
