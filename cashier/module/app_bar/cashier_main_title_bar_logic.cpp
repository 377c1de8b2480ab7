/*
 * Decides which buttons the main title bar shows and what a tap on each one does. The button list
 * is computed from the shop's mode, and the key of a button is what tap() receives back. Taps
 * first pass a check for a pending voucher verification, which can use them up; after that they
 * open a dialog or drawer, switch the business mode, or go to a page, for some keys after a staff
 * permission question. Texts and flags are read from shared managers on each call, whose signals
 * are passed on here.
 */
#include "module/app_bar/cashier_main_title_bar_logic.h"

#include "intl/messages.h"
#include "module/app_bar/app_bar_dialogs.h"
#include "module/app_bar/end_drawer_notifier.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/coupon_verify_util.h"
#include "module/message_center/message_center_notifiers.h"
#include "module/product_search/search_state_notifier.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>
#include <QVariantMap>

namespace {

QVariantMap titleButton(const char *key, const char *icon, const char *label, bool badge = false)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("label"), QString::fromLatin1(label)},
            {QStringLiteral("badge"), badge}};
}

// Ties a button key to the permission it needs, the message key for the permission question's
// title and the page that opens once it is granted.
struct GuardedRoute {
    const char *key;
    StaffPermissionType permission;
    const char *title;
    const char *route;
};
// The keys must equal those given in buttons(). A key missing here gets no permission question and
// falls through to the branches at the end of tapAsync().
constexpr GuardedRoute kGuardedRoutes[] = {
    {"orders", StaffPermissionType::orderOrderQuery, "account_authorization_orderOrderQuery", "/orderDetailMain"},
    {"reports", StaffPermissionType::reportQuery, "account_authorization_reportQuery", "/managementMain"},
    {"members", StaffPermissionType::vipQuery, "account_authorization_vipQuery", "/vipManagerMain"},
    {"printers", StaffPermissionType::printerQuery, "account_authorization_printerQuery", "/configManager"},
};

// The type first, so that the freshly built drawer shows the wanted panel.
void openDrawer(EndDrawerType type, QObject *context)
{
    EndDrawerNotifier::endDrawerProvider().changeDrawer(type);
    CommonUtils::openEndDrawer(context);
}

} // namespace

CashierMainTitleBarLogic::CashierMainTitleBarLogic(QObject *parent)
    : QObject(parent)
{
    QObject::connect(&SellingShellState::instance(), &SellingShellState::changed, this,
                     &CashierMainTitleBarLogic::changed);
    // The clock has a signal of its own, so its ticks do not announce a change of everything tied
    // to changed.
    QObject::connect(&AppGlobalTimerManager::instance(), &AppGlobalTimerManager::clockTextChanged, this,
                     &CashierMainTitleBarLogic::clockChanged);
    // canPop() depends on the navigation stack, so a push or pop has to be announced too.
    QObject::connect(&AppNavigator::instance(), &AppNavigator::stackChanged, this, &CashierMainTitleBarLogic::changed);
}

// The order of insertion is the order of the list. A mixed-pay shop in dinner mode gets dataSync,
// modeSwitch, orders, members, printers, connection, messageCenter, more and personalCenter; a
// shop that is not mixed has reports after orders and no modeSwitch.
QVariantList CashierMainTitleBarLogic::buttons() const
{
    const ShopManager &shop = shopManager();
    const bool fastFood = shop._shopBusinessModeType == ShopBusinessModeType::fastFood;
    QVariantList out;
    if (fastFood && !AppEdition::isPelkan)
        out << titleButton("callNumber", "assets/images/call_food_pick_up_loudspeaker_logo.png", "call_food_pick_up_call_number");
    out << titleButton("dataSync", "assets/images/bar_renew_icon.png", "update");
    // The button shows the mode it leads to, not the current one: in fast food it carries the
    // table icon.
    if (shop.isMixedPayShop())
        out << (fastFood ? titleButton("modeSwitch", "assets/images/table_top_icon.png", "more_table")
                         : titleButton("modeSwitch", "assets/images/direct_order_icon.png", "more_direct_order_food"));
    out << titleButton("orders", "assets/images/bar_order_management_icon.png", "orderForm");
    if (!shop.isMixedPayShop())
        out << titleButton("reports", "assets/images/bar_report_forms_icon.png", "reportForms");
    out << titleButton("members", "assets/images/bar_member_icon.png", "member")
        << titleButton("printers", "assets/images/bar_printer_icon.png", "printer")
        << titleButton("connection", "assets/images/title_bar_wifi_icon.png", "connection_monitor")
        << titleButton("messageCenter", "assets/images/message_center_icon.png", "message_center_title", true)
        << titleButton("more", "assets/images/bar_more_icon.png", "more")
        << titleButton("personalCenter", "assets/images/img_avatar_new.png", "personalCenter");
    return out;
}

