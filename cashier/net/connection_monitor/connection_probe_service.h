#pragma once

#include "net/cancel_token.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

struct ServerTimeResult {
    qint64 serverTime = 0; // the server's clock, ms since the epoch
    std::optional<int> storeOffsetMinutes;
    bool operator==(const ServerTimeResult &) const = default;
};

struct CloudProbeResult {
    bool reachable = false; // a reply came back, whatever its status or content
    std::optional<ServerTimeResult> serverTime;
};

struct MqttProbeResult {
    bool hostResolved = false;
    bool tcpOk = false;
    bool mqttConnected = false; // the client's flag as the caller passed it
    std::optional<QString> ip;
};

// Answers, on demand, whether the internet, the cloud API (with its clock) and the MQTT broker can be
// reached, and this machine's LAN address. Every probe gives a result and never raises a transport
// failure; overlapping calls of one probe share one run.
class ConnectionProbeService {
public:
    static ConnectionProbeService &instance();

    QCoro::Task<bool> isInternetUp();
    QCoro::Task<CloudProbeResult> checkCloudAndTime();
    QCoro::Task<bool> isCloudReachable();
    QCoro::Task<std::optional<ServerTimeResult>> fetchServerTimeAndOffset();
    QCoro::Task<MqttProbeResult> checkMqtt(bool clientConnected);
    QCoro::Task<std::optional<QString>> getLocalIp();

    // The internet probe's address and label ("probe/internet_url", "probe/internet_label" of
    // cashier.conf).
    static QString internetUrl();
    static QString internetLabel();

    // None stays none, an integer unchanged, another number truncated, a decimal text parsed.
    static std::optional<qint64> _toInt(const nlohmann::ordered_json *value);

    // Time-outs of the phases (shortened by tests).
    int internetTimeoutMs = 5000;
    int cloudTimeoutMs = 10000;
    int mqttIpRefreshTimeoutMs = 3000;
    int mqttTcpTimeoutMs = 5000;
    // The broker port probed: the configured one (MqttConfig::port) unless a test points the probe
    // elsewhere.
    std::optional<int> mqttPort;
    int brokerPort() const;

    // Reads the LAN address (tests replace it).
    std::function<std::optional<QString>()> _localIpSource;

private:
    ConnectionProbeService();

    enum class _DedupeKey { internet, cloud, mqtt, localIp };
    template <class T>
    QCoro::Task<T> _dedupe(_DedupeKey key, std::function<QCoro::Task<T>()> probe);

    QCoro::Task<bool> _probeInternet();
    QCoro::Task<CloudProbeResult> _probeCloudAndTime();
    QCoro::Task<MqttProbeResult> _probeMqtt(bool clientConnected);
    QCoro::Task<std::optional<QString>> _probeLocalIp();

    struct _Running {
        CancelTokenPtr done = makeCancelToken();
        std::shared_ptr<void> value;
        std::exception_ptr error;
    };
    QHash<int, std::shared_ptr<_Running>> _running;
};
