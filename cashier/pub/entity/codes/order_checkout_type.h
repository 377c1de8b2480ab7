#pragma once

#include <QLatin1StringView>
#include <QString>

// Where an order was taken ("checkoutType").
namespace OrderCheckoutType {
inline constexpr QLatin1StringView counter{"1"}; // at a counter: pay-first or fast food
inline constexpr QLatin1StringView table{"2"};   // at a table, paid later
} // namespace OrderCheckoutType

// The order flag of an unpaid counter order ("orderFlag"): only these two let the detail pay it.
namespace OrderFlag {
inline constexpr QLatin1StringView payableOne{"1"};
inline constexpr QLatin1StringView payableTwo{"2"};
inline bool allowsPayingFromDetail(const QString &flag) { return flag == payableOne || flag == payableTwo; }
} // namespace OrderFlag
