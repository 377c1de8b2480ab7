#include "module/app_bar/top_navigation_item_logic.h"

#include "global/app_navigator.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "pub/manager/user_info_manager.h"

QString TopNavigationItemLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

void TopNavigationItemLogic::back() { AppNavigator::instance().pop(); }

void TopNavigationItemLogic::openEndDrawer() { SellingShellHooks::current().openEndDrawer(this); }
