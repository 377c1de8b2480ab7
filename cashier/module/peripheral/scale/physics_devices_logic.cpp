/*
 * Loads the scale settings into members, relays weight events as a signal and fills the device
 * list. The registry builds the controller through the factory, which starts it on a later event
 * loop turn; one constructed without the flag stays idle until onInit is called.
 */
#include "module/peripheral/scale/physics_devices_logic.h"

#include "module/peripheral/scale/electronic_service.h"
#include "net/local/local_repository.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QPointer>
#include <QTimer>

PhysicsDevicesLogic::PhysicsDevicesLogic(bool startFromRoute, QObject *parent)
    : QObject(parent)
{
    if (startFromRoute) {
        QPointer<PhysicsDevicesLogic> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->onInit();
        });
    }
}

// The listener captures this, so it has to be cancelled before the object goes. After an earlier
// onClose this cancels a second time.
PhysicsDevicesLogic::~PhysicsDevicesLogic() { onClose(); }

void PhysicsDevicesLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new PhysicsDevicesLogic(true); });
}

PhysicsDevicesLogic *PhysicsDevicesLogic::to()
{
    const QString type = QString::fromLatin1(typeName);
    // The factory has to be known before put, which is given only the type name to build from.
    if (!ControllerRegistry::hasFactory(type))
        registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    // Null if the object registered under this name is of another class.
    return qobject_cast<PhysicsDevicesLogic *>(registry.find(type));
}

void PhysicsDevicesLogic::onInit()
{
    const LocalRepository &settings = LocalRepository::instance();
    _electronicScaleSwitch = settings.readElectronicScaleSwitch();
    _continuousWeighSwitch = settings.readElectronicScaleContinuousWeighSwitch();
    _electronicType = settings.readElectronicType();
    // A second start listens once all the same.
    _weightSubscription.cancel();
    _weightSubscription = EventBusUtil::listen<WeightEvent>([this](const WeightEvent &) { Q_EMIT weightHeard(); });
    _state.setDevices(ElectronicService::instance().deviceList());
}

void PhysicsDevicesLogic::onClose() { _weightSubscription.cancel(); }

#include "moc_physics_devices_logic.cpp"
