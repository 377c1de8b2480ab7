#pragma once

#include "net/mqtt/mqtt_client.h"
#include "net/mqtt/mqtt_connect_state.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class AppTimer;

// Owns the one MQTT client of the program: creates it from the MQTT configuration, connects it,
// reacts to its callbacks, keeps the connection up with its own reconnect timer while a user is
// logged in (a try at once, then every 20 s, five tries, then a 60 s pause), subscribes on the
// engine's request, hands received messages to the engine and publishes the connection state.
// Every log line goes to the MQTT log; secrets never do.
class MqttManager : public QObject {
    Q_OBJECT
public:
    // The current instance, created (with its client) when there is none.
    static MqttManager *instance();
    // The current instance, or nullptr.
    static MqttManager *current();

    ~MqttManager() override;

    // With `isLogin`, stores whether a logged-in user wants the connection. Yields the client's
    // status, or nothing when there is no client.
    QCoro::Task<std::optional<MqttClientConnectionStatus>> connect(std::optional<bool> isLogin = std::nullopt);
    void subscribeMessage(const QString &topic, int customQos = 0);
    void unsubscribeMessage(const QString &topic);
    // Logout: ends the connection and forgets this instance. Does nothing unless logged in.
    QCoro::Task<> clear();

    bool isLoginStatue = false;

    MqttClient *client() const { return _client.get(); }
    const QStringList &subscribedTopics() const { return _subscribedTopics; }
    int reconnectCount() const { return _reconnectCount; }
    bool isReconnecting() const { return _isReconnecting; }
    bool reconnectTimerActive() const;
    const MqttConnectState &mqttConnectState() const { return _mqttConnectState; }

    // How long a subscription the broker refused waits before it is asked for again.
    static constexpr int kResubscribeDelayMs = 10000;
    static constexpr int kReconnectIntervalMs = 20000;
    static constexpr int kReconnectTries = 5;
    static constexpr int kReconnectPauseMs = 60000;

private:
    MqttManager();

    void _initializeClient();
    void _disconnect();
    void _startReconnectTimer();
    void _reconnectTick();
    void _stopReconnectTimer();
    QCoro::Task<> _updateMqttConnectState();
    static void _log(const QString &text);

    QCoro::Task<> _onConnected();
    QCoro::Task<> _onDisconnected();
    void _onSubscribed(const QString &topic);
    void _onSubscribeFail(const QString &topic);
    void _onUnSubscribed(const QString &topic);
    void _onFailedConnectionAttempt(int attemptNumber);
    void _pong();

    QStringList _subscribedTopics;
    std::unique_ptr<MqttClient> _client;
    int _reconnectCount = 0;
    QMetaObject::Connection _messageSubscription;
    MqttConnectState _mqttConnectState;
    QDateTime _lastPongTime;
    QDateTime _lastPingTime;
    QDateTime _lastMsgOrPongTime;
    bool _isReconnecting = false;
    QPointer<AppTimer> _autoConnectTimer;
};
