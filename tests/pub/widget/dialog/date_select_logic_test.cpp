#include "fake_clock.h"
#include "pub/widget/dialog/date_picker_view_state.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/dialog/wheel_scroll_controller.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QLocale>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// What the five wheels stand on, as "year-month-day hour:minute" of their entries.
QString entries(const DateSelectLogic &logic)
{
    return logic.yearList().value(logic.yearPosition()) + QLatin1Char('-') + logic.monthList().value(logic.monthPosition())
        + QLatin1Char('-') + logic.dayList().value(logic.dayPosition()) + QLatin1Char(' ')
        + logic.hourList().value(logic.hourPosition()) + QLatin1Char(':')
        + logic.minuteList().value(logic.minutePosition());
}

class DateSelectLogicTest : public ::testing::Test {
protected:
    void SetUp() override { logic.onInit(); }
    void startFrom(const QString &text)
    {
        logic.setSelectedText(text);
        logic.setDateInfo();
    }
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0))};
    DateSelectLogic logic;
};

struct StartCase {
    const char *text;
    const char *wheels;   // entries under the wheels after the start
    const char *selected; // the selected text
    int days;             // entries of the day list
};

TEST_F(DateSelectLogicTest, StartTextsPutTheWheelsOnTheirEntries)
{
    const StartCase cases[] = {
        {"2024-02-29 08:05:00", "2024-2-29 8:5", "2024-02-29 08:05", 29},
        {"2026-12-15 23:59:59", "2026-12-15 23:59", "2026-12-15 23:59", 31},
        // Before the first year the year wheel keeps its position; the other parts are read.
        {"2009-06-01 00:00:00", "2010-6-1 0:0", "2010-06-01 00:00", 30},
    };
    for (const StartCase &c : cases) {
        DateSelectLogic fresh;
        fresh.setSelectedText(QString::fromLatin1(c.text));
        fresh.setDateInfo();
        EXPECT_EQ(entries(fresh), QString::fromLatin1(c.wheels)) << c.text;
        EXPECT_EQ(fresh.selectedText(), QString::fromLatin1(c.selected)) << c.text;
        EXPECT_EQ(fresh.dayList().size(), c.days) << c.text;
        EXPECT_EQ(fresh.yearList().first(), QStringLiteral("2010"));
        EXPECT_EQ(fresh.yearList().last(), QStringLiteral("2026"));
        EXPECT_EQ(fresh.minuteList().size(), 60);
        EXPECT_EQ(fresh.hourList().size(), 24);
        EXPECT_EQ(fresh.monthList().size(), 12);
        // The wheels are made anew on their entries.
        EXPECT_EQ(fresh.dayController()->initialItem(), fresh.dayPosition()) << c.text;
        EXPECT_EQ(fresh.minuteController()->initialItem(), fresh.minutePosition()) << c.text;
    }
}

TEST_F(DateSelectLogicTest, AShortTextRebuildsTheListsAndKeepsThePositions)
{
    startFrom(QStringLiteral("2024-02-29 08:05:00"));
    startFrom(QStringLiteral("2021-07-01"));
    EXPECT_EQ(entries(logic), QStringLiteral("2024-2-29 8:5"));
    EXPECT_EQ(logic.selectedText(), QStringLiteral("2024-02-29 08:05"));
    EXPECT_EQ(logic.yearList().size(), 17);

    // Nothing to start from: the start values.
    DateSelectLogic fresh;
    fresh.setDateInfo();
    EXPECT_EQ(entries(fresh), QStringLiteral("2010-2-1 0:0"));
    EXPECT_EQ(fresh.selectedText(), QStringLiteral("2010-02-01 00:00"));
}

