#pragma once

#include <QLatin1StringView>

// How a shift is handed over ("handoverModel"): with the figures shown, or blind.
namespace HandoverModel {
inline constexpr QLatin1StringView ming{"0"};
inline constexpr QLatin1StringView blind{"1"};
} // namespace HandoverModel

// Which shift a refunded order was paid in ("refundType").
namespace ShiftRefundType {
inline constexpr QLatin1StringView otherShift{"0"};
inline constexpr QLatin1StringView thisShift{"1"};
} // namespace ShiftRefundType

// Whether a shift has been handed over ("shiftStatus"); anything else, none included, is not.
namespace ShiftStatus {
inline constexpr QLatin1StringView notHandedOver{"0"};
inline constexpr QLatin1StringView handedOver{"1"};
} // namespace ShiftStatus

// The kinds of member business of a shift's member statistics ("statisticsType").
namespace VipStatisticsType {
inline constexpr QLatin1StringView recharge{"0"};
inline constexpr QLatin1StringView rechargeCancel{"1"};
inline constexpr QLatin1StringView memberPay{"2"};
inline constexpr QLatin1StringView cardCancel{"4"};
} // namespace VipStatisticsType
