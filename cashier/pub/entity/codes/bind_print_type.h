#pragma once

#include <QLatin1StringView>

// The role of this device in the shop's printing ("bindPrintType").
namespace BindPrintType {
inline constexpr QLatin1StringView unBind{"0"};      // not the main cashier
inline constexpr QLatin1StringView mainCashier{"1"}; // the main cashier, which prints for the shop
inline constexpr QLatin1StringView netPrint{"1"};    // the same role, asked for by the takeaway device binding
} // namespace BindPrintType
