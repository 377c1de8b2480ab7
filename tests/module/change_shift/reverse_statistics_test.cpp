// The reverse settlements of a shift's board against the fake merchant server, on the shift
// feature's own stage: the two reply records, the card's groups, the detail table's paging, its
// differences and its closing, and a later board for another shift.
#include "shift_stage_fixture.h"

#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/reverse_data_statistics_detail_view_state.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/ext/int_formating.h"

#include <QSet>
#include "shared_process.h"

using namespace shift_stage;

namespace {

// The card's figures and the table's pages come from separate requests, so a case can hold, fail
// or count the pages without touching the board.
const char *kReverseStatisticsPath = "report/tessaryReport/v1/reverseOrderStatistics";
const char *kReversePagePath = "report/tessaryReport/v1/pageReverseOrder";

// Some keys are Chinese phrases themselves, such as 反结其他班次. Expected texts go through the lookup
// so that they follow the loaded language and not the spelling of the key.
QString reverseKey(const char *key) { return Messages::text(key); }

// Numbers the orders by their place in the list, so R100 in a table shows which reply it came
// from. Each row has 1000 against an original 900, a difference of +100. The total does not depend
// on the count: reversePageOf(0, 20, 27) says that seven more rows are to come.
FakeReply reversePageOf(int from, int count, int total)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = from; i < from + count; ++i)
        rows.push_back({{"oriOutOrderId", "R" + std::to_string(i)}, {"reverseType", "2"}, {"orderIncome", 1000},
                        {"oriOrderIncome", 900}, {"cashierName", "王小明"}, {"oriCashierName", "李四"},
                        {"oriShiftName", "早班"}, {"createTime", 1797303600000}, {"finishTime", 1797300000000},
                        {"remark", "改菜"}});
    return FakeReply::envelope("00", "ok", {{"total", total}, {"rows", rows}});
}

// Opens a shift's board and then its detail table. The rows are read from the shared notifier and
// the busy state from the dialog, which lets a case check the rows even after the dialog is gone.
struct ReverseStatisticsTest : ShiftStageTest {
    void SetUp() override
    {
        ShiftStageTest::SetUp();
        // The notifiers are reached through to() and outlast a case. As the cases may share a
        // process, rows or groups left by the last one would otherwise appear in the next.
        ReverseDataStatisticsNotifier::to()->resetData();
        ReverseDataStatisticsDetailNotifier::to()->resetData();
        at(9, 30);
        load();
    }
    void serveKinds(nlohmann::ordered_json detail)
    {
        server.setReply(QString::fromLatin1(kReverseStatisticsPath), FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    // Can be called several times in a case. It first returns to the root and unloads the page,
    // because setting pageSource to the URL it already has would change nothing and the old board
    // would stay. No reply may be on hold when it is called, since it waits for the held count to
    // reach 0.
    void openBoard(const ShiftList &shift)
    {
        const int before = int(server.requestsTo(QString::fromLatin1(kReverseStatisticsPath)).size());
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        AppNavigator::instance().push(QStringLiteral("/changeShiftMingDetail"), {{QStringLiteral("shiftList"), QVariant::fromValue(shift)}});
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftMingDetail")));
        ASSERT_TRUE(shown("changeShiftMingDetail"));
        ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(kReverseStatisticsPath)).size() > before; }));
        // The reply (or its failure) has been taken once the event loop settles on the scene.
        ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0; }));
        ASSERT_TRUE(harness->settleScene());
    }
    // The card can exist and be hidden, as it is for a shift without reverse settlements, so
    // callers test for null and for visibility.
    QQuickItem *reverseCard() const { return harness->find(QStringLiteral("statisticsCard_reverseStatistics")); }
    QObject *viewState() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("reverseDataStatisticsDetailView"));
        return dialog ? dialog->property("viewState").value<QObject *>() : nullptr;
    }
    int rowCount() const { return int(ReverseDataStatisticsDetailNotifier::to()->state().size()); }
    // Lists the offset of each page request in the case, oldest first. Failed and held requests
    // are included, which makes repeated or surplus fetches visible.
    QList<qint64> offsets() const
    {
        QList<qint64> out;
        for (const CapturedRequest &r : server.requestsTo(QString::fromLatin1(kReversePagePath)))
            out << qint64(Json::parse(r.bodyText().toStdString())["offset"].get<qint64>());
        return out;
    }
    // The count is the total for the case, not the number since the last call. It has to match
    // exactly, so one fetch too many fails the wait just as a missing one does.
    bool pagesAnswered(int count)
    {
        return harness->waitFor([&] {
            return offsets().size() == count && !ReverseDataStatisticsDetailViewStateBusy();
        });
    }
    // Reads as not busy when no dialog is open; pagesAnswered() therefore needs the request count
    // as well.
    bool ReverseDataStatisticsDetailViewStateBusy() const
    {
        QObject *s = viewState();
        auto *help = s ? s->property("controlHelp").value<QObject *>() : nullptr;
        return help && help->property("busy").toBool();
    }
    // The shift has a start of 1000 but no end, so the end that is sent has to come from the
    // clock.
    static ShiftList running(const char *id) { return ShiftList(std::nullopt, 1000, QString::fromLatin1(id)); }
};

