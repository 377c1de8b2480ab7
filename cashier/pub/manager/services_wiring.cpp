#include "pub/manager/services_wiring.h"

#include "net/repository_hooks.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/ext/money_unit.h"
#include "pub/log/log_helper.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "utils/common_utils.h"
#include "utils/device_info_util.h"

void ServicesWiring::installRepositoryAnswers()
{
    RepositoryHooks &hooks = RepositoryHooks::instance();
    hooks.loginResponse = [] { return UserInfoManager::instance().loginResponse(); };
    hooks.saveLoginInfo = [](const LoginResponseEntity &r) { UserInfoManager::instance().saveLoginInfo(r); };
    hooks.addUserInfo = [](const LoginRequestEntity &e) { UserInfoManager::instance().addUserInfo(e); };
    hooks.reportUSBPrinterInfo = [] { CacheService::instance().reportUSBPrinterInfo(); };
    hooks.shopDetail = [] { return UserInfoManager::instance().shopDetail(); };
    hooks.businessConfig = [] { return UserInfoManager::instance().shopBusiConfigDto(); };
    DeviceInfoUtil::setLoggedInShopIdProvider([] { return UserInfoManager::instance().shopId().value_or(QString()); });
    // The cart and payment records take their shop and merchant ids from the login and ask the goods
    // cache about missing choices.
    CartRecordHooks &cartRecords = CartRecordHooks::instance();
    cartRecords.loginResponse = [] { return UserInfoManager::instance().loginResponse(); };
    cartRecords.goodsDetail = [](const std::optional<QString> &spuId) {
        return CacheService::instance().queryGoodsDetailByMap(spuId);
    };
}

void ServicesWiring::installClearSteps()
{
    CommonUtils::ClearSteps &steps = CommonUtils::clearSteps();
    steps.saveIsLogin = [](bool isLogin) { CommonDataManager::instance().saveIsLogin(isLogin); };
    steps.disposeDeviceRegistration = [] { AddDeviceManager::instance().dispose(); };
    steps.clearGoodsCache = [] { CacheService::instance().clear(); };
}

void ServicesWiring::install()
{
    // The session services call the program's step table, which the features above fill.
    SessionHooks::install(&SessionSteps::hooks());
    // The logged-in user's record, the remembered users and the USB report after a login.
    installRepositoryAnswers();
    installClearSteps();
    // The shop's business mode and interface language come from the shop configuration.
    RepositoryHooks &repository = RepositoryHooks::instance();
    repository.isDinnerMode = [] {
        return ShopManager::instance()._shopBusinessModeType == ShopBusinessModeType::dinner;
    };
    repository.language = [] { return ShopManager::instance().getLanguage(); };
    // The log mail names the logged-in shop.
    LogHelper::setShopProvider([]() -> std::optional<LogHelper::ShopIdentity> {
        const auto &detail = UserInfoManager::instance().shopDetail();
        if (!detail)
            return std::nullopt;
        return LogHelper::ShopIdentity{detail->shopName.value_or(QString()), detail->shopId.value_or(QString())};
    });
    // One money rule for every helper: the shop configuration's decimal display.
    MoneyUnit::setAutoMoneyUnitProvider([] { return ShopManager::instance().isAutoMoneyUnit(); });
    // ShopManager answers from the configuration and payment methods the session loaded.
    ShopManager::setConfigSource([] { return UserInfoManager::instance().shopBusiConfigDto(); });
    ShopManager::setPaymentsSource([] {
        QList<PayTypeInfo> out;
        for (const auto &p : *CommonDataManager::instance().shopPaymentList())
            if (p)
                out.append(*p);
        return out;
    });
}
