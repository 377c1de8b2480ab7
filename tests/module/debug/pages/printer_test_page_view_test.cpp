/*
 * Shows the printer test page over a logic object that the fixture owns and fills with seven
 * sample printers. One test counts the rows of each column and compares the page with a stored
 * picture in two languages; the other clicks a row and follows the choice. Page and test share the
 * same logic object, so a click in the window can be checked directly in the logic.
 */
#include "module/debug/pages/printer/printer_test_page_logic.h"

#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace {
// The id is made from the name, so each sample printer has its own and letting one go does not
// touch another. The name is read as UTF-8 because one of them is Chinese.
PrintInfo listed(const char *connectType, const char *printType, const char *name, const char *paperWidth)
{
    PrintInfo p;
    p.connectType = QString::fromLatin1(connectType);
    p.printType = QString::fromLatin1(printType);
    p.deviceName = QString::fromUtf8(name);
    p.deviceId = QStringLiteral("dev-") + QString::fromUtf8(name);
    p.deviceSn = QStringLiteral("SN-") + QString::fromLatin1(connectType) + QString::fromLatin1(paperWidth);
    p.paperWidth = QString::fromLatin1(paperWidth);
    p.brandType = QStringLiteral("9");
    return p;
}

// By connection kind these are three network printers, two in the USB column, one built-in and one
// cloud printer. The cloud printer's paper code "9" is outside the known ones, so its row shows
// the fallback width.
QList<PrintInfo> shopPrinters()
{
    PrintInfo front = listed("1", "0", "前台", "2");
    front.deviceIp = QStringLiteral("192.168.1.20");
    PrintInfo kitchen = listed("1", "0", "Kitchen", "0");
    kitchen.deviceIp = QStringLiteral("192.168.1.21");
    PrintInfo label = listed("1", "1", "Label", "5");
    PrintInfo usb = listed("2", "0", "USB-80", "2");
    usb.windowsPrintId = QStringLiteral("usb:0416:5011");
    PrintInfo blue = listed("4", "0", "BT-58", "0");
    PrintInfo inner = listed("3", "0", "Inner", "0");
    PrintInfo cloud = listed("0", "0", "Cloud", "9");
    cloud.deviceKey = QStringLiteral("cloudkey-7788");
    return {front, kitchen, label, usb, blue, inner, cloud};
}
} // namespace

// The logic is a member and the harness is local to each test, so the page is gone before the
// object it uses.
struct PrinterTestPageView : ::testing::Test {
    PrinterTestPageLogic logic;

    std::unique_ptr<QmlHarness> load()
    {
        auto harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        // Initial properties only take effect if they are set before the load. The cast makes the
        // variant hold a plain QObject pointer.
        harness->setInitialProperties({{QStringLiteral("logic"), QVariant::fromValue(static_cast<QObject *>(&logic))}});
        EXPECT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/Debug/module/debug/pages/printer/PrinterTestPage.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        return harness;
    }
};

TEST_F(PrinterTestPageView, FourColumnsInZhAndEn)
{
    logic.fill(shopPrinters());
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // The language is set before the page is loaded, and each language gets a page of its own.
        MessagesController::instance().applyLocale(language, country);
        auto harness = load();
        ASSERT_NE(harness->rootObject(), nullptr);
        // Network has the front, kitchen and label printers; USB has the USB and the "4" printer;
        // built-in and cloud have one each.
        const int expected[] = {3, 2, 1, 1};
        for (int c = 0; c < 4; ++c) {
            QQuickItem *column = harness->find(QStringLiteral("printerColumn%1").arg(c));
            ASSERT_NE(column, nullptr);
            // Row names start again at 0 in each column, so the search has to stay within one
            // column.
            EXPECT_EQ(harness->findIn(column, QStringLiteral("printItem0")) != nullptr, true);
            int rows = 0;
            // Looks for five rows although three is the most expected, so a row too many is
            // counted as well.
            for (int r = 0; r < 5; ++r)
                rows += harness->findIn(column, QStringLiteral("printItem%1").arg(r)) ? 1 : 0;
            EXPECT_EQ(rows, expected[c]) << c;
        }
        QQuickItem *ticket = harness->find(QStringLiteral("operationTicket"));
        ASSERT_NE(ticket, nullptr);
        // The expected text is looked up in the language just set, so one line serves both passes.
        EXPECT_EQ(ticket->property("shownText").toString(), qtTrId("daYinJiLu_pleaseSelectTicket"));
        ASSERT_TRUE(harness->settleScene());
        const QImage shot = harness->grab();
        EXPECT_EQ(shot.size(), QSize(1920, 1080));
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/debug/printer_test_page_%1_%2.png").arg(language, country), 0.005));
    }
}

TEST_F(PrinterTestPageView, TappingARowChoosesItAndTappingAgainLetsItGo)
{
    MessagesController::instance().applyLocale("zh", "CN");
    logic.fill(shopPrinters());
    auto harness = load();
    QQuickItem *usbColumn = harness->find(QStringLiteral("printerColumn1"));
    ASSERT_NE(usbColumn, nullptr);
    // The second row of the USB column is the printer of kind "4"; its icon, checked below, tells
    // it from the USB printer above it.
    QQuickItem *row = QmlHarness::findIn(usbColumn, QStringLiteral("printItem1"));
    ASSERT_NE(row, nullptr);
    QQuickItem *icon = QmlHarness::findIn(row, QStringLiteral("printItemIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("name").toString(), "assets/images/print_blue.png");
    ASSERT_TRUE(harness->click(row));
    EXPECT_EQ(logic.selectedCount(), 1);
    EXPECT_TRUE(logic.list(PrinterTestPageLogic::Column::usb)[1].selected);
    // The row is looked up again, because the view may build its rows anew after a change and the
    // old pointer could then be stale.
    row = QmlHarness::findIn(harness->find(QStringLiteral("printerColumn1")), QStringLiteral("printItem1"));
    // The logic has been checked above; this checks that the choice came back to the row on the
    // page.
    EXPECT_TRUE(row->property("selected").toBool());
    ASSERT_TRUE(harness->click(row));
    EXPECT_EQ(logic.selectedCount(), 0);
}
