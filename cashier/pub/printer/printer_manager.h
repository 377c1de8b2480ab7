#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_task.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// The one entry for print jobs: checks each pushed or pulled job, finds its configured printer in
// this cashier's printer list and hands it to the printer's queue. Also keeps the printer list
// (starting and stopping the network printer workers) and opens the cash drawer.
class PrinterManager : public QObject {
    Q_OBJECT
public:
    // The program's instance, made on first use and kept until the end.
    static PrinterManager &instance();
    // Tests make their own.
    explicit PrinterManager(QObject *parent = nullptr);
    ~PrinterManager() override;

    // A print message of this cashier's print topic. Never throws.
    void checkMQTTPrinterContent(const QString &message, bool isBigPrintContent = false);
    // A job kept in the print records, printed again: `printContent` is the job's JSON text,
    // `rowText` the record's log form.
    void checkRePrinterContent(const std::optional<QString> &printContent, const QString &rowText);
    // The end of a picture job printed for the network printer with that key, handed out in that
    // task's `generation`; `partlySent` as in PrinterTask::reportPictPrintResult.
    void reportPrinterPicResult(PrintContent content, QString state, QString printerTaskKey, quint64 generation,
                                PrinterDevice device, bool partlySent = false);

    // Loads this device's printer list from the server and applies it: up to three attempts while
    // the server's reply fails and no list is known; an empty list is an answer. One load runs at a
    // time: a call while one runs (the sync, the device registration and the timer may meet) waits
    // for that one's end instead of asking the server again.
    QCoro::Task<> getPrinterList();
    // Applies a printer list: workers of network printers are started, replaced or stopped, and
    // jobs queued for a printer follow it to its new worker. An empty list keeps the known one.
    void resetPrinterList(const QList<PrintInfo> &list);
    // A copy of the printer list.
    QList<PrintInfo> printInfoList() const { return _printInfoList; }
    // Called on every tick of the app-wide timer: reloads the list while it is still empty.
    void autoGetPrinterListByTimer();

    // Every job the network printers' queues still hold (their queues are left empty).
    QList<PrinterContentWrap> takeAllJobs();
    // The program ends: each of `jobs` that the server has not heard of as failed is reported
    // failed, and the reports are waited for, at most `waitMs` on the program's clock. The number
    // of jobs reported.
    int reportUnfinishedAtExit(QList<PrinterContentWrap> jobs, int waitMs);

    // Sends the drawer pulse to every enabled network and USB printer; returns at once.
    QCoro::Task<> openDrawer();
    QCoro::Task<> openDrawerByNetwork();
    QCoro::Task<> openDrawerByUSB();

    // Queues of the other connection kinds: they take the job and the printer to print it on.
    using QueueRoute = std::function<void(const PrintContent &, const PrinterDevice &)>;
    void setUsbQueue(QueueRoute route) { _usbQueue = std::move(route); }
    void setBluetoothQueue(QueueRoute route) { _bluQueue = std::move(route); }
    // The drawer of the USB printers: given the enabled USB entries of the list.
    using UsbDrawer = std::function<QCoro::Task<>(QList<PrintInfo>)>;
    void setUsbDrawer(UsbDrawer drawer) { _usbDrawer = std::move(drawer); }
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries seamEntries() const;

    // The network printer workers by the printer's deviceId.
    std::map<QString, PrinterTask *> printerTaskMap;
    std::deque<QString> recentPrintIds;
    static constexpr std::size_t recentPrintIdsSize = 100;
    QDateTime lastRefreshTime;
    qint64 refreshIntervalMs = 30000;
    int reGetPrinterListNum = 0;

    static constexpr qint64 maxAgeMs = 30 * 60 * 1000;
    // Pull series a pushed job may set off (a pulled job that asks to be pulled again starts a
    // new series); past this the job is failed.
    static constexpr int maxPullSeries = 3;
    // A job asking for more copies than this is failed rather than queued copy by copy.
    static constexpr qint64 maxCopies = 99;

    // True for a dotted-quad IPv4 address (four decimal parts 0 to 255, nothing else).
    static bool isIpv4Literal(const QString &address);

private:
    // `pulledFor`: the pushed job whose text `message` was pulled for; it is reported failed when
    // the text cannot be read and names no job of its own.
    void _checkContent(const QString &message, bool isBigPrintContent, int pullSeries,
                       const PrintContent *pulledFor = nullptr);
    QCoro::Task<> _checkPrintContentPackageIsBig(PrintContent content, int pullSeries);
    void _findPrinter(const PrintContent &content);
    void _dispatcherPrintTask(const PrintContent &content, const PrinterDevice &device, const QString &key);
    void _reportPrinterResult(const PrintContent &content, const QString &status);
    PrinterTask *_newTask(const QString &key, const QString &ip);
    void _dropTask(const QString &key);
    void _reportLost(QList<PrinterContentWrap> jobs, const QString &why);
    QCoro::Task<> _drawerOnNetworkPrinter(PrintInfo entry);

    QList<PrintInfo> _printInfoList;
    QueueRoute _usbQueue;
    QueueRoute _bluQueue;
    UsbDrawer _usbDrawer;
    std::shared_ptr<ClockAnchor> _anchor;
    bool _listLoading = false;

Q_SIGNALS:
    // A load of the printer list has ended (whatever it found).
    void printerListLoadEnded();
};
