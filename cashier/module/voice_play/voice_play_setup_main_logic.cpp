/*
 * Keeps four voice switches in memory for the page and writes each change through to the store.
 * The constructor loads them; a change sets the member, signals and then stores. The payment and
 * order rows are reached through the tap methods, which first wait for a permission answer in
 * _guardedChange(), whereas the other two change directly.
 */
#include "module/voice_play/voice_play_setup_main_logic.h"

#include "module/voice_play/voice_play_setup_utils.h"

#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/device_info_util.h"

#include <QPointer>

namespace {
bool storedSwitch(const char *key, bool fallback)
{
    // The fallback is used twice: as the default passed to the store and for an empty optional
    // coming back.
    return SpManager::getBool(QString::fromLatin1(key), fallback).value_or(fallback);
}
void storeSwitch(const char *key, bool value) { SpManager::putBool(QString::fromLatin1(key), value); }
} // namespace

VoicePlaySetupMainLogic::VoicePlaySetupMainLogic(QObject *parent) : QObject(parent) { onInit(); }

void VoicePlaySetupMainLogic::registerType()
{
    ControllerRegistry::registerOnce<VoicePlaySetupMainLogic>();
}

VoicePlaySetupMainLogic *VoicePlaySetupMainLogic::to()
{
    return qobject_cast<VoicePlaySetupMainLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

void VoicePlaySetupMainLogic::onInit()
{
    // Assigned without signals, so calling onInit() again would reload the values but not redraw a
    // bound page.
    _cashierPaymentVoicePlaySwitch = storedSwitch(SpKeys::cashierPaymentVoicePlaySwitch, true);
    _orderSourceVoicePlaySwitch = storedSwitch(SpKeys::orderSourceVoicePlaySwitch, true);
    _win7VoicePlaySwitch = storedSwitch(SpKeys::win7VoicePlaySwitch, false);
    _paymentCodeVoicePlaySwitch = storedSwitch(SpKeys::paymentCodeVoicePlaySwitch, false);
}

// On those systems VoicePlayHandle::usesWin7Player() is true whatever the switch says, so the row
// would change nothing.
bool VoicePlaySetupMainLogic::win7RowShown() const { return !DeviceInfoUtil::instance().isWin7OrWin8OrUnKnowPC(); }

void VoicePlaySetupMainLogic::changeCashierPaymentVoicePlaySwitch(bool value)
{
    // Set before the signal, because a bound property reads the getter when notified. The store
    // follows last, so a directly connected slot would still find the old value there.
    _cashierPaymentVoicePlaySwitch = value;
    Q_EMIT cashierPaymentPlaySwitch();
    storeSwitch(SpKeys::cashierPaymentVoicePlaySwitch, value);
}

void VoicePlaySetupMainLogic::changeOrderSourceVoicePlaySwitch(bool value)
{
    _orderSourceVoicePlaySwitch = value;
    Q_EMIT orderSourcePlaySwitch();
    storeSwitch(SpKeys::orderSourceVoicePlaySwitch, value);
}

void VoicePlaySetupMainLogic::changeWin7VoicePlaySwitch(bool value)
{
    // VoicePlayHandle reads this key for each request, so the new value selects the player from
    // the next announcement on.
    _win7VoicePlaySwitch = value;
    Q_EMIT win7VoicePlaySwitchChanged();
    storeSwitch(SpKeys::win7VoicePlaySwitch, value);
}

void VoicePlaySetupMainLogic::changePaymentCodeVoicePlaySwitch(bool value)
{
    _paymentCodeVoicePlaySwitch = value;
    Q_EMIT paymentCodeVoicePlaySwitchChanged();
    storeSwitch(SpKeys::paymentCodeVoicePlaySwitch, value);
}

void VoicePlaySetupMainLogic::tapCashierPaymentSwitch(bool value)
{
    // The returned task is dropped and the coroutine carries on by itself, so this returns before
    // the permission is decided. The last argument picks the row: true for payment, false for
    // order source.
    _guardedChange(QStringLiteral("account_authorization_settingCashierBroadcastOnoff"),
                   int(StaffPermissionType::settingCashierBroadcastOnoff), value, true);
}

void VoicePlaySetupMainLogic::tapOrderSourceSwitch(bool value)
{
    _guardedChange(QStringLiteral("account_authorization_settingOrderBroadcastOnoff"),
                   int(StaffPermissionType::settingOrderBroadcastOnoff), value, false);
}

// The parameters are taken by value so that their copies in the coroutine frame outlast the wait.
QCoro::Task<> VoicePlaySetupMainLogic::_guardedChange(QString titleKey, int permission, bool value, bool cashierRow)
{
    // The controller may be destroyed while the question is open. The pointer is then null, and
    // after the wait members are reached only through it.
    QPointer<VoicePlaySetupMainLogic> self(this);
    const QByteArray id = titleKey.toLatin1();
    const bool allowed =
        co_await StaffPermissionHelper::staffPermissionQuery(qtTrId(id.constData()), StaffPermissionType(permission));
    // On a refusal the member and the store keep their old value, and no signal is sent.
    if (!self || !allowed)
        co_return;
    if (cashierRow)
        self->changeCashierPaymentVoicePlaySwitch(value);
    else
        self->changeOrderSourceVoicePlaySwitch(value);
}

void VoicePlaySetupMainLogic::showOrderVoiceBroadcastView() { VoicePlaySetupUtils::showOrderVoiceBroadcastView(); }

#include "moc_voice_play_setup_main_logic.cpp"
