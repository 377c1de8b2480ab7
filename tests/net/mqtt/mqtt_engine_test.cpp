/*
 * Drives received messages through the engine and checks what comes out: print jobs, log uploads,
 * typed events or just log lines. Messages enter in two ways: mqttUpdate takes a batch and first
 * checks login and connection, so its tests start a broker and log in, while routeMessage goes
 * straight to decoding and routing. The outcome is recorded in the fixture's hooks, which pile up
 * until reset clears them. Further tests cover subscriptions, decoding, masking and delivery over
 * the event bus, and the last group feeds oversized or deeply nested payloads and reads the
 * captured log.
 */
#include "mqtt_test_env.h"

#include "event_wait.h"
#include "log_capture.h"

#include "pub/log/log_helper.h"

#include <QLocale>
#include <QRegularExpression>

#include <mosquitto.h>

namespace {

enum class RoutedKind { none, kds, order, goods, callNumber, systemPicked };

// Asks for one record type after another, since contentAs gives a null result for a type the event
// does not hold. An event whose record is of none of these types comes back as none.
RoutedKind kindOf(const MqttEntity &e)
{
    if (e.contentAs<MqttKdsContent>())
        return RoutedKind::kds;
    if (e.contentAs<MqttOrderContent>())
        return RoutedKind::order;
    if (e.contentAs<MqttGoodsContent>())
        return RoutedKind::goods;
    if (e.contentAs<MqttCallNumberContent>())
        return RoutedKind::callNumber;
    if (e.contentAs<MqttCallNumberSystemPickedContent>())
        return RoutedKind::systemPicked;
    return RoutedKind::none;
}

// One row of the routing table. Rows that expect no event leave kind at none, and it is not
// compared for them.
struct RouteCase {
    const char *name;
    QString receivedTopic;
    QByteArray payload;
    QStringList calls; // expected direct calls and events, in order
    RoutedKind kind = RoutedKind::none;
};

class MqttEngineTest : public MqttBrokerTest {
protected:
    // Passes a batch of one message through the login and connection checks, so without a
    // connected, logged-in manager nothing is recorded.
    void feed(const QString &topic, const QByteArray &payload)
    {
        MqttEngine::mqttUpdate({MqttReceivedMessage{topic, payload, 0}});
    }
    // Needed between two messages of one test: the recorded lists grow, and the checks look at the
    // front entry or the whole list.
    void reset()
    {
        hooks.calls.clear();
        hooks.events.clear();
        hooks.printJobs.clear();
        hooks.logUploads = 0;
    }
};

// The router drops the last character of a received topic, so tests append this one for it to
// drop: iot_v2/print/42X is routed as iot_v2/print/42.
const QString X = QStringLiteral("X");
const QString print = QStringLiteral("iot_v2/print/42");
const QString order = QStringLiteral("iot_v2/order/42");
const QString goods = QStringLiteral("iot_v2/goods/42");
const QString takeout = QStringLiteral("iot_v2/takeout/42");
const QString callNumber = QStringLiteral("iot_v2/callNumber/42");
// The expected record when a message leads to one event and no direct call.
const QStringList fire{QStringLiteral("fire")};

} // namespace

