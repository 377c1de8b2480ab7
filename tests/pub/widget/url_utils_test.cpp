// Links opened outside the program: a handler of the address's scheme stands in for the browser;
// without one the offscreen platform refuses, as a machine without a browser does.
#include "pub/widget/url_utils.h"

#include "intl/messages.h"
#include "net/apis.h"
#include "pub/log/log_error_type.h"
#include "log_capture.h"
#include "recording_toast_presenter.h"

#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class StandInBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

QStringList lostLines(const LogCapture &log) { return log.matching(QStringLiteral("链接丢失了:")); }

TEST(UrlUtilsTest, theHandlerOfTheSchemeGetsTheExactAddressAndNoToastShows)
{
    RecordingToastPresenter toasts;
    LogCapture log;
    StandInBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    const QString address = QStringLiteral("https://open.example.com/agree?shop=S1&lang=zh_CN#top");
    QCoro::waitFor(UrlUtils::instance().launchUrls(address));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().toString(), address);
    EXPECT_TRUE(toasts.toasts.empty());
    EXPECT_TRUE(lostLines(log).isEmpty());
}

TEST(UrlUtilsTest, aRefusedAddressShowsTheCentredToastOnceAndOneLogLine)
{
    RecordingToastPresenter toasts;
    LogCapture log;
    const QString address = QStringLiteral("https://open.example.com/bind");
    QCoro::waitFor(UrlUtils::instance().launchUrls(address));

    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text(QStringLiteral("tips_loss_url")));
    EXPECT_TRUE(toasts.toasts.front().center);
    const QStringList lines = lostLines(log);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("链接丢失了:") + address));
    EXPECT_TRUE(lines.first().contains(LogErrorTypeValue::name(LogErrorType::dataParserError))) << lines.first().toStdString();
}

// An address may carry the user's record in its query: a refusal logs only what comes before it,
// and the platform's own warning, which prints the whole address, is dropped.
TEST(UrlUtilsTest, aRefusedAddressWithAQueryNeverShowsTheQuery)
{
    RecordingToastPresenter toasts;
    LogCapture log;
    const QString address = QStringLiteral("https://open.example.com/web/?userInfo=%7B%22userId%22%3A%22secret-7%22%7D");
    EXPECT_FALSE(QCoro::waitFor(UrlUtils::instance().launchUrls(address, false)));
    EXPECT_TRUE(toasts.toasts.empty()) << "the caller tells the cashier itself";
    EXPECT_EQ(lostLines(log).size(), 1);
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("secret-7")) || line.contains(QStringLiteral("userInfo"))) << line.toStdString();
}

TEST(UrlUtilsTest, anAddressThatDoesNotParseOnlyWritesTheLine)
{
    RecordingToastPresenter toasts;
    LogCapture log;
    StandInBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    for (const QString &address : {QStringLiteral("http://[::1"), QString(), QStringLiteral("   ")})
        QCoro::waitFor(UrlUtils::instance().launchUrls(address));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(toasts.toasts.empty());
    const QStringList lines = lostLines(log);
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("链接丢失了:http://[::1")));
}

// The server address with its query: every key and value one URL component, in the order given, so
// that no value adds a parameter or ends the query.
TEST(UrlUtilsTest, theQueryOfAServerAddressKeepsEachValueOneParameter)
{
    Apis::setBaseUrl(QStringLiteral("https://merchant.example.com/"));
    struct Case {
        const char *name;
        UrlUtils::Params params;
        QString path;
        QString expected;
    };
    const std::vector<Case> cases{
        {"no parameters", {}, QStringLiteral("shop/x"), QString()},
        {"a blank", {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("x y")}},
         QStringLiteral("shop/x"), QStringLiteral("https://merchant.example.com/shop/x?a=1&b=x%20y")},
        {"separators in a value",
         {{QStringLiteral("back"), QStringLiteral("https://a.example.com/p?x=1&y=2#top")}, {QStringLiteral("n"), QStringLiteral("2")}},
         QStringLiteral("open/bind"),
         QStringLiteral("https://merchant.example.com/open/bind?back=https%3A%2F%2Fa.example.com%2Fp%3Fx%3D1%26y%3D2%23top&n=2")},
        {"kept marks, a key and CJK",
         {{QStringLiteral("shop name"), QStringLiteral("门店-_.!~*'()")}},
         QStringLiteral("p"),
         QStringLiteral("https://merchant.example.com/p?shop%20name=%E9%97%A8%E5%BA%97-_.!~*'()")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlUtils::getUrlByParams(c.params, c.path), c.expected);
    }
    const QUrl parsed(UrlUtils::getUrlByParams(cases[2].params, cases[2].path));
    EXPECT_EQ(QUrlQuery(parsed).queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(QUrlQuery(parsed).queryItemValue(QStringLiteral("back"), QUrl::FullyDecoded),
              QStringLiteral("https://a.example.com/p?x=1&y=2#top"));
    EXPECT_TRUE(parsed.fragment().isEmpty());
}

} // namespace

#include "url_utils_test.moc"
#include "shared_process.h"

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(UrlUtilsTest);
