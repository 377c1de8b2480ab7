#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class AppTimer;
class QWebSocket;

enum class SocketStatus { connected, failed, closed };

// "SocketStatus.connected", ...
QString socketStatusText(SocketStatus status);

// The client of one call-number TV screen: ws://<TV>:8080/<this device's id>, a heartbeat every
// 3 s once the owner asks for it, and a new try every 10 s after a lost connection until an open
// succeeds or the owner closes the client for good. At most one connection is live at a time.
class WebSocketClient : public QObject {
    Q_OBJECT
public:
    // The most one frame or message from a TV may hold. A TV answers with a few short frames; a
    // peer that sends more is dropped (and tried again on the retry schedule) before its data can
    // take the memory.
    static constexpr qint64 maxFrameBytes = 256 * 1024;
    static inline const QString heartbeatFrame = QStringLiteral(R"({"data":{"type":"1","desc":"心跳消息"}})");

    explicit WebSocketClient(QObject *parent = nullptr);
    ~WebSocketClient() override;

    // The port the TVs listen on: 8080, unless a test puts its fake TV on a free port.
    static quint16 tvPort();
    static void setTvPort(quint16 port);

    QString ip;
    QString port;
    int heartTimes = 3000;
    int reconnectInterval = 10000;
    int maxReconnectTimes = 2;

    std::function<void()> onDone;
    std::function<void(const QString &error)> onError;
    std::function<void(const QString &frame)> onMessage;
    std::function<void(WebSocketClient *client)> onOpen;

    void initWebSocket(const QString &ip, std::function<void()> onDone, std::function<void(const QString &)> onError,
                       std::function<void(const QString &)> onMessage, std::function<void(WebSocketClient *)> onOpen);
    // Connects to the TV; a failure is only logged.
    void openSocket(const QString &ip);
    // Sends one text frame while connected; otherwise drops it.
    void sendMessage(const QString &text);
    void initHeartBeat();
    void sentHeart();
    void destroyHeartBeat();
    // Closes the connection; with isReconnect false no retry follows (a running one is cancelled).
    void closeSocket(bool isReconnect = true);

    std::optional<SocketStatus> status() const { return _status; }
    // The device id the last connection carried in its path.
    QString deviceIdInPath() const { return _deviceIdInPath; }
    bool retryTimerActive() const;
    int reconnectTimes() const { return _reconnectTimes; }

private:
    void webSocketOnError(const QString &error);
    void webSocketOnDone();
    void reconnect();
    void _dropChannel();
    void _stopReconnectTimer();

    QPointer<QWebSocket> _webSocket;
    bool _opened = false;
    std::optional<SocketStatus> _status;
    AppTimer *_heartTimer = nullptr;
    int _reconnectTimes = 0;
    AppTimer *_reconnectTimer = nullptr;
    std::vector<QMetaObject::Connection> _streamSubscription;
    QString _deviceIdInPath;
};
