// The program's own wiring, built as the program builds it (AppStart::installServices and the
// start steps), with only the outside world faked: the merchant server on loopback, the machine's
// hardware, and the clock.

#include "event_wait.h"
#include "fake_clock.h"
#include "fake_device_identity_environment.h"
#include "fake_lan_address.h"
#include "fake_merchant_server.h"
#include "log_capture.h"
#include "temp_home.h"
#include "test_certificates.h"

#include "pub/widget/navigation/app_navigator.h"
#include "global/app_seam_sources.h"
#include "global/app_start.h"
#include "pub/provider/currency_symbol.h"
#include "global/global.h"
#include "intl/messages_controller.h"
#include "pub/widget/area_select_logic.h"
#include "net/apis.h"
#include "net/bad_certification_http_overrides.h"
#include "pub/image/image_disk_cache.h"
#include "pub/image/image_utils.h"
#include "net/base_url_manager.h"
#include "net/net_settings.h"
#include "net/local/local_repository.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/repository/device_api.h"
#include "net/real_ip_collector.h"
#include "net/request_identity.h"
#include "net/token_manager.h"
#include "pub/entity/base/record_io.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/manager/app_version_update_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/common_utils.h"
#include "utils/device_info_util.h"
#include "utils/package_info_utils.h"
#include "recording_toast_presenter.h"
#include "small_disk.h"
#include "net/local/sp_manager.h"
#include "intl/messages.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

constexpr auto countriesPath = "shop/basedataManage/v1/listAvailableCountries";
constexpr auto versionPath = "shop/busiConfig/v1/queryVersion";
constexpr auto addDevicePath = "shop/busiConfig/v1/addDevice";
constexpr auto printersPath = "shop/busiConfig/v1/listPrintDevice";
constexpr auto deviceInfoPath = "shop/busiConfig/v1/deviceInfo";
constexpr auto voucherPath = "shop/tessaryBusi/v1/verificationCouponFirstList";

// Runs the event loop until the condition holds or the time is up, so replies and timers can
// arrive meanwhile; a false result means the time ran out.
bool until(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    return waitForEvents(condition, timeoutMs);
}

// Starts the program anew for each test, against a fake server, clock and machine. The managers it
// reaches through instance() are singletons that outlive the fixture, so a test that changes one
// of them often puts the value back at its end. If an ASSERT in SetUp fails, the test body is
// skipped but TearDown still runs.
class ProgramWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the services are installed, so that whatever they read or schedule during
        // the start already uses the fake clock.
        AppClock::setSource(&clock);
        TestCertificates::trustTestCa();
        // The server has to be listening before the deployment file is written, because its base
        // URL goes into that file.
        ASSERT_TRUE(server.listen()) << TestCertificates::lastError().toStdString();
        // The shop's deployment file points the production server at the fake one.
        confPath = home.path() + QStringLiteral("/cashier.conf");
        QFile conf(confPath);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[server]\nbase_url_pro=" + server.baseUrl().toUtf8() + "\n");
        conf.close();
        // Set before AppStart runs, so the start finds the deployment file; the first test
        // confirms this by comparing the resulting base URL with the fake server's.
        qputenv("CASHIER_CONF", confPath.toUtf8());

        // These values reappear joined in the log header: platform name, product name, major
        // version and build number, separated by underscores.
        hardware().info.productName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        hardware().info.productId = QStringLiteral("debian-12");
        hardware().info.platformName = QStringLiteral("Linux");
        hardware().info.majorVersion = QStringLiteral("6");
        hardware().info.buildNumber = QStringLiteral("6.1.0-18-amd64");
        hardware().info.machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
        hardware().platformId = QStringLiteral("platform-1");

        // The services go in before the start steps run, since the steps rely on them.
        AppStart::installServices();
        AppStart start(AppStart::Options{{}, true, QStringLiteral("cashier-wiring-test"),
                                         [this](const QString &text, bool) { startLog << text; }});
        // waitFor runs the event loop until the start coroutine ends. Any outcome other than the
        // main window stops the test here, before there is a route stack to work with.
        ASSERT_EQ(QCoro::waitFor(start.start()), AppStart::Outcome::mainWindow);
        // The main window's route stack, as the root view starts it.
        AppNavigator::instance().start(QStringLiteral("/login"));
    }

    void TearDown() override
    {
        // Dialogs and device registration are shut down while the fake server and clock still
        // exist, since their timers and requests could otherwise reach destroyed fixture members.
        OverlayManager::instance().closeAll();
        AddDeviceManager::instance().dispose();
        qunsetenv("CASHIER_CONF");
        // The source points at a fixture member, so it must be cleared before the fixture is
        // destroyed or the program would keep a dangling pointer.
        AppClock::setSource(nullptr);
    }

    FakeHardwareInfo &hardware() { return identity.fakeHardware; }

    QList<CapturedRequest> requestsTo(const char *path) const { return server.requestsTo(QString::fromLatin1(path)); }

    // Members are destroyed in reverse order, so the temporary home, declared first, outlives the
    // fakes and the log capture that follow it.
    TempHome home;
    FakeClock clock;
    FakeDeviceIdentityEnvironment identity;
    FakeMerchantServer server;
    LogCapture log;
    QString confPath;
    QStringList startLog;
};

} // namespace

