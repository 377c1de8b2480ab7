// The TV-screen link against fake screens: WebSocket servers on 127.0.0.x addresses at one free
// port given to the client, the fake clock for the heartbeat and the retries, and the merchant
// server faked for the numbers in making. Call-number events are fed on the bus as the MQTT engine
// and the voice manager fire them.
#include "event_wait.h"
#include "fake_tv_screen.h"
#include "fake_audio_output.h"
#include "idle_clock.h"
#include "log_capture.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/socket/web_socket_client.h"
#include "net/token_invalid_manager.h"
#include "pub/manager/user_info_manager.h"
#include "utils/device_info_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "shared_process.h"

namespace large_screen_socket_logic_test {

using Json = nlohmann::ordered_json;

// Follows the link from the cached screen list to the frames the screens receive. cache stores
// addresses under the shop's key, start creates the logic that reads them and connects, and
// fireOnCallNumberTopic plays the part of the event sources. frame builds the exact text a screen
// should get, so a change in key order fails a test as well. Since sockets and events complete
// later, the tests poll with until and move the fake clock for heartbeats and retries.
QString frame(const char *type, const char *descKey, const Json &message)
{
    Json data = Json::object();
    data["type"] = type;
    data["desc"] = Messages::text(descKey).toStdString();
    data["messages"] = {{"message", message}};
    return QString::fromStdString(Json{{"data", data}}.dump());
}

// The topic must be the call-number one, as that is the topic under test; the content may be any
// alternative MqttEntity holds, a local JSON map or a decoded MQTT record.
void fireOnCallNumberTopic(MqttEntity::Content content)
{
    EventBusUtil::fire(MqttEntity(TopicApis::callNumberTopic(), std::move(content)));
}

class LargeScreenSocketLogicTest : public PipelineTest {
protected:
    // Everything the logic reads when it starts has to be in place first: the preferences, the
    // texts, the port, the device id and the shop. The shop id S1 ends up in the cache key,
    // LargeScreenSaveKey-S1.
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        Messages::install();
        port = freeTvPort();
        ASSERT_NE(port, 0);
        WebSocketClient::setTvPort(port);
        DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_S1_0123456789abcdef");
        ShopDetail shop;
        shop.shopId = QStringLiteral("S1");
        shop.merchId = QStringLiteral("M1");
        UserInfoManager::instance().setShopDetail(shop);
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        // The answer to the request for the numbers in making. A01 and A02 therefore appear in the
        // "5" frame that greets a screen.
        server.setReply("shop/busiConfig/v1/listMakingCallNumber",
                        FakeReply::envelope("00", "ok", {{"detail", Json::array({"A01", "A02"})}}));
    }
    void TearDown() override
    {
        // The logic goes before the screens; otherwise it would see their links drop and begin to
        // retry.
        logic.reset();
        screens.clear();
        // Objects released with deleteLater wait for an event loop. Sending the deferred deletes
        // here destroys them before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserInfoManager::instance().setShopDetail(std::nullopt);
        PipelineTest::TearDown();
    }
    // Creates the screen without opening its port, so a test chooses when it becomes reachable.
    // The unique_ptr keeps the returned reference valid when the vector grows.
    FakeTvScreen &screen(const char *address)
    {
        screens.push_back(std::make_unique<FakeTvScreen>(QString::fromLatin1(address), port));
        return *screens.back();
    }
    // Call it before start, because the logic loads its list in onInit.
    void cache(const QStringList &ips)
    {
        Json array = Json::array();
        for (const QString &ip : ips)
            array.push_back({{"deviceName", "Hall"}, {"deviceVersion", "2.1"}, {"deviceIp", ip.toStdString()}});
        ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("LargeScreenSaveKey-S1"),
                                                         QString::fromStdString(array.dump()))));
    }
    void start()
    {
        logic = std::make_unique<LargeScreenSocketLogic>();
        logic->onInit();
    }
    // A screen that connected got "6" and the numbers in making.
    static bool greeted(const FakeTvScreen &s) { return !s.framesOf("6").isEmpty() && !s.framesOf("5").isEmpty(); }

    TempHome home;
    LogCapture log;
    RecordingToastPresenter toasts;
    quint16 port = 0;
    std::vector<std::unique_ptr<FakeTvScreen>> screens;
    std::unique_ptr<LargeScreenSocketLogic> logic;
};

