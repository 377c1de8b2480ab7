#include "pub/widget/navigation/routers.h"

#include "cashier_qml_modules.h"
#include "pub/log/log_work.h"

#include <QFile>
#include <QHash>

namespace {
RouteDef route(const char *name, const char *page)
{
    return RouteDef{QString::fromLatin1(name), QString::fromLatin1(page), std::nullopt,
                    QString::fromLatin1(RouteTransition::slideRight)};
}

// The two routes of the navigator itself; every page of a feature is added by its wiring.
QList<RouteDef> buildRouteTable() { return {route("/", "SplashPage"), route("/notFound", "UnKnowPage")}; }

// Every QML file of the feature modules by type name, found once. Each module's qmldir lists its
// files; reading those few resources is much cheaper than walking the whole resource tree
// (pictures and fonts included), and the first route is looked up before the first frame.
const QHash<QString, QString> &moduleViews()
{
    static const QHash<QString, QString> views = [] {
        QHash<QString, QString> map;
        for (const CashierQmlModule &module : cashierQmlModules) {
            const QString qmldirPath = QString::fromLatin1(module.qmldir);
            QFile qmldir(qmldirPath);
            if (!qmldir.open(QIODevice::ReadOnly)) {
                LogWork::writeExceptionLog(QStringLiteral("界面模块的 qmldir 无法读取: ") + qmldirPath);
                continue;
            }
            // The module's folder in the resources: qmldir's own path without "qmldir".
            const QString folder = QStringLiteral("qrc") + qmldirPath.chopped(int(qstrlen("qmldir")));
            // "Type 1.0 folder/Type.qml", "singleton Type 1.0 folder/Type.qml": the file is the
            // last word, the view is named by the file's name.
            const QList<QByteArray> lines = qmldir.readAll().split('\n');
            map.reserve(map.size() + lines.size());
            for (const QByteArray &line : lines) {
                const QByteArray file = line.trimmed().split(' ').last();
                if (!file.endsWith(".qml"))
                    continue;
                const QString path = QString::fromUtf8(file);
                const QString base = path.mid(path.lastIndexOf(u'/') + 1).chopped(4);
                if (!map.contains(base))
                    map.insert(base, folder + path);
            }
        }
        return map;
    }();
    return views;
}
} // namespace

namespace {
struct RouteTable {
    QList<RouteDef> pages = buildRouteTable();
    QStringList problems;
};

RouteTable &routeTable()
{
    static RouteTable table;
    return table;
}
} // namespace

const QList<RouteDef> &Routers::getPages() { return routeTable().pages; }

bool Routers::add(RouteDef route)
{
    RouteTable &table = routeTable();
    for (const RouteDef &r : table.pages) {
        if (r.name != route.name)
            continue;
        if (r == route)
            return true;
        const QString problem =
            QStringLiteral("route %1 is added twice (pages %2 and %3)").arg(route.name, r.page, route.page);
        LogWork::writeExceptionLog(problem);
        table.problems << problem;
        return false;
    }
    table.pages << std::move(route);
    return true;
}

QStringList Routers::problems() { return routeTable().problems; }

const RouteDef *Routers::find(const QString &name)
{
    for (const RouteDef &r : getPages())
        if (r.name == name)
            return &r;
    return nullptr;
}

QUrl Routers::pendingPageUrl() { return QUrl(QStringLiteral("qrc:/Cashier/web/RoutePendingPage.qml")); }

QUrl Routers::viewUrl(const QString &type)
{
    const auto it = moduleViews().constFind(type);
    return it == moduleViews().cend() ? QUrl() : QUrl(*it);
}

void Routers::readPageTable() { moduleViews(); }

QUrl Routers::pageUrl(const RouteDef &route, bool *pending)
{
    const auto it = moduleViews().constFind(route.page);
    const bool missing = it == moduleViews().cend();
    if (pending)
        *pending = missing;
    return missing ? pendingPageUrl() : QUrl(*it);
}
