/*
 * Loads small QML scenes holding the three keypads and checks them in two ways. The first test
 * clicks keys by object name or sends physical key presses, then reads the effect back from the
 * text controllers, from counters on the scene's root and from the recorded toasts. Its steps
 * build on each other, since text left in a field by one block is the starting point of a later
 * one. The second test draws the same keypads empty, once per language, and compares each picture
 * with a stored reference.
 */
#include "pub/widget/text_editing_controller.h"

#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"

#include <gtest/gtest.h>

namespace {

// The keypads drawn: on-screen keys and a physical keyboard edit the caller's field.
TEST(NumericKeypadsView, KeysAndPhysicalKeysEditTheCallersField)
{
    RecordingToastPresenter toasts;
    QmlHarness harness;
    // Both limited pads raise the same overLimits counter, so the counts expected below add up
    // across pads. The controllers sit outside the pads and are exposed as aliases, which lets the
    // test read the text without going through a keypad.
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 800; height: 400
    property alias amount: amount
    property alias search: search
    property int overLimits: 0
    property int confirms: 0
    TextEditingController { id: amount }
    TextEditingController { id: search }
    CustomNumericKeyboard {
        objectName: "amountPad"
        width: 240; height: 240
        textController: amount
        isDecimal: true
        maxValue: 100
        onOverLimit: overLimits++
    }
    CustomNumericConfirmKeyboard {
        objectName: "confirmPad"
        x: 300; width: 320; height: 240
        textController: search
        maxValue: 500
        emptyHint: "hint"
        onOverLimit: overLimits++
        onConfirm: confirms++
    }
    CustomNumKeyboardDialog {
        objectName: "digitPad"
        y: 250; width: 240; height: 140
        property string typed: ""
        onDigit: (d) => typed += d
        onDeletePressed: typed = typed.slice(0, -1)
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QObject *root = harness.rootObject();
    auto *amount = root->property("amount").value<TextEditingController *>();
    auto *search = root->property("search").value<TextEditingController *>();

    for (const char *k : {"numKey_1", "numKey_0", "numKey_0", "numKey_.", "numKey_5"})
        ASSERT_TRUE(harness.click(QString::fromLatin1(k))) << k;
    // The point is accepted because "100." is still worth 100, but the 5 would make 100.5, above
    // the maximum of 100. That key is dropped, the text stays as it was and one over-limit signal
    // is counted.
    EXPECT_EQ(amount->text(), QStringLiteral("100."));
    EXPECT_EQ(root->property("overLimits").toInt(), 1);
    ASSERT_TRUE(harness.click(QStringLiteral("numKey_delete")));
    EXPECT_EQ(amount->text(), QStringLiteral("100"));

    // The pad that was shown last holds the keyboard focus.
    QQuickItem *confirmPad = harness.find(QStringLiteral("confirmPad"));
    confirmPad->forceActiveFocus();
    harness.pressKey(Qt::Key_6);
    harness.pressKey(Qt::Key_0);
    EXPECT_EQ(search->text(), QStringLiteral("60"));
    ASSERT_TRUE(harness.click(QStringLiteral("confirmPadKey_00")));
    // The double-zero key is taken whole or not at all: 6000 exceeds 500, so not even one zero is
    // added.
    EXPECT_EQ(search->text(), QStringLiteral("60"));
    EXPECT_EQ(root->property("overLimits").toInt(), 2);
    harness.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(search->text(), QStringLiteral("6"));
    ASSERT_TRUE(harness.click(QStringLiteral("confirmPadKey_clear")));
    ASSERT_TRUE(harness.click(QStringLiteral("confirmPadKey_queRen")));
    // With the field just cleared, confirming shows the empty hint instead of emitting confirm.
    // The exact list match also proves that the two over-limit refusals above put up no toast.
    EXPECT_EQ(root->property("confirms").toInt(), 0);
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("hint")});
    ASSERT_TRUE(harness.click(QStringLiteral("confirmPadKey_5")));
    ASSERT_TRUE(harness.click(QStringLiteral("confirmPadKey_queRen")));
    EXPECT_EQ(root->property("confirms").toInt(), 1);

    QQuickItem *amountPad = harness.find(QStringLiteral("amountPad"));
    amountPad->forceActiveFocus();
    harness.pressKey(Qt::Key_Backspace);
    harness.pressKey(Qt::Key_Backspace);
    // Focus has moved back to the first pad, whose field still held "100", so two backspaces leave
    // "1".
    EXPECT_EQ(amount->text(), QStringLiteral("1"));

    for (const char *k : {"digitPadKey_4", "digitPadKey_2", "digitPadKey_blank", "digitPadKey_delete", "digitPadKey_9"})
        ASSERT_TRUE(harness.click(QString::fromLatin1(k))) << k;
    // The typed text runs 4, 42, 42, 4, 49: the blank key emits no digit, and delete takes off the
    // 2.
    EXPECT_EQ(harness.find(QStringLiteral("digitPad"))->property("typed").toString(), QStringLiteral("49"));
}

// The three keypads side by side on a 1920 x 1080 screen, in each complete language (the confirm
// pad's side keys are translated; every pad's delete key is the backspace picture):
// keyboard/numeric_keypads_<language>.png.
TEST(NumericKeypadsView, KeypadsLookLikeTheirReferencesInZhAndEn)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // The locale, window size and scale are set before the scene loads, and each language gets
        // a fresh harness, so no scene state carries over.
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        QmlHarness harness;
        MessagesController::instance().addEngine(&harness.engine());
        harness.setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    color: "#F4F5F7"
    TextEditingController { id: amount }
    TextEditingController { id: search }
    Row {
        anchors.centerIn: parent
        spacing: 60
        CustomNumericKeyboard { width: 420; height: 420; textController: amount; isDecimal: true }
        CustomNumericConfirmKeyboard { width: 560; height: 420; textController: search; emptyHint: "hint" }
        CustomNumKeyboardDialog { width: 420; height: 300 }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness.settleScene());
        const QString name = QStringLiteral("keyboard/numeric_keypads_%1_%2.png").arg(QString::fromLatin1(language), QString::fromLatin1(country));
        // A mismatch is recorded without ending the loop, so the second language is still
        // compared. The first pass uses keyboard/numeric_keypads_zh_CN.png.
        EXPECT_TRUE(Screenshot::compare(harness.grab(), name, 0.005));
    }
}

} // namespace
