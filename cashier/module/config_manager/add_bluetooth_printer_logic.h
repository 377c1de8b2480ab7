#pragma once

#include "module/config_manager/printer_page_logic.h"
#include "pub/printer/blu/bluetooth_printer_port.h"

#include <QVariantList>

// One device the Bluetooth scan found.
struct BluListEntity {
    QString name;
    QString macAddress;
    bool isSelect = false;

    static BluListEntity fromBluetoothInfo(const BluetoothDevice &device) { return {device.name, device.address, false}; }
    // "name", "macAddress", "isSelect", in this order.
    entity::Json toJson() const;
};

// The Bluetooth side of the Bluetooth printer dialog: the devices of the last scan, the one chosen
// and the address kept from it or from the edited printer.
struct AddBluetoothPrinterState {
    QList<BluListEntity> bluList;
    std::optional<BluListEntity> selectedBluPrinter;
    bool isScanning = false;
    QString macAddress;
};

// The Bluetooth printer dialog (scan 0, settings 1, stalls 2): one controller per opening.
class AddBluetoothPrinterLogic : public PrinterPageLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of its printer page")
    // A card each: name, address; new only when a scan replaced the list, so that a choice never
    // rebuilds the cards.
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    // The position of the chosen card in the list; -1 for none.
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY changed)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY changed)
    // The address shown on the settings page.
    Q_PROPERTY(QString shownAddress READ shownAddress NOTIFY changed)
public:

    explicit AddBluetoothPrinterLogic(QObject *parent = nullptr);

    const AddBluetoothPrinterState &blu() const { return _blu; }
    QVariantList devices() const;
    bool isScanning() const { return _blu.isScanning; }
    int chosenIndex() const;
    QString shownAddress() const;

    void initWith(std::optional<PrintInfo> info) override;
    // Scans again: the list empties, the permission is asked, the devices found replace the list.
    Q_INVOKABLE void refreshBluDevices();
    // The first scan, when the scan step first shows.
    Q_INVOKABLE void scanOnce();
    QCoro::Task<> scan();
    // Chooses the card at `index`, its name filling the printer name.
    Q_INVOKABLE void changeSelectedBluPrinter(int index);
    bool isBluetoothPrinterAdded() const;
    Q_INVOKABLE void nextFromScan();
    Q_INVOKABLE void release();

Q_SIGNALS:
    void devicesChanged();

protected:
    bool canFinish() override;
    PrinterTestParameter testParameter() const override;
    QCoro::Task<bool> addRequest() override;
    QCoro::Task<bool> updateRequest() override;

private:
    QString address() const;
    AddBluetoothPrinterState _blu;
    bool _scanned = false;
};
