#include "global/app_seam_sources.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/provider/currency_symbol.h"
#include "global/sub_screen_senders.h"
#include "global/sub_window_manager.h"
#include "intl/messages_controller.h"
#include "net/bad_certification_http_overrides.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/network_repository.h"
#include "net/real_ip_collector.h"
#include "net/request_identity.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/money_unit.h"
#include "pub/image/image_disk_cache.h"
#include "packages/device_identity/device_identity_environment.h"
#include "packages/device_identity/device_info_method_channel.h"
#include "pub/log/log_config.h"
#include "pub/log/log_work.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/country_code_notifier.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/common_utils.h"
#include "utils/device_info_util.h"
#include "utils/locale_utils.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

namespace {

std::optional<LocaleCode> interfaceLocale()
{
    MessagesController &messages = MessagesController::instance();
    const QString language = messages.languageCode();
    if (language.isEmpty())
        return std::nullopt;
    return LocaleCode{language, messages.countryCode()};
}

// Version and build number of the build, the device's system version once the identity is read,
// and the language tag of the interface language (it follows a language switch).
class ProgramRequestIdentity final : public RequestIdentity {
public:
    QString osVersion() const override { return DeviceInfoUtil::instance().osVersion; }
    QString acceptLanguage() const override { return LocaleUtils::getAcceptLanguage(interfaceLocale()); }
};

// The repository's country list behind the dial-code selector.
class RepositoryCountryList final : public CountryListSource {
public:
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override
    {
        co_return co_await NetworkRepository::instance().listAvailableCountries();
    }
};

// Pictures and other loads of the QML engine keep every certificate check and log the failures
// like the request pipeline does; pictures are kept in the image disk cache.
class CheckedNetworkAccessFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        auto *nam = new QNetworkAccessManager(parent);
        BadCertificationHttpOverrides::attach(nam);
        ImageDiskCache::attach(nam);
        return nam;
    }
};

QCoro::Task<> dismissAllDialogs()
{
    OverlayManager::instance().closeAll();
    AppNavigator &navigator = AppNavigator::instance();
    QList<int> dialogs;
    for (const NavEntry &entry : navigator.stack())
        if (entry.dialog)
            dialogs.append(entry.id);
    // Top first, so that every dialog is closed by its own handle.
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it)
        navigator.closeDialog(*it);
    co_return;
}

void showSubBannerPage() { sub_screen::showSubBannerPage(); }

// The log header names the platform from the first file of a start on: until the identity has
// been collected it reads the system information itself.
class StartLogDeviceInfo final : public LogDeviceInfoProvider {
public:
    QString osVersion() const override
    {
        const QString known = DeviceInfoUtil::instance().osVersion;
        return known == unknown() && early() ? early()->productName : known;
    }
    QString platform() const override
    {
        const QString known = DeviceInfoUtil::instance().appOs;
        return known == unknown() && early() ? DeviceInfoMethodChannel::appOsOf(*early()) : known;
    }
    QString deviceInfo() const override { return DeviceInfoUtil::instance().deviceDetail; }

private:
    static QString unknown() { return QStringLiteral("unKnow"); }
    static const std::optional<SystemInfo> &early()
    {
        static const std::optional<SystemInfo> info = []() -> std::optional<SystemInfo> {
            auto read = DeviceIdentityEnvironment::current().hardware().systemInfo();
            return read ? std::optional<SystemInfo>(*read) : std::nullopt;
        }();
        return info;
    }
};

} // namespace

void AppSeamSources::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    static ProgramRequestIdentity identity;
    RequestIdentity::install(&identity);
    // After the identity's own provider, which it installs when first made.
    static StartLogDeviceInfo logDeviceInfo;
    DeviceInfoUtil::instance();
    LogConfig::setDeviceInfoProvider(&logDeviceInfo);

    // One money rule for every helper: the shop configuration's decimal display.
    MoneyUnit::setAutoMoneyUnitProvider([] { return ShopManager::instance().isAutoMoneyUnit(); });
    CurrencySymbol::setFormatter([](qint64 fen) { return IntFormating::currencyFormatWithDef(fen); });
    // The customer screen hears the currency symbol and the interface language.
    sub_screen::installSenders();

    // ShopManager answers from the configuration and payment methods the session loaded.
    ShopManager::setConfigSource([] { return UserInfoManager::instance().shopBusiConfigDto(); });
    ShopManager::setPaymentsSource([] {
        QList<PayTypeInfo> out;
        for (const auto &p : *CommonDataManager::instance().shopPaymentList())
            if (p)
                out.append(*p);
        return out;
    });
    ShopManager::setLocaleSource([] { return interfaceLocale(); });

    CountryCodeNotifier::setDefaultSource(std::make_shared<RepositoryCountryList>());

    RealIpCollector::instance()._mqttHost = [] { return MqttConfig::server(); };

    // The shared state follows the published MQTT connection state.
    QObject::connect(&mqttStateNotifierProvider(), &MqttConnectStateNotifier::stateChanged,
                     &mqttStateNotifierProvider(), [] {
                         CommonDataManager::instance().updateMqttConnectChangeEvent(
                             mqttStateNotifierProvider().state());
                     });
    CommonDataManager::instance().updateMqttConnectChangeEvent(mqttStateNotifierProvider().state());

    CommonUtils::ClearSteps &steps = CommonUtils::clearSteps();
    if (!steps.showSubBannerPage)
        steps.showSubBannerPage = &showSubBannerPage;
    if (!steps.dismissAllDialogs)
        steps.dismissAllDialogs = &dismissAllDialogs;
}

void AppSeamSources::prepareEngine(QQmlEngine &engine)
{
    static CheckedNetworkAccessFactory factory;
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&factory);
}
