/*
 * Takes USB print jobs from a queue and hands their bytes to a worker, which opens the printer,
 * writes and sends back a result that lets the queue go on. The worker refuses data until it has
 * received the platform token, so the token is sent before waiting jobs. A failed job returns to
 * the queue after a growing delay, until it is too old or has failed too often. Picture jobs go
 * through an installed pipeline and come back by reportPrintPicResult. Drawer pulses and the
 * device list bypass the queue and use printer objects with sessions of their own.
 */
#include "pub/printer/usb/usb_printer_manager.h"

#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/printer/print_flow_api.h"
#include "pub/printer/printer_codes.h"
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
    // Created on first use, so it can be set during start-up whatever the order of initialisation.
    // An empty function means that no pipeline is installed.
    static USBPrinterManager::PicturePipeline pipeline;
    return pipeline;
}

// What the worker needs before it may use the USB printer channel.
const QString platformToken = QStringLiteral("quarnel");

} // namespace usb_queue

using usb_queue::platformToken;

// ---------------------------------------------------------------- worker

UsbPrinterWorker::UsbPrinterWorker(PrinterPort mainPort)
    : PrinterWorker(std::move(mainPort), QStringLiteral("USB打印isolate 初始化成功!"), QStringLiteral("USB打印isolate 接收到异常数据"))
{
}

void UsbPrinterWorker::onInit(const Command &command)
{
    // A wrong token is not fatal here. The acknowledgement goes out either way with the same text,
    // and its arg0 tells whether the token matched; handleSendData then refuses jobs if it did
    // not.
    _tokenRegistered = command.arg0.toString() == platformToken;
    Command ack;
    ack.code = Codes::rootIsolateToken;
    ack.arg0 = _tokenRegistered;
    ack.arg1 = QStringLiteral("USB打印isolate 注册rootIsolateToken成功!");
    _mainPort.send(QVariant::fromValue(ack));
}

// Only the kind of message is named, not the value.
QString UsbPrinterWorker::unexpectedValueText(const QVariant &) const { return QStringLiteral("USB打印isolate 接收到异常数据"); }

QCoro::Task<> UsbPrinterWorker::handleSendData(Command command)
{
    sendText(QStringLiteral("USB打印isolate 收到打印数据"));
    const QString failed = QStringLiteral("打印失败!打印机异常:");
    // The refusals below send a result before they return, because the manager stays in its
    // printing state until it hears of one.
    if (!_tokenRegistered) {
        sendResult(false, failed + QStringLiteral("the USB channel is not registered in this thread"));
        co_return;
    }
    // The type is compared exactly, since reading a QVariant of some other type as this list would
    // quietly give an empty one. arg1 carries the device as JSON and may be absent.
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
    if (PrinterUtils::isReceiptPrinter(device->printType)) {
        // The printer lives in this coroutine's frame for one job. Leaving the block destroys it,
        // and with it goes the session and its open descriptor.
        EscPosUsbPrinter printer(PrinterUtils::getEscposPaperSize(device->paperWidth), 0);
        const QString kind = QStringLiteral("ESC/POS");
        const QByteArray init = EscPosUsbPrinter::initCommand();
        co_await printUsb(printer, data, *device, kind, init);
    } else {
        TsplUsbPrinters printer(TSPLProfile(PrinterUtils::getTsplPaperSize(device->paperWidth), device->direction,
                                            device->offsetX, device->offsetY));
        const QString kind = QStringLiteral("TSPL");
        // The empty init means that no start command is sent to a label printer.
        co_await printUsb(printer, data, *device, kind, QByteArray());
    }
}

QCoro::Task<> UsbPrinterWorker::printUsb(USBInterface &printer, QList<QByteArray> data, PrinterDevice device, QString kind,
                                         QByteArray init)
{
    // Calling this starts a fresh attempt. The lambda is not a coroutine itself: connect's task
    // keeps its own copies of the arguments, while the printer is borrowed from handleSendData,
    // which awaits this method and so keeps it alive.
    const Connect connect = [&printer, device] {
        return printer.connect(device.vendorId, device.productId, device.windowsPrintName, device.deviceSn);
    };
    // Kept out of the co_await expression: g++ 12 cannot carry array temporaries across it.
    const QList<int> delays{500, 700, 900};
    const QString printerKind = kind + QStringLiteral(" USB");
    const bool connected = co_await connectOrFail(connect, delays, printerKind);
    if (!connected)
        co_return;
    auto anchor = _anchor;
    co_await PrinterClock::sleep(anchor, settleMs);
    // A failed init is reported as text and the job goes on; the write of the data below decides
    // the result.
    if (!init.isEmpty()) {
        const qint64 initWritten = co_await printer.writeBytes(init);
        if (initWritten == 0)
            sendText(QStringLiteral("USB init指令发送异常: write failed"));
    }
    qint64 size = 0;
    for (const QByteArray &b : data)
        size += b.size();
    // The lists are joined into a single write, so the answer is the full size or 0. A job without
    // bytes would satisfy written == size as 0 == 0, hence the separate test for a size of 0.
    const qint64 written = co_await printer.writeMultiBytes(data);
    // A write the printer did not take is a failure, not a printed ticket.
    if (written != size || size == 0) {
        sendResult(false, QStringLiteral("打印失败!打印机异常:USB写入失败, 字节数:") + QString::number(size));
        co_return;
    }
    sendResult(true, QStringLiteral("打印成功!"));
}