// The request headers come from the build, the device and the interface language, and follow a
// language switch.
TEST_F(ProgramWiringTest, requestHeadersComeFromTheBuildTheDeviceAndTheInterfaceLanguage)
{
    // Holds only if the deployment file was read, because the fake server's address is known
    // nowhere else.
    EXPECT_EQ(Apis::baseUrl(), server.baseUrl());
    TokenManager::instance().accessToken = QStringLiteral("token-1");
    server.setReply(QString::fromLatin1(countriesPath), FakeReply::envelope(QStringLiteral("00")));
    const QString osVersion = DeviceInfoUtil::instance().osVersion;
    // Keeps the header comparison below meaningful: if the version were unKnow on both sides, they
    // would still match.
    EXPECT_NE(osVersion, QStringLiteral("unKnow"));

    struct Case {
        const char *language;
        const char *country;
        const char *acceptLanguage;
    };
    // The third case shows that the header is not simply language and country joined: zh with TW
    // gains the script part and becomes zh-Hant-TW.
    for (const Case &c : {Case{"zh", "CN", "zh-CN"}, Case{"en", "US", "en-US"}, Case{"zh", "TW", "zh-Hant-TW"}}) {
        MessagesController::instance().changeLanguage(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        // The server keeps earlier requests, so the check is relative: one call must add exactly
        // one request, and the newest one carries the headers of this language.
        const int before = int(requestsTo(countriesPath).size());
        QCoro::waitFor(DeviceApi::instance().listAvailableCountries());
        const auto sent = requestsTo(countriesPath);
        ASSERT_EQ(int(sent.size()), before + 1) << c.acceptLanguage;
        const CapturedRequest &r = sent.back();
        EXPECT_EQ(r.header("Accept-Language"), QByteArray(c.acceptLanguage));
        // The version 1.0.0 followed by the build number 1, the same two values the log header
        // shows separately further down.
        EXPECT_EQ(r.header("appVersion"), QByteArray("1.0.0.1"));
        // The prefix is fixed text: it is windows_ here too, although the fake hardware describes
        // a Linux machine.
        EXPECT_EQ(r.header("appOsVersion"), ("windows_" + osVersion).toUtf8());
    }
    // The same version and build number on the login page and in the log header, whose platform
    // is named from the first file of the start on.
    EXPECT_EQ(RequestIdentity::instance().appVersion(), QStringLiteral("1.0.0.1"));
    const QStringList versions = log.matching(QStringLiteral("║ buildNumber:"));
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(versions.isEmpty());
    for (const QString &line : versions)
        EXPECT_TRUE(line.contains(QStringLiteral("║ buildNumber:1║ version:1.0.0"))) << line.toStdString();
    const QStringList platforms = log.matching(QStringLiteral("║ platform:"));
    ASSERT_FALSE(platforms.isEmpty());
    for (const QString &line : platforms)
        EXPECT_TRUE(line.endsWith(QStringLiteral("platform:Linux_Debian GNU/Linux 12 (bookworm)_6_6.1.0-18-amd64")))
            << line.toStdString();
    // The token lives in a singleton and would otherwise go out with the requests of later tests.
    TokenManager::instance().accessToken.clear();
}

// One money rule for every helper: the shop's decimal display.
TEST_F(ProgramWiringTest, moneyTextFollowsTheShopsDecimalSetting)
{
    ShopManager &shop = ShopManager::instance();
    struct Case {
        const char *decimalPoint;
        const char *text;
    };
    // Amounts are in hundredths: 1250 is 12.50. Setting 1 drops the trailing zero and gives 12.5,
    // while 0 keeps both decimals.
    for (const Case &c : {Case{"1", "12.5"}, Case{"0", "12.50"}}) {
        shop.decimalPoint = QString::fromLatin1(c.decimalPoint);
        EXPECT_EQ(IntFormating::currencyFormatWithDef(1250), QString::fromLatin1(c.text)) << c.decimalPoint;
        // The second helper must give the same digits with the currency symbol in front, which
        // shows that both follow the one setting.
        EXPECT_EQ(CurrencySymbol::instance().getMoneyStr(1250), QStringLiteral("￥") + QString::fromLatin1(c.text));
    }
    // Leaves the shop on the trimmed form for the tests that follow.
    shop.decimalPoint = QStringLiteral("1");
}

// The broker environment follows the merchant API's base URL of this run, and the address
// collector resolves that broker.
TEST_F(ProgramWiringTest, theBrokerIsChosenByTheBaseUrl)
{
    const MqttDeploymentSettings &brokers = MqttDeploymentSettings::current();
    struct Case {
        const char *environment;
        const MqttBrokerEnvironment &broker;
        bool newInstance;
    };
    // PRE shares the production broker, and HK is the one case that is not a new instance.
    // Checking the instance id and the flag as well as the host catches a mix-up between
    // environments.
    for (const Case &c : {Case{"PRO", brokers.production, true}, Case{"PRE", brokers.production, true},
                          Case{"HK", brokers.hongKong, false}, Case{"FAT", brokers.test, true}}) {
        // The environment name is turned into a base URL first and the broker is then derived from
        // that URL. For PRO it is the fake server's address from the deployment file, so the
        // choice cannot rest on a built-in production address.
        QCoro::waitFor(BaseUrlManager::instance().setBaseUrl(Apis::environmentBaseUrl(QString::fromLatin1(c.environment))));
        EXPECT_EQ(MqttConfig::instanceID(), c.broker.instanceId) << c.environment;
        EXPECT_EQ(MqttConfig::server(), c.broker.effectiveHost()) << c.environment;
        EXPECT_EQ(MqttConfig::isNewInstance(), c.newInstance) << c.environment;
        // The collector works out the host on its own call path, so it is compared with the same
        // broker and must not lag behind after a switch.
        EXPECT_EQ(RealIpCollector::instance()._mqttHost(), c.broker.effectiveHost()) << c.environment;
    }
}

// The shared state keeps the published MQTT state itself.
TEST_F(ProgramWiringTest, theSharedStateFollowsTheMqttConnectionState)
{
    MqttConnectStateUtils::changeMqttState(MqttConnectState{true, QStringLiteral("已连接")});
    // Compares the whole state, text included, so copying just the connected flag would not be
    // enough.
    EXPECT_EQ(CommonDataManager::instance().mqttConnectState(), (MqttConnectState{true, QStringLiteral("已连接")}));
    // A default-constructed state means disconnected, so publishing it must undo the connection
    // above.
    MqttConnectStateUtils::changeMqttState(MqttConnectState{});
    EXPECT_FALSE(CommonDataManager::instance().mqttConnectState().isConnect);
}

// The start-up starts the app-wide timer: the title-bar clock runs on the clock, in the
// interface language's date form.
TEST_F(ProgramWiringTest, theGlobalTimerRunsAndTheClockFollowsTheLanguage)
{
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    // Nothing in the test starts the timer; that it runs is the result of SetUp alone.
    ASSERT_TRUE(timer.isRunning());
    MessagesController::instance().changeLanguage(QStringLiteral("zh"), QStringLiteral("CN"));
    // The fake clock begins at 10:00:00, so one step of 1000 ms gives 10:00:01 without real
    // waiting.
    clock.advance(1000);
    EXPECT_EQ(timer.clockText(), QStringLiteral("2026-12-15 10:00:01"));
    MessagesController::instance().changeLanguage(QStringLiteral("en"), QStringLiteral("US"));
    // The clock moves on after the language switch so that a tick rebuilds the text: the second
    // advance gives 10:00:02, now with month and day before the year.
    clock.advance(1000);
    EXPECT_EQ(timer.clockText(), QStringLiteral("12-15-2026 10:00:02"));
    // The switch also changes Qt's default locale, which code formatting through QLocale() depends
    // on.
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
}

// The logout clean-up closes every dialog and overlay and puts the customer screen on its banner.
TEST_F(ProgramWiringTest, logoutClosesEveryDialog)
{
    AppNavigator &navigator = AppNavigator::instance();
    // The same dialog is opened twice on purpose. The two entries have separate ids, so closing
    // just the top one or matching by source once would leave the other behind.
    const int first = navigator.showDialog(QUrl(QStringLiteral("qrc:/Cashier/Kit/pub/widget/dialog/PendingDialog.qml")));
    const int second = navigator.showDialog(QUrl(QStringLiteral("qrc:/Cashier/Kit/pub/widget/dialog/PendingDialog.qml")));
    // Overlays are counted by their own manager and not on the navigator's stack, so the clean-up
    // has to empty both.
    OverlayManager::instance().show(QUrl(QStringLiteral("qrc:/Cashier/Kit/pub/widget/dialog/PendingDialog.qml")), {}, {});
    ASSERT_TRUE(navigator.contains(first) && navigator.contains(second));
    ASSERT_EQ(OverlayManager::instance().count(), 1);

    QCoro::waitFor(CommonUtils::clear());
    EXPECT_FALSE(navigator.contains(first));
    EXPECT_FALSE(navigator.contains(second));
    // The root route from SetUp stays: the clean-up removes what lies on top of it without
    // navigating away.
    EXPECT_EQ(navigator.names(), QStringList{QStringLiteral("/login")});
    EXPECT_EQ(OverlayManager::instance().count(), 0);
    EXPECT_EQ(log.matching(QStringLiteral("showSubBannerPage:currencySymbol:￥")).size(), 1);
    // A line with this prefix reports a hook that was not installed. Its absence shows that the
    // clean-up ran through the steps set up by the start and did not skip them.
    EXPECT_TRUE(log.matching(QStringLiteral("未安装: CommonUtils.clearSteps")).isEmpty());
}

// Settings the disk cannot take: the cashier is told once, in words, that changes are not kept.
TEST_F(ProgramWiringTest, aFullDiskIsToldOnceThatSettingsAreNotKept)
{
    // The small disk is mounted on the folder where the settings are stored, so filling it affects
    // their writes and leaves the machine's real disk alone.
    SmallDisk disk(TempHome::supportDir(), 64);
    // Mounting may not be possible on the machine running the test, which is a reason to skip and
    // not a failure.
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk cannot be mounted here (" << disk.error.toStdString() << ")";
    RecordingToastPresenter toasts;
    // A first write has to succeed without a toast; that ties the failures below to the full disk
    // and not to a store that never worked.
    ASSERT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopName"), QStringLiteral("小店"))), std::optional<bool>(true));
    EXPECT_TRUE(toasts.toasts.empty());
    disk.fill();
    // Each value takes about 27 KB as UTF-8, and the two differ in length and character, so the
    // second write is a real change and a second chance for a repeated toast.
    for (const QString &value : {QString(9000, u'店'), QString(9001, u'铺')})
        EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopName"), value)), std::optional<bool>(false));
    // Lets queued work run before counting, so a late toast is seen and so is an unwanted second
    // one.
    QCoreApplication::processEvents();
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text("settings_not_saved"));
    // If the text were missing, both sides of the comparison above could be empty and still agree.
    EXPECT_FALSE(toasts.toasts.front().message.isEmpty());
}

