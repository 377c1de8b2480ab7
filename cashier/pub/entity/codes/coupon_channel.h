#pragma once

#include <QLatin1StringView>

// The ordering channels a member coupon applies to ("applicableChannel").
namespace CouponChannel {
inline constexpr QLatin1StringView scanCodeOrder{"1"};
inline constexpr QLatin1StringView cashierOrder{"2"};
inline constexpr QLatin1StringView inStoreTakeAway{"3"};
inline constexpr QLatin1StringView inStoreDineIn{"4"};
} // namespace CouponChannel
