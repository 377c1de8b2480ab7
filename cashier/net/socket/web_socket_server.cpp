#include "net/socket/web_socket_server.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "pub/entity/codes/bind_print_type.h"
#include "pub/log/log_work.h"
#include "pub/manager/add_device_manager.h"
#include "utils/app_clock.h"
#include "utils/json_guard.h"
#include "utils/open_file_limit.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <vector>
#include <stdexcept>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

QHostAddress g_listenAddress = QHostAddress(QHostAddress::AnyIPv4);
quint16 g_listenPort = 9999;

void log(const QString &text) { LogWork::writeLog(text, LogErrorType::socketConnect); }

QString fromStd(const std::string &text) { return QString::fromStdString(text); }

std::string dumpOf(const Json &value)
{
    // Text from outside may carry broken UTF-8: it goes out replaced, never as an exception.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A frame field that breaks the message set: dropped with the decoding log line.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text field: text, or absent (null counts as absent); anything else breaks the frame.
std::optional<QString> textField(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw FrameError(std::string("field ") + key + " is not text");
    return fromStd(it->get<std::string>());
}

// An object field: the object, or none when absent or null.
const Json *objectField(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    if (!it->is_object())
        throw FrameError(std::string("field ") + key + " is not an object");
    return &*it;
}

std::string toStd(const QString &text) { return text.toStdString(); }

Json authReply(const QString &clientId, bool success, const QString &text)
{
    Json reply = Json::object();
    reply["type"] = "auth";
    reply["data"] = Json::object();
    reply["data"]["clientId"] = toStd(clientId);
    reply["data"]["message"] = Json::object();
    reply["data"]["message"]["status"] = success ? "00" : "01";
    reply["data"]["message"]["message"] = toStd(text);
    return reply;
}

QHostAddress plainIpv4(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

quint32 ipv4Of(const QHostAddress &address) { return address.toIPv4Address(); }

QString ipText(quint32 address) { return QHostAddress(address).toString(); }

} // namespace

void ClientConnection::dispose()
{
    lastActiveTime = 0;
    if (channel)
        channel->close();
}

QString WebSocketMessage::toString() const
{
    return QStringLiteral("Client(") + clientId + QStringLiteral("): ") + QString::fromStdString(dumpOf(message));
}

WebSocketServer &WebSocketServer::instance()
{
    static WebSocketServer *server = new WebSocketServer();
    return *server;
}

WebSocketServer::WebSocketServer()
{
    _clients.setOnChange([this] {
        const int count = _clients.length();
        log(QStringLiteral("当前连接数: %1").arg(count));
        _publishCount(count);
    });
}

void WebSocketServer::setListenAddress(const QHostAddress &address, quint16 port)
{
    g_listenAddress = address;
    g_listenPort = port;
}

QHostAddress WebSocketServer::listenAddress() { return g_listenAddress; }
quint16 WebSocketServer::listenPort() { return g_listenPort; }

quint16 WebSocketServer::serverPort() const
{
    return _isRunning && _listener ? _listener->serverPort() : 0;
}

int WebSocketServer::connectionCountOf(const QHostAddress &address) const
{
    const quint32 ip = ipv4Of(plainIpv4(address));
    return int(std::count_if(_connections.begin(), _connections.end(),
                             [ip](const auto &entry) { return entry.second.address == ip; }));
}

bool WebSocketServer::isAllowedPeer(const QHostAddress &address)
{
    const QHostAddress v4 = plainIpv4(address);
    if (v4.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 ip = v4.toIPv4Address();
    const auto in = [ip](quint32 net, int bits) { return (ip >> (32 - bits)) == (net >> (32 - bits)); };
    return in(0x7F000000u, 8)          // 127.0.0.0/8
           || in(0x0A000000u, 8)       // 10.0.0.0/8
           || in(0xAC100000u, 12)      // 172.16.0.0/12
           || in(0xC0A80000u, 16);     // 192.168.0.0/16
}

QString WebSocketServer::deviceIdOf(const QString &clientId)
{
    const qsizetype cut = clientId.indexOf(QLatin1Char('_'));
    return cut < 0 ? clientId : clientId.left(cut);
}

QCoro::Task<bool> WebSocketServer::start(QString ip)
{
    _serverIp = ip;
    _maxReconnectAttempts = 10;
    _isManualStop = false;
    _reconnectAttempts = 0;
    co_return co_await _startServer();
}

QCoro::Task<bool> WebSocketServer::_startServer()
{
    if (_isRunning)
        co_return true;
    // The listener is the program's own, so that a socket is counted from the moment it is
    // accepted; the WebSocket server only runs the handshakes it is handed.
    auto *listener = new QTcpServer(this);
    listener->setMaxPendingConnections(maxAcceptQueue);
    // A burst arriving while the event loop is busy waits in the system's queue, not dropped.
    listener->setListenBacklogSize(listenBacklog);
    if (!listener->listen(g_listenAddress, g_listenPort)) {
        const QString error = listener->errorString();
        delete listener;
        _isRunning = false;
        log(QStringLiteral("启动服务器失败: %1，准备重试（%2次）").arg(error).arg(_reconnectAttempts + 1));
        // The announced retry is armed here, so a start that loses the port to a moment's clash
        // still comes up (the attempts are bounded by _scheduleReconnect).
        _scheduleReconnect();
        co_return false;
    }
    auto *server = new QWebSocketServer(QStringLiteral("cashier"), QWebSocketServer::NonSecureMode, this);
    server->setMaxPendingConnections(maxConnections);
    // The handshake limit is kept on the program's clock (_takeSocket); this one only backs it up.
    server->setHandshakeTimeout(2 * handshakeTimeoutMs);
    if (_boundServer)
        _boundServer->deleteLater();
    if (_listener)
        _listener->deleteLater();
    _boundServer = server;
    _listener = listener;
    _acceptPaused = false;
    connect(listener, &QTcpServer::newConnection, this, [this, listener] {
        if (listener == _listener)
            _acceptPending();
    });
    connect(server, &QWebSocketServer::newConnection, this, [this, server] {
        while (server->hasPendingConnections()) {
            QWebSocket *channel = server->nextPendingConnection();
            if (!channel)
                break;
            _handshakeDone(channel);
            _admit(channel);
        }
    });
    _isRunning = true;
    _reconnectAttempts = 0;
    _startHeartBeatCheck();
    log(QStringLiteral("Socket server started on 0.0.0.0:%1 (对外告知IP: %2)").arg(_port).arg(_serverIp.value_or(QStringLiteral("null"))));
    Q_EMIT bound();
    co_return true;
}

void WebSocketServer::_acceptPending()
{
    QTcpServer *listener = _listener;
    // Taking a socket from the listener lets it accept again, so nothing is taken while paused.
    while (listener && !_acceptPaused && listener->hasPendingConnections()) {
        QTcpSocket *socket = listener->nextPendingConnection();
        if (!socket)
            break;
        // The listener never pauses for the handshakes' cap: the system's queue would fill with
        // the flood while a display's connection waits behind it (or is not even taken in, and its
        // system tries again only a second later). A newcomer takes a place instead.
        _takeSocket(socket);
    }
}

void WebSocketServer::_takeSocket(QTcpSocket *socket)
{
    const QHostAddress peer = plainIpv4(socket->peerAddress());
    const auto refuse = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    if (!isAllowedPeer(peer)) {
        _logRefusal(QStringLiteral("拒绝非局域网地址的连接: ") + peer.toString());
        refuse();
        return;
    }
    // Descriptors are handed out lowest first: a socket numbered this high means at least as
    // many are open, and the program's own work needs the rest.
    if (qint64(socket->socketDescriptor()) >= OpenFileLimit::soft() - descriptorReserve) {
        refuse();
        _pauseAccepting(QStringLiteral("可用文件描述符不足(保留%1个)，暂停接受新连接").arg(descriptorReserve));
        return;
    }
    const quint32 address = ipv4Of(peer);
    const auto fromAddress = std::count_if(_handshakes.begin(), _handshakes.end(),
                                           [address](const auto &entry) { return entry.second.address == address; });
    if (fromAddress >= maxHandshakesPerAddress) {
        _logRefusal(QStringLiteral("同一地址未完成握手的连接过多(%1)，拒绝: ").arg(maxHandshakesPerAddress) + peer.toString());
        refuse();
        return;
    }
    if (handshakeCount() >= maxHandshakes)
        _makeHandshakeRoom(address);
    Handshake &handshake = _handshakes[socket];
    handshake.order = ++_handshakesTaken;
    handshake.address = address;
    handshake.port = socket->peerPort();
    handshake.timer = new AppTimer(socket);
    handshake.timer->setSingleShot(true);
    connect(handshake.timer, &AppTimer::timeout, socket, [this, socket] {
        _logRefusal(QStringLiteral("客户端未在%1秒内完成握手，关闭连接: ").arg(handshakeTimeoutMs / 1000)
                    + plainIpv4(socket->peerAddress()).toString());
        _endHandshake(socket);
        socket->abort();
        socket->deleteLater();
    });
    handshake.timer->start(handshakeTimeoutMs);
    handshake.silentTimer = new AppTimer(socket);
    handshake.silentTimer->setSingleShot(true);
    connect(handshake.silentTimer, &AppTimer::timeout, socket, [this, socket] {
        const auto it = _handshakes.find(socket);
        if (it == _handshakes.end())
            return;
        it->second.silent = true;
        // At the cap it goes now; below it, it goes first once the cap is reached.
        if (handshakeCount() >= maxHandshakes)
            _dropSilentHandshakes();
    });
    handshake.silentTimer->start(silentHandshakeMs);
    connect(socket, &QIODevice::readyRead, this, [this, socket] {
        const auto it = _handshakes.find(socket);
        if (it == _handshakes.end())
            return;
        it->second.spoke = true;
        if (it->second.silentTimer)
            it->second.silentTimer->stop();
    });
    connect(socket, &QObject::destroyed, this, [this, socket] { _endHandshake(socket); });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { _endHandshake(socket); });
    _boundServer->handleConnection(socket);
}

void WebSocketServer::_endHandshake(QTcpSocket *socket)
{
    const auto it = _handshakes.find(socket);
    if (it == _handshakes.end())
        return;
    for (AppTimer *timer : {it->second.timer, it->second.silentTimer}) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    _handshakes.erase(it);
    _resumeAcceptingIfRoom();
}

void WebSocketServer::_makeHandshakeRoom(quint32 newcomer)
{
    std::map<quint32, int> held;
    for (const auto &entry : _handshakes)
        ++held[entry.second.address];
    ++held[newcomer];
    // The address that holds the most gives one up, the oldest that has sent nothing if it has
    // one: a display sends its upgrade as soon as it has connected, and its address holds one.
    struct Choice {
        int held;
        bool spoke;
        quint64 order;
        auto operator<=>(const Choice &) const = default;
    };
    QTcpSocket *chosen = nullptr;
    Choice best{};
    for (const auto &[socket, handshake] : _handshakes) {
        const Choice choice{-held[handshake.address], handshake.spoke, handshake.order};
        if (!chosen || choice < best) {
            chosen = socket;
            best = choice;
        }
    }
    if (!chosen)
        return;
    _logRefusal(QStringLiteral("未完成握手的连接数已达上限(%1)，关闭连接最多的地址最早的一个握手: ").arg(maxHandshakes)
                + plainIpv4(chosen->peerAddress()).toString());
    _endHandshake(chosen);
    chosen->abort();
    chosen->deleteLater();
}

int WebSocketServer::_dropSilentHandshakes()
{
    std::vector<QTcpSocket *> silent;
    for (const auto &[socket, handshake] : _handshakes)
        if (handshake.silent)
            silent.push_back(socket);
    for (QTcpSocket *socket : silent) {
        _logRefusal(QStringLiteral("未完成握手的连接数已达上限，关闭%1毫秒内未发送数据的连接: ").arg(silentHandshakeMs)
                    + plainIpv4(socket->peerAddress()).toString());
        _endHandshake(socket);
        socket->abort();
        socket->deleteLater();
    }
    return int(silent.size());
}

void WebSocketServer::_handshakeDone(QWebSocket *channel)
{
    const quint32 address = ipv4Of(plainIpv4(channel->peerAddress()));
    const quint16 port = channel->peerPort();
    for (auto &[socket, handshake] : _handshakes) {
        if (handshake.address != address || handshake.port != port)
            continue;
        // The socket lives on inside the connection: only the handshake's watch ends. The
        // connection uses it without owning it, so it leaves the listener (which may go first,
        // at a rebind) and goes once the connection has gone.
        QTcpSocket *upgraded = socket;
        upgraded->disconnect(this);
        _endHandshake(upgraded);
        upgraded->setParent(nullptr);
        QPointer<QTcpSocket> owned(upgraded);
        connect(channel, &QObject::destroyed, upgraded, [owned] {
            if (owned)
                owned->deleteLater();
        });
        return;
    }
}

void WebSocketServer::_pauseAccepting(const QString &why)
{
    if (!_acceptPaused && _listener) {
        _listener->pauseAccepting();
        _acceptPaused = true;
        log(why);
    }
    // Nothing else may end soon (the descriptors are held elsewhere): look again after a while.
    if (_acceptPaused && _handshakes.empty() && !_reserveTimer) {
        _reserveTimer = new AppTimer(this);
        _reserveTimer->setSingleShot(true);
        connect(_reserveTimer, &AppTimer::timeout, this, [this] {
            _reserveTimer->deleteLater();
            _reserveTimer = nullptr;
            _resumeAcceptingIfRoom();
        });
        _reserveTimer->start(reservePauseMs);
    }
}

void WebSocketServer::_resumeAcceptingIfRoom()
{
    if (!_acceptPaused || handshakeCount() >= maxHandshakes)
        return;
    _acceptPaused = false;
    if (_listener && _listener->isListening()) {
        _listener->resumeAccepting();
        log(QStringLiteral("恢复接受新连接"));
        // Sockets the listener took before the pause are waiting; they announced themselves already.
        QPointer<QTcpServer> listener(_listener);
        QMetaObject::invokeMethod(
            this, [this, listener] {
                if (listener && listener == _listener)
                    _acceptPending();
            },
            Qt::QueuedConnection);
    }
}

void WebSocketServer::_logRefusal(const QString &text)
{
    // A flood must not flood the log: one line a second, with the count of the others.
    const qint64 now = AppClock::monotonicMs();
    if (_lastRefusalLogMs >= 0 && now - _lastRefusalLogMs < refusalLogIntervalMs) {
        ++_refusedSinceLog;
        return;
    }
    const int others = std::exchange(_refusedSinceLog, 0);
    _lastRefusalLogMs = now;
    log(others > 0 ? text + QStringLiteral("（此前%1秒内另有%2次）").arg(refusalLogIntervalMs / 1000).arg(others) : text);
}

void WebSocketServer::_admit(QWebSocket *channel)
{
    channel->setParent(this);
    const QHostAddress peer = plainIpv4(channel->peerAddress());
    if (!isAllowedPeer(peer)) {
        log(QStringLiteral("拒绝非局域网地址的连接: ") + peer.toString());
        channel->abort();
        channel->deleteLater();
        return;
    }
    const quint32 address = ipv4Of(peer);
    if (connectionCountOf(peer) >= maxConnectionsPerAddress) {
        _evictFrom(address, QStringLiteral("同一地址的连接数已达上限(%1)，关闭该地址最早的一个连接: ").arg(maxConnectionsPerAddress));
    } else if (connectionCount() >= maxConnections && !_makeRoom(address)) {
        const auto provisional = std::count_if(_connections.begin(), _connections.end(),
                                               [](const auto &entry) { return entry.second.provisional; });
        // It may be a display that has worked with this register: its authentication tells.
        if (provisional < maxProvisional) {
            _startListening(channel);
            _connections[channel].provisional = true;
            return;
        }
        log(QStringLiteral("连接数已达上限(%1)，拒绝新连接: ").arg(maxConnections) + peer.toString());
        channel->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many connections"));
        connect(channel, &QWebSocket::disconnected, channel, &QObject::deleteLater);
        QPointer<QWebSocket> closing = channel;
        AppClock::singleShot(authTimeoutMs, this, [closing] {
            if (closing)
                closing->abort();
        });
        return;
    }
    _startListening(channel);
}

void WebSocketServer::_startListening(QWebSocket *channel)
{
    channel->setMaxAllowedIncomingFrameSize(quint64(maxFrameBytes));
    channel->setMaxAllowedIncomingMessageSize(quint64(maxFrameBytes));
    Peer &peer = _connections[channel];
    peer.order = ++_connectionsAccepted;
    peer.address = ipv4Of(plainIpv4(channel->peerAddress()));
    peer.authTimer = new AppTimer(channel);
    peer.authTimer->setSingleShot(true);
    connect(peer.authTimer, &AppTimer::timeout, channel, [this, channel] {
        if (_clientIdOfChannel(channel))
            return;
        log(QStringLiteral("客户端未在%1秒内认证，关闭连接").arg(authTimeoutMs / 1000));
        channel->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("authentication timeout"));
    });
    peer.authTimer->start(authTimeoutMs);

    connect(channel, &QWebSocket::textMessageReceived, this,
            [this, channel](const QString &text) { handleClientData(channel, text); });
    // Frames that are not text are not part of the protocol: dropped.
    connect(channel, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, channel](QAbstractSocket::SocketError) { _handleClientError(channel, channel->errorString()); });
    connect(channel, &QWebSocket::disconnected, this, [this, channel] { _handleClientDisconnect(channel); });
}

