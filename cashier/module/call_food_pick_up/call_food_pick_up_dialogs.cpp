/*
 * Describes the call-number pop-up as a dialog kind, which pairs its name and view with a factory
 * for its controller, and enters that kind in the dialog registry.
 */
#include "module/call_food_pick_up/call_food_pick_up_dialogs.h"

#include "module/call_food_pick_up/call_food_pick_up_main_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace CallFoodPickUpDialogs {

// The controller is told it serves a pop-up.
const DialogKind<NoDialogInputs, void> callPickUpAlert{
    QStringLiteral("showCallPickUpAlertDialog"), QStringLiteral("CallFoodPickUpAlertMain"),
    {.routeName = QStringLiteral("CallFoodPickUpAlertMain"), .card = false},
    [](const NoDialogInputs &) -> QObject * { return new CallFoodPickUpMainLogic(CallFoodPickUpMainLogic::Screen::popUp); }};

void add() { DialogRegistry::add(callPickUpAlert); }

} // namespace CallFoodPickUpDialogs
