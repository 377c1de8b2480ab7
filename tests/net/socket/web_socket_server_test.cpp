#include "bound_kds_peer.h"
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_kds_display.h"
#include "kds_register_setup.h"
#include "log_capture.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_server.h"
#include "pub/manager/add_device_manager.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Json = nlohmann::ordered_json;

// The register "S7" as main cashier, its kitchen-display server on a loopback address of this
// test, and what the server publishes.
class KdsServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(prepareKdsRegister());
        QObject::connect(&server(), &WebSocketServer::clientCountStream, &server(), [this](int n) { counts.push_back(n); });
        QObject::connect(&server(), &WebSocketServer::messageStream, &server(),
                         [this](const WebSocketMessage &m) { messages.push_back(m); });
        QObject::connect(&server(), &WebSocketServer::bound, &server(), [this] { ++binds; });
    }

    static WebSocketServer &server() { return WebSocketServer::instance(); }
    bool startServer() { return QCoro::waitFor(server().start(QStringLiteral("192.168.1.20"))); }

    // A display connected (not yet authenticated).
    std::unique_ptr<FakeKdsDisplay> connectDisplay(const QString &path = QStringLiteral("/"))
    {
        auto display = std::make_unique<FakeKdsDisplay>();
        EXPECT_TRUE(display->open(endpoint.address(), endpoint.port(), path));
        return display;
    }
    // A display authenticated as `cashierId`_`uuid` of shop "S7".
    std::unique_ptr<FakeKdsDisplay> authenticated(const QString &cashierId = QStringLiteral("KD2"),
                                                  const QString &uuid = QStringLiteral("u-9"))
    {
        auto display = connectDisplay();
        display->send(FakeKdsDisplay::auth(cashierId, QStringLiteral("S7"), uuid));
        EXPECT_TRUE(display->waitFrames(1));
        return display;
    }
    // Waits until the log has a line with `text`.
    bool logged(const QString &text, int count = 1)
    {
        return FakeKdsDisplay::waitUntil([&] { return logs.matching(text).size() >= count; });
    }

    TempHome home;
    FakeClock clock;
    KdsEndpoint endpoint;
    LogCapture logs;
    std::vector<int> counts;
    std::vector<WebSocketMessage> messages;
    int binds = 0;
};

TEST_F(KdsServerTest, aDisplayOfThisShopIsAuthenticatedOnAnyPathWithTheFieldsInOrder)
{
    ASSERT_TRUE(startServer());
    EXPECT_TRUE(server().isRunning());
    EXPECT_EQ(binds, 1);
    ASSERT_EQ(logs.matching(QStringLiteral("Socket server started on 0.0.0.0:9999 (对外告知IP: 192.168.1.20)")).size(), 1);

    auto display = connectDisplay(QStringLiteral("/kds/any/path"));
    // Surrounding white space and line feeds are trimmed before decoding.
    display->sendText(QStringLiteral("  \n") + QString::fromStdString(FakeKdsDisplay::auth(
                                                   QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9"))
                                                   .dump())
                      + QStringLiteral("\n "));
    ASSERT_TRUE(display->waitFrames(1));
    EXPECT_EQ(display->frames[0].toStdString(),
              R"({"type":"auth","data":{"clientId":"KD2_u-9","message":{"status":"00","message":"认证成功"}}})"
              "\n");
    EXPECT_EQ(server().clientCount(), 1);
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return !counts.empty(); }));
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_EQ(logs.matching(QStringLiteral("New client connected: KD2_u-9")).size(), 1);
    EXPECT_EQ(logs.matching(QStringLiteral("auth successful: KD2_u-9")).size(), 1);

    // The heartbeat: pong with only the client id, and the time of life refreshed.
    clock.advance(20'000);
    display->send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
    ASSERT_TRUE(display->waitFrames(2));
    EXPECT_EQ(display->frames[1].toStdString(), R"({"type":"pong","data":{"clientId":"KD2_u-9"}})"
                                                "\n");
    EXPECT_EQ(server().clients().find(QStringLiteral("KD2_u-9"))->lastActiveTime, AppClock::currentMSecsSinceEpoch());
}

// The program's own place; the tests move it to a free port of loopback.
TEST(KdsServerPlace, theProgramListensOnEveryIpv4InterfaceAtPort9999)
{
    EXPECT_EQ(WebSocketServer::listenAddress(), QHostAddress(QHostAddress::AnyIPv4));
    EXPECT_EQ(WebSocketServer::listenPort(), 9999);
    EXPECT_EQ(WebSocketServer::instance().serverPort(), 0) << "not listening yet";
}

// Another program holding 9999 on every interface (this stand-in, or a real one already there)
// does not keep a test's server from serving.
TEST_F(KdsServerTest, aDisplayIsServedWhileAnotherProgramHolds9999OnEveryInterface)
{
    QTcpServer otherProgram;
    if (!otherProgram.listen(QHostAddress::AnyIPv4, 9999)) {
        ASSERT_EQ(otherProgram.serverError(), QAbstractSocket::AddressInUseError);
    }
    ASSERT_TRUE(startServer());
    EXPECT_NE(endpoint.port(), 0);
    EXPECT_NE(endpoint.port(), 9999);
    auto display = authenticated();
    EXPECT_EQ(display->frame(0)["data"]["message"]["status"], "00");
}

