#pragma once

#include <QLatin1StringView>

// The state of a shop at login ("shopStatus").
namespace ShopStatus {
inline constexpr QLatin1StringView prohibited{"2"}; // the shop is barred
inline constexpr QLatin1StringView loggedOff{"9"}; // the shop is closed down
} // namespace ShopStatus
