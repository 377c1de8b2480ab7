#pragma once

#include <QLatin1StringView>

// The yes/no flags of the server's records and of the settings: "1" yes (on), "0" no (off). A field
// whose codes mean more than yes and no has a table of its own.
namespace Flag {
inline constexpr QLatin1StringView yes{"1"};
inline constexpr QLatin1StringView no{"0"};
} // namespace Flag
