// The connection monitor panel in the end drawer of a selling screen, drawn offscreen at 1920 x 1080
// in Chinese and English, against the fake merchant server and a TCP listener standing in for the
// broker: the status forms, the rows before and after a recheck, the store's wall clock, and the
// end drawer with each of its panels.
#include "dialog_stage_fixture.h"

#include "fake_clock.h"
#include "module/app_bar/end_drawer_notifier.h"
#include "module/connection_monitor/connection_monitor_panel_logic.h"
#include "module/message_center/message_center_notifiers.h"
#include "net/connection_monitor/connection_monitor_notifier.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/mqtt/mqtt_deployment_settings.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "utils/deployment_config.h"
#include "utils/package_info_utils.h"

#include <QTcpServer>
#include <QTimeZone>

namespace {

// Drives the connection panel through a loaded QML scene and compares its rows, title and status
// with what arranged probes must give. The fixture sends the internet page and the server-time
// request to the fake server and the message probe to a local listener, so a test shapes a verdict
// by changing a reply, the port or the client's state. The usual path is: set the replies, load
// the stage, open the drawer from the title bar, wait for the recheck to end, then read the rows.
// The notifier, the network health and the client's state are shared objects that outlive a scene,
// so cases that reopen the panel after such a change reset the notifier first.
constexpr const char *kPanelServerTimePath = "shop/busiConfig/v1/queryServerTime";

// The flag and the text are given separately because both count: with the flag false, "linking..."
// is still a client on its way and "disconnected" is one that is down. The text is read as UTF-8,
// since one case passes Chinese.
MqttConnectState mqtt(bool connected, const char *text)
{
    MqttConnectState state;
    state.isConnect = connected;
    state.mqttConnectState = QString::fromUtf8(text);
    return state;
}

// Holds the listener and the fake clock for one test. Most of what SetUp changes lives in shared
// objects, so a new setting there needs a matching look at what TearDown puts back.
class ConnectionMonitorPanelViewTest : public DialogStageTest {
protected:
    QTcpServer broker;

