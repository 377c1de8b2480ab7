// The toolbox and the debug page through the program's wiring (AppStart::installServices) and
// root view at 1920 x 1080, with temporary settings and the program's exit hook recorded.
#include "../more/more_flow_fixture.h"

#include "global/global.h"
#include "log_capture.h"
#include "module/debug/debug_wiring.h"
#include "module/debug/pages/barcode/barcode_conf.h"
#include "utils/device_info_util.h"
#include "module/debug/pages/debug_page_logic.h"
#include "net/apis.h"
#include "net/base_url_manager.h"
#include "net/local/sp_keys.h"
#include "pub/widget/navigation/routers.h"

namespace debug_flow_test {

class DebugFlowTest : public MoreFlowTest {
protected:
    void SetUp() override
    {
        MoreFlowTest::SetUp();
        Global::instance().setExitHandler([this](int code) { exitCodes << code; });
    }
    void TearDown() override
    {
        Global::instance().setExitHandler(nullptr);
        MoreFlowTest::TearDown();
    }
    void openPage(const char *route, const char *page)
    {
        AppNavigator::instance().push(QString::fromLatin1(route));
        ASSERT_TRUE(showsNow(page));
        // The page has slid in.
        ASSERT_TRUE(harness->settleScene());
    }
    bool switchOn(const char *row) const
    {
        QQuickItem *item = onScreen(QString::fromLatin1(row) + QStringLiteral("Switch"));
        EXPECT_NE(item, nullptr) << row;
        return item && item->property("value").toBool();
    }
    void shot(const char *name, const char *language, const char *country)
    {
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/debug/%1_%2_%3.png")
                                                             .arg(QString::fromLatin1(name), QString::fromLatin1(language),
                                                                  QString::fromLatin1(country)),
                                        0.01));
    }
    QList<int> exitCodes;
};

TEST_F(DebugFlowTest, TheToolboxAsksBeforeItStoresASwitchAndEndsTheProgram)
{
    loadRoot();
    openPage("/helper", "helperPage");
    // A fresh installation: HTTP-DNS off, the certificate switch on.
    EXPECT_FALSE(switchOn("httpDnsItem"));
    EXPECT_TRUE(switchOn("httpCertificateItem"));

    // Cancel: nothing moves, nothing is stored, the program goes on.
    ASSERT_TRUE(tapOnScreen("httpDnsItemSwitch"));
    ASSERT_TRUE(showsNow("alertDialog"));
    EXPECT_EQ(onScreen(QStringLiteral("alertTitle"))->property("text").toString(), QStringLiteral("开启/关闭 HTTPDNS 直连"));
    ASSERT_TRUE(tapOnScreen("alertCancel"));
    ASSERT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("alertDialog")) == nullptr; }));
    EXPECT_FALSE(switchOn("httpDnsItem"));
    EXPECT_FALSE(SpManager::getBool(QString::fromLatin1(SpKeys::spUseHttpdns), std::nullopt).has_value());
    EXPECT_TRUE(exitCodes.isEmpty());

    // Confirm: the new position is stored, shown, and the program ends.
    ASSERT_TRUE(tapOnScreen("httpCertificateItemSwitch"));
    ASSERT_TRUE(showsNow("alertDialog"));
    EXPECT_EQ(onScreen(QStringLiteral("alertContent"))->property("text").toString(),
              QStringLiteral("开启/关闭 Windows 证书校验后，需要重新启动app才能生效"));
    ASSERT_TRUE(tapOnScreen("alertConfirm"));
    ASSERT_TRUE(until([&] { return !exitCodes.isEmpty(); }));
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_FALSE(localRepository().readUseCertification());
    EXPECT_FALSE(switchOn("httpCertificateItem"));
    EXPECT_FALSE(localRepository().readUseHTTPDNSFlag());
}

TEST_F(DebugFlowTest, TheToolboxInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        loadRoot(language, country);
        openPage("/helper", "helperPage");
        shot("helper_page", language, country);
        // Esc goes back to the login page.
        harness->pressKey(Qt::Key_Escape);
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == Routers::login; }));
    }
}

