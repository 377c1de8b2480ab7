#pragma once

#include <QLatin1StringView>

// How many mandatory goods a new order gets ("openTableRule").
namespace OpenTableRule {
inline constexpr QLatin1StringView onePerOrder{"2"}; // one per order; any other rule: one per guest
} // namespace OpenTableRule