    void SetUp() override
    {
        // The base comes first because the replies below are set on its server.
        DialogStageTest::SetUp();
        // No port is named, so the system picks a free one. serverPort() is known only after this
        // call, hence its place before the probe's port is set.
        ASSERT_TRUE(broker.listen(QHostAddress::LocalHost));
        DeploymentConfig::instance().set(QStringLiteral("probe/internet_url"), server.url(QStringLiteral("page")));
        server.setReply(QStringLiteral("page"), FakeReply::withStatus(200));
        // 14:10 UTC, a store 300 minutes west of UTC.
        serverTimeReply(QDateTime(QDate(2026, 12, 17), QTime(14, 10), QTimeZone::utc()).toMSecsSinceEpoch(), -300);
        RealIpCollector::instance()._useHttpDns = [] { return false; };
        RealIpCollector::instance()._mqttHost = [] { return QStringLiteral("127.0.0.1"); };
        ConnectionProbeService::instance().mqttPort = broker.serverPort();
        // The device's real address differs from machine to machine; a fixed one lets the local IP
        // row be compared as text.
        ConnectionProbeService::instance()._localIpSource = [] { return std::optional<QString>(QStringLiteral("192.168.1.9")); };
        MqttConnectStateUtils::changeMqttState(mqtt(true, "connected"));
        // This is the zone's name as the panel prints it, shown even before the server has
        // answered. It agrees with the -300 minutes of the reply above, but the offset label comes
        // from that reply: without an offset the label is empty although this name is still set.
        TokenManager::instance().timeZone = QStringLiteral("America/Bogota");
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("45");
        // Installed before the tick below, so the timer manager's first tick already runs with the
        // fake clock in place.
        AppClock::setSource(&clock);
        AppGlobalTimerManager::instance().tick();
        ShopDetail detail;
        detail.shopName = QStringLiteral("Noodle Bar 面馆");
        UserInfoManager::instance().setShopDetail(detail);
        shopManager()._shopType = QStringLiteral("1");
        shopManager()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    }
    void TearDown() override
    {
        DialogStageTest::TearDown();
        // Several tests end with the drawer still open. The notifier is shared, so the shown flag
        // is taken back here and the next test starts with a closed panel.
        ConnectionMonitorNotifier::connectionMonitorProvider().setPanelShown(false);
        DeploymentConfig::instance().clear();
        // The clock source is a pointer to a member of this fixture; it must be withdrawn before
        // the fixture is destroyed, or later readers would follow a dangling pointer.
        AppClock::setSource(nullptr);
    }
    // Takes the time as milliseconds since the epoch and the offset as minutes east of UTC, so
    // -300 is five hours west. With no offset the key is left out of the reply altogether, not
    // sent as null or 0; 0 would mean a store at UTC. A later call replaces the reply for the
    // requests that follow.
    void serverTimeReply(qint64 ms, std::optional<int> offset)
    {
        Json detail = {{"serverTime", ms}};
        if (offset)
            detail["storeOffsetMinutes"] = *offset;
        server.setReply(QString::fromLatin1(kPanelServerTimePath), FakeReply::envelope("00", "ok", {{"detail", detail}}));
    }
    // Builds a new scene in the given language. The locale is applied and the timer ticked before
    // the engine exists, so the first texts drawn are already in that language. A failed load ends
    // this helper with a recorded failure but does not return from the calling test.
    void loadStage(const char *language, const char *country)
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        AppGlobalTimerManager::instance().tick();
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        // The window, the scale and the dialogs each keep their own size. The three must agree and
        // be set before the load, so that the scene is laid out at its final size.
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        DialogUtils::setScreenSize(QSizeF(1920, 1080));
        const QUrl stage = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/EndDrawerStage.qml"));
        ASSERT_TRUE(harness->load(stage)) << harness->lastErrors().join('\n').toStdString();
        AppToast::setPresenter(&toasts);
        harness->processEvents();
    }
    // The title bar's button, as a cashier taps it.
    void openFromTitleBar(const char *button)
    {
        // The button's name completes the object name, so "connection" taps
        // titleBarButton_connection. The wait covers the drawer alone: a recheck started by the
        // opening may still be running when this returns.
        tap((std::string("titleBarButton_") + button).c_str());
        ASSERT_TRUE(shown("endDrawerMain"));
    }
    void closeDrawer()
    {
        tap("endDrawerScrim");
        // Waiting until the drawer is gone matters for the next opening, because a drawer that is
        // still open keeps the panel it has.
        ASSERT_TRUE(gone("endDrawerMain"));
    }
    static const ConnectionMonitorState &state() { return ConnectionMonitorNotifier::connectionMonitorProvider().state(); }
    // Needs both conditions: "not checking" is also true before a recheck has begun, and
    // cloudProbed stays true from an earlier one. With results left over from a previous opening
    // the wait could end at once, which is why reopening tests call _reset() first.
    bool recheckEnded()
    {
        return harness->waitFor([] { return state().cloudProbed && !state().checking; });
    }
    // Gives null when the panel is not in the scene. It looks the panel up on each call, so a
    // caller that closes and reopens the drawer gets the logic of the panel now shown.
    ConnectionMonitorPanelLogic *logic() const
    {
        QQuickItem *panel = harness->find(QStringLiteral("connectionMonitorPanel"));
        return panel ? panel->property("logic").value<ConnectionMonitorPanelLogic *>() : nullptr;
    }
    void snapshot(const char *name, const char *language, const char *country)
    {
        snapshotIn("module/connection_monitor", name, language, country);
    }

    // Local time in a zone eight hours ahead of UTC, which the tests expect: 22:10:05 there is
    // 14:10:05 UTC, five seconds from the server's 14:10, so the two clocks agree closely.
    FakeClock clock{QDateTime(QDate(2026, 12, 17), QTime(22, 10, 5))};
};

