#include "module/call_food_pick_up/large_screen/large_screen_dialog_utils.h"

#include "module/call_food_pick_up/large_screen/large_screen_add_device_loading_state.h"
#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_device_setting_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_via_ip_add_device_logic.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QQmlEngine>

namespace {

DialogHandle &connectingDialog()
{
    static DialogHandle handle;
    return handle;
}

// Opens `view` with `logic` (may be null) as its controller; the controller goes with the dialog.
DialogHandle openLargeScreenDialog(const char *view, QObject *logic)
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QString::fromLatin1(view);
    // The dialogs draw their own card: 15-unit corners, not the standard 8.
    options.card = false;
    QVariantMap properties;
    if (logic) {
        QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
        properties.insert(QStringLiteral("logic"), QVariant::fromValue(logic));
    }
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(view)), properties, options);
    if (logic) {
        if (handle.isValid())
            DialogUtils::releaseWith(handle, logic);
        else
            logic->deleteLater();
    }
    return handle;
}

} // namespace

QCoro::Task<> LargeScreenDialogUtils::showAddSmartTVDialog()
{
    LargeScreenAddDeviceLogic *logic = LargeScreenAddDeviceLogic::to();
    const DialogHandle handle = openLargeScreenDialog("LargeScreenAddDevice", logic);
    if (!handle.isValid())
        co_return;
    logic->closeDialog = [handle] { handle.close(); };
    logic->startSearchDevice();
    co_await handle.result();
}

QCoro::Task<> LargeScreenDialogUtils::showAddSmartTVViaIpDialog()
{
    LargeScreenViaIPAddDeviceLogic *logic = LargeScreenViaIPAddDeviceLogic::find();
    if (!logic) {
        logic = new LargeScreenViaIPAddDeviceLogic;
        logic->onInit();
    }
    const DialogHandle handle = openLargeScreenDialog("LargeScreenViaIPAddDevice", logic);
    if (!handle.isValid())
        co_return;
    logic->closeDialog = [handle] { handle.close(); };
    co_await handle.result();
}

QCoro::Task<> LargeScreenDialogUtils::showAdDeviceLoadingDialog()
{
    auto *state = new LargeScreenAddDeviceLoadingState;
    const DialogHandle handle = openLargeScreenDialog("LargeScreenAddDeviceLoading", state);
    if (!handle.isValid())
        co_return;
    state->closeDialog = [handle] { handle.close(); };
    connectingDialog() = handle;
    co_await handle.result();
}

QCoro::Task<> LargeScreenDialogUtils::showDeviceSettingDialog()
{
    LargeScreenDeviceSettingLogic *logic = LargeScreenDeviceSettingLogic::to();
    const DialogHandle handle = openLargeScreenDialog("LargeScreenDeviceSetting", logic);
    if (!handle.isValid())
        co_return;
    logic->closeDialog = [handle] { handle.close(); };
    co_await handle.result();
}

void LargeScreenDialogUtils::closeConnectingDialog() { connectingDialog().close(); }

bool LargeScreenDialogUtils::isConnectingDialogOpen() { return connectingDialog().isOpen(); }

void LargeScreenDialogUtils::backToSetUpMain()
{
    AppNavigator &navigator = AppNavigator::instance();
    const QList<NavEntry> &stack = navigator.stack();
    qsizetype base = -1;
    for (qsizetype i = stack.size() - 1; i >= 0; --i)
        if (stack.at(i).name == QStringLiteral("/setUpMain")) {
            base = i;
            break;
        }
    // Without the settings page below (a dialog opened on its own), only the management
    // dialogs go.
    QList<int> above;
    for (qsizetype i = stack.size() - 1; i > base; --i)
        if (base >= 0 || stack.at(i).dialog)
            above << stack.at(i).id;
    for (int id : above)
        navigator.remove(id);
}
