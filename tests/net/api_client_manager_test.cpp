/*
 * Sends calls through ApiClientManager and HttpClient to servers run by the test itself and checks
 * both ends: what arrived at the server, and what the caller, the recorded user interface and the
 * log got. A typical case sets the server's reply, starts the call, turns the event loop until the
 * request has arrived, moves the fake clock if time matters, and then reads the result. Time
 * limits are checked by stepping to one millisecond before them and then onto them. The login, the
 * identity, the base URL and the manager are shared by the whole process, so what one case leaves
 * there can reach the next. Plain tests without the server cover URL joining, the time text and
 * the error tables. The last part watches the client's own replies while the server trickles,
 * floods or nests its answers.
 */
#include "net_test_fixture.h"

#include "deferred_deletes.h"

#include "net/bare_http_reply.h"
#include "net/http_client.h"
#include "net/request_identity.h"
#include "pub/log/log_error_type.h"
#include "pub/entity/login/key_and_random.h"
#include "pub/entity/base/record_text.h"
#include "utils/json_guard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTemporaryDir>

#include <ctime>
#include <functional>

using json = nlohmann::ordered_json;

namespace {

// Values that never change, so the headers can be compared with literals. The system text has
// blanks and a slash in it, which must reach the header untouched.
class FixedIdentity : public RequestIdentity {
public:
    QString version() const override { return QStringLiteral("3.2.1"); }
    QString buildNumber() const override { return QStringLiteral("321"); }
    QString packageName() const override { return QStringLiteral("com.tessary.cashier"); }
    QString osVersion() const override { return QStringLiteral("Debian GNU/Linux 12"); }
    QString acceptLanguage() const override { return QStringLiteral("en-US"); }
};

// These go out with or without a login. Both the lower case and the order matter, because the
// cases compare this list as a whole with the result of ourHeaders.
const QList<QByteArray> kAlwaysHeaders = {"appversion", "appos", "apposversion", "platform",
                                          "packagename", "channel", "apptype"};

// Lets one comparison check which of the pipeline's headers were sent and in what order, while
// Host, Content-Type and the like are passed over. A header sent with an empty value is left out
// of the result too, so a case that must prove a header absent also asks hasHeader.
QList<QByteArray> ourHeaders(const CapturedRequest &r)
{
    static const QList<QByteArray> ours = {"accesstoken", "accept-timezone", "accept-language", "appversion",
                                           "appos",       "apposversion",    "platform",        "packagename",
                                           "channel",     "apptype"};
    // Names of the pipeline's headers that carry a value, in the order sent.
    QList<QByteArray> names;
    // Header names are compared without regard to case, hence the lower case on both sides.
    for (const auto &h : r.headers)
        if (ours.contains(h.first.toLower()) && !h.second.isEmpty())
            names << h.first.toLower();
    return names;
}

// ---- headers ---------------------------------------------------------------------------------

TEST_F(PipelineTest, HeadersBeforeAndAfterLogin)
{
    // The identity is a local that is installed by address, so it is taken out again with
    // install(nullptr) before the function returns.
    FixedIdentity identity;
    RequestIdentity::install(&identity);
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));

    auto before = start(api().requestNet(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"), json{{"b", 1}}));
    ASSERT_TRUE(before.wait().has_value());
    CapturedRequest r = server.lastRequest();
    // The path was given without a leading slash and arrives with one, because it is joined to the
    // base URL.
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, QStringLiteral("/shop/userLogin/v1/genKeyAndRandom"));
    EXPECT_EQ(r.bodyText(), QStringLiteral(R"({"b":1})"));
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(ourHeaders(r), kAlwaysHeaders);
    // Version and build number are joined by a dot: 3.2.1 and 321 give 3.2.1.321.
    EXPECT_EQ(r.header("appVersion"), "3.2.1.321");
    // The system is named windows whatever the identity says. Its own text only follows as the
    // second part of appOsVersion.
    EXPECT_EQ(r.header("appOs"), "windows");
    EXPECT_EQ(r.header("appOsVersion"), "windows_Debian GNU/Linux 12");
    EXPECT_EQ(r.header("platform"), "CASHIER");
    EXPECT_EQ(r.header("packageName"), "com.tessary.cashier");
    EXPECT_EQ(r.header("channel"), "1");
    EXPECT_EQ(r.header("appType"), "1");
    // Without a login there is no language header at all, not even Qt's own.
    EXPECT_FALSE(r.hasHeader("Accept-Language"));
    // Split at the slashes, a base URL gives the scheme, an empty part, and then host with port,
    // so index 2 is what the Host header has to hold.
    EXPECT_EQ(r.header("Host"), server.baseUrl().section(u'/', 2, 2).toUtf8());
    // The seven bytes are those of {"b":1}.
    EXPECT_EQ(r.header("Content-Length"), "7");

    TokenManager::instance().setLogin(QStringLiteral("tok-123"), QStringLiteral("Asia/Shanghai"));
    auto after = start(api().requestNet(QStringLiteral("shop/x/v1/y"), QStringLiteral("raw text body")));
    ASSERT_TRUE(after.wait().has_value());
    r = server.lastRequest();
    // A body given as a string goes out as it is, without the quotes a JSON string would get.
    EXPECT_EQ(r.bodyText(), QStringLiteral("raw text body"));
    // The three headers of a login come before the constant ones, and the comparison below holds
    // them to that order.
    QList<QByteArray> expected = {"accesstoken", "accept-timezone", "accept-language"};
    expected += kAlwaysHeaders;
    EXPECT_EQ(ourHeaders(r), expected);
    EXPECT_EQ(r.header("accessToken"), "tok-123");
    EXPECT_EQ(r.header("Accept-Timezone"), "Asia/Shanghai");
    EXPECT_EQ(r.header("Accept-Language"), "en-US");

    // No body at all.
    auto empty = start(api().requestNet(QStringLiteral("shop/x/v1/z")));
    ASSERT_TRUE(empty.wait().has_value());
    // A call without a body sends none, not an empty JSON object.
    EXPECT_TRUE(server.lastRequest().body.isEmpty());
    RequestIdentity::install(nullptr);
}

// An identity whose values change while the program runs (a language switched, the package
// information read at start).
class ChangingIdentity : public RequestIdentity {
public:
    // The steps overwrite these fields between requests, and the getters read them afresh on each
    // call. An old value in a header can therefore only have been kept by the pipeline.
    QString versionText = QStringLiteral("1.0.0");
    QString buildText = QStringLiteral("7");
    QString packageText = QStringLiteral("cashier");
    QString osText = QStringLiteral("10");
    QString languageText = QStringLiteral("zh-CN");
    QString version() const override { return versionText; }
    QString buildNumber() const override { return buildText; }
    QString packageName() const override { return packageText; }
    QString osVersion() const override { return osText; }
    QString acceptLanguage() const override { return languageText; }
};