// The message server is probed on the broker port the deployment configures, which the panel
// shows; a port the probe cannot reach turns red and the row says "unreachable", even while the
// client still reports its session as up.
TEST_F(ConnectionMonitorPanelViewTest, TheMessageServerIsProbedOnTheConfiguredPortAndSaysWhatItFound)
{
    MqttDeploymentSettings settings = MqttDeploymentSettings::defaults();
    // The three environments get the same address, so the result does not depend on which of them
    // the deployment selects.
    for (MqttBrokerEnvironment *env : {&settings.hongKong, &settings.production, &settings.test}) {
        env->host = QStringLiteral("127.0.0.1");
        env->port = broker.serverPort();
    }
    MqttDeploymentSettings::setCurrent(settings);
    // SetUp gave the probe an explicit port. Clearing it makes the probe take the configured one;
    // otherwise this test would pass without the settings being read.
    ConnectionProbeService::instance().mqttPort.reset();
    loadStage("zh", "CN");
    openFromTitleBar("connection");
    ASSERT_TRUE(recheckEnded());
    harness->processEvents();
    EXPECT_EQ(textOf("connectionMonitorMqttPort"), QStringLiteral(":%1").arg(broker.serverPort()));
    EXPECT_FALSE(logic()->mqttPortFailed());
    EXPECT_EQ(textOf("connectionMonitorMessageStatus"), qtTrId("reachable"));

    // The broker's port closes; the client has not noticed yet.
    closeDrawer();
    // From here a connection to the port is refused, while the client's state stays "connected"
    // from SetUp. The row must therefore follow the probe and not the session.
    broker.close();
    // Drops the results of the first opening, so the next wait is for a probe made after the port
    // closed.
    ConnectionMonitorNotifier::connectionMonitorProvider()._reset();
    openFromTitleBar("connection");
    ASSERT_TRUE(recheckEnded());
    harness->processEvents();
    EXPECT_TRUE(logic()->mqttPortFailed());
    EXPECT_EQ(textOf("connectionMonitorMessageStatus"), qtTrId("unreachable"));
    snapshot("connection_monitor_broker_port_closed", "zh", "CN");
    // The settings are shared and the fixture's TearDown does not touch them, so the test that
    // replaced them puts the defaults back itself.
    MqttDeploymentSettings::resetCurrent();
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

TEST_F(ConnectionMonitorPanelViewTest, BeforeResultsEveryRowShowsNoVerdict)
{
    // Replies that never come keep the recheck running, so the state before any result stays still
    // long enough to be read. The broker does listen and the client is connected here, yet the
    // message row must also wait without a verdict.
    server.setReply(QString::fromLatin1(kPanelServerTimePath), FakeReply::hang());
    server.setReply(QStringLiteral("page"), FakeReply::hang());
    loadStage("zh", "CN");
    openFromTitleBar("connection");
    ASSERT_TRUE(shown("connectionMonitorPanel"));
    ASSERT_TRUE(harness->waitFor([] { return state().checking; }));
    for (const char *row : {"connectionMonitorInternetStatus", "connectionMonitorCloudStatus",
                            "connectionMonitorMessageStatus"})
        EXPECT_EQ(textOf(row), QStringLiteral("- -")) << row;
    EXPECT_EQ(textOf("connectionMonitorMqttIp"), QStringLiteral("IP: - -"));
    EXPECT_EQ(textOf("connectionMonitorServerTime"), QStringLiteral("- -")) << "an unknown time is never an empty row";
    EXPECT_EQ(textOf("connectionMonitorLocalIp"), QStringLiteral("- -"));
    EXPECT_EQ(textOf("connectionMonitorStoreTimezone"), QStringLiteral("America/Bogota"));
    // The panel shows the clock without its seconds: chopped(3) takes off the last three
    // characters, the colon and two digits.
    EXPECT_EQ(textOf("connectionMonitorLocalTime"), AppGlobalTimerManager::instance().clockText().chopped(3));
    EXPECT_EQ(textOf("connectionMonitorVersion"), QStringLiteral("v3.2.1(45)"));
    EXPECT_EQ(logic()->status(), QStringLiteral("checking"));
    EXPECT_EQ(textOf("connectionMonitorTitle"), qtTrId("detecting"));
    // A tap on the badge during a recheck starts nothing.
    const int rechecks = ConnectionMonitorNotifier::connectionMonitorProvider().recheckCount();
    tap("connectionMonitorBadgeTap");
    EXPECT_EQ(ConnectionMonitorNotifier::connectionMonitorProvider().recheckCount(), rechecks);
}

TEST_F(ConnectionMonitorPanelViewTest, ARecheckShowsTheVerdictsAndTheStoresWallClock)
{
    loadStage("zh", "CN");
    openFromTitleBar("connection");
    ASSERT_TRUE(recheckEnded());
    harness->processEvents();
    EXPECT_EQ(textOf("connectionMonitorInternetStatus"), qtTrId("reachable"));
    EXPECT_EQ(textOf("connectionMonitorCloudStatus"), qtTrId("reachable"));
    EXPECT_EQ(textOf("connectionMonitorMessageStatus"), qtTrId("reachable"));
    // 14:10 UTC in a store at UTC-05:00.
    EXPECT_EQ(textOf("connectionMonitorServerTime"), QStringLiteral("2026-12-17 09:10"));
    EXPECT_EQ(textOf("connectionMonitorLocalIp"), QStringLiteral("192.168.1.9"));
    EXPECT_EQ(textOf("connectionMonitorMqttIp"), QStringLiteral("IP: 127.0.0.1"));
    EXPECT_EQ(textOf("connectionMonitorInternetSub"), qtTrId("probe_target") + QStringLiteral(": 127.0.0.1"));
    EXPECT_EQ(textOf("connectionMonitorCloudSub"), QStringLiteral("127.0.0.1\nIP: 127.0.0.1")) << "a literal address is its own IP";
    // -300 minutes are five hours and no minutes west, hence -05:00. The device's label below
    // comes from the zone the test runs in, not from the server.
    EXPECT_EQ(logic()->storeOffsetLabel(), QStringLiteral("(UTC-05:00)"));
    EXPECT_EQ(logic()->deviceOffsetLabel(), QStringLiteral("(UTC+08:00)"));
    EXPECT_EQ(textOf("connectionMonitorTitle"), qtTrId("network_connection_normal"));
    EXPECT_EQ(networkHealthProvider().health(), true);
    // The health found (none before) runs one more recheck; each sends one request for its two cloud probes.
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kPanelServerTimePath)).size(), 2) << "the two cloud probes share one request";
}

