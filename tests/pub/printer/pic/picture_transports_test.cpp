// The transports of picture jobs on the printer sink and a fake USB channel, with the fake clock:
// network receipts in 3072-byte pieces, network labels after refused connects, USB labels tried
// again after 800 ms.
#include "fake_clock.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/printer/pic/picture_transports.h"
#include "pub/printer/printer_status.h"
#include "pub/printer/usb/usb_printer_channel.h"

#include <gtest/gtest.h>

using IdleClock::run;

namespace {

// Moves the fake clock on until the task is ready or maxMs of fake time has passed, then takes its
// result. The task is moved from, so it can be finished only once.
template<typename T>
T finish(FakeClock &clock, QCoro::Task<T> &task, qint64 maxMs = 20000)
{
    EXPECT_TRUE(run(clock, maxMs, [&] { return task.isReady(); })) << "the send never ended";
    return QCoro::waitFor(std::move(task));
}

// A USB channel whose first `failures` writes fail; it notes the fake time of every write.
class FlakyChannel final : public QuarnelChannel {
public:
    FlakyChannel(FakeClock &clock, int failures) : _clock(clock), _failures(failures) {}
    QList<qint64> writeTimes;
    QByteArray written;
    // Only this one name connects; a device with another name never gets as far as a write.
    int connect(quint64, const QString &name) override { return name == QLatin1String("Label 1") ? 1 : 0; }
    int write(quint64, const QByteArray &data) override
    {
        // The time is noted before the outcome is decided, so failed writes are listed too.
        writeTimes.append(_clock.monotonicMs());
        // The count goes down on every write. With one failure the first write sees 1 and fails,
        // and the second sees 0 and is taken; below zero all later writes are taken as well.
        if (_failures-- > 0)
            return 0;
        written += data;
        return 1;
    }
    QList<QVariantMap> getUSBDeviceList() override { return {}; }
    int close(quint64) override { return 1; }

private:
    FakeClock &_clock;
    int _failures;
};

} // namespace

TEST(PictureTransports, NetworkReceiptGoesInPiecesAndTheConnectionCloses)
{
    struct Case {
        QList<qsizetype> chunks;
        QList<qint64> writes;
    };
    // 7000 bytes make 3072 + 3072 + 856. In the last case the total of 6000 is above the piece
    // size, so the chunks are not joined: 2000 goes as it is, then 4000 as 3072 + 928. A new chunk
    // does not fill up the piece before it.
    const QList<Case> cases = {
        {{7000}, {3072, 3072, 856}},
        {{3000}, {3000}},                 // not above the piece size: one write
        {{1000, 2072}, {3072}},           // the total fits: joined in one write
        {{2000, 4000}, {2000, 3072, 928}}, // chunks are written in turn, long ones in pieces
    };
    for (const Case &c : cases) {
        FakeClock clock;
        PrinterSink sink;
        ASSERT_TRUE(sink.listenOnFreeLoopback());
        NetConn conn(sink.address().toString(), 3072);
        QList<QByteArray> chunks;
        QByteArray all;
        for (qsizetype n : c.chunks) {
            // Each chunk has its own letter, a, b and so on, so chunks sent in the wrong order
            // change the bytes the sink receives.
            chunks.append(QByteArray(n, char('a' + chunks.size())));
            all += chunks.last();
        }
        auto sending = conn.writeMultiBytes(chunks);
        // The returned count covers the picture's bytes only; the status request sent after them
        // is not in it.
        EXPECT_EQ(finish(clock, sending), all.size());
        EXPECT_EQ(conn.writeSizes(), c.writes);
        // The test never closes the connection, so the send itself must have done so before its
        // task ended.
        EXPECT_FALSE(conn.isConnected());
        ASSERT_TRUE(sink.waitForClosed(1));
        EXPECT_EQ(sink.connectionCount(), 1);
        EXPECT_EQ(sink.connectionBytes(0), all + PrinterStatus::escPosRequest()) << "then the status request";
    }
}

TEST(PictureTransports, NetworkReceiptToAPrinterThatIsDownCountsNothing)
{
    FakeClock clock;
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    // The sink listens first so that it has a real address, and only then starts to refuse
    // connections.
    sink.refuse();
    NetConn conn(sink.address().toString(), 3072);
    auto sending = conn.writeMultiBytes({QByteArray(7000, 'x')});
    // Any count below 1 means failure, so the exact value is left open.
    EXPECT_LT(finish(clock, sending), 1);
    EXPECT_TRUE(conn.lastError().contains(sink.address().toString()));
}

