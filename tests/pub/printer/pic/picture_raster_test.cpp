// Ticket pictures turned into printer bytes: ESC/POS raster slices for receipts and one TSPL
// bitmap for labels, from synthetic pictures, read back with PrinterDump.
#include "event_wait.h"
#include "golden_file.h"
#include "printer_dump.h"
#include "pub/printer/pic/picture_commands.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// A white picture with a black pixel in its top-left corner and a black last row.
QImage synthetic(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    picture.setPixelColor(0, 0, Qt::black);
    // The black last row marks the end of the picture, so a lost, repeated or shifted row shows up
    // in the raster.
    for (int x = 0; x < width; ++x)
        picture.setPixelColor(x, height - 1, Qt::black);
    return picture;
}

// On an error this records a test failure and returns an empty list; callers check the chunk count
// before they index into it.
QList<QByteArray> receiptChunks(const QImage &picture)
{
    const QByteArray rgba = ImageDecodeTool::createUint8ListWithImage(picture);
    PrinterDevice device;
    // The height comes before the width here, the reverse of QImage's constructor. Both are ints,
    // so the compiler does not notice a swap.
    const auto chunks = QCoro::waitFor(
        PrinterCommandTool::generatePrintCmd(picture.height(), picture.width(), rgba, device, PrintTypeEnum::receipt));
    EXPECT_TRUE(chunks.has_value()) << (chunks ? "" : chunks.error().toStdString());
    return chunks.value_or(QList<QByteArray>{});
}

// Each chunk as its commands: the raster blocks by their size, other bytes as they are.
QString summary(const QList<QByteArray> &chunks)
{
    QStringList lines;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        lines << QStringLiteral("# chunk %1 of %2, %3 bytes").arg(i + 1).arg(chunks.size()).arg(chunks.at(i).size());
        for (const PrinterDump::Item &item : PrinterDump::parseEscPos(chunks.at(i))) {
            const QString what = item.command.isEmpty() ? QStringLiteral("text \"%1\"").arg(item.text)
                                                        : item.command + QStringLiteral(": ") + item.note;
            // A raster block is cut to its first 8 bytes, the command with its mode, bytes per row
            // and row count. This keeps the pixel data out of the reference text; the pixels are
            // checked in a test of their own.
            const QString raw = item.command == QLatin1String("GS v 0") ? QString::fromLatin1(item.raw.left(8).toHex(' '))
                                                                         : QString::fromLatin1(item.raw.toHex(' '));
            lines << raw + QStringLiteral(" | ") + what;
        }
    }
    return lines.join(u'\n') + u'\n';
}

struct RasterCase {
    int width;
    int height;
    QList<QPair<int, int>> slices; // bytes per row, rows
};

} // namespace

TEST(PictureRaster, ReceiptSlicesFollowThePixelLimitAndTheWidthMultipleOf8)
{
    // The row limit comes from the width after it is cut to a multiple of 8. A width of 370
    // becomes 368 dots or 46 bytes, and 550,000 / 368 gives 1494 whole rows, where 370 would give
    // 1486. For 560 dots, 550,000 / 560 gives 982 rows, so 2000 rows split into 982 + 982 + 36.
    const QList<RasterCase> cases = {
        {560, 982, {{70, 982}}},             // 549,920 pixels: one slice
        {560, 983, {{70, 982}, {70, 1}}},    // one row more: a last slice of one row
        {440, 1250, {{55, 1250}}},           // exactly 550,000 pixels: not cut
        {370, 1495, {{46, 1494}, {46, 1}}},  // 58 mm: 368 dots wide, cut every 1494 rows
        {560, 2000, {{70, 982}, {70, 982}, {70, 36}}},
    };
    for (const RasterCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
        const QList<QByteArray> chunks = receiptChunks(synthetic(c.width, c.height));
        ASSERT_EQ(chunks.size(), c.slices.size());
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            const QList<PrinterDump::Item> items = PrinterDump::parseEscPos(chunks.at(i));
            ASSERT_GE(items.size(), 2);
            EXPECT_EQ(items.at(0).command, QStringLiteral("ESC @")) << "every chunk starts with a reset";
            EXPECT_EQ(items.at(1).command, QStringLiteral("GS v 0"));
            EXPECT_EQ(items.at(1).note, QStringLiteral("raster image %1 bytes x %2 rows")
                                            .arg(c.slices.at(i).first)
                                            .arg(c.slices.at(i).second));
            const bool last = i == chunks.size() - 1;
            EXPECT_EQ(chunks.at(i).endsWith(ESCPrinterService::endBytes()), last) << "the end bytes sit on the last chunk only";
            // The 2 is the length of the reset command. With the raster block and, on the last
            // chunk, the end bytes, it must make up the whole chunk, so stray bytes between the
            // commands fail here.
            EXPECT_EQ(chunks.at(i).size(), 2 + items.at(1).raw.size() + (last ? ESCPrinterService::endBytes().size() : 0));
        }
    }
}

