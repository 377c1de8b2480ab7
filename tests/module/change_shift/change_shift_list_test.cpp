// The shift history on the shift feature's own stage, against the fake merchant server: what each tab
// asks for, the staff filter, paging with a failed page, an overtaken first page, the reprint and
// detail behind their rights, and the way back to one's own open shift.
#include "shift_stage_fixture.h"
#include "truncated_texts.h"

#include "module/change_shift/change_shift_list_logic.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "shared_process.h"

using namespace shift_stage;

namespace {

// The paths are shared by both halves of a test: the reply is set under them and the requests are
// read back with them. They stay plain char pointers, so the calls that need a QString wrap them
// in fromLatin1.
const char *kHistoryPagePath = "report/tessaryReport/v1/pageHandoverShiftList";
const char *kHistoryStaffPath = "shop/userManage/v1/allStaffList";
const char *kHistoryReprintPath = "report/tessaryReport/v1/printHandoverShift";

// The number becomes the id, so historyRow(1) is "SL-1" and a test can tell which row was tapped
// or kept. The opener decides whether the row offers the handover on the tab of open shifts.
nlohmann::ordered_json historyRow(int n, const char *opener = "staff-1")
{
    // No end time is given, which is why the second text of a row is expected empty. The start is
    // built from local time at the call and must read 08:00:00 again in the table.
    return {{"shiftListId", "SL-" + std::to_string(n)}, {"shiftName", "早班"}, {"createUser", opener},
            {"createUserName", "王小明"}, {"handoverModel", "1"}, {"totalAmount", 12345}, {"handoverCashAmount", 500},
            {"handoverStartTime", QDateTime(QDate(2026, 12, 28), QTime(8, 0)).toMSecsSinceEpoch()}};
}

// Gives count rows numbered upwards from from, so historyPage(20, 7, 27) holds SL-20 to SL-26. The
// total is passed separately because a page usually holds fewer rows than the whole history.
FakeReply historyPage(int from, int count, std::optional<int> total)
{
    // Made an array explicitly: a default json value is null, and with a count of 0 nothing would
    // be pushed to turn it into one, so "rows" would go out as null instead of [].
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = from; i < from + count; ++i)
        rows.push_back(historyRow(i));
    nlohmann::ordered_json body = {{"rows", rows}};
    // Without a total the key is left out altogether, which is a different reply from a total of
    // 0.
    if (total)
        body["total"] = *total;
    return FakeReply::envelope("00", "ok", body);
}

struct ChangeShiftListTest : ShiftStageTest {
    // Needs load() first and a request log without page requests, as it waits for exactly one. A
    // test that opens the list more than once has to clear the log before each round. A failed
    // ASSERT in here leaves this helper but does not stop the calling test.
    void openList(QVariantMap arguments = {})
    {
        // The shift page goes on the stack first so that the list has a page beneath it; the
        // handover button is expected to lead back there.
        AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
        AppNavigator::instance().push(QStringLiteral("/changeShiftListView"), arguments);
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftListView")));
        ASSERT_TRUE(shown("changeShiftListView"));
        // Both conditions matter: the request is logged before its answer has been handled, so the
        // count alone could let a test read rows that have not arrived.
        ASSERT_TRUE(harness->waitFor([&] { return pages().size() == 1 && !logic()->controlHelp()->busy(); }));
        harness->processEvents();
    }
    // Looked up at each call instead of being kept, since the loops below close the page and open
    // it again.
    ChangeShiftListLogic *logic() const { return ChangeShiftListLogic::to(); }
    QList<CapturedRequest> pages() const { return server.requestsTo(QString::fromLatin1(kHistoryPagePath)); }
    // The index counts from the first request since the log was last cleared. QList::at does not
    // tolerate an index past the end, so wait for the request before reading its body.
    Json pageBody(int i) const { return Json::parse(pages().at(i).bodyText().toStdString()); }
    // Asks and waits for the answer.
    void fetch(bool isRefresh)
    {
        // Counted before the call, so the wait is for one request more than there were, whatever
        // the test sent earlier. A call that sends nothing makes the wait fail.
        const auto before = pages().size();
        logic()->fetchApi(isRefresh);
        ASSERT_TRUE(harness->waitFor([&] { return pages().size() == before + 1 && !logic()->controlHelp()->busy(); }));
        harness->processEvents();
    }
};

