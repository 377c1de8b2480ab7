#pragma once

#include <QLatin1StringView>

// The goods a member coupon applies to ("applicableGoodsRange").
namespace CouponGoodsRange {
inline constexpr QLatin1StringView allGoods{"0"};
inline constexpr QLatin1StringView listedGoods{"1"}; // only the listed goods or classes
inline constexpr QLatin1StringView exceptListed{"2"}; // all but the listed goods or classes
} // namespace CouponGoodsRange
