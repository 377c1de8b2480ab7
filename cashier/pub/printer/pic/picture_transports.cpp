/*
 * Delivers finished picture commands to printers, over a raw TCP connection for receipts and
 * through the TSPL printer classes for labels. The connection opens itself on the first write,
 * passes pieces on as they come, and on the last piece waits until the printer has taken the data
 * and confirmed the print before it closes. The label side retries instead: a network label
 * retries only the connecting and is sent once, while a USB label repeats connection check and
 * write together. Failures end as negative counts or false with the reason logged or kept as the
 * last error, so callers decide by the return value.
 */
#include "pub/printer/pic/picture_transports.h"

#include "pub/log/log_work.h"

#include <QDebug>
#include <QHostAddress>

#include <exception>

// ---------------------------------------------------------------- NetConn

NetConn::NetConn(QString address, int pieceSize)
    : _address(std::move(address)), _pieceSize(pieceSize), _anchor(std::make_shared<ClockAnchor>(&_context))
{
}

NetConn::~NetConn()
{
    // The anchor shared by the waits and timers is cleared before the socket goes. The socket's
    // signals are cut before the abort, which would otherwise run the handlers set up in connect
    // on an object being destroyed.
    _anchor->clear();
    if (_socket) {
        _socket->disconnect();
        _socket->abort();
        delete _socket.data();
    }
}

// Can run from inside one of the socket's own signal handlers, so the socket is deleted later and
// not at once. The member is emptied first, which makes a nested call find nothing to drop.
void NetConn::dropState()
{
    _connected = false;
    if (_socket) {
        QTcpSocket *socket = _socket;
        _socket = nullptr;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }
}

