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
class QTcpServer;
class QTcpSocket;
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
    // Connections of one address (a display is one device, and reconnects leave a stale one for
    // a while), authenticated or not.
    static constexpr int maxConnectionsPerAddress = 4;
    // Sockets accepted whose WebSocket handshake has not finished: each holds a descriptor, so
    // they have a cap of their own (all addresses together, and per address) and a time limit.
    // Past the cap a newcomer takes the place of the oldest handshake of the address that holds
    // the most (one that has sent nothing first), so the listener keeps taking sockets and a
    // display is served at once whatever a flood holds.
    static constexpr int maxHandshakes = 64;
    static constexpr int maxHandshakesPerAddress = 8;
    static constexpr int handshakeTimeoutMs = 5'000;
    // A display sends its upgrade request as soon as it has connected. A handshake that has sent
    // nothing for this long is the first to go when the handshakes' cap is reached, so that a flood
    // of silent sockets cannot keep a real display waiting for the time limit.
    static constexpr int silentHandshakeMs = 500;
    // A display that has worked with this register (authenticated and stayed this long, in this
    // start or an earlier one) is known, from the time it became so: with every place taken it
    // still gets in, in the place of its own stale connection, else of one that has not
    // authenticated, else of the longest-idle one that is not known, else of the one known most
    // recently after it. A display known before a flood therefore keeps its place against any
    // number of newcomers however long they stay: they can only become known after it. Up to
    // maxProvisional connections wait over the cap for their authentication to tell whether they
    // are. The register keeps up to maxKnownDisplays of them with its settings, in the order they
    // became known; a full list takes no newcomer (it never pushes an older entry out), and an
    // entry not seen for knownDisplayForgetAfterMs is forgotten. A display connected for days is
    // marked seen again once per knownDisplaySeenRefreshMs.
    static constexpr int knownDisplayAfterMs = 10 * 60 * 1000;
    static constexpr int maxKnownDisplays = 64;
    static constexpr int maxProvisional = 4;
    static constexpr qint64 knownDisplayForgetAfterMs = qint64(30) * 24 * 60 * 60 * 1000;
    static constexpr qint64 knownDisplaySeenRefreshMs = qint64(24) * 60 * 60 * 1000;
    // A list of records {"clientId", "since", "seen"} (milliseconds since the epoch).
    static inline const QString knownDisplaysKey = QStringLiteral("kdsKnownDisplays");
    // Accepted sockets the listener holds before they are taken.
    static constexpr int maxAcceptQueue = 16;
    // Connections the system holds for the listener before the program takes them.
    static constexpr int listenBacklog = 1024;
    // Descriptors kept free for the program's own files, requests and printers: a socket whose
    // descriptor leaves fewer free is closed at once and the listener pauses.
    static constexpr int descriptorReserve = 256;
    // How long the listener pauses when the reserve is reached while no handshake is open.
    static constexpr int reservePauseMs = 1'000;
    static constexpr int refusalLogIntervalMs = 1'000;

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
    // Connections of one peer address open now.
    int connectionCountOf(const QHostAddress &address) const;
    // Accepted sockets still in the handshake.
    int handshakeCount() const { return int(_handshakes.size()); }
    // True while the listener takes no new sockets.
    bool isAcceptPaused() const { return _acceptPaused; }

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
    // Makes room for a connection from `address` when every place is taken: a connection of the
    // address that holds the most goes, never the only one of an address. False when none can.
    bool _makeRoom(quint32 address);
    // Closes the connection of `address` that is least likely a working display: the oldest that
    // has not authenticated, else the oldest.
    void _evictFrom(quint32 address, const QString &why);
    // Closes one connection to free its place (its display, if any, is told as at a disconnect);
    // `refused`: a newcomer turned away because every place is taken.
    void _evict(QWebSocket *chosen, const QString &why, bool refused = false);
    struct KnownDisplay {
        QString clientId;
        qint64 since = 0; // when it became known
        qint64 seen = 0;  // when it was last connected
    };
    // The known displays in the order they became known, read from the settings on first use;
    // those not seen for knownDisplayForgetAfterMs are left out.
    std::vector<KnownDisplay> &_knownList();
    // When `clientId` became a known display (see knownDisplayAfterMs); none when it is not one.
    std::optional<qint64> _knownSince(const QString &clientId);
    void _rememberDisplay(const QString &clientId);
    // Marks the known displays among `clientIds` as seen now where their mark is older than
    // knownDisplaySeenRefreshMs.
    void _markSeen(const QStringList &clientIds);
    // Writes the list to the settings on the next turn of the event loop.
    void _saveKnownList();
    void _writeKnownList();
    bool _knownSavePending = false;
    // The connection a known display authenticating over the cap on `newcomer` takes the place
    // of; none when it is not known or every other place is held by one known before it.
    QWebSocket *_placeForKnownDisplay(QWebSocket *newcomer, const QString &clientId);
    // Takes the sockets the listener accepted, as far as the caps allow.
    void _acceptPending();
    void _takeSocket(QTcpSocket *socket);
    void _endHandshake(QTcpSocket *socket);
    // A finished handshake: its socket now lives in `channel`.
    void _handshakeDone(QWebSocket *channel);
    void _admit(QWebSocket *channel);
    void _pauseAccepting(const QString &why);
    void _resumeAcceptingIfRoom();
    void _logRefusal(const QString &text);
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
        // Admitted over the cap: only a known display's authentication keeps it.
        bool provisional = false;
        qint64 lastBadFrameLogMs = -1;
        quint64 order = 0; // when it came, among the connections
        quint32 address = 0; // IPv4
    };
    std::map<QWebSocket *, Peer> _connections;
    std::optional<std::vector<KnownDisplay>> _knownDisplays;
    quint64 _connectionsAccepted = 0;

    QTcpServer *_listener = nullptr;
    struct Handshake {
        quint32 address = 0;
        quint16 port = 0;
        AppTimer *timer = nullptr;
        // Fires silentHandshakeMs after the socket was taken unless a byte came first.
        AppTimer *silentTimer = nullptr;
        bool silent = false;
        // A byte has come.
        bool spoke = false;
        quint64 order = 0; // when it was taken, among the handshakes
    };
    // Closes one handshake so that one from `newcomer` can take its place (see maxHandshakes).
    void _makeHandshakeRoom(quint32 newcomer);
    quint64 _handshakesTaken = 0;
    // Ends the handshakes that have stayed silent past silentHandshakeMs; how many it ended.
    int _dropSilentHandshakes();
    std::map<QTcpSocket *, Handshake> _handshakes;
    bool _acceptPaused = false;
    AppTimer *_reserveTimer = nullptr;
    qint64 _lastRefusalLogMs = -1;
    int _refusedSinceLog = 0;
};