bool WebSocketServer::_makeRoom(quint32 address)
{
    // Every place is taken: the address that holds the most gives one up, so that no address
    // (one device) can keep the others out, however many connections it opens and authenticates.
    std::map<quint32, int> held;
    for (const auto &entry : _connections)
        ++held[entry.second.address];
    const int own = held.contains(address) ? held[address] : 0;
    quint32 most = 0;
    int mostHeld = 0;
    for (const auto &[ip, count] : held) {
        if (count > mostHeld) {
            most = ip;
            mostHeld = count;
        }
    }
    // Never the only connection of an address, nor a place the newcomer's address would then
    // hold more of than the address it takes it from.
    if (mostHeld < 2 || mostHeld <= own + 1)
        return false;
    _evictFrom(most, QStringLiteral("连接数已达上限(%1)，关闭连接最多的地址最早的一个连接: ").arg(maxConnections));
    return true;
}

void WebSocketServer::_evictFrom(quint32 address, const QString &why)
{
    QWebSocket *chosen = nullptr;
    bool chosenAuthenticated = true;
    quint64 chosenOrder = 0;
    for (const auto &[channel, peer] : _connections) {
        if (peer.address != address)
            continue;
        const bool authenticated = _clientIdOfChannel(channel).has_value();
        const bool better = !chosen || (chosenAuthenticated && !authenticated)
                            || (authenticated == chosenAuthenticated && peer.order < chosenOrder);
        if (better) {
            chosen = channel;
            chosenAuthenticated = authenticated;
            chosenOrder = peer.order;
        }
    }
    if (!chosen)
        return;
    _evict(chosen, why + ipText(address));
}

