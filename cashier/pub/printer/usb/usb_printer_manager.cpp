#include "pub/printer/usb/usb_printer_manager.h"

#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/printer/print_flow_api.h"
#include "pub/service/cache_service.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/tspl/tspl_profile.h"
#include "pub/printer/usb/usb_interface.h"
#include "utils/app_clock.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

#include <algorithm>

namespace usb_queue {

USBPrinterManager::PicturePipeline &picturePipeline()
{
    static USBPrinterManager::PicturePipeline pipeline;
    return pipeline;
}

QString txt(const std::optional<QString> &v) { return v.value_or(QString()); }
QString num(const std::optional<qint64> &v) { return QString::number(v.value_or(-1)); }

QString ids(const PrintContent &c)
{
    return QStringLiteral(" flowId: ") + txt(c.flowId) + QStringLiteral(" printerId:") + txt(c.printId)
           + QStringLiteral(" printTime:") + num(c.printTime);
}

// What the worker needs before it may use the USB printer channel.
const QString platformToken = QStringLiteral("quarnel");

} // namespace usb_queue

using usb_queue::ids;
using usb_queue::num;
using usb_queue::platformToken;
using usb_queue::txt;

// ---------------------------------------------------------------- worker

UsbPrinterWorker::UsbPrinterWorker(PrinterPort mainPort)
    : _mainPort(std::move(mainPort)), _anchor(std::make_shared<ClockAnchor>(this))
{
}

UsbPrinterWorker::~UsbPrinterWorker() { _anchor->clear(); }

void UsbPrinterWorker::begin()
{
    PrinterPort own;
    own.anchor = _anchor;
    own.receiver = [this](const QVariant &message) { receive(message); };
    Command init;
    init.code = Codes::init;
    init.arg0 = QVariant::fromValue(own);
    init.arg1 = QStringLiteral("USB打印isolate 初始化成功!");
    _mainPort.send(QVariant::fromValue(init));
}

void UsbPrinterWorker::sendText(const QString &text) const { _mainPort.send(QVariant(text)); }

void UsbPrinterWorker::sendResult(bool success, const QString &message) const
{
    Command result;
    result.code = Codes::printResult;
    result.arg0 = success;
    result.arg1 = message;
    _mainPort.send(QVariant::fromValue(result));
}

void UsbPrinterWorker::receive(const QVariant &message)
{
    if (message.metaType() != QMetaType::fromType<Command>()) {
        sendText(QStringLiteral("USB打印isolate 接收到异常数据"));
        return;
    }
    const Command command = message.value<Command>();
    switch (command.code) {
    case Codes::init: {
        _tokenRegistered = command.arg0.toString() == platformToken;
        Command ack;
        ack.code = Codes::rootIsolateToken;
        ack.arg0 = _tokenRegistered;
        ack.arg1 = QStringLiteral("USB打印isolate 注册rootIsolateToken成功!");
        _mainPort.send(QVariant::fromValue(ack));
        return;
    }
    case Codes::sendData:
        handleSendData(command);
        return;
    case Codes::printResult:
    case Codes::rootIsolateToken:
        sendText(QStringLiteral("USB打印isolate 接收到异常数据:") + command.toString());
        return;
    }
}

QCoro::Task<> UsbPrinterWorker::handleSendData(Command command)
{
    sendText(QStringLiteral("USB打印isolate 收到打印数据"));
    const QString failed = QStringLiteral("打印失败!打印机异常:");
    if (!_tokenRegistered) {
        sendResult(false, failed + QStringLiteral("the USB channel is not registered in this thread"));
        co_return;
    }
    if (command.arg0.metaType() != QMetaType::fromType<QList<QByteArray>>() || !command.arg1) {
        sendResult(false, failed + QStringLiteral("bad print data"));
        co_return;
    }
    const QList<QByteArray> data = command.arg0.value<QList<QByteArray>>();
    const auto device = printerDeviceFromJson(*command.arg1);
    if (!device) {
        sendResult(false, failed + device.error());
        co_return;
    }
    if (PrinterUtils::isReceiptPrinter(device->printType))
        co_await printEscPosUsb(data, *device);
    else
        co_await printTsplUsb(data, *device);
}

