#pragma once

#include "net/mqtt/mqtt_deployment_settings.h"

#include <QString>

// Where the MQTT configuration reads the two stored values it derives everything from: the
// server base URL and this register's cashier id.
class MqttConfigSource {
public:
    virtual ~MqttConfigSource() = default;
    virtual QString baseUrl() const = 0;
    // The base URL is the production or the pre-release server's.
    virtual bool isPro() const = 0;
    virtual QString cashierId() const = 0;
};

// Broker environment and credentials, recomputed from the current settings on every call.
class MqttConfig {
public:
    // Installs a settings source (nullptr restores the built-in one: BaseUrlManager's base URL
    // and environment, the stored cashier id). The caller keeps ownership.
    static void setSource(const MqttConfigSource *source);
    static const MqttConfigSource &source();

    static const MqttBrokerEnvironment &environment();
    static QString server();
    static quint16 port();
    static QString instanceID();
    static QString accessKey();
    static QString accessKeySecret();
    static QString clientId();
    static QString userName();
    // The user name with the access-key id masked, for logs.
    static QString maskedUserName();
    static QString password();
    static QString topicPrefix();
    static bool isNewInstance();

    // Base64 of HMAC-SHA1 over the UTF-8 bytes of `text` keyed with the UTF-8 bytes of `key`.
    static QString macSignature(const QString &key, const QString &text);

private:
    static bool isHongKong();
};
