#pragma once

#include <QLatin1StringView>
#include <QStringList>

#include <array>
#include <cstddef>

// The status tabs above the order records, in their order: the key of each tab's label and the
// status codes ("orderStatus") that choosing it asks for.
namespace OrderStatusTabs {
namespace detail {
struct Tab {
    const char *labelKey;
    std::array<QLatin1StringView, 6> codes;
    std::size_t count;
};
inline constexpr std::array<Tab, 5> tabs{{
    {"quanBu",
     {QLatin1StringView("1"), QLatin1StringView("2"), QLatin1StringView("3"), QLatin1StringView("4"),
      QLatin1StringView("5"), QLatin1StringView("6")},
     6},
    {"unpaid", {QLatin1StringView("1")}, 1},
    {"paid", {QLatin1StringView("3")}, 1},
    {"refunded", {QLatin1StringView("4")}, 1},
    {"cancelled", {QLatin1StringView("2")}, 1},
}};
} // namespace detail

inline constexpr int count = int(detail::tabs.size());

inline const char *labelKey(int index) { return detail::tabs[std::size_t(index)].labelKey; }

// The codes of tab `index` (0 to count - 1).
inline QStringList codes(int index)
{
    const detail::Tab &tab = detail::tabs[std::size_t(index)];
    QStringList out;
    for (std::size_t i = 0; i < tab.count; ++i)
        out << QString(tab.codes[i]);
    return out;
}
} // namespace OrderStatusTabs