TEST_F(DebugFlowTest, TheDebugPageInBothLanguagesAndItsBackArrowEndsTheProgram)
{
    PackageInfoUtils::version = QStringLiteral("3.2.1");
    PackageInfoUtils::buildNumber = QStringLiteral("45");
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        loadRoot(language, country);
        // The running server as a shop would have it (not the fake server's changing port).
        Apis::setBaseUrl(Apis::productionBaseUrl());
        openPage("/debugPage", "debugPage");
        Apis::setBaseUrl(server.baseUrl());
        EXPECT_EQ(onScreen(QStringLiteral("debugBuildVersion"))->property("text").toString(),
                  QStringLiteral("buildVersion:3.2.1_beta"));
        shot("debug_page", language, country);
    }
    ASSERT_TRUE(tapOnScreen("debugTitleBack"));
    ASSERT_TRUE(until([&] { return !exitCodes.isEmpty(); }));
    EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(DebugFlowTest, TheEnvironmentSheetStoresTheChosenServerForTheNextStart)
{
    loadRoot();
    openPage("/debugPage", "debugPage");
    const QString running = Apis::baseUrl();
    ASSERT_TRUE(tapOnScreen("debugChangeBaseUrl"));
    ASSERT_TRUE(showsNow("debugSelectSheet"));
    EXPECT_EQ(onScreen(QStringLiteral("debugSelectSheet"))->height(), ScreenScale::instance().w(DebugPageLogic::sheetHeight));
    // "PRO_HK", the fifth row.
    ASSERT_TRUE(tapOnScreen("debugSheetRow4"));
    ASSERT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("debugSelectSheet")) == nullptr; }));
    EXPECT_EQ(SpManager::getString(QString::fromLatin1(BaseUrlManager::baseUrlKey)), Apis::environmentBaseUrl(QStringLiteral("HK")));
    EXPECT_EQ(onScreen(QStringLiteral("debugBaseUrlSp"))->property("text").toString(),
              QStringLiteral("baseUrl_sp:") + Apis::environmentBaseUrl(QStringLiteral("HK")));
    // The running process keeps its server until the next start.
    EXPECT_EQ(onScreen(QStringLiteral("debugBaseUrl"))->property("text").toString(), QStringLiteral("baseUrl:") + running);
}

TEST_F(DebugFlowTest, ClearingTheCacheLeavesAStoreOfAFirstStartOnTheProductionServer)
{
    loadRoot();
    QCoro::waitFor(BaseUrlManager::instance().setBaseUrl(Apis::environmentBaseUrl(QStringLiteral("FAT"))));
    QCoro::waitFor(localRepository().saveFirstLogin(false));
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::shopId), QStringLiteral("S7")));
    openPage("/debugPage", "debugPage");
    ASSERT_TRUE(tapOnScreen("debugClearCache"));
    ASSERT_TRUE(harness->waitFor([&] { return SpManager::getString(QString::fromLatin1(SpKeys::shopId)).isEmpty(); }));
    // The report comes a second later.
    EXPECT_FALSE(toastTexts().contains(Messages::text("tips_clean_data_success")));
    after(DebugPageLogic::clearReportDelayMs);
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("tips_clean_data_success")); }));
    EXPECT_TRUE(localRepository().readFirstLogin());
    EXPECT_EQ(BaseUrlManager::instance().getBaseUrl(), Apis::productionBaseUrl());
    EXPECT_FALSE(SpManager::getString(QString::fromLatin1(BaseUrlManager::baseUrlKey)).size());
}

