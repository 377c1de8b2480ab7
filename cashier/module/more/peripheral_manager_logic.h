#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

// The peripheral section's controller: the configured scale and price display as texts (name,
// serial port and baud rate joined by "、"), and the four rows' guarded actions.
class PeripheralManagerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the peripheral section")
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY updated)
    Q_PROPERTY(QString displayText READ displayText NOTIFY updated)
public:
    static constexpr const char *typeName = "PeripheralManagerLogic";
    static void registerType();
    static PeripheralManagerLogic *to();

    explicit PeripheralManagerLogic(QObject *parent = nullptr);

    QString scaleText() const { return _scaleText; }
    QString displayText() const { return _displayText; }
    // A saved device record as the row shows it; empty without a record.
    static QString deviceText(const QString &key);

    void onInit();
    void getLocalDevice();
    void getLocalDigitalDisplay();
    void refreshElectronicScaleName(const QString &text);
    void refreshDigitalDisplayName(const QString &text);

    // The rows, each behind its gate. The setup dialogs' saved records are shown again when they
    // close.
    Q_INVOKABLE void openScale();
    Q_INVOKABLE void openDigitalDisplay();
    Q_INVOKABLE void toggleFrontCamera();
    Q_INVOKABLE void toggleSubScreen();

Q_SIGNALS:
    // "electronicScaleName" or "digitalDisplayName": which row to draw again.
    void updated(const QString &id);

private:
    QString _scaleText;
    QString _displayText;
};

// Puts a controller for the section while its page exists, unless one is registered already (the
// page then uses that one and leaves it).
class PeripheralManagerScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *logic READ logic CONSTANT)
public:
    explicit PeripheralManagerScope(QObject *parent = nullptr);
    ~PeripheralManagerScope() override;
    QObject *logic() const { return _logic; }

private:
    int _owner;
    QObject *_logic = nullptr;
};