void WebSocketServer::_evict(QWebSocket *chosen, const QString &why, bool refused)
{
    const bool chosenAuthenticated = refused || _clientIdOfChannel(chosen).has_value();
    log(why);
    // Its place is free at once, whether or not its peer answers the close.
    if (AppTimer *timer = _connections[chosen].authTimer)
        timer->stop();
    if (const std::optional<QString> id = _clientIdOfChannel(chosen)) {
        // Out of the table first: the controller hears of the disconnect as of any other.
        static_cast<void>(_clients.remove(*id));
        Json notice = Json::object();
        notice["type"] = "message";
        notice["status"] = "disconnect";
        notice["clientId"] = toStd(*id);
        _publishMessage(WebSocketMessage{*id, notice});
    }
    chosen->disconnect(this);
    _connections.erase(chosen);
    connect(chosen, &QWebSocket::disconnected, chosen, &QObject::deleteLater);
    chosen->close(QWebSocketProtocol::CloseCodePolicyViolated,
                  chosenAuthenticated ? QStringLiteral("too many connections") : QStringLiteral("authentication pending"));
    QPointer<QWebSocket> closing = chosen;
    AppClock::singleShot(authTimeoutMs, this, [closing] {
        if (closing)
            closing->abort();
    });
}

std::vector<WebSocketServer::KnownDisplay> &WebSocketServer::_knownList()
{
    if (!_knownDisplays) {
        _knownDisplays.emplace();
        const qint64 now = AppClock::currentMSecsSinceEpoch();
        const QStringList stored = SpManager::getStringList(knownDisplaysKey).value_or(QStringList());
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const std::string text = stored[i].toStdString();
            const Json record = JsonGuard::parseOrDiscarded(text);
            KnownDisplay known;
            if (text.starts_with('{')) {
                if (!record.is_object())
                    continue;
                const auto id = record.find("clientId");
                const auto since = record.find("since");
                const auto seen = record.find("seen");
                if (id == record.end() || !id->is_string() || since == record.end() || !since->is_number_integer()
                    || seen == record.end() || !seen->is_number_integer())
                    continue;
                known = {fromStd(id->get<std::string>()), since->get<qint64>(), seen->get<qint64>()};
            } else {
                // A plain client id, as an earlier version kept them (the most recent first): known
                // from now on, in the order kept.
                known = {stored[i], now - (stored.size() - i), now};
            }
            if (!known.clientId.isEmpty())
                _knownDisplays->push_back(known);
        }
        std::stable_sort(_knownDisplays->begin(), _knownDisplays->end(),
                         [](const KnownDisplay &a, const KnownDisplay &b) { return a.since < b.since; });
    }
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    const auto forgotten = std::erase_if(*_knownDisplays, [now](const KnownDisplay &known) {
        if (now - known.seen <= knownDisplayForgetAfterMs)
            return false;
        log(QStringLiteral("显示屏%1已%2天未连接，不再视为已知").arg(known.clientId).arg(knownDisplayForgetAfterMs / 86'400'000));
        return true;
    });
    if (forgotten > 0)
        _saveKnownList();
    return *_knownDisplays;
}