QCoro::Task<PosPrintResult> UsbPrinterWorker::connectUsbWithRetry(USBInterface *printer, PrinterDevice device,
                                                                  QString kind)
{
    static constexpr int delays[] = {500, 700, 900};
    PosPrintResult result = co_await printer->connect(device.vendorId, device.productId, device.windowsPrintName,
                                                      device.deviceSn);
    for (int n = 1; n <= 3 && !result.ok(); ++n) {
        sendText(QStringLiteral("打印失败!第") + QString::number(n) + QStringLiteral("次连接") + kind
                 + QStringLiteral(" USB打印机异常:") + result.error);
        auto anchor = _anchor;
        co_await PrinterClock::sleep(anchor, delays[n - 1]);
        result = co_await printer->connect(device.vendorId, device.productId, device.windowsPrintName, device.deviceSn);
    }
    co_return result;
}

QCoro::Task<> UsbPrinterWorker::printEscPosUsb(QList<QByteArray> data, PrinterDevice device)
{
    EscPosUsbPrinter printer(PrinterUtils::getEscposPaperSize(device.paperWidth), 0);
    const QString kind = QStringLiteral("ESC/POS");
    const PosPrintResult connected = co_await connectUsbWithRetry(&printer, device, kind);
    if (!connected.ok()) {
        sendResult(false, QStringLiteral("打印失败!连接打印机异常:") + connected.error);
        co_return;
    }
    auto anchor = _anchor;
    co_await PrinterClock::sleep(anchor, settleMs);
    const QByteArray init = EscPosUsbPrinter::initCommand();
    if (co_await printer.writeBytes(init) == 0)
        sendText(QStringLiteral("USB init指令发送异常: write failed"));
    qint64 size = 0;
    for (const QByteArray &b : data)
        size += b.size();
    const qint64 written = co_await printer.writeMultiBytes(data);
    // A write the printer did not take is a failure, not a printed ticket.
    if (written != size || size == 0) {
        sendResult(false, QStringLiteral("打印失败!打印机异常:USB写入失败, 字节数:") + QString::number(size));
        co_return;
    }
    sendResult(true, QStringLiteral("打印成功!"));
}

QCoro::Task<> UsbPrinterWorker::printTsplUsb(QList<QByteArray> data, PrinterDevice device)
{
    TsplUsbPrinters printer(TSPLProfile(PrinterUtils::getTsplPaperSize(device.paperWidth), device.direction,
                                        device.offsetX, device.offsetY));
    const QString kind = QStringLiteral("TSPL");
    const PosPrintResult connected = co_await connectUsbWithRetry(&printer, device, kind);
    if (!connected.ok()) {
        sendResult(false, QStringLiteral("打印失败!连接打印机异常:") + connected.error);
        co_return;
    }
    auto anchor = _anchor;
    co_await PrinterClock::sleep(anchor, settleMs);
    qint64 size = 0;
    for (const QByteArray &b : data)
        size += b.size();
    const qint64 written = co_await printer.writeMultiBytes(data, 3072);
    if (written != size || size == 0) {
        sendResult(false, QStringLiteral("打印失败!打印机异常:USB写入失败, 字节数:") + QString::number(size));
        co_return;
    }
    sendResult(true, QStringLiteral("打印成功!"));
}

// ---------------------------------------------------------------- queue

USBPrinterManager &USBPrinterManager::instance()
{
    // Kept until the process ends: the worker thread goes with it.
    static USBPrinterManager *manager = new USBPrinterManager;
    return *manager;
}

USBPrinterManager &usbPrinterManager() { return USBPrinterManager::instance(); }

void USBPrinterManager::setPicturePipeline(PicturePipeline pipeline) { usb_queue::picturePipeline() = std::move(pipeline); }

USBPrinterManager::USBPrinterManager(QObject *parent) : QObject(parent)
{
    _printStartMs = AppClock::monotonicMs();
    _watchdog = new AppTimer(this);
    _watchdog->setSingleShot(true);
    QObject::connect(_watchdog, &AppTimer::timeout, this, &USBPrinterManager::_onWatchdog);
}

USBPrinterManager::~USBPrinterManager()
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

void USBPrinterManager::log(const QString &line) const { LogWork::writeLog(_tag + line, LogErrorType::isolate, _tag); }

qint64 USBPrinterManager::ageMinutes(const PrintContent &content)
{
    return (AppClock::currentMSecsSinceEpoch() - content.printTime.value_or(-1)) / 60000;
}

int USBPrinterManager::retryDelayMs(qint64 retryCount)
{
    static constexpr int table[] = {3000, 5000, 8000};
    return table[std::clamp<qint64>(retryCount - 1, 0, 2)];
}