TEST_F(MqttEngineTest, RoutesEveryRowOfTheTable)
{
    startBroker();
    connectLoggedIn();

    // The order within calls matters: an upload request first triggers the upload and then fires
    // its event. Takeaway messages and the voice codes on the call-number topic arrive as order
    // records. Malformed rows expect an empty list, and the last row shows that routing still
    // works after them. The row with the exact goods topic is cut to iot_v2/goods/4, which matches
    // no topic.
    const std::vector<RouteCase> cases = {
        {"kick-out on print is only logged, first row wins", print + X, R"({"code":"JWT_KO","msgType":"1"})", {}},
        {"print job", print + X, R"({"msgType":"1","printId":"p1"})", {"print"}},
        {"msgType as a number is not the text 1", print + X, R"({"msgType":1})", {}},
        {"kitchen display push", print + X, R"({"msgType":"2","kdsDeviceId":"K1","spuName":"面"})", fire, RoutedKind::kds},
        {"kitchen display push the record cannot read", print + X, R"({"msgType":"2","totalNum":"two"})", {}},
        {"kitchen display push with a bad item", print + X, R"({"msgType":"2","pushDTOList":[{"goodsNum":"x"}]})", {}},
        {"other print message", print + X, R"({"msgType":"3"})", {}},
        {"log upload request", order + X, R"({"code":"uploadLogFile"})", {"upload", "fire"}, RoutedKind::order},
        {"table change", order + X, R"({"code":"openTable","tableId":"T1","peopleNowNum":3})", fire, RoutedKind::order},
        {"takeaway order", takeout + X, R"({"code":"meituanNewOrder","busiOrderId":"B1"})", fire, RoutedKind::order},
        {"goods change", goods + X, R"({"spuIdList":["s1"],"spuType":"1"})", fire, RoutedKind::goods},
        {"call numbers in making", callNumber + X, R"({"code":"making","data":{"allMakingNumber":["A1"]}})", fire,
         RoutedKind::callNumber},
        {"number picked by the system", callNumber + X, R"({"code":"systemPicked","data":"A1"})", fire,
         RoutedKind::systemPicked},
        {"store order voice", callNumber + X, R"({"code":"storeOrder","amt":1200})", fire, RoutedKind::order},
        {"delivery order voice", callNumber + X, R"({"code":"deliveryOrder"})", fire, RoutedKind::order},
        {"self order voice", callNumber + X, R"({"code":"selfOrder"})", fire, RoutedKind::order},
        {"kick-out on call number", callNumber + X, R"({"code":"kickOutLogin"})", fire, RoutedKind::order},
        {"payment voice", callNumber + X, R"({"code":"favorpayVoiceBroadcast","amt":100})", fire, RoutedKind::order},
        {"pick-up finish from the server is not routed", callNumber + X, R"({"code":"pickUpFinish"})", {}},
        {"unknown call-number code", callNumber + X, R"({"code":"toPickUp"})", {}},
        {"unknown topic", QStringLiteral("iot_v2/other/42X"), R"({"code":"x"})", {}},
        {"the exact topic loses its last character", goods, R"({"spuIdList":[]})", {}},
        {"not JSON", order + X, "{\"code\":", {}},
        {"not UTF-8", order + X, "{\"code\":\"\xff\"}", {}},
        {"null payload", order + X, "null", {}},
        {"not a map", order + X, "[1,2]", {}},
        {"text where an integer belongs", order + X, R"({"peopleNowNum":"3"})", {}},
        {"fraction in an integer field", order + X, R"({"peopleNowNum":2.5})", {}},
        {"bad nested list", goods + X, R"({"spuStockList":[{"spuId":7}]})", {}},
        {"bad call-number record", callNumber + X, R"({"code":"making","data":{"allMakingNumber":[1]}})", {}},
        {"JSON text holding JSON", order + X, R"("{\"code\":\"openTable\",\"tableId\":\"T2\"}")", fire, RoutedKind::order},
        {"message after the malformed ones", takeout + X, R"({"code":"x"})", fire, RoutedKind::order},
    };
    for (const RouteCase &c : cases) {
        reset();
        feed(c.receivedTopic, c.payload);
        EXPECT_EQ(hooks.calls, c.calls) << c.name;
        // Rows that expect no event have nothing further to compare; a missing or surplus event
        // has already failed the check of calls.
        if (!hooks.events.empty()) {
            EXPECT_EQ(hooks.events.front().realTopic, c.receivedTopic.chopped(1)) << c.name;
            EXPECT_EQ(kindOf(hooks.events.front()), c.kind) << c.name;
        }
    }
}

TEST_F(MqttEngineTest, HandsThePrintJobOverAsTheUnchangedPayloadText)
{
    startBroker();
    connectLoggedIn();
    // The uneven spaces are the point: parsing the job and writing it out again would lose them,
    // so equality shows that the received text itself is handed over.
    const QByteArray job = R"({ "msgType" : "1", "content":"小票 1.50", "n": 3.0 })";
    feed(print + X, job);
    ASSERT_EQ(hooks.printJobs.size(), 1);
    EXPECT_EQ(hooks.printJobs.front(), QString::fromUtf8(job));
    EXPECT_TRUE(hooks.events.empty());
}

TEST_F(MqttEngineTest, EventsCarryTheirRecords)
{
    startBroker();
    connectLoggedIn();
    // A whole number written as 2.0 is accepted for an integer field and read as 2, whereas the
    // routing table has 2.5 refused.
    feed(order + X, R"({"code":"uploadLogFile","tableId":"T9","peopleNowNum":2.0})");
    ASSERT_EQ(hooks.events.size(), 1u);
    const auto *o = hooks.events.front().contentAs<MqttOrderContent>();
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->isUploadLogFileCode());
    EXPECT_EQ(o->tableId, QStringLiteral("T9"));
    EXPECT_EQ(o->peopleNowNum, 2);
    EXPECT_EQ(hooks.logUploads, 1);

    // Empties the record of the first message, so that size 1 and front() below refer to the new
    // one.
    reset();
    feed(print + X, R"({"msgType":"2","kdsDeviceId":"KDS-7","totalNum":2,"pushDTOList":[{"itemId":"I1","goodsNum":1}]})");
    ASSERT_EQ(hooks.events.size(), 1u);
    const auto *k = hooks.events.front().contentAs<MqttKdsContent>();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->kdsDeviceId, QStringLiteral("KDS-7"));
    EXPECT_EQ(k->totalNum, 2.0);
    // The list is optional, so its presence is tested before its size is read.
    ASSERT_TRUE(k->pushDTOList && k->pushDTOList->size() == 1);
    EXPECT_EQ(k->pushDTOList->front().itemId, QStringLiteral("I1"));
    // Relayed as the record writes it: every key, counts as reals.
    const std::string relayed = k->toJson().dump();
    // The count came in as the integer 2 and goes out as 2.0, because the record holds it as a
    // real. A key the push did not contain is written as null instead of being left out.
    EXPECT_NE(relayed.find(R"("totalNum":2.0)"), std::string::npos) << relayed;
    EXPECT_NE(relayed.find(R"("optKdsDeviceId":null)"), std::string::npos) << relayed;

    reset();
    feed(callNumber + X, R"({"code":"systemPicked","data":"A88"})");
    ASSERT_EQ(hooks.events.size(), 1u);
    EXPECT_EQ(hooks.events.front().contentAs<MqttCallNumberSystemPickedContent>()->data, QStringLiteral("A88"));
    EXPECT_EQ(hooks.events.front().debugText(),
              QStringLiteral(R"(MqttEntity{realTopic: iot_v2/callNumber/42, content: {"code":"systemPicked","data":"A88"}})"));
}

