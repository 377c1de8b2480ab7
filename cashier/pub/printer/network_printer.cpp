#include "pub/printer/network_printer.h"

#include "pub/printer/printer_status.h"

#include <QTcpSocket>
#include <QDebug>
#include <QTimer>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {

// Ends a printer connection that still holds bytes the printer has not taken with a reset. A plain
// close queues the end of the connection behind those bytes, so a printer that stopped reading
// never learns of it: it keeps the connection open, and one that serves a single client at a time
// never accepts the next job's connection.
void resetPrinterConnection(QAbstractSocket &socket)
{
    const qintptr fd = socket.socketDescriptor();
    if (fd != -1) {
        const linger hardClose{1, 0};
        ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &hardClose, sizeof hardClose);
    }
    socket.abort();
}

// Bytes written to the connection that the peer has not acknowledged yet (sent or still queued);
// -1 when the system cannot tell.
int unacknowledgedBytes(const QAbstractSocket &socket)
{
    const qintptr fd = socket.socketDescriptor();
    int queued = 0;
    if (fd == -1 || ::ioctl(int(fd), SIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
}

// The socket of a connection, reset when it is destroyed still open: its owner (a worker stopped in
// the middle of a write) goes while the job's steps never resume to close it.
class PrinterSocket : public QTcpSocket {
public:
    using QTcpSocket::QTcpSocket;
    ~PrinterSocket() override
    {
        if (state() != UnconnectedState)
            resetPrinterConnection(*this);
    }
};

} // namespace

NetworkPrinter::NetworkPrinter(PaperSize paperSize, std::shared_ptr<ClockAnchor> anchor, int spaceBetweenRows,
                               QObject *owner)
    : _anchor(std::move(anchor)), _paperSize(paperSize), _generator(paperSize, spaceBetweenRows), _owner(owner)
{
}

NetworkPrinter::~NetworkPrinter() { dropSocket(); }

void NetworkPrinter::dropSocket()
{
    if (!_socket)
        return;
    _socket->disconnect();
    resetPrinterConnection(*_socket);
    _socket->deleteLater();
    _socket = nullptr;
}

bool NetworkPrinter::isConnected() const
{
    return _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

QCoro::Task<PosPrintResult> NetworkPrinter::connect(QString host, std::optional<quint16> port, int timeoutMs)
{
    const quint16 target = port.value_or(PrinterPortRoute::portOf(host));
    dropSocket();
    _socket = new PrinterSocket(_owner.data());
    QTcpSocket *socket = _socket;
    auto outcome = std::make_shared<FirstOf<PosPrintResult>>(_anchor);
    QObject::connect(socket, &QTcpSocket::connected, socket, [outcome] { outcome->complete({}); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [outcome, socket](QAbstractSocket::SocketError) {
        outcome->complete({PosPrintResult::failure, socket->errorString()});
    });
    PrinterClock::callLater(timeoutMs, _anchor, [outcome, timeoutMs] {
        outcome->complete({PosPrintResult::failure, QStringLiteral("connect timed out after %1 ms").arg(timeoutMs)});
    });
    PosPrintResult result;
    {
        PrinterBusyStep busy;
        socket->connectToHost(host, target);
        result = co_await *outcome;
    }
    if (!result.ok() && _socket == socket)
        dropSocket();
    else if (result.ok())
        // A small send buffer keeps "written" close to "taken by the printer", so a printer that
        // stopped reading is noticed after a few packages rather than megabytes later.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBufferBytes);
    co_return result;
}

QCoro::Task<std::expected<void, NetworkPrinter::WriteError>> NetworkPrinter::flush()
{
    QPointer<QTcpSocket> socket = _socket;
    auto flushed = co_await flushSocket(socket, _anchor);
    // A connection dropped or replaced meanwhile is not this job's any more.
    if (!socket || _socket != socket)
        co_return std::unexpected(WriteError{QStringLiteral("not connected")});
    co_return flushed;
}

QCoro::Task<std::expected<void, NetworkPrinter::WriteError>>
NetworkPrinter::flushSocket(QPointer<QTcpSocket> socket, std::shared_ptr<ClockAnchor> anchor)
{
    while (socket && socket->bytesToWrite() > 0) {
        if (socket->state() != QAbstractSocket::ConnectedState)
            co_return std::unexpected(WriteError{socket->errorString()});
        struct Step {
            bool progressed = false;
            bool stalled = false;
            QString error;
        };
        auto step = std::make_shared<FirstOf<Step>>(anchor);
        QTcpSocket *raw = socket.data();
        auto written = QObject::connect(raw, &QTcpSocket::bytesWritten, raw, [step] { step->complete({true, false, QString()}); });
        auto failed = QObject::connect(raw, &QTcpSocket::errorOccurred, raw,
                                       [step, raw](QAbstractSocket::SocketError) {
                                           step->complete({false, false, raw->errorString()});
                                       });
        auto gone = QObject::connect(raw, &QTcpSocket::disconnected, raw, [step] {
            step->complete({false, false, QStringLiteral("connection closed by the printer")});
        });
        PrinterClock::callLater(stallTimeoutMs, anchor, [step] {
            step->complete({false, true, QStringLiteral("the printer took no data for %1 ms").arg(stallTimeoutMs)});
        });
        // Writing to a printer that reads is quick and counts as a busy step; one that stopped
        // reading is waited out on the clock, so after a short real pause without progress the
        // step counts as idle and only the stall timer can end it. (That pause is not a rule of the
        // printer, only how long the step is reported busy.)
        auto busy = std::make_shared<std::unique_ptr<PrinterStepToken>>(std::make_unique<PrinterStepToken>());
        QTimer::singleShot(200, raw, [busy] { busy->reset(); });
        const Step r = co_await *step;
        busy->reset();
        if (socket) {
            QObject::disconnect(written);
            QObject::disconnect(failed);
            QObject::disconnect(gone);
        }
        if (!r.progressed)
            co_return std::unexpected(WriteError{r.error, r.stalled});
    }
    if (!socket)
        co_return std::unexpected(WriteError{QStringLiteral("not connected")});
    if (socket->state() != QAbstractSocket::ConnectedState)
        co_return std::unexpected(WriteError{socket->errorString()});
    co_return {};
}

QCoro::Task<std::expected<void, NetworkPrinter::WriteError>> NetworkPrinter::rawBytes(QByteArray bytes)
{
    if (!isConnected())
        co_return std::unexpected(WriteError{QStringLiteral("not connected")});
    if (_socket->write(bytes) != bytes.size())
        co_return std::unexpected(WriteError{_socket->errorString()});
    co_return co_await flush();
}

QCoro::Task<std::expected<void, NetworkPrinter::WriteError>> NetworkPrinter::taken()
{
    QPointer<QTcpSocket> socket = _socket;
    auto took = co_await takenOn(socket, _anchor);
    if (took && (!socket || _socket != socket))
        co_return std::unexpected(WriteError{QStringLiteral("not connected")});
    co_return took;
}

QCoro::Task<std::expected<void, NetworkPrinter::WriteError>>
NetworkPrinter::takenOn(QPointer<QTcpSocket> socket, std::shared_ptr<ClockAnchor> anchor)
{
    auto flushed = co_await flushSocket(socket, anchor);
    if (!flushed)
        co_return flushed;
    // The system's buffers hold a whole ticket or more: only the printer's acknowledgement tells
    // that it took the bytes. A printer that accepted the connection and reads nothing never
    // acknowledges them.
    int left = unacknowledgedBytes(*socket);
    int quietMs = 0;
    while (left > 0) {
        co_await PrinterClock::sleep(anchor, takenPollMs);
        if (!socket)
            co_return std::unexpected(WriteError{QStringLiteral("not connected")});
        if (socket->state() != QAbstractSocket::ConnectedState)
            co_return std::unexpected(WriteError{socket->errorString()});
        const int now = unacknowledgedBytes(*socket);
        quietMs = now < left ? 0 : quietMs + takenPollMs;
        left = now;
        if (left > 0 && quietMs >= stallTimeoutMs)
            co_return std::unexpected(
                WriteError{QStringLiteral("the printer took no data for %1 ms").arg(stallTimeoutMs), true});
    }
    co_return {};
}

void NetworkPrinter::resetConnection(QAbstractSocket &socket) { resetPrinterConnection(socket); }

QCoro::Task<NetworkPrinter::StatusReply>
NetworkPrinter::queryStatusOn(QPointer<QTcpSocket> socket, std::shared_ptr<ClockAnchor> anchor, bool escPos, int waitMs)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        co_return StatusReply{StatusReply::ended, QStringLiteral("not connected")};
    // Whatever the printer sent before the request is not its answer.
    socket->readAll();
    const QByteArray request = escPos ? PrinterStatus::escPosRequest() : PrinterStatus::tsplRequest();
    if (socket->write(request) != request.size())
        co_return StatusReply{StatusReply::ended, socket->errorString()};
    auto flushed = co_await flushSocket(socket, anchor);
    if (!flushed || !socket)
        co_return StatusReply{StatusReply::ended, flushed ? QStringLiteral("not connected") : flushed.error().text};

    auto outcome = std::make_shared<FirstOf<StatusReply>>(anchor);
    auto received = std::make_shared<QByteArray>();
    QTcpSocket *raw = socket.data();
    auto total = std::make_shared<qint64>(0);
    auto readAnswer = [outcome, received, total, raw, escPos] {
        const QByteArray chunk = raw->readAll();
        *total += chunk.size();
        if (const auto answer = PrinterStatus::read(escPos, *received + chunk)) {
            outcome->complete({StatusReply::answered, answer->fault});
            return;
        }
        // The answer is one byte: a peer that keeps sending something else is not answering, and
        // what it sends is not kept.
        if (*total > maxStatusReplyBytes) {
            outcome->complete({StatusReply::ended, QStringLiteral("打印机返回的数据超过%1字节").arg(maxStatusReplyBytes)});
            return;
        }
        *received += chunk;
        if (escPos)
            received->clear(); // every byte was looked at and is not the answer
    };
    auto readable = QObject::connect(raw, &QTcpSocket::readyRead, raw, readAnswer);
    auto failed = QObject::connect(raw, &QTcpSocket::errorOccurred, raw, [outcome, raw](QAbstractSocket::SocketError) {
        outcome->complete({StatusReply::ended, raw->errorString()});
    });
    auto gone = QObject::connect(raw, &QTcpSocket::disconnected, raw, [outcome] {
        outcome->complete({StatusReply::ended, QStringLiteral("connection closed by the printer")});
    });
    PrinterClock::callLater(waitMs, anchor, [outcome, socket] {
        // The connection's owner may have dropped it (and its signals) meanwhile.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            outcome->complete({StatusReply::ended, QStringLiteral("connection closed by the printer")});
        outcome->complete({StatusReply::silent, QString()});
    });
    if (raw->bytesAvailable() > 0)
        readAnswer();
    if (raw->state() != QAbstractSocket::ConnectedState)
        outcome->complete({StatusReply::ended, raw->errorString()});
    // A printer on the network answers or resets at once; after a short real pause the wait counts
    // as idle, so that only the clock ends it.
    auto busy = std::make_shared<std::unique_ptr<PrinterStepToken>>(std::make_unique<PrinterStepToken>());
    QTimer::singleShot(200, raw, [busy] { busy->reset(); });
    StatusReply reply = co_await *outcome;
    busy->reset();
    if (socket) {
        QObject::disconnect(readable);
        QObject::disconnect(failed);
        QObject::disconnect(gone);
    }
    co_return reply;
}

QCoro::Task<NetworkPrinter::Confirmation>
NetworkPrinter::confirmOn(QPointer<QTcpSocket> socket, std::shared_ptr<ClockAnchor> anchor, bool escPos, QString printerIp)
{
    // A printer answers the request after everything before it. One that never answered may not
    // know it: it keeps the rule of the acknowledged bytes.
    const bool expected = PrinterStatus::hasAnswered(printerIp);
    const StatusReply reply = co_await queryStatusOn(socket, anchor, escPos, expected ? statusAnswerMs : statusProbeMs);
    switch (reply.kind) {
    case StatusReply::answered:
        PrinterStatus::noteAnswered(printerIp);
        if (!reply.text.isEmpty())
            co_return Confirmation{false, QStringLiteral("打印机状态异常:") + reply.text};
        co_return Confirmation{true, QStringLiteral("打印机已应答状态查询，按打印机应答计为打印成功")};
    case StatusReply::ended:
        co_return Confirmation{false, QStringLiteral("socket写入异常:") + reply.text};
    case StatusReply::silent:
        break;
    }
    if (expected)
        co_return Confirmation{false, QStringLiteral("打印机未应答状态查询")};
    co_return Confirmation{true, QStringLiteral("打印机未应答状态查询，按已确认字节计为打印成功")};
}

QCoro::Task<NetworkPrinter::Confirmation> NetworkPrinter::confirm(bool escPos, QString printerIp)
{
    QPointer<QTcpSocket> socket = _socket;
    auto confirmed = co_await confirmOn(socket, _anchor, escPos, printerIp);
    if (confirmed.printed && (!socket || _socket != socket))
        co_return Confirmation{false, QStringLiteral("socket写入异常:not connected")};
    co_return confirmed;
}

QCoro::Task<std::expected<void, NetworkPrinter::WriteError>> NetworkPrinter::initPrinter()
{
    co_return co_await rawBytes(_generator.resetPic());
}

void NetworkPrinter::drawer()
{
    if (isConnected())
        _socket->write(_generator.drawer());
}

QCoro::Task<> NetworkPrinter::disconnect()
{
    if (_socket) {
        if (isConnected()) {
            auto flushed = co_await flush();
            if (!flushed)
                qDebug() << "printer disconnect:" << flushed.error().text;
        }
        if (_socket) {
            _socket->disconnect();
            _socket->disconnectFromHost();
            _socket->deleteLater();
            _socket = nullptr;
        }
    }
    co_await PrinterClock::sleep(_anchor, 100);
}

QCoro::Task<> NetworkPrinter::abandon()
{
    dropSocket();
    co_await PrinterClock::sleep(_anchor, 100);
}

QCoro::Task<bool> NetworkPrinter::onClose(QByteArray bytes, QString printerIp)
{
    auto written = co_await rawBytes(std::move(bytes));
    if (written)
        written = co_await taken();
    if (!written) {
        qDebug() << "printer write:" << written.error().text;
        dropSocket();
        co_return false;
    }
    const Confirmation confirmed = co_await confirm(false, printerIp);
    qDebug().noquote() << "printer" << printerIp << confirmed.text;
    if (!confirmed.printed) {
        dropSocket();
        co_return false;
    }
    if (_socket) {
        _socket->disconnect();
        _socket->disconnectFromHost();
        _socket->deleteLater();
        _socket = nullptr;
    }
    co_return true;
}
