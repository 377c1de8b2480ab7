#pragma once

#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_clock.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <array>
#include <atomic>
#include <expected>
#include <memory>
#include <optional>

// The kind of a ticket picture; its text is what the print log lines quote.
enum class PrintTypeEnum { receipt, label };
QString printTypeText(PrintTypeEnum kind);

// Operations on ticket pictures and their RGBA bytes (4 bytes a pixel: red, green, blue, alpha;
// rows from the top, no padding). None keeps state; all are safe in any thread.
class ImageDecodeTool {
public:
    // A picture of width x height from RGBA bytes; none when the byte count does not match.
    static std::optional<QImage> createImageWithARGB(const QByteArray &rgba, int width, int height);
    struct Argb {
        QByteArray rgba;
        int width = 0;
        int height = 0;
    };
    static std::optional<QImage> createImageWithARGB0(const Argb &argb);
    // Built and cut into raster slices (see decodeImage).
    static std::optional<QList<QImage>> decodeARGB0(const Argb &argb, int sliceLimit);
    static std::optional<QImage> decodeImageFunction(Argb argb) { return createImageWithARGB0(argb); }
    // The picture brought to a width that is a multiple of 8 (scaled, height kept), then cut into
    // slices of at most `sliceLimit` pixels each, full width, top to bottom.
    static QList<QImage> decodeImage(const QImage &picture, int sliceLimit);
    static QImage resizeImage(const QImage &picture, int height, int width);
    // Width floored to a multiple of 8 (scaled when it changes).
    static QImage toWidthMultipleOf8(const QImage &picture);
    // Decodes PNG (or another format Qt reads); none when the bytes are not a picture.
    static std::optional<QImage> createImageWithUni8List(const QByteArray &encoded);
    // A fresh copy of the picture's pixels as RGBA bytes.
    static QByteArray createUint8ListWithImage(const QImage &picture);
};

// A pool of four worker threads for picture work. Each run goes to the worker with the fewest
// runs in progress; arguments and results are copied. Made on first use, kept to the end.
class ISOManager {
public:
    static ISOManager &instance();
    static constexpr int workerCount = 4;

    // Runs the top-level operation on a worker and resumes the caller with its result on the
    // caller's thread. Counts as a busy printer step while it runs (tests move fake clocks on it).
    template<typename R, typename A>
    QCoro::Task<R> loadBalanceFuture(R (*operation)(A), A argument)
    {
        const int index = leastBusy();
        std::atomic<int> *load = &_load[std::size_t(index)];
        load->fetch_add(1);
        PrinterBusyStep busy;
        QFuture<R> future = QtConcurrent::run(_pools[std::size_t(index)].get(), [operation, argument, load]() -> R {
            struct Done {
                std::atomic<int> *load;
                ~Done() { load->fetch_sub(1); }
            } done{load};
            return operation(argument);
        });
        co_return co_await future;
    }

    int runsInProgress(int worker) const { return _load[std::size_t(worker)].load(); }

private:
    ISOManager();
    int leastBusy() const;
    std::array<std::unique_ptr<QThreadPool>, workerCount> _pools;
    std::array<std::atomic<int>, workerCount> _load{};
};

// A receipt picture as ESC/POS raster: one chunk per slice of at most `sliceLimit` pixels, each
// starting with ESC @; the last one ends with the feed, the cut and the closing bytes.
class ESCPrinterService {
public:
    ESCPrinterService(QByteArray rgba, int sliceLimit, int width, int height)
        : _rgba(std::move(rgba)), _sliceLimit(sliceLimit), _width(width), _height(height)
    {
    }
    static constexpr int defaultSliceLimit = 550000;

    QCoro::Task<std::expected<QList<QByteArray>, QString>> getBytes();

    struct Slicing {
        ImageDecodeTool::Argb argb;
        int sliceLimit = defaultSliceLimit;
    };
    static std::optional<QList<QImage>> decodeImageFunction(Slicing slicing);
    // One slice's chunk: ESC @ and the GS v 0 block.
    static QByteArray decodeBytes(QImage slice);
    // What follows the last slice: feed 3 lines, full cut, ESC B 3 2.
    static QByteArray endBytes();

private:
    QByteArray _rgba;
    int _sliceLimit;
    int _width;
    int _height;
};

// A label picture as TSPL: the label setup, DENSITY 15, one BITMAP and PRINT 1, in one chunk.
class TscPrinterService {
public:
    TscPrinterService(QByteArray rgba, int width, int height, PrinterDevice device)
        : _rgba(std::move(rgba)), _width(width), _height(height), _device(std::move(device))
    {
    }

    QCoro::Task<std::expected<QList<QByteArray>, QString>> getBytes();

    // The label setup lines are made on the calling thread (they use the shared TSPL cursor);
    // the pool adds the density, the bitmap and PRINT.
    struct Label {
        QImage picture;
        PrinterDevice device;
        QByteArray setup;
    };
    // The label's bytes, or the error text when they cannot be made.
    struct Bytes {
        QByteArray bytes;
        QString error;
    };
    static Bytes decodeBytes(Label label);

private:
    QByteArray _rgba;
    int _width;
    int _height;
    PrinterDevice _device;
};

class PrinterCommandTool {
public:
    // The printer bytes of a ticket picture by its kind; the error text when they cannot be made.
    static QCoro::Task<std::expected<QList<QByteArray>, QString>>
    generatePrintCmd(int height, int width, QByteArray rgba, PrinterDevice device, PrintTypeEnum kind);
};
