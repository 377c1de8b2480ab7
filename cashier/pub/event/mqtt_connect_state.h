#pragma once

#include <QString>

// The published MQTT connection state: connected or not, and the text shown to the user. The
// realtime link publishes it; the shared state keeps the latest one.
struct MqttConnectState {
    bool isConnect = false;
    QString mqttConnectState = QStringLiteral("未连接");

    QString debugText() const
    {
        return QStringLiteral("MqttConnectChangeEvent{isConnect: ") + (isConnect ? QStringLiteral("true") : QStringLiteral("false"))
            + QStringLiteral(", mqttConnectState: ") + mqttConnectState + QStringLiteral("}");
    }
    bool operator==(const MqttConnectState &) const = default;
};
