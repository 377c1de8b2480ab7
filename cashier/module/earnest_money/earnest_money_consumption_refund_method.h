#pragma once

#include <QLatin1StringView>

#include <array>

// How the rest of a deposit the order does not use goes back to the customer when the order is
// finished. `value` is what the finishing request sends as "depositRefundType".
struct EarnestMoneyConsumptionRefundMethod {
    int index = 0;
    QLatin1StringView value;
    QLatin1StringView labelKey;

    bool operator==(const EarnestMoneyConsumptionRefundMethod &other) const { return index == other.index; }
};

namespace EarnestMoneyRefundMethods {
// By the route the deposit was paid with.
inline constexpr EarnestMoneyConsumptionRefundMethod original{0, QLatin1StringView("1"),
                                                              QLatin1StringView("earnest_money_consumption_refund_original_title")};
// In cash.
inline constexpr EarnestMoneyConsumptionRefundMethod cash{1, QLatin1StringView("2"),
                                                          QLatin1StringView("earnest_money_consumption_refund_cash_title")};
inline constexpr std::array<EarnestMoneyConsumptionRefundMethod, 2> all{original, cash};
} // namespace EarnestMoneyRefundMethods
