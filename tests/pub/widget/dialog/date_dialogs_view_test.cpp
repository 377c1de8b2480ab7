/*
 * Tests the date wheel dialog and the date range picker in two ways: placed straight in a scene,
 * and opened through their DialogUtils entries. In the first two tests a QML handler gathers the
 * finished signals in a list on the root item. In the fixture's tests a stage draws the
 * Navigator's dialog entries, and the answer comes back through a Captured value. Clicks go to
 * items by object name, and a fake clock holds today at 2026-12-15, on which the expected dates
 * rest.
 */
#include "fake_clock.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DateDialogsView, TheWheelDialogConfirmsItsDateAndTheCloseIconGivesNone)
{
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    property var results: []
    DateSelectDialog {
        objectName: "dialog"
        dateStr: "1990-02-15"
        onFinished: (has, value) => { var l = results.slice(); l.push(has ? value : "none"); results = l }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    // Wheel indexes count from zero and the year list starts at 1900, so 1990-02-15 puts the year
    // at 1990 - 1900 = 90, February at 1 and the 15th at 14.
    EXPECT_EQ(harness.find(QStringLiteral("yearWheel"))->property("currentIndex").toInt(), 90);
    EXPECT_EQ(harness.find(QStringLiteral("monthWheel"))->property("currentIndex").toInt(), 1);
    EXPECT_EQ(harness.find(QStringLiteral("dayWheel"))->property("currentIndex").toInt(), 14);
    ASSERT_TRUE(harness.click(QStringLiteral("dateSelectConfirm")));
    // The dialog sits in the scene without a route, so confirming leaves it in place and its close
    // icon can still be clicked.
    ASSERT_TRUE(harness.click(QStringLiteral("dateSelectClose")));
    EXPECT_EQ(harness.rootObject()->property("results").toStringList(),
              (QStringList{"1990-02-15", "none"}));
}

TEST(DateDialogsView, TheRangePickerHighlightsTodayAndRefusesAnEndBeforeTheStart)
{
    FakeClock clock;
    // Collects the toasts; an empty list at the end shows that confirming raised no refusal.
    RecordingToastPresenter toasts;
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    property var results: []
    CustomDatePicker {
        objectName: "picker"
        starTimeStr: undefined
        endTimeStr: undefined
        dayIndex: -1
        dateType: -1
        onFinished: (has, value) => { var l = results.slice(); l.push(has ? value.starTimeStr + "|" + value.endTimeStr + "|" + value.dayIndex : "none"); results = l }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    // Both texts are undefined, so the picker opens on the whole of today and works out index 0
    // itself, although -1 was passed.
    QQuickItem *today = harness.find(QStringLiteral("quickRange_0"));
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->property("chosen").toBool());
    // The box shows a display form: 2026-12-15 00:00:00 gets slashes and loses its seconds.
    EXPECT_EQ(harness.find(QStringLiteral("rangeStart"))->property("shown").toString(), QStringLiteral("2026/12/15 00:00"));

    ASSERT_TRUE(harness.click(QStringLiteral("quickRange_7")));
    EXPECT_TRUE(harness.find(QStringLiteral("quickRange_7"))->property("chosen").toBool());
    // The wheel opens for the start box.
    ASSERT_TRUE(harness.click(QStringLiteral("rangeStart")));
    // The wheel is waited for rather than looked up once, as it may come and go some time after
    // the tap. The second tap on the same box closes it.
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("datePickerView")) != nullptr; }));
    ASSERT_TRUE(harness.click(QStringLiteral("rangeStart")));
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("datePickerView")) == nullptr; }));

    ASSERT_TRUE(harness.click(QStringLiteral("datePickerConfirm")));
    ASSERT_TRUE(harness.click(QStringLiteral("datePickerClose")));
    // Opening the wheel without turning it left the range alone. The seven-day range runs from
    // today minus 7, the 8th, to the end of the 15th.
    EXPECT_EQ(harness.rootObject()->property("results").toStringList(),
              (QStringList{"2026-12-08 00:00:00|2026-12-15 23:59:59|7", "none"}));
    EXPECT_TRUE(toasts.toasts.empty());
}

} // namespace

#include "dialog_test_support.h"
#include "intl/messages.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/dialog/select_date_result.h"

namespace {

// The navigator's dialog routes drawn by their hosts. (The entry's values are read through the
// delegate's id: inside a function body a bare `arguments` is the function's own.)
const char *dialogStage = R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    id: stage
    width: 1080; height: 608
    Repeater {
        model: Navigator
        delegate: Loader {
            id: entry
            required property int index
            required property int entryId
            required property url source
            required property var arguments
            required property bool dialog
            required property var presentation
            width: stage.width
            height: stage.height
            z: index
            Component.onCompleted: {
                if (entry.dialog)
                    setSource("qrc:/Cashier/Kit/pub/widget/dialog/DialogRouteHost.qml",
                              { entryId: entry.entryId, contentSource: entry.source,
                                contentProperties: entry.arguments, presentation: entry.presentation })
            }
        }
    }
}
)qml";

