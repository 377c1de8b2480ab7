/*
 * Plays network changes to ConnectManager and watches what follows from them: log records, toasts,
 * the shared MQTT state and the kitchen-display server. A scripted source stands in for the
 * operating system and a fake clock for the passing of time, so a test queues answers with next,
 * moves on with tick and then reads the results. The source must be in place before started,
 * because the start already makes one query. The last two tests leave the manager out and check
 * how SystemConnectivitySource turns network interfaces into kinds.
 */
#include "fake_clock.h"
#include "fake_lan_address.h"
#include "log_capture.h"
#include "net/socket/kds_register_setup.h"
#include "temp_home.h"

#include "net/connect_manager/connect_manager.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/common_data_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <deque>

namespace {

using Kind = ConnectivityKind;

// The operating system's answers, one per query; the last one repeats.
class ScriptedConnectivity : public ConnectivitySource {
public:
    std::deque<ConnectivityResult> answers{QList<Kind>{Kind::ethernet}};
    int queries = 0;

    // The answer is copied before the pop, and the last one is never popped, so front has
    // something to return as long as next is not given an empty list.
    QCoro::Task<ConnectivityResult> checkConnectivity() override
    {
        ++queries;
        ConnectivityResult answer = answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        co_return answer;
    }
    void next(std::initializer_list<ConnectivityResult> list) { answers.assign(list); }
};

// Kind::none here is still a successful answer, an offline machine; platformError makes the query
// itself fail.
ConnectivityResult online(Kind kind = Kind::ethernet) { return QList<Kind>{kind}; }
ConnectivityResult platformError() { return std::unexpected(ConnectivityError{ConnectivityError::Kind::platform, QStringLiteral("dbus")}); }

class ToastHooks final : public MqttLinkHooks {
public:
    QStringList toasts;
    void showToastCenter(const QString &text) override { toasts << text; }
};

class ConnectManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        ConnectManager::setConnectivitySource(&os);
        MqttLinkHooks::install(&hooks);
    }
    void TearDown() override
    {
        // Both calls take back pointers to members of this fixture, so they must run before the
        // members are destroyed.
        MqttLinkHooks::install(nullptr);
        ConnectManager::setConnectivitySource(nullptr);
    }

    // Creates the manager and lets its start run.
    ConnectManager &started()
    {
        ConnectManager &m = ConnectManager::instance();
        // The start runs from the event loop, not inside instance(), so the loop is turned twice
        // to let it finish.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return m;
    }
    void tick() { clock.advance(ConnectManager::pollIntervalMs); }

    TempHome home;
    FakeClock clock;
    LogCapture logs;
    ScriptedConnectivity os;
    ToastHooks hooks;
};

TEST_F(ConnectManagerTest, theFirstKindReportedGivesTheTypeAndTheConnection)
{
    // Order decides: Bluetooth before Wi-Fi counts as not connected although Wi-Fi is there, and a
    // VPN before Ethernet likewise.
    struct Case {
        QList<Kind> kinds;
        const char *netType;
        bool connected;
    };
    const Case cases[] = {
        {{Kind::bluetooth, Kind::wifi}, "蓝牙", false},
        {{Kind::wifi}, "wifi", true},
        {{Kind::ethernet, Kind::vpn}, "以太网", true},
        {{Kind::mobile}, "移动连接", true},
        {{Kind::none}, "未连接", false},
        {{Kind::vpn, Kind::ethernet}, "未连接", false},
        {{Kind::other}, "未连接", false},
        {{}, "未连接", false},
    };
    ConnectManager &m = started();
    for (const Case &c : cases) {
        os.next({c.kinds});
        EXPECT_EQ(QCoro::waitFor(m.isConnectedNet()), c.connected) << c.netType;
        EXPECT_EQ(m.netType, QString::fromUtf8(c.netType));
        EXPECT_EQ(m.isConnected, c.connected);
    }
}

// Online at start: the state is logged once, and the first tick sees no change.
TEST_F(ConnectManagerTest, theStartLogsTheStateOnceAndTheFirstTickNoChange)
{
    ConnectManager &m = started();
    EXPECT_EQ(logs.matching(QStringLiteral("Windows平台使用网络状态轮询方式")).size(), 1);
    EXPECT_EQ(logs.matching(QStringLiteral("网络状态:以太网 true")).size(), 2); // network log and socket log
    EXPECT_EQ(m.netType, QStringLiteral("以太网"));
    // Logged in, so a wrongly detected change would show as a toast; without it the empty toast
    // list would prove nothing.
    CommonDataManager::instance().saveIsLogin(true);
    tick();
    EXPECT_EQ(os.queries, 2);
    EXPECT_EQ(logs.matching(QStringLiteral("网络状态:以太网")).size(), 2);
    EXPECT_TRUE(hooks.toasts.isEmpty());
}

