#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_content_wrap.h"
#include "pub/printer/printer_worker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <deque>
#include <expected>
#include <memory>
#include <optional>
#include <utility>

class AppTimer;
class QThread;

// What the network and the USB print queues do the same way, on the main thread: one worker
// thread and its ports (restarted when it ends on its own), a queue of jobs printed one at a time,
// a second queue of failed jobs, a watchdog that fails a job whose result never comes, jobs too
// old to print, and the printer bytes of a job. How failed jobs are retried and reported is each
// queue's own.
class PrinterQueue : public QObject {
    Q_OBJECT
public:
    ~PrinterQueue() override;

    // The worker runs (also when it already did); false when it could not be started.
    QCoro::Task<bool> start();
    // Ends the worker for good; queued jobs stay where they are.
    QCoro::Task<> stop();
    QCoro::Task<> restart();

    QCoro::Task<> addTask(PrintContent content, PrinterDevice device);
    // Every job this queue still holds, in order: the one in flight first (when there is one),
    // then the queue, then the failed jobs. The queue is left empty and idle.
    QList<PrinterContentWrap> takeJobs();

    bool isStarted() const { return _isStarted; }
    bool isPrinting() const { return _isPrinting; }
    bool workerReady() const { return _sendPort.has_value(); }
    qsizetype queuedCount() const { return qsizetype(_taskQueue.size()); }
    qsizetype failedCount() const { return qsizetype(_printFailTaskQueue.size()); }
    const std::optional<PrinterContentWrap> &currentJob() const { return curPrintContent; }

    // The worker generation: it changes whenever the worker is replaced (the watchdog, a worker that
    // ended, a restart) and no two queues share one. A picture job carries the generation it was
    // handed out in; its outcome counts only while that is still the current one, so a job given
    // up meanwhile is not reported twice, nor its late end taken for the next job's.
    quint64 generation() const { return _generation; }
    bool isCurrent(quint64 generation) const { return generation == _generation; }

    // A job in flight this long is given up: in whole minutes, more than this.
    static constexpr int stallMinutes = 2;
    // Jobs older than this (whole minutes) are not printed any more.
    static constexpr int maxAgeMinutes = 30;

    // " flowId: <id> printerId:<id> printTime:<ms>": a job's ids in the printing logs.
    static QString jobIds(const PrintContent &content);

protected:
    // The log lines that tell the queues apart. "Named" lines are written after the queue's name
    // (logName()); the others as they are. An empty text is not logged.
    struct LogTexts {
        QString starting;         // every start()
        QString startFailed;      // named
        QString started;          // named
        QString stopped;          // every stop()
        QString jobAdded;         // named, followed by the job and the printer
        QString waitingForWorker; // named: bytes kept until the worker is ready
        QString workerEnded;      // named: the worker thread ended on its own
        QString tooOld;           // named, followed by the job: a job too old to print
    };
    PrinterQueue(LogTexts texts, QObject *parent);

    // The name of this queue's log file, and the name its named lines begin with.
    virtual QString logName() const = 0;
    virtual QString threadName() const = 0;
    // The worker object of a new worker thread, answering on `mainPort`.
    virtual PrinterWorker *newWorker(PrinterPort mainPort) = 0;

    // The named log line of a job that starts printing (after the queue's name).
    virtual QString jobStartText(const PrinterContentWrap &job) const = 0;
    // The named log line of bytes handed to the worker.
    virtual QString sendingText(const QList<QByteArray> &packages) const = 0;
    // Hands a picture job to its pipeline (with the current generation, which its outcome brings
    // back): nullopt when none is installed, else whether it took it.
    virtual std::optional<bool> runPicturePipeline(const PrinterContentWrap &job) = 0;
    // The worker has announced its port (now in _sendPort when it sent one).
    virtual void _onWorkerReady() = 0;
    virtual void _onPrintResult(const Command &command) = 0;
    // A command other than `init` and `printResult` from the worker.
    virtual void _onOtherCommand(const Command &command);
    // A plain text from the worker, after it was logged.
    virtual void _onWorkerText(const QString &text);
    // The failed jobs, once the queue is idle.
    virtual void _processFailedTasks() = 0;
    // The named log line of a reported state (after the queue's name).
    virtual QString reportText(const PrintContent &content, const QString &state) const = 0;

    void log(const QString &line) const;
    void logNamed(const QString &text) const { log(logName() + text); }

    // Decides what runs next: after queueing, after every result and after a retry delay.
    void _printTask();
    void _executePrintTask();
    // Reports "2" or "3" for a job to the server; the queue does not move on by itself.
    void _reportPrinterResult(const PrintContent &content, const QString &state);
    // The same for a queued copy: a failure is reported only when none was reported for this copy
    // before (logged otherwise). True when it was reported.
    bool _reportJob(PrinterContentWrap &job, const QString &state);
    // Sends the bytes kept while the worker was not ready yet, when there are any.
    void _sendPendingMessage();
    bool _stalled() const;
    // Whether the outcome of a picture job handed out in `generation` still counts; when the job
    // was reported already (given up by the watchdog, or its worker ended) it is logged and not.
    bool pictureResultCounts(quint64 generation, const PrintContent &content) const;
    static qint64 ageMinutes(const PrintContent &content);
    static QString text(const std::optional<QString> &v) { return v.value_or(QString()); }
    static QString number(const std::optional<qint64> &v) { return QString::number(v.value_or(-1)); }

    std::optional<PrinterPort> _sendPort;
    bool _isStarted = false;
    std::deque<PrinterContentWrap> _taskQueue;
    std::deque<PrinterContentWrap> _printFailTaskQueue;
    bool _isPrinting = false;
    qint64 _printStartMs = 0;
    std::optional<PrinterContentWrap> curPrintContent;
    // Bytes made for the job in flight while the worker is not ready yet; sent once it is.
    std::optional<std::pair<QList<QByteArray>, QString>> _pendingMessage;
    bool _retryScheduled = false;
    AppTimer *_watchdog = nullptr;

private:
    bool _sendPrintCommand(const PrinterContentWrap &job, QString &error);
    void _sendMessage(const QList<QByteArray> &packages, const PrinterDevice &device);
    void _sendData(const QList<QByteArray> &packages, const QString &deviceJson);
    void _onMessage(quint64 generation, const QVariant &message);
    void _onWorkerExit(quint64 generation);
    void _onWatchdog();

    const LogTexts _texts;
    QThread *_worker = nullptr;
    // A worker that is starting is a step in progress until it has said it is ready (or is gone):
    // a fake clock must not run ahead of a thread that has not begun.
    std::unique_ptr<PrinterStepToken> _workerStarting;
    std::shared_ptr<ClockAnchor> _mainReceivePort;
    quint64 _generation = 0;
    bool _stopping = false;
};
