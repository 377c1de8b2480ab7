#include "module/more/peripheral_manager_logic.h"

#include "module/more/more_tasks.h"
#include "intl/messages.h"
#include "module/more/set_up_main_logic.h"
#include "module/peripheral/peripheral_dialog_utils.h"
#include "module/peripheral/serial/serial_device_model.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/constants/flag_codes.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <QPointer>

namespace {
using more_tasks::detach;

QCoro::Task<bool> allowed(StaffPermissionType type)
{
    const QString title = Messages::text(StaffPermissionTypes::titleKey(type));
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}

int nextPeripheralOwner()
{
    static int next = -500000;
    return --next;
}
} // namespace

void PeripheralManagerLogic::registerType()
{
    ControllerRegistry::registerOnce<PeripheralManagerLogic, ControllerRegistry::Start::withOnInit>();
}

PeripheralManagerLogic *PeripheralManagerLogic::to() { return findPageController<PeripheralManagerLogic>(); }

PeripheralManagerLogic::PeripheralManagerLogic(QObject *parent)
    : QObject(parent)
{
}

QString PeripheralManagerLogic::deviceText(const QString &key)
{
    const auto json = SpManager::getObject(key);
    if (!json)
        return QString();
    const auto device = SerialDeviceModel::fromJson(*json);
    if (!device)
        return QString();
    return device->joinedName();
}

void PeripheralManagerLogic::onInit()
{
    getLocalDevice();
    getLocalDigitalDisplay();
}

void PeripheralManagerLogic::getLocalDevice()
{
    if (!SpManager::getObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey)))
        return;
    _scaleText = deviceText(QString::fromLatin1(SpKeys::electronicScaleSaveKey));
    Q_EMIT updated(QStringLiteral("electronicScaleName"));
}

void PeripheralManagerLogic::getLocalDigitalDisplay()
{
    if (!SpManager::getObject(QString::fromLatin1(SpKeys::digitalDisplaySaveKey)))
        return;
    _displayText = deviceText(QString::fromLatin1(SpKeys::digitalDisplaySaveKey));
    Q_EMIT updated(QStringLiteral("digitalDisplayName"));
}

void PeripheralManagerLogic::refreshElectronicScaleName(const QString &text)
{
    if (text == _scaleText)
        return;
    _scaleText = text;
    Q_EMIT updated(QStringLiteral("electronicScaleName"));
}

void PeripheralManagerLogic::refreshDigitalDisplayName(const QString &text)
{
    if (text == _displayText)
        return;
    _displayText = text;
    Q_EMIT updated(QStringLiteral("digitalDisplayName"));
}

void PeripheralManagerLogic::openScale()
{
    detach([](QPointer<PeripheralManagerLogic> self) -> QCoro::Task<> {
        if (!co_await allowed(StaffPermissionType::settingDeviceCashRegisterScaleUpdate))
            co_return;
        co_await ElectronicScaleDialogUtils::showElectronicScaleAlertDialog();
        if (self)
            self->refreshElectronicScaleName(deviceText(QString::fromLatin1(SpKeys::electronicScaleSaveKey)));
    }(QPointer<PeripheralManagerLogic>(this)));
}

void PeripheralManagerLogic::openDigitalDisplay()
{
    detach([](QPointer<PeripheralManagerLogic> self) -> QCoro::Task<> {
        if (!co_await allowed(StaffPermissionType::settingDeviceDigitalDisplayUpdate))
            co_return;
        co_await DigitalDisplayDialogUtils::showDigitalDisplayAlertDialog();
        if (self)
            self->refreshDigitalDisplayName(deviceText(QString::fromLatin1(SpKeys::digitalDisplaySaveKey)));
    }(QPointer<PeripheralManagerLogic>(this)));
}

void PeripheralManagerLogic::toggleFrontCamera()
{
    detach([]() -> QCoro::Task<> {
        if (!co_await allowed(StaffPermissionType::settingDeviceCameraUpdate))
            co_return;
        if (SetUpMainLogic *setUp = SetUpMainLogic::to())
            setUp->changeFrontOpen(setUp->frontCamera() == Flag::yes ? QString(Flag::no) : QString(Flag::yes));
    }());
}

void PeripheralManagerLogic::toggleSubScreen()
{
    detach([]() -> QCoro::Task<> {
        if (!co_await allowed(StaffPermissionType::settingDeviceSecondaryScreenUpdate))
            co_return;
        if (SetUpMainLogic *setUp = SetUpMainLogic::to())
            setUp->changeSubScreenOpen(setUp->subScreen() == Flag::yes ? QString(Flag::no) : QString(Flag::yes));
    }());
}

PeripheralManagerScope::PeripheralManagerScope(QObject *parent)
    : QObject(parent)
    , _owner(nextPeripheralOwner())
{
    PeripheralManagerLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(PeripheralManagerLogic::typeName);
    registry.put(type, QString(), _owner);
    _logic = registry.find(type);
}

PeripheralManagerScope::~PeripheralManagerScope() { ControllerRegistry::instance().releaseOwner(_owner); }

#include "moc_peripheral_manager_logic.cpp"
