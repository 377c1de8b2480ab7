#include "mqtt_test_env.h"

#include <QProcess>
#include <QRegularExpression>

#include <mosquitto.h>

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

// Base64 of HMAC-SHA1 computed by the openssl command, independent of the program's code.
QString opensslSignature(const QString &key, const QString &text)
{
    QProcess p;
    p.start(QStringLiteral(CASHIER_OPENSSL_BIN),
            {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-hmac"), key, QStringLiteral("-binary")});
    p.write(text.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput().toBase64());
}

// The topics and QoS of every SUBSCRIBE the broker logged, in order ("topic@qos").
QStringList loggedSubscriptions(const QString &log)
{
    static const QRegularExpression line(QStringLiteral(R"(^\d+: \t(\S+) \(QoS (\d)\)$)"),
                                         QRegularExpression::MultilineOption);
    QStringList out;
    auto it = line.globalMatch(log);
    while (it.hasNext()) {
        const auto m = it.next();
        out << m.captured(1) + QLatin1Char('@') + m.captured(2);
    }
    return out;
}

// Publishes one message on `topic` from a separate client.
void publish(const MosquittoBroker &broker, const QString &user, const QString &password, const QString &topic,
             const QByteArray &payload)
{
    mosquitto *m = mosquitto_new(nullptr, true, nullptr);
    mosquitto_username_pw_set(m, user.toUtf8().constData(), password.toUtf8().constData());
    ASSERT_EQ(mosquitto_connect(m, "127.0.0.1", broker.port(), 20), MOSQ_ERR_SUCCESS);
    ASSERT_EQ(mosquitto_publish(m, nullptr, topic.toUtf8().constData(), int(payload.size()), payload.constData(), 1, false),
              MOSQ_ERR_SUCCESS);
    for (int i = 0; i < 20; ++i)
        mosquitto_loop(m, 20, 1);
    mosquitto_disconnect(m);
    mosquitto_destroy(m);
}

class MqttManagerTest : public MqttBrokerTest {
protected:
    int attempts = 0;
    QStringList acks;
    QStringList raw;

    // Counts the connection attempts and records the subscription acknowledgements of the client.
    void watchClient()
    {
        MqttClient *c = manager()->client();
        QObject::connect(c, &MqttClient::attemptEnded, c, [this](int) { ++attempts; });
        QObject::connect(c, &MqttClient::subscribed, c, [this](const QString &t) { acks << QStringLiteral("sub ") + t; });
        QObject::connect(c, &MqttClient::unsubscribed, c, [this](const QString &t) { acks << QStringLiteral("unsub ") + t; });
        QObject::connect(c, &MqttClient::messagesReceived, c, [this](const QList<MqttReceivedMessage> &b) {
            raw << b.first().topic;
        });
    }

    // Waits until the try in flight has ended and the client is down again.
    bool settledAfterTries(int n)
    {
        return waitUntil([&] {
            return attempts >= n && manager()->client()->state() == MqttConnectionState::disconnected;
        });
    }
};

} // namespace

TEST_F(MqttManagerTest, BrokerAcceptsExactlyTheComputedCredentials)
{
    MqttDeploymentSettings s = MqttDeploymentSettings::current();
    s.test.instanceId = QStringLiteral("mqtt-test-instance");
    s.test.accessKey = QStringLiteral("AbCdEfGhIjKlMnOpQrStUv12");
    s.test.accessKeySecret = QStringLiteral("SeCrEt0123456789SeCrEt01234567");
    MqttDeploymentSettings::setCurrent(s);

    EXPECT_EQ(MqttConfig::clientId(), QStringLiteral("GID_iot_print@@@42"));
    EXPECT_EQ(MqttConfig::userName(), QStringLiteral("Signature|AbCdEfGhIjKlMnOpQrStUv12|mqtt-test-instance"));
    const QString expected = opensslSignature(s.test.accessKeySecret, QStringLiteral("GID_iot_print@@@42"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(MqttConfig::password(), expected);

    startBroker(expected);
    connectLoggedIn();
    EXPECT_TRUE(manager()->client()->isConnected());
    EXPECT_TRUE(manager()->mqttConnectState().isConnect);
    EXPECT_TRUE(mqttStateNotifierProvider().isConnect());
    EXPECT_TRUE(broker.logText().contains(QStringLiteral("as GID_iot_print@@@42")));
    EXPECT_FALSE(broker.logText().contains(s.test.accessKeySecret));
}

TEST_F(MqttManagerTest, RefusedCredentialsFailTheAttemptAndStartTheReconnectCycle)
{
    startBroker(QStringLiteral("not-the-signature"));
    MqttManager::instance();
    watchClient();
    QList<int> refusals;
    QObject::connect(manager()->client(), &MqttClient::failedConnectionAttempt, manager(),
                     [&](int) { refusals << manager()->client()->connectionStatus().returnCode; });
    MqttEngine().initAndConnect();
    // The first attempt is refused (CONNACK 5), and the disconnect it causes starts the cycle,
    // whose first try follows at once.
    ASSERT_TRUE(waitUntil([&] { return attempts >= 2 && manager()->reconnectCount() >= 1; }));
    ASSERT_FALSE(refusals.isEmpty());
    EXPECT_EQ(refusals.first(), 5);
    EXPECT_FALSE(manager()->client()->isConnected());
    EXPECT_TRUE(manager()->isReconnecting());
    EXPECT_TRUE(manager()->reconnectTimerActive());
    EXPECT_FALSE(mqttStateNotifierProvider().isConnect());
    // Every disconnect shows the toast.
    EXPECT_GE(hooks.toasts.size(), 1);
    EXPECT_TRUE(manager()->subscribedTopics().isEmpty());
    EXPECT_TRUE(broker.logText().contains(QStringLiteral("Sending CONNACK to ")))
        << broker.logText().toStdString();
    EXPECT_FALSE(broker.logText().contains(QStringLiteral(" (0, 0)")));
}

TEST_F(MqttManagerTest, FirstConnectionSubscribesTheFiveTopicsWithTheirQos)
{
    startBroker();
    connectLoggedIn();
    EXPECT_EQ(loggedSubscriptions(broker.logText()),
              (QStringList{"iot_v2/print/42@1", "iot_v2/order/42@0", "iot_v2/goods/42@0", "iot_v2/takeout/42@1",
                           "iot_v2/callNumber/42@0"}));
    EXPECT_EQ(manager()->subscribedTopics().size(), 5);

    // A second connect while connected makes no second connection.
    const int connects = int(broker.logText().count(QStringLiteral("New client connected")));
    auto status = manager()->connect();
    QCoreApplication::processEvents();
    EXPECT_EQ(manager()->client()->state(), MqttConnectionState::connected);
    EXPECT_EQ(broker.logText().count(QStringLiteral("New client connected")), connects);
    Q_UNUSED(status);
}

TEST_F(MqttManagerTest, ReconnectsOnScheduleAndRenewsSubscriptions)
{
    startBroker();
    connectLoggedIn();
    watchClient();
    const int toastsBefore = int(hooks.toasts.size());

    broker.stop();
    // The loss starts a cycle whose first try is at once.
    ASSERT_TRUE(settledAfterTries(1));
    EXPECT_EQ(manager()->reconnectCount(), 1);
    EXPECT_TRUE(manager()->isReconnecting());
    EXPECT_GT(hooks.toasts.size(), toastsBefore);
    EXPECT_FALSE(mqttStateNotifierProvider().isConnect());

    for (int tryNo = 2; tryNo <= 5; ++tryNo) {
        clock.advance(19999);
        EXPECT_EQ(attempts, tryNo - 1) << "early try " << tryNo;
        clock.advance(1);
        ASSERT_TRUE(settledAfterTries(tryNo)) << "try " << tryNo;
        EXPECT_EQ(manager()->reconnectCount(), tryNo);
    }
    // 100 s: the sixth tick ends the cycle without a try.
    clock.advance(20000);
    EXPECT_EQ(attempts, 5);
    EXPECT_FALSE(manager()->isReconnecting());
    EXPECT_FALSE(manager()->reconnectTimerActive());
    EXPECT_EQ(manager()->reconnectCount(), 0);
    // Nothing until 160 s.
    clock.advance(59999);
    EXPECT_EQ(attempts, 5);
    clock.advance(1);
    ASSERT_TRUE(settledAfterTries(6));
    EXPECT_EQ(manager()->reconnectCount(), 1);
    EXPECT_TRUE(manager()->reconnectTimerActive());

    // The broker is back (same port, sessions forgotten): the next tick connects.
    ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
    acks.clear();
    clock.advance(20000);
    ASSERT_TRUE(waitUntil([&] { return acks.size() >= 9; })) << acks.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(manager()->client()->isConnected());
    EXPECT_FALSE(manager()->isReconnecting());
    EXPECT_FALSE(manager()->reconnectTimerActive());
    EXPECT_TRUE(mqttStateNotifierProvider().isConnect());

    // Print is subscribed directly; the other four are unsubscribed and then subscribed again.
    EXPECT_EQ(acks.count(QStringLiteral("sub iot_v2/print/42")), 1);
    EXPECT_EQ(acks.count(QStringLiteral("unsub iot_v2/print/42")), 0);
    for (const QString &t : {QStringLiteral("iot_v2/order/42"), QStringLiteral("iot_v2/goods/42"),
                             QStringLiteral("iot_v2/takeout/42"), QStringLiteral("iot_v2/callNumber/42")}) {
        const auto unsub = acks.indexOf(QStringLiteral("unsub ") + t);
        const auto sub = acks.indexOf(QStringLiteral("sub ") + t);
        ASSERT_GE(unsub, 0) << t.toStdString();
        EXPECT_GT(sub, unsub) << t.toStdString();
    }
    const QStringList renewed = loggedSubscriptions(broker.logText()).mid(5);
    EXPECT_EQ(renewed, (QStringList{"iot_v2/print/42@1", "iot_v2/order/42@0", "iot_v2/goods/42@0",
                                    "iot_v2/takeout/42@1", "iot_v2/callNumber/42@0"}));

    // The renewed subscriptions deliver: one message on each topic reaches the client.
    for (const QString &t : allTopics())
        publish(broker, MqttConfig::userName(), MqttConfig::password(), t, QByteArrayLiteral("{}"));
    ASSERT_TRUE(waitUntil([&] { return raw.size() >= 5; })) << raw.join(QLatin1Char(',')).toStdString();
    const QStringList topics = allTopics();
    EXPECT_EQ(QSet<QString>(raw.begin(), raw.end()), QSet<QString>(topics.begin(), topics.end()));
}

TEST_F(MqttManagerTest, ASuccessfulTryEndsTheCycleEarly)
{
    startBroker();
    connectLoggedIn();
    watchClient();
    broker.stop();
    ASSERT_TRUE(settledAfterTries(1));
    clock.advance(20000);
    ASSERT_TRUE(settledAfterTries(2));
    ASSERT_TRUE(broker.start());
    clock.advance(20000);
    // The manager ends its cycle when it handles the connection, which can come a turn of the
    // event loop after the client reports itself connected.
    ASSERT_TRUE(waitUntil([] { return manager()->client()->isConnected() && manager()->reconnectCount() == 0; }));
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(manager()->reconnectCount(), 0);
    EXPECT_FALSE(manager()->reconnectTimerActive());
    clock.advance(200000);
    EXPECT_EQ(attempts, 3);
}

TEST_F(MqttManagerTest, ClearLogsOutWithoutReconnectingAndTheNextLoginBuildsAFreshClient)
{
    startBroker();
    connectLoggedIn();
    MqttManager *first = manager();
    QPointer<MqttManager> guard(first);
    const int toastsBefore = int(hooks.toasts.size());

    MqttEngine::logOutAndClear();
    ASSERT_TRUE(waitUntil([&] { return MqttManager::current() == nullptr; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(hooks.toasts.size(), toastsBefore + 1);
    EXPECT_FALSE(mqttStateNotifierProvider().isConnect());
    // The logout's unsubscribes and its DISCONNECT reach the broker before the socket closes.
    ASSERT_TRUE(waitUntil([&] { return broker.logText().contains(QStringLiteral("Client GID_iot_print@@@42 disconnected")); }))
        << broker.logText().right(1500).toStdString();
    EXPECT_EQ(broker.logText().count(QStringLiteral("Received UNSUBSCRIBE from GID_iot_print@@@42")), 5);
    clock.advance(200000);
    EXPECT_EQ(MqttManager::current(), nullptr);

    // Clear when not logged in does nothing.
    MqttEngine::logOutAndClear();
    EXPECT_EQ(MqttManager::current(), nullptr);

    // The next login uses a new manager and client built from the then current settings.
    source.cashier = QStringLiteral("43");
    broker.stop();
    broker.addUser(MqttConfig::userName(), MqttConfig::password());
    ASSERT_TRUE(broker.start());
    connectLoggedIn();
    EXPECT_EQ(manager()->client()->settings().clientId, QStringLiteral("GID_iot_print@@@43"));
    EXPECT_TRUE(manager()->subscribedTopics().contains(QStringLiteral("iot_v2/print/43")));
}

TEST_F(MqttManagerTest, SubscribingWhileDisconnectedIsOnlyLogged)
{
    MqttManager *m = MqttManager::instance();
    m->subscribeMessage(TopicApis::printTopic(), 1);
    m->unsubscribeMessage(TopicApis::printTopic());
    EXPECT_TRUE(m->subscribedTopics().isEmpty());
    EXPECT_EQ(m->client()->state(), MqttConnectionState::disconnected);
}

TEST_F(MqttManagerTest, ARefusedSubscriptionIsAskedForAgainAfterADelay)
{
    // mosquitto grants every subscription of an authenticated client (its ACLs only filter what
    // is delivered), so the broker's refusal (SUBACK 0x80) is played in through the client's signal.
    startBroker();
    connectLoggedIn();
    const auto goodsSubscribes = [&] {
        return loggedSubscriptions(broker.logText()).count(QStringLiteral("iot_v2/goods/42@0"));
    };
    ASSERT_EQ(goodsSubscribes(), 1);

    Q_EMIT manager()->client()->subscribeFailed(TopicApis::goodsTopic());
    // No tight loop: nothing is asked for until the delay has passed.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(goodsSubscribes(), 1);
    clock.advance(MqttManager::kResubscribeDelayMs - 1);
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(goodsSubscribes(), 1);
    clock.advance(1);
    EXPECT_TRUE(waitUntil([&] { return goodsSubscribes() == 2; })) << broker.logText().toStdString();

    // After logout a late refusal asks for nothing.
    manager()->isLoginStatue = false;
    Q_EMIT manager()->client()->subscribeFailed(TopicApis::goodsTopic());
    clock.advance(MqttManager::kResubscribeDelayMs);
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(goodsSubscribes(), 2);
}

namespace {
// A loopback port whose connects hang: the listener's queue is full and takes no more, so a
// client's TCP connect waits as it would for a broker that cannot be reached.
struct SilentListener {
    int listener = -1;
    std::vector<int> fillers;
    quint16 port = 0;

    SilentListener()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr *>(&sa), sizeof sa);
        ::listen(listener, 0);
        socklen_t len = sizeof sa;
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&sa), &len);
        port = ntohs(sa.sin_port);
        for (int i = 0; i < 3; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa);
            fillers.push_back(fd);
        }
    }
    ~SilentListener()
    {
        for (int fd : fillers)
            ::close(fd);
        ::close(listener);
    }
};
} // namespace

TEST_F(MqttManagerTest, LogoutWhileTheBrokerCannotBeReachedFinishesAtOnce)
{
    // Kept open until the process ends: the stuck connect then never returns while the test
    // program shuts down around it.
    static SilentListener *silent = new SilentListener;
    MqttDeploymentSettings s = MqttDeploymentSettings::current();
    for (MqttBrokerEnvironment *env : {&s.hongKong, &s.production, &s.test})
        env->port = silent->port;
    MqttDeploymentSettings::setCurrent(s);
    MqttEngine().initAndConnect();
    ASSERT_TRUE(waitUntil([] { return manager() && manager()->client()
                                      && manager()->client()->state() == MqttConnectionState::connecting; }));
    waitUntil([] { return false; }, 300); // the worker is now inside its connect

    QElapsedTimer elapsed;
    elapsed.start();
    MqttEngine::logOutAndClear();
    EXPECT_TRUE(waitUntil([] { return MqttManager::current() == nullptr; }, 2000))
        << "the logout does not wait for the stuck connect";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LT(elapsed.elapsed(), 2000) << "dropping the client does not wait for its worker thread";
    EXPECT_FALSE(mqttStateNotifierProvider().isConnect());
}
