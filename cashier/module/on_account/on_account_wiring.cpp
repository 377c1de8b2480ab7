#include "module/on_account/on_account_wiring.h"

#include "module/on_account/on_account_dialog_states.h"
#include "module/on_account/search_on_account_logic.h"

void OnAccountWiring::install()
{
    SearchOnAccountLogic::registerType();
    PayNumberKeyBoardLogic::registerType();
}
