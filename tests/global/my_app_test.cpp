#include "intl/messages.h"
#include "global/app_service_hooks.h"
#include "module/advance_payment_home/advance_payment_home_wiring.h"
#include "module/login/login_wiring.h"
#include "fake_clock.h"
#include "global/global.h"
#include "global/shell_settings.h"
#include "global/shell_wiring.h"
#include "module/login/login_logic.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"
#include "qml/qml_harness.h"

#include <QCoro/QCoroSignal>
#include <QQmlComponent>
#include <gtest/gtest.h>

namespace {
const QUrl myApp(QStringLiteral("qrc:/Cashier/qml/MyApp.qml"));

struct RouteRecorder : AppNavigatorObserver {
    QStringList lines;
    RouteRecorder()
        : AppNavigatorObserver([this](const QString &text, LogErrorType) { lines << text; })
    {
    }
};

// An HTTP-DNS resolver whose start takes as long as the test wants.
class SlowHttpDns : public QObject, public HttpDnsManagerPort {
    Q_OBJECT
public:
    QStringList bootstrap;
    bool started = false;
    QCoro::Task<> initialize(QStringList addresses) override
    {
        bootstrap = addresses;
        started = true;
        co_await qCoro(this, &SlowHttpDns::release);
    }
Q_SIGNALS:
    void release();
};

struct CountingPrinter : UsbPrinterManagerPort {
    int starts = 0;
    void start() override { ++starts; }
};

QString topPageTitle(QmlHarness &harness)
{
    const QString route = AppNavigator::instance().currentRoute();
    QQuickItem *host = harness.find(QStringLiteral("route:") + route);
    if (!host)
        return QString();
    for (QQuickItem *item : harness.findAll(QStringLiteral("routePendingTitle")))
        if (item->isVisible() && host->isAncestorOf(item))
            return item->property("text").toString();
    return QString();
}
// The root view loaded and past its splash, on the login page.
// The routes from the splash page to the login page and on, as their features add them at start.
void addTheLoginRoad()
{
    LoginWiring::install();
    AdvancePaymentHomeWiring::install();
}

::testing::AssertionResult openedAtTheLoginPage(QmlHarness &harness, FakeClock &clock)
{
    addTheLoginRoad();
    if (!harness.load(myApp))
        return ::testing::AssertionFailure() << harness.lastErrors().join('\n').toStdString();
    clock.advance(800);
    harness.processEvents();
    if (AppNavigator::instance().currentRoute() != QStringLiteral("/login"))
        return ::testing::AssertionFailure() << "on " << AppNavigator::instance().currentRoute().toStdString();
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(MyApp, showsTheSplashThenTheLoginPageNoEarlierThan800ms)
{
    addTheLoginRoad();
    ShellWiring::installSplashStart();
    FakeClock clock;
    CountingPrinter printer;
    Global::instance().setUsbPrinterManager(&printer);
    RouteRecorder observer;
    AppNavigator::instance().addObserver(&observer);

    QmlHarness harness;
    ASSERT_TRUE(harness.load(myApp)) << harness.lastErrors().join('\n').toStdString();
    QQuickItem *splash = harness.find(QStringLiteral("splashPage"));
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // The root view reads the language (its mirroring), which installs the interface tables.
    EXPECT_EQ(harness.find(QStringLiteral("splashText"))->property("text").toString(), Messages::text("startPage"));
    EXPECT_EQ(printer.starts, 1);

    clock.advance(799);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/"));
    clock.advance(1);
    harness.processEvents();
    EXPECT_EQ(AppNavigator::instance().names(), QStringList{QStringLiteral("/login")});
    // The login page has landed: the route shows it, not the placeholder.
    EXPECT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("loginPage")) != nullptr; }));
    EXPECT_EQ(topPageTitle(harness), QString());
    harness.processEvents();
    EXPECT_EQ(harness.find(QStringLiteral("splashPage")), nullptr);

    // Back does not lead to the splash page again.
    EXPECT_FALSE(AppNavigator::instance().pop());
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    EXPECT_EQ(observer.lines,
              (QStringList{QStringLiteral("didPush: /"), QStringLiteral("didReplace: newRoute /login oldRoute /")}));
    EXPECT_FALSE(harness.grab().isNull());
    AppNavigator::instance().removeObserver(&observer);
    Global::instance().setUsbPrinterManager(nullptr);
}

