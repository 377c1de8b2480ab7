/*
 * Plays a network printer on a loopback socket and steers the program's printer connections to it
 * by address. A process-wide table maps addresses to sink ports, and the server hands each
 * accepted descriptor to incoming(), where the behaviour set at that moment decides whether it is
 * closed, left unread or wrapped in a socket that collects its bytes. The port found by listen()
 * is kept through refusing and listening again, so the route stays valid. Accepting and collecting
 * happen in the event loop, which the wait methods spin.
 */
#include "event_wait.h"
#include "printer_sink.h"

#include "pub/printer/printer_port_route.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The printer addresses of this process's sinks and their ports, which the program's printer
// connections are routed to. An address without a sink goes to a port that this process holds
// bound and never listens on, on every address: such a printer refuses, as an absent one would.
class PrinterSinkRoutes {
public:
    // The first call also installs the route hook. The hook holds a pointer to this object, which
    // is why it is never deleted.
    static PrinterSinkRoutes &instance()
    {
        static PrinterSinkRoutes *routes = new PrinterSinkRoutes; // read by worker threads until the end
        return *routes;
    }

    // The last sink to register an address gets its connections, while the count remembers how
    // many sinks claim it.
    void set(const QString &address, quint16 port)
    {
        std::lock_guard lock(_mutex);
        _ports[address] = port;
        _inUse[address] += 1;
    }
    // Gives up one claim and leaves the port in place. The entry goes at zero, so that inUse() can
    // simply ask whether the address is present.
    void release(const QString &address)
    {
        std::lock_guard lock(_mutex);
        if (auto it = _inUse.find(address); it != _inUse.end() && --it->second <= 0)
            _inUse.erase(it);
    }
    bool inUse(const QString &address)
    {
        std::lock_guard lock(_mutex);
        return _inUse.contains(address);
    }

private:
    PrinterSinkRoutes()
    {
        // Must come before the hook is set, which hands this port out for every address without a
        // sink.
        _closedPort = bindClosedPort();
        PrinterPortRoute::set([this](const QString &host) -> std::optional<quint16> {
            std::lock_guard lock(_mutex);
            // A sink gone keeps its port: a late connection finds nothing there, as before.
            if (auto it = _ports.find(host); it != _ports.end())
                return it->second;
            return _closedPort;
        });
    }

    quint16 bindClosedPort()
    {
        _closedFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        // Port 0 lets the system choose; getsockname() then reads back which one it was. The
        // descriptor stays open, because closing it would free the port for others.
        sa.sin_port = 0;
        sa.sin_addr.s_addr = htonl(INADDR_ANY);
        socklen_t length = sizeof sa;
        if (_closedFd < 0 || ::bind(_closedFd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0
            || ::getsockname(_closedFd, reinterpret_cast<sockaddr *>(&sa), &length) != 0) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << "no port to hold closed for printers without a sink";
            return 0;
        }
        return ntohs(sa.sin_port);
    }

    // Guards both maps, as the hook may run on a printer worker thread while a test adds or
    // releases a sink.
    std::mutex _mutex;
    std::map<QString, quint16> _ports;
    std::map<QString, int> _inUse;
    int _closedFd = -1;
    quint16 _closedPort = 0;
};

} // namespace

// Passes on the raw descriptor instead of letting QTcpServer wrap it, so that a hung connection
// never gets a QTcpSocket, which would read from it by itself.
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
    releasePort();
    if (!_address.isNull())
        PrinterSinkRoutes::instance().release(_address.toString());
    // The sink's handlers are cut off before abort(), since the disconnected signal would
    // otherwise run them and change `_sockets` during this loop. The sockets have no parent, so
    // they are deleted by hand.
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

// May be called again to move the sink: the old address claim, held port and server go first. The
// new route is registered only after binding, when the real port is known.
bool PrinterSink::listen(const QHostAddress &address, quint16 port)
{
    if (!_address.isNull())
        PrinterSinkRoutes::instance().release(_address.toString());
    releasePort();
    _server.reset();
    _address = address;
    _port = port;
    if (!relisten()) {
        // A null address marks the sink as having no claim, so neither the destructor nor a later
        // listen() releases one twice.
        _address = QHostAddress();
        return false;
    }
    PrinterSinkRoutes::instance().set(_address.toString(), _port);
    return true;
}

bool PrinterSink::listenOnFreeLoopback()
{
    // Addresses are only told apart within this process (the program keys its printers by
    // address); the ports keep test programs running at the same time apart.
    for (int host = 2; host <= 254; ++host) {
        const QString address = QStringLiteral("127.0.0.%1").arg(host);
        if (PrinterSinkRoutes::instance().inUse(address))
            continue;
        if (listen(QHostAddress(address)))
            return true;
    }
    return false;
}

