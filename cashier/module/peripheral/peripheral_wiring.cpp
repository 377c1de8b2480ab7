#include "module/peripheral/peripheral_wiring.h"

#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/scale/electronic_service.h"
#include "module/peripheral/scale/physics_devices_logic.h"
#include "pub/manager/session_hooks.h"

void PeripheralWiring::registerControllers() { PhysicsDevicesLogic::registerType(); }

void PeripheralWiring::install()
{
    registerControllers();
    ElectronicScaleWeightProvider::instance();
    ElectronicService::instance();
    // A logout starts the next login's continuous weighing from an empty scale.
    SessionSteps::program().resetContinuousWeighAnchor = [] { ContinuousWeighProvider::instance().reset(); };
}
