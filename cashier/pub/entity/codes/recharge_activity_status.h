#pragma once

#include <QLatin1StringView>

// The state of a recharge activity ("status" of an activity of "listRecharge").
namespace RechargeActivityStatus {
inline constexpr QLatin1StringView notStarted{"0"};
inline constexpr QLatin1StringView ongoing{"1"};
inline constexpr QLatin1StringView ended{"2"};
inline constexpr QLatin1StringView disabled{"3"};
} // namespace RechargeActivityStatus