TEST_F(LargeScreenSocketLogicTest, OnlyTheReachableCachedScreenHearsUntilTheOtherBoots)
{
    FakeTvScreen &up = screen("127.0.0.1");
    FakeTvScreen &later = screen("127.0.0.3");
    ASSERT_TRUE(up.listen());
    cache({up.address(), later.address()});
    start();
    EXPECT_EQ(logic->saveKey(), QStringLiteral("LargeScreenSaveKey-S1"));
    ASSERT_TRUE(until([&] { return greeted(up); }));
    // The unreachable screen is listed too, in the order of the cache; only its connected state
    // differs.
    ASSERT_EQ(logic->deviceList().size(), 2);
    EXPECT_TRUE(logic->deviceList().at(0)->isConnected());
    EXPECT_FALSE(logic->deviceList().at(1)->isConnected());
    // The client names itself by its device id as the path of the WebSocket address.
    EXPECT_EQ(up.paths, QStringList{QStringLiteral("/Windows_S1_0123456789abcdef")});
    const Json hello = Json::parse(up.framesOf("6").first().toStdString());
    EXPECT_EQ(hello.dump(), Json({{"data", {{"type", "6"}, {"desc", Messages::text("hc_she_bei_co_ccess").toStdString()},
                                            {"deviceId", "Windows_S1_0123456789abcdef"}}}})
                                .dump());
    EXPECT_EQ(up.framesOf("5").first(), frame("5", "hc_text_zuo_z__biao", Json::array({"A01", "A02"})));

    // Steps the fake clock by up to 3100 ms, within which the first heartbeat must arrive.
    ASSERT_TRUE(IdleClock::run(clock, 3100, [&] { return !up.framesOf("1").isEmpty(); }));
    EXPECT_EQ(up.framesOf("1").first(), WebSocketClient::heartbeatFrame);

    // The whole map goes to the screen as the message, fields it may not need included.
    const Json call = {{"voiceCallFlag", true}, {"callNumber", "A07"}, {"callNumberCount", 2}, {"tvSelect", true},
                       {"code", "toPickUp"}};
    fireOnCallNumberTopic(call);
    ASSERT_TRUE(until([&] { return !up.framesOf("3").isEmpty(); }));
    EXPECT_EQ(up.framesOf("3").first(), frame("3", "hc_text_accou_fo_xi", call));

    // The second screen boots: the next try finds it, and it is greeted like the first.
    ASSERT_TRUE(later.listen());
    ASSERT_TRUE(IdleClock::run(clock, 25000, [&] { return !later.framesOf("6").isEmpty(); }));
    ASSERT_TRUE(until([&] { return greeted(later); }));
    EXPECT_TRUE(logic->deviceList().at(1)->isConnected());
    EXPECT_EQ(later.count(), 1);
    // A call made while a screen was down is not sent to it afterwards; it gets only the greeting
    // and the current numbers in making.
    EXPECT_TRUE(later.framesOf("3").isEmpty());
}

TEST_F(LargeScreenSocketLogicTest, CallNumberContentsReachTheConnectedScreensAsTheirTypes)
{
    FakeTvScreen &a = screen("127.0.0.1");
    FakeTvScreen &b = screen("127.0.0.2");
    ASSERT_TRUE(a.listen());
    ASSERT_TRUE(b.listen());
    cache({a.address(), b.address()});
    start();
    ASSERT_TRUE(until([&] { return greeted(a) && greeted(b); }));
    const auto making = [](QStringList numbers) {
        MqttCallNumberContent content;
        content.code = QStringLiteral("making");
        content.data = MqttCallNumber::Data{std::move(numbers), std::nullopt};
        return content;
    };
    // Two versions of one event, without and with a number. The missing number must reach the
    // screens as an empty text, not as null.
    MqttCallNumberSystemPickedContent picked;
    picked.code = QStringLiteral("systemPicked");
    MqttCallNumberSystemPickedContent pickedA05 = picked;
    pickedA05.data = QStringLiteral("A05");
    const Json finish = {{"callNumber", "A03"}, {"code", "pickUpFinish"}};
    // A number picked by the system is rewritten into the shape of a local pick-up, so A05 arrives
    // as type "4" with the code pickUpFinish. An empty list of numbers in making sends nothing, so
    // the screens keep what they show.
    const struct {
        const char *name;
        MqttEntity::Content content;
        QString expected; // empty: the screens receive nothing
    } cases[] = {
        {"making with numbers", making({"A07", "A08", "A09"}), frame("5", "hc_text_zuo_z__biao", Json::array({"A07", "A08", "A09"}))},
        {"making with no numbers", making({}), QString()},
        {"system picked", pickedA05, frame("4", "hc_charge_mea_fo_xi", {{"callNumber", "A05"}, {"code", "pickUpFinish"}})},
        {"system picked without data", picked, frame("4", "hc_charge_mea_fo_xi", {{"callNumber", ""}, {"code", "pickUpFinish"}})},
        {"local pick-up", finish, frame("4", "hc_charge_mea_fo_xi", finish)},
        {"local map with another code", Json{{"code", "other"}}, QString()},
        {"local forced logout", Json{{"code", "kickOutLogin"}}, QString()},
    };
    // Each case is followed by a marker; what came before the marker is what the case sent.
    const Json marker = {{"callNumber", "MARK"}, {"code", "toPickUp"}};
    const QString markerFrame = frame("3", "hc_text_accou_fo_xi", marker);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the recorded lists but keeps how many there are, since the connections stay open
        // from case to case.
        for (FakeTvScreen *s : {&a, &b})
            s->frames.assign(s->frames.size(), QStringList());
        fireOnCallNumberTopic(c.content);
        fireOnCallNumberTopic(marker);
        for (FakeTvScreen *s : {&a, &b}) {
            // Waiting for the marker makes "nothing was sent" testable without a fixed delay.
            ASSERT_TRUE(until([&] { return s->all().contains(markerFrame); }));
            QStringList sent = s->all();
            sent.removeAll(markerFrame);
            // Heartbeats run on their own timer and may fall between the case and its marker, so
            // they are left out of the comparison.
            sent.removeAll(WebSocketClient::heartbeatFrame);
            EXPECT_EQ(sent, c.expected.isEmpty() ? QStringList() : QStringList{c.expected});
        }
    }
    EXPECT_TRUE(toasts.toasts.empty());
    EXPECT_TRUE(ui.dialogs.isEmpty()) << "a forced logout from a local map is never obeyed";
}

