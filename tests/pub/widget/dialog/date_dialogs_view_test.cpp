#include "fake_clock.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"

#include <gtest/gtest.h>

namespace {

TEST(DateDialogsView, TheWheelDialogConfirmsItsDateAndTheCloseIconGivesNone)
{
    FakeClock clock;
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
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
    EXPECT_EQ(harness.find(QStringLiteral("yearWheel"))->property("currentIndex").toInt(), 90);
    EXPECT_EQ(harness.find(QStringLiteral("monthWheel"))->property("currentIndex").toInt(), 1);
    EXPECT_EQ(harness.find(QStringLiteral("dayWheel"))->property("currentIndex").toInt(), 14);
    ASSERT_TRUE(harness.click(QStringLiteral("dateSelectConfirm")));
    ASSERT_TRUE(harness.click(QStringLiteral("dateSelectClose")));
    EXPECT_EQ(harness.rootObject()->property("results").toStringList(),
              (QStringList{"1990-02-15", "none"}));
}

TEST(DateDialogsView, TheRangePickerHighlightsTodayAndRefusesAnEndBeforeTheStart)
{
    FakeClock clock;
    RecordingToastPresenter toasts;
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
Item {
    width: 1080; height: 608
    property var results: []
    CustomDatePicker {
        objectName: "picker"
        onFinished: (has, value) => { var l = results.slice(); l.push(has ? value.starTimeStr + "|" + value.endTimeStr + "|" + value.dayIndex : "none"); results = l }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QQuickItem *today = harness.find(QStringLiteral("quickRange_0"));
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->property("chosen").toBool());
    EXPECT_EQ(harness.find(QStringLiteral("rangeStart"))->property("shown").toString(), QStringLiteral("2026/12/15 00:00"));

    ASSERT_TRUE(harness.click(QStringLiteral("quickRange_7")));
    EXPECT_TRUE(harness.find(QStringLiteral("quickRange_7"))->property("chosen").toBool());
    // The wheel opens for the start box.
    ASSERT_TRUE(harness.click(QStringLiteral("rangeStart")));
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("datePickerView")) != nullptr; }));
    ASSERT_TRUE(harness.click(QStringLiteral("rangeStart")));
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("datePickerView")) == nullptr; }));

    ASSERT_TRUE(harness.click(QStringLiteral("datePickerConfirm")));
    ASSERT_TRUE(harness.click(QStringLiteral("datePickerClose")));
    EXPECT_EQ(harness.rootObject()->property("results").toStringList(),
              (QStringList{"2026-12-08 00:00:00|2026-12-15 23:59:59|7", "none"}));
    EXPECT_TRUE(toasts.toasts.empty());
}

} // namespace
