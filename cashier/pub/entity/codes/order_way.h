#pragma once

#include <QLatin1StringView>

// How the counter identifies an order ("cashierOrderWay").
namespace OrderWay {
inline constexpr QLatin1StringView numberPlate{"1"};
inline constexpr QLatin1StringView table{"2"};
inline constexpr QLatin1StringView plateOrTable{"3"};
inline constexpr QLatin1StringView none{"4"};
} // namespace OrderWay
