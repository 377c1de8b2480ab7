#pragma once

#include "net/connection_monitor/connection_probe_service.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class AlertDebouncer;
class AppTimer;
struct MqttConnectState;

// The published health: none before a verdict (and after stop), true while the cloud API answers
// and the MQTT client is connected, false otherwise.
class NetworkHealthNotifier : public QObject {
    Q_OBJECT
    // null, true or false
    Q_PROPERTY(QVariant health READ healthValue NOTIFY changed)
public:
    std::optional<bool> health() const { return _health; }
    QVariant healthValue() const { return _health ? QVariant(*_health) : QVariant(); }
    void set(std::optional<bool> health);
Q_SIGNALS:
    void changed();

private:
    std::optional<bool> _health;
};

// True while the last server time was more than 30 minutes away from the device clock.
class ClockSkewNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool skewed READ skewed NOTIFY changed)
public:
    bool skewed() const { return _skewed; }
    void set(bool skewed);
Q_SIGNALS:
    void changed();

private:
    bool _skewed = false;
};

NetworkHealthNotifier &networkHealthProvider();
ClockSkewNotifier &clockSkewNotifierProvider();

class ClockSkewChecker {
public:
    static constexpr qint64 maxSkewMs = 30 * 60 * 1000;
    static bool epochSkewed(qint64 localMs, qint64 serverMs);
};

// While a user is logged in, probes the internet, the cloud API and the MQTT broker on an adaptive
// schedule, publishes the health and clock-skew flags, toasts a connection that stays down and warns
// once per run about a skewed device clock.
class ConnectionMonitorOrchestrator : public QObject {
    Q_OBJECT
public:
    static ConnectionMonitorOrchestrator &instance();
    ~ConnectionMonitorOrchestrator() override;

    void start();
    void stop();
    QCoro::Task<> runOnce();
    void onPossibleNetworkIssue();

    bool isActive() const { return _active; }
    bool isProbing() const { return _probing; }
    int failCount() const { return _failCount; }
    std::optional<bool> lastHealthy() const { return _lastHealthy; }
    // The delay of the pass now scheduled (ms), or none.
    std::optional<int> scheduledDelayMs() const;

    static constexpr int backoffStepsMs[] = {20000, 120000, 300000, 600000};
    static constexpr int healthyIntervalMs = 600000;
    static constexpr int healthyThrottleMs = 30000;
    static constexpr int settleFallbackMs = 20000;
    static constexpr int alertDelayMs = 10000;

    // Whole seconds 0 to 89 added to the healthy interval (tests seed it).
    std::function<int()> _jitterSeconds;

    static bool _isMqttSettled(const MqttConnectState &state);
    // Not connected and still on its first or a connecting text.
    static bool _isMqttConnecting(const MqttConnectState &state);

private:
    ConnectionMonitorOrchestrator();

    int _currentBackoff() const;
    QCoro::Task<> _probeGuarded();
    QCoro::Task<> _runOnceCore();
    void _scheduleNextProbe();
    void _maybeLogEnvInfo(std::optional<int> storeOffsetMinutes);
    void _showSkewModal();
    void _onMqttState();
    AlertDebouncer &_cloudDebouncer();
    AlertDebouncer &_mqttDebouncer();
    static std::unique_ptr<AlertDebouncer> _downToast(const char *key, QString logText);

    ConnectionProbeService &_probeService;
    std::unique_ptr<AlertDebouncer> _cloud;
    std::unique_ptr<AlertDebouncer> _mqtt;
    int _failCount = 0;
    std::optional<QDateTime> _lastProbeAt;
    std::optional<QDateTime> _lastRunAt;
    std::optional<bool> _lastHealthy;
    std::unique_ptr<AppTimer> _probeTimer;
    bool _skewModalShown = false;
    std::optional<bool> _lastSkewed;
    std::optional<bool> _allOffline;
    bool _active = false;
    bool _probing = false;
    std::optional<QString> _lastEnvFingerprint;
    QMetaObject::Connection _settleSubscription;
    std::unique_ptr<AppTimer> _settleFallbackTimer;
    QMetaObject::Connection _mqttStateSubscription;
    bool _lastMqttConnected = false;
    quint64 _run = 0; // a new number per start and stop, so a pass of an ended run publishes nothing
};
