// The program's own login services: every step goes to the part of the program that owns it. The
// server calls are the repository's, the remembered users and the shop data the logged-in user
// manager's, the dialogs the dialog facade's, leaving the program and forgetting the shop the
// shell's. Steps whose owner is not part of this build yet write one log line and go on.
#include "global/login_app_services.h"

#include "global/clean_shop_data.h"
#include "global/global.h"
#include "module/app_bar/app_bar_dialogs.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "module/login/login_services.h"
#include "module/message_center/message_center_notifiers.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "module/payment_recovery/payment_recovery.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/repository/device_api.h"
#include "net/repository/login_api.h"
#include "net/repository/shop_config_api.h"
#include "utils/common_utils.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/log/log_work.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/app_version_update_manager.h"
#include "pub/manager/usage_report_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"
#include "utils/file_utils.h"
#include "utils/package_info_utils.h"

#include <QHash>

namespace {

class AppLoginServices final : public LoginServices {
public:
    QCoro::Task<std::optional<LoginResponseEntity>> login(LoginRequestEntity request, bool newLogin) override
    {
        // The repository encrypts the request in place; it lives in this frame for the whole call.
        co_return co_await LoginApi::instance().login(request, newLogin);
    }
    QCoro::Task<bool> sendSmsCode(QString countryDialCode, QString phone) override
    {
        co_return co_await DeviceApi::instance().sendSmsCode(phone, countryDialCode);
    }
    QCoro::Task<std::optional<ShopOrderDetail>> shopOrderDetail() override
    {
        co_return co_await ShopConfigApi::instance().shopOrderDetailNet();
    }
    void shopOrderConfig(nlohmann::ordered_json body) override
    {
        // Not awaited by the login; the result is not looked at.
        [](nlohmann::ordered_json settings) -> QCoro::Task<> {
            co_await ShopConfigApi::instance().shopOrderConfig(std::move(settings));
        }(std::move(body));
    }

    QList<LoginRequestEntity> userList() override { return UserInfoManager::instance().userList(); }
    void removeUserInfoByIndex(int index) override { UserInfoManager::instance().removeUserInfoByIndex(index); }
    QCoro::Task<> saveUserInfo() override { co_await UserInfoManager::instance().saveUserInfo(); }
    void userListClear() override { UserInfoManager::instance().userListClear(); }
    void keepShopOrderDetail(const ShopOrderDetailInfo &detail) override
    {
        UserInfoManager &user = UserInfoManager::instance();
        user.setShopDetail(detail.shopDetail);
        user.setShopBusiConfigDto(detail.shopBusiConfigDto);
        user.setShopShifts(detail.shopShifts);
    }
    QString cashierOrderWay() override { return UserInfoManager::instance().cashierOrderWay; }
    void setCashierOrderWay(QString orderWay) override { UserInfoManager::instance().cashierOrderWay = orderWay; }
    // The temporary-goods flag is answered from the business configuration kept above
    // (ShopOrderRules::isAddTemporarySpu), so there is nothing to copy.
    void setAddTemporarySpu(QString) override {}

    int showLoadingDialog(QString text) override
    {
        DialogHandle handle;
        // A tap beside it does not close it; the login closes it through the handle.
        DialogUtils::showLoadingDialog(text, false, &handle);
        const int id = ++_lastLoading;
        _loading.insert(id, handle);
        return id;
    }
    void closeLoadingDialog(int id) override
    {
        const DialogHandle handle = _loading.take(id);
        handle.close();
    }
    QCoro::Task<> showIKnowAlertDialog(QString text, QString button) override
    {
        co_await DialogUtils::showIKnowAlertDialog(text, [](const DialogHandle &h) { h.close(); }, button);
    }
    QCoro::Task<bool> showAlertDialog(QString text) override
    {
        const std::optional<QVariant> answer =
            co_await DialogUtils::showAlertDialog(text, [](const DialogHandle &h) { h.close(true); });
        co_return answer && answer->toBool();
    }

    // Not awaited by the login page: the program ends at the end of it.
    void exitApp() override { Global::instance().exitApp(); }
    QCoro::Task<> cleanShopData() override { co_await ::cleanShopData(); }

