/*
 * Tests the relay between kitchen displays and the cloud against the running WebSocketServerHandle
 * singleton on loopback. Fake displays send real frames over sockets, the handle turns them into
 * KitchenDisplayApi calls, and RelayRepository, installed in the API's place, records the calls
 * and hands back scripted results. Program time moves when a test advances FakeClock, so relay
 * delays, bind retries and the periodic push come at exact moments. A reply has to be scripted
 * before the request that uses it is sent. To show that a display received nothing, a test does a
 * ping round trip first and then looks at its frames.
 */
#include "fake_clock.h"
#include "fake_kds_display.h"
#include "kds_register_setup.h"
#include "log_capture.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/kitchen_display_api.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"
#include "pub/entity/kds/kds_card_item_list.h"
#include "pub/log/log_helper.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The cloud side of the relay: records every call and answers after `delayMs` on the fake clock,
// with the next scripted result (a success without items when none is scripted).
class RelayRepository : public KitchenDisplayApi {
public:
    // Read when a call starts its sleep; changing it later leaves calls that are already waiting
    // as they are.
    int delayMs = 0;
    // Filled before any delay, so a test can see from its size that a relay is under way.
    std::vector<QStringList> pulls;
    std::vector<Json> opts;
    // Used front first. A call takes its reply after its delay, so among overlapping calls the
    // first to finish gets the first reply.
    std::deque<NetResult<KdsCardItemList>> pullReplies;
    std::deque<NetResult<PlainBaseResult>> optReplies;

    QCoro::Task<NetResult<KdsCardItemList>> pullKDSItemList(QStringList deviceIdList) override
    {
        pulls.push_back(deviceIdList);
        if (delayMs > 0)
            co_await AppClock::sleep(delayMs);
        if (pullReplies.empty())
            co_return NetValue<KdsCardItemList>(std::optional<KdsCardItemList>(KdsCardItemList{}));
        NetResult<KdsCardItemList> reply = std::move(pullReplies.front());
        pullReplies.pop_front();
        co_return reply;
    }
    QCoro::Task<NetResult<PlainBaseResult>> optKdsItem(Text optKdsDeviceId, Text optType, Json optKdsItemDTOList,
                                                       Text optKdsUser) override
    {
        // ordered_json keeps the order in which the keys are set, so a test can compare the dump
        // of the whole call. value_or makes an absent text look the same as an empty one.
        Json call = Json::object();
        call["optKdsDeviceId"] = optKdsDeviceId.value_or(QString()).toStdString();
        call["optType"] = optType.value_or(QString()).toStdString();
        call["optKdsItemDTOList"] = optKdsItemDTOList;
        call["optKdsUser"] = optKdsUser.value_or(QString()).toStdString();
        opts.push_back(call);
        if (delayMs > 0)
            co_await AppClock::sleep(delayMs);
        if (optReplies.empty())
            co_return NetValue<PlainBaseResult>(std::optional<PlainBaseResult>(PlainBaseResult{}));
        NetResult<PlainBaseResult> reply = std::move(optReplies.front());
        optReplies.pop_front();
        co_return reply;
    }
};

// A cloud failure, which tests wrap in std::unexpected to script it as a reply. Both strings are
// read as UTF-8, since the messages are Chinese.
ErrorEntity cloudError(const char *code, const char *message)
{
    ErrorEntity error;
    error.retCode = QString::fromUtf8(code);
    error.retMsg = QString::fromUtf8(message);
    error.errorType = ErrorType::serverError;
    return error;
}

// One entry per pair, in the given order, holding a single item: {{"KD3", "i-3"}, {"KD2", "i-2"}}
// gives two entries, KD3 first.
KdsCardItemList cards(const std::vector<std::pair<const char *, const char *>> &deviceAndItem)
{
    KdsCardItemList list;
    // The list is optional, so it has to be given an empty value before push_back can go through
    // it.
    list.kdsDeviceItemVoList = QList<KdsDeviceItemVoList>{};
    for (const auto &[device, item] : deviceAndItem) {
        KdsDeviceItemVoList entry;
        entry.deviceId = QString::fromUtf8(device);
        ItemList line;
        line.itemId = QString::fromUtf8(item);
        line.goodsNum = 2;
        entry.itemList = QList<ItemList>{line};
        list.kdsDeviceItemVoList->push_back(entry);
    }
    return list;
}

