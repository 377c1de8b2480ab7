#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The status codes of an order row ("status") as the order records present them: each look has the
// key of its label and the file name of its stamp (empty for none). The colours of a look are the
// screens' (Theme).
enum class OrderStatusLook { missing, unpaid, cancelled, paid, refunded, delivered, completed, other };

namespace OrderStatusCodes {
namespace detail {
struct Code {
    QLatin1StringView code;
    OrderStatusLook look;
};
// "0" and "1" are both an order not paid yet.
inline constexpr std::array<Code, 7> codes{{
    {QLatin1StringView("0"), OrderStatusLook::unpaid},
    {QLatin1StringView("1"), OrderStatusLook::unpaid},
    {QLatin1StringView("2"), OrderStatusLook::cancelled},
    {QLatin1StringView("3"), OrderStatusLook::paid},
    {QLatin1StringView("4"), OrderStatusLook::refunded},
    {QLatin1StringView("5"), OrderStatusLook::delivered},
    {QLatin1StringView("6"), OrderStatusLook::completed},
}};
struct Look {
    const char *labelKey;
    QLatin1StringView stampIcon;
};
inline constexpr std::array<Look, 8> looks{{
    {"unknown", QLatin1StringView("")},
    {"unpaid", QLatin1StringView("order_not_settled_label_icon.png")},
    {"cancelled", QLatin1StringView("order_cancelled_label_icon.png")},
    {"paid", QLatin1StringView("order_settled_label_icon.png")},
    {"refunded", QLatin1StringView("order_refunded_label_icon.png")},
    {"delivered", QLatin1StringView("order_not_settled_label_icon.png")},
    {"completed", QLatin1StringView("yiwancheng_status_icon.png")},
    {"unknown", QLatin1StringView("")},
}};
} // namespace detail

// The look of a status code, by its exact text: none or empty is `missing`, an unknown code `other`.
inline OrderStatusLook lookOf(const std::optional<QString> &status)
{
    if (!status || status->isEmpty())
        return OrderStatusLook::missing;
    for (const detail::Code &c : detail::codes)
        if (*status == c.code)
            return c.look;
    return OrderStatusLook::other;
}
inline const char *labelKey(OrderStatusLook look) { return detail::looks[std::size_t(look)].labelKey; }
inline QString stampIcon(OrderStatusLook look) { return QString(detail::looks[std::size_t(look)].stampIcon); }
} // namespace OrderStatusCodes

// The status codes the order operations test for.
namespace OrderStatusCodes::values {
inline constexpr QLatin1StringView unpaidNew{"0"}; // placed, not paid
inline constexpr QLatin1StringView unpaid{"1"};    // not paid yet
inline constexpr QLatin1StringView paid{"3"};
} // namespace OrderStatusCodes::values
