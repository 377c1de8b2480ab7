#pragma once

// The current state of a few goods, refetched after a goods change.

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/list_goods_spu.h"

// The current state of one goods: "1" on sale ("goodsSpu" is its record), "5" sold out, anything
// else taken out of the goods tabs.
struct NewGoodsInfo {
    std::optional<QString> currentStatus;
    std::optional<SpuList> goodsSpu;
    std::optional<QString> spuId;
    std::optional<QStringList> tagAndGroupIdList;
    CASHIER_RECORD(NewGoodsInfo)
};

// The reply of "shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu"; its paging values keep the number kind
// they were sent with.
struct ListGoodsSpuBySkuOrSpu {
    CASHIER_PAGED_LIST_MEMBERS(NewGoodsInfo, entity::Number)
    CASHIER_RECORD(ListGoodsSpuBySkuOrSpu)
};
