#include "module/peripheral/peripheral_wiring.h"

#include "module/config/order_meal_hooks.h"
#include "module/peripheral/display/serial_util.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/scale/electronic_service.h"
#include "module/peripheral/scale/physics_devices_logic.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/manager/session_hooks.h"

namespace {
bool priceDisplayOn()
{
    return SpManager::getBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), false).value_or(false);
}
} // namespace

void PeripheralWiring::registerControllers() { PhysicsDevicesLogic::registerType(); }

void PeripheralWiring::installCartDevices()
{
    // The carts' price-display amounts and resets go to the serial display (only while
    // "digitalDisplaySwitch" is on); their continuous-weighing anchor to the scale's provider.
    OrderMealHooks &hooks = OrderMealHooks::instance();
    hooks.writePriceDisplay = [](const QString &amount) {
        if (priceDisplayOn())
            SerialUtil::instance().writeByteLEDByAddress(amount);
    };
    hooks.resetPriceDisplay = [] {
        if (priceDisplayOn())
            SerialUtil::instance().resetZero();
    };
    hooks.subtractContinuousWeigh = [](qint64 grams) { ContinuousWeighProvider::instance().subtract(grams); };
    hooks.resetContinuousWeigh = [] { ContinuousWeighProvider::instance().reset(); };
}

void PeripheralWiring::install()
{
    registerControllers();
    installCartDevices();
    ElectronicScaleWeightProvider::instance();
    ElectronicService::instance();
    // A logout starts the next login's continuous weighing from an empty scale.
    SessionSteps::program().resetContinuousWeighAnchor = [] { ContinuousWeighProvider::instance().reset(); };
}
