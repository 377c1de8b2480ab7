#pragma once

#include <QLatin1StringView>

// The kind of a ticket template element ("contentType").
namespace TicketContentType {
inline constexpr QLatin1StringView setMeal{"4"};
} // namespace TicketContentType
