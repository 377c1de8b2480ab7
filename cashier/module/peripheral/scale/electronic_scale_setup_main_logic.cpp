/*
 * Fills the scale setup dialog from the stored settings and passes the finished choice to the
 * connection dialog. onInit reads the two switches and then restores the saved scale or falls back
 * to a default; later clicks and switches change that state and emit refreshed so the view reads
 * it again. The switches are stored at once, but the scale itself is not saved here: confirm only
 * checks the selection and calls openConnect.
 */
#include "module/peripheral/scale/electronic_scale_setup_main_logic.h"

#include "intl/messages.h"
#include "module/peripheral/peripheral_device_names.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "utils/app_toast.h"

// The list position is one less than the type id: index 2 is type "3", and getLocalDevice relies
// on that order.
ElectronicScaleSetupMainLogic::ElectronicScaleSetupMainLogic(QObject *parent)
    : SerialDeviceSetupLogic({entry("1", "electronic_scale_device_acs"), entry("2", "electronic_scale_device_aclas"),
                              entry("3", "electronic_scale_device_other")},
                             9600, parent)
{
}

void ElectronicScaleSetupMainLogic::onInit()
{
    _isScaleOn = SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), false).value_or(false);
    _isContinuousOn =
        SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
    ElectronicScaleWeightProvider::instance();
    markTakenPort(SpKeys::digitalDisplaySaveKey, QStringLiteral("(已被数字客显占用)"));
    getLocalDevice();
}

void ElectronicScaleSetupMainLogic::getLocalDevice()
{
    if (std::optional<ElectronicScaleListModel> saved = SerialDeviceSettings::readSaved(
            QString::fromLatin1(SpKeys::electronicScaleSaveKey), QStringLiteral("getLocalSaveElectronicScaleModel:"))) {
        applySaved(std::move(*saved));
    } else if (!ElectronicScaleWeightProvider::instance().availablePorts().isEmpty()) {
        // The generic scale, no port; the rate shown and the rate "next" uses are both 9600.
        selectEntry(2);
        _entries[2].baudRate = QStringLiteral("9600");
        _selected->baudRate = QStringLiteral("9600");
        _selectedPort.reset();
        _selectedBaudRate = 9600;
    }
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::electronicScaleItemClicked(int index)
{
    if (index < 0 || index >= _entries.size())
        return;
    // The entry is selected first because the two resets below write into _selected; in the other
    // order they would change the previous choice.
    selectEntry(index);
    defaultCom();
    defaultBaudRate();
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::defaultCom()
{
    _selectedPort.reset();
    if (_selected)
        _selected->com.reset();
}

void ElectronicScaleSetupMainLogic::defaultBaudRate()
{
    // at(2) needs a list of at least three rates.
    const QString rate = SerialDeviceSettings::baudRates().at(2);
    _selectedBaudRate = rate.toInt();
    if (_selected)
        _selected->baudRate = rate;
}

void ElectronicScaleSetupMainLogic::setComValue(const QString &text)
{
    // This is the start of the mark onInit gives a port in use, so the two texts must stay in
    // step.
    if (text.contains(QStringLiteral("(已被")))
        return;
    _selectedPort = text;
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::changeElectronicScaleSwitch(bool on)
{
    _isScaleOn = on;
    SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), on);
    // Switching off also forgets the saved scale, so the next getLocalDevice finds none and takes
    // its default path.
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
    // With the anchor at 0 the first confirmed total counts in full: 500 g adds 500.
    if (on)
        ContinuousWeighProvider::instance().reset();
    Q_EMIT refreshed();
}

void ElectronicScaleSetupMainLogic::confirm()
{
    if (!_isScaleOn) {
        close();
        return;
    }
    // The first missing item decides, so with neither port nor rate only the port message appears.
    // Testing _selected first keeps the later conditions from reading an empty selection.
    const char *refusal = !_selected                                              ? "electronic_scale_setup_select_tips"
        : !_selected->com || _selected->com->isEmpty()                           ? "digital_display_setup_select_com_tips"
        : !_selected->baudRate || _selected->baudRate->isEmpty()                 ? "digital_display_setup_select_baudRate_tips"
                                                                                 : nullptr;
    if (refusal) {
        AppToast::showToast(Messages::text(QString::fromLatin1(refusal)));
        return;
    }
    // An unset std::function would throw when called.
    if (openConnect)
        openConnect(*_selected);
}

#include "moc_electronic_scale_setup_main_logic.cpp"
