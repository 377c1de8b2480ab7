/*
 * Runs the setup of a serial customer display: choosing a device type, testing it with a sample
 * amount, and saving it. Saving requires `_isTested`, which the test sets and which a change of
 * device type or of the switch clears again. The test and confirm both end in _saveAndClose, which
 * closes the setup only after a successful save. The slow steps are coroutines that check the
 * object still exists after waiting.
 */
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
void displayToast(const char *key) { AppToast::showToast(Messages::text(QString::fromLatin1(key))); }

// Only the callback sets `right`, so a dialog that ends without calling it answers false. The
// captured reference stays valid because this coroutine waits for the dialog.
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
    : SerialDeviceSetupLogic({entry("1", "digital_display_JXtouch"), entry("2", "digital_display_aoJia"),
                              entry("3", "digital_display_other")},
                             2400, parent)
{
    // Kept as a replaceable callable: _showTest asks through this member and does not call the
    // dialog directly.
    askShownCorrectly = askWithSampleAlert;
}

void DigitalDisplaySetupMainLogic::onInit()
{
    // With nothing stored, the display counts as switched off.
    _isDisplayOn = SpManager::getBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), false).value_or(false);
    markTakenPort(SpKeys::electronicScaleSaveKey, QStringLiteral("(已被电子秤占用)"));
    getLocalDevice();
}

void DigitalDisplaySetupMainLogic::getLocalDevice()
{
    if (std::optional<DigitalDisplayModel> saved = SerialUtil::getLocalSaveDigitalDisplayModel())
        applySaved(std::move(*saved));
    // Sent even when no device was saved, so listeners also learn of the switch and the taken port
    // set in onInit.
    Q_EMIT refreshed();
}

void DigitalDisplaySetupMainLogic::digitalDisplayItemClicked(int index)
{
    if (index < 0 || index >= _entries.size())
        return;
    // Choosing the same type again changes nothing, so the port, baud rate and passed test are
    // kept.
    if (_selected && _selected->type == _entries[index].type)
        return;
    selectEntry(index);
    // Both defaults write into `_selected`, so they must run after the new entry is selected;
    // otherwise they would alter the previous one.
    defaultCom();
    defaultBaudRate();
    _isTested = false;
    Q_EMIT refreshed();
}

// Picks no port: it clears the choice, so the test asks for one. When no ports are listed, the
// current choice is left as it is.
void DigitalDisplaySetupMainLogic::defaultCom()
{
    if (_ports.isEmpty())
        return;
    _selectedPort.reset();
    if (_selected)
        _selected->com.reset();
}

// Keeps the number and the selected model's text in step; the list of rates must not be empty.
void DigitalDisplaySetupMainLogic::defaultBaudRate()
{
    const QString rate = SerialDeviceSettings::baudRates().first();
    _selectedBaudRate = rate.toInt();
    if (_selected)
        _selected->baudRate = rate;
}

void DigitalDisplaySetupMainLogic::changeDigitalDisplaySwitch(bool on)
{
    _isDisplayOn = on;
    // The reset goes out before the switch is stored, so it is still sent.
    if (!on)
        SerialUtil::instance().resetZero(true);
    SpManager::putBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), on);
    // Switching off also deletes the saved device and its shown name, so switching on again does
    // not bring them back.
    if (!on) {
        SpManager::remove(QString::fromLatin1(SpKeys::digitalDisplaySaveKey));
        PeripheralDeviceNames::instance().digitalDisplayName = QString();
    }
    _isTested = false;
    Q_EMIT refreshed();
}

// The task is not waited for; it may outlive this object, hence the guard inside _showTest.
void DigitalDisplaySetupMainLogic::digitalDisplayShowTest() { _showTest(); }

QCoro::Task<> DigitalDisplaySetupMainLogic::_showTest()
{
    // Becomes null when the object is destroyed. It has to be tested after each wait before a
    // member is touched.
    QPointer<DigitalDisplaySetupMainLogic> self(this);
    if (!_selected) {
        displayToast("digital_display_setup_select_tips");
        co_return;
    }
    if (!_selected->com || _selected->com->isEmpty()) {
        displayToast("digital_display_setup_select_com_tips");
        co_return;
    }
    if (!_selected->baudRate || _selected->baudRate->isEmpty()) {
        displayToast("digital_display_setup_select_baudRate_tips");
        co_return;
    }
    // Copied so that the whole test writes to one port at one rate, even if the selection changes
    // during a wait.
    const QString port = *_selected->com;
    const QString rate = *_selected->baudRate;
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
    // Set before the question is answered and taken back on a "wrong". If another type is chosen
    // while the dialog is open, the flag is cleared, and the save below then refuses even after a
    // "right".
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
    if (!_selected) {
        displayToast("digital_display_setup_select_tips");
        co_return;
    }
    // Replaces the 8.88 sample with zero before saving, so the test amount does not stay on the
    // display.
    util.writeByteLEDByAddress(QStringLiteral("0.00"), {}, rate, port);
    co_await AppClock::sleep(100);
    if (!self)
        co_return;
    co_await _saveAndClose(*_selected);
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
    // Stored before the events go out, so a listener that reads the saved device finds the new
    // one.
    co_await SpManager::putObject(QString::fromLatin1(SpKeys::digitalDisplaySaveKey), display.toJson());
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(true));
    PeripheralDeviceNames::instance().digitalDisplayName = display.joinedName();
    EventBusUtil::firRefreshDigitalDisplay();
    co_return true;
}

QCoro::Task<> DigitalDisplaySetupMainLogic::_saveAndClose(DigitalDisplayModel display)
{
    QPointer<DigitalDisplaySetupMainLogic> self(this);
    const bool saved = co_await saveDigitalDisplayModel(std::move(display));
    // A refused save has already shown its reason, so the setup stays open for the user to correct
    // it.
    if (!saved || !self)
        co_return;
    displayToast("digital_display_setup_save_success");
    close();
}

void DigitalDisplaySetupMainLogic::confirm() { _confirm(); }

QCoro::Task<> DigitalDisplaySetupMainLogic::_confirm()
{
    // With the display off there is nothing to save: the switch was stored and the device removed
    // when it was turned off.
    if (!_isDisplayOn) {
        close();
        co_return;
    }
    if (!_selected) {
        displayToast("digital_display_setup_select_tips");
        co_return;
    }
    co_await _saveAndClose(*_selected);
}

// Fires the same clear event as a save, but with false where the save passes true.
void DigitalDisplaySetupMainLogic::closeDigitalDisplayConnect()
{
    EventBusUtil::firClearDigitalDisplayObject(ClearDigitalDisplayObject(false));
}

#include "moc_digital_display_setup_main_logic.cpp"