// A forced update opens the update dialog even when the server does not ask for the prompt.
TEST_F(ProgramWiringTest, aForcedUpdateAlwaysShowsTheUpdateDialog)
{
    struct Case {
        const char *forceUpdate;
        bool dialog;
    };
    // The order matters: the case without a dialog leaves just the login route on the stack, so
    // the second case can recognise its dialog by a stack of two. In reverse, the open dialog
    // would still be there.
    for (const Case &c : {Case{"0", false}, Case{"1", true}}) {
        // Version 9.0.0 is above the running 1.0.0 and toastUpdate stays 0, so the two cases
        // differ in forceUpdate alone.
        server.setReply(QString::fromLatin1(versionPath),
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            Json{{"detail",
                                                  {{"versionName", "9.0.0"}, {"toastUpdate", "0"},
                                                   {"forceUpdate", c.forceUpdate}, {"newUrl", "https://dl.example/x.exe"},
                                                   {"updateDesc", "new"}}}}));
        // Counts the calls of the continuation, so being called twice would fail just as being
        // skipped does.
        int done = 0;
        QCoro::waitFor(AppVersionUpdateManager::instance().checkUpdate([&done] { ++done; },
                                                                       AppVersionUpdateManager::Options{false, false, false}));
        const QList<NavEntry> &stack = AppNavigator::instance().stack();
        // Two entries are the login route and one dialog on top; an ordinary page pushed there
        // would not count.
        const bool shown = stack.size() == 2 && stack.back().dialog;
        EXPECT_EQ(shown, c.dialog) << c.forceUpdate;
        // Without a dialog the login goes on at once; a forced update holds it.
        EXPECT_EQ(done, c.dialog ? 0 : 1) << c.forceUpdate;
        if (shown) { // the update dialog with the record's values
            EXPECT_TRUE(stack.back().source.path().endsWith(QStringLiteral("/UpdateManagerDialog.qml")))
                << stack.back().source.toString().toStdString();
            EXPECT_EQ(stack.back().arguments.value(QStringLiteral("newUrl")),
                      QVariant(QStringLiteral("https://dl.example/x.exe")));
        }
    }
}

