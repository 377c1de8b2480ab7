#include "global/seam_manifest.h"

#include "global/app_update/update_installer.h"
#include "global/app_channel_manager.h"
#include "global/app_start.h"
#include "global/global.h"
#include "global/mobile_monitor.h"
#include "intl/messages_controller.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/config/order_code/order_code_cart.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/config/checkout_dialog_openers.h"
#include "module/config/voucher_dialog_openers.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/after_payment_home/order_meal/dine_in_checkout_hooks.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/after_payment_home_state.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/cashier/goods_stock_dialog_hooks.h"
#include "module/commodity_manager/add_commodity/stock_edit_dialog_hooks.h"
#include "module/checkout_dialogs/cancel_order_hooks.h"
#include "module/checkout_rows/checkout_deposit_hooks.h"
#include "module/config/cart_ports.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/config/customer_screen_port.h"
#include "module/config/fast_food_state_port.h"
#include "module/config/order_list_settle_port.h"
#include "module/config/selling_dialogs.h"
#include "module/debug/debug_services.h"
#include "module/login/login_services.h"
#include "module/member/member_information_logic.h"
#include "module/operation_panel_widget/operation_panel_goods_count_state.h"
#include "module/options/options_line_session.h"
#include "module/quick_meal/quick_meal_deposit_hooks.h"
#include "module/splash/splash_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/take_order/take_order_logic.h"
#include "module/user_info/permission/permission_actions.h"
#include "module/user_info/user_info_services.h"
#include "module/vouches_verify/mobile_scan_camera.h"
#include "module/vouches_verify/orientation_service.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/net_ui_hooks.h"
#include "net/network_health_interceptor.h"
#include "net/repository_hooks.h"
#include "net/request_identity.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/ext/money_unit.h"
#include "pub/log/log_config.h"
#include "pub/log/log_helper.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/shop_manager.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_task.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/printer/usb/usb_printer_manager.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/provider/currency_symbol.h"
#include "pub/service/check_goods_utils.h"
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_keypad_states.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"
#include "utils/common_utils.h"
#include "utils/device_info_util.h"

#include <QHash>

