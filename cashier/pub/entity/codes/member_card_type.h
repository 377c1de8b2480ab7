#pragma once

#include <QLatin1StringView>

// The card of a member ("cardType").
namespace MemberCardType {
inline constexpr QLatin1StringView realName{"0"};
inline constexpr QLatin1StringView anonymous{"1"};
} // namespace MemberCardType
