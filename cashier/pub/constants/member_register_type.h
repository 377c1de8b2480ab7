#pragma once

#include <QLatin1StringView>

// How a member was registered ("registerType" of a member).
namespace MemberRegisterType {
inline constexpr QLatin1StringView self{"1"}; // registered by themselves
inline constexpr QLatin1StringView merchant{"2"}; // registered by the shop
inline constexpr QLatin1StringView merchantImport{"3"}; // imported by the shop
} // namespace MemberRegisterType
