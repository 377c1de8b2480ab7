// A shift's detail page on the shift feature's own stage, against the fake merchant server: the nine
// queries and the blocks they fill, a missing collection record, the handover with and without
// the ticket (and a refused one), the reprint of a handed-over shift and the drawer behind its
// right.
#include "shift_stage_fixture.h"
#include "truncated_texts.h"

#include "counter_devices.h"
#include "idle_clock.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/shift_util.h"
#include "printer_sink.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "shared_process.h"

using namespace shift_stage;

namespace {

// Together with kHeaderPath these eight make the nine queries that a detail page sends when it
// opens.
const char *const kStatisticsPaths[] = {
    "report/tessaryReport/v1/collectionStatistics", "report/tessaryReport/v1/payStatistics",
    "report/tessaryReport/v1/shiftOrderStatistics", "report/tessaryReport/v1/creditStatistics",
    "report/tessaryReport/v1/vipStatistics",        "report/tessaryReport/v1/couponStatistics",
    "report/tessaryReport/v1/discountStatistics",   "report/tessaryReport/v1/shiftRefundOrderStatistics"};
const char *kHeaderPath = "report/tessaryReport/v1/queryHandoverShiftList";
const char *kCollectionPath = "report/tessaryReport/v1/collectionStatistics";
const char *kVipPath = "report/tessaryReport/v1/vipStatistics";
const char *kRefundPath = "report/tessaryReport/v1/shiftRefundOrderStatistics";
const char *kHandoverPath = "report/tessaryReport/v1/handoverShift";
const char *kReprintPath = "report/tessaryReport/v1/printHandoverShift";

// Built in local time, as the page's title prints it; the single-digit hour, minute and second
// show that the title pads them with zeros.
qint64 detailShiftStart() { return QDateTime(QDate(2026, 12, 28), QTime(7, 4, 9)).toMSecsSinceEpoch(); }

// Amounts are in hundredths of the shown unit: 4000 appears as ￥40. The fixed repayment of 100
// gives ￥1 a line, so three lines total ￥3.
nlohmann::ordered_json collectionLine(const char *name, qint64 num, qint64 amount)
{
    return {{"paymentName", name}, {"num", num}, {"collectionAmount", amount}, {"businessIncome", amount},
            {"rechargeAmount", 0}, {"creditRepaymentAmount", 100}};
}

// A test sets the server's replies first, then calls load() and opens the page, which sends its
// queries at once. A reply set later, as for a retry, replaces the earlier one for that path.
struct ChangeShiftDetailTest : ShiftStageTest {
    void serve(const char *path, nlohmann::ordered_json detail)
    {
        server.setReply(QString::fromLatin1(path), FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    // The request itself goes through and the envelope carries a code other than "00", so this is
    // a refusal by the server and not a broken connection.
    void fail(const char *path) { server.setReply(QString::fromLatin1(path), FakeReply::envelope("EBP001", "失败")); }
    void serveFigures()
    {
        serve(kHeaderPath, {{"handoverShiftList",
                             {{"shiftName", "早班"}, {"createUserName", "王小明"}, {"handoverModel", "0"},
                              {"handoverStartTime", detailShiftStart()}, {"shiftStatus", "0"}}}});
        // The figures agree with each other: 1 + 4 + 6 makes the 11 payments and 1000 + 4000 +
        // 6000 the total of 11000, while the 6000 of cash to hand over is 1000 taken plus 5000
        // petty cash.
        serve(kCollectionPath,
              {{"collectionStatisticsList",
                {collectionLine("现金", 1, 1000), collectionLine("微信", 4, 4000), collectionLine("支付宝", 6, 6000)}},
               {"handoverShiftList", {{"totalAmount", 11000}, {"cashAmount", 1000}, {"pettyCash", 5000}, {"handoverCashAmount", 6000}}}});
        // The second line has nothing but its type, to show what the page makes of a missing count
        // and amount.
        serve(kRefundPath, nlohmann::ordered_json::array(
                               {{{"type", "0"}, {"num", 2}, {"amount", 300}, {"busiOrderIdList", {"O1", "O2"}}},
                                {{"type", "1"}}}));
    }
    // The detail page of `shift` entered as the shift page or the history enters it; waits until
    // all nine queries have been answered.
    void openDetail(const ShiftList &shift, int answers = 9)
    {
        // The push comes before showPage() because entering the route makes the controller that
        // countAnswers() looks up. The shift travels as a route argument, from which the page
        // takes its id, start and end.
        AppNavigator::instance().push(QStringLiteral("/changeShiftMingDetail"),
                                      {{QStringLiteral("shiftList"), QVariant::fromValue(shift)}});
        showPage(answers);
    }
    // Needs the detail route to be current already, which lets a test enter it by push or by
    // replace. The counter is connected before the QML page loads and before any waiting, so that
    // no answer goes by uncounted.
    void showPage(int answers = 9)
    {
        countAnswers();
        harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftMingDetail")));
        ASSERT_TRUE(shown("changeShiftMingDetail"));
        ASSERT_TRUE(harness->waitFor([&] { return answered == answers; }));
        harness->processEvents();
    }
    // Without an end or a status the shift counts as still running, and the page takes the clock's
    // present time as its end.
    static ShiftList running() { return ShiftList(std::nullopt, detailShiftStart(), QStringLiteral("SL-9")); }
    ChangeShiftMingDetailLogic *logic() const { return ChangeShiftMingDetailLogic::to(); }
    // Counts the queries answered by the page's controller, made when its route is entered.
    void countAnswers()
    {
        // Starts again from zero, since a test that loops over languages opens the page several
        // times.
        answered = 0;
        ChangeShiftMingDetailLogic *l = qobject_cast<ChangeShiftMingDetailLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("ChangeShiftMingDetailLogic")));
        ASSERT_NE(l, nullptr);
        // The controller is also the context object, so the connection ends with it and a later
        // page's controller does not add to an old count.
        QObject::connect(l, &ChangeShiftMingDetailLogic::updated, l, [this](const QString &id) {
            // An update with an empty id is not tied to a query and must not count as an answer.
            if (!id.isEmpty())
                ++answered;
        });
    }
    QStringList rowTexts(const char *name) const
    {
        // A row that is not drawn yields "<missing>", so the comparison fails with a readable text
        // instead of reading through a null pointer.
        QQuickItem *row = harness->find(QString::fromLatin1(name));
        return row ? row->property("texts").toStringList() : QStringList{QStringLiteral("<missing>")};
    }
    int answered = 0;
};

TEST_F(ChangeShiftDetailTest, TheNineQueriesShareOneEndAndFillTheirBlocks)
{
    // The clock is set before the page opens, because the page takes its end from it; the title
    // checked below ends at 09:30:00 for this reason.
    at(9, 30);
    serveFigures();
    // Kind "2" comes twice with different counts, and kind "3" is one the page does not show; the
    // checks on the member lines rest on this order.
    serve(kVipPath, nlohmann::ordered_json::array({{{"statisticsType", "2"}, {"num", 1}},
                                                   {{"statisticsType", "3"}, {"num", 9}},
                                                   {{"statisticsType", "0"}, {"num", 5}},
                                                   {{"statisticsType", "2"}, {"num", 2}}}));
    load();
    openDetail(running());

    // The test clock has not moved since the page opened, so the time read here is still the end
    // the queries were sent with.
    const qint64 opened = clock.now().toMSecsSinceEpoch();
    for (const char *path : kStatisticsPaths) {
        ASSERT_EQ(server.requestsTo(QString::fromLatin1(path)).size(), 1) << path;
        const Json sent = lastBody(path);
        EXPECT_EQ(sent["handoverEndTime"], opened) << path;
        EXPECT_EQ(sent["handoverStartTime"], detailShiftStart()) << path;
        EXPECT_EQ(sent["shiftListId"], "SL-9") << path;
    }
    EXPECT_EQ(lastBody(kHeaderPath)["shiftListId"], "SL-9");

    // The member lines: the later line of a kind wins, kinds not asked for are skipped.
    ASSERT_TRUE(logic()->memberPayStatistics().has_value());
    // Kind "2" brought 1 and then 2, so 2 stays; kind "0" brought the 5. The 9 of kind "3" must
    // not turn up in either of the two cancel figures.
    EXPECT_EQ(logic()->memberPayStatistics()->num, 2);
    EXPECT_EQ(logic()->memberRechargeStatistics()->num, 5);
    EXPECT_FALSE(logic()->rechargeCancelStatistics().has_value());
    EXPECT_FALSE(logic()->cardCancelStatistics().has_value());

    EXPECT_EQ(textOf("shiftTitleValue_0"), "早班");
    EXPECT_EQ(textOf("shiftTitleValue_1"), "王小明");
    EXPECT_EQ(textOf("shiftTitleValue_2"), Messages::text("ming_shifts"));
    EXPECT_EQ(textOf("shiftTitleValue_3"), "2026-12-28 07:04:09 ~ 2026-12-28 09:30:00") << "a running shift counts to now";

    EXPECT_EQ(harness->find(QStringLiteral("mingAmount_0"))->property("value").toString(), "￥110");
    EXPECT_EQ(harness->find(QStringLiteral("mingAmount_3"))->property("value").toString(), "￥60");
    EXPECT_EQ(textOf("collectionSummary"), "合计11笔，￥110");
    // The cells follow the fields of collectionLine(): name, count, collected, income, recharge
    // and credit repayment.
    EXPECT_EQ(rowTexts("collectionRow_1"), (QStringList{"微信", "4", "￥40", "￥40", "￥0", "￥1"}));
    EXPECT_EQ(rowTexts("collectionTotal"),
              (QStringList{Messages::text("form_amountTo"), "11笔", "￥110", "￥110", "￥0", "￥3"}));

    // One warning a refund kind; a line without count or amount shows no count and a zero.
    EXPECT_TRUE(harness->find(QStringLiteral("refundWarnings"))->isVisible());
    // The amount of 300 is shown as ￥3, and the count of 2 stands before its unit.
    EXPECT_EQ(textOf("refundWarning_0"), ShiftUtil::getRefundType(QStringLiteral("0")) + "2单，差额￥3");
    EXPECT_EQ(textOf("refundWarning_1"), ShiftUtil::getRefundType(QStringLiteral("1")) + "单，差额￥0");
    // The served lines hold no shift id, so the SL-9 found in the tips was added from the page's
    // own shift.
    const auto tips = logic()->getRefundOrderStatisticsTipsItem();
    ASSERT_EQ(tips.size(), 2);
    EXPECT_EQ(tips[0].shiftListId, "SL-9");
    EXPECT_EQ(tips[1].type, "1");
    noWarnings();
}

TEST_F(ChangeShiftDetailTest, FailedRecordsShowDashesAndARetryAndHoldTheHandover)
{
    // Four of the nine queries fail: the header and the collection, which the handover depends on,
    // and two that fill cards or warnings.
    fail(kHeaderPath);
    fail(kCollectionPath);
    fail(kRefundPath);
    fail(kVipPath);
    load();
    // A failed query is announced too, so that its block shows the failure: nine answers.
    openDetail(running(), 9);
    // No zero the cashier would count the drawer against: every figure of a failed query is "--".
    for (int i = 0; i < 4; ++i) {
        // The byte array made by toLatin1() lives until the whole expression ends, so the pointer
        // handed to textOf() stays valid during the call.
        EXPECT_EQ(textOf(QStringLiteral("shiftTitleValue_%1").arg(i).toLatin1().constData()), "--") << i;
        EXPECT_EQ(harness->find(QStringLiteral("mingAmount_%1").arg(i))->property("value").toString(), "--") << i;
    }
    EXPECT_EQ(textOf("collectionSummary"), "--");
    EXPECT_EQ(harness->find(QStringLiteral("collectionRow_0")), nullptr);
    // The total row stays in place with its label, and its five figures turn to dashes; with no
    // collection lines there is no row above it.
    EXPECT_EQ(rowTexts("collectionTotal"), (QStringList{Messages::text("form_amountTo"), "--", "--", "--", "--", "--"}));
    EXPECT_FALSE(harness->find(QStringLiteral("refundWarnings"))->isVisible()) << "no refund lines: no warnings";
    EXPECT_FALSE(logic()->collectionStatisticsEntity().has_value());
    // The failed cards keep their place with "--" and a retry; a card that came empty stays away.
    for (const char *card : {"vipStatistics", "shiftRefundOrderStatistics"}) {
        // The item's name ends in the last part of the query's path, so each card can be told from
        // the others.
        QQuickItem *failed = harness->find(QStringLiteral("statisticsCardFailed_%1").arg(QLatin1String(card)));
        ASSERT_NE(failed, nullptr) << card;
        EXPECT_TRUE(failed->isVisible()) << card;
        EXPECT_EQ(failed->property("text").toString(), "--") << card;
    }
    // This query did not fail, so its failure item may be missing altogether or be there and
    // hidden; both are right. The local name hides the fixture's counter within this test.
    QQuickItem *answered = harness->find(QStringLiteral("statisticsCardFailed_payStatistics"));
    EXPECT_TRUE(!answered || !answered->isVisible());

    // The handover waits for the header and the collection: its button takes no tap.
    EXPECT_FALSE(logic()->canHandover());
    // Events are run after the tap so that an alert would have had its chance to appear before its
    // absence is checked.
    tap("handoverButton");
    harness->processEvents();
    EXPECT_EQ(harness->find(QStringLiteral("newAlertMessage")), nullptr);
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kHandoverPath)).isEmpty());

    // The collection's retry brings its figures; the handover still waits for the header.
    serveFigures();
    // Counted before the tap, so that the check can show one retry sending exactly one more
    // request.
    const qsizetype collections = server.requestsTo(QString::fromLatin1(kCollectionPath)).size();
    tap("shiftRetry_collectionStatistics");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("collectionSummary") == "合计11笔，￥110"; }));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kCollectionPath)).size(), collections + 1);
    // The refund query was sent when the page opened. A retry that took a new end would put
    // figures of two different time spans side by side.
    EXPECT_EQ(lastBody(kCollectionPath)["handoverEndTime"], lastBody(kRefundPath)["handoverEndTime"]) << "the page's one end";
    EXPECT_EQ(harness->find(QStringLiteral("mingAmount_0"))->property("value").toString(), "￥110");
    // The collection is back but the header is still failed, and one of the two is not enough.
    EXPECT_FALSE(logic()->canHandover());
    tap("shiftRetry_handoverShiftDetail");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("shiftTitleValue_0") == "早班"; }));
    EXPECT_TRUE(logic()->canHandover());
    tap("handoverButton");
    EXPECT_TRUE(shown("newAlertMessage"));
    noWarnings();
}

