/*
 * Handles the message traffic and connection attempts of a print worker. begin() gives the main
 * port a Command holding the worker's own port, and messages posted there reach receive(), which
 * sorts them by type and then by code. Job handlers in subclasses answer through sendText() and
 * sendResult(), both of which go out through the same main port.
 */
#include "pub/printer/printer_worker.h"

PrinterWorker::PrinterWorker(PrinterPort mainPort, QString initText, QString unexpectedText)
    : _mainPort(std::move(mainPort)), _anchor(std::make_shared<ClockAnchor>(this)), _initText(std::move(initText)),
      _unexpectedText(std::move(unexpectedText))
{
}

// Copies of the port share the anchor and can outlive the worker, while their receiver holds a
// bare `this`; clearing the anchor cuts that path.
PrinterWorker::~PrinterWorker() { _anchor->clear(); }

void PrinterWorker::begin()
{
    PrinterPort own;
    own.anchor = _anchor;
    own.receiver = [this](const QVariant &message) { receive(message); };
    Command init;
    init.code = Codes::init;
    init.arg0 = QVariant::fromValue(own);
    init.arg1 = _initText;
    _mainPort.send(QVariant::fromValue(init));
}

void PrinterWorker::receive(const QVariant &message)
{
    // The exact type is checked first because value<Command>() would turn a foreign value into a
    // default Command, which the switch would then handle as a real one.
    if (message.metaType() != QMetaType::fromType<Command>()) {
        sendText(unexpectedValueText(message));
        return;
    }
    const Command command = message.value<Command>();
    switch (command.code) {
    case Codes::init:
        onInit(command);
        return;
    case Codes::sendData:
        // The task is not awaited, so receive() returns at the handler's first suspension; the
        // handler takes its Command by value because this local is gone by then.
        handleSendData(command);
        return;
    case Codes::printResult:
    case Codes::rootIsolateToken:
        sendText(_unexpectedText + QStringLiteral(":") + command.toString());
        return;
    }
}

void PrinterWorker::onInit(const Command &) {}

QString PrinterWorker::unexpectedValueText(const QVariant &message) const
{
    return _unexpectedText + QStringLiteral(":") + message.toString();
}

void PrinterWorker::sendText(const QString &text) const { _mainPort.send(QVariant(text)); }

void PrinterWorker::sendResult(bool success, const QString &message, bool socketError) const
{
    Command result;
    result.code = Codes::printResult;
    result.arg0 = success;
    result.arg1 = message;
    // arg2 stays an invalid QVariant unless the socket failed.
    if (socketError)
        result.arg2 = QVariant(true);
    _mainPort.send(QVariant::fromValue(result));
}

QCoro::Task<PosPrintResult> PrinterWorker::connectWithRetry(Connect connect, QList<int> delays, QString printerKind)
{
    PosPrintResult result = co_await connect();
    int attempt = 1;
    // Two delays allow three attempts: failures 1 and 2 each send a text, the third is just
    // returned. An empty list means a single attempt.
    for (int delay : delays) {
        if (result.ok())
            break;
        sendText(QStringLiteral("打印失败!第") + QString::number(attempt) + QStringLiteral("次连接") + printerKind
                 + QStringLiteral("打印机异常:") + result.error);
        co_await PrinterClock::sleep(_anchor, delay);
        result = co_await connect();
        ++attempt;
    }
    co_return result;
}

QCoro::Task<bool> PrinterWorker::connectOrFail(Connect connect, QList<int> delays, QString printerKind)
{
    const PosPrintResult connected = co_await connectWithRetry(std::move(connect), std::move(delays), std::move(printerKind));
    // On success nothing is sent here, so the caller still owes the job its printResult.
    if (!connected.ok())
        sendResult(false, QStringLiteral("打印失败!连接打印机异常:") + connected.error);
    co_return connected.ok();
}

#include "moc_printer_worker.cpp"