TEST_F(MqttEngineTest, MessagesAreIgnoredUnlessLoggedInAndConnected)
{
    // No manager at all.
    feed(order + X, R"({"code":"a"})");
    EXPECT_TRUE(hooks.calls.isEmpty());
    EXPECT_EQ(MqttManager::current(), nullptr);

    startBroker();
    connectLoggedIn();
    // An empty batch has no first message to take and must be passed over.
    MqttEngine::mqttUpdate({});
    EXPECT_TRUE(hooks.calls.isEmpty());

    // Logout has started: the flag is cleared first.
    manager()->isLoginStatue = false;
    feed(order + X, R"({"code":"a"})");
    EXPECT_TRUE(hooks.calls.isEmpty());

    // Restoring the flag is enough, with no new connection, which shows that the flag alone held
    // the previous message back.
    manager()->isLoginStatue = true;
    feed(order + X, R"({"code":"a"})");
    EXPECT_EQ(hooks.calls, fire);

    // Only the first message of a batch is handled.
    reset();
    MqttEngine::mqttUpdate({MqttReceivedMessage{order + X, R"({"code":"a"})", 0},
                            MqttReceivedMessage{goods + X, R"({"spuIdList":[]})", 0}});
    ASSERT_EQ(hooks.events.size(), 1u);
    EXPECT_EQ(hooks.events.front().realTopic, order);

    // Disconnected client.
    reset();
    // The login flag is still true here, so it is the lost connection that stops the message.
    manager()->client()->disconnect();
    feed(order + X, R"({"code":"a"})");
    EXPECT_TRUE(hooks.calls.isEmpty());
}

// Print and takeaway use QoS 1, where the broker delivers at least once and may repeat a message;
// the other three use QoS 0, at most once.
TEST_F(MqttEngineTest, SubscribesOnlyTheFiveTopicsWithTheirQos)
{
    EXPECT_EQ(MqttEngine::qosOf(print), 1);
    EXPECT_EQ(MqttEngine::qosOf(order), 0);
    EXPECT_EQ(MqttEngine::qosOf(goods), 0);
    EXPECT_EQ(MqttEngine::qosOf(takeout), 1);
    EXPECT_EQ(MqttEngine::qosOf(callNumber), 0);

    startBroker();
    connectLoggedIn();
    // The size is taken first because logging in may already have subscribed to topics. Two calls
    // follow, but the list may grow by one entry: the unknown topic is not subscribed.
    const qsizetype before = manager()->subscribedTopics().size();
    MqttEngine::subscribeMessage(QStringLiteral("iot_v2/other/42"));
    MqttEngine::subscribeMessage(goods);
    ASSERT_TRUE(waitUntil([&] { return manager()->subscribedTopics().size() == before + 1; }));
    EXPECT_EQ(manager()->subscribedTopics().last(), goods);
}

