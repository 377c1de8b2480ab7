#include "pub/widget/dialog/custom_date_picker_state.h"
#include "pub/widget/dialog/date_select_dialog_state.h"

#include "fake_clock.h"
#include "recording_toast_presenter.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Today is 2026-12-15 (the fake clock's start).
class DatePickers : public ::testing::Test {
protected:
    FakeClock clock;
};

TEST_F(DatePickers, RangePickerOpensOnTodayOrTheQuickRangeItsTextsEqual)
{
    CustomDatePickerState picker;
    picker.open(std::nullopt, std::nullopt, -1, std::nullopt);
    EXPECT_EQ(picker.starTimeStr(), QStringLiteral("2026-12-15 00:00:00"));
    EXPECT_EQ(picker.endTimeStr(), QStringLiteral("2026-12-15 23:59:59"));
    EXPECT_EQ(picker.dayIndex(), 0);

    // The seven-day range spans eight calendar days, today included; the caller's index counts
    // for nothing.
    picker.open(QStringLiteral("2026-12-08 00:00:00"), QStringLiteral("2026-12-15 23:59:59"), 30, std::nullopt);
    EXPECT_EQ(picker.dayIndex(), 7);
    picker.open(QStringLiteral("2026-11-15 00:00:00"), QStringLiteral("2026-12-15 23:59:59"), 0, std::nullopt);
    EXPECT_EQ(picker.dayIndex(), 30);
    picker.open(QStringLiteral("2026-12-14 00:00:00"), QStringLiteral("2026-12-14 23:59:59"), 0, std::nullopt);
    EXPECT_EQ(picker.dayIndex(), 1);
    picker.open(QStringLiteral("2026-12-14 00:00:00"), QStringLiteral("2026-12-15 23:59:59"), 0, std::nullopt);
    EXPECT_EQ(picker.dayIndex(), -1);
    // Two empty texts keep the caller's index.
    picker.open(QString(), QString(), 7, std::nullopt);
    EXPECT_EQ(picker.dayIndex(), 7);
}

TEST_F(DatePickers, QuickRangesBoxesAndTheWheel)
{
    CustomDatePickerState picker;
    picker.open(std::nullopt, std::nullopt, 0, std::nullopt);
    picker.changeData(30);
    EXPECT_EQ(picker.starTimeStr(), QStringLiteral("2026-11-15 00:00:00"));
    EXPECT_EQ(picker.endTimeStr(), QStringLiteral("2026-12-15 23:59:59"));

    // The start box opens the wheel; the end box then only closes it.
    picker.tapStartBox();
    EXPECT_TRUE(picker.showDate());
    EXPECT_TRUE(picker.showLeftDate());
    EXPECT_EQ(picker.editedTimeStr(), picker.starTimeStr());
    picker.onWheelChanged(QStringLiteral("2026-12-01 08:30"));
    EXPECT_EQ(picker.starTimeStr(), QStringLiteral("2026-12-01 08:30:00"));
    EXPECT_EQ(picker.dayIndex(), -1);
    picker.tapEndBox();
    EXPECT_FALSE(picker.showDate());
    EXPECT_FALSE(picker.showRightDate());
    picker.tapEndBox();
    EXPECT_TRUE(picker.showRightDate());
    picker.onWheelChanged(QStringLiteral("2026-12-10 18:00"));
    EXPECT_EQ(picker.endTimeStr(), QStringLiteral("2026-12-10 18:00:59"));

    // Picking back a quick range highlights it again.
    picker.tapEndBox();
    picker.tapStartBox();
    picker.onWheelChanged(QStringLiteral("2026-12-08 00:00"));
    picker.tapStartBox();
    picker.tapEndBox();
    picker.onWheelChanged(QStringLiteral("2026-12-15 23:59"));
    EXPECT_EQ(picker.dayIndex(), 7);

    // A quick range that is already selected only closes the wheel.
    picker.changeData(7);
    EXPECT_FALSE(picker.showDate());
    EXPECT_EQ(picker.starTimeStr(), QStringLiteral("2026-12-08 00:00:00"));
}

TEST_F(DatePickers, ConfirmRefusesAnEndBeforeTheStart)
{
    RecordingToastPresenter toasts;
    CustomDatePickerState picker;
    picker.open(QStringLiteral("2026-12-10 10:00:00"), QStringLiteral("2026-12-10 09:59:59"), -1, std::nullopt);
    EXPECT_FALSE(picker.confirm().has_value());
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_TRUE(toasts.toasts[0].center);

    picker.open(QStringLiteral("2026-12-10 10:00:00"), QStringLiteral("2026-12-10 10:00:00"), -1, std::nullopt);
    const auto result = picker.confirm();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->toString(), QStringLiteral("SelectDateResult{starTimeStr: 2026-12-10 10:00:00, "
                                                 "endTimeStr: 2026-12-10 10:00:00, dayIndex: -1}"));
}

