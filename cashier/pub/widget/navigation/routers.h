#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// A controller a route binding puts when its route is entered. `lazy` ones are created when a
// view first looks them up.
struct ControllerSpec {
    QString type;
    QString tag;
    bool lazy = false;
    bool operator==(const ControllerSpec &) const = default;
};

// The binding of a route: the controllers it puts on entry; the route that put them releases them.
struct RouteBinding {
    QString name;
    QList<ControllerSpec> controllers;
    bool operator==(const RouteBinding &) const = default;
};

// How a page comes in.
namespace RouteTransition {
inline constexpr auto slideRight = "slideRight"; // the default
inline constexpr auto none = "none";
inline constexpr auto cupertino = "cupertino"; // iOS-style horizontal slide
} // namespace RouteTransition

struct RouteDef {
    QString name;
    QString page; // the QML type of the page, found as <page>.qml in any feature module
    std::optional<RouteBinding> binding;
    QString transition = QString::fromLatin1(RouteTransition::slideRight);
    bool operator==(const RouteDef &) const = default;
};

// The table of named routes through which every full-screen page is reached.
class Routers {
public:
    static inline const QString initial = QStringLiteral("/");
    static inline const QString notFound = QStringLiteral("/notFound");
    static inline const QString login = QStringLiteral("/login");

    // Adds a feature's route; each feature adds its own from its wiring. Adding the same route
    // again does nothing; another route under a name already taken is a fault of the build:
    // logged and kept as a problem (the start notes it as a failed step), the first one stays.
    static bool add(RouteDef route);
    // The names added twice, one line each.
    static QStringList problems();
    // The routes: "/" and "/notFound", then the ones still listed in the table here, then those the
    // features added, in the order of adding.
    static const QList<RouteDef> &getPages();
    // The route of that exact name; nullptr for a name outside the table.
    static const RouteDef *find(const QString &name);
    // Where the page of a route lives. A page that has not landed yet opens the placeholder page
    // (titled with the route name): `pending` tells which.
    static QUrl pageUrl(const RouteDef &route, bool *pending = nullptr);
    // Reads now, on the calling thread, the modules' table of pages that pageUrl() looks up (from
    // their qmldir files; once per process, safe beside look-ups on other threads).
    static void readPageTable();
    // The placeholder page.
    static QUrl pendingPageUrl();
    // The view <type>.qml of any feature module; an empty URL when it has not landed.
    static QUrl viewUrl(const QString &type);
};

// How a feature's wiring writes its routes: Routes::route(name, page, Routes::binding(bindingName,
// {Routes::c<SellClearLogic>()}), transition). A binding names its controllers by type: T has
// `typeName`, the name its factory is registered under.
namespace Routes {
template <class T> ControllerSpec c(const char *tag = "")
{
    return {QString::fromLatin1(T::typeName), QString::fromLatin1(tag), false};
}
template <class T> ControllerSpec lazy() { return {QString::fromLatin1(T::typeName), QString(), true}; }
inline RouteBinding binding(const char *name, QList<ControllerSpec> controllers)
{
    return RouteBinding{QString::fromLatin1(name), std::move(controllers)};
}
inline RouteDef route(const char *name, const char *page, std::optional<RouteBinding> binding = std::nullopt,
                      const char *transition = RouteTransition::slideRight)
{
    return RouteDef{QString::fromLatin1(name), QString::fromLatin1(page), std::move(binding),
                    QString::fromLatin1(transition)};
}
} // namespace Routes
