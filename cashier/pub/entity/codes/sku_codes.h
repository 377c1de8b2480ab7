#pragma once

#include <QLatin1StringView>

// The codes of a goods SKU ("isSupplyOnTime", "status").
namespace SkuCodes {
inline constexpr QLatin1StringView notSuppliedNow{"2"}; // "isSupplyOnTime": not supplied in the current period
inline constexpr QLatin1StringView offSale{"2"}; // "status": taken off sale
} // namespace SkuCodes
