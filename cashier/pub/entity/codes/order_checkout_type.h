#pragma once

#include <QLatin1StringView>

// Where an order was taken ("checkoutType").
namespace OrderCheckoutType {
inline constexpr QLatin1StringView counter{"1"}; // at a counter: pay-first or fast food
inline constexpr QLatin1StringView table{"2"};   // at a table, paid later
} // namespace OrderCheckoutType
