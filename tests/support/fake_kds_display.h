#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QWebSocket>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

// A kitchen display as a peer of the register's kitchen-display server: a WebSocket client that
// keeps every text frame it receives. Waits spin the event loop (real I/O on loopback).
class FakeKdsDisplay {
public:
    using Json = nlohmann::ordered_json;

    FakeKdsDisplay()
        : socket(std::make_unique<QWebSocket>())
    {
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, socket.get(),
                         [this](const QString &text) { frames << text; });
        QObject::connect(socket.get(), &QWebSocket::disconnected, socket.get(), [this] { closed = true; });
    }

    static bool waitUntil(const std::function<bool()> &done, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::usleep(500);
        }
        return true;
    }

    bool open(const QHostAddress &address, quint16 port, const QString &path = QStringLiteral("/"))
    {
        socket->open(QUrl(QStringLiteral("ws://%1:%2%3").arg(address.toString()).arg(port).arg(path)));
        return waitUntil([this] { return socket->state() == QAbstractSocket::ConnectedState || closed; }) && !closed;
    }

    void sendText(const QString &text) { socket->sendTextMessage(text); }
    void send(const Json &frame) { sendText(QString::fromStdString(frame.dump())); }

    // The display's authentication frame.
    static Json auth(const QString &cashierId, const QString &shopId, const QString &uuid)
    {
        Json frame;
        frame["type"] = "auth";
        frame["data"]["message"]["cashierId"] = cashierId.toStdString();
        frame["data"]["message"]["shopId"] = shopId.toStdString();
        frame["data"]["message"]["uuid"] = uuid.toStdString();
        return frame;
    }
    static Json ping(const QString &clientId)
    {
        Json frame;
        frame["type"] = "ping";
        frame["data"]["clientId"] = clientId.toStdString();
        return frame;
    }

    bool waitFrames(int count, int ms = 5000)
    {
        return waitUntil([this, count] { return frames.size() >= count; }, ms);
    }
    bool waitClosed(int ms = 5000)
    {
        return waitUntil([this] { return closed; }, ms);
    }
    // Frame `index` decoded (without its line feed).
    Json frame(int index) const { return Json::parse(frames.value(index).toStdString()); }

    std::unique_ptr<QWebSocket> socket;
    QStringList frames;
    bool closed = false;
};
