#pragma once

#include <QString>

// The member benefits among an order's discounts ("discountType" of an order's discount entries).
namespace MemberBenefitType {
inline constexpr QLatin1StringView memberPrice{"0"};
inline constexpr QLatin1StringView memberDiscount{"1"};
inline constexpr QLatin1StringView memberCoupon{"2"};
inline bool isMemberBenefit(const QString &type) { return type == memberPrice || type == memberDiscount || type == memberCoupon; }
} // namespace MemberBenefitType