// Every request is compared with the state at the moment it starts, so header values that are kept
// for reuse have to notice a change of any single input.
TEST_F(PipelineTest, HeaderValuesFollowEveryChangeOfTheLoginAndTheIdentity)
{
    ChangingIdentity identity;
    RequestIdentity::install(&identity);
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    struct Step {
        const char *what;
        // The changes run one by one inside the loop, not when the table is built. Those that
        // touch the identity hold it by reference.
        std::function<void()> change;
        QByteArray token, zone, language, appVersion, appOsVersion, packageName;
    };
    const std::vector<Step> steps = {
        {"first login", [] { TokenManager::instance().setLogin(QStringLiteral("tok-1"), QStringLiteral("Asia/Shanghai")); },
         "tok-1", "Asia/Shanghai", "zh-CN", "1.0.0.7", "windows_10", "cashier"},
        {"nothing changed", [] {}, "tok-1", "Asia/Shanghai", "zh-CN", "1.0.0.7", "windows_10", "cashier"},
        {"another login", [] { TokenManager::instance().setLogin(QStringLiteral("tok-2"), QStringLiteral("Europe/Berlin")); },
         "tok-2", "Europe/Berlin", "zh-CN", "1.0.0.7", "windows_10", "cashier"},
        {"language switched", [&] { identity.languageText = QStringLiteral("en-US"); },
         "tok-2", "Europe/Berlin", "en-US", "1.0.0.7", "windows_10", "cashier"},
        {"build number only", [&] { identity.buildText = QStringLiteral("8"); },
         "tok-2", "Europe/Berlin", "en-US", "1.0.0.8", "windows_10", "cashier"},
        {"version only", [&] { identity.versionText = QStringLiteral("1.1.0"); },
         "tok-2", "Europe/Berlin", "en-US", "1.1.0.8", "windows_10", "cashier"},
        {"system and package read at start",
         [&] {
             // The system text is not plain ASCII. The expected value is a byte string, so the
             // header must carry the same UTF-8 bytes.
             identity.osText = QStringLiteral("Windows 11 专业版");
             identity.packageText = QStringLiteral("com.tessary.cashier");
         },
         "tok-2", "Europe/Berlin", "en-US", "1.1.0.8", "windows_Windows 11 专业版", "com.tessary.cashier"},
        {"back to the first login", [] { TokenManager::instance().setLogin(QStringLiteral("tok-1"), QStringLiteral("Asia/Shanghai")); },
         "tok-1", "Asia/Shanghai", "en-US", "1.1.0.8", "windows_Windows 11 专业版", "com.tessary.cashier"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // The change has to come before the request is started, because the expected values
        // describe the state after it.
        step.change();
        auto call = start(api().requestNet(QStringLiteral("shop/x/v1/y"), json{{"n", 1}}));
        ASSERT_TRUE(call.wait().has_value());
        const CapturedRequest r = server.lastRequest();
        EXPECT_EQ(r.header("accessToken"), step.token);
        EXPECT_EQ(r.header("Accept-Timezone"), step.zone);
        EXPECT_EQ(r.header("Accept-Language"), step.language);
        EXPECT_EQ(r.header("appVersion"), step.appVersion);
        EXPECT_EQ(r.header("appOsVersion"), step.appOsVersion);
        EXPECT_EQ(r.header("packageName"), step.packageName);
    }
    RequestIdentity::install(nullptr);
}

// Requests one after another that differ in what they bring (their body's type, a login, the
// origin): each leaves with its own headers, never with those of the request before it.
TEST_F(PipelineTest, EachRequestGetsTheHeadersOfItsOwnKindWhateverCameBefore)
{
    FixedIdentity identity;
    RequestIdentity::install(&identity);
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    // A second server is another origin than the API's base URL, so requests to it must go without
    // the login headers.
    FakeMerchantServer other;
    ASSERT_TRUE(other.listen());
    other.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    enum class Body { json, form, none };
    struct Step {
        const char *what;
        bool loggedIn;
        Body body;
        bool toOtherHost;
        // The type expected on the wire. A form brings its own with the boundary; a step without a
        // body still expects application/json.
        QByteArray contentType;
    };
    // Each kind is followed by a different one and then comes back: a form between two JSON
    // bodies, another host between two calls to the API, a logout after logins. Anything carried
    // over from the request before would show in the next row.
    const std::vector<Step> steps = {
        {"logged out, JSON", false, Body::json, false, "application/json"},
        {"logged out, JSON again", false, Body::json, false, "application/json"},
        {"logged in, JSON", true, Body::json, false, "application/json"},
        {"logged in, a form", true, Body::form, false, "multipart/form-data; boundary=b1"},
        {"logged in, JSON after the form", true, Body::json, false, "application/json"},
        {"logged in, to another host", true, Body::json, true, "application/json"},
        {"logged in, back to the API", true, Body::json, false, "application/json"},
        {"logged in, no body", true, Body::none, false, "application/json"},
        {"logged out again, JSON", false, Body::json, false, "application/json"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // Two empty texts stand for being logged out.
        TokenManager::instance().setLogin(step.loggedIn ? QStringLiteral("tok-9") : QString(),
                                          step.loggedIn ? QStringLiteral("Asia/Shanghai") : QString());
        // The full URL sends the request to the other server, while the bare path is joined to the
        // API's base URL.
        const QString path = step.toOtherHost ? other.url(QStringLiteral("shop/x/v1/y")) : QStringLiteral("shop/x/v1/y");
        RequestBody body = step.body == Body::json   ? RequestBody(json{{"n", 1}})
                           : step.body == Body::form ? RequestBody(QByteArray("--b1--"), "multipart/form-data; boundary=b1")
                                                     : RequestBody();
        auto call = start(api().requestNet(path, std::move(body)));
        ASSERT_TRUE(call.wait().has_value());
        const CapturedRequest r = step.toOtherHost ? other.lastRequest() : server.lastRequest();
        EXPECT_EQ(r.header("Content-Type"), step.contentType);
        QList<QByteArray> expected;
        // Both conditions must hold: a login alone does not bring its headers to a foreign host.
        if (step.loggedIn && !step.toOtherHost)
            expected = {"accesstoken", "accept-timezone", "accept-language"};
        expected += kAlwaysHeaders;
        EXPECT_EQ(ourHeaders(r), expected);
        // The list comparison above cannot tell an absent token header from an empty one, so
        // absence is checked by name.
        if (!expected.contains("accesstoken")) {
            EXPECT_FALSE(r.hasHeader("accessToken"));
        }
        EXPECT_EQ(r.header("appVersion"), "3.2.1.321");
    }
    RequestIdentity::install(nullptr);
}

TEST_F(PipelineTest, JsonBodiesGoOutAsTheirDump)
{
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    // These are the values where writers of JSON tend to differ: an empty object and array, quotes
    // and a control character that need escapes, text beyond ASCII, very small and very large
    // numbers, and the largest unsigned 64-bit integer. The ordered type keeps the keys in the
    // order written here.
    const std::vector<json> bodies = {
        json::object(),
        json{{"merchId", "M1"}, {"shopId", "S1"}, {"goodsList", json::array()}},
        json{{"name", "牛肉面 «特»"}, {"quote", "a \"b\" \\ c\n\t"}, {"control", std::string("x\x01y")}},
        json{{"amount", 12.5}, {"tiny", 1e-7}, {"big", 1.0e21}, {"negative", -3}, {"unsigned", 18446744073709551615ull}},
        json{{"nested", {{"list", json::array({1, "two", nullptr, true, json::object()})}}}, {"b", false}},
        json::array({1, 2, 3}),
    };
    for (const json &body : bodies) {
        SCOPED_TRACE(body.dump());
        auto call = start(api().requestNet(QStringLiteral("shop/x/v1/y"), body));
        ASSERT_TRUE(call.wait().has_value());
        const CapturedRequest r = server.lastRequest();
        // The body has to match dump() byte for byte, not only in meaning, and the length counts
        // UTF-8 bytes, not characters.
        EXPECT_EQ(r.body, QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(r.header("Content-Length"), QByteArray::number(qsizetype(body.dump().size())));
    }
}

// The helper's text must equal what Qt writes for the same instant in the machine's own zone. The
// instant -1 matters because it lies before the epoch: in UTC it reads 1969-12-31T23:59:59.999,
// which a division rounding towards zero would miss.
TEST(RequestTimeText, WritesTheLocalTimeAsALocalDateAndTimeDoes)
{
    // Instants across days, months, leap days, centuries and the epoch, each in a quarter of an
    // hour of its own, and two within one quarter.
    const qint64 instants[] = {
        0,
        1,
        -1,
        951782400000,  // 2000-02-29 00:00 UTC
        951868799999,  // the last millisecond of 2000-02-29 UTC
        1709164800123, // 2024-02-29
        1767225599999, // the last millisecond of 2025 UTC
        1767225600000,
        1798473654009, // 2026-12-29
        1798473654010,
        4102444800000, // 2100-01-01
        253402300799999, // the last millisecond of 9999 UTC
        -62135596800000, // 0001-01-01 UTC
    };
    // The expected text is computed from the same milliseconds, so the test holds in whatever zone
    // it runs.
    for (qint64 ms : instants) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(ApiClientManager::_localTimeText(ms), QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODateWithMs));
    }
}

TEST(RequestTimeText, FollowsTheOffsetAcrossADaylightSavingChange)
{
    // The old value is kept for the end of the test. A null array there means the variable was not
    // set, and it is then removed again instead of being set to nothing.
    const QByteArray zoneBefore = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library reads TZ when told to, so without this call the old zone could stay in force.
    tzset();
    // Around the changes of 2021 in Berlin: 28 March 01:00 UTC and 31 October 01:00 UTC.
    const qint64 instants[] = {1616893199999, 1616893200000, 1616896800000, 1635641999999, 1635642000000,
                               1635645600001};
    // The zone is in force: winter time before the spring change, summer time after it.
    ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(instants[0]).offsetFromUtc(), 3600);
    // One millisecond later the offset is two hours instead of one. If the zone data were missing,
    // this check would stop the test before the comparisons could pass for the wrong reason.
    ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(instants[1]).offsetFromUtc(), 7200);
    // In spring the local text jumps from 01:59:59.999 to 03:00:00.000; in autumn it goes from
    // 02:59:59.999 back to 02:00:00.000. An offset remembered from the neighbouring instant would
    // be an hour off at either step.
    for (qint64 ms : instants) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(ApiClientManager::_localTimeText(ms), QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODateWithMs));
    }
    if (zoneBefore.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zoneBefore);
    // The restored variable has to be read again as well, or later tests in this process would
    // still run on Berlin time.
    tzset();
}

// The token, the time zone and the language belong to the login and may go only to the origin of
// the base URL. The constant headers go to any host.
TEST_F(PipelineTest, LoginHeadersNeverLeaveTheApiOrigin)
{
    TokenManager::instance().setLogin(QStringLiteral("tok-secret"), QStringLiteral("Asia/Shanghai"));
    FakeMerchantServer pictures;
    ASSERT_TRUE(pictures.listen());
    pictures.setReply(QStringLiteral("img/a.png"), FakeReply::text("PNGDATA", "image/png"));
    // The redirect names the full address on the other server, so following it means changing the
    // origin halfway through a download.
    server.setReply(QStringLiteral("moved.png"), FakeReply::redirect(pictures.url(QStringLiteral("img/a.png"))));
    server.setReply(QStringLiteral("files/report.xlsx"), FakeReply::text("XLSX", "application/octet-stream"));
    QTemporaryDir dir;

    // A download from the picture host carries none.
    auto direct = start(api().download(pictures.url(QStringLiteral("img/a.png")), dir.filePath(QStringLiteral("a.png")),
                                       nullptr, nullptr));
    ASSERT_TRUE(direct.wait().has_value());
    EXPECT_FALSE(pictures.lastRequest().hasHeader("accessToken"));
    EXPECT_FALSE(pictures.lastRequest().hasHeader("Accept-Timezone"));
    EXPECT_FALSE(pictures.lastRequest().hasHeader("Accept-Language"));
    // This shows that the request went through the pipeline and lost only the headers of the
    // login.
    EXPECT_TRUE(pictures.lastRequest().hasHeader("appVersion"));

    // A download from the API host carries them, and a redirect elsewhere drops them.
    auto viaApi = start(api().download(QStringLiteral("moved.png"), dir.filePath(QStringLiteral("b.png")), nullptr, nullptr));
    ASSERT_TRUE(viaApi.wait().has_value());
    // The API's server saw the first half of the download, before the redirect, and there the
    // token is right.
    EXPECT_EQ(server.lastRequest().header("accessToken"), "tok-secret");
    // One request came from the direct download and one from the followed redirect.
    ASSERT_EQ(pictures.requestCount(), 2);
    EXPECT_FALSE(pictures.lastRequest().hasHeader("accessToken"));
    EXPECT_FALSE(pictures.lastRequest().hasHeader("Accept-Language"));
    QFile saved(dir.filePath(QStringLiteral("b.png")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the content from the end of the redirect.
    EXPECT_EQ(saved.readAll(), "PNGDATA");

    // A POST is never redirected: the redirect is a bad status.
    server.setReply(QStringLiteral("shop/moved/v1/x"), FakeReply::redirect(pictures.url(QStringLiteral("img/a.png"))));
    auto post = start(api().requestNet(QStringLiteral("shop/moved/v1/x")));
    ASSERT_FALSE(post.wait().has_value());
    EXPECT_EQ(post.wait().error().retCode, QStringLiteral("path:shop/moved/v1/x, badResponse:302"));
    // The count is still two, so the POST was not repeated at the address the redirect named.
    EXPECT_EQ(pictures.requestCount(), 2);
}

// ---- URL joining -----------------------------------------------------------------------------

TEST(UrlJoining, PathsAreJoinedAsText)
{
    struct Case {
        const char *base;
        const char *path;
        const char *url;
    } cases[] = {
        {"https://h.example/", "shop/a/v1/b", "https://h.example/shop/a/v1/b"},
        {"https://h.example/", "/shop/tessaryBusi/v1/orderView", "https://h.example/shop/tessaryBusi/v1/orderView"},
        {"https://h.example/", "vip/memberMgt/v1//pageMemberScore", "https://h.example/vip/memberMgt/v1/pageMemberScore"},
        {"https://h.example/api/", "/x", "https://h.example/api/x"},
        {"https://h.example", "x", "https://h.examplex"},
        {"https://h.example/", "https://other.example//keep", "https://other.example//keep"},
        {"https://h.example/", "http://other.example/p", "http://other.example/p"},
        {"https://h.example/", "a/./b/../c", "https://h.example/a/c"},
        // ":/" twice: no collapsing.
        {"https://h.example/", "x?u=http://y//z", "https://h.example/x?u=http://y//z"},
    };
    // The comparison is made on the finished URL's text, so what QUrl does to the joined string is
    // covered too.
    for (const Case &c : cases)
        EXPECT_EQ(HttpClient::joinUrl(QString::fromUtf8(c.base), QString::fromUtf8(c.path)).toString().toStdString(),
                  std::string(c.url))
            << c.base << " + " << c.path;
}

// The same joining, seen from the far end: the target is what stood in the request line when it
// reached the server.
TEST_F(PipelineTest, DoubledSlashesReachTheServerAsOne)
{
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    ASSERT_TRUE(start(api().requestNet(QStringLiteral("/shop/tessaryBusi/v1/orderView"))).wait().has_value());
    EXPECT_EQ(server.lastRequest().target, "/shop/tessaryBusi/v1/orderView");
    ASSERT_TRUE(start(api().requestNet(QStringLiteral("vip/memberMgt/v1//pageMemberScore"))).wait().has_value());
    EXPECT_EQ(server.lastRequest().target, "/vip/memberMgt/v1/pageMemberScore");
}

// ---- reading the envelope ----------------------------------------------------------------------

TEST_F(PipelineTest, SuccessValuesByType)
{
    // One reply serves three ways of reading it: as a map, as the bare envelope, and as a record
    // whose fields stand beside retCode at the top level.
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("done"),
                                               {{"publicKey", "PK"}, {"randomId", "R1"}, {"detail", {{"shopId", "S1"}, {"tables", 12}}}}));

    auto map = start(api().requestNet(QStringLiteral("shop/a/v1/map")));
    ASSERT_TRUE(map.wait().has_value());
    // The result has two layers. The outer one tells success from error, and the inner one tells
    // whether there is a value at all, which is why the reads below dereference twice.
    ASSERT_TRUE(map.wait()->has_value());
    EXPECT_EQ((**map.wait())["detail"]["tables"], 12);
    // The map holds the whole reply, envelope fields included, in the order the server sent them.
    EXPECT_EQ((**map.wait()).dump(),
              R"({"retCode":"00","retMsg":"done","publicKey":"PK","randomId":"R1","detail":{"shopId":"S1","tables":12}})");

    auto envelope = start(api().requestNet<PlainBaseResult>(QStringLiteral("shop/a/v1/env")));
    ASSERT_TRUE(envelope.wait().has_value());
    ASSERT_TRUE(envelope.wait()->has_value());
    EXPECT_EQ((*envelope.wait())->retMsg, QStringLiteral("done"));
    EXPECT_EQ((*envelope.wait())->retCode, QStringLiteral("00"));

    auto record = start(api().requestNet<KeyAndRandom>(QStringLiteral("shop/a/v1/rec")));
    ASSERT_TRUE(record.wait().has_value());
    ASSERT_TRUE(record.wait()->has_value());
    // The record's fields are taken from the same level as the envelope's, and the detail object
    // it has no use for does not disturb the reading.
    EXPECT_EQ((*record.wait())->publicKey, QStringLiteral("PK"));
    EXPECT_EQ((*record.wait())->randomId, QStringLiteral("R1"));
    EXPECT_TRUE(ui.toasts.isEmpty());
}

