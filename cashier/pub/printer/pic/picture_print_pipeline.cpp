/*
 * Carries a print job from the printer queues to the printer as a picture. The installed hooks
 * wrap the job in a view and publish it as a generator task; the finished picture comes back
 * through the provider's signal, is converted to RGBA bytes and then to printer commands, and is
 * sent by the route chosen for the device. The queue's generation and the device travel with the
 * task, so that the outcome can be reported to the queue that handed the job out. Completing the
 * generator's result comes last, which holds back the next picture of that kind until this one has
 * been sent.
 */
#include "pub/printer/pic/picture_print_pipeline.h"

#include "pub/entity/codes/print_result.h"
#include "pub/log/log_work.h"
#include "pub/printer/inner/inner_printer_manager.h"
#include "pub/printer/pic/picture_commands.h"
#include "pub/printer/pic/picture_transports.h"
#include "pub/printer/pic/ticket_views.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_task.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/usb/usb_interface.h"
#include "pub/printer/usb/usb_printer_manager.h"
#include "utils/app_clock.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <exception>

namespace picture_pipeline {

void log(const QString &text) { LogWork::writeLog(text, LogErrorType::printerError); }
QString now() { return AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// A job without a flow id is logged and announced with an empty one.
QString flowOf(const PrintContent &c) { return c.flowId.value_or(QString()); }

} // namespace picture_pipeline

using picture_pipeline::flowOf;
using picture_pipeline::log;

void PicturePrintPipeline::install()
{
    // The flag guards the signal connection above all: connected twice, the consumer would run
    // twice for one result and print the job twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    PicGeneratorManager::instance().init();
    // The provider is its own context object and is never deleted, so the connection lasts as long
    // as the program. The returned coroutine is not awaited; it goes on by itself after its first
    // suspension.
    QObject::connect(&PictureGeneratorProvider::instance(), &PictureGeneratorProvider::picGenerateResult,
                     &PictureGeneratorProvider::instance(),
                     [](PicGenerateResultPtr result) { _onPictureGenerated(std::move(result)); });
    // The printer's type alone picks the path here: whatever is not a receipt printer is treated
    // as a label printer.
    const auto take = [](PrinterDevice device, PrintContent content, quint64 generation) {
        if (PrinterUtils::isReceiptPrinter(device.printType))
            addReceiptPrinterTask(std::move(device), std::move(content), generation);
        else
            addLabelPrinterTask(std::move(device), std::move(content), generation);
    };
    // True means only that the job was taken; whether it printed is reported later. A job lacking
    // its content or device is declined with false and publishes nothing.
    PrinterTask::setPicturePipeline([take](const QString &taskKey, quint64 generation, const PrinterContentWrap &job) {
        if (!job.content || !job.device)
            return false;
        // Works on a copy, because the device id is replaced by the task key and the queue's own
        // device must keep its id.
        PrinterDevice device = *job.device;
        // The result goes back to the task of this key.
        device.deviceId = taskKey;
        take(device, *job.content, generation);
        return true;
    });
    USBPrinterManager::setPicturePipeline([take](quint64 generation, const PrinterContentWrap &job) {
        if (!job.content || !job.device)
            return false;
        take(*job.device, *job.content, generation);
        return true;
    });
}

int PicturePrintPipeline::receiptWidth(const QString &paperWidth)
{
    // Sizes other than 80 mm all fall to 370.
    return PrinterUtils::getEscposPaperSize(paperWidth) == PaperSize::mm80() ? 560 : 370;
}

void PicturePrintPipeline::addReceiptPrinterTask(PrinterDevice device, PrintContent content, quint64 generation)
{
    const int width = receiptWidth(device.paperWidth);
    log(QStringLiteral("小票图片打印流程1:加入图片任务时间：") + picture_pipeline::now() + QStringLiteral(",flowId:")
        + flowOf(content));
    // The view has to be built before the next statement, which moves the content into the task.
    auto view = std::make_shared<ReceiptConstrainedBox>(width, std::make_shared<ReceiptTickTempWidget>(content, false));
    auto task = std::make_shared<PicGenerateTask>(
        PicGenerateTask{view, PrintTypeEnum::receipt, std::move(device), std::move(content), generation});
    PictureGeneratorProvider::instance().addPicGeneratorTask(task);
}

void PicturePrintPipeline::addLabelPrinterTask(PrinterDevice device, PrintContent content, quint64 generation)
{
    log(QStringLiteral("标签图片打印流程1:加入图片任务时间：") + picture_pipeline::now() + QStringLiteral(",flowId:")
        + flowOf(content));
    // The fallbacks apply entry by entry: an empty list gives 320 by 240, a list holding only 400
    // gives 400 by 240.
    const QList<int> size = PrinterUtils::getTsplPaperSizeWH(device.paperWidth);
    auto view = std::make_shared<LabelConstrainedBox>(size.value(0, 320), size.value(1, 240),
                                                      std::make_shared<LabelStyleWidget>(content));
    auto task = std::make_shared<PicGenerateTask>(
        PicGenerateTask{view, PrintTypeEnum::label, std::move(device), std::move(content), generation});
    PictureGeneratorProvider::instance().addPicGeneratorTask(task);
}

// Takes the picture by value and touches no shared state, since it runs away from the calling
// thread. Missing pixels and an empty conversion both give none, which the caller turns into a
// failed job.
std::optional<QByteArray> PicturePrintPipeline::_processImageInIsolate(QImage picture)
{
    if (picture.isNull())
        return std::nullopt;
    QByteArray rgba = ImageDecodeTool::createUint8ListWithImage(picture);
    if (rgba.isEmpty())
        return std::nullopt;
    return rgba;
}

void PicturePrintPipeline::_reportPrintFail(const PrintContent &content, const PrinterDevice &device, quint64 generation)
{
    if (PrinterUtils::isNetPrinter(device.connectType))
        PrinterManager::instance().reportPrinterPicResult(content, PrintResult::failed, device.deviceId, generation, device);
    else if (PrinterUtils::isUsbPrinter(device.connectType))
        USBPrinterManager::instance().reportPrintPicResult(generation, PrintResult::failed, content, device);
}

// The declared connection kind wins over the identity fields, which are read only when that kind
// is neither USB nor network. Such a device with vendorId 5 and an address goes to USB; with
// vendorId -1, no Windows print name and an address it goes to the network; with none of them a
// receipt goes to the built-in printer and a label nowhere.
PicturePrintPipeline::Route PicturePrintPipeline::routeOf(const PrinterDevice &device, PrintTypeEnum kind)
{
    if (PrinterUtils::isUsbPrinter(device.connectType))
        return Route::usb;
    if (PrinterUtils::isNetPrinter(device.connectType))
        return Route::network;
    if (device.vendorId != -1 || !device.windowsPrintName.isEmpty())
        return Route::usb;
    if (!device.deviceIp.isEmpty())
        return Route::network;
    return kind == PrintTypeEnum::receipt ? Route::builtIn : Route::none;
}

QCoro::Task<> PicturePrintPipeline::_onPictureGenerated(PicGenerateResultPtr result)
{
    // A result without a task has nothing to print but may still hold a slot, so it is completed
    // before leaving.
    if (!result || !result->task) {
        if (result)
            result->complete();
        co_return;
    }
    const PicGenerateResultPtr r = result; // kept for the whole job
    // Copied into the coroutine, so the later steps do not depend on the task staying as it was
    // while they are suspended.
    const PrinterDevice device = r->task->device;
    const PrintContent content = r->task->content;
    const PrintTypeEnum kind = r->task->kind;
    const quint64 generation = r->task->queueGeneration;
    const QString flowId = flowOf(content);
    QElapsedTimer t0;
    t0.start();
    log(QStringLiteral("图片打印流程2:打印图层生成成功,") + picture_pipeline::now() + QStringLiteral(",flowId:") + flowId);

    // The shared way out for failures before sending: the queue hears first, then the flow id is
    // announced, and the slot is freed last. It captures by reference, which works across
    // suspensions because those locals live in the coroutine's frame. Each use must be followed by
    // co_return, or the job would go on and be reported again.
    const auto fail = [&](const QString &why) {
        log(why + QStringLiteral(",flowId:") + flowId);
        _reportPrintFail(content, device, generation);
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        r->complete();
    };
    // A drawing failure arrives here as well: the factory publishes it as a result without a
    // picture.
    if (!r->picture || r->picture->isNull()) {
        fail(QStringLiteral("图片打印流程3: 生成图片指令异常:pngBytes 图片数据为空"));
        co_return;
    }
    const QImage picture = *r->picture;
    const std::optional<QByteArray> rgba
        = co_await ISOManager::instance().loadBalanceFuture(&PicturePrintPipeline::_processImageInIsolate, picture);
    if (!rgba) {
        fail(QStringLiteral("图片打印流程3: 生成图片指令异常:imageBytes 图片数据为空"));
        co_return;
    }
    log(QStringLiteral("图片打印流程3:") + printTypeText(kind) + QStringLiteral(" 开启生成打印指令流程,flowId:") + flowId);
    // An exception is folded into the same error value that a refused conversion returns, so one
    // test below covers both, and an empty list of chunks too.
    std::expected<QList<QByteArray>, QString> chunks;
    try {
        chunks = co_await PrinterCommandTool::generatePrintCmd(picture.height(), picture.width(), *rgba, device, kind);
    } catch (const std::exception &e) {
        chunks = std::unexpected(QString::fromUtf8(e.what()));
    }
    if (!chunks || chunks->isEmpty()) {
        fail(QStringLiteral("图片打印流程3: 生成图片指令异常: ") + (chunks ? QStringLiteral("no bytes") : chunks.error()));
        co_return;
    }
    // The time runs from the arrival of the picture, so it covers pixel conversion and command
    // generation but not the drawing.
    log(QStringLiteral("图片打印流程4:") + printTypeText(kind) + QStringLiteral(" 生成图片指令耗时：")
        + QString::number(t0.elapsed()) + QStringLiteral(" 毫秒,flowId:") + flowId);
    const Route route = routeOf(device, kind);
    if (kind == PrintTypeEnum::receipt)
        co_await sendReceipt(route, *chunks, device, content, generation);
    else
        co_await sendLabel(route, *chunks, device, content, generation);
    // Freed only after sending, so the slot's next picture does not start while this one is still
    // on its way to the printer.
    r->complete();
}

QCoro::Task<> PicturePrintPipeline::sendReceipt(Route route, QList<QByteArray> chunks, PrinterDevice device,
                                                PrintContent content, quint64 generation)
{
    const QString flowId = flowOf(content);
    switch (route) {
    case Route::usb: {
        log(QStringLiteral("图片打印流程5:热敏小票本地图片打印开始,flowId:") + flowId);
        // Starts as failed, so an exception at any step inside the try leaves the right outcome
        // for the report below it.
        QString state = PrintResult::failed;
        try {
            EscPosUsbPrinter printer(PrinterUtils::getEscposPaperSize(device.paperWidth), 0);
            const UsbDeviceInfo info{device.windowsPrintName};
            const bool connected = co_await printer.checkDeviceConn(info);
            if (!connected)
                co_await printer.connect(device.vendorId, device.productId, device.windowsPrintName, device.deviceSn);
            qint64 total = 0;
            for (const QByteArray &chunk : chunks)
                total += chunk.size();
            const qint64 written = co_await printer.writeMultiBytesPic(chunks, 3072);
            // A picture with a slice the printer did not take is not printed, though the others were.
            state = written == total ? QString(PrintResult::printed) : QString(PrintResult::failed);
        } catch (const std::exception &e) {
            log(QStringLiteral("USB picture receipt failed: ") + QString::fromUtf8(e.what()) + QStringLiteral(",flowId:") + flowId);
        }
        USBPrinterManager::instance().reportPrintPicResult(generation, state, content, device);
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        co_return;
    }
    case Route::network: {
        log(QStringLiteral("图片打印流程5:热敏小票网口图片打印开始"));
        NetConn conn(device.deviceIp, 3072);
        // A failure comes back as zero or as the negated count of bytes written before it, hence
        // the test for less than 1. If the first connection fails, no write size is recorded and
        // partlySent stays false; if the third piece fails after two of 3072, the result is -6144
        // and partlySent is true.
        const qint64 written = co_await conn.writeMultiBytes(chunks);
        if (written < 1)
            log(QStringLiteral("图片打印流程5:热敏小票网口图片打印失败: ") + conn.lastError() + QStringLiteral(",flowId:") + flowId);
        // Bytes that went out and were not all taken may be partly on paper: not sent again.
        const bool partlySent = written < 1 && !conn.writeSizes().isEmpty();
        PrinterManager::instance().reportPrinterPicResult(content, written < 1 ? QString(PrintResult::failed) : QString(PrintResult::printed),
                                                          device.deviceId, generation, device, partlySent);
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        co_return;
    }
    case Route::builtIn:
    case Route::none:
        log(QStringLiteral("图片打印流程5:热敏小票内置图片打印开始"));
        // This route hands over the job's content instead of the chunks and reports to no queue;
        // only the flow id is announced.
        co_await InnerPrinterManager::instance()._innerPrint(content);
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        log(QStringLiteral("图片打印流程6:热敏小票内置图片打印结束"));
        co_return;
    }
}

QCoro::Task<> PicturePrintPipeline::sendLabel(Route route, QList<QByteArray> chunks, PrinterDevice device,
                                              PrintContent content, quint64 generation)
{
    const QString flowId = flowOf(content);
    const TSPlPaperSize size = PrinterUtils::getTsplPaperSize(device.paperWidth);
    switch (route) {
    case Route::usb: {
        log(QStringLiteral("图片打印流程5:标签USB图片打印开始"));
        TsplUsbPrinters printer(TSPLProfile(size, device.direction, device.offsetX, device.offsetY));
        const UsbDeviceInfo info{device.windowsPrintName};
        const bool printed = co_await PicPrinterManager::instance().usbTSPLPrinter(&printer, device, info, chunks);
        USBPrinterManager::instance().reportPrintPicResult(generation, printed ? QString(PrintResult::printed) : QString(PrintResult::failed), content,
                                                           device);
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        log(QStringLiteral("图片打印流程6:标签USB图片打印结束"));
        co_return;
    }
    case Route::network: {
        log(QStringLiteral("图片打印流程5:标签网口图片打印开始"));
        QObject context;
        // The context is declared before the anchor and outlives it, and the inner block destroys
        // the printer, which shares the anchor, before the anchor is cleared.
        auto anchor = std::make_shared<ClockAnchor>(&context);
        bool printed = false;
        bool sent = false;
        {
            TsplNetworkPrinter printer{TSPLProfile(size), anchor};
            printed = co_await PicPrinterManager::instance().netTSPLPrinter(device, &printer, chunks, &sent);
        }
        anchor->clear();
        // Partly sent means that the label was handed to the connection but not confirmed. A
        // printer that could never be connected leaves sent false, so the two failures can be told
        // apart.
        PrinterManager::instance().reportPrinterPicResult(content, printed ? QString(PrintResult::printed) : QString(PrintResult::failed),
                                                          device.deviceId, generation, device, !printed && sent);
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        log(QStringLiteral("图片打印流程5:标签网口图片打印结束"));
        co_return;
    }
    case Route::builtIn:
    case Route::none:
        // A label printer with neither a USB identity nor an address has no queue to hear of it.
        PrintCompleteNotifier::instance().notifyPrintComplete(flowId);
        co_return;
    }
}