TEST_F(DateSelectLogicTest, TheDayListFollowsTheYearOnTheNextTurnAndTheMonthAfterTenMilliseconds)
{
    startFrom(QStringLiteral("2024-02-29 08:05:00"));
    // 2024 -> 2023 with February 29 chosen: 28 days, the 28th.
    logic.setYearPosition(2023 - 2010);
    EXPECT_EQ(logic.dayList().size(), 29);
    clock.advance(0);
    EXPECT_EQ(logic.dayList().size(), 28);
    EXPECT_EQ(entries(logic), QStringLiteral("2023-2-28 8:5"));
    EXPECT_EQ(logic.selectedText(), QStringLiteral("2023-02-28 08:05"));

    clock.advance(0);
    // March, then April within one quiet time: one rebuild after 10 ms, for April.
    int updates = 0;
    QObject::connect(&logic, &DateSelectLogic::updated, [&] { ++updates; });
    logic.setMonthPosition(2);
    clock.advance(5);
    logic.setMonthPosition(3);
    clock.advance(9);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(logic.dayList().size(), 28);
    clock.advance(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(logic.dayList().size(), 30);
    EXPECT_EQ(logic.selectedText(), QStringLiteral("2023-04-28 08:05"));

    // Hour, minute and day changes recompose the text on the next turn.
    logic.setMinutePosition(30);
    logic.setHourPosition(23);
    EXPECT_EQ(logic.selectedText(), QStringLiteral("2023-04-28 08:05"));
    clock.advance(0);
    EXPECT_EQ(logic.selectedText(), QStringLiteral("2023-04-28 23:30"));
}

TEST_F(DateSelectLogicTest, EachWheelMovesOneStepFromItsStoredPosition)
{
    startFrom(QStringLiteral("2024-02-10 00:00:00"));
    // A fast fling from 0 to 5 in one notification ends with the wheel and the position on 3.
    logic.minuteController()->jumpToItem(5);
    EXPECT_EQ(logic.minuteController()->selectedItem(), 3);
    EXPECT_EQ(logic.minutePosition(), 3);
    // A slow drag onto the next item stays there; one back the same.
    logic.minuteController()->jumpToItem(4);
    EXPECT_EQ(logic.minutePosition(), 4);
    logic.minuteController()->jumpToItem(3);
    EXPECT_EQ(logic.minutePosition(), 3);

    // The same rule on every wheel, through the picker's entry: the position and the text follow
    // the item the wheel ends on at once.
    const std::tuple<DateSelectLogic::Wheel, int, int> turns[] = {
        {DateSelectLogic::year, 14 + 4, 14 + 2}, // from 2024 far down: ends between
        {DateSelectLogic::month, 0, 0},
        {DateSelectLogic::day, 12, 11},
        {DateSelectLogic::hour, 2, 1},
    };
    for (const auto &[wheel, item, endsOn] : turns) {
        EXPECT_EQ(logic.selectItem(wheel, item), endsOn) << int(wheel);
        EXPECT_EQ(logic.positionOf(wheel), endsOn) << int(wheel);
    }
    EXPECT_EQ(logic.selectedText(), QStringLiteral("2026-01-12 01:03"));
    EXPECT_EQ(logic.selectItem(7, 0), -1);
}

TEST_F(DateSelectLogicTest, ClosingReleasesTheWheelsAndStopsTheObservers)
{
    startFrom(QStringLiteral("2024-02-29 08:05:00"));
    logic.onClose();
    EXPECT_EQ(logic.yearController(), nullptr);
    EXPECT_EQ(logic.minuteController(), nullptr);
    logic.setYearPosition(0);
    clock.advance(20);
    EXPECT_EQ(logic.dayList().size(), 29);
    EXPECT_EQ(logic.selectItem(DateSelectLogic::minute, 2), -1);
}

TEST(DateSelectLogicRegistry, ABindingAndAPickerShareOneControllerAndAPickerReleasesOnlyItsOwn)
{
    FakeClock clock;
    DateSelectLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(DateSelectLogic::typeName);
    EXPECT_EQ(DateSelectLogic::to(), nullptr);

    {
        DatePickerViewState own;
        own.start(QStringLiteral("2024-02-29 08:05:00"), DateType::yymmddhhmmss);
        EXPECT_TRUE(own.ownsLogic());
        ASSERT_NE(own.logic(), nullptr);
        EXPECT_EQ(own.logic(), DateSelectLogic::to());
        EXPECT_EQ(own.picked(), QStringLiteral("2024-02-29 08:05"));
    }
    EXPECT_FALSE(registry.contains(type));

    // A page whose binding makes the controller: the picker takes that one.
    Routers::add(Routes::route("/datePickerBoundPage", "DatePickerBoundPage",
                               Routes::binding("DatePickerBoundPageBinding", {Routes::c<DateSelectLogic>()})));
    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/"));
    const int route = navigator.push(QStringLiteral("/datePickerBoundPage"));
    DateSelectLogic *bound = DateSelectLogic::to();
    ASSERT_NE(bound, nullptr);
    {
        DatePickerViewState picker;
        picker.start(QStringLiteral("2024-02-29 08:05:00"), DateType::yymmdd);
        EXPECT_FALSE(picker.ownsLogic());
        EXPECT_EQ(picker.logic(), bound);
        // Date only: three wheels, the text still carries hour and minute.
        EXPECT_EQ(picker.columns().size(), 3);
        EXPECT_EQ(picker.turn(2, 27), 27);
        EXPECT_EQ(picker.picked(), QStringLiteral("2024-02-28 08:05"));
        EXPECT_EQ(bound->selectedText(), QStringLiteral("2024-02-28 08:05"));
    }
    EXPECT_EQ(DateSelectLogic::to(), bound);

    // The route goes while a picker is open: its turns are ignored.
    DatePickerViewState open;
    open.start(QStringLiteral("2024-02-29 08:05:00"), DateType::yymmddhhmmss);
    navigator.remove(route);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registry.contains(type));
    EXPECT_EQ(open.logic(), nullptr);
    EXPECT_EQ(open.turn(4, 10), -1);
    EXPECT_EQ(open.picked(), QStringLiteral("2024-02-29 08:05"));
}

