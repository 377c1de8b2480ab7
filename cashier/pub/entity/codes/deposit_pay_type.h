#pragma once

#include <QLatin1StringView>

// The pay kind ("payType") of a pay row that is a customer deposit (earnest money) used on the order.
namespace DepositPayType {
inline constexpr QLatin1StringView code{"q"};
} // namespace DepositPayType