// A display that may not be served gets the failure text; one without a shop id gets nothing.
TEST_F(KdsServerTest, refusedAuthenticationsAnswerTheirTextAndRegisterNothing)
{
    struct Case {
        const char *bindPrintType;
        const char *shopId;
        const char *reply; // nullptr: no reply at all
    };
    const Case cases[] = {
        {"0", "S7", "认证失败，收银机未开启主收银"},
        {"1", "S8", "当前KDS的门店编号与主收银门店编号不一致"},
        {"0", "S8", "当前KDS的门店编号与主收银门店编号不一致"},
        {"1", "", nullptr},
    };
    ASSERT_TRUE(startServer());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.bindPrintType) + "/" + c.shopId);
        AddDeviceManager::instance().bindPrintType = QString::fromLatin1(c.bindPrintType);
        auto display = connectDisplay();
        display->send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QString::fromUtf8(c.shopId), QStringLiteral("u-9")));
        // A ping after it shows the authentication has been handled.
        const int before = logs.matching(QStringLiteral("服务端收到的数据未找到对应的客户端: KD2_u-9")).size();
        display->send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
        ASSERT_TRUE(logged(QStringLiteral("服务端收到的数据未找到对应的客户端: KD2_u-9"), before + 1));
        if (c.reply) {
            ASSERT_EQ(display->frames.size(), 1);
            EXPECT_EQ(display->frames[0].toStdString(),
                      std::string(R"({"type":"auth","data":{"clientId":"KD2_u-9","message":{"status":"01","message":")")
                          + c.reply + "\"}}}\n");
        } else {
            EXPECT_TRUE(display->frames.isEmpty());
        }
        EXPECT_EQ(server().clientCount(), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(counts.empty());
}

// The same client id again replaces the entry without a count event; frames of the superseded
// connection no longer count, and a disconnect publishes its event once.
TEST_F(KdsServerTest, reAuthenticationReplacesTheEntryAndDisconnectsArePublished)
{
    ASSERT_TRUE(startServer());
    auto first = authenticated();
    auto second = authenticated();
    EXPECT_EQ(server().clientCount(), 1);
    first->send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
    ASSERT_TRUE(logged(QStringLiteral("服务端收到的数据未找到对应的客户端: KD2_u-9")));
    EXPECT_EQ(first->frames.size(), 1);

    // Any frame that is not a ping goes to the controller with the whole frame.
    Json request;
    request["type"] = "request";
    request["data"]["clientId"] = "KD2_u-9";
    request["data"]["message"]["api"] = "x";
    second->send(request);
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].clientId, QStringLiteral("KD2_u-9"));
    EXPECT_EQ(messages[0].message, request);

    // A frame without a client id is dropped with its line.
    second->sendText(QStringLiteral(R"({"type":"request","data":{}})"));
    ASSERT_TRUE(logged(QStringLiteral("kds客户端未上送clientId")));

    second->socket->close();
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[1].message.dump(), R"({"type":"message","status":"disconnect","clientId":"KD2_u-9"})");
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    EXPECT_EQ(logs.matching(QStringLiteral("Client KD2_u-9 disconnected")).size(), 1);
}

// Only authentication and pings keep a display alive: requests alone do not.
TEST_F(KdsServerTest, displaysThatStopPingingAreSweptBetween45And90Seconds)
{
    ASSERT_TRUE(startServer());
    auto silent = authenticated(QStringLiteral("KD2"), QStringLiteral("a"));
    auto pinging = authenticated(QStringLiteral("KD3"), QStringLiteral("b"));
    Json request;
    request["type"] = "request";
    request["data"]["clientId"] = "KD2_a";
    for (int second = 10; second <= 90; second += 10) {
        clock.advance(10'000);
        silent->send(request);
        pinging->send(FakeKdsDisplay::ping(QStringLiteral("KD3_b")));
        ASSERT_TRUE(pinging->waitFrames(1 + second / 10));
        // The 45 s tick finds KD2 idle exactly 45 s, not longer; the 90 s tick drops it.
        EXPECT_EQ(server().clientCount(), second >= 90 ? 1 : 2) << second;
    }
    EXPECT_FALSE(server().clients().containsKey(QStringLiteral("KD2_a")));
    EXPECT_TRUE(server().clients().containsKey(QStringLiteral("KD3_b")));
    EXPECT_EQ(logs.matching(QStringLiteral("Client KD2_a heartbeat timeout 90000")).size(), 1);
    EXPECT_TRUE(silent->waitClosed());
}

// Bad frames are dropped and the connection stays; the log keeps one line a second per connection.
TEST_F(KdsServerTest, badFramesAreDroppedWithARateLimitedLineAndTheConnectionStays)
{
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "[";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "Error decoding client message: "},
        {R"({"type":1,"data":{}})", "type is not text"},
        {R"({"type":"ping","data":[1]})", "data is not an object"},
        {R"({"type":"auth","data":{"message":{"shopId":7}}})", "shopId is not text"},
        {R"(["auth"])", "frame is not an object"},
        {R"({"type":"ping","data":{"clientId":)" + deep + "}}", "报文嵌套超过32层"},
        {deep, "报文嵌套超过32层"},
    };
    ASSERT_TRUE(startServer());
    auto display = authenticated();
    for (const auto &[frame, line] : cases) {
        SCOPED_TRACE(line);
        clock.advance(1000);
        const int before = logs.matching(QString::fromStdString(line)).size();
        display->sendText(QString::fromStdString(frame));
        ASSERT_TRUE(logged(QString::fromStdString(line), before + 1));
    }
    // Many bad frames within one second: one line.
    clock.advance(1000);
    logs.clear();
    for (int i = 0; i < 20; ++i)
        display->sendText(QStringLiteral("{{{"));
    display->send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
    ASSERT_TRUE(display->waitFrames(2));
    EXPECT_EQ(logs.matching(QStringLiteral("Error decoding client message")).size(), 1) << logs.lines().join('\n').toStdString();
    EXPECT_FALSE(display->closed);
    EXPECT_EQ(server().clientCount(), 1);
}

TEST_F(KdsServerTest, sendingToAnUnknownClientOnlyLogs)
{
    ASSERT_TRUE(startServer());
    server().sendMessage(QStringLiteral("nobody_1"), QStringLiteral("{}"));
    EXPECT_EQ(logs.matching(QStringLiteral("Error: Client nobody_1 not found")).size(), 1);
}

