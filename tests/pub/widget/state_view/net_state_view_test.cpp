/*
 * Checks how posted states reach the screen, first on the logic and notifier objects alone and
 * then through the QML views that show them. Loading, empty and error take effect as soon as they
 * are posted, while loaded waits 500 ms in NetStateViewLogic and 300 ms in NetStateViewNotifier. A
 * fake clock steps to 1 ms before each delay and then onto it, so no case sleeps. The QML cases
 * also process events after a post or a clock step before they look at the scene.
 */
#include "fake_clock.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "qml/qml_harness.h"

#include <gtest/gtest.h>

namespace {
int stateOf(const NetStateViewLogic &logic) { return logic.stateValue(); }
// These must match the integers stateValue() returns for the states.
constexpr int loading = 0, loaded = 1, error = 2, empty = 3;

// Gives false both for an item that is absent and for one that is present but hidden, so a false
// result does not tell which.
bool shown(QmlHarness &h, const char *name)
{
    QQuickItem *item = h.find(QString::fromLatin1(name));
    return item && item->isVisible();
}
} // namespace

TEST(NetStateViewLogicTest, loadedArrivesAfterItsDelayAndIsNotCancelledByALaterPost)
{
    // Declared before the logic, so it is destroyed after it and is there for the logic's whole
    // life.
    FakeClock clock;
    NetStateViewLogic logic;
    EXPECT_EQ(stateOf(logic), loading);
    EXPECT_EQ(logic.errorTypeValue(), int(ErrorType::serverError));

    logic.postRepositoryLoadedState();
    // Empty shows at once but leaves the pending loaded in place, so 500 ms after the first post
    // the state goes from empty to loaded.
    logic.postRepositoryEmptyState();
    EXPECT_EQ(stateOf(logic), empty);
    clock.advance(499);
    EXPECT_EQ(stateOf(logic), empty);
    clock.advance(1);
    EXPECT_EQ(stateOf(logic), loaded);

    logic.postRepositoryErrorState(ErrorType::dataParserError);
    EXPECT_EQ(stateOf(logic), error);
    EXPECT_EQ(logic.errorTypeValue(), int(ErrorType::dataParserError));
    // Every post is a change, even to the same state.
    const int changes = logic.changes();
    logic.postRepositoryLoadingState();
    logic.postRepositoryLoadingState();
    EXPECT_EQ(logic.changes(), changes + 2);
}

TEST(NetStateViewNotifierTest, noStateUntilTheFirstPostAndADisposedNotifierDropsItsLoaded)
{
    FakeClock clock;
    {
        // The watcher keeps the notifier alive. When this block ends the notifier goes with it,
        // and current() is null from then on.
        auto watcher = NetStateViewNotifier::netStateViewNotifierProvider();
        EXPECT_FALSE(watcher->state().has_value());
        watcher->postRepositoryLoadingState();
        EXPECT_EQ(watcher->state()->state, NetStateType::loading);
        watcher->postRepositoryLoadedState();
        watcher->postRepositoryEmptyState();
        clock.advance(299);
        EXPECT_EQ(watcher->state()->state, NetStateType::empty);
        clock.advance(1);
        EXPECT_EQ(watcher->state()->state, NetStateType::loaded);
        // The same notifier while watched.
        EXPECT_EQ(NetStateViewNotifier::netStateViewNotifierProvider(), watcher);
        // Still pending when the block ends. The clock later passes its 300 ms, and the next
        // notifier must start without a state, which shows that the old post did not carry over.
        watcher->postRepositoryLoadedState();
    }
    EXPECT_EQ(NetStateViewNotifier::current(), nullptr);
    clock.advance(300);
    auto fresh = NetStateViewNotifier::netStateViewNotifierProvider();
    EXPECT_FALSE(fresh->state().has_value());
}