const std::vector<SeamRow> &SeamManifest::rows()
{
    static const std::vector<SeamRow> table{
    {"RepositoryHooks.loginResponse", SeamState::installed, "services", "the logged-in user's login record"},
    {"RepositoryHooks.saveLoginInfo", SeamState::installed, "services", "keeps a successful login's record"},
    {"RepositoryHooks.addUserInfo", SeamState::installed, "services", "adds the login to the remembered users"},
    {"RepositoryHooks.selectedCountry", SeamState::bound, "login", "the country of the login page, once its controller is made"},
    {"RepositoryHooks.reportUSBPrinterInfo", SeamState::installed, "services", "the USB printer report after a login"},
    {"RepositoryHooks.isDinnerMode", SeamState::installed, "services", "the shop's business mode"},
    {"RepositoryHooks.tableScreenRegistered", SeamState::installed, "after_payment_home", "the table screen's controller is registered"},
    {"RepositoryHooks.singleTableCalculateSettleAmount", SeamState::installed, "after_payment_home", "the table screen recomputes an order's amount"},
    {"RepositoryHooks.language", SeamState::installed, "services", "the server language of the interface language"},
    {"RepositoryHooks.isNewMqttInstance", SeamState::installed, "realtime", "the newer MQTT instance is in use"},
    {"RepositoryHooks.shopDetail", SeamState::installed, "services", "the shop detail of the session"},
    {"RepositoryHooks.businessConfig", SeamState::installed, "services", "the shop's business configuration"},
    {"CartRecordHooks.loginResponse", SeamState::installed, "services", "the login record for the cart requests' shop and merchant"},
    {"CartRecordHooks.goodsDetail", SeamState::installed, "services", "the goods cache for the missing-choice questions"},
    {"OrderMealHooks.sendToCustomerScreen", SeamState::builtIn, "selling_core", "unset: the customer-screen senders (benchmarks and tests capture here)"},
    {"OrderMealHooks.writePriceDisplay", SeamState::installed, "peripheral", "the serial price display's amount"},
    {"OrderMealHooks.resetPriceDisplay", SeamState::installed, "peripheral", "the serial price display back to 0.00"},
    {"OrderMealHooks.subtractContinuousWeigh", SeamState::installed, "peripheral", "lowers the continuous-weighing anchor"},
    {"OrderMealHooks.resetContinuousWeigh", SeamState::installed, "peripheral", "the continuous-weighing anchor back to 0"},
    {"OrderMealHooks.setSearchQuery", SeamState::installed, "product_search", "the title bar's goods search query"},
    {"OrderMealHooks.handleProductBarcode", SeamState::installed, "scanner", "a blind-scanned product barcode into the cart"},
    {"OrderMealHooks.handleGroupFirstVerify", SeamState::installed, "scanner", "a blind-scanned voucher verified before ordering"},
    {"OrderMealHooks.registerBlindScan", SeamState::installed, "scanner", "the page's callback with the scan manager"},
    {"OrderMealHooks.unregisterBlindScan", SeamState::installed, "scanner", "its removal"},
    {"DineInCheckoutHooks.resetSplitBillAfterOrder", SeamState::installed, "after_account", "the split bill's goods after an order"},
    {"DineInCheckoutHooks.logoutCheckoutMember", SeamState::installed, "after_account", "the checkout's member after a cancelled order"},
    {"GoodsStockDialogHooks.openStockDialog", SeamState::installed, "sell_celar", "the goods browsers' stock dialog of a goods item"},
    {"VoucherScanHooks.scanVoucherCode", SeamState::installed, "vouches_verify", "the checkouts' scan-or-type dialog of a voucher paid with"},
    {"VoucherScanHooks.scanCouponCode", SeamState::installed, "vouches_verify", "the ordering panel's scan-or-type dialog of a voucher verified first"},
    {"StockEditDialogHooks.openStockEdit", SeamState::installed, "sell_celar", "the goods editor's stock dialog of a goods variant"},
    {"CancelOrderHooks.showCustomerBanner", SeamState::installed, "after_payment_home", "the customer screen's banner after a cancelled table order"},
    {"CancelOrderHooks.resetPriceDisplay", SeamState::installed, "after_payment_home", "the price display back to 0.00 after a cancelled table order"},
    {"CheckoutDialogOpeners.discountConflict", SeamState::installed, "checkout_dialogs", "the pay keypad's question on a discount in conflict"},
    {"CheckoutDialogOpeners.marketingTags", SeamState::installed, "checkout_dialogs", "the goods list's activity tags"},
    {"CheckoutDialogOpeners.orderWay", SeamState::installed, "checkout_dialogs", "the personal centre's order-way choice"},
    {"VoucherDialogOpeners.advanceInformation", SeamState::installed, "voucher_dialogs", "the pay-first and fast-food checkouts' voucher information"},
    {"VoucherDialogOpeners.partPaidNotice", SeamState::installed, "voucher_dialogs", "the notice that an order with payments takes no package voucher"},
    {"VoucherDialogOpeners.afterInformation", SeamState::installed, "voucher_dialogs", "the dine-in checkout's voucher information and the voucher-first count"},
    {"AfterAccountPayHooks.earnestMoneyConsumption", SeamState::installed, "earnest_money", "choosing and binding a customer deposit"},
    {"AfterAccountPayHooks.earnestMoneyConsumptionCancel", SeamState::installed, "earnest_money", "unbinding a deposit from the order"},
    {"AfterAccountPayHooks.earnestMoneyConsumptionRefund", SeamState::installed, "earnest_money", "how the rest of the deposits is refunded"},
    {"AfterAccountPayHooks.showEarnestMoneyOrderRefundAlert", SeamState::installed, "earnest_money", "the warning before a deposit payment is revoked"},
    {"QuickMealDepositHooks.earnestMoneyConsumptionCancel", SeamState::installed, "earnest_money", "unbinding a deposit from the fast-food order"},
    {"OrderCodeCart.payFirst", SeamState::installed, "advance_payment_home", "the pay-first cart takes the order-code dialog's plate and table"},
    {"OrderCodeCart.fastFood", SeamState::installed, "quick_meal", "the fast-food cart takes the order-code dialog's plate and table"},
    {"SessionHooks", SeamState::installed, "services", "the session services' hooks (the step table below)"},
    {"SessionHooks.stopConnectionMonitor", SeamState::installed, "realtime", "login clean-up: the connection monitor stops"},
    {"SessionHooks.resetContinuousWeighAnchor", SeamState::installed, "peripheral", "login clean-up: the scale's continuous-weighing anchor back to 0"},
    {"SessionHooks.mqttLogOutAndClear", SeamState::installed, "realtime", "login clean-up: MQTT logs out"},
    {"SessionHooks.resetMemberPanelMember", SeamState::installed, "member", "login clean-up: the member panel's member"},
    {"SessionHooks.forgetMemberBenefitsCoupon", SeamState::installed, "member", "login clean-up: the benefits' coupon"},
    {"SessionHooks.clearMemberPanel", SeamState::installed, "member", "login clean-up: the member panel"},
    {"SessionHooks.resetMemberConfig", SeamState::installed, "kit", "login clean-up: the member configuration"},
    {"SessionHooks.disposeKitchenDisplayServer", SeamState::installed, "realtime", "login clean-up: the kitchen-display server"},
    {"SessionHooks.clearFastFoodCartForLogout", SeamState::installed, "quick_meal", "the user's logout: the fast-food cart"},
    {"SessionHooks.reloadPrinterList", SeamState::installed, "printer", "device registration: the printer list"},
    {"SessionHooks.kitchenDisplayServerIsRunning", SeamState::installed, "realtime", "device registration: the kitchen-display server runs"},
    {"SessionHooks.startKitchenDisplayServer", SeamState::installed, "realtime", "device registration: starts it"},
    {"SessionHooks.mqttInitAndConnect", SeamState::installed, "realtime", "device registration: MQTT connects"},
    {"SessionHooks.autoGetPrinterListByTimer", SeamState::installed, "printer", "the app timer's printer-list retry"},
    {"SessionHooks.usbDeviceList", SeamState::installed, "printer", "the goods cache's USB devices"},
    {"SessionHooks.showUpdateVersionDialog", SeamState::installed, "shell", "the version check's update dialog"},
    {"SellingShellHooks.querySecondaryScreenConfig", SeamState::installed, "shell", "the data sync's customer-screen configuration"},
    {"SellingShellHooks.changeDishesTableCodeValue", SeamState::installed, "quick_meal", "the data sync's order way to the fast-food cart's way hint"},
    {"SellingShellHooks.fastFoodCashierActList", SeamState::installed, "quick_meal", "the fast-food activities fetched again"},
    {"SellingShellHooks.fastFoodActivities", SeamState::installed, "quick_meal", "the fast-food activities of the login"},
    {"SellingShellHooks.tableScreenRegistered", SeamState::installed, "after_payment_home", "the table screen is open"},
    {"SellingShellHooks.refreshTables", SeamState::installed, "after_payment_home", "the table screen's reload"},
    {"SellingShellHooks.closeAttachedPopups", SeamState::installed, "vouches_verify", "the verify-first flow's attached pop-ups"},
    {"SellingShellHooks.callNumberFlag", SeamState::installed, "call_food_pick_up", "the call-number configuration's flag"},
    {"SellingShellHooks.showCallPickUpAlertDialog", SeamState::installed, "call_food_pick_up", "the title bar's call-number pop-up"},
    {"SellingShellHooks.initMustList", SeamState::installed, "quick_meal", "the must-order goods into an empty fast-food cart"},
    {"SellingShellHooks.resetFastFoodGroupPage", SeamState::installed, "quick_meal", "the fast-food group bar's first page"},
    {"AfterPaymentHomeState.goodsPushSink.mqttRefreshGoods", SeamState::installed, "cashier", "a goods push to the goods browser"},
    {"AfterPaymentHomeState.goodsPushSink.mqttRefreshGoodsNext", SeamState::installed, "cashier", "the goods-list reload"},
    {"AfterPaymentHomeState.goodsPushSink.mqttRefreshGoodsChangeListener", SeamState::installed, "cashier", "the goods badges"},
    {"ListCashierTableLogic.checkoutTableSource", SeamState::installed, "after_account", "the dine-in checkout's table for the table screen"},
    {"MemberInformationLogic.vipInfoSender", SeamState::installed, "shell", "the member's name and level on the customer screen"},
    {"MemberInformationLogic.tableRecompute", SeamState::installed, "after_payment_home", "a table's amount again after its member changed"},
    {"ShopManager.configSource", SeamState::installed, "services", "the shop configuration of the session"},
    {"ShopManager.paymentsSource", SeamState::installed, "services", "the shop's payment methods"},
    {"ShopManager.localeSource", SeamState::installed, "intl", "the interface language"},
    {"MoneyUnit.autoMoneyUnitProvider", SeamState::installed, "services", "the shop's decimal display"},
    {"CurrencySymbol.subScreenSink", SeamState::installed, "shell", "the currency symbol on the customer screen"},
    {"CustomerScreenPort", SeamState::installed, "shell", "the selling screens' customer-screen pages, cart line and remark; the settings page opens and closes its window"},
    {"SplashStart.whenInitFinished", SeamState::installed, "shell", "the splash page waits for the process-wide start-up"},
    {"SplashStart.lazyAuthorInit", SeamState::installed, "shell", "the late start-up the splash page runs"},
    {"SplashStart.noteStartFailure", SeamState::installed, "shell", "a failed late start-up fails the self-test"},
    {"MessagesController.subScreenSink", SeamState::installed, "shell", "the interface language on the customer screen"},
    {"FileDialogService.service", SeamState::installed, "kit", "the file dialogs of exports and imports"},
    {"NetworkHealthInterceptor.monitor", SeamState::installed, "realtime", "network faults to the connection monitor"},
    {"DeviceInfoUtil.loggedInShopIdProvider", SeamState::installed, "services", "the logged-in shop for the device identity"},
    {"LogConfig.deviceInfoProvider", SeamState::installed, "core", "the log header's device information"},
    {"LogConfig.networkStateProvider", SeamState::installed, "realtime", "the log header's network state"},
    {"LogHelper.shopProvider", SeamState::installed, "services", "the log mail's shop"},
    {"RequestIdentity", SeamState::installed, "intl", "the request headers' language and system version"},
    {"MqttLinkHooks", SeamState::installed, "shell", "print pushes, toasts and log upload of the MQTT link"},
    {"NetUiHooks", SeamState::bound, "kit", "the request pipeline's screens, installed by the root view (UiNetHooks)"},
    {"QuickPayHost.payFirst", SeamState::installed, "advance_payment_home", "the quick-pay panel under the counter's cart pays through the open bill"},
    {"QuickPayHost.fastFood", SeamState::installed, "quick_meal", "the quick-pay panel under the fast-food cart pays through its checkout"},
    {"QuickPayGoodsCheck", SeamState::builtIn, "kit", "unset: the carts' completeness check"},
    {"CartPorts.dineIn", SeamState::bound, "after_payment_home", "the ordering cart, while it is open"},
    {"CartPorts.dineInOrdering", SeamState::bound, "after_payment_home", "the ordering cart for its panel, option dialogs and blind scan, while it is open"},
    {"SellingCartPorts.payFirst", SeamState::bound, "advance_payment_home", "the pay-first cart, while it is open"},
    {"SellingCartPorts.fastFood", SeamState::installed, "quick_meal", "the fast-food cart"},
    {"SellingCartPorts.dineInOptions", SeamState::bound, "operation_panel_widget", "the ordering panel's option dialog, while it is open"},
    {"FastFoodStatePort.clearCart", SeamState::installed, "quick_meal", "the settings page empties the fast-food order when the shop leaves its mixed mode"},
    {"FastFoodStatePort.orderWayHint", SeamState::installed, "quick_meal", "the personal centre shows the fast-food cart's order-way hint"},
    {"FastFoodStatePort.onOrderWayHintChanged", SeamState::installed, "quick_meal", "the personal centre follows that hint"},
    {"OrderListSettlePort.openTables", SeamState::installed, "after_payment_home", "the order records register the table screen's controller"},
    {"OrderListSettlePort.settleTableOrder", SeamState::installed, "after_payment_home", "the order records settle a dine-in order on its table"},
    {"OrderListSettlePort.reopenTableOrder", SeamState::installed, "after_payment_home", "the table screen takes over a reverse-settled dine-in order"},
    {"OrderListSettlePort.payFirstHeldOrder", SeamState::installed, "advance_payment_home", "the order records leave alone the order the counter's bill holds"},
    {"OrderListSettlePort.fastFoodHeldOrder", SeamState::installed, "quick_meal", "the order records leave alone the order the fast-food checkout holds"},
    {"OrderListSettlePort.onFastFoodHeldOrderChanged", SeamState::installed, "quick_meal", "the order detail follows that order"},
    {"OptionsCarts.payFirst", SeamState::bound, "advance_payment_home", "the pay-first cart takes option lines, while it is open"},
    {"OptionsCarts.fastFood", SeamState::installed, "quick_meal", "the fast-food cart takes option lines"},
    {"CheckGoodsUtils.advanceCart", SeamState::installed, "advance_payment_home", "the pay-first cart's completeness check before payment"},
    {"CheckGoodsUtils.quickMealCart", SeamState::installed, "quick_meal", "the fast-food cart's completeness check"},
    {"CounterCartPort", SeamState::bound, "advance_payment_home", "the pay-first cart's goods counts, while it is open"},
    {"TakeOrderLogic.counter", SeamState::bound, "advance_payment_home", "the pay-first cart's held orders, while it is open"},
    {"BluPrinterManager.enableDialog", SeamState::installed, "kit", "the \"switch Bluetooth on\" dialog"},
    {"BluetoothPrinterPort", SeamState::installed, "printer", "the Bluetooth printer port"},
    {"QuarnelChannel", SeamState::installed, "printer", "the USB printer channel (usblp)"},
    {"USBPrinterManager.picturePipeline", SeamState::installed, "printer", "picture jobs of USB printers"},
    {"PrinterTask.picturePipeline", SeamState::installed, "printer", "picture jobs of network printers"},
    {"PrinterTestPrint.pictureTasks", SeamState::installed, "printer_print", "the test prints' picture jobs"},
    {"PrinterTestPrint.landiPlugin", SeamState::absent, "printer_print", "the test print on a Landi payment terminal's built-in printer",
     "the terminal's printing service exists only on the terminal's own Android system"},
    {"PrinterTestPrint.sunmiPrinter", SeamState::absent, "printer_print", "the test print on a Sunmi terminal's built-in printer",
     "the terminal's printer service exists only on the terminal's own Android system"},
    {"SubmitOrderAbnormalTipLogic.quickMealRecalculate", SeamState::installed, "quick_meal", "the refused-order notice recalculates the fast-food cart"},
    {"SubmitOrderAbnormalTipLogic.advanceRecalculate", SeamState::installed, "advance_payment_home", "the refused-order notice recalculates the pay-first bill"},
    {"CommonUtils.clearSteps.showSubBannerPage", SeamState::installed, "shell", "logout: the customer screen's banner"},
    {"CommonUtils.clearSteps.saveIsLogin", SeamState::installed, "services", "logout: the logged-in flag"},
    {"CommonUtils.clearSteps.dismissAllDialogs", SeamState::installed, "kit", "logout: every dialog closed"},
    {"CommonUtils.clearSteps.disposeDeviceRegistration", SeamState::installed, "services", "logout: the device registration"},
    {"CommonUtils.clearSteps.clearGoodsCache", SeamState::installed, "services", "logout: the goods cache"},
    {"CommonUtils.openShiftDialog", SeamState::installed, "change_shift", "the open-shift dialog"},
    {"MobileMonitor.reportSink", SeamState::installed, "shell", "uncaught errors to the usage-report client, which keeps the last ones"},
    {"MobileMonitor.initializer", SeamState::installed, "shell", "the usage-report client made at start"},
    {"AppChannelManager.languageSwitch", SeamState::bound, "shell", "the edition's language switch, installed by the process start with the QML engine"},
    {"StaffPermissionHelper.gate", SeamState::builtIn, "selling_core", "unset: the program's permission gate"},
    {"SellingDialogs", SeamState::builtIn, "selling_core", "unset: the program's selling dialogs"},
    {"CartDialogCalls.labelRows", SeamState::installed, "cart_dialogs", "the label rows dialog of the goods browsers and the storage screen"},
    {"CartDialogCalls.remark", SeamState::installed, "cart_dialogs", "the free-text remark of the temporary goods and the points change"},
    {"CartDialogCalls.commonRemark", SeamState::installed, "cart_dialogs", "the new common remark preset of the options"},
    {"CartDialogCalls.unitRule", SeamState::installed, "cart_dialogs", "the weighing unit's rule of the options"},
    {"CartDialogCalls.linePrice", SeamState::installed, "cart_dialogs", "the price dialog of the operation columns"},
    {"CartDialogCalls.lineCount", SeamState::installed, "cart_dialogs", "the quantity dialog of the operation columns"},
    {"CartDialogCalls.changedGoods", SeamState::installed, "cart_dialogs", "the dine-in cart's list of goods changed on the server"},
    {"SellingDialogs.synData", SeamState::installed, "app_bar", "the data sync the verify-first voucher flow opens"},
    {"LoginServices", SeamState::installed, "shell", "the login page's server, session, dialogs, exit, unbinding and after-login steps"},
    {"Global.InitSteps.packageInfo", SeamState::installed, "shell", "start step: the package information"},
    {"Global.InitSteps.deviceInfo", SeamState::installed, "shell", "start step: the device identity for the stored shop"},
    {"Global.InitSteps.pinyin", SeamState::installed, "shell", "start step: the on-screen keyboard's dictionary"},
    {"Global.InitSteps.mobileMonitor", SeamState::installed, "shell", "start step: the usage-report client"},
    {"Global.InitSteps.startGlobalTimer", SeamState::installed, "shell", "start step: the app-wide timer"},
    {"Global.InitSteps.globalScan", SeamState::installed, "shell", "start step: the scan listener"},
    {"Global.usbPrinterManager", SeamState::installed, "shell", "late start: the USB print worker"},
    {"Global.httpDnsFactory", SeamState::installed, "shell", "late start: the HTTP-DNS resolver"},
    {"Global.bluetoothPermissionCheck", SeamState::installed, "shell", "late start: the Bluetooth permission check"},
    {"Global.exitHandler", SeamState::builtIn, "shell", "unset: the program's exit quits the event loop"},
    {"AppStart.Hooks.packageInfo", SeamState::installed, "shell", "start step: the package information"},
    {"AppStart.Hooks.settleBaseUrl", SeamState::installed, "shell", "start step: the server base URL of this run"},
    {"DialogUtils.blindScanHooks.pause", SeamState::installed, "scanner", "a dialog pauses the blind scan"},
    {"DialogUtils.blindScanHooks.resume", SeamState::installed, "scanner", "and resumes it"},
    {"DialogUtils.payFirstHeldOrders", SeamState::installed, "take_order", "the pay-first counter's held orders"},
    {"CheckoutPorts.quickMealCheckout", SeamState::installed, "quick_meal", "the payment dialogs' fast-food order"},
    {"CheckoutPorts.payFirstDialogs", SeamState::installed, "advance_payment_home", "the checkout dialogs' pay-first cart and bill"},
    {"PayOrderCrashDialogState.memberRecharge", SeamState::installed, "member", "the recharge the cash keypad offers on a short balance"},
    {"PrinterManager.usbQueue", SeamState::installed, "printer", "USB print jobs"},
    {"PrinterManager.usbDrawer", SeamState::installed, "printer", "the USB cash drawer"},
    {"PrinterManager.bluetoothQueue", SeamState::installed, "printer", "Bluetooth print jobs"},
    {"AdvanceDepositServices.earnestMoneyConsumption", SeamState::installed, "earnest_money", "the pay-first bill chooses a deposit"},
    {"AdvanceDepositServices.chosenDeposit", SeamState::installed, "earnest_money", "the deposit chosen"},
    {"AdvanceDepositServices.orderBindDeposit", SeamState::installed, "earnest_money", "binds the deposit to the order"},
    {"AdvanceDepositServices.earnestMoneyConsumptionRefund", SeamState::installed, "earnest_money", "how the rest of the deposits is refunded"},
    {"AdvanceDepositServices.depositRefundMethod", SeamState::installed, "earnest_money", "the refund method chosen"},
    {"AdvanceDepositServices.printEarnestRefundTicket", SeamState::installed, "earnest_money", "whether the refund ticket is printed"},
    // ---- the checkouts' deposit rows ----
    {"AdvanceDepositServices.earnestMoneyConsumptionCancel", SeamState::installed, "earnest_money", "takes a deposit off the pay-first order"},
    {"CheckoutDepositHooks.showEarnestMoneyConsumptionOrderInfoDialog", SeamState::installed, "earnest_money", "the information dialog of a deposit used on the bill"},
    // ---- paying an open order: the deposits ----
    {"OrderDetailDepositHooks.earnestMoneyConsumption", SeamState::installed, "earnest_money", "binds a customer deposit to an open order"},
    {"OrderDetailDepositHooks.earnestMoneyConsumptionCancel", SeamState::installed, "earnest_money", "unbinds a deposit from the open order"},
    {"OrderDetailDepositHooks.earnestMoneyConsumptionRefund", SeamState::installed, "earnest_money", "how the rest of the open order's deposits is refunded"},
    {"OrderDetailDepositHooks.showOrderRefundAlert", SeamState::installed, "earnest_money", "confirms revoking a deposit payment, and refunding or reverse-settling a deposit order"},
    {"AdvanceBillServices.cardTerminalPay", SeamState::installed, "advance_payment_home", "the card terminal (the edition's terminal object)"},
    {"AdvanceBillServices.cardTerminalClean", SeamState::installed, "advance_payment_home", "the card terminal's clean-up"},
    // ---- personal centre ----
    {"PermissionPlatform", SeamState::installed, "user_info", "the machine's camera and microphone permission answers"},
    {"UserInfoServices", SeamState::installed, "shell", "the personal centre's end of the program"},
    {"UpdateInstaller", SeamState::installed, "shell", "the self-update's signature check and installer launch"},
    // ---- camera scan page ----
    {"MobileScanCamera.frameSource", SeamState::installed, "vouches_verify", "the camera scan page's camera (a QCamera into a QVideoSink)"},
    {"OrientationService.setPreferred", SeamState::installed, "vouches_verify", "the preferred screen orientations, kept and logged"},
    // ---- toolbox and debug pages ----
    {"DebugServices", SeamState::installed, "shell", "the toolbox's and debug pages' exit, channel switch and uncaught-error handler"},
    };
    return table;
}

