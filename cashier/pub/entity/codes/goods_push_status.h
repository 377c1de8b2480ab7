#pragma once

#include <QLatin1StringView>

// What a goods change message says ("currentStatus").
namespace GoodsPushStatus {
inline constexpr QLatin1StringView updated{"1"}; // the goods changed
inline constexpr QLatin1StringView soldOut{"5"}; // the goods sold out
} // namespace GoodsPushStatus
