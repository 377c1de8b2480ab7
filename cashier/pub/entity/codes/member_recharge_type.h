#pragma once

#include <QLatin1StringView>
#include <QtGlobal>

// What a member recharge pays for ("rechargeType").
namespace MemberRechargeType {
inline constexpr QLatin1StringView activityRule{"1"};
inline constexpr QLatin1StringView customAmount{"2"};
} // namespace MemberRechargeType

// How a member recharge is taken ("cashierType"): recorded as cash, or charged to a payment code.
namespace MemberRechargeCashierType {
inline constexpr qint64 cash = 1;
inline constexpr qint64 scan = 2;
} // namespace MemberRechargeCashierType

// Whether a recharge rule still runs ("status"): "1" is a stopped activity.
namespace RechargeRuleStatus {
inline constexpr QLatin1StringView stopped{"1"};
} // namespace RechargeRuleStatus
