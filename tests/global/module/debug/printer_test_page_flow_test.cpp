// The printer test page through the program's wiring: the printers the engine knows, and a row's
// print button printing the test receipt on that printer (a printer sink on loopback).
#include "module/debug/pages/printer/printer_test_page_logic.h"

#include "dialog_stage_fixture.h"
#include "idle_clock.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "pub/printer/printer_manager.h"

namespace {
QString receiptWords(const QByteArray &bytes)
{
    QString out;
    for (const PrinterDump::Item &item : PrinterDump::parseEscPos(bytes))
        out += item.text;
    return out;
}
} // namespace

class PrinterTestPageFlowTest : public DialogStageTest {
protected:
    void TearDown() override
    {
        PrinterManager::instance().resetPrinterList({});
        DialogStageTest::TearDown();
    }
};

TEST_F(PrinterTestPageFlowTest, ARowsPrintButtonPrintsTheTestReceiptOnItsPrinter)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    PrintInfo front;
    front.connectType = QStringLiteral("1");
    front.printType = QStringLiteral("0");
    front.paperWidth = QStringLiteral("0");
    front.deviceId = QStringLiteral("P1");
    front.deviceName = QStringLiteral("Front");
    front.deviceIp = sink.address().toString();
    PrintInfo cloud;
    cloud.connectType = QStringLiteral("0");
    cloud.deviceId = QStringLiteral("P2");
    PrinterManager::instance().resetPrinterList({PrintInfo::make(front), PrintInfo::make(cloud)});

    load();
    harness->rootObject()->setProperty("pageSource", QStringLiteral("qrc:/Cashier/Debug/module/debug/pages/printer/PrinterTestPage.qml"));
    ASSERT_TRUE(shown("printerTestPage"));
    QQuickItem *netColumn = harness->find(QStringLiteral("printerColumn0"));
    ASSERT_NE(netColumn, nullptr);
    QQuickItem *row = QmlHarness::findIn(netColumn, QStringLiteral("printItem0"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(QmlHarness::findIn(row, QStringLiteral("printItemSubtitle"))
                    ->property("text").toString().contains(QStringLiteral("ip:") + sink.address().toString()));
    EXPECT_NE(QmlHarness::findIn(harness->find(QStringLiteral("printerColumn3")), QStringLiteral("printItem0")), nullptr);

    const int before = sink.connectionCount();
    ASSERT_TRUE(harness->click(QmlHarness::findIn(row, QStringLiteral("printItemPrint"))));
    // The receipt of the 58 mm network printer, in a connection of its own.
    const auto printed = [&] {
        for (int i = before; i < sink.connectionCount(); ++i)
            if (receiptWords(sink.connectionBytes(i)).contains(QStringLiteral("网口")))
                return true;
        return false;
    };
    ASSERT_TRUE(IdleClock::runPaced(clock, printed));
    QString words;
    for (int i = before; i < sink.connectionCount(); ++i)
        words += receiptWords(sink.connectionBytes(i));
    EXPECT_TRUE(words.contains(QStringLiteral("58mm"))) << words.toStdString();
}