TEST_F(ChangeShiftListTest, EachTabAsksForItsShifts)
{
    at(10, 0);
    // The flag timed covers two things that go together: whether the request carries a time range
    // and whether the time box is visible.
    struct Case {
        const char *what;
        QVariantMap arguments;
        const char *status;
        bool timed;
    };
    // Tab index and status run opposite ways: tab 0, the default, asks for status "1", and tab 1
    // asks for "0".
    const Case cases[] = {
        {"no argument: the handed-over tab, today", {}, "1", true},
        {"from the notice: the tab not handed over", {{QStringLiteral("currentIndex"), 1}}, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The second round would otherwise start with the first round's request in the log, and
        // openList would wait in vain for a count of one.
        server.clearRequests();
        load();
        openList(c.arguments);
        const Json sent = pageBody(0);
        EXPECT_EQ(sent["shiftStatus"], c.status);
        EXPECT_EQ(sent["limit"], 20);
        EXPECT_EQ(sent["offset"], 0);
        EXPECT_TRUE(sent["handoverUserId"].is_null());
        if (c.timed) {
            EXPECT_EQ(sent["beginTime"], "2026-12-28 00:00:00");
            // The default range ends at 23:59 without seconds and goes out as 23:59:00, the same
            // completion withSeconds is checked for below. A range from the picker ends in :59
            // instead.
            EXPECT_EQ(sent["endTime"], "2026-12-28 23:59:00");
        } else {
            EXPECT_TRUE(sent["beginTime"].is_null());
            EXPECT_TRUE(sent["endTime"].is_null());
        }
        EXPECT_EQ(harness->find(QStringLiteral("shiftListTimeBox"))->isVisible(), c.timed);
        // Checked for both tabs: the range keeps its text even where the box is hidden and the
        // request sends null for both times.
        EXPECT_EQ(textOf("shiftListTimeText"), "2026/12/28 00:00~2026/12/28 23:59");
        // Takes the page down between rounds. The empty source also makes the next assignment a
        // real change; setting the same URL again would not load a new page.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        noWarnings();
    }
    // A value that stops at the minutes gets ":00", one that already has seconds stays as it is.
    EXPECT_EQ(ChangeShiftListLogic::withSeconds(QStringLiteral("2026-12-01 08:30")), "2026-12-01 08:30:00");
    EXPECT_EQ(ChangeShiftListLogic::withSeconds(QStringLiteral("2026-12-01 08:30:59")), "2026-12-01 08:30:59")
        << "the picker's values are sent unchanged";
}

TEST_F(ChangeShiftListTest, APickedRangeIsSentUnchanged)
{
    at(10, 0);
    load();
    openList();
    tap("shiftListTimeBox");
    ASSERT_TRUE(shown("customDatePicker"));
    // The picker has to come to rest before its entries are tapped, as being shown does not mean
    // it has stopped moving.
    ASSERT_TRUE(harness->settleScene());
    tap("quickRange_1");
    tap("datePickerConfirm");
    // The second request is the one sent by confirming; the first came from opening the list.
    ASSERT_TRUE(harness->waitFor([&] { return pages().size() == 2 && !logic()->controlHelp()->busy(); }));
    const Json sent = pageBody(1);
    EXPECT_EQ(sent["beginTime"], "2026-12-27 00:00:00");
    // The seconds are 59 here, not the 00 of the default range, which shows that the picker's own
    // end is sent. The label below cuts both ends to minutes.
    EXPECT_EQ(sent["endTime"], "2026-12-27 23:59:59");
    EXPECT_EQ(logic()->dayIndex(), 1);
    harness->processEvents();
    EXPECT_EQ(textOf("shiftListTimeText"), "2026/12/27 00:00~2026/12/27 23:59");
    noWarnings();
}

TEST_F(ChangeShiftListTest, TheStaffFilterSendsTheChosenStaffId)
{
    // The id "0042" has leading zeros on purpose of the check further down: handled as a number it
    // would come back as 42 and no longer match.
    server.setReply(QString::fromLatin1(kHistoryStaffPath),
                    FakeReply::envelope("00", "ok",
                                        {{"rows", {{{"staffId", "1001"}, {"staffName", "张三"}},
                                                   {{"staffId", "0042"}, {"staffName", "李四"}}}}}));
    load();
    openList();
    // Three names for two staff members, because "all" is put in front. This list has a reply of
    // its own, which openList does not wait for.
    ASSERT_TRUE(harness->waitFor([&] { return logic()->staffNameList().size() == 3; }));
    EXPECT_EQ(logic()->staffNameList(), (QStringList{Messages::text("all"), "张三", "李四"}));
    harness->processEvents();
    tap("shiftListStaff");
    // The popup is reached through the button's menu property, so its opening state can be read
    // directly.
    QObject *popup = harness->find(QStringLiteral("shiftListStaff"))->property("menu").value<QObject *>();
    ASSERT_NE(popup, nullptr);
    // Being opened is not enough: the entries are in place once the menu has unrolled fully, and
    // an earlier tap could miss the third one.
    ASSERT_TRUE(harness->waitFor([&] { return popup->property("opened").toBool() && popup->property("unroll").toReal() >= 1.0; }));
    // The third entry: the second staff member.
    tap("menuItem_2");
    ASSERT_TRUE(harness->waitFor([&] { return pages().size() == 2 && !logic()->controlHelp()->busy(); })) << pages().size();
    // Menu index 2 is staff index 1, since "all" takes index 0. Using the menu index on the staff
    // list directly would be off by one.
    EXPECT_EQ(pageBody(1)["handoverUserId"], "0042");
    // Index 0 is "all" and must clear the filter: null goes out, not the id chosen before.
    logic()->changeStaff(0);
    ASSERT_TRUE(harness->waitFor([&] { return pages().size() == 3 && !logic()->controlHelp()->busy(); }));
    EXPECT_TRUE(pageBody(2)["handoverUserId"].is_null());
    noWarnings();
}

TEST_F(ChangeShiftListTest, PagesFollowTheTotalAndAFailedPageStepsBack)
{
    // With 20 rows a page and a total of 27, the first page holds SL-0 to SL-19 and the second has
    // 7 rows left.
    server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(0, 20, 27));
    load();
    openList();
    EXPECT_EQ(logic()->dataList().size(), 20);

    server.setReply(QString::fromLatin1(kHistoryPagePath), FakeReply::envelope("EBP001", "失败"));
    fetch(false);
    EXPECT_EQ(pageBody(1)["offset"], 20);
    EXPECT_EQ(logic()->dataList().size(), 20) << "the rows stay";
    EXPECT_EQ(logic()->controlHelp()->offset(), 0) << "stepped back";

    server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(20, 7, 27));
    fetch(false);
    // The same offset as the failed request. Had the failure not stepped back from 20 to 0, this
    // call would ask for 40 and the rows 20 to 26 would be skipped.
    EXPECT_EQ(pageBody(2)["offset"], 20);
    EXPECT_EQ(logic()->dataList().size(), 27);
    // Past the total: an empty page, then no more.
    server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(0, 0, 27));
    fetch(false);
    // The offset grows by the page size, not by the rows received: after 0 and 20 comes 40,
    // although 27 rows are loaded.
    EXPECT_EQ(pageBody(3)["offset"], 40);
    EXPECT_EQ(logic()->dataList().size(), 27);
    EXPECT_EQ(logic()->controlHelp()->footerTextKey(), "no_more");

    // A failed first page leaves no rows; a reply without a total counts as none.
    server.setReply(QString::fromLatin1(kHistoryPagePath), FakeReply::envelope("EBP001", "失败"));
    // A refresh treats failure differently from a further page: there the loaded rows stayed, here
    // they go.
    fetch(true);
    EXPECT_TRUE(logic()->dataList().isEmpty());
    EXPECT_EQ(harness->find(QStringLiteral("shiftListRow_0")), nullptr);
    server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(0, 3, std::nullopt));
    fetch(true);
    EXPECT_EQ(logic()->controlHelp()->total(), 0);
    // The missing total does not hide the rows that did arrive.
    EXPECT_EQ(logic()->dataList().size(), 3);
    noWarnings();
}