TEST_F(ConnectionMonitorPanelViewTest, TheFourStatusForms)
{
    // The live client state is kept whole because two facts are taken from it, connected and
    // connecting, and the status depends on both.
    struct Case {
        const char *name;
        ConnectionMonitorState state;
        MqttConnectState live;
        const char *status;
        const char *badge;
        const char *title;
    };
    ConnectionMonitorState checking;
    checking.checking = true;
    ConnectionMonitorState reachable;
    // Probed and reachable are separate flags: not probed means no verdict yet, while probed but
    // not reachable is a finding. cloudDown below keeps cloudProbed set and is therefore abnormal
    // rather than idle.
    reachable.cloudProbed = reachable.cloudReachable = true;
    reachable.internetProbed = reachable.internetUp = true;
    ConnectionMonitorState cloudDown = reachable;
    cloudDown.cloudReachable = false;
    ConnectionMonitorState internetDown = reachable;
    internetDown.internetUp = false;
    ConnectionMonitorState internetUnprobed = reachable;
    internetUnprobed.internetProbed = internetUnprobed.internetUp = false;
    const QList<Case> cases = {
        {"checking", checking, mqtt(false, "未连接"), "checking", "#1990FF", "#999999"},
        {"no verdict", {}, mqtt(true, "connected"), "idle", "#999999", "#999999"},
        {"cloud up, connected", reachable, mqtt(true, "connected"), "normal", "#1990FF", "#333333"},
        {"cloud up, connecting", reachable, mqtt(false, "linking..."), "normal", "#1990FF", "#333333"},
        {"cloud up, disconnected", reachable, mqtt(false, "disconnected"), "abnormal", "#F7583D", "#F7583D"},
        {"cloud down, connected", cloudDown, mqtt(true, "connected"), "abnormal", "#F7583D", "#F7583D"},
        // The internet row has its own verdict; the summary is the server's and the broker's.
        {"internet down, cloud up, connected", internetDown, mqtt(true, "connected"), "normal", "#1990FF", "#333333"},
        {"internet not yet probed, cloud up, connected", internetUnprobed, mqtt(true, "connected"), "normal", "#1990FF", "#333333"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // statusOf works from its arguments alone, so the table runs before a scene is loaded. For
        // example, with the cloud reached and the client not connected, "linking..." counts as
        // connecting and gives normal, whereas "disconnected" does not and gives abnormal.
        EXPECT_EQ(ConnectionMonitorPanelLogic::statusOf(c.state, c.live.isConnect,
                                                        ConnectionMonitorOrchestrator::_isMqttConnecting(c.live)),
                  QString::fromLatin1(c.status));
    }
    // The same forms on the panel: its colours and titles.
    loadStage("zh", "CN");
    openFromTitleBar("connection");
    ASSERT_TRUE(recheckEnded());
    // The pointer may be kept for the rest of this test because the drawer stays open to the end.
    ConnectionMonitorPanelLogic *panel = logic();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->status(), QStringLiteral("normal"));
    EXPECT_EQ(panel->statusColor(), QColor("#1990FF"));
    EXPECT_EQ(panel->titleColor(), QColor("#333333"));
    // A connecting client: the message row stays without a verdict, the status normal.
    MqttConnectStateUtils::changeMqttState(mqtt(false, "linking..."));
    harness->processEvents();
    EXPECT_EQ(textOf("connectionMonitorMessageStatus"), QStringLiteral("- -"));
    EXPECT_EQ(panel->status(), QStringLiteral("normal"));
    // No recheck is asked for here: the row, the colour and the title follow the client's state as
    // it changes, on top of the cloud result already held.
    MqttConnectStateUtils::changeMqttState(mqtt(false, "disconnected"));
    harness->processEvents();
    EXPECT_EQ(textOf("connectionMonitorMessageStatus"), qtTrId("unreachable"));
    EXPECT_EQ(panel->statusColor(), QColor("#F7583D"));
    EXPECT_EQ(textOf("connectionMonitorTitle"), qtTrId("network_abnormal"));
}

