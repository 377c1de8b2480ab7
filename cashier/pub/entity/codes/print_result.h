#pragma once

#include <QLatin1StringView>

// The result of a print job as reported to the server.
namespace PrintResult {
inline constexpr QLatin1StringView printed{"2"};
inline constexpr QLatin1StringView failed{"3"};
} // namespace PrintResult