TEST_F(ChangeShiftListTest, AnOvertakenFirstPageIsDropped)
{
    load();
    openList();
    // The held reply keeps the first request unanswered until releaseHeld, so the order in which
    // the two answers arrive is fixed by the test.
    server.setReply(QString::fromLatin1(kHistoryPagePath), FakeReply::held(historyPage(0, 5, 5)));
    // Called directly, as the fetch helper would wait for an answer that is being held back.
    logic()->fetchApi(true);
    // The first request must have reached the server before the reply is exchanged; otherwise it
    // could pick up the second reply and nothing would be held.
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(100, 2, 2));
    logic()->fetchApi(true);
    ASSERT_TRUE(harness->waitFor([&] { return logic()->dataList().size() == 2; }));
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return !logic()->controlHelp()->busy(); }));
    ASSERT_EQ(logic()->dataList().size(), 2);
    // The two pages share no ids: the older one starts at SL-0, the newer at SL-100. Together with
    // the size of 2 instead of 5 this tells which reply won.
    EXPECT_EQ(logic()->dataList().first().shiftListId, "SL-100") << "the older reply does not replace the newer";
}

TEST_F(ChangeShiftListTest, RowActionsAreBehindTheirRights)
{
    server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(0, 2, 2));
    load();
    openList();
    ASSERT_TRUE(shown("shiftListReprint_1"));
    // The amounts go through the same formatter as the page, so the check does not depend on the
    // currency symbol in use.
    EXPECT_EQ(harness->find(QStringLiteral("shiftListRow_0"))->property("texts").toStringList().mid(0, 7),
              (QStringList{"2026-12-28 08:00:00", "", "早班", "王小明", Messages::text("blind_shifts"),
                           CurrencySymbol::instance().getMoneyStr(12345), CurrencySymbol::instance().getMoneyStr(500)}));

    gate.answer = false;
    // The second row is used throughout, so that "SL-1" below proves the tapped row was taken and
    // not simply the first one, SL-0.
    tap("shiftListReprint_1");
    tap("shiftListDetail_1");
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kHistoryReprintPath)).isEmpty());
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftListView");
    gate.answer = true;
    tap("shiftListReprint_1");
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("reprintSuccessful")); }));
    EXPECT_EQ(lastBody(kHistoryReprintPath)["shiftListId"], "SL-1");
    tap("shiftListDetail_1");
    ASSERT_TRUE(harness->waitFor([&] { return AppNavigator::instance().currentRoute() == "/changeShiftMingDetail"; }));
    // The whole shift travels as a route argument, wrapped in a QVariant; the detail page's entry
    // is the last on the stack.
    const ShiftList shift = AppNavigator::instance().stack().last().arguments.value(QStringLiteral("shiftList")).value<ShiftList>();
    EXPECT_EQ(shift.shiftListId, "SL-1");
    EXPECT_EQ(shift.totalAmount, 12345);
    // Refused taps are listed too, and the granted ones asked again: an earlier answer is not
    // reused.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::shiftRecordReprint,
                                                      StaffPermissionType::shiftRecordDetailQuery,
                                                      StaffPermissionType::shiftRecordReprint,
                                                      StaffPermissionType::shiftRecordDetailQuery}));
}

