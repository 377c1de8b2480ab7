#pragma once

#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/query_goods_package_entity.h"

namespace query_package_set {
// The optional group of the reply has exactly the keys of a set meal's optional group.
using Detail = query_goods_package::OptionalGroupList;
} // namespace query_package_set

// A reply holding one optional group.
struct QueryPackageSetEntity {
    CASHIER_DETAIL_MEMBERS(query_package_set::Detail, entity::Number)

    CASHIER_RECORD(QueryPackageSetEntity)
};
