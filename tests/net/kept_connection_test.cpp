// The connections of the requests the program writes itself (before login): kept for the next
// request to the same host while they are open and idle, never for a request the checks they
// passed do not cover, and never a way to send a request twice.
#include "net_test_fixture.h"

#include "net/bare_http_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>

#include <poll.h>

using json = nlohmann::ordered_json;

namespace {

// Carries the outcome of one request out of call(), where the reply itself is deleted on return. A
// default one reads as a success with an empty body, so a test compares both fields.
struct KeptCall {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
};

// Both helpers work with whatever manager a test hands them, and the tests that check the pool
// build a fresh manager for each case, so idleCount() starts from zero there. Connections are
// counted as the difference from a reading taken before the first request.
class KeptConnectionTest : public PipelineTest {
protected:
    // One request written by the program itself, run to its end.
    static KeptCall call(QNetworkAccessManager &nam, const QUrl &url,
                         const std::function<void(QNetworkRequest &)> &adjust = {})
    {
        QNetworkRequest request(url);
        BareHttpReply::mark(request);
        request.setRawHeader("Content-Type", "application/json");
        // Runs after the mark and the header are set and before the post, so a case can change the
        // TLS settings of an otherwise identical request. The default is an empty function, which
        // tests as false and is skipped.
        if (adjust)
            adjust(request);
        std::unique_ptr<QNetworkReply> reply(nam.post(request, QByteArray("{}")));
        // Expects rather than asserts, because a fatal gtest assertion cannot stand in a function
        // that returns a value. After a timeout the lines below still run, and an unfinished reply
        // may report NoError, so this message is then the real sign of the failure.
        EXPECT_TRUE(waitForEvents([&] { return reply->isFinished(); }, 10000)) << "the call did not end";
        return {reply->error(), reply->readAll()};
    }
    QUrl at(const QString &path) const { return QUrl(server.url(path)); }
    static BareConnectionPool &poolOf(QNetworkAccessManager &nam) { return *BareConnectionPool::of(&nam); }
};

TEST_F(KeptConnectionTest, TwoRequestsBeforeLoginGoOutOnOneConnection)
{
    // The same steps run once in clear and once over TLS. The base URL is read after listen(),
    // because it has to match the scheme just chosen, and the count of connections is read after
    // both.
    for (const auto scheme : {FakeMerchantServer::Scheme::Http, FakeMerchantServer::Scheme::Https}) {
        SCOPED_TRACE(scheme == FakeMerchantServer::Scheme::Http ? "http" : "https");
        ASSERT_TRUE(server.listen(scheme));
        Apis::setBaseUrl(server.baseUrl());
        ApiClientManager::_resetForTests();
        server.clearRequests();
        const int before = server.connectionCount();
        server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                        FakeReply::envelope(QStringLiteral("00"), {}, {{"detail", "k1"}}));
        for (int i = 0; i < 2; ++i) {
            auto got = start(api().requestNet(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"), json{{"n", i}}));
            ASSERT_TRUE(got.wait().has_value()) << "call " << i;
        }
        ASSERT_EQ(server.requestCount(), 2);
        EXPECT_EQ(server.connectionCount() - before, 1);
        // The first call sends n = 0 and the second n = 1, so this shows that the shared
        // connection carried the body of the second call and not the first one again.
        EXPECT_EQ(server.requests()[1].bodyText(), QStringLiteral(R"({"n":1})"));
        // Qt adds this header to the requests it writes itself. Its absence shows that the single
        // connection counted above is the work of the program's own pool and not of Qt's
        // keep-alive.
        EXPECT_FALSE(server.requests()[1].hasHeader("Accept-Language")) << "the road under test";
        EXPECT_EQ(server.openConnections(), 1) << "kept for the next one";
    }
}

// The echo calls of the case below, one after another. The body and the path are named before each
// co_await (g++ 12 destroys such temporaries of an awaited call twice).
QCoro::Task<QStringList> keptConnectionEchoChain(int count)
{
    QStringList answers;
    // Nothing returns to the event loop's caller between two calls: the coroutine resumes when an
    // answer arrives and goes straight into the next request, which is the overlap the test needs.
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("shop/x/v1/echo");
        json n = json::object();
        n["n"] = i;
        RequestBody body(std::move(n));
        auto got = co_await ApiClientManager::instance().requestNet(path, std::move(body));
        // Two layers are checked before the double dereference below. Either one being empty adds
        // "failed", so the list has one entry per call and a lost answer shows up at its own
        // index.
        if (got && got->has_value())
            answers << QString::fromStdString((**got)["detail"].get<std::string>());
        else
            answers << QStringLiteral("failed");
    }
    co_return answers;
}

// Calls awaited one after another in one coroutine: each next call starts while the reply before
// it is still telling that it finished. Every call still gets its own answer, and the calls before
// login still share the one connection, which is kept before that reply ends.
TEST_F(KeptConnectionTest, ACallStartedAsTheOneBeforeEndsGetsItsAnswerOnTheKeptConnection)
{
    struct Case {
        const char *what;
        FakeMerchantServer::Scheme scheme;
        bool loggedIn;
        int connections; // at most
    };
    // Three calls are made in each case. Before login they must share one connection. The bound of
    // 6 is loose for three calls, so the logged-in case is about each call getting its own answer.
    const std::vector<Case> cases = {
        {"http, before login", FakeMerchantServer::Scheme::Http, false, 1},
        {"https, before login", FakeMerchantServer::Scheme::Https, false, 1},
        {"https, after login", FakeMerchantServer::Scheme::Https, true, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A server for each case starts its counts afresh, so the checks below use them directly,
        // without a reading taken before.
        FakeMerchantServer peer;
        ASSERT_TRUE(peer.listen(c.scheme));
        // The answer is built from the number in the request: n = 2 comes back as "answer 2". A
        // reply handed to the wrong call would therefore change the list and not pass unnoticed.
        peer.setResponder([](const CapturedRequest &r) {
            const json body = json::parse(r.body.toStdString());
            return FakeReply::envelope(QStringLiteral("00"), {}, {{"detail", "answer " + std::to_string(body["n"].get<int>())}});
        });
        Apis::setBaseUrl(peer.baseUrl());
        ApiClientManager::_resetForTests();
        TokenManager::instance().setLogin(c.loggedIn ? QStringLiteral("tok-1") : QString(),
                                          c.loggedIn ? QStringLiteral("Asia/Shanghai") : QString());
        auto answers = start(keptConnectionEchoChain(3));
        EXPECT_EQ(answers.wait(), (QStringList{QStringLiteral("answer 0"), QStringLiteral("answer 1"), QStringLiteral("answer 2")}));
        EXPECT_EQ(peer.requestCount(), 3);
        EXPECT_LE(peer.connectionCount(), c.connections);
        ApiClientManager::_resetForTests();
    }
    // The token manager is shared by the whole process and the last case logs in, so the login is
    // emptied here for the tests that follow.
    TokenManager::instance().setLogin(QString(), QString());
}

TEST_F(KeptConnectionTest, OnlyARepliesReadWholeByItsFramingLeavesItsConnectionForTheNext)
{
    // The body is already in chunked form: a chunk of 4 bytes, "abcd", then the chunk of size 0
    // that ends it. The reader must take in that last chunk too, or its bytes would be left on the
    // connection in front of the next reply.
    FakeReply chunked = FakeReply::json(QByteArray("4\r\nabcd\r\n0\r\n\r\n"));
    chunked.headers.append(qMakePair(QByteArray("Transfer-Encoding"), QByteArray("chunked")));
    FakeReply asksToClose = FakeReply::json(QByteArray("abcd"));
    asksToClose.headers.append(qMakePair(QByteArray("Connection"), QByteArray("close")));
    struct Case {
        const char *name;
        FakeReply reply;
        QByteArray body;
        bool kept;
    };
    // A connection can be kept only when the end of the reply is known without closing it: by
    // length, by the last chunk, or by status 204, which has no body. The fourth case ends only
    // with the close. The fifth is read whole, but its header rules out another use.
    const Case cases[] = {
        {"length", FakeReply::json(QByteArray("abcd")), "abcd", true},
        {"chunked", chunked, "abcd", true},
        {"no content", FakeReply::withStatus(204), QByteArray(), true},
        {"ends with the connection", FakeReply::closeDelimited("abcd"), "abcd", false},
        {"asks to close", asksToClose, "abcd", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpAccessManager nam;
        const int before = server.connectionCount();
        server.setReply(QStringLiteral("s/first"), c.reply);
        server.setReply(QStringLiteral("s/next"), FakeReply::json(QByteArray("next")));
        const KeptCall first = call(nam, at(QStringLiteral("s/first")));
        EXPECT_EQ(first.error, QNetworkReply::NoError);
        EXPECT_EQ(first.body, c.body);
        EXPECT_EQ(poolOf(nam).idleCount(), c.kept ? 1 : 0);
        if (!c.kept) {
            // The server learns of the close through later events, so the count is waited for and
            // not read once.
            EXPECT_TRUE(until([&] { return server.openConnections() == 0; })) << "the program let it go";
        }
        const KeptCall next = call(nam, at(QStringLiteral("s/next")));
        EXPECT_EQ(next.error, QNetworkReply::NoError);
        EXPECT_EQ(next.body, "next");
        // A kept connection carries both requests, giving 1. Otherwise the second request opens
        // its own, giving 2.
        EXPECT_EQ(server.connectionCount() - before, c.kept ? 1 : 2);
    }
}

TEST_F(KeptConnectionTest, RequestsAtTheSameTimeHaveAConnectionEachAndOneIsKept)
{
    HttpAccessManager nam;
    server.setDefaultReply(FakeReply::json(QByteArray("ok")));
    const int before = server.connectionCount();
    QList<std::shared_ptr<QNetworkReply>> replies;
    // Both posts are made without running the event loop in between, so the first cannot finish
    // and leave its connection for the second. Shared pointers are used because QList needs
    // elements it can copy.
    for (int i = 0; i < 2; ++i) {
        QNetworkRequest request(at(QStringLiteral("s/at-once")));
        BareHttpReply::mark(request);
        replies.append(std::shared_ptr<QNetworkReply>(nam.post(request, QByteArray("{}"))));
    }
    ASSERT_TRUE(until([&] { return replies[0]->isFinished() && replies[1]->isFinished(); }));
    for (const auto &reply : replies)
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(server.connectionCount() - before, 2);
    // Both connections were fit to be kept, but the pool holds one for this host, and the other is
    // closed. The request further down then reuses the one left, so the total stays at 2.
    EXPECT_EQ(poolOf(nam).idleCount(), 1);
    EXPECT_TRUE(until([&] { return server.openConnections() == 1; })) << "one a host stays open";
    EXPECT_EQ(call(nam, at(QStringLiteral("s/after"))).error, QNetworkReply::NoError);
    EXPECT_EQ(server.connectionCount() - before, 2);
}

TEST_F(KeptConnectionTest, AConnectionThePeerClosedWhileIdleIsNotUsedAgain)
{
    for (const auto scheme : {FakeMerchantServer::Scheme::Http, FakeMerchantServer::Scheme::Https}) {
        // A close can be noticed in two ways: by the event loop, which empties the pool by itself,
        // or only when the pool is asked for the connection. Both must lead to a new connection
        // for the next request.
        for (const bool seenByTheProgram : {true, false}) {
            SCOPED_TRACE(std::string(scheme == FakeMerchantServer::Scheme::Http ? "http" : "https")
                         + (seenByTheProgram ? ", close seen" : ", close not yet seen"));
            ASSERT_TRUE(server.listen(scheme));
            server.clearRequests();
            server.setReply(QStringLiteral("s/ok"), FakeReply::json(QByteArray("ok")));
            HttpAccessManager nam;
            const int before = server.connectionCount();
            ASSERT_EQ(call(nam, at(QStringLiteral("s/ok"))).error, QNetworkReply::NoError);
            ASSERT_EQ(poolOf(nam).idleCount(), 1);
            server.closeIdleConnections();
            if (seenByTheProgram) {
                EXPECT_TRUE(until([&] { return poolOf(nam).idleCount() == 0; }));
            } else {
                // The close has reached the system, and the event loop has not run since: the
                // pool asked for the connection finds it closed before anything is written on it.
                const auto kept = poolOf(nam).findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
                // The lookup relies on the pool being the direct parent of the sockets it keeps.
                // With another parent the list would be empty and the descriptor below could not
                // be read.
                ASSERT_EQ(kept.size(), 1);
                // Waits in the system call and not in Qt's event loop. Running the loop would let
                // the socket notice the close, and this case would turn into the one above.
                pollfd watch{int(kept.first()->socketDescriptor()), POLLIN | POLLRDHUP, 0};
                ASSERT_EQ(::poll(&watch, 1, 10000), 1) << "the close did not arrive";
                // This request is never sent. It only supplies the URL and the TLS configuration
                // with which the pool is asked.
                QNetworkRequest probe(at(QStringLiteral("s/ok")));
                // Asking also removes the dead connection: the result is null and the idle count
                // falls to 0, so it cannot be offered a second time.
                EXPECT_EQ(poolOf(nam).take(BareConnectionPool::keyOf(probe.url(), QString()), probe.sslConfiguration()),
                          nullptr);
                EXPECT_EQ(poolOf(nam).idleCount(), 0);
            }
            const KeptCall next = call(nam, at(QStringLiteral("s/ok")));
            EXPECT_EQ(next.error, QNetworkReply::NoError);
            EXPECT_EQ(next.body, "ok");
            EXPECT_EQ(server.connectionCount() - before, 2);
            EXPECT_EQ(server.requestCount(), 2) << "each request went out once";
        }
    }
}

TEST_F(KeptConnectionTest, ARequestTheServerMayHaveReceivedIsNeverSentAgain)
{
    HttpAccessManager nam;
    server.setReply(QStringLiteral("s/ok"), FakeReply::json(QByteArray("ok")));
    server.setReply(QStringLiteral("shop/pay"), FakeReply::drop());
    const int before = server.connectionCount();
    ASSERT_EQ(call(nam, at(QStringLiteral("s/ok"))).error, QNetworkReply::NoError);
    // Written on the kept connection, read by the server, which closed without an answer.
    EXPECT_EQ(call(nam, at(QStringLiteral("shop/pay"))).error, QNetworkReply::RemoteHostClosedError);
    // A close without an answer does not tell whether the server acted on the request. Sending a
    // payment again could carry it out twice, so the error goes to the caller and the server must
    // have seen exactly one.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/pay")).size(), 1);
    EXPECT_EQ(server.connectionCount() - before, 1) << "no second connection carried it";
    // The next request opens a connection of its own.
    EXPECT_EQ(call(nam, at(QStringLiteral("s/ok"))).error, QNetworkReply::NoError);
    EXPECT_EQ(server.connectionCount() - before, 2);
    // Counted again after another request has gone through, so that a resend held back until a new
    // connection opened would show as well.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/pay")).size(), 1);
}

TEST_F(KeptConnectionTest, AKeptConnectionServesOnlyTheHostAndChecksItWasVerifiedFor)
{
    FakeMerchantServer other;
    ASSERT_TRUE(other.listen());
    other.setDefaultReply(FakeReply::json(QByteArray("other")));
    server.setDefaultReply(FakeReply::json(QByteArray("ok")));
    // The first request of each case is a plain one that leaves a connection in the pool. The
    // second differs either in its server or, for the same URL, in what its TLS check demands.
    struct Case {
        const char *name;
        bool otherHost;
        std::function<void(QNetworkRequest &)> adjust;
        QNetworkReply::NetworkError error;
    };
    const Case cases[] = {
        {"another port", true, {}, QNetworkReply::NoError},
        {"a peer name the certificate does not carry", false,
         [](QNetworkRequest &r) { r.setPeerVerifyName(QStringLiteral("elsewhere.invalid")); },
         QNetworkReply::SslHandshakeFailedError},
        {"a configuration that trusts no authority", false,
         [](QNetworkRequest &r) {
             QSslConfiguration tls = r.sslConfiguration();
             tls.setCaCertificates({});
             r.setSslConfiguration(tls);
         },
         QNetworkReply::SslHandshakeFailedError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpAccessManager nam;
        QList<QSslError> seen;
        // Only collects the errors. Nothing here tells the reply to ignore them, so a failed check
        // still ends the request.
        QObject::connect(&nam, &QNetworkAccessManager::sslErrors, &nam,
                         [&](QNetworkReply *, const QList<QSslError> &errors) { seen += errors; });
        const int before = server.connectionCount();
        const int otherBefore = other.connectionCount();
        ASSERT_EQ(call(nam, at(QStringLiteral("s/first"))).error, QNetworkReply::NoError);
        ASSERT_EQ(poolOf(nam).idleCount(), 1);
        const QUrl url = c.otherHost ? QUrl(other.url(QStringLiteral("s/next"))) : at(QStringLiteral("s/next"));
        const KeptCall next = call(nam, url, c.adjust);
        EXPECT_EQ(next.error, c.error);
        EXPECT_EQ(seen.isEmpty(), c.error == QNetworkReply::NoError) << "checked again, and reported";
        if (c.otherHost) {
            EXPECT_EQ(next.body, "other");
            EXPECT_EQ(other.connectionCount() - otherBefore, 1);
            EXPECT_EQ(server.connectionCount() - before, 1);
        } else {
            EXPECT_EQ(server.connectionCount() - before, 2) << "a handshake of its own";
            // The new connection fails in its handshake, before any HTTP is written, so the server
            // counts a connection but no request.
            EXPECT_EQ(server.requestsTo(QStringLiteral("s/next")).size(), 0);
        }
    }
}

TEST_F(KeptConnectionTest, AConnectionWhoseCertificateFailedIsNeverKept)
{
    // Starts the server again with a certificate the client does not trust, so each handshake is
    // expected to fail.
    ASSERT_TRUE(server.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Untrusted));
    server.setDefaultReply(FakeReply::json(QByteArray("ok")));
    HttpAccessManager nam;
    const int before = server.connectionCount();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(call(nam, at(QStringLiteral("s/ok"))).error, QNetworkReply::SslHandshakeFailedError);
        EXPECT_EQ(poolOf(nam).idleCount(), 0);
        // The count goes to 1 and then 2: the first failure leaves nothing behind that could spare
        // the second try its check.
        EXPECT_EQ(server.connectionCount() - before, i + 1) << "every try has a handshake of its own";
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(KeptConnectionTest, AnIdleConnectionClosesAfterItsTimeAndWithItsManager)
{
    server.setDefaultReply(FakeReply::json(QByteArray("ok")));
    // Held by pointer so that the manager can be destroyed in the middle of the test, while the
    // server goes on counting.
    auto nam = std::make_unique<HttpAccessManager>();
    const int before = server.connectionCount();
    ASSERT_EQ(call(*nam, at(QStringLiteral("s/a"))).error, QNetworkReply::NoError);
    // Time is moved by the test clock, so the limit can be checked to the millisecond without
    // waiting.
    clock.advance(BareConnectionPool::idleMs - 1);
    EXPECT_EQ(poolOf(*nam).idleCount(), 1);
    ASSERT_EQ(call(*nam, at(QStringLiteral("s/b"))).error, QNetworkReply::NoError);
    EXPECT_EQ(server.connectionCount() - before, 1) << "still within its idle time";

    // Each use starts its idle time again.
    clock.advance(BareConnectionPool::idleMs - 1);
    // By now nearly twice the idle time has passed since the first request. The connection is
    // still there only because the second request started the count again.
    EXPECT_EQ(poolOf(*nam).idleCount(), 1);
    // The last millisecond brings the idle time to exactly idleMs, which already counts as
    // expired.
    clock.advance(1);
    EXPECT_EQ(poolOf(*nam).idleCount(), 0);
    EXPECT_TRUE(until([&] { return server.openConnections() == 0; })) << "closed after its idle time";
    ASSERT_EQ(call(*nam, at(QStringLiteral("s/c"))).error, QNetworkReply::NoError);
    EXPECT_EQ(server.connectionCount() - before, 2);

    // Makes sure there is a connection left to close. Without it the wait for zero below could
    // succeed without the manager having closed anything.
    ASSERT_EQ(server.openConnections(), 1);
    nam.reset();
    EXPECT_TRUE(until([&] { return server.openConnections() == 0; })) << "closed with its manager";
}

} // namespace
