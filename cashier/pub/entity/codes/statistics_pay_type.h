#pragma once

#include <QLatin1StringView>

#include <array>
#include <optional>

// The payment types of the recharge statistics whose names the reports show in the cashier's
// language rather than as the server sends them ("payType").
namespace StatisticsPayTypes {
namespace detail {
struct Row {
    QLatin1StringView code;
    const char *nameKey;
};
inline constexpr std::array<Row, 4> rows{{
    {QLatin1StringView("1"), "form_cash"},
    {QLatin1StringView("3"), "form_weChat"},
    {QLatin1StringView("4"), "form_aliPay"},
    {QLatin1StringView("5"), "form_cloudPay"},
}};
} // namespace detail

// The key of the name shown for a payment type; none for a type that keeps the server's name.
inline const char *nameKey(QLatin1StringView code)
{
    for (const detail::Row &row : detail::rows)
        if (row.code == code)
            return row.nameKey;
    return nullptr;
}
} // namespace StatisticsPayTypes
