/*
 * Runs the fake merchant server and a real Qt network client in one process, over loopback
 * sockets, and checks what each side saw. A test scripts replies by path, sends POST requests,
 * then compares the client's result with the requests the server captured. Both sides live on the
 * same event loop, so a test must keep it running through waitForEvents while it waits; blocking
 * the thread would stall the server as well. Tests that need to act before a reply finishes, or to
 * read more of it than Answer holds, post through the fixture's manager directly.
 */
#include "event_wait.h"
#include "fake_merchant_server.h"
#include "test_certificates.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Values copied out of a finished reply, so they stay valid after the reply object is gone. A
// status of 0 means that no HTTP status line arrived, as with a dropped connection.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

class FakeMerchantServerTest : public ::testing::Test {
protected:
    void SetUp() override { TestCertificates::trustTestCa(); }

    // Sends one request and runs the event loop until it finished.
    Answer send(const QString &url, const QByteArray &body = QByteArray(),
                const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest request{QUrl(url)};
        // Stops TLS negotiation from choosing HTTP/2, so the request goes out as HTTP/1.1.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setRawHeader("Content-Type", "application/json");
        // Applied after the default Content-Type, so a caller's header of the same name replaces
        // it.
        for (const auto &h : headers)
            request.setRawHeader(h.first, h.second);
        QNetworkReply *reply = nam.post(request, body);
        // A timeout marks the test as failed but still returns an Answer: gtest's ASSERT macros
        // can't be used in a function that returns a value.
        const bool done = waitForEvents([reply] { return reply->isFinished(); }, 10000);
        EXPECT_TRUE(done) << "no answer from " << url.toStdString();
        Answer answer;
        answer.error = reply->error();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.contentType = reply->rawHeader("Content-Type");
        reply->deleteLater();
        return answer;
    }

    // gtest builds a new fixture for each test, so no open connection is carried from one test to
    // the next.
    QNetworkAccessManager nam;
};

TEST_F(FakeMerchantServerTest, HttpsCapturesMethodPathHeadersAndExactBody)
{
    FakeMerchantServer server;
    ASSERT_TRUE(server.listen()) << TestCertificates::lastError().toStdString();
    EXPECT_TRUE(server.baseUrl().startsWith(QStringLiteral("https://127.0.0.1:")));
    server.setReply(QStringLiteral("shop/a/v1/b"), FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                                       {{"detail", 7}}));

    const QByteArray body = R"({"z":1,"a":"\u4e2d 文"})";
    const Answer answer = send(server.url(QStringLiteral("shop/a/v1/b?x=1")), body, {{"accessToken", "t-1"}});

    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.status, 200);
    // The exact match also fixes the key order: ordered_json keeps insertion order, with the
    // payload after the two envelope keys.
    EXPECT_EQ(answer.body, R"({"retCode":"00","retMsg":"ok","detail":7})");
    EXPECT_TRUE(answer.contentType.startsWith("application/json"));
    ASSERT_EQ(server.requestCount(), 1);
    const CapturedRequest r = server.lastRequest();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, QStringLiteral("/shop/a/v1/b"));
    EXPECT_EQ(r.target, "/shop/a/v1/b?x=1");
    EXPECT_EQ(r.body, body);
    // Sent as "accessToken" and looked up in lower case, which covers the case-insensitive lookup.
    EXPECT_EQ(r.header("accesstoken"), "t-1");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(server.requestsTo(QStringLiteral("/shop/a/v1/b")).size(), 1);
}

TEST_F(FakeMerchantServerTest, UntrustedCertificateIsRejectedByACheckingClient)
{
    FakeMerchantServer untrusted;
    ASSERT_TRUE(untrusted.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Untrusted));
    untrusted.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));

    const Answer answer = send(untrusted.url(QStringLiteral("any")), "{}");

    EXPECT_EQ(answer.error, QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(untrusted.requestCount(), 0);
    // The client can finish with its error before the server has processed its side of the failed
    // handshake, so the counter is waited for.
    EXPECT_TRUE(waitForEvents([&] { return untrusted.handshakeFailures() >= 1; }, 5000));
}

