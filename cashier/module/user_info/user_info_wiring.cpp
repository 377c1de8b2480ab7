#include "module/user_info/user_info_wiring.h"

#include "module/user_info/drawer/user_info_drawer_logic.h"
#include "module/user_info/user_info_dialogs.h"
#include "module/user_info/permission/device_permission_platform.h"

void UserInfoWiring::install()
{
    static DevicePermissionPlatform platform;
    PermissionPlatform::setDefault(&platform);
    registerControllers();
}

void UserInfoWiring::registerControllers()
{
    UserInfoDrawerLogic::registerType();
    UserInfoDialogs::add();
}
