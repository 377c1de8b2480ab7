/*
 * Holds the selected tab of the verification page and keeps the input-method window flag in step
 * with it: tab 0 sets the flag, other tabs and leaving the page clear it.
 */
#include "module/vouches_verify/vouches_verify_main_logic.h"

#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/common_utils.h"

void VouchesVerifyMainLogic::registerType()
{
    ControllerRegistry::registerOnce<VouchesVerifyMainLogic>();
}

VouchesVerifyMainLogic *VouchesVerifyMainLogic::to() { return findPageController<VouchesVerifyMainLogic>(); }

VouchesVerifyMainLogic::VouchesVerifyMainLogic(QObject *parent)
    : QObject(parent)
{
    onInit();
}

void VouchesVerifyMainLogic::onInit()
{
    // Runs from the constructor and can also be called from QML, so it signals only when the tab
    // really moves back to 0.
    if (_initialIndex == 0)
        return;
    _initialIndex = 0;
    Q_EMIT initialIndexChanged();
}

QString VouchesVerifyMainLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

void VouchesVerifyMainLogic::changeInitialIndex(int index)
{
    if (index != 0)
        static_cast<void>(CommonUtils::cleanIMWindowsFlag());
    else
        static_cast<void>(CommonUtils::setIMWindowsFlag());
    // Tested after the flag calls on purpose: re-applying the current tab still sets or clears the
    // flag, but emits no change.
    if (_initialIndex == index)
        return;
    _initialIndex = index;
    Q_EMIT initialIndexChanged();
}

void VouchesVerifyMainLogic::leave()
{
    static_cast<void>(CommonUtils::cleanIMWindowsFlag());
    AppNavigator::instance().pop();
}

#include "moc_vouches_verify_main_logic.cpp"