// Tapping the dial code opens the server's countries.
TEST_F(ProgramWiringTest, theCountryMenuOpensWithTheServersCountries)
{
    server.setReply(QString::fromLatin1(countriesPath),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        Json{{"countryVoList",
                                              Json::array({{{"countryCode", "CN"}, {"countryName", "中国"}, {"countryDialCode", "86"}},
                                                           {{"countryCode", "HK"}, {"countryName", "中国香港"}, {"countryDialCode", "852"}}})}}));
    AreaSelectLogic selector;
    // Before the list has arrived the menu must stay shut, since it would have no rows to show.
    EXPECT_FALSE(selector.canOpen());
    selector.load();
    // load() does not hand back the list, so the test waits for the state the menu itself depends
    // on.
    ASSERT_TRUE(until([&] { return selector.canOpen(); }));
    const QVariantList rows = selector.countries();
    // Stops here on a wrong count, because the next line reads the second row by index.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("countryName")), QVariant(QStringLiteral("中国香港")));
    // The count covers the whole life of this fixture, so neither the start nor repeated canOpen()
    // calls may have fetched the list.
    EXPECT_EQ(requestsTo(countriesPath).size(), 1);
}

// The shop's configuration questions read what the session loaded.
TEST_F(ProgramWiringTest, shopConfigurationQuestionsReadTheLoadedConfiguration)
{
    ShopManager &shop = ShopManager::instance();
    // With no configuration loaded, the questions must answer no or nothing instead of failing.
    EXPECT_FALSE(shop.isOpenAABill());
    EXPECT_FALSE(shop.getMemberInfo());

    // The flags arrive as the strings 1 and 0, as the server sends them, and are read through the
    // program's own record reader so that the field names are tested too. Invoicing is 0 while the
    // rest are 1, so an answer of yes to everything would not pass.
    auto config = entity::RecordIo::readAs<ShopBusiConfigDto>(
        Json{{"isOpenAABill", "1"}, {"reverseFlag", "1"}, {"electronicInvoice", "0"}, {"autoOpenTable", "1"}}, false);
    ASSERT_TRUE(config);
    UserInfoManager::instance().setShopBusiConfigDto(*config);
    PayTypeInfo member;
    member.paymentType = QStringLiteral("3");
    member.paymentName = QStringLiteral("会员支付");
    // The member payment comes from the shared payment list and not from the configuration, so
    // both sources have to be filled.
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::share({member}));

    EXPECT_TRUE(shop.isOpenAABill());
    EXPECT_TRUE(shop.isEnableReverseOrder());
    EXPECT_TRUE(shop.isAutoOpenTable());
    EXPECT_FALSE(shop.isOpenInvoice());
    // Checked before the pointer-like result is used on the next line.
    ASSERT_TRUE(shop.getMemberInfo());
    EXPECT_EQ(shop.getMemberInfo()->paymentName, QStringLiteral("会员支付"));
    // The configuration sits in a singleton; clearing it keeps these settings from reaching a
    // later test.
    UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
}

