#pragma once

// A client on this machine reaching a server from a loopback address of its own. On Linux every
// 127.0.0.0/8 address is local, so a socket bound to 127.0.0.x before it connects is seen by the
// server as a peer at 127.0.0.x; but a client that cannot choose its source address (a QWebSocket)
// always comes from 127.0.0.1. The relay listens on 127.0.0.1 at a free port, and carries each
// connection it accepts, byte for byte both ways, over a socket of its own bound to the chosen
// address. Either side closing closes the other once its bytes are written. Lives on the thread
// that makes it; the bytes move as that thread's event loop runs.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <list>
#include <memory>
#include <utility>

class LoopbackRelay {
public:
    LoopbackRelay() = default;
    LoopbackRelay(const LoopbackRelay &) = delete;
    LoopbackRelay &operator=(const LoopbackRelay &) = delete;

    // Carries every connection made to `address()`:`port()` to `server`:`serverPort` from `source`.
    // False when the relay cannot listen.
    bool start(const QHostAddress &source, const QHostAddress &server, quint16 serverPort)
    {
        _source = source;
        _server = server;
        _serverPort = serverPort;
        _listener = std::make_unique<QTcpServer>();
        QObject::connect(_listener.get(), &QTcpServer::newConnection, _listener.get(), [this] { _acceptAll(); });
        return _listener->listen(address(), 0);
    }

    static QHostAddress address() { return QHostAddress(QHostAddress::LocalHost); }
    quint16 port() const { return _listener ? _listener->serverPort() : 0; }

private:
    // One accepted connection and its way to the server. Sockets are not deleted while the relay
    // lives: they may be closing inside their own signals.
    struct Leg {
        std::unique_ptr<QTcpSocket> inner; // the client's connection to the relay
        std::unique_ptr<QTcpSocket> outer; // the relay's connection to the server, from `_source`
        QByteArray pending;                // the client's bytes before the server answered the connect

        Leg() = default;
        Leg(const Leg &) = delete;
        Leg &operator=(const Leg &) = delete;
        // A socket destroyed while open still signals its close: nothing may reach the other,
        // which may be gone already.
        ~Leg()
        {
            if (inner)
                inner->disconnect();
            if (outer)
                outer->disconnect();
        }
    };

    static void closeGently(QTcpSocket &socket)
    {
        if (socket.state() == QAbstractSocket::ConnectedState)
            socket.disconnectFromHost(); // after what is still to be written
        else if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.abort();
    }

    void _acceptAll()
    {
        while (_listener->hasPendingConnections()) {
            QTcpSocket *accepted = _listener->nextPendingConnection();
            accepted->setParent(nullptr);
            auto &leg = _legs.emplace_back(std::make_unique<Leg>());
            leg->inner.reset(accepted);
            leg->outer = std::make_unique<QTcpSocket>();
            _wire(*leg);
        }
    }

    void _wire(Leg &leg)
    {
        QTcpSocket *inner = leg.inner.get();
        QTcpSocket *outer = leg.outer.get();
        // Small frames cross at once, as they would on a direct connection (no Nagle wait on
        // the relay's hop).
        inner->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(inner, &QTcpSocket::readyRead, inner, [inner, outer, &leg] {
            if (outer->state() == QAbstractSocket::ConnectedState)
                outer->write(inner->readAll());
            else
                leg.pending += inner->readAll();
        });
        QObject::connect(inner, &QTcpSocket::disconnected, inner, [outer] { closeGently(*outer); });
        QObject::connect(outer, &QTcpSocket::connected, outer, [inner, outer, &leg] {
            outer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            if (!leg.pending.isEmpty())
                outer->write(std::exchange(leg.pending, {}));
            if (inner->state() != QAbstractSocket::ConnectedState)
                closeGently(*outer);
        });
        QObject::connect(outer, &QTcpSocket::readyRead, outer, [inner, outer] { inner->write(outer->readAll()); });
        QObject::connect(outer, &QTcpSocket::disconnected, outer, [inner] { closeGently(*inner); });
        QObject::connect(outer, &QTcpSocket::errorOccurred, outer, [inner, outer](QAbstractSocket::SocketError) {
            if (outer->state() != QAbstractSocket::ConnectedState)
                closeGently(*inner); // the server could not be reached
        });
        if (!outer->bind(_source, 0)) {
            closeGently(*inner);
            return;
        }
        outer->connectToHost(_server, _serverPort);
    }

    QHostAddress _source;
    QHostAddress _server;
    quint16 _serverPort = 0;
    std::unique_ptr<QTcpServer> _listener;
    std::list<std::unique_ptr<Leg>> _legs; // destroyed before the listener
};