// Reads the rows as rules: EBO004 and EBT005 keep the reply's data in the error, and EBO004 stays
// without a toast even where the call asks for one. The other codes drop the data and follow the
// call's wish. An empty code becomes "--" and counts as a parse error, not as a refusal by the
// server.
TEST_F(PipelineTest, ServerCodesBecomeErrorRecords)
{
    struct Case {
        const char *code;
        bool toast;
        const char *retCode;
        const char *retMsg;
        ErrorType type;
        bool toasted;
        bool keepsData;
    } cases[] = {
        {"EBT001", true, "EBT001", "table changed", ErrorType::serverError, true, false},
        {"EBT001", false, "EBT001", "table changed", ErrorType::serverError, false, false},
        {"EBO004", true, "EBO004", "table changed", ErrorType::serverError, false, true},
        {"EBT005", false, "EBT005", "table changed", ErrorType::serverError, false, true},
        {"COM0WV", true, "COM0WV", "table changed", ErrorType::serverError, true, false},
        // A code the table does not name is still the server's refusal, not a parse error.
        {"XYZ999", true, "XYZ999", "table changed", ErrorType::serverError, true, false},
        {"", true, "--", "table changed", ErrorType::dataParserError, true, false},
    };
    for (const Case &c : cases) {
        // The toasts are compared as a whole list, so those of the row before must be gone.
        ui.toasts.clear();
        server.setReply(QStringLiteral("shop/c/v1/x"),
                        FakeReply::envelope(QString::fromUtf8(c.code), QStringLiteral("table changed"),
                                            {{"publicKey", "S9"}}));
        // The empty braces stand for a request without a body; the options come after it.
        auto call = start(api().requestNet<KeyAndRandom>(QStringLiteral("shop/c/v1/x"), {},
                                                       RequestNetOptions{.showErrorToast = c.toast}));
        ASSERT_FALSE(call.wait().has_value()) << c.code;
        const ErrorEntity &e = call.wait().error();
        EXPECT_EQ(e.retCode, QString::fromUtf8(c.retCode)) << c.code;
        EXPECT_EQ(e.retMsg, QString::fromUtf8(c.retMsg)) << c.code;
        EXPECT_EQ(e.path, QStringLiteral("shop/c/v1/x"));
        EXPECT_EQ(e.errorType, c.type) << c.code;
        EXPECT_EQ(ui.toasts, c.toasted ? QStringList{QStringLiteral("table changed")} : QStringList{}) << c.code;
        // dataAs gives null when the error kept no data. The check is an ASSERT because the next
        // lines follow the pointer.
        ASSERT_EQ(e.dataAs<KeyAndRandom>() != nullptr, c.keepsData) << c.code;
        if (c.keepsData) {
            EXPECT_EQ(e.dataAs<KeyAndRandom>()->publicKey, QStringLiteral("S9"));
        }
    }

    // A retCode without a record that fits the type still reports the server's code.
    server.setReply(QStringLiteral("shop/c/v1/x"), FakeReply::envelope(QStringLiteral("EBT002"), QStringLiteral("gone"), {{"publicKey", 5}}));
    // Here publicKey is a number where the record wants text. The refusal from the server weighs
    // more than the failed reading, so its code and message come through in place of 10001.
    auto unfit = start(api().requestNet<KeyAndRandom>(QStringLiteral("shop/c/v1/x")));
    ASSERT_FALSE(unfit.wait().has_value());
    EXPECT_EQ(unfit.wait().error().retCode, QStringLiteral("EBT002"));
    EXPECT_EQ(unfit.wait().error().retMsg, QStringLiteral("gone"));
}

TEST_F(PipelineTest, UnreadableRepliesAndHtmlPages)
{
    // The blanks in front and the doctype make sure the page is recognised by more than its first
    // character.
    const QByteArray html = "  <!DOCTYPE html><html><body>portal</body></html>";
    // A 200 HTML page is not JSON: 10001, toasted only when asked.
    server.setReply(QStringLiteral("shop/h/v1/ok"), FakeReply::text(html));
    auto page = start(api().requestNet(QStringLiteral("shop/h/v1/ok")));
    ASSERT_FALSE(page.wait().has_value());
    EXPECT_EQ(page.wait().error().retCode, QStringLiteral("10001"));
    // The message is compared with the translation looked up here, so the check does not depend on
    // the language in use.
    EXPECT_EQ(page.wait().error().retMsg, qtTrId("dataParsingException"));
    EXPECT_EQ(page.wait().error().errorType, ErrorType::dataParserError);
    EXPECT_TRUE(ui.toasts.isEmpty());

    // An HTML page behind a bad status is toasted whatever the call asked.
    server.setReply(QStringLiteral("shop/h/v1/bad"), FakeReply::text(html, "text/html", 502));
    auto proxy = start(api().requestNet(QStringLiteral("shop/h/v1/bad")));
    ASSERT_FALSE(proxy.wait().has_value());
    EXPECT_EQ(proxy.wait().error().retCode, QStringLiteral("10001"));
    EXPECT_EQ(proxy.wait().error().retMsg, qtTrId("dataParsingException"));
    // Neither call asked for toasts. The list was empty after the first page, so this entry comes
    // from the one with status 502.
    EXPECT_EQ(ui.toasts, QStringList{qtTrId("dataParsingException")});

    // A JSON reply whose record reader fails.
    server.setReply(QStringLiteral("shop/h/v1/rec"), FakeReply::envelope(QStringLiteral("00"), QString(), {{"publicKey", 1}}));
    auto record = start(api().requestNet<KeyAndRandom>(QStringLiteral("shop/h/v1/rec")));
    ASSERT_FALSE(record.wait().has_value());
    // A success code does not help if the record cannot be read: the call fails with the parse
    // error's code.
    EXPECT_EQ(record.wait().error().retCode, QStringLiteral("10001"));

    // The marker may stand anywhere in the body, and the doctype is found in capitals. An
    // upper-case <HTML> alone is not taken for a page, nor is any body when the reply's fifth
    // member is true.
    EXPECT_TRUE(ApiClientManager::_isHtmlResponse(NetReply{200, {}, {}, "<html>", false, {}}));
    EXPECT_TRUE(ApiClientManager::_isHtmlResponse(NetReply{200, {}, {}, "x <!DOCTYPE HTML> y", false, {}}));
    EXPECT_FALSE(ApiClientManager::_isHtmlResponse(NetReply{200, {}, {}, "<HTML>", false, {}}));
    EXPECT_FALSE(ApiClientManager::_isHtmlResponse(NetReply{200, {}, {}, "<html>", true, {}}));
}

// ---- transport failures ------------------------------------------------------------------------

