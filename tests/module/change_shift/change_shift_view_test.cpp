// The shift page on the shift feature's own stage, against the fake merchant server: the card to
// open a shift and what follows the dialog, the open shift's figures and handover card, the ways
// to the history, and starting the handover with and without unsettled orders.
#include "shift_stage_fixture.h"

#include "module/change_shift/open_shift_data_view.h"
#include "module/change_shift/shift_util.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "shared_process.h"

using namespace shift_stage;

namespace {

// 2025-11-03 07:04:09 in the tests' time zone (made after the test start has set it).
qint64 shiftStart() { return QDateTime(QDate(2025, 11, 3), QTime(7, 4, 9)).toMSecsSinceEpoch(); }

// The details of the one running shift. The tests rely on its values: the 3 shifts not handed over
// appear in the card's link, and SL-9 with the start time must come back in the handover request.
// It has no end time.
nlohmann::ordered_json openShiftDetail()
{
    return {{"createUser", "staff-7"}, {"createUserName", "王小明"}, {"handoverStartTime", shiftStart()},
            {"notHandoverShiftNum", 3}, {"shiftListId", "SL-9"}, {"finishOrderNum", 12}};
}

struct ChangeShiftViewTest : ShiftStageTest {
    QList<CapturedRequest> begins() const { return server.requestsTo(QString::fromLatin1(kBeginPath)); }
    // Call load() first. Both replies are set before the page opens, as the page asks for them
    // while opening.
    void openWithShift()
    {
        serveStatus(true);
        serveOpenShift(openShiftDetail());
        openPage();
        // The open state and the person's name are waited for together: an open status alone does
        // not mean that the shift's details have been filled in.
        ASSERT_TRUE(harness->waitFor([&] { return OpenShiftLogic::to()->isOpen() && !OpenShiftLogic::to()->shiftPerson().isEmpty(); }));
        harness->processEvents();
    }
    // Replaces the answer to the check for unsettled orders; the count and the flag sit under
    // "detail" in the reply.
    void serveBegin(nlohmann::ordered_json detail)
    {
        server.setReply(QString::fromLatin1(kBeginPath), FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    // Returns an empty string when there is no alert, so one helper serves both to wait for an
    // alert and to wait for it to go.
    QString alertText() const
    {
        QQuickItem *message = harness->find(QStringLiteral("newAlertMessage"));
        return message ? message->property("text").toString() : QString();
    }
};

TEST_F(ChangeShiftViewTest, TheOpenShiftFiguresAreInLocalTime)
{
    EXPECT_EQ(OpenShiftDataView::getTimeStr(shiftStart()), "07:04:09");
    EXPECT_EQ(OpenShiftDataView::getDayTimeStr(shiftStart()), "2025年11月03日");
    // A missing time gives an empty text here, whereas a missing handover model below gives "-".
    EXPECT_EQ(OpenShiftDataView::getTimeStr(std::nullopt), "");
    EXPECT_EQ(OpenShiftDataView::getDayTimeStr(std::nullopt), "");
    // This test loads no page, so the texts have to be installed by hand before they are compared.
    Messages::install();
    EXPECT_EQ(ShiftUtil::getHandoverModel(QStringLiteral("0")), Messages::text("ming_shifts"));
    EXPECT_EQ(ShiftUtil::getHandoverModel(QStringLiteral("1")), Messages::text("blind_shifts"));
    EXPECT_EQ(ShiftUtil::getHandoverModel(std::nullopt), "-");
    EXPECT_EQ(ShiftUtil::getRefundType(QStringLiteral("1")), Messages::text("order_refunded_this_shift"));
    // Type "1" has a text; "2" has none and gives an empty string, not a dash.
    EXPECT_EQ(ShiftUtil::getRefundType(QStringLiteral("2")), "");
    // The end is the first argument and is missing here, so the clock's time takes its place:
    // 07:04:09 from the start, 09:00:00 from the clock set on this line.
    clock.setNow(QDateTime(QDate(2025, 11, 3), QTime(9, 0)));
    EXPECT_EQ(ShiftUtil::getHandoverTime(std::nullopt, shiftStart()), "2025-11-03 07:04:09 ~ 2025-11-03 09:00:00");
}

TEST_F(ChangeShiftViewTest, NoShiftOpenThenOpenedThroughTheDialog)
{
    load();
    serveStatus(false);
    openPage();
    ASSERT_TRUE(harness->waitFor([&] { return OpenShiftLogic::to()->hasStatus(); }));
    harness->processEvents();
    // Both cards are part of the page and take turns being visible, so each state checks the one
    // shown and the one hidden.
    EXPECT_TRUE(harness->find(QStringLiteral("openShiftView"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("hasOpenShiftView"))->isVisible());

    // Refused: no dialog.
    gate.answer = false;
    tap("openShiftsButton");
    EXPECT_EQ(harness->find(QStringLiteral("openShiftDialog")), nullptr);

    // Granted: the dialog; closed by its icon, the page asks the server again.
    gate.answer = true;
    // Counted before the dialog opens, so that the check after it closes can ask for exactly one
    // status request more.
    const int asked = int(server.requestsTo(QString::fromLatin1(kStatusPath)).size());
    serveShifts({shopShift("S1", "早班", "06:30", "11:00")});
    tap("openShiftsButton");
    ASSERT_TRUE(shown("openShiftDialog"));
    // Two entries for two taps: the refused one was asked as well.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::shift, StaffPermissionType::shift}));
    // The new status and details must be in place before the dialog is submitted. The page asks
    // again as soon as it closes and would otherwise be told that no shift is open.
    serveStatus(true);
    serveOpenShift(openShiftDetail());
    // Submitting needs a chosen shift, and the choice is made once the shop's shifts have arrived;
    // index 0 is S1.
    ASSERT_TRUE(harness->waitFor([&] { return chosen() == 0; }));
    tap("openShiftSubmit");
    ASSERT_TRUE(gone("openShiftDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("hasOpenShiftView"))->isVisible(); }));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kStatusPath)).size(), asked + 1);
    harness->processEvents();
    // The 3 comes from notHandoverShiftNum in openShiftDetail.
    EXPECT_EQ(textOf("notHandoverShiftText"), QStringLiteral("3") + Messages::text("change_shifts_tips"));
    noWarnings();
}

TEST_F(ChangeShiftViewTest, TheHistoryOpensOnItsFirstOrTheNotHandedOverTab)
{
    load();
    openWithShift();
    tap("hasShiftHistoryButton");
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftListView");
    // No argument leaves the list on its default tab, the one for shifts handed over.
    EXPECT_TRUE(AppNavigator::instance().stack().last().arguments.isEmpty());
    AppNavigator::instance().pop();
    tap("notHandoverShiftLink");
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftListView");
    // Index 1 is the tab of shifts not handed over; the list reads it from the argument
    // currentIndex.
    EXPECT_EQ(AppNavigator::instance().stack().last().arguments.value(QStringLiteral("currentIndex")), 1);
    noWarnings();
}

TEST_F(ChangeShiftViewTest, StartingTheHandoverLooksForUnsettledOrdersFirst)
{
    load();
    openWithShift();

    // The right refused: nothing is asked.
    gate.answer = false;
    tap("beginShiftButton");
    // The gate is refused before any request goes out, so the server's log stays empty.
    EXPECT_TRUE(begins().isEmpty());
    gate.answer = true;

    // A failed check keeps the page.
    server.setReply(QString::fromLatin1(kBeginPath), FakeReply::envelope("EBP001", "失败"));
    tap("beginShiftButton");
    // The toast marks the end of the failed check. Without waiting for it, the route would be
    // compared before the answer had any chance to change it.
    ASSERT_TRUE(harness->waitFor([&] { return !toasts.toasts.empty(); }));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftView");

    // Four unsettled orders the shop lets the shift leave behind: the two-button alert; "later"
    // only closes it.
    serveBegin({{"notFinishOrderNum", 4}, {"notFinishedOrderFlag", "1"}});
    tap("beginShiftButton");
    ASSERT_TRUE(harness->waitFor([&] { return !alertText().isEmpty(); }));
    // The number in the sentence is notFinishOrderNum from the reply, here 4.
    EXPECT_EQ(alertText(), "有4个未结账订单，将不计入本班次，确认继续交班吗?");
    const Json sent = lastBody(kBeginPath);
    EXPECT_EQ(sent["shiftListId"], "SL-9");
    EXPECT_EQ(sent["handoverStartTime"], shiftStart());
    // Exact equality holds because the stage's clock stands still between the tap and this line.
    EXPECT_EQ(sent["handoverEndTime"], clock.now().toMSecsSinceEpoch()) << "an open end is now";
    snapshotIn("module/change_shift", "begin_handover_alert", "zh", "CN");
    // The banner over the card carries its bell: not an empty blue block.
    QQuickItem *bell = harness->find(QStringLiteral("newAlertBannerBell"));
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(bell->isVisible());
    EXPECT_EQ(bell->property("kind").toString(), "glyph");
    EXPECT_EQ(textOf("newAlertCancel"), Messages::text("hc_shao_back_jiao_ban"));
    tap("newAlertCancel");
    // The alert must be gone before the next round: while its text remains, the next wait for an
    // alert would be met by the old one.
    ASSERT_TRUE(harness->waitFor([&] { return alertText().isEmpty(); }));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftView");

    // The shop wants them settled first: the one-button alert.
    serveBegin({{"notFinishOrderNum", 2}, {"notFinishedOrderFlag", "0"}});
    tap("beginShiftButton");
    ASSERT_TRUE(harness->waitFor([&] { return !alertText().isEmpty(); }));
    EXPECT_EQ(alertText(), "有2个未结账订单，请处理后再交班。");
    // The cancel button is still found, just hidden, so visibility is the thing to check.
    EXPECT_FALSE(harness->find(QStringLiteral("newAlertCancel"))->isVisible()) << "one button only";
    tap("newAlertConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return alertText().isEmpty(); }));

    // None left (whatever the flag): the detail page replaces this one, with the running shift.
    serveBegin({{"notFinishOrderNum", 0}, {"notFinishedOrderFlag", "1"}});
    // The depth before the tap. If the detail page were pushed on top instead of replacing this
    // one, it would grow by one.
    const int depth = AppNavigator::instance().depth();
    tap("beginShiftButton");
    ASSERT_TRUE(harness->waitFor([&] { return AppNavigator::instance().currentRoute() == "/changeShiftMingDetail"; }));
    EXPECT_EQ(AppNavigator::instance().depth(), depth);
    const ShiftList shift = AppNavigator::instance().stack().last().arguments.value(QStringLiteral("shiftList")).value<ShiftList>();
    EXPECT_EQ(shift.shiftListId, "SL-9");
    EXPECT_EQ(shift.handoverStartTime, shiftStart());
    // The running shift is passed on without an end and without a status; the end time sent with
    // the check above is not written back into it.
    EXPECT_FALSE(shift.handoverEndTime.has_value());
    EXPECT_FALSE(shift.shiftStatus.has_value());
    // One for each tap on the begin button: the refusal, the failed check, the two alerts and the
    // direct way. The buttons inside the alerts ask for no right.
    EXPECT_EQ(gate.asked.size(), 5);
}

TEST_F(ChangeShiftViewTest, PicturesOfBothCards)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        load(lang, country);
        serveStatus(false);
        openPage();
        ASSERT_TRUE(harness->waitFor([&] { return OpenShiftLogic::to()->hasStatus(); }));
        snapshotIn("module/change_shift", "shift_page_closed", lang, country);
        // The closed card's page is taken down first, because openWithShift opens the page anew
        // with the other status.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        openWithShift();
        snapshotIn("module/change_shift", "shift_page_open", lang, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->rootObject()->setProperty("pageSource", QUrl());
        noWarnings();
    }
}

} // namespace

namespace {

TEST_F(ChangeShiftViewTest, TheHandoverExplanationClosesOnATapOutside)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        load(lang, country);
        // Shared between the running dialog and the test: the entry reports its end there, and
        // closed() below waits on it.
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(OpenShiftDialogUtils::showChangeShiftDescDialog(), outcome);
        ASSERT_TRUE(shown("changeShiftDescDialog"));
        snapshotIn("module/change_shift", "change_shift_desc_dialog", lang, country);
        // A point in window coordinates near the left edge and low down, which has to lie outside
        // the dialog's card. If the window or the card changes size, check that it still does, or
        // the click will no longer close the dialog.
        QTest::mouseClick(harness->window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 1040));
        ASSERT_TRUE(closed(outcome));
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ChangeShiftViewTest);
