#include "pub/printer/printer_task.h"

#include "pub/log/log_work.h"
#include "pub/printer/print_flow_api.h"
#include "pub/printer/printer_utils.h"
#include "utils/app_clock.h"

#include <QThread>

#include <algorithm>

namespace {

PrinterTask::PicturePipeline &picturePipeline()
{
    static PrinterTask::PicturePipeline pipeline;
    return pipeline;
}

QString text(const std::optional<QString> &v) { return v.value_or(QString()); }
QString number(const std::optional<qint64> &v) { return QString::number(v.value_or(-1)); }

} // namespace

void PrinterTask::setPicturePipeline(PicturePipeline pipeline) { picturePipeline() = std::move(pipeline); }

PrinterTask::PrinterTask(QString ip, QObject *parent) : QObject(parent), deviceIp(std::move(ip))
{
    _printStartMs = AppClock::monotonicMs();
    _watchdog = new AppTimer(this);
    _watchdog->setSingleShot(true);
    connect(_watchdog, &AppTimer::timeout, this, &PrinterTask::_onWatchdog);
    start();
}

PrinterTask::~PrinterTask()
{
    _stopping = true;
    if (_mainReceivePort)
        _mainReceivePort->clear();
    if (_worker) {
        _worker->quit();
        _worker->wait();
        delete _worker;
    }
}

void PrinterTask::log(const QString &line) const { LogWork::writeLog(line, LogErrorType::isolate, deviceIp); }

QString PrinterTask::jobText(const PrintContent &c) const
{
    return QStringLiteral(" flowId: ") + text(c.flowId) + QStringLiteral(" printerId:") + text(c.printId)
           + QStringLiteral(" printTime:") + number(c.printTime);
}

qint64 PrinterTask::ageMinutes(const PrintContent &content)
{
    return (AppClock::currentMSecsSinceEpoch() - content.printTime.value_or(-1)) / 60000;
}

int PrinterTask::_getRetryDelay(qint64 retryCount)
{
    const qint64 n = std::clamp<qint64>(retryCount, 1, 7);
    return int(std::clamp<qint64>(10 * (qint64(1) << (n - 1)), 10, 60)) * 1000;
}

QCoro::Task<bool> PrinterTask::start()
{
    log(QStringLiteral("isolate 初始化开始"));
    if (_isStarted)
        co_return true;
    const quint64 generation = ++_generation;
    _stopping = false;
    _sendPort.reset();
    _mainReceivePort = std::make_shared<ClockAnchor>(this);
    PrinterPort mainPort;
    mainPort.anchor = _mainReceivePort;
    QPointer<PrinterTask> self(this);
    mainPort.receiver = [self, generation](const QVariant &message) {
        if (self)
            self->_onMessage(generation, message);
    };

    _worker = new QThread;
    _worker->setObjectName(QStringLiteral("printer ") + deviceIp);
    _workerObject = new NetworkPrinterWorker(mainPort);
    _workerObject->moveToThread(_worker);
    NetworkPrinterWorker *workerObject = _workerObject;
    connect(_worker, &QThread::started, workerObject, [workerObject] { workerObject->begin(); });
    connect(_worker, &QThread::finished, workerObject, &QObject::deleteLater);
    connect(_worker, &QThread::finished, this, [this, generation] { _onWorkerExit(generation); });
    _worker->start();
    if (!_worker->isRunning() && _worker->isFinished()) {
        _isStarted = false;
        _isPrinting = false;
        log(deviceIp + QStringLiteral(" isolate 初始化失败:") + QStringLiteral("the worker thread did not start"));
        co_return false;
    }
    _isStarted = true;
    co_return true;
}

QCoro::Task<> PrinterTask::stop()
{
    _stopping = true;
    ++_generation;
    if (_mainReceivePort)
        _mainReceivePort->clear();
    _mainReceivePort.reset();
    _sendPort.reset();
    if (_worker) {
        QThread *worker = _worker;
        _worker = nullptr;
        _workerObject = nullptr;
        worker->disconnect(this);
        worker->quit();
        worker->wait();
        delete worker;
    }
    _isStarted = false;
    log(QStringLiteral("释放isolate 资源"));
    co_return;
}

