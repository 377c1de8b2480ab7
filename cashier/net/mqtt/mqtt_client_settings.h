#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// What the MQTT client is created with (MQTT 3.1.1 over plain TCP).
struct MqttClientSettings {
    QString host;
    quint16 port = 1883;
    QString clientId;
    QString userName;
    QString password;
    int keepAliveSeconds = 20;
    // How long one connection attempt waits for the broker's acknowledgement.
    int connectTimeoutMs = 15000;
    bool cleanSession = false;
};

// One message as the broker delivered it.
struct MqttReceivedMessage {
    QString topic;
    QByteArray payload;
    int qos = 0;
};

Q_DECLARE_METATYPE(MqttClientSettings)
Q_DECLARE_METATYPE(MqttReceivedMessage)
