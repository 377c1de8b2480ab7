// The call-number page on a 1920 x 1080 stage through its route and binding, on each tab, and the
// pop-up over the stage, with rows from the fake merchant server. References in zh_CN and en_US.
#include "dialog_stage_fixture.h"
#include "truncated_texts.h"
#include "pub/widget/dialog/request_loading.h"

#include "module/call_food_pick_up/call_food_pick_up_alert_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/widget/navigation/controller_registry.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace call_food_pick_up_main_view_test {

const QString kList = QStringLiteral("shop/busiConfig/v1/listCallNumber");
const QUrl kPage(QStringLiteral("qrc:/Cashier/CallFoodPickUp/module/call_food_pick_up/CallFoodPickUpMain.qml"));

// Grants everything, so the tap on the history tab is never held up and the case can look at the
// view alone.
class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

class CallFoodPickUpMainViewTest : public FeatureStageTest {
protected:
    CallFoodPickUpMainViewTest() : FeatureStageTest("call_food_pick_up") {}
    // The helper keeps a pointer to this member, so TearDown clears it before the fixture goes.
    GrantingGate granting;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&granting);
        // A responder is needed because both tabs post to one path within a single case and must
        // get different rows. For any other path it returns nullopt, giving no answer of its own.
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(kList))
                return std::nullopt;
            const Json body = Json::parse(r.bodyText().toStdString());
            // The history's request carries sortType "2"; other list requests get the first tab's
            // rows.
            const bool history = body["sortType"] == "2";
            Json rows = Json::array();
            // Letters and digits in three- and four-character numbers. The history puts an "H" in
            // front, so "3506" becomes "H3506" and the two tabs' pictures cannot be mistaken for
            // each other.
            const char *numbers[] = {"A035", "128", "3506", "B812"};
            for (int i = 0; i < 4; ++i)
                rows.push_back({{"busiOrderId", "B" + std::to_string(i)},
                                {"callDetail", goods(i)},
                                {"callNumber", history ? std::string("H") + numbers[i] : numbers[i]},
                                {"callNumberId", "CN" + std::to_string(i)},
                                {"callStatus", history ? "3" : "0"},
                                {"orderTime", 1767241800000},
                                {"serviceType", std::to_string(i + 1)}});
            return FakeReply::envelope("00", "", {{"detail", rows}});
        });
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    // Returns JSON as text, because callDetail is a string inside the row and not a nested object.
    // Even rows get two dishes; odd rows get one with i + 1 pieces, so row 3 shows 4.
    static std::string goods(int i)
    {
        Json list = Json::array({{{"spuName", "宫保鸡丁"}, {"skuNum", 2}}, {{"spuName", "Noodles"}, {"skuNum", 1}}});
        if (i % 2)
            list = Json::array({{{"spuName", "米饭"}, {"skuNum", i + 1}}});
        return Json{{"goodsDetailVOList", list}}.dump();
    }
    // The requests are awaited first: before they are sent the indicator may not be up yet, and
    // the second test would pass too early. popUp calls this with its dialog open, so that dialog
    // must not count as an overlay here.
    bool settled(int requests)
    {
        return server.waitForRequests(requests) && harness->waitFor([] {
            return !RequestLoading::isShown() && OverlayManager::instance().count() == 0;
        });
    }
    void openPage(const char *language, const char *country)
    {
        load(language, country);
        // The route is pushed and its events handled before the page is loaded, so the page comes
        // up with its route on the stack. The back arrow's check counts on that depth.
        AppNavigator::instance().push(QStringLiteral("/callFoodPickUpMain"));
        harness->processEvents();
        harness->rootObject()->setProperty("pageSource", kPage);
        ASSERT_TRUE(shown("callFoodPickUpMain"));
        // Index 3 is the last of the responder's four rows, so its appearance means that the list
        // has been filled.
        ASSERT_TRUE(shown("callFoodPickUpRow:3"));
        ASSERT_TRUE(settled(1));
    }
    void pageOnBothTabs(const char *language, const char *country)
    {
        openPage(language, country);
        EXPECT_EQ(harness->find(QStringLiteral("callFoodPickUpHistoryListView")), nullptr) << "built when first shown";
        // Pressed before the picture is taken, so the reference includes the keypad in use.
        tap("callSearchKey:3");
        snapshotIn("module/call_food_pick_up", "call_page", language, country);
        // The cut texts are joined and compared with an empty string, so a failure prints the
        // texts themselves and not just a count.
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";

        tap("callFoodPickUpTab_1");
        ASSERT_TRUE(harness->waitFor([&] {
            // Looked up again on each try, since the history's list does not exist until its tab
            // is first shown.
            QQuickItem *list = harness->find(QStringLiteral("callFoodPickUpHistoryListView"));
            return list && list->isVisible() && harness->find(QStringLiteral("callFoodPickUpRow:3"));
        }));
        ASSERT_TRUE(settled(3));
        QQuickItem *history = harness->find(QStringLiteral("callFoodPickUpHistoryListView"));
        QQuickItem *row = nullptr;
        // Both lists name their rows by index, so "callFoodPickUpRow:0" can exist twice. A plain
        // find could return the first tab's row; the ancestor test picks the history's.
        for (QQuickItem *r : harness->findAll(QStringLiteral("callFoodPickUpRow:0")))
            if (history->isAncestorOf(r))
                row = r;
        ASSERT_NE(row, nullptr);
        // Searched within this row alone. The history rows come with status "3", and such a row
        // must not offer the collect button.
        EXPECT_FALSE(QmlHarness::findIn(row, QStringLiteral("callRowCollect"))->isVisible());
        snapshotIn("module/call_food_pick_up", "call_page_history", language, country);
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";

        // The back arrow leaves the page and releases its controllers.
        const int depth = AppNavigator::instance().depth();
        tap("callFoodPickUpBack");
        ASSERT_TRUE(harness->waitFor([&] { return AppNavigator::instance().depth() == depth - 1; }));
        // Asks for the registration itself and not just for a created controller, so leaving the
        // page must remove the entry as well.
        EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("CallFoodPickUpHistoryOrderListViewLogic")));
    }
    void popUp(const char *language, const char *country)
    {
        load(language, country);
        // Shared between the running entry and this function, so it stays alive whichever of them
        // ends first.
        auto outcome = std::make_shared<EntryOutcome>();
        // Starts the dialog without waiting for its end, which comes only with the close tap
        // below.
        runVoidEntry(CallFoodPickUpAlertDialogUtils::showCallPickUpAlertDialog(), outcome);
        ASSERT_TRUE(shown("callFoodPickUpAlertMain"));
        ASSERT_TRUE(shown("callFoodPickUpRow:3"));
        ASSERT_TRUE(settled(1));
        snapshotIn("module/call_food_pick_up", "call_pop_up", language, country);
        tap("callFoodPickUpAlertClose");
        // Closing the dialog must also finish the entry that opened it; a dialog that vanishes
        // while its task still waits fails here.
        ASSERT_TRUE(closed(outcome));
    }
};

TEST_F(CallFoodPickUpMainViewTest, ThePageOnBothTabsZhCN) { pageOnBothTabs("zh", "CN"); }
TEST_F(CallFoodPickUpMainViewTest, ThePageOnBothTabsEnUS) { pageOnBothTabs("en", "US"); }
// German and Thai carry the longest texts of the page.
TEST_F(CallFoodPickUpMainViewTest, ThePageOnBothTabsDeDE) { pageOnBothTabs("de", "DE"); }
TEST_F(CallFoodPickUpMainViewTest, ThePageOnBothTabsThTH) { pageOnBothTabs("th", "TH"); }
TEST_F(CallFoodPickUpMainViewTest, ThePopUpZhCN) { popUp("zh", "CN"); }
TEST_F(CallFoodPickUpMainViewTest, ThePopUpEnUS) { popUp("en", "US"); }

} // namespace call_food_pick_up_main_view_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CallFoodPickUpMainViewTest);