QCoro::Task<bool> USBPrinterManager::start()
{
    if (_started)
        co_return true;
    const quint64 generation = ++_generation;
    _stopping = false;
    _workerSendPort.reset();
    _mainReceivePort = std::make_shared<ClockAnchor>(this);
    PrinterPort mainPort;
    mainPort.anchor = _mainReceivePort;
    QPointer<USBPrinterManager> self(this);
    mainPort.receiver = [self, generation](const QVariant &message) {
        if (self)
            self->_onMessage(generation, message);
    };
    _worker = new QThread;
    _worker->setObjectName(QStringLiteral("usb printer"));
    auto *workerObject = new UsbPrinterWorker(mainPort);
    workerObject->moveToThread(_worker);
    QObject::connect(_worker, &QThread::started, workerObject, [workerObject] { workerObject->begin(); });
    QObject::connect(_worker, &QThread::finished, workerObject, &QObject::deleteLater);
    QObject::connect(_worker, &QThread::finished, this, [this, generation] { _onWorkerExit(generation); });
    _worker->start();
    if (!_worker->isRunning() && _worker->isFinished()) {
        _started = false;
        log(QStringLiteral(" isolate 启动失败: the worker thread did not start"));
        co_return false;
    }
    _started = true;
    log(QStringLiteral(" isolate 启动成功"));
    co_return true;
}

QCoro::Task<> USBPrinterManager::stop()
{
    if (!_started)
        co_return;
    _stopping = true;
    ++_generation;
    if (_mainReceivePort)
        _mainReceivePort->clear();
    _mainReceivePort.reset();
    if (_worker) {
        QThread *worker = std::exchange(_worker, nullptr);
        worker->disconnect(this);
        worker->quit();
        worker->wait();
        delete worker;
    }
    _started = false;
    log(QStringLiteral(" 释放isolate 资源"));
    co_return;
}

QCoro::Task<> USBPrinterManager::restart()
{
    log(QStringLiteral(" 重启子isolate"));
    _isPrinting = false;
    co_await stop();
    co_await start();
}

void USBPrinterManager::_onWorkerExit(quint64 generation)
{
    if (_stopping || generation != _generation)
        return;
    // The worker ended on its own: the job it held is lost with it.
    if (_isPrinting && curPrintContent)
        _reportPrinterResult(*curPrintContent->content, QStringLiteral("3"));
    _isPrinting = false;
    _watchdog->stop();
    if (_worker)
        _worker->deleteLater();
    _worker = nullptr;
    _started = false;
    log(QStringLiteral(" isolate 异常退出, 重启"));
    QCoro::connect(restart(), this, [this] { _printTask(); });
}

QCoro::Task<> USBPrinterManager::addTask(PrintContent content, PrinterDevice device)
{
    log(QStringLiteral(" 收到打印任务, flowId: ") + txt(content.flowId) + QStringLiteral(" printerId:") + txt(content.printId)
        + QStringLiteral(" printTime:") + num(content.printTime) + QStringLiteral(" printerDevice:") + device.toString());
    auto shared = std::make_shared<PrintContent>(std::move(content));
    auto sharedDevice = std::make_shared<const PrinterDevice>(std::move(device));
    const qint64 copies = shared->printNum.value_or(-1);
    for (qint64 i = 0; i < copies; ++i)
        _taskQueue.push_back(PrinterContentWrap{shared, sharedDevice, 0});
    if (!_started) {
        QPointer<USBPrinterManager> self(this);
        co_await start();
        if (!self)
            co_return;
    }
    _printTask();
}

bool USBPrinterManager::_stalled() const { return (AppClock::monotonicMs() - _printStartMs) / 60000 > stallMinutes; }

void USBPrinterManager::_printTask()
{
    if (!_taskQueue.empty() && _isPrinting && _stalled()) {
        log(QStringLiteral(" 打印流程阻塞超过2分钟，_taskQueue:") + QString::number(_taskQueue.size()));
        _onWatchdog();
        return;
    }
    if (!_taskQueue.empty() && !_isPrinting)
        _executePrintTask();
    if (_taskQueue.empty() && !_printFailTaskQueue.empty() && !_isPrinting)
        _processFailedTasks();
}