// A logout while the registration reloads the printer list ends that registration: no device
// bindings, no kitchen-display server, no vouchers of the old shop.
TEST_F(ProgramWiringTest, aLogoutDuringThePrinterReloadEndsTheRegistration)
{
    // Gives the registration a fake network address, so it does not depend on the interfaces of
    // the machine running the test.
    useFakeLanAddress(true);
    server.setReply(QString::fromLatin1(addDevicePath),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json{{"detail", {{"deviceId", "C-7"}}}}));
    // The server receives this request but keeps back the answer until releaseHeld(). That holds
    // the registration at a known point, in which the logout can take place.
    server.setReply(QString::fromLatin1(printersPath),
                    FakeReply::held(FakeReply::envelope(
                        QStringLiteral("00"), QString(),
                        Json{{"rows", Json::array({{{"deviceId", "usb-1"}, {"connectType", "2"}}})}})));
    // This answer and the voucher one below are real data on purpose. A registration that went on
    // after the logout would then change the bindings and the voucher cache, and the checks at the
    // end would notice.
    server.setReply(QString::fromLatin1(deviceInfoPath),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        Json{{"detail", {{"bindPrintType", "1"}, {"takeoutType", "1"}}}}));
    server.setReply(QString::fromLatin1(voucherPath),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        Json{{"rows", Json::array({{{"verificationRecordId", "V1"}, {"tableId", "T1"}}})}}));

    AddDeviceManager &devices = AddDeviceManager::instance();
    devices.startGetDeviceId();
    // One held request means the registration has passed the device step and now waits for the
    // printers.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(localRepository().getCashierId(), QStringLiteral("C-7"));

    // The user logs out while the printer list is on its way.
    UserInfoManager::instance().loginOutClear();
    // The whole clean-up ends before the printer answer is released, so the registration wakes up
    // to a session that is already gone.
    QCoro::waitFor(CommonUtils::clear());
    server.releaseHeld();
    // Waits for the log line with which the registration ends itself. Without this signal, the
    // empty results below could just mean that it had not resumed yet.
    ASSERT_TRUE(until([&] { return !log.matching(QStringLiteral("设备注册后已退出登录")).isEmpty(); }));
    // Moves past both the MQTT start delay and the registration interval, so a timer left over
    // from the old session would fire now and show up in the checks.
    clock.advance(AddDeviceManager::mqttStartDelayMs + AddDeviceManager::registerIntervalMs);
    QCoreApplication::processEvents();

    EXPECT_TRUE(requestsTo(deviceInfoPath).isEmpty());
    EXPECT_TRUE(requestsTo(voucherPath).isEmpty());
    EXPECT_TRUE(devices.bindPrintType.isEmpty());
    EXPECT_TRUE(CacheService::instance().couponListWithTable().isEmpty());
    // The one request is from before the logout; a second would mean the registration had been
    // started again.
    EXPECT_EQ(requestsTo(addDevicePath).size(), 1);
    // The fake address is a global switch, so it has to be turned back for later tests.
    useSystemLanAddress();
}

