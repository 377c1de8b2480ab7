#pragma once

#include <QLatin1StringView>

// The platform of a group-buy voucher ("couponSource").
namespace CouponSource {
inline constexpr QLatin1StringView meituan{"1"};
inline constexpr QLatin1StringView douyin{"2"};
inline constexpr QLatin1StringView kuaishou{"3"};
inline constexpr QLatin1StringView taobao{"6"};
inline constexpr QLatin1StringView alipay{"7"};
} // namespace CouponSource
