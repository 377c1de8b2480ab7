#pragma once

#include <QLatin1StringView>

// How the order records list its orders ("orderShowType" of the settings).
namespace OrderShowTypes {
inline constexpr QLatin1StringView table{"0"};
inline constexpr QLatin1StringView cards{"1"};
} // namespace OrderShowTypes

// The payment kinds the order detail tells apart ("payType" of a payment).
namespace OrderPayTypes {
// Paid from a member's balance: split into the actual and the gift balance.
inline constexpr QLatin1StringView memberBalance{"6"};
} // namespace OrderPayTypes
