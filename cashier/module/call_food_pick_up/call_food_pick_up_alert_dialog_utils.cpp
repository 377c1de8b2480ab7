#include "module/call_food_pick_up/call_food_pick_up_alert_dialog_utils.h"

#include "module/call_food_pick_up/call_food_pick_up_list_set.h"
#include "module/call_food_pick_up/call_food_pick_up_main_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_wiring.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"

QCoro::Task<> CallFoodPickUpAlertDialogUtils::showCallPickUpAlertDialog()
{
    CallFoodPickUpWiring::registerControllers();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const CallFoodPickUpListSet &set = CallFoodPickUpListSet::alert();
    // Put before the view exists, then handed to the dialog's route, which releases them on close.
    static int lastOwner = -3000000;
    const int owner = --lastOwner;
    for (const char *type : {set.mainType, set.listType, set.searchType, set.historyListType, set.historySearchType})
        registry.put(QString::fromLatin1(type), QString(), owner, true);
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.card = false;
    options.name = QStringLiteral("CallFoodPickUpAlertMain");
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("CallFoodPickUpAlertMain")), {}, options);
    if (!handle.isValid()) {
        registry.releaseOwner(owner);
        co_return;
    }
    registry.transferOwner(owner, handle.id());
    if (auto *main = qobject_cast<CallFoodPickUpMainLogic *>(registry.find(QString::fromLatin1(set.mainType))))
        main->onCloseDialog = [handle] { handle.close(); };
    co_await handle.result();
}
