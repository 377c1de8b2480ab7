#pragma once

#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/tspl/tspl_generator.h"
#include "pub/printer/usb/usb_interface.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The raw TCP connection (PrinterPortRoute::portOf: 9100) of one network receipt picture: connected on the first write,
// written in pieces, closed once the printer took the piece flagged last. Lives on the thread that
// made it.
class NetConn {
public:
    NetConn(QString address, int pieceSize = 3072);
    ~NetConn();
    NetConn(const NetConn &) = delete;
    NetConn &operator=(const NetConn &) = delete;

    static constexpr int connectTimeoutMs = 5000;
    static constexpr int disconnectWaitMs = 2000;

    // The bytes written, or 0 or minus the bytes written so far after a failed write.
    QCoro::Task<qint64> writeMultiBytes(QList<QByteArray> chunks);
    // The count of the bytes given, or -1 when no connection could be made or, for the piece
    // flagged last, when the printer did not print the picture (NetworkPrinter::takenOn, then
    // NetworkPrinter::confirmOn).
    QCoro::Task<qint64> writeBytes(QByteArray bytes, bool last);
    // True when connected; a failure says "Address already in use" only once: it is tried again
    // on any local port.
    QCoro::Task<bool> connect(bool allowRetry = true);
    QCoro::Task<bool> disconnect();

    bool isConnected() const { return _socket && _connected; }
    // The sizes of the writes made, in order (for the debug output and tests of the piece size).
    const QList<qint64> &writeSizes() const { return _writeSizes; }
    QString lastError() const { return _lastError; }

private:
    void dropState();

    QString _address;
    QPointer<QTcpSocket> _socket;
    bool _connected = false;
    std::optional<quint16> _localPort;
    int _pieceSize;
    QObject _context;
    std::shared_ptr<ClockAnchor> _anchor;
    QList<qint64> _writeSizes;
    QString _lastError;
    // While the status answer is awaited, the printer's bytes are read by that wait.
    bool _readingStatus = false;
};

// A label printer on the network, for picture labels: connected for one send and dropped.
class TsplNetworkPrinter : public TsplPrinters, public NetworkPrinter {
public:
    TsplNetworkPrinter(const TSPLProfile &profile, std::shared_ptr<ClockAnchor> anchor)
        : TsplPrinters(profile), NetworkPrinter(PaperSize::mm80(), std::move(anchor), 0)
    {
    }
};

// The sends of picture labels: network labels connect up to three times (1 s and 2 s apart) and
// go in one write; USB labels are tried twice, 800 ms apart.
class PicPrinterManager {
public:
    static PicPrinterManager &instance();

    // True once the printer took the whole label. `sent`, when given (it must outlive the call), is
    // set when the label's bytes went out on a connection, so a false answer may have printed part.
    QCoro::Task<bool> netTSPLPrinter(PrinterDevice device, TsplNetworkPrinter *printer, QList<QByteArray> chunks,
                                     bool *sent = nullptr);
    QCoro::Task<bool> usbTSPLPrinter(TsplUsbPrinters *printer, PrinterDevice device, UsbDeviceInfo info,
                                     QList<QByteArray> chunks);

    static constexpr int netConnectAttempts = 3;
    static inline const QList<int> netRetryWaitsMs = {1000, 2000, 3000};
    static inline const QList<int> usbDelaysMs = {800, 1200};

    QCoro::Task<bool> _executeWithRetry(std::function<QCoro::Task<bool>()> attempt, QList<int> delaysMs);
    QCoro::Task<PosPrintResult> _connectNetworkPrinter(TsplNetworkPrinter *printer, QString address);
    QCoro::Task<bool> _connectUsbPrinter(TsplUsbPrinters *printer, PrinterDevice device, UsbDeviceInfo info);
    QCoro::Task<bool> _executeUsbPrint(TsplUsbPrinters *printer, UsbDeviceInfo info, QList<QByteArray> chunks);
    static void _logError(const QString &message, const QString &error);

private:
    PicPrinterManager();
    QObject _context;
    std::shared_ptr<ClockAnchor> _anchor;
};
