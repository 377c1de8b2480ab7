#include "module/sell_celar/sell_celar_wiring.h"

#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "module/sell_celar/sell_clear_detail/sell_clear_detail_logic.h"
#include "module/sell_celar/stock_edit/stock_edit_logic.h"

void SellCelarWiring::install()
{
    SellClearLogic::registerType();
    SellClearDetailLogic::registerType();
    StockEditLogic::registerType();
}
