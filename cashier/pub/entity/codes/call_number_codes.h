#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The codes of the call-number screens: the order sources whose orders can be called and the
// terminals a call is heard or shown on, each with the key of its name, in the order the settings
// list them when the server brings no catalogue; the call states of a row; the service types'
// names on a row.
namespace CallNumberCodes {

struct Row {
    QLatin1StringView code;
    const char *nameKey;
};

// Several codes travel joined by this separator ("2|21|4").
inline constexpr QLatin1StringView separator("|");

inline constexpr std::array<Row, 8> orderSources{{
    {QLatin1StringView("2"), "call_food_pick_up_setup_order_source_cashier"},         // cash registers
    {QLatin1StringView("9"), "call_food_pick_up_setup_order_source_order_box"},       // the ordering box
    {QLatin1StringView("21"), "call_food_pick_up_setup_order_source_diner_in"},       // table-code ordering
    {QLatin1StringView("22"), "call_food_pick_up_setup_order_source_self_takeaway"},  // own takeaway
    {QLatin1StringView("23"), "call_food_pick_up_setup_order_source_help_oneself"},   // collected at the shop
    {QLatin1StringView("4"), "call_food_pick_up_setup_order_source_mei_tuan"},
    {QLatin1StringView("5"), "call_food_pick_up_setup_order_source_e_le_me"},
    {QLatin1StringView("6"), "call_food_pick_up_setup_order_source_dou_yin"},
}};

inline constexpr QLatin1StringView terminalCashier("0"); // this register's loudspeaker
inline constexpr QLatin1StringView terminalTv("1");      // the call-number TV screens
inline constexpr std::array<Row, 2> callTerminals{{
    {terminalCashier, "call_food_pick_up_setup_terminal_cashier"},
    {terminalTv, "call_food_pick_up_setup_terminal_tv"},
}};

// Call states of a row.
inline constexpr QLatin1StringView statusWaiting("0");
inline constexpr QLatin1StringView statusCalled("1");
inline constexpr QLatin1StringView statusPickedUp("2");
inline constexpr QLatin1StringView statusFinished("3");

// The list order asked for: the current lists' own ("2" is the history's).
inline constexpr QLatin1StringView sortCurrent("0");
inline constexpr QLatin1StringView sortHistory("2");

// The names of the service types on a call-number row.
inline constexpr std::array<Row, 5> serviceTypes{{
    {QLatin1StringView("1"), "hc_dine_in"},
    {QLatin1StringView("2"), "hc_self_pickup"},
    {QLatin1StringView("3"), "hc_takeout"},
    {QLatin1StringView("4"), "hc_dispatch_delivery"},
    {QLatin1StringView("5"), "hc_tang_shi_p_ckage"},
}};

// The key of a code's name in one of the tables; "" for a code the table lacks.
template <std::size_t N>
const char *nameKeyOf(const std::array<Row, N> &table, const QString &code)
{
    for (const Row &row : table)
        if (row.code == code)
            return row.nameKey;
    return "";
}

} // namespace CallNumberCodes
