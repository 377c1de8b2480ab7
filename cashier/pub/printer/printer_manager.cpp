/*
 * Turns job texts into work for printers: a text is parsed and checked, an incomplete job is
 * pulled over HTTP and checked again, and the result goes to the worker of its network printer or
 * to the USB or Bluetooth handler. The printer list decides which workers exist; when it changes,
 * waiting jobs are taken out of a worker before it is dropped, so that they can move to its
 * successor or be reported failed. A repeated job is only logged. After a wait, the coroutines
 * check that the manager still exists before they touch it again.
 */
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_status.h"
#include "utils/json_guard.h"

#include "packages/escpos/gbk_codec.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/print_flow_api.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_queue.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/tspl/tspl_generator.h"
#include "pub/printer/tspl/tspl_profile.h"
#include "utils/app_clock.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

namespace {

// Makes an unset field and an empty one the same, so that one isEmpty() covers both.
QString text(const std::optional<QString> &v) { return v.value_or(QString()); }

void printLog(const QString &line) { LogWork::writeLog(line, LogErrorType::mqttPrintLog); }

// The receipt encoder's table takes a few milliseconds to build, once a process: it is built on a
// pool thread as soon as there are printers, so that the first receipt of the day does not wait for
// it on the UI thread.
void prepareReceiptEncoding()
{
    // The flag covers only the start of the pool job: later callers go on at once and do not wait
    // for the table to be finished.
    static std::once_flag once;
    std::call_once(once, [] { QThreadPool::globalInstance()->start([] { GbkCodec::prepare(); }); });
}

// The job's ids as the queue logs them, without the queue line's leading space.
QString flowJobIds(const PrintContent &c) { return PrinterQueue::jobIds(c).mid(1); }

QString dateTimeText(qint64 ms)
{
    // The result is in local time, so the logged times follow the machine's time zone.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// A stand-in for a job that the record reader refused, carrying only its flow id, when the job's
// text still names one: the server hears of the job's failure.
std::optional<PrintContent> unreadableJob(const QString &jobText)
{
    // A text that cannot be parsed has no id to offer: the catch turns the error into an empty
    // result, and callers need no try of their own.
    try {
        // The text is the one the reader refused, perhaps for its depth: it goes through the guard
        // like every other, and so does a job encoded twice.
        auto json = JsonGuard::parse(jobText);
        if (json.is_string())
            json = JsonGuard::parse(json.get<std::string>());
        if (json.is_object()) {
            const auto it = json.find("flowId");
            // Only a non-empty string counts as an id; a number is not converted, and the job is
            // then treated as unnamed.
            if (it != json.end() && it->is_string() && !it->get<std::string>().empty()) {
                PrintContent job;
                job.flowId = QString::fromStdString(it->get<std::string>());
                return job;
            }
        }
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

bool isNetEntry(const PrintInfo &p) { return text(p.connectType) == PrinterCodes::code(PrinterConnectType::net); }

} // namespace

PrinterManager &PrinterManager::instance()
{
    // Kept until the process ends: the workers' threads go with it.
    static PrinterManager *manager = new PrinterManager;
    return *manager;
}

// The refresh time starts at the present, so the timer's first reload waits a full interval after
// construction.
PrinterManager::PrinterManager(QObject *parent)
    : QObject(parent), lastRefreshTime(AppClock::now()), _anchor(std::make_shared<ClockAnchor>(this))
{
}

PrinterManager::~PrinterManager()
{
    // Cleared first: a timer or hand-over that comes due from now on finds no target, instead of
    // posting to an object that is being destroyed.
    _anchor->clear();
    for (auto &[key, task] : printerTaskMap)
        delete task;
    printerTaskMap.clear();
}

bool PrinterManager::isIpv4Literal(const QString &address)
{
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        // split keeps empty parts, so "1..2.3" does have four parts and is refused here. The limit
        // of three digits also keeps toInt from overflowing.
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Checked digit by digit because toInt would also take a sign or surrounding spaces.
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

// A message from outside has no pull behind it, so it starts at 0; only the pull coroutine passes
// a higher number.
void PrinterManager::checkMQTTPrinterContent(const QString &message, bool isBigPrintContent)
{
    _checkContent(message, isBigPrintContent, 0);
}

// Parses one job text, refuses what cannot be printed and passes the rest to _findPrinter.
// pullSeries is the number of pull rounds that led to this text, and pulledFor is the job that a
// pulled text answers; it is read only during this call. Completeness is checked before the other
// fields, since a pull brings a new text and they are judged there.
void PrinterManager::_checkContent(const QString &message, bool isBigPrintContent, int pullSeries,
                                   const PrintContent *pulledFor)
{
    printLog(isBigPrintContent ? QStringLiteral("打印任务流程1-1：打印报文过大，从http拉取打印报文:") + message
                               : QStringLiteral("打印任务流程1：收到 mqttPrint：推送打印报文:") + message);
    PrintContent content;
    {
        QString jobText = message;
        QString error;
        JsonGuard::Json json;
        try {
            json = JsonGuard::parse(message);
            // A job encoded twice arrives as a JSON string holding the job.
            if (json.is_string())
                jobText = QString::fromStdString(json.get<std::string>());
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        // An object is read from the parse above, a string has its inner text read, and anything
        // else, such as a number or a list, goes to the reader as it came.
        if (error.isEmpty()) {
            // A job sent once is read from this parse, not from a second one of the same text.
            auto read = json.is_object() ? PrintContent::fromJson(json) : printContentFromJson(jobText);
            if (read)
                content = std::move(*read);
            else
                error = read.error().path.isEmpty() ? read.error().message
                                                    : read.error().path + QStringLiteral(": ") + read.error().message;
        }
        // A failed parse and a refused record both end here. The flow id in the text itself comes
        // first; a pulled text without one falls back on the job it was pulled for; a pushed text
        // without one is only logged.
        if (!error.isEmpty()) {
            printLog(QStringLiteral("解析异常:") + error + QStringLiteral(",\n推送报文:") + message);
            if (const auto job = unreadableJob(message))
                _reportPrinterResult(*job, PrintResult::failed);
            else if (pulledFor && !text(pulledFor->flowId).isEmpty())
                _reportPrinterResult(*pulledFor, PrintResult::failed);
            return;
        }
    }

    if (text(content.pullPrintContentFlag) == Flag::yes || content.contentList.isEmpty()) {
        // Bounds the loop between this method and the pull. A pushed job arrives with 0 and starts
        // round 1, whose text comes back here with 1, and so on up to maxPullSeries. Without the
        // limit, a server that keeps answering with an incomplete job would be asked forever.
        if (pullSeries >= maxPullSeries) {
            printLog(QStringLiteral("打印报文多次拉取后仍不完整，放弃拉取，") + flowJobIds(content));
            _reportPrinterResult(content, PrintResult::failed);
            return;
        }
        // Not awaited: a QCoro task starts at once and carries on by itself after this method has
        // returned.
        _checkPrintContentPackageIsBig(content, pullSeries + 1);
        return;
    }
    if (text(content.printId).isEmpty()) {
        printLog(QStringLiteral("mqttPrint：推送打印报文printId异常，printId:") + text(content.printId)
                 + QStringLiteral(" flowId:") + text(content.flowId) + QStringLiteral(" "));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    // -1 stands for a missing time. It is refused separately, since the age check would log it as
    // a job that is decades old.
    const qint64 printTime = content.printTime.value_or(-1);
    if (printTime == -1) {
        printLog(QStringLiteral("mqttPrint：推送打印报文打印时间异常!"));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    // A job exactly maxAgeMs old still passes, and so does one dated ahead of this clock, whose
    // age is negative.
    if (now - printTime > maxAgeMs) {
        printLog(QStringLiteral("mqttPrint：超时打印消息，now:") + dateTimeText(now) + QStringLiteral(" printTime:")
                 + dateTimeText(printTime));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    const QString printId = text(content.printId);
    // A repeat is not reported: a failure sent for it could contradict the outcome of the first
    // one.
    if (std::find(recentPrintIds.begin(), recentPrintIds.end(), printId) != recentPrintIds.end()) {
        printLog(QStringLiteral("重复报文，printId:") + printId);
        return;
    }
    // The oldest id makes room before the new one is added, so the list does not grow past
    // recentPrintIdsSize.
    if (recentPrintIds.size() >= recentPrintIdsSize)
        recentPrintIds.pop_front();
    // Remembered after the checks above, so a job refused there may be sent again, but before the
    // printer lookup, so a repeat of a job that _findPrinter refused is dropped.
    recentPrintIds.push_back(printId);
    _findPrinter(content);
}

// Asks for the full job up to three times and feeds the first non-empty answer back to
// _checkContent, which may start another round. The job is taken by value because the coroutine
// outlives the call that started it.
QCoro::Task<> PrinterManager::_checkPrintContentPackageIsBig(PrintContent content, int pullSeries)
{
    static const char *const ordinals[] = {"一", "二", "三"};
    QPointer<PrinterManager> self(this);
    const QString flowId = text(content.flowId);
    for (int pull = 0; pull < 3; ++pull) {
        // No wait before the first try: three failed pulls cost two waits, one second in all,
        // besides the calls themselves.
        if (pull > 0)
            co_await AppClock::sleep(500);
        if (!self)
            co_return;
        auto reply = co_await PrintFlowApi::instance().pullPrintContent(flowId);
        if (!self)
            co_return;
        const QString ordinal = QString::fromUtf8(ordinals[pull]);
        if (reply && !text(reply->detail).isEmpty()) {
            printLog(QStringLiteral("打印报文校验失败:报文太大，已使用http第") + ordinal + QStringLiteral("次重新拉取成功"));
            // The pointer refers to this coroutine's own copy of the job, which lasts until the
            // call returns. Any non-empty text ends the round, even one that turns out to be
            // unreadable; _checkContent deals with that.
            _checkContent(*reply->detail, true, pullSeries, &content);
            co_return;
        }
        printLog(QStringLiteral("打印报文校验失败:报文太大，使用http第") + ordinal + QStringLiteral("次重新拉取失败"));
    }
    // The job stays unprinted: the server hears of it.
    if (!flowId.isEmpty())
        _reportPrinterResult(content, PrintResult::failed);
}

// Finds the printer of a checked job and chooses the way out by its connection kind. Every refusal
// in here is both logged and reported failed, so a job that gets this far is either handed on or
// answered.
void PrinterManager::_findPrinter(const PrintContent &content)
{
    printLog(QStringLiteral("打印任务流程2：查找打印任务对应打印机，") + flowJobIds(content));
    const QString deviceId = text(content.deviceId);
    const auto it = std::find_if(_printInfoList.begin(), _printInfoList.end(),
                                 [&](const PrintInfo &p) { return text(p.deviceId) == deviceId; });
    if (it == _printInfoList.end()) {
        printLog(QStringLiteral("未找到打印机设备，deviceId:") + deviceId + QStringLiteral(" "));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    const PrintInfo &entry = *it;
    // A missing count becomes -1 and is refused together with zero and negative ones; 1 to
    // maxCopies is accepted.
    const qint64 printNum = content.printNum.value_or(-1);
    if (printNum <= 0) {
        printLog(QStringLiteral("推送报文打印次数异常，printNum:") + QString::number(printNum));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    if (printNum > maxCopies) {
        printLog(QStringLiteral("推送报文打印次数过多，printNum:") + QString::number(printNum) + QStringLiteral(" 最多:")
                 + QString::number(maxCopies));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    // The job goes on with its own record of the printer's settings and does not depend on the
    // list entry, which a reload replaces.
    const PrinterDevice device = PrinterDevice::fromPrintInfo(entry);
    const QString connectType = text(entry.connectType);
    if (connectType == PrinterCodes::code(PrinterConnectType::net)) {
        // Only an IPv4 address is dialled: the address comes from outside.
        if (PrinterUtils::instance().verifyPrinterIp(entry.deviceIp) && isIpv4Literal(text(entry.deviceIp)))
            _dispatcherPrintTask(content, device, text(entry.deviceId));
        else {
            printLog(QStringLiteral("打印机IP地址不合法，deviceIp:") + text(entry.deviceIp));
            _reportPrinterResult(content, PrintResult::failed);
        }
    } else if (connectType == PrinterCodes::code(PrinterConnectType::usb)) {
        if (text(entry.windowsPrintId).isEmpty()) {
            printLog(QStringLiteral("未知打印机,打印机名称windowsPrintId:") + text(entry.windowsPrintId));
            _reportPrinterResult(content, PrintResult::failed);
        } else if (!_usbQueue) {
            // Without a handler the job fails at once instead of waiting for a queue that does not
            // exist.
            printLog(QStringLiteral("USB打印队列不可用，") + flowJobIds(content));
            _reportPrinterResult(content, PrintResult::failed);
        } else {
            _usbQueue(content, device);
        }
    } else if (connectType == PrinterCodes::code(PrinterConnectType::blue)) {
        if (text(entry.deviceSn).isEmpty()) {
            printLog(QStringLiteral("蓝牙MAC/UUID为空，deviceSn:") + text(entry.deviceSn));
            _reportPrinterResult(content, PrintResult::failed);
        } else if (!_bluQueue) {
            printLog(QStringLiteral("蓝牙打印队列不可用，") + flowJobIds(content));
            _reportPrinterResult(content, PrintResult::failed);
        } else {
            _bluQueue(content, device);
        }
    } else {
        // Cloud and built-in printers end here too: only the codes "1", "2" and "4" have a branch
        // above.
        printLog(QStringLiteral("未知打印机类型，connectType:") + connectType);
        _reportPrinterResult(content, PrintResult::failed);
    }
}

// Creates a worker and enters it under its key. An older worker under the same key would be
// overwritten without being stopped, so callers drop that one first.
PrinterTask *PrinterManager::_newTask(const QString &key, const QString &ip)
{
    // Before the first job: which printers are known to answer their status request.
    PrinterStatus::loadRemembered();
    auto *task = new PrinterTask(ip);
    task->taskKey = key;
    printerTaskMap[key] = task;
    return task;
}

// Stops and removes a worker; an unknown key is ignored. Nothing here saves the worker's jobs, so
// callers take them out beforehand.
void PrinterManager::_dropTask(const QString &key)
{
    auto it = printerTaskMap.find(key);
    if (it == printerTaskMap.end())
        return;
    PrinterTask *task = it->second;
    // Out of the map before it is stopped, so that no lookup finds it any more; deleteLater leaves
    // the deletion to the event loop.
    printerTaskMap.erase(it);
    task->stop();
    task->deleteLater();
}

// The entries are a copy of the caller's list because takeFailureReport() changes them.
void PrinterManager::_reportLost(QList<PrinterContentWrap> jobs, const QString &why)
{
    for (auto &job : jobs) {
        LogWork::writeLog(why + QStringLiteral(", ") + flowJobIds(*job.content), LogErrorType::isolate);
        // A job that failed before (it waits for a retry) was reported failed then; the server
        // hears of each job's failure once.
        if (job.takeFailureReport())
            _reportPrinterResult(*job.content, PrintResult::failed);
    }
}

// Takes the jobs out of each worker but leaves the workers in place; the caller then has to see to
// the jobs, for example with reportUnfinishedAtExit.
QList<PrinterContentWrap> PrinterManager::takeAllJobs()
{
    QList<PrinterContentWrap> jobs;
    for (auto &[key, task] : printerTaskMap)
        jobs += task->takeJobs();
    return jobs;
}

// Reports the jobs failed and runs a local event loop until the answers are in or waitMs has
// passed. The result is the number of reports started, not of those the server accepted.
int PrinterManager::reportUnfinishedAtExit(QList<PrinterContentWrap> jobs, int waitMs)
{
    QEventLoop loop;
    auto left = std::make_shared<int>(0);
    int reported = 0;
    for (auto &job : jobs) {
        if (!job.takeFailureReport())
            continue;
        printLog(QStringLiteral("程序退出，未完成的打印任务上报失败, ") + flowJobIds(*job.content));
        ++reported;
        // Counted before the call starts: a report that finishes at once brings the number back
        // down, and the loop is not entered on its account.
        ++*left;
        // The loop is also the context of the call-back, so an answer that comes after the time
        // limit is not delivered to a loop that is gone.
        QCoro::connect(PrintFlowApi::instance().updatePrintFlow(text(job.content->flowId), PrintResult::failed), &loop,
                       [left, &loop](bool) {
                           // With three reports open the counter goes 3, 2, 1, 0 and the last
                           // answer ends the wait; a refusal by the server counts as an answer
                           // too.
                           if (--*left == 0)
                               loop.quit();
                       });
    }
    if (*left > 0) {
        // The process ends next: its last reports get a little time, not forever.
        AppClock::singleShot(waitMs, &loop, [&loop] { loop.quit(); });
        loop.exec();
    }
    return reported;
}

// Hands a job to the worker of its printer, creating the worker when there is none and replacing
// it when the address differs. The key is the device id, as in resetPrinterList, so both methods
// find the same worker.
void PrinterManager::_dispatcherPrintTask(const PrintContent &content, const PrinterDevice &device, const QString &key)
{
    printLog(QStringLiteral("打印任务流程3：分发网口打印任务,printerTaskKey:") + key + QStringLiteral(",") + flowJobIds(content)
             + QStringLiteral(" printDevice:") + device.toString());
    if (device.deviceIp.isEmpty()) {
        printLog(QStringLiteral("打印机 deviceId: ") + key + QStringLiteral(" 的 deviceIp 为空，无法创建打印任务"));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    auto it = printerTaskMap.find(key);
    PrinterTask *task = nullptr;
    if (it == printerTaskMap.end()) {
        task = _newTask(key, device.deviceIp);
        printLog(QStringLiteral("创建新的网口打印机任务实例: ") + key + QStringLiteral(", IP: ") + device.deviceIp);
    } else if (it->second->deviceIp != device.deviceIp) {
        printLog(QStringLiteral("打印机 ") + key + QStringLiteral(" 的IP地址不匹配，期望: ") + device.deviceIp
                 + QStringLiteral(", 实际: ") + it->second->deviceIp);
        // The waiting jobs are taken out before the old worker is dropped, and the new worker gets
        // them before the present job is added.
        QList<PrinterContentWrap> jobs = it->second->takeJobs();
        _dropTask(key);
        task = _newTask(key, device.deviceIp);
        printLog(QStringLiteral("重新创建网口打印机任务实例: ") + key + QStringLiteral(", IP: ") + device.deviceIp);
        // Jobs still waiting for this printer go to its new address.
        auto shared = std::make_shared<const PrinterDevice>(device);
        for (auto &job : jobs)
            job.device = shared;
        task->adoptJobs(std::move(jobs));
    } else {
        task = it->second;
    }
    task->addTask(content, device);
}

// Passes the outcome of a picture job to the worker under this key. If that worker has been
// dropped and not replaced, the outcome is ignored; otherwise the generation goes along unchanged.
void PrinterManager::reportPrinterPicResult(PrintContent content, QString state, QString printerTaskKey,
                                            quint64 generation, PrinterDevice device, bool partlySent)
{
    auto it = printerTaskMap.find(printerTaskKey);
    if (it == printerTaskMap.end())
        return;
    it->second->reportPictPrintResult(generation, std::move(content), std::move(state), std::move(device), partlySent);
}

// Started and not awaited: the caller goes on at once and the server's answer is not looked at.
// reportUnfinishedAtExit makes its own call because it has to wait for the answers.
void PrinterManager::_reportPrinterResult(const PrintContent &content, const QString &status)
{
    printLog(QStringLiteral("上报打印结果:") + status + QStringLiteral(", ") + flowJobIds(content));
    PrintFlowApi::instance().updatePrintFlow(text(content.flowId), status);
}

// Prints a job again from a stored record. It goes straight to _findPrinter, past the pull, the
// age check and the list of recent ids, so a printId that was printed a moment ago is accepted.
void PrinterManager::checkRePrinterContent(const std::optional<QString> &printContent, const QString &rowText)
{
    printLog(QStringLiteral("补打印报文校验"));
    if (!printContent || printContent->isEmpty()) {
        printLog(QStringLiteral("补打印：推送打印报文异常，content:") + rowText + QStringLiteral(" "));
        return;
    }
    auto read = printContentFromJson(*printContent);
    if (!read) {
        // The job holds the guest's order: the line names the record, not its content.
        printLog(QStringLiteral("补打印：解析异常:") + read.error().message + QStringLiteral("，记录:") + rowText);
        if (const auto job = unreadableJob(*printContent))
            _reportPrinterResult(*job, PrintResult::failed);
        return;
    }
    PrintContent content = std::move(*read);
    // The stored time is replaced by the present one, so that the job is not given up for its age
    // while it waits.
    content.printTime = AppClock::currentMSecsSinceEpoch();
    if (text(content.printId).isEmpty()) {
        printLog(QStringLiteral("补打印：推送打印报文异常，printId:") + text(content.printId) + QStringLiteral(" flowId:")
                 + text(content.flowId) + QStringLiteral(" "));
        _reportPrinterResult(content, PrintResult::failed);
        return;
    }
    _findPrinter(content);
}

// Loads the printer list in up to three tries and applies a non-empty one through
// resetPrinterList. Callers that arrive during a load share it: they wait for its end signal and
// make no request of their own.
QCoro::Task<> PrinterManager::getPrinterList()
{
    QPointer<PrinterManager> self(this);
    if (_listLoading) {
        co_await qCoro(this, &PrinterManager::printerListLoadEnded);
        co_return;
    }
    _listLoading = true;
    // A load counts as the latest refresh: the timer's reload of an empty list waits its interval
    // from here, not from a load that some other caller made a moment before.
    lastRefreshTime = AppClock::now();
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto reply = co_await PrintFlowApi::instance().listPrintDevice(DeviceInfoUtil::instance().getDeviceId(), 200, 0);
        if (!self)
            co_return;
        // A failed call, a reply without rows and an empty list all look the same in this
        // variable; the reply itself is examined again below to tell them apart.
        const QList<PrintInfo> rows = reply ? reply->rows.value_or(QList<PrintInfo>()) : QList<PrintInfo>();
        if (!rows.isEmpty()) {
            nlohmann::ordered_json json = nlohmann::ordered_json::array();
            for (const auto &row : rows)
                json.push_back(row.toJson());
            LogWork::writeLog(QStringLiteral("打印机信息:\n") + QString::fromStdString(json.dump()),
                              LogErrorType::printerError);
            resetPrinterList(rows);
            break;
        }
        // A failed reply, or a "00" one without the list (or with one that cannot be read), says
        // nothing about the printers: the known ones stay, and the log says so. An empty list is an
        // answer (a shop without printers): it never clears a known configuration, and asking
        // again at once would only hear it again.
        const QString why = !reply        ? QStringLiteral("打印机列表应答失败或无法读取")
                            : !reply->rows ? QStringLiteral("打印机列表应答缺少打印机列表(rows)")
                                           : QStringLiteral("打印机列表为空");
        LogWork::writeLog(why + QStringLiteral("，保留现有打印机(") + QString::number(_printInfoList.size())
                              + QStringLiteral("台)"),
                          LogErrorType::printerError);
        // Another try is made only when no printer is known and the reply brought no list. With
        // three printers known, the first failure ends the load; with none, a second's wait and
        // the next try follow.
        if (!_printInfoList.isEmpty() || (reply && reply->rows))
            break;
        co_await AppClock::sleep(1000);
        if (!self)
            co_return;
    }
    // The flag falls before the signal, so a listener that asks for the list again starts a new
    // load instead of waiting for this one. The new list is already in place by then.
    _listLoading = false;
    Q_EMIT printerListLoadEnded();
}

// Brings the workers in line with the list: drops those whose printer is no longer a network
// entry, takes over the list, then creates or replaces workers by address. Jobs of dropped workers
// wait in a local map for a new worker with the same device id, and those left at the end are
// reported failed. An empty list leaves the stored one in place, and the workers are then built
// from that.
void PrinterManager::resetPrinterList(const QList<PrintInfo> &list)
{
    QSet<QString> keep;
    for (const auto &p : list)
        if (!text(p.deviceId).isEmpty() && isNetEntry(p))
            keep.insert(text(p.deviceId));

    // Jobs of workers that go away, by printer; they follow the printer to its new worker.
    std::map<QString, QList<PrinterContentWrap>> moving;
    for (auto it = printerTaskMap.begin(); it != printerTaskMap.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        const QString key = it->first;
        // The jobs come out first, then the iterator moves on, then the worker is dropped: the
        // drop erases the map entry, and an iterator still on it would be invalid.
        moving[key] += it->second->takeJobs();
        ++it;
        _dropTask(key);
        LogWork::writeLog(QStringLiteral("移除不再使用的打印机任务: ") + key, LogErrorType::isolate);
    }

    if (!list.isEmpty()) {
        _printInfoList.clear();
        _printInfoList.append(list);
        prepareReceiptEncoding();
        // Also opens the day's print-job log now: its file is made with a header written to disk,
        // which would otherwise fall to the first job when its lines fill the log's batch.
        printLog(QStringLiteral("打印机列表已更新，共 %1 台打印机").arg(list.size()));
    }

    for (const auto &entry : std::as_const(_printInfoList)) {
        const QString deviceId = text(entry.deviceId);
        if (!isNetEntry(entry) || deviceId.isEmpty())
            continue;
        const QString ip = text(entry.deviceIp);
        if (ip.isEmpty()) {
            LogWork::writeLog(QStringLiteral("打印机 deviceId: ") + deviceId + QStringLiteral(" 的 deviceIp 为空，跳过创建 PrinterTask"),
                              LogErrorType::printerError);
            continue;
        }
        if (!isIpv4Literal(ip)) {
            LogWork::writeLog(QStringLiteral("打印机 deviceId: ") + deviceId + QStringLiteral(" 的 deviceIp 不是IPv4地址，跳过创建 PrinterTask: ") + ip,
                              LogErrorType::printerError);
            continue;
        }
        auto it = printerTaskMap.find(deviceId);
        // With the address unchanged, the running worker stays and its queue is not touched.
        if (it != printerTaskMap.end() && it->second->deviceIp == ip)
            continue;
        if (it != printerTaskMap.end()) {
            LogWork::writeLog(QStringLiteral("打印机 ") + deviceId + QStringLiteral(" 的IP地址已变更，从 ") + it->second->deviceIp
                                  + QStringLiteral(" 变为 ") + ip,
                              LogErrorType::isolate);
            // The printer is still there under a new address: its jobs are set aside under the
            // device id and handed to the new worker below.
            moving[deviceId] += it->second->takeJobs();
            _dropTask(deviceId);
        } else {
            LogWork::writeLog(QStringLiteral("构建网口打印机打印任务: ") + deviceId + QStringLiteral(", IP: ") + ip,
                              LogErrorType::isolate);
        }
        PrinterTask *task = _newTask(deviceId, ip);
        auto found = moving.find(deviceId);
        if (found != moving.end()) {
            auto shared = std::make_shared<const PrinterDevice>(PrinterDevice::fromPrintInfo(entry));
            for (auto &job : found->second)
                job.device = shared;
            task->adoptJobs(std::move(found->second));
            // Erased once handed over, or the final loop would report these printers as gone.
            moving.erase(found);
        }
    }
    // Printers that left the configuration: their jobs cannot be printed.
    for (const auto &[key, jobs] : moving)
        _reportLost(jobs, QStringLiteral("打印机已不在打印机列表中，未完成的打印任务上报失败, printerTaskKey:") + key);
}

// Reloads the list while no printer is known. Each reload lengthens the interval by 30 seconds and
// the sixth is the last: starting from an interval T, the waits are T, T + 30 s and so on up to T
// + 150 s.
void PrinterManager::autoGetPrinterListByTimer()
{
    if (!_printInfoList.isEmpty())
        return;
    const QDateTime now = AppClock::now();
    if (lastRefreshTime.msecsTo(now) <= refreshIntervalMs)
        return;
    if (reGetPrinterListNum >= 6)
        return;
    ++reGetPrinterListNum;
    refreshIntervalMs += 30000;
    lastRefreshTime = now;
    // Not awaited, so the number of printers logged next may be the one from before the reply.
    getPrinterList();
    LogWork::writeLog(QStringLiteral("定时器主动刷新打印机信息列表,_printInfoList.length:") + QString::number(_printInfoList.size())
                          + QStringLiteral(" reGetPrinterListNum:") + QString::number(reGetPrinterListNum),
                      LogErrorType::netError);
}

// Starts both kinds side by side and ends without waiting for either, so the end of this task does
// not mean that a drawer is open.
QCoro::Task<> PrinterManager::openDrawer()
{
    openDrawerByUSB();
    openDrawerByNetwork();
    co_return;
}

QCoro::Task<> PrinterManager::openDrawerByUSB()
{
    QList<PrintInfo> selected;
    for (const auto &p : std::as_const(_printInfoList))
        if (text(p.connectType) == PrinterCodes::code(PrinterConnectType::usb) && text(p.status) == Flag::yes
            && !text(p.windowsPrintId).isEmpty())
            selected.append(p);
    // Tested before the handler, so that a shop without USB printers does not get a log line about
    // the missing handler.
    if (selected.isEmpty())
        co_return;
    if (!_usbDrawer) {
        LogWork::writeLog(QStringLiteral("USB打印机开钱箱不可用，跳过 ") + QString::number(selected.size()) + QStringLiteral(" 台USB打印机"),
                          LogErrorType::printerError);
        co_return;
    }
    co_await _usbDrawer(selected);
}

// Opens the drawers one after another: a printer that is slow to connect holds up those behind it.
QCoro::Task<> PrinterManager::openDrawerByNetwork()
{
    // Holds copies of the entries, since the list may be replaced while a drawer is being opened.
    QList<PrintInfo> selected;
    for (const auto &p : std::as_const(_printInfoList)) {
        if (!isNetEntry(p) || text(p.status) != Flag::yes || text(p.deviceIp).isEmpty())
            continue;
        if (!PrinterUtils::instance().verifyPrinterIp(p.deviceIp))
            continue;
        if (!isIpv4Literal(text(p.deviceIp))) {
            LogWork::writeLog(QStringLiteral("打印机IP地址不合法，跳过开钱箱, deviceId:") + text(p.deviceId) + QStringLiteral(", IP:")
                                  + text(p.deviceIp),
                              LogErrorType::printerError);
            continue;
        }
        selected.append(p);
    }
    QPointer<PrinterManager> self(this);
    for (const auto &entry : selected) {
        co_await _drawerOnNetworkPrinter(entry);
        if (!self)
            co_return;
    }
}

// Connects, waits, writes the drawer command in the printer's own language and disconnects.
// Failures are only logged, so the caller goes on to the next printer either way.
QCoro::Task<> PrinterManager::_drawerOnNetworkPrinter(PrintInfo entry)
{
    const PrinterDevice device = PrinterDevice::forNetDrawer(entry);
    const QString ids = QStringLiteral(", deviceId:") + device.deviceId + QStringLiteral(", IP:") + device.deviceIp;
    // A shared copy: after the first wait the code uses this and other locals but no member, so it
    // does not need the manager to be alive.
    const auto anchor = _anchor;
    const QString printType = text(entry.printType);
    if (printType == PrinterCodes::code(DeviceType::thermal) || printType == PrinterCodes::code(DeviceType::label)) {
        const bool label = printType == PrinterCodes::code(DeviceType::label);
        const QString kind = label ? QStringLiteral("tsplNet") : QStringLiteral("escNet");
        qDebug().noquote() << (label ? QStringLiteral("网口标签打印机开钱箱: deviceId=") : QStringLiteral("网口打印机开钱箱: deviceId="))
                                  + device.deviceId + QStringLiteral(", IP=") + device.deviceIp;
        NetworkPrinter printer(PrinterUtils::getEscposPaperSize(device.paperWidth), anchor, 0);
        const PosPrintResult connected = co_await printer.connect(device.deviceIp);
        if (!connected.ok()) {
            LogWork::writeLog(kind + QStringLiteral(" 连接失败！写入开钱箱指令失败") + ids + QStringLiteral(", error:")
                                  + connected.error,
                              LogErrorType::printerError);
            co_return;
        }
        // If the manager goes away during this wait, the anchor is cleared and the coroutine is
        // never resumed.
        co_await PrinterClock::sleep(anchor, 200);
        LogWork::writeLog(kind + QStringLiteral(" 连接成功！写入开钱箱指令") + ids, LogErrorType::printerError);
        std::expected<void, NetworkPrinter::WriteError> written;
        if (label) {
            // A label printer gets a TSPL command, whose generator needs the paper size, direction
            // and offsets; a receipt printer gets the ESC/POS one.
            TsplPrinters tspl(TSPLProfile(PrinterUtils::getTsplPaperSize(device.paperWidth), device.direction,
                                          device.offsetX, device.offsetY));
            written = co_await printer.rawBytes(tspl.getDrawCmd());
        } else {
            written = co_await printer.rawBytes(printer.generator().drawer());
        }
        if (!written)
            LogWork::writeLog(kind + QStringLiteral(" 开钱箱异常:") + written.error().text + ids, LogErrorType::printerError);
        // Reached after a failed write as well, so the connection is closed in both cases.
        co_await printer.disconnect();
        co_await PrinterClock::sleep(anchor, 200);
        co_return;
    }
    // With a type other than "0" or "1" the command language is unknown, and no connection is
    // opened.
    LogWork::writeLog(QStringLiteral("未知网口打印机类型！写入开钱箱指令失败") + ids + QStringLiteral(", printType:") + printType
                          + QStringLiteral(", connectType:") + QStringLiteral("1"),
                      LogErrorType::printerError);
}

// Tells which of the three handlers are set, by the same test that decides above whether a job or
// a drawer request is handed on.
SeamEntries PrinterManager::seamEntries() const
{
    return {{QStringLiteral("PrinterManager.usbQueue"), bool(_usbQueue)},
            {QStringLiteral("PrinterManager.usbDrawer"), bool(_usbDrawer)},
            {QStringLiteral("PrinterManager.bluetoothQueue"), bool(_bluQueue)}};
}

#include "moc_printer_manager.cpp"
