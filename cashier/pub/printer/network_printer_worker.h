#pragma once

#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/printer_clock.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class NetworkPrinterWorker;

// The sending side of a receiving port: a message posted to it is copied and handled in the
// receiver's thread. Empty (and sending nothing) once the receiver is gone.
struct PrinterPort {
    std::shared_ptr<ClockAnchor> anchor;
    std::function<void(const QVariant &)> receiver;

    bool send(const QVariant &message) const
    {
        if (!anchor || !receiver)
            return false;
        auto r = receiver;
        return anchor->post([r, message] { r(message); });
    }
};
Q_DECLARE_METATYPE(PrinterPort)

// The print worker of one network printer, living in its own thread. It knows nothing but the
// copied messages it receives: for each `sendData` it waits 1 s, connects to port 9100 of the
// printer (four attempts), writes the bytes, closes, and answers one `printResult`. Plain texts it
// sends are for the main thread's log.
class NetworkPrinterWorker : public QObject {
    Q_OBJECT
public:
    explicit NetworkPrinterWorker(PrinterPort mainPort);
    ~NetworkPrinterWorker() override;

    // Runs in the worker thread once it is up: sends `init` with this worker's port.
    void begin();

    static constexpr int handOverDelayMs = 1000;

private:
    void receive(const QVariant &message);
    QCoro::Task<> handleSendData(Command command);
    QCoro::Task<> escPosStep(QList<QByteArray> packages, PrinterDevice device);
    QCoro::Task<> tsplStep(QList<QByteArray> packages, PrinterDevice device);
    QCoro::Task<PosPrintResult> connectWithRetry(NetworkPrinter &printer, QString ip, QList<int> delays, QString kind);

    void sendText(const QString &text) const;
    void sendResult(bool success, const QString &message, bool socketError = false) const;

    PrinterPort _mainPort;
    std::shared_ptr<ClockAnchor> _anchor;
};
