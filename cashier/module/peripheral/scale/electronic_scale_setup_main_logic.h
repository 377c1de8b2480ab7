#pragma once

#include "module/peripheral/serial/serial_device_setup_logic.h"

// The scale setup dialog: the two switches, the scale type, port and baud rate. "Next" opens the
// connection dialog, which saves the scale once it read a weight.
class ElectronicScaleSetupMainLogic : public SerialDeviceSetupLogic {
    Q_OBJECT
    Q_PROPERTY(bool isScaleOn READ isScaleOn NOTIFY refreshed)
    Q_PROPERTY(bool isContinuousOn READ isContinuousOn NOTIFY refreshed)
    Q_PROPERTY(QVariantList scaleTypes READ entriesForView NOTIFY refreshed)
public:
    explicit ElectronicScaleSetupMainLogic(QObject *parent = nullptr);

    void onInit();
    void getLocalDevice();
    Q_INVOKABLE void electronicScaleItemClicked(int index);
    Q_INVOKABLE void setComValue(const QString &text);
    void defaultCom();
    void defaultBaudRate();
    Q_INVOKABLE void changeElectronicScaleSwitch(bool on);
    Q_INVOKABLE void changeContinuousWeighSwitch(bool on);
    // The second button: with the switch off it closes the dialog; with it on, the checks in
    // order (each refusal a toast), then the connection dialog for selectedScale.
    Q_INVOKABLE void confirm();

    bool isScaleOn() const { return _isScaleOn; }
    bool isContinuousOn() const { return _isContinuousOn; }
    const QList<ElectronicScaleListModel> &scaleTypes() const { return _entries; }
    std::optional<ElectronicScaleListModel> selectedScale() const { return _selected; }

    // Opens the connection dialog (set by the dialog's entry).
    std::function<void(ElectronicScaleListModel)> openConnect;

private:
    bool _isScaleOn = false;
    bool _isContinuousOn = false;
};
