#pragma once

#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// The TCP port a network printer at a given address is reached on: 9100, unless a route says
// otherwise. Tests route their fake printers to free loopback ports of their own, so that whatever
// else holds 9100 on the machine never takes their bytes. Callable from any thread. Kept in this
// header alone so that the test fakes can set the route without linking the printer library.
namespace PrinterPortRoute {

inline constexpr quint16 defaultPort = 9100;

// nullopt from the route means defaultPort; no route (the program's case) sends every printer there.
using Route = std::function<std::optional<quint16>(const QString &host)>;

struct State {
    std::mutex mutex;
    Route route;
};

inline State &state()
{
    static State routeState;
    return routeState;
}

inline quint16 portOf(const QString &host)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.route)
        return defaultPort;
    return s.route(host).value_or(defaultPort);
}

inline void set(Route route)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    s.route = std::move(route);
}

} // namespace PrinterPortRoute
