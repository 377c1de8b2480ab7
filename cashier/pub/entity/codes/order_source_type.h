#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstddef>

// Where an order was placed. Each source carries the code sent to the server, the key of its
// caption and a fixed description for the developers (never shown).
enum class OrderSourceType { all, cashier, cashierMini, dinnerScan, inStoreTakeAway, inStoreSelf, zzOrder };

namespace OrderSourceTypes {
inline constexpr std::array<OrderSourceType, 7> all{
    OrderSourceType::all,         OrderSourceType::cashier,         OrderSourceType::cashierMini,
    OrderSourceType::dinnerScan,  OrderSourceType::inStoreTakeAway, OrderSourceType::inStoreSelf,
    OrderSourceType::zzOrder};

namespace detail {
struct Row {
    QLatin1StringView value;
    const char *translationKey;
    const char *description;
};
inline constexpr std::array<Row, 7> rows{{
    {QLatin1StringView("0"), "all_order_source", "全部来源"},
    {QLatin1StringView("1"), "cashier_order_source", "收银机下单"},
    {QLatin1StringView("2"), "cashier_mini_order_source", "点餐宝下单"},
    {QLatin1StringView("3"), "dinner_scan_order_source", "堂食扫码下单"},
    {QLatin1StringView("4"), "in_store_take_away_order_source", "门店自配送"},
    {QLatin1StringView("5"), "in_store_self_order_source", "门店自提"},
    {QLatin1StringView("a"), "tessary_zizhi", "Tessary自营商城自助下单"},
}};
inline const Row &row(OrderSourceType type) { return rows[std::size_t(type)]; }
} // namespace detail

// The code sent to the server ("0" stands for every source).
inline QLatin1StringView value(OrderSourceType type) { return detail::row(type).value; }
inline const char *translationKey(OrderSourceType type) { return detail::row(type).translationKey; }
inline const char *description(OrderSourceType type) { return detail::row(type).description; }
} // namespace OrderSourceTypes
