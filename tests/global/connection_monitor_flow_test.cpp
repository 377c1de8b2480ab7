// The connection monitor through the program's start-up services, the login road and the real
// root view against the fake merchant server and a TCP listener standing in for the broker: the
// login starts the monitor, the table screen's title bar opens the panel with the server's
// verdicts, a recheck, a failed request that asks for a pass, and the logout that resets the flags.
#include "login_form.h"
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "log_capture.h"
#include "module/connection_monitor/connection_monitor_panel_logic.h"
#include "module/login/login_logic.h"
#include "module/login/login_state.h"
#include "net/connection_monitor/connection_monitor_notifier.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/repository/shop_config_api.h"
#include "test_rsa_key_pair.h"
#include "utils/deployment_config.h"

#include <QTcpServer>

namespace {

constexpr const char *kServerTime = "shop/busiConfig/v1/queryServerTime";

struct ConnectionMonitorFlowTest : TableRootViewTest {
    LogCapture log;
    QTcpServer broker;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        AppStart::installServices();
        ASSERT_TRUE(broker.listen(QHostAddress::LocalHost));
        const TestRsaKeyPair &key = TestRsaKeyPair::shared();
        server.setReply("shop/userLogin/v1/genKeyAndRandom",
                        FakeReply::envelope("00", "ok",
                                            {{"publicKey", key.publicKeyBase64().toStdString()}, {"randomId", "id-1"},
                                             {"randomNum", "R1"}}));
        server.setReply("shop/userLogin/v1/login",
                        FakeReply::envelope("00", "ok", {{"accessToken", "tok-1"}, {"shopId", "1001"},
                                                         {"merchId", "m-1"}, {"userName", "13800138000"},
                                                         {"timeZone", "Asia/Shanghai"}}));
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"shopBusiConfigDto", {{"businessModel", "2"}}},
                                                         {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
        server.setReply("shop/busiConfig/v1/listPrintDevice",
                        FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"deviceId", "p1"}, {"connectType", "2"}}})}}));
        answerTables(TableJson::array());
        // The outside world of the probes: the internet page and the broker's port on loopback.
        DeploymentConfig::instance().set(QStringLiteral("probe/internet_url"), server.url(QStringLiteral("page")));
        server.setReply(QStringLiteral("page"), FakeReply::withStatus(204));
        serverTimeIn(0);
        RealIpCollector::instance()._mqttHost = [] { return QStringLiteral("127.0.0.1"); };
        ConnectionProbeService::instance().mqttPort = broker.serverPort();
        ConnectionProbeService::instance()._localIpSource = [] { return std::optional<QString>(QStringLiteral("192.168.1.9")); };
        // The broker has accepted the client.
        MqttConnectState connected;
        connected.isConnect = true;
        connected.mqttConnectState = QStringLiteral("connected");
        MqttConnectStateUtils::changeMqttState(connected);
    }
    void TearDown() override
    {
        ConnectionMonitorOrchestrator::instance().stop();
        TableRootViewTest::TearDown();
        DeploymentConfig::instance().clear();
    }
    // The server's clock this many minutes ahead of the device's.
    void serverTimeIn(int minutes)
    {
        const qint64 at = clock.now().toMSecsSinceEpoch() + qint64(minutes) * 60000;
        server.setReply(QString::fromLatin1(kServerTime),
                        FakeReply::envelope("00", "ok", {{"detail", {{"serverTime", at}, {"storeOffsetMinutes", 480}}}}));
    }
    int cloudProbes() const { return int(server.requestsTo(QString::fromLatin1(kServerTime)).size()); }
    void logIn()
    {
        LoginLogic *logic = LoginLogic::to();
        ASSERT_NE(logic, nullptr);
        fillLoginForm(*logic);
        ASSERT_TRUE(runLoginAttempt(*logic, clock, 30000));
    }
};

TEST_F(ConnectionMonitorFlowTest, LoginStartsTheMonitorTheTitleBarOpensThePanelLogoutResetsTheFlags)
{
    language("zh", "CN");
    loadRoot();
    logIn();
    EXPECT_TRUE(log.matching("no service for startConnectionMonitor").isEmpty());
    ASSERT_TRUE(ConnectionMonitorOrchestrator::instance().isActive());
    // The client is connected at the start: the first pass runs at once.
    ASSERT_TRUE(until([] { return networkHealthProvider().health() == true; }));
    EXPECT_EQ(cloudProbes(), 1);
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    settle();

    // The connection button of the table screen's title bar opens the panel; its recheck coalesces
    // with nothing running and asks the server once more.
    ASSERT_TRUE(tap(QStringLiteral("titleBarButton_connection")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("connectionMonitorPanel")) != nullptr; }));
    auto &panel = ConnectionMonitorNotifier::connectionMonitorProvider();
    ASSERT_TRUE(until([&] { return panel.state().cloudProbed && !panel.state().checking; }));
    settle();
    for (const char *row : {"connectionMonitorInternetStatus", "connectionMonitorCloudStatus",
                            "connectionMonitorMessageStatus"})
        EXPECT_EQ(onScreen(QString::fromLatin1(row))->property("text").toString(), qtTrId("reachable")) << row;
    EXPECT_EQ(onScreen(QStringLiteral("connectionMonitorTitle"))->property("text").toString(),
              qtTrId("network_connection_normal"));
    EXPECT_EQ(cloudProbes(), 2);

    // The recheck button.
    const int rechecks = panel.recheckCount();
    ASSERT_TRUE(tap(QStringLiteral("connectionMonitorRecheckTap")));
    ASSERT_TRUE(until([&] { return panel.recheckCount() == rechecks + 1 && !panel.state().checking; }));
    EXPECT_EQ(cloudProbes(), 3);

    // A real request that fails on the connection asks for a pass once the healthy throttle has
    // passed; this pass finds the server's clock 31 minutes ahead.
    ASSERT_TRUE(tap(QStringLiteral("endDrawerScrim")));
    clock.advance(ConnectionMonitorOrchestrator::healthyThrottleMs);
    serverTimeIn(31);
    server.setReply(QStringLiteral("shop/shopManage/v1/querySecondaryScreenConfig"), FakeReply::drop());
    bool failed = false;
    [](bool *done) -> QCoro::Task<> {
        co_await ShopConfigApi::instance().querySecondaryScreenConfig();
        *done = true;
    }(&failed);
    ASSERT_TRUE(until([&] {
        clock.advance(100); // past the retries' pauses
        return failed;
    }, 20000));
    ASSERT_TRUE(until([] { return clockSkewNotifierProvider().skewed(); }));
    EXPECT_EQ(cloudProbes(), 4);
    settle();
    QQuickItem *dot = onScreen(QStringLiteral("titleBarClockSkewDot"));
    EXPECT_TRUE(dot && dot->isVisible()) << "the title bar shows the skew";

    // The logout clean-up stops the monitor and resets both flags.
    UserInfoManager::instance().loginOutClear();
    EXPECT_FALSE(ConnectionMonitorOrchestrator::instance().isActive());
    EXPECT_EQ(networkHealthProvider().health(), std::nullopt);
    EXPECT_FALSE(clockSkewNotifierProvider().skewed());
}

} // namespace
