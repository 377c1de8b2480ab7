#pragma once

#include <QLatin1StringView>

// Which time of an order the records' time range applies to ("queryTimeType").
namespace OrderQueryTimeTypes {
inline constexpr QLatin1StringView orderTime("1");
inline constexpr QLatin1StringView checkoutTime("2");
inline constexpr QLatin1StringView businessDate("3");
} // namespace OrderQueryTimeTypes
