/*
 * Hands each press on the bar to a shared service: leaving goes to the navigator, the drawer to
 * its notifier.
 */
#include "module/app_bar/top_navigation_item_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/app_bar/end_drawer_notifier.h"
#include "pub/manager/user_info_manager.h"
#include "utils/common_utils.h"

QString TopNavigationItemLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

void TopNavigationItemLogic::back() { AppNavigator::instance().pop(); }

void TopNavigationItemLogic::openEndDrawer()
{
    // The content is set first, so the drawer already holds the user info when it opens.
    EndDrawerNotifier::endDrawerProvider().changeDrawer(EndDrawerType::userInfo);
    CommonUtils::openEndDrawer(this);
}

#include "moc_top_navigation_item_logic.cpp"
