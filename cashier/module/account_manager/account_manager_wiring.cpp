/*
 * Registers the page's controller type and then adds the /accountManagerView route, whose binding
 * names that same controller for the page.
 */
#include "module/account_manager/account_manager_wiring.h"

#include "module/account_manager/account_manager_view_logic.h"
#include "pub/widget/navigation/routers.h"

void AccountManagerWiring::install()
{
    AccountManagerViewLogic::registerType();
    Routers::add(Routes::route("/accountManagerView", "AccountManagerView",
                               Routes::binding("AccountManagerViewBinding", {Routes::c<AccountManagerViewLogic>()})));
}
