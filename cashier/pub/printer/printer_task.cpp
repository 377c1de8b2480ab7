/*
 * Prints the jobs of one network printer and decides what follows each result. Outcomes arrive in
 * _onPrintResult() for bytes sent by the worker and in reportPictPrintResult() for pictures; both
 * stop the watchdog, report the state and call _printTask() to move on. A failed copy that may be
 * tried again waits in `_printFailTaskQueue` until the queue is idle. _processFailedTasks() then
 * starts one delay, after which the waiting copies return to the main queue together. The picture
 * pipeline is shared by all printer tasks.
 */
#include "pub/printer/printer_task.h"

#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <algorithm>

namespace {

PrinterTask::PicturePipeline &picturePipeline()
{
    // Empty until setPicturePipeline() installs one; until then runPicturePipeline() answers
    // nullopt and picture jobs are reported as failed.
    static PrinterTask::PicturePipeline pipeline;
    return pipeline;
}

} // namespace

void PrinterTask::setPicturePipeline(PicturePipeline pipeline) { picturePipeline() = std::move(pipeline); }

PrinterTask::PrinterTask(QString ip, QObject *parent)
    : PrinterQueue(
          LogTexts{
              .starting = QStringLiteral("isolate 初始化开始"),
              .startFailed = QStringLiteral(" isolate 初始化失败:the worker thread did not start"),
              .started = QString(),
              .stopped = QStringLiteral("释放isolate 资源"),
              .jobAdded = QStringLiteral(" 添加打印任务, flowId: "),
              .waitingForWorker = QStringLiteral(" 子isolate未就绪，打印报文等待发送"),
              .workerEnded = QStringLiteral(" 异常退出 worker thread ended"),
              .tooOld = QStringLiteral(" 打印任务超过30分钟，不再打印"),
          },
          parent),
      deviceIp(std::move(ip))
{
    // Started here and not in the base constructor, because threadName() and newWorker() are still
    // pure virtual there. The result is not awaited: addTask() tries again if the worker is not
    // started.
    start();
}

// The delay in milliseconds doubles from 10 s up to 60 s: count 1 gives 10 s, 2 gives 20 s, 3
// gives 40 s, and 4 would give 80 s but is cut to 60 s. The first clamp treats 0 as 1 and keeps
// the shift small for large counts.
int PrinterTask::_getRetryDelay(qint64 retryCount)
{
    const qint64 n = std::clamp<qint64>(retryCount, 1, 7);
    return int(std::clamp<qint64>(10 * (qint64(1) << (n - 1)), 10, 60)) * 1000;
}

QString PrinterTask::jobStartText(const PrinterContentWrap &job) const
{
    // The job has already left the queue when this is built, so the length counts the jobs behind
    // it.
    return QStringLiteral(" 执行打印任务:_isPrinting:") + QStringLiteral("true") + QStringLiteral(", _taskQueue.length:")
           + QString::number(_taskQueue.size()) + QStringLiteral(" printerId:") + text(job.content->printId)
           + QStringLiteral(" printTime:") + number(job.content->printTime) + QStringLiteral(" printerDevice:")
           + job.device->toString();
}

QString PrinterTask::sendingText(const QList<QByteArray> &) const { return QStringLiteral(" 发送打印报文指令集到isolate"); }

std::optional<bool> PrinterTask::runPicturePipeline(const PrinterContentWrap &job)
{
    auto &pipeline = picturePipeline();
    if (!pipeline)
        return std::nullopt;
    // The generation travels with the job and has to come back in reportPictPrintResult(), where
    // it shows whether the outcome still counts.
    return pipeline(taskKey, generation(), job);
}

void PrinterTask::adoptJobs(QList<PrinterContentWrap> jobs)
{
    if (jobs.isEmpty())
        return;
    logNamed(QStringLiteral(" 接收转移的打印任务:") + QString::number(jobs.size()));
    // The entries are moved as they are, so retry counts and marks of reported failures survive
    // the transfer. They line up behind the jobs already queued here.
    for (auto &job : jobs)
        _taskQueue.push_back(std::move(job));
    _printTask();
}

void PrinterTask::_onWorkerReady()
{
    log(QStringLiteral("isolate 初始化成功"));
    // The held bytes belong to the job in flight, whose watchdog has been running since before
    // they were made.
    if (_sendPort && _pendingMessage) {
        logNamed(sendingText({}));
        _sendPendingMessage();
    }
}