    void clearStaffPermissionMenu() override { StaffPermissionMenuManager::instance().clearCacheMemoryMenuData(); }
    void updateStaffPermissionMenu(const QList<ResourceList> &resources) override
    {
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu(resources);
    }
    void setServiceAndMust(const QList<MustEatVoList> &mustEat) override
    {
        ServiceAndMustListLogic::to()->setServiceAndMust(ServiceAndMustListEntity{mustEat});
    }
    // Silent: a configuration that does not come keeps the one held and is only logged.
    QCoro::Task<> fetchMemberConfig() override
    {
        co_await MemberConfigNotifier::memberConfigProvider().fetchMemberConfig();
    }
    void clearMemberConfig() override { MemberConfigNotifier::memberConfigProvider().reset(); }
    void changeOrderWayHint(QString orderWay) override
    {
        QuickMealShopTrolleyTopWayHint::instance().changeDishesTableCodeValue(orderWay);
    }
    void deleteOldLogs() override { FileUtils::deleteLog(); }
    void checkUpdate(std::function<void()> continuation) override
    {
        AppVersionUpdateManager::Options options;
        options.showLoading = false;
        AppVersionUpdateManager::instance().checkUpdate(std::move(continuation), options);
    }
    QCoro::Task<> showSynDataDialog() override
    {
        DialogHandle handle;
        DialogPlacement placement;
        placement.handle = &handle;
        NoDialogInputs inputs;
        // The kind opens the dialog at once and completes when it has closed.
        QCoro::Task<> shown = DialogUtils::open(AppBarDialogs::synData, std::move(inputs), placement);
        if (ProgressDialogLogic *logic = handle.isValid() ? AppBarDialogs::openSynDataLogic() : nullptr) {
            QObject::connect(logic, &ProgressDialogLogic::closeRequested, logic, [handle] { handle.close(); });
            // The dialog's view starts the run once it is drawn; without the root view nothing
            // draws it, so the run starts here.
            if (AppToast::presenter() != &ToastOverlay::instance())
                logic->syncInfo();
        }
        co_await std::move(shown);
    }
    void startDeviceRegistration() override
    {
        AddDeviceManager::instance().startGetDeviceId();
        // The login settles the device id: the call-number screens restored at start move to it.
        if (ControllerRegistry::instance().contains(QStringLiteral("LargeScreenSocketLogic")))
            LargeScreenSocketLogic::to()->reconnectUnderDeviceId();
    }
    void setUsageReportUser(QString shopId) override
    {
        UsageReportManager::instance().client().setUser(shopId, PackageInfoUtils::version);
    }
    // Neither query is awaited: the home screen may open before the replies fill the caches.
    void queryCallNumberConfig() override
    {
        CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
        config.queryDefaultCallNumberConfig();
        config.queryCallNumberConfig();
    }
    // Not awaited: the screens get the numbers whenever the answer comes.
    void fetchMakingNumber() override { LargeScreenSocketLogic::to()->fetchMakingNumber(); }
    void startConnectionMonitor() override { ConnectionMonitorOrchestrator::instance().start(); }
    void refreshUsbPrinters() override { CacheService::instance().getUsbPrinter(); }
    void isOpenShift() override
    {
        // Not awaited: without an open shift the check opens the open-shift dialog itself.
        []() -> QCoro::Task<> { co_await CommonUtils::isOpenShift(); }();
    }
    void resumePendingPayments() override
    {
        // Not awaited: the notices come one after another over the home screen.
        []() -> QCoro::Task<> {
            co_await PaymentRecovery::resume();
            co_await MoneyActionRecovery::resume();
        }();
    }
    void fetchUnReadNoticeList() override
    {
        [](MessageCenterUnReadNoticeListNotifier *notices) -> QCoro::Task<> {
            co_await notices->fetchUnReadNoticeList(true);
        }(&MessageCenterUnReadNoticeListNotifier::instance());
    }

private:
    QHash<int, DialogHandle> _loading;
    int _lastLoading = 0;
};

} // namespace

LoginServices &appLoginServices()
{
    // Made at its first use and kept for the whole process.
    static AppLoginServices *services = new AppLoginServices();
    return *services;
}