TEST(NetStateViewQml, showsTheSkeletonThenTheContentAfterItsDelay)
{
    FakeClock clock;
    Messages::install(); // as at program start: qsTrId reads the program's tables
    // The tag must equal the one given to NetStateView below, since that is how the view and this
    // test come to share one logic object. The 77 names the owner for the release at the end.
    ControllerRegistry::instance().put("NetStateViewLogic", "SellClearLogic", 77);
    auto *logic = qobject_cast<NetStateViewLogic *>(ControllerRegistry::instance().find("NetStateViewLogic", "SellClearLogic"));
    ASSERT_NE(logic, nullptr);

    QmlHarness h;
    ASSERT_TRUE(h.loadData(R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    property int refreshes: 0
    NetStateView {
        anchors.fill: parent
        tag: "SellClearLogic"
        onRefresh: parent.refreshes++
        Text { objectName: "rows"; text: "rows" }
    }
})")) << h.lastErrors().join('\n').toStdString();
    EXPECT_TRUE(shown(h, "netStateLoading"));
    EXPECT_FALSE(shown(h, "rows"));

    logic->postRepositoryLoadedState();
    clock.advance(499);
    h.processEvents();
    EXPECT_TRUE(shown(h, "netStateLoading"));
    clock.advance(1);
    h.processEvents();
    EXPECT_FALSE(shown(h, "netStateLoading"));
    EXPECT_TRUE(shown(h, "rows"));

    // The error faces by kind, and retry: the skeleton at once, then the page's refresh.
    logic->postRepositoryErrorState(int(ErrorType::dataParserError));
    h.processEvents();
    EXPECT_TRUE(shown(h, "netStateError"));
    EXPECT_EQ(h.find("errorHeading")->property("text").toString(), QStringLiteral("数据解析异常"));
    // The int overload takes a raw number, and 9 lands on the unKnowError face instead of leaving
    // the heading without one.
    logic->postRepositoryErrorState(9);
    h.processEvents();
    EXPECT_EQ(h.find("errorHeading")->property("face").toString(), QStringLiteral("unKnowError"));
    EXPECT_TRUE(h.click("errorRefresh"));
    // The skeleton is back without a post from the test, so the click itself puts the view into
    // loading. The page's handler only counts.
    EXPECT_TRUE(shown(h, "netStateLoading"));
    EXPECT_EQ(h.rootObject()->property("refreshes").toInt(), 1);

    logic->postRepositoryEmptyState();
    h.processEvents();
    EXPECT_TRUE(shown(h, "netStateEmpty"));
    EXPECT_FALSE(h.grab().isNull());
    // The registry is shared by the whole process, so the entry is released here to keep it from
    // reaching later cases.
    ControllerRegistry::instance().releaseOwner(77);
}

TEST(NetStateViewQml, theNotifierFlavourShowsNothingFirstAndRetryBringsTheContentBack)
{
    FakeClock clock;
    QmlHarness h;
    ASSERT_TRUE(h.loadData(R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    property int refreshes: 0
    NetStateViewNew {
        anchors.fill: parent
        onRefresh: parent.refreshes++
        Text { objectName: "goods"; text: "goods" }
    }
})")) << h.lastErrors().join('\n').toStdString();
    // Before the first post the notifier holds no state, so neither a face nor the content is
    // drawn, unlike NetStateView, which starts with its skeleton.
    EXPECT_FALSE(shown(h, "netStateNewLoading"));
    EXPECT_FALSE(shown(h, "goods"));
    EXPECT_FALSE(shown(h, "netStateNewEmpty"));

    // The test creates no notifier: loading the view did, and current() gives access to that same
    // one.
    auto notifier = NetStateViewNotifier::current();
    ASSERT_NE(notifier, nullptr);
    notifier->postRepositoryEmptyState();
    h.processEvents();
    EXPECT_TRUE(shown(h, "netStateNewEmpty"));
    EXPECT_TRUE(h.click("emptyRefresh"));
    EXPECT_EQ(h.rootObject()->property("refreshes").toInt(), 1);
    // The refresh handler only counts and the test posts nothing here, so the content that appears
    // after 300 ms comes from the view's own reaction to the retry.
    clock.advance(300);
    h.processEvents();
    EXPECT_TRUE(shown(h, "goods"));
}

// The placeholder page needs no logic or notifier. The grab only proves that the scene renders to
// an image, not what the image shows.
TEST(LoadingListPageQml, drawsItsRowsOfPlaceholders)
{
    QmlHarness h;
    ASSERT_TRUE(h.loadData(R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
LoadingListPage { width: 600; height: 500 }
)")) << h.lastErrors().join('\n').toStdString();
    EXPECT_EQ(h.rootObject()->property("rowCount").toInt(), 10);
    EXPECT_FALSE(h.grab().isNull());
}