// The wait ends by showing the login page, not by building it: the route's controller and page are
// made while the splash still shows, and the page that shows is that one.
TEST(MyApp, theLoginPageIsBuiltDuringTheSplashWaitAndShownAsItEnds)
{
    addTheLoginRoad();
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.load(myApp)) << harness.lastErrors().join('\n').toStdString();
    AppNavigator &navigator = AppNavigator::instance();
    ASSERT_TRUE(harness.waitFor([&] {
        const QList<int> prepared = navigator.preparedRoutes();
        return prepared.size() == 1 && navigator.preparedPage(prepared.first());
    }));
    const int entry = navigator.preparedRoutes().first();
    QPointer<QQuickItem> page = navigator.preparedPage(entry);
    EXPECT_EQ(page->objectName(), QStringLiteral("loginPage"));
    // It waits in the window, neither drawn nor taking input, at the size it shows at.
    EXPECT_EQ(page->window(), harness.find(QStringLiteral("splashPage"))->window());
    EXPECT_EQ(page->opacity(), 0);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(page->size(), harness.find(QStringLiteral("splashPage"))->size());
    EXPECT_TRUE(ControllerRegistry::instance().isCreated(QStringLiteral("LoginLogic")));
    EXPECT_EQ(page->property("logic").value<QObject *>(), ControllerRegistry::instance().find(QStringLiteral("LoginLogic")));
    EXPECT_EQ(navigator.names(), QStringList{QStringLiteral("/")});

    clock.advance(800);
    harness.processEvents();
    EXPECT_EQ(navigator.names(), QStringList{QStringLiteral("/login")});
    EXPECT_EQ(navigator.stack().last().id, entry);
    EXPECT_TRUE(navigator.preparedRoutes().isEmpty());
    ASSERT_FALSE(page.isNull());
    const QList<QQuickItem *> shown = harness.findAll(QStringLiteral("loginPage"));
    EXPECT_EQ(shown, QList<QQuickItem *>{page.data()});
    EXPECT_EQ(page->parentItem(), harness.find(QStringLiteral("route:/login"))->findChild<QQuickItem *>(QStringLiteral("pageLoader")));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->opacity(), 1);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(page->size(), harness.find(QStringLiteral("route:/login"))->size());
    EXPECT_EQ(topPageTitle(harness), QString());
    EXPECT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("splashPage")) == nullptr; }));

    // The page goes with its route.
    navigator.replaceAll(QStringLiteral("/notFound"));
    harness.processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
}

TEST(MyApp, theSplashWaitsForTheHttpDnsStartBeforeItsDelay)
{
    addTheLoginRoad();
    ShellWiring::installSplashStart();
    FakeClock clock;
    MemoryShellSettings settings;
    ShellSettings::setInstance(&settings);
    QCoro::waitFor(settings.putBool(QString::fromLatin1(ShellKeys::useHttpDns), true));
    SlowHttpDns *dns = nullptr;
    int made = 0;
    Global::instance().setHttpDnsBootstrap({QStringLiteral("127.0.0.1")});
    Global::instance().setHttpDnsFactory([&]() -> std::unique_ptr<HttpDnsManagerPort> {
        ++made;
        auto owned = std::make_unique<SlowHttpDns>();
        dns = owned.get();
        return owned;
    });

    QmlHarness harness;
    ASSERT_TRUE(harness.load(myApp));
    ASSERT_NE(dns, nullptr);
    EXPECT_TRUE(dns->started);
    EXPECT_EQ(dns->bootstrap, QStringList{QStringLiteral("127.0.0.1")});
    clock.advance(5000);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/"));

    Q_EMIT dns->release();
    harness.processEvents();
    clock.advance(799);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/"));
    clock.advance(1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    EXPECT_EQ(made, 1);
    ShellSettings::setInstance(nullptr);
}

TEST(MyApp, withHttpDnsOffNoResolverIsMade)
{
    addTheLoginRoad();
    FakeClock clock;
    MemoryShellSettings settings;
    ShellSettings::setInstance(&settings);
    int made = 0;
    Global::instance().setHttpDnsFactory([&]() -> std::unique_ptr<HttpDnsManagerPort> {
        ++made;
        return nullptr;
    });
    QmlHarness harness;
    ASSERT_TRUE(harness.load(myApp));
    clock.advance(800);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    EXPECT_EQ(made, 0);
    ShellSettings::setInstance(nullptr);
}

TEST(MyApp, notFoundShowsTheLostRoutePageWhoseBackArrowLeavesIt)
{
    addTheLoginRoad();
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.load(myApp));
    clock.advance(800);
    AppNavigator::instance().push(QStringLiteral("/notFound"));
    harness.processEvents();
    QQuickItem *page = harness.find(QStringLiteral("unKnowPage"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(harness.find(QStringLiteral("lostRouteTitle"))->property("text").toString(), QStringLiteral("Tessary迷路了"));
    EXPECT_EQ(harness.find(QStringLiteral("lostRouteText"))->property("text").toString(), QStringLiteral("Tessary迷路了"));
    // Let the slide-in finish before clicking where the arrow ends up.
    ASSERT_TRUE(harness.waitFor([&] {
        QQuickItem *host = harness.find(QStringLiteral("route:/notFound"));
        return host && host->x() == 0;
    }));
    EXPECT_TRUE(harness.click(QStringLiteral("lostRouteBack")));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
}

// Every route of the table finds its page: none opens the placeholder page any more.
TEST(MyApp, everyRouteOfTheTableFindsItsPage)
{
    AppServiceHooks::install();
    EXPECT_EQ(Routers::getPages().size(), 39);
    QStringList pending;
    for (const RouteDef &route : Routers::getPages()) {
        bool isPending = false;
        Routers::pageUrl(route, &isPending);
        if (isPending)
            pending << route.name;
    }
    EXPECT_TRUE(pending.isEmpty()) << pending.join(u' ').toStdString();
}

// The way a fast-food login ends: every route goes and "/home" comes in. Its slide must finish
// although the page it slides over ("/login") is taken out from under it at once.
TEST(MyApp, aHomePageThatReplacesEveryRouteSlidesAllTheWayIn)
{
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(openedAtTheLoginPage(harness, clock));
    LoginUtils::switchToHomePage(QStringLiteral("/home"), false);
    harness.processEvents();
    ASSERT_EQ(AppNavigator::instance().names(), QStringList{QStringLiteral("/home")});
    QQuickItem *home = harness.find(QStringLiteral("route:/home"));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(harness.waitFor([&] { return home->x() == 0; })) << "stopped at x " << home->x();
    harness.processEvents();
    EXPECT_EQ(home->x(), 0);
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(harness.find(QStringLiteral("route:/login")), nullptr);
}

TEST(MyApp, aPageThatFailsToBuildShowsTheErrorView)
{
    addTheLoginRoad();
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.load(myApp));
    AppNavigator::instance().showDialog(QUrl(QStringLiteral("qrc:/Cashier/no/SuchDialog.qml")));
    harness.processEvents();
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("globalErrorWidget")) != nullptr; }));
    const QStringList warnings = harness.takeWarnings();
    EXPECT_FALSE(warnings.isEmpty());
}

