#pragma once

#include <QLatin1StringView>

// A member's sex ("sex").
namespace MemberSex {
inline constexpr QLatin1StringView male{"1"};
inline constexpr QLatin1StringView female{"2"};
} // namespace MemberSex
