/*
 * Turns the RGBA pixels of a ticket picture into the bytes a printer takes. A receipt is cut into
 * slices and each slice becomes one raster chunk, while a label becomes a single chunk of setup,
 * density, bitmap and print command. The heavy steps run through ISOManager's worker pools, and
 * the services await them one after another, so output order follows picture order. Bad pixel data
 * and caught exceptions come back as error text in the result. Both paths bring the width to a
 * multiple of 8 before the picture is encoded.
 */
#include "pub/printer/pic/picture_commands.h"

#include "packages/escpos/generator.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/tspl/tspl_generator.h"
#include "pub/printer/tspl/tspl_profile.h"

#include <QBuffer>
#include <QDebug>
#include <QElapsedTimer>

#include <exception>

QString printTypeText(PrintTypeEnum kind)
{
    return kind == PrintTypeEnum::receipt ? QStringLiteral("小票") : QStringLiteral("标签");
}

// ---------------------------------------------------------------- ImageDecodeTool

std::optional<QImage> ImageDecodeTool::createImageWithARGB(const QByteArray &rgba, int width, int height)
{
    // The product is formed in qsizetype, since int could overflow for large pictures. A 576 x 100
    // picture needs exactly 230400 bytes; one byte more or less is refused, so the row copies
    // below stay inside the buffer.
    if (width < 1 || height < 1 || rgba.size() != qsizetype(width) * height * 4)
        return std::nullopt;
    QImage picture(width, height, QImage::Format_RGBA8888);
    if (picture.isNull())
        return std::nullopt;
    const int rowBytes = width * 4;
    // Rows are copied through scanLine(), so QImage's own line stride applies, and the picture
    // owns its pixels and does not depend on the caller's buffer afterwards.
    for (int y = 0; y < height; ++y)
        memcpy(picture.scanLine(y), rgba.constData() + qsizetype(y) * rowBytes, std::size_t(rowBytes));
    return picture;
}

std::optional<QImage> ImageDecodeTool::createImageWithARGB0(const Argb &argb)
{
    return createImageWithARGB(argb.rgba, argb.width, argb.height);
}

std::optional<QList<QImage>> ImageDecodeTool::decodeARGB0(const Argb &argb, int sliceLimit)
{
    const auto picture = createImageWithARGB0(argb);
    if (!picture)
        return std::nullopt;
    return decodeImage(*picture, sliceLimit);
}

