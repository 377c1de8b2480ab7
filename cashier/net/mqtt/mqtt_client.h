#pragma once

#include "net/mqtt/mqtt_client_settings.h"

#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

class AppTimer;
class MqttClientWorker;
class QThread;

enum class MqttConnectionState { disconnecting, disconnected, connecting, connected, faulted };

// "MqttConnectionState.connected" and so on.
QString mqttConnectionStateText(MqttConnectionState state);

// The client's connection status: its state and the broker's last connection return code
// (-1 while none was received).
struct MqttClientConnectionStatus {
    MqttConnectionState state = MqttConnectionState::disconnected;
    int returnCode = -1;

    QString text() const;
};

// The result of one connection attempt. `error` is set when the attempt failed below MQTT
// (name resolution, refused or broken TCP connection); a broker refusal or a time-out leave it
// empty and the status faulted.
struct MqttConnectOutcome {
    MqttClientConnectionStatus status;
    std::optional<QString> error;
    // The number of the attempt; a newer one may already run when the outcome is handled.
    int attempt = 0;
};

// The MQTT 3.1.1 client of the program, used on the UI thread. libmosquitto runs on a worker
// thread; every callback arrives here as a signal on the UI thread. The client never reconnects
// by itself: one connect() is one attempt, which waits up to the connect time-out (on the
// program's clock) for the broker's acknowledgement. A refused or timed-out attempt emits
// failedConnectionAttempt and leaves the state faulted. Every disconnect(), and every loss of an
// established connection, ends with one disconnected().
class MqttClient : public QObject {
    Q_OBJECT
public:
    explicit MqttClient(MqttClientSettings settings, QObject *parent = nullptr);
    ~MqttClient() override;

    const MqttClientSettings &settings() const { return _settings; }
    MqttClientConnectionStatus connectionStatus() const { return _status; }
    MqttConnectionState state() const { return _status.state; }
    bool isConnected() const { return _status.state == MqttConnectionState::connected; }
    // The number of the latest connection attempt.
    int attemptNumber() const { return _attempt; }

    QCoro::Task<MqttConnectOutcome> connect();
    void disconnect();
    void subscribe(const QString &topic, int qos);
    void unsubscribe(const QString &topic);

Q_SIGNALS:
    void connected();
    void disconnected();
    void subscribed(const QString &topic);
    void subscribeFailed(const QString &topic);
    void unsubscribed(const QString &topic);
    void failedConnectionAttempt(int attemptNumber);
    void pong();
    // The stream of received messages; one message per batch.
    void messagesReceived(const QList<MqttReceivedMessage> &batch);

    // Internal: the end of the connection attempt `attempt`.
    void attemptEnded(int attempt);

private:
    void endAttempt(std::optional<QString> error);
    void failAttempt();
    void onConnack(int attempt, int returnCode);
    void onConnectFailed(int attempt, const QString &error);
    void onConnectionLost(int attempt, const QString &reason);
    void onDisconnectDone(int request);
    void finishDisconnect(int request);
    void onTimeout();

    MqttClientSettings _settings;
    MqttClientConnectionStatus _status;
    QThread *_thread = nullptr;
    MqttClientWorker *_worker = nullptr;
    AppTimer *_timeout = nullptr;
    int _attempt = 0;
    int _disconnectRequest = 0;
    bool _attemptOpen = false;
    MqttConnectOutcome _lastOutcome;
    // Disconnect requests answered by the client itself; the worker's late answer is dropped.
    QSet<int> _answeredHere;
};