TEST(DisabledScrollAction, arrowAndPageKeysDoNotScrollAFocusedList)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 400; height: 300
    DisabledScrollAction {}
    ListView {
        objectName: "list"
        anchors.fill: parent
        focus: true
        model: 100
        delegate: Rectangle { width: 400; height: 40; required property int index; color: index % 2 ? "#eee" : "#ccc" }
    }
    TextInput {
        objectName: "input"
        y: 250; width: 100; height: 30
        text: "abc"
    }
}
)"));
    QQuickItem *list = harness.find(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
    list->forceActiveFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Down})
        harness.pressKey(key);
    EXPECT_EQ(list->property("contentY").toReal(), 0.0);
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);

    // A text field keeps its arrow keys.
    QQuickItem *input = harness.find(QStringLiteral("input"));
    input->forceActiveFocus();
    input->setProperty("cursorPosition", 3);
    harness.pressKey(Qt::Key_Left);
    EXPECT_EQ(input->property("cursorPosition").toInt(), 2);
}


namespace {
// Opens and closes a popup that takes the keyboard focus, as a menu of a title bar does: on
// closing it hands the focus to the window itself.
void openAndCloseAFocusPopup(QmlHarness &harness)
{
    QQmlComponent component(&harness.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls\nPopup { focus: true; width: 10; height: 10 }", QUrl());
    std::unique_ptr<QObject> popup(component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue<QObject *>(harness.window()->contentItem())}}));
    ASSERT_TRUE(popup) << component.errorString().toStdString();
    QMetaObject::invokeMethod(popup.get(), "open");
    ASSERT_TRUE(harness.waitFor([&] { return popup->property("opened").toBool(); }));
    QMetaObject::invokeMethod(popup.get(), "close");
    ASSERT_TRUE(harness.waitFor([&] { return !popup->property("visible").toBool(); }));
    harness.processEvents();
}

// The number of 8 x 8 squares of the frame that are black through and through: the desktop shows
// there (the glyphs of a black text are thinner than a square).
int blackSquares(const QImage &frame)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    const auto black = [&](int x, int y) { return (rgb.pixel(x, y) & 0xffffff) == 0; };
    int squares = 0;
    for (int top = 0; top + 8 <= rgb.height(); top += 8)
        for (int left = 0; left + 8 <= rgb.width(); left += 8) {
            bool all = true;
            for (int y = top; all && y < top + 8; ++y)
                for (int x = left; all && x < left + 8; ++x)
                    all = black(x, y);
            squares += all;
        }
    return squares;
}
} // namespace

