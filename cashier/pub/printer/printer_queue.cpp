/*
 * Feeds a printer's jobs to a worker thread with at most one job in flight, using `_isPrinting` as
 * the gate. addTask() queues the copies, _printTask() picks what runs next, and
 * _executePrintTask() turns a job into printer bytes or hands it to the picture pipeline. The
 * worker's answers come back through _onMessage(), and the derived class decides there what a
 * result means and calls _printTask() again. Every start and stop takes a new generation, so
 * messages and exits of a replaced worker are recognised and dropped. A watchdog ends a job that
 * gets no answer.
 */
#include "pub/printer/printer_queue.h"

#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "pub/printer/print_flow_api.h"
#include "pub/printer/printer_utils.h"
#include "utils/app_clock.h"

#include <QPointer>
#include <QThread>

#include <atomic>

namespace {

// Generations are unique across queues: a task made anew for the same printer never takes the
// answer of the task it replaced.
quint64 nextGeneration()
{
    // The first number handed out is 1, so the 0 a queue begins with cannot match a worker's
    // generation.
    static std::atomic<quint64> last = 0;
    return ++last;
}

} // namespace

PrinterQueue::PrinterQueue(LogTexts texts, QObject *parent) : QObject(parent), _texts(std::move(texts))
{
    // Stalls are measured on the monotonic clock, so a change of the system time neither triggers
    // nor hides one. Job age in ageMinutes() needs the wall clock instead, because printTime is in
    // epoch milliseconds.
    _printStartMs = AppClock::monotonicMs();
    _watchdog = new AppTimer(this);
    _watchdog->setSingleShot(true);
    connect(_watchdog, &AppTimer::timeout, this, &PrinterQueue::_onWatchdog);
}

PrinterQueue::~PrinterQueue()
{
    _stopping = true;
    if (_mainReceivePort)
        _mainReceivePort->clear();
    if (_worker) {
        // quit() merely asks the thread's event loop to end, so wait() has to come before the
        // delete: Qt aborts the program when a QThread is destroyed while still running.
        _worker->quit();
        _worker->wait();
        delete _worker;
    }
}

void PrinterQueue::log(const QString &line) const
{
    if (!line.isEmpty())
        LogWork::writeLog(line, LogErrorType::isolate, logName());
}

QString PrinterQueue::jobIds(const PrintContent &c)
{
    return QStringLiteral(" flowId: ") + text(c.flowId) + QStringLiteral(" printerId:") + text(c.printId)
           + QStringLiteral(" printTime:") + number(c.printTime);
}

// Whole minutes, rounded down: a job of 30 min 59 s has age 30 and still prints, one of 31 min
// does not. Without a printTime the age is counted from just before the epoch, which makes the job
// far too old.
qint64 PrinterQueue::ageMinutes(const PrintContent &content)
{
    return (AppClock::currentMSecsSinceEpoch() - content.printTime.value_or(-1)) / 60000;
}

bool PrinterQueue::pictureResultCounts(quint64 generation, const PrintContent &content) const
{
    if (isCurrent(generation))
        return true;
    // The job in flight now, if any, is another one.
    logNamed(QStringLiteral(" 图片打印结果已过期，不再上报") + jobIds(content));
    return false;
}

// The division drops the remainder: 179999 ms gives 2, which is not above the limit, and 180000 ms
// gives 3, which is. The watchdog interval in _executePrintTask() is the same 180000 ms.
bool PrinterQueue::_stalled() const { return (AppClock::monotonicMs() - _printStartMs) / 60000 > stallMinutes; }

