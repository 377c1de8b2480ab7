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
