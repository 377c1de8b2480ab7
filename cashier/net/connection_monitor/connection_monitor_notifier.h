#pragma once

#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The connection panel's verdicts, replaced as a whole on every change.
struct ConnectionMonitorState {
    bool checking = false;
    bool internetUp = false;
    bool internetProbed = false;
    bool cloudReachable = false;
    bool cloudProbed = false;
    bool mqttHostResolved = false;
    bool mqttTcpOk = false;
    bool mqttConnected = false;
    QString mqttIp;
    bool mqttProbed = false;
    std::optional<qint64> serverTime;
    std::optional<int> storeOffsetMinutes;
    bool serverTimeProbed = false;
    QString localIp;
    bool localIpProbed = false;

    ConnectionMonitorState copyWith(bool newChecking) const
    {
        ConnectionMonitorState copy = *this;
        copy.checking = newChecking;
        return copy;
    }
    // "yyyy-MM-dd HH:mm": the store's wall clock with an offset, else the device's local time.
    QString formatServerTime() const;
};

// Holds the panel's state and runs the rechecks; the last results survive closing the panel.
class ConnectionMonitorNotifier : public QObject {
    Q_OBJECT
public:
    static ConnectionMonitorNotifier &connectionMonitorProvider();

    const ConnectionMonitorState &state() const { return _state; }
    static ConnectionMonitorState build() { return {}; }

    // Runs the five probes at once and publishes their verdicts; a call during a recheck does nothing.
    QCoro::Task<> recheck();
    int recheckCount() const { return _rechecks; }

    // While the panel is shown, every change of the published health runs a recheck, so a monitor
    // pass that changes it refreshes the open panel.
    void setPanelShown(bool shown);
    bool panelShown() const { return _panelShown; }

    static QString cloudDomain();
    static std::optional<QString> cloudIp();

    // Resets to the initial state (tests).
    void _reset() { _state = build(); }

Q_SIGNALS:
    void stateChanged();

private:
    explicit ConnectionMonitorNotifier(QObject *parent = nullptr);
    void _publish(ConnectionMonitorState state);

    ConnectionMonitorState _state;
    int _rechecks = 0;
    bool _panelShown = false;
    QMetaObject::Connection _healthSubscription;
};