TEST(TransportErrorTable, EveryKindGivesItsRecord)
{
    // This is a plain test without the pipeline's fixture, so it installs its own recorder and has
    // to take it out again at the end, before the local goes away.
    RecordingUi ui;
    NetUiHooks::install(&ui);
    // Builds a failure by hand. A status of 0 leaves the reply out, which is why those rows end in
    // ":null" where the others end in the status number.
    auto failureOf = [](NetFailureKind kind, int status = 0, QString reason = QString()) {
        NetFailure f;
        f.kind = kind;
        if (status) {
            NetReply r;
            r.statusCode = status;
            r.statusMessage = reason;
            f.reply = r;
        }
        return f;
    };
    // An unknown failure gets the same record as a bad certificate, and neither shows a toast. A
    // cancel is the one kind that does not name the path. Statuses without a text of their own use
    // the reason phrase, and "--" if there is none.
    struct Case {
        NetFailure failure;
        const char *retCode;
        const char *retMsg;
        bool toasted;
    } cases[] = {
        {failureOf(NetFailureKind::connectionTimeout), "path:p/a, connectionTimeout:null", "net_disconnected_check", true},
        {failureOf(NetFailureKind::sendTimeout), "path:p/a, sendTimeout:null", "net_disconnected_check", true},
        {failureOf(NetFailureKind::receiveTimeout), "path:p/a, receiveTimeout:null", "request_timeout", true},
        {failureOf(NetFailureKind::badCertificate), "path:p/a, badCertificate:null", "certificate_error", false},
        {failureOf(NetFailureKind::unknown), "path:p/a, badCertificate:null", "certificate_error", false},
        {failureOf(NetFailureKind::cancel), "cancel:null", "request_cancel", true},
        {failureOf(NetFailureKind::connectionError), "path:p/a, connectionError:null", "net_error", true},
        {failureOf(NetFailureKind::badResponse, 400), "path:p/a, badResponse:400", "400 Bad request ", true},
        {failureOf(NetFailureKind::badResponse, 401), "path:p/a, badResponse:401", "401 Unauthorized ", true},
        {failureOf(NetFailureKind::badResponse, 403), "path:p/a, badResponse:403", "403 Forbidden ", true},
        {failureOf(NetFailureKind::badResponse, 404), "path:p/a, badResponse:404", "404 资源不存在", true},
        {failureOf(NetFailureKind::badResponse, 500), "path:p/a, badResponse:500", "500 Internal server error ", true},
        {failureOf(NetFailureKind::badResponse, 502), "path:p/a, badResponse:502", "502 Bad gateway ", true},
        {failureOf(NetFailureKind::badResponse, 418, QStringLiteral("Teapot")), "path:p/a, badResponse:418", "Teapot", true},
        // A redirect is told in the interface's words, not in Qt's reason phrase.
        {failureOf(NetFailureKind::badResponse, 302, QStringLiteral("Found")), "path:p/a, badResponse:302", "server_redirected", true},
        {failureOf(NetFailureKind::badResponse, 307, QStringLiteral("Temporary Redirect")), "path:p/a, badResponse:307",
         "server_redirected", true},
        {failureOf(NetFailureKind::badResponse, 418), "path:p/a, badResponse:418", "--", true},
    };
    for (const Case &c : cases) {
        ui.toasts.clear();
        // Toasts are asked for in every row, so a row without one shows a kind that holds its
        // toast back by itself.
        const ErrorEntity e = ErrorEntity::createTransportErrorEntity(c.failure, true, QStringLiteral("p/a"));
        EXPECT_EQ(e.retCode.toStdString(), std::string(c.retCode));
        EXPECT_EQ(e.retMsg.toStdString(), std::string(c.retMsg)) << c.retCode;
        EXPECT_EQ(e.errorType, ErrorType::netConnectError);
        EXPECT_EQ(e.path, QStringLiteral("p/a"));
        EXPECT_EQ(ui.toasts.size(), c.toasted ? 1 : 0) << c.retCode;
    }
    // Building these records has moved the shared manager to its second client. The reset below
    // undoes that, or the tests after this one would start there.
    EXPECT_TRUE(ApiClientManager::instance().usesIcClient());
    ApiClientManager::_resetForTests();
    NetUiHooks::install(nullptr);
}

TEST(ErrorRecord, CodeTableAndCertificateTextsStayOutOfTheLog)
{
    RecordingUi ui;
    NetUiHooks::install(&ui);
    // The arguments are the message, the code, the path and whether to show a toast.
    ErrorEntity e = ErrorEntity::createErrorEntity(QStringLiteral("M"), QStringLiteral("JWT_TO"), QStringLiteral("p"), true);
    EXPECT_EQ(e.retMsg, QStringLiteral("登录过期:M"));
    // The toast shows the server's bare message; the prefix for the expired login goes only into
    // the record.
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("M")});
    e = ErrorEntity::createErrorEntity(QStringLiteral("M"), QStringLiteral("JWT_KO"), QStringLiteral("p"), false);
    EXPECT_EQ(e.retMsg, QStringLiteral("账号被踢出:M"));
    e = ErrorEntity::createErrorEntity(QStringLiteral("M"), QStringLiteral("10000"), QStringLiteral("p"), false);
    EXPECT_EQ(e.errorType, ErrorType::netConnectError);
    // For this code the server's message is replaced altogether, not given a prefix.
    EXPECT_EQ(e.retMsg, QStringLiteral("net_disconnected"));
    NetReply reply;
    reply.request.path = QStringLiteral("from/reply");
    e = ErrorEntity::createErrorEntity(QStringLiteral("M"), QStringLiteral("NEB0005"), QString(), false, {}, reply);
    EXPECT_EQ(e.errorType, ErrorType::serverError);
    // With an empty path the record takes the path from the request that the reply carries.
    EXPECT_EQ(e.path, QStringLiteral("from/reply"));
    e.retMsg = QStringLiteral("证书无效");
    // A message about certificates turns the record's text into an empty string, so nothing of it
    // would be printed.
    EXPECT_EQ(e.toString(), QString());
    NetUiHooks::install(nullptr);
}

TEST_F(PipelineTest, FailuresOnTheWire)
{
    // Bad statuses.
    FakeReply teapot = FakeReply::withStatus(418);
    // The code table has no text for 418, so the reason phrase from the status line becomes the
    // message.
    teapot.reason = QByteArray("Brewing");
    server.setReply(QStringLiteral("s/tea"), teapot);
    server.setReply(QStringLiteral("s/404"), FakeReply::withStatus(404));
    auto tea = start(api().requestNet(QStringLiteral("s/tea"), {}, {.showErrorToast = true}));
    ASSERT_FALSE(tea.wait().has_value());
    EXPECT_EQ(tea.wait().error().retCode, QStringLiteral("path:s/tea, badResponse:418"));
    EXPECT_EQ(tea.wait().error().retMsg, QStringLiteral("Brewing"));
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("Brewing")});
    auto missing = start(api().requestNet(QStringLiteral("s/404")));
    ASSERT_FALSE(missing.wait().has_value());
    // For 404 the table's own text wins and the reason phrase is not used.
    EXPECT_EQ(missing.wait().error().retMsg, QStringLiteral("404 资源不存在"));

    // A dropped connection and a closed port are connection errors.
    server.setReply(QStringLiteral("s/drop"), FakeReply::drop());
    auto dropped = start(api().requestNet(QStringLiteral("s/drop")));
    ASSERT_FALSE(dropped.wait().has_value());
    EXPECT_EQ(dropped.wait().error().retCode, QStringLiteral("path:s/drop, connectionError:null"));
    EXPECT_EQ(dropped.wait().error().retMsg, QStringLiteral("net_error"));

    // A reply that never comes: receive time-out after 10 s on the program's clock.
    server.setReply(QStringLiteral("s/hang"), FakeReply::hang());
    auto hanging = start(api().requestNet(QStringLiteral("s/hang")));
    // The clock may move only after the request has arrived; then the seconds count against the
    // wait for the reply and not against an earlier stage.
    ASSERT_TRUE(until([&] { return server.requestsTo(QStringLiteral("s/hang")).size() == 1; }));
    // At 9999 ms the call still runs, and one more millisecond ends it.
    clock.advance(9999);
    EXPECT_FALSE(hanging.done());
    clock.advance(1);
    ASSERT_FALSE(hanging.wait().has_value());
    EXPECT_EQ(hanging.wait().error().retCode, QStringLiteral("path:s/hang, receiveTimeout:null"));
    EXPECT_EQ(hanging.wait().error().retMsg, QStringLiteral("request_timeout"));
    // Every failure above closed its loading overlay.
    EXPECT_EQ(ui.open.size(), 0u);
}

// The server takes the connection but never finishes the TLS handshake, so the request is not sent
// at all. The limit for this stage is 15 s, against 10 s for the wait for a reply.
TEST_F(PipelineTest, HandshakeThatNeverEndsIsAConnectionTimeout)
{
    FakeMerchantServer stalled;
    stalled.setStallHandshake(true);
    ASSERT_TRUE(stalled.listen());
    auto call = start(api().requestNet(stalled.url(QStringLiteral("s/a")), {}, {.showErrorToast = true}));
    ASSERT_TRUE(until([&] { return stalled.connectionCount() == 1; }));
    clock.advance(14999);
    EXPECT_FALSE(call.done());
    clock.advance(1);
    ASSERT_FALSE(call.wait().has_value());
    // Only the end of the code is compared, because the path in it is the full URL with the port
    // the server happened to get.
    EXPECT_TRUE(call.wait().error().retCode.endsWith(QStringLiteral(", connectionTimeout:null")));
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("net_disconnected_check")});
}

