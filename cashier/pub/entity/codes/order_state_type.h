#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The order states the order-record filter offers, in the order it offers them, each with the
// status code the server knows it by and the key of its label.
enum class OrderStateType { payOrder, cancelOrder, refundOrder, createOrder };

namespace OrderStateTypes {
inline constexpr std::array<OrderStateType, 4> all{OrderStateType::payOrder, OrderStateType::cancelOrder,
                                                   OrderStateType::refundOrder, OrderStateType::createOrder};

namespace detail {
struct Row {
    QLatin1StringView name;
    QLatin1StringView code;
    const char *labelKey;
};
inline constexpr std::array<Row, 4> rows{{
    {QLatin1StringView("payOrder"), QLatin1StringView("3"), "paid"},
    {QLatin1StringView("cancelOrder"), QLatin1StringView("2"), "cancelled"},
    {QLatin1StringView("refundOrder"), QLatin1StringView("4"), "refunded"},
    {QLatin1StringView("createOrder"), QLatin1StringView("1"), "unpaid"},
}};
inline const Row &row(OrderStateType type) { return rows[std::size_t(type)]; }
} // namespace detail

// The status code ("3" paid, "2" cancelled, "4" refunded, "1" not paid yet).
inline QLatin1StringView code(OrderStateType type) { return detail::row(type).code; }
// The translation key of the state's label.
inline const char *labelKey(OrderStateType type) { return detail::row(type).labelKey; }
// "OrderStateType.payOrder", as logs write it.
inline QString toString(OrderStateType type)
{
    return QStringLiteral("OrderStateType.") + detail::row(type).name;
}
// The state of a status code; none for a code outside the filter.
inline std::optional<OrderStateType> fromCode(QStringView code)
{
    for (const OrderStateType type : all)
        if (code == OrderStateTypes::code(type))
            return type;
    return std::nullopt;
}
} // namespace OrderStateTypes
