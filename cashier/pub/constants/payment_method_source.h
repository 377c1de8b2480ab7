#pragma once

#include <QLatin1StringView>

// Where a shop payment method comes from ("source" of a payment method).
namespace PaymentMethodSource {
inline constexpr QLatin1StringView custom{"1"}; // made by the shop: drawn with the custom icon
inline constexpr QLatin1StringView system{"3"}; // built into the system
} // namespace PaymentMethodSource
