#include "module/take_order/take_order_wiring.h"

#include "module/take_order/take_order_logic.h"

void TakeOrderWiring::registerControllers()
{
    TakeOrderLogic::registerType();
}

void TakeOrderWiring::install()
{
    registerControllers();
    TakeOrderLogic::installAsPayFirstHeldOrders();
}