QCoro::Task<bool> PrinterQueue::start()
{
    log(_texts.starting);
    if (_isStarted)
        co_return true;
    // Both callbacks below capture this number by value. After the next stop() or start() they
    // still carry the old one, and isCurrent() turns them away.
    const quint64 generation = _generation = nextGeneration();
    _stopping = false;
    // Bytes must not go to the previous worker's port. It stays empty until the new worker's
    // `init` message arrives, so a started queue is not yet a ready one.
    _sendPort.reset();
    _mainReceivePort = std::make_shared<ClockAnchor>(this);
    PrinterPort mainPort;
    mainPort.anchor = _mainReceivePort;
    QPointer<PrinterQueue> self(this);
    mainPort.receiver = [self, generation](const QVariant &message) {
        if (self)
            self->_onMessage(generation, message);
    };

    _worker = new QThread;
    _worker->setObjectName(threadName());
    PrinterWorker *workerObject = newWorker(mainPort);
    // The worker object has to live in the new thread before `started` fires, because the
    // connection below runs begin() in the thread its context object belongs to.
    workerObject->moveToThread(_worker);
    connect(_worker, &QThread::started, workerObject, [workerObject] { workerObject->begin(); });
    connect(_worker, &QThread::finished, workerObject, &QObject::deleteLater);
    connect(_worker, &QThread::finished, this, [this, generation] { _onWorkerExit(generation); });
    _workerStarting = std::make_unique<PrinterStepToken>();
    _worker->start();
    if (!_worker->isRunning() && _worker->isFinished()) {
        _workerStarting.reset();
        _isStarted = false;
        _isPrinting = false;
        logNamed(_texts.startFailed);
        co_return false;
    }
    _isStarted = true;
    if (!_texts.started.isEmpty())
        logNamed(_texts.started);
    co_return true;
}

QCoro::Task<> PrinterQueue::stop()
{
    _stopping = true;
    // A new number already at the stop, not just at the next start, makes picture outcomes and
    // worker messages that are still under way count as expired.
    _generation = nextGeneration();
    if (_mainReceivePort)
        _mainReceivePort->clear();
    _mainReceivePort.reset();
    _sendPort.reset();
    _workerStarting.reset();
    if (_worker) {
        QThread *worker = std::exchange(_worker, nullptr);
        // Without this an intended end would look like a worker that died, and _onWorkerExit()
        // would start a new one. `_stopping` and the generation check there also cover a signal
        // that was already queued.
        worker->disconnect(this);
        worker->quit();
        worker->wait();
        delete worker;
    }
    _isStarted = false;
    log(_texts.stopped);
    co_return;
}

QCoro::Task<> PrinterQueue::restart()
{
    logNamed(QStringLiteral(" 重启子isolate"));
    _isPrinting = false;
    _isStarted = false;
    co_await stop();
    co_await start();
}

void PrinterQueue::_onWorkerExit(quint64 generation)
{
    // Just an end that nobody asked for goes on from here; stop() and the destructor set
    // `_stopping` first.
    if (_stopping || !isCurrent(generation))
        return;
    // The worker ended on its own: the job it held is lost with it.
    if (_isPrinting && curPrintContent)
        _reportJob(*curPrintContent, PrintResult::failed);
    _isPrinting = false;
    _watchdog->stop();
    _workerStarting.reset();
    if (_worker)
        _worker->deleteLater();
    // Cleared before restart(), because stop() would otherwise wait for and delete a thread that
    // is already due for deletion.
    _worker = nullptr;
    _isStarted = false;
    logNamed(_texts.workerEnded);
    QCoro::connect(restart(), this, [this] { _printTask(); });
}

QCoro::Task<> PrinterQueue::addTask(PrintContent content, PrinterDevice device)
{
    // Logged first, since content and device are moved from below.
    logNamed(_texts.jobAdded + text(content.flowId) + QStringLiteral(" printerId:") + text(content.printId)
             + QStringLiteral(" printTime:") + number(content.printTime) + QStringLiteral(" printerDevice:")
             + device.toString());
    auto shared = std::make_shared<PrintContent>(std::move(content));
    auto sharedDevice = std::make_shared<const PrinterDevice>(std::move(device));
    // A missing printNum becomes -1, and like 0 it queues nothing. With printNum 3 three entries
    // share one content and one device, but each is printed, retried and reported as an entry of
    // its own.
    const qint64 copies = shared->printNum.value_or(-1);
    for (qint64 i = 0; i < copies; ++i)
        _taskQueue.push_back(PrinterContentWrap{shared, sharedDevice, 0});
    if (!_isStarted) {
        QPointer<PrinterQueue> self(this);
        co_await start();
        // The queue may be gone once the await returns, so members are not touched before this
        // check. A failed start does not end the job here: its bytes are held in
        // `_pendingMessage`, and the watchdog gives it up if no worker becomes ready.
        if (!self)
            co_return;
    }
    _printTask();
}

