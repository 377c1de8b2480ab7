#include "module/after_account/after_account_dialogs.h"

#include "module/after_account/after_account_dinner_ready_alert_logic.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace AfterAccountDialogs {

const DialogKind<NoDialogInputs, bool> dinnerReadyAlert{
    QStringLiteral("showAfterAccountShoppingTrolleyDinnerReadyAlert"),
    QStringLiteral("AfterAccountShoppingTrolleyDinnerReadyAlert"),
    {.routeName = QStringLiteral("AfterAccountShoppingTrolleyDinnerReadyAlert"),
     .card = false,
     .barrierColor = Theme::argbText(Theme::black66())},
    DialogKind<NoDialogInputs, bool>::controllerOf<AfterAccountShoppingTrolleyDinnerReadyAlertLogic>()};

void add() { DialogRegistry::add(dinnerReadyAlert); }

} // namespace AfterAccountDialogs
