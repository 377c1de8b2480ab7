#pragma once

#include <QLatin1StringView>

// How many goods a set-meal group takes ("numSelectionType").
namespace NumSelectionType {
inline constexpr QLatin1StringView fixedCount{"1"};
inline constexpr QLatin1StringView range{"2"}; // from "checkNum" to "maxCheckNum"
} // namespace NumSelectionType