// Every seam the program uses is installed by its start.
TEST_F(ProgramWiringTest, theStartLeavesNoSeamUnset)
{
    // The results of these calls do not matter. They are made because a hook that was not
    // installed reports itself in the log when it is used.
    ShopManager::instance().isOpenAABill();
    ShopManager::instance().getMemberInfo();
    CurrencySymbol::instance().getMoneyStr(100);
    IntFormating::currencyFormatWithDef(100);
    QCoro::waitFor(CommonUtils::clear());
    // Covers the start as well as the calls above, because the capture has existed since before
    // SetUp. An empty list passes too: the exception below is allowed, not required.
    const QStringList unset = log.matching(QStringLiteral("未安装: "));
    // The barcode-scan dispatcher is the one start step whose owner has not been built.
    for (const QString &line : unset)
        EXPECT_TRUE(line.contains(QStringLiteral("Global.InitSteps.globalScan"))) << line.toStdString();
}

// Pictures the QML engine loads are kept in the image disk cache; one that would not fit on the
// disk is not kept and empties the cache; a failed load is logged with its address.
TEST_F(ProgramWiringTest, theQmlEnginesPicturesGoThroughTheImageDiskCache)
{
    // A separate server keeps the picture traffic apart from the merchant requests of the start.
    FakeMerchantServer pictures;
    ASSERT_TRUE(pictures.listen());
    // The body is 2048 filler bytes and not a real picture. Nothing here decodes it, and its size
    // is what the free-space check below depends on.
    FakeReply picture = FakeReply::withStatus(200, QByteArray(2048, 'p'));
    // The max-age of 86400 seconds, one day, marks the answer as cacheable for Qt's network cache.
    picture.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=86400"}};
    pictures.setReply(QStringLiteral("img/a.png"), picture);
    pictures.setReply(QStringLiteral("img/b.png"), picture);
    pictures.setDefaultReply(FakeReply::withStatus(404));

    QQmlEngine engine;
    // Has to come before networkAccessManager(), since the engine creates its manager on the first
    // request for it and keeps that one.
    AppSeamSources::prepareEngine(engine);
    QNetworkAccessManager *nam = engine.networkAccessManager();
    ASSERT_NE(nam, nullptr);
    ASSERT_NE(nam->cache(), nullptr);
    const auto load = [&](const QString &path) {
        QNetworkReply *reply = nam->get(QNetworkRequest(QUrl(pictures.url(path))));
        EXPECT_TRUE(until([&] { return reply->isFinished(); })) << path.toStdString();
        // Gives handlers queued behind the end of the load a chance to run, so their cache entries
        // and log lines exist when the caller checks them.
        QCoreApplication::processEvents();
        // Read before the reply is handed to deleteLater(), after which the pointer must not be
        // relied on.
        const QNetworkReply::NetworkError error = reply->error();
        reply->deleteLater();
        return error;
    };
    const QString a = pictures.url(QStringLiteral("img/a.png"));
    EXPECT_EQ(load(QStringLiteral("img/a.png")), QNetworkReply::NoError);
    EXPECT_TRUE(nam->cache()->metaData(QUrl(a)).isValid());
    // The entry must also be on the disk, in the folder the rest of the image code uses; valid
    // metadata alone would not show where it is kept.
    EXPECT_FALSE(QDir(ImageUtils::cacheDirectory()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));

    // The disk has less room than the picture needs.
    ImageDiskCache::setFreeSpace([](const QString &) { return qint64(1024); });
    // This picture has an address not loaded before, so it must be fetched and stored. With 1024
    // bytes reported free and 2048 needed, it cannot be kept.
    const QString b = pictures.url(QStringLiteral("img/b.png"));
    EXPECT_EQ(load(QStringLiteral("img/b.png")), QNetworkReply::NoError) << "the picture still shows";
    // Waits for the clean-up to report its end before the folder is examined.
    ASSERT_TRUE(until([&] { return !log.matching(QStringLiteral("已清理图片缓存以释放磁盘空间")).isEmpty(); }));
    EXPECT_EQ(log.matching(QStringLiteral("磁盘空间不足，无法缓存图片：") + b + QStringLiteral(", 错误码：28")).size(), 1);
    // The folder itself is gone, and with it the first picture, which had been stored without
    // trouble.
    EXPECT_FALSE(QDir(ImageUtils::cacheDirectory()).exists()) << "the cache was emptied";
    // Removes the replaced measurement, which is static and would otherwise make the disk look
    // nearly full to later tests.
    ImageDiskCache::setFreeSpace({});

    // Falls to the server's default 404 reply, which Qt reports as ContentNotFoundError.
    EXPECT_EQ(load(QStringLiteral("img/missing.png")), QNetworkReply::ContentNotFoundError);
    ASSERT_TRUE(until([&] { return !log.matching(QStringLiteral("图片加载失败：")).isEmpty(); }));
    EXPECT_TRUE(log.matching(QStringLiteral("图片加载失败：")).first().contains(
        QStringLiteral(", URL: ") + pictures.url(QStringLiteral("img/missing.png"))));
}