// A network change closes every display and binds again 5 s later; before any bind and after stop
// it only logs.
TEST_F(KdsServerTest, aNetworkChangeRebindsFiveSecondsLater)
{
    QCoro::waitFor(server().handleNetworkReconnect(QStringLiteral("192.168.1.30")));
    EXPECT_EQ(logs.matching(QStringLiteral("服务器主动断开，不进行启动服务端")).size(), 1);

    ASSERT_TRUE(startServer());
    auto display = authenticated();
    QCoro::waitFor(server().handleNetworkReconnect(QStringLiteral("192.168.1.30")));
    EXPECT_FALSE(server().isRunning());
    EXPECT_EQ(server().clientCount(), 0);
    EXPECT_EQ(logs.matching(QStringLiteral("服务器地址已改变，准备重新启动服务端")).size(), 1);
    EXPECT_EQ(logs.matching(QStringLiteral("服务器意外关闭，准备重连")).size(), 1);
    ASSERT_TRUE(display->waitClosed());
    // The dropped connection finds no entry: no disconnect event for it.
    ASSERT_TRUE(logged(QStringLiteral("处理客户端断开连接时，未找到对应的client"))) << logs.lines().join('\n').toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));

    clock.advance(4999);
    EXPECT_FALSE(server().isRunning());
    clock.advance(1);
    EXPECT_TRUE(server().isRunning());
    EXPECT_EQ(binds, 2);
    EXPECT_EQ(logs.matching(QStringLiteral("开始第 1 次重连...")).size(), 1);
    EXPECT_EQ(logs.matching(QStringLiteral("对外告知IP: 192.168.1.30")).size(), 1);
    auto again = authenticated();
    EXPECT_EQ(server().clientCount(), 1);

    QCoro::waitFor(server().stop());
    EXPECT_FALSE(server().isRunning());
    EXPECT_EQ(logs.matching(QStringLiteral("Socket server stopped")).size(), 1);
    ASSERT_TRUE(again->waitClosed());
    QCoro::waitFor(server().handleNetworkReconnect(QStringLiteral("192.168.1.30")));
    EXPECT_EQ(logs.matching(QStringLiteral("服务器主动断开，不进行启动服务端")).size(), 2);
    clock.advance(10'000);
    EXPECT_FALSE(server().isRunning());
}

// A bind that fails (the port taken) arms the next try; ten tries without success give up.
TEST_F(KdsServerTest, aFailedBindRetriesEveryFiveSecondsAtMostTenTimes)
{
    auto squatter = std::make_unique<QTcpServer>();
    ASSERT_TRUE(KdsEndpoint::takeWithSquatter(*squatter));
    EXPECT_FALSE(startServer());
    EXPECT_EQ(logs.matching(QStringLiteral("，准备重试（1次）")).size(), 1);
    clock.advance(5000);
    EXPECT_EQ(logs.matching(QStringLiteral("开始第 1 次重连...")).size(), 1);
    EXPECT_EQ(logs.matching(QStringLiteral("，准备重试（2次）")).size(), 1);
    squatter.reset();
    clock.advance(5000);
    EXPECT_TRUE(server().isRunning());
    EXPECT_EQ(binds, 1);
    EXPECT_EQ(server().reconnectAttempts(), 0);

    // Taken again and restarted: ten attempts, then it stops.
    QCoro::waitFor(server().stop());
    squatter = std::make_unique<QTcpServer>();
    ASSERT_TRUE(squatter->listen(endpoint.address(), endpoint.port())) << "the port the server had";
    EXPECT_FALSE(startServer());
    clock.advance(5000 * 12);
    EXPECT_EQ(logs.matching(QStringLiteral("开始第 10 次重连...")).size(), 1);
    EXPECT_TRUE(logs.matching(QStringLiteral("开始第 11 次重连...")).isEmpty());
    EXPECT_EQ(logs.matching(QStringLiteral("已达到最大重试次数（10次），停止重连")).size(), 1);
    EXPECT_FALSE(server().isRunning());
}

TEST_F(KdsServerTest, stopOnAnEmptyTablePublishesNoCount)
{
    ASSERT_TRUE(startServer());
    QCoro::waitFor(server().stop());
    QCoreApplication::processEvents();
    EXPECT_TRUE(counts.empty());
    FakeKdsDisplay late;
    EXPECT_FALSE(late.open(endpoint.address(), endpoint.port()));
}

// ---- bounds against hostile peers ----

TEST(KdsServerPeers, onlyLoopbackAndPrivateIpv4PeersAreServed)
{
    const std::vector<std::pair<const char *, bool>> table = {
        {"127.0.0.1", true},     {"127.8.9.10", true},    {"10.0.0.1", true},        {"10.255.255.255", true},
        {"172.16.0.1", true},    {"172.31.255.254", true}, {"172.15.255.255", false}, {"172.32.0.1", false},
        {"192.168.0.1", true},   {"192.168.255.9", true}, {"192.169.0.1", false},    {"8.8.8.8", false},
        {"169.254.1.1", false},  {"100.64.0.1", false},   {"0.0.0.0", false},        {"::ffff:192.168.1.7", true},
        {"::ffff:8.8.8.8", false}, {"::1", false},        {"fe80::1", false},        {"2001:db8::1", false},
    };
    for (const auto &[address, allowed] : table)
        EXPECT_EQ(WebSocketServer::isAllowedPeer(QHostAddress(QString::fromLatin1(address))), allowed) << address;
}

// Loopback address 127.0.0.`n`: a peer of its own for the server.
QHostAddress kdsPeerAddress(int n) { return QHostAddress(QStringLiteral("127.0.0.%1").arg(n)); }

// The client ids of the known displays the settings hold, in the order they became known.
QStringList knownDisplayIds()
{
    QStringList ids;
    for (const auto &record : SpManager::getObjectList(WebSocketServer::knownDisplaysKey).value_or(std::vector<Json>()))
        ids << QString::fromStdString(record.value("clientId", std::string()));
    return ids;
}

