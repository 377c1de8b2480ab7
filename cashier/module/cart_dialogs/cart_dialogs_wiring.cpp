#include "module/cart_dialogs/cart_dialogs_wiring.h"

#include "module/cart_dialogs/goods_info_change_list.h"
#include "module/cart_dialogs/return_dishes_dialog_logic.h"
#include "module/cart_dialogs/update_dishes_dialog_logic.h"

void CartDialogsWiring::install()
{
    ReturnDishesDialogLogic::registerType();
    UpdateDishesDialogLogic::registerType();
    GoodsInfoChangeList::registerType();
}
