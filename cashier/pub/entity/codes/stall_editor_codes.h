#pragma once

#include <QLatin1StringView>

// The source of the goods bound to a kitchen or label stall, as the goods picker takes it: none for
// the shop's own goods, else the delivery platform whose goods are bound.
namespace StallGoodsSource {
inline constexpr QLatin1StringView eleme{"7"};
inline constexpr QLatin1StringView meituan{"8"};
inline constexpr QLatin1StringView jd{"9"};
} // namespace StallGoodsSource

// Which areas a stall prints for ("areaIdsAll").
namespace StallAreaScope {
inline constexpr QLatin1StringView all{"1"};
inline constexpr QLatin1StringView chosen{"2"};
} // namespace StallAreaScope
