#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// One call-number TV: a WebSocket server on its own loopback address, keeping the frames of every
// connection it accepted.
class FakeTvScreen {
public:
    FakeTvScreen(QString address, quint16 port)
        : _address(std::move(address))
        , _port(port)
    {
    }
    ~FakeTvScreen() { shutDown(); }

    QString address() const { return _address; }
    bool listen()
    {
        _server = std::make_unique<QWebSocketServer>(QStringLiteral("tv"), QWebSocketServer::NonSecureMode);
        if (!_server->listen(QHostAddress(_address), _port))
            return false;
        QObject::connect(_server.get(), &QWebSocketServer::newConnection, _server.get(), [this] {
            while (QWebSocket *s = _server->nextPendingConnection()) {
                const size_t index = connections.size();
                connections.emplace_back(s);
                paths << s->requestUrl().path();
                frames.emplace_back();
                QObject::connect(s, &QWebSocket::textMessageReceived, s, [this, index, s](const QString &t) {
                    frames[index] << t;
                    // A device-info request, answered as a TV's display program does.
                    if (answerInfo && nlohmann::ordered_json::parse(t.toStdString())["data"]["type"] == "2")
                        s->sendTextMessage(QString::fromStdString(
                            nlohmann::ordered_json{{"data",
                                                    {{"type", "2"},
                                                     {"deviceType", deviceType.toStdString()},
                                                     {"deviceVersion", deviceVersion.toStdString()}}}}
                                .dump()));
                });
            }
        });
        return true;
    }
    void shutDown()
    {
        for (const QPointer<QWebSocket> &s : connections)
            if (s)
                s->abort();
        _server.reset();
    }
    int count() const { return int(connections.size()); }
    int open() const
    {
        int n = 0;
        for (const QPointer<QWebSocket> &s : connections)
            n += s && s->state() == QAbstractSocket::ConnectedState;
        return n;
    }
    // The frames of every connection, of one type, in order.
    QStringList framesOf(const char *type) const
    {
        QStringList out;
        for (const QStringList &list : frames)
            for (const QString &f : list)
                if (nlohmann::ordered_json::parse(f.toStdString())["data"]["type"] == type)
                    out << f;
        return out;
    }
    QStringList all() const
    {
        QStringList out;
        for (const QStringList &list : frames)
            out << list;
        return out;
    }

    // Whether it answers a device-info request ("2"), and with what.
    bool answerInfo = false;
    QString deviceType = QStringLiteral("Hall-2");
    QString deviceVersion = QStringLiteral("2.1");

    std::vector<QPointer<QWebSocket>> connections;
    QStringList paths;
    std::vector<QStringList> frames;

private:
    QString _address;
    quint16 _port;
    std::unique_ptr<QWebSocketServer> _server;
};

// A port free on 127.0.0.1 now, for screens on several loopback addresses (0 when none).
inline quint16 freeTvPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return 0;
    return probe.serverPort();
}