QCoro::Task<> PrinterTask::restart()
{
    log(deviceIp + QStringLiteral(" 重启子isolate"));
    _isPrinting = false;
    _isStarted = false;
    co_await stop();
    co_await start();
}

void PrinterTask::_onWorkerExit(quint64 generation)
{
    if (_stopping || generation != _generation)
        return;
    // The worker ended on its own: its job is lost with it.
    if (_isPrinting && curPrintContent)
        _reportPrinterResult(*curPrintContent->content, QStringLiteral("3"));
    _isPrinting = false;
    _worker->deleteLater();
    _worker = nullptr;
    _workerObject = nullptr;
    _isStarted = false;
    log(deviceIp + QStringLiteral(" 异常退出") + QStringLiteral(" worker thread ended"));
    QCoro::connect(restart(), this, [this] { _printTask(); });
}

QCoro::Task<> PrinterTask::addTask(PrintContent content, PrinterDevice device)
{
    log(deviceIp + QStringLiteral(" 添加打印任务, flowId: ") + text(content.flowId) + QStringLiteral(" printerId:")
        + text(content.printId) + QStringLiteral(" printTime:") + number(content.printTime)
        + QStringLiteral(" printerDevice:") + device.toString());
    auto shared = std::make_shared<PrintContent>(std::move(content));
    auto sharedDevice = std::make_shared<const PrinterDevice>(std::move(device));
    const qint64 copies = shared->printNum.value_or(-1);
    for (qint64 i = 0; i < copies; ++i)
        _taskQueue.push_back(PrinterContentWrap{shared, sharedDevice, 0});
    if (!_isStarted)
        co_await start();
    _printTask();
}