TEST_F(KdsServerTest, theConnectionBeyondThirtyTwoDisplaysIsRefused)
{
    ASSERT_TRUE(startServer());
    // Thirty-two displays, each the only connection of its address: none gives up its place.
    std::deque<std::unique_ptr<BoundKdsPeer>> open;
    for (int i = 0; i < WebSocketServer::maxConnections; ++i) {
        open.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(open.back()->open(kdsPeerAddress(10 + i), endpoint.address(), endpoint.port()));
        open.back()->send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-%1").arg(i)));
        ASSERT_TRUE(open.back()->waitFrames(1));
    }
    ASSERT_EQ(server().clientCount(), WebSocketServer::maxConnections);
    // A newcomer waits over the cap for its authentication: one that is not a display known to
    // this register is refused then.
    BoundKdsPeer extra;
    extra.open(kdsPeerAddress(100), endpoint.address(), endpoint.port());
    extra.send(FakeKdsDisplay::auth(QStringLiteral("KD9"), QStringLiteral("S7"), QStringLiteral("new")));
    ASSERT_TRUE(extra.waitClosed());
    EXPECT_EQ(extra.closeCode, std::optional<int>(QWebSocketProtocol::CloseCodePolicyViolated));
    EXPECT_EQ(server().connectionCount(), WebSocketServer::maxConnections);
    for (auto &d : open)
        EXPECT_FALSE(d->closed || d->closeCode);
    // A place that frees up can be taken again.
    open.front()->socket->close();
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == WebSocketServer::maxConnections - 1; }));
    auto next = authenticated(QStringLiteral("KD3"));
    EXPECT_EQ(server().clientCount(), WebSocketServer::maxConnections);
}

// Thirty-two connections from thirty-two addresses, authenticated with the shop id, cannot lock
// out a display that has worked with this register: it takes the place of the longest-idle of the
// others. A display becomes known once it has stayed ten minutes, and the register keeps that.
TEST_F(KdsServerTest, aKnownDisplayGetsInWhenThirtyTwoAddressesHoldEveryPlace)
{
    ASSERT_TRUE(startServer());
    {
        // A display that stays connected ten minutes is remembered with the settings.
        auto display = authenticated(QStringLiteral("KD2"), QStringLiteral("u-9"));
        // It pings as displays do, so the heartbeat sweep keeps it.
        constexpr int beat = 30'000;
        for (int n = 1; n * beat < WebSocketServer::knownDisplayAfterMs; ++n) {
            clock.advance(beat);
            display->send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
            ASSERT_TRUE(display->waitFrames(1 + n)) << n;
        }
        clock.advance(WebSocketServer::knownDisplayAfterMs - 1 - (WebSocketServer::knownDisplayAfterMs - 1) / beat * beat);
        QCoreApplication::processEvents();
        EXPECT_TRUE(knownDisplayIds().isEmpty());
        clock.advance(1);
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return knownDisplayIds() == QStringList{QStringLiteral("KD2_u-9")}; }));
        display->socket->close();
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 0; }));
    }
    std::vector<std::unique_ptr<BoundKdsPeer>> squatters;
    for (int i = 0; i < WebSocketServer::maxConnections; ++i) {
        squatters.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(squatters.back()->open(kdsPeerAddress(10 + i), endpoint.address(), endpoint.port()));
        squatters.back()->send(FakeKdsDisplay::auth(QStringLiteral("X"), QStringLiteral("S7"), QStringLiteral("q-%1").arg(i)));
        ASSERT_TRUE(squatters.back()->waitFrames(1)) << i;
        clock.advance(10);
    }
    // All but the first ping now and then: the first is the longest idle.
    for (size_t i = 1; i < squatters.size(); ++i)
        squatters[i]->send(FakeKdsDisplay::ping(QStringLiteral("X_q-%1").arg(i)));
    for (size_t i = 1; i < squatters.size(); ++i)
        ASSERT_TRUE(squatters[i]->waitFrames(2)) << i;
    ASSERT_EQ(server().clientCount(), WebSocketServer::maxConnections);

    // Another unknown one is refused; the known display gets in.
    BoundKdsPeer stranger;
    ASSERT_TRUE(stranger.open(kdsPeerAddress(100), endpoint.address(), endpoint.port()));
    stranger.send(FakeKdsDisplay::auth(QStringLiteral("Y"), QStringLiteral("S7"), QStringLiteral("r-1")));
    ASSERT_TRUE(stranger.waitClosed());
    EXPECT_EQ(stranger.closeCode, std::optional<int>(QWebSocketProtocol::CloseCodePolicyViolated));

    BoundKdsPeer display;
    ASSERT_TRUE(display.open(kdsPeerAddress(101), endpoint.address(), endpoint.port()));
    display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(display.waitFrames(1));
    EXPECT_EQ(display.frame(0)["data"]["message"]["status"], "00");
    ASSERT_TRUE(squatters.front()->waitClosed());
    for (size_t i = 1; i < squatters.size(); ++i)
        EXPECT_FALSE(squatters[i]->closed || squatters[i]->closeCode) << i;
    EXPECT_EQ(server().clientCount(), WebSocketServer::maxConnections);
    EXPECT_EQ(server().connectionCount(), WebSocketServer::maxConnections);
}

// Connections authenticated from a display's address, each pinging as displays do.
class HeldDisplays {
public:
    HeldDisplays(const KdsEndpoint &endpoint, FakeClock &clock) : _endpoint(endpoint), _clock(clock) {}

