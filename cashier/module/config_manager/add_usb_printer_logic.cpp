#include "module/config_manager/add_usb_printer_logic.h"

#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "net/repository/print_api.h"
#include "pub/constants/app_edition.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/usb/usb_interface.h"
#include "pub/service/cache_service.h"
#include "utils/app_toast.h"
#include "utils/json_guard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVariantMap>

#include <memory>

AddUsbPrinterLogic::AddUsbPrinterLogic(QObject *parent) : PrinterPageLogic(parent) {}

QVariantList AddUsbPrinterLogic::devices() const
{
    QVariantList out;
    for (const USBListEntity &d : _usb.devices) {
        out << d.name.value_or(QString());
    }
    return out;
}

void AddUsbPrinterLogic::initWith(std::optional<PrintInfo> info)
{
    if (info) {
        _usb.vendorId = info->vendorId;
        _usb.productId = info->productId;
        _usb.windowsPrintId = info->windowsPrintId;
        _usb.deviceSn = info->deviceSn.value_or(QString());
    }
    PrinterPageLogic::initWith(std::move(info));
}

QList<USBListEntity> AddUsbPrinterLogic::listedDevices(const QList<QVariantMap> &descriptions)
{
    // The shipped edition lists every printer the channel reports (no edition filter applies).
    static_assert(!AppEdition::isPelkan, "the Pelkan edition's USB filter is not built");
    QList<USBListEntity> kept;
    for (const QVariantMap &description : descriptions) {
        const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(description)).toJson(QJsonDocument::Compact);
        const auto entity = CacheService::generateUSBListEntity(JsonGuard::parseOrDiscarded(text.toStdString()));
        if (!entity)
            continue;
        if (entity->vendorId.value_or(QString()) == excludedVendorId
            || entity->productId.value_or(QString()) == excludedProductId)
            continue;
        kept << *entity;
    }
    return kept;
}

// The guide asks while its loader builds it: the device list, read at once from the system, would
// change the page state inside that build (a binding loop on the loader), so it is read on the next
// turn of the event loop.
void AddUsbPrinterLogic::loadDevices()
{
    QTimer::singleShot(0, this, [this] { refreshDevices(); });
}

QCoro::Task<> AddUsbPrinterLogic::refreshDevices()
{
    QPointer<AddUsbPrinterLogic> self(this);
    const std::unique_ptr<EscPosUsbPrinter> printer(EscPosUsbPrinter::build());
    const QList<QVariantMap> descriptions = co_await printer->getUSBDeviceList();
    if (!self)
        co_return;
    QList<USBListEntity> kept = listedDevices(descriptions);
    CacheService::instance().reSetUsbPrinters(kept);
    if (kept.isEmpty())
        co_return;
    if (self->_usb.nothingChosen())
        self->switchUSBListEntity(kept.first(), false);
    kept.first().isSelect = true;
    self->_usb.devices = kept;
    Q_EMIT self->devicesChanged();
    self->refresh(QStringLiteral("USBList"));
}

void AddUsbPrinterLogic::switchUSBListEntity(const USBListEntity &device, bool isUpdate)
{
    _usb.vendorId = device.vendorId;
    _usb.productId = device.productId;
    _usb.deviceSn = device.deviceSn;
    _usb.windowsPrintId = device.name;
    if (isUpdate)
        refresh(QStringLiteral("USBList"));
}

void AddUsbPrinterLogic::chooseDevice(int index)
{
    if (index < 0 || index >= _usb.devices.size())
        return;
    const USBListEntity &device = _usb.devices.at(index);
    if (_usb.windowsPrintId && device.name == _usb.windowsPrintId)
        return; // the chosen card stays chosen
    switchUSBListEntity(device);
}

bool AddUsbPrinterLogic::isUsbPrinterAdded() const
{
    if (!PrintManagerLogic::isRegistered())
        return false;
    const QString usb = PrinterCodes::code(PrinterConnectType::usb);
    const QString name = _usb.windowsPrintId.value_or(QString());
    // Only a USB printer with a name can be the same device: an unnamed printer of another kind
    // never blocks one.
    for (const PrintInfo &p : PrintManagerLogic::to()->printers())
        if (p.connectType.value_or(QString()) == usb && !p.windowsPrintId.value_or(QString()).isEmpty()
            && p.windowsPrintId.value_or(QString()) == name)
            return true;
    return false;
}

void AddUsbPrinterLogic::nextFromGuide()
{
    if (!_usb.vendorId || !_usb.productId) {
        AppToast::showToast(Messages::text("print_selectAUsbPrinterDeviceToast"));
        return;
    }
    if (isUsbPrinterAdded()) {
        AppToast::showToast(Messages::text("print_UsbPrinterHasBeenAdded"));
        return;
    }
    nextPage();
}

void AddUsbPrinterLogic::release()
{
    releaseForm();
    _usb = AddUsbPrinterState();
    Q_EMIT devicesChanged();
    refresh(QStringLiteral("page"));
}

PrinterTestParameter AddUsbPrinterLogic::testParameter() const
{
    PrinterTestParameter p = _form.testParameter(PrinterConnectType::usb);
    p.vendorId = _usb.vendorId.value_or(QString());
    p.productId = _usb.productId.value_or(QString());
    p.windowsPrintName = _usb.windowsPrintId.value_or(QString());
    p.deviceSn = _usb.deviceSn;
    return p;
}

QCoro::Task<bool> AddUsbPrinterLogic::addRequest()
{
    PrintApi::AddPrinterOptions options;
    options.vendorId = _usb.vendorId.value_or(QString());
    options.productId = _usb.productId.value_or(QString());
    options.windowsPrintId = _usb.windowsPrintId.value_or(QString());
    _form.fillLayout(options);
    const QString connect = PrinterCodes::code(PrinterConnectType::usb);
    const QString printType = PrinterCodes::code(_form.deviceType);
    const QString brand = PrinterCodes::code(_form.brandType);
    const QString width = PrinterCodes::code(_form.paperWidth());
    const QString model = QStringLiteral("usb");
    const QStringList stalls = _form.stallIds();
    co_return co_await PrintApi::instance().addPrinter(_form.printerName, connect, printType, brand, model,
                                                        width, _usb.deviceSn, stalls, options);
}

QCoro::Task<bool> AddUsbPrinterLogic::updateRequest()
{
    const PrintInfo record = _form.printInfo.value_or(PrintInfo());
    PrintApi::UpdatePrinterOptions options;
    options.deviceIp = std::nullopt;
    options.deviceKey = std::nullopt;
    options.vendorId = _usb.vendorId.value_or(QString());
    options.productId = _usb.productId.value_or(QString());
    options.windowsPrintId = _usb.windowsPrintId.value_or(QString());
    _form.fillLayout(options);
    const std::optional<QString> name = _form.printerName;
    const std::optional<QString> deviceId = record.deviceId.value_or(QString());
    const std::optional<QString> printType = PrinterCodes::code(_form.deviceType);
    const std::optional<QString> brand = PrinterCodes::code(_form.brandType);
    const std::optional<QString> width = PrinterCodes::code(_form.paperWidth());
    const std::optional<QString> sn = _usb.deviceSn;
    const std::optional<QString> connect = PrinterCodes::code(PrinterConnectType::usb);
    const QStringList stalls = _form.stallIds();
    co_return co_await PrintApi::instance().updatePrintDevice(name, deviceId, printType, brand,
                                                               record.deviceModel, width, sn, record.status,
                                                               record.connectStatus, connect, stalls, options);
}

#include "moc_add_usb_printer_logic.cpp"
