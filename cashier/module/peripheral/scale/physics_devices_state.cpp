/*
 * Keeps a device list and a parallel list of display names, rebuilt together so that an index
 * means the same device in both when changed is emitted.
 */
#include "module/peripheral/scale/physics_devices_state.h"

void PhysicsDevicesState::setDevices(QList<USBListEntity> devices)
{
    _devices = std::move(devices);
    _deviceNames.clear();
    for (const USBListEntity &device : std::as_const(_devices))
        _deviceNames << deviceName(device);
    Q_EMIT changed();
}

QString PhysicsDevicesState::deviceName(const USBListEntity &device)
{
    return device.productName.value_or(QString()) + QLatin1Char(' ') + device.manufacturer.value_or(QString());
}

#include "moc_physics_devices_state.cpp"