    // Connects and authenticates `cashierId`_`uuid` from 127.0.0.`address`; false when it was refused.
    bool connect(int address, const QString &cashierId, const QString &uuid)
    {
        Held held{std::make_unique<BoundKdsPeer>(), cashierId + QLatin1Char('_') + uuid, 1};
        if (!held.peer->open(kdsPeerAddress(address), _endpoint.address(), _endpoint.port()))
            return false;
        held.peer->send(FakeKdsDisplay::auth(cashierId, QStringLiteral("S7"), uuid));
        BoundKdsPeer &peer = *held.peer;
        // A refusal is a close without an answer.
        if (!waitForEvents([&] { return !peer.frames.isEmpty() || peer.closed || peer.closeCode; })
            || peer.frames.isEmpty() || peer.frame(0)["data"]["message"]["status"] != "00")
            return false;
        _held.push_back(std::move(held));
        return true;
    }
    // Lets `ms` of the program's time pass with every connection still open pinging every 40 s.
    bool hold(qint64 ms)
    {
        constexpr int beat = 40'000;
        for (qint64 passed = 0; passed < ms; passed += beat) {
            _clock.advance(std::min<qint64>(beat, ms - passed));
            for (Held &held : _held) {
                if (held.peer->closed || held.peer->closeCode)
                    continue;
                held.peer->send(FakeKdsDisplay::ping(held.id));
                ++held.frames;
            }
            const bool answered = waitForEvents([&] {
                return std::all_of(_held.begin(), _held.end(), [](const Held &held) {
                    return held.peer->closed || held.peer->closeCode || held.peer->frames.size() >= held.frames;
                });
            });
            if (!answered)
                return false;
        }
        return true;
    }
    void closeAll()
    {
        for (Held &held : _held)
            held.peer->socket->close();
        _held.clear();
    }
    // Whether the connection of `id` is still open.
    bool open(const QString &id) const
    {
        for (const Held &held : _held)
            if (held.id == id)
                return !(held.peer->closed || held.peer->closeCode);
        return false;
    }
    int openCount() const
    {
        return int(std::count_if(_held.begin(), _held.end(),
                                 [](const Held &h) { return !(h.peer->closed || h.peer->closeCode); }));
    }

private:
    struct Held {
        std::unique_ptr<BoundKdsPeer> peer;
        QString id;
        int frames = 0;
    };
    const KdsEndpoint &_endpoint;
    FakeClock &_clock;
    std::vector<Held> _held;
};

// Two displays the kitchen has worked with are off (the kitchen is closed) while `floodAddresses`
// other addresses authenticate with the shop id and stay past the time that makes a display
// known, 32 at a time, the last 32 holding every place. The two come back and each gets a place,
// and they keep them against newcomers known or not: a display known before a flood ranks before
// every one known during it, and a full list of known displays takes no newcomer.
class KnownDisplaysFloodTest : public KdsServerTest {
protected:
    void floodWhileTheKitchenIsOff(int floodAddresses)
    {
        const QStringList kitchen{QStringLiteral("KD2_u-9"), QStringLiteral("KD3_u-1")};
        ASSERT_TRUE(startServer());
        {
            HeldDisplays displays(endpoint, clock);
            ASSERT_TRUE(displays.connect(3, QStringLiteral("KD2"), QStringLiteral("u-9")));
            ASSERT_TRUE(displays.connect(4, QStringLiteral("KD3"), QStringLiteral("u-1")));
            ASSERT_TRUE(displays.hold(WebSocketServer::knownDisplayAfterMs + 1000));
            ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return knownDisplayIds() == kitchen; }))
                << knownDisplayIds().join('|').toStdString();
            displays.closeAll();
            ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 0; }));
        }
        // The flood comes in waves of 32 addresses, each staying past the known time.
        HeldDisplays flood(endpoint, clock);
        const int places = WebSocketServer::maxConnections;
        int next = 0;
        while (next < floodAddresses) {
            const int first = std::min(next, floodAddresses - places);
            flood.closeAll();
            ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 0; }));
            for (int i = first; i < first + places; ++i)
                ASSERT_TRUE(flood.connect(10 + i, QStringLiteral("X"), QStringLiteral("q-%1").arg(i))) << i;
            ASSERT_TRUE(flood.hold(WebSocketServer::knownDisplayAfterMs + 1000));
            next = first + places;
        }
        const int expectedKnown = std::min(WebSocketServer::maxKnownDisplays, int(kitchen.size()) + floodAddresses);
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return knownDisplayIds().size() == expectedKnown; }))
            << knownDisplayIds().size();
        EXPECT_EQ(knownDisplayIds().mid(0, 2), kitchen) << "a full list pushes no display off";
        ASSERT_EQ(server().clientCount(), places);

        // The kitchen's displays come back: each takes the place of one of the flood.
        HeldDisplays back(endpoint, clock);
        ASSERT_TRUE(back.connect(3, QStringLiteral("KD2"), QStringLiteral("u-9")));
        ASSERT_TRUE(back.connect(4, QStringLiteral("KD3"), QStringLiteral("u-1")));
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return flood.openCount() == places - 2; }));
        EXPECT_EQ(server().clientCount(), places);

        // Newcomers, known during the flood or not at all, never take theirs.
        HeldDisplays newcomers(endpoint, clock);
        for (int i = 0; i < 8; ++i)
            newcomers.connect(10 + i, QStringLiteral("X"), QStringLiteral("q-%1").arg(i));
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(newcomers.connect(150 + i, QStringLiteral("Y"), QStringLiteral("r-%1").arg(i))) << i;
        EXPECT_TRUE(back.open(kitchen[0]));
        EXPECT_TRUE(back.open(kitchen[1]));
        EXPECT_TRUE(server().clients().find(kitchen[0]) && server().clients().find(kitchen[1]));
        EXPECT_EQ(server().clientCount(), places);
        EXPECT_EQ(knownDisplayIds().mid(0, 2), kitchen);
    }
};

TEST_F(KnownDisplaysFloodTest, thirtyTwoAddressesHeldPastTheKnownTimeCannotKeepTheKitchenOut)
{
    floodWhileTheKitchenIsOff(32);
}

TEST_F(KnownDisplaysFloodTest, aHundredAddressesHeldPastTheKnownTimeCannotPushTheKitchenOffTheList)
{
    floodWhileTheKitchenIsOff(100);
}

