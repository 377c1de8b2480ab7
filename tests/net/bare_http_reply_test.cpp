// The requests the program writes itself (those without a language header: before login, and to
// other hosts) as the fake server receives them, and the replies they read.

#include "net_test_fixture.h"

using json = nlohmann::ordered_json;

namespace {

class BareRequestTest : public PipelineTest {};

TEST_F(BareRequestTest, ARequestBeforeLoginCarriesItsOwnHeadersAndNoOthers)
{
    server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"), FakeReply::envelope(QStringLiteral("00")));
    auto call = start(api().requestNet(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"), json{{"a", "b"}}));
    ASSERT_TRUE(call.wait().has_value());
    const CapturedRequest r = server.lastRequest();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/shop/userLogin/v1/genKeyAndRandom");
    EXPECT_EQ(r.bodyText(), QStringLiteral(R"({"a":"b"})"));
    // What Qt's HTTP layer would add of its own is not there: no language, no compression asked,
    // no user agent; the connection is kept for the next request.
    for (const char *absent : {"Accept-Language", "Accept-Encoding", "User-Agent", "accessToken", "Accept-Timezone"})
        EXPECT_FALSE(r.hasHeader(absent)) << absent;
    EXPECT_EQ(r.header("Connection"), "keep-alive");
    EXPECT_EQ(r.header("Content-Length"), "9");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.headerNames().count("host"), 1);
    EXPECT_EQ(r.headerNames().first(), "host");
}

TEST_F(BareRequestTest, RepliesAreReadWhateverTheirFraming)
{
    struct Case {
        const char *name;
        FakeReply reply;
        QByteArray body;
    };
    FakeReply chunked = FakeReply::json(QByteArray("5\r\n{\"ret\r\nb;ext=1\r\nCode\":\"00\"}\r\n0\r\n\r\n"));
    chunked.headers.append(qMakePair(QByteArray("Transfer-Encoding"), QByteArray("chunked")));
    const Case cases[] = {
        {"length", FakeReply::json(QByteArray(R"({"retCode":"00"})")), R"({"retCode":"00"})"},
        {"chunked", chunked, R"({"retCode":"00"})"},
        {"empty", FakeReply::withStatus(204), QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(QStringLiteral("s/framing"), c.reply);
        NetRequest request;
        request.path = QStringLiteral("s/framing");
        request.body = QByteArray("{}");
        auto call = start(api().client().fetch(request));
        const NetOutcome &outcome = call.wait();
        ASSERT_TRUE(outcome.has_value()) << outcome.error().describe().toStdString();
        EXPECT_EQ(outcome->body, c.body);
        EXPECT_FALSE(outcome->request.hasHeader("Accept-Language"));
    }
}

} // namespace
