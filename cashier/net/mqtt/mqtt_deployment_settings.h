#pragma once

#include <QString>

// Broker values of one environment. The access-key pair is secret: it never reaches a log, the
// id goes only into the user name and the secret only into the password signature.
struct MqttBrokerEnvironment {
    QString instanceId;
    // Empty: the instance id followed by the vendor's MQTT domain.
    QString host;
    quint16 port = 1883;
    QString accessKey;
    QString accessKeySecret;

    QString effectiveHost() const;
};

// The MQTT values of a deployment: the three broker environments and the Hong Kong merchant base
// URL that selects the first one. Built-in defaults can be overridden by the deployment
// configuration file "cashier.conf" (INI), looked for beside the executable and then in the
// user's configuration folder, group [mqtt]:
//   hongKong/instanceId=..., hongKong/host=..., hongKong/port=1883, hongKong/accessKey=...,
//   hongKong/accessKeySecret=...   (likewise production/... and test/...)
struct MqttDeploymentSettings {
    MqttBrokerEnvironment hongKong;
    MqttBrokerEnvironment production;
    MqttBrokerEnvironment test;

    static MqttDeploymentSettings defaults();
    // The defaults with the [mqtt] values of `path` applied (the defaults alone when the file
    // cannot be read).
    static MqttDeploymentSettings load(const QString &path);

    // The values in force: set by setCurrent, or else loaded once from the first configuration
    // file found.
    static const MqttDeploymentSettings &current();
    static void setCurrent(const MqttDeploymentSettings &settings);
    static void resetCurrent();
};