// A known display keeps its rank while it comes now and then: it is forgotten only once it has not
// been seen for 30 days, and then a flood holding every place keeps it out like any newcomer.
TEST_F(KnownDisplaysFloodTest, aKnownDisplayIsForgottenOnlyAfterThirtyDaysUnseen)
{
    constexpr qint64 day = 24 * 60 * 60 * 1000;
    const QString kd2 = QStringLiteral("KD2_u-9");
    const auto seenOfKd2 = [&] {
        for (const auto &record : SpManager::getObjectList(WebSocketServer::knownDisplaysKey).value_or(std::vector<Json>()))
            if (record.value("clientId", std::string()) == kd2.toStdString())
                return record.value("seen", qint64(0));
        return qint64(0);
    };
    // The register off for `days`, then started again.
    const auto offFor = [&](qint64 days) {
        QCoro::waitFor(server().stop());
        clock.advance(days * day);
        return startServer();
    };
    // Every place held by displays that are not known, then KD2 tries: whether it got in.
    const auto kd2GetsInPastAFullServer = [&] {
        HeldDisplays squatters(endpoint, clock);
        for (int i = 0; i < WebSocketServer::maxConnections; ++i)
            EXPECT_TRUE(squatters.connect(10 + i, QStringLiteral("X"), QStringLiteral("q-%1").arg(i))) << i;
        HeldDisplays kd2Display(endpoint, clock);
        const bool in = kd2Display.connect(3, QStringLiteral("KD2"), QStringLiteral("u-9"));
        EXPECT_EQ(server().clientCount(), WebSocketServer::maxConnections);
        squatters.closeAll();
        kd2Display.closeAll();
        EXPECT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 0; }));
        return in;
    };
    ASSERT_TRUE(startServer());
    {
        HeldDisplays displays(endpoint, clock);
        ASSERT_TRUE(displays.connect(3, QStringLiteral("KD2"), QStringLiteral("u-9")));
        ASSERT_TRUE(displays.hold(WebSocketServer::knownDisplayAfterMs + 1000));
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return knownDisplayIds() == QStringList{kd2}; }));
        displays.closeAll();
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 0; }));
    }
    // Twenty days off, then back for a moment: seen again.
    ASSERT_TRUE(offFor(20));
    {
        HeldDisplays displays(endpoint, clock);
        ASSERT_TRUE(displays.connect(3, QStringLiteral("KD2"), QStringLiteral("u-9")));
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return seenOfKd2() == AppClock::currentMSecsSinceEpoch(); }));
        displays.closeAll();
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 0; }));
    }
    // Forty days after it became known, twenty after it was seen: still known.
    ASSERT_TRUE(offFor(20));
    EXPECT_TRUE(kd2GetsInPastAFullServer());
    EXPECT_EQ(knownDisplayIds(), QStringList{kd2});
    // Thirty days and a little more unseen: forgotten, and kept out like any newcomer.
    QCoro::waitFor(server().stop());
    clock.advance(WebSocketServer::knownDisplayForgetAfterMs + 1000);
    ASSERT_TRUE(startServer());
    EXPECT_FALSE(kd2GetsInPastAFullServer());
    EXPECT_TRUE(FakeKdsDisplay::waitUntil([] { return knownDisplayIds().isEmpty(); }));
    EXPECT_TRUE(logged(QStringLiteral("显示屏KD2_u-9已30天未连接，不再视为已知")));
}

TEST_F(KdsServerTest, connectionsThatDoNotAuthenticateCannotKeepADisplayOut)
{
    ASSERT_TRUE(startServer());
    // Every place taken by silent connections, four from each of eight addresses.
    std::deque<std::unique_ptr<BoundKdsPeer>> silent;
    for (int i = 0; i < WebSocketServer::maxConnections; ++i) {
        silent.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(silent.back()->open(kdsPeerAddress(10 + i / WebSocketServer::maxConnectionsPerAddress),
                                        endpoint.address(), endpoint.port()));
    }
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == WebSocketServer::maxConnections; }));

    // A real display is served at once, without waiting out the silent ones' ten seconds; the
    // oldest silent connection of an address that holds the most gives up its place.
    auto display = authenticated();
    EXPECT_EQ(display->frame(0)["data"]["message"]["status"], "00");
    EXPECT_EQ(server().clientCount(), 1);
    ASSERT_TRUE(silent.front()->waitClosed());
    EXPECT_EQ(silent.front()->closeCode, std::optional<int>(QWebSocketProtocol::CloseCodePolicyViolated));
    for (size_t i = 1; i < silent.size(); ++i)
        EXPECT_FALSE(silent[i]->closed || silent[i]->closeCode) << i;
    EXPECT_EQ(server().connectionCount(), WebSocketServer::maxConnections);
    EXPECT_EQ(logs.matching(QStringLiteral("关闭连接最多的地址最早的一个连接")).size(), 1);

    // Again and again, from new addresses: each newcomer takes the place of a silent connection
    // of an address holding several, never the display's.
    for (int round = 0; round < 3; ++round) {
        const int closedBefore = int(std::count_if(silent.begin(), silent.end(), [](const auto &p) { return p->closed || p->closeCode; }));
        silent.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(silent.back()->open(kdsPeerAddress(60 + round), endpoint.address(), endpoint.port()));
        ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] {
            return std::count_if(silent.begin(), silent.end(), [](const auto &p) { return p->closed || p->closeCode; })
                   == closedBefore + 1;
        })) << round;
    }
    auto second = authenticated(QStringLiteral("KD3"));
    EXPECT_EQ(second->frame(0)["data"]["message"]["status"], "00");
    EXPECT_EQ(server().clientCount(), 2);
    EXPECT_FALSE(display->closed);
}

