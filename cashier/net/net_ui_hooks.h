#pragma once

#include "utils/seam_entry.h"

#include <QString>
#include <QCoro/QCoroTask>

// What the request pipeline needs of the screens: toasts, the loading overlay, the login-expiry
// dialog and navigation. The UI layer installs its implementation at start; until then (and in
// tests that do not install one) every call does nothing, so the pipeline runs headless.
class NetUiHooks {
public:
    virtual ~NetUiHooks() = default;

    // A centred toast (AppToast::showToastCenter).
    virtual void showToastCenter(const QString &text) { (void)text; }

    // Shows the loading overlay for one request and gives its handle (> 0), or 0 when nothing is
    // shown. hideLoading closes that request's overlay only: never another request's overlay or a
    // dialog the user has open.
    virtual int showLoading(bool barrierDismissible)
    {
        (void)barrierDismissible;
        return 0;
    }
    virtual void hideLoading(int handle) { (void)handle; }

    // Navigation: whether a screen exists yet, the name of the current route, and replacing the
    // whole route stack by one route.
    virtual bool hasNavigationContext() const { return false; }
    virtual QString currentRoute() const { return QString(); }
    virtual void replaceAllWith(const QString &route) { (void)route; }

    // A single-button alert dialog; resolves when the button is pressed and the dialog is closed.
    virtual QCoro::Task<> showAlertDialog(const QString &message, const QString &buttonText)
    {
        (void)message;
        (void)buttonText;
        co_return;
    }

    // The local login clean-up of the logged-in user manager (UserInfoManager::loginOutClear).
    virtual void loginOutClear() {}

    static NetUiHooks &instance();
    // Installs the implementation (nullptr restores the silent one). The caller keeps ownership.
    static void install(NetUiHooks *hooks);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
