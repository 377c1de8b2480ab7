/*
 * Moves print jobs from a waiting queue through one Bluetooth link: addTask queues the copies,
 * _printTask takes the front one, and _bluPrint runs it and calls _printTask again when it ends. A
 * failed copy goes to a second queue, which is poured back after a delay once the first is empty.
 * Three members tie this together: _isPrinting admits one job, curPrintContent holds that job's
 * retry state, and _jobSerial tells a running coroutine whether its result still counts. No lock
 * guards them, so calls belong on one thread. The device search at the end works without the
 * queue.
 */
#include "pub/printer/blu/blu_printer_manager.h"

#include <QSet>

#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/printer/print_flow_api.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_task.h"
#include "pub/printer/printer_queue.h"
#include "pub/printer/printer_utils.h"
#include "utils/app_clock.h"

#include <QPointer>

#include <algorithm>

namespace blu_queue {

// The slot is made on first use and lives outside the manager, so a dialog can be set, or looked
// up by seamEntries, before a manager exists.
BluPrinterManager::EnableDialog &enableDialog()
{
    static BluPrinterManager::EnableDialog dialog;
    return dialog;
}

QString txt(const std::optional<QString> &v) { return v.value_or(QString()); }

QString jobIds(const PrintContent &c) { return QStringLiteral(",") + PrinterQueue::jobIds(c); }

} // namespace blu_queue

using blu_queue::jobIds;
using blu_queue::txt;

namespace {
BluPrinterManager *bluManagerInstance = nullptr;
} // namespace

// The first call creates the manager, without a parent and without a lock.
BluPrinterManager &BluPrinterManager::instance()
{
    if (!bluManagerInstance)
        bluManagerInstance = new BluPrinterManager;
    return *bluManagerInstance;
}

// Unlike instance(), asking here does not create the manager.
bool BluPrinterManager::exists() { return bluManagerInstance != nullptr; }

QList<PrinterContentWrap> BluPrinterManager::takeJobs()
{
    QList<PrinterContentWrap> jobs;
    // curPrintContent keeps its value after a job ends, so it counts only while _isPrinting is
    // set; otherwise a finished job would be handed out again.
    if (_isPrinting && curPrintContent)
        jobs.append(*curPrintContent);
    jobs.append(QList<PrinterContentWrap>(_taskQueue.begin(), _taskQueue.end()));
    jobs.append(QList<PrinterContentWrap>(_printFailTaskQueue.begin(), _printFailTaskQueue.end()));
    _taskQueue.clear();
    _printFailTaskQueue.clear();
    _isPrinting = false;
    // The running coroutine is not cancelled. Its saved serial no longer matches, so _bluPrint
    // returns without reporting or touching the queues.
    ++_jobSerial;
    return jobs;
}

BluPrinterManager &bluPrinterManager() { return BluPrinterManager::instance(); }

void BluPrinterManager::setEnableDialog(EnableDialog dialog) { blu_queue::enableDialog() = std::move(dialog); }

BluPrinterManager::BluPrinterManager(QObject *parent) : QObject(parent) { _printStartMs = AppClock::monotonicMs(); }

BluPrinterManager::~BluPrinterManager() = default;

void BluPrinterManager::log(const QString &line) const { LogWork::writeLog(_tag + line, LogErrorType::printerError, _tag); }

qint64 BluPrinterManager::ageMinutes(const PrintContent &content)
{
    // Division drops the remainder: 1859999 ms gives 30, which still passes a limit of "more than
    // 30", and 1860000 ms gives 31, which does not. A job without a print time counts from -1,
    // near the epoch, and so comes out as far too old.
    return (AppClock::currentMSecsSinceEpoch() - content.printTime.value_or(-1)) / 60000;
}

