#include "module/peripheral/display/digital_display_setup_main_logic.h"

#include "intl/messages.h"
#include "module/peripheral/display/serial_util.h"
#include "module/peripheral/peripheral_device_names.h"
#include "module/peripheral/serial/serial_port_names.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/event/event_bus_util.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
DigitalDisplayModel displayBrand(const char *type, const char *key)
{
    return DigitalDisplayModel{Messages::text(QString::fromLatin1(key)), QString::fromLatin1(type), false, std::nullopt,
                               std::nullopt};
}
void displayToast(const char *key) { AppToast::showToast(Messages::text(QString::fromLatin1(key))); }

QCoro::Task<bool> askWithSampleAlert()
{
    bool right = false;
    co_await DialogUtils::showSampleAlertDialog(
        Messages::text(QStringLiteral("digital_display_setup_amount_show_tips")),
        Messages::text(QStringLiteral("digital_display_setup_wrong")), [&right] { right = true; },
        Messages::text(QStringLiteral("digital_display_setup_right")), Messages::text(QStringLiteral("reminder")));
    co_return right;
}
} // namespace

DigitalDisplaySetupMainLogic::DigitalDisplaySetupMainLogic(QObject *parent)
    : QObject(parent)
{
    _displayBrands = {displayBrand("1", "digital_display_JXtouch"), displayBrand("2", "digital_display_aoJia"),
                      displayBrand("3", "digital_display_other")};
    _ports = SerialPortNames::all();
    askShownCorrectly = askWithSampleAlert;
}

void DigitalDisplaySetupMainLogic::onInit()
{
    _isDisplayOn = SpManager::getBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), false).value_or(false);
    const std::optional<ElectronicScaleListModel> scale = SerialDeviceSettings::readSaved(
        QString::fromLatin1(SpKeys::electronicScaleSaveKey), QStringLiteral("getLocalSaveElectronicScaleModel:"));
    if (scale && scale->com && !scale->com->isEmpty()) {
        const qsizetype at = _ports.indexOf(*scale->com);
        if (at >= 0)
            _ports[at] = *scale->com + QStringLiteral("(已被电子秤占用)");
    }
    getLocalDevice();
}

void DigitalDisplaySetupMainLogic::getLocalDevice()
{
    std::optional<DigitalDisplayModel> saved = SerialUtil::getLocalSaveDigitalDisplayModel();
    if (saved) {
        saved->select = true;
        _selectedDisplay = saved;
        _selectedPort = saved->com;
        _selectedBaudRate = SerialDeviceSettings::baudRateNumber(saved->baudRate, 0);
        for (DigitalDisplayModel &b : _displayBrands)
            b.select = b.type == saved->type;
    }
    Q_EMIT refreshed();
}

QVariantList DigitalDisplaySetupMainLogic::displayBrandsForView() const
{
    QVariantList list;
    for (const DigitalDisplayModel &b : _displayBrands)
        list << b.toMap();
    return list;
}

void DigitalDisplaySetupMainLogic::digitalDisplayItemClicked(int index)
{
    if (index < 0 || index >= _displayBrands.size())
        return;
    if (_selectedDisplay && _selectedDisplay->type == _displayBrands[index].type)
        return;
    for (DigitalDisplayModel &b : _displayBrands)
        b.select = false;
    _displayBrands[index].select = true;
    _selectedDisplay = _displayBrands[index];
    defaultCom();
    defaultBaudRate();
    _isTested = false;
    Q_EMIT refreshed();
}

void DigitalDisplaySetupMainLogic::defaultCom()
{
    if (_ports.isEmpty())
        return;
    _selectedPort.reset();
    if (_selectedDisplay)
        _selectedDisplay->com.reset();
}

void DigitalDisplaySetupMainLogic::defaultBaudRate()
{
    const QString rate = SerialDeviceSettings::baudRates().first();
    _selectedBaudRate = rate.toInt();
    if (_selectedDisplay)
        _selectedDisplay->baudRate = rate;
}

void DigitalDisplaySetupMainLogic::changeSelectCOM(int index)
{
    if (index < 0 || index >= _ports.size() || _ports[index].contains(QStringLiteral("(已被")))
        return;
    const QString port = _ports[index];
    if (_selectedPort != port) {
        _selectedPort = port;
        if (_selectedDisplay)
            _selectedDisplay->com = port;
        _isTested = false;
    }
    Q_EMIT refreshed();
}

