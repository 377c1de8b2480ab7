#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"
#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/network_printer_worker.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_content_wrap.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class AppTimer;
class QThread;
class USBInterface;

// The print worker of the USB printers, in its own thread: for each `sendData` it opens the
// printer by its name through the USB printer channel (four attempts, 500, 700 and 900 ms apart),
// lets it settle for 200 ms, writes the bytes and answers one `printResult`.
class UsbPrinterWorker : public QObject {
    Q_OBJECT
public:
    explicit UsbPrinterWorker(PrinterPort mainPort);
    ~UsbPrinterWorker() override;

    void begin();

    static constexpr int settleMs = 200;

private:
    void receive(const QVariant &message);
    QCoro::Task<> handleSendData(Command command);
    QCoro::Task<> printEscPosUsb(QList<QByteArray> data, PrinterDevice device);
    QCoro::Task<> printTsplUsb(QList<QByteArray> data, PrinterDevice device);
    QCoro::Task<PosPrintResult> connectUsbWithRetry(USBInterface *printer, PrinterDevice device, QString kind);
    void sendText(const QString &text) const;
    void sendResult(bool success, const QString &message) const;

    PrinterPort _mainPort;
    std::shared_ptr<ClockAnchor> _anchor;
    bool _tokenRegistered = false;
};

// The one queue of every USB printer, on the UI thread, with one worker thread. Prints one job at
// a time, retries failed jobs 3, 5 and 8 s after the queue falls idle (at most three times) and
// reports every job to the server: "3" at its first failure, "2" when it prints.
class USBPrinterManager : public QObject {
    Q_OBJECT
public:
    static USBPrinterManager &instance();
    explicit USBPrinterManager(QObject *parent = nullptr);
    ~USBPrinterManager() override;

    QCoro::Task<bool> start();
    QCoro::Task<> stop();
    QCoro::Task<> restart();

    QCoro::Task<> addTask(PrintContent content, PrinterDevice device);
    // The end of a picture job for a USB printer: "2" printed or "3" failed.
    void reportPrintPicResult(QString status, PrintContent content, PrinterDevice device);

    // Hands a picture job to the picture pipeline; false when it was not taken. Until one is
    // installed, picture jobs fail (and the missing pipeline is logged once).
    using PicturePipeline = std::function<bool(const PrinterContentWrap &job)>;
    static void setPicturePipeline(PicturePipeline pipeline);

    // The drawer pulse on the enabled USB printers of the list that are attached to this machine
    // (the cached device set, read first when it is empty); nothing is reported.
    static QCoro::Task<> openDrawer(QList<PrintInfo> entries);
    // The printers of the USB printer channel, as the device cache reads them.
    static QCoro::Task<std::vector<nlohmann::ordered_json>> deviceListJson();

    bool isStarted() const { return _started; }
    bool isPrinting() const { return _isPrinting; }
    bool workerReady() const { return _workerSendPort.has_value(); }
    qsizetype queuedCount() const { return qsizetype(_taskQueue.size()); }
    qsizetype failedCount() const { return qsizetype(_printFailTaskQueue.size()); }
    const std::optional<PrinterContentWrap> &currentJob() const { return curPrintContent; }

    static constexpr int stallMinutes = 2;
    static constexpr int maxAgeMinutes = 30;
    static constexpr int maxRetries = 3;
    static int retryDelayMs(qint64 retryCount);

private:
    void _printTask();
    void _processFailedTasks();
    void _executePrintTask();
    bool _sendPrintCommand(const PrinterContentWrap &job, QString &error);
    void _sendMessage(const QList<QByteArray> &data, const PrinterDevice &device);
    void _reportPrinterResult(const PrintContent &content, const QString &status);
    void _onMessage(quint64 generation, const QVariant &message);
    void _onPrintResult(const Command &command);
    void _onWorkerExit(quint64 generation);
    void _onWatchdog();
    bool _stalled() const;
    static qint64 ageMinutes(const PrintContent &content);
    void log(const QString &text) const;

    QThread *_worker = nullptr;
    std::shared_ptr<ClockAnchor> _mainReceivePort;
    std::optional<PrinterPort> _workerSendPort;
    quint64 _generation = 0;
    bool _stopping = false;
    bool _started = false;
    const QString _tag = QStringLiteral("usbPrinterManager");

    std::deque<PrinterContentWrap> _taskQueue;
    std::deque<PrinterContentWrap> _printFailTaskQueue;
    bool _isPrinting = false;
    qint64 _printStartMs = 0;
    std::optional<PrinterContentWrap> curPrintContent;
    std::optional<std::pair<QList<QByteArray>, QString>> _pendingMessage;
    bool _retryScheduled = false;
    AppTimer *_watchdog = nullptr;
};

// The program's USB queue.
USBPrinterManager &usbPrinterManager();
