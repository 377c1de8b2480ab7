#include "module/on_account/on_account_wiring.h"

#include "module/on_account/on_account_dialogs.h"
#include "module/on_account/search_on_account_logic.h"

void OnAccountWiring::install()
{
    SearchOnAccountLogic::registerType();
    OnAccountDialogs::add();
}
