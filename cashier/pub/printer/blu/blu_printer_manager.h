#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/print/print_content.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_content_wrap.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <optional>

// The queue of the Bluetooth printers, on the UI thread. Prints one job at a time through the
// Bluetooth printer port (three attempts 500 ms apart), asks the user to switch Bluetooth on when
// it is off, retries failed jobs after 10, 20, 40 and then 60 s of idle queue (at most six times)
// and reports each job: "3" once at its first failure, "2" when it prints.
class BluPrinterManager : public QObject {
    Q_OBJECT
public:
    static BluPrinterManager &instance();
    explicit BluPrinterManager(QObject *parent = nullptr);
    ~BluPrinterManager() override;

    void addTask(PrintContent content, PrinterDevice device);
    // Every job still held, the one in flight first; the queue is left empty and idle, and
    // whatever the job in flight still does is ignored.
    QList<PrinterContentWrap> takeJobs();
    // Whether the program's instance has been made.
    static bool exists();
    QCoro::Task<bool> ensureBluetoothPermission();
    QCoro::Task<> _checkPermissionStatus();

    // The "Bluetooth is off" dialog: true when the user chose to switch it on. Installed by the
    // program; without it a job meeting Bluetooth off fails (logged once).
    using EnableDialog = std::function<QCoro::Task<bool>()>;
    static void setEnableDialog(EnableDialog dialog);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // The bytes of a job for a Bluetooth printer: TSPL for label printers, ESC/POS otherwise.
    static std::expected<QByteArray, QString> printBytes(const PrintContent &content, const PrinterDevice &device);

    bool isPrinting() const { return _isPrinting; }
    qsizetype queuedCount() const { return qsizetype(_taskQueue.size()); }
    qsizetype failedCount() const { return qsizetype(_printFailTaskQueue.size()); }
    bool isShowingEnableDialog() const { return _isShowingEnableDialog; }

    static constexpr int attempts = 3;
    static constexpr int attemptGapMs = 500;
    static constexpr int pollMs = 2000;
    static constexpr int enableWaitMs = 60000;
    static constexpr int maxAgeMinutes = 30;
    static constexpr int stallMinutes = 2;
    static constexpr int maxRetries = 6;

private:
    void _printTask();
    QCoro::Task<> _run(PrinterContentWrap job);
    QCoro::Task<> _bluPrint(PrinterContentWrap job);
    QCoro::Task<bool> _executePrintWithRetry(PrintContent content, PrinterDevice device, QString address);
    void _handlePrintFailure();
    void _reportPrinterResult(const PrintContent &content, const QString &status);
    QCoro::Task<bool> _showEnableBluetoothDialogAndWait();
    QCoro::Task<bool> _waitForBluetoothEnabled();
    void _scheduleRetry();
    static qint64 ageMinutes(const PrintContent &content);
    void log(const QString &text) const;

    const QString _tag = QStringLiteral("蓝牙打印机");
    std::deque<PrinterContentWrap> _taskQueue;
    std::deque<PrinterContentWrap> _printFailTaskQueue;
    bool _isPrinting = false;
    qint64 _printStartMs = 0;
    std::optional<PrinterContentWrap> curPrintContent;
    bool _isShowingEnableDialog = false;
    bool _hasBluetoothPermission = false;
    bool _retryScheduled = false;
    quint64 _jobSerial = 0;
};

BluPrinterManager &bluPrinterManager();

// The Bluetooth devices the add-printer page offers.
class BluPrinterService {
public:
    // How long the low-energy scan looks for printers nearby.
    static constexpr int discoveryMs = 5000;
    // The paired devices, then those the scan found: one entry an address (letters of any case),
    // a name of blanks left out.
    static QList<BluetoothDevice> mergeDevices(const QList<BluetoothDevice> &paired, const QList<BluetoothDevice> &found);
    QCoro::Task<> searchBluetoothDevices(std::function<void(QList<BluetoothDevice>)> onDevices,
                                         std::function<void()> onDone);
};

// Bluetooth needs no run-time permission on this platform.
namespace BluetoothPermissions {
inline bool hasBluetoothPermissions() { return true; }
inline bool requestBluetoothPermissions() { return true; }
}
