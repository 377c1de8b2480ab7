#include "fake_clock.h"
#include "fake_kds_display.h"
#include "log_capture.h"
#include "temp_home.h"

#include "net/socket/web_socket_client.h"
#include "utils/device_info_util.h"

#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A call-number TV: a WebSocket server on 127.0.0.1 at a free port, which the client is pointed at
// (WebSocketClient::setTvPort), that keeps the path and the frames of every connection. While it
// does not listen its port stays held closed, so connections are refused as by a TV that is off,
// and it comes back on the same port.
class FakeTv {
public:
    FakeTv() { holdPort(); }
    ~FakeTv()
    {
        shutDown();
        releasePort();
    }
    FakeTv(const FakeTv &) = delete;
    FakeTv &operator=(const FakeTv &) = delete;

    static QHostAddress address() { return QHostAddress(QHostAddress::LocalHost); }
    quint16 port() const { return _port; }

    bool listen()
    {
        releasePort();
        _server = std::make_unique<QWebSocketServer>(QStringLiteral("tv"), QWebSocketServer::NonSecureMode);
        if (!_server->listen(address(), _port))
            return false;
        QObject::connect(_server.get(), &QWebSocketServer::newConnection, _server.get(), [this] {
            while (QWebSocket *s = _server->nextPendingConnection()) {
                const int index = int(connections.size());
                connections.push_back(s);
                paths << s->requestUrl().path();
                frames.emplace_back();
                QObject::connect(s, &QWebSocket::textMessageReceived, s,
                                 [this, index](const QString &t) { frames[size_t(index)] << t; });
            }
        });
        return true;
    }
    // Stops listening and drops every connection.
    void shutDown()
    {
        for (QWebSocket *s : connections)
            if (s)
                s->abort();
        _server.reset();
        holdPort();
    }
    int count() const { return int(connections.size()); }

    std::vector<QPointer<QWebSocket>> connections;
    QStringList paths;
    std::vector<QStringList> frames;

private:
    // Bound but not listening: connections are refused and nothing else can bind there. Only while
    // earlier connections wait out TIME_WAIT on the port does the hold take SO_REUSEADDR.
    void holdPort()
    {
        if (_held >= 0)
            return;
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(_port);
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _held = ::socket(AF_INET, SOCK_STREAM, 0);
        bool bound = ::bind(_held, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
        if (!bound) {
            const int on = 1;
            ::setsockopt(_held, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            bound = ::bind(_held, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
        }
        socklen_t length = sizeof sa;
        if (!bound || ::getsockname(_held, reinterpret_cast<sockaddr *>(&sa), &length) != 0) {
            ADD_FAILURE() << "the fake TV could not hold its port";
            return;
        }
        _port = ntohs(sa.sin_port);
    }
    void releasePort()
    {
        if (_held >= 0)
            ::close(_held);
        _held = -1;
    }

    int _held = -1;
    quint16 _port = 0;
    std::unique_ptr<QWebSocketServer> _server;
};

class TvClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WebSocketClient::setTvPort(tv.port());
        DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_S7_0123456789abcdef");
        client.onOpen = nullptr;
    }

    // Opens the client with recording callbacks; the owner's onOpen starts the heartbeat.
    void init()
    {
        client.initWebSocket(
            tv.address().toString(), [this] { events << QStringLiteral("done"); },
            [this](const QString &e) { events << QStringLiteral("error ") + e; },
            [this](const QString &f) { events << QStringLiteral("message ") + f; },
            [this](WebSocketClient *c) {
                events << QStringLiteral("open");
                c->initHeartBeat();
            });
    }
    bool wait(const std::function<bool()> &done) { return FakeKdsDisplay::waitUntil(done); }
    static void settle() { FakeKdsDisplay::waitUntil([] { return false; }, 150); }

    TempHome home;
    FakeClock clock;
    LogCapture logs;
    FakeTv tv;
    WebSocketClient client;
    QStringList events;
};

// The program's TVs listen on 8080; the tests point the client at a free port.
TEST(TvClientPlace, theTvsAreReachedAtPort8080)
{
    EXPECT_EQ(WebSocketClient::tvPort(), 8080);
}

TEST_F(TvClientTest, itConnectsWithItsDeviceIdAsPathAndBeatsEveryThreeSeconds)
{
    ASSERT_TRUE(tv.listen());
    EXPECT_EQ(client.status(), std::nullopt);
    init();
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected && tv.count() == 1; }));
    EXPECT_EQ(client.port, QString::number(tv.port()));
    EXPECT_EQ(tv.paths, QStringList{QStringLiteral("/Windows_S7_0123456789abcdef")});
    EXPECT_EQ(events, QStringList{QStringLiteral("open")});

    clock.advance(2999);
    settle();
    EXPECT_TRUE(tv.frames[0].isEmpty());
    clock.advance(1);
    clock.advance(6000);
    ASSERT_TRUE(wait([&] { return tv.frames[0].size() == 3; }));
    EXPECT_EQ(tv.frames[0][0], QStringLiteral(R"({"data":{"type":"1","desc":"心跳消息"}})"));

    client.sendMessage(QStringLiteral(R"({"data":{"type":"2","desc":"A012"}})"));
    ASSERT_TRUE(wait([&] { return tv.frames[0].size() == 4; }));
    tv.connections[0]->sendTextMessage(QStringLiteral("hello"));
    ASSERT_TRUE(wait([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1], QStringLiteral("message hello"));
    EXPECT_EQ(socketStatusText(*client.status()), QStringLiteral("SocketStatus.connected"));
}

