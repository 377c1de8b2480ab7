#pragma once

// A kitchen display (or a stranger) at a chosen loopback address: a plain TCP socket bound to
// 127.0.0.x before it connects, so that the register's server sees distinct peers on one
// machine. It speaks just enough WebSocket (the upgrade, masked text frames out, text and close
// frames in) for the server's tests; a QWebSocket cannot choose its own address. Waits spin the
// event loop (see FakeKdsDisplay::waitUntil).

#include "fake_kds_display.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

#include <memory>
#include <optional>

class BoundKdsPeer {
public:
    using Json = nlohmann::ordered_json;

    BoundKdsPeer() : socket(std::make_unique<QTcpSocket>())
    {
        QObject::connect(socket.get(), &QTcpSocket::readyRead, socket.get(), [this] { _read(); });
        QObject::connect(socket.get(), &QTcpSocket::disconnected, socket.get(), [this] { closed = true; });
    }

    // Connects from `source` and, unless `upgrade` is false (a bare connection), finishes the
    // WebSocket handshake. False when either fails.
    bool open(const QHostAddress &source, const QHostAddress &server, quint16 port, bool upgrade = true)
    {
        if (!socket->bind(source, 0))
            return false;
        socket->connectToHost(server, port);
        if (!FakeKdsDisplay::waitUntil([this] { return socket->state() == QAbstractSocket::ConnectedState || closed; }))
            return false;
        if (closed || !upgrade)
            return !closed;
        socket->write(upgradeRequest());
        return FakeKdsDisplay::waitUntil([this] { return upgraded || closed; }) && upgraded;
    }
    // Connects from `source` and sends the upgrade at once, as a display does, without waiting.
    bool start(const QHostAddress &source, const QHostAddress &server, quint16 port)
    {
        if (!socket->bind(source, 0))
            return false;
        socket->connectToHost(server, port);
        // Held until the connection is made.
        socket->write(upgradeRequest());
        return true;
    }
    // The WebSocket upgrade a display sends.
    static QByteArray upgradeRequest()
    {
        return QByteArrayLiteral("GET /kds HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                 "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                 "Sec-WebSocket-Version: 13\r\n\r\n");
    }

    void send(const Json &frame) { sendText(QByteArray::fromStdString(frame.dump())); }
    void sendText(const QByteArray &payload)
    {
        QByteArray out;
        out.append(char(0x81));
        const quint8 mask[4] = {0x12, 0x34, 0x56, 0x78};
        if (payload.size() < 126) {
            out.append(char(0x80 | payload.size()));
        } else {
            out.append(char(0x80 | 126));
            out.append(char((payload.size() >> 8) & 0xff));
            out.append(char(payload.size() & 0xff));
        }
        out.append(reinterpret_cast<const char *>(mask), 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            out.append(char(payload[i] ^ char(mask[i % 4])));
        socket->write(out);
    }

    bool waitFrames(int count, int ms = 5000)
    {
        return FakeKdsDisplay::waitUntil([this, count] { return frames.size() >= count; }, ms);
    }
    bool waitClosed(int ms = 5000)
    {
        return FakeKdsDisplay::waitUntil([this] { return closed || closeCode.has_value(); }, ms);
    }
    Json frame(int index) const { return Json::parse(frames.value(index).toStdString()); }

    std::unique_ptr<QTcpSocket> socket;
    QStringList frames;
    bool upgraded = false;
    bool closed = false;
    // The code of the server's close frame, once one came.
    std::optional<int> closeCode;

private:
    void _read()
    {
        _buffer += socket->readAll();
        if (!upgraded) {
            const qsizetype end = _buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            upgraded = _buffer.startsWith("HTTP/1.1 101");
            _buffer.remove(0, end + 4);
        }
        // Server frames are not masked; the server's are small enough for the 16-bit length.
        while (_buffer.size() >= 2) {
            const quint8 opcode = quint8(_buffer[0]) & 0x0f;
            qsizetype length = quint8(_buffer[1]) & 0x7f;
            qsizetype header = 2;
            if (length == 126) {
                if (_buffer.size() < 4)
                    return;
                length = qFromBigEndian<quint16>(_buffer.constData() + 2);
                header = 4;
            } else if (length == 127) {
                if (_buffer.size() < 10)
                    return;
                length = qsizetype(qFromBigEndian<quint64>(_buffer.constData() + 2));
                header = 10;
            }
            if (_buffer.size() < header + length)
                return;
            const QByteArray payload = _buffer.mid(header, length);
            _buffer.remove(0, header + length);
            if (opcode == 0x1)
                frames << QString::fromUtf8(payload);
            else if (opcode == 0x8)
                closeCode = payload.size() >= 2 ? qFromBigEndian<quint16>(payload.constData()) : 1005;
        }
    }

    QByteArray _buffer;
};

// Silent sockets from the loopback addresses 127.0.0.`first` to 127.0.0.(`first` + `addresses` - 1),
// `perAddress` from each, that never send a byte; each one the server closes is opened again at
// once from its address, as a flood does, until stop() or the end of the object.
class SilentHandshakeFlood {
public:
    SilentHandshakeFlood(int first, int addresses, int perAddress, const QHostAddress &server, quint16 port)
        : _server(server), _port(port)
    {
        for (int address = 0; address < addresses; ++address)
            for (int i = 0; i < perAddress; ++i)
                _open(first + address);
    }
    ~SilentHandshakeFlood() { stop(); }
    SilentHandshakeFlood(const SilentHandshakeFlood &) = delete;
    SilentHandshakeFlood &operator=(const SilentHandshakeFlood &) = delete;

    void stop()
    {
        _flooding = false;
        _sockets.reset();
    }
    // Sockets the server has closed so far.
    qint64 closed() const { return _closed; }
    // Sockets that could not bind to their address.
    int bindFailures() const { return _bindFailures; }

private:
    void _open(int address)
    {
        auto *socket = new QTcpSocket(_sockets.get());
        if (!socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(address)), 0)) {
            ++_bindFailures;
            socket->deleteLater();
            return;
        }
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, address] {
            ++_closed;
            socket->deleteLater();
            if (_flooding)
                _open(address);
        });
        socket->connectToHost(_server, _port);
    }

    QHostAddress _server;
    quint16 _port;
    bool _flooding = true;
    qint64 _closed = 0;
    int _bindFailures = 0;
    std::unique_ptr<QObject> _sockets = std::make_unique<QObject>();
};
