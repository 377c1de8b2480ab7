#pragma once

#include "module/peripheral/serial/serial_device_model.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The price display settings dialog: the switch, the brand, port and baud rate, a test amount the
// user confirms before the choice is saved.
class DigitalDisplaySetupMainLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDisplayOn READ isDisplayOn NOTIFY refreshed)
    Q_PROPERTY(QVariantList displayBrands READ displayBrandsForView NOTIFY refreshed)
    Q_PROPERTY(QStringList ports READ ports NOTIFY refreshed)
    Q_PROPERTY(QStringList baudRates READ baudRates CONSTANT)
    Q_PROPERTY(QString selectedPort READ selectedPortText NOTIFY refreshed)
    Q_PROPERTY(QString selectedBaudRate READ selectedBaudRateText NOTIFY refreshed)
    Q_PROPERTY(bool isTested READ isTested NOTIFY refreshed)
public:
    explicit DigitalDisplaySetupMainLogic(QObject *parent = nullptr);

    void onInit();
    void getLocalDevice();
    Q_INVOKABLE void digitalDisplayItemClicked(int index);
    void defaultCom();
    void defaultBaudRate();
    Q_INVOKABLE void changeSelectCOM(int index);
    Q_INVOKABLE void changeSelectBaudRate(int index);
    Q_INVOKABLE void setBaudRateValue(const QString &text);
    Q_INVOKABLE void changeDigitalDisplaySwitch(bool on);
    Q_INVOKABLE void digitalDisplayShowTest();
    QCoro::Task<bool> saveDigitalDisplayModel(DigitalDisplayModel display);
    // The confirm button: with the switch off the dialog closes; with it on the checks, then saving.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void closeDigitalDisplayConnect();
    Q_INVOKABLE void closeDialogNow()
    {
        if (closeDialog)
            closeDialog();
    }

    bool isDisplayOn() const { return _isDisplayOn; }
    QVariantList displayBrandsForView() const;
    QStringList ports() const { return _ports; }
    QStringList baudRates() const { return SerialDeviceSettings::baudRates(); }
    QString selectedPortText() const { return _selectedPort.value_or(QString()); }
    QString selectedBaudRateText() const
    {
        return _selectedBaudRate ? QString::number(*_selectedBaudRate) : QString();
    }
    bool isTested() const { return _isTested; }
    std::optional<DigitalDisplayModel> selectedDisplay() const { return _selectedDisplay; }

    // Closes the settings dialog (set by the dialog's entry).
    std::function<void()> closeDialog;
    // Asks whether the test amount shows correctly: true "correct", false "wrong" (the shared
    // yes/no dialog by default).
    std::function<QCoro::Task<bool>()> askShownCorrectly;

Q_SIGNALS:
    void refreshed();

private:
    QCoro::Task<> _showTest();
    QCoro::Task<> _confirm();

    bool _isDisplayOn = false;
    QList<DigitalDisplayModel> _displayBrands;
    QStringList _ports;
    std::optional<DigitalDisplayModel> _selectedDisplay;
    std::optional<QString> _selectedPort;
    std::optional<int> _selectedBaudRate = 2400;
    bool _isTested = false;
};