std::optional<qint64> WebSocketServer::_knownSince(const QString &clientId)
{
    for (const KnownDisplay &known : _knownList())
        if (known.clientId == clientId)
            return known.since;
    return std::nullopt;
}

void WebSocketServer::_rememberDisplay(const QString &clientId)
{
    std::vector<KnownDisplay> &list = _knownList();
    if (_knownSince(clientId)) {
        _markSeen({clientId});
        return;
    }
    // Places on the list are never taken from a display already on it: a newcomer waits for one
    // to be forgotten.
    if (int(list.size()) >= maxKnownDisplays) {
        log(QStringLiteral("已记住的显示屏已满(%1)，不记住: ").arg(maxKnownDisplays) + clientId);
        return;
    }
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    list.push_back({clientId, now, now});
    _saveKnownList();
    log(QStringLiteral("已记住显示屏: ") + clientId);
}

void WebSocketServer::_markSeen(const QStringList &clientIds)
{
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    bool changed = false;
    for (KnownDisplay &known : _knownList()) {
        if (clientIds.contains(known.clientId) && now - known.seen >= knownDisplaySeenRefreshMs) {
            known.seen = now;
            changed = true;
        }
    }
    if (changed)
        _saveKnownList();
}

void WebSocketServer::_saveKnownList()
{
    // Displays that came at once become known at once: one write for all of them.
    if (std::exchange(_knownSavePending, true))
        return;
    QMetaObject::invokeMethod(this, [this] { _writeKnownList(); }, Qt::QueuedConnection);
}