// A change is always logged and a loss always published; the toast waits for a logged-in user.
TEST_F(ConnectManagerTest, changesToastOnlyWhenLoggedInAndLossesReachTheMqttState)
{
    MqttConnectStateUtils::changeMqttState(MqttConnectState{true, QStringLiteral("已连接")});
    started();
    os.next({online(Kind::none)});
    tick();
    EXPECT_EQ(logs.matching(QStringLiteral("网络状态:未连接 false")).size(), 2);
    EXPECT_TRUE(hooks.toasts.isEmpty());
    EXPECT_EQ(MqttConnectStateUtils::latest(), (MqttConnectState{false, QStringLiteral("net_disconnected")}));

    CommonDataManager::instance().saveIsLogin(true);
    // The loss above left the state disconnected; it is set back by hand so that the checks after
    // each tick show which network change touches it.
    MqttConnectStateUtils::changeMqttState(MqttConnectState{true, QStringLiteral("已连接")});
    os.next({online(Kind::wifi)});
    tick();
    EXPECT_EQ(hooks.toasts, QStringList{QStringLiteral("net_connected")});
    EXPECT_TRUE(MqttConnectStateUtils::latest().isConnect);

    // A VPN alone is a loss.
    os.next({online(Kind::vpn)});
    tick();
    EXPECT_EQ(hooks.toasts, (QStringList{QStringLiteral("net_connected"), QStringLiteral("net_disconnected_check")}));
    EXPECT_EQ(MqttConnectStateUtils::latest(), (MqttConnectState{false, QStringLiteral("net_disconnected")}));
}

// The network coming back restarts the kitchen-display server on the new address, on the main
// cashier only.
TEST_F(ConnectManagerTest, aReturningNetworkRestartsTheKitchenDisplayServerOnTheMainCashier)
{
    KdsEndpoint endpoint; // the server binds a free port of loopback
    useFakeLanAddress(true);
    CommonDataManager::instance().saveIsLogin(true);
    for (const char *bind : {"0", "1"}) {
        SCOPED_TRACE(bind);
        AddDeviceManager::instance().bindPrintType = QString::fromLatin1(bind);
        QCoro::waitFor(WebSocketServerHandle::instance().start(QStringLiteral("10.0.0.5")));
        ASSERT_TRUE(WebSocketServerHandle::instance().serverIsRunning());
        started();
        // Drops the records of the start, so the counts below belong to this one loss and return.
        logs.clear();
        os.next({online(Kind::none)});
        tick();
        os.next({online(Kind::ethernet)});
        tick();
        const bool main = bind[0] == '1';
        EXPECT_EQ(logs.matching(QStringLiteral("网络状态发生变化，重启socket服务")).size(), main ? 1 : 0);
        EXPECT_EQ(logs.matching(QStringLiteral("服务器地址已改变，准备重新启动服务端")).size(), main ? 1 : 0);
        EXPECT_EQ(logs.matching(QStringLiteral("服务器意外关闭，准备重连")).size(), main ? 1 : 0);
        // Gives the reconnect its delay on the fake clock before the new address is looked for.
        // With bind 0 no restart was logged, and the server just keeps running.
        clock.advance(5000);
        EXPECT_TRUE(WebSocketServerHandle::instance().serverIsRunning());
        EXPECT_EQ(logs.matching(QStringLiteral("对外告知IP: 192.168.1.20")).size(), main ? 1 : 0);
        WebSocketServerHandle::instance().dispose();
    }
    // TearDown does not undo the fake address, so it is put back here.
    useSystemLanAddress();
}

TEST_F(ConnectManagerTest, threeFailuresInARowStopThePollingButSeparatedOnesDoNot)
{
    ConnectManager &m = started();
    // Two failures bring the count to 2, the good answer sets it to 0, and two more bring it to 2
    // again, so five ticks never reach the limit of 3.
    os.next({platformError(), platformError(), online(), platformError(), platformError(), online()});
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_FALSE(m.pollingStopped());
    EXPECT_EQ(m.failCount(), 2);
    EXPECT_EQ(logs.matching(QStringLiteral("Connectivity 异常（保持上次值，连续失败2次）:dbus")).size(), 2);
    tick();
    EXPECT_EQ(m.failCount(), 0);

    // The third failure stops the polling, so the queued none is never fetched; had it been,
    // netType would read 未连接 at the end.
    os.next({platformError(), platformError(), platformError(), online(Kind::none)});
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_TRUE(m.pollingStopped());
    EXPECT_EQ(logs.matching(QStringLiteral("Connectivity 持续异常(连续3次:dbus)，已停止网络状态轮询（保持上次值）")).size(), 1);
    const int queries = os.queries;
    for (int i = 0; i < 3; ++i)
        tick();
    // The kept values answer without a query.
    EXPECT_TRUE(QCoro::waitFor(m.isConnectedNet()));
    EXPECT_EQ(m.netType, QStringLiteral("以太网"));
    EXPECT_EQ(os.queries, queries);
}

