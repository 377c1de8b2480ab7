#include "global/app_service_hooks.h"

#include "global/global.h"
#include "global/shell_wiring.h"
#include "pub/log/unset_seam_log.h"
#include "intl/intl_wiring.h"
#include "module/access/access_wiring.h"
#include "module/account_manager/account_manager_wiring.h"
#include "module/advance_payment_home/advance_payment_home_wiring.h"
#include "module/after_account/after_account_wiring.h"
#include "module/after_payment_home/after_payment_home_wiring.h"
#include "module/app_bar/app_bar_wiring.h"
#include "module/call_food_pick_up/call_food_pick_up_wiring.h"
#include "module/vouches_verify/vouches_verify_wiring.h"
#include "module/cart_dialogs/cart_dialogs_wiring.h"
#include "module/cashier/cashier_wiring.h"
#include "module/change_shift/change_shift_wiring.h"
#include "module/login/login_wiring.h"
#include "module/management/management_wiring.h"
#include "module/checkout_dialogs/checkout_dialogs_wiring.h"
#include "module/commodity_manager/commodity_manager_wiring.h"
#include "module/config_manager/config_manager_wiring.h"
#include "module/debug/debug_wiring.h"
#include "module/member/member_wiring.h"
#include "module/on_account/on_account_wiring.h"
#include "module/operation_panel_widget/operation_panel_widget_wiring.h"
#include "module/more/more_wiring.h"
#include "module/earnest_money/earnest_money_wiring.h"
#include "module/order_detail/order_detail_wiring.h"
#include "module/peripheral/peripheral_wiring.h"
#include "module/product_search/product_search_wiring.h"
#include "module/quick_meal/quick_meal_wiring.h"
#include "module/scanner/scanner_wiring.h"
#include "module/sell_celar/sell_celar_wiring.h"
#include "module/takeaway/takeaway_wiring.h"
#include "module/take_order/take_order_wiring.h"
#include "module/temp_goods/temp_goods_wiring.h"
#include "module/ticket_template/ticket_template_wiring.h"
#include "module/vip/vip_wiring.h"
#include "module/voice_play/voice_play_wiring.h"
#include "module/user_info/user_info_wiring.h"
#include "module/voucher_dialogs/voucher_dialogs_wiring.h"
#include "net/mqtt/realtime_wiring.h"
#include "pub/get_logic/get_logic_wiring.h"
#include "pub/manager/services_wiring.h"
#include "pub/printer/print/printer_print_wiring.h"
#include "pub/printer/printer_wiring.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/navigation/routers.h"
#include "pub/widget/kit_wiring.h"
#include "utils/core_wiring.h"

void AppServiceHooks::installLowerLayers()
{
    CoreWiring::install(); // core: the log header's device information
    ServicesWiring::install(); // services: session step table, login answers, shop configuration, money rule
    RealtimeWiring::install(); // realtime: MQTT, kitchen displays, connection monitor, network state
    PrinterWiring::install(); // printer: MQTT print pushes, printer steps, USB and Bluetooth transports
}

std::span<const FeatureWiring> AppServiceHooks::featureWirings()
{
    // The screens, in the order of the feature graph (bottom to top), the shell last.
    static const FeatureWiring wirings[] = {
        {"intl", &IntlWiring::install}, // request identity's language, shop locale, settings notice
        {"kit", &KitWiring::install}, // login-expiry clean-up, countries, currency, dialogs
        {"selling_core", &GetLogicWiring::install}, // the app-wide shared controllers, the pay dialogs
        {"voice_play", &VoicePlayWiring::install}, // the voice settings page controller
        {"printer_print", &PrinterPrintWiring::install}, // test prints' picture tasks
        {"ticket_template", &TicketTemplateWiring::install}, // ticket template controller
        {"take_order", &TakeOrderWiring::install}, // held orders and their delete confirmation
        {"peripheral", &PeripheralWiring::install}, // the scale's providers, device settings controller, carts' display
        {"cart_dialogs", &CartDialogsWiring::install}, // cart-line dialog controllers
        {"on_account", &OnAccountWiring::install}, // credit-customer controller, its dialogs
        {"temp_goods", &TempGoodsWiring::install}, // temporary goods controller
        {"cashier", &CashierWiring::install}, // goods list and label selector controllers
        {"scanner", &ScannerWiring::install}, // blind-scan routing, dialogs' scan pause, pages' blind scans
        {"product_search", &ProductSearchWiring::install}, // the pages' search query
        {"operation_panel_widget", &OperationPanelWidgetWiring::install}, // ordering panel controller
        {"checkout_dialogs", &CheckoutDialogsWiring::install}, // its dialogs and their openers
        {"member", &MemberWiring::install}, // member controllers, members at logout
        {"voucher_dialogs", &VoucherDialogsWiring::install}, // its dialogs and their openers
        {"app_bar", &AppBarWiring::install}, // data-sync controller, quick-pay list, voucher state
        {"vouches_verify", &VouchesVerifyWiring::install}, // the voucher verification page's controllers
        {"after_payment_home", &AfterPaymentHomeWiring::install}, // tables and ordering page hooks
        {"after_account", &AfterAccountWiring::install}, // dine-in checkout and split bill entries
        {"advance_payment_home", &AdvancePaymentHomeWiring::install}, // pay-first counter and its dialogs
        {"quick_meal", &QuickMealWiring::install}, // fast-food cart, payment engine, goods browser
        {"order_detail", &OrderDetailWiring::install}, // the order records and detail controllers
        {"earnest_money", &EarnestMoneyWiring::install}, // the checkouts' deposit state and deposit seams
        {"takeaway", &TakeawayWiring::install}, // the takeaway orders' controllers and their push listener
        {"login", &LoginWiring::install}, // the login page's route and controller
        {"commodity_manager", &CommodityManagerWiring::install}, // the commodity management page's controller
        {"user_info", &UserInfoWiring::install}, // the platform's permission answers, personal-centre controllers
        {"config_manager", &ConfigManagerWiring::install}, // the print settings page's controllers
        {"access", &AccessWiring::install}, // goods-storage page and dialog controllers
        {"call_food_pick_up", &CallFoodPickUpWiring::install}, // page and pop-up controllers, the title bar's switch and pop-up
        {"more", &MoreWiring::install}, // the settings page's controllers
        {"change_shift", &ChangeShiftWiring::install}, // shift page controllers, the open-shift dialog
        {"management", &ManagementWiring::install}, // the report tabs' controllers
        {"account_manager", &AccountManagerWiring::install}, // the credit back office's controllers
        {"vip", &VipWiring::install}, // the VIP page's member, transaction and activity controllers
        {"sell_celar", &SellCelarWiring::install}, // the sold-out page's controller
        {"debug", &DebugWiring::install}, // the toolbox's and the debug pages' controllers
        {"shell", &ShellWiring::install}, // seams between roads and side features, customer screen, start steps
    };
    return wirings;
}

void AppServiceHooks::install()
{
    installLowerLayers();
    for (const FeatureWiring &wiring : featureWirings())
        wiring.install();
    // A dialog or route name two features both claim is a fault of the build: the start fails its
    // step (and the self-test says so).
    for (const QString &problem : DialogRegistry::problems() + Routers::problems())
        if (!Global::instance().startFailures().contains(problem))
            Global::instance().noteStartFailure(problem);
    // From here on a seam still on its default is a hole in the program's wiring: its line is also
    // raised as a warning.
    UnsetSeamLog::setProgramWired();
}