void WebSocketServer::_writeKnownList()
{
    _knownSavePending = false;
    std::vector<Json> records;
    for (const KnownDisplay &known : _knownList()) {
        Json record = Json::object();
        record["clientId"] = toStd(known.clientId);
        record["since"] = known.since;
        record["seen"] = known.seen;
        records.push_back(std::move(record));
    }
    [](QCoro::Task<std::optional<bool>> t) -> QCoro::Task<> { co_await std::move(t); }(
        SpManager::putObjectList(knownDisplaysKey, std::move(records)));
}

QWebSocket *WebSocketServer::_placeForKnownDisplay(QWebSocket *newcomer, const QString &clientId)
{
    const std::optional<qint64> since = _knownSince(clientId);
    if (!since)
        return nullptr;
    // The smallest (kind, key, order) goes: 0 its own stale connection, 1 one that has not
    // authenticated (the oldest), 2 one that is not known (the longest idle), 3 one known after
    // it (the most recently known).
    struct Choice {
        int kind;
        qint64 key;
        quint64 order;
        auto operator<=>(const Choice &) const = default;
    };
    QWebSocket *chosen = nullptr;
    Choice best{};
    for (const auto &[channel, peer] : _connections) {
        if (channel == newcomer || peer.provisional)
            continue;
        Choice choice{0, 0, peer.order};
        const std::optional<QString> id = _clientIdOfChannel(channel);
        if (id && *id == clientId) {
            choice.kind = 0;
        } else if (!id) {
            choice.kind = 1;
        } else if (const std::optional<qint64> otherSince = _knownSince(*id); !otherSince) {
            choice.kind = 2;
            const ClientConnection *client = _clients.find(*id);
            choice.key = client ? client->lastActiveTime : 0;
        } else if (*otherSince > *since) {
            choice.kind = 3;
            choice.key = -*otherSince;
        } else {
            continue;
        }
        if (!chosen || choice < best) {
            chosen = channel;
            best = choice;
        }
    }
    return chosen;
}

