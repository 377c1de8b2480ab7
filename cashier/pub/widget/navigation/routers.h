#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A controller a route binding puts when its route is entered. `lazy` ones are created when a
// view first looks them up.
struct ControllerSpec {
    QString type;
    QString tag;
    bool lazy = false;
};

// The binding of a route: the controllers it puts on entry; the route that put them releases them.
struct RouteBinding {
    QString name;
    QList<ControllerSpec> controllers;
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
};

// The table of named routes through which every full-screen page is reached.
class Routers {
public:
    static inline const QString initial = QStringLiteral("/");
    static inline const QString notFound = QStringLiteral("/notFound");
    static inline const QString login = QStringLiteral("/login");

    // The routes in table order, built on first use and shared; the debug page is there when the
    // build has it (BuildInfo::debugPages).
    static const QList<RouteDef> &getPages();
    // The table of a build with or without the debug pages: without them "/debugPage" shows the
    // lost-route page.
    static QList<RouteDef> buildPages(bool debugPages);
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
