#pragma once

#include "net/mqtt/mqtt_client_settings.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

struct mosquitto;
struct mosquitto_message;

// Drives one libmosquitto client on the MQTT worker thread: the blocking connect, the socket
// (read notifier, write notifier only while the library has data to send), the library's
// housekeeping once a second (keep-alive pings and their time-out). Every result is a queued
// signal to the client object on the UI thread. Attempt numbers let the client drop the results
// of an attempt it has given up on.
class MqttClientWorker : public QObject {
    Q_OBJECT
public:
    MqttClientWorker();
    ~MqttClientWorker() override;

public Q_SLOTS:
    void connectToBroker(int attempt, const MqttClientSettings &settings);
    // Ends the connection of `attempt` (if any) and always answers with disconnectDone.
    void disconnectFromBroker(int attempt, int request);
    // Drops the connection of an attempt without an answer (a connect that timed out).
    void abort(int attempt);
    void subscribe(const QString &topic, int qos);
    void unsubscribe(const QString &topic);
    void shutdown();

Q_SIGNALS:
    void connectFailed(int attempt, const QString &error);
    void connackReceived(int attempt, int returnCode);
    void connectionLost(int attempt, const QString &reason);
    void disconnectDone(int request);
    void messageReceived(const MqttReceivedMessage &message);
    void subscribeDone(const QString &topic, bool granted);
    void unsubscribeDone(const QString &topic);
    void pong();

private:
    static void onConnect(mosquitto *, void *self, int rc);
    static void onDisconnect(mosquitto *, void *self, int rc);
    static void onMessage(mosquitto *, void *self, const mosquitto_message *message);
    static void onSubscribe(mosquitto *, void *self, int mid, int count, const int *granted);
    static void onUnsubscribe(mosquitto *, void *self, int mid);
    static void onLog(mosquitto *, void *self, int level, const char *text);

    void destroyClient();
    void watchSocket();
    void dropSocketWatch();
    void afterLoop(int rc);
    void updateWriteNotifier();
    // Writes what the library has queued, waiting for the socket at most `timeoutMs`.
    void flushWrites(int timeoutMs);
    // Reads what the broker has sent, waiting at most `timeoutMs` for outstanding acknowledgements.
    void drainReads(int timeoutMs);

    mosquitto *_mosq = nullptr;
    int _attempt = 0;
    bool _disconnectRequested = false;
    bool _lossReported = false;
    QPointer<QSocketNotifier> _readNotifier;
    QPointer<QSocketNotifier> _writeNotifier;
    QTimer *_miscTimer = nullptr;
    QHash<int, QString> _pendingSubscribe;
    QHash<int, QString> _pendingUnsubscribe;
};
