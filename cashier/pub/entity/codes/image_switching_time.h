#pragma once

#include <QLatin1StringView>

// How long the customer screen shows each picture ("orderImageSwitchingTime").
namespace ImageSwitchingTime {
inline constexpr QLatin1StringView fiveSeconds{"2"};
inline constexpr QLatin1StringView fifteenSeconds{"3"}; // any other code: three seconds
} // namespace ImageSwitchingTime