TEST_F(ConnectManagerTest, aMissingServiceStopsThePollingAtOnce)
{
    os.next({std::unexpected(ConnectivityError{ConnectivityError::Kind::missingPlugin, QStringLiteral("none")})});
    ConnectManager &m = started();
    // One answer of this kind is enough, where platform errors need three in a row.
    EXPECT_TRUE(m.pollingStopped());
    EXPECT_EQ(logs.matching(QStringLiteral("Connectivity 插件不可用(MissingPlugin)，已停止网络状态轮询（保持上次值）")).size(), 1);
    tick();
    EXPECT_EQ(os.queries, 1);
    // Initial values stay in force.
    EXPECT_EQ(m.netType, QStringLiteral("none"));
    EXPECT_TRUE(m.isConnected);
}

// A failed first check leaves "last seen" as not connected: the first good tick is a change.
TEST_F(ConnectManagerTest, aFailedFirstCheckMakesTheFirstGoodTickAChange)
{
    CommonDataManager::instance().saveIsLogin(true);
    // The start takes the error and the tick the good answer; with a good answer at the start
    // there would be no change and no toast.
    os.next({platformError(), online()});
    started();
    EXPECT_TRUE(hooks.toasts.isEmpty());
    tick();
    EXPECT_EQ(hooks.toasts, QStringList{QStringLiteral("net_connected")});
}

// The log header reads its network state from the manager.
TEST_F(ConnectManagerTest, theLogHeaderProviderReadsTheManager)
{
    ConnectManager &m = started();
    const LogNetworkStateProvider &provider = ConnectManager::logNetworkStateProvider();
    EXPECT_EQ(provider.networkKind(), QStringLiteral("以太网"));
    EXPECT_TRUE(provider.isConnected());
    os.next({online(Kind::none)});
    // No tick is needed: isConnectedNet queries at once and updates the values the provider reads.
    QCoro::waitFor(m.isConnectedNet());
    EXPECT_EQ(provider.networkKind(), QStringLiteral("未连接"));
    EXPECT_FALSE(provider.isConnected());
}

// ---- the Linux layer ----

TEST(SystemConnectivityTest, usableInterfacesGiveTheKindsWithPlainLinksFirst)
{
    using I = SystemConnectivitySource::Interface;
    // After the type come three flags: up, loopback and has an address. ethDown and ethNoIp each
    // fail just one of them, which is enough to be left out.
    const I eth{QStringLiteral("eth0"), QNetworkInterface::Ethernet, true, false, true};
    const I ethDown{QStringLiteral("eth1"), QNetworkInterface::Ethernet, false, false, true};
    const I ethNoIp{QStringLiteral("eth2"), QNetworkInterface::Ethernet, true, false, false};
    const I lo{QStringLiteral("lo"), QNetworkInterface::Loopback, true, true, true};
    const I wlan{QStringLiteral("wlan0"), QNetworkInterface::Wifi, true, false, true};
    const I tun{QStringLiteral("tun0"), QNetworkInterface::Virtual, true, false, true};
    const I ppp{QStringLiteral("ppp0"), QNetworkInterface::Ppp, true, false, true};
    struct Case {
        std::vector<I> interfaces;
        QList<Kind> kinds;
    };
    // The tunnel is moved behind Ethernet although it is listed first; the manager judges by the
    // first kind and would otherwise report no connection. Wi-Fi and Ethernet keep their given
    // order, and no usable interface gives none rather than an empty list.
    const Case cases[] = {
        {{lo, eth}, {Kind::ethernet}},
        {{lo}, {Kind::none}},
        {{ethDown, ethNoIp, lo}, {Kind::none}},
        {{tun, eth}, {Kind::ethernet, Kind::vpn}},
        {{tun}, {Kind::vpn}},
        {{wlan, eth}, {Kind::wifi, Kind::ethernet}},
        {{ppp}, {Kind::mobile}},
        {{}, {Kind::none}},
    };
    int row = 0;
    for (const Case &c : cases)
        EXPECT_EQ(SystemConnectivitySource::kindsOfInterfaces(c.interfaces), c.kinds) << "row " << row++;
}

// This machine answers with at least one kind (its loopback alone gives "none").
TEST(SystemConnectivityTest, theMachineAnswers)
{
    SystemConnectivitySource system;
    const ConnectivityResult result = QCoro::waitFor(system.checkConnectivity());
    ASSERT_TRUE(result.has_value());
    // The kinds depend on the machine running the test, so only their presence is checked.
    EXPECT_FALSE(result->isEmpty());
}

} // namespace
