#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

namespace part_refund {

// One refunded goods line of a partial refund, as the refund dialog builds it: the line (or add-on)
// id and the number refunded. The dialog never sets the item id. Not the returned line of the
// goods-return request (::RefundGoods).
struct RefundGoods {
    std::optional<QString> goodsId;
    std::optional<qint64> num;
    std::optional<QString> itemId;

    CASHIER_RECORD(RefundGoods)
};

} // namespace part_refund