void USBPrinterManager::_onWatchdog()
{
    if (!_isPrinting || !_stalled())
        return;
    // No result came: the job is failed, and the worker that holds it is replaced so that a late
    // answer cannot be taken for the next job's.
    log(QStringLiteral(" 打印任务超时未返回结果，上报失败并重启子isolate")
        + (curPrintContent ? ids(*curPrintContent->content) : QString()));
    if (curPrintContent)
        _reportPrinterResult(*curPrintContent->content, QStringLiteral("3"));
    _isPrinting = false;
    _pendingMessage.reset();
    QCoro::connect(restart(), this, [this] { _printTask(); });
}

void USBPrinterManager::_processFailedTasks()
{
    if (_printFailTaskQueue.empty() || _isPrinting || _retryScheduled)
        return;
    QStringList failed;
    for (const auto &w : _printFailTaskQueue)
        failed.append(QStringLiteral("flowId:") + txt(w.content->flowId) + QStringLiteral(" printId:")
                      + txt(w.content->printId) + QStringLiteral(" deviceId:") + w.device->deviceId);
    log(QStringLiteral(" 打印空闲，且有打印失败任务:[") + failed.join(QStringLiteral(", ")) + u']');
    for (auto &w : _printFailTaskQueue)
        _taskQueue.push_back(std::move(w));
    _printFailTaskQueue.clear();
    const qint64 retry = _taskQueue.front().retryCount;
    if (retry <= 0) {
        _executePrintTask();
        return;
    }
    const int delay = retryDelayMs(retry);
    log(QStringLiteral(" 重试等待: ") + QString::number(delay) + QStringLiteral("ms, retryNumber:") + QString::number(retry));
    _retryScheduled = true;
    AppClock::singleShot(delay, this, [this] {
        _retryScheduled = false;
        if (_taskQueue.empty() || _isPrinting) {
            log(QStringLiteral(" 延迟后任务队列已空或正在打印，跳过执行"));
            return;
        }
        _executePrintTask();
    });
}

void USBPrinterManager::_executePrintTask()
{
    if (_taskQueue.empty()) {
        _isPrinting = false;
        return;
    }
    _isPrinting = true;
    _printStartMs = AppClock::monotonicMs();
    curPrintContent = _taskQueue.front();
    _taskQueue.pop_front();
    const PrinterContentWrap job = *curPrintContent;
    log(QStringLiteral(" 执行打印任务, _taskQueue.length:") + QString::number(_taskQueue.size()) + ids(*job.content)
        + QStringLiteral(" retryCount:") + QString::number(job.retryCount) + QStringLiteral(" printerDevice:")
        + job.device->toString());
    if (ageMinutes(*job.content) < maxAgeMinutes + 1) {
        _watchdog->start((stallMinutes + 1) * 60000);
        QString error;
        if (!_sendPrintCommand(job, error)) {
            _isPrinting = false;
            _watchdog->stop();
            log(QStringLiteral(" 打印失败:") + error + ids(*job.content));
            _reportPrinterResult(*job.content, QStringLiteral("3"));
            _printTask();
        }
        return;
    }
    _isPrinting = false;
    log(QStringLiteral(" 打印任务超过30分钟，不再打印") + ids(*job.content));
    _reportPrinterResult(*job.content, QStringLiteral("3"));
    _printTask();
}

bool USBPrinterManager::_sendPrintCommand(const PrinterContentWrap &job, QString &error)
{
    const PrinterDevice &device = *job.device;
    if (PrinterUtils::isPicPrint(device.contentType)) {
        auto &pipeline = usb_queue::picturePipeline();
        if (!pipeline) {
            UnsetSeamLog::once(QStringLiteral("USBPrinterManager::setPicturePipeline"));
            error = QStringLiteral("no picture pipeline");
            return false;
        }
        if (!pipeline(job)) {
            error = QStringLiteral("the picture pipeline did not take the job");
            return false;
        }
        return true;
    }
    std::expected<QList<QByteArray>, QString> data;
    if (PrinterUtils::isReceiptPrinter(device.printType))
        data = PrinterUtils::instance().generatorEscPosNow(*job.content, device.paperWidth,
                                                           device.brandType.value_or(QString()), device.multiColumn);
    else
        data = PrinterUtils::instance().generatorTSPLCommandNow(*job.content, device);
    if (!data) {
        error = data.error();
        return false;
    }
    _sendMessage(*data, device);
    return true;
}