// The frame with which a display asks for a relay:
// {"type":"request","data":{"clientId":...,"message":{"api":...}}}. An operation's own fields go
// one level deeper, under a second message key that the caller adds.
Json request(const QString &clientId, const QString &api)
{
    Json frame;
    frame["type"] = "request";
    frame["data"]["clientId"] = clientId.toStdString();
    frame["data"]["message"]["api"] = api.toStdString();
    return frame;
}

// Holds the fakes and the client ids of the displays. The tests start the server themselves
// instead of SetUp, since the one about a taken port has to occupy that port first.
class KdsRelayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT inside prepareKdsRegister ends that function alone; the macro makes its
        // failure end SetUp too.
        ASSERT_NO_FATAL_FAILURE(prepareKdsRegister());
        KitchenDisplayApi::install(&cloud);
    }
    // cloud is destroyed after TearDown, so the API must let go of the pointer here.
    void TearDown() override { KitchenDisplayApi::install(nullptr); }

    static WebSocketServerHandle &handle() { return WebSocketServerHandle::instance(); }
    // The address given here is not the one displays connect to: KdsEndpoint has set the listening
    // address to loopback, and display() goes there.
    void startHandle() { QCoro::waitFor(handle().start(QStringLiteral("192.168.1.20"))); }

    // Connects a display and signs it in to shop S7; the server must be listening by then. The
    // client id is the cashier id and the uuid joined by an underscore, KD2_u-9 by default. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<FakeKdsDisplay> display(const QString &cashierId = QStringLiteral("KD2"),
                                            const QString &uuid = QStringLiteral("u-9"))
    {
        auto d = std::make_unique<FakeKdsDisplay>();
        EXPECT_TRUE(d->open(endpoint.address(), endpoint.port()));
        d->send(FakeKdsDisplay::auth(cashierId, QStringLiteral("S7"), uuid));
        EXPECT_TRUE(d->waitFrames(1));
        // The first frame belongs to the sign-in; without it tests can count relayed frames from
        // zero.
        d->frames.clear();
        remember(d.get(), cashierId + QLatin1Char('_') + uuid);
        return d;
    }
    // Waits until at least count log lines hold the text, so a line written a little after the
    // frame is still found.
    bool logged(const QString &text, int count = 1)
    {
        return FakeKdsDisplay::waitUntil([&] { return logs.matching(text).size() >= count; });
    }
    // A ping and its pong on each display: whatever the server sent a display before it read the
    // ping has arrived by the time the pong does (one connection keeps its order), and events
    // queued before (the count stream, the event bus) have run.
    bool roundTrips(const std::vector<FakeKdsDisplay *> &displays)
    {
        for (FakeKdsDisplay *d : displays) {
            // The search for the pong starts here, so one left over from an earlier ping is not
            // taken for this one.
            const int before = d->frames.size();
            d->send(FakeKdsDisplay::ping(QString::fromStdString(_clientIds.at(d))));
            const auto pongAt = [&] {
                for (int i = before; i < d->frames.size(); ++i)
                    if (d->frames.at(i).startsWith(QStringLiteral(R"({"type":"pong")")))
                        return i;
                return -1;
            };
            if (!FakeKdsDisplay::waitUntil([&] { return pongAt() >= 0; }))
                return false;
            // Takes out the pong and leaves the frames that came before it for the test to look
            // at.
            d->frames.removeAt(pongAt());
        }
        return true;
    }

    // Moves the clock on by `ms` in steps of 30 s, each display pinging after every step, so the
    // heartbeat sweep keeps them.
    void advanceKeepingAlive(qint64 ms, const std::vector<FakeKdsDisplay *> &displays)
    {
        while (ms > 0) {
            // The last step takes the rest: 100,000 ms goes as three steps of 30,000 and one of
            // 10,000.
            const qint64 step = std::min<qint64>(ms, 30'000);
            clock.advance(step);
            ms -= step;
            for (FakeKdsDisplay *d : displays) {
                const int before = d->frames.size();
                const QString id = QString::fromStdString(_clientIds.at(d));
                d->send(FakeKdsDisplay::ping(id));
                // Waiting here lets the server read the ping before the clock moves on. The pongs
                // stay in frames, so tests that use this function count with answers().
                ASSERT_TRUE(d->waitFrames(before + 1));
            }
        }
    }
    void remember(FakeKdsDisplay *d, const QString &clientId) { _clientIds[d] = clientId.toStdString(); }
    // The frames of a display other than pongs.
    static QStringList answers(const FakeKdsDisplay &d)
    {
        QStringList out;
        for (const QString &f : d.frames)
            if (!f.startsWith(QStringLiteral(R"({"type":"pong")")))
                out << f;
        return out;
    }
    // at() throws for a display that did not go through remember(), so a display that is to be
    // pinged has to be listed here.
    std::map<FakeKdsDisplay *, std::string> _clientIds;

    TempHome home;
    FakeClock clock;
    // As a member it exists before SetUp and so before startHandle, which KdsEndpoint needs to set
    // the listening address in time.
    KdsEndpoint endpoint;
    LogCapture logs;
    RelayRepository cloud;
};

