// The current call list beside its keypad on a 1920 x 1080 stage, with the controllers the
// call-number page's binding puts: rows with their goods, a row whose order text is unreadable
// (no goods, buttons still there), the typed number with its clear icon, and the empty list.
// References in zh_CN and en_US.
#include "dialog_stage_fixture.h"
#include "pub/widget/dialog/request_loading.h"

#include "pub/widget/navigation/controller_registry.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace call_food_pick_up_list_view_test {

const QString kList = QStringLiteral("shop/busiConfig/v1/listCallNumber");
const QUrl kPanels = QUrl::fromLocalFile(QStringLiteral(CASHIER_TEST_DATA_DIR "/qml/CallNumberPanels.qml"));

// Each case serves the rows, opens the two panels on the stage, waits until the loading cover has
// gone, and then checks single items before comparing the whole picture with its reference.
class CallFoodPickUpListViewTest : public FeatureStageTest {
protected:
    CallFoodPickUpListViewTest() : FeatureStageTest("call_food_pick_up") {}
    // The stack depth with the page on top and nothing above it; uncovered() waits for the stack
    // to return to it.
    int pageDepth = 0;
    // The order time is fixed, so the time printed in a row does not change from run to run.
    // callDetail is passed in as it is, which lets a caller hand over text that is not JSON.
    static Json row(const char *number, const char *id, const char *serviceType, Json callDetail)
    {
        return {{"busiOrderId", std::string("B") + id}, {"callDetail", callDetail}, {"callNumber", number},
                {"callNumberId", std::string("CN") + id}, {"callStatus", "0"}, {"orderTime", 1767241800000},
                {"serviceType", serviceType}};
    }
    // Returns the goods as JSON text, not as an object, because the row carries its order detail
    // as a string.
    static Json goods(std::initializer_list<std::pair<const char *, int>> lines)
    {
        Json list = Json::array();
        for (const auto &[name, count] : lines)
            list.push_back({{"spuName", name}, {"skuNum", count}});
        return Json{{"goodsDetailVOList", list}}.dump();
    }
    void showPanels(const Json &rows, const char *language, const char *country)
    {
        // The reply is in place before the panels exist, as they fetch the list on their own once
        // shown.
        server.setReply(kList, FakeReply::envelope("00", "", {{"detail", rows}}));
        load(language, country);
        AppNavigator::instance().push(QStringLiteral("/callFoodPickUpMain"));
        // Read before the panels load, so that a loading cover opened by their first fetch cannot
        // be counted as part of the page.
        pageDepth = AppNavigator::instance().depth();
        harness->processEvents();
        // Loads the panels into the stage; the request awaited below is the one they send by
        // themselves.
        harness->rootObject()->setProperty("pageSource", kPanels);
        ASSERT_TRUE(shown("callFoodPickUpListView"));
        ASSERT_TRUE(server.waitForRequests(1));
    }
    // The first fetch's loading cover is gone.
    bool uncovered()
    {
        return harness->waitFor([this] {
            // All three must hold: the loading flag is off, the route stack is back at the page
            // and no overlay is left. A picture taken earlier could still contain the cover.
            return !RequestLoading::isShown() && AppNavigator::instance().depth() == pageDepth
                && OverlayManager::instance().count() == 0;
        });
    }
    void listWithRows(const char *language, const char *country)
    {
        const Json rows = Json::array({
            row("A035", "1", "1", goods({{"宫保鸡丁", 2}, {"米饭", 1}})),
            row("128", "2", "3", goods({{"Noodles", 1}})),
            row("3506", "3", "5", "not json"),
        });
        showPanels(rows, language, country);
        // Rows are numbered from 0, so this waits for the third and last one, the row with the
        // unreadable text.
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("callFoodPickUpRow:2")) != nullptr; }));
        ASSERT_TRUE(uncovered());
        QQuickItem *unreadable = harness->find(QStringLiteral("callFoodPickUpRow:2"));
        // The lookup stays inside this row, since the names of the goods text and the buttons do
        // not tell one row from another.
        EXPECT_EQ(QmlHarness::findIn(unreadable, QStringLiteral("callRowGoods"))->property("text").toString(), QString());
        EXPECT_TRUE(QmlHarness::findIn(unreadable, QStringLiteral("callRowCall"))->isVisible());
        EXPECT_TRUE(QmlHarness::findIn(unreadable, QStringLiteral("callRowCollect"))->isVisible());
        EXPECT_FALSE(harness->find(QStringLiteral("callSearchNumberClear"))->isVisible());
        tap("callSearchKey:3");
        tap("callSearchKey:5");
        EXPECT_EQ(textOf("callSearchNumberText"), QStringLiteral("35"));
        EXPECT_TRUE(harness->find(QStringLiteral("callSearchNumberClear"))->isVisible());
        // "A035" and "3506" hold the typed "35" and "128" does not, yet the title is expected to
        // say 3, the number of rows served.
        EXPECT_EQ(textOf("callFoodPickUpListTitle"),
                  Messages::text("call_food_pick_up_total_order_title").replace(QStringLiteral("%s"), QStringLiteral("3")));
        snapshotIn("module/call_food_pick_up", "call_list", language, country);
    }
    void emptyList(const char *language, const char *country)
    {
        showPanels(Json::array(), language, country);
        ASSERT_TRUE(harness->waitFor([&] {
            // The item may not exist yet while the panels are being built, so null counts as not
            // ready and the wait goes on.
            QQuickItem *empty = harness->find(QStringLiteral("callFoodPickUpListEmpty"));
            return empty && empty->isVisible();
        }));
        ASSERT_TRUE(uncovered());
        // With no rows the title is hidden altogether and does not show a count of 0.
        EXPECT_FALSE(harness->find(QStringLiteral("callFoodPickUpListTitle"))->isVisible());
        snapshotIn("module/call_food_pick_up", "call_list_empty", language, country);
    }
};

// One case per language, so each gets its own SetUp and TearDown, and a mismatch in one does not
// keep the other from running.
TEST_F(CallFoodPickUpListViewTest, TheListWithRowsAndTheKeypadZhCN) { listWithRows("zh", "CN"); }
TEST_F(CallFoodPickUpListViewTest, TheListWithRowsAndTheKeypadEnUS) { listWithRows("en", "US"); }
TEST_F(CallFoodPickUpListViewTest, TheEmptyListZhCN) { emptyList("zh", "CN"); }
TEST_F(CallFoodPickUpListViewTest, TheEmptyListEnUS) { emptyList("en", "US"); }

} // namespace call_food_pick_up_list_view_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CallFoodPickUpListViewTest);
