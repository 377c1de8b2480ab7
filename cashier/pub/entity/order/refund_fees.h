#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

namespace part_refund {

// One refunded fee line of a partial refund: the fee's id and the number refunded.
struct RefundFees {
    std::optional<QString> feeId;
    std::optional<qint64> num;

    CASHIER_RECORD(RefundFees)
};

} // namespace part_refund