SeamEntries SeamManifest::liveEntries()
{
    SeamEntries out;
    const auto add = [&out](const SeamEntries &entries) { out.append(entries); };
    // ---- lower layers ----
    add(LogConfig::seamEntries());
    add(LogHelper::seamEntries());
    add(MoneyUnit::seamEntries());
    add(DeviceInfoUtil::seamEntries());
    add(CommonUtils::seamEntries());
    add(CartRecordHooks::instance().entries());
    add(RepositoryHooks::instance().entries());
    add(RequestIdentity::seamEntries());
    add(NetUiHooks::seamEntries());
    add(NetworkHealthInterceptor::seamEntries());
    add(SessionHooks::seamEntries());
    add(SessionSteps::program().entries());
    add(ShopManager::seamEntries());
    add(CheckGoodsUtils::seamEntries());
    add(MqttLinkHooks::seamEntries());
    add(PrinterManager::instance().seamEntries());
    add(QuarnelChannel::seamEntries());
    add(USBPrinterManager::seamEntries());
    add(PrinterTask::seamEntries());
    add(BluetoothPrinterPort::seamEntries());
    add(BluPrinterManager::seamEntries());
    // ---- translations, kit and selling core ----
    add(MessagesController::instance().seamEntries());
    add(CurrencySymbol::seamEntries());
    add(SplashStart::seamEntries());
    add(CustomerScreenPort::seamEntries());
    add(FileDialogService::seamEntries());
    add(QuickPayHost::seamEntries());
    add(DialogUtils::seamEntries());
    add(SubmitOrderAbnormalTipLogic::seamEntries());
    add(CheckoutPorts::seamEntries());
    add(PayOrderCrashDialogState::seamEntries());
    add(SellingCartPorts::seamEntries());
    add(FastFoodStatePort::instance().entries());
    add(OrderListSettlePort::instance().entries());
    add(SellingDialogs::seamEntries());
    add(CartDialogCalls::seamEntries());
    add(StaffPermissionHelper::seamEntries());
    // ---- side features ----
    add(PrinterTestPrint::seamEntries());
    add(MemberInformationLogic::seamEntries());
    add(OptionsCarts::seamEntries());
    add(CancelOrderHooks::instance().entries());
    add(GoodsStockDialogHooks::instance().entries());
    add(VoucherScanHooks::instance().entries());
    add(StockEditDialogHooks::instance().entries());
    add(CheckoutDialogOpeners::seamEntries());
    add(VoucherDialogOpeners::seamEntries());
    add(CounterCartPort::seamEntries());
    add(SellingShellHooks::current().entries());
    add(LoginServices::seamEntries());
    add(TakeOrderLogic::seamEntries());
    // ---- roads ----
    add(OrderMealHooks::instance().entries());
    add(DineInCheckoutHooks::instance().entries());
    add(AfterPaymentHomeState::seamEntries());
    add(ListCashierTableLogic::seamEntries());
    add(AfterAccountPayHooks::instance().entries());
    add(AdvanceBillServices::seamEntries());
    add(AdvanceDepositServices::seamEntries());
    add(OrderCodeCart::seamEntries());
    add(QuickMealDepositHooks::instance().entries());
    add(OrderDetailDepositHooks::instance().entries());
    add(CheckoutDepositHooks::instance().entries());
    // ---- personal centre ----
    add(PermissionPlatform::seamEntries());
    add(UserInfoServices::seamEntries());
    add(UpdateInstaller::seamEntries());
    // ---- shell ----
    add(CommonUtils::screenSeamEntries());
    add(MobileMonitor::seamEntries());
    add(AppChannelManager::seamEntries());
    add(Global::instance().seamEntries());
    add(AppStart::seamEntries());
    // ---- camera scan page ----
    add(MobileScanCamera::seamEntries());
    add(OrientationService::seamEntries());
    // ---- toolbox and debug pages ----
    add(DebugServices::seamEntries());
    return out;
}