TEST(PictureRaster, ReceiptOfTwoSlicesMatchesItsReference)
{
    // 983 rows is the smallest height that gives two slices at this width, so the reference covers
    // both a chunk without end bytes and one with them.
    const QList<QByteArray> chunks = receiptChunks(synthetic(560, 983));
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("printer/picture/receipt_560x983.txt"), summary(chunks)));
}

TEST(PictureRaster, BlackPixelsBecomePrintedDotsInTheirPlace)
{
    // Top-left pixel black: the first raster byte has its high bit set; the last slice's last row
    // is all black, the row before it white.
    const QList<QByteArray> chunks = receiptChunks(synthetic(560, 983));
    ASSERT_EQ(chunks.size(), 2);
    const QByteArray first = chunks.at(0);
    // The pixels start at offset 10, after 2 bytes of reset and 8 bytes of raster header. The
    // leftmost pixel of a byte is its highest bit, so a single black pixel at x = 0 gives 0x80.
    EXPECT_EQ(quint8(first.at(2 + 8)), 0x80);
    EXPECT_EQ(quint8(first.at(2 + 8 + 1)), 0x00);
    const QByteArray second = chunks.at(1);
    // The second slice holds one row of 560 / 8 = 70 bytes, the black last row, so every bit of it
    // is set.
    const QByteArray row = second.mid(2 + 8, 70);
    EXPECT_EQ(row, QByteArray(70, char(0xFF)));
    // The white row above it ends the first slice.
    EXPECT_EQ(first.mid(2 + 8 + 70 * 981, 70), QByteArray(70, char(0)));
}

TEST(PictureRaster, LabelIsOneBitmapOfTheLabelSize)
{
    // The picture made below fits this label at 8 dots per mm: 320 dots are 40 mm and 240 dots are
    // 30 mm.
    PrinterDevice device;
    device.printType = QStringLiteral("1");
    device.paperWidth = QStringLiteral("3");
    device.direction = QStringLiteral("0");
    const QImage picture = synthetic(320, 240);
    const auto chunks = QCoro::waitFor(PrinterCommandTool::generatePrintCmd(
        240, 320, ImageDecodeTool::createUint8ListWithImage(picture), device, PrintTypeEnum::label));
    ASSERT_TRUE(chunks.has_value());
    ASSERT_EQ(chunks->size(), 1);
    const QByteArray bytes = chunks->first();
    // All bytes before the bitmap command are the label's setup. The search for a second one
    // cannot match inside the raster by chance, because this picture's raster has only the values
    // 0x7F, 0xFF and 0x00.
    const qsizetype at = bytes.indexOf("BITMAP ");
    ASSERT_GE(at, 0);
    EXPECT_EQ(bytes.indexOf("BITMAP ", at + 1), -1) << "one bitmap only";
    const QString setup = QString::fromLatin1(bytes.left(at));
    EXPECT_TRUE(setup.contains(QStringLiteral("SIZE 40 mm,30 mm")) || setup.contains(QStringLiteral("SIZE 40,30"))) << setup.toStdString();
    EXPECT_TRUE(setup.contains(QStringLiteral("DENSITY 15\r\n"))) << setup.toStdString();
    // TSPL gives the bitmap's width in bytes and its height in dots: 320 / 8 = 40 bytes and 240
    // rows, so 9600 raster bytes follow the last comma.
    const QByteArray header = "BITMAP 0,0,40,240,0,";
    EXPECT_EQ(bytes.mid(at, header.size()), header);
    const QByteArray raster = bytes.mid(at + header.size(), 40 * 240);
    // TSPL bitmaps print the clear bits: the black corner is a 0 bit, white is 1.
    EXPECT_EQ(quint8(raster.at(0)), 0x7F);
    // The last row is all black, which in this polarity is 40 zero bytes. Receipts are the other
    // way round: there a black row is all 0xFF.
    EXPECT_EQ(raster.right(40), QByteArray(40, char(0)));
    // Comparing everything after the 9600 bytes also pins the raster's length, since a missing or
    // extra byte would shift this ending.
    EXPECT_EQ(bytes.mid(at + header.size() + 40 * 240), QByteArray("\r\nPRINT 1\r\n"));
}

