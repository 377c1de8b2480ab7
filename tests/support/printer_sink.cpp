#include "event_wait.h"
#include "printer_sink.h"

#include <QDir>
#include <QLockFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

class PrinterSink::Server : public QTcpServer {
public:
    explicit Server(PrinterSink *owner) : _owner(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override { _owner->incoming(descriptor); }

private:
    PrinterSink *_owner;
};

PrinterSink::PrinterSink(QObject *parent) : QObject(parent) {}

PrinterSink::~PrinterSink()
{
    for (QTcpSocket *s : std::as_const(_sockets)) {
        s->disconnect(this);
        s->abort();
        delete s;
    }
    for (qintptr fd : std::as_const(_hung))
        ::close(int(fd));
}

bool PrinterSink::isListening() const
{
    return _server && _server->isListening();
}

bool PrinterSink::listen(const QHostAddress &address, quint16 port)
{
    _address = address;
    _port = port;
    return relisten();
}

bool PrinterSink::listenOnFreeLoopback(quint16 port, int first)
{
    // Test programs run side by side. A sink told to refuse stops listening, which frees its
    // address for a sink of another process; the claim file keeps the address this sink's own
    // while it lives, so no other process's sink moves in and takes its connections.
    for (int host = std::max(1, first); host <= 254; ++host) {
        const QString address = QStringLiteral("127.0.0.%1").arg(host);
        auto claim = std::make_unique<QLockFile>(
            QDir::temp().filePath(QStringLiteral("cashier-printer-sink-%1-%2.lock").arg(address).arg(port)));
        claim->setStaleLockTime(0); // only a dead owner frees a claim, however long a test runs
        if (!claim->tryLock(0))
            continue;
        if (listen(QHostAddress(address), port)) {
            _claim = std::move(claim);
            return true;
        }
    }
    return false;
}

bool PrinterSink::relisten()
{
    if (isListening())
        return true;
    _server = std::make_unique<Server>(this);
    if (!_server->listen(_address, _port)) {
        _server.reset();
        return false;
    }
    if (_behaviour == Behaviour::hang) {
        // Small buffers, so a peer's writes stall soon.
        int size = 4096;
        ::setsockopt(int(_server->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    return true;
}

void PrinterSink::setBehaviour(Behaviour b)
{
    _behaviour = b;
    if (b == Behaviour::refuse) {
        if (_server)
            _server->close();
        _server.reset();
        return;
    }
    if (!isListening() && !_address.isNull())
        relisten();
    if (b == Behaviour::hang && isListening()) {
        int size = 4096;
        ::setsockopt(int(_server->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
}

void PrinterSink::capture() { setBehaviour(Behaviour::capture); }
void PrinterSink::refuse() { setBehaviour(Behaviour::refuse); }
void PrinterSink::closeAtOnce() { setBehaviour(Behaviour::closeAtOnce); }
void PrinterSink::hang() { setBehaviour(Behaviour::hang); }

void PrinterSink::dropAfter(qsizetype bytes)
{
    _dropAfter = std::max<qsizetype>(0, bytes);
    setBehaviour(Behaviour::dropAfter);
}

void PrinterSink::incoming(qintptr descriptor)
{
    const int index = int(_captured.size());
    _captured.append(QByteArray());
    Q_EMIT connectionAccepted(index);

    switch (_behaviour) {
    case Behaviour::refuse:
    case Behaviour::closeAtOnce:
        ::close(int(descriptor));
        ++_closed;
        Q_EMIT connectionClosed(index);
        return;
    case Behaviour::hang:
        _hung.append(descriptor);
        _hungIndex.append(index);
        return;
    case Behaviour::capture:
    case Behaviour::dropAfter:
        break;
    }

    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(int(descriptor));
        ++_closed;
        Q_EMIT connectionClosed(index);
        return;
    }
    _sockets.append(socket);
    const bool drop = _behaviour == Behaviour::dropAfter;
    const qsizetype limit = _dropAfter;
    auto finish = [this, socket, index] {
        if (!_sockets.removeOne(socket))
            return;
        ++_closed;
        socket->deleteLater();
        Q_EMIT connectionClosed(index);
    };
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, index, drop, limit, finish] {
        QByteArray &buf = _captured[index];
        if (drop) {
            buf += socket->read(std::max<qsizetype>(0, limit - buf.size()));
            Q_EMIT bytesReceived(index, buf.size());
            if (buf.size() >= limit) {
                socket->disconnect(this);
                socket->abort();
                finish();
            }
            return;
        }
        buf += socket->readAll();
        Q_EMIT bytesReceived(index, buf.size());
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, index, finish] {
        _captured[index] += socket->readAll();
        finish();
    });
    if (drop && limit == 0) {
        socket->disconnect(this);
        socket->abort();
        finish();
    }
}

QByteArray PrinterSink::allBytes() const
{
    QByteArray all;
    for (const auto &b : _captured)
        all += b;
    return all;
}

void PrinterSink::clear()
{
    _captured.clear();
    _closed = 0;
    for (QTcpSocket *s : std::as_const(_sockets)) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    _sockets.clear();
    for (qintptr fd : std::as_const(_hung))
        ::close(int(fd));
    _hung.clear();
    _hungIndex.clear();
}

bool PrinterSink::waitForConnections(int count, int timeoutMs)
{
    return waitForEvents([&] { return connectionCount() >= count; }, timeoutMs);
}

bool PrinterSink::waitForBytes(qsizetype totalBytes, int timeoutMs)
{
    return waitForEvents([&] { return allBytes().size() >= totalBytes; }, timeoutMs);
}

bool PrinterSink::waitForClosed(int count, int timeoutMs)
{
    return waitForEvents([&] { return _closed >= count; }, timeoutMs);
}

int PrinterSink::hungClosedCount() const
{
    int closed = 0;
    for (qintptr fd : _hung) {
        pollfd p{int(fd), short(POLLRDHUP), 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            ++closed;
    }
    return closed;
}

bool PrinterSink::waitForHungClosed(int count, int timeoutMs)
{
    return waitForEvents([&] { return hungClosedCount() >= count; }, timeoutMs);
}

qsizetype PrinterSink::readOnHung(qsizetype most)
{
    qsizetype total = 0;
    QByteArray buf(most, Qt::Uninitialized);
    for (int i = 0; i < _hung.size(); ++i) {
        const int fd = int(_hung.at(i));
        // One read: on loopback the peer refills the buffer within the call, so reading until
        // nothing is left would take the whole job at once.
        const ssize_t n = ::recv(fd, buf.data(), size_t(most), MSG_DONTWAIT);
        // The peer hears of the room at once, not after the delayed acknowledgement.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
        if (n <= 0)
            continue;
        _captured[_hungIndex.at(i)].append(buf.constData(), qsizetype(n));
        total += n;
    }
    return total;
}

qsizetype PrinterSink::arrivedOnHung() const
{
    qsizetype total = 0;
    for (qintptr fd : _hung) {
        int pending = 0;
        if (::ioctl(int(fd), FIONREAD, &pending) == 0)
            total += pending;
    }
    return total;
}