// Through the program's window: Esc leads back from a page at once, with no click and no wait for
// the focus, and also after a popup handed the focus to the window. The stall editors stand for the
// pages here: opened without the program's wiring, they have no controller and still lead back.
TEST(MyApp, escLeadsBackFromAPageWithoutAClick)
{
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.load(QUrl(QStringLiteral("qrc:/Cashier/qml/Main.qml")))) << harness.lastErrors().join('\n').toStdString();
    clock.advance(800);
    harness.processEvents();
    ASSERT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    for (const QString &route : {QStringLiteral("/boothCashierEdit"), QStringLiteral("/boothKitchenEdit"),
                                 QStringLiteral("/boothTagEdit")}) {
        SCOPED_TRACE(route.toStdString());
        AppNavigator::instance().push(route);
        harness.processEvents();
        ASSERT_EQ(AppNavigator::instance().currentRoute(), route);
        harness.pressKey(Qt::Key_Escape);
        harness.processEvents();
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login")) << "Esc";

        AppNavigator::instance().push(route);
        harness.processEvents();
        openAndCloseAFocusPopup(harness);
        harness.pressKey(Qt::Key_Escape);
        harness.processEvents();
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login")) << "Esc after a popup";
    }
}

// A dialog with a way back closes by Esc: one that a tap outside closes, and one whose view
// closes by its close mark; the page below then has the keys again.
TEST(MyApp, escClosesADialogThatHasAWayBack)
{
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(openedAtTheLoginPage(harness, clock));
    harness.window()->requestActivate();
    for (const bool tapOutsideCloses : {true, false}) {
        SCOPED_TRACE(tapOutsideCloses);
        DialogRouteOptions options;
        options.barrierDismissible = tapOutsideCloses;
        const DialogHandle handle = DialogUtils::openRoute(DialogUtils::pendingDialogUrl(), {}, options);
        harness.processEvents();
        ASSERT_TRUE(AppNavigator::instance().contains(handle.id()));
        harness.pressKey(Qt::Key_Escape);
        harness.processEvents();
        EXPECT_FALSE(AppNavigator::instance().contains(handle.id()));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
    }
    AppNavigator::instance().push(QStringLiteral("/boothCashierEdit"));
    DialogRouteOptions options;
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::pendingDialogUrl(), {}, options);
    harness.processEvents();
    harness.pressKey(Qt::Key_Escape);
    harness.processEvents();
    EXPECT_FALSE(AppNavigator::instance().contains(handle.id()));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/boothCashierEdit")) << "the first Esc closes the dialog only";
    harness.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(harness.waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/login"); }));
}

// Over a black desktop, a page sliding in never uncovers it: pushed, the page it leaves stays
// drawn until the slide ends, then only the new page is drawn; by a replace-all, which takes the
// page below out of the stack at once, the part not yet covered is filled.
static void slideOverABlackDesktop(bool replaceAll)
{
    {
        FakeClock clock;
        QmlHarness harness;
        ASSERT_TRUE(openedAtTheLoginPage(harness, clock));
        harness.window()->setColor(Qt::black);
        ASSERT_TRUE(harness.settleScene());
        ASSERT_EQ(blackSquares(harness.window()->grabWindow()), 0) << "the login page paints the window";

        QPointer<QQuickItem> below = harness.find(QStringLiteral("route:/login"));
        ASSERT_NE(below, nullptr);
        if (replaceAll)
            AppNavigator::instance().replaceAll(QStringLiteral("/boothCashierEdit"));
        else
            AppNavigator::instance().push(QStringLiteral("/boothCashierEdit"));
        QQuickItem *host = harness.find(QStringLiteral("route:/boothCashierEdit"));
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(below && below->parentItem(), !replaceAll) << "a replace-all takes the page below out at once";
        int frames = 0;
        while (host->x() > 0) {
            const qreal x = host->x();
            const QImage frame = harness.window()->grabWindow();
            ++frames;
            EXPECT_EQ(blackSquares(frame), 0) << "frame " << frames << " with the new page at x " << x;
            if (::testing::Test::HasFailure())
                break;
            harness.processEvents();
        }
        EXPECT_GE(frames, 1) << "the first frame is drawn while the page slides";
        ASSERT_TRUE(harness.settleScene());
        if (!replaceAll) {
            EXPECT_FALSE(below->isVisible()) << "once covered, the page below is no longer drawn";
        }
        EXPECT_EQ(blackSquares(harness.window()->grabWindow()), 0);
    }
}

TEST(MyApp, aPageSlidingInLeavesThePageBelowDrawnUntilItCoversTheWindow) { slideOverABlackDesktop(false); }

TEST(MyApp, aPageSlidingInByAReplaceAllNeverUncoversTheDesktop) { slideOverABlackDesktop(true); }

#include "my_app_test.moc"