bool PrinterSink::relisten()
{
    if (isListening())
        return true;
    // The sink's own holding socket occupies the port and has to go before the server can bind
    // there.
    releasePort();
    _server = std::make_unique<Server>(this);
    if (!_server->listen(_address, _port)) {
        _server.reset();
        return false;
    }
    // Replaces a 0 by the port the system picked, so later calls bind the same one again.
    _port = _server->serverPort();
    // Set on the listening socket, because accepted connections take their receive buffer size
    // from it.
    if (_behaviour == Behaviour::hang) {
        // Small buffers, so a peer's writes stall soon.
        int size = 4096;
        ::setsockopt(int(_server->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    return true;
}

// Does nothing when a port is already held or when the sink has never listened and so has no port
// to keep.
void PrinterSink::holdPort()
{
    if (_heldPort >= 0 || _address.isNull() || _port == 0)
        return;
    // Bound but not listening: a connection is refused, and no other socket can bind there. Only
    // when connections of the last listen still wait out TIME_WAIT on the port does the hold need
    // SO_REUSEADDR, and then a socket asking for the same could still bind beside it.
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(_port);
    sa.sin_addr.s_addr = htonl(_address.toIPv4Address());
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        ADD_FAILURE() << "the refusing sink could not hold " << _address.toString().toStdString() << ':' << _port;
        return;
    }
    _heldPort = fd;
}

void PrinterSink::releasePort()
{
    if (_heldPort >= 0)
        ::close(_heldPort);
    // Marks the port as not held, so a second call closes nothing.
    _heldPort = -1;
}

// Before the first listen() this only stores the behaviour. Connections already open keep the
// treatment they were accepted with.
void PrinterSink::setBehaviour(Behaviour b)
{
    _behaviour = b;
    if (b == Behaviour::refuse) {
        if (_server)
            _server->close();
        // The server has to let go of the port before holdPort() can bind it.
        _server.reset();
        holdPort();
        return;
    }
    // Brings a refusing sink back on its old port.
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
    // Negative counts become 0, which drops a connection as soon as it is accepted.
    _dropAfter = std::max<qsizetype>(0, bytes);
    setBehaviour(Behaviour::dropAfter);
}

void PrinterSink::incoming(qintptr descriptor)
{
    const int index = int(_captured.size());
    // The entry is added before the behaviour is looked at, so closed and hung connections get an
    // index too and count as accepted.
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
        // Both lists grow together; position i in one belongs to position i in the other.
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
    // Copied for this connection, so a later change of behaviour or limit does not affect it.
    const bool drop = _behaviour == Behaviour::dropAfter;
    const qsizetype limit = _dropAfter;
    auto finish = [this, socket, index] {
        // Lets a connection be counted as closed only once, whichever handler gets here first.
        if (!_sockets.removeOne(socket))
            return;
        ++_closed;
        // Deletion waits for the event loop, because this can run inside one of the socket's own
        // signals.
        socket->deleteLater();
        Q_EMIT connectionClosed(index);
    };
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, index, drop, limit, finish] {
        QByteArray &buf = _captured[index];
        if (drop) {
            // Reads no more than the limit still allows: with a limit of 100 and 90 bytes kept, 10
            // of the next 30 are taken and the connection is dropped.
            buf += socket->read(std::max<qsizetype>(0, limit - buf.size()));
            Q_EMIT bytesReceived(index, buf.size());
            if (buf.size() >= limit) {
                // Disconnected first, so that abort() does not start the disconnected handler
                // below.
                socket->disconnect(this);
                socket->abort();
                finish();
            }
            return;
        }
        buf += socket->readAll();
        if (_statusAnswer) {
            // Counts over everything received, since a request may be split between two reads.
            // Only the difference is answered: 3 asked and 1 answered gives 2 writes.
            const int asked = int(buf.count(QByteArray("\x1d\x72\x01", 3)) + buf.count(QByteArray("\x1b!?", 3)));
            while (_answered.size() <= index)
                _answered.append(0);
            for (; _answered[index] < asked; ++_answered[index])
                socket->write(*_statusAnswer);
        }
        Q_EMIT bytesReceived(index, buf.size());
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, index, finish] {
        // Takes what was still buffered when the peer closed, before the connection is reported as
        // ended.
        _captured[index] += socket->readAll();
        finish();
    });
    // A limit of 0 cannot wait for readyRead, which comes only if the peer sends something.
    if (drop && limit == 0) {
        socket->disconnect(this);
        socket->abort();
        finish();
    }
}

int PrinterSink::statusRequests() const
{
    int n = 0;
    for (const auto &b : _captured)
        n += int(b.count(QByteArray("\x1d\x72\x01", 3)) + b.count(QByteArray("\x1b!?", 3)));
    return n;
}

QByteArray PrinterSink::allBytes() const
{
    QByteArray all;
    for (const auto &b : _captured)
        all += b;
    return all;
}

// Connection numbers start at 0 again, so the old sockets are cut off from their handlers, which
// still carry old indexes. Listening, behaviour and status answer stay as they are.
void PrinterSink::clear()
{
    _captured.clear();
    _answered.clear();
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

// Counts from the start or the last clear(), not from this call; the same holds for the waits on
// bytes and closed connections.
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

// Asks the system with a zero timeout, as no QTcpSocket watches these descriptors. They are not
// part of closedCount().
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
        // 0 means the peer has closed and -1 that nothing could be read; either way there is
        // nothing to keep.
        if (n <= 0)
            continue;
        // `i` counts hung connections only, so the index list is needed to find the right entry
        // among all of them.
        _captured[_hungIndex.at(i)].append(buf.constData(), qsizetype(n));
        total += n;
    }
    return total;
}

// FIONREAD reports the waiting bytes without taking them, so the peer gains no room from the
// question.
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

#include "moc_printer_sink.cpp"
