#include "pub/printer/network_printer_worker.h"

#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_utils.h"

NetworkPrinterWorker::NetworkPrinterWorker(PrinterPort mainPort)
    : PrinterWorker(std::move(mainPort), QStringLiteral("isolate 初始化成功!"), QStringLiteral("isolate 接收到异常数据"))
{
}

QCoro::Task<> NetworkPrinterWorker::handleSendData(Command command)
{
    sendText(QStringLiteral("isolate 收到打印指令集"));
    if (command.arg0.metaType() != QMetaType::fromType<QList<QByteArray>>()) {
        sendResult(false, QStringLiteral("打印失败!打印机打印异常:") + QStringLiteral("print data is not a list of byte lists"));
        co_return;
    }
    if (!command.arg1) {
        sendResult(false, QStringLiteral("打印失败!打印机打印异常:") + QStringLiteral("no printer"));
        co_return;
    }
    const QList<QByteArray> packages = command.arg0.value<QList<QByteArray>>();
    auto device = printerDeviceFromJson(*command.arg1);
    if (!device) {
        sendResult(false, QStringLiteral("打印失败!打印机打印异常:") + device.error());
        co_return;
    }
    auto anchor = _anchor;
    co_await PrinterClock::sleep(anchor, handOverDelayMs);
    co_await printStep(packages, *device);
}

QCoro::Task<> NetworkPrinterWorker::printStep(QList<QByteArray> packages, PrinterDevice device)
{
    const bool escPos = device.printType == PrinterCodes::code(DeviceType::thermal);
    NetworkPrinter printer(PrinterUtils::getEscposPaperSize(device.paperWidth), _anchor, 0, this);
    // Kept out of the co_await expression: g++ 12 cannot carry array temporaries across it.
    const QList<int> delays = escPos ? QList<int>{500, 1000, 1500} : QList<int>{500, 700, 900};
    const QString kind = escPos ? QStringLiteral("ESC/POS") : QStringLiteral("TSPL");
    const QString ip = device.deviceIp;
    const Connect connect = [&printer, ip] { return printer.connect(ip); };
    const bool connected = co_await connectOrFail(connect, delays, kind);
    if (!connected)
        co_return;
    std::expected<void, NetworkPrinter::WriteError> written;
    if (escPos) {
        // Initialised, then package by package, each flushed before the next.
        written = co_await printer.initPrinter();
        for (qsizetype i = 0; written && i < packages.size(); ++i)
            written = co_await printer.rawBytes(packages.at(i));
    } else {
        QByteArray all;
        for (const QByteArray &p : packages)
            all += p;
        written = co_await printer.rawBytes(all);
    }
    if (written)
        written = co_await printer.taken();
    if (!written) {
        // Part of the ticket may have been printed: a write that broke or stalled (out of paper,
        // cover open) is final and never sent again, or the kitchen would get the ticket twice.
        co_await printer.abandon();
        sendResult(false, QStringLiteral("打印失败!socket写入异常:") + written.error().text, true);
        co_return;
    }
    // Printed only when the printer says so. The log says which rule each job went by.
    const NetworkPrinter::Confirmation confirmed = co_await printer.confirm(escPos, ip);
    if (!confirmed.printed) {
        // The bytes are in the printer: sending them again could print the ticket twice.
        co_await printer.abandon();
        sendResult(false, QStringLiteral("打印失败!") + confirmed.text, true);
        co_return;
    }
    sendText(confirmed.text);
    co_await printer.disconnect();
    sendResult(true, QStringLiteral("打印成功!"));
}

#include "moc_network_printer_worker.cpp"
