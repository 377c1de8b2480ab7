#pragma once

#include <QLatin1StringView>

// What the customer screen shows while an order is on ("orderDisplayType").
namespace OrderDisplayType {
inline constexpr QLatin1StringView bannerOnly{"1"}; // the order beside the banner (also when none is set)
inline constexpr QLatin1StringView orderImage{"3"}; // the order over a picture
inline constexpr QLatin1StringView onlyOrder{"4"};
} // namespace OrderDisplayType