// What the QML engine loads (pictures) keeps the certificate checks and logs a rejected one like
// the request pipeline does.
TEST_F(ProgramWiringTest, theQmlEnginesLoadsKeepTheCertificatePolicy)
{
    // The device's certificate switch is off (as the start reads it).
    NetSettings::instance().write(QStringLiteral("sp_bad_certification"), false);
    // Reads the switch written just above, so the two must stay in this order.
    BadCertificationHttpOverrides::installFromSettings();
    ASSERT_TRUE(BadCertificationHttpOverrides::isInstalled());
    FakeMerchantServer pictures;
    ASSERT_TRUE(pictures.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Untrusted));
    // A successful answer is prepared so that an error can come from the certificate alone and not
    // from a missing picture.
    pictures.setDefaultReply(FakeReply::withStatus(200, "picture"));

    QQmlEngine engine;
    AppSeamSources::prepareEngine(engine);
    QNetworkAccessManager *nam = engine.networkAccessManager();
    ASSERT_NE(nam, nullptr);
    QNetworkReply *reply = nam->get(QNetworkRequest(QUrl(pictures.url(QStringLiteral("img/a.png")))));
    // Finishing is required before the error is read: a load still under way reports NoError.
    ASSERT_TRUE(until([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError);
    // The rejection comes during the TLS handshake, before HTTP begins, so the server never sees
    // the address or headers of the request.
    EXPECT_EQ(pictures.requestCount(), 0);
    // The line names host and port, and appears once: one rejected load must not be logged several
    // times.
    EXPECT_EQ(log.matching(QStringLiteral("图片加载 - 证书验证失败，但不在允许列表中: 127.0.0.1:%1").arg(pictures.port())).size(), 1);
    reply->deleteLater();
}
