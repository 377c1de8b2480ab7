#pragma once

#include <QLatin1StringView>

// How a shop clears a paid table ("clearTableType").
namespace ClearTableType {
inline constexpr QLatin1StringView manual{"1"};
inline constexpr QLatin1StringView automatic{"2"}; // the table is free at once
} // namespace ClearTableType
