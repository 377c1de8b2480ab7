#include "module/debug/pages/scan/scan_monitor.h"

#include "fake_clock.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {
// A key event as the window system hands it: the evdev code plus 8 as the native scan code.
QString charOfEvdev(quint32 evdev, bool shift, const QString &text = QString())
{
    const QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, shift ? Qt::ShiftModifier : Qt::NoModifier, evdev + 8, 0, 0, text);
    return ScanMonitor::characterOf(e);
}
} // namespace

TEST(ScanMonitorTable, UsLayoutCharactersByHidUsage)
{
    struct Case {
        quint32 usage;
        const char *plain;
        const char *shifted;
    };
    const Case cases[] = {
        {0x04, "a", "A"}, {0x1D, "z", "Z"}, {0x1E, "1", "!"}, {0x1F, "2", "@"}, {0x20, "3", "#"}, {0x21, "4", "$"},
        {0x22, "5", "%"}, {0x23, "6", "^"}, {0x24, "7", "&"}, {0x25, "8", "*"}, {0x26, "9", "("}, {0x27, "0", ")"},
        {0x2D, "-", "_"}, {0x2E, "=", "+"}, {0x2F, "[", "{"}, {0x30, "]", "}"}, {0x31, "\\", "|"}, {0x33, ";", ":"},
        {0x34, "'", "\""}, {0x36, ",", "<"}, {0x37, ".", ">"}, {0x38, "/", "?"}, {0x2C, " ", " "},
        // keypad: Shift changes nothing
        {0x62, "0", "0"}, {0x59, "1", "1"}, {0x61, "9", "9"}, {0x57, "+", "+"}, {0x56, "-", "-"}, {0x55, "*", "*"},
        {0x54, "/", "/"}, {0x63, ".", "."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.usage);
        EXPECT_EQ(ScanMonitor::usageCharacter(c.usage, false), QString::fromLatin1(c.plain));
        EXPECT_EQ(ScanMonitor::usageCharacter(c.usage, true), QString::fromLatin1(c.shifted));
    }
    // Enter, the backquote, Shift and the keypad's Enter carry no character of the table.
    for (const quint32 usage : {0x28u, 0x35u, 0xE1u, 0xE5u, 0x58u, 0x2Bu})
        EXPECT_EQ(ScanMonitor::usageCharacter(usage, false), std::nullopt) << usage;
}

