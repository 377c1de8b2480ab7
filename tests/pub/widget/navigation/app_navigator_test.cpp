#include "program_wiring.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"
#include "program_wiring.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct RecordingObserver : AppNavigatorObserver {
    QStringList lines;
    RecordingObserver()
        : AppNavigatorObserver([this](const QString &text, LogErrorType type) {
            EXPECT_EQ(type, LogErrorType::routeInfo);
            lines << text;
        })
    {
    }
};

class AppNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The features add their routes (and their controllers' factories) from their wiring.
        addProgramFeatures();
        nav().addObserver(&observer);
        nav().start(QStringLiteral("/"));
        // Test cases run in processes of their own; run together they start from one route too.
        if (nav().names() != QStringList{QStringLiteral("/")})
            nav().replaceAll(QStringLiteral("/"));
        observer.lines.clear();
    }
    void TearDown() override { nav().removeObserver(&observer); }
    static AppNavigator &nav() { return AppNavigator::instance(); }
    RecordingObserver observer;
};

class CountedController : public QObject {
public:
    static inline int alive = 0;
    CountedController() { ++alive; }
    ~CountedController() override { --alive; }
};

} // namespace

TEST_F(AppNavigatorTest, pushAndPopLogTheRouteNamesAndHandBackTheResult)
{
    std::optional<std::optional<QVariant>> result;
    const QString debugPage = QStringLiteral("/debugPage");
    const QVariantMap args{{QStringLiteral("k"), 1}};
    // The closure lives as long as its task: the coroutine reads its captures after resuming.
    auto awaitPush = [&]() -> QCoro::Task<> { result = co_await nav().pushForResult(debugPage, args); };
    auto waiting = awaitPush();
    EXPECT_EQ(nav().names(), (QStringList{QStringLiteral("/"), QStringLiteral("/debugPage")}));
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/debugPage"));
    EXPECT_EQ(nav().arguments().value(QStringLiteral("k")).toInt(), 1);
    EXPECT_FALSE(result.has_value());

    EXPECT_TRUE(nav().pop(QStringLiteral("picked")));
    flushDeletes();
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->toString(), QStringLiteral("picked"));

    // A pop without a result hands back none.
    result.reset();
    const QString helper = QStringLiteral("/helper");
    auto awaitHelper = [&]() -> QCoro::Task<> { result = co_await nav().pushForResult(helper); };
    auto second = awaitHelper();
    EXPECT_TRUE(nav().pop());
    flushDeletes();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());

    EXPECT_EQ(observer.lines, (QStringList{QStringLiteral("didPush: /debugPage"), QStringLiteral("didPop: /debugPage"),
                                           QStringLiteral("didPush: /helper"), QStringLiteral("didPop: /helper")}));
}

TEST_F(AppNavigatorTest, theLastPageIsNeverPopped)
{
    EXPECT_EQ(nav().depth(), 1);
    EXPECT_FALSE(nav().pop());
    EXPECT_EQ(nav().names(), QStringList{QStringLiteral("/")});
    EXPECT_TRUE(observer.lines.isEmpty());
}

TEST_F(AppNavigatorTest, replaceSwapsTheTopAndReplaceAllLeavesOneRoute)
{
    nav().replace(QStringLiteral("/login"));
    EXPECT_EQ(nav().names(), QStringList{QStringLiteral("/login")});
    nav().push(QStringLiteral("/table"));
    nav().push(QStringLiteral("/moreView"));
    nav().replaceAll(QStringLiteral("/login"));
    EXPECT_EQ(nav().names(), QStringList{QStringLiteral("/login")});
    EXPECT_EQ(observer.lines,
              (QStringList{QStringLiteral("didReplace: newRoute /login oldRoute /"), QStringLiteral("didPush: /table"),
                           QStringLiteral("didPush: /moreView"), QStringLiteral("didPush: /login"),
                           QStringLiteral("didRemove: /login"), QStringLiteral("didRemove: /table"),
                           QStringLiteral("didRemove: /moreView")}));
}

TEST_F(AppNavigatorTest, removeTakesAnEntryOutOfTheMiddleAndItsWaiterGetsNone)
{
    const int table = nav().push(QStringLiteral("/table"));
    nav().push(QStringLiteral("/moreView"));
    std::optional<std::optional<QVariant>> result;
    auto awaitTable = [&]() -> QCoro::Task<> { result = co_await nav().waitForResult(table); };
    auto waiting = awaitTable();
    EXPECT_TRUE(nav().remove(table));
    flushDeletes();
    EXPECT_EQ(nav().names(), (QStringList{QStringLiteral("/"), QStringLiteral("/moreView")}));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    EXPECT_FALSE(nav().remove(table));
    EXPECT_TRUE(observer.lines.contains(QStringLiteral("didRemove: /table")));
}