// A picture counts as printed when the printer says so: on its answer to the status request that
// follows the picture, or, from a printer that never answered one, once it acknowledged every byte.
// One that accepts the connection and reads nothing fails the picture after the stall limit, its
// connection reset; one that answers paper out fails it at once.
TEST(PictureTransports, NetworkPicturesArePrintedOnlyWhenThePrinterTookThem)
{
    struct Case {
        bool label;
        bool reads;
        std::optional<QByteArray> answer;
        bool printed;
    };
    // Built from a count and a character, because a string literal would end at its zero byte and
    // give an empty array.
    const QByteArray ready(1, '\x00');
    // Each kind of job is run against a printer that reads but never answers, one that never
    // reads, one that answers ready and one that answers paper out. The paper-out byte depends on
    // the language: 0x0c for receipts, 0x04 for labels.
    const QList<Case> cases = {
        {false, true, std::nullopt, true}, {false, false, std::nullopt, false},
        {true, true, std::nullopt, true},  {true, false, std::nullopt, false},
        {false, true, ready, true},        {false, true, QByteArray(1, '\x0c'), false},
        {true, true, ready, true},         {true, true, QByteArray(1, '\x04'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label ? "label" : "receipt") + (c.reads ? ", printer reads" : ", printer never reads")
                     + (c.answer ? ", answers " + c.answer->toHex().toStdString() : ", never answers"));
        // Whether a printer has answered before decides how its silence is judged, so the answers
        // seen in earlier cases must not reach this one.
        PrinterStatus::forgetAll();
        FakeClock clock;
        PrinterSink sink;
        ASSERT_TRUE(sink.listenOnFreeLoopback());
        if (!c.reads)
            sink.hang();
        sink.answerStatus(c.answer);
        // Far more than a printer that reads nothing acknowledges, far less than the system buffers.
        const QByteArray picture(40000, 'p');
        bool printed = false;
        bool sent = false;
        if (c.label) {
            PrinterDevice device;
            device.deviceIp = sink.address().toString();
            QObject context;
            auto anchor = std::make_shared<ClockAnchor>(&context);
            {
                TsplNetworkPrinter printer(TSPLProfile(TSPlPaperSize::mm40x60()), anchor);
                // The label route reports through the last argument that the bytes went out,
                // separately from whether the label was printed. The receipt route has no such
                // flag, so there it is read from the list of writes.
                auto sending = PicPrinterManager::instance().netTSPLPrinter(device, &printer, {picture}, &sent);
                printed = finish(clock, sending, 120000);
            }
            anchor->clear();
        } else {
            NetConn conn(sink.address().toString(), 3072);
            auto sending = conn.writeMultiBytes({picture});
            const qint64 count = finish(clock, sending, 120000);
            printed = count >= 1;
            sent = !conn.writeSizes().isEmpty();
            // 40000 bytes are 13 pieces of 3072 and a last one of 64. A printed receipt counts all
            // of the bytes, while a failed one must stay below 1 however many pieces were written.
            if (c.printed) {
                EXPECT_EQ(count, picture.size());
            } else {
                EXPECT_LT(count, 1) << "minus the pieces written before the last one";
            }
            EXPECT_FALSE(conn.isConnected());
        }
        EXPECT_EQ(printed, c.printed);
        EXPECT_TRUE(sent) << "the connection was made and the bytes went out";
        EXPECT_EQ(sink.connectionCount(), 1);
        const QByteArray request = c.label ? PrinterStatus::tsplRequest() : PrinterStatus::escPosRequest();
        if (c.reads) {
            ASSERT_TRUE(sink.waitForBytes(picture.size() + request.size()));
            EXPECT_EQ(sink.allBytes(), picture + request) << "the picture, then the status request";
            // This holds for the paper-out cases and for the silent printer too: neither has to
            // wait for the stall limit.
            EXPECT_LT(clock.monotonicMs(), NetworkPrinter::stallTimeoutMs);
        } else {
            EXPECT_GE(clock.monotonicMs(), NetworkPrinter::stallTimeoutMs) << "failed only after the stall limit";
            EXPECT_TRUE(sink.waitForHungClosed(1)) << "the connection is reset, so the printer can take the next one";
        }
    }
}