std::expected<QByteArray, QString> BluPrinterManager::printBytes(const PrintContent &content, const PrinterDevice &device)
{
    std::expected<QList<QByteArray>, QString> packages;
    if (device.printType == PrinterCodes::code(DeviceType::label))
        packages = PrinterUtils::instance().generatorTSPLCommandNow(content, device);
    else
        packages = PrinterUtils::instance().generatorEscPosNow(content, device.paperWidth, device.brandType.value_or(QString()),
                                                               device.multiColumn, true);
    if (!packages)
        return std::unexpected(packages.error());
    // The packages are joined because the port takes a job as one write. A generator error is
    // passed on unchanged.
    return packages->join();
}

// The paper width of the target device replaces the one in the content before the content is
// shared between the copies.
void BluPrinterManager::addTask(PrintContent content, PrinterDevice device)
{
    content.paperWidth = device.paperWidth;
    log(QStringLiteral(" 添加打印任务") + jobIds(content) + QStringLiteral(" printerDevice:") + device.toString());
    auto shared = std::make_shared<PrintContent>(std::move(content));
    auto sharedDevice = std::make_shared<const PrinterDevice>(std::move(device));
    // Copies share one content and one device but have their own retry count: printNum 3 queues
    // three entries that print and fail separately. A missing count becomes -1 and queues nothing.
    const qint64 copies = shared->printNum.value_or(-1);
    for (qint64 i = 0; i < copies; ++i)
        _taskQueue.push_back(PrinterContentWrap{shared, sharedDevice, 0});
    _printTask();
}

QCoro::Task<> BluPrinterManager::_checkPermissionStatus()
{
    _hasBluetoothPermission = BluetoothPermissions::hasBluetoothPermissions();
    co_return;
}

// Awaitable, though it does not suspend. On this platform the first check is constantly true, so
// the request below is not reached.
QCoro::Task<bool> BluPrinterManager::ensureBluetoothPermission()
{
    if (BluetoothPermissions::hasBluetoothPermissions()) {
        _hasBluetoothPermission = true;
        co_return true;
    }
    log(QStringLiteral(" 蓝牙权限未授予，开始请求权限"));
    _hasBluetoothPermission = BluetoothPermissions::requestBluetoothPermissions();
    if (!_hasBluetoothPermission)
        log(QStringLiteral(" 蓝牙权限请求被拒绝"));
    co_return _hasBluetoothPermission;
}

// The one place that starts jobs. It is called after a job is added, after a job ends and when the
// retry delay is over, and does nothing while a job is running normally.
void BluPrinterManager::_printTask()
{
    // A stall is noticed only when something calls this method while jobs wait; no timer watches
    // for it. Whole minutes are compared, so 179999 ms gives 2 and passes, while 180000 ms gives 3
    // and counts as stalled.
    if (!_taskQueue.empty() && _isPrinting && (AppClock::monotonicMs() - _printStartMs) / 60000 > stallMinutes) {
        log(QStringLiteral(" 打印流程阻塞超过2分钟，_taskQueue:") + QString::number(_taskQueue.size()) + u'\n');
        // The stalled job is given up and failed; whatever it still does later is ignored.
        ++_jobSerial;
        if (curPrintContent && curPrintContent->takeFailureReport())
            _reportPrinterResult(*curPrintContent->content, PrintResult::failed);
        _isPrinting = false;
    }
    while (!_taskQueue.empty() && !_isPrinting) {
        _isPrinting = true;
        _printStartMs = AppClock::monotonicMs();
        curPrintContent = _taskQueue.front();
        _taskQueue.pop_front();
        // A separate copy for the coroutine, since curPrintContent may be given to another job
        // while this one is suspended.
        const PrinterContentWrap job = *curPrintContent;
        log(QStringLiteral(" 执行打印任务:_isPrinting：true, _taskQueue.length:") + QString::number(_taskQueue.size())
            + jobIds(*job.content) + QStringLiteral(" retryCount:") + QString::number(job.retryCount)
            + QStringLiteral(" printerDevice:") + job.device->toString());
        if (ageMinutes(*job.content) > maxAgeMinutes) {
            log(QStringLiteral(" 打印任务超过30分钟，不再打印") + jobIds(*job.content));
            if (curPrintContent->takeFailureReport())
                _reportPrinterResult(*job.content, PrintResult::failed);
            _isPrinting = false;
            // An expired job does not end the pass; the loop goes on to the next one.
            continue;
        }
        // Not awaited: the coroutine runs until its first suspension and carries on from the event
        // loop. It calls _printTask itself at its end, so this loop must stop here.
        _bluPrint(job);
        return;
    }
    // Failed copies wait until the fresh jobs are done, so one unreachable printer does not hold
    // up the others.
    if (_taskQueue.empty() && !_printFailTaskQueue.empty() && !_isPrinting)
        _scheduleRetry();
}

