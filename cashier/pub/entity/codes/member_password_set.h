#pragma once

#include <QLatin1StringView>

// Whether a member card has a payment password ("isSetPwd" of a member record).
namespace MemberPasswordSet {
inline constexpr QLatin1StringView yes{"1"};
} // namespace MemberPasswordSet
