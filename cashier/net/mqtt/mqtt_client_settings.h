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
    // The largest push the program takes in. A push carries a notice or one print job; the server
    // has a job too large for a push pulled over HTTP instead, so real pushes stay in the tens of
    // KiB (a long takeaway order a few hundred). Past this the push is dropped before it is parsed.
    // The library still holds the whole packet while it reads it: MQTT 3.1.1 lets a packet be
    // 256 MiB and gives a client no way to ask the broker for less.
    static constexpr qsizetype maxPayloadBytes = 4 * 1024 * 1024;

    QString topic;
    QByteArray payload;
    int qos = 0;
    // A push past maxPayloadBytes: its length; its payload is left out.
    qsizetype droppedBytes = 0;
};

Q_DECLARE_METATYPE(MqttClientSettings)
Q_DECLARE_METATYPE(MqttReceivedMessage)
