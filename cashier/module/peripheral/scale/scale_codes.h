#pragma once

#include <QLatin1StringView>

// The scale models of the scale settings (the stored "type" of a scale).
namespace ScaleType {
inline constexpr QLatin1StringView dahuaAcsAa{"1"}; // Dahua ACS-Aa: frames of 7 bytes; every other model sends 16
} // namespace ScaleType

// The unit of a scale reading ("weightType" of a reading).
namespace ScaleWeightUnit {
inline constexpr QLatin1StringView kilogram{"1"};
inline constexpr QLatin1StringView gram{"2"};
inline constexpr QLatin1StringView other{"3"};
} // namespace ScaleWeightUnit
