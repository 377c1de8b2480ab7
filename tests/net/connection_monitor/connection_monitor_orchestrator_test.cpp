/*
 * Runs the periodic network monitor on a fake clock and checks when it makes a pass, how long it
 * waits for the next one and what it shows the user. Tests change the fake server or the published
 * MQTT state, advance the clock by an exact delay and then wait in real time for the sockets of
 * the pass to finish. The outcome is read from the shared health and skew notifiers, the recorded
 * toasts and dialogs, and the captured log. The monitor is a shared instance, so the fixture stops
 * it after each test. A table at the end covers the bound of the skew check.
 */
#include "net/net_test_fixture.h"

#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "utils/deployment_config.h"

namespace {

const QString kServerTime = QStringLiteral("shop/busiConfig/v1/queryServerTime");

// The monitor against the fake server on the fake clock: the internet page and the cloud API are
// both on the fake server; the MQTT session flag is the published MQTT state.
class ConnectionMonitorTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        DeploymentConfig::instance().set(QStringLiteral("probe/internet_url"), server.url(QStringLiteral("page")));
        server.setReply(QStringLiteral("page"), FakeReply::withStatus(200));
        // Server and app clock start out equal, so the skew check stays quiet unless a test moves
        // the server time.
        setServerTime(AppClock::currentMSecsSinceEpoch());
        RealIpCollector::instance()._useHttpDns = [] { return false; };
        RealIpCollector::instance()._mqttHost = [] { return QStringLiteral("127.0.0.1"); };
        probes().mqttPort = server.port();
        // With the jitter fixed, the delay after a healthy pass is exactly 600000 + 37000 = 637000
        // ms, the step the skew test advances by.
        monitor()._jitterSeconds = [] { return 37; };
        setMqtt(true);
    }
    void TearDown() override
    {
        // Stopped while the fake server and the captured log still exist, so no scheduled pass
        // runs on into the teardown.
        monitor().stop();
        DeploymentConfig::instance().clear();
        PipelineTest::TearDown();
    }
    static ConnectionMonitorOrchestrator &monitor() { return ConnectionMonitorOrchestrator::instance(); }
    static ConnectionProbeService &probes() { return ConnectionProbeService::instance(); }
    static void setMqtt(bool connected, const QString &text = QString())
    {
        MqttConnectState state;
        state.isConnect = connected;
        // An empty text falls back to the one that goes with the flag.
        state.mqttConnectState = !text.isEmpty() ? text : connected ? QStringLiteral("connected") : QStringLiteral("failed");
        MqttConnectStateUtils::changeMqttState(state);
    }
    void setServerTime(qint64 ms)
    {
        server.setReply(kServerTime, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                         {{"detail", {{"serverTime", ms}, {"storeOffsetMinutes", 480}}}}));
    }
    // Counts the line logged as a pass begins, so a pass still running is included. That is why
    // waitForPasses() also asks for isProbing() to be false.
    int passes() const { return int(log.matching(QStringLiteral("[网络检测] 开始检测")).size()); }
    // Waits (real time, for the sockets) until `count` passes have ended.
    void waitForPasses(int count)
    {
        // A failed ASSERT in a helper leaves the helper alone and the test goes on, so the pass
        // count is added to the message.
        ASSERT_TRUE(until([&] { return passes() >= count && !monitor().isProbing(); })) << "passes: " << passes();
    }
    QStringList logged(const QString &text) const { return log.matching(text); }
    LogCapture log;
};

TEST_F(ConnectionMonitorTest, FailingPassesBackOffAndAHealthyPassReturnsToTenMinutes)
{
    setMqtt(false);
    monitor().start();
    waitForPasses(1);
    EXPECT_EQ(networkHealthProvider().health(), false);
    QList<int> delays;
    for (int pass = 2; pass <= 6; ++pass) {
        // Checked first because the next line dereferences the optional. A schedule exists here
        // because the previous pass has ended.
        ASSERT_TRUE(monitor().scheduledDelayMs().has_value());
        delays << *monitor().scheduledDelayMs();
        clock.advance(delays.last());
        waitForPasses(pass);
    }
    // The waits after passes 1 to 5: 20 s, 2 min, 5 min, 10 min, and then 10 min again, since the
    // last step repeats. No jitter is added while unhealthy.
    EXPECT_EQ(delays, (QList<int>{20000, 120000, 300000, 600000, 600000}));

    // The MQTT client reconnects: a pass runs at once and the schedule returns to 10 min + jitter.
    setMqtt(true);
    waitForPasses(7);
    EXPECT_EQ(networkHealthProvider().health(), true);
    EXPECT_EQ(monitor().failCount(), 0);
    EXPECT_EQ(monitor().scheduledDelayMs(), 600000 + 37000);
}