TEST_F(AppNavigatorTest, dialogsCloseByTheirOwnHandleAndWriteNoRouteLines)
{
    const QUrl view(QStringLiteral("qrc:/x/Dialog.qml"));
    const int first = nav().showDialog(view, {{QStringLiteral("text"), QStringLiteral("one")}});
    const int second = nav().showDialog(view);
    EXPECT_EQ(nav().depth(), 3);
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/"));

    std::optional<std::optional<QVariant>> result;
    auto awaitFirst = [&]() -> QCoro::Task<> { result = co_await nav().waitForResult(first); };
    auto waiting = awaitFirst();
    // Closing the lower dialog leaves the one on top open.
    EXPECT_TRUE(nav().closeDialog(first, true));
    flushDeletes();
    EXPECT_TRUE(nav().contains(second));
    EXPECT_FALSE(nav().contains(first));
    ASSERT_TRUE(result.has_value() && result->has_value());
    EXPECT_TRUE((*result)->toBool());
    // A route id is not a dialog handle.
    EXPECT_FALSE(nav().closeDialog(nav().stack().first().id));
    EXPECT_TRUE(nav().closeDialog(second));
    EXPECT_EQ(nav().depth(), 1);
    EXPECT_TRUE(observer.lines.isEmpty());
}

// A view built for a new row may open and close entries while it handles that row (a dialog
// whose start opens the request spinner): those changes wait until the notification is over, so
// no row changes under a view still inserting or removing one, and then run in the order asked.
TEST_F(AppNavigatorTest, changesAskedForWhileARowChangeIsHandledRunAfterIt)
{
    const QUrl view(QStringLiteral("qrc:/x/Dialog.qml"));
    int handling = 0;
    QStringList seen;
    int spinner = 0;
    bool spinnerKnown = false;
    bool closedSpinner = false;
    const auto track = [&](const char *what) {
        return [&, what](const QModelIndex &, int first, int) {
            ++handling;
            seen << QString::fromLatin1(what) + QString::number(first) + QStringLiteral("/") + QString::number(nav().rowCount());
            EXPECT_EQ(handling, 1) << "a row changed while the view handled another";
            if (QString::fromLatin1(what) == QLatin1String("in") && first == 1 && spinner == 0) {
                spinner = nav().showDialog(view);
                spinnerKnown = nav().contains(spinner);
                closedSpinner = nav().closeDialog(spinner);
                nav().showDialog(view, {{QStringLiteral("text"), QStringLiteral("after")}});
            }
            --handling;
        };
    };
    const auto inserted = QObject::connect(&nav(), &QAbstractItemModel::rowsInserted, &nav(), track("in"));
    const auto removed = QObject::connect(&nav(), &QAbstractItemModel::rowsRemoved, &nav(), track("out"));
    const int dialog = nav().showDialog(view);
    QObject::disconnect(inserted);
    QObject::disconnect(removed);

    EXPECT_TRUE(spinnerKnown) << "the id handed out counts as open";
    EXPECT_TRUE(closedSpinner);
    EXPECT_FALSE(nav().contains(spinner));
    ASSERT_EQ(nav().depth(), 3);
    EXPECT_EQ(nav().stack()[1].id, dialog);
    EXPECT_EQ(nav().stack()[2].arguments.value(QStringLiteral("text")).toString(), QStringLiteral("after"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("in1/2"), QStringLiteral("in2/3"), QStringLiteral("out2/2"),
                                 QStringLiteral("in2/3")}));

    // A waiter for an entry whose push still waits gets the entry's result.
    std::optional<std::optional<QVariant>> result;
    int late = 0;
    auto awaitLate = [&]() -> QCoro::Task<> { result = co_await nav().waitForResult(late); };
    std::optional<QCoro::Task<>> waiting;
    const auto once = QObject::connect(&nav(), &QAbstractItemModel::rowsInserted, &nav(), [&](const QModelIndex &, int, int) {
        if (late == 0) {
            late = nav().showDialog(view);
            waiting.emplace(awaitLate());
        }
    });
    nav().showDialog(view);
    QObject::disconnect(once);
    ASSERT_TRUE(nav().contains(late));
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(nav().closeDialog(late, 7));
    flushDeletes();
    ASSERT_TRUE(result.has_value() && result->has_value());
    EXPECT_EQ((*result)->toInt(), 7);
}

