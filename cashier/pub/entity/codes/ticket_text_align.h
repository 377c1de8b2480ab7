#pragma once

#include <QLatin1StringView>

// The alignment of a ticket template element ("textAlign"); any other code is left.
namespace TicketTextAlign {
inline constexpr QLatin1StringView left{"0"};
inline constexpr QLatin1StringView centre{"1"};
inline constexpr QLatin1StringView right{"2"};
} // namespace TicketTextAlign
