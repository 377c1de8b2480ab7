#pragma once

#include <QLatin1StringView>

// The result the server holds for a print flow ("status" of a print record); anything else, or
// none, is a job not printed yet.
namespace PrintFlowStatus {
inline constexpr QLatin1StringView sent{"1"};
inline constexpr QLatin1StringView printed{"2"};
inline constexpr QLatin1StringView failed{"3"};
} // namespace PrintFlowStatus
