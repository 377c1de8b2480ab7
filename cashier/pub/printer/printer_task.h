#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/print/print_content.h"
#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer_worker.h"
#include "pub/printer/printer_content_wrap.h"
#include "pub/printer/printer_queue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The print queue of one network printer, on the main thread, with its worker thread. Prints one
// job at a time, keeps failed jobs in a second queue retried with growing delays when the first
// falls idle, and reports every outcome ("2" printed, "3" failed) to the server.
class PrinterTask : public PrinterQueue {
    Q_OBJECT
public:
    // Starts the worker at once.
    explicit PrinterTask(QString deviceIp, QObject *parent = nullptr);

    // The end of a picture job of this printer: "2" or "3". A failed job is tried again later,
    // unless `partlySent`: its bytes reached the printer, which did not take them all (part of it
    // may be on paper), so it is not sent again.
    void reportPictPrintResult(quint64 generation, PrintContent content, QString state, PrinterDevice device,
                               bool partlySent = false);

    // Queues jobs taken from another task of the same printer (their copies and retry counts kept).
    void adoptJobs(QList<PrinterContentWrap> jobs);

    // Hands a picture job to the picture pipeline; false when it could not be taken. Until one is
    // installed, picture jobs fail.
    using PicturePipeline = std::function<bool(const QString &taskKey, quint64 generation, const PrinterContentWrap &job)>;
    static void setPicturePipeline(PicturePipeline pipeline);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    QString deviceIp;
    QString taskKey;

    static constexpr int maxRetries = 6;
    static int _getRetryDelay(qint64 retryCount);

Q_SIGNALS:
    // A text the worker sent for the log (connect attempts, receipt of a job).
    void workerText(const QString &text);

private:
    QString logName() const override { return deviceIp; }
    QString threadName() const override { return QStringLiteral("printer ") + deviceIp; }
    PrinterWorker *newWorker(PrinterPort mainPort) override { return new NetworkPrinterWorker(std::move(mainPort)); }
    QString jobStartText(const PrinterContentWrap &job) const override;
    QString sendingText(const QList<QByteArray> &packages) const override;
    std::optional<bool> runPicturePipeline(const PrinterContentWrap &job) override;
    void _onWorkerReady() override;
    void _onPrintResult(const Command &command) override;
    void _onWorkerText(const QString &text) override { Q_EMIT workerText(text); }
    void _processFailedTasks() override;
    QString reportText(const PrintContent &content, const QString &state) const override;
};
