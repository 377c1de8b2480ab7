// The order records' date range dialog through its entry: the quick ranges, the boxes and the
// picker, the business-date form, the confirm check, and its pictures.
#include "dialog_stage_fixture.h"
#include "module/order_detail/order_detail_dialogs.h"

#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_select_date_state.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/common_utils.h"

#include <QSignalSpy>

namespace {

// Each case opens the dialog through its real entry, taps in the scene and compares two ranges:
// the dialog state's, which follows the taps, and the controller's, which may change only on
// confirm.
struct OrderSelectDateDialogTest : FeatureStageTest {
    OrderSelectDateDialogTest() : FeatureStageTest("order_detail") {}
    OrderDetailMainLogic *logic = nullptr;
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        logic = OrderDetailMainLogic::to();
        // Confirming reloads the order list, so an empty one is ready to answer it.
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/listCashierOrder"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array()}, {"total", 0}}));
    }
    // The entry runs on while the case taps, so its outcome sits in a shared pointer that both
    // hold; closed(out) later waits on it.
    std::shared_ptr<EntryOutcome> open(int dateType)
    {
        auto out = std::make_shared<EntryOutcome>();
        OrderDetailDialogs::SelectDateInputs inputs;
        inputs.dateType = dateType;
        runVoidEntry(DialogUtils::open(OrderDetailDialogs::selectDate, std::move(inputs)), out);
        EXPECT_TRUE(shown("orderSelectDateDialog"));
        return out;
    }
    // Looked up anew at each call, because every opening has its own state; a pointer kept from an
    // earlier dialog would be stale. Null when no dialog is shown.
    OrderSelectDateState *state() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("orderSelectDateDialog"));
        return dialog ? dialog->findChild<OrderSelectDateState *>() : nullptr;
    }
    // Counts days backwards: 0 is today, 1 yesterday.
    static QString day(int back) { return CommonUtils::getDayStrByStep(back); }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// Today's range opens on "form_today"; "form_yesterday" twice changes the range once; a wider
// range than any quick one highlights none; the controller keeps its range until confirm.
TEST_F(OrderSelectDateDialogTest, QuickRangesAndConfirm)
{
    load();
    auto out = open(DateType::yymmddhhmmss);
    ASSERT_NE(state(), nullptr);
    EXPECT_EQ(state()->dayIndex(), 0);
    // Attached after opening, so only changes caused by the taps are counted, and bound to this
    // dialog's state alone.
    QSignalSpy changes(state(), &OrderSelectDateState::changed);
    tap("form_yesterday");
    EXPECT_EQ(state()->starTimeStr(), day(1) + QStringLiteral(" 00:00:00"));
    EXPECT_EQ(state()->endTimeStr(), day(1) + QStringLiteral(" 23:59:59"));
    // The box shows slashes and no seconds, while the state keeps dashes and full seconds.
    EXPECT_EQ(textOf("orderSelectDateStartText"), QString(day(1)).replace(u'-', u'/') + QStringLiteral(" 00:00"));
    const int afterFirst = int(changes.size());
    const QString start = state()->starTimeStr();
    tap("form_yesterday");
    EXPECT_EQ(state()->starTimeStr(), start);
    EXPECT_EQ(state()->dayIndex(), 1);
    // One signal is allowed for hiding the picker; a second would mean the range was set again.
    EXPECT_LE(int(changes.size()) - afterFirst, 1) << "the second tap only hides the picker";
    EXPECT_EQ(logic->starTimeStr(), day(0) + QStringLiteral(" 00:00:00")) << "nothing reaches the list before confirm";

    tap("form_30day");
    // Thirty days back up to the end of today.
    EXPECT_EQ(state()->starTimeStr(), day(30) + QStringLiteral(" 00:00:00"));
    EXPECT_EQ(state()->endTimeStr(), day(0) + QStringLiteral(" 23:59:59"));
    tap("orderSelectDateConfirm");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(logic->starTimeStr(), day(30) + QStringLiteral(" 00:00:00"));
    ASSERT_TRUE(server.waitForRequests(1));

    // Yesterday's start to today's end covers two days and matches no quick range, so the index is
    // -1.
    logic->setStarAndEndTime(day(1) + QStringLiteral(" 00:00:00"), day(0) + QStringLiteral(" 23:59:59"));
    out = open(DateType::yymmddhhmmss);
    EXPECT_EQ(state()->dayIndex(), -1);
    tap("orderSelectDateClose");
    ASSERT_TRUE(closed(out));
    // Closing without confirm leaves the controller's range as it was.
    EXPECT_EQ(logic->starTimeStr(), day(1) + QStringLiteral(" 00:00:00"));
    noWarnings();
}

// The picker edits the box it was opened from (":00" on the start, ":59" on the end); an end
// before the start is refused with a toast and the dialog stays; the business-date form shows
// dates only, on three wheels.
TEST_F(OrderSelectDateDialogTest, PickerBoxesAndTheBusinessDateForm)
{
    load();
    auto out = open(DateType::yymmddhhmmss);
    tap("orderSelectDateStart");
    ASSERT_TRUE(shown("datePickerView"));
    EXPECT_TRUE(state()->showLeftDate());
    // The picked value is handed straight to the state, without turning the wheels. The end is
    // still today's, so the range now equals the 30-day one and its index lights up.
    state()->picked(day(30) + QStringLiteral(" 00:00"));
    EXPECT_EQ(state()->dayIndex(), 30);
    tap("orderSelectDateEnd");
    EXPECT_FALSE(state()->showDate()) << "a tap on a box while the picker is open closes it";
    // The tap before only closed the picker, so a second one is needed to open it for the end box.
    tap("orderSelectDateEnd");
    EXPECT_TRUE(state()->showRightDate());
    // One day before the start picked above, which makes the range run backwards for the confirm
    // check.
    state()->picked(day(31) + QStringLiteral(" 23:58"));
    EXPECT_EQ(state()->endTimeStr(), day(31) + QStringLiteral(" 23:58:59"));
    tap("orderSelectDateConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("endTimeCannotBeEarlierThanBeginTime")});
    EXPECT_FALSE(out->done);
    // Picking leaves the picker open, so the first tap closes it and the second opens it on the
    // start box for the pictures.
    tap("orderSelectDateEnd");
    tap("orderSelectDateStart");
    // The scene has to come to rest first, or the pictures could differ between runs.
    ASSERT_TRUE(harness->settleScene());
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        snapshotIn("module/order_detail", "order_select_date_dialog", language, country);
    }
    tap("orderSelectDateClose");
    ASSERT_TRUE(closed(out));

    out = open(DateType::yymmdd);
    EXPECT_EQ(textOf("orderSelectDateStartText"), QString(day(0)).replace(u'-', u'/'));
    tap("orderSelectDateEnd");
    ASSERT_TRUE(shown("datePickerView"));
    QQuickItem *picker = harness->find(QStringLiteral("datePickerView"));
    EXPECT_EQ(picker->property("pickerState").value<QObject *>()->property("columns").toList().size(), 3);
    state()->picked(day(0) + QStringLiteral(" 00:00"));
    // The end gets its ":59" in this form too, even though the box shows only the date.
    EXPECT_EQ(state()->endTimeStr(), day(0) + QStringLiteral(" 00:00:59"));
    tap("orderSelectDateClose");
    ASSERT_TRUE(closed(out));
    noWarnings();
}

} // namespace
