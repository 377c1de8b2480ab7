#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/pic/picture_generator.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// Prints jobs of picture printers: the job's ticket is drawn as a picture off screen, turned into
// raster bytes in the worker pool (ESC/POS for receipts, a TSPL bitmap for labels), sent over USB,
// the network or the built-in route, and its outcome goes back to the printer's queue. Every job
// ends with its flow id announced and its generator slot freed, also when it fails.
class PicturePrintPipeline {
public:
    // Starts the generator, takes its results, and becomes the picture route of the network and
    // USB queues. Calling it again changes nothing.
    static void install();

    // Queue the job's picture; the outcome reaches the printer's queue later, with the queue's
    // `generation` it was handed out in (0 for a print no queue waits for).
    static void addReceiptPrinterTask(PrinterDevice device, PrintContent content, quint64 generation = 0);
    static void addLabelPrinterTask(PrinterDevice device, PrintContent content, quint64 generation = 0);

    // The width of a receipt picture: 560 on 80 mm paper, 370 on 58 mm.
    static int receiptWidth(const QString &paperWidth);

    // The one consumer of the generator's results.
    static QCoro::Task<> _onPictureGenerated(PicGenerateResultPtr result);
    // The picture's RGBA bytes (in a pool worker); none when it has no pixels.
    static std::optional<QByteArray> _processImageInIsolate(QImage picture);
    // Reports "3" to the queue of the printer's connection kind (network or USB; others none).
    static void _reportPrintFail(const PrintContent &content, const PrinterDevice &device, quint64 generation);

    enum class Route { usb, network, builtIn, none };
    // Where a picture goes: by the printer's connection kind, network or USB; a printer of another
    // kind by its USB identity, then its address, else the built-in printer (receipts only).
    static Route routeOf(const PrinterDevice &device, PrintTypeEnum kind);

private:
    static QCoro::Task<> sendReceipt(Route route, QList<QByteArray> chunks, PrinterDevice device, PrintContent content,
                                     quint64 generation);
    static QCoro::Task<> sendLabel(Route route, QList<QByteArray> chunks, PrinterDevice device, PrintContent content,
                                   quint64 generation);
};
