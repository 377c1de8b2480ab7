#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The cashier's manual treatment of a whole order: "8" by rate (`orderRate`, the charged
// percentage), "9" by amount (`orderReduceAmt`, fen), "10" free of charge (`remark` only). A new cart
// holds one with every field absent.
struct OrderDiscount {
    std::optional<QString> discountType;
    std::optional<qint64> orderReduceAmt; // fen
    std::optional<qint64> orderRate;
    std::optional<QString> remark;

    CASHIER_RECORD(OrderDiscount)
};