// A pull for a device with two connections goes to the first of them; the second asked.
TEST_F(KdsRelayTest, aCardPullIsRelayedAndAnsweredToTheDevicesFirstDisplay)
{
    startHandle();
    auto first = display(QStringLiteral("KD2"), QStringLiteral("a"));
    auto second = display(QStringLiteral("KD2"), QStringLiteral("b"));
    auto other = display(QStringLiteral("KD3"), QStringLiteral("c"));
    // KD3 comes first in the reply, so finding i-2 below shows that the entry is picked by device
    // id, not by position.
    cloud.pullReplies.push_back(NetValue<KdsCardItemList>(std::optional<KdsCardItemList>(cards({{"KD3", "i-3"}, {"KD2", "i-2"}}))));
    second->send(request(QStringLiteral("KD2_b"), WebSocketServerHandle::pullApi));
    ASSERT_TRUE(first->waitFrames(1));
    ASSERT_EQ(cloud.pulls.size(), 1u);
    EXPECT_EQ(cloud.pulls[0], QStringList{QStringLiteral("KD2")});
    const Json answer = first->frame(0);
    EXPECT_EQ(answer["type"], "response");
    // Collected in frame order, so the comparison covers the order of the keys as well as their
    // names.
    std::vector<std::string> keys;
    for (const auto &[key, value] : answer["data"].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"clientId", "api", "retCode", "retMsg", "message"}));
    EXPECT_EQ(answer["data"]["clientId"], "KD2_a");
    EXPECT_EQ(answer["data"]["api"], "shop/busiConfig/v1/pullKDSItemList");
    EXPECT_EQ(answer["data"]["retCode"], "00");
    EXPECT_EQ(answer["data"]["retMsg"], "请求成功");
    EXPECT_EQ(answer["data"]["message"]["deviceId"], "KD2");
    EXPECT_EQ(answer["data"]["message"]["itemList"][0]["itemId"], "i-2");
    // Every key of the item is written, empty ones as null; counts keep their real form.
    EXPECT_EQ(answer["data"]["message"]["itemList"][0].size(), 39u);
    EXPECT_TRUE(answer["data"]["message"]["itemList"][0]["spuName"].is_null());
    // Compared as text, because 2 and 2.0 are equal as Json values.
    EXPECT_EQ(answer["data"]["message"]["itemList"][0]["goodsNum"].dump(), "2.0");
    EXPECT_TRUE(logged(QStringLiteral("收到请求, 请求参数: ")));
    // The pongs arrive behind anything sent earlier, so empty frames after this mean that these
    // two displays got nothing.
    ASSERT_TRUE(roundTrips({second.get(), other.get()}));
    EXPECT_TRUE(second->frames.isEmpty());
    EXPECT_TRUE(other->frames.isEmpty());
    EXPECT_EQ(handle().relaysInFlight(), 0);
}

// A failed pull is answered too: the cloud's code and text become retCode and retMsg, and the
// message key is left out. Comparing the frame as one string also fixes its key order and the line
// break at its end.
TEST_F(KdsRelayTest, aFailedPullSendsTheFailuresCodeAndMessage)
{
    startHandle();
    auto d = display();
    cloud.pullReplies.push_back(std::unexpected(cloudError("EKD001", "设备不存在")));
    d->send(request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::pullApi));
    ASSERT_TRUE(d->waitFrames(1));
    EXPECT_EQ(d->frames[0].toStdString(),
              R"({"type":"response","data":{"clientId":"KD2_u-9","api":"shop/busiConfig/v1/pullKDSItemList","retCode":"EKD001","retMsg":"设备不存在"}})"
              "\n");
    EXPECT_TRUE(logged(QStringLiteral("拉取kds卡片数据失败，将错误信息发送给客户端, clientId: KD2_u-9")));
}