// One device holds at most a few places, however many connections it opens and authenticates
// with the shop id (printed on the login page): a display of another address is served.
TEST_F(KdsServerTest, thirtyTwoAuthenticatedConnectionsOfOneAddressCannotKeepADisplayOut)
{
    ASSERT_TRUE(startServer());
    std::vector<std::unique_ptr<BoundKdsPeer>> squatters;
    for (int i = 0; i < WebSocketServer::maxConnections; ++i) {
        squatters.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(squatters.back()->open(kdsPeerAddress(2), endpoint.address(), endpoint.port()));
        squatters.back()->send(FakeKdsDisplay::auth(QStringLiteral("X"), QStringLiteral("S7"), QStringLiteral("q-%1").arg(i)));
        ASSERT_TRUE(squatters.back()->waitFrames(1)) << i;
    }
    EXPECT_EQ(server().connectionCountOf(kdsPeerAddress(2)), WebSocketServer::maxConnectionsPerAddress);
    // The newest of them hold the address's places; each older one was closed for a newer one.
    for (int i = 0; i < WebSocketServer::maxConnections; ++i) {
        const bool kept = i >= WebSocketServer::maxConnections - WebSocketServer::maxConnectionsPerAddress;
        if (!kept)
            EXPECT_TRUE(squatters[size_t(i)]->waitClosed()) << i;
        else
            EXPECT_FALSE(squatters[size_t(i)]->closed || squatters[size_t(i)]->closeCode) << i;
    }

    BoundKdsPeer display;
    ASSERT_TRUE(display.open(kdsPeerAddress(3), endpoint.address(), endpoint.port()));
    display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(display.waitFrames(1));
    EXPECT_EQ(display.frame(0)["data"]["message"]["status"], "00");
    display.send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
    ASSERT_TRUE(display.waitFrames(2));
    EXPECT_EQ(display.frame(1)["type"], "pong");
    EXPECT_EQ(server().clientCount(), WebSocketServer::maxConnectionsPerAddress + 1);
}

// A churn of bare connections from one address, with every other place taken, while a display
// takes 200 ms to authenticate: the churn only ever replaces its own connections.
TEST_F(KdsServerTest, aChurnOfBareConnectionsCannotEvictADisplayBeforeItAuthenticates)
{
    ASSERT_TRUE(startServer());
    const int perAddress = WebSocketServer::maxConnectionsPerAddress;
    // Seven addresses fill all but four places less one; the display takes one.
    std::vector<std::unique_ptr<BoundKdsPeer>> others;
    for (int i = 0; i < WebSocketServer::maxConnections - perAddress - 1; ++i) {
        others.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(others.back()->open(kdsPeerAddress(20 + i / perAddress), endpoint.address(), endpoint.port()));
    }
    BoundKdsPeer display;
    ASSERT_TRUE(display.open(kdsPeerAddress(3), endpoint.address(), endpoint.port()));

    std::deque<std::unique_ptr<BoundKdsPeer>> churn;
    for (int i = 0; i < 60; ++i) {
        churn.push_back(std::make_unique<BoundKdsPeer>());
        ASSERT_TRUE(churn.back()->open(kdsPeerAddress(2), endpoint.address(), endpoint.port())) << i;
        if (i % 3 == 2) {
            churn.front()->socket->abort();
            churn.pop_front();
        }
        if (i == 30)
            clock.advance(200);
    }
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == WebSocketServer::maxConnections; }));
    EXPECT_EQ(server().connectionCountOf(kdsPeerAddress(2)), perAddress);
    EXPECT_FALSE(display.closed || display.closeCode) << "the display's only connection keeps its place";

    display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(display.waitFrames(1));
    EXPECT_EQ(display.frame(0)["data"]["message"]["status"], "00");
    EXPECT_EQ(server().clientCount(), 1);
}

// Sockets that never finish the WebSocket handshake: counted per address and in all, and each is
// closed after its few seconds. At the cap a newcomer takes the place of the oldest handshake of
// the address that holds the most: the listener never stops taking sockets.
TEST_F(KdsServerTest, bareConnectionsAreCappedAndClosedAfterTheHandshakeTime)
{
    ASSERT_TRUE(startServer());
    const auto bare = [&](int address) {
        auto peer = std::make_unique<BoundKdsPeer>();
        EXPECT_TRUE(peer->open(kdsPeerAddress(address), endpoint.address(), endpoint.port(), false));
        return peer;
    };
    std::vector<std::unique_ptr<BoundKdsPeer>> held;
    for (int i = 0; i < WebSocketServer::maxHandshakesPerAddress; ++i)
        held.push_back(bare(2));
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().handshakeCount() == WebSocketServer::maxHandshakesPerAddress; }));
    // One more from the same address is closed at once; other addresses still get in.
    BoundKdsPeer refused;
    refused.open(kdsPeerAddress(2), endpoint.address(), endpoint.port(), false);
    ASSERT_TRUE(refused.waitClosed());
    for (int i = WebSocketServer::maxHandshakesPerAddress; i < WebSocketServer::maxHandshakes; ++i)
        held.push_back(bare(10 + i / WebSocketServer::maxHandshakesPerAddress));
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().handshakeCount() == WebSocketServer::maxHandshakes; }));
    EXPECT_FALSE(server().isAcceptPaused());
    // Beyond the cap the newcomer is taken at once, in the place of the first of address 2.
    auto waiting = bare(40);
    ASSERT_TRUE(held.front()->waitClosed());
    EXPECT_EQ(server().handshakeCount(), WebSocketServer::maxHandshakes);
    EXPECT_FALSE(waiting->closed);
    for (size_t i = 1; i < held.size(); ++i)
        EXPECT_FALSE(held[i]->closed) << i;
    // The one that came last is a display after all.
    waiting->socket->write(BoundKdsPeer::upgradeRequest());
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] { return waiting->upgraded; }));
    waiting->send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(waiting->waitFrames(1));
    EXPECT_EQ(waiting->frame(0)["data"]["message"]["status"], "00");

    clock.advance(WebSocketServer::handshakeTimeoutMs);
    for (auto &peer : held)
        EXPECT_TRUE(peer->waitClosed());
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().handshakeCount() == 0; }));
    EXPECT_FALSE(waiting->closed);
}