TEST_F(DebugFlowTest, WithoutTheDebugPagesTheDebugRouteShowsTheLostRoutePage)
{
    const QList<RouteDef> withoutPages = DebugWiring::routes(false);
    const auto row = std::find_if(withoutPages.begin(), withoutPages.end(),
                                  [](const RouteDef &r) { return r.name == QStringLiteral("/debugPage"); });
    ASSERT_NE(row, withoutPages.end());
    EXPECT_EQ(Routers::pageUrl(*row), Routers::viewUrl(QStringLiteral("UnKnowPage")));
    EXPECT_FALSE(row->binding.has_value());
    // This build has them.
    EXPECT_EQ(Routers::pageUrl(*Routers::find(QStringLiteral("/debugPage"))), Routers::viewUrl(QStringLiteral("DebugPage")));
}

TEST_F(DebugFlowTest, TheChannelSheetSwitchesToTraditionalChineseOnlyForZelmarShopPOS)
{
    loadRoot();
    openPage("/debugPage", "debugPage");
    const struct {
        const char *channel;
        const char *country;
    } cases[] = {{"OMBRIX", "CN"}, {"DorrelPOS", "CN"}, {"ZelmarShopPOS", "HK"}, {"PELKAN", "CN"}, {"HK", "CN"}};
    int row = 0;
    for (const auto &c : cases) {
        ASSERT_TRUE(tapOnScreen("debugChangeChannel"));
        ASSERT_TRUE(showsNow("debugSelectSheet"));
        ASSERT_TRUE(tapOnScreen(("debugSheetRow" + std::to_string(row++)).c_str()));
        ASSERT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("debugSelectSheet")) == nullptr; }));
        EXPECT_EQ(SpManager::getString(QStringLiteral("SP_CHANEL")), QString::fromLatin1(c.channel));
        EXPECT_EQ(localRepository().readLanguageCode(), QStringLiteral("zh")) << c.channel;
        EXPECT_EQ(localRepository().readCountryCode(), QString::fromLatin1(c.country)) << c.channel;
    }
    // "cancel" only closes the sheet.
    ASSERT_TRUE(tapOnScreen("debugChangeChannel"));
    ASSERT_TRUE(showsNow("debugSelectSheet"));
    ASSERT_TRUE(tapOnScreen("debugSheetCancel"));
    ASSERT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("debugSelectSheet")) == nullptr; }));
    EXPECT_EQ(SpManager::getString(QStringLiteral("SP_CHANEL")), QStringLiteral("HK"));
}

TEST_F(DebugFlowTest, TheDeviceTestPagesShowTheirStateAndLeadBack)
{
    loadRoot();
    openPage("/debugPage", "debugPage");
    // Device identification failed at start: nothing to show but "获取中...".
    DeviceInfoUtil::instance().deviceDetail.clear();
    ASSERT_TRUE(tapOnScreen("debugDeviceInfo"));
    ASSERT_TRUE(showsNow("devicesInfoPage"));
    for (const char *line : {"devicesInfoLine0", "devicesInfoLine1", "devicesInfoLine2"})
        EXPECT_TRUE(onScreen(QString::fromLatin1(line))->property("text").toString().endsWith(QStringLiteral("获取中...")))
            << line;
    harness->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/debugPage"); }));

    // The scale page: not connected, and again after stopping.
    DebugPageLogic::to()->openTestPage(QStringLiteral("ElecWeightTest"));
    ASSERT_TRUE(showsNow("elecWeightTest"));
    EXPECT_EQ(onScreen(QStringLiteral("elecWeightStatus"))->property("text").toString(), QStringLiteral("未连接"));
    ASSERT_TRUE(tapOnScreen("elecWeightClose"));
    EXPECT_EQ(onScreen(QStringLiteral("elecWeightStatus"))->property("text").toString(), QStringLiteral("未连接"));
    ASSERT_TRUE(tapOnScreen("debugTitleBack"));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/debugPage"); }));

    // The MQTT page's error reaches the program's handler of uncaught errors, which logs it; the
    // program goes on.
    LogCapture log;
    DebugPageLogic::to()->openTestPage(QStringLiteral("MQTTTest"));
    ASSERT_TRUE(showsNow("mqttTest"));
    ASSERT_TRUE(tapOnScreen("mqttTestThrow"));
    ASSERT_TRUE(harness->waitFor(
        [&] { return !log.matching(QStringLiteral("error:SocketException: Software caused connection abort")).isEmpty(); }));
    EXPECT_TRUE(exitCodes.isEmpty());
    EXPECT_NE(onScreen(QStringLiteral("mqttTest")), nullptr);
}