void PrinterTask::_onPrintResult(const Command &command)
{
    const bool success = command.arg0.toBool();
    const QString msg = command.arg1.value_or(QString());
    const bool socketError = command.arg2 && command.arg2->toBool();
    _watchdog->stop();
    // An answer can arrive with no job in flight, for instance after takeJobs() emptied the queue.
    // It is logged and not reported, since it would otherwise be charged to a job that has ended.
    if (!curPrintContent || !_isPrinting) {
        log(QStringLiteral("curPrintContent 为 null printResult:") + (success ? QStringLiteral("true") : QStringLiteral("false"))
            + QStringLiteral(", isPrintSocketError:") + (socketError ? QStringLiteral("true") : QStringLiteral("false")));
        _isPrinting = false;
        _printTask();
        return;
    }
    // A reference on purpose: the retry count and the failure mark must change in the stored
    // entry, which is then copied into the failed queue.
    PrinterContentWrap &job = *curPrintContent;
    const PrintContent &content = *job.content;
    // Tested before `success`, so a socket error ends the job whatever the success flag says.
    if (socketError) {
        log(QStringLiteral("printResult:") + (success ? QStringLiteral("true") : QStringLiteral("false"))
            + QStringLiteral(", errorMsg: ") + msg);
        const QString flowId = text(content.flowId);
        // Copies of the same ticket waiting for a retry are given up as well; those still in
        // `_taskQueue` stay.
        std::erase_if(_printFailTaskQueue,
                      [&](const PrinterContentWrap &w) { return text(w.content->flowId) == flowId; });
        // Final: the job is not tried again; a failure reported before stands.
        _reportJob(job, PrintResult::failed);
    } else if (success) {
        logNamed(QStringLiteral(" isolate 打印成功 retryNumber: ") + QString::number(job.retryCount) + jobIds(content));
        _reportJob(job, PrintResult::printed);
    } else {
        ++job.retryCount;
        const bool tooOld = ageMinutes(content) > maxAgeMinutes;
        // The count includes the failure just met, so a copy is dropped at failure number
        // maxRetries + 1.
        const bool outOfRetries = job.retryCount > maxRetries;
        // Reported before the copy waits for its retry, so that the copy knows it was.
        _reportJob(job, PrintResult::failed);
        if (tooOld || outOfRetries) {
            // The line names the limit that ended the job.
            const QString limit = tooOld ? QStringLiteral("超过") + QString::number(maxAgeMinutes) + QStringLiteral("分钟")
                                         : QStringLiteral("重试超过") + QString::number(maxRetries) + QStringLiteral("次");
            logNamed(QStringLiteral(" isolate 打印失败,") + limit + QStringLiteral(",丢弃打印任务 flowId: ")
                     + text(content.flowId) + QStringLiteral(" printerId:") + text(content.printId));
        } else {
            _printFailTaskQueue.push_back(job);
        }
        logNamed(QStringLiteral(" isolate 打印失败,") + msg + QStringLiteral(" retryNumber: ")
                 + QString::number(job.retryCount) + jobIds(content));
    }
    _isPrinting = false;
    _printTask();
}

void PrinterTask::_processFailedTasks()
{
    // One delay at a time: _printTask() may come here again during the wait, and a second timer
    // would move the jobs too early.
    if (_printFailTaskQueue.empty() || _isPrinting || _retryScheduled)
        return;
    qint64 n = 0;
    QStringList ids;
    for (const auto &w : _printFailTaskQueue) {
        // The copy with the most failures sets the delay for all: counts of 1 and 3 make both wait
        // 40 s.
        n = std::max(n, w.retryCount);
        ids.append(QStringLiteral("flowId:") + text(w.content->flowId));
    }
    const int delay = _getRetryDelay(n);
    logNamed(QStringLiteral(" 打印空闲，且有打印失败任务: _isPrinting:") + (_isPrinting ? QStringLiteral("true") : QStringLiteral("false"))
             + QStringLiteral(", taskQueue.length:") + QString::number(_taskQueue.size())
             + QStringLiteral(", _printFailTaskQueue.length:") + QString::number(_printFailTaskQueue.size())
             + QStringLiteral(", failTaskQueueId:[") + ids.join(QStringLiteral(", ")) + u']');
    _retryScheduled = true;
    AppClock::singleShot(delay, this, [this] {
        _retryScheduled = false;
        // Things may have changed during the wait. If a job is printing now, the failed ones stay
        // where they are, and a new delay begins when the queue is next idle.
        if (_printFailTaskQueue.empty() || _isPrinting) {
            _printTask();
            return;
        }
        for (auto &w : _printFailTaskQueue)
            _taskQueue.push_back(std::move(w));
        _printFailTaskQueue.clear();
        _printTask();
    });
}

void PrinterTask::reportPictPrintResult(quint64 generation, PrintContent content, QString state, PrinterDevice device,
                                        bool partlySent)
{
    LogWork::writeLog(deviceIp + QStringLiteral(" 图片打印流程6:热敏小票网口图片打印结束, printState: ") + state,
                      LogErrorType::printerError);
    if (!pictureResultCounts(generation, content))
        return;
    _watchdog->stop();
    // Normally a copy of the job in flight, with its retry count and failure mark. With no job in
    // flight the entry is built from the arguments and starts at 0 retries.
    PrinterContentWrap entry = (_isPrinting && curPrintContent)
                                   ? *curPrintContent
                                   : PrinterContentWrap{std::make_shared<PrintContent>(content),
                                                        std::make_shared<const PrinterDevice>(device), 0};
    // Every picture outcome is reported, but a copy's failure only once.
    _reportJob(entry, state);
    // A retry runs the whole job again, so a picture that was partly sent is not repeated. The
    // failure was reported above, before the entry is queued, so the waiting copy carries the mark
    // and a second failure is not reported.
    if (state == PrintResult::failed && !partlySent) {
        ++entry.retryCount;
        if (ageMinutes(*entry.content) <= maxAgeMinutes && entry.retryCount <= maxRetries)
            _printFailTaskQueue.push_back(entry);
    }
    _isPrinting = false;
    _printTask();
}

QString PrinterTask::reportText(const PrintContent &content, const QString &state) const
{
    return QStringLiteral(" 上报打印结果: printState: ") + state + QStringLiteral(", flowId: ") + text(content.flowId)
           + QStringLiteral(" printerId:") + text(content.printId) + QStringLiteral(" printTime:") + number(content.printTime);
}

SeamEntries PrinterTask::seamEntries()
{
    return {{QStringLiteral("PrinterTask.picturePipeline"), bool(picturePipeline())}};
}

#include "moc_printer_task.cpp"
