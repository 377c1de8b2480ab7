#include "pub/manager/add_device_manager.h"

#include "fake_lan_address.h"
#include "session_test_fakes.h"

#include "net/net_test_fixture.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "pub/service/cache_service.h"
#include "utils/device_info_util.h"
#include "utils/device_ip_util.h"

#include <QCoreApplication>

namespace {

using Json = nlohmann::ordered_json;

const char *addDevicePath = "shop/busiConfig/v1/addDevice";
const char *deviceInfoPath = "shop/busiConfig/v1/deviceInfo";
const char *voucherPath = "shop/tessaryBusi/v1/verificationCouponFirstList";

FakeReply registered(const Json &deviceId)
{
    return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                               Json{{"detail", {{"deviceId", deviceId}, {"deviceType", "1"}}}});
}

FakeReply bindings(const char *bindPrintType, const char *takeoutType = "1")
{
    return FakeReply::envelope(QStringLiteral("00"), QString(),
                               Json{{"detail", {{"bindPrintType", bindPrintType}, {"takeoutType", takeoutType}}}});
}

FakeReply vouchers(Json rows)
{
    return FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json{{"rows", std::move(rows)}});
}

// Answers the registration itself, holding every reply until open().
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

class GatedRegistration : public SessionServer {
public:
    int waiting = 0;
    GatedRegistration() { SessionServer::install(this); }
    ~GatedRegistration() override { SessionServer::install(nullptr); }
    void open() { Q_EMIT _gate.opened(); }
    QCoro::Task<NetResult<AddDeviceEntity>> addDevice() override
    {
        ++waiting;
        co_await qCoro(&_gate, &Gate::opened);
        AddDeviceEntity reply;
        reply.detail = AddDeviceEntity::Detail{};
        reply.detail->deviceId = QStringLiteral("C-2");
        co_return NetValue<AddDeviceEntity>(std::optional(reply));
    }

private:
    Gate _gate;
};

class AddDeviceManagerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        QCoro::waitFor(SpManager::getInstance());
        useFakeLanAddress(true);
        server.setReply(deviceInfoPath, bindings("1"));
        server.setReply(voucherPath, vouchers(Json::array()));
    }
    void TearDown() override
    {
        AddDeviceManager::instance().dispose();
        useSystemLanAddress();
        PipelineTest::TearDown();
    }

    int requestsTo(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }

    // Runs the event loop until the replies sent so far have been acted on.
    void settle(int requests)
    {
        ASSERT_TRUE(server.waitForRequests(requests));
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(5);
            QCoreApplication::processEvents();
        }
    }

    TempHome home;
    RecordingSessionHooks hooks;
    AddDeviceManager &devices = AddDeviceManager::instance();
};

} // namespace

TEST(LanAddressFixtureTest, TheFakeAddressIsTheConnectedOne)
{
    useFakeLanAddress(true);
    EXPECT_EQ(DeviceIpUtil::getConnectedIp(), QStringLiteral("192.168.1.20"));
    useFakeLanAddress(false);
    EXPECT_EQ(DeviceIpUtil::getConnectedIp(), std::nullopt);
    useSystemLanAddress();
}

