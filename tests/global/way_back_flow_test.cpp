// Esc and the back key through the program's root view and wiring: every route and every dialog
// with a way back is left by one key press, with no click first, and the one beneath keeps the
// keyboard focus; one press closes only the topmost thing.
#include "global/module/more/more_flow_fixture.h"

#include "log_capture.h"
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"
#include "pub/widget/dialog/dialog_kind_openings.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/navigation/routers.h"
#include "qml/qml_harness.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace way_back_flow_test {

// The routes Esc does not leave, and why.
struct NoWayBack {
    const char *route;
    const char *reason;
};
const NoWayBack routesWithoutWayBack[] = {
    {"/", "the start page leads on to the login by itself"},
    {"/login", "the signed-out program's first page: nothing lies beneath it"},
    {"/home", "a home page: back asks whether to end the program"},
    {"/table", "a home page: back asks whether to end the program"},
    {"/quickMealMain", "a home page: nothing lies beneath it"},
};
// Routes walked elsewhere, and why.
const NoWayBack routesWalkedElsewhere[] = {
    {"/web", "its page drives the system's web engine, which no test starts; web_page_view_test leaves it by Esc"
             " with the engine stood in for"},
    {"/splitGoodsView", "Esc does what its back arrow does, which ends the split's editing on the server and asks first"
                        " when the split has no bill list (as one opened without a split order has); esc_on_the_routes_test"
                        " leaves it by Esc over a split order"},
};

const char *reasonWithoutWayBack(const RouteDef &route)
{
    for (const NoWayBack &row : routesWithoutWayBack)
        if (route.name == QLatin1String(row.route))
            return row.reason;
    for (const NoWayBack &row : routesWalkedElsewhere)
        if (route.name == QLatin1String(row.route))
            return row.reason;
    // The developer's page ends the program on Esc (in the builds that have it).
    if (route.page == QLatin1String("DebugPage"))
        return "Esc ends the program on the developer's page";
    return nullptr;
}

class WayBackFlowTest : public MoreFlowTest {
protected:
    QQuickItem *activeFocus() const { return harness->window()->activeFocusItem(); }
    // Whether the keyboard focus lies in the route of that name.
    bool focusIn(const QString &route) const
    {
        // The topmost route of that name (a route may lie on the stack twice).
        const QList<QQuickItem *> hosts = harness->findAll(QStringLiteral("route:") + route);
        QQuickItem *host = hosts.isEmpty() ? nullptr : hosts.last();
        QQuickItem *focus = activeFocus();
        return host && focus && host->isAncestorOf(focus);
    }
    QString focusName() const
    {
        QQuickItem *focus = activeFocus();
        QString out;
        for (QQuickItem *content : harness->findAll(QStringLiteral("dialogContent")))
            for (QQuickItem *child : content->childItems())
                out += QStringLiteral("[dialog ") + child->objectName() + QStringLiteral("] ");
        for (QQuickItem *item = focus; item; item = item->parentItem())
            if (!item->objectName().isEmpty())
                out += item->objectName() + QLatin1Char('<');
        return out.isEmpty() ? QStringLiteral("<none>") : out;
    }
    // The route pushed over the login page and built, with no click on it.
    ::testing::AssertionResult opened(const QString &route)
    {
        AppNavigator::instance().push(route);
        const bool built = harness->waitFor([&] {
            QQuickItem *host = harness->find(QStringLiteral("route:") + route);
            QQuickItem *loader = host ? harness->findIn(host, QStringLiteral("pageLoader")) : nullptr;
            // A page's first requests cover it with the request spinner, a dialog of its own,
            // until their replies are in.
            return loader && loader->property("status").toInt() == 1 && !RequestLoading::isShown() && focusIn(route);
        });
        if (!built)
            return ::testing::AssertionFailure() << "not built with the focus; the focus is in " << focusName().toStdString();
        return ::testing::AssertionSuccess();
    }
    // The root view's host of a dialog's view: its dialog route or its overlay.
    static QQuickItem *dialogHostOf(QQuickItem *view)
    {
        for (QQuickItem *item = view; item; item = item->parentItem())
            if (item->objectName().startsWith(QLatin1String("dialog:")) || item->objectName().startsWith(QLatin1String("overlay:")))
                return item;
        return nullptr;
    }
    void back(Qt::Key key = Qt::Key_Escape)
    {
        harness->pressKey(key);
        harness->processEvents();
    }
};

