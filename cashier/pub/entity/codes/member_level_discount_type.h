#pragma once

#include <QLatin1StringView>

// What a member level gives ("discountType" of a member level).
namespace MemberLevelDiscountType {
inline constexpr QLatin1StringView memberPrice{"1"}; // member prices
inline constexpr QLatin1StringView levelDiscount{"2"}; // a discount rate of the level
} // namespace MemberLevelDiscountType