TEST_F(AppNavigatorTest, notFoundAndUnknownNamesShowTheLostRoutePage)
{
    nav().push(QStringLiteral("/notFound"));
    EXPECT_EQ(nav().stack().last().source, QUrl(QStringLiteral("qrc:/Cashier/web/UnKnowPage.qml")));
    EXPECT_FALSE(nav().stack().last().pending);
    nav().push(QStringLiteral("/no/such/route"));
    EXPECT_EQ(nav().stack().last().source, QUrl(QStringLiteral("qrc:/Cashier/web/UnKnowPage.qml")));
}

TEST_F(AppNavigatorTest, bindingsPutTheirControllersAndTheRouteThatPutThemReleasesThem)
{
    // The features add their own routes (and their controllers' factories, counted ones below).
    addProgramFeatures();
    for (const char *type : {"AccessManagerMainLogic", "NewDepositMainLogic", "AccessListSpuLogic", "DateSelectLogic",
                             "SelectStaffLocationLogic", "VipManagerMemberListLogic"})
        ControllerRegistry::registerFactory(QString::fromLatin1(type), [] { return new CountedController(); });
    ControllerRegistry &registry = ControllerRegistry::instance();

    const int access = nav().push(QStringLiteral("/accessManagerMain"));
    EXPECT_EQ(CountedController::alive, 5);
    // A second route with the same binding finds the controllers there and creates none.
    const int select = nav().push(QStringLiteral("/selectAccessProductView"));
    EXPECT_EQ(CountedController::alive, 5);
    nav().remove(select);
    flushDeletes();
    EXPECT_EQ(CountedController::alive, 5);
    EXPECT_NE(registry.find(QStringLiteral("DateSelectLogic")), nullptr);

    nav().remove(access);
    flushDeletes();
    EXPECT_EQ(CountedController::alive, 0);
    EXPECT_FALSE(registry.contains(QStringLiteral("DateSelectLogic")));

    // "On first use" controllers wait for the first look-up.
    const int vip = nav().push(QStringLiteral("/vipManagerMain"));
    EXPECT_TRUE(registry.contains(QStringLiteral("VipManagerMemberListLogic")));
    EXPECT_FALSE(registry.isCreated(QStringLiteral("VipManagerMemberListLogic")));
    EXPECT_EQ(CountedController::alive, 1); // DateSelectLogic at once
    EXPECT_NE(registry.find(QStringLiteral("VipManagerMemberListLogic")), nullptr);
    EXPECT_EQ(CountedController::alive, 2);
    nav().remove(vip);
    flushDeletes();
    EXPECT_EQ(CountedController::alive, 0);
}

// A prepared route makes its controllers at once and shows the page built for it when it replaces
// the top; one never shown takes its controllers and its page with it, and so does a shown entry
// whose view never took the page.
TEST_F(AppNavigatorTest, aPreparedRouteKeepsItsControllersAndPageUntilItIsShownOrDropped)
{
    for (const char *type : {"AccessManagerMainLogic", "NewDepositMainLogic", "AccessListSpuLogic", "DateSelectLogic",
                             "SelectStaffLocationLogic"})
        ControllerRegistry::registerFactory(QString::fromLatin1(type), [] { return new CountedController(); });

    const int shown = nav().prepare(QStringLiteral("/accessManagerMain"));
    EXPECT_EQ(CountedController::alive, 5);
    EXPECT_TRUE(nav().isPrepared(shown));
    EXPECT_EQ(nav().names(), QStringList{QStringLiteral("/")});
    EXPECT_TRUE(observer.lines.isEmpty());
    QPointer<QQuickItem> page = new QQuickItem();
    nav().setPreparedPage(shown, page);

    EXPECT_EQ(nav().replacePrepared(shown), shown);
    EXPECT_FALSE(nav().isPrepared(shown));
    EXPECT_EQ(nav().names(), QStringList{QStringLiteral("/accessManagerMain")});
    EXPECT_EQ(nav().stack().last().id, shown);
    EXPECT_EQ(nav().data(nav().index(0), AppNavigator::PageRole).value<QObject *>(), page.data());
    EXPECT_EQ(observer.lines, QStringList{QStringLiteral("didReplace: newRoute /accessManagerMain oldRoute /")});
    EXPECT_EQ(CountedController::alive, 5);
    EXPECT_EQ(nav().replacePrepared(shown), -1);

    // No view took the page (no root view here): it goes with its entry.
    nav().replaceAll(QStringLiteral("/"));
    flushDeletes();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(CountedController::alive, 0);

    const int dropped = nav().prepare(QStringLiteral("/accessManagerMain"));
    QPointer<QQuickItem> unused = new QQuickItem();
    nav().setPreparedPage(dropped, unused);
    QPointer<QQuickItem> replaced = unused;
    unused = new QQuickItem();
    nav().setPreparedPage(dropped, unused);
    EXPECT_TRUE(replaced.isNull());
    nav().dropPrepared(dropped);
    flushDeletes();
    EXPECT_TRUE(unused.isNull());
    EXPECT_EQ(CountedController::alive, 0);
    EXPECT_EQ(nav().replacePrepared(dropped), -1);
    EXPECT_EQ(nav().names(), QStringList{QStringLiteral("/")});
    // A page for a route that is not prepared is not kept.
    QPointer<QQuickItem> stray = new QQuickItem();
    nav().setPreparedPage(dropped, stray);
    EXPECT_TRUE(stray.isNull());
}

