#include "net/socket/web_socket_server.h"

#include "net/local/local_repository.h"
#include "pub/entity/codes/bind_print_type.h"
#include "pub/log/log_work.h"
#include "pub/manager/add_device_manager.h"
#include "utils/app_clock.h"
#include "utils/json_guard.h"

#include <QWebSocket>
#include <QWebSocketServer>

#include <stdexcept>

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
    return _isRunning && _boundServer ? _boundServer->serverPort() : 0;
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
    auto *server = new QWebSocketServer(QStringLiteral("cashier"), QWebSocketServer::NonSecureMode, this);
    server->setMaxPendingConnections(maxConnections);
    if (!server->listen(g_listenAddress, g_listenPort)) {
        const QString error = server->errorString();
        delete server;
        _isRunning = false;
        log(QStringLiteral("启动服务器失败: %1，准备重试（%2次）").arg(error).arg(_reconnectAttempts + 1));
        // The announced retry is armed here, so a start that loses the port to a moment's clash
        // still comes up (the attempts are bounded by _scheduleReconnect).
        _scheduleReconnect();
        co_return false;
    }
    if (_boundServer)
        _boundServer->deleteLater();
    _boundServer = server;
    connect(server, &QWebSocketServer::newConnection, this, [this, server] {
        while (server->hasPendingConnections()) {
            QWebSocket *channel = server->nextPendingConnection();
            if (!channel)
                break;
            channel->setParent(this);
            const QHostAddress peer = channel->peerAddress();
            if (!isAllowedPeer(peer)) {
                log(QStringLiteral("拒绝非局域网地址的连接: ") + plainIpv4(peer).toString());
                channel->abort();
                channel->deleteLater();
                continue;
            }
            if (connectionCount() >= maxConnections && !_makeRoom()) {
                log(QStringLiteral("连接数已达上限(%1)，拒绝新连接: ").arg(maxConnections) + plainIpv4(peer).toString());
                channel->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many connections"));
                connect(channel, &QWebSocket::disconnected, channel, &QObject::deleteLater);
                continue;
            }
            _startListening(channel);
        }
    });
    _isRunning = true;
    _reconnectAttempts = 0;
    _startHeartBeatCheck();
    log(QStringLiteral("Socket server started on 0.0.0.0:%1 (对外告知IP: %2)").arg(_port).arg(_serverIp.value_or(QStringLiteral("null"))));
    Q_EMIT bound();
    co_return true;
}

void WebSocketServer::_startListening(QWebSocket *channel)
{
    channel->setMaxAllowedIncomingFrameSize(quint64(maxFrameBytes));
    channel->setMaxAllowedIncomingMessageSize(quint64(maxFrameBytes));
    Peer &peer = _connections[channel];
    peer.order = ++_connectionsAccepted;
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

bool WebSocketServer::_makeRoom()
{
    // Connections that never authenticate must not keep displays out for their ten seconds, again
    // and again: a newcomer takes the place of the oldest of them.
    QWebSocket *oldest = nullptr;
    quint64 oldestOrder = 0;
    for (const auto &[channel, peer] : _connections) {
        if (_clientIdOfChannel(channel))
            continue;
        if (!oldest || peer.order < oldestOrder) {
            oldest = channel;
            oldestOrder = peer.order;
        }
    }
    if (!oldest)
        return false;
    log(QStringLiteral("连接数已达上限(%1)，关闭最早一个未认证的连接: ").arg(maxConnections)
        + plainIpv4(oldest->peerAddress()).toString());
    // Its place is free at once, whether or not its peer answers the close.
    if (AppTimer *timer = _connections[oldest].authTimer)
        timer->stop();
    oldest->disconnect(this);
    _connections.erase(oldest);
    connect(oldest, &QWebSocket::disconnected, oldest, &QObject::deleteLater);
    oldest->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("authentication pending"));
    QPointer<QWebSocket> closing = oldest;
    AppClock::singleShot(authTimeoutMs, this, [closing] {
        if (closing)
            closing->abort();
    });
    return true;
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
                ClientConnection client;
                client.channel = channel;
                client.clientId = clientId;
                client.lastActiveTime = AppClock::currentMSecsSinceEpoch();
                _clients.set(clientId, client);
                log(QStringLiteral("New client connected: ") + clientId);
                sendJson(clientId, authReply(clientId, true, QStringLiteral("认证成功")));
                log(QStringLiteral("auth successful: ") + clientId);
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
    if (_boundServer)
        _boundServer->close();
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
