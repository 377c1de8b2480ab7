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

void AppServiceHooks::install()
{
    // ---- lower layers ----
    CoreWiring::install();     // core: the log header's device information
    ServicesWiring::install(); // services: session step table, login answers, shop configuration, money rule
    RealtimeWiring::install(); // realtime: MQTT, kitchen displays, connection monitor, network state
    PrinterWiring::install();  // printer: MQTT print pushes, printer steps, USB and Bluetooth transports
    // ---- screens, in the order of the feature graph (bottom to top) ----
    IntlWiring::install();                 // intl: request identity's language, shop locale, settings notice
    KitWiring::install();                  // kit: login-expiry clean-up, countries, currency, dialogs
    GetLogicWiring::install();             // selling_core: the app-wide shared controllers, the pay dialogs
    VoicePlayWiring::install();            // voice_play: the voice settings page controller
    PrinterPrintWiring::install();         // printer_print: test prints' picture tasks
    TicketTemplateWiring::install();       // ticket_template: ticket template controller
    TakeOrderWiring::install();            // take_order: held orders and their delete confirmation
    PeripheralWiring::install();           // peripheral: the scale's providers, device settings controller, carts' display
    CartDialogsWiring::install();          // cart_dialogs: cart-line dialog controllers
    OnAccountWiring::install();            // on_account: credit-customer controller, its dialogs
    TempGoodsWiring::install();            // temp_goods: temporary goods controller
    CashierWiring::install();              // cashier: goods list and label selector controllers
    ScannerWiring::install();              // scanner: blind-scan routing, dialogs' scan pause, pages' blind scans
    ProductSearchWiring::install();        // product_search: the pages' search query
    OperationPanelWidgetWiring::install(); // operation_panel_widget: ordering panel controller
    CheckoutDialogsWiring::install();      // checkout_dialogs: its dialogs and their openers
    MemberWiring::install();               // member: member controllers, members at logout
    VoucherDialogsWiring::install();       // voucher_dialogs: its dialogs and their openers
    AppBarWiring::install();               // app_bar: data-sync controller, quick-pay list, voucher state
    VouchesVerifyWiring::install();        // vouches_verify: the voucher verification page's controllers
    AfterPaymentHomeWiring::install();     // after_payment_home: tables and ordering page hooks
    AfterAccountWiring::install();         // after_account: dine-in checkout and split bill entries
    AdvancePaymentHomeWiring::install();   // advance_payment_home: pay-first counter and its dialogs
    QuickMealWiring::install();            // quick_meal: fast-food cart, payment engine, goods browser
    OrderDetailWiring::install();          // order_detail: the order records and detail controllers
    EarnestMoneyWiring::install();         // earnest_money: the checkouts' deposit state and deposit seams
    TakeawayWiring::install();             // takeaway: the takeaway orders' controllers and their push listener
    LoginWiring::install();                // login: the login page's route and controller
    CommodityManagerWiring::install();     // commodity_manager: the commodity management page's controller
    UserInfoWiring::install();             // user_info: the platform's permission answers, personal-centre controllers
    ConfigManagerWiring::install();        // config_manager: the print settings page's controllers
    AccessWiring::install();               // access: goods-storage page and dialog controllers
    CallFoodPickUpWiring::install();       // call_food_pick_up: page and pop-up controllers, the title bar's switch and pop-up
    MoreWiring::install();                 // more: the settings page's controllers
    ChangeShiftWiring::install();          // change_shift: shift page controllers, the open-shift dialog
    ManagementWiring::install();           // management: the report tabs' controllers
    AccountManagerWiring::install();       // account_manager: the credit back office's controllers
    VipWiring::install();                  // vip: the VIP page's member, transaction and activity controllers
    SellCelarWiring::install();            // sell_celar: the sold-out page's controller
    DebugWiring::install();                // debug: the toolbox's and the debug pages' controllers
    // ---- shell ----
    ShellWiring::install(); // shell: seams between roads and side features, customer screen, start steps
    // A dialog or route name two features both claim is a fault of the build: the start fails its
    // step (and the self-test says so).
    for (const QString &problem : DialogRegistry::problems() + Routers::problems())
        if (!Global::instance().startFailures().contains(problem))
            Global::instance().noteStartFailure(problem);
    // From here on a seam still on its default is a hole in the program's wiring: its line is also
    // raised as a warning.
    UnsetSeamLog::setProgramWired();
}
