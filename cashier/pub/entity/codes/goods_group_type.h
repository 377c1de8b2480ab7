#pragma once

#include <QLatin1StringView>

// The kind of a goods group ("groupType").
namespace GoodsGroupType {
inline constexpr QLatin1StringView temporaryGoods{"1"}; // the group of temporary goods
inline constexpr QLatin1StringView hidden{"2"}; // left out of the goods pages
} // namespace GoodsGroupType