TEST_F(DatePickers, DisplayFormOfTheBoxes)
{
    CustomDatePickerState picker;
    EXPECT_EQ(picker.dateTrasformDate(QStringLiteral("2026-12-10 10:00:00")), QStringLiteral("2026/12/10 10:00"));
    EXPECT_EQ(picker.dateTrasformDate(QStringLiteral("2026-12")), QStringLiteral("2026/12"));
    EXPECT_EQ(picker.dateTrasformDate(QString()), QString());
    picker.open(std::nullopt, std::nullopt, 0, DateType::yymmdd);
    EXPECT_EQ(picker.dateTrasformDate(QStringLiteral("2026-12-10 10:00:00")), QStringLiteral("2026/12/10"));
    // Dates only: the wheel reports the time of day it was given, which stays.
    picker.tapStartBox();
    picker.onWheelChanged(QStringLiteral("2026-12-03 00:00"));
    EXPECT_EQ(picker.starTimeStr(), QStringLiteral("2026-12-03 00:00:00"));
}

TEST_F(DatePickers, WheelDialogOpensOnTheGivenDateOrToday)
{
    DateSelectDialogState dialog;
    dialog.setDateInfo(QStringLiteral("1990-02-15"));
    EXPECT_EQ(dialog.yearList().first(), QStringLiteral("1900"));
    EXPECT_EQ(dialog.yearList().last(), QStringLiteral("2026"));
    EXPECT_EQ(dialog.yearList().value(dialog.yearIndex()), QStringLiteral("1990"));
    EXPECT_EQ(dialog.monthIndex(), 1);
    EXPECT_EQ(dialog.dayIndex(), 14);
    EXPECT_EQ(dialog.dayList().size(), 28);
    EXPECT_EQ(dialog.result(), QStringLiteral("1990-02-15"));

    dialog.setDateInfo(QString());
    EXPECT_EQ(dialog.result(), QStringLiteral("2026-12-15"));
    // A year after this one opens the year wheel at 1900.
    dialog.setDateInfo(QStringLiteral("2031-05-09"));
    EXPECT_EQ(dialog.result(), QStringLiteral("1900-05-09"));
    // Not a date: today.
    dialog.setDateInfo(QStringLiteral("1990-2-5"));
    EXPECT_EQ(dialog.result(), QStringLiteral("2026-12-15"));
}

TEST_F(DatePickers, TheDayFollowsTheMonth)
{
    EXPECT_EQ(DateSelectDialogState::daysInMonth(2000, 2), 29);
    EXPECT_EQ(DateSelectDialogState::daysInMonth(2024, 2), 29);
    EXPECT_EQ(DateSelectDialogState::daysInMonth(1900, 2), 28);
    EXPECT_EQ(DateSelectDialogState::daysInMonth(2023, 2), 28);

    DateSelectDialogState dialog;
    dialog.setDateInfo(QStringLiteral("2023-01-31"));
    dialog.setMonthIndex(3); // April
    EXPECT_EQ(dialog.dayList().size(), 30);
    EXPECT_EQ(dialog.result(), QStringLiteral("2023-04-30"));
    dialog.setDateInfo(QStringLiteral("2024-02-29"));
    dialog.setYearIndex(2023 - 1900);
    EXPECT_EQ(dialog.result(), QStringLiteral("2023-02-28"));

    dialog.setDateInfo(QStringLiteral("2024-03-05"));
    EXPECT_EQ(dialog.result(), QStringLiteral("2024-03-05"));
    dialog.setMonthIndex(9);
    dialog.setDayIndex(9);
    EXPECT_EQ(dialog.result(), QStringLiteral("2024-10-10"));
}

TEST_F(DatePickers, TheWheelsMoveOneStepFromTheStoredIndex)
{
    DateSelectDialogState dialog;
    dialog.setDateInfo(QStringLiteral("2024-03-05"));
    // Same item: nothing to do.
    EXPECT_EQ(dialog.manageDayScroll(4), -1);
    // A fling from day 5 to day 9: the index takes 9 and the wheel is sent to day 6.
    EXPECT_EQ(dialog.manageDayScroll(8), 5);
    EXPECT_EQ(dialog.dayIndex(), 8);
    // That jump runs the rule again.
    EXPECT_EQ(dialog.manageDayScroll(5), 7);
    EXPECT_EQ(dialog.dayIndex(), 5);
    EXPECT_EQ(dialog.manageMounthScroll(1), 1);
    EXPECT_EQ(dialog.monthIndex(), 1);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(DatePickers);