QStringList CashierMainTitleBarLogic::buttonKeys() const
{
    QStringList keys;
    for (const QVariant &b : buttons())
        keys << b.toMap().value(QStringLiteral("key")).toString();
    return keys;
}

QString CashierMainTitleBarLogic::shopName() const
{
    const auto &detail = UserInfoManager::instance().shopDetail();
    // Empty as long as there is no shop detail or the detail has no name.
    return detail ? detail->shopName.value_or(QString()) : QString();
}

QString CashierMainTitleBarLogic::shopLogo() const { return UserInfoManager::instance().getShopLogo(); }

QString CashierMainTitleBarLogic::clockText() const { return AppGlobalTimerManager::instance().clockText(); }

bool CashierMainTitleBarLogic::reverseOrder() const { return SellingShellState::instance().reverseOrder(); }

int CashierMainTitleBarLogic::networkHealth() const { return SellingShellState::instance().networkHealth(); }

bool CashierMainTitleBarLogic::clockSkew() const { return SellingShellState::instance().clockSkew(); }

QString CashierMainTitleBarLogic::unreadText() const { return unreadText(SellingShellState::instance().unreadTotal()); }

// Totals below 1 give an empty text; 99 is still written out and 100 becomes "99+".
QString CashierMainTitleBarLogic::unreadText(int total)
{
    if (total < 1)
        return QString();
    return total > 99 ? QStringLiteral("99+") : QString::number(total);
}

// Dialogs lie on the same stack as pages, so they are left out of the count: one page with a
// dialog over it has nothing to go back to.
bool CashierMainTitleBarLogic::canPop() const
{
    int pages = 0;
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (!e.dialog)
            ++pages;
    return pages > 1;
}

// True means the tap has been used up by closing the attached pop-ups and the caller must do
// nothing more. The verification flag is read here but not changed.
bool CashierMainTitleBarLogic::tapInterrupt()
{
    // The verify-first voucher state lies in the selling core, below the bar.
    if (!CouponVerifyUtil::instance().isVerificationCouponGoods)
        return false;
    SellingShellHooks::current().closeAttachedPopups();
    return true;
}

void CashierMainTitleBarLogic::back()
{
    if (tapInterrupt())
        return;
    AppNavigator::instance().pop();
}

// The task is dropped, so the caller does not wait for a permission question or learn its outcome.
void CashierMainTitleBarLogic::tap(const QString &key, QObject *context) { tapAsync(key, context); }

