#include "module/peripheral/peripheral_wiring.h"

#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/scale/electronic_service.h"
#include "module/peripheral/scale/physics_devices_logic.h"

void PeripheralWiring::registerControllers() { PhysicsDevicesLogic::registerType(); }

void PeripheralWiring::install()
{
    registerControllers();
    ElectronicScaleWeightProvider::instance();
    ElectronicService::instance();
}