// A request whose body went out is past its send stage once the body's last byte is written: a
// reply that never comes is a receive time-out, on the program's own writer before login and on
// Qt's layer after it.
TEST_F(PipelineTest, ABodySentWhoseReplyNeverComesIsAReceiveTimeout)
{
    const struct {
        const char *name;
        bool loggedIn;
        // Each case has a path of its own, so the count of arrived requests starts at zero without
        // clearing the server.
        QString path;
    } cases[] = {
        {"before login", false, QStringLiteral("s/hang-before")},
        {"after login", true, QStringLiteral("s/hang-after")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The login decides which writer sends the request, and the two must agree on when the
        // sending stage is over.
        TokenManager::instance().setLogin(c.loggedIn ? QStringLiteral("tok-7") : QString(),
                                          c.loggedIn ? QStringLiteral("Asia/Shanghai") : QString());
        server.setReply(c.path, FakeReply::hang());
        auto call = start(api().requestNet(c.path, json{{"orderId", "O1"}, {"amount", 1200}}));
        ASSERT_TRUE(until([&] { return server.requestsTo(c.path).size() == 1; }));
        // The complete body is on the server before the clock moves, so what runs out afterwards
        // cannot be the time for sending.
        EXPECT_EQ(server.requestsTo(c.path).first().body, QByteArray(R"({"orderId":"O1","amount":1200})"));
        clock.advance(9999);
        EXPECT_FALSE(call.done());
        clock.advance(1);
        ASSERT_FALSE(call.wait().has_value());
        EXPECT_EQ(call.wait().error().retCode, QStringLiteral("path:") + c.path + QStringLiteral(", receiveTimeout:null"));
    }
}

TEST_F(PipelineTest, ClosedPortIsAConnectionError)
{
    FakeMerchantServer gone;
    ASSERT_TRUE(gone.listen(FakeMerchantServer::Scheme::Http));
    const QString url = gone.url(QStringLiteral("s/a"));
    // Listening once and closing again yields a port on which nothing answers, without guessing a
    // number.
    gone.close();
    auto call = start(api().requestNet(url));
    ASSERT_FALSE(call.wait().has_value());
    EXPECT_TRUE(call.wait().error().retCode.endsWith(QStringLiteral(", connectionError:null")))
        << call.wait().error().retCode.toStdString();
}

TEST_F(PipelineTest, UntrustedCertificateFailsWithTheCertificateErrorAndIsNeverToasted)
{
    FakeMerchantServer untrusted;
    ASSERT_TRUE(untrusted.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Untrusted));
    untrusted.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    // The base URL itself points to the server with the bad certificate, so the call is an
    // ordinary one to the API.
    Apis::setBaseUrl(untrusted.baseUrl());

    auto call = start(api().requestNet(QStringLiteral("shop/a/v1/b"), {}, {.showErrorToast = true}));
    ASSERT_FALSE(call.wait().has_value());
    const ErrorEntity &e = call.wait().error();
    EXPECT_EQ(e.retCode, QStringLiteral("path:shop/a/v1/b, badCertificate:null"));
    EXPECT_EQ(e.retMsg, QStringLiteral("certificate_error"));
    EXPECT_EQ(e.errorType, ErrorType::netConnectError);
    EXPECT_TRUE(ui.toasts.isEmpty());
    // No request was read by the server: the connection ended in the handshake, before the body or
    // any header was sent.
    EXPECT_EQ(untrusted.requestCount(), 0);
    // One re-send on the second client, which checks certificates as well.
    EXPECT_TRUE(api().usesIcClient());
    // The client can know of the failure before the server has counted it, so the count is waited
    // for.
    EXPECT_TRUE(until([&] { return untrusted.handshakeFailures() >= 2; }));
    // One connection came from each client. A third would mean that the re-send was itself sent
    // again.
    EXPECT_EQ(untrusted.connectionCount(), 2);

    // The trusted server keeps working through the second client.
    Apis::setBaseUrl(server.baseUrl());
    // Puts the manager back to its state at the start, since the failure above had changed which
    // client it uses.
    ApiClientManager::_resetForTests();
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00")));
    ASSERT_TRUE(start(api().requestNet(QStringLiteral("shop/a/v1/b"))).wait().has_value());
}

// ---- cancelling and login expiry ---------------------------------------------------------------

TEST_F(PipelineTest, CancelFailsRunningRequestsAndLoginStartsFresh)
{
    server.setReply(QStringLiteral("shop/slow/v1/a"), FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    server.setReply(QStringLiteral("shop/userLogin/v1/login"), FakeReply::envelope(QStringLiteral("00")));
    auto a = start(api().requestNet(QStringLiteral("shop/slow/v1/a"), {}, {.showErrorToast = true}));
    // The cancel must meet a request that is already at the server, and the held reply keeps it
    // there.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    api().cancelRequests();
    ASSERT_FALSE(a.wait().has_value());
    EXPECT_EQ(a.wait().error().retCode, QStringLiteral("cancel:null"));
    // A cancel is toasted too when the call asked for toasts.
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("request_cancel")});

    // Another call fails at once; the login call gets a fresh token.
    auto other = start(api().requestNet(QStringLiteral("shop/slow/v1/a")));
    // The cancelled token stays in use after cancelRequests, so a later call ends without being
    // sent again. Only the login path brings a new token.
    ASSERT_FALSE(other.wait().has_value());
    EXPECT_EQ(other.wait().error().retCode, QStringLiteral("cancel:null"));
    auto login = start(api().requestNet(QStringLiteral("shop/userLogin/v1/login")));
    EXPECT_TRUE(login.wait().has_value());
}

TEST_F(PipelineTest, ThreeExpiredTokenRepliesAtOnceGiveOneDialog)
{
    server.setReply(QStringLiteral("shop/e/v1/x"),
                    FakeReply::held(FakeReply::envelope(QStringLiteral("JWT_TO"), QStringLiteral("expired"))));
    auto a = start(api().requestNet(QStringLiteral("shop/e/v1/x")));
    auto b = start(api().requestNet(QStringLiteral("shop/e/v1/x")));
    auto c = start(api().requestNet(QStringLiteral("shop/e/v1/x")));
    // All three replies are ready at the server before any is let go, so no call can finish before
    // the others have started.
    ASSERT_TRUE(until([&] { return server.heldCount() == 3; }));
    server.releaseHeld();
    // The three replies come back over three connections, so which one the client reads first is
    // not fixed: that one ends the login, the others either carry the code too or were cancelled by it.
    int expired = 0;
    // The loop goes over pointers so that the calls themselves stay in place; the error read from
    // each belongs to its call.
    for (auto *call : {&a, &b, &c}) {
        ASSERT_FALSE(call->wait().has_value());
        const ErrorEntity &e = call->wait().error();
        if (e.retCode == QLatin1String("JWT_TO")) {
            ++expired;
            EXPECT_EQ(e.retMsg, QStringLiteral("登录过期:expired"));
        } else {
            EXPECT_EQ(e.retCode, QStringLiteral("cancel:null"));
        }
    }
    // At least one reply must have carried the code, or there would be no cause for the dialog.
    // How many did is left open.
    EXPECT_GE(expired, 1);
    EXPECT_EQ(ui.dialogs, QStringList{QStringLiteral("token_expired")});
    EXPECT_EQ(ui.dialogButtons, QStringList{QStringLiteral("dialog_iKnow")});
    // The stored login is cleared when the expiry is noticed, and only once, while the move to the
    // login page waits for the button.
    EXPECT_EQ(ui.loginClears, 1);
    EXPECT_TRUE(ui.replacedWith.isEmpty());
    EXPECT_TRUE(TokenInvalidManager::instance().isShowing());

    ui.pressDialogButton();
    EXPECT_TRUE(until([&] { return !ui.replacedWith.isEmpty(); }));
    EXPECT_EQ(ui.replacedWith, QStringList{QStringLiteral("/login")});
    // With the dialog closed the manager is ready to show one for a later expiry.
    EXPECT_FALSE(TokenInvalidManager::instance().isShowing());
}

