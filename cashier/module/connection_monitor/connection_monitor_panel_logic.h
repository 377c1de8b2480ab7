#pragma once

// The controller of the connection monitor panel: the shared notifier's last verdicts turned into
// what the panel shows (status form, the three check rows, the info card), and its rechecks.

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

struct ConnectionMonitorState;

class ConnectionMonitorPanelLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    // "checking", "idle" (no verdict yet), "normal" or "abnormal".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusTitleKey READ statusTitleKey NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(QColor titleColor READ titleColor NOTIFY changed)
    Q_PROPERTY(bool titleBold READ titleBold NOTIFY changed)
    // Per check row: -1 no verdict ("- -"), 0 unreachable, 1 reachable.
    Q_PROPERTY(int internetVerdict READ internetVerdict NOTIFY changed)
    Q_PROPERTY(int cloudVerdict READ cloudVerdict NOTIFY changed)
    Q_PROPERTY(int messageVerdict READ messageVerdict NOTIFY changed)
    Q_PROPERTY(QString internetHost READ internetHost CONSTANT)
    Q_PROPERTY(QString cloudDomain READ cloudDomain NOTIFY changed)
    Q_PROPERTY(QString cloudIp READ cloudIp NOTIFY changed)
    Q_PROPERTY(QString mqttHost READ mqttHost NOTIFY changed)
    Q_PROPERTY(QString mqttPort READ mqttPort NOTIFY changed)
    Q_PROPERTY(QString mqttIp READ mqttIp NOTIFY changed)
    Q_PROPERTY(bool mqttHostFailed READ mqttHostFailed NOTIFY changed)
    Q_PROPERTY(bool mqttPortFailed READ mqttPortFailed NOTIFY changed)
    Q_PROPERTY(QString storeTimezone READ storeTimezone NOTIFY changed)
    Q_PROPERTY(QString storeOffsetLabel READ storeOffsetLabel NOTIFY changed)
    Q_PROPERTY(QString serverTime READ serverTime NOTIFY changed)
    Q_PROPERTY(QString localTime READ localTime NOTIFY localTimeChanged)
    Q_PROPERTY(QString deviceOffsetLabel READ deviceOffsetLabel NOTIFY localTimeChanged)
    Q_PROPERTY(QString localIp READ localIp NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    explicit ConnectionMonitorPanelLogic(QObject *parent = nullptr);
    ~ConnectionMonitorPanelLogic() override;

    bool checking() const;
    QString status() const;
    QString statusTitleKey() const;
    QColor statusColor() const;
    QColor titleColor() const;
    bool titleBold() const;
    int internetVerdict() const;
    int cloudVerdict() const;
    int messageVerdict() const;
    QString internetHost() const;
    QString cloudDomain() const;
    QString cloudIp() const;
    QString mqttHost() const;
    // The port the probe tries: the configured broker port.
    QString mqttPort() const;
    QString mqttIp() const;
    bool mqttHostFailed() const;
    bool mqttPortFailed() const;
    QString storeTimezone() const;
    QString storeOffsetLabel() const;
    QString serverTime() const;
    QString localTime() const;
    QString deviceOffsetLabel() const;
    QString localIp() const;
    QString version() const;

    // After the panel's first frame: from now on every health change rechecks, and one recheck runs.
    Q_INVOKABLE void start();
    // The status badge and the button; a call during a recheck does nothing.
    Q_INVOKABLE void recheck();

    // The MQTT client is still connecting: its message-server verdict is not shown yet.
    static bool mqttConnecting();
    // The status form of a state with the live MQTT flags.
    static QString statusOf(const ConnectionMonitorState &state, bool mqttConnected, bool mqttConnecting);

Q_SIGNALS:
    void changed();
    void localTimeChanged();

private:
    const ConnectionMonitorState &_state() const;
    bool _started = false;
};