TEST_F(ConnectionMonitorPanelViewTest, AnUnreachableInternetRowIsToldInItsRowWhileTheServerIsReached)
{
    // The connection is dropped rather than answered with an error status, since an HTTP reply,
    // even a 503, counts as reachable.
    server.setReply(QStringLiteral("page"), FakeReply::drop());
    loadStage("zh", "CN");
    openFromTitleBar("connection");
    ASSERT_TRUE(recheckEnded());
    harness->processEvents();
    EXPECT_EQ(textOf("connectionMonitorInternetStatus"), qtTrId("unreachable"));
    EXPECT_EQ(textOf("connectionMonitorCloudStatus"), qtTrId("reachable"));
    EXPECT_EQ(logic()->status(), QStringLiteral("normal"));
    EXPECT_EQ(textOf("connectionMonitorTitle"), qtTrId("network_connection_normal"));
}

TEST_F(ConnectionMonitorPanelViewTest, WithoutAStoreOffsetTheServerTimeIsInTheDevicesZone)
{
    serverTimeReply(QDateTime(QDate(2026, 12, 17), QTime(0, 30), QTimeZone::utc()).toMSecsSinceEpoch(), std::nullopt);
    loadStage("zh", "CN");
    openFromTitleBar("connection");
    ASSERT_TRUE(recheckEnded());
    harness->processEvents();
    // 00:30 UTC plus the device's eight hours is 08:30 on the same day. The store's zone name is
    // still America/Bogota, so this also shows that the name is not used to work out the time.
    EXPECT_EQ(textOf("connectionMonitorServerTime"), QStringLiteral("2026-12-17 08:30")) << "Asia/Shanghai";
    EXPECT_EQ(logic()->storeOffsetLabel(), QString());
}