// The key is held by value because the loop over the guarded routes suspends and compares it again
// afterwards.
QCoro::Task<> CashierMainTitleBarLogic::tapAsync(QString key, QObject *context)
{
    QPointer<QObject> contextGuard(context);
    // Both lambdas below are coroutines without captures. A closure is gone at the end of its
    // statement, while its coroutine may still be waiting; parameters and locals live in the
    // coroutine frame, so the fetch task is passed in as an argument.
    if (key == QLatin1String("dataSync")) {
        // The unread notices are fetched again even while a tap is interrupted, without their
        // pop-ups: the sync dialog opens over the bar.
        [](QCoro::Task<> fetch) -> QCoro::Task<> { co_await std::move(fetch); }(
            MessageCenterUnReadNoticeListNotifier::instance().fetchUnReadNoticeList(false));
        if (tapInterrupt())
            co_return;
        // Not awaited: the bar stays usable under the dialog's barrier.
        []() -> QCoro::Task<> {
            NoDialogInputs inputs;
            co_await DialogUtils::open(AppBarDialogs::synData, std::move(inputs));
        }();
        co_return;
    }
    // The later branches share this one check. The dataSync branch makes its own because its fetch
    // has to start first.
    if (tapInterrupt())
        co_return;
    if (key == QLatin1String("callNumber")) {
        if (SellingShellHooks::current().callNumberFlag() == Flag::no)
            AppToast::showToastCenter(Messages::text(QStringLiteral("call_food_pick_up_setup_switch_close_tips")));
        else
            SellingShellHooks::current().showCallPickUpAlertDialog();
        co_return;
    }
    if (key == QLatin1String("modeSwitch")) {
        switchBusinessMode();
        co_return;
    }
    for (const GuardedRoute &g : kGuardedRoutes) {
        if (key != QLatin1String(g.key))
            continue;
        // The row referred to by g has static storage, so it is still valid when the coroutine
        // resumes.
        const bool granted =
            co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(QString::fromLatin1(g.title)), g.permission);
        // A refusal ends the tap without opening the page.
        if (!granted)
            co_return;
        QVariantMap arguments;
        // Only the printers page is given a start index; the other guarded pages get an empty map.
        if (key == QLatin1String("printers"))
            arguments.insert(QStringLiteral("currentIndex"), 0);
        AppNavigator::instance().push(QString::fromLatin1(g.route), arguments);
        co_return;
    }
    // These keys need no permission. A key that matches none of the branches does nothing.
    if (key == QLatin1String("connection"))
        openDrawer(EndDrawerType::connectionMonitor, contextGuard);
    else if (key == QLatin1String("messageCenter"))
        openDrawer(EndDrawerType::messageCenter, contextGuard);
    else if (key == QLatin1String("personalCenter"))
        openDrawer(EndDrawerType::userInfo, contextGuard);
    else if (key == QLatin1String("more"))
        AppNavigator::instance().push(QStringLiteral("/moreView"));
}

void CashierMainTitleBarLogic::switchBusinessMode()
{
    ShopManager &shop = shopManager();
    if (!shop.isMixedPayShop())
        return;
    SearchStateNotifier::searchStateProvider().clear();
    // Worked out before the mode is overwritten, because both the branch below and the delayed
    // step need the direction of the switch. Any mode other than dinner leads to dinner.
    const bool toFastFood = shop._shopBusinessModeType == ShopBusinessModeType::dinner;
    if (toFastFood) {
        shop._shopBusinessModeType = ShopBusinessModeType::fastFood;
        shop.isSwitchBusinessMode = true;
        // The cached tab list is handed over on the way to fast food; the way back resets the
        // fast-food group page instead.
        shop.switchGoodsList = CacheService::instance().tabInfoList();
    } else {
        shop._shopBusinessModeType = ShopBusinessModeType::dinner;
        SellingShellHooks::current().resetFastFoodGroupPage();
        shop.isSwitchBusinessMode = true;
    }
    // The mode has already changed when this delay starts; only the navigation waits. The
    // navigator is the context and the lambda captures just the flag by value, so the step does
    // not rely on this title bar object still existing.
    AppClock::singleShot(modeSwitchDelayMs, &AppNavigator::instance(), [toFastFood] {
        if (toFastFood) {
            // Runs before the stack is replaced, so the list is set up ahead of the fast-food home
            // page.
            SellingShellHooks::current().initMustList();
            // The mode's home route alone, as after a login that fetches nothing.
            AppNavigator::instance().replaceAll(QStringLiteral("/quickMealMain"));
        } else {
            AppNavigator::instance().replaceAll(QStringLiteral("/table"));
        }
    });
}

#include "moc_cashier_main_title_bar_logic.cpp"