// Needs no stage, as it only reads and writes the records. Fractions are cut towards zero, not
// rounded: 2.9 becomes 2, and -150.5 becomes -150 where rounding down would give -151. An empty
// line is kept as a record with all fields unset.
TEST(ReverseStatisticsRecordsTest, ReadTruncatedAndWriteEveryFieldInOrder)
{
    const auto list = ReverseDataStatisticsListModel::fromJson(nlohmann::ordered_json::parse(
        R"({"retCode":"00","total":3.0,"detail":[{"num":2.9,"amount":-150.5,"reverseType":"1","oriOutOrderIdList":["A","B"]},{}]})"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->detail->size(), 2);
    EXPECT_EQ((*list->detail)[0].num, 2);
    EXPECT_EQ((*list->detail)[0].amount, -150);
    EXPECT_EQ(list->total, 3);
    // Comparing the whole text fixes the field order as well as the values, and shows that unset
    // fields are written as null and not left out.
    EXPECT_EQ(list->toJson().dump(),
              R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":3,"detail":[{"num":2,"amount":-150,"reverseType":"1","oriOutOrderIdList":["A","B"]},{"num":null,"amount":null,"reverseType":null,"oriOutOrderIdList":null}]})");

    const auto page = ReverseDataStatisticsDetailModel::fromJson(
        nlohmann::ordered_json::parse(R"({"total":27,"rows":[{"orderIncome":99.99,"oriOutOrderId":"R1","createTime":1797303600000}]})"));
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ((*page->rows)[0].orderIncome, 99);
    EXPECT_EQ((*page->rows)[0].toJson().dump(),
              R"({"reverseOrderId":null,"orderIncome":99,"oriOutOrderId":"R1","oriShiftListId":null,"oriOrderIncome":null,"cashierId":null,"cashierName":null,"remark":null,"reverseType":null,"createTime":1797303600000,"oriCashierId":null,"oriCashierName":null,"finishTime":null,"oriShiftName":null})");
    // Both records must also be registered under their names, or a lookup by type name would not
    // find them.
    for (const char *type : {"ReverseDataStatisticsListModel", "ReverseDataStatisticsDetailModel"})
        EXPECT_NE(entity::EntityFactory::row(QString::fromLatin1(type)), nullptr) << type;
}

// The difference is the new amount less the original, and only a gain gets a sign put in front:
// 900 - 600 gives +300, 2300 - 2480 gives -180, and equal amounts give a plain 0. A missing new
// amount counts as 0, so 0 - 200 gives -200.
TEST(ReverseStatisticsRowsTest, DifferenceAndKindTexts)
{
    const struct {
        std::optional<qint64> income;
        std::optional<qint64> original;
        QString difference;
    } cases[] = {
        {900, 600, "+" + IntFormating::currencyFormatWithDef(300)},
        {2300, 2480, IntFormating::currencyFormatWithDef(-180)},
        {500, 500, IntFormating::currencyFormatWithDef(0)},
        {std::nullopt, 200, IntFormating::currencyFormatWithDef(-200)},
    };
    for (const auto &c : cases) {
        ReverseDataStatisticsDetailModel::Rows row;
        row.orderIncome = c.income;
        row.oriOrderIncome = c.original;
        const QStringList texts = ReverseDataStatisticsDetailViewState::rowTexts(row);
        // Fatal on purpose: the checks below index into the list and need all 11 columns.
        ASSERT_EQ(texts.size(), 11);
        EXPECT_EQ(texts[9], c.difference) << c.income.value_or(-1);
        EXPECT_EQ(texts[4], "￥" + IntFormating::currencyFormatWithDef(c.original));
        EXPECT_TRUE(texts[3].isEmpty()) << "a missing time is empty";
    }
    // The same type code has two texts, one for a table row and one for a group on the card. Both
    // are empty for a code that is unknown or absent.
    EXPECT_EQ(ReverseDataStatisticsNotifier::typeText(QStringLiteral("0")), reverseKey("反结其他班次"));
    EXPECT_EQ(ReverseDataStatisticsNotifier::groupTitle(QStringLiteral("1")), reverseKey("reversed_by_other_shifts_num_title"));
    EXPECT_TRUE(ReverseDataStatisticsNotifier::typeText(QStringLiteral("7")).isEmpty());
    EXPECT_TRUE(ReverseDataStatisticsNotifier::groupTitle(std::nullopt).isEmpty());
}

// The statistics request must carry the shift and its time span, and each line of the reply
// becomes a group, in the order received. The second board then shows that nothing of the first
// shift stays behind.
TEST_F(ReverseStatisticsTest, ARunningShiftsCardAsksUpToThePagesEndAndShowsItsKinds)
{
    // One complete line, one with an unknown type and no count, and one without an amount. The
    // unknown type still gets its group, with an empty title and a count of 0.
    serveKinds({{{"reverseType", "0"}, {"num", 2}, {"amount", 300}, {"oriOutOrderIdList", {"A1", "A2"}}},
                {{"reverseType", "9"}, {"amount", -50}},
                {{"reverseType", "2"}, {"num", 1}}});
    openBoard(running("SL-1"));
    const Json sent = lastBody(kReverseStatisticsPath);
    // The shift has no end of its own, so the current time is sent. The comparison to the
    // millisecond works because the stage's clock stays at the time it was set to.
    EXPECT_EQ(sent["handoverEndTime"], clock.now().toMSecsSinceEpoch()) << "the page's end, not 0";
    EXPECT_EQ(sent["handoverStartTime"], 1000);
    EXPECT_EQ(sent["shiftListId"], "SL-1");

    ASSERT_TRUE(harness->waitFor([&] { return reverseCard() && reverseCard()->isVisible(); }));
    const QVariantList groups = ReverseDataStatisticsNotifier::to()->groups();
    ASSERT_EQ(groups.size(), 3);
    const QVariantMap first = groups[0].toMap();
    EXPECT_EQ(first["title"], reverseKey("reverse_other_shifts_num_title"));
    EXPECT_EQ(first["count"], "2" + reverseKey("reverse_unit_word"));
    EXPECT_EQ(first["orders"], "A1,A2");
    EXPECT_TRUE(first["first"].toBool());
    const QVariantMap unknown = groups[1].toMap();
    EXPECT_EQ(unknown["title"], QString());
    EXPECT_EQ(unknown["count"], "0" + reverseKey("reverse_unit_word"));
    EXPECT_EQ(unknown["balance"], "￥" + IntFormating::currencyFormatWithDef(-50));
    EXPECT_FALSE(unknown["first"].toBool());
    EXPECT_TRUE(groups[2].toMap()["last"].toBool());
    EXPECT_EQ(harness->find(QStringLiteral("reverseStatisticsOrders_0"))->property("text").toString(), "A1,A2");

    // Another shift whose reply has no lines: its board shows no card.
    server.setReply(QString::fromLatin1(kReverseStatisticsPath), FakeReply::envelope("00", "ok"));
    // The reply has no detail at all. The card stays on the scene but is hidden, and the shared
    // state has to be emptied, not left with the three groups of SL-1.
    openBoard(running("SL-2"));
    EXPECT_EQ(lastBody(kReverseStatisticsPath)["shiftListId"], "SL-2");
    EXPECT_TRUE(ReverseDataStatisticsNotifier::to()->state().isEmpty());
    ASSERT_NE(reverseCard(), nullptr);
    EXPECT_FALSE(reverseCard()->isVisible());
    noWarnings();
}

// Pages through 27 rows as 20 and 7, then checks that three later moments clear or keep the right
// rows: reaching the total, closing the dialog, and closing it before its first page has arrived.
TEST_F(ReverseStatisticsTest, TheDetailPagesUntilTheTotalAndStartsAgainForAnotherShift)
{
    serveKinds({{{"reverseType", "2"}, {"num", 27}}});
    openBoard(running("SL-1"));
    ASSERT_TRUE(harness->waitFor([&] { return reverseCard() && reverseCard()->isVisible(); }));

    // Queued before the tap because opening the dialog asks for the first page at once. Each
    // request takes the next reply in the queue.
    server.enqueueReply(QString::fromLatin1(kReversePagePath), reversePageOf(0, 20, 27));
    server.enqueueReply(QString::fromLatin1(kReversePagePath), reversePageOf(20, 7, 27));
    tap("reverseStatisticsDetailLink");
    ASSERT_TRUE(shown("reverseDataStatisticsDetailView"));
    ASSERT_TRUE(pagesAnswered(1));
    EXPECT_EQ(rowCount(), 20);
    const Json first = lastBody(kReversePagePath);
    EXPECT_EQ(first["limit"], 20);
    EXPECT_EQ(first["handoverEndTime"], clock.now().toMSecsSinceEpoch());
    EXPECT_EQ(first["shiftListId"], "SL-1");
    ASSERT_TRUE(shown("reverseDetailRow_0"));
    const QStringList row = harness->find(QStringLiteral("reverseDetailRow_0"))->property("texts").toStringList();
    EXPECT_EQ(row.value(0), "R0");
    EXPECT_EQ(row.value(1), reverseKey("反结当前班次"));
    EXPECT_EQ(row.value(9), "+" + IntFormating::currencyFormatWithDef(100));

    // Scrolled to the end: the next page; at the total nothing more is asked for.
    QQuickItem *list = harness->find(QStringLiteral("reverseDetailRows"));
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(pagesAnswered(2));
    EXPECT_EQ(rowCount(), 27);
    // Reaches the end again, once by a direct call and once by scrolling. With 27 of 27 rows
    // loaded neither may send a request, so the offsets stay at 0 and 20.
    QMetaObject::invokeMethod(viewState(), "scrolledToEnd");
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    harness->processEvents();
    EXPECT_EQ(offsets(), (QList<qint64>{0, 20}));
    EXPECT_EQ(ReverseDataStatisticsDetailTotal::to()->value(), 27);

    // Closed: the rows go; a page that comes after the dialog closed is dropped.
    tap("reverseDetailClose");
    ASSERT_TRUE(gone("reverseDataStatisticsDetailView"));
    EXPECT_EQ(rowCount(), 0);

    // Reopened for another shift: from offset 0 on an empty table.
    serveKinds({{{"reverseType", "1"}, {"num", 1}}});
    openBoard(running("SL-2"));
    ASSERT_TRUE(harness->waitFor([&] { return reverseCard() && reverseCard()->isVisible(); }));
    // The request arrives and is counted while its answer waits, which gives the case time to look
    // at the table before any row is there, and then to close the dialog first.
    server.enqueueReply(QString::fromLatin1(kReversePagePath), FakeReply::held(reversePageOf(0, 1, 1)));
    tap("reverseStatisticsDetailLink");
    ASSERT_TRUE(shown("reverseDataStatisticsDetailView"));
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(lastBody(kReversePagePath)["offset"], 0);
    EXPECT_EQ(lastBody(kReversePagePath)["shiftListId"], "SL-2");
    // The rows of SL-1 are the ones that would show here if closing had not cleared them.
    EXPECT_EQ(harness->find(QStringLiteral("reverseDetailRow_0")), nullptr) << "an empty table until the page comes";
    QQuickItem *dialog = harness->find(QStringLiteral("reverseDataStatisticsDetailView"));
    // The key press goes to the item with the focus, so the dialog must have it for Escape to
    // close it.
    dialog->forceActiveFocus();
    QTest::keyClick(harness->window(), Qt::Key_Escape);
    ASSERT_TRUE(gone("reverseDataStatisticsDetailView"));
    // Released only after the dialog is gone. The rows live in the shared notifier, so a late page
    // that was still taken would turn up in the next table that opens.
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0; }));
    harness->processEvents();
    EXPECT_EQ(rowCount(), 0) << "the late page found its dialog closed";
    noWarnings();
}