// Opens a connection, or keeps the one already open. A local port remembered from an earlier
// connection is bound again; if it is still in use it is forgotten and one more attempt runs with
// a port chosen by the system. That attempt passes false, so the recursion ends after one step.
QCoro::Task<bool> NetConn::connect(bool allowRetry)
{
    if (_socket && _connected)
        co_return true;
    dropState();
    auto *socket = new QTcpSocket(&_context);
    _socket = socket;
    if (_localPort && !socket->bind(QHostAddress::AnyIPv4, *_localPort)) {
        _lastError = socket->errorString();
        dropState();
        if (allowRetry && _lastError.contains(QLatin1String("Address already in use"))) {
            _localPort.reset();
            co_return co_await connect(false);
        }
        co_return false;
    }
    struct Outcome {
        bool ok = false;
        QString error;
    };
    // Success, a socket error and the timer compete to settle this one outcome. The callbacks
    // share its ownership, so one that fires late still finds it alive. They are connected before
    // connectToHost so that an early signal is not missed.
    auto outcome = std::make_shared<FirstOf<Outcome>>(_anchor);
    QObject::connect(socket, &QTcpSocket::connected, socket, [outcome] { outcome->complete({true, {}}); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [outcome, socket](QAbstractSocket::SocketError) {
        outcome->complete({false, socket->errorString()});
    });
    PrinterClock::callLater(connectTimeoutMs, _anchor, [outcome] {
        outcome->complete({false, QStringLiteral("connect timed out after %1 ms").arg(connectTimeoutMs)});
    });
    Outcome result;
    {
        PrinterBusyStep busy;
        socket->connectToHost(_address, PrinterPortRoute::portOf(_address));
        result = co_await *outcome;
    }
    // While this was suspended the socket may have been dropped or replaced. The local pointer may
    // then dangle, so it is only compared, and the newer state is left alone.
    if (_socket != socket)
        co_return false;
    if (!result.ok) {
        _lastError = result.error;
        dropState();
        if (allowRetry && result.error.contains(QLatin1String("Address already in use"))) {
            _localPort.reset();
            co_return co_await connect(false);
        }
        co_return false;
    }
    // Removes the handlers of the attempt before the lasting ones are added, so later errors no
    // longer reach the settled outcome.
    socket->disconnect();
    _connected = true;
    _localPort = socket->localPort();
    // Incoming data is of no interest but the status answer; the end of the connection or an
    // error drops it.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // While the status answer is awaited the bytes must stay in the socket; reading them here
        // would take the answer away from confirmOn.
        if (!_readingStatus)
            socket->readAll();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, &_context, [this, socket] {
        // A late signal from a replaced socket must not drop the current connection.
        if (_socket == socket)
            dropState();
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &_context, [this, socket](QAbstractSocket::SocketError) {
        if (_socket == socket) {
            _lastError = socket->errorString();
            dropState();
        }
    });
    co_return true;
}

// Returns the size of the piece, or -1 on failure. For a piece that is not the last, the size
// means only that it was queued on the socket; the last one also waits for the printer's
// confirmation and closes the connection.
QCoro::Task<qint64> NetConn::writeBytes(QByteArray bytes, bool last)
{
    if (!_connected)
        co_await connect();
    if (!isConnected()) {
        _lastError = QStringLiteral("printer connect error ( ip: ") + _address + QLatin1Char(')');
        _connected = false;
        co_return -1;
    }
    _socket->write(bytes);
    // Recorded before the outcome is known, so that a caller can tell a failure before anything
    // was written from one after it.
    _writeSizes.append(bytes.size());
    qDebug().noquote() << "NetConn" << _address << "piece of" << bytes.size() << "bytes" << (last ? "(last)" : "");
    if (!last)
        co_return bytes.size();
    // The picture is printed only once the printer took every byte of it, not when the bytes
    // merely fit the connection's buffers.
    auto took = co_await NetworkPrinter::takenOn(_socket, _anchor);
    if (took) {
        // And only once the printer says it printed it (NetworkPrinter::confirmOn).
        _readingStatus = true;
        const NetworkPrinter::Confirmation confirmed = co_await NetworkPrinter::confirmOn(_socket, _anchor, true, _address);
        _readingStatus = false;
        qDebug().noquote() << "NetConn" << _address << confirmed.text;
        // A missing confirmation becomes a write error, so both failures share the clean-up below.
        if (!confirmed.printed)
            took = std::unexpected(NetworkPrinter::WriteError{confirmed.text});
    }
    if (!took) {
        _lastError = took.error().text;
        if (_socket)
            NetworkPrinter::resetConnection(*_socket);
        dropState();
        // Forgotten so that the next connection does not bind the port of the one just reset.
        _localPort.reset();
        co_return -1;
    }
    co_await disconnect();
    co_return bytes.size();
}

QCoro::Task<bool> NetConn::disconnect()
{
    if (!isConnected())
        co_return true;
    QTcpSocket *socket = _socket;
    auto done = std::make_shared<FirstOf<bool>>(_anchor);
    QObject::connect(socket, &QTcpSocket::disconnected, &_context, [done] { done->complete(true); });
    // Bounds the wait: after disconnectWaitMs the connection is dropped and reported closed like
    // any other.
    PrinterClock::callLater(disconnectWaitMs, _anchor, [done] { done->complete(true); });
    {
        PrinterBusyStep busy;
        socket->flush();
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            done->complete(true);
        co_await *done;
    }
    if (_socket == socket)
        dropState();
    _connected = false;
    _localPort.reset();
    co_return true;
}

// Returns the bytes written, or the negated count before the failing piece. With a piece size of
// 3072, chunks of 5000 and 1000 go out as 3072, 1928 and 1000, and a failure on the third gives
// -5000. A failure on the first gives 0, so success has to be tested as at least 1.
QCoro::Task<qint64> NetConn::writeMultiBytes(QList<QByteArray> chunks)
{
    qint64 total = 0;
    for (const QByteArray &c : chunks)
        total += c.size();
    // What fits in one piece is joined and sent as the last: two chunks of 1000 make a single
    // write of 2000.
    if (_pieceSize < 1 || _pieceSize >= total)
    {
        const QByteArray all = chunks.join();
        co_return co_await writeBytes(all, true);
    }
    qint64 sum = 0;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const QByteArray chunk = chunks.at(i);
        const bool finalChunk = i == chunks.size() - 1;
        for (qsizetype from = 0; from < chunk.size() || (chunk.isEmpty() && from == 0); from += _pieceSize) {
            const QByteArray piece = chunk.mid(from, _pieceSize);
            // True for the final piece of the final chunk alone. Set earlier, it would close the
            // connection in the middle of the picture; never set, the print would not be
            // confirmed.
            const bool last = finalChunk && from + _pieceSize >= chunk.size();
            const qint64 n = co_await writeBytes(piece, last);
            if (n < 1)
                co_return -sum;
            sum += n;
            if (chunk.isEmpty())
                break;
        }
    }
    co_return sum;
}

// ---------------------------------------------------------------- PicPrinterManager

PicPrinterManager &PicPrinterManager::instance()
{
    static PicPrinterManager *manager = new PicPrinterManager; // kept until the end
    return *manager;
}

PicPrinterManager::PicPrinterManager() : _anchor(std::make_shared<ClockAnchor>(&_context)) {}

void PicPrinterManager::_logError(const QString &message, const QString &error)
{
    LogWork::writeLog(QStringLiteral("PicPrinterManager: ") + message + QLatin1Char(' ') + error,
                      LogErrorType::printerError);
}

QCoro::Task<PosPrintResult> PicPrinterManager::_connectNetworkPrinter(TsplNetworkPrinter *printer, QString address)
{
    // An exception is turned into a failure result, so the retry loop treats it like a refused
    // connection.
    try {
        co_return co_await printer->connect(address, std::nullopt, NetworkPrinter::connectTimeoutMs);
    } catch (const std::exception &e) {
        _logError(QStringLiteral("网络打印机连接失败"), QString::fromUtf8(e.what()));
        co_return PosPrintResult{PosPrintResult::failure, QString::fromUtf8(e.what())};
    }
}