bool WebSocketServer::_roomToSend(QWebSocket *channel)
{
    if (channel->bytesToWrite() <= maxUnsentBytes)
        return true;
    const std::optional<QString> id = _clientIdOfChannel(channel);
    log(QStringLiteral("客户端%1未读取的数据超过%2字节，关闭连接")
            .arg(id.value_or(plainIpv4(channel->peerAddress()).toString()))
            .arg(maxUnsentBytes));
    // Dropped without a closing handshake: a display that reads nothing would never answer it,
    // and the queued bytes go with the connection.
    channel->abort();
    return false;
}

std::optional<QString> WebSocketServer::_clientIdOfChannel(QWebSocket *channel) const
{
    for (const auto &[id, client] : _clients)
        if (client.channel && client.channel.data() == channel)
            return id;
    return std::nullopt;
}

void WebSocketServer::_logBadFrame(QWebSocket *channel, const QString &text)
{
    // A peer sending junk in a loop must not flood the log: one line per connection per second.
    static qint64 detachedLastLog = -1;
    qint64 *last = &detachedLastLog;
    if (auto it = _connections.find(channel); it != _connections.end())
        last = &it->second.lastBadFrameLogMs;
    const qint64 now = AppClock::monotonicMs();
    if (*last >= 0 && now - *last < badFrameLogIntervalMs)
        return;
    *last = now;
    log(text);
}

void WebSocketServer::handleClientData(QWebSocket *channel, const QString &text)
{
    const std::string raw = text.trimmed().toStdString();
    // Refused before parsing: a frame nested thousands deep would exhaust the stack in the
    // recursive copies and dumps that follow a parse.
    if (JsonGuard::tooDeep(raw, maxFrameDepth)) {
        _logBadFrame(channel, QStringLiteral("Error decoding client message: 报文嵌套超过%1层，已丢弃").arg(maxFrameDepth));
        return;
    }
    try {
        const Json frame = JsonGuard::parse(raw);
        if (!frame.is_object())
            throw FrameError("frame is not an object");
        const auto typeIt = frame.find("type");
        if (typeIt == frame.end() || !typeIt->is_string())
            throw FrameError("type is not text");
        const std::string type = typeIt->get<std::string>();
        const Json *data = objectField(frame, "data");

        if (type == "auth") {
            const Json *message = data ? objectField(*data, "message") : nullptr;
            const Json empty = Json::object();
            const Json &m = message ? *message : empty;
            const std::optional<QString> cashierId = textField(m, "cashierId");
            const std::optional<QString> shopId = textField(m, "shopId");
            const std::optional<QString> uuid = textField(m, "uuid");
            const QString clientId = cashierId.value_or(QStringLiteral("null")) + QLatin1Char('_')
                                     + uuid.value_or(QStringLiteral("null"));
            if (!shopId || shopId->isEmpty() || !cashierId || cashierId->isEmpty())
                return;
            const bool sameShop = *shopId == LocalRepository::instance().readShopId();
            const bool mainCashier = AddDeviceManager::instance().bindPrintType == BindPrintType::mainCashier;
            if (sameShop && mainCashier) {
                const auto peerIt = _connections.find(channel);
                if (peerIt != _connections.end() && peerIt->second.provisional) {
                    // Over the cap: a known display takes a place (see knownDisplayAfterMs);
                    // anything else is refused as at the door.
                    QWebSocket *place = _placeForKnownDisplay(channel, clientId);
                    if (!place) {
                        _evict(channel, QStringLiteral("连接数已达上限(%1)，拒绝新连接: ").arg(maxConnections) + clientId, true);
                        return;
                    }
                    _evict(place, QStringLiteral("连接数已达上限(%1)，已知显示屏%2取代连接: %3")
                                      .arg(maxConnections)
                                      .arg(clientId, _clientIdOfChannel(place).value_or(
                                                         plainIpv4(place->peerAddress()).toString())));
                    peerIt->second.provisional = false;
                }
                ClientConnection client;
                client.channel = channel;
                client.clientId = clientId;
                client.lastActiveTime = AppClock::currentMSecsSinceEpoch();
                _clients.set(clientId, client);
                log(QStringLiteral("New client connected: ") + clientId);
                sendJson(clientId, authReply(clientId, true, QStringLiteral("认证成功")));
                log(QStringLiteral("auth successful: ") + clientId);
                _markSeen({clientId});
                // One that stays is a display that works with this register.
                QPointer<QWebSocket> watched = channel;
                AppClock::singleShot(knownDisplayAfterMs, this, [this, watched, clientId] {
                    if (watched && _clientIdOfChannel(watched) == clientId)
                        _rememberDisplay(clientId);
                });
            } else {
                const QString reason = sameShop ? QStringLiteral("认证失败，收银机未开启主收银")
                                                : QStringLiteral("当前KDS的门店编号与主收银门店编号不一致");
                _writeToChannel(channel, authReply(clientId, false, reason));
            }
            return;
        }

        const std::optional<QString> clientId = data ? textField(*data, "clientId") : std::nullopt;
        if (!clientId || clientId->isEmpty()) {
            log(QStringLiteral("kds客户端未上送clientId"));
            return;
        }
        const ClientConnection *client = _clients.find(*clientId);
        if (!client || client->channel.data() != channel) {
            log(QStringLiteral("服务端收到的数据未找到对应的客户端: ") + *clientId);
            return;
        }
        if (type == "ping") {
            _handleClientPing(*clientId);
            return;
        }
        _publishMessage(WebSocketMessage{*clientId, frame});
    } catch (const std::exception &error) {
        _logBadFrame(channel, QStringLiteral("Error decoding client message: ") + QString::fromUtf8(error.what()));
    }
}