TEST_F(PipelineTest, ExpiryWhileOthersRunCancelsThemAndKickedOutHasItsOwnText)
{
    server.setReply(QStringLiteral("shop/slow/v1/a"), FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    server.setReply(QStringLiteral("shop/k/v1/x"), FakeReply::envelope(QStringLiteral("JWT_KO"), QStringLiteral("elsewhere")));
    // This reply is for the last step, where a new request has to succeed after the old ones were
    // cancelled.
    server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"), FakeReply::envelope(QStringLiteral("00")));
    auto b = start(api().requestNet(QStringLiteral("shop/slow/v1/a")));
    auto c = start(api().requestNet(QStringLiteral("shop/slow/v1/a")));
    // Both slow calls must be under way when the kick-out arrives, so that there is something to
    // cancel.
    ASSERT_TRUE(until([&] { return server.heldCount() == 2; }));
    auto kicked = start(api().requestNet(QStringLiteral("shop/k/v1/x")));
    ASSERT_FALSE(kicked.wait().has_value());
    EXPECT_EQ(kicked.wait().error().retMsg, QStringLiteral("账号被踢出:elsewhere"));
    ASSERT_FALSE(b.wait().has_value());
    ASSERT_FALSE(c.wait().has_value());
    EXPECT_EQ(b.wait().error().retCode, QStringLiteral("cancel:null"));
    EXPECT_EQ(c.wait().error().retCode, QStringLiteral("cancel:null"));
    // Being logged in elsewhere has a dialog text of its own, not the one for an expired token.
    EXPECT_EQ(ui.dialogs, QStringList{QStringLiteral("token_third_expired")});
    // The token was replaced: the next request runs.
    EXPECT_TRUE(start(api().requestNet(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"))).wait().has_value());
}

// A call's reply goes with the call: once the caller has its answer, no reply of the exchange is
// left under the client's manager and none waits in the event queue to be deleted, whether the
// call was answered, failed on its status or its connection, or was cancelled mid-flight. (A reply
// deleted later costs every call one more posted event and one more wake-up of the event loop.)
TEST_F(PipelineTest, ACallLeavesNoReplyForTheEventLoopOnceAnswered)
{
    // With a login the requests go through Qt's layer.
    TokenManager::instance().setLogin(QStringLiteral("token-1"), QStringLiteral("Asia/Shanghai"));
    serveAnsweredBadAndDropped();
    server.setReply(QStringLiteral("shop/held/v1/a"), FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));

    // Has to exist before the first call, so that it sees every deferred delete of a reply from
    // then on.
    DeferredDeletesOf<QNetworkReply> deletes;

    const struct {
        const char *name;
        QString path;
        bool succeeds;
        bool cancelMidFlight;
    } cases[] = {
        {"answered", QStringLiteral("shop/ok/v1/a"), true, false},
        {"bad status", QStringLiteral("shop/bad/v1/a"), false, false},
        {"dropped connection", QStringLiteral("shop/drop/v1/a"), false, false},
        {"cancelled mid-flight", QStringLiteral("shop/held/v1/a"), false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A token cancelled earlier would make the next call fail before it is sent, so each case
        // starts with a new one.
        api()._resetCancelToken();
        deletes.count = 0;
        auto call = start(api().requestNet(c.path));
        if (c.cancelMidFlight) {
            ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
            api().cancelRequests();
        }
        // The event loop turns until the caller has its answer and no further (waitForEvents would
        // run deferred deletes after each turn).
        QTimer wake;
        // processEvents below may sleep until something happens. The timer wakes it every 10 ms,
        // so that the loop can look at the result and at its own time limit even when the network
        // is quiet.
        wake.start(10);
        QDeadlineTimer giveUp(10000);
        while (!call.done() && !giveUp.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(call.done());
        EXPECT_EQ(call.wait().has_value(), c.succeeds);
        // Replies are children of the manager that made them, so one not yet deleted would be
        // found here.
        EXPECT_TRUE(api().client().networkAccessManager()->findChildren<QNetworkReply *>().isEmpty());
        QCoreApplication::processEvents();
        // Deferred deletes are not delivered by a plain processEvents at this level. They are sent
        // explicitly, so a delete still waiting would be counted now and could not slip past the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(deletes.count, 0);
        // In the cancelled case the server still holds its reply; letting it go leaves nothing
        // behind for the next count of held replies.
        server.releaseHeld();
    }
}

// A call resumes in the pass of the event loop that delivered its reply's end, once the reply's
// finished signal has returned, with no event of its own: nothing reaches the reply between its
// end and its deletion by the call. (An event posted to resume the call costs every request one
// more pass of the event loop.) Answered and failed replies, on Qt's layer (after login) and on
// the program's own writer (before it).
TEST_F(PipelineTest, ACallResumesInThePassThatEndedItsReply)
{
    serveAnsweredBadAndDropped();

    // Installed on the application, so it sees the events of all objects and picks out those for
    // the reply that has just ended.
    struct EventsAfterEnd : QObject {
        // This pointer becomes null by itself when the reply is deleted. That switches the filter
        // off again and is also how the test learns that the reply is gone.
        QPointer<QNetworkReply> ended;
        bool endedOnOwnWriter = false;
        int count = 0;
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (ended && receiver == ended.data()) {
                ++count;
                // The failure is recorded on the spot because the type of the event is known only
                // here; the count alone would not tell what arrived.
                ADD_FAILURE() << "event " << int(event->type()) << " reached the reply after its end";
            }
            // Nothing is swallowed: the event goes on to the reply as it would without the filter.
            return false;
        }
    } events;
    QCoreApplication::instance()->installEventFilter(&events);
    const QMetaObject::Connection watch =
        QObject::connect(api().client().networkAccessManager(), &QNetworkAccessManager::finished, &events,
                         [&events](QNetworkReply *reply) {
                             events.ended = reply;
                             // Which writer made the reply has to be noted during the signal,
                             // because the call deletes the reply soon after.
                             events.endedOnOwnWriter = qobject_cast<BareHttpReply *>(reply) != nullptr;
                         });

    const struct {
        const char *name;
        QString path;
        bool loggedIn;
        bool succeeds;
    } cases[] = {
        {"answered, Qt's layer", QStringLiteral("shop/ok/v1/a"), true, true},
        {"bad status, Qt's layer", QStringLiteral("shop/bad/v1/a"), true, false},
        {"dropped, Qt's layer", QStringLiteral("shop/drop/v1/a"), true, false},
        {"answered, own writer", QStringLiteral("shop/ok/v1/a"), false, true},
        {"dropped, own writer", QStringLiteral("shop/drop/v1/a"), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loggedIn)
            TokenManager::instance().setLogin(QStringLiteral("token-1"), QStringLiteral("Asia/Shanghai"));
        else
            TokenManager::instance().setLogin(QString(), QString());
        // Both are reset before the call, so that what the checks see comes from this case's
        // reply.
        events.ended.clear();
        events.count = 0;
        auto call = start(api().requestNet(c.path));
        QTimer wake;
        wake.start(10);
        QDeadlineTimer giveUp(10000);
        while (!call.done() && !giveUp.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(call.done());
        EXPECT_EQ(call.wait().has_value(), c.succeeds);
        // Confirms that the row really took the way its name says: without a login the program's
        // own writer, with one Qt's layer.
        EXPECT_EQ(events.endedOnOwnWriter, !c.loggedIn);
        // Both checks run straight after the loop, before further events are processed that could
        // delete a reply late and hide the delay.
        EXPECT_TRUE(events.ended.isNull()) << "the reply outlived its call";
        EXPECT_EQ(events.count, 0);
    }
    // The connection and the filter both use the local object, so they are undone while it still
    // exists.
    QObject::disconnect(watch);
    QCoreApplication::instance()->removeEventFilter(&events);
}

// A caller may end its own client in what it does right after the reply, as a probe does with the
// client it made for one request: the client's manager and the reply then go after the reply's
// signals, never inside them. Answered and failed replies, on Qt's layer (a login header) and on
// the program's own writer (none).
TEST_F(PipelineTest, AClientEndedByItsCallerRightAfterTheReplyGoesCleanly)
{
    server.setReply(QStringLiteral("probe/ok"), FakeReply::envelope(QStringLiteral("00")));
    server.setReply(QStringLiteral("probe/bad"), FakeReply::withStatus(503));
    server.setReply(QStringLiteral("probe/drop"), FakeReply::drop());
    const struct {
        const char *name;
        QString path;
        bool loginHeader;
        bool succeeds;
    } cases[] = {
        {"answered, Qt's layer", QStringLiteral("probe/ok"), true, true},
        {"bad status, Qt's layer", QStringLiteral("probe/bad"), true, false},
        {"dropped, Qt's layer", QStringLiteral("probe/drop"), true, false},
        {"answered, own writer", QStringLiteral("probe/ok"), false, true},
        {"dropped, own writer", QStringLiteral("probe/drop"), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QNetworkAccessManager> manager;
        // The URL and the path are taken by value, so the coroutine keeps its own copies while it
        // is suspended. The manager's address goes out through a pointer, which needs the variable
        // outside to stay alive until the call is over.
        const auto probe = [](QString baseUrl, QString path, bool loginHeader,
                              QPointer<QNetworkAccessManager> *managerOut) -> QCoro::Task<bool> {
            // The client belongs to the coroutine alone, so the reset below really ends it.
            auto client = std::make_unique<HttpClient>(QStringLiteral("_probe"), baseUrl);
            *managerOut = client->networkAccessManager();
            NetRequest request;
            request.path = path;
            request.body = QByteArrayLiteral("{}");
            // One login header is enough to send the request through Qt's layer; without it the
            // program's own writer takes over.
            if (loginHeader)
                request.setHeader(QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("zh-CN"));
            const NetOutcome outcome = co_await client->fetch(std::move(request));
            // This runs as soon as the call resumes, close behind the reply's own signals.
            // Deleting the manager inside them would pull it away from under the code that is
            // still emitting.
            client.reset();
            co_return outcome.has_value();
        };
        auto call = start(probe(server.baseUrl(), c.path, c.loginHeader, &manager));
        EXPECT_EQ(call.wait(), c.succeeds);
        // The manager may go a little later than the client, so its end is waited for instead of
        // being checked at once.
        EXPECT_TRUE(until([&] { return manager.isNull(); }));
    }
}

TEST_F(PipelineTest, ExpiryOnTheLoginPageChangesNothing)
{
    // The current route is what counts here: on the login page there is no session to end and
    // nowhere to send the user.
    ui.route = QStringLiteral("/login");
    server.setReply(QStringLiteral("shop/e/v1/x"), FakeReply::envelope(QStringLiteral("JWT_TO"), QStringLiteral("x")));
    // The call itself still fails; only the dialog and the clearing of the login are left out.
    ASSERT_FALSE(start(api().requestNet(QStringLiteral("shop/e/v1/x"))).wait().has_value());
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_EQ(ui.loginClears, 0);
}

// ---- loading overlay ---------------------------------------------------------------------------

TEST_F(PipelineTest, EachRequestClosesItsOwnOverlay)
{
    server.setReply(QStringLiteral("shop/a/v1/first"), FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    server.setReply(QStringLiteral("shop/a/v1/second"), FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    server.setReply(QStringLiteral("shop/a/v1/quiet"), FakeReply::envelope(QStringLiteral("00")));
    // The first overlay may not be closed by a tap; the second call keeps the default, which
    // allows it.
    auto first = start(api().requestNet(QStringLiteral("shop/a/v1/first"), {}, {.barrierDismissible = false}));
    auto second = start(api().requestNet(QStringLiteral("shop/a/v1/second")));
    ASSERT_TRUE(until([&] { return server.heldCount() == 2; }));
    // The recorder gives out numbers in the order of showing, so 1 belongs to the first call and 2
    // to the second.
    ASSERT_EQ(ui.shown, (QList<int>{1, 2}));
    EXPECT_EQ(ui.shownDismissible, (QList<bool>{false, true}));

    // The call that began last ends first. Its overlay must go and the other must stay, which
    // would fail if a request simply closed the overlay shown first.
    server.releaseHeld(QStringLiteral("shop/a/v1/second"));
    ASSERT_TRUE(second.wait().has_value());
    EXPECT_EQ(ui.hidden, QList<int>{2});
    EXPECT_EQ(ui.open, std::set<int>{1});
    server.releaseHeld();
    ASSERT_TRUE(first.wait().has_value());
    EXPECT_TRUE(ui.open.empty());

    ASSERT_TRUE(start(api().requestNet(QStringLiteral("shop/a/v1/quiet"), {}, {.showLoading = false})).wait().has_value());
    // The count is still two, so the quiet call opened none.
    EXPECT_EQ(ui.shown.size(), 2);
}

// ---- retry -----------------------------------------------------------------------------------

TEST_F(PipelineTest, RetriesAfterOneThreeAndFiveSecondsForTheListedPaths)
{
    const QString path = QStringLiteral("/shop/tessaryBusi/v1/goodsCalculate");
    // The three queued replies are used up before the standing one set below takes over. The first
    // attempt and two retries thus get 503, and the third retry gets the success.
    for (int i = 0; i < 3; ++i)
        server.enqueueReply(path, FakeReply::withStatus(503));
    server.setReply(path, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("calculated")));

    auto call = start(api().requestNet<PlainBaseResult>(path));
    // The wait before each retry in milliseconds. Each is tried from both sides: one millisecond
    // short of it nothing is sent, and on it the next request goes out.
    const int waits[] = {1000, 3000, 5000};
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The failed attempt has closed its overlay: its retry wait is running.
        ASSERT_TRUE(until([&] { return ui.hidden.size() == attempt + 1; })) << attempt;
        EXPECT_EQ(server.requestCount(), attempt + 1);
        clock.advance(waits[attempt] - 1);
        EXPECT_EQ(server.requestCount(), attempt + 1) << "retried before " << waits[attempt] << " ms";
        clock.advance(1);
        ASSERT_TRUE(until([&] { return server.requestCount() == attempt + 2; })) << attempt;
    }
    ASSERT_TRUE(call.wait().has_value());
    EXPECT_EQ((*call.wait())->retMsg, QStringLiteral("calculated"));
    // One first attempt and three retries make four requests.
    EXPECT_EQ(server.requestCount(), 4);
    EXPECT_TRUE(ui.open.empty());
}

TEST_F(PipelineTest, RetryGivesUpAfterTheThirdRetry)
{
    const QString path = QStringLiteral("/shop/tessaryBusi/v1/orderView");
    // This reply stands for good, so every attempt fails the same way.
    server.setReply(path, FakeReply::withStatus(502));
    auto call = start(api().requestNet(path));
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(until([&] { return ui.hidden.size() == attempt + 1; }));
        // Five seconds cover the longest of the three waits, so one step is enough after each
        // attempt.
        clock.advance(5000);
    }
    ASSERT_FALSE(call.wait().has_value());
    // The caller gets the failure of the last attempt, with no hint of the retries.
    EXPECT_EQ(call.wait().error().retCode, QStringLiteral("path:/shop/tessaryBusi/v1/orderView, badResponse:502"));
    EXPECT_EQ(server.requestCount(), 4);
}

TEST_F(PipelineTest, NoRetryForOtherStatusesOrPaths)
{
    // Each row misses one condition and meets the others, so a retry would show which of them is
    // not looked at.
    struct Case {
        const char *path;
        int status;
    } cases[] = {
        {"/shop/tessaryBusi/v1/goodsCalculate", 400},     // not a retryable status
        {"shop/shopManage/v1/shopPaymentList", 503},      // listed, but its retry switch is off
        {"shop/busiConfig/v1/listPrintDeviceX", 503},     // switch on, path not listed
    };
    for (const Case &c : cases) {
        server.clearRequests();
        server.setReply(QString::fromUtf8(c.path), FakeReply::withStatus(c.status));
        auto call = start(api().requestNet(QString::fromUtf8(c.path)));
        ASSERT_FALSE(call.wait().has_value()) << c.path;
        // Ten seconds on the fake clock are more than any retry wait. The 50 real milliseconds
        // after it give a retry that was wrongly sent the time to reach the server.
        clock.advance(10000);
        QTest::qWait(50);
        EXPECT_EQ(server.requestCount(), 1) << c.path;
    }
    // The listed path without the added letter may be retried, so the third row above failed on an
    // exact comparison of the whole path.
    EXPECT_TRUE(ApiClientManager::retryAllowedFor(QStringLiteral("shop/busiConfig/v1/listPrintDevice")));
    EXPECT_FALSE(ApiClientManager::retryAllowedFor(QStringLiteral("shop/shopManage/v1/shopPaymentList")));
}

// A shop's whole catalogue runs past the default cap of 32 MiB; only the catalogue lists may.
TEST_F(PipelineTest, CatalogueListsTakeRepliesPastTheDefaultCap)
{
    // The cap is read from a request with default values, so the test follows if the default is
    // changed.
    const qint64 defaultCap = NetRequest().maxReplyBytes;
    // The text field alone is 1024 bytes larger than the cap, while the reply stays valid JSON.
    // Only its size can be the reason to refuse it.
    QByteArray big = R"({"retCode":"00","retMsg":"ok","pad":")";
    big.append(QByteArray(defaultCap + 1024, 'x'));
    big.append(R"("})");
    const QString catalogue = QStringLiteral("shop/goodsSearch/v1/listGoodsSpu");
    const QString other = QStringLiteral("shop/shopManage/v1/shopPaymentList");
    server.setReply(catalogue, FakeReply::json(big));
    server.setReply(other, FakeReply::json(big));

    // Over 32 MiB through TLS under the sanitizers: a loaded machine needs far more than the usual wait.
    constexpr int bigReplyMs = 60000;
    auto list = start(api().requestNet<PlainBaseResult>(catalogue));
    // The longer limit is real time for the transfer; the fake clock does not move meanwhile.
    ASSERT_TRUE(list.wait(bigReplyMs).has_value());
    EXPECT_EQ((*list.wait())->retMsg, QStringLiteral("ok"));

    auto refused = start(api().requestNet<PlainBaseResult>(other));
    ASSERT_FALSE(refused.wait(bigReplyMs).has_value());
    // The same bytes on an ordinary path end in the message about the size.
    EXPECT_EQ(refused.wait().error().retMsg, qtTrId("reply_too_large"));

    // The other two catalogue paths must share the raised cap, while a path close to them in name,
    // queryGoodsDetail, keeps the default.
    EXPECT_EQ(ApiClientManager::maxReplyBytesFor(QStringLiteral("shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu")),
              ApiClientManager::maxReplyBytesFor(catalogue));
    EXPECT_EQ(ApiClientManager::maxReplyBytesFor(QStringLiteral("shop/goodsManage/v1/listGoodsNew")),
              ApiClientManager::maxReplyBytesFor(catalogue));
    EXPECT_EQ(ApiClientManager::maxReplyBytesFor(QStringLiteral("shop/goodsManage/v1/queryGoodsDetail")), defaultCap);
}

// A record reply is read from its text, not decoded whole first, whether it is one of the many
// small replies or a megabyte or more: the caller gets what reading the decoded reply gives,
// failures included, and ids that look like minus zero stay texts.
TEST_F(PipelineTest, LargeRecordRepliesReadAsTheDecodedReplyReads)
{
    // Puts the given members into an object and fills it up with a text of padBytes characters.
    // With 0 the text is empty and the object stays valid, so the same cases serve both sizes.
    const auto padded = [](const QByteArray &head, std::size_t padBytes) {
        return "{" + head + R"(,"pad":")" + QByteArray(padBytes, 'x') + R"("})";
    };
    // The first round is at or over the size from which a reply counts as large, the second far
    // below it. Both must give the same results.
    for (const std::size_t padBytes : {std::size_t(entity::largeTextBytes), std::size_t(0)}) {
        SCOPED_TRACE(padBytes);
        const auto large = [&](const QByteArray &head) { return padded(head, padBytes); };
        // A null retMsg means that only some message is expected, because its wording is not this
        // test's concern. A null publicKey means that the error must not hold a record.
        struct Case {
            const char *name;
            QByteArray body;
            bool ok;
            const char *retCode;
            const char *retMsg;
            const char *publicKey; // of the record, or of the data an error keeps
        } cases[] = {
            {"record", large(R"("retCode":"00","retMsg":"done","publicKey":"PK","randomId":"R1")"), true, "00", "done", "PK"},
            {"ids like minus zero", large(R"("retCode":"00","retMsg":"-0","publicKey":"SKU123-0","randomId":"1e5","n":-0)"),
             true, "00", "-0", "SKU123-0"},
            {"key twice, the last wins", large(R"("retCode":"00","publicKey":"P1","publicKey":"P2")"), true, "00", "", "P2"},
            {"server code keeping its data", large(R"("retCode":"EBO004","retMsg":"changed","publicKey":"S9")"), false,
             "EBO004", "changed", "S9"},
            {"record that does not read", large(R"("retCode":"00","publicKey":1)"), false, "10001", nullptr, nullptr},
            {"envelope that does not read", large(R"("retCode":7,"publicKey":"PK")"), false, "10001", nullptr, nullptr},
            {"unfit record of a failed reply", large(R"("retCode":"EBT002","retMsg":"gone","publicKey":5)"), false,
             "EBT002", "gone", nullptr},
            {"no JSON", large(R"("retCode":"00","publicKey":"PK")").chopped(2), false, "10001", nullptr, nullptr},
            {"nested too deep", large(R"("retCode":"00","deep":)" + QByteArray(100, '[') + QByteArray(100, ']')), false,
             "10001", nullptr, nullptr},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Checks the test's own input: padded bodies must reach the limit and the others must
            // stay under it, or a round would try the wrong way of reading.
            ASSERT_EQ(std::size_t(c.body.size()) >= entity::largeTextBytes, padBytes > 0);
            server.setReply(QStringLiteral("shop/big/v1/rec"), FakeReply::json(c.body));
            auto call = start(api().requestNet<KeyAndRandom>(QStringLiteral("shop/big/v1/rec")));
            ASSERT_EQ(call.wait().has_value(), c.ok);
            if (c.ok) {
                ASSERT_TRUE(call.wait()->has_value());
                // A reference into the call's result, so the call has to stay alive while the
                // record is used.
                const KeyAndRandom &record = **call.wait();
                EXPECT_EQ(record.publicKey, QString::fromUtf8(c.publicKey));
                // The same record as the decoded reply gives.
                auto decoded = entity::BaseResult<KeyAndRandom>::retFromJson(JsonGuard::parse(c.body));
                ASSERT_TRUE(decoded.has_value());
                // The two texts are compared because they show the whole record at once, not only
                // the key checked above.
                EXPECT_EQ(record.toString(), decoded->data->toString());
                continue;
            }
            const ErrorEntity &e = call.wait().error();
            EXPECT_EQ(e.retCode, QString::fromUtf8(c.retCode));
            if (c.retMsg) {
                EXPECT_EQ(e.retMsg, QString::fromUtf8(c.retMsg));
            } else {
                EXPECT_FALSE(e.retMsg.isEmpty());
            }
            // An error keeps its data only where the table names a key; a record that could not be
            // read must leave nothing behind.
            EXPECT_EQ(e.dataAs<KeyAndRandom>() != nullptr, c.publicKey != nullptr);
            if (c.publicKey && e.dataAs<KeyAndRandom>()) {
                EXPECT_EQ(e.dataAs<KeyAndRandom>()->publicKey, QString::fromUtf8(c.publicKey));
            }
        }
    }

    // A text that is no JSON gives the decoder's own message, as a small one does.
    const QByteArray broken = padded(R"("retCode":"00","publicKey":"PK")", entity::largeTextBytes).chopped(2);
    server.setReply(QStringLiteral("shop/big/v1/rec"), FakeReply::json(broken));
    auto fromText = start(api().requestNet<KeyAndRandom>(QStringLiteral("shop/big/v1/rec")));
    server.setReply(QStringLiteral("shop/big/v1/rec"), FakeReply::json(broken));
    auto map = start(api().requestNet(QStringLiteral("shop/big/v1/rec")));
    ASSERT_FALSE(fromText.wait().has_value());
    ASSERT_FALSE(map.wait().has_value());
    // The record call reads from the text and the map call decodes first. The user must see the
    // same message from both.
    EXPECT_EQ(fromText.wait().error().retMsg, map.wait().error().retMsg);
}

// ---- timing log ----------------------------------------------------------------------------------

TEST_F(PipelineTest, SlowOperationsLogTheirDuration)
{
    LogCapture log;
    server.setReply(QStringLiteral("shop/goodsSearch/v1/listGoodsSpu"),
                    FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    server.setReply(QStringLiteral("shop/other/v1/list"), FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    auto spu = start(api().requestNet(QStringLiteral("shop/goodsSearch/v1/listGoodsSpu")));
    auto other = start(api().requestNet(QStringLiteral("shop/other/v1/list")));
    // Both requests are at the server before the clock moves, so each lasts exactly the 850 ms of
    // the next step.
    ASSERT_TRUE(until([&] { return server.heldCount() == 2; }));
    clock.advance(850);
    server.releaseHeld();
    ASSERT_TRUE(spu.wait().has_value());
    ASSERT_TRUE(other.wait().has_value());
    const QStringList lines = log.matching(QStringLiteral("接口请求耗时"));
    // Both calls took equally long, yet there is one line: the duration is logged for the
    // catalogue path and not for the other one.
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.first().contains(LogErrorTypeValue::name(LogErrorType::netTime)));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("接口请求耗时：850 ms, path: shop/goodsSearch/v1/listGoodsSpu")));
}

// ---- downloads -----------------------------------------------------------------------------------

TEST_F(PipelineTest, DownloadWritesTheFileWithProgressAndFailuresAreToasted)
{
    // At 204800 bytes the content is compared in full below, and its size is what the last
    // progress report has to show.
    QByteArray content(200 * 1024, 'x');
    server.setReply(QStringLiteral("files/big.bin"), FakeReply::text(content, "application/octet-stream"));
    server.setReply(QStringLiteral("files/missing.bin"), FakeReply::withStatus(404));
    QTemporaryDir dir;
    qint64 lastReceived = 0;
    auto ok = start(api().download(QStringLiteral("files/big.bin"), dir.filePath(QStringLiteral("big.bin")), nullptr,
                                   [&](qint64 received, qint64) { lastReceived = received; }));
    ASSERT_TRUE(ok.wait().has_value());
    // The callback overwrites the number each time, so this is the last report, which must reach
    // the full size.
    EXPECT_EQ(lastReceived, content.size());
    QFile file(dir.filePath(QStringLiteral("big.bin")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    // Downloads carry no extra values: the overlay shows with its defaults.
    EXPECT_EQ(ui.shownDismissible, QList<bool>{true});

    auto missing = start(api().download(QStringLiteral("files/missing.bin"), dir.filePath(QStringLiteral("m.bin")),
                                        nullptr, nullptr));
    EXPECT_FALSE(missing.wait().has_value());
    // A failed download leaves no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("m.bin"))));
    // Downloads have no switch for toasts, so the failure is shown without being asked for.
    ASSERT_EQ(ui.toasts.size(), 1);

    server.setReply(QStringLiteral("files/slow.bin"), FakeReply::hang());
    CancelTokenPtr token = makeCancelToken();
    auto cancelled = start(api().download(QStringLiteral("files/slow.bin"), dir.filePath(QStringLiteral("s.bin")),
                                          token, nullptr));
    // The cancel has to hit a download that is already running, so its request is waited for
    // first.
    ASSERT_TRUE(until([&] { return server.requestsTo(QStringLiteral("files/slow.bin")).size() == 1; }));
    token->cancel();
    EXPECT_FALSE(cancelled.wait().has_value());
    EXPECT_EQ(ui.toasts.last(), QStringLiteral("tips_downland_cancel"));
    // The cancelled download closed its overlay as well.
    EXPECT_TRUE(ui.open.empty());
}

} // namespace

// ---- hostile replies ---------------------------------------------------------------------------

namespace {

// Counts the arrivals of body bytes at the client's replies, so a test knows when a trickled byte
// arrived (readyRead, since Qt holds back downloadProgress signals that follow each other closely).
class WatchingNam : public QNetworkAccessManager {
public:
    // Counts signals, not bytes. Several bytes that arrive together may raise it by just one.
    qint64 received = 0;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        // The count starts again with each request, so it always speaks of the newest reply of
        // this manager.
        received = 0;
        // The manager is the receiver of the connection, so the counting ends with it.
        connect(reply, &QNetworkReply::readyRead, this, [this] { ++received; });
        return reply;
    }
};

class HostileReplyTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        // Replaces the managers the client code would create with watching ones and remembers the
        // one made under the name "_client". The returned object is handed over to the code that
        // asked; the fixture only keeps a plain pointer to look at it.
        ApiClientManager::setNetworkAccessManagerFactory([this](const QString &name, bool) -> QNetworkAccessManager * {
            auto *nam = new WatchingNam();
            if (name == QLatin1String("_client"))
                watching = nam;
            return nam;
        });
    }
    void TearDown() override
    {
        PipelineTest::TearDown();
        // The factory holds this fixture's address, so it is replaced by an empty one before the
        // fixture is destroyed.
        ApiClientManager::setNetworkAccessManagerFactory({});
    }
    // Stays null until the first request makes the client, which is why cases check it after the
    // request has arrived.
    WatchingNam *watching = nullptr;
};

} // namespace