TEST_F(ChangeShiftDetailTest, PictureOfFailedFigures)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"de", "DE"}}) {
        at(9, 30);
        fail(kHeaderPath);
        fail(kCollectionPath);
        fail(kVipPath);
        // The refund query is answered with an empty list, so the picture shows failed blocks
        // without refund warnings.
        serve(kRefundPath, nlohmann::ordered_json::array());
        load(lang, country);
        openDetail(running());
        snapshotIn("module/change_shift", "shift_detail_failed", lang, country);
        // The cut texts are joined into one string, so a failure names them instead of just giving
        // their number.
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";
        // The route is left and the page unloaded before the next language, so that the next round
        // enters the page anew from the root route.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        // Checked inside the loop, so that a QML warning is reported in the round of the language
        // that caused it.
        noWarnings();
    }
}

TEST_F(ChangeShiftDetailTest, HandingOverSendsTheTicketChoiceAndStaysWhenRefused)
{
    load();
    AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
    // The detail page takes the place of the shift page on the stack, rather than lying on top of
    // it.
    AppNavigator::instance().replace(QStringLiteral("/changeShiftMingDetail"),
                                     {{QStringLiteral("shiftList"), QVariant::fromValue(running())}});
    showPage();
    EXPECT_FALSE(harness->find(QStringLiteral("reprintShiftButton"))->isVisible());
    // The history later has to take this page's place, so the depth must be the same at the end; a
    // push would make it one more.
    const int depth = AppNavigator::instance().depth();

    // Without the ticket, refused by the server: the page and its controls stay.
    tap("printShiftTicketBox");
    // The refusal is set up after the page has loaded, so it touches the handover and none of the
    // page's queries.
    fail(kHandoverPath);
    tap("handoverButton");
    ASSERT_TRUE(shown("newAlertMessage"));
    EXPECT_EQ(textOf("newAlertMessage"), Messages::text("makeSure_shifts"));
    EXPECT_EQ(textOf("newAlertConfirm"), Messages::text("change_shifts"));
    tap("newAlertConfirm");
    // The refusal reaches the cashier as a toast, and its arrival shows that the answer has been
    // dealt with before the page is checked.
    ASSERT_TRUE(harness->waitFor([&] { return !toasts.toasts.empty(); }));
    ASSERT_EQ(server.requestsTo(QString::fromLatin1(kHandoverPath)).size(), 1);
    Json sent = lastBody(kHandoverPath);
    // The ticket is chosen when the page opens: the first tap on the box gives "0" here, and the
    // second tap further down gives "1".
    EXPECT_EQ(sent["handoverPrintFlag"], "0");
    EXPECT_EQ(sent["shiftListId"], "SL-9");
    // The handover sends its end as a string of digits, whereas the queries send theirs as a
    // number.
    EXPECT_EQ(sent["handoverEndTime"], QString::number(clock.now().toMSecsSinceEpoch()).toStdString());
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftMingDetail");
    EXPECT_TRUE(harness->find(QStringLiteral("handoverButton"))->isVisible());

    // The cancel button only closes the alert.
    tap("handoverButton");
    ASSERT_TRUE(shown("newAlertMessage"));
    tap("newAlertCancel");
    ASSERT_TRUE(gone("newAlertMessage"));
    // Still the one request from the refused attempt, so cancelling sent nothing.
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kHandoverPath)).size(), 1);

    // With the ticket again, accepted: the history replaces the page.
    tap("printShiftTicketBox");
    server.setReply(QString::fromLatin1(kHandoverPath), FakeReply::envelope("00", "ok"));
    tap("handoverButton");
    ASSERT_TRUE(shown("newAlertMessage"));
    tap("newAlertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return AppNavigator::instance().currentRoute() == "/changeShiftListView"; }));
    EXPECT_EQ(lastBody(kHandoverPath)["handoverPrintFlag"], "1");
    EXPECT_EQ(AppNavigator::instance().depth(), depth);
    // The history is entered without arguments; the shift of the replaced page is not handed on to
    // it.
    EXPECT_TRUE(AppNavigator::instance().stack().last().arguments.isEmpty());
}

