#pragma once

#include <QLatin1StringView>

// How the cashier wipes the small change of a bill ("wipeType").
namespace WipeType {
inline constexpr QLatin1StringView fen{"1"}; // the fen
inline constexpr QLatin1StringView jiaoAndFen{"2"}; // the jiao and the fen
inline constexpr QLatin1StringView belowTenYuan{"3"}; // everything below ten yuan
inline constexpr QLatin1StringView custom{"4"}; // a typed amount
} // namespace WipeType