QStringList SeamManifest::absentNotes(const std::vector<SeamRow> &table)
{
    QStringList out;
    for (const SeamRow &row : table)
        if (row.state == SeamState::absent)
            out << QStringLiteral("%1 is absent on this platform: %2")
                       .arg(QString::fromUtf8(row.seam), QString::fromUtf8(row.reason ? row.reason : ""));
    return out;
}

QStringList SeamManifest::absentNotes() { return absentNotes(rows()); }

namespace {
QString stateText(SeamState state)
{
    switch (state) {
    case SeamState::installed: return QStringLiteral("installed");
    case SeamState::bound: return QStringLiteral("bound later");
    case SeamState::builtIn: return QStringLiteral("built-in default");
    case SeamState::absent: return QStringLiteral("absent on this platform");
    }
    return QString();
}
} // namespace

QStringList SeamManifest::problems(const SeamEntries &live, Check check) { return problems(live, rows(), check); }

QStringList SeamManifest::problems(const SeamEntries &live, const std::vector<SeamRow> &table, Check check)
{
    QStringList out;
    QHash<QString, const SeamRow *> listed;
    for (const SeamRow &row : table) {
        const QString name = QString::fromUtf8(row.seam);
        if (listed.contains(name))
            out << QStringLiteral("listed twice: ") + name;
        listed.insert(name, &row);
    }
    QHash<QString, bool> seen;
    for (const SeamEntry &entry : live) {
        if (seen.contains(entry.name)) {
            out << QStringLiteral("reported twice by the seam structs: ") + entry.name;
            continue;
        }
        seen.insert(entry.name, entry.set);
        const SeamRow *row = listed.value(entry.name);
        if (!row) {
            out << QStringLiteral("not in the seam manifest: ") + entry.name;
            continue;
        }
        const QString feature = QString::fromUtf8(row->feature);
        bool expectSet = false;
        switch (row->state) {
        case SeamState::installed:
            expectSet = true;
            break;
        case SeamState::absent:
            expectSet = false;
            break;
        case SeamState::bound:
        case SeamState::builtIn:
            if (check == Check::running)
                continue;
            expectSet = false;
            break;
        }
        if (entry.set != expectSet)
            out << QStringLiteral("%1 is %2, listed as %3 (%4)")
                       .arg(entry.name, entry.set ? QStringLiteral("set") : QStringLiteral("unset"),
                            stateText(row->state), feature);
    }
    for (const SeamRow &row : table) {
        const QString name = QString::fromUtf8(row.seam);
        if (!seen.contains(name))
            out << QStringLiteral("listed, but no seam struct reports it: ") + name;
    }
    return out;
}