// After a lost connection: a try every 10 s while the TV is away, then back with a new open.
TEST_F(TvClientTest, aLostConnectionIsRetriedEveryTenSeconds)
{
    ASSERT_TRUE(tv.listen());
    init();
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected; }));
    tv.shutDown();
    ASSERT_TRUE(wait([&] { return events.contains(QStringLiteral("done")); }));
    EXPECT_EQ(client.status(), SocketStatus::closed);
    EXPECT_TRUE(client.retryTimerActive());
    // No heartbeat goes out while closed, and none is sent after the close.
    client.sendMessage(QStringLiteral("dropped"));

    logs.clear();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        clock.advance(9999);
        settle();
        EXPECT_EQ(logs.matching(QStringLiteral("Connection refused")).size(), attempt - 1);
        clock.advance(1);
        ASSERT_TRUE(wait([&] { return logs.matching(QStringLiteral("Connection refused")).size() == attempt; })) << attempt;
    }
    ASSERT_TRUE(tv.listen());
    const int before = tv.count();
    clock.advance(10'000);
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected && tv.count() == before + 1; }));
    EXPECT_FALSE(client.retryTimerActive());
    EXPECT_EQ(client.reconnectTimes(), 0);
    EXPECT_EQ(events.count(QStringLiteral("open")), 2);
}

// A TV that sends more than a frame may hold is dropped before its data is taken in, and tried
// again on the retry schedule; a frame of the largest size still arrives.
TEST_F(TvClientTest, aTvSendingMoreThanTheCapIsDroppedAndTriedAgain)
{
    ASSERT_TRUE(tv.listen());
    init();
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected && tv.count() == 1; }));
    const QString largest(int(WebSocketClient::maxFrameBytes), QLatin1Char('a'));
    tv.connections[0]->sendTextMessage(largest);
    ASSERT_TRUE(wait([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1].size(), QStringLiteral("message ").size() + largest.size());

    tv.connections[0]->sendTextMessage(largest + QLatin1Char('a'));
    ASSERT_TRUE(wait([&] { return events.contains(QStringLiteral("done")); }));
    EXPECT_EQ(events.size(), 3) << events.join('|').left(200).toStdString();
    EXPECT_EQ(client.status(), SocketStatus::closed);
    EXPECT_TRUE(client.retryTimerActive());
    // The drop says why, naming the TV and the cap.
    const QString why = QStringLiteral("叫号屏%1发来的消息超过%2字节，已断开连接")
                            .arg(tv.address().toString())
                            .arg(WebSocketClient::maxFrameBytes);
    EXPECT_TRUE(wait([&] { return logs.matching(why).size() == 1; })) << logs.matching(QStringLiteral("叫号屏")).join('|').toStdString();
    // In pieces the same: a message is capped as a whole, not only each frame.
    clock.advance(10'000);
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected && tv.count() == 2; }));
    tv.connections[1]->setOutgoingFrameSize(64 * 1024);
    tv.connections[1]->sendTextMessage(largest + QLatin1Char('a'));
    ASSERT_TRUE(wait([&] { return events.count(QStringLiteral("done")) == 2; }));
    EXPECT_EQ(events.count(QStringLiteral("open")), 2);
    EXPECT_TRUE(client.retryTimerActive());
    EXPECT_TRUE(wait([&] { return logs.matching(why).size() == 2; }));
}

// Closing for good stops every retry, also one armed by an earlier loss.
TEST_F(TvClientTest, closingForGoodStopsTheRetries)
{
    ASSERT_TRUE(tv.listen());
    init();
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected; }));
    tv.shutDown();
    ASSERT_TRUE(wait([&] { return events.contains(QStringLiteral("done")); }));
    ASSERT_TRUE(client.retryTimerActive());
    client.closeSocket(false);
    EXPECT_FALSE(client.retryTimerActive());
    ASSERT_TRUE(tv.listen());
    clock.advance(60'000);
    settle();
    EXPECT_EQ(tv.count(), 1);
    EXPECT_EQ(client.status(), SocketStatus::closed);

    // A live connection closed for good: its end arms nothing.
    WebSocketClient second;
    second.initWebSocket(tv.address().toString(), {}, {}, {}, [](WebSocketClient *c) { c->initHeartBeat(); });
    ASSERT_TRUE(wait([&] { return second.status() == SocketStatus::connected && tv.count() == 2; }));
    second.closeSocket(false);
    settle();
    EXPECT_FALSE(second.retryTimerActive());
    clock.advance(30'000);
    settle();
    EXPECT_EQ(tv.count(), 2);
    EXPECT_TRUE(tv.frames[1].isEmpty());
}

// A first open that fails is only logged: no callback, no status, no retry.
TEST_F(TvClientTest, aFailedFirstOpenIsOnlyLogged)
{
    init();
    ASSERT_TRUE(wait([&] { return !logs.matching(QStringLiteral("Connection refused")).isEmpty(); }));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(client.status(), std::nullopt);
    EXPECT_FALSE(client.retryTimerActive());
    ASSERT_TRUE(tv.listen());
    clock.advance(30'000);
    settle();
    EXPECT_EQ(tv.count(), 0);
    client.sendMessage(QStringLiteral("dropped"));
}

// A new open while one is under way leaves one live connection.
TEST_F(TvClientTest, aSecondOpenSupersedesTheFirst)
{
    ASSERT_TRUE(tv.listen());
    init();
    client.openSocket(tv.address().toString());
    ASSERT_TRUE(wait([&] { return client.status() == SocketStatus::connected; }));
    settle();
    int live = 0;
    for (const auto &c : tv.connections)
        if (c && c->state() == QAbstractSocket::ConnectedState)
            ++live;
    EXPECT_EQ(live, 1);
    EXPECT_EQ(events.count(QStringLiteral("open")), 1);
}

} // namespace
