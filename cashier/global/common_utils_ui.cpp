// The members of CommonUtils that look at the screens: they need the navigator and the controller
// registry, which live above the core layer.

#include "utils/common_utils.h"

#include "pub/constants/flag_codes.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "net/repository/shift_api.h"
#include "pub/entity/shift/query_open_shift_status.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"

namespace {
bool registeredForMode(const char *type, const char *fastFoodTag, const char *otherTag)
{
    const bool fastFood = ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::fastFood;
    return ControllerRegistry::instance().contains(QString::fromLatin1(type),
                                                   QString::fromLatin1(fastFood ? fastFoodTag : otherTag));
}
} // namespace

bool CommonUtils::isRegisteredListGoodsSpuController()
{
    return registeredForMode("ListGoodsSpuController", "advance", "after");
}

bool CommonUtils::isRegisteredLabelSelectorLogic()
{
    return registeredForMode("LabelSelectorLogic", "label_selector_advance", "label_selector_after");
}

QList<NavEntry> CommonUtils::getRoutes()
{
    const QList<NavEntry> &stack = AppNavigator::instance().stack();
    if (stack.isEmpty())
        return {};
    return {stack.last()};
}

std::function<void()> &CommonUtils::openShiftDialog()
{
    static std::function<void()> dialog;
    return dialog;
}

QCoro::Task<bool> CommonUtils::isOpenShift()
{
    const std::optional<ShopBusiConfigDto> &config = UserInfoManager::instance().shopBusiConfigDto();
    if (!config || config->handoverShiftFlag != Flag::yes)
        co_return true;
    const std::optional<QueryOpenShiftStatus> status = co_await ShiftApi::instance().queryOpenShiftStatus();
    if (!status)
        co_return false;
    if (status->detail == true)
        co_return true;
    if (openShiftDialog())
        openShiftDialog()();
    else
        UnsetSeamLog::once(QStringLiteral("CommonUtils::openShiftDialog"));
    co_return false;
}

SeamEntries CommonUtils::screenSeamEntries() { return {{QStringLiteral("CommonUtils.openShiftDialog"), bool(openShiftDialog())}}; }
