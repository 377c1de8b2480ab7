#pragma once

#include <QLatin1StringView>

// What a change of the split bill does ("handleType").
namespace AaHandleType {
inline constexpr QLatin1StringView init{"1"}; // split into a number of bills
inline constexpr QLatin1StringView addGoods{"2"}; // move goods into a bill
inline constexpr QLatin1StringView removeGoods{"3"}; // take goods out of a bill
inline constexpr QLatin1StringView addBill{"4"};
inline constexpr QLatin1StringView deleteBills{"5"};
} // namespace AaHandleType