TEST_F(ConnectionMonitorPanelViewTest, AHealthChangeFromTheRecheckRunsExactlyOneMore)
{
    // A known unhealthy start makes the first recheck's healthy result a change. Had the health
    // been true already, one recheck would have been enough and the count below would be wrong.
    networkHealthProvider().set(false);
    loadStage("zh", "CN");
    auto &n = ConnectionMonitorNotifier::connectionMonitorProvider();
    // The notifier is shared and its count may not start at zero, so the expectations are relative
    // to this value.
    const int before = n.recheckCount();
    openFromTitleBar("connection");
    // The first recheck finds the health true (a change), which runs one more; that one finds it
    // unchanged.
    ASSERT_TRUE(harness->waitFor([&] { return n.recheckCount() >= before + 2 && !n.state().checking; }));
    // The wait above accepts two or more rechecks. Letting the events settle and then comparing
    // for equality is what proves that no third one follows.
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(n.recheckCount(), before + 2);
    // A monitor pass that changes the health refreshes the open panel; that recheck finds it healthy
    // again (a change), so one more runs, and that one finds it unchanged.
    networkHealthProvider().set(false);
    ASSERT_TRUE(harness->waitFor([&] { return n.recheckCount() >= before + 4 && !n.state().checking; }));
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_EQ(n.recheckCount(), before + 4);
    // Closed, the panel no longer follows the health.
    closeDrawer();
    networkHealthProvider().set(false);
    ASSERT_TRUE(harness->settleEvents());
    // Were the closed panel still following the health, this change would again add two rechecks
    // and give before + 6.
    EXPECT_EQ(n.recheckCount(), before + 4);
}

TEST_F(ConnectionMonitorPanelViewTest, PanelCheckingNormalAndAbnormal)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        ConnectionMonitorNotifier::connectionMonitorProvider()._reset();
        // The previous language's pass ends with the client disconnected, so the connected state
        // has to be restored for the normal picture.
        MqttConnectStateUtils::changeMqttState(mqtt(true, "connected"));
        // A held reply keeps the recheck in its checking state until releaseHeld(), so the picture
        // is taken at a fixed moment; unlike a hanging reply it can still be answered afterwards.
        server.setReply(QString::fromLatin1(kPanelServerTimePath), FakeReply::held(FakeReply::envelope(
            "00", "ok", {{"detail", {{"serverTime", QDateTime(QDate(2026, 12, 17), QTime(14, 10), QTimeZone::utc())
                                                        .toMSecsSinceEpoch()},
                                     {"storeOffsetMinutes", -300}}}})));
        loadStage(lang, country);
        openFromTitleBar("connection");
        ASSERT_TRUE(harness->waitFor([] { return state().checking; }));
        snapshot("connection_monitor_checking", lang, country);
        // The health this recheck finds starts one more, which is answered at once.
        serverTimeReply(QDateTime(QDate(2026, 12, 17), QTime(14, 10), QTimeZone::utc()).toMSecsSinceEpoch(), -300);
        server.releaseHeld();
        ASSERT_TRUE(recheckEnded());
        snapshot("connection_monitor_normal", lang, country);

        // The cloud refuses, the broker's port is closed and the client has dropped.
        closeDrawer();
        server.setReply(QString::fromLatin1(kPanelServerTimePath), FakeReply::withStatus(503));
        server.setReply(QStringLiteral("page"), FakeReply::withStatus(503));
        // Moves the probe to a port on loopback where no listener is expected. The broker itself
        // stays open, so its port can simply be given back at the end of the pass.
        ConnectionProbeService::instance().mqttPort = 1;
        MqttConnectStateUtils::changeMqttState(mqtt(false, "disconnected"));
        ConnectionMonitorNotifier::connectionMonitorProvider()._reset();
        openFromTitleBar("connection");
        ASSERT_TRUE(recheckEnded());
        harness->processEvents();
        EXPECT_EQ(textOf("connectionMonitorCloudStatus"), qtTrId("reachable")) << "an HTTP reply means reachable";
        snapshot("connection_monitor_abnormal", lang, country);
        ConnectionProbeService::instance().mqttPort = broker.serverPort();
        server.setReply(QStringLiteral("page"), FakeReply::withStatus(200));
        // Destroys the scene before the next pass changes the locale. Assigning a new harness in
        // loadStage would build the new one while the old one still existed.
        harness.reset();
    }
}

