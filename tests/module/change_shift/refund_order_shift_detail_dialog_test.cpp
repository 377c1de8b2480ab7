// The refunded orders of a shift on the shift feature's own stage, against the
// fake merchant server: the kind's title, the texts of a row, paging to the end with a failed page
// between, a reopening that starts again, and the way in from the detail page's warning row.
#include "shift_stage_fixture.h"
#include "truncated_texts.h"

#include "module/change_shift/refund_order_shift_detail_dialog_logic.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "shared_process.h"

using namespace shift_stage;

namespace {

// Used both to set the server's replies and to pick the table's requests out of its record.
const char *kRefundPagePath = "report/tessaryReport/v1/pageShiftRefundOrder";

// Builds one page whose order numbers follow the position in the whole list: refundPage(40, 5, 45)
// holds NO40 to NO44. The total is passed separately, so a page can announce more rows than it
// carries, and a count of 0 gives an empty list and not a missing one. The times are made from
// local dates, so they read the same in local time whatever the zone.
FakeReply refundPage(int from, int count, int total)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = from; i < from + count; ++i)
        rows.push_back({{"oriOutOrderId", "NO" + std::to_string(i)}, {"oriCashierName", "张三"},
                        {"oriOrderIncome", 5000}, {"orderIncome", 3000}, {"cashierName", "李四"},
                        {"finishTime", QDateTime(QDate(2026, 12, 27), QTime(19, 5, 1)).toMSecsSinceEpoch()},
                        {"createTime", QDateTime(QDate(2026, 12, 28), QTime(9, 12, 40)).toMSecsSinceEpoch()},
                        {"remark", "顾客退菜"}});
    return FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", total}});
}

// Opens the dialog, turns its pages and reads the requests. The logic() declared here hides the
// one that the open-shift cases use from the shared stage, because this dialog has a logic of its
// own type.
struct RefundOrderShiftDetailDialogTest : ShiftStageTest {
    QList<CapturedRequest> pages() const { return server.requestsTo(QString::fromLatin1(kRefundPagePath)); }
    // Counts from the oldest request since the last clearRequests(), so cases that do not clear
    // ask for size() - 1 to get the newest. The index must exist.
    Json pageBody(int i) const { return Json::parse(pages().at(i).bodyText().toStdString()); }
    // Looked up on every call, since each opening may bring a new dialog. It is null while no
    // dialog is on the scene, so it may be dereferenced only after shown() has succeeded.
    RefundOrderShiftDetailDialogLogic *logic() const
    {
        QQuickItem *d = harness->find(QStringLiteral("refundOrderShiftDetailDialog"));
        return d ? qobject_cast<RefundOrderShiftDetailDialogLogic *>(d->property("logic").value<QObject *>()) : nullptr;
    }
    void open(const char *type)
    {
        const auto before = pages().size();
        OpenShiftDialogUtils::showRefundOrderShiftDetailDialog(QStringLiteral("SL-9"), QString::fromLatin1(type));
        ASSERT_TRUE(shown("refundOrderShiftDetailDialog"));
        // Both halves are needed: the request count alone is already right before the reply has
        // been taken, and busy alone is still false before the fetch has started. Asking for
        // exactly one more also catches a page requested twice.
        ASSERT_TRUE(harness->waitFor([&] { return pages().size() == before + 1 && !logic()->controlHelp()->busy(); }));
        harness->processEvents();
    }
    // Asks for the following page directly, without scrolling the table. It returns after a failed
    // page as well, because it waits for the end of the request and not for rows.
    void next()
    {
        const auto before = pages().size();
        logic()->fetchApi(false);
        ASSERT_TRUE(harness->waitFor([&] { return pages().size() == before + 1 && !logic()->controlHelp()->busy(); }));
    }
};

// The kind is sent to the server as given, even the unknown "7", which merely leaves the title
// empty. The second half checks the row texts on a record alone, without the table.
TEST_F(RefundOrderShiftDetailDialogTest, TitlesAndRowTexts)
{
    load();
    struct Case {
        const char *type;
        const char *title;
    };
    for (const Case c : {Case{"0", "refund_orders_other_shifts"}, Case{"1", "order_refunded_this_shift"}, Case{"7", ""}}) {
        open(c.type);
        EXPECT_EQ(textOf("refundOrderShiftTitle"), c.title[0] ? Messages::text(c.title) : QString()) << c.type;
        EXPECT_EQ(pageBody(int(pages().size()) - 1)["shiftRefundOrderType"], c.type);
        tap("refundOrderShiftClose");
        ASSERT_TRUE(gone("refundOrderShiftDetailDialog"));
    }
    const CurrencySymbol &symbol = CurrencySymbol::instance();
    ShiftRefundOrderList row;
    // Only the two amounts are set. Missing names and remarks show as "-", columns 2 and 5 stay
    // empty, and column 7 is the new amount less the original: 3000 - 5000 = -2000.
    row.oriOrderIncome = 5000;
    row.orderIncome = 3000;
    EXPECT_EQ(RefundOrderShiftDetailDialogLogic::rowTexts(row),
              (QStringList{"-", "-", "", symbol.getMoneyStr(5000), "-", "", symbol.getMoneyStr(3000),
                           symbol.getMoneyStr(-2000), "-"}));
    // A missing new amount keeps the money format's own text for no value in column 6, but counts
    // as 0 in the difference: 0 - 5000 = -5000.
    row.orderIncome.reset();
    EXPECT_EQ(RefundOrderShiftDetailDialogLogic::rowTexts(row).at(6), symbol.getMoneyStr(std::nullopt));
    EXPECT_EQ(RefundOrderShiftDetailDialogLogic::rowTexts(row).at(7), symbol.getMoneyStr(-5000));
    noWarnings();
}

