#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstddef>

// How an order is served: the service types the order records filter offers, in its order, each
// with the code the server knows it by ("serviceType", "eatType") and the key of its label.
enum class ServiceType { ts, zt, wm, ps, tsdb };

namespace ServiceTypes {
inline constexpr std::array<ServiceType, 5> all{ServiceType::ts, ServiceType::zt, ServiceType::wm, ServiceType::ps,
                                                ServiceType::tsdb};

namespace detail {
struct Row {
    QLatin1StringView code;
    const char *labelKey;
};
inline constexpr std::array<Row, 5> rows{{
    {QLatin1StringView("1"), "tangShi"},      // dine-in
    {QLatin1StringView("2"), "ziTi"},         // pick-up
    {QLatin1StringView("3"), "waiMai"},       // delivery
    {QLatin1StringView("4"), "paiShon"},      // courier delivery
    {QLatin1StringView("5"), "tangShiDaBao"}, // dine-in, packed to go
}};
} // namespace detail

inline QLatin1StringView code(ServiceType type) { return detail::rows[std::size_t(type)].code; }
inline const char *labelKey(ServiceType type) { return detail::rows[std::size_t(type)].labelKey; }
} // namespace ServiceTypes
