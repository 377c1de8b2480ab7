#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer_worker.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_content_wrap.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QThread;
class AppTimer;

// The print queue of one network printer, on the main thread, with its worker thread. Prints one
// job at a time, keeps failed jobs in a second queue retried with growing delays when the first
// falls idle, and reports every outcome ("2" printed, "3" failed) to the server.
class PrinterTask : public QObject {
    Q_OBJECT
public:
    // Starts the worker at once.
    explicit PrinterTask(QString deviceIp, QObject *parent = nullptr);
    ~PrinterTask() override;

    // The worker runs (also when it already did); false when it could not be started.
    QCoro::Task<bool> start();
    // Ends the worker for good; queued jobs stay where they are (see takeJobs).
    QCoro::Task<> stop();
    QCoro::Task<> restart();

    QCoro::Task<> addTask(PrintContent content, PrinterDevice device);
    // The end of a picture job of this printer: "2" or "3".
    void reportPictPrintResult(PrintContent content, QString state, PrinterDevice device);

    // Every job this task still holds, in order: the one in flight first (when there is one), then
    // the queue, then the failed jobs. The task is left empty and idle.
    QList<PrinterContentWrap> takeJobs();
    // Queues jobs taken from another task of the same printer (their copies and retry counts kept).
    void adoptJobs(QList<PrinterContentWrap> jobs);

    // Hands a picture job to the picture pipeline; false when it could not be taken. Until one is
    // installed, picture jobs fail.
    using PicturePipeline = std::function<bool(const QString &taskKey, const PrinterContentWrap &job)>;
    static void setPicturePipeline(PicturePipeline pipeline);

    QString deviceIp;
    QString taskKey;

    bool isStarted() const { return _isStarted; }
    bool isPrinting() const { return _isPrinting; }
    bool workerReady() const { return _sendPort.has_value(); }
    qsizetype queuedCount() const { return qsizetype(_taskQueue.size()); }
    qsizetype failedCount() const { return qsizetype(_printFailTaskQueue.size()); }
    const std::optional<PrinterContentWrap> &currentJob() const { return curPrintContent; }

    // A job in flight this long is given up: in whole minutes, more than this.
    static constexpr int stallMinutes = 2;
    // Jobs older than this (whole minutes) are not printed any more.
    static constexpr int maxAgeMinutes = 30;
    static constexpr int maxRetries = 6;
    static int _getRetryDelay(qint64 retryCount);

Q_SIGNALS:
    // A text the worker sent for the log (connect attempts, receipt of a job).
    void workerText(const QString &text);

private:
    void _printTask();
    void _executePrintTask();
    bool _sendPrintCommand(const PrinterContentWrap &job, QString &error);
    void _sendMessage(const QList<QByteArray> &packages, const PrinterDevice &device);
    void _processFailedTasks();
    void _reportPrinterResult(const PrintContent &content, const QString &state);
    void _onMessage(quint64 generation, const QVariant &message);
    void _onPrintResult(const Command &command);
    void _onWorkerExit(quint64 generation);
    void _armWatchdog();
    void _onWatchdog();
    bool _stalled() const;
    static qint64 ageMinutes(const PrintContent &content);
    QString jobText(const PrintContent &content) const;
    void log(const QString &text) const;

    QThread *_worker = nullptr;
    NetworkPrinterWorker *_workerObject = nullptr;
    std::shared_ptr<ClockAnchor> _mainReceivePort;
    std::optional<PrinterPort> _sendPort;
    quint64 _generation = 0;
    bool _stopping = false;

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
};
