#pragma once

#include "module/peripheral/scale/electronic_scale_weight_provider.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// The controllers of the small device and data test pages of the debug area. Each page makes its
// own; none of them changes business data.

// The cached-data page: one line per stored value, read again at each draw.
class CacheDataReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    struct Line {
        QString label;
        QString value;
    };
    static QList<Line> lines();
    // The lines as {label, value} maps, for the page.
    Q_INVOKABLE QVariantList rows() const;
};

// The MQTT test page's three buttons.
class MqttTestLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString socketError = QStringLiteral("SocketException: Software caused connection abort");
    using QObject::QObject;
    // Hands the socket error to the program's handler of uncaught errors; the process goes on.
    Q_INVOKABLE void throwSocketException();
    Q_INVOKABLE void disconnectMqtt();
    Q_INVOKABLE void reconnectMqtt();
};

// The device information page: the device detail collected at start.
class DevicesInfoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString deviceInfo READ deviceInfo NOTIFY changed)
public:
    explicit DevicesInfoState(QObject *parent = nullptr);
    QString deviceInfo() const { return _deviceInfo; }
    Q_INVOKABLE void getDeviceInfo();
Q_SIGNALS:
    void changed();

private:
    QString _deviceInfo;
};

// The scale test page: connects the scale reader with 7-byte frames and shows its readings.
// The port is the deployment setting "debug/scale_test_port" ("COM9" when unset), at 9600 baud.
class ElecWeightTestState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
public:
    static constexpr int frameLength = 7;
    static constexpr int baudRate = 9600;
    static QString portName();

    explicit ElecWeightTestState(QObject *parent = nullptr);
    ~ElecWeightTestState() override;

    QString statusText() const;
    // A reading as the page shows it: weight, " kg (", stable or not, ")".
    static QString readingText(const ElectronicScaleWeightResult &reading);

    Q_INVOKABLE void connectWeigh();
    Q_INVOKABLE void closeWeigh();
Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _connectWeigh();
    QCoro::Task<> _closeWeigh();
    ScaleReadingSubscription _subscription;
    QString _lastReading;
};

// The price display test page: shows the amount "100" on the serial price display.
class DigitalDisplayTestState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void showAmount();
};
