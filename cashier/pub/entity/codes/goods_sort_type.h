#pragma once

// What a batch sort puts in order ("sortType", a number).
namespace GoodsSortType {
inline constexpr int groups = 1; // the goods groups (classifications)
inline constexpr int labels = 2;
inline constexpr int attachGroups = 3; // add-on groups
inline constexpr int units = 4;
inline constexpr int practices = 5;
inline constexpr int goodsOfGroup = 6; // the goods of one classification
} // namespace GoodsSortType
