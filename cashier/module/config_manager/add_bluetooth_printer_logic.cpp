/*
 * Runs the Bluetooth printer dialog from scan to saved printer. A scan fills the device list
 * through callbacks, a choice copies the device into the selected printer and its name into the
 * form, and the duplicate check compares that address with the printers already added. The add and
 * update requests then join the form with the chosen device, and an edited printer keeps its
 * stored address unless a new device is chosen. The form and the paging come from the base class.
 */
#include "module/config_manager/add_bluetooth_printer_logic.h"

#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "net/repository/print_api.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "utils/app_toast.h"

#include <QPointer>
#include <QVariantMap>

entity::Json BluListEntity::toJson() const
{
    entity::Json j = entity::Json::object();
    j["name"] = name.toStdString();
    j["macAddress"] = macAddress.toStdString();
    j["isSelect"] = isSelect;
    return j;
}

AddBluetoothPrinterLogic::AddBluetoothPrinterLogic(QObject *parent) : PrinterPageLogic(parent) {}

// The selection mark is left out on purpose: views take it from chosenIndex, and changing the
// choice does not emit devicesChanged.
QVariantList AddBluetoothPrinterLogic::devices() const
{
    QVariantList out;
    for (const BluListEntity &d : _blu.bluList)
        out << QVariantMap{{QStringLiteral("name"), d.name}, {QStringLiteral("address"), d.macAddress}};
    return out;
}

int AddBluetoothPrinterLogic::chosenIndex() const
{
    for (int i = 0; i < _blu.bluList.size(); ++i)
        if (_blu.bluList.at(i).isSelect)
            return i;
    return -1;
}

QString AddBluetoothPrinterLogic::shownAddress() const
{
    // A fresh choice wins over the edited record. The IP is used only when the serial number is
    // absent; one that is present but empty is shown as it is.
    if (_blu.selectedBluPrinter)
        return _blu.selectedBluPrinter->macAddress;
    if (_form.printInfo)
        return _form.printInfo->deviceSn.value_or(_form.printInfo->deviceIp.value_or(QString()));
    return QString();
}

void AddBluetoothPrinterLogic::initWith(std::optional<PrintInfo> info)
{
    // Read before the base call below, which moves the record away.
    if (info)
        _blu.macAddress = info->deviceSn.value_or(info->deviceIp.value_or(QString()));
    PrinterPageLogic::initWith(std::move(info));
    if (_form.isEdit)
        _form.printerName = _form.nameText;
}

// The task is not awaited: the scan starts at once and goes on by itself, reporting through
// signals.
void AddBluetoothPrinterLogic::refreshBluDevices() { scan(); }

void AddBluetoothPrinterLogic::scanOnce()
{
    if (_scanned)
        return;
    // Set before the scan starts, so showing the step again during the scan does not start a
    // second one. A refresh by hand does not look at this flag.
    _scanned = true;
    scan();
}

QCoro::Task<> AddBluetoothPrinterLogic::scan()
{
    // The search can outlast the dialog; this pointer turns null when the controller is destroyed,
    // and both callbacks check it first.
    QPointer<AddBluetoothPrinterLogic> self(this);
    _blu.bluList.clear();
    Q_EMIT devicesChanged();
    _blu.isScanning = true;
    refresh(QStringLiteral("bluList"));
    // Without the permission the list stays empty and the scanning flag is taken back, or the page
    // would show a scan that never ends.
    if (!BluetoothPermissions::requestBluetoothPermissions()) {
        _blu.isScanning = false;
        refresh(QStringLiteral("bluList"));
        co_return;
    }
    // Named before the co_await: g++ 12 mishandles capturing lambdas in an awaited call's arguments.
    std::function<void(QList<BluetoothDevice>)> onDevices = [self](QList<BluetoothDevice> found) {
        if (!self)
            return;
        // Built anew and put in place of the old list, so a second report does not add to the
        // first. New entries are unmarked: after a rescan chosenIndex is -1 although the earlier
        // selected printer is still kept.
        QList<BluListEntity> list;
        for (const BluetoothDevice &d : found)
            list << BluListEntity::fromBluetoothInfo(d);
        self->_blu.bluList = list;
        Q_EMIT self->devicesChanged();
        self->refresh(QStringLiteral("bluList"));
    };
    std::function<void()> onDone = [self] {
        if (!self)
            return;
        self->_blu.isScanning = false;
        self->refresh(QStringLiteral("bluList"));
    };
    // Lives in the coroutine frame and so stays alive until the awaited search has completed.
    BluPrinterService service;
    co_await service.searchBluetoothDevices(std::move(onDevices), std::move(onDone));
}

void AddBluetoothPrinterLogic::changeSelectedBluPrinter(int index)
{
    // A tap on the card already chosen does nothing, so a name the user typed since then is not
    // overwritten by the device name.
    if (index < 0 || index >= _blu.bluList.size() || _blu.bluList.at(index).isSelect)
        return;
    // Leaves exactly one mark: with three devices and index 1 the marks become false, true, false.
    for (int i = 0; i < _blu.bluList.size(); ++i)
        _blu.bluList[i].isSelect = i == index;
    _blu.selectedBluPrinter = _blu.bluList.at(index);
    _blu.macAddress = _blu.selectedBluPrinter->macAddress;
    _form.nameText = _blu.selectedBluPrinter->name;
    _form.printerName = _form.nameText;
    refresh(QStringLiteral("bluList"));
}

// The address to check for duplicates: the chosen device, else the one kept from the edited
// record, else empty.
QString AddBluetoothPrinterLogic::address() const
{
    return _blu.selectedBluPrinter ? _blu.selectedBluPrinter->macAddress : _blu.macAddress;
}

