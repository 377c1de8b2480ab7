#pragma once

#include <QLatin1StringView>

// The pay type with which a deposit was paid in ("depositPayType"), where this program acts on it.
namespace EarnestMoneyPayType {
inline constexpr QLatin1StringView cash{"1"}; // paid in cash: its rest goes back in cash only
} // namespace EarnestMoneyPayType
