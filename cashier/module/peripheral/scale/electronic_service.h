#pragma once

#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

// The device service of another platform's scale drivers ("sp_electronic_type": "daHua", "aoJia"
// or "other"). On this platform it finds no devices and connects to nothing; the scale is reached
// through ElectronicScaleWeightProvider.
class ElectronicService {
public:
    static ElectronicService &instance();
    // The stored driver type, "daHua" when none is stored.
    QString electronicType() const;
    // The names (product name, space, manufacturer) of the devices found: none on this platform.
    QStringList deviceList() const { return {}; }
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
