#include "net/socket/web_socket_client.h"

#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/device_info_util.h"

#include <QUrl>
#include <QWebSocket>

#include <atomic>

QString socketStatusText(SocketStatus status)
{
    switch (status) {
    case SocketStatus::connected: return QStringLiteral("SocketStatus.connected");
    case SocketStatus::failed: return QStringLiteral("SocketStatus.failed");
    case SocketStatus::closed: break;
    }
    return QStringLiteral("SocketStatus.closed");
}

namespace {
std::atomic<quint16> g_tvPort{8080};
} // namespace

quint16 WebSocketClient::tvPort() { return g_tvPort.load(); }
void WebSocketClient::setTvPort(quint16 port) { g_tvPort.store(port); }

WebSocketClient::WebSocketClient(QObject *parent)
    : QObject(parent)
{
}

WebSocketClient::~WebSocketClient()
{
    _dropChannel();
}

void WebSocketClient::initWebSocket(const QString &address, std::function<void()> done,
                                    std::function<void(const QString &)> error,
                                    std::function<void(const QString &)> message,
                                    std::function<void(WebSocketClient *)> open)
{
    ip = address;
    onDone = std::move(done);
    onError = std::move(error);
    onMessage = std::move(message);
    onOpen = std::move(open);
    port = QString::number(tvPort());
    openSocket(address);
}

void WebSocketClient::_dropChannel()
{
    for (const QMetaObject::Connection &c : _streamSubscription)
        QObject::disconnect(c);
    _streamSubscription.clear();
    if (_webSocket) {
        QWebSocket *old = _webSocket.data();
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    _webSocket.clear();
    _opened = false;
}

void WebSocketClient::openSocket(const QString &address)
{
    // A connection still waiting for its handshake is superseded by this one.
    _dropChannel();
    ip = address;
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(address);
    url.setPort(tvPort());
    _deviceIdInPath = DeviceInfoUtil::instance().getDeviceId();
    url.setPath(QStringLiteral("/") + _deviceIdInPath);
    auto *channel = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    channel->setMaxAllowedIncomingFrameSize(quint64(maxFrameBytes));
    channel->setMaxAllowedIncomingMessageSize(quint64(maxFrameBytes));
    _webSocket = channel;

    connect(channel, &QWebSocket::connected, this, [this, channel] {
        if (channel != _webSocket)
            return;
        _opened = true;
        _status = SocketStatus::connected;
        _reconnectTimes = 0;
        _stopReconnectTimer();
        if (onOpen)
            onOpen(this);
        if (_streamSubscription.empty() && channel == _webSocket) {
            _streamSubscription.push_back(connect(channel, &QWebSocket::textMessageReceived, this, [this](const QString &frame) {
                if (onMessage)
                    onMessage(frame);
            }));
            _streamSubscription.push_back(connect(channel, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                                                  [this, channel](QAbstractSocket::SocketError) {
                                                      webSocketOnError(channel->errorString());
                                                  }));
            _streamSubscription.push_back(connect(channel, &QWebSocket::disconnected, this, [this, channel] {
                // The socket closes itself on a message past the cap; without this line the TV
                // would only seem to come and go.
                if (channel->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
                    LogWork::writeLog(QStringLiteral("叫号屏%1发来的消息超过%2字节，已断开连接: %3")
                                          .arg(ip)
                                          .arg(maxFrameBytes)
                                          .arg(channel->closeReason()),
                                      LogErrorType::socketConnect);
                webSocketOnDone();
            }));
        }
    });
    // Before the handshake: the failure is only logged; the status stays and no retry is armed.
    connect(channel, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, channel](QAbstractSocket::SocketError) {
                if (channel != _webSocket || _opened)
                    return;
                LogWork::writeLog(channel->errorString());
                _webSocket.clear();
                channel->disconnect(this);
                channel->deleteLater();
            });
    channel->open(url);
}

void WebSocketClient::sendMessage(const QString &text)
{
    if (_status == SocketStatus::connected && _webSocket)
        _webSocket->sendTextMessage(text);
}

void WebSocketClient::initHeartBeat()
{
    destroyHeartBeat();
    _heartTimer = new AppTimer(this);
    connect(_heartTimer, &AppTimer::timeout, this, [this] { sentHeart(); });
    _heartTimer->start(heartTimes);
}

void WebSocketClient::sentHeart() { sendMessage(heartbeatFrame); }

void WebSocketClient::destroyHeartBeat()
{
    if (_heartTimer) {
        _heartTimer->stop();
        _heartTimer->deleteLater();
        _heartTimer = nullptr;
    }
}

void WebSocketClient::closeSocket(bool isReconnect)
{
    if (!isReconnect) {
        _reconnectTimes = maxReconnectTimes;
        // Closed for good: a retry armed by an earlier loss must not bring it back.
        _stopReconnectTimer();
    }
    if (_webSocket)
        _webSocket->close();
    destroyHeartBeat();
    _status = SocketStatus::closed;
}

void WebSocketClient::webSocketOnError(const QString &error)
{
    _status = SocketStatus::failed;
    if (onError)
        onError(error);
    closeSocket(true);
}

void WebSocketClient::webSocketOnDone()
{
    if (onDone)
        onDone();
    for (const QMetaObject::Connection &c : _streamSubscription)
        QObject::disconnect(c);
    _streamSubscription.clear();
    destroyHeartBeat();
    _status = SocketStatus::closed;
    reconnect();
}

bool WebSocketClient::retryTimerActive() const { return _reconnectTimer && _reconnectTimer->isActive(); }

void WebSocketClient::_stopReconnectTimer()
{
    if (_reconnectTimer) {
        _reconnectTimer->stop();
        _reconnectTimer->deleteLater();
        _reconnectTimer = nullptr;
    }
}

void WebSocketClient::reconnect()
{
    if (_reconnectTimes >= maxReconnectTimes) {
        _stopReconnectTimer();
        return;
    }
    ++_reconnectTimes;
    _stopReconnectTimer();
    _reconnectTimer = new AppTimer(this);
    connect(_reconnectTimer, &AppTimer::timeout, this, [this] {
        if (_status != SocketStatus::connected)
            openSocket(ip);
    });
    _reconnectTimer->start(reconnectInterval);
}

#include "moc_web_socket_client.cpp"
