#pragma once

#include "pub/entity/print/usb_list_entity.h"

#include <QList>
#include <QObject>
#include <QStringList>

// What the device settings controller found: the USB scales and, for each, its name as shown
// (product name, a blank, maker). Both empty until the controller has asked, and on this platform
// after it asked.
class PhysicsDevicesState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList deviceNames READ deviceNames NOTIFY changed)
public:
    explicit PhysicsDevicesState(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    const QList<USBListEntity> &devices() const { return _devices; }
    QStringList deviceNames() const { return _deviceNames; }
    // Keeps `devices` and their names, then tells the views.
    void setDevices(QList<USBListEntity> devices);

    // A device's shown name: its product name, a blank, its maker.
    static QString deviceName(const USBListEntity &device);

Q_SIGNALS:
    void changed();

private:
    QList<USBListEntity> _devices;
    QStringList _deviceNames;
};
