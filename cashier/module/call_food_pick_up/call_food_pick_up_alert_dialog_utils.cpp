/*
 * Opens the call-number pop-up from its registered kind with empty inputs, and completes once that
 * dialog has closed.
 */
#include "module/call_food_pick_up/call_food_pick_up_alert_dialog_utils.h"

#include "module/call_food_pick_up/call_food_pick_up_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

QCoro::Task<> CallFoodPickUpAlertDialogUtils::showCallPickUpAlertDialog()
{
    NoDialogInputs inputs;
    co_await DialogUtils::open(CallFoodPickUpDialogs::callPickUpAlert, std::move(inputs));
}
