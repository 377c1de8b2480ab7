#include "module/commodity_manager/add_commodity/options/goods_options_logic.h"

#include "moc_goods_options_logic.cpp"
