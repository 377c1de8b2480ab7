#pragma once

#include <QLatin1StringView>

// The state of one bill of a split bill ("payStatus" of a split bill).
namespace SplitBillPayStatus {
inline constexpr QLatin1StringView paid{"1"};
} // namespace SplitBillPayStatus
