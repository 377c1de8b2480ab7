#pragma once

#include <QLatin1StringView>

// How a stock limit refills ("isAutoLoad"): a total that is used up, or a daily count that comes
// back each day.
namespace StockMode {
inline constexpr QLatin1StringView total{"0"};
inline constexpr QLatin1StringView daily{"1"};
} // namespace StockMode

// What a stock-setting request does ("stockType"): saves the settings of its items, or releases
// their sold-out state (their stock becomes unlimited again).
namespace StockSetType {
inline constexpr QLatin1StringView save{"1"};
inline constexpr QLatin1StringView release{"2"};
} // namespace StockSetType
