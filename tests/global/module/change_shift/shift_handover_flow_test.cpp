// A cashier's shift in the program's own root view, through the program's wiring with only the
// merchant server, the printer and the clock faked: opening a shift, its figures, the handover
// and its detail page, handing over, the history with its reprint and detail; and a payment road
// that finds no open shift.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "module/change_shift/change_shift_list_logic.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/manager/user_info_manager.h"
#include "utils/common_utils.h"

namespace {

// Walks the shift pages by tapping the real root view, with each server answer scripted just ahead
// of the tap that leads to its request. The fixture starts with no open shift; the first case
// switches the status to open halfway, then follows one shift from opening to its detail in the
// history. The clock stands still unless a case moves it, which lets the handover's end time be
// compared to the millisecond. The second case skips the pages and awaits the shift check
// directly.
const char *kFlowStatusPath = "report/tessaryReport/v1/queryOpenShiftStatus";
const char *kFlowOpenListPath = "report/tessaryReport/v1/queryOpenShiftList";

// A local time turned into milliseconds. The page has to turn it back into the same local time, so
// the expected 07:04:09 does not depend on the machine's time zone.
qint64 flowShiftStart() { return QDateTime(QDate(2026, 12, 28), QTime(7, 4, 9)).toMSecsSinceEpoch(); }

struct ShiftHandoverFlowTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"shift", "openCashier", "shiftRecordReprint", "shiftRecordDetailQuery"});
        clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(9, 30)));
        // Opening, handing over and printing have no reply of their own here, so they get this
        // plain success without a detail.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply("shop/shopManage/v1/queryShopShift",
                        FakeReply::envelope("00", "ok", {{"rows", {{{"shiftId", "S1"}, {"shiftName", "早班"},
                                                                    {"startTime", "06:30"}, {"endTime", "11:00"}}}}}));
        serveStatus(false);
    }
    // The detail is a bare true or false, not an object. Calling this again changes what status
    // queries answer from then on, which is how the case moves from no shift to an open one.
    void serveStatus(bool open)
    {
        server.setReply(kFlowStatusPath, FakeReply::envelope("00", "ok", {{"detail", open}}));
    }
    // Takes the full path and wraps the value as "detail". The paged history is scripted without
    // it, because its reply carries "rows" and "total" at the top level.
    void serve(const char *path, TableJson detail)
    {
        server.setReply(QString::fromLatin1(path), FakeReply::envelope("00", "ok", {{"detail", std::move(detail)}}));
    }
    bool seen(const char *name) { return until([&] { return onScreen(QString::fromLatin1(name)) != nullptr; }); }
    // Counts everything captured for the path so far, so an expected 1 also fails when one tap
    // sends its request twice.
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
};