// ---- the release-time wheel ----------------------------------------------------------------

QStringList itemsOf(const DatePickerViewState &state, int column)
{
    return state.columns().value(column).toMap().value(QStringLiteral("items")).toStringList();
}

int indexOf(const DatePickerViewState &state, int column)
{
    return state.columns().value(column).toMap().value(QStringLiteral("index")).toInt();
}

TEST(DatePickerPattern, ThePatternsColumnsOfferNothingBeforeTheEarliestMoment)
{
    FakeClock clock(QDateTime(QDate(2026, 12, 15), QTime(10, 35, 0)));
    DatePickerViewState state;
    state.setWeekdayLocale(QLocale(QLocale::Chinese, QLocale::China));
    state.setColumnPattern(QStringLiteral("yyyy年-M月-d日    EEE,H时"));
    state.setFirstYear(2026);
    state.setLastYear(2027);
    state.setEarliest(QStringLiteral("2026-12-15 11:00:00"));
    // A start before the earliest moment stands on it.
    state.start(QStringLiteral("2026-12-01 05:00:00"), DateType::yymmddhhmmss);
    EXPECT_EQ(state.ownsLogic(), false);
    EXPECT_EQ(DateSelectLogic::to(), nullptr);
    ASSERT_EQ(state.columns().size(), 4);
    EXPECT_EQ(itemsOf(state, 0), (QStringList{"2026年", "2027年"}));
    EXPECT_EQ(itemsOf(state, 1), QStringList{"12月"});
    EXPECT_EQ(itemsOf(state, 2).first(), QStringLiteral("15日    周二"));
    EXPECT_EQ(itemsOf(state, 2).last(), QStringLiteral("31日    周四"));
    EXPECT_EQ(itemsOf(state, 3).first(), QStringLiteral("11时"));
    EXPECT_EQ(itemsOf(state, 3).size(), 13);
    EXPECT_EQ(state.picked(), QStringLiteral("2026-12-15 11:00"));

    // The next year offers every month, day and hour.
    EXPECT_EQ(state.turn(0, 1), 1);
    EXPECT_EQ(itemsOf(state, 1).size(), 12);
    EXPECT_EQ(indexOf(state, 1), 11);
    EXPECT_EQ(state.turn(1, 1), 1);
    EXPECT_EQ(itemsOf(state, 2).size(), 28);
    EXPECT_EQ(itemsOf(state, 2).at(14), QStringLiteral("15日    周一"));
    EXPECT_EQ(state.turn(3, 0), 0);
    EXPECT_EQ(itemsOf(state, 3).first(), QStringLiteral("0时"));
    EXPECT_EQ(state.picked(), QStringLiteral("2027-02-15 00:00"));
    // Back to this year: the earliest month, day and hour again.
    EXPECT_EQ(state.turn(0, 0), 0);
    EXPECT_EQ(state.picked(), QStringLiteral("2026-12-15 11:00"));
    EXPECT_EQ(state.turn(2, 1), 1);
    EXPECT_EQ(itemsOf(state, 3).size(), 24);
    EXPECT_EQ(state.picked(), QStringLiteral("2026-12-16 11:00"));

    // The weekday follows the interface language; the captions stay the pattern's.
    DatePickerViewState english;
    english.setWeekdayLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    english.setColumnPattern(QStringLiteral("yyyy年-M月-d日    EEE,H时"));
    english.setEarliest(QStringLiteral("2026-12-15 11:00:00"));
    english.setLastYear(2027);
    english.start(QStringLiteral("2026-12-20 18:00:00"), DateType::yymmddhhmmss);
    EXPECT_EQ(itemsOf(english, 2).at(indexOf(english, 2)), QStringLiteral("20日    Sun"));
    EXPECT_EQ(itemsOf(english, 3).at(indexOf(english, 3)), QStringLiteral("18时"));
    EXPECT_EQ(english.picked(), QStringLiteral("2026-12-20 18:00"));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(DateSelectLogicTest);
