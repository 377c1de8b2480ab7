#include "pub/printer/network_printer_worker.h"

#include "pub/printer/printer_utils.h"

NetworkPrinterWorker::NetworkPrinterWorker(PrinterPort mainPort)
    : _mainPort(std::move(mainPort)), _anchor(std::make_shared<ClockAnchor>(this))
{
}

NetworkPrinterWorker::~NetworkPrinterWorker() { _anchor->clear(); }

void NetworkPrinterWorker::begin()
{
    PrinterPort own;
    own.anchor = _anchor;
    own.receiver = [this](const QVariant &message) { receive(message); };
    Command init;
    init.code = Codes::init;
    init.arg0 = QVariant::fromValue(own);
    init.arg1 = QStringLiteral("isolate 初始化成功!");
    _mainPort.send(QVariant::fromValue(init));
}

void NetworkPrinterWorker::sendText(const QString &text) const { _mainPort.send(QVariant(text)); }

void NetworkPrinterWorker::sendResult(bool success, const QString &message, bool socketError) const
{
    Command result;
    result.code = Codes::printResult;
    result.arg0 = success;
    result.arg1 = message;
    if (socketError)
        result.arg2 = QVariant(true);
    _mainPort.send(QVariant::fromValue(result));
}

void NetworkPrinterWorker::receive(const QVariant &message)
{
    if (message.metaType() != QMetaType::fromType<Command>()) {
        sendText(QStringLiteral("isolate 接收到异常数据:") + message.toString());
        return;
    }
    const Command command = message.value<Command>();
    switch (command.code) {
    case Codes::init:
        return;
    case Codes::sendData:
        handleSendData(command);
        return;
    case Codes::printResult:
    case Codes::rootIsolateToken:
        sendText(QStringLiteral("isolate 接收到异常数据:") + command.toString());
        return;
    }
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
    if (device->printType == QLatin1String("0"))
        co_await escPosStep(packages, *device);
    else
        co_await tsplStep(packages, *device);
}

QCoro::Task<PosPrintResult> NetworkPrinterWorker::connectWithRetry(NetworkPrinter &printer, QString ip, QList<int> delays,
                                                                   QString kind)
{
    PosPrintResult result = co_await printer.connect(ip);
    int attempt = 1;
    for (int delay : delays) {
        if (result.ok())
            break;
        sendText(QStringLiteral("打印失败!第%1次连接").arg(attempt) + kind + QStringLiteral("打印机异常:") + result.error);
        co_await PrinterClock::sleep(_anchor, delay);
        result = co_await printer.connect(ip);
        ++attempt;
    }
    co_return result;
}

QCoro::Task<> NetworkPrinterWorker::escPosStep(QList<QByteArray> packages, PrinterDevice device)
{
    NetworkPrinter printer(PrinterUtils::getEscposPaperSize(device.paperWidth), _anchor, 0, this);
    // Kept out of the co_await expression: g++ 12 cannot carry array temporaries across it.
    const QList<int> delays{500, 1000, 1500};
    const QString kind = QStringLiteral("ESC/POS");
    const PosPrintResult connected = co_await connectWithRetry(printer, device.deviceIp, delays, kind);
    if (!connected.ok()) {
        sendResult(false, QStringLiteral("打印失败!连接打印机异常:") + connected.error);
        co_return;
    }
    auto written = co_await printer.initPrinter();
    for (qsizetype i = 0; written && i < packages.size(); ++i)
        written = co_await printer.rawBytes(packages.at(i));
    if (!written) {
        // Part of the ticket may have been printed: a write that broke or stalled (out of paper,
        // cover open) is final and never sent again, or the kitchen would get the ticket twice.
        co_await printer.abandon();
        sendResult(false, QStringLiteral("打印失败!socket写入异常:") + written.error().text, true);
        co_return;
    }
    co_await printer.disconnect();
    sendResult(true, QStringLiteral("打印成功!"));
}

QCoro::Task<> NetworkPrinterWorker::tsplStep(QList<QByteArray> packages, PrinterDevice device)
{
    NetworkPrinter printer(PrinterUtils::getEscposPaperSize(device.paperWidth), _anchor, 0, this);
    const QList<int> delays{500, 700, 900};
    const QString kind = QStringLiteral("TSPL");
    const PosPrintResult connected = co_await connectWithRetry(printer, device.deviceIp, delays, kind);
    if (!connected.ok()) {
        sendResult(false, QStringLiteral("打印失败!连接打印机异常:") + connected.error);
        co_return;
    }
    QByteArray all;
    for (const QByteArray &p : packages)
        all += p;
    auto written = co_await printer.rawBytes(all);
    if (written)
        co_await printer.disconnect();
    else
        co_await printer.abandon();
    if (written)
        sendResult(true, QStringLiteral("打印成功!"));
    else
        sendResult(false, QStringLiteral("打印失败!socket写入异常:") + written.error().text, true);
}