// The operation goes to the cloud unchanged plus the device id; the list comes back as sent.
TEST_F(KdsRelayTest, anItemOperationIsRelayedUnchangedAndItsListComesBackAsSent)
{
    startHandle();
    auto d = display();
    // The first item has a nested extra key and the second lacks optNum, so a relay that rebuilt
    // the items from fixed fields would change the list. dump() writes 1.50 as 1.5 on both sides
    // of the comparison.
    const Json list = Json::parse(R"([{"itemId":"i-1","optNum":1.50,"extra":{"k":[3,"x",null]}},{"itemId":"i-2"}])");
    Json frame = request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::optApi);
    frame["data"]["message"]["message"]["optType"] = "2";
    frame["data"]["message"]["message"]["optKdsItemDTOList"] = list;
    frame["data"]["message"]["message"]["optKdsUser"] = "张三";

    PlainBaseResult withMessage;
    withMessage.retCode = QStringLiteral("00");
    withMessage.retMsg = QStringLiteral("划菜成功");
    // Three outcomes for three identical requests: a success with its own message, a success with
    // no body, which is answered with the standard text, and a failure.
    cloud.optReplies.push_back(NetValue<PlainBaseResult>(std::optional<PlainBaseResult>(withMessage)));
    cloud.optReplies.push_back(NetValue<PlainBaseResult>(std::optional<PlainBaseResult>()));
    cloud.optReplies.push_back(std::unexpected(cloudError("EKD002", "菜品已划")));
    for (int i = 0; i < 3; ++i)
        d->send(frame);
    ASSERT_TRUE(d->waitFrames(3));
    ASSERT_EQ(cloud.opts.size(), 3u);
    EXPECT_EQ(cloud.opts[0].dump(),
              R"({"optKdsDeviceId":"KD2","optType":"2","optKdsItemDTOList":)" + list.dump() + R"(,"optKdsUser":"张三"})");
    const std::string listText = list.dump();
    EXPECT_EQ(d->frames[0].toStdString(),
              R"({"type":"response","data":{"clientId":"KD2_u-9","api":"shop/busiConfig/v1/optKdsItem","retCode":"00","optType":"2","optKdsItemDTOList":)"
                  + listText + R"(,"retMsg":"划菜成功"}})" + "\n");
    EXPECT_EQ(d->frame(1)["data"]["retMsg"], "请求成功");
    // A failure's answer carries neither optType nor the list.
    EXPECT_EQ(d->frames[2].toStdString(),
              R"({"type":"response","data":{"clientId":"KD2_u-9","api":"shop/busiConfig/v1/optKdsItem","retCode":"EKD002","retMsg":"菜品已划"}})"
              "\n");
    // The success without a body counts as a success here too, which makes two lines against one.
    EXPECT_EQ(logs.matching(QStringLiteral("操作划菜成功，划菜类型：2")).size(), 2);
    EXPECT_EQ(logs.matching(QStringLiteral("操作划菜失败，划菜类型：2")).size(), 1);

    // Absent fields go as empty ones.
    Json bare = request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::optApi);
    // No reply is left in the script, so the cloud answers with its default success. The device id
    // is still filled in, though this frame holds it nowhere but inside the client id.
    d->send(bare);
    ASSERT_TRUE(d->waitFrames(4));
    EXPECT_EQ(cloud.opts[3].dump(), R"({"optKdsDeviceId":"KD2","optType":"","optKdsItemDTOList":[],"optKdsUser":""})");
}

