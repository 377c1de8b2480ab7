/*
 * Installs the permission platform, then registers the drawer controller, the dialogs and two
 * routes.
 */
#include "module/user_info/user_info_wiring.h"

#include "module/user_info/drawer/user_info_drawer_logic.h"
#include "module/user_info/user_info_dialogs.h"
#include "module/user_info/permission/device_permission_platform.h"
#include "pub/widget/navigation/routers.h"

void UserInfoWiring::install()
{
    // Static because setDefault stores only the pointer: a local object would leave it dangling
    // once install returns.
    static DevicePermissionPlatform platform;
    PermissionPlatform::setDefault(&platform);
    registerControllers();
}

void UserInfoWiring::registerControllers()
{
    UserInfoDrawerLogic::registerType();
    UserInfoDialogs::add();
    Routers::add(Routes::route("/web", "WebPage", std::nullopt, RouteTransition::cupertino));
    Routers::add(Routes::route("/personInfoView", "PersonInfoView"));
}