TEST_F(LargeScreenSocketLogicTest, ADisconnectedScreenStaysDownAndDeletingTheLastOneDropsTheCache)
{
    FakeTvScreen &a = screen("127.0.0.1");
    ASSERT_TRUE(a.listen());
    cache({a.address()});
    start();
    ASSERT_TRUE(until([&] { return greeted(a); }));
    // A shared pointer of its own keeps the record alive after it leaves the list; the last line
    // deletes it a second time.
    const LargeScreenSocketLogic::DevicePtr device = logic->deviceList().first();

    logic->deviceDisconnect(device);
    ASSERT_TRUE(until([&] { return a.open() == 0; }));
    ASSERT_EQ(toasts.toasts.size(), 1);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text("tips_disconnect_success"));
    EXPECT_FALSE(device->isConnected());
    // Thirty seconds are longer than the 25 s in which the first test expects a retry to reach a
    // screen, so a pending retry would show up as a second connection.
    ASSERT_TRUE(IdleClock::run(clock, 30000, {}, 500));
    EXPECT_EQ(a.count(), 1) << "no reconnect after a disconnect";
    // Disconnecting is not deleting: the screen stays in the list and in the cache.
    EXPECT_EQ(logic->deviceList().size(), 1);
    EXPECT_TRUE(SpManager::contains(logic->saveKey()));

    auto other = std::make_shared<LargeScreenDevice>();
    other->deviceIp = QStringLiteral("127.0.0.9");
    // A screen that is not in the list gives false and changes nothing.
    EXPECT_FALSE(QCoro::waitFor(logic->deleteCurrentDevice(other)));
    EXPECT_TRUE(QCoro::waitFor(logic->deleteCurrentDevice(device)));
    EXPECT_TRUE(logic->deviceList().isEmpty());
    // The cache entry is removed altogether once the list is empty, and the test polls for it
    // because the write may finish after the deletion has returned.
    ASSERT_TRUE(until([&] { return !SpManager::contains(logic->saveKey()); }));
    EXPECT_FALSE(QCoro::waitFor(logic->deleteCurrentDevice(device)));
}

TEST_F(LargeScreenSocketLogicTest, ReAddingARetryingScreenLeavesItOneConnection)
{
    FakeTvScreen &a = screen("127.0.0.1");
    ASSERT_TRUE(a.listen());
    start();
    EXPECT_TRUE(logic->deviceList().isEmpty());
    int callbacks = 0;
    {
        // The record being added lives only in the link until its first open lists it.
        auto added = std::make_shared<LargeScreenDevice>();
        added->deviceIp = a.address();
        // The last argument asks for the success toast. The callback and the toast belong to this
        // call alone and must not come again when the screen reconnects.
        logic->initWebSocket(added, [&] { ++callbacks; }, true);
    }
    ASSERT_TRUE(until([&] { return greeted(a); }));
    ASSERT_EQ(logic->deviceList().size(), 1);
    const LargeScreenSocketLogic::DevicePtr device = logic->deviceList().first();
    EXPECT_TRUE(device->isConnected());
    ASSERT_EQ(toasts.toasts.size(), 1);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text("large_screen_connect_success"));
    const Json cached = Json::parse(SpManager::getString(logic->saveKey()).toStdString());
    // The screen was cached on its first open. Only its address was known, so the name and version
    // are written as null.
    EXPECT_EQ(cached.dump(), R"([{"deviceName":null,"deviceVersion":null,"deviceIp":"127.0.0.1"}])");

    // The screen drops the link: the client retries; re-adding it meanwhile leaves one link.
    a.connections.front()->abort();
    ASSERT_TRUE(until([&] { return !device->isConnected(); }));
    logic->initWebSocket(device);
    // Two connections in all, one of them open, and two "5" frames: the screen is greeted again on
    // the new link.
    ASSERT_TRUE(until([&] { return a.open() == 1 && a.count() == 2 && a.framesOf("5").size() == 2; }));
    EXPECT_TRUE(device->isConnected());
    // Leaves time for a retry timer from the dropped link to fire; had it survived the re-adding,
    // the count would rise to 3.
    ASSERT_TRUE(IdleClock::run(clock, 30000, {}, 500));
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(a.open(), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(toasts.toasts.size(), 1) << "only the first connection asked for the toast";
    EXPECT_EQ(logic->deviceList().size(), 1);
}

