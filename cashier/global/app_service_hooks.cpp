#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/network_health_interceptor.h"
#include "module/message_center/message_center_notifiers.h"
#include "global/app_service_hooks.h"
#include "global/selling_road_hooks.h"
#include "module/scanner/scanner_hooks.h"
#include "module/peripheral/peripheral_hooks.h"

#include "global/app_seam_sources.h"
#include "global/printer_transport_hooks.h"
#include "pub/printer/usb/usb_printer_manager.h"

#include "module/after_account/after_account_hooks.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/advance_payment_home/logic/advance_checkout_dialog_calls.h"
#include "module/advance_payment_home/logic/advance_bill_services.h"
#include "global/sub_screen_senders.h"
#include "module/member/member_benefits_logic.h"
#include "module/quick_meal/quick_meal_hooks.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/member/member_information_logic.h"
#include "module/take_order/take_order_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/quick_meal/goods/quick_meal_goods_browser_state.h"
#include "module/quick_meal/goods/quick_meal_goods_cart_port.h"
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/quick_meal/goods/quick_meal_main_utils.h"
#include "module/on_account/on_account_payment.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/repository_hooks.h"
#include "net/socket/web_socket_server_handle.h"
#include "net/connect_manager/connect_manager.h"
#include "pub/log/log_config.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/get_logic/get_logic_factories.h"
#include "pub/printer/printer_manager.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/widget/dialog/dialog_entries.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/ui_net_hooks.h"
#include "intl/messages.h"
#include "pub/event/event_bus_util.h"
#include "utils/app_toast.h"

namespace {

// Runs the version check's next step once the update dialog has closed.
QCoro::Task<> afterDialog(DialogHandle handle, std::function<void()> onDone)
{
    co_await handle.result();
    if (onDone)
        onDone();
}

// The session services reach the MQTT engine, the printing engine and the member configuration.
class ProgramSessionHooks final : public SessionHooks {
public:
    QCoro::Task<> mqttLogOutAndClear() override { co_await MqttEngine::logOutAndClear(); }
    void stopConnectionMonitor() override { ConnectionMonitorOrchestrator::instance().stop(); }
    QCoro::Task<> reloadPrinterList() override { co_await PrinterManager::instance().getPrinterList(); }
    QCoro::Task<> mqttInitAndConnect() override
    {
        MqttEngine engine;
        co_await engine.initAndConnect();
    }
    void autoGetPrinterListByTimer() override { PrinterManager::instance().autoGetPrinterListByTimer(); }
    // ---- USB printers of this machine, for the device cache ----
    QCoro::Task<std::optional<std::vector<nlohmann::ordered_json>>> usbDeviceList() override
    {
        co_return co_await USBPrinterManager::deviceListJson();
    }
    void resetMemberConfig() override { MemberConfigNotifier::memberConfigProvider().reset(); }
    // ---- kitchen displays (main cashier) ----
    bool kitchenDisplayServerIsRunning() override { return WebSocketServerHandle::instance().serverIsRunning(); }
    void startKitchenDisplayServer(const QString &ip) override { WebSocketServerHandle::instance().start(ip); }
    void disposeKitchenDisplayServer() override { WebSocketServerHandle::instance().dispose(); }
    // ---- members at logout ----
    void resetMemberPanelMember() override { MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt, false); }
    void forgetMemberBenefitsCoupon() override { MemberBenefitsLogic::to()->selectCouponEntity.reset(); }
    void clearMemberPanel() override { MemberInformationLogic::to()->clear(); }
    // ---- fast-food cart at logout ----
    void clearFastFoodCartForLogout() override { QuickMealShopTrolleyUtils::clearShoppingTrolley(true); }
    // The update dialog on the root navigator. A forced update offers only the download, so the
    // caller's next step never runs; otherwise it runs once the dialog has closed.
    bool showUpdateVersionDialog(const QString &updateDesc, const QString &newUrl, bool forceUpdate,
                                 std::function<void()> onDone) override
    {
        const DialogEntry *entry = DialogEntries::find(QStringLiteral("showUpdateVersionDialog"));
        if (!entry || !DialogUtils::hasNavigationContext())
            return false;
        DialogArgs args;
        args.values = {{QStringLiteral("updateDesc"), updateDesc},
                       {QStringLiteral("newUrl"), newUrl},
                       {QStringLiteral("forceUpdate"), forceUpdate}};
        const DialogHandle handle = DialogUtils::presentEntry(*entry, args);
        if (!handle.isValid())
            return false;
        if (!forceUpdate)
            afterDialog(handle, std::move(onDone));
        return true;
    }
};

// The MQTT link hands print pushes to the printing engine and shows its toasts; events still go to
// the event bus (the built-in behaviour).
class ProgramMqttLinkHooks final : public MqttLinkHooks {
public:
    QCoro::Task<bool> isConnectedNet() override { co_return co_await ConnectManager::instance().isConnectedNet(); }
    void showToastCenter(const QString &text) override { AppToast::showToastCenter(text); }
    void checkMQTTPrinterContent(const QString &payload) override
    {
        PrinterManager::instance().checkMQTTPrinterContent(payload);
    }
    void upLoadedLog() override { LogWork::upLoadedLogFromRemote(); }
};

} // namespace