QCoro::Task<bool> PicPrinterManager::netTSPLPrinter(PrinterDevice device, TsplNetworkPrinter *printer,
                                                    QList<QByteArray> chunks, bool *sent)
{
    const QString address = device.deviceIp;
    bool connected = false;
    for (int attempt = 1; attempt <= netConnectAttempts; ++attempt) {
        const PosPrintResult result = co_await _connectNetworkPrinter(printer, address);
        if (result.ok()) {
            connected = true;
            break;
        }
        if (attempt < netConnectAttempts) {
            LogWork::writeLog(QStringLiteral("打印失败!第%1次连接打印机异常,重试开始").arg(attempt), LogErrorType::netError);
            // There is no wait after the final attempt, so the list of waits needs one entry fewer
            // than there are attempts.
            co_await PrinterClock::sleep(_anchor, netRetryWaitsMs.at(attempt - 1));
        }
    }
    if (!connected) {
        LogWork::writeLog(QStringLiteral("打印失败!打印机连接异常,结束打印任务"), LogErrorType::netError);
        co_return false;
    }
    try {
        // Printed only when the printer says so (NetworkPrinter::confirm): a label it did not
        // print is reported failed (and, part of it perhaps on paper, not sent again by its queue).
        const QByteArray label = chunks.join();
        // Set before sending, so it stays true even when the call throws halfway; the caller may
        // pass null if it does not need it.
        if (sent)
            *sent = true;
        const bool taken = co_await printer->onClose(label, address);
        if (!taken)
            _logError(QStringLiteral("网络TSPL打印机打印数据失败"), QStringLiteral("the printer did not take the label"));
        co_return taken;
    } catch (const std::exception &e) {
        _logError(QStringLiteral("网络TSPL打印机打印数据失败"), QString::fromUtf8(e.what()));
        co_return false;
    }
}

// The list sets the number of attempts as well as the pauses: three entries give three attempts
// with the first two as pauses, and the last is never waited for. An empty list makes no attempt
// and gives false. An exception counts as a failed attempt and is logged.
QCoro::Task<bool> PicPrinterManager::_executeWithRetry(std::function<QCoro::Task<bool>()> attempt, QList<int> delaysMs)
{
    for (int i = 0; i < delaysMs.size(); ++i) {
        try {
            if (co_await attempt())
                co_return true;
        } catch (const std::exception &e) {
            _logError(QStringLiteral("标签小票图片打印 第%1次尝试失败").arg(i + 1), QString::fromUtf8(e.what()));
        }
        if (i < delaysMs.size() - 1)
            co_await PrinterClock::sleep(_anchor, delaysMs.at(i));
    }
    co_return false;
}

// Connects only when the device check finds no open connection. The result turns false only
// through an exception.
QCoro::Task<bool> PicPrinterManager::_connectUsbPrinter(TsplUsbPrinters *printer, PrinterDevice device, UsbDeviceInfo info)
{
    try {
        const bool connected = co_await printer->checkDeviceConn(info);
        if (!connected)
            co_await printer->connect(device.vendorId, device.productId, device.windowsPrintName, device.deviceSn);
        co_return true;
    } catch (const std::exception &e) {
        _logError(QStringLiteral("USB打印机连接失败"), QString::fromUtf8(e.what()));
        co_return false;
    }
}

QCoro::Task<bool> PicPrinterManager::_executeUsbPrint(TsplUsbPrinters *printer, UsbDeviceInfo info, QList<QByteArray> chunks)
{
    (void)info;
    try {
        const qint64 written = co_await printer->writeMultiBytes(chunks, 3072);
        co_return written > 0;
    } catch (const std::exception &e) {
        _logError(QStringLiteral("USB打印机写入数据失败"), QString::fromUtf8(e.what()));
        co_return false;
    }
}

// The printer is a plain pointer owned by the caller, which has to keep it alive until this
// coroutine ends, through all retries and the pauses between them.
QCoro::Task<bool> PicPrinterManager::usbTSPLPrinter(TsplUsbPrinters *printer, PrinterDevice device, UsbDeviceInfo info,
                                                    QList<QByteArray> chunks)
{
    std::function<QCoro::Task<bool>()> attempt = [this, printer, device, info, chunks]() -> QCoro::Task<bool> {
        // Copies: the lambda object may be gone while the attempt runs.
        PicPrinterManager *self = this;
        TsplUsbPrinters *p = printer;
        const PrinterDevice d = device;
        const UsbDeviceInfo i = info;
        const QList<QByteArray> c = chunks;
        if (!co_await self->_connectUsbPrinter(p, d, i))
            co_return false;
        co_return co_await self->_executeUsbPrint(p, i, c);
    };
    const bool printed = co_await _executeWithRetry(attempt, usbDelaysMs);
    qDebug().noquote() << "USB picture label" << (printed ? "2" : "3");
    co_return printed;
}
