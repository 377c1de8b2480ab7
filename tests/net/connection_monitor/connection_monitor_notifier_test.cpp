/*
 * Drives the connection monitor's notifier against a fake server on loopback and checks the state
 * a recheck publishes. The fixture gives the probes local answers and publishes a connected MQTT
 * state, so a recheck comes out healthy on all counts. The tests start a recheck, look at the
 * state while it runs and again once it has ended, and count the rechecks that a change of the
 * shared network health sets off. A plain test without the fixture covers the text form of the
 * server time.
 */
#include "net/net_test_fixture.h"

#include "net/connection_monitor/connection_monitor_notifier.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "utils/deployment_config.h"

#include <QTimeZone>

namespace {

// Gives a task without a result the value true, so it can be passed to start() and waited for like
// the probes that return something. The task is taken by value and so lives in this coroutine's
// frame until it ends.
QCoro::Task<bool> ended(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

class ConnectionMonitorNotifierTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        DeploymentConfig::instance().set(QStringLiteral("probe/internet_url"), server.url(QStringLiteral("page")));
        server.setReply(QStringLiteral("page"), FakeReply::withStatus(200));
        server.setReply(QStringLiteral("shop/busiConfig/v1/queryServerTime"),
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            {{"detail", {{"serverTime", 1765950000000LL}, {"storeOffsetMinutes", -300}}}}));
        // The MQTT host is already a loopback address and the port below is the fake server's, so
        // the TCP check connects to this machine.
        RealIpCollector::instance()._useHttpDns = [] { return false; };
        RealIpCollector::instance()._mqttHost = [] { return QStringLiteral("127.0.0.1"); };
        ConnectionProbeService::instance().mqttPort = server.port();
        ConnectionProbeService::instance()._localIpSource = [] { return std::optional<QString>(QStringLiteral("192.168.1.9")); };
        // No MQTT session exists here; the recheck takes its session verdict from this published
        // state.
        MqttConnectState state;
        state.isConnect = true;
        state.mqttConnectState = QStringLiteral("connected");
        MqttConnectStateUtils::changeMqttState(state);
    }
    void TearDown() override
    {
        // The notifier is a shared instance, so the shown flag would otherwise carry over into the
        // next test.
        notifier().setPanelShown(false);
        DeploymentConfig::instance().clear();
        PipelineTest::TearDown();
    }
    static ConnectionMonitorNotifier &notifier() { return ConnectionMonitorNotifier::connectionMonitorProvider(); }
};

TEST_F(ConnectionMonitorNotifierTest, RecheckPublishesEveryVerdictWithOneCloudRequest)
{
    EXPECT_FALSE(notifier().state().cloudProbed);
    // start() runs the recheck as far as its first wait, so checking is already true on the next
    // line. The second call has to come before run.wait() to fall inside the recheck.
    auto run = start(ended(notifier().recheck()));
    EXPECT_TRUE(notifier().state().checking);
    notifier().recheck(); // a tap during a recheck starts nothing
    run.wait();
    const ConnectionMonitorState &s = notifier().state();
    EXPECT_FALSE(s.checking);
    EXPECT_TRUE(s.internetProbed && s.internetUp);
    EXPECT_TRUE(s.cloudProbed && s.cloudReachable);
    EXPECT_TRUE(s.mqttProbed && s.mqttConnected && s.mqttHostResolved && s.mqttTcpOk);
    EXPECT_EQ(s.mqttIp, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.serverTime, 1765950000000LL);
    EXPECT_EQ(s.storeOffsetMinutes, -300);
    EXPECT_EQ(s.localIp, QStringLiteral("192.168.1.9"));
    // Reachability, server time and store offset come out of this one answer.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/busiConfig/v1/queryServerTime")).size(), 1);
    EXPECT_EQ(notifier().recheckCount(), 1);
    EXPECT_EQ(networkHealthProvider().health(), true);
}

TEST(ConnectionMonitorStateText, ServerTimeInTheStoresWallClock)
{
    ConnectionMonitorState s;
    // Without a server time the text is empty.
    EXPECT_EQ(s.formatServerTime(), QString());
    // 14:10 UTC
    s.serverTime = QDateTime(QDate(2026, 3, 5), QTime(14, 10), QTimeZone::utc()).toMSecsSinceEpoch();
    // The offset is in minutes from UTC: 14:10 less 300 minutes is 09:10, and with 480 it is
    // 22:10.
    s.storeOffsetMinutes = -300;
    EXPECT_EQ(s.formatServerTime(), QStringLiteral("2026-03-05 09:10"));
    s.storeOffsetMinutes = 480;
    EXPECT_EQ(s.formatServerTime(), QStringLiteral("2026-03-05 22:10"));
    s.storeOffsetMinutes.reset(); // the device's zone (the tests run in Asia/Shanghai)
    EXPECT_EQ(s.formatServerTime(), QStringLiteral("2026-03-05 22:10"));
}

TEST_F(ConnectionMonitorNotifierTest, AHealthChangeWhileShownRunsExactlyOneMoreRecheck)
{
    // Done before the panel is shown, so this change is not one seen while shown, and the healthy
    // recheck below then differs from the stored value.
    networkHealthProvider().set(false);
    notifier().setPanelShown(true);
    start(ended(notifier().recheck())).wait(); // finds the health true: a change
    // Nothing here holds the task of the second recheck, so the test polls. The count alone could
    // be reached while that recheck still runs, hence the check of the flag as well.
    ASSERT_TRUE(until([] { return notifier().recheckCount() >= 2 && !notifier().state().checking; }));
    // A third recheck would start inside the second's publication of an unchanged health: none did.
    EXPECT_EQ(notifier().recheckCount(), 2);
    EXPECT_EQ(networkHealthProvider().health(), true);
}

} // namespace
