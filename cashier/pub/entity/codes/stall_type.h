#pragma once

#include <QLatin1StringView>

// The kind of a stall ("stallType" of a stall record): where its tickets go. None counts as a
// cashier stall.
namespace StallType {
inline constexpr QLatin1StringView cashier{"0"};
inline constexpr QLatin1StringView kitchen{"1"};
inline constexpr QLatin1StringView label{"2"};
} // namespace StallType