bool AddBluetoothPrinterLogic::isBluetoothPrinterAdded() const
{
    // Both sides are lowered, so "AA:0F" and "aa:0f" count as the same device. With no address or
    // no registered print manager there is nothing to compare, and the answer is no.
    const QString wanted = address().toLower();
    if (wanted.isEmpty() || !PrintManagerLogic::isRegistered())
        return false;
    const QString blue = PrinterCodes::code(PrinterConnectType::blue);
    const std::optional<QString> editedId = _form.printInfo ? _form.printInfo->deviceId : std::nullopt;
    for (const PrintInfo &p : PrintManagerLogic::to()->printers()) {
        // Without this an edited printer would find its own record and be refused. A new printer
        // has no id, so it is compared with the whole list.
        if (editedId && p.deviceId == editedId)
            continue; // the printer itself
        if (p.connectType.value_or(QString()) == blue && p.deviceSn.value_or(QString()).toLower() == wanted)
            return true;
    }
    return false;
}

void AddBluetoothPrinterLogic::nextFromScan()
{
    // An edited printer may go on without a new choice if its record has a serial number; an IP
    // alone is not enough here, although shownAddress would display it.
    const bool hasDevice = _blu.selectedBluPrinter
        || (_form.printInfo && !_form.printInfo->deviceSn.value_or(QString()).isEmpty());
    if (!hasDevice) {
        AppToast::showToast(Messages::text("print_selectABluetoothPrinterDeviceToast"));
        return;
    }
    if (isBluetoothPrinterAdded()) {
        AppToast::showToast(Messages::text("print_thisPrinterHasBeenAddedPleaseSwitchToAnotherPrinter"));
        return;
    }
    nextPage();
}

bool AddBluetoothPrinterLogic::canFinish()
{
    // Repeats the check of the scan step for a new printer, against the printer list as it is now.
    // An edited printer is not checked again at this point.
    if (!_form.printInfo && isBluetoothPrinterAdded()) {
        AppToast::showToast(Messages::text("print_thisPrinterHasBeenAddedPleaseSwitchToAnotherPrinter"));
        return false;
    }
    return true;
}

void AddBluetoothPrinterLogic::release()
{
    // The form goes first, then the Bluetooth state, and only then do the signals run, so that
    // views reading back find both already emptied.
    releaseForm();
    _blu = AddBluetoothPrinterState();
    Q_EMIT devicesChanged();
    refresh(QStringLiteral("page"));
}

PrinterTestParameter AddBluetoothPrinterLogic::testParameter() const
{
    PrinterTestParameter p = _form.testParameter(PrinterConnectType::blue);
    p.contentType = PrinterCodes::code(PrintContentType::text);
    // Tests the device that saving would store: the new choice, else the edited record's serial
    // number, else an empty one.
    p.deviceSn = _blu.selectedBluPrinter ? _blu.selectedBluPrinter->macAddress
                                         : (_form.printInfo ? _form.printInfo->deviceSn.value_or(QString()) : QString());
    return p;
}

QCoro::Task<bool> AddBluetoothPrinterLogic::addRequest()
{
    PrintApi::AddPrinterOptions options;
    // Comes before the content type is set, so that the text type stands whatever the layout
    // filled in.
    _form.fillLayout(options);
    // A Bluetooth printer prints text only.
    options.contentType = PrinterCodes::code(PrintContentType::text);
    const QString connect = PrinterCodes::code(PrinterConnectType::blue);
    const QString printType = PrinterCodes::code(_form.deviceType);
    const QString brand = PrinterCodes::code(_form.brandType);
    const QString width = PrinterCodes::code(_form.paperWidth());
    const QString model = QStringLiteral("blue");
    // The address serves as the serial number, which is also the field the duplicate check reads.
    const QString sn = _blu.selectedBluPrinter ? _blu.selectedBluPrinter->macAddress : QString();
    const QStringList stalls = _form.stallIds();
    co_return co_await PrintApi::instance().addPrinter(_form.printerName, connect, printType, brand, model,
                                                        width, sn, stalls, options);
}

QCoro::Task<bool> AddBluetoothPrinterLogic::updateRequest()
{
    // A copy, so the values sent do not depend on the form staying as it is during the request.
    const PrintInfo record = _form.printInfo.value_or(PrintInfo());
    PrintApi::UpdatePrinterOptions options;
    options.deviceIp = record.deviceIp;
    options.deviceKey = std::nullopt;
    _form.fillLayout(options);
    // A Bluetooth printer prints text only.
    options.contentType = PrinterCodes::code(PrintContentType::text);
    const std::optional<QString> name = _form.printerName;
    const std::optional<QString> deviceId = record.deviceId.value_or(QString());
    const std::optional<QString> printType = PrinterCodes::code(_form.deviceType);
    const std::optional<QString> brand = PrinterCodes::code(_form.brandType);
    const std::optional<QString> width = PrinterCodes::code(_form.paperWidth());
    // Choosing another device moves the printer to that address; otherwise the stored serial
    // number is sent back unchanged, as are the model, status and connection status.
    const std::optional<QString> sn = _blu.selectedBluPrinter ? std::optional<QString>(_blu.selectedBluPrinter->macAddress)
                                                              : record.deviceSn;
    const std::optional<QString> connect = PrinterCodes::code(PrinterConnectType::blue);
    const QStringList stalls = _form.stallIds();
    co_return co_await PrintApi::instance().updatePrintDevice(name, deviceId, printType, brand,
                                                               record.deviceModel, width, sn, record.status,
                                                               record.connectStatus, connect, stalls, options);
}

#include "moc_add_bluetooth_printer_logic.cpp"