TEST_F(ChangeShiftListTest, OnlyOnesOwnOpenShiftOffersTheHandover)
{
    // Two open shifts by different people; "staff-7" stands for the person signed in on this
    // stage.
    server.setReply(QString::fromLatin1(kHistoryPagePath),
                    FakeReply::envelope("00", "ok", {{"rows", {historyRow(1, "staff-7"), historyRow(2, "staff-8")}}, {"total", 2}}));
    load();
    openList({{QStringLiteral("currentIndex"), 1}});
    ASSERT_TRUE(shown("shiftListGoHandover_0"));
    EXPECT_TRUE(harness->find(QStringLiteral("shiftListGoHandover_0"))->isVisible());
    // The button exists in the other person's row as well and is merely hidden, so it is
    // visibility that is checked, not presence.
    EXPECT_FALSE(harness->find(QStringLiteral("shiftListGoHandover_1"))->isVisible());
    tap("shiftListGoHandover_0");
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftView");
    noWarnings();
}

TEST_F(ChangeShiftListTest, PicturesOfBothTabs)
{
    // The first entry is spelled out as std::pair to give the list its element type; the plain
    // braces after it are converted to that type.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        at(10, 0);
        server.clearRequests();
        server.setReply(QString::fromLatin1(kHistoryStaffPath),
                        FakeReply::envelope("00", "ok", {{"rows", {{{"staffId", "1001"}, {"staffName", "张三"}}}}}));
        // The same three rows answer both tabs, since the set reply does not look at the status
        // asked for. The first belongs to staff-7, so the handover button can appear on the second
        // tab.
        server.setReply(QString::fromLatin1(kHistoryPagePath),
                        FakeReply::envelope("00", "ok", {{"rows", {historyRow(1, "staff-7"), historyRow(2, "staff-8"), historyRow(3)}}, {"total", 3}}));
        load(lang, country);
        openList();
        ASSERT_TRUE(shown("shiftListRow_2"));
        snapshotIn("module/change_shift", "shift_history_handed_over", lang, country);
        // Taken before the tap: the tab change sends its request at once or shortly after, and a
        // later count might already include it.
        const auto before = pages().size();
        tap("shiftListTab_1");
        ASSERT_TRUE(harness->waitFor([&] { return pages().size() == before + 1 && !logic()->controlHelp()->busy(); }));
        ASSERT_TRUE(shown("shiftListGoHandover_0"));
        snapshotIn("module/change_shift", "shift_history_not_handed_over", lang, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        noWarnings();
    }
}