TEST_F(ConnectionMonitorTest, FailedCallsTriggerAPassOnlyPastTheThrottle)
{
    monitor().start();
    waitForPasses(1);
    ASSERT_EQ(networkHealthProvider().health(), true);
    monitor().onPossibleNetworkIssue();
    EXPECT_EQ(passes(), 1) << "within 30 s of the last pass";
    // Exactly 30 s after the pass is enough, so the bound itself lets the call through.
    clock.advance(30000);
    monitor().onPossibleNetworkIssue();
    waitForPasses(2);

    // Unhealthy: the back-off step (20 s after the pass ended) throttles.
    setMqtt(false);
    // 30 s is far short of the 637 s schedule, so the third pass comes from the reported issue and
    // not from the timer.
    clock.advance(30000);
    monitor().onPossibleNetworkIssue();
    waitForPasses(3);
    EXPECT_EQ(networkHealthProvider().health(), false);
    // 19 s is one second short of the 20 s step, so neither the call nor the timer starts a fourth
    // pass.
    clock.advance(19000);
    monitor().onPossibleNetworkIssue();
    EXPECT_EQ(passes(), 3);
}

TEST_F(ConnectionMonitorTest, MqttDropTurnsTheHealthFalseAtOnce)
{
    monitor().start();
    waitForPasses(1);
    ASSERT_EQ(networkHealthProvider().health(), true);
    // The health is read on the next line with no wait and no clock step, so the monitor has to
    // react inside the state change itself.
    setMqtt(false);
    EXPECT_EQ(networkHealthProvider().health(), false);
    EXPECT_EQ(passes(), 1) << "no pass for the drop itself";
    EXPECT_EQ(logged(QStringLiteral("[网络检测] MQTT断开→标红")).size(), 1);
}

TEST_F(ConnectionMonitorTest, CloudDownAloneToastsOnceTenSecondsLater)
{
    // The internet page and the MQTT state stay good, which leaves the cloud as the one thing
    // down.
    server.setReply(kServerTime, FakeReply::drop());
    monitor().start();
    waitForPasses(1);
    EXPECT_EQ(networkHealthProvider().health(), false);
    EXPECT_TRUE(ui.toasts.isEmpty());
    // 9999 ms and then 1 ms pin the toast to exactly 10 s after the pass.
    clock.advance(9999);
    EXPECT_TRUE(ui.toasts.isEmpty());
    clock.advance(1);
    EXPECT_EQ(ui.toasts, QStringList{qtTrId("cloud_server_down")});
    // This makes 15 s in all, still before the next pass at 20 s, so the single toast is seen
    // without a second pass having run.
    clock.advance(5000);
    EXPECT_EQ(ui.toasts.size(), 1);
}

TEST_F(ConnectionMonitorTest, InternetAndCloudDownGiveNoCloudToastAndOneLine)
{
    // Closing the server takes away the page and the cloud API together.
    server.close();
    monitor().start();
    waitForPasses(1);
    // The first back-off step brings a second failing pass; the line expected below is still
    // written once for the two.
    clock.advance(20000);
    waitForPasses(2);
    // 15 s outlasts the 10 s toast delay and ends well before the next pass, 120 s after the
    // second.
    clock.advance(15000);
    EXPECT_TRUE(ui.toasts.isEmpty());
    EXPECT_EQ(logged(QStringLiteral("[网络检测] 全断网，未弹Tessary提示")).size(), 1);
}

TEST_F(ConnectionMonitorTest, SkewDialogOncePerRunAndTheFlagFollowsEachPass)
{
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    setServerTime(now - 29 * 60 * 1000);
    monitor().start();
    waitForPasses(1);
    EXPECT_FALSE(clockSkewNotifierProvider().skewed());
    EXPECT_TRUE(ui.dialogs.isEmpty());

    for (int pass = 2; pass <= 3; ++pass) {
        // Set ahead for the moment the pass will run: the clock moves on 637 s, and the server is
        // then 31 minutes ahead of it.
        setServerTime(AppClock::currentMSecsSinceEpoch() + 637000 + 31 * 60 * 1000);
        clock.advance(637000);
        waitForPasses(pass);
        EXPECT_TRUE(clockSkewNotifierProvider().skewed());
    }
    EXPECT_EQ(ui.dialogs, QStringList{qtTrId("time_skew_warning")}) << "once per run";

    // The server time now equals the clock at the fourth pass, so the skew is zero and the flag is
    // cleared.
    setServerTime(AppClock::currentMSecsSinceEpoch() + 637000);
    clock.advance(637000);
    waitForPasses(4);
    EXPECT_FALSE(clockSkewNotifierProvider().skewed());

    monitor().stop();
    // A stopped monitor leaves the health unknown, which is distinct from false.
    EXPECT_EQ(networkHealthProvider().health(), std::nullopt);
}

TEST(ClockSkewChecker, BoundIsThirtyMinutesExclusive)
{
    // The difference counts in both directions: 1800000 ms is still accepted with either side
    // ahead, 1800001 ms is skewed.
    const struct {
        qint64 local, server;
        bool skewed;
    } cases[] = {
        {1800000, 0, false}, {1800001, 0, true}, {0, 1800000, false}, {0, 1800001, true},
        {1799999, 0, false}, {5, 5, false},       {0, 31 * 60000, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClockSkewChecker::epochSkewed(c.local, c.server), c.skewed) << c.local << " vs " << c.server;
}

} // namespace