// The push runs every 600 s while displays are connected, lists a device once per connection, and
// waits while a relay is in flight; other APIs and ill-typed requests never hold it back.
TEST_F(KdsRelayTest, thePeriodicPushRunsWhileDisplaysAreConnected)
{
    startHandle();
    auto a = display(QStringLiteral("KD2"), QStringLiteral("a"));
    auto b = display(QStringLiteral("KD2"), QStringLiteral("b"));
    auto c = display(QStringLiteral("KD3"), QStringLiteral("c"));
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return handle().pushTimerActive(); }));
    ASSERT_TRUE(roundTrips({a.get(), b.get(), c.get()}));
    // One line for three displays: the second and third find the timer already running. The round
    // trips before this give a surplus line the time to appear.
    EXPECT_EQ(logs.matching(QStringLiteral("有客户端连接, 启动定时任务")).size(), 1);

    // Requests that are not relayed.
    a->send(request(QStringLiteral("KD2_a"), QStringLiteral("shop/other/v1/api")));
    Json badList = request(QStringLiteral("KD2_a"), WebSocketServerHandle::optApi);
    badList["data"]["message"]["message"]["optKdsItemDTOList"] = "not a list";
    a->send(badList);
    Json badMessage = request(QStringLiteral("KD2_a"), WebSocketServerHandle::pullApi);
    badMessage["data"]["message"] = "text";
    a->send(badMessage);
    // The two lines belong to the list and the message that are plain strings. The request for
    // another API went first on the same connection, so it has been read by now as well, and the
    // empty records below cover all three.
    ASSERT_TRUE(logged(QStringLiteral("kds请求字段有误，已丢弃"), 2));
    EXPECT_TRUE(cloud.pulls.empty());
    EXPECT_TRUE(cloud.opts.empty());

    cloud.pullReplies.push_back(NetValue<KdsCardItemList>(std::optional<KdsCardItemList>(cards({{"KD2", "i-2"}, {"KD3", "i-3"}}))));
    const std::vector<FakeKdsDisplay *> all{a.get(), b.get(), c.get()};
    // 570 s in 19 steps, one step short of the first push.
    advanceKeepingAlive(WebSocketServerHandle::pushIntervalMs - 30'000, all);
    EXPECT_TRUE(cloud.pulls.empty());
    advanceKeepingAlive(30'000, all);
    // The reply has one KD2 entry, but KD2 is listed for both its connections: the entry is sent
    // twice, both times to a, and b gets nothing.
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return answers(*a).size() == 2 && answers(*c).size() == 1; }));
    ASSERT_EQ(cloud.pulls.size(), 1u);
    EXPECT_EQ(cloud.pulls[0], (QStringList{QStringLiteral("KD2"), QStringLiteral("KD2"), QStringLiteral("KD3")}));
    EXPECT_EQ(FakeKdsDisplay::Json::parse(answers(*a)[0].toStdString())["data"]["message"]["itemList"][0]["itemId"], "i-2");
    EXPECT_EQ(answers(*a)[0], answers(*a)[1]);
    ASSERT_TRUE(roundTrips({b.get()}));
    EXPECT_TRUE(answers(*b).isEmpty());

    // A relay still in flight at the tick: the tick is skipped.
    cloud.delayMs = 700'000;
    a->send(request(QStringLiteral("KD2_a"), WebSocketServerHandle::pullApi));
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return cloud.pulls.size() == 2; }));
    // The relay has begun its 700 s sleep by now and keeps it; later calls are answered at once.
    cloud.delayMs = 0;
    advanceKeepingAlive(WebSocketServerHandle::pushIntervalMs, all);
    EXPECT_EQ(cloud.pulls.size(), 2u);
    EXPECT_EQ(handle().relaysInFlight(), 1);
    // 600 s and 100 s make the 700 s of the relay's delay, so it ends here.
    advanceKeepingAlive(100'000, all);
    EXPECT_EQ(handle().relaysInFlight(), 0);
    // Counted from the start of that relay, this runs from 700 s to 1,300 s and takes in one tick,
    // at 1,200 s, hence one more pull.
    advanceKeepingAlive(WebSocketServerHandle::pushIntervalMs, all);
    EXPECT_EQ(cloud.pulls.size(), 3u);

    // All displays gone: the timer stops.
    a->socket->close();
    b->socket->close();
    c->socket->close();
    ASSERT_TRUE(logged(QStringLiteral("所有客户端已断开连接, 取消定时任务")));
    EXPECT_FALSE(handle().pushTimerActive());
    // A timer still running would make a fourth pull within this interval.
    clock.advance(WebSocketServerHandle::pushIntervalMs);
    EXPECT_EQ(cloud.pulls.size(), 3u);
}