// A range without shifts says so with the kit's empty face (and its refresh asks again), rather
// than a blank table; rows take its place again.
TEST_F(ChangeShiftListTest, AnEmptyHistorySaysSo)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"de", "DE"}}) {
        at(10, 0);
        server.clearRequests();
        server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(0, 0, 0));
        load(lang, country);
        openList();
        // The pointer is used again after the refresh, which works because the empty face is
        // hidden, not destroyed, when rows arrive. It must not be used once the page source is
        // cleared.
        QQuickItem *empty = harness->find(QStringLiteral("shiftListEmpty"));
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->isVisible());
        EXPECT_EQ(textOf("emptyText"), Messages::text("dish_menu_empty_tips"));
        snapshotIn("module/change_shift", "shift_history_empty", lang, country);
        // Joined into one string so that a failure prints the cut texts themselves; an empty list
        // gives the expected "".
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";
        server.setReply(QString::fromLatin1(kHistoryPagePath), historyPage(0, 2, 2));
        const auto before = pages().size();
        tap("emptyRefresh");
        ASSERT_TRUE(harness->waitFor([&] { return pages().size() == before + 1 && !logic()->controlHelp()->busy(); }));
        ASSERT_TRUE(shown("shiftListRow_1"));
        EXPECT_FALSE(empty->isVisible());
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ChangeShiftListTest);