// The offsets tell the story: 0 loads 20 rows, 20 fails and steps back, and the second 20 brings
// the table to 40. Without the step back the third request would ask for 40, and rows 20 to 39
// would be missing.
TEST_F(ReverseStatisticsTest, AFailedNextPageStepsBack)
{
    serveKinds({{{"reverseType", "2"}, {"num", 45}}});
    openBoard(running("SL-1"));
    ASSERT_TRUE(harness->waitFor([&] { return reverseCard() && reverseCard()->isVisible(); }));
    server.enqueueReply(QString::fromLatin1(kReversePagePath), reversePageOf(0, 20, 45));
    server.enqueueReply(QString::fromLatin1(kReversePagePath), FakeReply::envelope("EBP001", "失败"));
    server.enqueueReply(QString::fromLatin1(kReversePagePath), reversePageOf(20, 20, 45));
    tap("reverseStatisticsDetailLink");
    ASSERT_TRUE(pagesAnswered(1));
    QMetaObject::invokeMethod(viewState(), "scrolledToEnd");
    ASSERT_TRUE(pagesAnswered(2));
    EXPECT_EQ(rowCount(), 20) << "the loaded rows stay";
    // The same call as before serves as the retry; the user only has to reach the end of the table
    // again.
    QMetaObject::invokeMethod(viewState(), "scrolledToEnd");
    ASSERT_TRUE(pagesAnswered(3));
    EXPECT_EQ(offsets(), (QList<qint64>{0, 20, 20}));
    EXPECT_EQ(rowCount(), 40);
}

