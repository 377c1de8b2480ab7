#include "module/call_food_pick_up/large_screen/large_screen_device_setting_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/large_screen/large_screen_dialog_utils.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
QPointer<LargeScreenDeviceSettingLogic> &liveSettingLogic()
{
    static QPointer<LargeScreenDeviceSettingLogic> live;
    return live;
}
} // namespace

LargeScreenDeviceSettingLogic::LargeScreenDeviceSettingLogic(QObject *parent)
    : QObject(parent)
{
    liveSettingLogic() = this;
    if (LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to())
        connect(socket, &LargeScreenSocketLogic::deviceStateChanged, this, &LargeScreenDeviceSettingLogic::deviceChanged);
}

LargeScreenDeviceSettingLogic *LargeScreenDeviceSettingLogic::to()
{
    if (liveSettingLogic())
        return liveSettingLogic();
    return new LargeScreenDeviceSettingLogic;
}

LargeScreenDeviceSettingLogic *LargeScreenDeviceSettingLogic::find() { return liveSettingLogic(); }

void LargeScreenDeviceSettingLogic::setCurrentDevice(LargeScreenSocketLogic::DevicePtr device)
{
    _currentDevice = std::move(device);
    Q_EMIT currentDeviceChanged();
}

QString LargeScreenDeviceSettingLogic::deviceType() const
{
    return _currentDevice ? _currentDevice->deviceType.value_or(QString()) : QString();
}

QString LargeScreenDeviceSettingLogic::deviceIp() const { return _currentDevice ? _currentDevice->deviceIp : QString(); }

bool LargeScreenDeviceSettingLogic::connected() const { return _currentDevice && _currentDevice->isConnected(); }

void LargeScreenDeviceSettingLogic::deviceChanged(const LargeScreenSocketLogic::DevicePtr &device)
{
    // Only a change of the screen shown here moves the dialog: another screen's drop must not
    // put that screen in its place.
    if (!_currentDevice || !device || device->deviceIp != _currentDevice->deviceIp)
        return;
    setCurrentDevice(device);
}

QCoro::Task<bool> LargeScreenDeviceSettingLogic::deleteCurrentDevice()
{
    QPointer<LargeScreenDeviceSettingLogic> self(this);
    const LargeScreenSocketLogic::DevicePtr device = _currentDevice;
    const bool removed = co_await LargeScreenSocketLogic::to()->deleteCurrentDevice(device);
    if (removed && self)
        self->setCurrentDevice(nullptr);
    co_return removed;
}

void LargeScreenDeviceSettingLogic::stateAction()
{
    if (!_currentDevice)
        return;
    if (_currentDevice->isConnected()) {
        LargeScreenSocketLogic::to()->deviceDisconnect(_currentDevice);
        return;
    }
    LargeScreenDialogUtils::showAdDeviceLoadingDialog();
    LargeScreenSocketLogic::to()->initWebSocket(_currentDevice, {}, true);
}

void LargeScreenDeviceSettingLogic::deleteTapped() { _delete(); }

QCoro::Task<> LargeScreenDeviceSettingLogic::_delete()
{
    QPointer<LargeScreenDeviceSettingLogic> self(this);
    const bool removed = co_await deleteCurrentDevice();
    if (!removed)
        co_return;
    AppToast::showToastCenter(Messages::text("large_screen_connect_setting_device_delete_tips"), std::nullopt, [self] {
        if (LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to())
            Q_EMIT socket->deviceListChanged();
        if (self)
            self->close();
    });
}

void LargeScreenDeviceSettingLogic::close()
{
    if (closeDialog)
        closeDialog();
}

#include "moc_large_screen_device_setting_logic.cpp"
