/*
 * Defines the two dialogs by key, view name and options, and add hands them to DialogRegistry.
 */
#include "module/user_info/user_info_dialogs.h"

#include "module/user_info/password/change_psw_dialog_logic.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace UserInfoDialogs {

// No result comes back from this dialog; its controller type is bound here, while the main-cashier
// dialog names none and returns a bool.
const DialogKind<NoDialogInputs, void> changePassword{
    QStringLiteral("showChangePswDialog"), QStringLiteral("ChangePswDialog"), {},
    DialogKind<NoDialogInputs, void>::controllerOf<ChangePswDialogLogic>()};

// Its own picture card on a darker dim.
const DialogKind<NoDialogInputs, bool> mainCashier{
    QStringLiteral("showMainCashierDialog"), QStringLiteral("PersonCenterMainCashierDialog"),
    {.tapOutsideCloses = true, .card = false, .barrierColor = Theme::argbText(Theme::black66())}};

void add()
{
    DialogRegistry::add(changePassword);
    DialogRegistry::add(mainCashier);
}

} // namespace UserInfoDialogs
