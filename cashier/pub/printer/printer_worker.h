#pragma once

#include "pub/printer/command.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/printer_clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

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

// What every print worker thread does the same way: it announces its own receiving port in its
// first message, sends plain texts for the main thread's log and one `printResult` per job, and
// opens its printer with a few attempts and waits between them. It knows nothing but the copied
// messages it receives.
class PrinterWorker : public QObject {
    Q_OBJECT
public:
    ~PrinterWorker() override;

    // Runs in the worker thread once it is up: sends `init` with this worker's port.
    void begin();

protected:
    // `initText` travels with the `init` message; `unexpectedText` begins the text sent back for
    // a message a worker does not take.
    PrinterWorker(PrinterPort mainPort, QString initText, QString unexpectedText);

    // `init` from the main thread (ignored unless a worker needs it).
    virtual void onInit(const Command &command);
    // One job's bytes: its result goes back as one `printResult`.
    virtual QCoro::Task<> handleSendData(Command command) = 0;
    // The text sent back for a value that is not a `Command`.
    virtual QString unexpectedValueText(const QVariant &message) const;

    void sendText(const QString &text) const;
    void sendResult(bool success, const QString &message, bool socketError = false) const;

    using Connect = std::function<QCoro::Task<PosPrintResult>()>;
    // Calls `connect` once, then again after each of the delays while it has not succeeded, and
    // answers the last result. Before each wait it sends "打印失败!第<n>次连接" + `printerKind` +
    // "打印机异常:" + the error of the n-th failed attempt.
    QCoro::Task<PosPrintResult> connectWithRetry(Connect connect, QList<int> delays, QString printerKind);
    // connectWithRetry; when the printer stays closed, the job's result is sent as failed
    // ("打印失败!连接打印机异常:" + the last error) and the answer is false.
    QCoro::Task<bool> connectOrFail(Connect connect, QList<int> delays, QString printerKind);

    PrinterPort _mainPort;
    std::shared_ptr<ClockAnchor> _anchor;

private:
    // A message from the main thread, in the worker thread.
    void receive(const QVariant &message);

    QString _initText;
    QString _unexpectedText;
};
