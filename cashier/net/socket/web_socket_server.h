#pragma once

#include "net/socket/observable_map.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocketProtocol>
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>

class AppTimer;
class QWebSocket;
class QWebSocketServer;

// One authenticated kitchen display.
struct ClientConnection {
    QPointer<QWebSocket> channel;
    // cashierId + "_" + uuid of its authentication.
    QString clientId;
    // Milliseconds since the epoch of the last authentication or ping; 0 once disposed.
    qint64 lastActiveTime = 0;

    // Forgets the time and closes the connection (without waiting).
    void dispose();
};

// A frame of a display (or the server's own disconnect notice) handed to the controller.
struct WebSocketMessage {
    QString clientId;
    nlohmann::ordered_json message;

    QString toString() const;
};

// The kitchen-display server of the main cashier: displays on the shop network connect on port
// 9999, authenticate with the shop id, ping, and send requests that the controller answers. One
// instance per process; everything runs on the UI event loop.
class WebSocketServer : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    // Bounds against a hostile or broken peer on the shop network.
    static constexpr int maxConnections = 32;
    static constexpr int authTimeoutMs = 10'000;
    static constexpr qint64 maxFrameBytes = 256 * 1024;
    static constexpr int maxFrameDepth = 32;
    static constexpr int badFrameLogIntervalMs = 1000;
    // Bytes queued for one connection that its display has not taken yet: a display that asks and
    // never reads is closed past this, and the queue goes with it.
    static constexpr qint64 maxUnsentBytes = 8 * 1024 * 1024;

    static WebSocketServer &instance();

    // Where the server listens: every IPv4 interface at port 9999 unless a test moves it. Port 0
    // lets the system choose a free port at each bind; serverPort() tells which one it got.
    static void setListenAddress(const QHostAddress &address, quint16 port);
    static QHostAddress listenAddress();
    static quint16 listenPort();
    // The port the server is bound to now; 0 while it is not listening.
    quint16 serverPort() const;
    // Peers the server talks to: loopback and the private IPv4 ranges (10/8, 172.16/12, 192.168/16).
    static bool isAllowedPeer(const QHostAddress &address);

    // Binds and serves, announcing `ip`; true when the server runs.
    QCoro::Task<bool> start(QString ip);
    // Restarts the server after a network change.
    QCoro::Task<> handleNetworkReconnect(QString ip);
    QCoro::Task<> stop();
    // Starts stop() without waiting and ends the heartbeat sweep.
    void dispose();

    void sendJson(const QString &clientId, const Json &map);
    void sendMessage(const QString &clientId, const QString &text);
    // Closes one display's connection with `code` (a display that breaks the controller's bounds).
    void closeClient(const QString &clientId, QWebSocketProtocol::CloseCode code, const QString &reason);

    const ObservableMap<QString, ClientConnection> &clients() const { return _clients; }
    int clientCount() const { return _clients.length(); }
    bool isRunning() const { return _isRunning; }
    int reconnectAttempts() const { return _reconnectAttempts; }
    // Connections open now, authenticated or not.
    int connectionCount() const { return int(_connections.size()); }

    // The device id of a client id: the part before the first "_" (all of it when there is none).
    static QString deviceIdOf(const QString &clientId);

    // The frame handler on its own: decodes one frame as it came from `channel` (which may be
    // null, for the fuzz driver) and acts on it.
    void handleClientData(QWebSocket *channel, const QString &text);

Q_SIGNALS:
    // Delivered on a later turn of the event loop, in order.
    void messageStream(const WebSocketMessage &message);
    void clientCountStream(int count);
    // Every successful bind.
    void bound();

private:
    WebSocketServer();

    QCoro::Task<bool> _startServer();
    void _startListening(QWebSocket *channel);
    void _handleClientPing(const QString &clientId);
    void _handleClientDisconnect(QWebSocket *channel);
    void _handleClientError(QWebSocket *channel, const QString &error);
    void _removeClient(const QString &clientId);
    void _startHeartBeatCheck();
    void _stopHeartBeatCheck();
    void _scheduleReconnect();
    void _sendMessage(const QString &clientId, const QString &text);
    void _writeToChannel(QWebSocket *channel, const Json &map);
    void _publishMessage(WebSocketMessage message);
    void _publishCount(int count);
    void _closeListeningServer();
    void _logBadFrame(QWebSocket *channel, const QString &text);
    // False, with the connection dropped, when `channel` holds more unsent bytes than allowed.
    bool _roomToSend(QWebSocket *channel);
    // Makes room for a new connection when every place is taken: the oldest connection that has
    // not authenticated yet goes. False when every place holds an authenticated display.
    bool _makeRoom();
    // The table entry whose channel is `channel`.
    std::optional<QString> _clientIdOfChannel(QWebSocket *channel) const;

    std::optional<QString> _serverIp;
    QWebSocketServer *_boundServer = nullptr;
    int _port = 9999;
    bool _isRunning = false;
    int _heartbeatInterval = 45'000;
    std::optional<int> _maxReconnectAttempts;
    int _reconnectDelay = 5'000;
    int _reconnectAttempts = 0;
    bool _isManualStop = true;
    AppTimer *_reconnectTimer = nullptr;
    ObservableMap<QString, ClientConnection> _clients;
    AppTimer *_heartbeatTimer = nullptr;

    struct Peer {
        AppTimer *authTimer = nullptr;
        qint64 lastBadFrameLogMs = -1;
        quint64 order = 0; // when it came, among the connections
    };
    std::map<QWebSocket *, Peer> _connections;
    quint64 _connectionsAccepted = 0;
};