// Two first pages are under way at once and answered in reverse order. The held one has R100 and a
// total of 1, the newer one R0, R1 and a total of 2, so the rows, the count and the total each
// show which of them was kept.
TEST_F(ReverseStatisticsTest, AnOlderFirstPageNeverOverwritesANewerOne)
{
    serveKinds({{{"reverseType", "2"}, {"num", 2}}});
    openBoard(running("SL-1"));
    ASSERT_TRUE(harness->waitFor([&] { return reverseCard() && reverseCard()->isVisible(); }));
    server.enqueueReply(QString::fromLatin1(kReversePagePath), FakeReply::held(reversePageOf(100, 1, 1)));
    server.enqueueReply(QString::fromLatin1(kReversePagePath), reversePageOf(0, 2, 2));
    tap("reverseStatisticsDetailLink");
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    // Pulled down again while the first page is on its way.
    QMetaObject::invokeMethod(viewState(), "_fetchFirstPageData");
    ASSERT_TRUE(harness->waitFor([&] { return rowCount() == 2; }));
    server.releaseHeld();
    // The old reply has to be delivered and dealt with before the checks, or they would pass
    // merely because it had not arrived yet.
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0 && !ReverseDataStatisticsDetailViewStateBusy(); }));
    harness->processEvents();
    ASSERT_EQ(rowCount(), 2);
    EXPECT_EQ(ReverseDataStatisticsDetailNotifier::to()->state()[0].oriOutOrderId, "R0") << "the older page was dropped";
    EXPECT_EQ(ReverseDataStatisticsDetailTotal::to()->value(), 2);
}

// Three rows and a total of 3 fit on one page, so no second request disturbs the picture.
TEST_F(ReverseStatisticsTest, PicturesOfTheDetailDialog)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        load(lang, country);
        serveKinds({{{"reverseType", "2"}, {"num", 3}}});
        openBoard(running("SL-1"));
        ASSERT_TRUE(harness->waitFor([&] { return reverseCard() && reverseCard()->isVisible(); }));
        server.enqueueReply(QString::fromLatin1(kReversePagePath), reversePageOf(0, 3, 3));
        // Counted before the tap: the page may have been asked for by the time the tap returns.
        const int asked = int(offsets().size());
        tap("reverseStatisticsDetailLink");
        // Page requests add up over both languages, so the wait is for one more than before and
        // not for a fixed number.
        ASSERT_TRUE(pagesAnswered(asked + 1));
        // The last of the three rows: once it is on the scene the table is complete and can be
        // pictured.
        ASSERT_TRUE(shown("reverseDetailRow_2"));
        snapshotIn("module/change_shift", "reverse_statistics_detail", lang, country);
        tap("reverseDetailClose");
        ASSERT_TRUE(gone("reverseDataStatisticsDetailView"));
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ReverseStatisticsTest);