void WebSocketServer::_handleClientPing(const QString &clientId)
{
    ClientConnection *client = _clients.find(clientId);
    if (!client)
        return;
    client->lastActiveTime = AppClock::currentMSecsSinceEpoch();
    log(QStringLiteral("Client %1 receive client ping heartbeat").arg(clientId));
    if (!client->channel || client->channel->state() != QAbstractSocket::ConnectedState) {
        log(QStringLiteral("Error sending pong to client %1: %2").arg(clientId, QStringLiteral("connection closed")));
        _removeClient(clientId);
        return;
    }
    Json pong = Json::object();
    pong["type"] = "pong";
    pong["data"] = Json::object();
    pong["data"]["clientId"] = toStd(clientId);
    sendJson(clientId, pong);
    log(QStringLiteral("Client %1 send pong heartbeat to client").arg(clientId));
}

void WebSocketServer::sendJson(const QString &clientId, const Json &map)
{
    sendMessage(clientId, QString::fromStdString(dumpOf(map)));
}

void WebSocketServer::sendMessage(const QString &clientId, const QString &text)
{
    if (!_clients.containsKey(clientId)) {
        log(QStringLiteral("Error: Client %1 not found").arg(clientId));
        return;
    }
    _sendMessage(clientId, text);
}

void WebSocketServer::_sendMessage(const QString &clientId, const QString &text)
{
    const ClientConnection *client = _clients.find(clientId);
    if (!client)
        return;
    QWebSocket *channel = client->channel.data();
    if (!channel || channel->state() != QAbstractSocket::ConnectedState) {
        log(QStringLiteral("Error sending message to client %1: %2").arg(clientId, QStringLiteral("connection closed")));
        _removeClient(clientId);
        return;
    }
    if (!_roomToSend(channel))
        return;
    channel->sendTextMessage(text + QLatin1Char('\n'));
}

void WebSocketServer::_writeToChannel(QWebSocket *channel, const Json &map)
{
    if (channel && channel->state() == QAbstractSocket::ConnectedState && _roomToSend(channel))
        channel->sendTextMessage(QString::fromStdString(dumpOf(map)) + QLatin1Char('\n'));
}

void WebSocketServer::closeClient(const QString &clientId, QWebSocketProtocol::CloseCode code, const QString &reason)
{
    const ClientConnection *client = _clients.find(clientId);
    if (client && client->channel)
        client->channel->close(code, reason);
}

void WebSocketServer::_handleClientError(QWebSocket *channel, const QString &error)
{
    if (const std::optional<QString> id = _clientIdOfChannel(channel)) {
        log(QStringLiteral("Client %1 error: %2").arg(*id, error));
        _removeClient(*id);
    } else {
        log(QStringLiteral("处理客户端错误时，未找到对应的client: ") + error);
    }
}

void WebSocketServer::_handleClientDisconnect(QWebSocket *channel)
{
    if (const std::optional<QString> id = _clientIdOfChannel(channel)) {
        log(QStringLiteral("Client %1 disconnected").arg(*id));
        _removeClient(*id);
    } else {
        log(QStringLiteral("处理客户端断开连接时，未找到对应的client"));
    }
    _connections.erase(channel);
    channel->deleteLater();
}

