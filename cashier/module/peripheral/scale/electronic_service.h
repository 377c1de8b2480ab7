#pragma once

#include "pub/entity/print/usb_list_entity.h"

#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

// The device service of another platform's scale drivers ("sp_electronic_type": "daHua", "aoJia"
// or "other"). On this platform it finds no devices and connects to nothing; the scale is reached
// through ElectronicScaleWeightProvider.
class ElectronicService {
public:
    static ElectronicService &instance();
    // The stored driver type, "daHua" when none is stored.
    QString electronicType() const;
    // The USB scales found: none on this platform.
    QList<USBListEntity> deviceList() const { return {}; }
    // "aoJia" answers false; the other types do nothing and answer false as well.
    QCoro::Task<bool> connect();

    // Two flags of the old driver's state manager; nothing reads them.
    struct ElecScaleStateManager {
        bool isConnected = false;
        bool isWeighing = false;
    } stateManager;

private:
    ElectronicService() = default;
};
