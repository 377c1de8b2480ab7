/*
 * Registers the same controller factory that showAddTempProductDialog registers before each
 * opening.
 */
#include "module/temp_goods/temp_goods_wiring.h"

#include "module/temp_goods/add_temp_product_logic.h"

void TempGoodsWiring::install() { AddTempProductLogic::registerType(); }