TEST(PictureTransports, NetworkLabelPrintsAfterTwoRefusedConnects)
{
    FakeClock clock;
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.refuse();
    PrinterDevice device;
    device.deviceIp = sink.address().toString();
    QObject context;
    auto anchor = std::make_shared<ClockAnchor>(&context);
    TsplNetworkPrinter printer(TSPLProfile(TSPlPaperSize::mm40x30()), anchor);
    // Cutting after 10 bytes splits the SIZE command after its first measure, so the printer gets
    // a usable label only if the chunks arrive joined and in order.
    const QByteArray label = "SIZE 40 mm,30 mm\r\nBITMAP 0,0,1,1,0,\xff\r\nPRINT 1\r\n";
    auto sending = PicPrinterManager::instance().netTSPLPrinter(device, &printer, {label.left(10), label.mid(10)});
    // Refused at 0 and at 1 s; the printer is back before the third try at 3 s.
    ASSERT_TRUE(run(clock, 2000));
    EXPECT_FALSE(sending.isReady());
    EXPECT_EQ(sink.connectionCount(), 0);
    // From here on the sink accepts connections again, and it will answer the status request as a
    // ready printer.
    sink.capture();
    sink.answerStatus(QByteArray(1, '\x00'));
    const qint64 before = clock.monotonicMs();
    EXPECT_TRUE(finish(clock, sending));
    EXPECT_GE(clock.monotonicMs(), 3000);
    // About 2000 ms have passed when the printer comes back and the third try is due at 3000, so
    // 1000 ms remain; the other 100 are slack for the clock's steps.
    EXPECT_LE(clock.monotonicMs() - before, 1100);
    // The 3 extra bytes are the status request that follows the label.
    ASSERT_TRUE(sink.waitForBytes(label.size() + 3));
    EXPECT_EQ(sink.allBytes(), label + PrinterStatus::tsplRequest()) << "the chunks go joined in one send";
    anchor->clear();
}

TEST(PictureTransports, NetworkLabelGivesUpAfterThreeConnects)
{
    FakeClock clock;
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.refuse();
    PrinterDevice device;
    device.deviceIp = sink.address().toString();
    QObject context;
    auto anchor = std::make_shared<ClockAnchor>(&context);
    TsplNetworkPrinter printer(TSPLProfile(TSPlPaperSize::mm40x30()), anchor);
    // The sink keeps refusing, so the send has to end by itself: finish() fails the test if it is
    // still trying after 20 s of fake time.
    auto sending = PicPrinterManager::instance().netTSPLPrinter(device, &printer, {QByteArray("PRINT 1\r\n")});
    EXPECT_FALSE(finish(clock, sending));
    EXPECT_GE(clock.monotonicMs(), 3000) << "waits of 1 s and 2 s between the three connects";
    anchor->clear();
}

TEST(PictureTransports, UsbLabelIsTriedOnceMoreAfter800Ms)
{
    struct Case {
        int failures;
        bool printed;
        QList<qint64> writeTimes;
    };
    // No failure gives one write at 0. One failure gives a second write at 800 ms, which is taken.
    // With two failures both writes fail and the job ends there, without a third try at 1600 ms.
    const QList<Case> cases = {{0, true, {0}}, {1, true, {0, 800}}, {2, false, {0, 800}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failures);
        FakeClock clock;
        FlakyChannel channel(clock, c.failures);
        // The installed channel is a local of this loop pass, so it is taken out again at the end
        // of the pass, before it is destroyed.
        QuarnelChannel::install(&channel);
        PrinterDevice device;
        device.windowsPrintName = QStringLiteral("Label 1");
        device.connectType = QStringLiteral("2");
        TsplUsbPrinters printer{TSPLProfile(TSPlPaperSize::mm40x30())};
        auto sending = PicPrinterManager::instance().usbTSPLPrinter(&printer, device, UsbDeviceInfo{device.windowsPrintName},
                                                                   {QByteArray("SIZE 40 mm,30 mm\r\n"), QByteArray("PRINT 1\r\n")});
        EXPECT_EQ(finish(clock, sending), c.printed);
        // The job has two chunks, yet a successful first try lists a single write, so the chunks
        // go to the channel joined.
        EXPECT_EQ(channel.writeTimes, c.writeTimes);
        if (c.printed) {
            EXPECT_EQ(channel.written, QByteArray("SIZE 40 mm,30 mm\r\nPRINT 1\r\n"));
        }
        QuarnelChannel::install(nullptr);
    }
}