TEST_F(ChangeShiftDetailTest, AHandedOverShiftOffersTheReprint)
{
    load();
    // Status "1" marks the shift as handed over, and its end lies 3600000 ms, one hour, after its
    // start: 08:04:09.
    openDetail(ShiftList({.handoverStartTime = detailShiftStart(), .shiftListId = QStringLiteral("SL-3"),
                          .shiftStatus = QStringLiteral("1"), .handoverEndTime = detailShiftStart() + 3600000}));
    EXPECT_EQ(lastBody(kCollectionPath)["handoverEndTime"], detailShiftStart() + 3600000) << "the shift's own end";
    EXPECT_TRUE(harness->find(QStringLiteral("reprintShiftButton"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("handoverButton"))->isVisible());

    tap("reprintShiftButton");
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("reprintSuccessful")); }));
    const Json sent = lastBody(kReprintPath);
    EXPECT_EQ(sent["shiftListId"], "SL-3");
    EXPECT_EQ(sent["ticketType"], "3");

    fail(kReprintPath);
    // The toast of the first reprint has to go, or it would end the wait below too early and make
    // the check for the success text fail.
    toasts.toasts.clear();
    tap("reprintShiftButton");
    // Both conditions are needed: the second request shows that the tap was taken, and the toast
    // that its answer was handled.
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(kReprintPath)).size() == 2 && !toasts.toasts.empty(); }));
    EXPECT_FALSE(toastTexts().contains(Messages::text("reprintSuccessful")));
    noWarnings();
}

