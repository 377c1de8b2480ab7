// The takeout pushes through the program's start wiring: the program's MQTT link connected to a
// real broker on loopback, its installed hooks firing on the event bus, the takeaway wiring's
// listener announcing through the voice engine (on its recording output) and reloading the list on
// the fake merchant server.
#include "fake_audio_output.h"
#include "log_capture.h"
#include "mosquitto_broker.h"
#include "net/mqtt/mqtt_test_env.h"
#include "net/net_test_fixture.h"
#include "temp_home.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_list_logic.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_client.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_deployment_settings.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_manager.h"
#include "net/mqtt/topic_apis.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>

namespace takeaway_push_wiring_test {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
constexpr int kOwner = 9134;

struct TakeawayPushWiringTest : PipelineTest {
    TempHome home;
    LogCapture log;
    TestMqttConfigSource source;
    MosquittoBroker broker;
    FakeAudio *audio = nullptr;

    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        AppStart::installServices();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        audio = &FakeAudio::install();
        DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        MqttConfig::setSource(&source);
        broker.addUser(MqttConfig::userName(), MqttConfig::password());
        ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
        MqttDeploymentSettings s = MqttDeploymentSettings::defaults();
        for (MqttBrokerEnvironment *env : {&s.hongKong, &s.production, &s.test}) {
            env->host = broker.host();
            env->port = broker.port();
        }
        MqttDeploymentSettings::setCurrent(s);
        server.setReply(kList, FakeReply::envelope(QStringLiteral("00"), QString(), {{"rows", Json::array()}, {"total", 0}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus"),
                        FakeReply::envelope(QStringLiteral("00"), QString(), {{"rows", Json::array()}}));
    }
    void TearDown() override
    {
        delete MqttManager::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        MqttConfig::setSource(nullptr);
        MqttDeploymentSettings::resetCurrent();
        ControllerRegistry::instance().releaseOwner(kOwner);
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        PipelineTest::TearDown();
    }
    static MqttManager *manager() { return MqttManager::current(); }
    // The link logs in and subscribes its five topics at the broker.
    void connect()
    {
        MqttEngine().initAndConnect();
        ASSERT_TRUE(waitUntil([] { return manager() && manager()->subscribedTopics().size() >= 5; }))
            << broker.logText().toStdString();
    }
    // The server delivers a cashier's message under its topic followed by one more character, which
    // a broker of the tests cannot do with the exact subscriptions: the message is handed over
    // where the client hands the broker's messages to the link.
    static void deliver(const QByteArray &payload)
    {
        Q_EMIT manager()->client()->messagesReceived({MqttReceivedMessage{TopicApis::takeoutTopic() + QLatin1Char('X'), payload, 1}});
    }
};

// A JD refund announces the JD refund; with the detail pane's controller in place the current tab
// reloads from page one; a cancelled Douyin refund announces nothing.
TEST_F(TakeawayPushWiringTest, APushThroughTheLinkIsAnnouncedAndReloadsTheList)
{
    connect();
    ASSERT_TRUE(manager()->subscribedTopics().contains(TopicApis::takeoutTopic()));
    ControllerRegistry::instance().put(QString::fromLatin1(TakeAwayDetailLogic::typeName), QString(), kOwner);

    deliver(R"({"code":"JDCancelRefund","busiOrderId":"B1","tableId":"13812345678"})");
    ASSERT_TRUE(waitUntil([&] { return audio->played.size() == 1 && !server.requestsTo(kList).isEmpty(); }))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(audio->played.first(), QStringList{QStringLiteral("jd_order_refund")});
    EXPECT_EQ(Json::parse(server.requestsTo(kList).first().body.toStdString())["offset"], 0);
    EXPECT_EQ(log.matching(QStringLiteral("takeoutTopic: JDCancelRefund, 已接收到jd退款订单，调起jd退款语音播报")).size(), 1);
    const QStringList heard = log.matching(QStringLiteral("已监听到外卖订单状态推送"));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_FALSE(heard.first().contains(QStringLiteral("13812345678"))) << "phone numbers are masked";

    deliver(R"({"code":"douyinCancelRefund","busiOrderId":"B2"})");
    ASSERT_TRUE(waitUntil([&] { return log.matching(QStringLiteral("已监听到外卖订单状态推送")).size() == 2; }));
    deliver(R"({"code":"meituanNewOrder","busiOrderId":"B3"})");
    ASSERT_TRUE(waitUntil([&] { return audio->played.size() == 2; }));
    EXPECT_EQ(audio->played.last(), QStringList{QStringLiteral("meituan")}) << "nothing played in between";
}

// The platform repeats a new order's push (fifty times here): the order is announced once. Another
// push still is, and the same order again once the repeat window has passed.
TEST_F(TakeawayPushWiringTest, ARepeatedNewOrderPushIsAnnouncedOnce)
{
    connect();
    const QString heard = QStringLiteral("已监听到外卖订单状态推送");
    for (int i = 0; i < 50; ++i)
        deliver(R"({"code":"meituanNewOrder","busiOrderId":"B7"})");
    ASSERT_TRUE(waitUntil([&] { return log.matching(heard).size() == 50; }));
    // A refund of another order after them: once it is heard, every earlier announcement has been.
    deliver(R"({"code":"JDRefund","busiOrderId":"B8"})");
    ASSERT_TRUE(waitUntil([&] { return !audio->played.isEmpty() && audio->played.last() == QStringList{QStringLiteral("jd_order_refund")}; }))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(audio->played, (QList<QStringList>{{QStringLiteral("meituan")}, {QStringLiteral("jd_order_refund")}}));

    // The fake clock's wall time moves on past the window (its timers, the link's, stay put).
    clock.setNow(clock.now().addMSecs(TakeAwayListLogic::repeatedPushWindowMs));
    deliver(R"({"code":"meituanNewOrder","busiOrderId":"B7"})");
    ASSERT_TRUE(waitUntil([&] { return audio->played.size() == 3; }));
    EXPECT_EQ(audio->played.last(), QStringList{QStringLiteral("meituan")});
}

} // namespace takeaway_push_wiring_test
