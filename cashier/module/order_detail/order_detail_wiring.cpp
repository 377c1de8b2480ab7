#include "module/order_detail/order_detail_wiring.h"

#include "module/order_detail/order_detail_main_logic.h"

void OrderDetailWiring::install() { registerControllers(); }

void OrderDetailWiring::registerControllers() { OrderDetailMainLogic::registerType(); }
