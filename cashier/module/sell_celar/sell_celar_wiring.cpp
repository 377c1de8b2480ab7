#include "module/sell_celar/sell_celar_wiring.h"

#include "module/sell_celar/sell_clear/sell_clear_logic.h"

void SellCelarWiring::install() { SellClearLogic::registerType(); }