QImage ImageDecodeTool::resizeImage(const QImage &picture, int height, int width)
{
    // QImage::scaled takes the width first, while this function takes the height first.
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageDecodeTool::toWidthMultipleOf8(const QImage &picture)
{
    // Integer division floors the width: 580 / 8 * 8 gives 576. A width below 8 would become 0, so
    // such a picture is returned unchanged and its width is then not a multiple of 8.
    const int width = picture.width() / 8 * 8;
    if (width == picture.width() || width < 8)
        return picture;
    return resizeImage(picture, picture.height(), width);
}

QList<QImage> ImageDecodeTool::decodeImage(const QImage &picture, int sliceLimit)
{
    const QImage adjusted = toWidthMultipleOf8(picture);
    const int w = adjusted.width();
    const int h = adjusted.height();
    if (w < 1 || h < 1)
        return {};
    // A limit below 1 turns slicing off. The pixel count is computed in 64 bits so that it cannot
    // overflow int.
    if (sliceLimit < 1 || qint64(w) * h <= sliceLimit)
        return {adjusted};
    // With 576 pixels a row and a limit of 550000 a slice gets 954 rows, so 2000 rows become
    // slices of 954, 954 and 92. A limit smaller than one row still gives one row, which keeps the
    // loop below advancing.
    const int sliceHeight = std::max(1, sliceLimit / w);
    QList<QImage> slices;
    for (int top = 0; top < h; top += sliceHeight)
        slices.append(adjusted.copy(0, top, w, std::min(sliceHeight, h - top)));
    return slices;
}

std::optional<QImage> ImageDecodeTool::createImageWithUni8List(const QByteArray &encoded)
{
    QImage picture;
    if (encoded.isEmpty() || !picture.loadFromData(encoded) || picture.isNull())
        return std::nullopt;
    return picture;
}

QByteArray ImageDecodeTool::createUint8ListWithImage(const QImage &picture)
{
    // The conversion fixes the byte order whatever format the picture had. The copy then takes
    // only width * 4 bytes of each line, so no stride padding can reach the output.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const int rowBytes = rgba.width() * 4;
    QByteArray out(qsizetype(rowBytes) * rgba.height(), Qt::Uninitialized);
    for (int y = 0; y < rgba.height(); ++y)
        memcpy(out.data() + qsizetype(y) * rowBytes, rgba.constScanLine(y), std::size_t(rowBytes));
    return out;
}

// ---------------------------------------------------------------- ISOManager

ISOManager &ISOManager::instance()
{
    static ISOManager *manager = new ISOManager; // kept until the end: its threads serve every job
    return *manager;
}

ISOManager::ISOManager()
{
    // One thread per pool makes each pool a queue that runs its work one at a time. The expiry
    // timeout of -1 keeps that thread alive while idle.
    for (auto &pool : _pools) {
        pool = std::make_unique<QThreadPool>();
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
    }
}

int ISOManager::leastBusy() const
{
    // Ties go to the lowest index. The counters may change while they are compared, which affects
    // only how evenly work is spread, since every pool can run every operation.
    int best = 0;
    for (int i = 1; i < workerCount; ++i) {
        if (_load[std::size_t(i)].load() < _load[std::size_t(best)].load())
            best = i;
    }
    return best;
}

// ---------------------------------------------------------------- ESC/POS raster

std::optional<QList<QImage>> ESCPrinterService::decodeImageFunction(Slicing slicing)
{
    // The picture and the limit travel in one struct because loadBalanceFuture passes exactly one
    // argument.
    return ImageDecodeTool::decodeARGB0(slicing.argb, slicing.sliceLimit);
}

QByteArray ESCPrinterService::decodeBytes(QImage slice)
{
    const Generator generator = Generator::empty();
    return generator.resetPic() + generator.imageRasterPic(slice);
}

QByteArray ESCPrinterService::endBytes()
{
    const Generator generator = Generator::empty();
    // The feed has to precede the cut, so that the last printed rows have moved on before the
    // paper is cut.
    QByteArray end("\x1b\x64\x03", 3);
    end += generator.cut();
    end += QByteArray("\x1b\x42\x03\x02", 4);
    return end;
}

QCoro::Task<std::expected<QList<QByteArray>, QString>> ESCPrinterService::getBytes()
{
    QElapsedTimer timer;
    timer.start();
    ISOManager &pool = ISOManager::instance();
    // Arguments of awaited calls are named: the compiler destroys some temporaries there twice.
    const Slicing slicing{{_rgba, _width, _height}, _sliceLimit};
    const auto slices = co_await pool.loadBalanceFuture(&ESCPrinterService::decodeImageFunction, slicing);
    // The empty check also protects the first() and last() calls below.
    if (!slices || slices->isEmpty())
        co_return std::unexpected(QStringLiteral("receipt picture of %1 x %2 cannot be built from %3 bytes")
                                      .arg(_width)
                                      .arg(_height)
                                      .arg(_rgba.size()));
    qDebug().noquote() << "receipt picture decoded in" << timer.elapsed() << "ms," << slices->size() << "slices of"
                       << slices->first().width() << "x" << slices->first().height();
    QList<QByteArray> chunks;
    // Each slice is awaited before the next is started, so the chunks keep the top-to-bottom order
    // of the paper.
    for (const QImage &slice : *slices)
        chunks.append(co_await pool.loadBalanceFuture(&ESCPrinterService::decodeBytes, slice));
    // The closing bytes join the last chunk, so there are as many chunks as slices and the cut
    // comes once.
    chunks.last() += endBytes();
    qDebug().noquote() << "receipt raster made in" << timer.elapsed() << "ms";
    co_return chunks;
}

// ---------------------------------------------------------------- TSPL bitmap

TscPrinterService::Bytes TscPrinterService::decodeBytes(Label label)
{
    // Standard exceptions are caught on the pool thread and returned as text, so the awaiting
    // coroutine handles them as a value.
    try {
        const QImage picture = ImageDecodeTool::toWidthMultipleOf8(label.picture);
        const PrinterDevice &d = label.device;
        TSPLGenerator generator(TSPLProfile(PrinterUtils::getTsplPaperSize(d.paperWidth), d.direction, d.offsetX, d.offsetY));
        // Bytes are appended in the order the printer runs them: the prepared setup first, PRINT
        // last.
        generator.bytes = label.setup;
        generator.addDensity();
        generator.addImage(picture);
        generator.addPrint();
        return {generator.bytes, {}};
    } catch (const std::exception &e) {
        return {{}, QString::fromUtf8(e.what())};
    }
}

QCoro::Task<std::expected<QList<QByteArray>, QString>> TscPrinterService::getBytes()
{
    ISOManager &pool = ISOManager::instance();
    const ImageDecodeTool::Argb argb{_rgba, _width, _height};
    const auto picture = co_await pool.loadBalanceFuture(&ImageDecodeTool::decodeImageFunction, argb);
    if (!picture)
        co_return std::unexpected(QStringLiteral("label picture of %1 x %2 cannot be built from %3 bytes")
                                      .arg(_width)
                                      .arg(_height)
                                      .arg(_rgba.size()));
    QByteArray setup;
    try {
        const PrinterDevice &d = _device;
        TSPLGenerator generator(TSPLProfile(PrinterUtils::getTsplPaperSize(d.paperWidth), d.direction, d.offsetX, d.offsetY));
        setup = generator.setup();
    } catch (const std::exception &e) {
        co_return std::unexpected(QString::fromUtf8(e.what()));
    }
    const Label label{*picture, _device, setup};
    const auto bytes = co_await pool.loadBalanceFuture(&TscPrinterService::decodeBytes, label);
    // Empty output without an error text also counts as a failure, so a successful result holds
    // one non-empty chunk.
    if (!bytes.error.isEmpty() || bytes.bytes.isEmpty())
        co_return std::unexpected(bytes.error.isEmpty() ? QStringLiteral("no label bytes") : bytes.error);
    co_return QList<QByteArray>{bytes.bytes};
}

// ---------------------------------------------------------------- PrinterCommandTool

QCoro::Task<std::expected<QList<QByteArray>, QString>>
PrinterCommandTool::generatePrintCmd(int height, int width, QByteArray rgba, PrinterDevice device, PrintTypeEnum kind)
{
    if (kind == PrintTypeEnum::receipt) {
        // The service lives in this coroutine's frame and getBytes() reads its members after
        // suspending, so it must be awaited here. The services take the width before the height,
        // the reverse of this function.
        ESCPrinterService service(std::move(rgba), ESCPrinterService::defaultSliceLimit, width, height);
        co_return co_await service.getBytes();
    }
    TscPrinterService service(std::move(rgba), width, height, std::move(device));
    co_return co_await service.getBytes();
}
