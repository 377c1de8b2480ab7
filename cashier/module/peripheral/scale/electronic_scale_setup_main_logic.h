#pragma once

#include "module/peripheral/serial/serial_device_model.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// The scale setup dialog: the two switches, the scale type, port and baud rate. "Next" opens the
// connection dialog, which saves the scale once it read a weight.
class ElectronicScaleSetupMainLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isScaleOn READ isScaleOn NOTIFY refreshed)
    Q_PROPERTY(bool isContinuousOn READ isContinuousOn NOTIFY refreshed)
    Q_PROPERTY(QVariantList scaleTypes READ scaleTypesForView NOTIFY refreshed)
    Q_PROPERTY(QStringList ports READ ports NOTIFY refreshed)
    Q_PROPERTY(QStringList baudRates READ baudRates CONSTANT)
    Q_PROPERTY(QString selectedPort READ selectedPortText NOTIFY refreshed)
    Q_PROPERTY(QString selectedBaudRate READ selectedBaudRateText NOTIFY refreshed)
public:
    explicit ElectronicScaleSetupMainLogic(QObject *parent = nullptr);

    void onInit();
    void getLocalDevice();
    Q_INVOKABLE void electronicScaleItemClicked(int index);
    Q_INVOKABLE void changeSelectCOM(int index);
    Q_INVOKABLE void setComValue(const QString &text);
    Q_INVOKABLE void changeSelectBaudRate(int index);
    Q_INVOKABLE void setBaudRateValue(const QString &text);
    void defaultCom();
    void defaultBaudRate();
    Q_INVOKABLE void changeElectronicScaleSwitch(bool on);
    Q_INVOKABLE void changeContinuousWeighSwitch(bool on);
    // The second button: with the switch off true (close); with it on, the checks in order, each
    // refusal a toast; true when the connection dialog may open for selectedScale.
    Q_INVOKABLE bool confirm();

    bool isScaleOn() const { return _isScaleOn; }
    bool isContinuousOn() const { return _isContinuousOn; }
    const QList<ElectronicScaleListModel> &scaleTypes() const { return _scaleTypes; }
    QVariantList scaleTypesForView() const;
    QStringList ports() const { return _ports; }
    QStringList baudRates() const { return SerialDeviceSettings::baudRates(); }
    std::optional<ElectronicScaleListModel> selectedScale() const { return _selectedScale; }
    std::optional<QString> selectedPort() const { return _selectedPort; }
    std::optional<int> selectedBaudRate() const { return _selectedBaudRate; }
    QString selectedPortText() const { return _selectedPort.value_or(QString()); }
    QString selectedBaudRateText() const
    {
        return _selectedBaudRate ? QString::number(*_selectedBaudRate) : QString();
    }

    Q_INVOKABLE void close()
    {
        if (closeDialog)
            closeDialog();
    }

    // Opens the connection dialog and closes this one (set by the dialog's entry).
    std::function<void(ElectronicScaleListModel)> openConnect;
    std::function<void()> closeDialog;

Q_SIGNALS:
    void refreshed();

private:
    bool _isScaleOn = false;
    bool _isContinuousOn = false;
    QList<ElectronicScaleListModel> _scaleTypes;
    QStringList _ports;
    std::optional<ElectronicScaleListModel> _selectedScale;
    std::optional<QString> _selectedPort;
    std::optional<int> _selectedBaudRate = 9600;
};
