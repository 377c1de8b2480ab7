#pragma once

#include "pub/event/mqtt_connect_state.h"

#include <QObject>
#include <QString>


// Holder of the current state; every new record notifies the watchers, equal or not.
class MqttConnectStateNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConnect READ isConnect NOTIFY stateChanged)
    Q_PROPERTY(QString mqttConnectState READ mqttConnectStateText NOTIFY stateChanged)
public:
    explicit MqttConnectStateNotifier(MqttConnectState initial, QObject *parent = nullptr);

    const MqttConnectState &state() const { return _state; }
    void setState(MqttConnectState state);

    bool isConnect() const { return _state.isConnect; }
    QString mqttConnectStateText() const { return _state.mqttConnectState; }

Q_SIGNALS:
    void stateChanged();

private:
    MqttConnectState _state;
};

// The one process-wide notifier, created on first use from the latest published state.
MqttConnectStateNotifier &mqttStateNotifierProvider();

class MqttConnectStateUtils {
public:
    // Publishes a copy of `state` and keeps it as the latest state.
    static void changeMqttState(const MqttConnectState &state);
    // The latest published state (not connected, "未连接" before any publication).
    static MqttConnectState latest();
};
