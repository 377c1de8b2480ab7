// Picture jobs of USB printers through the pipeline: the receipt goes to the USB channel as
// raster in one write per slice, and its outcome reaches the USB queue, which reports it.
#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "print_job_builder.h"
#include "printer_clock_pump.h"
#include "printer_dump.h"
#include "pub/printer/pic/picture_print_pipeline.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/usb/usb_printer_channel.h"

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

} // namespace

TEST(PictureUsbRoute, ReceiptIsWrittenAsRasterAndReportedByTheUsbQueue)
{
    struct Case {
        const char *name;
        bool accepts;
        int failingWrite;
        int extraRows; // a long receipt goes in one write per slice
        const char *status;
    };
    const Case cases[] = {{"printer takes the bytes", true, -1, 0, "2"},
                          {"every write fails", false, -1, 0, "3"},
                          {"one slice of a long receipt is not taken", true, 1, 40, "3"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        FakePrintFlowApi api;
        RecordingChannel channel;
        channel.accepts = c.accepts;
        channel.failingWrite = c.failingWrite;
        QuarnelChannel::install(&channel);
        PicturePrintPipeline::install();
        QStringList announced;
        QObject listener;
        QObject::connect(&PrintCompleteNotifier::instance(), &PrintCompleteNotifier::printCompleteStream, &listener,
                         [&](const QString &flow) { announced << flow; });

        PrinterDevice device;
        device.connectType = QStringLiteral("2");
        device.printType = QStringLiteral("0");
        device.contentType = QStringLiteral("2");
        device.windowsPrintName = QStringLiteral("Receipt 1"); // no USB ids: the name alone routes it
        device.paperWidth = QStringLiteral("0");                // 58 mm: 370 dots drawn, 368 printed
        PrintContent content = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}});
        for (int row = 0; row < c.extraRows; ++row)
            content.contentList.append({text(QStringLiteral("小炒肉 %1").arg(row), QStringLiteral("x1"))});
        content.flowId = QStringLiteral("f-usb-pic");
        content.printId = QStringLiteral("p-usb-pic");
        content.printTime = AppClock::currentMSecsSinceEpoch();
        PicturePrintPipeline::addReceiptPrinterTask(device, content);
        ASSERT_TRUE(PrinterClockPump::runPaced(clock, [&] { return !announced.isEmpty(); }));
        EXPECT_EQ(announced, QStringList{QStringLiteral("f-usb-pic")});
        EXPECT_EQ(api.statusesOf(QStringLiteral("f-usb-pic")), QStringList{QString::fromLatin1(c.status)});
        const QList<QByteArray> writes = channel.writes();
        if (c.failingWrite >= 0) {
            EXPECT_GE(writes.size(), 2) << "the other slices were taken";
        } else if (c.accepts) {
            ASSERT_EQ(writes.size(), 1) << "a small receipt goes in one write";
            const QList<PrinterDump::Item> items = PrinterDump::parseEscPos(writes.first());
            ASSERT_GE(items.size(), 2);
            EXPECT_EQ(items.at(0).command, QStringLiteral("ESC @"));
            EXPECT_TRUE(items.at(1).note.startsWith(QStringLiteral("raster image 46 bytes x "))) << items.at(1).note.toStdString();
        }
        QuarnelChannel::install(nullptr);
    }
}