// ---------------------------------------------------------------- queue

namespace {
USBPrinterManager *usbManagerInstance = nullptr;
} // namespace

USBPrinterManager &USBPrinterManager::instance()
{
    // Kept until the process ends: the worker thread goes with it.
    if (!usbManagerInstance)
        usbManagerInstance = new USBPrinterManager;
    return *usbManagerInstance;
}

// Lets a caller find out whether the manager is there without creating it, as instance() would.
bool USBPrinterManager::exists() { return usbManagerInstance != nullptr; }

USBPrinterManager &usbPrinterManager() { return USBPrinterManager::instance(); }

void USBPrinterManager::setPicturePipeline(PicturePipeline pipeline) { usb_queue::picturePipeline() = std::move(pipeline); }

USBPrinterManager::USBPrinterManager(QObject *parent)
    : PrinterQueue(
          LogTexts{
              .starting = QString(),
              .startFailed = QStringLiteral(" isolate 启动失败: the worker thread did not start"),
              .started = QStringLiteral(" isolate 启动成功"),
              .stopped = QStringLiteral("usbPrinterManager 释放isolate 资源"),
              .jobAdded = QStringLiteral(" 收到打印任务, flowId: "),
              .waitingForWorker = QStringLiteral(" 子isolate未就绪，打印数据等待发送"),
              .workerEnded = QStringLiteral(" isolate 异常退出, 重启"),
              .tooOld = QStringLiteral(" 打印任务超过30分钟，不再打印"),
          },
          parent)
{
}

// Retry 1 waits 3000 ms, retry 2 waits 5000 ms and later ones 8000 ms. The clamp also maps a count
// of 0 or less to the first entry, so the index stays within the table.
int USBPrinterManager::retryDelayMs(qint64 retryCount)
{
    static constexpr int table[] = {3000, 5000, 8000};
    return table[std::clamp<qint64>(retryCount - 1, 0, 2)];
}

QString USBPrinterManager::jobStartText(const PrinterContentWrap &job) const
{
    return QStringLiteral(" 执行打印任务, _taskQueue.length:") + QString::number(_taskQueue.size()) + jobIds(*job.content)
           + QStringLiteral(" retryCount:") + QString::number(job.retryCount) + QStringLiteral(" printerDevice:")
           + job.device->toString();
}

QString USBPrinterManager::sendingText(const QList<QByteArray> &data) const
{
    qint64 size = 0;
    for (const QByteArray &b : data)
        size += b.size();
    return QStringLiteral(" 发送打印数据到isolate, 字节数:") + QString::number(size);
}

// An empty answer says that there is no pipeline, which differs from a pipeline that answered
// false. The generation goes along so that reportPrintPicResult can tell a current result from an
// outdated one.
std::optional<bool> USBPrinterManager::runPicturePipeline(const PrinterContentWrap &job)
{
    auto &pipeline = usb_queue::picturePipeline();
    if (!pipeline) {
        UnsetSeamLog::once(QStringLiteral("USBPrinterManager::setPicturePipeline"));
        return std::nullopt;
    }
    return pipeline(generation(), job);
}

void USBPrinterManager::_onWorkerReady()
{
    if (!_sendPort)
        return;
    // The token has to leave before the pending jobs: the worker answers data that arrives earlier
    // with a failure.
    Command answer;
    answer.code = Codes::init;
    answer.arg0 = platformToken;
    _sendPort->send(QVariant::fromValue(answer));
    logNamed(QStringLiteral(" isolate 就绪"));
    _sendPendingMessage();
}

void USBPrinterManager::_onOtherCommand(const Command &command)
{
    // The worker's acknowledgement of the token is just logged here; other commands go on to the
    // base class.
    if (command.code == Codes::rootIsolateToken) {
        logNamed(QStringLiteral(" rootIsolateToken:") + command.toString());
        return;
    }
    PrinterQueue::_onOtherCommand(command);
}