TEST(MqttEngineDecode, DecodesJsonAndJsonInAText)
{
    EXPECT_EQ(MqttEngine::decodeMsgStr(QStringLiteral(R"({"a":1})"))["a"], 1);
    // The outer value is a JSON text whose content is {"a":2}, so it is decoded a second time.
    EXPECT_EQ(MqttEngine::decodeMsgStr(QStringLiteral(R"("{\"a\":2}")"))["a"], 2);
    EXPECT_TRUE(MqttEngine::decodeMsgStr(QStringLiteral("null")).is_null());
    EXPECT_THROW(MqttEngine::decodeMsgStr(QStringLiteral("{")), std::exception);
    // The outer text is valid JSON, so the exception comes from decoding its content.
    EXPECT_THROW(MqttEngine::decodeMsgStr(QStringLiteral(R"("not json")")), std::exception);
}

TEST(MqttEngineMask, MasksMobileNumbersInPlainAndEscapedJson)
{
    struct Case {
        QString in;
        QString out;
    };
    // An 11-digit number keeps its first three and last four digits, so 13812345678 becomes
    // 138****5678, while the short 5551 is hidden whole. The fourth row has its quotes escaped, as
    // in JSON carried inside a JSON text, and must be masked just the same. Values under other
    // keys stay as they are.
    const Case cases[] = {
        {R"({"userMobile":"13812345678","no":"7"})", R"({"userMobile":"138****5678","no":"7"})"},
        {R"({"mobile": "13812345678"})", R"({"mobile": "138****5678"})"},
        {R"({"contactPhone":"5551"})", R"({"contactPhone":"****"})"},
        {R"("{\"userMobile\":\"13812345678\"}")", R"("{\"userMobile\":\"138****5678\"}")"},
        {R"({"code":"making"})", R"({"code":"making"})"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MqttEngine::maskPersonalData(c.in), c.out) << c.in.toStdString();
}

TEST(MqttEngineBus, WithoutInstalledHooksEventsGoOnTheEventBus)
{
    TestMqttConfigSource source;
    // Routing compares against topics built from the configuration, so a source is needed even
    // without a broker.
    MqttConfig::setSource(&source);
    std::vector<QString> seen;
    auto sub = EventBusUtil::listen<MqttEntity>([&](const MqttEntity &e) {
        // A failed assertion here leaves just the lambda; seen then stays empty and the wait below
        // fails as well.
        ASSERT_TRUE(e.contentAs<MqttGoodsContent>());
        seen.push_back(e.realTopic);
    });
    MqttEngine::routeMessage(goods + X, R"({"spuIdList":["s1"]})");
    // The wait allows for an event that is delivered after routeMessage has returned.
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }, 2000));
    EXPECT_EQ(seen, std::vector<QString>{goods});
    // The listener refers to the local vector, so it is cancelled before that goes out of scope.
    // The source is a local too and is withdrawn for the same reason.
    sub.cancel();
    MqttConfig::setSource(nullptr);
}

namespace {

// Adds a log capture to the engine fixture, because a refused message shows itself by a log line
// and by the absence of calls.
class MqttHostileInputTest : public MqttEngineTest {
protected:
    LogCapture logs;
    // What the log files have received meanwhile, as one text.
    QString logText() { return logs.lines().join(QLatin1Char('\n')); }
};

} // namespace

TEST_F(MqttHostileInputTest, DeeplyNestedPayloadsAreRefusedWithALogLine)
{
    // 200000 levels are far past the limit of 64, so a parser that recursed once per level without
    // a limit could exhaust the stack.
    const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
    const QByteArray deepObject = "{\"msgType\":\"2\",\"pushDTOList\":" + deep + "}";
    // The same nesting inside a JSON text, refused at the second decoding.
    const QByteArray deepInText = "\"" + QByteArray(200000, '[') + QByteArray(200000, ']') + "\"";
    // Each payload goes to a different topic, so the refusal does not hang on one kind of record.
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {order + X, deep}, {print + X, deepObject}, {goods + X, deepInText}};
    for (const auto &[topic, payload] : cases) {
        reset();
        MqttEngine::routeMessage(topic, payload);
        EXPECT_TRUE(hooks.calls.isEmpty()) << topic.toStdString();
    }
    // One line per payload. The exception is caught inside the router, or it would have ended the
    // loop above.
    EXPECT_EQ(logs.matching(QStringLiteral("MQTT消息处理异常: JSON nested deeper than 64 levels")).size(), 3);
    // The router goes on with the next message.
    MqttEngine::routeMessage(order + X, R"({"code":"openTable","tableId":"T1"})");
    EXPECT_EQ(hooks.calls, fire);
}

TEST_F(MqttHostileInputTest, OrderMessagesReachTheLogMasked)
{
    // The numbers sit in three places: a phone field, a payment code and free text in a remark.
    // The 18-digit code keeps four digits at each end and gets ten stars between them.
    MqttEngine::routeMessage(takeout + X, R"({"code":"meituanNewOrder","busiOrderId":"B1",)"
                                          R"("receiverPhone":"13812345678","payCode":"281234567890123456",)"
                                          R"("remark":"请打电话 13900001111"})");
    ASSERT_EQ(hooks.calls, fire);
    const QString text = logText();
    EXPECT_TRUE(text.contains(QStringLiteral("推送报文:realTopic:") + takeout)) << text.toStdString();
    for (const char *clear : {"13812345678", "281234567890123456", "13900001111"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(clear))) << clear;
    // Finding the masked forms proves that the fields were logged at all; the absence of the clear
    // numbers would also hold for a log that left them out.
    for (const char *masked : {"138****5678", "2812**********3456", "139****1111"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(masked))) << masked;
}

// A 400 KB push is handled whole and logged cut, with its length; a kitchen-display push too.
TEST_F(MqttHostileInputTest, LargePushesAreLoggedCutWithTheirLength)
{
    const QByteArray remark(400 * 1024, 'r');
    // This local hides the topic constant of the same name: here order is the payload.
    const QByteArray order = R"({"code":"meituanNewOrder","busiOrderId":"B1","remark":")" + remark + R"("})";
    MqttEngine::routeMessage(takeout + X, order);
    ASSERT_EQ(hooks.calls, fire);
    // The cut falls inside the long remark, so the shortened entry is found by its last r
    // characters followed by the ellipsis and the length.
    const QStringList cut = logs.matching(QStringLiteral("rrr… ("));
    ASSERT_EQ(cut.size(), 1) << logText().right(300).toStdString();
    // The length is the whole entry's: the push and the words before it.
    const auto length = QRegularExpression(QStringLiteral("… \\(([0-9,]+) bytes\\)$")).match(cut.first());
    ASSERT_TRUE(length.hasMatch());
    // The length is printed with grouping commas, which the English locale reads back. It exceeds
    // the payload's size because it counts the words before the push too.
    EXPECT_GT(QLocale(QLocale::English).toLongLong(length.captured(1)), order.size());
    EXPECT_TRUE(cut.first().contains(QStringLiteral("content:{\"code\":\"meituanNewOrder\"")));
    // The allowance of 200 bytes covers what a line carries beyond the capped text, such as the
    // ellipsis and the length note.
    EXPECT_LT(cut.first().toUtf8().size(), LogHelper::lineCapBytes + 200);

    reset();
    const QByteArray kds = R"({"msgType":"2","data":")" + remark + R"("})";
    MqttEngine::routeMessage(print + X, kds);
    const QStringList kdsLines = logs.matching(QStringLiteral("kdsData.log: realTopic:"));
    ASSERT_EQ(kdsLines.size(), 1) << logText().right(300).toStdString();
    EXPECT_TRUE(kdsLines.first().endsWith(QStringLiteral(" bytes)")));
    EXPECT_LT(kdsLines.first().toUtf8().size(), LogHelper::lineCapBytes + 200);
}

// A push one byte past the cap, sent through the broker, reaches the program without its payload
// and is dropped with a log line before anything parses it; one at the cap is parsed and routed.
TEST_F(MqttHostileInputTest, APushPastTheCapIsDroppedBeforeItIsParsedThroughTheBroker)
{
    startBroker();
    connectLoggedIn();
    QList<MqttReceivedMessage> received;
    QObject::connect(manager()->client(), &MqttClient::messagesReceived, manager()->client(),
                     [&](const QList<MqttReceivedMessage> &batch) { received << batch.first(); });

    // An order push of exactly `size` bytes: its remark fills it up.
    const auto pushOf = [](qsizetype size) {
        const QByteArray head = R"({"code":"openTable","tableId":"T1","remark":")";
        const QByteArray tail = R"("})";
        // The filler takes what head and tail leave of the requested size, which makes the total
        // exact to the byte; the two size assertions below confirm it.
        return head + QByteArray(size - head.size() - tail.size(), 'r') + tail;
    };
    const qsizetype cap = MqttReceivedMessage::maxPayloadBytes;
    const QByteArray past = pushOf(cap + 1);
    const QByteArray at = pushOf(cap);
    ASSERT_EQ(past.size(), cap + 1);
    ASSERT_EQ(at.size(), cap);

    // A second client publishes both with QoS 1, waiting for the broker's acknowledgements.
    mosquitto *publisher = mosquitto_new(nullptr, true, nullptr);
    ASSERT_NE(publisher, nullptr);
    int acknowledged = 0;
    // The counter reaches the callback as a plain pointer, because a lambda passed as a C function
    // pointer cannot capture. It has to outlive the publisher, which is destroyed further down.
    mosquitto_user_data_set(publisher, &acknowledged);
    // For QoS 1 the library calls this once the broker has acknowledged the message, not when it
    // is sent.
    mosquitto_publish_callback_set(publisher, [](mosquitto *, void *count, int) { ++*static_cast<int *>(count); });
    mosquitto_username_pw_set(publisher, MqttConfig::userName().toUtf8().constData(),
                              MqttConfig::password().toUtf8().constData());
    ASSERT_EQ(mosquitto_connect(publisher, "127.0.0.1", broker.port(), 60), MOSQ_ERR_SUCCESS);
    // The oversized push goes first, so the arrival of the second also shows that the connection
    // survived it.
    for (const QByteArray *payload : {&past, &at})
        ASSERT_EQ(mosquitto_publish(publisher, nullptr, order.toUtf8().constData(), int(payload->size()),
                                    payload->constData(), 1, false),
                  MOSQ_ERR_SUCCESS);
    // The publisher has no thread of its own: its network traffic moves just when mosquitto_loop
    // is called, here with a zero timeout so that the receiving client gets its turn. Both counts
    // are awaited, since an acknowledgement to the publisher does not tell that the receiver has
    // the message.
    ASSERT_TRUE(waitForEvents([&] {
        mosquitto_loop(publisher, 0, 1);
        return acknowledged == 2 && received.size() == 2;
    }, 120000)) << "acknowledged " << acknowledged << ", received " << received.size();
    mosquitto_disconnect(publisher);
    mosquitto_destroy(publisher);

    // Delivered in order: the first without its bytes, the second whole.
    EXPECT_TRUE(received[0].payload.isEmpty());
    // The payload is gone but its original length is kept, which the log line below needs.
    EXPECT_EQ(received[0].droppedBytes, cap + 1);
    EXPECT_EQ(received[1].payload.size(), cap);
    EXPECT_EQ(received[1].droppedBytes, 0);
    // The exact topic loses its last character, as every push's does.
    const QString realTopic = order.chopped(1);
    // The line names the cap, the shortened topic and the original length, and must appear exactly
    // once.
    EXPECT_EQ(logs.matching(QStringLiteral("推送报文超过上限(%1字节)，已丢弃:realTopic:%2 长度:%3字节")
                                .arg(cap)
                                .arg(realTopic)
                                .arg(cap + 1))
                  .size(),
              1);
    EXPECT_EQ(logs.matching(QStringLiteral("推送报文:realTopic:") + realTopic).size(), 1) << "only the one at the cap is read";
    // The topic was published without an extra character, so it is cut to iot_v2/order/4 and
    // matches nothing. This line therefore shows that the push at the cap got as far as routing.
    EXPECT_EQ(logs.matching(QStringLiteral("未知topic消息未处理, realTopic:") + realTopic).size(), 1);

    // The same cap holds for a push handed to the router directly.
    reset();
    MqttEngine::routeMessage(order + X, past);
    EXPECT_TRUE(hooks.calls.isEmpty());
    // The cap itself is still allowed. With X appended the topic survives the cut, so this push
    // fires its event.
    MqttEngine::routeMessage(order + X, at);
    EXPECT_EQ(hooks.calls, fire);
}
