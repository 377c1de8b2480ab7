/*
 * Loads debug pages from the QML resources into a 1920 x 1080 test window and checks them from the
 * outside. The QR page is grabbed and decoded, the report page is clicked and the client's kept
 * reports are read, and five pages are compared with stored pictures. loadDebugTestPage does the
 * loading for every test here. The addresses that pages show come from the shared
 * DeploymentConfig, so they are set before a page loads and cleared afterwards.
 */
#include "module/debug/pages/rum/rum_demo_logic.h"
#include "module/debug/pages/widget2img/qr_code_view.h"

#include "intl/messages_controller.h"
#include "pub/manager/usage_report_manager.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "utils/deployment_config.h"

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

namespace {
// A text of a zxing-cpp result (UTF-8: the test program reads the library's headers so).
QString zxingText(const std::string &text) { return QString::fromStdString(text); }

// The translations, window size and screen scale are set up before the load, so the page is built
// with them from the start. A load error is reported with EXPECT, since ASSERT cannot be used in a
// function that returns a value; the caller gets the harness either way.
std::unique_ptr<QmlHarness> loadDebugTestPage(const char *relative)
{
    auto harness = std::make_unique<QmlHarness>();
    MessagesController::instance().addEngine(&harness->engine());
    harness->setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    const QUrl url(QStringLiteral("qrc:/Cashier/Debug/module/debug/pages/") + QString::fromLatin1(relative));
    EXPECT_TRUE(harness->load(url)) << harness->lastErrors().join('\n').toStdString();
    return harness;
}
} // namespace

// The page draws a 200 x 200 code of the configured address that a reader takes back, at level H.
TEST(Widget2imgTestPage, QrCodeOfTheConfiguredAddressReadsBackAtLevelH)
{
    DeploymentConfig::instance().set(QStringLiteral("debug/qr_url"), QStringLiteral("https://shop.example.org/qr?id=42"));
    auto harness = loadDebugTestPage("widget2img/Widget2imgTest.qml");
    // Cleared right after the load and not at the end, because a failing ASSERT below leaves the
    // test early and the address would stay set for later tests.
    DeploymentConfig::instance().clear();
    QQuickItem *qr = harness->find(QStringLiteral("widget2imgQr"));
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->size(), QSizeF(200, 200));
    // The scene has to come to rest before the grab, or the picture could show a page that is
    // still being drawn.
    ASSERT_TRUE(harness->settleScene());
    const QImage shot = harness->grab();
    // The item's own rectangle is turned into window coordinates, since the code is cut out of a
    // grab of the whole window.
    const QRectF area = qr->mapRectToScene(QRectF(0, 0, 200, 200));
    // The code with a quiet zone around it, as a reader needs.
    const QImage code = shot.copy(area.toRect().adjusted(-20, -20, 20, 20)).convertToFormat(QImage::Format_Grayscale8);
    // The row length is passed because QImage pads its rows to four bytes. The view does not copy,
    // so the cropped image must outlive the read.
    const ZXing::ImageView view(code.constBits(), code.width(), code.height(), ZXing::ImageFormat::Lum, int(code.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(zxingText(result.text()), "https://shop.example.org/qr?id=42");
    // H is the highest of the four QR correction levels. The text alone would read back at a lower
    // level too, so the level is checked by itself.
    EXPECT_EQ(zxingText(result.ecLevel()), "H");
    // Empty text gives a null image and not a code of nothing.
    EXPECT_TRUE(QrCodeView::encode(QString()).isNull());
}

// The report buttons reach the program's report client; the timer reports what passed between
// its start and its end.
TEST(RumTestPage, ButtonsCallTheReportClient)
{
    auto harness = loadDebugTestPage("rum/RUMTest.qml");
    UsageReportClient &client = UsageReportManager::instance().client();
    // The client is shared by the whole program and may hold reports from earlier tests, so the
    // count before the clicks marks where the new ones begin.
    const qsizetype before = client.reports().size();
    // Seven clicks make six reports, because starting the timer reports nothing by itself. The
    // start has to come before the end for the last report to have a duration.
    for (const char *name : {"rumLogAll", "rumLogWhite", "rumCustomError", "rumEvent", "rumTiming", "rumStartTimer", "rumEndTimer"})
        ASSERT_TRUE(harness->click(QString::fromLatin1(name))) << name;
    // The list button does nothing.
    ASSERT_TRUE(harness->click(QStringLiteral("rumListTest")));
    // The client keeps a limited number of reports, so the new ones may begin earlier than the old
    // count. With a limit of 100 and 98 reports before, four old ones drop out and the six new
    // ones begin at 94, which is the smaller of 98 and 100 - 6.
    const QList<UsageReportClient::Report> reports = client.reports().mid(std::min<qsizetype>(before, UsageReportClient::keptReports - 6));
    ASSERT_EQ(reports.size(), 6);
    EXPECT_EQ(reports[0].kind, "info");
    EXPECT_EQ(reports[0].attributes.value(QStringLiteral("text")), "inforest");
    EXPECT_EQ(reports[0].attributes.value(QStringLiteral("cool")).toMap().value(QStringLiteral("a")), 3);
    EXPECT_EQ(reports[0].attributes.value(QStringLiteral("whiteListOnly")), false);
    EXPECT_EQ(reports[1].attributes.value(QStringLiteral("text")), "test");
    EXPECT_EQ(reports[1].attributes.value(QStringLiteral("whiteListOnly")), true);
    EXPECT_EQ(reports[2].kind, "error");
    EXPECT_EQ(reports[3].name, "example event 2");
    EXPECT_EQ(reports[3].attributes.value(QStringLiteral("ext1")), "testExt1");
    EXPECT_EQ(reports[4].name, "exampletime2");
    // This button reports a fixed duration, so the value can be checked exactly.
    EXPECT_EQ(reports[4].durationMs, 1000);
    EXPECT_EQ(reports[5].name, "customTime2");
    // The timer measures the real time between two clicks, which can round to 0 ms, so only the
    // lower bound is certain.
    EXPECT_GE(reports[5].durationMs, 0);
}

// The test pages as a developer sees them, in both languages (their texts are fixed).
TEST(DebugTestPagesPictures, EachPageInZhAndEn)
{
    // Both addresses are fixed so that the pages draw the same text on every run.
    DeploymentConfig::instance().set(QStringLiteral("debug/probe_shop_host"), QStringLiteral("shop.example.com"));
    DeploymentConfig::instance().set(QStringLiteral("debug/qr_url"), QStringLiteral("https://shop.example.com/"));
    const std::pair<const char *, const char *> pages[] = {
        {"scan/ScanInputTest.qml", "scan_input_test"},    {"net_probe/NetProbeTest.qml", "net_probe_test"},
        {"api_client/ApiClientTest.qml", "api_client_test"}, {"rum/RUMTest.qml", "rum_test"},
        {"widget2img/Widget2imgTest.qml", "widget2img_test"},
    };
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // The language is set before the pages load, so each one is built with its texts.
        MessagesController::instance().applyLocale(language, country);
        for (const auto &[file, name] : pages) {
            // Names the page in a failure message, as all ten comparisons run through the same
            // lines.
            SCOPED_TRACE(name);
            auto harness = loadDebugTestPage(file);
            ASSERT_TRUE(harness->settleScene());
            // The picture's name is put together from page, language and country, such as
            // module/debug/rum_test_zh_CN.png.
            EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/debug/%1_%2_%3.png")
                                                                 .arg(QString::fromLatin1(name), QString::fromLatin1(language),
                                                                      QString::fromLatin1(country)),
                                            0.005));
        }
    }
    DeploymentConfig::instance().clear();
}