QList<PrinterContentWrap> PrinterQueue::takeJobs()
{
    QList<PrinterContentWrap> jobs;
    // `_isPrinting` has to be tested too, because `curPrintContent` keeps the last job after it
    // has ended.
    if (_isPrinting && curPrintContent)
        jobs.append(*curPrintContent);
    jobs.append(QList<PrinterContentWrap>(_taskQueue.begin(), _taskQueue.end()));
    jobs.append(QList<PrinterContentWrap>(_printFailTaskQueue.begin(), _printFailTaskQueue.end()));
    _taskQueue.clear();
    _printFailTaskQueue.clear();
    _isPrinting = false;
    _pendingMessage.reset();
    _watchdog->stop();
    return jobs;
}

void PrinterQueue::_printTask()
{
    // A job queued behind a stalled one takes the watchdog's path at once instead of waiting for
    // the timer.
    if (!_taskQueue.empty() && _isPrinting && _stalled()) {
        logNamed(QStringLiteral(" 打印流程阻塞超过2分钟，_taskQueue:") + QString::number(_taskQueue.size()));
        _onWatchdog();
        return;
    }
    if (!_taskQueue.empty() && !_isPrinting) {
        _executePrintTask();
        return;
    }
    // Failed jobs get their turn after the main queue has run empty, so a broken ticket does not
    // hold up new ones.
    if (_taskQueue.empty() && !_printFailTaskQueue.empty() && !_isPrinting)
        _processFailedTasks();
}

void PrinterQueue::_onWatchdog()
{
    // Checked again because a timer may fire after its job has ended, or while a later job is
    // still within its time.
    if (!_isPrinting || !_stalled())
        return;
    // The job's result never came: it is failed, and the worker that holds it is replaced so that
    // a late answer cannot be taken for the next job's.
    logNamed(QStringLiteral(" 打印任务超时未返回结果，上报失败并重启子isolate")
             + (curPrintContent ? jobIds(*curPrintContent->content) : QString()));
    if (curPrintContent)
        _reportJob(*curPrintContent, PrintResult::failed);
    _isPrinting = false;
    // Bytes still held for the abandoned job must go, or the new worker would be sent them as soon
    // as it is ready. The job itself is not put in the failed queue, so it is not retried.
    _pendingMessage.reset();
    QCoro::connect(restart(), this, [this] { _printTask(); });
}

void PrinterQueue::_executePrintTask()
{
    if (_taskQueue.empty()) {
        _isPrinting = false;
        return;
    }
    _isPrinting = true;
    _printStartMs = AppClock::monotonicMs();
    // _reportJob() must be given this stored entry rather than the local copy below, so that the
    // mark of a reported failure stays with the job.
    curPrintContent = _taskQueue.front();
    _taskQueue.pop_front();
    const PrinterContentWrap job = *curPrintContent;
    logNamed(jobStartText(job));
    if (ageMinutes(*job.content) <= maxAgeMinutes) {
        // Due once the job has been in flight for more than the stall limit in whole minutes.
        _watchdog->start((stallMinutes + 1) * 60000);
        // The watchdog is already running here, so it also covers bytes that wait for a worker,
        // and an outcome that comes back during the call can stop it.
        QString error;
        if (!_sendPrintCommand(job, error)) {
            // The job could not even be handed over. It is reported as failed without a retry, and
            // the next one follows.
            _isPrinting = false;
            _watchdog->stop();
            logNamed(QStringLiteral(" 打印失败:") + error + jobIds(*job.content));
            _reportJob(*curPrintContent, PrintResult::failed);
            _printTask();
        }
        return;
    }
    _isPrinting = false;
    if (!_texts.tooOld.isEmpty())
        logNamed(_texts.tooOld + jobIds(*job.content));
    _reportJob(*curPrintContent, PrintResult::failed);
    _printTask();
}

