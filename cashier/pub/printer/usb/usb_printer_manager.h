#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"
#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_content_wrap.h"
#include "pub/printer/printer_queue.h"
#include "pub/printer/printer_worker.h"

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

class USBInterface;

// The print worker of the USB printers, in its own thread: for each `sendData` it opens the
// printer by its name through the USB printer channel (four attempts, 500, 700 and 900 ms apart),
// lets it settle for 200 ms, writes the bytes and answers one `printResult`.
class UsbPrinterWorker : public PrinterWorker {
    Q_OBJECT
public:
    explicit UsbPrinterWorker(PrinterPort mainPort);

    static constexpr int settleMs = 200;

private:
    void onInit(const Command &command) override;
    QCoro::Task<> handleSendData(Command command) override;
    QString unexpectedValueText(const QVariant &message) const override;
    // Opens the printer, writes `init` first when there is one (ESC/POS), then the job's bytes.
    QCoro::Task<> printUsb(USBInterface &printer, QList<QByteArray> data, PrinterDevice device, QString kind,
                           QByteArray init);

    bool _tokenRegistered = false;
};

// The one queue of every USB printer, on the UI thread, with one worker thread. Prints one job at
// a time, retries failed jobs 3, 5 and 8 s after the queue falls idle (at most three times) and
// reports every job to the server: "3" at its first failure, "2" when it prints.
class USBPrinterManager : public PrinterQueue {
    Q_OBJECT
public:
    static USBPrinterManager &instance();
    // Whether the program's instance has been made.
    static bool exists();
    explicit USBPrinterManager(QObject *parent = nullptr);

    // The end of a picture job for a USB printer, handed out in `generation`: "2" printed or "3" failed.
    void reportPrintPicResult(quint64 generation, QString status, PrintContent content, PrinterDevice device);

    // Hands a picture job to the picture pipeline; false when it was not taken. Until one is
    // installed, picture jobs fail (and the missing pipeline is logged once).
    using PicturePipeline = std::function<bool(quint64 generation, const PrinterContentWrap &job)>;
    static void setPicturePipeline(PicturePipeline pipeline);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // The drawer pulse on the enabled USB printers of the list that are attached to this machine
    // (the cached device set, read first when it is empty); nothing is reported.
    static QCoro::Task<> openDrawer(QList<PrintInfo> entries);
    // The printers of the USB printer channel, as the device cache reads them.
    static QCoro::Task<std::vector<nlohmann::ordered_json>> deviceListJson();

    static constexpr int maxRetries = 3;
    static int retryDelayMs(qint64 retryCount);

private:
    QString logName() const override { return _tag; }
    QString threadName() const override { return QStringLiteral("usb printer"); }
    PrinterWorker *newWorker(PrinterPort mainPort) override { return new UsbPrinterWorker(std::move(mainPort)); }
    QString jobStartText(const PrinterContentWrap &job) const override;
    QString sendingText(const QList<QByteArray> &data) const override;
    std::optional<bool> runPicturePipeline(const PrinterContentWrap &job) override;
    void _onWorkerReady() override;
    void _onPrintResult(const Command &command) override;
    void _onOtherCommand(const Command &command) override;
    void _processFailedTasks() override;
    QString reportText(const PrintContent &content, const QString &status) const override;

    const QString _tag = QStringLiteral("usbPrinterManager");
};

// The program's USB queue.
USBPrinterManager &usbPrinterManager();