TEST_F(FakeMerchantServerTest, QueuedRepliesComeFirstThenTheStandingOneThenTheDefault)
{
    FakeMerchantServer server;
    ASSERT_TRUE(server.listen(FakeMerchantServer::Scheme::Http));
    EXPECT_TRUE(server.baseUrl().startsWith(QStringLiteral("http://127.0.0.1:")));
    server.enqueueReply(QStringLiteral("/p"), FakeReply::withStatus(503));
    server.enqueueReply(QStringLiteral("/p"), FakeReply::withStatus(502));
    server.setReply(QStringLiteral("/p"), FakeReply::json(QByteArray("{}")));

    EXPECT_EQ(send(server.url(QStringLiteral("p"))).status, 503);
    EXPECT_EQ(send(server.url(QStringLiteral("p"))).status, 502);
    EXPECT_EQ(send(server.url(QStringLiteral("p"))).status, 200);
    EXPECT_EQ(send(server.url(QStringLiteral("p"))).status, 200);
    EXPECT_EQ(send(server.url(QStringLiteral("other"))).status, 404);
    // Two queued and two standing replies make 4; the request to "other" is not counted.
    EXPECT_EQ(server.requestsTo(QStringLiteral("p")).size(), 4);
}

TEST_F(FakeMerchantServerTest, DroppedAndHeldRequests)
{
    FakeMerchantServer server;
    ASSERT_TRUE(server.listen());
    server.setReply(QStringLiteral("drop"), FakeReply::drop());
    server.setReply(QStringLiteral("hold"), FakeReply::held(FakeReply::json(QByteArray(R"({"n":1})"))));

    const Answer dropped = send(server.url(QStringLiteral("drop")), "{}");
    EXPECT_NE(dropped.error, QNetworkReply::NoError);
    EXPECT_EQ(dropped.status, 0);

    // send() would wait for the end of a reply that can't finish before releaseHeld(), so this
    // request is posted by hand.
    QNetworkRequest request{QUrl(server.url(QStringLiteral("hold")))};
    request.setRawHeader("Content-Type", "application/json");
    QNetworkReply *reply = nam.post(request, QByteArray("{}"));
    // The request must have reached the server before the release, or there would be nothing held
    // to answer.
    ASSERT_TRUE(waitForEvents([&] { return server.heldCount() == 1; }, 5000));
    EXPECT_FALSE(reply->isFinished());
    server.releaseHeld(QStringLiteral("/hold"));
    ASSERT_TRUE(waitForEvents([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->readAll(), R"({"n":1})");
    reply->deleteLater();
}

TEST_F(FakeMerchantServerTest, StatusLineReasonAndRedirectHeaders)
{
    FakeMerchantServer server;
    ASSERT_TRUE(server.listen(FakeMerchantServer::Scheme::Http));
    FakeReply teapot = FakeReply::withStatus(418);
    // An empty value still sets the optional, which differs from leaving it unset: no phrase is
    // sent instead of the usual one.
    teapot.reason = QByteArray();
    server.setReply(QStringLiteral("tea"), teapot);
    server.setReply(QStringLiteral("moved"), FakeReply::redirect(QStringLiteral("http://127.0.0.1:1/elsewhere")));

    QNetworkRequest request{QUrl(server.url(QStringLiteral("tea")))};
    request.setRawHeader("Content-Type", "application/json");
    QNetworkReply *reply = nam.post(request, QByteArray());
    ASSERT_TRUE(waitForEvents([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 418);
    EXPECT_TRUE(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().isEmpty());
    reply->deleteLater();

    QNetworkRequest moved{QUrl(server.url(QStringLiteral("moved")))};
    moved.setRawHeader("Content-Type", "application/json");
    // Keeps the 302 as the final reply. If the client followed the redirect, it would try the
    // Location address and the status and header checked below would not be the ones seen.
    moved.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply = nam.post(moved, QByteArray());
    ASSERT_TRUE(waitForEvents([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    EXPECT_EQ(reply->rawHeader("Location"), "http://127.0.0.1:1/elsewhere");
    reply->deleteLater();
}

} // namespace
