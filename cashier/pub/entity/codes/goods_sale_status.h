#pragma once

#include <QLatin1StringView>

// Whether a goods of the catalogue is on sale ("saleStatus", and "shelfType" when switching it).
namespace GoodsSaleStatus {
inline constexpr QLatin1StringView onSale{"1"};
inline constexpr QLatin1StringView offSale{"2"};
} // namespace GoodsSaleStatus
