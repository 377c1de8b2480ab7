// Picture jobs of USB printers through the pipeline: the receipt goes to the USB channel as
// raster in one write per slice, and its outcome reaches the USB queue, which reports it.
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_dump.h"
#include "pub/printer/pic/picture_print_pipeline.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/printer/usb/usb_printer_manager.h"

#include <gtest/gtest.h>

#include <mutex>

using namespace PrintJobBuilder;

namespace {

class RecordingChannel final : public QuarnelChannel {
public:
    bool accepts = true;
    // The index of the one write that fails (-1: none).
    int failingWrite = -1;
    int connect(quint64, const QString &name) override { return name == QLatin1String("Receipt 1") ? 1 : 0; }
    int write(quint64, const QByteArray &data) override
    {
        std::lock_guard lock(_mutex);
        if (!accepts || _tries++ == failingWrite)
            return 0;
        _writes.append(data);
        return 1;
    }
    QList<QVariantMap> getUSBDeviceList() override { return {}; }
    int close(quint64) override { return 1; }
    QList<QByteArray> writes()
    {
        std::lock_guard lock(_mutex);
        return _writes;
    }

private:
    std::mutex _mutex;
    QList<QByteArray> _writes;
    int _tries = 0;
};

struct UsbOutcome {
    QStringList announced;
    QStringList statuses;
};

// One receipt picture (with `extraRows` more goods rows) through the pipeline to the channel.
UsbOutcome printUsbReceipt(RecordingChannel &channel, int extraRows = 0)
{
    FakeClock clock;
    FakePrintFlowApi api;
    QuarnelChannel::install(&channel);
    PicturePrintPipeline::install();
    UsbOutcome out;
    QObject listener;
    QObject::connect(&PrintCompleteNotifier::instance(), &PrintCompleteNotifier::printCompleteStream, &listener,
                     [&](const QString &flow) { out.announced << flow; });

    PrinterDevice device;
    device.connectType = QStringLiteral("2");
    device.printType = QStringLiteral("0");
    device.contentType = QStringLiteral("2");
    device.windowsPrintName = QStringLiteral("Receipt 1"); // no USB ids: the name alone routes it
    device.paperWidth = QStringLiteral("0");                // 58 mm: 370 dots drawn, 368 printed
    PrintContent content = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}});
    for (int row = 0; row < extraRows; ++row)
        content.contentList.append({text(QStringLiteral("小炒肉 %1").arg(row), QStringLiteral("x1"))});
    content.flowId = QStringLiteral("f-usb-pic");
    content.printId = QStringLiteral("p-usb-pic");
    content.printTime = AppClock::currentMSecsSinceEpoch();
    // As the USB queue hands a job out: its outcome comes back with the queue's generation.
    PicturePrintPipeline::addReceiptPrinterTask(device, content, USBPrinterManager::instance().generation());
    EXPECT_TRUE(IdleClock::runPaced(clock, [&] { return !out.announced.isEmpty(); }));
    out.statuses = api.statusesOf(QStringLiteral("f-usb-pic"));
    QuarnelChannel::install(nullptr);
    return out;
}

} // namespace

TEST(PictureUsbRoute, ReceiptIsWrittenAsRasterAndReportedByTheUsbQueue)
{
    for (const bool accepts : {true, false}) {
        SCOPED_TRACE(accepts ? "printer takes the bytes" : "every write fails");
        RecordingChannel channel;
        channel.accepts = accepts;
        const UsbOutcome out = printUsbReceipt(channel);
        EXPECT_EQ(out.announced, QStringList{QStringLiteral("f-usb-pic")});
        EXPECT_EQ(out.statuses, QStringList{accepts ? QStringLiteral("2") : QStringLiteral("3")});
        if (accepts) {
            const QList<QByteArray> writes = channel.writes();
            ASSERT_EQ(writes.size(), 1) << "a small receipt goes in one write";
            const QList<PrinterDump::Item> items = PrinterDump::parseEscPos(writes.first());
            ASSERT_GE(items.size(), 2);
            EXPECT_EQ(items.at(0).command, QStringLiteral("ESC @"));
            EXPECT_TRUE(items.at(1).note.startsWith(QStringLiteral("raster image 46 bytes x "))) << items.at(1).note.toStdString();
        }
    }
}

// A receipt taller than one slice of the picture goes in one write per slice: one write the
// printer does not take fails the job, though the others were taken.
TEST(PictureUsbRoute, ReceiptWithOneWriteNotTakenIsReportedFailed)
{
    RecordingChannel channel;
    channel.failingWrite = 1;
    const UsbOutcome out = printUsbReceipt(channel, 60);
    EXPECT_EQ(out.announced, QStringList{QStringLiteral("f-usb-pic")});
    EXPECT_EQ(out.statuses, QStringList{QStringLiteral("3")});
    EXPECT_GE(channel.writes().size(), 1) << "the other slices were taken";
}
