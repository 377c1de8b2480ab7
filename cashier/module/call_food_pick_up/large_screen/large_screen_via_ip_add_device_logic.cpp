/*
 * Takes a typed address through a chain of asynchronous steps to a connected screen. A tap passes
 * the staff permission query, then the format check, then a probe of the address; the device the
 * probe answers with goes to the shared LargeScreenSocketLogic, which makes the connection. The
 * dialog may be closed during any wait, so the later steps check that this object still lives, or
 * capture nothing from it.
 */
#include "module/call_food_pick_up/large_screen/large_screen_via_ip_add_device_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "utils/app_toast.h"

#include <QRegularExpression>

namespace {
// The newest instance registers itself here. The QPointer turns null when that instance is
// destroyed, so find() returns null then and not a dangling pointer.
QPointer<LargeScreenViaIPAddDeviceLogic> &liveViaIpLogic()
{
    static QPointer<LargeScreenViaIPAddDeviceLogic> live;
    return live;
}
} // namespace

LargeScreenViaIPAddDeviceLogic::LargeScreenViaIPAddDeviceLogic(QObject *parent)
    : QObject(parent)
{
    liveViaIpLogic() = this;
}

LargeScreenViaIPAddDeviceLogic::~LargeScreenViaIPAddDeviceLogic()
{
    // Ends a running probe while this object's members still exist; as a child it would otherwise
    // go only in the QObject base destructor, after them.
    if (_probe)
        delete _probe.data();
}

LargeScreenViaIPAddDeviceLogic *LargeScreenViaIPAddDeviceLogic::find() { return liveViaIpLogic(); }

void LargeScreenViaIPAddDeviceLogic::onInit() { setIpText(QString()); }

bool LargeScreenViaIPAddDeviceLogic::isIPAddressValid(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$)"));
    return pattern.match(text).hasMatch();
}

void LargeScreenViaIPAddDeviceLogic::setIpText(const QString &text)
{
    // An unchanged text emits nothing, which keeps a two-way binding from looping.
    if (_ipText == text)
        return;
    _ipText = text;
    Q_EMIT ipTextChanged();
}

void LargeScreenViaIPAddDeviceLogic::connectTapped() { _connectTapped(); }

QCoro::Task<> LargeScreenViaIPAddDeviceLogic::_connectTapped()
{
    // The dialog can close while the permission query is awaited, so `this` may be gone on
    // resumption.
    QPointer<LargeScreenViaIPAddDeviceLogic> self(this);
    const QString title = Messages::text("account_authorization_settingBigScreenConnect");
    const bool allowed =
        co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::settingBigScreenConnect);
    if (allowed && self)
        self->deviceConnect();
}

void LargeScreenViaIPAddDeviceLogic::deviceConnect()
{
    if (_ipText.isEmpty())
        return;
    Q_EMIT unfocus();
    if (!isIPAddressValid(_ipText)) {
        AppToast::showToastCenter(Messages::text("large_screen_add_device_ip_un_correct_hint"));
        return;
    }
    LargeScreenDialogUtils::showAdDeviceLoadingDialog();
    QPointer<LargeScreenViaIPAddDeviceLogic> self(this);
    getDeviceInfo(_ipText, [self](LargeScreenSocketLogic::DevicePtr device) {
        if (self)
            self->_connectDevice(device);
    });
}

void LargeScreenViaIPAddDeviceLogic::getDeviceInfo(const QString &address,
                                                   std::function<void(LargeScreenSocketLogic::DevicePtr)> connectTo)
{
    // No time-out of its own: the connecting dialog's ends an address that never answers.
    if (_probe)
        delete _probe.data();
    // A new request replaces the running probe, so one address at a time can answer.
    auto *probe = new LargeScreenDeviceProbe(address, std::nullopt, this);
    _probe = probe;
    connect(probe, &LargeScreenDeviceProbe::answered, this,
            [connectTo](LargeScreenSocketLogic::DevicePtr device) { connectTo(device); });
    // Once the deferred deletion runs, _probe reads null, so neither the next request nor the
    // destructor deletes it twice.
    connect(probe, &LargeScreenDeviceProbe::finished, probe, &QObject::deleteLater);
    probe->start();
}

void LargeScreenViaIPAddDeviceLogic::_connectDevice(const LargeScreenSocketLogic::DevicePtr &device)
{
    // The callback captures nothing and so may run after this dialog is gone. It shows its own
    // success toast, hence showToast is false.
    LargeScreenSocketLogic::to()->initWebSocket(
        device,
        [] {
            AppToast::showToastCenter(Messages::text("large_screen_connect_success"), std::nullopt,
                                      [] { LargeScreenDialogUtils::backToSetUpMain(); });
        },
        false);
}

void LargeScreenViaIPAddDeviceLogic::close()
{
    // Calling an empty std::function would throw, so an unset closeDialog is skipped.
    if (closeDialog)
        closeDialog();
}

#include "moc_large_screen_via_ip_add_device_logic.cpp"