// Every route of the table: pushed over a page, one Esc leads back to that page (one step, not
// two), which has the keys again; the back key does the same. A route that has no way back is
// listed above with its reason, so a new route is walked without anyone adding it here.
TEST_F(WayBackFlowTest, everyRouteWithAWayBackIsLeftByOneEscWithoutAClick)
{
    LogCapture log;
    loadRoot();
    harness->window()->requestActivate();
    const QString beneath = QStringLiteral("/notFound");
    ASSERT_TRUE(opened(beneath));
    const QStringList base{QStringLiteral("/login"), beneath};
    QStringList walked;
    for (const RouteDef &route : Routers::getPages()) {
        if (reasonWithoutWayBack(route))
            continue;
        SCOPED_TRACE(route.name.toStdString());
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
            SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "back key");
            ASSERT_TRUE(opened(route.name));
            back(key);
            EXPECT_TRUE(harness->waitFor([&] { return routes() == base; }))
                << "on " << routes().join(u' ').toStdString();
            EXPECT_TRUE(harness->waitFor([&] { return focusIn(beneath); })) << focusName().toStdString();
            if (HasFailure())
                return;
        }
        walked << route.name;
    }
    EXPECT_GE(walked.size(), 30) << walked.join(u' ').toStdString();
    EXPECT_TRUE(log.matching(QStringLiteral("未安装: ")).isEmpty()) << log.matching(QStringLiteral("未安装: ")).join(u'\n').toStdString();
}

TEST_F(WayBackFlowTest, aRouteWithoutAWayBackStaysOnEsc)
{
    loadRoot();
    harness->window()->requestActivate();
    ASSERT_TRUE(harness->waitFor([&] { return focusIn(QStringLiteral("/login")); })) << focusName().toStdString();
    back();
    EXPECT_EQ(routes(), QStringList{QStringLiteral("/login")});
    EXPECT_TRUE(focusIn(QStringLiteral("/login")));
}

// One Esc closes only the topmost thing: the end drawer of a page closes and the page stays; the
// next one leaves the page.
TEST_F(WayBackFlowTest, anOpenEndDrawerClosesFirstAndThePageStays)
{
    loadRoot();
    harness->window()->requestActivate();
    for (const char *route : {"/afterOrderMeal", "/orderDetailMain", "/moreView", "/setUpMain"}) {
        SCOPED_TRACE(route);
        ASSERT_TRUE(opened(QString::fromLatin1(route)));
        QQuickItem *page = harness->find(QStringLiteral("route:") + QString::fromLatin1(route));
        QQuickItem *drawer = harness->findIn(page, QStringLiteral("endDrawerHost"));
        ASSERT_NE(drawer, nullptr);
        QMetaObject::invokeMethod(drawer, "open");
        ASSERT_TRUE(drawer->property("opened").toBool());
        // The drawer's own first requests come and go under the spinner.
        ASSERT_TRUE(harness->waitFor([] { return !RequestLoading::isShown(); }));
        back();
        EXPECT_FALSE(drawer->property("opened").toBool()) << "Esc closes the drawer";
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QString::fromLatin1(route)) << "the page stays";
        // Some pages ask the server again once the drawer is gone (under the spinner); then the
        // page has the keys again.
        EXPECT_TRUE(harness->waitFor([&] { return !RequestLoading::isShown() && focusIn(QString::fromLatin1(route)); }))
            << focusName().toStdString();
        back();
        EXPECT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/login"); }));
        EXPECT_TRUE(harness->waitFor([&] { return focusIn(QStringLiteral("/login")); })) << focusName().toStdString();
    }
}

// A dialog and how it is opened.
struct DialogRow {
    QString name;
    std::function<void(std::shared_ptr<EntryOutcome>)> open;
    // What the dialog hands back when Esc closes it (none: closed without a value).
    std::optional<QVariant> answer;
};

QList<DialogRow> dialogsWithAWayBack()
{
    QList<DialogRow> rows;
    rows << DialogRow{QStringLiteral("staff permission"), [](std::shared_ptr<EntryOutcome> out) {
                          runEntry(StaffPermissionDialogUtils::showStaffPermissionView(QStringLiteral("orderCreate"),
                                                                                       QStringLiteral("授权")),
                                   out);
                      },
                      QVariant(false)}; // what its close mark answers
    rows << DialogRow{QStringLiteral("back-office tips"), [](std::shared_ptr<EntryOutcome> out) {
                          DialogUtils::showTipsDialog(nullptr, [out](bool) { out->value = true; },
                                                      Messages::text("tessaryManageLoginTips"),
                                                      Messages::text("dialog_iKnow"));
                      },
                      std::nullopt}; // closed without its button's action
    return rows;
}

