/*
 * Forwards to UserInfoDrawerLogic::to(), so this object holds no controller itself.
 */
#include "module/user_info/drawer/user_info_centre.h"

#include "module/user_info/drawer/user_info_drawer_logic.h"

QObject *UserInfoCentre::drawerLogic() const { return UserInfoDrawerLogic::to(); }

#include "moc_user_info_centre.cpp"