// One timer serves the whole failed queue. While it is pending, further calls return at once, so
// copies that fail meanwhile join the same retry.
void BluPrinterManager::_scheduleRetry()
{
    if (_retryScheduled)
        return;
    qint64 retries = 0;
    QStringList failed;
    for (const auto &w : _printFailTaskQueue) {
        retries = std::max(retries, w.retryCount);
        failed.append(QStringLiteral("flowId:") + txt(w.content->flowId) + QStringLiteral(" printId:") + txt(w.content->printId)
                      + QStringLiteral(" deviceId:") + w.device->deviceId);
    }
    // The copy with the most failures sets the wait for all: counts of 1 and 3 wait the delay for
    // 3.
    const int delay = PrinterTask::_getRetryDelay(retries);
    log(QStringLiteral(" 打印空闲，且有打印失败任务:_isPrinting:false, _printFailTaskQueue.length:")
        + QString::number(_printFailTaskQueue.size()) + QStringLiteral(", 重试等待:") + QString::number(delay)
        + QStringLiteral("ms [") + failed.join(QStringLiteral(", ")) + u']');
    _retryScheduled = true;
    AppClock::singleShot(delay, this, [this] {
        // Cleared before _printTask runs, or a new failure could not schedule the next retry.
        _retryScheduled = false;
        for (auto &w : _printFailTaskQueue)
            _taskQueue.push_back(std::move(w));
        _printFailTaskQueue.clear();
        _printTask();
    });
}

QCoro::Task<> BluPrinterManager::_bluPrint(PrinterContentWrap job)
{
    // Taken before the first suspension. Giving up the job or emptying the queue raises
    // _jobSerial, which makes this number stale.
    const quint64 serial = ++_jobSerial;
    QPointer<BluPrinterManager> self(this);
    const QString address = job.device->deviceSn;
    // Without an address a retry cannot help, so the job is reported and dropped instead of going
    // to the failed queue.
    if (address.isEmpty()) {
        log(QStringLiteral(" 打印失败:蓝牙MAC地址为空"));
        if (!curPrintContent || curPrintContent->takeFailureReport())
            _reportPrinterResult(*job.content, PrintResult::failed);
        _isPrinting = false;
        _printTask();
        co_return;
    }
    bool printed = false;
    try {
        // An exception leaves printed false, so it takes the same path as an ordinary failure.
        printed = co_await _executePrintWithRetry(*job.content, *job.device, address);
    } catch (const std::exception &e) {
        if (self)
            log(QStringLiteral(" 打印失败! ") + QString::fromUtf8(e.what()));
    }
    // The manager may have been destroyed during the wait; no member may be touched before this
    // check.
    if (!self)
        co_return;
    // By now curPrintContent and _isPrinting may belong to a later job, so a stale result is only
    // logged.
    if (serial != _jobSerial) {
        log(QStringLiteral(" 已放弃的打印任务结束, printed:") + (printed ? QStringLiteral("true") : QStringLiteral("false"))
            + jobIds(*job.content));
        co_return;
    }
    if (printed) {
        log(QStringLiteral(" 打印成功") + jobIds(*job.content));
        _reportPrinterResult(*job.content, PrintResult::printed);
    } else {
        _handlePrintFailure();
    }
    _isPrinting = false;
    _printTask();
}

