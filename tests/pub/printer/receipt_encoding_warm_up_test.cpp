#include "event_wait.h"
#include "fake_print_flow_api.h"
#include "packages/escpos/gbk_codec.h"
#include "pub/printer/printer_manager.h"

#include <gtest/gtest.h>

namespace {

PrintInfo usbReceiptPrinter()
{
    PrintInfo p;
    p.deviceId = QStringLiteral("u1");
    p.connectType = QStringLiteral("2");
    p.windowsPrintId = QStringLiteral("XP-80C");
    p.printType = QStringLiteral("0");
    p.status = QStringLiteral("1");
    return p;
}

} // namespace

// The receipt encoder's table is built once a process, which takes a few milliseconds: the printer
// list has it built off the UI thread, so the first job of the day finds it ready.
TEST(ReceiptEncodingWarmUp, ThePrinterListBuildsTheEncoderTableBeforeAnyJob)
{
    ASSERT_FALSE(GbkCodec::isPrepared()) << "this case needs a process that has encoded nothing yet";
    FakePrintFlowApi api;
    PrinterManager manager;
    manager.resetPrinterList({usbReceiptPrinter()});
    EXPECT_TRUE(waitForEvents([] { return GbkCodec::isPrepared(); }));
    // And the table is the one the encoder uses.
    EXPECT_EQ(GbkCodec::encodeText(u"合计 €1"), QByteArray("\xba\xcf\xbc\xc6 \x80" "1"));
}
