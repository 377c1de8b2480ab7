/*
 * Plugs the widget layer's dialogs and state into hooks that other layers call, so that those
 * layers need not know the widgets. install only stores functions, registers controllers and sets
 * the file dialog service; the two coroutines above it run later, when the Bluetooth printer code
 * or the logout clean-up calls them.
 */
#include "pub/widget/kit_wiring.h"

#include "intl/messages.h"
#include "pub/manager/session_hooks.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/dialog/kit_dialogs.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/common_utils.h"

namespace {

QCoro::Task<bool> kitShowEnableBluetoothDialog()
{
    // With no screen to show the question on, the answer is no and the caller is not left waiting.
    if (!DialogUtils::hasNavigationContext())
        co_return false;
    const QString message = Messages::text(QStringLiteral("bluetooth_not_enabled_desc"));
    const QString confirm = Messages::text(QStringLiteral("bluetooth_go_enable"));
    const QString title = Messages::text(QStringLiteral("bluetooth_not_enabled_title"));
    const std::optional<QString> cancel = Messages::text(QStringLiteral("cancel"));
    const std::optional<bool> answer = co_await DialogUtils::showCancelOverlayDialog(message, confirm, title, cancel);
    // A dialog that ends without an answer counts as a refusal.
    co_return answer.value_or(false);
}

QCoro::Task<> kitDismissAllDialogs()
{
    OverlayManager::instance().closeAll();
    AppNavigator &navigator = AppNavigator::instance();
    // The ids are collected first because each closing changes the stack being walked. Pages stay;
    // only dialog entries are closed.
    QList<int> dialogs;
    for (const NavEntry &entry : navigator.stack())
        if (entry.dialog)
            dialogs.append(entry.id);
    // Top first, so that every dialog is closed by its own handle.
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it)
        navigator.closeDialog(*it);
    co_return;
}

} // namespace

void KitWiring::install()
{
    SessionSteps &session = SessionSteps::program();
    // The provider is looked up when the reset runs, not at installation.
    session.resetMemberConfig = [] { MemberConfigNotifier::memberConfigProvider().reset(); };
    BluPrinterManager::setEnableDialog(&kitShowEnableBluetoothDialog);
    CommonUtils::clearSteps().dismissAllDialogs = &kitDismissAllDialogs;
    registerControllers();
    FileDialogService::setService(std::make_shared<QuickFileDialogService>());
}

#include "moc_flag_codes_qml.cpp"

void KitWiring::registerControllers()
{
    DateSelectLogic::registerType();
    KitDialogs::add();
}
