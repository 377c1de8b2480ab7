#pragma once

// The row a cart list draws for one goods line, the same in every cart that lists lines with
// their set-meal items: name, count or weight, prices, methods, add-ons, remark, packing, gift and
// the missing-choice tags, with one sub-row per set-meal item (fixed items first).

#include "pub/entity/cart/goods_info.h"

#include <QVariantMap>

#include <functional>

namespace cart_row_model {

// `selected`: the line is drawn selected; `subSelected` (item, its index): the item is.
QVariantMap row(const GoodsInfo &line, int index, bool selected,
                const std::function<bool(const SubGoodsInfo &, int)> &subSelected);

} // namespace cart_row_model
