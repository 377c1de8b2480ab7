#pragma once

#include "pub/entity/cart/goods_info.h"

// What the weighing dialog gives back in its modify-weight mode: the goods line with its weight
// already set to the confirmed weight, and whether a production ticket is to be printed (the
// dialog's option starts ticked). It has no JSON form.
struct AccountModifyWeighConfirmResult {
    GoodsInfo weighedGoods;
    bool isPrintProductionTicket = true;
};
