#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// What the server made of the chosen coupon, in a calculated cart or a dine-in bill preview. `used`
// "0": the coupon was not accepted, and `msg` says why.
struct Coupon {
    std::optional<QString> amount;
    std::optional<QString> couponEntityId;
    std::optional<QString> couponName;
    std::optional<QString> itemId;
    std::optional<QString> msg;
    std::optional<QString> used;

    CASHIER_RECORD(Coupon)
};
