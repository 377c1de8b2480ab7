#pragma once

#include "module/peripheral/serial/serial_device_setup_logic.h"

#include <QCoro/QCoroTask>

// The price display settings dialog: the switch, the brand, port and baud rate, a test amount the
// user confirms before the choice is saved.
class DigitalDisplaySetupMainLogic : public SerialDeviceSetupLogic {
    Q_OBJECT
    Q_PROPERTY(bool isDisplayOn READ isDisplayOn NOTIFY refreshed)
    Q_PROPERTY(QVariantList displayBrands READ entriesForView NOTIFY refreshed)
    Q_PROPERTY(bool isTested READ isTested NOTIFY refreshed)
public:
    explicit DigitalDisplaySetupMainLogic(QObject *parent = nullptr);

    void onInit();
    void getLocalDevice();
    Q_INVOKABLE void digitalDisplayItemClicked(int index);
    void defaultCom();
    void defaultBaudRate();
    Q_INVOKABLE void changeDigitalDisplaySwitch(bool on);
    Q_INVOKABLE void digitalDisplayShowTest();
    QCoro::Task<bool> saveDigitalDisplayModel(DigitalDisplayModel display);
    // The confirm button: with the switch off the dialog closes; with it on the checks, then saving.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void closeDigitalDisplayConnect();

    bool isDisplayOn() const { return _isDisplayOn; }
    bool isTested() const { return _isTested; }
    std::optional<DigitalDisplayModel> selectedDisplay() const { return _selected; }

    // Asks whether the test amount shows correctly: true "correct", false "wrong" (the shared
    // yes/no dialog by default).
    std::function<QCoro::Task<bool>()> askShownCorrectly;

private:
    void choiceChanged() override { _isTested = false; }
    QCoro::Task<> _showTest();
    QCoro::Task<> _confirm();
    QCoro::Task<> _saveAndClose(DigitalDisplayModel display);

    bool _isDisplayOn = false;
    bool _isTested = false;
};
