#pragma once

#include <QLatin1StringView>

// The kind of goods ("spuType").
namespace SpuType {
inline constexpr QLatin1StringView normal{"0"}; // ordinary goods (also an absent kind)
inline constexpr QLatin1StringView weighed{"2"}; // sold by weight
inline constexpr QLatin1StringView setMeal{"3"};
} // namespace SpuType
