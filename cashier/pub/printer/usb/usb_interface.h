#pragma once

#include "packages/escpos/generator.h"
#include "packages/escpos/pos_styles.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/tspl/tspl_generator.h"
#include "pub/printer/tspl/tspl_profile.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>

// The argument of a connection check: the printer's name.
struct UsbDeviceInfo {
    QString windowsPrintName;
};

// The USB transport of a printer object: it talks to the installed USB printer channel through a
// session of its own. Every call may block on the device, so on the UI thread it runs on a pool
// thread and is awaited; on a worker thread it runs in place.
class USBInterface {
public:
    USBInterface();
    virtual ~USBInterface();
    USBInterface(const USBInterface &) = delete;
    USBInterface &operator=(const USBInterface &) = delete;

    // Opens the printer by its name; the ids and the serial travel along but do not select it.
    QCoro::Task<PosPrintResult> connect(qint64 vendorId, qint64 productId, QString name, QString deviceSn);
    QCoro::Task<bool> checkDeviceConn(UsbDeviceInfo info);
    // The number of bytes given when all were written, else 0.
    QCoro::Task<qint64> writeBytes(QByteArray bytes);
    // One write of all the lists joined; `chunkSize` does not split it.
    QCoro::Task<qint64> writeMultiBytes(QList<QByteArray> bytes, int chunkSize = 0);
    // Picture rows: one write when `chunkSize` is below 1 or not below the total, otherwise one
    // write per list; the sum of the lengths of the lists written.
    QCoro::Task<qint64> writeMultiBytesPic(QList<QByteArray> bytes, int chunkSize);
    QCoro::Task<QList<QVariantMap>> getUSBDeviceList();
    QCoro::Task<bool> write(QByteArray bytes);
    QCoro::Task<bool> disconnect();

    quint64 session() const { return _session; }

    // Runs a blocking channel call: on a pool thread when called on the UI thread.
    static QCoro::Task<int> runBlocking(std::function<int()> call);

private:
    quint64 _session;
};

// A receipt printer on USB.
class EscPosUsbPrinter : public USBInterface {
public:
    explicit EscPosUsbPrinter(PaperSize paperSize, int spaceBetweenRows = 0);
    // A printer on 58 mm paper, for reading the device list.
    static EscPosUsbPrinter *build();

    const Generator &generator() const { return _generator; }
    QByteArray drawerCmd() const { return _generator.drawer(); }
    // ESC @.
    static QByteArray initCommand() { return QByteArray("\x1b\x40", 2); }

    // Pieces of a receipt composed by hand: `image` writes at once, `cut` appends the cut and
    // writes the buffer in chunks.
    QCoro::Task<bool> image(QImage picture);
    QCoro::Task<bool> cut();
    QByteArray buffer;
    int chunkSize = 3072;

private:
    PaperSize _paperSize;
    Generator _generator;
};

// A label printer on USB.
class TsplUsbPrinters : public TsplPrinters, public USBInterface {
public:
    explicit TsplUsbPrinters(const TSPLProfile &profile) : TsplPrinters(profile) {}
};