void AppServiceHooks::install()
{
    static ProgramSessionHooks sessionHooks;
    static ProgramMqttLinkHooks mqttLinkHooks;
    SessionHooks::install(&sessionHooks);
    MqttLinkHooks::install(&mqttLinkHooks);
    // Failed API calls that look like a network fault ask the connection monitor for an early pass.
    NetworkHealthInterceptor::setMonitor(
        [](const NetFailure &) { ConnectionMonitorOrchestrator::instance().onPossibleNetworkIssue(); });
    // The log header's network state comes from the connectivity poller; its first read creates
    // the poller, which starts polling on the next turn of the event loop.
    LogConfig::setNetworkStateProvider(&ConnectManager::logNetworkStateProvider());
    // The log mail names the logged-in shop.
    LogHelper::setShopProvider([]() -> std::optional<LogHelper::ShopIdentity> {
        const auto &detail = UserInfoManager::instance().shopDetail();
        if (!detail)
            return std::nullopt;
        return LogHelper::ShopIdentity{detail->shopName.value_or(QString()), detail->shopId.value_or(QString())};
    });
    // A settings write the disk refused: the cashier is told once that changes are not kept.
    static EventSubscription settingsNotSaved = EventBusUtil::listen<SettingsNotSaved>([](const SettingsNotSaved &) {
        static bool told = false;
        if (std::exchange(told, true))
            return;
        LogWork::writeLog(QStringLiteral("设置无法保存，已提示收银员"), LogErrorType::exceptionError);
        AppToast::showToastCenter(Messages::text("settings_not_saved"));
    });
    // The app-wide shared controllers that the initial binding makes.
    GetLogicFactories::registerAll();
    // The selling screens' seams to one another (goods pushes, voucher flow, table screen, search).
    SellingRoadHooks::install();
    // The scanner: the scan dispatcher behind the screens' scan seams, and its start step.
    ScannerHooks::install();
    // The message centre: the unread fetch and the title bar's badge.
    MessageCenterHooks::install();
    // The serial devices: price display amounts and the continuous-weighing anchor of the carts.
    PeripheralHooks::install();
    // Identity, money rule, shop configuration, countries, MQTT environment, logout steps.
    AppSeamSources::install();
    // ---- on account ----
    // The dine-in checkout finds its credit customer through the on-account dialogs and forgets
    // a finished table's customer (set before the dine-in defaults, which fill only unset hooks).
    on_account::installDineInHooks();
    // ---- dine-in checkout ----
    // The checkout's table for the table screen; the split-bill reset after a new order.
    AfterAccountHooks::install();
    // The operation panel's neighbours that are not part of the program yet (logged when used).
    AfterAccountOperationSeams::install();
    // ---- members ----
    // The attached member's name (or phone) and level on the customer screen.
    MemberInformationLogic::vipInfoSender() = [](const std::optional<QString> &name, const std::optional<QString> &level) {
        sub_screen::sendVipInfo(level, name);
    };
    // ---- pay-first bill ----
    // The bill's neighbours without an owner yet (deposits, voice, card terminal, the open-shift
    // dialog) log once and answer nothing; the scan road's wait dialog polls the payment.
    AdvanceBillServices::install(nullptr);
    // ---- held orders ----
    // The delete confirmation of the pay-first counter's held orders reaches TakeOrderLogic.
    TakeOrderLogic::installAsPayFirstHeldOrders();
    // ---- printing engine: USB and Bluetooth transports ----
    // The usblp channel, the USB queue and drawer, the Bluetooth port and queue, their start steps.
    PrinterTransportHooks::install();
    // ---- checkout dialogs ----
    // The free-order, activity and order-way dialogs reach the pay-first counter's cart and bill.
    AdvanceCheckoutDialogCalls::install();
    // ---- fast-food screen ----
    // The fast-food cart for the line builder, the option dialogs, the completeness check, the
    // title bar's must-order goods and the data sync's activities.
    QuickMealHooks::install();

    // ---- fast-food goods browser ----
    // Goods pushes and goods-list reloads reach the fast-food browser while its screen is open;
    // the recount reads the fast-food cart's lines.
    QuickMealGoodsCartPort::installProgram();
    // A card's tap goes through the fast-food cart's add operation; each count change the cart
    // makes reaches the browser's card and tab badges.
    QuickMealGoodsCartPort::hooks().addGoodsToShoppingTrolley = [](std::optional<qint64> stock, SpuList goods) {
        return QuickMealOperationPanelUtils::addGoodsFromCard(std::move(goods), stock);
    };
    QObject::connect(&QuickMealCartState::instance(), &QuickMealCartState::badgeChanged,
                     &QuickMealGoodsNotifier::instance(),
                     [](const TabBarBadgeEvent &event) { QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(event); });
    QuickMealMainUtils::installGoodsRouting();
    // Leaving fast food for the tables shows the first group page on the way back.
    SellingShellHooks::current().resetFastFoodGroupPage = [] { QuickMealSingleLinePageIndexNotifier::instance().setValue(0); };

    // A login-expiry reply ends the local login. The pipeline reaches the screens through
    // UiNetHooks once the root view is up; the clean-up is set now so it is there by then.
    UiNetHooks::setLoginOutClear([] { UserInfoManager::instance().loginOutClear(); });

    // The logged-in user's record, the remembered users and the USB report after a login, and the
    // clean-up steps of CommonUtils::clear. Both only set lambdas: the manager is created on first use.
    UserInfoManager::installRepositoryHooks();
    UserInfoManager::installCommonClearSteps();
    RepositoryHooks &repository = RepositoryHooks::instance();
    if (!repository.isNewMqttInstance)
        repository.isNewMqttInstance = [] { return MqttConfig::isNewInstance(); };
    // The shop's business mode and interface language come from the shop configuration.
    if (!repository.isDinnerMode)
        repository.isDinnerMode = [] {
            return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::dinner;
        };
    if (!repository.language)
        repository.language = [] { return ShopManager::instance().getLanguage(); };
}
