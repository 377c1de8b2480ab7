#pragma once

#include <QLatin1StringView>

// The rule codes of a goods item's add-on and practice groups and their options ("isRequired",
// "isRepeatSelection", "isMultipleSelection", "isDefault").
namespace GoodsOptionRule {
inline constexpr QLatin1StringView on{"1"};
inline constexpr QLatin1StringView off{"0"};
} // namespace GoodsOptionRule
