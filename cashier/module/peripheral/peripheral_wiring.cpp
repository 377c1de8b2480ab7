#include "module/peripheral/peripheral_wiring.h"

#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/scale/electronic_service.h"

void PeripheralWiring::install()
{
    ElectronicScaleWeightProvider::instance();
    ElectronicService::instance();
}