// Walks a list of 45 rows in pages of 20. The table grows 20, 20 (failed page), 40, 45, 45, and
// the last request, at offset 60, brings nothing and leaves the footer at its end text.
TEST_F(RefundOrderShiftDetailDialogTest, PagesToTheEndAndStartsAgainWhenReopened)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // Makes index 0 the first page of this language's round; without it the second round would
        // read the first round's bodies.
        server.clearRequests();
        load(lang, country);
        server.setReply(QString::fromLatin1(kRefundPagePath), refundPage(0, 20, 45));
        open("0");
        EXPECT_EQ(pageBody(0)["offset"], 0);
        EXPECT_EQ(pageBody(0)["limit"], 20);
        EXPECT_EQ(pageBody(0)["shiftListId"], "SL-9");
        snapshotIn("module/change_shift", "refund_orders_dialog", lang, country);

        // The failed request did ask for offset 20, but the paging then returns to 0, so the next
        // attempt asks for 20 again and no rows are skipped.
        server.setReply(QString::fromLatin1(kRefundPagePath), FakeReply::envelope("EBP001", "失败"));
        next();
        EXPECT_EQ(pageBody(1)["offset"], 20);
        EXPECT_EQ(logic()->dataList().size(), 20) << "a failed page keeps the rows";
        EXPECT_EQ(logic()->controlHelp()->offset(), 0) << "and steps back";
        // The row count is what is left of 45, held between 0 and 20: from 20 gives 20, from 40
        // gives 5, and from 60 the -15 becomes 0. fetchApi(false) still sends that last request
        // although all 45 rows are loaded, and next() waits for it.
        for (const int from : {20, 40, 60}) {
            server.setReply(QString::fromLatin1(kRefundPagePath), refundPage(from, std::max(0, std::min(20, 45 - from)), 45));
            next();
            EXPECT_EQ(pageBody(int(pages().size()) - 1)["offset"], from);
        }
        EXPECT_EQ(logic()->dataList().size(), 45);
        EXPECT_EQ(logic()->controlHelp()->footerTextKey(), "no_more");

        tap("refundOrderShiftClose");
        ASSERT_TRUE(gone("refundOrderShiftDetailDialog"));
        // A shorter list than before: had the 45 rows been kept, the table would hold 48 and not
        // 3.
        server.setReply(QString::fromLatin1(kRefundPagePath), refundPage(0, 3, 3));
        open("0");
        EXPECT_EQ(pageBody(int(pages().size()) - 1)["offset"], 0);
        EXPECT_EQ(logic()->dataList().size(), 3) << "a new opening starts from the first page";
        tap("refundOrderShiftClose");
        ASSERT_TRUE(gone("refundOrderShiftDetailDialog"));
        noWarnings();
    }
}

// Checks that the link hands on both the kind and the shift: "1" and SL-9 have to arrive in the
// table's own request, not just in the title.
TEST_F(RefundOrderShiftDetailDialogTest, TheDetailPagesWarningLinkOpensItsKind)
{
    // Both kinds have refunds, so the page has two warnings to tell apart and the tapped one must
    // open its own kind.
    server.setReply(QStringLiteral("report/tessaryReport/v1/shiftRefundOrderStatistics"),
                    FakeReply::envelope("00", "ok", {{"detail", {{{"type", "0"}, {"num", 1}}, {{"type", "1"}, {"num", 2}}}}}));
    load();
    // The shift reaches the page only through the route's arguments, so the route is pushed before
    // pageSource loads the page.
    AppNavigator::instance().push(QStringLiteral("/changeShiftMingDetail"),
                                  {{QStringLiteral("shiftList"),
                                    QVariant::fromValue(ShiftList(std::nullopt, 0, QStringLiteral("SL-9")))}});
    harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftMingDetail")));
    ASSERT_TRUE(shown("refundWarningLink_1"));
    harness->processEvents();
    tap("refundWarningLink_1");
    ASSERT_TRUE(shown("refundOrderShiftDetailDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return pages().size() == 1; }));
    EXPECT_EQ(pageBody(0)["shiftRefundOrderType"], "1");
    EXPECT_EQ(pageBody(0)["shiftListId"], "SL-9");
    EXPECT_EQ(textOf("refundOrderShiftTitle"), Messages::text("order_refunded_this_shift"));
}

// A kind without refunded orders shows the kit's empty face in the table, not a blank.
TEST_F(RefundOrderShiftDetailDialogTest, AnEmptyKindSaysSo)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // Set before the dialog opens, because opening it fetches the first page at once.
        server.setReply(QString::fromLatin1(kRefundPagePath), refundPage(0, 0, 0));
        load(lang, country);
        open("1");
        QQuickItem *empty = harness->find(QStringLiteral("refundOrderShiftEmpty"));
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->isVisible());
        EXPECT_EQ(textOf("emptyText"), Messages::text("dish_menu_empty_tips"));
        snapshotIn("module/change_shift", "refund_orders_dialog_empty", lang, country);
        // Joined into one string so that a failure prints the texts that were cut, not merely that
        // there were some.
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";
        // This case does not use the close icon; it clears the overlays and goes back to the root
        // route, so the next language starts without a dialog.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(RefundOrderShiftDetailDialogTest);
