#pragma once

#include "pub/printer/blu/bluetooth_printer_port.h"

#include <QFuture>
#include <QPromise>
#include <QCoro/QCoroFuture>

#include <memory>

// A Bluetooth adapter for the add-printer pages: its paired devices, and what a scan reports
// (blank names and repeated addresses as a real scan has them). A held scan ends only when the
// test ends it, so a page can be seen while it is scanning. Connecting and writing take the bytes.
class FakeBluetoothScanPort final : public BluetoothPrinterPort {
public:
    QList<BluetoothDevice> paired;
    QList<BluetoothDevice> discovered;
    bool holdScan = false;
    int scans = 0;
    QList<QByteArray> written;

    // Ends the scan that is held (the next one is held again while holdScan is set).
    void endScan()
    {
        if (!_gate)
            return;
        auto gate = std::move(_gate);
        gate->finish();
    }
    bool scanHeld() const { return bool(_gate); }

    QCoro::Task<bool> isOn() override { co_return true; }
    QCoro::Task<> disconnect() override { co_return; }
    QCoro::Task<bool> connect(QString) override { co_return true; }
    QCoro::Task<bool> write(QByteArray bytes) override
    {
        written << bytes;
        co_return true;
    }
    QCoro::Task<QList<BluetoothDevice>> pairedDevices() override { co_return paired; }
    QCoro::Task<QList<BluetoothDevice>> discoverDevices(int) override
    {
        ++scans;
        if (holdScan) {
            _gate = std::make_unique<QPromise<void>>();
            _gate->start();
            QFuture<void> ended = _gate->future();
            co_await ended;
        }
        co_return discovered;
    }
    void requestEnable() override {}

private:
    std::unique_ptr<QPromise<void>> _gate;
};
