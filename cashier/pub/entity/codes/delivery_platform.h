#pragma once

#include <QLatin1StringView>

// The delivery platform of an order ("deliveryType").
namespace DeliveryPlatform {
inline constexpr QLatin1StringView meituan{"1"};
inline constexpr QLatin1StringView taobao{"2"}; // Taobao flash sale
inline constexpr QLatin1StringView douyin{"3"};
inline constexpr QLatin1StringView jd{"4"};
} // namespace DeliveryPlatform
