#include "pub/widget/navigation/routers.h"

#include "cashier_qml_modules.h"
#include "pub/log/log_work.h"
#include "utils/build_info.h"

#include <QFile>
#include <QHash>

namespace {
ControllerSpec c(const char *type, const char *tag = "") { return {QString::fromLatin1(type), QString::fromLatin1(tag), false}; }
ControllerSpec lazy(const char *type) { return {QString::fromLatin1(type), QString(), true}; }

RouteDef route(const char *name, const char *page, std::optional<RouteBinding> binding = std::nullopt,
               const char *transition = RouteTransition::slideRight)
{
    return RouteDef{QString::fromLatin1(name), QString::fromLatin1(page), std::move(binding),
                    QString::fromLatin1(transition)};
}

RouteBinding binding(const char *name, QList<ControllerSpec> controllers)
{
    return RouteBinding{QString::fromLatin1(name), std::move(controllers)};
}

QList<RouteDef> buildRouteTable(bool debugPages)
{
    const auto afterAccountCashier = [] {
        return binding("AfterAccountCashierBinding",
                       {c("AfterAccountShoppingTrolleyLogic"), c("AfterAccountCashierLogic"),
                        c("AccountOperationPanelLogic"), c("SearchOnAccountLogic")});
    };
    return {
        route("/", "SplashPage"),
        route("/notFound", "UnKnowPage"),
        route("/home", "AdvancePaymentHome",
              binding("AdvancePaymentHomeBinding",
                      {c("CashierStateLogic"), c("CashierOrderWayLogic"), c("TakeOrderLogic"),
                       c("AdvanceShoppingTrolleyLogic"), c("AdvanceOperationPanelMainLogic"), c("AdvanceBillLogic"),
                       c("ListGoodsSpuController", "advance"), c("SearchOnAccountLogic")})),
        route("/quickMealMain", "QuickMealMain"),
        route("/login", "LoginPage", binding("LoginBinding", {c("LoginLogic")}), RouteTransition::none),
        route("/table", "AfterPaymentHome",
              binding("AfterPaymentHomeBinding",
                      {c("ListCashierTableLogic"), c("ChangeCombineTableLogic"), c("TableSearchBoxLogic"),
                       c("TableSearchLogic")}),
              RouteTransition::none),
        route("/configManager", "ConfigManager",
              binding("ConfigManagerBinding",
                      {lazy("BoothCashierLogic"), lazy("BoothKitchenLogic"), lazy("BoothTagLogic"), c("BoothCashierEditLogic"),
                       c("TicketManagerLogic"), c("PrintManagerLogic"), c("PrintRecordController"),
                       c("BoothEditMenuDetailLogic"), c("BoothTitleSelectedDialogLogic")})),
        route("/boothCashierEdit", "BoothCashierEdit", binding("BoothCashierEditBinding", {c("BoothCashierEditLogic")})),
        route("/boothKitchenEdit", "BoothKitchenEdit", binding("BoothKitchenBinding", {c("BoothKitchenLogic")})),
        route("/boothTagEdit", "BoothTagEdit", binding("TagBinding", {c("BoothTagLogic"), c("BoothCashierEditLogic")})),
        debugPages ? route("/debugPage", "DebugPage", binding("DebugPageBinding", {c("DebugPageLogic")}))
                   : route("/debugPage", "UnKnowPage"),
        route("/orderDetailMain", "OrderDetailMain",
              binding("OrderDetailMainBinding",
                      {c("OrderDetailGoodsLogic"), c("OrderDetailMainLogic"), c("DateSelectLogic")})),
        route("/vipManagerMain", "VipManagerMain",
              binding("VipManagerMainBinding",
                      {lazy("VipManagerRechargeActivityLogic"), lazy("VipManagerTransactionsLogic"),
                       lazy("VipManagerMemberListLogic"), lazy("MemberRechangeLogic"), c("DateSelectLogic")})),
        route("/takeAwayPageMain", "TakeAwayPageMain",
              binding("TakeAwayPageMainBinding",
                      {c("TakeAwayAdministrationSettingsLogic"), c("TakeAwayPageMainLogic"), c("TakeAwayDetailLogic"),
                       c("TakeAwayProductManagerLogic")})),
        route("/managementMain", "ManagementMain",
              binding("ManagementMainBinding",
                      {lazy("ManagementRegionLogic"), lazy("ManagementTableLogic"), lazy("ManagementDishesLogic"),
                       lazy("ManagementNotchLogic"), lazy("ManagementAnalysisLogic"), c("DateSelectLogic")})),
        route("/afterAccountCashier", "AfterAccountCashier", afterAccountCashier()),
        route("/afterOrderMeal", "AfterOrderMeal",
              binding("AfterOrderMealBinding",
                      {c("AfterShoppingTrolleyLogic"), c("OrderMealOperationPanelLogic"),
                       c("ListGoodsSpuController", "after")})),
        route("/web", "WebPage", std::nullopt, RouteTransition::cupertino),
        route("/moreView", "MoreView"),
        route("/setUpMain", "SetUpMain", binding("SetUpMainMainBinding", {c("PhysicsDevicesLogic"), c("SetUpMainLogic")})),
        route("/changeShiftView", "ChangeShiftView", binding("ChangeShiftBinding", {c("OpenShiftLogic")})),
        route("/changeShiftListView", "ChangeShiftListView",
              binding("ChangeShiftListBinding", {lazy("ChangeShiftListLogic"), c("DateSelectLogic")})),
        route("/changeShiftMingDetail", "ChangeShiftMingDetail",
              binding("ChangeShiftMingDetailBinding", {c("ChangeShiftMingDetailLogic")})),
        route("/callFoodPickUpMain", "CallFoodPickUpMain",
              binding("CallFoodPickUpBinding",
                      {lazy("CallFoodPickUpMainLogic"), lazy("CallFoodPickUpListViewLogic"),
                       lazy("CallFoodPickUpNumberSearchLogic"), lazy("CallFoodPickUpHistoryOrderListViewLogic"),
                       lazy("CallFoodPickUpHistoryOrderNumberSearchLogic")})),
        route("/personInfoView", "PersonInfoView"),
        route("/custonPaySetUpDetailView", "CustonPaySetUpDetailView"),
        route("/splitGoodsView", "SplitGoodsView"),
        route("/aaPayAccountView", "AaPayAccountView", afterAccountCashier()),
        route("/earnestMoneyMain", "EarnestMoneyMain",
              binding("EarnestMoneyMainBinding", {c("DateSelectLogic"), lazy("EarnestMoneyDetailViewModel")})),
        route("/tableOpenReceiveEarnestMoneyMain", "TableOpenReceiveEarnestMoneyMain"),
        route("/helper", "HelperPage", binding("HelperPageBinding", {c("HelperPageLogic")})),
        route("/accountManagerView", "AccountManagerView",
              binding("AccountManagerViewBinding", {c("AccountManagerViewLogic")})),
    };
}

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
    QList<RouteDef> pages = buildRouteTable(BuildInfo::debugPages());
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

QList<RouteDef> Routers::buildPages(bool debugPages) { return buildRouteTable(debugPages); }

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