void USBPrinterManager::_processFailedTasks()
{
    // Failed jobs come back when the queue is idle and no retry timer is running. A second timer
    // would start the same round twice.
    if (_printFailTaskQueue.empty() || _isPrinting || _retryScheduled)
        return;
    QStringList failed;
    for (const auto &w : _printFailTaskQueue)
        failed.append(QStringLiteral("flowId:") + text(w.content->flowId) + QStringLiteral(" printId:")
                      + text(w.content->printId) + QStringLiteral(" deviceId:") + w.device->deviceId);
    logNamed(QStringLiteral(" 打印空闲，且有打印失败任务:[") + failed.join(QStringLiteral(", ")) + u']');
    // The failed jobs go behind those already waiting, so the front may be a job that has not
    // failed yet. Its count of 0 then starts it at once, and the failed ones follow without a
    // delay of their own from this call.
    for (auto &w : _printFailTaskQueue)
        _taskQueue.push_back(std::move(w));
    _printFailTaskQueue.clear();
    const qint64 retry = _taskQueue.front().retryCount;
    if (retry <= 0) {
        _executePrintTask();
        return;
    }
    const int delay = retryDelayMs(retry);
    logNamed(QStringLiteral(" 重试等待: ") + QString::number(delay) + QStringLiteral("ms, retryNumber:") + QString::number(retry));
    _retryScheduled = true;
    AppClock::singleShot(delay, this, [this] {
        // Cleared before the early return below; left set, it would block later retry rounds.
        // During the delay a new job may have started or the queue may have been emptied, so both
        // are tested again.
        _retryScheduled = false;
        if (_taskQueue.empty() || _isPrinting) {
            logNamed(QStringLiteral(" 延迟后任务队列已空或正在打印，跳过执行"));
            return;
        }
        _executePrintTask();
    });
}

void USBPrinterManager::_onPrintResult(const Command &command)
{
    const bool success = command.arg0.toBool();
    _watchdog->stop();
    // A result can arrive after its job has been given up. It is logged and changes nothing in the
    // queue.
    if (!curPrintContent || !_isPrinting) {
        logNamed(QStringLiteral(" curPrintContent 为 null printResult:") + (success ? QStringLiteral("true") : QStringLiteral("false")));
        return;
    }
    // A reference into curPrintContent, so the raised count and whatever the report notes on the
    // job are part of the copy queued below.
    PrinterContentWrap &job = *curPrintContent;
    const PrintContent &content = *job.content;
    if (success) {
        logNamed(QStringLiteral(" 打印成功") + jobIds(content));
        _reportJob(job, PrintResult::printed);
    } else {
        const QString msg = command.arg1.value_or(QString());
        ++job.retryCount;
        // Reported before the copy waits for its retry, so that the copy knows it was.
        _reportJob(job, PrintResult::failed);
        // The count has already been raised here. With a maxRetries of 3, the first three failures
        // are queued again and the fourth drops the job, as does an age above maxAgeMinutes.
        if (ageMinutes(content) > maxAgeMinutes || job.retryCount > maxRetries)
            logNamed(QStringLiteral(" 打印失败,丢弃打印任务 flowId: ") + text(content.flowId) + QStringLiteral(" printerId:")
                     + text(content.printId));
        else
            _printFailTaskQueue.push_back(job);
        logNamed(QStringLiteral(" 打印失败:") + msg + QStringLiteral(" retryNumber: ") + QString::number(job.retryCount));
    }
    // The flag has to fall before the queue moves on, because _processFailedTasks returns at once
    // while it is set.
    _isPrinting = false;
    _printTask();
}

void USBPrinterManager::reportPrintPicResult(quint64 generation, QString status, PrintContent content,
                                             PrinterDevice device)
{
    // A test picture does not belong to the queue, so it ends here without touching the watchdog,
    // the busy flag or the job in progress.
    if (text(content.printId) == QLatin1String("testContent")) {
        qDebug().noquote() << _tag + QStringLiteral(" 测试图片打印结束:") + status;
        return;
    }
    // A result that does not count leaves the watchdog and the busy flag to the job that is
    // running now.
    if (!pictureResultCounts(generation, content))
        return;
    _watchdog->stop();
    // The entry is built from the arguments, so the retry count and the note that a failure was
    // reported have to be carried over from the current job. Without them a copy would start at 0
    // again and its failure would be reported a second time.
    const qint64 retry = curPrintContent ? curPrintContent->retryCount : 0;
    PrinterContentWrap entry{std::make_shared<PrintContent>(content), std::make_shared<const PrinterDevice>(device), retry};
    entry.failureReported = curPrintContent && curPrintContent->failureReported;
    LogWork::writeLog(QStringLiteral(" 图片打印流程6:小票图片打印流程结束,上报打印结果:") + status + QStringLiteral(",flowId:")
                          + text(content.flowId),
                      LogErrorType::printerError);
    // Reported before the queue moves on, so the next job's busy flag is not cleared by it; a
    // copy's failure only once.
    _reportJob(entry, status);
    // The count is tested before it is raised, which gives the same limit as in _onPrintResult:
    // with a maxRetries of 3, counts 0, 1 and 2 are queued again and 3 is not.
    if (status == PrintResult::failed && ageMinutes(content) <= maxAgeMinutes && retry < maxRetries) {
        ++entry.retryCount;
        _printFailTaskQueue.push_back(entry);
    }
    _isPrinting = false;
    _printTask();
}

