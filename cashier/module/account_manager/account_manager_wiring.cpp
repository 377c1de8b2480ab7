#include "module/account_manager/account_manager_wiring.h"

#include "module/account_manager/account_manager_view_logic.h"

void AccountManagerWiring::install() { registerControllers(); }

void AccountManagerWiring::registerControllers() { AccountManagerViewLogic::registerType(); }