TEST_F(HostileReplyTest, ATricklingReplyEndsAtTheDeadline)
{
    // One byte every 2 s never lets the 10 s receive time-out run out; the 60 s deadline ends it.
    server.setReply(QStringLiteral("s/trickle"), FakeReply::trickle(QByteArray(200, ' ') + "{}"));
    auto call = start(api().requestNet(QStringLiteral("s/trickle"), {}, {.showErrorToast = true}));
    ASSERT_TRUE(until([&] { return server.requestsTo(QStringLiteral("s/trickle")).size() == 1; }));
    ASSERT_NE(watching, nullptr);
    // The 29 steps reach 58 s. Each one waits until its byte has come in, since that is what
    // starts the 10 s anew; moving the clock faster than the bytes would end the call by the wrong
    // limit.
    for (int step = 1; step < 30; ++step) {
        clock.advance(2000);
        ASSERT_TRUE(until([&] { return watching->received >= step; })) << "byte " << step;
        ASSERT_FALSE(call.done()) << "ended after " << step * 2 << " s";
    }
    // This step reaches 60 s. The caller sees the same record as for a reply that never came.
    clock.advance(2000);
    ASSERT_FALSE(call.wait().has_value());
    EXPECT_EQ(call.wait().error().retCode, QStringLiteral("path:s/trickle, receiveTimeout:null"));
    EXPECT_EQ(call.wait().error().retMsg, QStringLiteral("request_timeout"));
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("request_timeout")});
    EXPECT_EQ(ui.open.size(), 0u);
}

