#pragma once

#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_worker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

// The print worker of one network printer, living in its own thread. It knows nothing but the
// copied messages it receives: for each `sendData` it waits 1 s, connects to port 9100 of the
// printer (four attempts), writes the bytes, asks the printer for its status, closes, and answers
// one `printResult`. A job counts as printed on the printer's answer; a printer that has never
// answered keeps the older rule (printed once it acknowledged every byte). Plain texts it sends are
// for the main thread's log.
class NetworkPrinterWorker : public PrinterWorker {
    Q_OBJECT
public:
    explicit NetworkPrinterWorker(PrinterPort mainPort);

    static constexpr int handOverDelayMs = 1000;

private:
    QCoro::Task<> handleSendData(Command command) override;
    // Connects (ESC/POS: waits of 500, 1000 and 1500 ms between the attempts; TSPL: 500, 700 and
    // 900 ms), writes the job and closes.
    QCoro::Task<> printStep(QList<QByteArray> packages, PrinterDevice device);
};