TEST_F(AddDeviceManagerTest, RetriesEvery20SecondsUntilTheServerAnswersThenStartsTheLoginServices)
{
    server.enqueueReply(addDevicePath, FakeReply::withStatus(503));
    server.enqueueReply(addDevicePath, FakeReply::envelope(QStringLiteral("E01"), QStringLiteral("busy")));
    server.setReply(addDevicePath, registered("C-1001"));
    CouponInfoWithTable old;
    old.tableId = QStringLiteral("T0");
    CacheService::instance().setCouponListWithTable({old});
    server.setReply(voucherPath, vouchers(Json::array({{{"verificationRecordId", "V1"}, {"tableId", "T1"}}})));

    devices.startGetDeviceId();
    settle(1); // at once
    EXPECT_EQ(requestsTo(addDevicePath), 1);
    clock.advance(19999);
    settle(1);
    EXPECT_EQ(requestsTo(addDevicePath), 1);
    clock.advance(1);
    settle(2);
    EXPECT_EQ(requestsTo(addDevicePath), 2);
    EXPECT_TRUE(hooks.steps.isEmpty());
    EXPECT_TRUE(devices.isRegistering());

    clock.advance(20000);
    settle(5); // the third try succeeds and is followed by the device bindings and the vouchers
    EXPECT_FALSE(devices.isRegistering());
    EXPECT_EQ(localRepository().getCashierId(), "C-1001");

    const QString deviceSn = DeviceInfoUtil::instance().getDeviceId();
    QStringList paths;
    for (const CapturedRequest &r : server.requests())
        paths << r.path;
    EXPECT_EQ(paths, (QStringList{"/shop/busiConfig/v1/addDevice", "/shop/busiConfig/v1/addDevice",
                                  "/shop/busiConfig/v1/addDevice", "/shop/busiConfig/v1/deviceInfo",
                                  "/shop/tessaryBusi/v1/verificationCouponFirstList"}));
    const auto requests = server.requests();
    const QString addBody =
        QStringLiteral("{\"deviceSn\":\"%1\",\"deviceType\":\"1\",\"mqttInstance\":null}").arg(deviceSn);
    EXPECT_EQ(requests[0].bodyText(), addBody);
    EXPECT_EQ(requests[2].bodyText(), addBody);
    EXPECT_EQ(requests[3].bodyText(), QStringLiteral("{\"deviceSn\":\"%1\",\"deviceId\":\"C-1001\"}").arg(deviceSn));
    EXPECT_EQ(requests[4].bodyText(), QStringLiteral("{\"tableId\":null,\"deviceId\":\"C-1001\"}"));

    EXPECT_EQ(hooks.steps, (QStringList{"printers.reload", "kds.start 192.168.1.20"}));
    EXPECT_EQ(devices.bindPrintType, "1");
    EXPECT_EQ(devices.takeoutType, "1");
    ASSERT_EQ(CacheService::instance().couponListWithTable().size(), 1);
    EXPECT_EQ(CacheService::instance().couponListWithTable()[0].verificationRecordId, "V1");

    // MQTT starts two seconds after the success; no further registration happens.
    clock.advance(1999);
    EXPECT_EQ(hooks.count("mqtt.initAndConnect"), 0);
    clock.advance(1);
    EXPECT_EQ(hooks.count("mqtt.initAndConnect"), 1);
    clock.advance(60000);
    settle(5);
    EXPECT_EQ(requestsTo(addDevicePath), 3);
}

TEST_F(AddDeviceManagerTest, AReplyWithoutADeviceIdIsAFailedRegistration)
{
    server.enqueueReply(addDevicePath, registered(nullptr));
    server.enqueueReply(addDevicePath, registered(""));
    server.setReply(addDevicePath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), Json::object()));
    devices.startGetDeviceId();
    settle(1);
    clock.advance(20000);
    settle(2);
    clock.advance(20000);
    settle(3);
    clock.advance(2000);
    EXPECT_TRUE(devices.isRegistering());
    EXPECT_EQ(localRepository().getCashierId(), "");
    EXPECT_TRUE(hooks.steps.isEmpty()); // no printing, no kitchen displays, no MQTT
    EXPECT_EQ(requestsTo(deviceInfoPath), 0);

    server.setReply(addDevicePath, registered("C-7"));
    clock.advance(20000);
    settle(6);
    EXPECT_FALSE(devices.isRegistering());
    EXPECT_EQ(localRepository().getCashierId(), "C-7");
}

