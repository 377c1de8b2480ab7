// A shop manager looks back at a shift in the program's own root view, through the program's
// wiring with only the merchant server and the clock faked: from the history to the shift's
// detail page, its statistics cards, the reverse settlements' table and the refunded orders.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"

namespace {

// Opens a finished shift from the history and reads its cards, then pages through two detail
// tables, each longer than one page of 20 rows. Single replies are fixed before the root view
// loads, while the tables' pages are queued just before the tap that opens each table. Scrolling
// or a load signal then asks for the next page, and the offsets the server captured show which
// pages were requested. The two notifiers keep their state between cases, so the fixture resets
// them first.
qint64 boardShiftStart() { return QDateTime(QDate(2026, 12, 28), QTime(7, 0)).toMSecsSinceEpoch(); }
// An hour and a half before the fixture's clock of 16:30, so a request that used the current time
// instead of the shift's end would be noticed.
qint64 boardShiftEnd() { return QDateTime(QDate(2026, 12, 28), QTime(15, 0)).toMSecsSinceEpoch(); }

struct ShiftStatisticsBoardFlowTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"shift", "shiftRecordReprint", "shiftRecordDetailQuery"});
        clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(16, 30)));
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        // Rows left from an earlier case would satisfy the wait for a non-empty state before this
        // case's own reply had arrived.
        ReverseDataStatisticsNotifier::to()->resetData();
        ReverseDataStatisticsDetailNotifier::to()->resetData();
    }
    void serve(const char *report, TableJson detail)
    {
        server.setReply(QStringLiteral("report/tessaryReport/v1/") + QString::fromLatin1(report),
                        FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    // Queues a table in pages of 20, each carrying the full total. A total of 27 gives two
    // replies, N0 to N19 and then N20 to N26; a total of 0 queues nothing.
    void servePages(const char *report, int total, const char *idKey)
    {
        for (int from = 0; from < total; from += 20) {
            TableJson rows = TableJson::array();
            for (int i = from; i < std::min(total, from + 20); ++i)
                rows.push_back({{idKey, "N" + std::to_string(i)}, {"orderIncome", 1000}, {"oriOrderIncome", 800}});
            // Queued replies are handed out in turn whatever the request asks for. A wrong offset
            // would still get the next page, which is why the offsets are checked separately.
            server.enqueueReply(QStringLiteral("report/tessaryReport/v1/") + QString::fromLatin1(report),
                                FakeReply::envelope("00", "ok", {{"total", total}, {"rows", rows}}));
        }
    }
    // Offsets come back in the order the requests were made, so both a repeated page and a skipped
    // one show up in the comparison.
    QList<qint64> offsets(const char *report) const
    {
        QList<qint64> out;
        for (const CapturedRequest &r : server.requestsTo(QStringLiteral("report/tessaryReport/v1/") + QString::fromLatin1(report)))
            out << TableJson::parse(r.bodyText().toStdString())["offset"].get<qint64>();
        return out;
    }
    // Scrolls the detail page until the top of that part is on screen.
    void bringIntoView(const char *name)
    {
        QQuickItem *body = onScreen(QStringLiteral("changeShiftDetailBody"));
        // The part may still be outside the visible area, so it is looked up in the whole tree and
        // not with onScreen. A failed assertion leaves only this helper; the case itself goes on.
        QQuickItem *part = harness->find(QString::fromLatin1(name));
        ASSERT_TRUE(body && part) << name;
        auto *content = body->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(content, nullptr);
        // Measured within the scrolled content, so the result does not depend on how far the page
        // is scrolled already.
        const double y = part->mapToItem(content, QPointF(0, 0)).y();
        // Content shorter than the view gives 0, not a negative limit, which would break the clamp
        // below, as its lower bound must not exceed the upper.
        const double most = std::max(0.0, body->property("contentHeight").toDouble() - body->height());
        // Leaves a gap of 20 above the part where there is room. With content 3000 high in a view
        // of 800, a part at 2900 asks for 2880 and is held at 2200, the end of the page.
        body->setProperty("contentY", std::clamp(y - 20, 0.0, most));
        settle();
    }
    bool seen(const char *name) { return until([&] { return onScreen(QString::fromLatin1(name)) != nullptr; }); }
    void scrollToEnd(const char *name)
    {
        QQuickItem *list = onScreen(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        // List views have this method and work out their own end. A plain flickable does not, so
        // its position is computed from the content height.
        if (list->metaObject()->indexOfMethod("positionViewAtEnd()") >= 0)
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
        else
            list->setProperty("contentY", std::max(0.0, list->property("contentHeight").toDouble() - list->height()));
        settle();
    }
};

TEST_F(ShiftStatisticsBoardFlowTest, AManagerReadsTheCardsAndOpensTheirDetails)
{
    server.setReply("report/tessaryReport/v1/pageHandoverShiftList",
                    FakeReply::envelope("00", "ok",
                                        {{"rows", {{{"shiftListId", "SL-5"}, {"shiftName", "早班"}, {"shiftStatus", "1"},
                                                    {"createUserName", "王小明"}, {"handoverStartTime", boardShiftStart()},
                                                    {"handoverEndTime", boardShiftEnd()}, {"totalAmount", 9000}}}},
                                         {"total", 1}}));
    // The outer braces make an array and the inner ones a row, so each of these reports answers
    // with a list of one row.
    serve("payStatistics", {{{"paymentName", "现金"}, {"num", 3}, {"actualPayAmount", 9000}}});
    serve("shiftOrderStatistics", {{{"statisticsType", "1"}, {"statisticsSubType", "10"}, {"num", 3}, {"amount", 9000}}});
    serve("creditStatistics", {{{"type", "1"}, {"num", 1}, {"amount", 500}}});
    serve("vipStatistics", {{{"statisticsType", "0"}, {"num", 1}, {"rechargeActual", 10000}}});
    serve("discountStatistics", {{{"statisticsType", 2}, {"num", 2}, {"discountAmt", 30}}});
    serve("couponStatistics", {{{"couponSource", "1"}, {"num", 1}, {"couponBuyPrice", 4900}}});
    // The counts of 31 here and 27 below match the totals of the tables opened later. Both exceed
    // 20, so each table needs exactly two pages.
    serve("shiftRefundOrderStatistics", {{{"type", "0"}, {"num", 31}, {"amount", 300}}});
    serve("reverseOrderStatistics", {{{"reverseType", "1"}, {"num", 27}, {"amount", 200}, {"oriOutOrderIdList", {"N1"}}}});

    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/changeShiftListView"));
    ASSERT_TRUE(seen("shiftListDetail_0"));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("shiftListDetail_0")));
    ASSERT_TRUE(seen("reprintShiftButton"));
    ASSERT_TRUE(until([&] { return !ReverseDataStatisticsNotifier::to()->state().isEmpty(); }));
    settle();
    // The handed-over shift's figures up to its own end.
    const auto sent = server.requestsTo(QStringLiteral("report/tessaryReport/v1/reverseOrderStatistics"));
    // One request only, so the figures are not fetched twice while the page opens.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(TableJson::parse(sent.last().bodyText().toStdString())["handoverEndTime"], boardShiftEnd());

    // Scrolled down card by card: every card with data.
    for (const char *card : {"statisticsCard_payStatistics", "statisticsCard_shiftOrderStatistics", "statisticsCard_creditStatistics",
                             "statisticsCard_vipStatistics", "statisticsCard_discountStatistics", "statisticsCard_couponStatistics",
                             "statisticsCard_shiftRefundOrderStatistics", "statisticsCard_reverseStatistics"}) {
        // Being loaded is not enough for seen(), which looks for the card on screen, so each one
        // is scrolled to first.
        bringIntoView(card);
        EXPECT_TRUE(seen(card)) << card;
    }

    // The reverse settlements' table, a page and then the next at its end.
    servePages("pageReverseOrder", 27, "oriOutOrderId");
    // The loop above ended on the reverse settlements' card, which leaves its link within reach of
    // the tap.
    ASSERT_TRUE(tap(QStringLiteral("reverseStatisticsDetailLink")));
    ASSERT_TRUE(seen("reverseDetailRow_0"));
    settle();
    scrollToEnd("reverseDetailRows");
    // Reaching the end asks for the second page, and 20 plus 7 rows make 27. The last row can only
    // be looked for after that.
    ASSERT_TRUE(until([&] { return ReverseDataStatisticsDetailNotifier::to()->state().size() == 27; }));
    settle();
    // The end has moved down with the new rows. This second scroll reaches row 26 and also gives
    // the table a chance to ask for a third page, which the offsets below rule out.
    scrollToEnd("reverseDetailRows");
    EXPECT_TRUE(seen("reverseDetailRow_26"));
    EXPECT_EQ(offsets("pageReverseOrder"), (QList<qint64>{0, 20})) << "nothing more once all are loaded";
    ASSERT_TRUE(tap(QStringLiteral("reverseDetailClose")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("reverseDataStatisticsDetailView")) == nullptr; }));

    // The refunded orders of other shifts from the warning's link.
    servePages("pageShiftRefundOrder", 31, "oriOutOrderId");
    ASSERT_TRUE(tap(QStringLiteral("refundWarningLink_0")));
    ASSERT_TRUE(seen("refundOrderShiftRow_0"));
    EXPECT_EQ(onScreen(QStringLiteral("refundOrderShiftTitle"))->property("text").toString(), Messages::text("refund_orders_other_shifts"));
    settle();
    // Pulled up past its end: the next page.
    scrollToEnd("refundOrderShiftRows");
    QQuickItem *refresher = onScreen(QStringLiteral("refundOrderShiftRefresher"));
    ASSERT_NE(refresher, nullptr);
    // Raises the refresher's signal directly in place of a pull by hand, so this covers what
    // follows the signal and not the gesture.
    QMetaObject::invokeMethod(refresher, "loadRequested");
    ASSERT_TRUE(until([&] { return offsets("pageShiftRefundOrder").size() == 2; }));
    EXPECT_EQ(offsets("pageShiftRefundOrder"), (QList<qint64>{0, 20}));
    // The request being captured does not mean its rows are shown yet. The wait ends when the list
    // itself counts 20 plus 11 rows.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("refundOrderShiftRows"))->property("count").toInt() == 31; }));
    noWarnings();
}

} // namespace