QList<PrinterContentWrap> PrinterTask::takeJobs()
{
    QList<PrinterContentWrap> jobs;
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

void PrinterTask::adoptJobs(QList<PrinterContentWrap> jobs)
{
    if (jobs.isEmpty())
        return;
    log(deviceIp + QStringLiteral(" 接收转移的打印任务:") + QString::number(jobs.size()));
    for (auto &job : jobs)
        _taskQueue.push_back(std::move(job));
    _printTask();
}

bool PrinterTask::_stalled() const
{
    return (AppClock::monotonicMs() - _printStartMs) / 60000 > stallMinutes;
}

void PrinterTask::_printTask()
{
    if (!_taskQueue.empty() && _isPrinting && _stalled()) {
        log(deviceIp + QStringLiteral(" 打印流程阻塞超过2分钟，_taskQueue:") + QString::number(_taskQueue.size()));
        _onWatchdog();
        return;
    }
    if (!_taskQueue.empty() && !_isPrinting) {
        _executePrintTask();
        return;
    }
    if (_taskQueue.empty() && !_printFailTaskQueue.empty() && !_isPrinting)
        _processFailedTasks();
}

void PrinterTask::_armWatchdog()
{
    // Due once the job has been in flight for more than the stall limit in whole minutes.
    _watchdog->start((stallMinutes + 1) * 60000);
}

void PrinterTask::_onWatchdog()
{
    if (!_isPrinting || !_stalled())
        return;
    // The job's result never came: it is failed, and the worker that holds it is replaced so that
    // a late answer cannot be taken for the next job's.
    log(deviceIp + QStringLiteral(" 打印任务超时未返回结果，上报失败并重启子isolate")
        + (curPrintContent ? jobText(*curPrintContent->content) : QString()));
    if (curPrintContent)
        _reportPrinterResult(*curPrintContent->content, QStringLiteral("3"));
    _isPrinting = false;
    _pendingMessage.reset();
    QCoro::connect(restart(), this, [this] { _printTask(); });
}

void PrinterTask::_executePrintTask()
{
    _isPrinting = true;
    _printStartMs = AppClock::monotonicMs();
    curPrintContent = _taskQueue.front();
    _taskQueue.pop_front();
    const PrinterContentWrap job = *curPrintContent;
    log(deviceIp + QStringLiteral(" 执行打印任务:_isPrinting:") + QStringLiteral("true") + QStringLiteral(", _taskQueue.length:")
        + QString::number(_taskQueue.size()) + QStringLiteral(" printerId:") + text(job.content->printId)
        + QStringLiteral(" printTime:") + number(job.content->printTime) + QStringLiteral(" printerDevice:")
        + job.device->toString());
    if (ageMinutes(*job.content) <= maxAgeMinutes) {
        _armWatchdog();
        QString error;
        if (!_sendPrintCommand(job, error)) {
            _isPrinting = false;
            _watchdog->stop();
            log(deviceIp + QStringLiteral(" 打印失败:") + error + jobText(*job.content));
            _reportPrinterResult(*job.content, QStringLiteral("3"));
            _printTask();
        }
        return;
    }
    _isPrinting = false;
    _reportPrinterResult(*job.content, QStringLiteral("3"));
    _printTask();
}

bool PrinterTask::_sendPrintCommand(const PrinterContentWrap &job, QString &error)
{
    const PrinterDevice &device = *job.device;
    if (PrinterUtils::isPicPrint(device.contentType)) {
        auto &pipeline = picturePipeline();
        if (!pipeline) {
            error = QStringLiteral("no picture pipeline");
            return false;
        }
        if (!pipeline(taskKey, job)) {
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

void PrinterTask::_sendMessage(const QList<QByteArray> &packages, const PrinterDevice &device)
{
    if (!_isStarted || !_sendPort) {
        // Kept until the worker says it is ready.
        _pendingMessage = std::make_pair(packages, printerDeviceToJson(device));
        log(deviceIp + QStringLiteral(" 子isolate未就绪，打印报文等待发送"));
        return;
    }
    log(deviceIp + QStringLiteral(" 发送打印报文指令集到isolate"));
    Command command;
    command.code = Codes::sendData;
    command.arg0 = QVariant::fromValue(packages);
    command.arg1 = printerDeviceToJson(device);
    _sendPort->send(QVariant::fromValue(command));
}

void PrinterTask::_onMessage(quint64 generation, const QVariant &message)
{
    if (generation != _generation)
        return;
    if (message.metaType() == QMetaType::fromType<Command>()) {
        const Command command = message.value<Command>();
        if (command.code == Codes::init) {
            if (command.arg0.metaType() == QMetaType::fromType<PrinterPort>())
                _sendPort = command.arg0.value<PrinterPort>();
            log(QStringLiteral("isolate 初始化成功"));
            if (_sendPort && _pendingMessage) {
                auto pending = std::move(*_pendingMessage);
                _pendingMessage.reset();
                log(deviceIp + QStringLiteral(" 发送打印报文指令集到isolate"));
                Command send;
                send.code = Codes::sendData;
                send.arg0 = QVariant::fromValue(pending.first);
                send.arg1 = pending.second;
                _sendPort->send(QVariant::fromValue(send));
            }
            return;
        }
        if (command.code == Codes::printResult) {
            _onPrintResult(command);
            return;
        }
        log(deviceIp + QStringLiteral(" 主isolate接收数据:") + command.toString());
        return;
    }
    log(deviceIp + QStringLiteral(" 主isolate接收数据:") + message.toString());
    Q_EMIT workerText(message.toString());
}

void PrinterTask::_onPrintResult(const Command &command)
{
    const bool success = command.arg0.toBool();
    const QString msg = command.arg1.value_or(QString());
    const bool socketError = command.arg2 && command.arg2->toBool();
    _watchdog->stop();
    if (!curPrintContent || !_isPrinting) {
        log(QStringLiteral("curPrintContent 为 null printResult:") + (success ? QStringLiteral("true") : QStringLiteral("false"))
            + QStringLiteral(", isPrintSocketError:") + (socketError ? QStringLiteral("true") : QStringLiteral("false")));
        _isPrinting = false;
        _printTask();
        return;
    }
    PrinterContentWrap &job = *curPrintContent;
    const PrintContent &content = *job.content;
    if (socketError) {
        log(QStringLiteral("printResult:") + (success ? QStringLiteral("true") : QStringLiteral("false"))
            + QStringLiteral(", errorMsg: ") + msg);
        const QString flowId = text(content.flowId);
        std::erase_if(_printFailTaskQueue,
                      [&](const PrinterContentWrap &w) { return text(w.content->flowId) == flowId; });
        if (job.retryCount < 2)
            _reportPrinterResult(content, QStringLiteral("3"));
    } else if (success) {
        log(deviceIp + QStringLiteral(" isolate 打印成功 retryNumber: ") + QString::number(job.retryCount) + jobText(content));
        _reportPrinterResult(content, QStringLiteral("2"));
    } else {
        ++job.retryCount;
        bool reported = false;
        if (ageMinutes(content) > maxAgeMinutes || job.retryCount > maxRetries) {
            log(deviceIp + QStringLiteral(" isolate 打印失败,超过") + QString::number(maxAgeMinutes)
                + QStringLiteral("分钟,丢弃打印任务 flowId: ") + text(content.flowId) + QStringLiteral(" printerId:")
                + text(content.printId));
            _reportPrinterResult(content, QStringLiteral("3"));
            reported = true;
        } else {
            _printFailTaskQueue.push_back(job);
        }
        log(deviceIp + QStringLiteral(" isolate 打印失败,") + msg + QStringLiteral(" retryNumber: ")
            + QString::number(job.retryCount) + jobText(content));
        if (job.retryCount < 2 && !reported)
            _reportPrinterResult(content, QStringLiteral("3"));
    }
    _isPrinting = false;
    _printTask();
}

void PrinterTask::_processFailedTasks()
{
    if (_printFailTaskQueue.empty() || _isPrinting || _retryScheduled)
        return;
    qint64 n = 0;
    QStringList ids;
    for (const auto &w : _printFailTaskQueue) {
        n = std::max(n, w.retryCount);
        ids.append(QStringLiteral("flowId:") + text(w.content->flowId));
    }
    const int delay = _getRetryDelay(n);
    log(deviceIp + QStringLiteral(" 打印空闲，且有打印失败任务: _isPrinting:") + (_isPrinting ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(", taskQueue.length:") + QString::number(_taskQueue.size())
        + QStringLiteral(", _printFailTaskQueue.length:") + QString::number(_printFailTaskQueue.size())
        + QStringLiteral(", failTaskQueueId:[") + ids.join(QStringLiteral(", ")) + u']');
    _retryScheduled = true;
    AppClock::singleShot(delay, this, [this] {
        _retryScheduled = false;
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

void PrinterTask::reportPictPrintResult(PrintContent content, QString state, PrinterDevice device)
{
    LogWork::writeLog(deviceIp + QStringLiteral(" 图片打印流程6:热敏小票网口图片打印结束, printState: ") + state,
                      LogErrorType::printerError);
    _watchdog->stop();
    if (state == QLatin1String("3")) {
        PrinterContentWrap entry = (_isPrinting && curPrintContent)
                                       ? *curPrintContent
                                       : PrinterContentWrap{std::make_shared<PrintContent>(content),
                                                            std::make_shared<const PrinterDevice>(device), 0};
        ++entry.retryCount;
        if (ageMinutes(*entry.content) <= maxAgeMinutes && entry.retryCount <= maxRetries)
            _printFailTaskQueue.push_back(entry);
    }
    _reportPrinterResult(content, state);
    _isPrinting = false;
    _printTask();
}

void PrinterTask::_reportPrinterResult(const PrintContent &content, const QString &state)
{
    _isPrinting = false;
    log(deviceIp + QStringLiteral(" 上报打印结果: printState: ") + state + QStringLiteral(", flowId: ") + text(content.flowId)
        + QStringLiteral(" printerId:") + text(content.printId) + QStringLiteral(" printTime:") + number(content.printTime));
    PrintFlowApi::instance().updatePrintFlow(text(content.flowId), state);
}