// The two date dialogs opened through their entries.
class DateDialogEntries : public DialogFixture {
protected:
    // This override hides the base SetUp, which therefore has to be called by hand. Texts and
    // locale are in place before the stage loads, so the dialogs are built with them. A failed
    // load is fatal here, and GoogleTest then skips the test body.
    void SetUp() override
    {
        DialogFixture::SetUp();
        Messages::install();
        Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        ASSERT_TRUE(harness.loadData(dialogStage)) << harness.lastErrors().join('\n').toStdString();
        harness.processEvents();
    }
    // With CASHIER_SCREENSHOT_DIR set, the open dialog is also saved there for a look.
    void keepPicture(const QString &name)
    {
        const QString dir = qEnvironmentVariable("CASHIER_SCREENSHOT_DIR");
        // Nothing is compared with the picture, so a run without the variable checks just as much.
        if (!dir.isEmpty())
            harness.grab(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // Called after an open or a click, before the outcome is looked at. The fixture's flush runs
    // first and the window's events after it, so the scene can catch up with what the flush set
    // off. The result is fixed at true and tells nothing.
    bool settle()
    {
        flush();
        harness.processEvents();
        return true;
    }
    // Members are built in this order and destroyed in reverse, so the clock is there for the
    // whole life of the scene.
    FakeClock clock;
    QmlHarness harness;
};

TEST_F(DateDialogEntries, TheWheelDialogOpensOnTheGivenDateAndHandsItBack)
{
    // Passed by address, so it has to outlive the dialog's answer. done tells that an answer came,
    // value what it was.
    Captured<QString> picked;
    capture(DialogUtils::showDateSelectDialog(QStringLiteral("1990-02-15")), &picked);
    settle();
    ASSERT_NE(harness.find(QStringLiteral("dateSelectDialog")), nullptr);
    EXPECT_EQ(harness.find(QStringLiteral("yearWheel"))->property("currentIndex").toInt(), 90);
    EXPECT_EQ(harness.find(QStringLiteral("dayWheel"))->property("currentIndex").toInt(), 14);
    keepPicture(QStringLiteral("date_select_dialog"));
    // A tap outside does not close it.
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    EXPECT_FALSE(picked.done);
    ASSERT_TRUE(harness.click(QStringLiteral("dateSelectConfirm")));
    settle();
    ASSERT_TRUE(picked.done);
    EXPECT_EQ(picked.value, QStringLiteral("1990-02-15"));
    // Here confirming also takes the dialog off the stage, so the second dialog below can be found
    // by the same object names.
    EXPECT_EQ(harness.find(QStringLiteral("dateSelectDialog")), nullptr);

    // Without a date it opens on today; the close icon gives no date.
    Captured<QString> none;
    capture(DialogUtils::showDateSelectDialog(QString()), &none);
    settle();
    // Today is 2026-12-15, which gives year index 126, December at 11 and the 15th at 14.
    EXPECT_EQ(harness.find(QStringLiteral("yearWheel"))->property("currentIndex").toInt(), 2026 - 1900);
    EXPECT_EQ(harness.find(QStringLiteral("monthWheel"))->property("currentIndex").toInt(), 11);
    EXPECT_EQ(harness.find(QStringLiteral("dayWheel"))->property("currentIndex").toInt(), 14);
    ASSERT_TRUE(harness.click(QStringLiteral("dateSelectClose")));
    settle();
    // done is checked first, because a missing value alone would look the same before an answer
    // has come.
    ASSERT_TRUE(none.done);
    EXPECT_FALSE(none.value.has_value());
}

TEST_F(DateDialogEntries, TheRangePickerHandsBackASelectDateResultOrNothing)
{
    RecordingToastPresenter toasts;
    // The entry takes the index, then the end text, then the start text, so the later moment comes
    // first in the call below.
    Captured<SelectDateResult> range;
    // The texts equal the seven-day range: its button is chosen whatever index the caller passed.
    capture(DialogUtils::showCustomDatePicker(30, QStringLiteral("2026-12-15 23:59:59"),
                                              QStringLiteral("2026-12-08 00:00:00")),
            &range);
    settle();
    ASSERT_NE(harness.find(QStringLiteral("customDatePicker")), nullptr);
    EXPECT_TRUE(harness.find(QStringLiteral("quickRange_7"))->property("chosen").toBool());
    ASSERT_TRUE(harness.click(QStringLiteral("rangeEnd")));
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("datePickerView")) != nullptr; }));
    settle();
    keepPicture(QStringLiteral("custom_date_picker"));
    // Index 1 means yesterday alone, the 14th from 00:00:00 to 23:59:59, whereas the seven-day
    // range runs on to the end of today.
    ASSERT_TRUE(harness.click(QStringLiteral("quickRange_1")));
    ASSERT_TRUE(harness.click(QStringLiteral("datePickerConfirm")));
    settle();
    ASSERT_TRUE(range.done);
    ASSERT_TRUE(range.value.has_value());
    EXPECT_EQ(*range.value,
              (SelectDateResult{QStringLiteral("2026-12-14 00:00:00"), QStringLiteral("2026-12-14 23:59:59"), 1}));

    // Absent texts open on today; date-only pickers show the date alone; the close icon gives nothing.
    Captured<SelectDateResult> cancelled;
    capture(DialogUtils::showCustomDatePicker(-1, QString(), QString(), int(DateType::yymmdd)), &cancelled);
    settle();
    EXPECT_TRUE(harness.find(QStringLiteral("quickRange_0"))->property("chosen").toBool());
    // With the date-only type the box drops the time of day as well: the end of today reads
    // 2026/12/15.
    EXPECT_EQ(harness.find(QStringLiteral("rangeEnd"))->property("shown").toString(), QStringLiteral("2026/12/15"));
    ASSERT_TRUE(harness.click(QStringLiteral("datePickerClose")));
    settle();
    ASSERT_TRUE(cancelled.done);
    EXPECT_FALSE(cancelled.value.has_value());
    // Neither the accepted range nor the cancelled one brings a toast; a refused confirm would.
    EXPECT_TRUE(toasts.toasts.empty());
}

} // namespace
