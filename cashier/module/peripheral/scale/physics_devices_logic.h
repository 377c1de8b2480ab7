#pragma once

#include "module/peripheral/scale/physics_devices_state.h"
#include "module/peripheral/scale/weight_event.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QString>

// The device settings controller of the settings page ("/setUpMain" makes it before the page's
// own): the scale settings and the USB scales of another platform's drivers. On start it reads the
// two scale switches and the driver type, listens for that driver's weight readings and lists the
// devices its service finds (none on this platform); the listening ends when it closes.
class PhysicsDevicesLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(PhysicsDevicesState *state READ state CONSTANT)
public:
    static constexpr const char *typeName = "PhysicsDevicesLogic";

    // `startFromRoute`: started on the next turn of the event loop, as a route's controller is.
    explicit PhysicsDevicesLogic(bool startFromRoute = false, QObject *parent = nullptr);
    ~PhysicsDevicesLogic() override;

    // Registers the controller's factory with the controller registry.
    static void registerType();
    // The registered controller; made and registered when none is.
    static PhysicsDevicesLogic *to();

    PhysicsDevicesState *state() { return &_state; }

    void onInit();
    void onClose();

    // What onInit read; nothing here acts on it.
    bool electronicScaleSwitch() const { return _electronicScaleSwitch; }
    bool continuousWeighSwitch() const { return _continuousWeighSwitch; }
    QString electronicType() const { return _electronicType; }
    // The weight listener (a copy shares it), inactive before onInit and after onClose.
    EventSubscription weightSubscription() const { return _weightSubscription; }

Q_SIGNALS:
    // A weight reading of the driver reached this controller.
    void weightHeard();

private:
    PhysicsDevicesState _state;
    EventSubscription _weightSubscription;
    bool _electronicScaleSwitch = false;
    bool _continuousWeighSwitch = false;
    QString _electronicType;
};
