/*
 * Fills the ordering cart's hooks with functions that reach the price display and the
 * continuous-weighing provider, and creates the scale provider and service.
 */
#include "module/peripheral/peripheral_hooks.h"

#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/peripheral/display/serial_util.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/scale/electronic_service.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

namespace {
bool priceDisplayOn()
{
    // Read again at each hook call, so a changed switch applies from the next amount. While it is
    // off, the hooks do not even construct SerialUtil.
    return SpManager::getBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), false).value_or(false);
}
} // namespace

void PeripheralHooks::install()
{
    // The static initialiser runs its lambda once per process, so a later install() does not
    // overwrite hooks that were replaced in the meantime.
    static const bool done = [] {
        ElectronicScaleWeightProvider::instance();
        ElectronicService::instance();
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
        return true;
    }();
    Q_UNUSED(done)
}
