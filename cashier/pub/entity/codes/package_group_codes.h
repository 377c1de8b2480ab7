#pragma once

#include <QLatin1StringView>

// The two-valued switches of a set meal's optional group and of its goods rows
// ("isRepeatSelection", "isDefault"): "1" on, "2" off. Any other value reads as off.
namespace PackageGroupSwitch {
inline constexpr QLatin1StringView on{"1"};
inline constexpr QLatin1StringView off{"2"};
} // namespace PackageGroupSwitch
