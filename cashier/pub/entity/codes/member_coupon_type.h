#pragma once

#include <QLatin1StringView>

// The kind of a member coupon ("couponType" of a member coupon).
namespace MemberCouponType {
inline constexpr QLatin1StringView cash{"0001"}; // a cash coupon
} // namespace MemberCouponType