TEST_F(LargeScreenSocketLogicTest, AnUnreadableOrForeignCacheKeepsWhatItReadAndSkipsNonAddresses)
{
    // Two kinds of bad entry behave differently. An element that is no map ends the loading, so .5
    // before the 7 is kept and .6 after it is lost. A map whose address is no IP address is passed
    // over, and the .6 after it is still read.
    const struct {
        const char *name;
        const char *text;
        QStringList ips;
    } cases[] = {
        {"not JSON", "{oops", {}},
        {"not a list", R"({"deviceIp":"127.0.0.5"})", {}},
        {"a bad element ends the loading", R"([{"deviceIp":"127.0.0.5"},7,{"deviceIp":"127.0.0.6"}])", {"127.0.0.5"}},
        {"a host name is skipped", R"([{"deviceIp":"evil.example/x"},{"deviceIp":"127.0.0.6"}])", {"127.0.0.6"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("LargeScreenSaveKey-S1"), QString::fromLatin1(c.text))));
        start();
        // The list is read right after start without waiting: loading the cache does not depend on
        // any screen answering.
        QStringList ips;
        for (const auto &d : logic->deviceList())
            ips << d->deviceIp;
        EXPECT_EQ(ips, c.ips);
        // Drops this logic and its connection attempts before the next case rewrites the cache.
        logic.reset();
    }
}

TEST_F(LargeScreenSocketLogicTest, OrderCodesOnTheCallNumberTopicAnnounceOrEndTheLogin)
{
    FakeAudio &audio = FakeAudio::install();
    DeviceInfoUtil::instance().osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    start();
    // Only the payment event carries an amount; for the others it stays unset.
    const auto order = [](const char *code, std::optional<qint64> amt = std::nullopt) {
        MqttOrderContent content;
        content.code = QString::fromLatin1(code);
        content.amt = amt;
        return content;
    };
    fireOnCallNumberTopic(order("deliveryOrder"));
    ASSERT_TRUE(waitForEvents([&] { return audio.played.size() == 1; }));
    EXPECT_EQ(audio.played.last(), QStringList{QStringLiteral("ziyingwaimai")});

    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::orderSourceVoicePlaySwitch), false)));
    fireOnCallNumberTopic(order("storeOrder"));
    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::paymentCodeVoicePlaySwitch), false)));
    fireOnCallNumberTopic(order("favorpayVoiceBroadcast", 880));
    // Handling is asynchronous, so the test waits for the log line of the suppressed event.
    // Turning the switch on earlier could let that event speak after all.
    ASSERT_TRUE(waitForEvents([&] { return !log.matching(QStringLiteral("switch is off")).isEmpty(); }));
    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::paymentCodeVoicePlaySwitch), true)));
    fireOnCallNumberTopic(order("favorpayVoiceBroadcast", 880));
    ASSERT_TRUE(waitForEvents([&] { return audio.played.size() == 2; }));
    // The second announcement is already the payment, so the store order sent in between added
    // none.
    EXPECT_EQ(audio.played.last().first(), QStringLiteral("payment_code")) << "the store order stayed silent";
    // The payment event was fired twice but announced once, the first having met the closed
    // switch.
    EXPECT_EQ(log.matching(QStringLiteral("favorpayVoiceBroadcast: payment-code announcement")).size(), 1);

    ui.route = QStringLiteral("/cashier");
    // The same code that is ignored in a local map ends the login when it arrives as a decoded
    // order message.
    fireOnCallNumberTopic(order("kickOutLogin"));
    ASSERT_TRUE(waitForEvents([&] { return !ui.dialogs.isEmpty(); }));
    EXPECT_EQ(ui.dialogs, QStringList{qtTrId("token_third_expired")});
    ui.pressDialogButton();
    // The dialog state lives in a shared instance, so it must be closed before the next case runs
    // in the same process.
    ASSERT_TRUE(waitForEvents([] { return !TokenInvalidManager::instance().isShowing(); }));
}

} // namespace large_screen_socket_logic_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(LargeScreenSocketLogicTest);