void WebSocketServer::_removeClient(const QString &clientId)
{
    // Out of the table before its connection is closed: a close can report the disconnect at
    // once, and that report must find no entry.
    std::optional<ClientConnection> client = _clients.remove(clientId);
    if (!client)
        return;
    client->dispose();
    Json notice = Json::object();
    notice["type"] = "message";
    notice["status"] = "disconnect";
    notice["clientId"] = toStd(clientId);
    _publishMessage(WebSocketMessage{clientId, notice});
}

void WebSocketServer::_startHeartBeatCheck()
{
    _stopHeartBeatCheck();
    _heartbeatTimer = new AppTimer(this);
    connect(_heartbeatTimer, &AppTimer::timeout, this, [this] {
        if (_clients.isEmpty())
            return;
        const qint64 now = AppClock::currentMSecsSinceEpoch();
        QStringList expired;
        for (const auto &[id, client] : _clients.entries()) {
            const qint64 idle = now - client.lastActiveTime;
            if (idle > _heartbeatInterval) {
                log(QStringLiteral("Client %1 heartbeat timeout %2").arg(id).arg(idle));
                expired << id;
            }
        }
        for (const QString &id : expired)
            _removeClient(id);
        // A display connected for days is still seen, though it does not authenticate again.
        QStringList connected;
        for (const auto &[id, client] : _clients.entries())
            connected << id;
        _markSeen(connected);
    });
    _heartbeatTimer->start(_heartbeatInterval);
}

void WebSocketServer::_stopHeartBeatCheck()
{
    if (_heartbeatTimer) {
        _heartbeatTimer->stop();
        _heartbeatTimer->deleteLater();
        _heartbeatTimer = nullptr;
    }
}

void WebSocketServer::_scheduleReconnect()
{
    if (_reconnectTimer) {
        _reconnectTimer->stop();
        _reconnectTimer->deleteLater();
        _reconnectTimer = nullptr;
    }
    if (_maxReconnectAttempts && _reconnectAttempts >= *_maxReconnectAttempts) {
        log(QStringLiteral("已达到最大重试次数（%1次），停止重连").arg(*_maxReconnectAttempts));
        return;
    }
    ++_reconnectAttempts;
    _reconnectTimer = new AppTimer(this);
    _reconnectTimer->setSingleShot(true);
    connect(_reconnectTimer, &AppTimer::timeout, this, [this] {
        log(QStringLiteral("开始第 %1 次重连...").arg(_reconnectAttempts));
        _startServer();
    });
    _reconnectTimer->start(_reconnectDelay);
}

void WebSocketServer::_closeListeningServer()
{
    if (_listener)
        _listener->close();
    // Handshakes under way end with the listener.
    std::vector<QPointer<QTcpSocket>> open;
    for (const auto &entry : _handshakes)
        open.emplace_back(entry.first);
    for (const QPointer<QTcpSocket> &socket : open) {
        if (socket) {
            _endHandshake(socket);
            socket->abort();
            socket->deleteLater();
        }
    }
    _acceptPaused = false;
}

QCoro::Task<> WebSocketServer::handleNetworkReconnect(QString ip)
{
    if (_isManualStop || !_boundServer) {
        log(QStringLiteral("服务器主动断开，不进行启动服务端"));
        co_return;
    }
    if (!_serverIp || ip != *_serverIp) {
        log(QStringLiteral("服务器地址已改变，准备重新启动服务端"));
        _serverIp = ip;
    }
    _isRunning = false;
    log(QStringLiteral("服务器意外关闭，准备重连"));
    if (!_clients.isEmpty()) {
        auto entries = _clients.entries();
        _clients.clear();
        for (auto &[id, client] : entries)
            client.dispose();
    }
    _closeListeningServer();
    _stopHeartBeatCheck();
    _scheduleReconnect();
}

QCoro::Task<> WebSocketServer::stop()
{
    _isManualStop = true;
    if (_reconnectTimer) {
        _reconnectTimer->stop();
        _reconnectTimer->deleteLater();
        _reconnectTimer = nullptr;
    }
    if (!_isRunning)
        co_return;
    auto entries = _clients.entries();
    _clients.clear();
    for (auto &[id, client] : entries)
        if (client.channel)
            client.channel->close();
    // Connections that never authenticated end with the server too.
    std::vector<QPointer<QWebSocket>> open;
    for (const auto &entry : _connections)
        open.emplace_back(entry.first);
    for (const QPointer<QWebSocket> &channel : open)
        if (channel)
            channel->close(QWebSocketProtocol::CloseCodeGoingAway);
    _closeListeningServer();
    _isRunning = false;
    _stopHeartBeatCheck();
    log(QStringLiteral("Socket server stopped"));
}

void WebSocketServer::dispose()
{
    stop();
    _stopHeartBeatCheck();
}

void WebSocketServer::_publishMessage(WebSocketMessage message)
{
    QMetaObject::invokeMethod(
        this, [this, message = std::move(message)] { Q_EMIT messageStream(message); }, Qt::QueuedConnection);
}

void WebSocketServer::_publishCount(int count)
{
    QMetaObject::invokeMethod(this, [this, count] { Q_EMIT clientCountStream(count); }, Qt::QueuedConnection);
}

#include "moc_web_socket_server.cpp"