TEST_F(DebugFlowTest, TheBarcodePageShowsTheSymbolOrWhyItCannotBeEncoded)
{
    loadRoot();
    openPage("/debugPage", "debugPage");
    DebugPageLogic::to()->openTestPage(QStringLiteral("BarcodeTest"));
    ASSERT_TRUE(showsNow("barcodeTest"));
    ASSERT_TRUE(harness->settleScene());
    EXPECT_NE(onScreen(QStringLiteral("barcodeCard")), nullptr);
    EXPECT_EQ(onScreen(QStringLiteral("barcodeText"))->property("text").toString(), QStringLiteral("Hello World"));
    EXPECT_EQ(onScreen(QStringLiteral("barcodeSymbol"))->width(), 400);
    for (const char *button : {"downloadSvg", "downloadPng", "downloadPdf"})
        EXPECT_NE(onScreen(QString::fromLatin1(button)), nullptr) << button;

    auto *conf = qobject_cast<BarcodeConf *>(onScreen(QStringLiteral("barcodeTest"))->property("conf").value<QObject *>());
    ASSERT_NE(conf, nullptr);
    conf->setData(QStringLiteral("价格"));
    ASSERT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("barcodeError")) != nullptr; }));
    EXPECT_FALSE(onScreen(QStringLiteral("barcodeErrorText"))->property("text").toString().isEmpty());
    for (const char *button : {"downloadSvg", "downloadPng", "downloadPdf"})
        EXPECT_EQ(onScreen(QString::fromLatin1(button)), nullptr) << button;
    EXPECT_EQ(onScreen(QStringLiteral("barcodeCard")), nullptr);
}

TEST_F(DebugFlowTest, TheTestPagesAndTheSheetInBothLanguages)
{
    DeviceInfoUtil::instance().deviceDetail = QStringLiteral("Linux 6.1 x86_64, 8 GB");
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        loadRoot(language, country);
        // The same device id on every machine.
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::deviceId), QStringLiteral("Windows_S7_0123456789abcdef")));
        Apis::setBaseUrl(Apis::productionBaseUrl());
        openPage("/debugPage", "debugPage");
        Apis::setBaseUrl(server.baseUrl());
        ASSERT_TRUE(tapOnScreen("debugChangeBaseUrl"));
        ASSERT_TRUE(showsNow("debugSelectSheet"));
        shot("environment_sheet", language, country);
        ASSERT_TRUE(tapOnScreen("debugSheetCancel"));
        ASSERT_TRUE(harness->waitFor([&] { return onScreen(QStringLiteral("debugSelectSheet")) == nullptr; }));
        const struct {
            const char *view;
            const char *page;
            const char *picture;
        } pages[] = {{"CacheDataPage", "cacheDataPage", "cache_data_page"},
                     {"MQTTTest", "mqttTest", "mqtt_test"},
                     {"DevicesInfoPage", "devicesInfoPage", "devices_info_page"},
                     {"ElecWeightTest", "elecWeightTest", "elec_weight_test"},
                     {"DigitalDisplayTest", "digitalDisplayTest", "digital_display_test"},
                     {"BarcodeTest", "barcodeTest", "barcode_test"}};
        for (const auto &p : pages) {
            DebugPageLogic::to()->openTestPage(QString::fromLatin1(p.view));
            ASSERT_TRUE(showsNow(p.page)) << p.view;
            shot(p.picture, language, country);
            // Each leads back to the debug page.
            harness->pressKey(Qt::Key_Escape);
            ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/debugPage"); }))
                << p.view;
        }
    }
}

} // namespace debug_flow_test