// A kitchen message on the print topic goes to the display whose device id it names, with unset
// fields written as null and totalNum as 3.0. After dispose() the MQTT relay and the server are
// both off, and the display's connection is closed.
TEST_F(KdsRelayTest, kitchenPushesReachTheDisplayTheyName)
{
    startHandle();
    EXPECT_TRUE(handle().mqttRelayActive());
    auto d = display();
    auto other = display(QStringLiteral("KD3"));
    MqttKdsContent content;
    content.msgType = QStringLiteral("2");
    content.msgId = QStringLiteral("m-1");
    content.kdsDeviceId = QStringLiteral("KD2");
    content.totalNum = 3;
    EventBusUtil::fire(MqttEntity{TopicApis::printTopic(), content});
    ASSERT_TRUE(d->waitFrames(1));
    EXPECT_EQ(d->frames[0].toStdString(),
              R"({"type":"mqttResponse","data":{"clientId":"KD2_u-9","retCode":"00","retMsg":"成功","message":{"msgType":"2","msgId":"m-1","kdsDeviceId":"KD2","optType":null,"spuId":null,"spuName":null,"totalNum":3.0,"tableDesc":null,"pushDTOList":null,"optKdsDeviceId":null}}})"
              "\n");
    EXPECT_EQ(logs.matching(QStringLiteral("kds消息推送, 推送给客户端, clientId: KD2_u-9")).size(), 1);

    // No device named, another topic, a device without a display: nobody.
    MqttKdsContent unnamed = content;
    unnamed.kdsDeviceId.reset();
    MqttKdsContent absent = content;
    absent.kdsDeviceId = QStringLiteral("KD9");
    EventBusUtil::fire(MqttEntity{TopicApis::printTopic(), unnamed});
    // This content names KD2, which has a display, so it is the topic that keeps it from being
    // sent.
    EventBusUtil::fire(MqttEntity{TopicApis::orderTopic(), content});
    EventBusUtil::fire(MqttEntity{TopicApis::printTopic(), absent});
    // Gives the queued events time to run and a frame time to arrive. The pongs are taken out
    // again, so d still holds its one earlier frame.
    ASSERT_TRUE(roundTrips({d.get(), other.get()}));
    EXPECT_EQ(d->frames.size(), 1);
    EXPECT_TRUE(other->frames.isEmpty());

    handle().dispose();
    EXPECT_FALSE(handle().mqttRelayActive());
    EXPECT_FALSE(handle().serverIsRunning());
    ASSERT_TRUE(d->waitClosed());
}

// A start whose bind fails comes up on a later try and then relays MQTT.
TEST_F(KdsRelayTest, aFailedFirstBindRetriesAndThenRelaysMqtt)
{
    // Held by pointer so that reset() can free the port in the middle of the test.
    auto squatter = std::make_unique<QTcpServer>();
    // Has to come before startHandle, which binds to the address set here.
    ASSERT_TRUE(KdsEndpoint::takeWithSquatter(*squatter));
    startHandle();
    EXPECT_FALSE(handle().serverIsRunning());
    EXPECT_FALSE(handle().mqttRelayActive());
    squatter.reset();
    // Brings the next bind try, which finds the port free.
    clock.advance(5000);
    ASSERT_TRUE(handle().serverIsRunning());
    EXPECT_TRUE(handle().mqttRelayActive());
    auto d = display();
    MqttKdsContent content;
    content.kdsDeviceId = QStringLiteral("KD2");
    EventBusUtil::fire(MqttEntity{TopicApis::printTopic(), content});
    ASSERT_TRUE(d->waitFrames(1));
    EXPECT_EQ(d->frame(0)["type"], "mqttResponse");
}