void DigitalDisplaySetupMainLogic::changeSelectBaudRate(int index)
{
    const QStringList &rates = SerialDeviceSettings::baudRates();
    if (index < 0 || index >= rates.size())
        return;
    const int rate = rates[index].toInt();
    if (_selectedBaudRate != rate) {
        _selectedBaudRate = rate;
        if (_selectedDisplay)
            _selectedDisplay->baudRate = rates[index];
        _isTested = false;
    }
    setBaudRateValue(rates[index]);
}

void DigitalDisplaySetupMainLogic::setBaudRateValue(const QString &text)
{
    _selectedBaudRate = SerialDeviceSettings::baudRateNumber(text, 0);
    Q_EMIT refreshed();
}

void DigitalDisplaySetupMainLogic::changeDigitalDisplaySwitch(bool on)
{
    _isDisplayOn = on;
    // The reset goes out before the switch is stored, so it is still sent.
    if (!on)
        SerialUtil::instance().resetZero(true);
    SpManager::putBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), on);
    if (!on) {
        SpManager::remove(QString::fromLatin1(SpKeys::digitalDisplaySaveKey));
        PeripheralDeviceNames::instance().digitalDisplayName = QString();
    }
    _isTested = false;
    Q_EMIT refreshed();
}

void DigitalDisplaySetupMainLogic::digitalDisplayShowTest() { _showTest(); }

QCoro::Task<> DigitalDisplaySetupMainLogic::_showTest()
{
    QPointer<DigitalDisplaySetupMainLogic> self(this);
    if (!_selectedDisplay) {
        displayToast("digital_display_setup_select_tips");
        co_return;
    }
    if (!_selectedDisplay->com || _selectedDisplay->com->isEmpty()) {
        displayToast("digital_display_setup_select_com_tips");
        co_return;
    }
    if (!_selectedDisplay->baudRate || _selectedDisplay->baudRate->isEmpty()) {
        displayToast("digital_display_setup_select_baudRate_tips");
        co_return;
    }
    const QString port = *_selectedDisplay->com;
    const QString rate = *_selectedDisplay->baudRate;
    SerialUtil &util = SerialUtil::instance();
    const bool connected = co_await util.connect(rate, port, true);
    if (!self)
        co_return;
    if (!connected) {
        displayToast("digital_display_setup_port_open_fail_tips");
        co_return;
    }
    util.clearScreen(rate, port);
    co_await AppClock::sleep(100);
    if (!self)
        co_return;
    util.writeByteLEDByAddress(QStringLiteral("8.88"), {}, rate, port);
    _isTested = true;
    Q_EMIT refreshed();
    const bool right = co_await askShownCorrectly();
    if (!self)
        co_return;
    if (!right) {
        _isTested = false;
        Q_EMIT refreshed();
        co_return;
    }
    if (!_selectedDisplay) {
        displayToast("digital_display_setup_select_tips");
        co_return;
    }
    util.writeByteLEDByAddress(QStringLiteral("0.00"), {}, rate, port);
    co_await AppClock::sleep(100);
    if (!self)
        co_return;
    if (co_await saveDigitalDisplayModel(*_selectedDisplay) && self) {
        displayToast("digital_display_setup_save_success");
        if (closeDialog)
            closeDialog();
    }
}

QCoro::Task<bool> DigitalDisplaySetupMainLogic::saveDigitalDisplayModel(DigitalDisplayModel display)
{
    if (!_isTested) {
        displayToast("digital_display_setup_show_test_amount_tips");
        co_return false;
    }
    if (!display.com || display.com->isEmpty()) {
        displayToast("digital_display_setup_com_empty_tips");
        co_return false;
    }
    co_await SpManager::putObject(QString::fromLatin1(SpKeys::digitalDisplaySaveKey), display.toJson());
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(true));
    PeripheralDeviceNames::instance().digitalDisplayName = display.joinedName();
    EventBusUtil::firRefreshDigitalDisplay();
    co_return true;
}

void DigitalDisplaySetupMainLogic::confirm() { _confirm(); }

QCoro::Task<> DigitalDisplaySetupMainLogic::_confirm()
{
    QPointer<DigitalDisplaySetupMainLogic> self(this);
    if (!_isDisplayOn) {
        if (closeDialog)
            closeDialog();
        co_return;
    }
    if (!_selectedDisplay) {
        displayToast("digital_display_setup_select_tips");
        co_return;
    }
    if (co_await saveDigitalDisplayModel(*_selectedDisplay) && self) {
        displayToast("digital_display_setup_save_success");
        if (closeDialog)
            closeDialog();
    }
}

void DigitalDisplaySetupMainLogic::closeDigitalDisplayConnect()
{
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(false));
}