// The physical key decides, not the character the layout of the machine gave: evdev codes of the
// window system go through the same table.
TEST(ScanMonitorTable, NativeScanCodesAreEvdevPlusEight)
{
    struct Case {
        quint32 evdev;
        bool shift;
        const char *expected;
    };
    const Case cases[] = {
        {16, false, "q"}, {30, true, "A"}, {50, false, "m"}, {2, false, "1"}, {8, true, "&"}, {11, true, ")"},
        {12, true, "_"}, {13, false, "="}, {26, true, "{"}, {43, false, "\\"}, {39, true, ":"}, {40, true, "\""},
        {51, false, ","}, {52, true, ">"}, {53, true, "?"}, {57, false, " "},
        {82, false, "0"}, {79, true, "1"}, {73, false, "9"}, {78, false, "+"}, {74, false, "-"}, {55, false, "*"},
        {98, false, "/"}, {83, false, "."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(charOfEvdev(c.evdev, c.shift), QString::fromLatin1(c.expected)) << c.evdev;
    // Keys outside the table give the character their event carries, if any.
    EXPECT_EQ(charOfEvdev(28, false, QStringLiteral("\r")), "\r");
    EXPECT_EQ(charOfEvdev(41, false, QStringLiteral("`")), "`");
    EXPECT_EQ(charOfEvdev(42, true), "");
}

TEST(ScanMonitorTable, EventsWithoutScanCodeGoByTheirKey)
{
    const auto charOf = [](int key, Qt::KeyboardModifiers m, const QString &text = QString()) {
        const QKeyEvent e(QEvent::KeyPress, key, m, text);
        return ScanMonitor::characterOf(e);
    };
    EXPECT_EQ(charOf(Qt::Key_B, Qt::ShiftModifier, QStringLiteral("b")), "B");
    EXPECT_EQ(charOf(Qt::Key_7, Qt::ShiftModifier, QStringLiteral("7")), "&");
    EXPECT_EQ(charOf(Qt::Key_Ampersand, Qt::ShiftModifier, QStringLiteral("&")), "&");
    EXPECT_EQ(charOf(Qt::Key_5, Qt::KeypadModifier | Qt::ShiftModifier), "5");
    EXPECT_EQ(charOf(Qt::Key_Asterisk, Qt::KeypadModifier), "*");
    EXPECT_EQ(charOf(Qt::Key_Shift, Qt::ShiftModifier), "");
    EXPECT_EQ(charOf(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), "\r");
}

struct ScanInputTestPage : ::testing::Test {
    FakeClock clock;
    std::unique_ptr<QmlHarness> harness;

    void SetUp() override
    {
        harness = std::make_unique<QmlHarness>();
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/Debug/module/debug/pages/scan/ScanInputTest.qml"))))
            << harness->lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness->waitFor([this] { return harness->find(QStringLiteral("scanMonitor"))->hasActiveFocus(); }));
    }
    void TearDown() override
    {
        // No scan is left pending for the next case.
        clock.advance(ScanMonitor::quietMs);
    }
    QString shown() const { return harness->find(QStringLiteral("scanResult"))->property("text").toString(); }
};

TEST_F(ScanInputTestPage, KeysCloserThanTheQuietTimeGiveOneResultAfterTheLast)
{
    EXPECT_EQ(shown(), "unKnow");
    harness->pressKey(Qt::Key_X);
    clock.advance(200);
    harness->pressKey(Qt::Key_7, Qt::ShiftModifier);
    clock.advance(ScanMonitor::quietMs - 1);
    EXPECT_EQ(shown(), "unKnow");
    EXPECT_EQ(ScanMonitor::pendingText(), "x&");
    clock.advance(1);
    EXPECT_EQ(shown(), "x&");
    EXPECT_EQ(ScanMonitor::pendingText(), "");
    // A later scan replaces the text.
    harness->pressKey(Qt::Key_A, Qt::ShiftModifier);
    clock.advance(ScanMonitor::quietMs);
    EXPECT_EQ(shown(), "A");
}

TEST_F(ScanInputTestPage, ALoneShiftGivesNothing)
{
    harness->pressKey(Qt::Key_Shift);
    clock.advance(ScanMonitor::quietMs * 2);
    EXPECT_EQ(shown(), "unKnow");
}

// Enter does not end the scan: it restarts the quiet time and adds the character it carries.
TEST_F(ScanInputTestPage, EnterAfterTheCodeRestartsTheQuietTime)
{
    harness->pressKey(Qt::Key_1);
    harness->pressKey(Qt::Key_2);
    clock.advance(300);
    harness->pressKey(Qt::Key_Return);
    clock.advance(ScanMonitor::quietMs - 1);
    EXPECT_EQ(shown(), "unKnow");
    clock.advance(1);
    EXPECT_EQ(shown(), "12\r");
}

// A scan typed while the page closes ends unseen: the shared text is emptied when its quiet time
// is over, and the next page starts clean.
TEST_F(ScanInputTestPage, PendingScanEmptiesItsTextAfterThePageClosed)
{
    harness->pressKey(Qt::Key_Q);
    EXPECT_EQ(ScanMonitor::pendingText(), "q");
    harness.reset();
    clock.advance(ScanMonitor::quietMs - 1);
    EXPECT_EQ(ScanMonitor::pendingText(), "q");
    clock.advance(1);
    EXPECT_EQ(ScanMonitor::pendingText(), "");
}