// A display that keeps asking while its answers are still on their way is closed.
TEST_F(KdsRelayTest, aDisplayWithTooManyWaitingRelaysIsClosed)
{
    startHandle();
    auto flooding = display();
    auto calm = display(QStringLiteral("KD3"));
    // The clock stands still until the end of the test, so the relays pile up as waiting ones.
    cloud.delayMs = 30'000;
    for (int i = 0; i < WebSocketServerHandle::maxWaitingRelays; ++i)
        flooding->send(request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::pullApi));
    calm->send(request(QStringLiteral("KD3_u-9"), WebSocketServerHandle::pullApi));
    // 9 is the limit of 8 for flooding plus 1 for calm. Reaching the limit closes nobody; the next
    // request does.
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return cloud.pulls.size() == 9u; }));
    EXPECT_FALSE(flooding->closed);
    flooding->send(request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::pullApi));
    ASSERT_TRUE(flooding->waitClosed());
    EXPECT_EQ(flooding->socket->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    // The request over the limit is not passed on to the cloud. The limit is counted per display,
    // so calm stays open.
    EXPECT_EQ(cloud.pulls.size(), 9u);
    EXPECT_FALSE(calm->closed);
    // The answers that come later find no display for the closed one and do not crash.
    clock.advance(30'000);
    EXPECT_EQ(handle().relaysInFlight(), 0);
}

// A card list of about two megabytes reaches the display whole; its log line keeps the start of
// the list and its length, so the day's file grows by a few kilobytes, not by the list.
TEST_F(KdsRelayTest, aLargeCardListIsSentWholeAndLoggedCut)
{
    startHandle();
    auto d = display();
    KdsCardItemList list = cards({{"KD2", "i-large"}});
    // cards() has filled both optionals, so they can be dereferenced, and the reference changes
    // list itself.
    QList<ItemList> &items = *(*list.kdsDeviceItemVoList)[0].itemList;
    // The new list is complete before it replaces the old one, so it can copy the old one's first
    // item.
    items = QList<ItemList>(1600, items.first());
    cloud.pullReplies.push_back(NetValue<KdsCardItemList>(std::optional<KdsCardItemList>(list)));
    d->send(request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::pullApi));
    ASSERT_TRUE(d->waitFrames(1));
    const Json answer = d->frame(0);
    EXPECT_EQ(answer["data"]["message"]["itemList"].size(), 1600u);
    const qint64 sent = d->frames[0].toUtf8().size();
    // Makes sure that the list is long enough for the checks on the cut log line to mean
    // something.
    ASSERT_GT(sent, 1'000'000);

    ASSERT_TRUE(logged(QStringLiteral("拉取kds卡片数据成功, 推送给客户端, clientId: KD2_u-9, message: {")));
    const QStringList lines = logs.matching(QStringLiteral("推送给客户端, clientId: KD2_u-9, message: {"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("\"itemId\":\"i-large\"")));
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(" bytes)"))) << lines.first().right(60).toStdString();
    // The extra 200 bytes leave room for what stands around the cut list, such as the text before
    // it and the length note.
    EXPECT_LT(lines.first().toUtf8().size(), LogHelper::lineCapBytes + 200);
    const QFileInfo file(TempHome::supportDir() + QStringLiteral("/2026-12-15kdsData.log"));
    // 65,536 bytes, against more than 1,000,000 sent to the display.
    EXPECT_LT(file.size(), 64 * 1024);
}

// Run by hand (--gtest_also_run_disabled_tests): a display asking for a card list of two
// megabytes four times a second for one minute of the program's clock, against the real server on
// loopback. Prints the size of the log folder afterwards.
TEST_F(KdsRelayTest, DISABLED_measureTheLogFolderAfterAMinuteOfTwoMegabyteCardLists)
{
    startHandle();
    auto d = display();
    KdsCardItemList list = cards({{"KD2", "i-large"}});
    QList<ItemList> &items = *(*list.kdsDeviceItemVoList)[0].itemList;
    items = QList<ItemList>(3200, items.first());
    qint64 sentBytes = 0;
    // 240 rounds of 250 ms make 60 s of program time. Each round scripts its own reply, since a
    // reply is used up by one pull.
    for (int i = 0; i < 240; ++i) {
        cloud.pullReplies.push_back(NetValue<KdsCardItemList>(std::optional<KdsCardItemList>(list)));
        d->send(request(QStringLiteral("KD2_u-9"), WebSocketServerHandle::pullApi));
        ASSERT_TRUE(d->waitFrames(1, 60000));
        sentBytes += d->frames[0].toUtf8().size();
        // Without this the next waitFrames(1) would be met by the old answer, and the lists would
        // pile up in memory.
        d->frames.clear();
        clock.advance(250);
    }
    // Lines not yet written have to be in the files before their sizes are read.
    QCoro::waitFor(LogHelper::instance().flushAll());
    qint64 folder = 0;
    for (const QFileInfo &f : QDir(TempHome::supportDir()).entryInfoList({"*.log"}, QDir::Files)) {
        folder += f.size();
        std::printf("%s %lld\n", qPrintable(f.fileName()), static_cast<long long>(f.size()));
    }
    // The sizes are printed for a person to judge; no check depends on them.
    std::printf("card lists: 240, %lld bytes sent (%lld a list); log folder: %lld bytes\n",
                static_cast<long long>(sentBytes), static_cast<long long>(sentBytes / 240), static_cast<long long>(folder));
}

} // namespace