// Content, device and address are taken by value so that they stay alive in the coroutine across
// its waits. Missing permission, Bluetooth left off and failed byte generation end the run at
// once; only a failed connection or write uses up another attempt.
QCoro::Task<bool> BluPrinterManager::_executePrintWithRetry(PrintContent content, PrinterDevice device, QString address)
{
    QPointer<BluPrinterManager> self(this);
    BluetoothPrinterPort &port = BluetoothPrinterPort::instance();
    const bool label = device.printType == PrinterCodes::code(DeviceType::label);
    const QString kind = label ? QStringLiteral("TSPL") : QStringLiteral("ESC/POS");
    for (int n = 1; n <= attempts; ++n) {
        log(QStringLiteral(" 第") + QString::number(n) + QStringLiteral("次尝试打印，MAC:") + address);
        if (!co_await ensureBluetoothPermission()) {
            log(QStringLiteral(" 蓝牙权限未授予"));
            co_return false;
        }
        const bool on = co_await port.isOn();
        if (!self)
            co_return false;
        if (!on) {
            log(QStringLiteral(" 蓝牙未开启"));
            const bool enabled = co_await _showEnableBluetoothDialogAndWait();
            if (!self || !enabled)
                co_return false;
        }
        // Drops the link of an earlier job or attempt. A successful write leaves its connection
        // open, so this is where it gets closed.
        co_await port.disconnect();
        const bool connected = co_await port.connect(address);
        if (!self)
            co_return false;
        if (connected) {
            log(QStringLiteral(" 蓝牙连接成功，MAC:") + address);
            log(QStringLiteral(" 蓝牙指令判定: printType=") + device.printType + QStringLiteral(", 走")
                + (label ? QStringLiteral("TSPL标签") : QStringLiteral("ESC/POS小票")) + QStringLiteral("分支, flowId:")
                + txt(content.flowId));
            const auto bytes = printBytes(content, device);
            if (!bytes) {
                log(QStringLiteral(" 蓝牙") + kind + QStringLiteral("指令生成失败:") + bytes.error());
                co_await port.disconnect();
                co_return false;
            }
            log(QStringLiteral(" 蓝牙") + kind + QStringLiteral("指令生成完成, 字节数:") + QString::number(bytes->size()));
            const QByteArray data = *bytes;
            const bool written = co_await port.write(data);
            if (!self)
                co_return false;
            if (written) {
                log(QStringLiteral(" 蓝牙") + kind + QStringLiteral("发送成功, flowId:") + txt(content.flowId));
                co_return true;
            }
            log(QStringLiteral(" 发送打印数据失败"));
        } else {
            log(QStringLiteral(" 蓝牙连接失败，MAC:") + address);
        }
        // No pause follows the last attempt: three attempts have two gaps of 500 ms.
        if (n < attempts)
            co_await AppClock::sleep(attemptGapMs);
        if (!self)
            co_return false;
    }
    co_return false;
}

QCoro::Task<bool> BluPrinterManager::_showEnableBluetoothDialogAndWait()
{
    // One dialog at a time. A job that meets Bluetooth off while it is still open, for instance
    // after a stalled job was given up, fails here instead of opening a second one.
    if (_isShowingEnableDialog)
        co_return false;
    auto &dialog = blu_queue::enableDialog();
    if (!dialog) {
        UnsetSeamLog::once(QStringLiteral("BluPrinterManager::setEnableDialog"));
        co_return false;
    }
    _isShowingEnableDialog = true;
    QPointer<BluPrinterManager> self(this);
    // The copy keeps the callable alive while its coroutine is suspended, even if setEnableDialog
    // replaces the stored one meanwhile.
    const EnableDialog show = dialog;
    const bool confirmed = co_await show();
    if (!self)
        co_return false;
    if (!confirmed) {
        _isShowingEnableDialog = false;
        co_return false;
    }
    BluetoothPrinterPort::instance().requestEnable();
    // The request gives no result, so the adapter state is polled. The flag stays set during this
    // wait too.
    const bool enabled = co_await _waitForBluetoothEnabled();
    if (self)
        _isShowingEnableDialog = false;
    co_return enabled;
}