TEST_F(ShiftHandoverFlowTest, ACashierOpensHandsOverAndLooksBack)
{
    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/changeShiftView"));
    ASSERT_TRUE(seen("openShiftsButton"));
    settle();

    // Opening the shift through the dialog.
    ASSERT_TRUE(tap(QStringLiteral("openShiftsButton")));
    ASSERT_TRUE(seen("shiftButton_0"));
    // The first shift becomes chosen without a tap. The submit has to wait for that, or it could
    // be tapped with no shift selected.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("shiftButton_0"))->property("chosen").toBool(); }));
    // Status and open list both change before the submit, because the page needs them to show the
    // new shift once it is open.
    serveStatus(true);
    serve(kFlowOpenListPath, {{"createUser", "staff-7"}, {"createUserName", "王小明"}, {"handoverStartTime", flowShiftStart()},
                          {"notHandoverShiftNum", 0}, {"shiftListId", "SL-9"}, {"finishOrderNum", 3}});
    ASSERT_TRUE(tap(QStringLiteral("openShiftSubmit")));
    ASSERT_TRUE(seen("beginShiftButton"));
    EXPECT_EQ(requests("report/tessaryReport/v1/openShift"), 1);
    settle();
    EXPECT_EQ(onScreen(QStringLiteral("openShiftStart"))->property("value").toString(), "07:04:09");

    // Beginning the handover: nothing unsettled, the detail page with the figures.
    serve("report/tessaryReport/v1/beginHandoverShift", {{"notFinishOrderNum", 0}, {"notFinishedOrderFlag", "1"}});
    serve("report/tessaryReport/v1/queryHandoverShiftList",
          {{"handoverShiftList", {{"shiftName", "早班"}, {"createUserName", "王小明"}, {"handoverModel", "0"},
                                  {"handoverStartTime", flowShiftStart()}}}});
    // Amounts are in hundredths: 9000 has to appear on the page as 90.00.
    serve("report/tessaryReport/v1/collectionStatistics",
          {{"collectionStatisticsList", {{{"paymentName", "现金"}, {"num", 3}, {"collectionAmount", 9000}}}},
           {"handoverShiftList", {{"totalAmount", 9000}, {"cashAmount", 9000}, {"pettyCash", 0}, {"handoverCashAmount", 9000}}}});
    // Read before the tap, yet equal to the end the page takes, because the fake clock stays at
    // 09:30:00 until it is advanced.
    const qint64 end = clock.now().toMSecsSinceEpoch();
    ASSERT_TRUE(tap(QStringLiteral("beginShiftButton")));
    ASSERT_TRUE(seen("handoverButton"));
    // The button can be on screen before the figures have arrived, so the amount is waited for
    // separately.
    ASSERT_TRUE(until([&] { return shownText("collectionSummary").contains(QStringLiteral("90.00")); }));
    settle();
    EXPECT_EQ(shownText("shiftTitleValue_0"), "早班");
    for (const char *path : {"report/tessaryReport/v1/payStatistics", "report/tessaryReport/v1/couponStatistics"})
        EXPECT_EQ(TableJson::parse(server.requestsTo(QString::fromLatin1(path)).last().bodyText().toStdString())["handoverEndTime"],
                  end)
            << path;

    // Handing over lands on the history.
    server.setReply("report/tessaryReport/v1/pageHandoverShiftList",
                    FakeReply::envelope("00", "ok",
                                        {{"rows", {{{"shiftListId", "SL-9"}, {"shiftName", "早班"}, {"shiftStatus", "1"},
                                                    {"createUserName", "王小明"}, {"handoverStartTime", flowShiftStart()},
                                                    {"handoverEndTime", end}, {"totalAmount", 9000}}}},
                                         {"total", 1}}));
    // The cashier counts the drawer for a while: the shift handed over still ends where the figures
    // confirmed end.
    clock.advance(95000);
    ASSERT_TRUE(tap(QStringLiteral("handoverButton")));
    ASSERT_TRUE(seen("newAlertConfirm"));
    // The handover is sent only after this second tap, in the confirm dialog.
    ASSERT_TRUE(tap(QStringLiteral("newAlertConfirm")));
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/changeShiftListView"); }));
    EXPECT_EQ(requests("report/tessaryReport/v1/handoverShift"), 1);
    // The clock now reads 09:31:35, 95 seconds on, but the end sent must still be 09:30:00. It is
    // expected as a string here, while the statistics requests above carry it as a number.
    EXPECT_EQ(TableJson::parse(server.requestsTo(QStringLiteral("report/tessaryReport/v1/handoverShift")).last().bodyText().toStdString())
                  ["handoverEndTime"],
              QString::number(end).toStdString());
    ASSERT_TRUE(seen("shiftListReprint_0"));
    settle();

    // The ticket again, then the detail of the shift handed over.
    ASSERT_TRUE(tap(QStringLiteral("shiftListReprint_0")));
    ASSERT_TRUE(until([&] { return requests("report/tessaryReport/v1/printHandoverShift") == 1; }));
    ASSERT_TRUE(tap(QStringLiteral("shiftListDetail_0")));
    ASSERT_TRUE(seen("reprintShiftButton"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/changeShiftMingDetail");
    // A shift already handed over can be printed again but must not offer the handover a second
    // time.
    EXPECT_EQ(onScreen(QStringLiteral("handoverButton")), nullptr);
    noWarnings();
}

TEST_F(ShiftHandoverFlowTest, APaymentRoadWithoutAShiftOffersTheDialog)
{
    ShopBusiConfigDto config;
    config.handoverShiftFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    loadRoot();
    // Shared ownership keeps the result alive if an assertion ends the case while the coroutine is
    // still suspended. The optional tells "not answered yet" apart from an answer of false.
    auto answer = std::make_shared<std::optional<bool>>();
    // The pointer is passed as a parameter, which is copied into the coroutine's frame. A capture
    // would live in the temporary lambda, which is gone once this statement ends, and would dangle
    // after the first suspension.
    [](std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<> { *out = co_await CommonUtils::isOpenShift(); }(answer);
    ASSERT_TRUE(until([&] { return answer->has_value(); }));
    EXPECT_FALSE(**answer);
    // Nothing has been tapped in the dialog, so the answer above came without waiting for the
    // cashier to open a shift.
    ASSERT_TRUE(seen("openShiftSubmit"));
    noWarnings();
}

} // namespace
