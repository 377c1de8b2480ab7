#pragma once

#include <QLatin1StringView>

// The business model of a shop ("shopType", "businessModel" of the shop configuration).
namespace ShopType {
inline constexpr QLatin1StringView payFirst{"1"}; // fast food: paid before it is made
inline constexpr QLatin1StringView payAfter{"2"}; // dine-in: paid after the meal
inline constexpr QLatin1StringView mixed{"3"}; // both
} // namespace ShopType
