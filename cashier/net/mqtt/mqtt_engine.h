#pragma once

#include "net/mqtt/mqtt_client.h"
#include "net/mqtt/mqtt_json_fields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The MQTT side as the rest of the program sees it: starts the connection after device
// registration, ends it at logout, chooses the subscriptions and their QoS, and turns every
// received message into a direct call (print job, remote log upload) or an MqttEntity event.
class MqttEngine {
public:
    QCoro::Task<std::optional<MqttClientConnectionStatus>> initAndConnect();
    static QCoro::Task<> logOutAndClear();

    // Subscribes `topic` with its own QoS when it is one of the five topic names.
    static void subscribeMessage(const QString &topic);
    static void subscribeMessageAll();
    // Unsubscribes order, goods, takeout and callNumber; never print.
    static void unsubscribeMessage();
    static int qosOf(const QString &topic);

    // One batch of the client's message stream; ignored unless logged in and connected.
    static void mqttUpdate(const QList<MqttReceivedMessage> &batch);
    // Decodes and routes one received message (its topic still carries the broker's extra last
    // character).
    static void routeMessage(const QString &receivedTopic, const QByteArray &payload);
    // JSON of the text; a JSON text that holds JSON is decoded once more. Throws on bad JSON.
    static MqttJson::Json decodeMsgStr(const QString &text);
    static void postMqttInfo(const QString &realTopic, const MqttJson::Json &map, const QString &payload);

    // Phone numbers and payment or voucher codes in a payload or map text, masked for the log
    // (LogMask; the log writer masks every entry as well).
    static QString maskPersonalData(const QString &text);
};