TEST(ControllerRegistry, tagsMakeDistinctInstancesAndPermanentOnesStay)
{
    ControllerRegistry::registerFactory(QStringLiteral("ListGoodsSpuController"), [] { return new QObject(); });
    ControllerRegistry &registry = ControllerRegistry::instance();
    EXPECT_TRUE(registry.put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("advance"), 7));
    EXPECT_TRUE(registry.put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after"), 8));
    EXPECT_NE(registry.find(QStringLiteral("ListGoodsSpuController"), QStringLiteral("advance")),
              registry.find(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after")));
    registry.releaseOwner(7);
    EXPECT_FALSE(registry.contains(QStringLiteral("ListGoodsSpuController"), QStringLiteral("advance")));
    EXPECT_TRUE(registry.contains(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after")));

    EXPECT_TRUE(registry.put(QStringLiteral("ListGoodsSpuController"), QString(), 9, false, true));
    registry.releaseOwner(9);
    EXPECT_TRUE(registry.contains(QStringLiteral("ListGoodsSpuController")));
    // A type whose code has not landed has no factory and is not put.
    EXPECT_FALSE(registry.put(QStringLiteral("NotYetBuiltLogic"), QString(), 9));
}

// The routes of the program: the table's "/" and "/notFound", then those the features add.
TEST(Routers, theTableHoldsEveryRouteOnceWithItsTransition)
{
    addProgramFeatures();
    const auto &pages = Routers::getPages();
    ASSERT_EQ(pages.size(), 39);
    EXPECT_EQ(pages.at(0).name, QStringLiteral("/"));
    EXPECT_EQ(pages.at(1).name, QStringLiteral("/notFound"));
    QSet<QString> names;
    for (const RouteDef &r : pages) {
        EXPECT_TRUE(r.name.startsWith(QLatin1Char('/')));
        names.insert(r.name);
        const QString expected = r.name == QStringLiteral("/login") || r.name == QStringLiteral("/table")
            ? QString::fromLatin1(RouteTransition::none)
            : r.name == QStringLiteral("/web") ? QString::fromLatin1(RouteTransition::cupertino)
                                               : QString::fromLatin1(RouteTransition::slideRight);
        EXPECT_EQ(r.transition, expected) << r.name.toStdString();
    }
    EXPECT_EQ(names.size(), 39);
    EXPECT_EQ(Routers::find(QStringLiteral("/payQrScan"))->page, Routers::find(QStringLiteral("/managerQrScan"))->page);
    EXPECT_EQ(Routers::find(QStringLiteral("/home"))->binding->controllers.at(6).tag, QStringLiteral("advance"));
    EXPECT_EQ(Routers::find(QStringLiteral("/Login")), nullptr);

    // Pages that have not landed open the placeholder; the shell's own pages are found.
    bool pending = false;
    EXPECT_EQ(Routers::pageUrl(*Routers::find(QStringLiteral("/")), &pending),
              QUrl(QStringLiteral("qrc:/Cashier/Splash/module/splash/SplashPage.qml")));
    EXPECT_FALSE(pending);
    RouteDef missing = *Routers::find(QStringLiteral("/boothCashierEdit"));
    missing.page = QStringLiteral("NotLandedPage");
    EXPECT_EQ(Routers::pageUrl(missing, &pending), Routers::pendingPageUrl());
    EXPECT_TRUE(pending);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AppNavigatorTest);