QString USBPrinterManager::reportText(const PrintContent &content, const QString &status) const
{
    return QStringLiteral(" 上报打印结果:") + status + QStringLiteral(",flowId: ") + text(content.flowId) + QStringLiteral(" printerId:")
           + text(content.printId) + QStringLiteral(" printTime:") + number(content.printTime)
           + QStringLiteral(" _taskQueue.length:") + QString::number(_taskQueue.size());
}

// ---------------------------------------------------------------- drawer and device list

QCoro::Task<> USBPrinterManager::openDrawer(QList<PrintInfo> entries)
{
    // The device list is fetched when the cache holds no USB printers; otherwise the cached set is
    // used as it is.
    if (cacheService().usbPrinterSet().isEmpty())
        co_await cacheService().getDeviceList();
    // A list of its own, so the entries compared below stay the same if the cache changes during
    // the awaits in the loop.
    const QList<USBListEntity> attached = cacheService().usbPrinterSet();
    for (const PrintInfo &entry : entries) {
        const QString name = text(entry.windowsPrintId);
        const bool found = std::any_of(attached.begin(), attached.end(),
                                       [&](const USBListEntity &d) { return d.name.value_or(QString()) == name; });
        // A drawer whose printer is not among the attached ones is passed over without a log
        // entry.
        if (!found)
            continue;
        const PrinterDevice device = PrinterDevice::forUsbDrawer(entry);
        const QString serial = device.deviceSn;
        const QString where = QStringLiteral(",deviceSn:") + serial + QStringLiteral(",vendorId:")
                              + QString::number(device.vendorId) + QStringLiteral(",productId:")
                              + QString::number(device.productId);
        const QString printType = text(entry.printType);
        std::unique_ptr<USBInterface> printer;
        QByteArray command;
        QString kind;
        if (printType == PrinterCodes::code(DeviceType::thermal)) {
            // A blank paper width is looked up as "0".
            auto escPos = std::make_unique<EscPosUsbPrinter>(PrinterUtils::getEscposPaperSize(text(entry.paperWidth).isEmpty()
                                                                                                  ? QStringLiteral("0")
                                                                                                  : text(entry.paperWidth)),
                                                             0);
            // The command is taken before the move, after which escPos is null. Later steps see
            // just the USB transport, so both kinds of printer share the code below.
            command = escPos->drawerCmd();
            printer = std::move(escPos);
            kind = QStringLiteral("escUsb");
        } else if (printType == PrinterCodes::code(DeviceType::label)) {
            auto tspl = std::make_unique<TsplUsbPrinters>(TSPLProfile(
                PrinterUtils::getTsplPaperSize(text(entry.paperWidth).isEmpty() ? QStringLiteral("0") : text(entry.paperWidth)),
                device.direction, device.offsetX, device.offsetY));
            command = tspl->getDrawCmd();
            printer = std::move(tspl);
            kind = QStringLiteral("tsplUsb");
        } else {
            LogWork::writeLog(QStringLiteral("未知打印机类型！写入开钱箱指令失败") + where + QStringLiteral(",printType:") + printType
                                  + QStringLiteral(",connectType:2"),
                              LogErrorType::printerError);
            // One entry that cannot be served does not keep the other drawers from being opened.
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
        // The printer is destroyed at the end of this round, which closes its session, so the
        // pause lies between the write and the close.
        co_await AppClock::sleep(200);
    }
}

QCoro::Task<std::vector<nlohmann::ordered_json>> USBPrinterManager::deviceListJson()
{
    // build() returns an object that the caller owns, so it is wrapped at once. It is not
    // connected: listing needs no open printer.
    std::unique_ptr<EscPosUsbPrinter> printer(EscPosUsbPrinter::build());
    const QList<QVariantMap> list = co_await printer->getUSBDeviceList();
    std::vector<nlohmann::ordered_json> out;
    for (const QVariantMap &m : list) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        // A QVariantMap runs in key order and ordered_json keeps the order of insertion, so the
        // keys come out sorted. Bools such as "default" and "available" stay bools, and the rest
        // becomes text, the decimal ids included. Keys the channel left out are missing here too.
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

SeamEntries USBPrinterManager::seamEntries()
{
    return {{QStringLiteral("USBPrinterManager.picturePipeline"), bool(usb_queue::picturePipeline())}};
}

#include "moc_usb_printer_manager.cpp"
