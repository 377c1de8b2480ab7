#pragma once

#include <QLatin1StringView>

// The kind of a discount of a cart line or of the whole order ("discountType").
namespace DiscountType {
inline constexpr QLatin1StringView lineRate{"6"}; // a line discounted by a rate
inline constexpr QLatin1StringView lineReduction{"7"}; // a line reduced by an amount
inline constexpr QLatin1StringView orderRate{"8"}; // the whole order discounted by a rate
inline constexpr QLatin1StringView orderReduction{"9"}; // the whole order reduced by an amount
inline constexpr QLatin1StringView freeOrder{"10"}; // the whole order free of charge
inline constexpr QLatin1StringView gift{"11"}; // a line given free
} // namespace DiscountType
