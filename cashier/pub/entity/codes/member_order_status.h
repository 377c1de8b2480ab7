#pragma once

#include <QLatin1StringView>

// The state of a member order ("status" of "getMemberOrder") where the program reads it.
namespace MemberOrderStatus {
// A recharge in this state can no longer be cancelled.
inline constexpr QLatin1StringView cancelBlocked{"4"};
} // namespace MemberOrderStatus
