/*
 * Tests the date picker view in a real scene: how its wheels stand, turn and report, and how it
 * looks. Turning a wheel moves a position in a DateSelectLogic, which recomposes the text that the
 * picker then reports through picked. The picker looks for that controller in the shared
 * ControllerRegistry: finding none, it makes its own and later takes it away, while one put there
 * for a route is shared and goes with its route. The last tests compare pictures of the range
 * picker's wheels and the release-time wheel in two languages.
 */
#include "fake_clock.h"
#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/date_picker_view_state.h"
#include "pub/widget/dialog/date_select_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace {

// A picker in a loader, so that a test can take it away; `reports` collects what it reported.
const QByteArray pickerStage = R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    id: stage
    width: 1080; height: 608
    color: "#F4F5F7"
    property var reports: []
    property bool shown: true
    property int dateType: DateType.yymmddhhmmss
    Loader {
        objectName: "pickerLoader"
        anchors.centerIn: parent
        active: stage.shown
        sourceComponent: DatePickerView {
            dateTime: "2024-02-29 08:05:00"
            dateType: stage.dateType
            onPicked: (moment) => { var l = stage.reports.slice(); l.push(moment); stage.reports = l }
        }
    }
}
)qml";

// Gives null once the view is gone, or when its pickerState is not a DatePickerViewState, so
// callers check the result before using it.
DatePickerViewState *stateOf(QmlHarness &harness)
{
    QQuickItem *view = harness.find(QStringLiteral("datePickerView"));
    return view ? qobject_cast<DatePickerViewState *>(view->property("pickerState").value<QObject *>()) : nullptr;
}

// The stage's handler appends, so the list is in report order and last() is the newest.
QStringList reports(QmlHarness &harness) { return harness.rootObject()->property("reports").toStringList(); }

TEST(DatePickerViewFlow, APickerOnItsOwnControllerTurnsReportsAndLeavesNoneBehind)
{
    FakeClock clock;
    const QString type = QString::fromLatin1(DateSelectLogic::typeName);
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(pickerStage)) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.settleScene());
    DatePickerViewState *state = stateOf(harness);
    ASSERT_NE(state, nullptr);
    // Nothing was registered before the scene loaded, so the picker had to make the controller
    // itself; the registry now holds it under the type name.
    EXPECT_TRUE(state->ownsLogic());
    EXPECT_TRUE(ControllerRegistry::instance().contains(type));

    // The wheels stand on the start text; equal wheels of 35-unit items in a box 250 high.
    QQuickItem *view = harness.find(QStringLiteral("datePickerView"));
    EXPECT_DOUBLE_EQ(view->height(), ScreenScale::instance().w(250));
    QList<QQuickItem *> wheels;
    for (const char *name : {"picker_year", "picker_month", "picker_day", "picker_hour", "picker_minute"})
        wheels << harness.find(QString::fromLatin1(name));
    for (QQuickItem *wheel : wheels) {
        ASSERT_NE(wheel, nullptr);
        EXPECT_DOUBLE_EQ(wheel->width(), view->width() / 5);
        // The item height is worked out from the wheel's height and its number of visible items,
        // and has to come to 35 scaled units.
        EXPECT_NEAR(wheel->height() / wheel->property("visibleItemCount").toInt(), ScreenScale::instance().w(35), 0.01);
    }
    // The year list starts at 2010, so 2024 stands at 14. Month and day are one less than their
    // numbers, 1 for February and 28 for the 29th, while hours and minutes start at 0 and equal
    // their index.
    const QList<int> at{2024 - 2010, 1, 28, 8, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(wheels[i]->property("currentIndex").toInt(), at[i]) << i;

    // 2024 -> 2023 with February 29: after the next turn the day wheel has 28 days, on the 28th.
    wheels[0]->setProperty("currentIndex", 2023 - 2010);
    // The year turn only schedules the rebuild of the day list. Advancing by 0 runs what is due on
    // the next turn without moving the time; until then the list still has 29 days.
    clock.advance(0);
    ASSERT_TRUE(harness.settleScene());
    EXPECT_EQ(wheels[2]->property("count").toInt(), 28);
    EXPECT_EQ(wheels[2]->property("currentIndex").toInt(), 27);
    EXPECT_EQ(reports(harness).last(), QStringLiteral("2023-02-28 08:05"));
    // A fling of the minute wheel ends one-step short.
    wheels[4]->setProperty("currentIndex", 9);
    ASSERT_TRUE(harness.settleScene());
    // A wheel may move one step from its stored position. From 5 to 9, the position takes 9 and
    // the wheel is sent to 6; that jump runs the rule again and sends it to 8, then to 7. From 8
    // to 7 is a single step, so it rests there.
    EXPECT_EQ(wheels[4]->property("currentIndex").toInt(), 7);
    EXPECT_EQ(reports(harness).last(), QStringLiteral("2023-02-28 08:07"));

    harness.rootObject()->setProperty("shown", false);
    ASSERT_TRUE(harness.settleScene());
    EXPECT_EQ(harness.find(QStringLiteral("datePickerView")), nullptr);
    // The picker made this controller, so it also had to leave the registry with the picker.
    EXPECT_FALSE(ControllerRegistry::instance().contains(type));
}

