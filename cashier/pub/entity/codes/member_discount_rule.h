#pragma once

#include <QLatin1StringView>

// When member benefits apply ("memberDiscountRule" of the member configuration).
namespace MemberDiscountRule {
inline constexpr QLatin1StringView memberEnough{"1"}; // being a member is enough (also an empty or missing rule)
inline constexpr QLatin1StringView fullPayment{"2"}; // full-payment control: benefits depend on how the order is paid
} // namespace MemberDiscountRule