// True means that the job was handed over, not that it was printed; the result arrives later.
// Picture jobs go to the pipeline, receipt printers get ESC/POS bytes and the other printers TSPL.
bool PrinterQueue::_sendPrintCommand(const PrinterContentWrap &job, QString &error)
{
    const PrinterDevice &device = *job.device;
    if (PrinterUtils::isPicPrint(device.contentType)) {
        const std::optional<bool> taken = runPicturePipeline(job);
        if (!taken) {
            error = QStringLiteral("no picture pipeline");
            return false;
        }
        if (!*taken) {
            error = QStringLiteral("the picture pipeline did not take the job");
            return false;
        }
        return true;
    }
    std::expected<QList<QByteArray>, QString> packages;
    if (PrinterUtils::isReceiptPrinter(device.printType))
        packages = PrinterUtils::instance().generatorEscPosNow(*job.content, device.paperWidth,
                                                               device.brandType.value_or(QString()), device.multiColumn);
    else
        packages = PrinterUtils::instance().generatorTSPLCommandNow(*job.content, device);
    if (!packages) {
        error = packages.error();
        return false;
    }
    _sendMessage(*packages, device);
    return true;
}

void PrinterQueue::_sendMessage(const QList<QByteArray> &packages, const PrinterDevice &device)
{
    // `_isStarted` is set as soon as the thread runs, while the port follows with `init`, so an
    // early job can land here. One slot is enough because one job is in flight at a time.
    if (!_isStarted || !_sendPort) {
        // Kept until the worker says it is ready.
        _pendingMessage = std::make_pair(packages, printerDeviceToJson(device));
        logNamed(_texts.waitingForWorker);
        return;
    }
    logNamed(sendingText(packages));
    _sendData(packages, printerDeviceToJson(device));
}

// Needs `_sendPort` to be set; both callers check it first.
void PrinterQueue::_sendData(const QList<QByteArray> &packages, const QString &deviceJson)
{
    Command command;
    command.code = Codes::sendData;
    command.arg0 = QVariant::fromValue(packages);
    command.arg1 = deviceJson;
    _sendPort->send(QVariant::fromValue(command));
}

void PrinterQueue::_sendPendingMessage()
{
    if (!_sendPort || !_pendingMessage)
        return;
    // Taken out of the slot before sending, so a second call finds nothing and the ticket is not
    // sent twice.
    auto pending = std::move(*_pendingMessage);
    _pendingMessage.reset();
    _sendData(pending.first, pending.second);
}

void PrinterQueue::_onMessage(quint64 generation, const QVariant &message)
{
    if (!isCurrent(generation))
        return;
    // The worker sends either a Command or plain text, told apart by the exact meta type; whatever
    // is not a Command is logged as text.
    if (message.metaType() != QMetaType::fromType<Command>()) {
        logNamed(QStringLiteral(" 主isolate接收数据:") + message.toString());
        _onWorkerText(message.toString());
        return;
    }
    const Command command = message.value<Command>();
    if (command.code == Codes::init) {
        _workerStarting.reset();
        if (command.arg0.metaType() == QMetaType::fromType<PrinterPort>())
            _sendPort = command.arg0.value<PrinterPort>();
        _onWorkerReady();
        return;
    }
    if (command.code == Codes::printResult) {
        _onPrintResult(command);
        return;
    }
    _onOtherCommand(command);
}

void PrinterQueue::_onOtherCommand(const Command &command)
{
    logNamed(QStringLiteral(" 主isolate接收数据:") + command.toString());
}

void PrinterQueue::_onWorkerText(const QString &) {}

bool PrinterQueue::_reportJob(PrinterContentWrap &job, const QString &state)
{
    // A copy that fails, waits and fails again is reported once and then just logged. A later
    // success passes this test and is still reported after the failure.
    if (state == PrintResult::failed && !job.takeFailureReport()) {
        _isPrinting = false;
        logNamed(QStringLiteral(" 打印失败已上报，不再重复上报") + jobIds(*job.content));
        return false;
    }
    _reportPrinterResult(*job.content, state);
    return true;
}

void PrinterQueue::_reportPrinterResult(const PrintContent &content, const QString &state)
{
    _isPrinting = false;
    logNamed(reportText(content, state));
    PrintFlowApi::instance().updatePrintFlow(text(content.flowId), state);
}

#include "moc_printer_queue.cpp"
