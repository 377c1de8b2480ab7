#pragma once

#include <QLatin1StringView>

// The state of a member ("status" of a member).
namespace MemberStatus {
inline constexpr QLatin1StringView deactivated{"0"};
} // namespace MemberStatus
