#pragma once

#include <QLatin1StringView>

// How the customer screen shows its pictures ("orderCarouselStyle").
namespace OrderCarouselStyle {
inline constexpr QLatin1StringView fullScreen{"0"}; // also when none is set
} // namespace OrderCarouselStyle
