/*
 * Opens the three settings dialogs and waits for each to close. Each function creates a controller
 * filled from the settings page, passes it to openSetupDialog, which ties it to the dialog's
 * lifetime, and then awaits the handle. The awaited result is ignored, since the controllers
 * deliver their values themselves on confirmation.
 */
#include "module/call_food_pick_up/call_food_pick_up_setup_dialog_utils.h"

#include "module/call_food_pick_up/call_food_pick_up_setup_dialog_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

namespace {

// Opens `view` with `logic` as its controller; the controller goes when the dialog closes.
template <class Logic> DialogHandle openSetupDialog(const char *view, Logic *logic)
{
    // The controller has no parent, so its ownership is fixed before QML sees it; otherwise the
    // engine could claim and delete it.
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QString::fromLatin1(view);
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(view)),
                                                       {{QStringLiteral("logic"), QVariant::fromValue<QObject *>(logic)}},
                                                       options);
    DialogUtils::releaseWith(handle, logic);
    // The handle is captured by value because the callback is used after this function has
    // returned.
    logic->closeDialog = [handle] { handle.close(); };
    return handle;
}

} // namespace

QCoro::Task<> CallFoodPickUpSetupDialogUtils::showTerminalDialog()
{
    CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to();
    // Without a settings page the dialog opens with no tiles.
    auto *logic = new CallFoodPickUpSetupTerminalLogic(page ? page->terminalList() : QList<CallTermTypesEnum>());
    const DialogHandle handle = openSetupDialog("CallFoodPickUpSetupTerminal", logic);
    co_await handle.result();
}

QCoro::Task<> CallFoodPickUpSetupDialogUtils::showOrderSourceDialog()
{
    CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to();
    auto *logic = new CallFoodPickUpSetupOrderSourceLogic(page ? page->orderSourceList() : QList<OrderSourcesEnum>());
    const DialogHandle handle = openSetupDialog("CallFoodPickUpSetupOrderSource", logic);
    co_await handle.result();
}

QCoro::Task<> CallFoodPickUpSetupDialogUtils::showTimeoutDialog()
{
    auto *logic = new CallFoodPickUpSetupTimeoutLogic;
    // Runs before the dialog opens, so the view finds the page's minutes on its first read.
    logic->onInit();
    const DialogHandle handle = openSetupDialog("CallFoodPickUpSetupTimeout", logic);
    co_await handle.result();
}