// Sleeps before it looks, so the first answer comes after 2 s, and the limit of 60 s allows about
// 30 looks.
QCoro::Task<bool> BluPrinterManager::_waitForBluetoothEnabled()
{
    QPointer<BluPrinterManager> self(this);
    const qint64 start = AppClock::monotonicMs();
    while (AppClock::monotonicMs() - start < enableWaitMs) {
        co_await AppClock::sleep(pollMs);
        if (!self)
            co_return false;
        if (co_await BluetoothPrinterPort::instance().isOn()) {
            if (self)
                log(QStringLiteral(" 蓝牙已开启"));
            co_return true;
        }
    }
    log(QStringLiteral(" 等待蓝牙开启超时"));
    co_return false;
}

void BluPrinterManager::_handlePrintFailure()
{
    if (!curPrintContent)
        return;
    // A reference, not a copy: the raised count and the used-up failure report must travel with
    // the entry into the failed queue.
    PrinterContentWrap &job = *curPrintContent;
    ++job.retryCount;
    // Reported once, before the copy waits for its retry; a later success is reported "2".
    if (job.takeFailureReport())
        _reportPrinterResult(*job.content, PrintResult::failed);
    // The count is already raised here. Failures 1 to 6 are queued again and the seventh drops the
    // job, so it runs at most seven times with up to three attempts in each.
    if (ageMinutes(*job.content) > maxAgeMinutes || job.retryCount > maxRetries)
        log(QStringLiteral(" 打印失败,丢弃打印任务 flowId: ") + txt(job.content->flowId) + QStringLiteral(" printerId:")
            + txt(job.content->printId) + QStringLiteral(" retryCount:") + QString::number(job.retryCount));
    else
        _printFailTaskQueue.push_back(job);
}

// Also marks the queue idle, but does not start the next job; the callers go on to that
// themselves. A missing flow id is sent as an empty string.
void BluPrinterManager::_reportPrinterResult(const PrintContent &content, const QString &status)
{
    _isPrinting = false;
    log(QStringLiteral(" 上报打印结果:") + status + jobIds(content));
    PrintFlowApi::instance().updatePrintFlow(txt(content.flowId), status);
}

// The two searches run one after the other and the result is delivered once, possibly as an empty
// list, with onDone after it. No member is used, so the waits do not depend on this object.
QCoro::Task<> BluPrinterService::searchBluetoothDevices(std::function<void(QList<BluetoothDevice>)> onDevices,
                                                        std::function<void()> onDone)
{
    BluetoothPrinterPort &port = BluetoothPrinterPort::instance();
    const QList<BluetoothDevice> paired = co_await port.pairedDevices();
    const QList<BluetoothDevice> found = co_await port.discoverDevices(discoveryMs);
    const QList<BluetoothDevice> devices = mergeDevices(paired, found);
    if (onDevices)
        onDevices(devices);
    if (onDone)
        onDone();
}

// Paired devices come first and so win over a scan result with the same address. The trimmed,
// upper-case address serves only for comparison; the device itself is returned unchanged.
QList<BluetoothDevice> BluPrinterService::mergeDevices(const QList<BluetoothDevice> &paired,
                                                       const QList<BluetoothDevice> &found)
{
    QList<BluetoothDevice> out;
    QSet<QString> seen;
    for (const QList<BluetoothDevice> *list : {&paired, &found})
        for (const BluetoothDevice &d : *list) {
            const QString address = d.address.trimmed().toUpper();
            // A nameless entry is skipped before its address is noted, so a later entry with the
            // same address and a name still gets in.
            if (d.name.trimmed().isEmpty() || address.isEmpty() || seen.contains(address))
                continue;
            seen.insert(address);
            out.append(d);
        }
    return out;
}

SeamEntries BluPrinterManager::seamEntries()
{
    return {{QStringLiteral("BluPrinterManager.enableDialog"), bool(blu_queue::enableDialog())}};
}

#include "moc_blu_printer_manager.cpp"