TEST_F(AddDeviceManagerTest, OverlappingSuccessfulRepliesStartTheServicesOnce)
{
    // Registration replies held back until the gate opens; the other operations go to the server.
    GatedRegistration gated;
    devices.startGetDeviceId();
    clock.advance(20000); // the first reply is still on its way: the next try goes out anyway
    EXPECT_EQ(gated.waiting, 2);
    gated.open();
    settle(2);
    clock.advance(2000);
    settle(2);
    EXPECT_EQ(requestsTo(deviceInfoPath), 1);
    EXPECT_EQ(requestsTo(voucherPath), 1);
    EXPECT_EQ(hooks.count("printers.reload"), 1);
    EXPECT_EQ(hooks.count("kds.start 192.168.1.20"), 1);
    EXPECT_EQ(hooks.count("mqtt.initAndConnect"), 1);
    EXPECT_FALSE(devices.isRegistering());
}

TEST_F(AddDeviceManagerTest, StartingTwiceRunsOneLoopAndDisposeEndsIt)
{
    server.setReply(addDevicePath, FakeReply::withStatus(500));
    devices.startGetDeviceId();
    devices.startGetDeviceId();
    settle(1);
    clock.advance(20000);
    settle(2);
    EXPECT_EQ(requestsTo(addDevicePath), 2);

    devices.dispose();
    EXPECT_FALSE(devices.isRegistering());
    clock.advance(60000);
    settle(2);
    EXPECT_EQ(requestsTo(addDevicePath), 2);
}

TEST_F(AddDeviceManagerTest, ALogoutBeforeTheMqttStartKeepsMqttOff)
{
    server.setReply(addDevicePath, registered("C-3"));
    devices.startGetDeviceId();
    settle(3);
    EXPECT_EQ(hooks.count("printers.reload"), 1);
    clock.advance(1000);
    devices.dispose();
    clock.advance(5000);
    EXPECT_EQ(hooks.count("mqtt.initAndConnect"), 0);
}

TEST_F(AddDeviceManagerTest, DeviceBindingsStartOrDisposeTheKitchenDisplayServer)
{
    QCoro::waitFor(localRepository().saveCashierId(QStringLiteral("C-9")));
    struct Case {
        const char *bindPrintType;
        bool runningBefore;
        QStringList steps;
        bool runningAfter;
    };
    const Case cases[] = {
        {"1", false, {"kds.start 192.168.1.20"}, true},
        {"1", true, {}, true},
        {"0", true, {"kds.dispose"}, false},
        {"0", false, {"kds.dispose"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bindPrintType);
        hooks.steps.clear();
        hooks.kitchenDisplayRunning = c.runningBefore;
        server.setReply(deviceInfoPath, bindings(c.bindPrintType, "0"));
        QCoro::waitFor(devices.queryDeviceInfo());
        EXPECT_EQ(hooks.steps, c.steps);
        EXPECT_EQ(hooks.kitchenDisplayRunning, c.runningAfter);
        EXPECT_EQ(devices.bindPrintType, QString::fromLatin1(c.bindPrintType));
        EXPECT_EQ(devices.takeoutType, "0");
    }

    // A failed call keeps the earlier bindings.
    server.setReply(deviceInfoPath, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("no")));
    QCoro::waitFor(devices.queryDeviceInfo());
    EXPECT_EQ(devices.bindPrintType, "0");
    // No connected address: the server is not started.
    useFakeLanAddress(false);
    hooks.steps.clear();
    server.setReply(deviceInfoPath, bindings("1"));
    QCoro::waitFor(devices.queryDeviceInfo());
    EXPECT_TRUE(hooks.steps.isEmpty());
}

TEST_F(AddDeviceManagerTest, AnEmptyVoucherListLeavesTheCachedVouchers)
{
    CouponInfoWithTable kept;
    kept.tableId = QStringLiteral("T5");
    CacheService::instance().setCouponListWithTable({kept});
    server.setReply(addDevicePath, registered("C-4"));
    devices.startGetDeviceId();
    settle(3);
    EXPECT_EQ(CacheService::instance().getCouponListByTableId(QStringLiteral("T5")).size(), 1);
}

#include "add_device_manager_test.moc"
