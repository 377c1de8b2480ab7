#pragma once

#include <QLatin1StringView>

// The kind of a member transaction ("type" of a transaction row and of a member order).
namespace MemberTransactionType {
inline constexpr QLatin1StringView recharge{"1"};
inline constexpr QLatin1StringView consumption{"2"};
inline constexpr QLatin1StringView rechargeCancellation{"3"};
inline constexpr QLatin1StringView consumptionRefund{"4"};
inline constexpr QLatin1StringView cancelRefund{"5"};
inline constexpr QLatin1StringView memberImport{"6"};
} // namespace MemberTransactionType
