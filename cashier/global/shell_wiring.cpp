#include "global/shell_wiring.h"

#include "global/app_update/update_installer.h"
#include "global/common_logic.h"
#include "global/global.h"
#include "global/shell_dialogs.h"
#include "global/mobile_monitor.h"
#include "global/login_app_services.h"
#include "global/user_info_app_services.h"
#include "global/debug_app_services.h"
#include "module/debug/debug_services.h"
#include "global/sub_screen_senders.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/login/login_services.h"
#include "module/user_info/user_info_services.h"
#include "module/member/member_information_logic.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "module/splash/splash_logic.h"
#include "net/connect_manager/connect_manager.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "pub/log/log_work.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/usage_report_manager.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/usb/usb_printer_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

// Runs the version check's next step once the update dialog has closed with "not now"; a dialog
// closed with true started the download, which ends the program or fails on its own.
QCoro::Task<> shellAfterUpdateDialog(DialogHandle handle, std::function<void()> onDone)
{
    const std::optional<QVariant> result = co_await handle.result();
    if (result && result->toBool())
        co_return;
    if (onDone)
        onDone();
}

// The update dialog on the root navigator. A forced update offers only the download, so the
// caller's next step never runs; otherwise it runs once the dialog has closed.
bool shellShowUpdateVersionDialog(const QString &updateDesc, const QString &newUrl, bool forceUpdate,
                                  std::function<void()> onDone)
{
    if (!DialogUtils::hasNavigationContext())
        return false;
    ShellDialogs::UpdateVersionInputs inputs;
    inputs.updateDesc = updateDesc;
    inputs.newUrl = newUrl;
    inputs.forceUpdate = forceUpdate;
    const DialogHandle handle = DialogUtils::present(ShellDialogs::updateVersion, inputs);
    if (!handle.isValid())
        return false;
    if (!forceUpdate)
        shellAfterUpdateDialog(handle, std::move(onDone));
    return true;
}



// The MQTT link hands print pushes to the printing engine and shows its toasts; events still go to
// the event bus (the built-in behaviour).
class ProgramMqttLinkHooks final : public MqttLinkHooks {
public:
    QCoro::Task<bool> isConnectedNet() override { co_return co_await ConnectManager::instance().isConnectedNet(); }
    void showToastCenter(const QString &text) override { AppToast::showToastCenter(text); }
    void checkMQTTPrinterContent(const QString &payload) override
    {
        PrinterManager::instance().checkMQTTPrinterContent(payload);
    }
    void upLoadedLog() override { LogWork::upLoadedLogFromRemote(); }
};

// The USB print worker, started by the late start-up after the splash page.
class UsbWorkerStart final : public UsbPrinterManagerPort {
public:
    void start() override { USBPrinterManager::instance().start(); }
};

void shellShowSubBannerPage() { sub_screen::showSubBannerPage(); }

} // namespace

void ShellWiring::installSplashStart()
{
    // The splash page waits for the process-wide start-up and runs the late one.
    SplashStart::instance() = SplashStart{
        .whenInitFinished = [](QObject *context,
                               std::function<void()> then) { Global::instance().whenInitFinished(context, std::move(then)); },
        .lazyAuthorInit = [] { return Global::instance().lazyAuthorInit(); },
        .noteStartFailure = [](const QString &failure) { Global::instance().noteStartFailure(failure); },
    };
}

void ShellWiring::installLogin()
{
    // The login page reaches the server, the session, the dialogs, the steps after a login (title
    // bar, members, fast food's order-way hint, ...) and the shell's exit and shop unbinding
    // through the program's login services.
    LoginServices::setDefault(&appLoginServices());
    // The personal centre's "close" ends the program the shell's way.
    UserInfoServices::setDefault(&appUserInfoServices());
    // The toolbox and the debug pages end the program, switch the channel and hand errors to the
    // shell's handler of uncaught errors the shell's way.
    DebugServices::setDefault(&appDebugServices());
    // The self-update runs only installers signed by the configured publisher.
    UpdateInstaller::setDefault(std::make_shared<SignedUpdateInstaller>());
}

void ShellWiring::registerControllers()
{
    ShellDialogs::add();
    CommonLogic::registerType();
    ListCountryCodeLogic::registerType();
}

void ShellWiring::install()
{
    registerControllers();
    // ---- the version check's update dialog ----
    SessionSteps::program().showUpdateVersionDialog = &shellShowUpdateVersionDialog;
    // ---- the MQTT link (realtime) reaches the printing engine (printer), which lies beside it ----
    static ProgramMqttLinkHooks mqttLinkHooks;
    MqttLinkHooks::install(&mqttLinkHooks);
    // ---- the data sync's customer-screen configuration goes to the customer screen ----
    SellingShellHooks::current().querySecondaryScreenConfig = [] { return sub_screen::querySecondaryScreenConfig(); };
    // ---- members: the attached member's name (or phone) and level on the customer screen ----
    MemberInformationLogic::vipInfoSender() = [](const std::optional<QString> &name, const std::optional<QString> &level) {
        sub_screen::sendVipInfo(level, name);
    };
    // ---- the logout puts the customer screen back on its banner ----
    CommonUtils::clearSteps().showSubBannerPage = &shellShowSubBannerPage;
    // ---- the customer screen hears the kit's currency symbol and the interface language ----
    sub_screen::installSenders();
    installSplashStart();
    installLogin();
    // ---- uncaught errors go to the program's usage-report client, which keeps the last ones ----
    MobileMonitor::setInitializer([] { UsageReportManager::instance(); });
    MobileMonitor::setReportSink([](const QString &text) { UsageReportManager::instance().client().reportCustomError(text); });
    // ---- the main window's start steps of the printing engine and the scanner ----
    static UsbWorkerStart usbStart;
    Global::instance().setUsbPrinterManager(&usbStart);
    Global::instance().setBluetoothPermissionCheck([] { BluPrinterManager::instance()._checkPermissionStatus(); });
    // The main window's start creates the scan listener; the customer window never runs this step.
    Global::InitSteps steps = Global::instance().initSteps();
    steps.globalScan = [] { return GlobalScanManager::instance().initialize(); };
    Global::instance().setInitSteps(std::move(steps));
}