// A flood of silent sockets from fifty addresses, each holding as many handshakes as it may and
// opening another as soon as one is closed, cannot keep a new display waiting: without the
// program's clock moving at all, the display that sends its upgrade at once is served while the
// flood still holds the other places. (How long it takes is measured in bench/kds_server_bench.)
TEST_F(KdsServerTest, aFloodOfSilentHandshakesCannotKeepADisplayWaiting)
{
    ASSERT_TRUE(startServer());
    SilentHandshakeFlood flood(10, 50, WebSocketServer::maxHandshakesPerAddress, endpoint.address(), endpoint.port());
    ASSERT_EQ(flood.bindFailures(), 0);
    ASSERT_TRUE(waitForEvents([&] { return server().handshakeCount() == WebSocketServer::maxHandshakes; }));

    // A display from a new address connects and sends its upgrade at once, as displays do.
    BoundKdsPeer display;
    ASSERT_TRUE(display.start(kdsPeerAddress(200), endpoint.address(), endpoint.port()));
    const qint64 closedBefore = flood.closed();
    ASSERT_TRUE(waitForEvents([&] { return display.upgraded || display.closed; }))
        << "served with the program's clock standing still, not after a silent time or a time limit";
    ASSERT_TRUE(display.upgraded);
    EXPECT_GE(server().handshakeCount(), WebSocketServer::maxHandshakes - 1) << "the flood still holds its places";
    EXPECT_GT(flood.closed(), closedBefore) << "the flood went on meanwhile";
    display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(display.waitFrames(1));
    EXPECT_EQ(display.frame(0)["data"]["message"]["status"], "00");
    EXPECT_FALSE(display.closed);
}

// A display that authenticates and then reads nothing, on a plain socket with a small receive
// buffer: what the register sends it piles up on the register's side.
class StalledDisplay {
public:
    bool open(const QHostAddress &address, quint16 port)
    {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int size = 4096;
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        sa.sin_addr.s_addr = htonl(address.toIPv4Address());
        if (::connect(_fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0)
            return false;
        const QByteArray upgrade = "GET / HTTP/1.1\r\nHost: kds\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (::send(_fd, upgrade.constData(), size_t(upgrade.size()), 0) != upgrade.size())
            return false;
        return FakeKdsDisplay::waitUntil([this] { return readSome().contains("\r\n\r\n"); });
    }
    // Sends one masked text frame (a client's frames are masked).
    bool sendText(const QByteArray &text)
    {
        QByteArray frame;
        frame.append(char(0x81));
        if (text.size() < 126) {
            frame.append(char(0x80 | text.size()));
        } else {
            frame.append(char(0x80 | 126));
            frame.append(char(text.size() >> 8)).append(char(text.size() & 0xff));
        }
        const char mask[4] = {0x11, 0x22, 0x33, 0x44};
        frame.append(mask, 4);
        for (qsizetype i = 0; i < text.size(); ++i)
            frame.append(char(text[i] ^ mask[i % 4]));
        return ::send(_fd, frame.constData(), size_t(frame.size()), 0) == frame.size();
    }
    QByteArray readSome()
    {
        char buffer[4096];
        const ssize_t n = ::recv(_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            _read.append(buffer, n);
        return _read;
    }
    ~StalledDisplay()
    {
        if (_fd >= 0)
            ::close(_fd);
    }

private:
    int _fd = -1;
    QByteArray _read;
};

TEST_F(KdsServerTest, aDisplayThatStopsReadingIsClosedOnceItsUnsentBytesPassTheCap)
{
    ASSERT_TRUE(startServer());
    StalledDisplay stalled;
    ASSERT_TRUE(stalled.open(endpoint.address(), endpoint.port()));
    ASSERT_TRUE(stalled.sendText(QByteArray::fromStdString(
        FakeKdsDisplay::auth(QStringLiteral("KD4"), QStringLiteral("S7"), QStringLiteral("u-1")).dump())));
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().clientCount() == 1; }));
    auto healthy = authenticated();
    const QPointer<QWebSocket> channel = server().clients().find(QStringLiteral("KD4_u-1"))->channel;
    ASSERT_TRUE(channel);

    // Card lists of a megabyte each, asked for and never read.
    const QString cards = QString(1024 * 1024, QLatin1Char('c'));
    const int most = int(WebSocketServer::maxUnsentBytes / cards.size()) + 64;
    int sent = 0;
    for (; sent < most && server().clients().find(QStringLiteral("KD4_u-1")); ++sent) {
        server().sendMessage(QStringLiteral("KD4_u-1"), cards);
        QCoreApplication::processEvents();
    }
    ASSERT_LT(sent, most) << "the stalled display is still served";
    EXPECT_TRUE(logged(QStringLiteral("客户端KD4_u-1未读取的数据超过8388608字节，关闭连接")));
    // The connection and what was queued for it are gone; the other display is served on.
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return channel.isNull();
    }));
    EXPECT_EQ(server().connectionCount(), 1);
    EXPECT_EQ(server().clientCount(), 1);
    healthy->send(FakeKdsDisplay::ping(QStringLiteral("KD2_u-9")));
    ASSERT_TRUE(healthy->waitFrames(2));
    EXPECT_FALSE(healthy->closed);
}

TEST_F(KdsServerTest, aConnectionThatDoesNotAuthenticateWithinTenSecondsIsClosed)
{
    ASSERT_TRUE(startServer());
    auto silent = connectDisplay();
    auto good = connectDisplay();
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().connectionCount() == 2; }));
    clock.advance(9000);
    good->send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-9")));
    ASSERT_TRUE(good->waitFrames(1));
    clock.advance(1000);
    ASSERT_TRUE(silent->waitClosed());
    EXPECT_EQ(silent->socket->closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    EXPECT_FALSE(good->closed);
    EXPECT_EQ(server().clientCount(), 1);
}

TEST_F(KdsServerTest, anOversizeFrameClosesTheConnection)
{
    ASSERT_TRUE(startServer());
    auto display = authenticated();
    display->sendText(QString(int(WebSocketServer::maxFrameBytes) + 1, QLatin1Char('x')));
    ASSERT_TRUE(display->waitClosed());
    EXPECT_EQ(display->socket->closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    ASSERT_TRUE(FakeKdsDisplay::waitUntil([] { return server().clientCount() == 0; }));
    // A frame just below the limit is only a bad frame.
    auto other = authenticated(QStringLiteral("KD3"));
    other->sendText(QString(int(WebSocketServer::maxFrameBytes) - 16, QLatin1Char('x')));
    other->send(FakeKdsDisplay::ping(QStringLiteral("KD3_u-9")));
    ASSERT_TRUE(other->waitFrames(2));
    EXPECT_FALSE(other->closed);
}

} // namespace
