#pragma once

#include <QLatin1StringView>

// The voucher kinds of a pay row ("couponType" of a pay row).
namespace PayRowCouponType {
inline constexpr QLatin1StringView couponVerification{"0"}; // a coupon verified before payment (a row with no "payType")
inline constexpr QLatin1StringView groupBuyVoucher{"1"};
inline constexpr QLatin1StringView platformVoucher{"9"};
} // namespace PayRowCouponType