TEST(DatePickerViewFlow, APickerUsesTheBindingsControllerAndIgnoresTurnsOnceItIsReleased)
{
    FakeClock clock;
    DateSelectLogic::registerType();
    const QString type = QString::fromLatin1(DateSelectLogic::typeName);
    // Stands for a page's route as the owner of the controller; the release further down has to
    // use the same number.
    const int route = 41;
    ASSERT_TRUE(ControllerRegistry::instance().put(type, QString(), route));
    DateSelectLogic *bound = DateSelectLogic::to();

    QmlHarness harness;
    // Set before the load, so the picker is created with the date-only type instead of the stage's
    // default.
    harness.setInitialProperties({{QStringLiteral("dateType"), int(DateType::yymmdd)}});
    ASSERT_TRUE(harness.loadData(pickerStage)) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.settleScene());
    DatePickerViewState *state = stateOf(harness);
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->ownsLogic());
    // The picker took the registered controller, so the test and the view look at one shared
    // state.
    EXPECT_EQ(state->logic(), bound);
    // Date only: three wheels; the reported text keeps hour and minute.
    EXPECT_NE(harness.find(QStringLiteral("picker_day")), nullptr);
    EXPECT_EQ(harness.find(QStringLiteral("picker_hour")), nullptr);
    harness.find(QStringLiteral("picker_day"))->setProperty("currentIndex", 27);
    ASSERT_TRUE(harness.settleScene());
    // The whole list is compared: opening the picker reported nothing, and the one-step turn from
    // the 29th to the 28th reported once.
    EXPECT_EQ(reports(harness), QStringList{QStringLiteral("2024-02-28 08:05")});
    EXPECT_EQ(bound->selectedText(), QStringLiteral("2024-02-28 08:05"));

    // The page goes while the picker is open: further turns do nothing.
    ControllerRegistry::instance().releaseOwner(route);
    ASSERT_TRUE(harness.settleScene());
    // The view is still in the scene, so its state can be asked; it now answers null for the
    // released controller.
    EXPECT_EQ(state->logic(), nullptr);
    harness.find(QStringLiteral("picker_day"))->setProperty("currentIndex", 20);
    ASSERT_TRUE(harness.settleScene());
    EXPECT_EQ(reports(harness), QStringList{QStringLiteral("2024-02-28 08:05")});
    harness.rootObject()->setProperty("shown", false);
    ASSERT_TRUE(harness.settleScene());
    EXPECT_FALSE(ControllerRegistry::instance().contains(type));
}

// ---- pictures, 1920 x 1080, in each complete language ----------------------------------------

class DatePickerLooks : public ::testing::TestWithParam<std::pair<const char *, const char *>> {
protected:
    // Runs before a test loads its scene, so the texts are in the tested language from the start.
    // The scale is given the same width as the window, since sizes taken from ScreenScale follow
    // that width.
    void SetUp() override
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(GetParam().first),
                                                    QString::fromLatin1(GetParam().second));
        MessagesController::instance().addEngine(&harness.engine());
        harness.setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
    }
    // Builds one picture name for each language, for example dialog/release_time_wheel_zh_CN.png,
    // so another language needs pictures of its own.
    QString picture(const char *name) const
    {
        return QStringLiteral("dialog/%1_%2_%3.png")
            .arg(QString::fromLatin1(name), QString::fromLatin1(GetParam().first), QString::fromLatin1(GetParam().second));
    }
    // Fixed at 10:00, which makes 11:00 the earliest moment, one hour ahead, in the release-time
    // test.
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0))};
    QmlHarness harness;
};

// The range picker with its wheels open on the start of the range.
TEST_P(DatePickerLooks, TheRangePickersWheels)
{
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    color: "#80000000"
    CustomDatePicker { anchors.centerIn: parent; starTimeStr: "2024-02-29 08:05:00"; endTimeStr: "2024-03-01 23:59:59"; dayIndex: -1; dateType: -1 }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.click(QStringLiteral("rangeStart")));
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("datePickerView")) != nullptr; }));
    // The wheel's existence is not enough for a picture: the scene has to come to rest before it
    // is grabbed.
    ASSERT_TRUE(harness.settleScene());
    EXPECT_TRUE(Screenshot::compare(harness.grab(), picture("custom_date_picker_wheels"), 0.01));
}

// The release-time wheel: this year and the next, nothing before one hour from now.
TEST_P(DatePickerLooks, TheReleaseTimeWheel)
{
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    color: "#80000000"
    DatePickerView {
        anchors.centerIn: parent
        dateTime: "2026-12-15 11:00:00"
        columnPattern: "yyyy年-M月-d日    EEE,H时"
        firstYear: 2026
        lastYear: 2027
        earliest: "2026-12-15 11:00:00"
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    ASSERT_TRUE(harness.settleScene());
    QQuickItem *year = harness.find(QStringLiteral("picker_year"));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->property("count").toInt(), 2);
    // The chosen year is 2026 and the earliest moment lies in December, so that is the one month
    // left. On the 15th the hours run from 11 to 23, which makes 13.
    EXPECT_EQ(harness.find(QStringLiteral("picker_month"))->property("count").toInt(), 1);
    EXPECT_EQ(harness.find(QStringLiteral("picker_hour"))->property("count").toInt(), 13);
    EXPECT_TRUE(Screenshot::compare(harness.grab(), picture("release_time_wheel"), 0.01));
}

// The last argument names the cases zhCN and enUS. The parts are joined without a separator
// because GoogleTest asks for plain alphanumeric names.
INSTANTIATE_TEST_SUITE_P(Languages, DatePickerLooks,
                         ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}),
                         [](const auto &info) { return std::string(info.param.first) + info.param.second; });

} // namespace
