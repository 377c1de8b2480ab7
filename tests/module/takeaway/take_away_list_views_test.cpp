// The takeaway orders page on the real list controller, the fake merchant server and the fake
// clock: the card texts, the accept countdown and the minute reload, the tab bar's counts, the
// history filters, and the page's pictures in both languages.
#include "take_away_page_fixture.h"

#include "module/takeaway/take_away_list_tab_state.h"
#include "pub/entity/takeaway/take_away_detail_list.h"

namespace take_away_list_views_test {

using take_away_page::kCounts;
using take_away_page::kList;
using take_away_page::kNow;
using take_away_page::TakeAwayPageTest;
using Json = nlohmann::ordered_json;
constexpr int kOwner = 9134;

QString ago(int seconds) { return kNow.addSecs(-seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

Json order(const char *id, const char *status, int secondsAgo, const char *platform = "1")
{
    return {{"busiOrderId", id}, {"daySeq", std::string(id).substr(1)}, {"status", status},
            {"deliveryType", platform}, {"orderTime", ago(secondsAgo).toStdString()},
            {"deliveryTime", "2024-06-03 18:05:09"}, {"finishTime", "2024-06-03 18:40:00"},
            {"userName", "王先生"}, {"userPhone", "138****0000"}, {"realAmt", "36.50"}};
}

FakeReply rows(const Json &list) { return FakeReply::envelope("00", QString(), Json{{"rows", list}, {"total", list.size()}}); }

TakeAwayInfo info(const Json &row)
{
    return TakeAwayInfo::fromJson(row).value();
}

class TakeAwayListViewsTest : public TakeAwayPageTest {
protected:
    TakeAwayListViewsTest()
        : TakeAwayPageTest({{"0", 3}, {"1", 2}, {"3", 1}, {"8", 4}}, kOwner)
    {
    }
    QString cardText(int card, const char *part) const
    {
        return text(QmlHarness::findIn(harness->find(QStringLiteral("takeAwayCard_%1").arg(card)), QString::fromLatin1(part)));
    }
    QList<Json> listBodies() const
    {
        QList<Json> out;
        for (const CapturedRequest &r : server.requestsTo(kList))
            out << Json::parse(r.body.toStdString());
        return out;
    }
    // The state of the list tab on screen, whose timer runs.
    TakeAwayListTabState *tab(int index) const
    {
        QQuickItem *page = harness->find(QStringLiteral("takeAwayDetailList_%1").arg(index));
        return page ? page->findChild<TakeAwayListTabState *>() : nullptr;
    }
    bool timerStarted(int index)
    {
        return harness->waitFor([&] { return tab(index) && tab(index)->timerRunning(); });
    }
};

// The texts of a card: shortening, elapsed time, the countdown's two forms, the time line by state
// and tab, and the state picture by state and refund state.
TEST_F(TakeAwayListViewsTest, CardTexts)
{
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    EXPECT_EQ(TakeAwayCardText::shorten(QStringLiteral("2024-06-03 18:05:09")), QStringLiteral("06-03 18:05"));
    EXPECT_EQ(TakeAwayCardText::shorten(QStringLiteral("2024-06-03 18:05:0")), QStringLiteral("2024-06-03 18:05:0"));
    EXPECT_EQ(TakeAwayCardText::elapsed(75), QStringLiteral("1小时15分钟"));
    EXPECT_EQ(TakeAwayCardText::elapsed(59), QStringLiteral("59分钟"));
    const struct { qint64 seconds; const char *text; } countdowns[] = {
        {300, "05:00"}, {247, "04:07"}, {60, "01:00"}, {9, "00:09"}, {0, "00:00"}, {-5, "00:00"}};
    for (const auto &c : countdowns)
        EXPECT_EQ(TakeAwayCardText::countdown(c.seconds), QString::fromLatin1(c.text)) << c.seconds;

    const struct { const char *status; const char *filter; bool history; const char *line; } lines[] = {
        {"1", "1", false, "06-03 18:05  已下单：1小时15分钟"},
        {"0", "0", false, "06-03 18:05  下单时间：06-03 16:55"},
        {"7", "8", false, "完成时间：2024-06-03 18:40:00"},
        {"1", "", false, "完成时间：2024-06-03 18:40:00"},
        {"3", "3", true, "完成时间：2024-06-03 18:40:00"},
    };
    for (const auto &c : lines)
        EXPECT_EQ(TakeAwayCardText::timeLine(info(order("B1", c.status, 75 * 60)), QString::fromLatin1(c.filter), c.history, kNow),
                  QString::fromUtf8(c.line)) << c.status << "/" << c.filter;
    Json prepared = order("B1", "1", 600);
    prepared["prepareTime"] = "18:20";
    EXPECT_EQ(TakeAwayCardText::timeLine(info(prepared), QStringLiteral("1"), false, kNow),
              QStringLiteral("06-03 18:05 请在18:20开始备餐 已下单：10分钟"));
    // No order time: counted from the epoch, so long over.
    EXPECT_GT(TakeAwayCardText::secondsSince(std::nullopt, kNow), 300LL * 1000000);

    const struct { const char *status; const char *refund; const char *filter; const char *icon; } icons[] = {
        {"8", "2", "0", "yijujue_status_icon.png"},
        {"3", "2", "8", "yijujue_status_icon.png"},
        {"8", "1", "8", "order_refunded_label_icon.png"},
        {"8", "0", "8", "daichuli_status_icon.png"},
        {"2", "", "1", "daichucan_status_icon.png"},
        {"6", "", "", "yiwancheng_status_icon.png"},
        {"7", "", "", "order_cancelled_label_icon.png"},
        {"0", "", "0", "daijiedan_status_icon.png"},
    };
    for (const auto &c : icons) {
        Json row = order("B1", c.status, 0);
        row["refundStatus"] = c.refund;
        EXPECT_EQ(TakeAwayCardText::stateIcon(info(row), QString::fromLatin1(c.filter)), QString::fromLatin1(c.icon))
            << c.status << "/" << c.refund << "/" << c.filter;
    }
}

// The pending tab: the counts on the bar, the whole-minute form before the first tick, the
// seconds after it, and the one reload when the selected order's time runs out.
TEST_F(TakeAwayListViewsTest, PendingTabCountsDownAndReloadsOnceWhenTimeIsUp)
{
    server.setReply(kList, rows(Json::array({order("B1", "0", 134), order("B2", "0", 298)})));
    show();
    EXPECT_EQ(text(harness->find(QStringLiteral("takeAwayStatusTabText_0"))), QStringLiteral("待接单(3)"));
    EXPECT_EQ(text(harness->find(QStringLiteral("takeAwayStatusTabText_4"))), QStringLiteral("已退单(4)"));
    EXPECT_EQ(text(harness->find(QStringLiteral("takeAwayStatusTabText_5"))), QStringLiteral("历史订单"));
    EXPECT_EQ(listBodies().last()["status"], "0");
    ASSERT_TRUE(harness->waitFor([&] { return cardText(0, "takeAwayCardCountdown") != QStringLiteral("<missing>"); }));
    EXPECT_EQ(cardText(0, "takeAwayCardCountdown"), QStringLiteral("接单剩余时间 03:00"));
    EXPECT_EQ(cardText(0, "takeAwayCardTime"), QStringLiteral("06-03 18:05  下单时间：06-03 18:07"));
    ASSERT_TRUE(timerStarted(0));

    list().selectRow(1);
    const qsizetype loads = server.requestsTo(kList).size();
    clock.advance(1000);
    EXPECT_EQ(cardText(0, "takeAwayCardCountdown"), QStringLiteral("接单剩余时间 02:45"));
    EXPECT_EQ(cardText(1, "takeAwayCardCountdown"), QStringLiteral("接单剩余时间 00:01"));
    EXPECT_EQ(server.requestsTo(kList).size(), loads);
    // B2 reaches zero on the next tick: it is unselected and the list reloads, once, even though
    // the reply still holds it past its time.
    server.setReply(kList, rows(Json::array({order("B1", "0", 136), order("B2", "0", 300)})));
    clock.advance(1000);
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requestsTo(kList).size(), loads + 1);
    clock.advance(3000);
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requestsTo(kList).size(), loads + 1);
    EXPECT_EQ(cardText(1, "takeAwayCardCountdown"), QStringLiteral("接单剩余时间 00:00"));
    noWarnings();
}

// A working tab reloads every minute and shows the elapsed time; the history tab has no timer,
// sends its filters and shows the finish time; going back to pending clears the search text.
TEST_F(TakeAwayListViewsTest, TabsReloadFilterAndReset)
{
    server.setReply(kList, rows(Json::array({order("B1", "0", 10)})));
    show();
    server.setReply(kList, rows(Json::array({order("B5", "1", 75 * 60), order("B6", "1", 60)})));
    ASSERT_TRUE(harness->click(QStringLiteral("takeAwayStatusTab_1")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(listBodies().last()["status"], "1");
    ASSERT_TRUE(harness->waitFor([&] { return cardText(0, "takeAwayCardTime").contains(u"已下单"); }));
    EXPECT_EQ(cardText(0, "takeAwayCardTime"), QStringLiteral("06-03 18:05  已下单：1小时15分钟"));
    EXPECT_FALSE(harness->find(QStringLiteral("takeAwayCardCountdown"))->isVisible());
    ASSERT_TRUE(timerStarted(1));
    qsizetype loads = server.requestsTo(kList).size();
    clock.advance(59000);
    EXPECT_EQ(server.requestsTo(kList).size(), loads);
    clock.advance(1000);
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requestsTo(kList).size(), loads + 1);

    // Tapping a card highlights it.
    ASSERT_TRUE(harness->click(QStringLiteral("takeAwayCard_1")));
    EXPECT_EQ(list().selectedOrderId(), QStringLiteral("B6"));
    EXPECT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("takeAwayCard_1"))->property("color")
                                              == QColor(Theme::selectedRowLight()); }));

    server.setReply(kList, rows(Json::array({order("B7", "6", 3600)})));
    ASSERT_TRUE(harness->click(QStringLiteral("takeAwayStatusTab_5")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(listBodies().last()["status"], "");
    ASSERT_TRUE(harness->waitFor([&] { return cardText(0, "takeAwayCardTime").startsWith(u"完成时间"); }));
    TakeAwayListTabState *state = tab(5);
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->timerRunning());
    EXPECT_EQ(tab(1), nullptr);
    state->chooseStatus(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(listBodies().last()["status"], "6");
    EXPECT_TRUE(listBodies().last()["startTime"].is_null());
    state->choosePlatform(3);
    ASSERT_TRUE(settled());
    EXPECT_EQ(listBodies().last()["type"], "4");
    list().setSearchText(QStringLiteral("138"));

    server.setReply(kList, rows(Json::array({order("B1", "0", 10)})));
    ASSERT_TRUE(harness->click(QStringLiteral("takeAwayStatusTab_0")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(listBodies().last()["status"], "0");
    EXPECT_TRUE(list().searchText().isEmpty());
    EXPECT_EQ(text(harness->find(QStringLiteral("takeAwayPhoneField"))), QString());
    noWarnings();
}

// The pending tab (one order selected) and the history tab with a range, in both languages.
TEST_F(TakeAwayListViewsTest, PendingAndHistoryTabsInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        Json refused = order("B4", "8", 900, "4");
        refused["refundStatus"] = "2";
        server.setReply(kList, rows(Json::array({order("B1", "0", 134), order("B2", "0", 40, "2"),
                                                 order("B3", "0", 200, "3"), refused})));
        show(language, country);
        ASSERT_TRUE(timerStarted(0));
        clock.advance(1000);
        picture("take_away_pending_tab", language, country);
        noWarnings();

        Json cancelled = order("B9", "7", 7200, "3");
        server.setReply(kList, rows(Json::array({order("B7", "6", 3600), order("B8", "6", 5400, "2"), cancelled})));
        ASSERT_TRUE(harness->click(QStringLiteral("takeAwayStatusTab_5")));
        ASSERT_TRUE(settled());
        list().setStarTimeStr(QStringLiteral("2024-06-01 00:00:00"));
        list().updateEndTime(QStringLiteral("2024-06-03 23:59:59"));
        ASSERT_TRUE(settled());
        picture("take_away_history_tab", language, country);
        noWarnings();
        harness.reset();
        putList();
    }
}

} // namespace take_away_list_views_test