void USBPrinterManager::_sendMessage(const QList<QByteArray> &data, const PrinterDevice &device)
{
    if (!_started || !_workerSendPort) {
        // Kept until the worker says it is ready.
        _pendingMessage = std::make_pair(data, printerDeviceToJson(device));
        log(QStringLiteral(" 子isolate未就绪，打印数据等待发送"));
        return;
    }
    qint64 size = 0;
    for (const QByteArray &b : data)
        size += b.size();
    log(QStringLiteral(" 发送打印数据到isolate, 字节数:") + QString::number(size));
    Command command;
    command.code = Codes::sendData;
    command.arg0 = QVariant::fromValue(data);
    command.arg1 = printerDeviceToJson(device);
    _workerSendPort->send(QVariant::fromValue(command));
}

void USBPrinterManager::_onMessage(quint64 generation, const QVariant &message)
{
    if (generation != _generation)
        return;
    if (message.metaType() != QMetaType::fromType<Command>()) {
        log(QStringLiteral(" 主isolate接收数据:") + message.toString());
        return;
    }
    const Command command = message.value<Command>();
    switch (command.code) {
    case Codes::init: {
        if (command.arg0.metaType() == QMetaType::fromType<PrinterPort>())
            _workerSendPort = command.arg0.value<PrinterPort>();
        if (!_workerSendPort)
            return;
        Command answer;
        answer.code = Codes::init;
        answer.arg0 = platformToken;
        _workerSendPort->send(QVariant::fromValue(answer));
        log(QStringLiteral(" isolate 就绪"));
        if (_pendingMessage) {
            auto pending = std::move(*_pendingMessage);
            _pendingMessage.reset();
            Command send;
            send.code = Codes::sendData;
            send.arg0 = QVariant::fromValue(pending.first);
            send.arg1 = pending.second;
            _workerSendPort->send(QVariant::fromValue(send));
        }
        return;
    }
    case Codes::rootIsolateToken:
        log(QStringLiteral(" rootIsolateToken:") + command.toString());
        return;
    case Codes::printResult:
        _onPrintResult(command);
        return;
    case Codes::sendData:
        log(QStringLiteral(" 主isolate接收数据:") + command.toString());
        return;
    }
}

void USBPrinterManager::_onPrintResult(const Command &command)
{
    const bool success = command.arg0.toBool();
    _watchdog->stop();
    if (!curPrintContent || !_isPrinting) {
        log(QStringLiteral(" curPrintContent 为 null printResult:") + (success ? QStringLiteral("true") : QStringLiteral("false")));
        return;
    }
    PrinterContentWrap &job = *curPrintContent;
    const PrintContent &content = *job.content;
    if (success) {
        log(QStringLiteral(" 打印成功") + ids(content));
        _reportPrinterResult(content, QStringLiteral("2"));
    } else {
        const QString msg = command.arg1.value_or(QString());
        ++job.retryCount;
        if (ageMinutes(content) > maxAgeMinutes || job.retryCount > maxRetries)
            log(QStringLiteral(" 打印失败,丢弃打印任务 flowId: ") + txt(content.flowId) + QStringLiteral(" printerId:")
                + txt(content.printId));
        else
            _printFailTaskQueue.push_back(job);
        log(QStringLiteral(" 打印失败:") + msg + QStringLiteral(" retryNumber: ") + QString::number(job.retryCount));
        if (job.retryCount < 2)
            _reportPrinterResult(content, QStringLiteral("3"));
    }
    _isPrinting = false;
    _printTask();
}

void USBPrinterManager::reportPrintPicResult(QString status, PrintContent content, PrinterDevice device)
{
    if (txt(content.printId) == QLatin1String("testContent")) {
        qDebug().noquote() << _tag + QStringLiteral(" 测试图片打印结束:") + status;
        return;
    }
    _watchdog->stop();
    if (status == QLatin1String("3") && ageMinutes(content) <= maxAgeMinutes) {
        const qint64 retry = curPrintContent ? curPrintContent->retryCount : 0;
        if (retry < maxRetries)
            _printFailTaskQueue.push_back(PrinterContentWrap{std::make_shared<PrintContent>(content),
                                                             std::make_shared<const PrinterDevice>(device), retry + 1});
    }
    LogWork::writeLog(QStringLiteral(" 图片打印流程6:小票图片打印流程结束,上报打印结果:") + status + QStringLiteral(",flowId:")
                          + txt(content.flowId),
                      LogErrorType::printerError);
    // Reported before the queue moves on, so the next job's busy flag is not cleared by it.
    _reportPrinterResult(content, status);
    _isPrinting = false;
    _printTask();
}

