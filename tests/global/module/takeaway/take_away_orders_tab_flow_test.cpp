// A cashier reaching the takeaway orders from the order records page, through the program's
// wiring and the real pages against the fake merchant server: the fourth tab shows the status bar
// with its counts and the pending orders, and another status tab loads its own orders.
#include "dialog_stage_fixture.h"

#include "module/takeaway/take_away_list_logic.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>

namespace take_away_orders_tab_flow {

using Json = nlohmann::ordered_json;
// The three paths serve twice: the test sets the fake server's reply under them and reads back the
// requests the pages sent to them.
const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
const QString kRecords = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");
const QString kCounts = QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus");

struct TakeAwayOrdersTabFlowTest : DialogStageTest {
    // An item that does not exist yet gives "<missing>" instead of a null access, so the waits can
    // poll this while the page is still being built, and a failed comparison shows why.
    QString text(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
    QString lastStatus() const
    {
        const QList<CapturedRequest> requests = server.requestsTo(kList);
        return requests.isEmpty() ? QStringLiteral("<none>")
                                  : QString::fromStdString(Json::parse(requests.last().body.toStdString())["status"].get<std::string>());
    }
};

TEST_F(TakeAwayOrdersTabFlowTest, TheFourthRecordsTabShowsTheTakeawayOrders)
{
    load();
    // The replies are in place before the page opens. The count with status "0" and num 3 must
    // come out as the "(3)" on tab 0, and num 1 of status "1" as the "(1)" on tab 1.
    server.setReply(kCounts, FakeReply::envelope("00", QString(), Json{{"rows", {{{"status", "0"}, {"num", 3}},
                                                                                 {{"status", "1"}, {"num", 1}}}}}));
    server.setReply(kList, FakeReply::envelope("00", QString(), Json{{"rows", {{{"busiOrderId", "T1"}, {"status", "0"},
                                                                                 {"deliveryType", "1"}, {"daySeq", "12"}}}},
                                                                       {"total", 1}}));
    AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
    harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
    ASSERT_TRUE(shown("orderDetailMain"));
    // The records page's own first load has been answered before the cashier taps.
    ASSERT_TRUE(harness->waitFor([&] { return !server.requestsTo(kRecords).isEmpty(); }));
    ASSERT_TRUE(harness->settleScene());
    tap("orderDetailTab_3");
    ASSERT_TRUE(shown("takeAwayDetailMain"));
    ASSERT_TRUE(harness->waitFor([&] { return text("takeAwayStatusTabText_0") == QStringLiteral("待接单(3)"); }));
    // No second wait is needed: both counts came in the one reply whose first count was just seen.
    EXPECT_EQ(text("takeAwayStatusTabText_1"), QStringLiteral("待出餐(1)"));
    ASSERT_TRUE(shown("takeAwayCard_0"));
    EXPECT_EQ(text("takeAwayCardDaySeq"), QStringLiteral("#12"));
    EXPECT_EQ(lastStatus(), QStringLiteral("0"));

    // Replaced before the tap, because the tap sends the request. The different daySeq, 13 after
    // 12, is what tells the new card from the old one.
    server.setReply(kList, FakeReply::envelope("00", QString(), Json{{"rows", {{{"busiOrderId", "T2"}, {"status", "1"},
                                                                                 {"deliveryType", "3"}, {"daySeq", "13"}}}},
                                                                       {"total", 1}}));
    tap("takeAwayStatusTab_1");
    // Waiting for the card to exist would pass at once on the old "#12", so the wait is for the
    // new number.
    ASSERT_TRUE(harness->waitFor([&] { return text("takeAwayCardDaySeq") == QStringLiteral("#13"); }));
    EXPECT_EQ(lastStatus(), QStringLiteral("1"));
    // The card names its platform from deliveryType: the "3" of order T2 is shown as Douyin.
    EXPECT_EQ(text("takeAwayCardPlatform"), QStringLiteral("抖音外卖"));
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace take_away_orders_tab_flow