// Every dialog with a way back: opened over a page without a click, one Esc closes it, the page
// stays and has the keys again.
TEST_F(WayBackFlowTest, everyDialogWithAWayBackIsClosedByOneEsc)
{
    loadRoot();
    harness->window()->requestActivate();
    ASSERT_TRUE(opened(QStringLiteral("/moreView")));
    for (const DialogRow &row : dialogsWithAWayBack()) {
        SCOPED_TRACE(row.name.toStdString());
        const int routesBefore = AppNavigator::instance().depth();
        const int overlaysBefore = OverlayManager::instance().count();
        auto out = std::make_shared<EntryOutcome>();
        row.open(out);
        ASSERT_TRUE(harness->waitFor([&] {
            return AppNavigator::instance().depth() > routesBefore || OverlayManager::instance().count() > overlaysBefore;
        }));
        harness->processEvents();
        back();
        EXPECT_TRUE(harness->waitFor([&] {
            return AppNavigator::instance().depth() == routesBefore && OverlayManager::instance().count() == overlaysBefore;
        }));
        EXPECT_EQ(out->value, row.answer);
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/moreView")) << "the page stays";
        EXPECT_TRUE(harness->waitFor([&] { return focusIn(QStringLiteral("/moreView")); })) << focusName().toStdString();
    }
}

} // namespace way_back_flow_test

namespace way_back_flow_test {

// Every dialog kind the features add, opened with sample inputs over a page of the root view and without a click: one Esc closes a dialog that has a way back,
// the page stays and has the keys again (and keeps them once the scene is at rest); a dialog
// without one stays open, for the reason the kinds' list gives.
TEST_F(WayBackFlowTest, everyDialogIsClosedByOneEscOrStaysForItsReason)
{
    LogCapture log;
    loadRoot();
    harness->window()->requestActivate();
    const QString beneath = QStringLiteral("/moreView");
    ASSERT_TRUE(opened(beneath));
    harness->takeWarnings();
    int closedByEsc = 0;
    const auto look = [&](const char *staysOnEsc, const std::function<QQuickItem *()> &open) {
        const int routesBefore = AppNavigator::instance().depth();
        const int overlaysBefore = OverlayManager::instance().count();
        QQuickItem *view = open();
        ASSERT_NE(view, nullptr);
        // The root view hands the keys to the dialog on its own; its first requests come and go
        // under the spinner.
        QQuickItem *host = dialogHostOf(view);
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(harness->waitFor([&] {
            QQuickItem *focus = activeFocus();
            return !RequestLoading::isShown() && focus && (focus == host || host->isAncestorOf(focus));
        })) << "the dialog has not the focus: " << focusName().toStdString();
        back();
        if (staysOnEsc) {
            ASSERT_TRUE(harness->settleScene());
            EXPECT_TRUE(AppNavigator::instance().depth() > routesBefore || OverlayManager::instance().count() > overlaysBefore)
                << "closed by Esc, though " << staysOnEsc;
        } else {
            ++closedByEsc;
            EXPECT_TRUE(harness->waitFor([&] {
                return AppNavigator::instance().depth() == routesBefore && OverlayManager::instance().count() == overlaysBefore;
            })) << "still open after one Esc";
            EXPECT_EQ(AppNavigator::instance().currentRoute(), beneath) << "the page stays";
            EXPECT_TRUE(harness->waitFor([&] { return focusIn(beneath); })) << focusName().toStdString();
            ASSERT_TRUE(harness->settleScene());
            EXPECT_TRUE(focusIn(beneath)) << "the page lost the keys again: " << focusName().toStdString();
        }
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
        // What is still open goes, and the page has the keys for the next dialog.
        OverlayManager::instance().closeAll();
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                AppNavigator::instance().remove(e.id);
        ASSERT_TRUE(harness->waitFor([&] { return !RequestLoading::isShown() && focusIn(beneath); }))
            << focusName().toStdString();
        ASSERT_EQ(AppNavigator::instance().currentRoute(), beneath);
    };
    for (const DialogKindBase *kind : DialogRegistry::all()) {
        SCOPED_TRACE(kind->name().toStdString());
        look(kindStaysOnEsc(kind->name()), [&] { return openKind(*harness, *kind, kindSampleInputs(*kind)); });
    }
    EXPECT_GT(closedByEsc, 100) << "the kinds no longer reach the dialogs with a way back";
    EXPECT_TRUE(log.matching(QStringLiteral("未安装: ")).isEmpty()) << log.matching(QStringLiteral("未安装: ")).join(u'\n').toStdString();
}

} // namespace way_back_flow_test