// A path the pipeline tries again ("orderView") gets one deadline for all its tries: a server that
// trickles every reply cannot keep the cart's calculation busy for four deadlines.
TEST_F(HostileReplyTest, ACallWithItsRetriesEndsWithinOneDeadline)
{
    const QString path = QStringLiteral("/shop/tessaryBusi/v1/orderView");
    server.setReply(path, FakeReply::trickle(QByteArray(200, ' ') + "{}"));
    auto call = start(api().requestNet(path));
    ASSERT_TRUE(until([&] { return server.requestsTo(path).size() == 1; }));
    ASSERT_NE(watching, nullptr);
    // The first try is kept alive with a byte every 2 s, so it uses up the whole minute and leaves
    // nothing for another.
    for (int step = 1; step < 30; ++step) {
        clock.advance(2000);
        ASSERT_TRUE(until([&] { return watching->received >= step; })) << "byte " << step;
    }
    clock.advance(2000);
    // A retry would be sent one second after the first try ended.
    clock.advance(1000);
    // Only now is the end waited for, so a retry due after one second would have had its moment.
    ASSERT_TRUE(until([&] { return call.done(); }));
    ASSERT_FALSE(call.wait().has_value());
    EXPECT_EQ(call.wait().error().retCode, QStringLiteral("path:") + path + QStringLiteral(", receiveTimeout:null"));
    // Without the shared deadline a second request would be counted here, since a time-out on this
    // path would otherwise lead to a retry.
    EXPECT_EQ(server.requestsTo(path).size(), 1);
}

TEST_F(HostileReplyTest, AReplyAnnouncingMoreThanTheCapIsRefusedAtItsHeaders)
{
    LogCapture logs;
    FakeReply announced = FakeReply::trickle("{}");
    // The reply announces 4 GiB while sending next to nothing. The cast makes the product 64 bits
    // wide, as it would not fit into an int.
    announced.headers.append({"Content-Length", QByteArray::number(qint64(4) * 1024 * 1024 * 1024)});
    server.setReply(QStringLiteral("s/announced"), announced);
    auto call = start(api().requestNet(QStringLiteral("s/announced"), {}, {.showErrorToast = true}));
    ASSERT_FALSE(call.wait(20000).has_value());
    // The code carries status 200, because the server's answer was fine as such and was refused
    // only for its size.
    EXPECT_EQ(call.wait().error().retCode, QStringLiteral("path:s/announced, badResponse:200"));
    EXPECT_EQ(call.wait().error().retMsg, QStringLiteral("reply_too_large"));
    EXPECT_EQ(watching->received, 0) << "refused before any of its body is read";
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("reply_too_large")});
    // The number is the default cap in bytes: 32 times 1024 times 1024.
    EXPECT_FALSE(logs.matching(QStringLiteral("The reply is larger than 33554432 bytes.")).isEmpty());
}

TEST_F(HostileReplyTest, AnEndlessReplyStopsAtTheCap)
{
    LogCapture logs;
    // The server repeats blocks of 64 KiB and announces no length, so only counting what has
    // arrived can stop it. The cap is reached after 512 blocks.
    server.setReply(QStringLiteral("s/endless"), FakeReply::endless(QByteArray(64 * 1024, ' ')));
    auto call = start(api().requestNet(QStringLiteral("s/endless"), {}, {.showErrorToast = true}));
    ASSERT_FALSE(call.wait(60000).has_value());
    EXPECT_EQ(call.wait().error().retCode, QStringLiteral("path:s/endless, badResponse:200"));
    EXPECT_EQ(call.wait().error().retMsg, QStringLiteral("reply_too_large"));
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("reply_too_large")});
    EXPECT_FALSE(logs.matching(QStringLiteral("The reply is larger than 33554432 bytes.")).isEmpty());
    // Unlike a reply that announces its size, this one is refused only after its body was read
    // (how many readyRead signals that takes depends on how the transfer thread batches them).
    EXPECT_GE(watching->received, 1) << "the body was read up to the cap";
}

TEST_F(PipelineTest, DeeplyNestedRepliesAreRefusedWithALogLine)
{
    LogCapture logs;
    // The 200000 open brackets are far over the limit of 64 levels. A reader that calls itself for
    // every level could exhaust the stack here, so the refusal has to come on the way down.
    const QByteArray deep = "{\"retCode\":\"00\",\"detail\":" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}";
    server.setReply(QStringLiteral("s/deep"), FakeReply::json(deep));
    auto call = start(api().requestNet(QStringLiteral("s/deep")));
    ASSERT_FALSE(call.wait().has_value());
    EXPECT_EQ(call.wait().error().retCode, QStringLiteral("10001"));
    // The screen says the reply could not be read, in the interface's language; the parser's own
    // words go to the log.
    EXPECT_EQ(call.wait().error().retMsg, qtTrId("dataParsingException"));
    // The log line may be written after the call has returned, so it is waited for.
    ASSERT_TRUE(until([&] { return !logs.matching(QStringLiteral("解析出错:JSON nested deeper than 64 levels")).isEmpty(); }));
    // The pipeline goes on.
    server.setReply(QStringLiteral("s/ok"), FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    // An ordinary call right after shows that the refused reply left the client in working order.
    EXPECT_TRUE(start(api().requestNet(QStringLiteral("s/ok"))).wait().has_value());
}