void USBPrinterManager::_reportPrinterResult(const PrintContent &content, const QString &status)
{
    _isPrinting = false;
    log(QStringLiteral(" 上报打印结果:") + status + QStringLiteral(",flowId: ") + txt(content.flowId) + QStringLiteral(" printerId:")
        + txt(content.printId) + QStringLiteral(" printTime:") + num(content.printTime)
        + QStringLiteral(" _taskQueue.length:") + QString::number(_taskQueue.size()));
    PrintFlowApi::instance().updatePrintFlow(txt(content.flowId), status);
}

// ---------------------------------------------------------------- drawer and device list

QCoro::Task<> USBPrinterManager::openDrawer(QList<PrintInfo> entries)
{
    if (cacheService().usbPrinterSet().isEmpty())
        co_await cacheService().getDeviceList();
    const QList<USBListEntity> attached = cacheService().usbPrinterSet();
    for (const PrintInfo &entry : entries) {
        const QString name = txt(entry.windowsPrintId);
        const bool found = std::any_of(attached.begin(), attached.end(),
                                       [&](const USBListEntity &d) { return d.name.value_or(QString()) == name; });
        if (!found)
            continue;
        const PrinterDevice device = PrinterDevice::forUsbDrawer(entry);
        const QString serial = device.deviceSn;
        const QString where = QStringLiteral(",deviceSn:") + serial + QStringLiteral(",vendorId:")
                              + QString::number(device.vendorId) + QStringLiteral(",productId:")
                              + QString::number(device.productId);
        const QString printType = txt(entry.printType);
        std::unique_ptr<USBInterface> printer;
        QByteArray command;
        QString kind;
        if (printType == QLatin1String("0")) {
            auto escPos = std::make_unique<EscPosUsbPrinter>(PrinterUtils::getEscposPaperSize(txt(entry.paperWidth).isEmpty()
                                                                                                  ? QStringLiteral("0")
                                                                                                  : txt(entry.paperWidth)),
                                                             0);
            command = escPos->drawerCmd();
            printer = std::move(escPos);
            kind = QStringLiteral("escUsb");
        } else if (printType == QLatin1String("1")) {
            auto tspl = std::make_unique<TsplUsbPrinters>(TSPLProfile(
                PrinterUtils::getTsplPaperSize(txt(entry.paperWidth).isEmpty() ? QStringLiteral("0") : txt(entry.paperWidth)),
                device.direction, device.offsetX, device.offsetY));
            command = tspl->getDrawCmd();
            printer = std::move(tspl);
            kind = QStringLiteral("tsplUsb");
        } else {
            LogWork::writeLog(QStringLiteral("未知打印机类型！写入开钱箱指令失败") + where + QStringLiteral(",printType:") + printType
                                  + QStringLiteral(",connectType:2"),
                              LogErrorType::printerError);
            continue;
        }
        const PosPrintResult connected
            = co_await printer->connect(device.vendorId, device.productId, device.windowsPrintName, device.deviceSn);
        if (!connected.ok()) {
            LogWork::writeLog(kind + QStringLiteral(" 连接失败！写入开钱箱指令失败") + where, LogErrorType::printerError);
            continue;
        }
        co_await AppClock::sleep(200);
        LogWork::writeLog(kind + QStringLiteral(" 连接成功！写入开钱箱指令"), LogErrorType::printerError);
        if (co_await printer->writeBytes(command) == 0)
            LogWork::writeLog(kind + QStringLiteral(" 开钱箱异常:write failed,deviceSn:") + serial, LogErrorType::printerError);
        co_await AppClock::sleep(200);
    }
}

QCoro::Task<std::vector<nlohmann::ordered_json>> USBPrinterManager::deviceListJson()
{
    std::unique_ptr<EscPosUsbPrinter> printer(EscPosUsbPrinter::build());
    const QList<QVariantMap> list = co_await printer->getUSBDeviceList();
    std::vector<nlohmann::ordered_json> out;
    for (const QVariantMap &m : list) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (it.value().metaType() == QMetaType::fromType<bool>())
                j[it.key().toStdString()] = it.value().toBool();
            else
                j[it.key().toStdString()] = it.value().toString().toStdString();
        }
        out.push_back(std::move(j));
    }
    co_return out;
}
