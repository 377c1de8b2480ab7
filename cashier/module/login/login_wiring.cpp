/*
 * Registers the controller's type, then adds the /login route whose binding refers to it, without
 * a transition.
 */
#include "module/login/login_wiring.h"

#include "module/login/login_logic.h"
#include "pub/widget/navigation/routers.h"

void LoginWiring::install()
{
    LoginLogic::registerType();
    Routers::add(Routes::route("/login", "LoginPage", Routes::binding("LoginBinding", {Routes::c<LoginLogic>()}),
                               RouteTransition::none));
}
