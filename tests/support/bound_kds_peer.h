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
        socket->write(QByteArrayLiteral("GET /kds HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                        "Sec-WebSocket-Version: 13\r\n\r\n"));
        return FakeKdsDisplay::waitUntil([this] { return upgraded || closed; }) && upgraded;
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
