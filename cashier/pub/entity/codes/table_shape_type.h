#pragma once

#include <QLatin1StringView>

// The shape of a table on the floor plan ("shapeType").
namespace TableShapeType {
inline constexpr QLatin1StringView circular{"2"}; // any other shape is a rectangle
} // namespace TableShapeType
