/*
 * Opens the peripheral dialogs and ties the life of each controller to its dialog. Every entry
 * creates a parentless logic object, runs its onInit() before the view can read it, opens the
 * route, and then sets the callbacks, because they need the handle that opening returns. The
 * returned task completes when the dialog closes.
 */
#include "module/peripheral/peripheral_dialog_utils.h"

#include "module/peripheral/display/digital_display_setup_main_logic.h"
#include "module/peripheral/scale/electronic_scale_connect_logic.h"
#include "module/peripheral/scale/electronic_scale_setup_main_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>
#include <QQmlEngine>

namespace {
DialogRouteOptions peripheralDialogOptions(const char *name)
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QString::fromLatin1(name);
    return options;
}

// Opens `view` with `logic` as its controller; the controller goes when the dialog closes.
DialogHandle openPeripheralDialog(const char *view, QObject *logic)
{
    // The logic has no parent, so the QML engine could otherwise take ownership and
    // garbage-collect it while C++ still uses it.
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(view)),
                                                       {{QStringLiteral("logic"), QVariant::fromValue(logic)}},
                                                       peripheralDialogOptions(view));
    DialogUtils::releaseWith(handle, logic);
    return handle;
}
} // namespace

QCoro::Task<> ElectronicScaleDialogUtils::showElectronicScaleAlertDialog()
{
    auto *logic = new ElectronicScaleSetupMainLogic;
    logic->onInit();
    const DialogHandle handle = openPeripheralDialog("ElectronicScaleSetupMain", logic);
    logic->closeDialog = [handle] { handle.close(); };
    // The connect dialog opens on top and its task is not awaited; the setup dialog stays open
    // below unless the scale is saved.
    logic->openConnect = [handle](ElectronicScaleListModel scale) {
        // Saving closes both dialogs: the settings page is on top again.
        showElectronicScaleConnectAlertDialog(std::move(scale), [handle] { handle.close(); });
    };
    co_await handle.result();
}

QCoro::Task<> ElectronicScaleDialogUtils::showElectronicScaleConnectAlertDialog(ElectronicScaleListModel scale,
                                                                                std::function<void()> onSaved)
{
    auto *logic = new ElectronicScaleConnectLogic;
    logic->onInit();
    const DialogHandle handle = openPeripheralDialog("ElectronicScaleConnect", logic);
    // The controller may already be released when the result arrives, hence the guarded pointer.
    // In that case its destructor has done the closing.
    QPointer<ElectronicScaleConnectLogic> guard(logic);
    logic->closeDialog = [handle] { handle.close(); };
    // The upper dialog closes first, then the caller's callback closes the one underneath.
    logic->onSaved = [handle, onSaved] {
        handle.close();
        if (onSaved)
            onSaved();
    };
    // Started without awaiting, after the callbacks are in place, so the dialog is usable while
    // the port is still being opened.
    logic->connectDevice(std::move(scale));
    co_await handle.result();
    // Closing in any way closes the scale port.
    if (guard)
        guard->onClose();
}

QCoro::Task<> DigitalDisplayDialogUtils::showDigitalDisplayAlertDialog()
{
    auto *logic = new DigitalDisplaySetupMainLogic;
    logic->onInit();
    const DialogHandle handle = openPeripheralDialog("DigitalDisplaySetupMain", logic);
    logic->closeDialog = [handle] { handle.close(); };
    co_await handle.result();
}
