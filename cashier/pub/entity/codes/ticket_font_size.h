#pragma once

#include <QString>

#include <algorithm>
#include <array>

// The size of a ticket template element ("fontSize"). Templates of the new size coding print "1" at
// double height and "2" to "4" at double height and width; the others print "2" to "5" at double
// height and width; any other code prints at normal size.
namespace TicketFontSize {
inline constexpr QLatin1StringView normal{"0"};
inline constexpr QLatin1StringView medium{"1"};
inline constexpr QLatin1StringView large{"2"};
inline constexpr QLatin1StringView largeAlso{"3"}; // shown as large by the template editor
inline constexpr std::array doubledOnNewTemplates{large, largeAlso, QLatin1StringView("4")};
inline constexpr std::array doubledOnOldTemplates{large, largeAlso, QLatin1StringView("4"), QLatin1StringView("5")};
template <std::size_t N>
inline bool isAmong(const std::array<QLatin1StringView, N> &codes, const QString &size)
{
    return std::find(codes.begin(), codes.end(), size) != codes.end();
}
} // namespace TicketFontSize
