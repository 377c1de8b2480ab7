#pragma once

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/query_goods_package_entity.h"

// The reply of "shop/goodsManage/v1/listPackageSet": the shop's saved optional groups.
struct ListPackageSetEntity {
    CASHIER_PAGED_LIST_MEMBERS(query_goods_package::OptionalGroupList, entity::Number)

    CASHIER_RECORD(ListPackageSetEntity)
};
