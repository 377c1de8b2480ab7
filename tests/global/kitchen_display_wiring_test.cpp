#include "global/app_start.h"

#include "fake_kds_display.h"
#include "fake_lan_address.h"
#include "log_capture.h"
#include "temp_home.h"
#include "net/net_test_fixture.h"
#include "net/socket/kds_register_setup.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/connect_manager/connect_manager.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "pub/log/log_config.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/user_info_manager.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// The program's own wiring, with only the merchant server and the display faked: the device
// record names this register the main cashier, so its kitchen-display server comes up and a
// display of the shop authenticates; the logout clean-up closes it.
class KitchenDisplayWiringTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
        useFakeLanAddress(true);
    }
    void TearDown() override
    {
        AddDeviceManager::instance().dispose();
        useSystemLanAddress();
        PipelineTest::TearDown();
    }

    FakeReply deviceInfo(const char *bindPrintType)
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   Json{{"detail", {{"bindPrintType", bindPrintType}, {"takeoutType", "0"}}}});
    }

    TempHome home;
    KdsEndpoint endpoint;
};

TEST_F(KitchenDisplayWiringTest, theMainCashierServesItsDisplaysUntilLogout)
{
    AppStart::installServices();
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), deviceInfo("1"));
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    ASSERT_TRUE(until([] { return WebSocketServerHandle::instance().serverIsRunning(); }));
    EXPECT_TRUE(WebSocketServerHandle::instance().mqttRelayActive());

    FakeKdsDisplay display;
    ASSERT_TRUE(display.open(endpoint.address(), endpoint.port(), QStringLiteral("/kds")));
    display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(display.waitFrames(1));
    EXPECT_EQ(display.frame(0)["data"]["message"]["status"], "00");

    // Asking again while it runs starts nothing new.
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    EXPECT_FALSE(display.closed);

    UserInfoManager::instance().loginOutClear();
    EXPECT_TRUE(display.waitClosed());
    EXPECT_FALSE(WebSocketServerHandle::instance().serverIsRunning());
    EXPECT_FALSE(WebSocketServerHandle::instance().mqttRelayActive());
}

// A register that is no longer the main cashier stops serving.
TEST_F(KitchenDisplayWiringTest, aRegisterThatStopsBeingTheMainCashierClosesItsServer)
{
    AppStart::installServices();
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), deviceInfo("1"));
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    ASSERT_TRUE(until([] { return WebSocketServerHandle::instance().serverIsRunning(); }));
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), deviceInfo("0"));
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    EXPECT_FALSE(WebSocketServerHandle::instance().serverIsRunning());
}

// A device-info reply that says nothing about the bindings (a refusal, "00" without the record, an
// empty record, fields of the wrong type) leaves the running server and its display connected, and
// the log says so.
TEST_F(KitchenDisplayWiringTest, aDeviceReplyWithoutTheRecordKeepsTheServerAndItsDisplays)
{
    AppStart::installServices();
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), deviceInfo("1"));
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    ASSERT_TRUE(until([] { return WebSocketServerHandle::instance().serverIsRunning(); }));
    FakeKdsDisplay display;
    ASSERT_TRUE(display.open(endpoint.address(), endpoint.port(), QStringLiteral("/kds")));
    display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(display.waitFrames(1));

    const struct {
        const char *name;
        FakeReply reply;
    } cases[] = {
        {"refused", FakeReply::envelope(QStringLiteral("E0001"), QStringLiteral("busy"))},
        {"no record", FakeReply::envelope(QStringLiteral("00"), QString(), Json::object())},
        {"an empty record", FakeReply::envelope(QStringLiteral("00"), QString(), Json{{"detail", Json::object()}})},
        {"the record of the wrong type", FakeReply::envelope(QStringLiteral("00"), QString(), Json{{"detail", "1"}})},
        {"fields of the wrong type",
         FakeReply::envelope(QStringLiteral("00"), QString(),
                             Json{{"detail", {{"bindPrintType", Json::array()}, {"takeoutType", Json::object()}}}})},
    };
    LogCapture log;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), c.reply);
        QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
        EXPECT_EQ(log.matching(QStringLiteral("绑定状态保持不变(外卖接单类型:0，绑定打印类型:1)")).size(), 1);
        EXPECT_TRUE(WebSocketServerHandle::instance().serverIsRunning());
        EXPECT_EQ(AddDeviceManager::instance().bindPrintType, QStringLiteral("1"));
        EXPECT_EQ(AddDeviceManager::instance().takeoutType, QStringLiteral("0"));
        EXPECT_FALSE(display.closed);
    }
    // A reply that does say so still closes it.
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), deviceInfo("0"));
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    EXPECT_FALSE(WebSocketServerHandle::instance().serverIsRunning());
}

// The operating system's answer, scripted.
class WifiThenNothing final : public ConnectivitySource {
public:
    QList<ConnectivityKind> kinds{ConnectivityKind::wifi};
    int queries = 0;
    QCoro::Task<ConnectivityResult> checkConnectivity() override
    {
        ++queries;
        // A copy: g++ 12 moves a member named in co_return.
        ConnectivityResult answer = kinds;
        co_return answer;
    }
};

// The start makes the connectivity poller the log header's network state and the MQTT link's
// network check.
TEST_F(KitchenDisplayWiringTest, theConnectivityPollerBacksTheLogHeaderAndTheMqttNetworkCheck)
{
    WifiThenNothing os;
    ConnectManager::setConnectivitySource(&os);
    AppStart::installServices();
    EXPECT_TRUE(LogConfig::instance().getBaseInfo().contains(QStringLiteral("网络状态:none 是否连接:true")));
    ASSERT_TRUE(until([&] { return os.queries > 0; }));
    EXPECT_TRUE(QCoro::waitFor(MqttLinkHooks::instance().isConnectedNet()));
    EXPECT_TRUE(LogConfig::instance().getBaseInfo().contains(QStringLiteral("网络状态:wifi 是否连接:true")));
    os.kinds = {ConnectivityKind::none};
    EXPECT_FALSE(QCoro::waitFor(MqttLinkHooks::instance().isConnectedNet()));
    EXPECT_TRUE(LogConfig::instance().getBaseInfo().contains(QStringLiteral("网络状态:未连接 是否连接:false")));
    ConnectManager::setConnectivitySource(nullptr);
}

} // namespace
