// The open-shift dialog as a payment road opens it, on the shift feature's own stage, against the
// fake merchant server: which shift is preselected at which time, what the opening sends, the
// drawer, the gate, a shift not chosen, a double tap, a failed opening and the close icon.
#include "shift_stage_fixture.h"

#include "counter_devices.h"
#include "module/change_shift/open_shift_dialog_logic.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/printer/printer_manager.h"
#include "shared_process.h"

using namespace shift_stage;

namespace {

// Drives the dialog through the shared stage and reads back what it posted. openings() queries the
// server's record on each call, so its size grows through a case unless clearRequests() is called;
// the counts below rely on that.
struct OpenShiftDialogTest : ShiftStageTest {
    void typePettyCash(const QString &text) { typeKeys("openShiftPettyCash", text); }
    QList<CapturedRequest> openings() const { return server.requestsTo(QString::fromLatin1(kOpenShiftPath)); }
};

// Each row sets the clock, serves its shifts and opens a fresh dialog; expected is an index into
// the served rows, with -1 for none. Among several shifts one is preselected only if it alone
// covers the minute, both ends included. At 11:00 the morning shift ends and the noon shift
// starts, so both cover it and the answer is -1; at 14:59 only index 1 is left.
TEST_F(OpenShiftDialogTest, PreselectsTheOneShiftThatCoversTheMinute)
{
    const auto morning = shopShift("S1", "早班", "06:30", "11:00");
    const auto noon = shopShift("S2", "午班", "11:00", "15:30");
    const auto night = shopShift("S3", "夜班", "22:00", "02:00");
    const auto day = shopShift("S4", "白班", "09:00", "17:00");
    struct Case {
        const char *what;
        std::vector<nlohmann::ordered_json> rows;
        int hour, minute;
        int expected;
    };
    // A single shift is taken whatever the time: 00:00 to 00:01 is still chosen at 20:00. The
    // night shift ends at 02:00, which is earlier in the day than 23:30, so it does not count as
    // covering, and the day shift ended at 17:00: none. A row without times covers 00:00 alone, so
    // at 12:00 the day shift at index 1 has no rival.
    const Case cases[] = {
        {"both cover 11:00: none", {morning, noon}, 11, 0, -1},
        {"only the second covers 14:59", {morning, noon}, 14, 59, 1},
        {"a single shift at any time", {shopShift("S5", "全天", "00:00", "00:01")}, 20, 0, 0},
        {"a shift past midnight never qualifies", {night, day}, 23, 30, -1},
        {"inclusive start", {night, day}, 9, 0, 1},
        {"inclusive end", {night, day}, 17, 0, 1},
        {"a missing time reads as 0", {{{"shiftId", "S6"}, {"shiftName", "无时间"}}, day}, 12, 0, 1},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Time and rows both have to be in place before the dialog opens, because the preselection
        // is worked out from the two together.
        at(c.hour, c.minute);
        serveShifts(c.rows);
        openDialog(int(c.rows.size()));
        // A fatal assertion inside a helper only leaves that helper, so the case has to check for
        // one itself before it goes on.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(chosen(), c.expected);
        tap("openShiftClose");
        // The next round opens a dialog of the same name; waiting here keeps it from finding the
        // old one.
        ASSERT_TRUE(gone("openShiftDialog"));
    }
    noWarnings();
}

// Follows an opening from the typed text to the posted body. Amounts are typed in yuan and sent in
// fen as whole numbers: 37.5 becomes 3750, 0.01 becomes 1, and an empty field becomes 0 and not
// null.
TEST_F(OpenShiftDialogTest, OpeningSendsTheChosenShiftAndThePettyCashInFen)
{
    ShopBusiConfigDto config;
    config.handoverModel = QStringLiteral("0");
    config.handoverType = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    const std::pair<const char *, qint64> amounts[] = {{"37.5", 3750}, {"", 0}, {"0.01", 1}, {"100", 10000}};
    load();
    for (const auto &[typed, fen] : amounts) {
        SCOPED_TRACE(typed);
        // Without this the second round would count the first round's request too, and the check
        // for exactly one opening would fail.
        server.clearRequests();
        serveShifts({shopShift("S1", "早班", "06:30", "11:00")});
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(OpenShiftDialogUtils::showOpenShiftDialog(), outcome);
        // Submitting with no shift chosen sends nothing, so the case waits for the preselection
        // first. The clock need not be set, since a single shift is chosen at any time.
        ASSERT_TRUE(harness->waitFor([&] { return chosen() == 0; }));
        typePettyCash(QString::fromLatin1(typed));
        tap("openShiftSubmit");
        ASSERT_TRUE(closed(outcome));
        EXPECT_FALSE(outcome->value.has_value());
        ASSERT_EQ(openings().size(), 1);
        const Json body = lastBody(kOpenShiftPath);
        // The keys are collected in the order of the body and compared as a list, so a moved key
        // fails as well as a missing or an extra one.
        QStringList keys;
        for (auto it = body.begin(); it != body.end(); ++it)
            keys << QString::fromStdString(it.key());
        EXPECT_EQ(keys, (QStringList{"shiftId", "shiftName", "startTime", "endTime", "handoverModel", "handoverType",
                                     "pettyCash", "totalAmount", "cashAmount", "handoverCashAmount", "cashierId"}));
        EXPECT_EQ(body["shiftId"], "S1");
        EXPECT_EQ(body["startTime"], "06:30");
        EXPECT_EQ(body["handoverModel"], "0");
        EXPECT_EQ(body["handoverType"], "1");
        EXPECT_EQ(body["pettyCash"], fen);
        // The key list above contains totalAmount, so null here means that the amount is sent as
        // null and not left out.
        EXPECT_TRUE(body["totalAmount"].is_null());
        EXPECT_EQ(gate.asked.last(), StaffPermissionType::shift);
    }
    noWarnings();
}

// Calls the filter directly, without a dialog. It gets the old and the new text and returns what
// the field should hold: a stray character is dropped while the rest of the edit stays, so "12a"
// gives "12". A trailing point has to survive, as in "1.", or no decimals could ever be typed
// after it.
TEST_F(OpenShiftDialogTest, ThePettyCashFieldKeepsAnAmountOfTwoDecimals)
{
    OpenShiftDialogLogic logic;
    const struct {
        const char *old, *typed, *kept;
    } edits[] = {{"", "12a", "12"}, {"12.3", "12.34", "12.34"}, {"12.34", "12.345", "12.34"}, {"1", "1.-", "1."}};
    for (const auto &e : edits)
        EXPECT_EQ(logic.filterAmount(QString::fromLatin1(e.old), QString::fromLatin1(e.typed)), QString::fromLatin1(e.kept))
            << e.typed;
    EXPECT_EQ(OpenShiftDialogLogic::pettyCashFen(QStringLiteral(".")), 0) << "a lone point is no amount";
}

// A sink on the loopback plays the shop's receipt printer, so its connections show how often the
// drawer was addressed. Two openings run under the same shop settings and differ only in the petty
// cash; a single connection at the end belongs to the second.
TEST_F(OpenShiftDialogTest, TheShopsDrawerOpensForPettyCashOnly)
{
    PrinterSink sink;
    // The printer entry below is built from the sink, so the sink has to be listening before that.
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.capture();
    PrinterManager::instance().resetPrinterList({sinkReceiptPrinter(sink, QStringLiteral("d1"))});
    ShopBusiConfigDto config;
    config.autoCashBoxFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    serveShifts({shopShift("S1", "早班", "06:30", "11:00")});
    load();

    // No petty cash: the drawer stays shut.
    openDialog(1);
    tap("openShiftSubmit");
    ASSERT_TRUE(gone("openShiftDialog"));
    ASSERT_EQ(openings().size(), 1);

    openDialog(1);
    typePettyCash(QStringLiteral("37.5"));
    tap("openShiftSubmit");
    ASSERT_TRUE(gone("openShiftDialog"));
    // The bytes that count as opening the drawer. They are searched for within the stream, so
    // other printer bytes before or after them do not matter.
    const QByteArray pulse("\x1b\x70\x30\x33\x30", 5);
    // The order of the two conditions matters: connection 0 may be read only once there is one.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return sink.connectionCount() > 0 && sink.connectionBytes(0).contains(pulse); }));
    EXPECT_EQ(sink.connectionCount(), 1) << "only the opening with petty cash opened the drawer";
    EXPECT_TRUE(sink.connectionBytes(0).contains(pulse));
    // The printer list belongs to a process-wide manager, while the sink ends with this case.
    // Emptying the list keeps later cases in the same process from printing to it.
    PrinterManager::instance().resetPrinterList({});
}

// Covers two reasons for sending nothing, which look different to the user: without shifts the
// dialog explains itself in place and by a toast, while a refused right adds no toast of its own.
// In both the dialog stays open.
TEST_F(OpenShiftDialogTest, NothingIsSentWithoutTheRightOrAShift)
{
    load();
    // The shop has no shift definitions, as rows left out or as an empty list: no label, no
    // buttons; the dialog says why nothing can be opened and what to do, and so does opening.
    for (const auto &reply : {FakeReply::envelope("00", "ok"), FakeReply::envelope("00", "ok", {{"rows", nlohmann::ordered_json::array()}})}) {
        server.setReply(QString::fromLatin1(kShopShiftPath), reply);
        openDialog(0);
        // An empty list looks the same before and after the reply, so the case waits for the flag
        // that the shifts were answered before it looks at the notice.
        ASSERT_TRUE(harness->waitFor([&] { return logic()->property("shiftsAnswered").toBool(); }));
        harness->processEvents();
        EXPECT_FALSE(harness->find(QStringLiteral("openShiftSelectLabel"))->isVisible());
        QQuickItem *notice = harness->find(QStringLiteral("openShiftNoShifts"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->property("text").toString(), Messages::text("open_shift_no_shifts_tips"));
        tap("openShiftSubmit");
        EXPECT_EQ(toastTexts().last(), Messages::text("open_shift_no_shifts_tips"));
        EXPECT_TRUE(openings().isEmpty());
        tap("openShiftClose");
        ASSERT_TRUE(gone("openShiftDialog"));
    }
    // The loop above has left toasts behind, so the refused opening is measured by the count not
    // growing.
    const qsizetype toldBefore = toastTexts().size();

    // A shift but the right refused: no toast, no request.
    serveShifts({shopShift("S1", "早班", "06:30", "11:00"), shopShift("S2", "午班", "11:00", "15:30")});
    // At 11:00 both shifts cover the minute and none is preselected, so the choice of index 1
    // below can only come from the tap.
    at(11, 0);
    openDialog(2);
    tap("shiftButton_1");
    EXPECT_EQ(chosen(), 1);
    // Refused only now, with a shift already chosen, so the missing right is the one thing left
    // that can stop the opening.
    gate.answer = false;
    EXPECT_FALSE(harness->find(QStringLiteral("openShiftNoShifts"))->isVisible());
    tap("openShiftSubmit");
    EXPECT_EQ(toastTexts().size(), toldBefore);
    EXPECT_TRUE(openings().isEmpty());
    EXPECT_NE(harness->find(QStringLiteral("openShiftDialog")), nullptr);
    noWarnings();
}

// The failing reply makes one case cover both halves of the submit guard: it must hold off a
// second tap while a request is under way, and it must be released after a failure, or the dialog
// could never be submitted again.
TEST_F(OpenShiftDialogTest, ADoubleTapSendsOneOpeningAndAFailedOneCanBeRetried)
{
    serveShifts({shopShift("S1", "早班", "06:30", "11:00")});
    server.setReply(QString::fromLatin1(kOpenShiftPath), FakeReply::envelope("EBP001", "开班失败"));
    load();
    openDialog(1);
    auto *submit = harness->find(QStringLiteral("openShiftSubmit"));
    ASSERT_NE(submit, nullptr);
    ASSERT_TRUE(harness->click(submit));
    // Clicked straight after the first, without waiting for the reply, so that it can land while
    // the first opening is still being sent.
    ASSERT_TRUE(harness->click(submit));
    ASSERT_TRUE(harness->waitFor([&] { return !logic()->property("isSubmitting").toBool(); }));
    EXPECT_EQ(openings().size(), 1);
    EXPECT_NE(harness->find(QStringLiteral("openShiftDialog")), nullptr) << "a failed opening keeps the dialog";

    // Only the reply changes; the same dialog is submitted again. The total of 2 below is the
    // failed opening plus this one.
    server.setReply(QString::fromLatin1(kOpenShiftPath), FakeReply::envelope("00", "ok"));
    tap("openShiftSubmit");
    ASSERT_TRUE(gone("openShiftDialog"));
    EXPECT_EQ(openings().size(), 2);
    noWarnings();
}

TEST_F(OpenShiftDialogTest, PicturesOfTheDialog)
{
    serveShifts({shopShift("S1", "早班 Morning", "06:30", "11:00"), shopShift("S2", "午班 Noon", "11:00", "15:30"),
                 shopShift("S3", "一个很长很长的晚班名字 A long evening shift", "15:30", "22:00")});
    // At noon only the second of the three shifts covers the time, so the picture shows one chosen
    // button beside two that are not. The long third name shows how a button copes with more text
    // than usual.
    at(12, 0);
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        load(lang, country);
        openDialog(3);
        typePettyCash(QStringLiteral("200"));
        snapshotIn("module/change_shift", "open_shift_dialog", lang, country);
        tap("openShiftClose");
        ASSERT_TRUE(gone("openShiftDialog"));
        noWarnings();
    }
}

// The reply carries no rows at all, so the picture shows the notice in place of the shift buttons.
// With nothing to preselect, the clock plays no part here.
TEST_F(OpenShiftDialogTest, PicturesOfTheDialogWithoutShifts)
{
    server.setReply(QString::fromLatin1(kShopShiftPath), FakeReply::envelope("00", "ok"));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"de", "DE"}}) {
        load(lang, country);
        openDialog(0);
        snapshotIn("module/change_shift", "open_shift_dialog_no_shifts", lang, country);
        tap("openShiftClose");
        ASSERT_TRUE(gone("openShiftDialog"));
        noWarnings();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OpenShiftDialogTest);