TEST_F(ConnectionMonitorPanelViewTest, TheDrawerShowsThePanelChosenBeforeItOpened)
{
    // One notice is enough: its row carries index 0, and waiting for that row shows that the list
    // has been loaded before the picture is taken.
    server.setReply(QStringLiteral("shop/userManage/v1/messageList"),
                    FakeReply::envelope("00", "ok", {{"limit", 20}, {"offset", 0}, {"total", 1},
                                                     {"rows", Json::array({{{"messageId", "n1"},
                                                                            {"messageTitle", "营业公告"},
                                                                            {"createTime", "2026-12-16 09:30:00"},
                                                                            {"readStatus", "0"},
                                                                            {"busiType", "1"}}})}}));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        loadStage(lang, country);
        // Possible in the first pass only, because the provider keeps the last chosen type and the
        // first pass ends on the connection panel.
        if (std::string(lang) == "zh") {
            // The first opening after start, with no button chosen yet: the personal centre.
            ASSERT_EQ(EndDrawerNotifier::endDrawerProvider().state(), EndDrawerType::userInfo);
            // Opens the drawer directly on the scaffold, since a title bar button would choose a
            // type first and hide the default.
            QMetaObject::invokeMethod(harness->find(QStringLiteral("stageScaffold")), "openEndDrawer");
            ASSERT_TRUE(shown("userInfoDrawer"));
            closeDrawer();
        }
        openFromTitleBar("personalCenter");
        ASSERT_TRUE(shown("userInfoDrawer"));
        snapshot("end_drawer_user_info", lang, country);
        closeDrawer();
        openFromTitleBar("messageCenter");
        ASSERT_TRUE(shown("messageCenterNoticeRow_0"));
        snapshot("end_drawer_message_center", lang, country);
        // While open, a change of the type does not swap the panel.
        EndDrawerNotifier::endDrawerProvider().changeDrawer(EndDrawerType::connectionMonitor);
        harness->processEvents();
        EXPECT_NE(harness->find(QStringLiteral("messageCenterMain")), nullptr);
        EXPECT_EQ(harness->find(QStringLiteral("connectionMonitorPanel")), nullptr);
        closeDrawer();
        openFromTitleBar("connection");
        EXPECT_TRUE(shown("connectionMonitorPanel")) << "its pictures are the panel's own";
        // Lets the recheck finish before the drawer closes and the scene is destroyed, so it does
        // not run on into the next pass.
        ASSERT_TRUE(recheckEnded());
        closeDrawer();
        harness.reset();
    }
}

} // namespace
