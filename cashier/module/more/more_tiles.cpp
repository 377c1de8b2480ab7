#include "module/more/more_tiles.h"

#include "pub/constants/app_edition.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"

MoreTileConditions MoreTileConditions::current()
{
    MoreTileConditions c;
    c.ombrix = AppEdition::isOMBRIX;
    c.pelkan = AppEdition::isPelkan;
    c.mixedShop = shopManager().isMixedPayShop();
    c.handoverShift = shopManager().isHandoverShift();
    c.earnestMoney = UserInfoManager::instance().isOpenEarnestMoney();
    return c;
}

namespace {

QString asset(const char *name) { return QStringLiteral("assets/images/") + QString::fromLatin1(name); }

MoreTile routeTile(const char *title, const char *icon, std::optional<StaffPermissionType> gate, const char *route,
                   QVariantMap arguments = {})
{
    MoreTile t;
    t.titleKey = QString::fromLatin1(title);
    t.icon = asset(icon);
    t.gate = gate;
    t.route = QString::fromLatin1(route);
    t.arguments = std::move(arguments);
    return t;
}

MoreTile actionTile(const char *title, const char *icon, MoreTileAction action, std::optional<StaffPermissionType> gate = {})
{
    MoreTile t;
    t.titleKey = QString::fromLatin1(title);
    t.icon = asset(icon);
    t.gate = gate;
    t.action = action;
    return t;
}

QVariantMap tab(int index) { return {{QStringLiteral("currentIndex"), index}}; }

} // namespace

QList<MoreTile> MoreTiles::build(const MoreTileConditions &c)
{
    using P = StaffPermissionType;
    QList<MoreTile> tiles;
    tiles << routeTile("orderForm", "more_order_management_icon.png", P::orderOrderQuery, "/orderDetailMain");
    if (c.mixedShop) {
        tiles << actionTile("more_table", "more_dinnder.png", MoreTileAction::tableHome);
        tiles << actionTile("more_direct_order_food", "more_fast_food.png", MoreTileAction::fastFoodHome);
    }
    tiles << routeTile("reportForms", "more_report_forms_icon.png", P::reportQuery, "/managementMain");
    tiles << routeTile("memberManage", "more_member_icon.png", P::vipQuery, "/vipManagerMain");
    tiles << routeTile("commodityManage", "more_commodity_management_icon.png", P::goodsQuery, "/commodityManagerMainPage");
    tiles << routeTile("gateManage", "more_stalls_icon.png", P::stallQuery, "/configManager", tab(1));
    if (c.ombrix)
        tiles << routeTile("aggregatedTakeout", "more_takeaway_icon.png", P::deliverySettingQuery, "/takeAwayPageMain");
    tiles << routeTile("printerManage", "more_printer_icon.png", P::printerQuery, "/configManager", tab(0));
    tiles << routeTile("sellClear", "more_sell_clear.png", std::nullopt, "/sellClearView");
    if (!c.pelkan) {
        MoreTile web = actionTile("tessaryBackground", "more_tessary_background_bg_icon.png", MoreTileAction::backOffice, P::webMng);
        web.logo = QStringLiteral("more_tessary_background_logo_icon.png");
        tiles << web;
        tiles << routeTile("access_product_access", "more_access_icon.png", std::nullopt, "/accessManagerMain");
    }
    if (c.ombrix)
        tiles << routeTile("vouchers_verify", "more_group_coupon_icon.png", P::groupPurchaseCouponDestroy, "/vouchesVerifyMain");
    if (c.handoverShift)
        tiles << routeTile("change_shifts", "change_shift_icon.png", std::nullopt, "/changeShiftView");
    if (c.earnestMoney)
        // Drawn as the other tiles are; the deposit payment method's white tile stays the pay list's.
        tiles << routeTile("earnest_money_deposit_title", "more_deposit_icon.png", std::nullopt, "/earnestMoneyMain");
    if (!c.pelkan) {
        MoreTile call = actionTile("call_food_pick_up_logo_title", "call_food_pick_up_logo.png", MoreTileAction::callNumber);
        call.route = QStringLiteral("/callFoodPickUpMain");
        tiles << call;
    }
    tiles << routeTile("account_management", "account_icon.png", P::debtManageQuery, "/accountManagerView");
    tiles << routeTile("set_setup", "more_setup_icon.png", std::nullopt, "/setUpMain");
    return tiles;
}
