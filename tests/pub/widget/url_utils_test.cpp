// Links opened outside the program: a handler of the address's scheme stands in for the browser;
// without one the offscreen platform refuses, as a machine without a browser does.
#include "pub/widget/url_utils.h"

#include "intl/messages.h"
#include "pub/log/log_error_type.h"
#include "log_capture.h"
#include "recording_toast_presenter.h"

#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QUrl>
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

} // namespace

#include "url_utils_test.moc"