// The width goes down, not up: 325 dots become 320, or 40 bytes, where rounding up would give 41.
TEST(PictureRaster, LabelWidthIsBroughtToAMultipleOf8)
{
    PrinterDevice device;
    device.paperWidth = QStringLiteral("3");
    const auto chunks = QCoro::waitFor(PrinterCommandTool::generatePrintCmd(
        240, 325, ImageDecodeTool::createUint8ListWithImage(synthetic(325, 240)), device, PrintTypeEnum::label));
    ASSERT_TRUE(chunks.has_value());
    EXPECT_TRUE(chunks->first().contains("BITMAP 0,0,40,240,0,"));
}

TEST(PictureRaster, BytesThatDoNotMatchTheSizeAreAnErrorNotAPicture)
{
    PrinterDevice device;
    for (const PrintTypeEnum kind : {PrintTypeEnum::receipt, PrintTypeEnum::label}) {
        // A picture of 10 x 10 pixels at 4 bytes each needs 400 bytes, so this buffer is one byte
        // short.
        const auto chunks = QCoro::waitFor(PrinterCommandTool::generatePrintCmd(10, 10, QByteArray(399, '\xff'), device, kind));
        EXPECT_FALSE(chunks.has_value());
    }
    EXPECT_FALSE(ImageDecodeTool::createImageWithUni8List(QByteArray("not a png")).has_value());
}

TEST(PictureRaster, PoolRunsGoToTheLeastBusyWorker)
{
    ISOManager &pool = ISOManager::instance();
    // Four runs at once land on four workers: each worker holds one.
    std::atomic<int> started{0};
    // The function below has no captures and can reach the counter and the flag only through
    // statics. Statics keep their values when the test is repeated in one process, so both are set
    // again before the runs start.
    static std::atomic<int> *startedRef;
    static std::atomic<bool> release;
    startedRef = &started;
    release = false;
    // The plus sign turns the lambda into a plain function pointer, which works only as long as it
    // captures nothing.
    auto op = +[](int v) {
        startedRef->fetch_add(1);
        // A run holds its worker until the release. A second run given to the same worker could
        // not start, so the counter reaches the number of workers only when every worker has one
        // run.
        while (!release.load())
            QThread::msleep(1);
        return v * 2;
    };
    std::vector<QCoro::Task<int>> runs;
    for (int i = 0; i < ISOManager::workerCount; ++i)
        runs.push_back(pool.loadBalanceFuture(op, i));
    ASSERT_TRUE(waitForEvents([&] { return started.load() == ISOManager::workerCount; }, 10000))
        << "a worker holds a second run while another is idle";
    for (int w = 0; w < ISOManager::workerCount; ++w)
        EXPECT_EQ(pool.runsInProgress(w), 1);
    // This must come before the waits below, because no run returns until the flag is set.
    release = true;
    int sum = 0;
    // A QCoro task can be moved but not copied, so each one is moved out of the vector to be
    // awaited.
    for (auto &run : runs)
        sum += QCoro::waitFor(std::move(run));
    EXPECT_EQ(sum, 2 * (0 + 1 + 2 + 3));
}
