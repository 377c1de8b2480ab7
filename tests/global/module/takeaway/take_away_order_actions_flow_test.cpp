// A cashier working the takeaway orders through the program's wiring, the real pages and the fake
// merchant server, with a granting staff-permission gate and the fake clock: the orders tab with
// its counts, a card of the "to be served" tab opened in the detail pane, the meal reported ready
// and the list reloaded two seconds later, the history range picked, and a refund agreed with one
// ticket kind.
#include "dialog_stage_fixture.h"
#include "fake_clock.h"
#include "recording_permission_gate.h"
#include "global/module/takeaway/take_away_detail_replies.h"

#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_list_logic.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>

#include <map>

namespace take_away_order_actions_flow {

using Json = nlohmann::ordered_json;
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
const QString kRecords = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");
const QString kCounts = QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus");
const QString kCooked = QStringLiteral("shop/tessaryBusi/v1/cookingFinished");
const QString kAgree = QStringLiteral("shop/tessaryBusi/v1/acceptRefundOrder");

Json row(const char *id, const char *status, const char *seq)
{
    return {{"busiOrderId", id}, {"status", status}, {"deliveryType", "1"}, {"daySeq", seq},
            {"orderTime", "2024-06-03 18:05:09"}, {"deliveryTime", "2024-06-03 18:45:00"}};
}

struct TakeAwayOrderActionsFlowTest : DialogStageTest {
    FakeClock clock{QDateTime(QDate(2024, 6, 3), QTime(18, 10, 0))};
    RecordingPermissionGate gate;
    // The detail of each order by its id, answered to the request that names it: a reply still
    // on its way for an earlier order never carries the next order's detail.
    std::map<std::string, Json> details;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        AppClock::setSource(&clock);
        StaffPermissionHelper::setGate(&gate);
        server.setResponder(take_away_detail_replies::byOrderId(details));
    }
    void TearDown() override
    {
        DialogStageTest::TearDown();
        StaffPermissionHelper::setGate(nullptr);
        AppClock::setSource(nullptr);
    }
    void rows(const Json &list)
    {
        server.setReply(kList, FakeReply::envelope("00", QString(), Json{{"rows", list}, {"total", list.size()}}));
    }
    void detail(const char *id, const char *state, const char *refund = nullptr)
    {
        Json d = {{"busiOrderId", id}, {"deliveryStatus", state}, {"deliveryType", "1"}, {"daySeq", "7"},
                  {"totalAmount", 3600}, {"orderAmount", 4200}};
        if (refund)
            d["refundStatus"] = refund;
        details[id] = d;
    }
    Json lastListBody() const { return Json::parse(server.requestsTo(kList).last().body.toStdString()); }
    bool paneShows(const char *id)
    {
        return harness->waitFor([&] { return textOf("takeAwayDetailShopOrderId").endsWith(QString::fromLatin1(id)); });
    }
    bool idle()
    {
        return harness->waitFor([&] { return !TakeAwayListLogic::to()->refreshControl()->busy(); });
    }
};

TEST_F(TakeAwayOrderActionsFlowTest, MealReadyHistoryRangeAndAgreedRefund)
{
    load();
    server.setReply(kCounts, FakeReply::envelope("00", QString(), Json{{"rows", {{{"status", "0"}, {"num", 2}},
                                                                                 {{"status", "1"}, {"num", 1}}}}}));
    rows(Json::array({row("T1", "0", "12")}));
    detail("T1", "0");
    AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
    harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
    ASSERT_TRUE(shown("orderDetailMain"));
    ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo(kRecords).isEmpty(); }));
    ASSERT_TRUE(harness->settleScene());
    tap("orderDetailTab_3");
    ASSERT_TRUE(shown("takeAwayDetailMain"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("takeAwayStatusTabText_0") == QStringLiteral("待接单(2)"); }));
    EXPECT_EQ(textOf("takeAwayStatusTabText_1"), QStringLiteral("待出餐(1)"));
    ASSERT_TRUE(paneShows("T1"));

    // The "to be served" tab: the cashier taps the second card and reports its meal ready.
    rows(Json::array({row("T2", "1", "13"), row("T3", "1", "14")}));
    detail("T2", "1");
    tap("takeAwayStatusTab_1");
    ASSERT_TRUE(harness->waitFor([&] { return lastListBody()["status"] == "1"; }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(paneShows("T2"));
    detail("T3", "1");
    ASSERT_TRUE(shown("takeAwayCard_1"));
    tap("takeAwayCard_1");
    ASSERT_TRUE(paneShows("T3"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("takeAwayDetailButton_1") == Messages::text("tips_report_meal_completed"); }));
    tap("takeAwayDetailButton_1");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kCooked).size() == 1; }));
    EXPECT_EQ(Json::parse(server.requestsTo(kCooked).last().body.toStdString())["busiOrderId"], "T3");
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderUploadFinish});
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("tips_report_meal_completed")); }));

    // Two seconds later the list's first page comes again and its first row is shown.
    rows(Json::array({row("T4", "1", "15")}));
    detail("T4", "1");
    const qsizetype loads = server.requestsTo(kList).size();
    clock.advance(TakeAwayDetailLogic::reloadDelayMs - 1);
    EXPECT_EQ(server.requestsTo(kList).size(), loads);
    clock.advance(1);
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kList).size() == loads + 1; }));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(harness->waitFor([&] { return textOf("takeAwayCardDaySeq") == QStringLiteral("#15"); }));
    ASSERT_TRUE(paneShows("T4"));

    // History: the range picker's "last 7 days" is sent with the next load.
    rows(Json::array({row("T5", "6", "16")}));
    detail("T5", "6");
    tap("takeAwayStatusTab_5");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(shown("takeAwayHistorySelected"));
    tap("takeAwayHistorySelected");
    ASSERT_TRUE(shown("customDatePicker"));
    tap("quickRange_7");
    tap("datePickerConfirm");
    ASSERT_TRUE(gone("customDatePicker"));
    ASSERT_TRUE(harness->waitFor([&] {
        const Json body = lastListBody();
        return body["startTime"].is_string() && !body["startTime"].get<std::string>().empty();
    }));
    EXPECT_EQ(lastListBody()["startTime"], TakeAwayListLogic::to()->starTimeStr().toStdString());
    EXPECT_EQ(lastListBody()["endTime"], TakeAwayListLogic::to()->endTimeStr().toStdString());
    ASSERT_TRUE(idle());
    EXPECT_FALSE(textOf("takeAwayRangeText").isEmpty());

    // The refund tab: the customer's request is agreed with the refund ticket only.
    Json asked = row("T6", "8", "17");
    asked["refundStatus"] = "0";
    rows(Json::array({asked}));
    detail("T6", "8", "0");
    tap("takeAwayStatusTab_4");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(paneShows("T6"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("takeAwayDetailButton_1") == Messages::text("hc_sync_pay_a__kuan"); }));
    gate.asked.clear();
    tap("takeAwayDetailButton_1");
    ASSERT_TRUE(shown("takeAwayDialog"));
    tap("takeAwayPrintRefundTicket");
    tap("takeAwayDialogConfirm");
    ASSERT_TRUE(gone("takeAwayDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(kAgree).size() == 1; }));
    const Json agreed = Json::parse(server.requestsTo(kAgree).last().body.toStdString());
    EXPECT_EQ(agreed["busiOrderId"], "T6");
    EXPECT_EQ(agreed["typeList"], Json({"12"}));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderAgreeRefund});
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace take_away_order_actions_flow
