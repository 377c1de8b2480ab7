#pragma once

#include "module/config_manager/printer_page_logic.h"
#include "pub/entity/print/usb_list_entity.h"

#include <QVariantList>

// The USB device of the USB printer dialog: the one chosen from the listing, or the edited
// printer's, which an edit cannot change.
struct AddUsbPrinterState {
    std::optional<QString> vendorId;
    std::optional<QString> productId;
    QString deviceSn;
    // The name under which the system knows the printer; it names the printer, never a path.
    std::optional<QString> windowsPrintId;
    // The USB printers listed by the guide, in the order found.
    QList<USBListEntity> devices;

    bool nothingChosen() const { return !vendorId && !productId && !windowsPrintId; }
};

// The USB printer dialog (guide 0, settings 1, stalls 2): one controller per opening.
class AddUsbPrinterLogic : public PrinterPageLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of its printer page")
    // UsbPrinterListItem: the names, in the order found; new only when the list is read again, so
    // that a choice never rebuilds the cards.
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    // The chosen device's name.
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY changed)
public:
    // Devices the listing never offers (the register's own hardware).
    static constexpr QLatin1StringView excludedVendorId{"1305"};
    static constexpr QLatin1StringView excludedProductId{"8211"};

    explicit AddUsbPrinterLogic(QObject *parent = nullptr);

    const AddUsbPrinterState &usb() const { return _usb; }
    QVariantList devices() const;
    QString chosenName() const { return _usb.windowsPrintId.value_or(QString()); }

    void initWith(std::optional<PrintInfo> info) override;
    // Reads the USB printers of this machine (each time the guide shows): the register's own left
    // out, the cache's set replaced, the first chosen while nothing is.
    Q_INVOKABLE void loadDevices();
    QCoro::Task<> refreshDevices();
    // The devices kept from a listing, in order.
    static QList<USBListEntity> listedDevices(const QList<QVariantMap> &descriptions);
    void switchUSBListEntity(const USBListEntity &device, bool isUpdate = true);
    Q_INVOKABLE void chooseDevice(int index);
    bool isUsbPrinterAdded() const;
    // The guide's next: a device must be chosen and not be added already.
    Q_INVOKABLE void nextFromGuide();
    // Empties the form when the page goes (the name and layout choices stay).
    Q_INVOKABLE void release();

Q_SIGNALS:
    void devicesChanged();

protected:
    PrinterTestParameter testParameter() const override;
    QCoro::Task<bool> addRequest() override;
    QCoro::Task<bool> updateRequest() override;

private:
    AddUsbPrinterState _usb;
};
