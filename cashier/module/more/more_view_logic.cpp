#include "module/more/more_view_logic.h"

#include "intl/messages.h"
#include "module/app_bar/end_drawer_notifier.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/login/login_logic.h"
#include "module/more/back_office.h"
#include "module/cashier/goods_browser_layout_notifiers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/flag_codes.h"
#include "pub/image/image_utils.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

MoreViewLogic::MoreViewLogic(QObject *parent)
    : MoreViewLogic(MoreTileConditions::current(), parent)
{
}

MoreViewLogic::MoreViewLogic(const MoreTileConditions &conditions, QObject *parent)
    : QObject(parent)
    , _tiles(MoreTiles::build(conditions))
{
    connect(&AppGlobalTimerManager::instance(), &AppGlobalTimerManager::clockTextChanged, this,
            &MoreViewLogic::clockChanged);
}

QVariantList MoreViewLogic::tiles() const
{
    QVariantList out;
    for (const MoreTile &t : _tiles)
        out << QVariantMap{{QStringLiteral("titleKey"), t.titleKey}, {QStringLiteral("icon"), t.icon},
                           {QStringLiteral("logo"), t.logo.isEmpty() ? QString() : ImageUtils::getIntlImgPath(t.logo)}};
    return out;
}

QString MoreViewLogic::shopName() const
{
    const auto &detail = UserInfoManager::instance().shopDetail();
    return detail ? detail->shopName.value_or(QString()) : QString();
}

QString MoreViewLogic::shopCode() const
{
    const auto &detail = UserInfoManager::instance().shopDetail();
    const QString id = detail ? detail->shopId.value_or(QString()) : QString();
    return Messages::text("label_value").arg(Messages::text("shopCode"), id);
}

QString MoreViewLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

bool MoreViewLogic::wideLogo() const
{
    const QString language = Messages::instance().languageCode();
    return language.isEmpty() || language == QLatin1String("en");
}

QString MoreViewLogic::clockText() const { return AppGlobalTimerManager::instance().clockText(); }

void MoreViewLogic::back() { AppNavigator::instance().pop(); }

void MoreViewLogic::openEndDrawer()
{
    EndDrawerNotifier::endDrawerProvider().changeDrawer(EndDrawerType::userInfo);
    CommonUtils::openEndDrawer(this);
}

void MoreViewLogic::tap(int index, QQuickItem *page)
{
    if (index < 0 || index >= _tiles.size())
        return;
    _tap(_tiles.at(index), QPointer<QQuickItem>(page));
}

QCoro::Task<> MoreViewLogic::_tap(MoreTile tile, QPointer<QQuickItem> page)
{
    if (tile.gate) {
        const QString title = Messages::text(StaffPermissionTypes::titleKey(*tile.gate));
        const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, *tile.gate);
        if (!granted)
            co_return;
    }
    switch (tile.action) {
    case MoreTileAction::route:
        AppNavigator::instance().push(tile.route, tile.arguments);
        break;
    case MoreTileAction::tableHome:
        switchHome(true);
        break;
    case MoreTileAction::fastFoodHome:
        switchHome(false);
        break;
    case MoreTileAction::backOffice:
        co_await BackOffice::openBackOffice(page);
        break;
    case MoreTileAction::callNumber:
        if (SellingShellHooks::current().callNumberFlag() == std::optional<QString>(QString(Flag::no)))
            AppToast::showToastCenter(Messages::text("call_food_pick_up_setup_switch_close_tips"));
        else
            AppNavigator::instance().push(tile.route);
        break;
    }
}

void MoreViewLogic::switchHome(bool toDinner)
{
    ShopManager &shop = shopManager();
    const ShopBusinessModeType wanted = toDinner ? ShopBusinessModeType::dinner : ShopBusinessModeType::fastFood;
    if (shop._shopBusinessModeType == wanted) {
        AppNavigator::instance().pop();
        return;
    }
    shop._shopBusinessModeType = wanted;
    if (toDinner)
        QuickMealSingleLinePageIndexNotifier::instance().setValue(0);
    shop.isSwitchBusinessMode = true;
    if (!toDinner)
        shop.switchGoodsList = CacheService::instance().tabInfoList();
    const QString route = toDinner ? QStringLiteral("/table") : QStringLiteral("/quickMealMain");
    AppClock::singleShot(homeSwitchDelayMs, &AppNavigator::instance(),
                         [route] { LoginUtils::switchToHomePage(route, false); });
}

#include "moc_more_view_logic.cpp"
