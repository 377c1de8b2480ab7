#pragma once

#include <QLatin1StringView>

// How a stock limit refills ("isAutoLoad"): a total that is used up, or a daily count that comes
// back each day.
namespace StockMode {
inline constexpr QLatin1StringView total{"0"};
inline constexpr QLatin1StringView daily{"1"};
} // namespace StockMode