TEST_F(ChangeShiftDetailTest, AHandedOverShiftNeverOffersTheHandoverWhileItsFiguresLoad)
{
    // Every query of the page kept unanswered: the bottom bar is drawn from the route's shift
    // alone. The loading cover gives way to a tap outside, so what stands under it can be tapped.
    const FakeReply empty = FakeReply::envelope("00", "ok");
    // A held reply leaves its query open until releaseHeld(), which keeps the page in its loading
    // state for as long as the checks need.
    server.setReply(QString::fromLatin1(kHeaderPath), FakeReply::held(empty));
    for (const char *path : kStatisticsPaths)
        server.setReply(QString::fromLatin1(path), FakeReply::held(empty));
    load();
    AppNavigator::instance().push(
        QStringLiteral("/changeShiftMingDetail"),
        {{QStringLiteral("shiftList"),
          QVariant::fromValue(ShiftList({.handoverStartTime = detailShiftStart(), .shiftListId = QStringLiteral("SL-3"),
                                         .shiftStatus = QStringLiteral("1"),
                                         .handoverEndTime = detailShiftStart() + 3600000}))}});
    countAnswers();
    // The page is loaded by hand here because showPage() waits for the answers, and none can come
    // while the replies are held.
    harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("ChangeShiftMingDetail")));
    ASSERT_TRUE(shown("changeShiftMingDetail"));
    // The header and the eight statistics queries are all waiting, so the checks that follow see
    // the page before its first answer.
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 9; }));
    harness->processEvents();
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(harness->find(QStringLiteral("reprintShiftButton"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("handoverButton"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("openDrawerButton"))->isVisible());

    // The replies bring no details, hence no shift status either. The bar must go on following the
    // route's shift once they are in, and not fall back to the buttons of a running one.
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return answered == 9; }));
    harness->processEvents();
    EXPECT_TRUE(harness->find(QStringLiteral("reprintShiftButton"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("handoverButton"))->isVisible());
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kHandoverPath)).isEmpty());
    noWarnings();
}

