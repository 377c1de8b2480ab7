#pragma once

#include "utils/seam_entry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

// A paired Bluetooth device as the port lists it.
struct BluetoothDevice {
    QString name;
    QString address;
    bool operator==(const BluetoothDevice &) const = default;
};

// The Bluetooth thermal-printer interface: whether Bluetooth is on, connect to a printer by its
// MAC address, write bytes, the paired devices. One printer is connected at a time.
class BluetoothPrinterPort {
public:
    virtual ~BluetoothPrinterPort() = default;

    virtual QCoro::Task<bool> isOn() = 0;
    virtual QCoro::Task<> disconnect() = 0;
    // True when the printer is connected and writable.
    virtual QCoro::Task<bool> connect(QString address) = 0;
    // True when every byte was sent; on failure the port disconnects.
    virtual QCoro::Task<bool> write(QByteArray bytes) = 0;
    virtual QCoro::Task<QList<BluetoothDevice>> pairedDevices() = 0;
    // The devices a low-energy scan of `discoveryMs` finds nearby, as reported (names may be
    // blank, an address may come twice). A port that cannot scan finds none.
    virtual QCoro::Task<QList<BluetoothDevice>> discoverDevices(int discoveryMs)
    {
        Q_UNUSED(discoveryMs)
        co_return QList<BluetoothDevice>{};
    }
    // "Go enable": asks the system to switch Bluetooth on.
    virtual void requestEnable() = 0;

    // The installed port; until one is installed Bluetooth counts as off (logged once).
    static BluetoothPrinterPort &instance();
    // nullptr restores the default. The caller keeps ownership.
    static void install(BluetoothPrinterPort *port);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};

// The port of this machine: RFCOMM to the printer's serial-port service over BlueZ, through Qt
// Bluetooth when the program is built with it. Built without it, or on a machine without an
// adapter, Bluetooth answers "off" at once and nothing connects.
class QtBluetoothPrinterPort final : public BluetoothPrinterPort {
public:
    QtBluetoothPrinterPort();
    ~QtBluetoothPrinterPort() override;

    QCoro::Task<bool> isOn() override;
    QCoro::Task<> disconnect() override;
    QCoro::Task<bool> connect(QString address) override;
    QCoro::Task<bool> write(QByteArray bytes) override;
    QCoro::Task<QList<BluetoothDevice>> pairedDevices() override;
    QCoro::Task<QList<BluetoothDevice>> discoverDevices(int discoveryMs) override;
    void requestEnable() override;

    // Whether the program was built with Qt Bluetooth.
    static bool available();

    static constexpr int connectTimeoutMs = 10000;
    static constexpr int writeTimeoutMs = 20000;

private:
    struct Impl;
    Impl *_impl;
};
