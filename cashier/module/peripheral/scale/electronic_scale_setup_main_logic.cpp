#include "module/peripheral/scale/electronic_scale_setup_main_logic.h"

#include "intl/messages.h"
#include "module/peripheral/peripheral_device_names.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/serial/serial_port_names.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "utils/app_toast.h"

namespace {
const QString kTakenMark = QStringLiteral("(已被");

ElectronicScaleListModel scaleType(const char *type, const char *key)
{
    return ElectronicScaleListModel{Messages::text(QString::fromLatin1(key)), QString::fromLatin1(type), false,
                                    std::nullopt, std::nullopt};
}
} // namespace

ElectronicScaleSetupMainLogic::ElectronicScaleSetupMainLogic(QObject *parent)
    : QObject(parent)
{
    _scaleTypes = {scaleType("1", "electronic_scale_device_acs"), scaleType("2", "electronic_scale_device_aclas"),
                   scaleType("3", "electronic_scale_device_other")};
    _ports = SerialPortNames::all();
}

void ElectronicScaleSetupMainLogic::onInit()
{
    _isScaleOn = SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), false).value_or(false);
    _isContinuousOn =
        SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
    ElectronicScaleWeightProvider::instance();
    const std::optional<DigitalDisplayModel> display = SerialDeviceSettings::readSaved(
        QString::fromLatin1(SpKeys::digitalDisplaySaveKey), QStringLiteral("getLocalSaveDigitalDisplayModel:"));
    if (display && display->com && !display->com->isEmpty()) {
        const qsizetype at = _ports.indexOf(*display->com);
        if (at >= 0)
            _ports[at] = *display->com + QStringLiteral("(已被数字客显占用)");
    }
    getLocalDevice();
}

void ElectronicScaleSetupMainLogic::getLocalDevice()
{
    std::optional<ElectronicScaleListModel> saved = SerialDeviceSettings::readSaved(
        QString::fromLatin1(SpKeys::electronicScaleSaveKey), QStringLiteral("getLocalSaveElectronicScaleModel:"));
    if (saved) {
        saved->select = true;
        _selectedScale = saved;
        _selectedPort = saved->com;
        _selectedBaudRate = SerialDeviceSettings::baudRateNumber(saved->baudRate, 0);
        for (ElectronicScaleListModel &t : _scaleTypes)
            t.select = t.type == saved->type;
        Q_EMIT refreshed();
        return;
    }
    if (ElectronicScaleWeightProvider::instance().availablePorts().isEmpty()) {
        Q_EMIT refreshed();
        return;
    }
    ElectronicScaleListModel generic = scaleType("3", "electronic_scale_device_other");
    generic.select = true;
    // The rate shown and the rate "next" uses are the same: 9600.
    generic.baudRate = QStringLiteral("9600");
    _selectedScale = generic;
    _selectedPort.reset();
    _selectedBaudRate = 9600;
    for (ElectronicScaleListModel &t : _scaleTypes) {
        t.select = t.type == generic.type;
        if (t.select)
            t.baudRate = QStringLiteral("9600");
    }
    Q_EMIT refreshed();
}

QVariantList ElectronicScaleSetupMainLogic::scaleTypesForView() const
{
    QVariantList list;
    for (const ElectronicScaleListModel &t : _scaleTypes)
        list << t.toMap();
    return list;
}

void ElectronicScaleSetupMainLogic::electronicScaleItemClicked(int index)
{
    if (index < 0 || index >= _scaleTypes.size())
        return;
    for (ElectronicScaleListModel &t : _scaleTypes)
        t.select = false;
    _scaleTypes[index].select = true;
    _selectedScale = _scaleTypes[index];
    defaultCom();
    defaultBaudRate();
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::defaultCom()
{
    _selectedPort.reset();
    if (_selectedScale)
        _selectedScale->com.reset();
}

void ElectronicScaleSetupMainLogic::defaultBaudRate()
{
    const QString rate = SerialDeviceSettings::baudRates().at(2);
    _selectedBaudRate = rate.toInt();
    if (_selectedScale)
        _selectedScale->baudRate = rate;
}

void ElectronicScaleSetupMainLogic::changeSelectCOM(int index)
{
    if (index < 0 || index >= _ports.size() || _ports[index].contains(kTakenMark))
        return;
    const QString port = _ports[index];
    if (_selectedPort != port) {
        _selectedPort = port;
        if (_selectedScale)
            _selectedScale->com = port;
    }
    setComValue(port);
}

void ElectronicScaleSetupMainLogic::setComValue(const QString &text)
{
    if (text.contains(kTakenMark))
        return;
    _selectedPort = text;
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::changeSelectBaudRate(int index)
{
    const QStringList &rates = SerialDeviceSettings::baudRates();
    if (index < 0 || index >= rates.size())
        return;
    const int rate = rates[index].toInt();
    if (_selectedBaudRate != rate) {
        _selectedBaudRate = rate;
        if (_selectedScale)
            _selectedScale->baudRate = rates[index];
    }
    setBaudRateValue(rates[index]);
}

void ElectronicScaleSetupMainLogic::setBaudRateValue(const QString &text)
{
    _selectedBaudRate = SerialDeviceSettings::baudRateNumber(text, 0);
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::changeElectronicScaleSwitch(bool on)
{
    _isScaleOn = on;
    SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), on);
    if (!on) {
        SpManager::remove(QString::fromLatin1(SpKeys::electronicScaleSaveKey));
        PeripheralDeviceNames::instance().electronicScaleName = QString();
    }
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::changeContinuousWeighSwitch(bool on)
{
    _isContinuousOn = on;
    SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), on);
    if (on)
        ContinuousWeighProvider::instance().reset();
    Q_EMIT refreshed();
}

bool ElectronicScaleSetupMainLogic::confirm()
{
    if (!_isScaleOn) {
        close();
        return true;
    }
    if (!_selectedScale) {
        AppToast::showToast(Messages::text(QStringLiteral("electronic_scale_setup_select_tips")));
        return false;
    }
    if (!_selectedScale->com || _selectedScale->com->isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("digital_display_setup_select_com_tips")));
        return false;
    }
    if (!_selectedScale->baudRate || _selectedScale->baudRate->isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("digital_display_setup_select_baudRate_tips")));
        return false;
    }
    if (openConnect)
        openConnect(*_selectedScale);
    return false;
}