TEST_F(ChangeShiftDetailTest, TheDrawerOpensOnlyWithItsRight)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.capture();
    // The printer list belongs to a singleton that outlives the test, so it is emptied again at
    // the end for the cases that follow in the same process.
    PrinterManager::instance().resetPrinterList({sinkReceiptPrinter(sink, QStringLiteral("d1"))});
    load();
    openDetail(running());

    // The first tap is refused and the second allowed, so whatever reaches the printer comes from
    // the second.
    gate.answer = false;
    tap("openDrawerButton");
    gate.answer = true;
    tap("openDrawerButton");
    // The length is given, so exactly these five bytes are looked for; contains() lets other bytes
    // stand around them.
    const QByteArray pulse("\x1b\x70\x30\x33\x30", 5);
    // The connection count is tested first, because there is no connection 0 to read from until
    // the printer has been reached.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.connectionCount() > 0 && sink.connectionBytes(0).contains(pulse); }));
    EXPECT_EQ(sink.connectionCount(), 1) << "the refused tap left the drawer shut";
    // The right is asked for at each tap; neither the refusal nor an earlier answer is remembered.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::openCashier, StaffPermissionType::openCashier}));
    PrinterManager::instance().resetPrinterList({});
}

TEST_F(ChangeShiftDetailTest, PicturesOfTheRunningShiftWithWarnings)
{
    // German and Thai carry the longest texts of the page.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"th", "TH"}}) {
        // The title prints the end of a running shift, so the clock is set anew in each round to
        // keep the time in the picture the same.
        at(9, 30);
        // These figures include the two refund lines, which bring the warnings into the picture.
        serveFigures();
        load(lang, country);
        openDetail(running());
        snapshotIn("module/change_shift", "shift_detail_running", lang, country);
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ChangeShiftDetailTest);
