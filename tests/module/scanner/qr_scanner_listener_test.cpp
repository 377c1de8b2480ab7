// The scanner listener with synthetic key events sent to a real offscreen window, on the fake clock.

#include "fake_clock.h"
#include "log_capture.h"
#include "qml/qml_harness.h"

#include "module/scanner/qr_scanner_listener.h"
#include "module/scanner/scan_event_bus.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// A key sink that has the focus by default (counts the keys that reach it) and a text field.
constexpr char listenerScene[] = R"(
import QtQuick
Item {
    width: 400; height: 200
    Item {
        objectName: "sink"; focus: true
        property int presses: 0
        Keys.onPressed: presses++
    }
    TextInput { objectName: "field"; y: 100; width: 300; height: 40 }
    TextInput { objectName: "password"; y: 150; width: 300; height: 40; echoMode: TextInput.Password }
}
)";

class ScannerListenerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        CommonDataManager::instance().saveIsLogin(true);
        ShopManager::instance()._frontOpen.clear();
        ASSERT_TRUE(harness.loadData(listenerScene)) << harness.lastErrors().join('\n').toStdString();
        window = harness.window();
        listener = std::make_unique<QrScannerListener>();
        listener->subscribe(&receiver, [this](const QString &text) { results << text; });
    }
    void TearDown() override
    {
        listener.reset();
        AppClock::setSource(nullptr);
    }

    // Sends one key event to the window; whether the listener consumed it shows in the sink.
    void key(QEvent::Type type, int code, const QString &text = {}, bool autoRepeat = false)
    {
        QKeyEvent event(type, code, Qt::NoModifier, text, autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    }
    void press(int code, const QString &text = {}) { key(QEvent::KeyPress, code, text); }
    void click(int code, const QString &text = {})
    {
        key(QEvent::KeyPress, code, text);
        key(QEvent::KeyRelease, code, text);
    }
    // Types each character as a scanner does (press and release).
    void type(const QString &text)
    {
        for (QChar c : text)
            click(c == QLatin1Char('\t') ? int(Qt::Key_Tab) : int(c.toUpper().unicode()), QString(c));
    }
    void enter() { click(Qt::Key_Return, QStringLiteral("\r")); }
    void settle() { QCoreApplication::processEvents(); }
    int sinkPresses() const { return harness.find(QStringLiteral("sink"))->property("presses").toInt(); }

    FakeClock clock;
    LogCapture log;
    QmlHarness harness;
    QQuickWindow *window = nullptr;
    QObject receiver;
    QStringList results;
    std::unique_ptr<QrScannerListener> listener;
};

TEST_F(ScannerListenerTest, enterEndsABurstWithOneResultAndItsKeysAreConsumed)
{
    type(QStringLiteral("A7X-204"));
    enter();
    settle();
    EXPECT_EQ(results, QStringList{QStringLiteral("A7X-204")});
    EXPECT_EQ(sinkPresses(), 0);
    EXPECT_TRUE(listener->buffer().isEmpty());
    EXPECT_FALSE(listener->idleTimerActive());
    // The idle timer was cancelled by Enter: nothing more comes later.
    clock.advance(1000);
    EXPECT_EQ(results.size(), 1);
}

TEST_F(ScannerListenerTest, withoutEnterTheResultComesHalfASecondAfterTheLastKey)
{
    type(QStringLiteral("A7X"));
    clock.advance(400);
    type(QStringLiteral("-204"));
    clock.advance(499);
    EXPECT_TRUE(results.isEmpty());
    clock.advance(1);
    settle();
    EXPECT_EQ(results, QStringList{QStringLiteral("A7X-204")});
}

TEST_F(ScannerListenerTest, onlyTheChosenEventKindIsTakenAndRepeatsAndKeysWithoutTextPassOn)
{
    struct Case {
        const char *name;
        bool frontCamera;
        bool loggedIn;
        std::function<void(ScannerListenerTest &)> keys;
        QString expected;
        int passedToSink;
    };
    const QList<Case> cases{
        {"key-down by default, key-up ignored", false, true,
         [](ScannerListenerTest &t) {
             for (const char *c : {"1", "2", "3", "4", "5"})
                 t.click(c[0], QString::fromLatin1(c));
             t.enter();
         },
         QStringLiteral("12345"), 0},
        {"frontCamera 1 takes key-up only", true, true,
         [](ScannerListenerTest &t) {
             for (const char *c : {"1", "2", "3", "4", "5"})
                 t.key(QEvent::KeyPress, c[0], QString::fromLatin1(c));
             t.key(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
             t.key(QEvent::KeyRelease, '9', QStringLiteral("9"));
             t.key(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
         },
         QStringLiteral("9"), 6},
        {"auto-repeat, Shift, arrows and F1 pass on", false, true,
         [](ScannerListenerTest &t) {
             t.press('7', QStringLiteral("7"));
             t.key(QEvent::KeyPress, '7', QStringLiteral("7"), true);
             t.press(Qt::Key_Shift);
             t.press(Qt::Key_Left);
             t.press(Qt::Key_Down);
             t.press(Qt::Key_F1);
             t.enter();
         },
         QStringLiteral("7"), 5},
        {"nothing before login", false, false,
         [](ScannerListenerTest &t) {
             t.type(QStringLiteral("123"));
             t.enter();
         },
         QString(), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        harness.find(QStringLiteral("sink"))->setProperty("presses", 0);
        ShopManager::instance()._frontOpen = c.frontCamera ? QStringLiteral("1") : QString();
        CommonDataManager::instance().saveIsLogin(c.loggedIn);
        c.keys(*this);
        clock.advance(600);
        settle();
        EXPECT_EQ(results, c.expected.isEmpty() ? QStringList() : QStringList{c.expected});
        EXPECT_EQ(sinkPresses(), c.passedToSink);
    }
}

// A key that carries a control character is a command (Esc on X carries "\x1b"): it reaches the
// focused item, nothing is gathered or published, and a burst under way goes on around it. Return,
// Enter, Tab and Backspace keep their scanner meaning.
TEST_F(ScannerListenerTest, keysCarryingAControlCharacterPassOnAndAreNoScanInput)
{
    struct Key {
        const char *name;
        int code;
        QString text;
    };
    const QList<Key> keys{
        {"Esc", Qt::Key_Escape, QStringLiteral("\x1b")},
        {"Ctrl+A", Qt::Key_A, QStringLiteral("\x01")},
        {"Ctrl+C", Qt::Key_C, QStringLiteral("\x03")},
        {"Ctrl+[", Qt::Key_BracketLeft, QStringLiteral("\x1b")},
        {"unit separator", Qt::Key_unknown, QStringLiteral("\x1f")},
    };
    for (const Key &k : keys) {
        SCOPED_TRACE(k.name);
        results.clear();
        log.clear();
        harness.find(QStringLiteral("sink"))->setProperty("presses", 0);
        click(k.code, k.text);
        clock.advance(600);
        settle();
        EXPECT_EQ(sinkPresses(), 1) << "the page hears the key";
        EXPECT_TRUE(results.isEmpty());
        EXPECT_TRUE(listener->buffer().isEmpty());
        EXPECT_TRUE(log.matching(QStringLiteral("扫码完成")).isEmpty());
        // Within a burst: the burst arrives whole, the key still reaches the page.
        type(QStringLiteral("A7"));
        click(k.code, k.text);
        type(QStringLiteral("X-204"));
        enter();
        settle();
        EXPECT_EQ(results, QStringList{QStringLiteral("A7X-204")});
        EXPECT_EQ(sinkPresses(), 2);
    }
}

TEST_F(ScannerListenerTest, theThousandAndFirstCharacterIsDroppedWithItsLogLine)
{
    const QString thousand = QString(1000, QLatin1Char('7'));
    for (int i = 0; i < 1000; ++i)
        press('7', QStringLiteral("7"));
    press('8', QStringLiteral("8"));
    EXPECT_EQ(log.matching(QStringLiteral("扫码长度超限，忽略输入")).size(), 1);
    // The refused key left the burst waiting without a timer.
    EXPECT_FALSE(listener->idleTimerActive());
    clock.advance(2000);
    EXPECT_TRUE(results.isEmpty());
    enter();
    settle();
    EXPECT_EQ(results, QStringList{thousand});
}

TEST_F(ScannerListenerTest, aFocusedFieldShowsTheKeysAndTheCodeIsStillPublished)
{
    QQuickItem *field = harness.find(QStringLiteral("field"));
    field->forceActiveFocus();
    type(QStringLiteral("A7X-204"));
    enter();
    settle();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("A7X-204"));
    EXPECT_EQ(results, QStringList{QStringLiteral("A7X-204")});
}

TEST_F(ScannerListenerTest, backspaceTrimmingTabsAndEmptyBursts)
{
    type(QStringLiteral("abc"));
    click(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(listener->buffer(), QStringLiteral("ab"));
    EXPECT_FALSE(listener->idleTimerActive());
    EXPECT_EQ(log.matching(QStringLiteral("退格处理，当前长度: 2")).size(), 1);
    clock.advance(2000);
    EXPECT_TRUE(results.isEmpty()) << "a held burst waits for Enter or the next key";
    enter();
    settle();
    EXPECT_EQ(results, QStringList{QStringLiteral("ab")});

    log.clear();
    click(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(log.matching(QStringLiteral("退格处理")).isEmpty());
    enter();
    EXPECT_EQ(log.matching(QStringLiteral("扫码结果为空，忽略发送")).size(), 1);

    results.clear();
    type(QStringLiteral("  ab12 "));
    enter();
    type(QStringLiteral("ab\t12"));
    enter();
    settle();
    EXPECT_EQ(results, (QStringList{QStringLiteral("ab12"), QStringLiteral("ab\t12")}));
}

TEST_F(ScannerListenerTest, scannedCodesAreLoggedMaskedWhateverTheirLength)
{
    struct Case {
        const char *code;
        const char *logged;
        const char *hidden; // a part of the code that no log line may hold
    };
    const Case cases[] = {
        {"134567890123456789", "1345**********6789", "4567890123"},
        {"123456789", "1234*6789", "12345"},
        {"12345678", "12****78", "345"},
        {"123456", "1****6", "23"},
        {"1234", "1**4", "23"},
        {"987", "***", "9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        log.clear();
        results.clear();
        type(QString::fromLatin1(c.code));
        enter();
        settle();
        EXPECT_EQ(results, QStringList{QString::fromLatin1(c.code)});
        EXPECT_EQ(log.matching(QStringLiteral("扫码完成: ") + QString::fromLatin1(c.logged)).size(), 1);
        EXPECT_EQ(log.matching(QStringLiteral("扫码结果已发送: ") + QString::fromLatin1(c.logged)).size(), 1);
        EXPECT_TRUE(log.matching(QString::fromLatin1(c.hidden)).isEmpty());
    }
}

// What a person types into a field, and anything that reaches a password field, stays in the
// field: nothing is published and no log line holds it. A scanner's burst into a plain field still
// counts, also right after typing.
TEST_F(ScannerListenerTest, typingIntoAFieldAndAnyPasswordStayInTheField)
{
    struct Case {
        const char *name;
        const char *field;
        int gapMs; // between keys, Enter included
        const char *keys;
        bool published;
    };
    const Case cases[] = {
        {"a password at scanner pace", "password", 0, "123456", false},
        {"a password typed", "password", 150, "123456", false},
        {"a person typing into a field", "field", 150, "882019", false},
        {"fast keys, a slow Enter", "field", 0, "882019", false},
        {"one key and Enter", "field", 0, "8", false},
        {"a scanner into a field", "field", 5, "6901234567892", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        results.clear();
        QQuickItem *field = harness.find(QString::fromLatin1(c.field));
        field->setProperty("text", QString());
        field->forceActiveFocus();
        const QString keys = QString::fromLatin1(c.keys);
        for (QChar k : keys) {
            clock.advance(c.gapMs);
            click(k.unicode(), QString(k));
        }
        clock.advance(c.name == std::string("fast keys, a slow Enter") ? 150 : c.gapMs);
        enter();
        clock.advance(600);
        settle();
        EXPECT_EQ(results, c.published ? QStringList{keys} : QStringList());
        EXPECT_EQ(field->property("text").toString(), keys) << "the field has its keys";
        EXPECT_EQ(log.matching(QStringLiteral("扫码完成")).size(), c.published ? 1 : 0);
        if (!c.published && keys.size() >= 6) {
            EXPECT_TRUE(log.matching(keys.right(3)).isEmpty()) << log.lines().join('\n').toStdString();
        }
        EXPECT_TRUE(listener->buffer().isEmpty());
    }
    // Typing first, then a scan into the same field: the scan counts.
    QQuickItem *field = harness.find(QStringLiteral("field"));
    field->forceActiveFocus();
    results.clear();
    for (QChar k : QStringLiteral("12")) {
        clock.advance(150);
        click(k.unicode(), QString(k));
    }
    clock.advance(150);
    type(QStringLiteral("6901234567892"));
    enter();
    settle();
    EXPECT_EQ(results, QStringList{QStringLiteral("6901234567892")});
}

// A burst belongs to the field its keys were typed in. A key typed by hand, then within the idle
// time a tap on a password field: the key was the first field's, nothing is published. After a
// change of focus a scanner's burst starts afresh and arrives whole.
TEST_F(ScannerListenerTest, aFocusChangeDropsWhatIsHeldAndTheNextBurstArrivesWhole)
{
    struct Case {
        const char *name;
        const char *typedIn; // where the hand-typed key goes
        const char *tapped;  // the field tapped right after
    };
    const Case cases[] = {
        {"a key in a field, then a tap on a password", "field", "password"},
        {"a key in a password, then a tap on a field", "password", "field"},
        {"a key on the page, then a tap on a password", "sink", "password"},
        {"a key on the page, then a tap on a field", "sink", "field"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        harness.find(QStringLiteral("field"))->setProperty("text", QString());
        harness.find(QString::fromLatin1(c.typedIn))->forceActiveFocus();
        clock.advance(1000);
        click('7', QStringLiteral("7"));
        clock.advance(200);
        ASSERT_TRUE(harness.click(QString::fromLatin1(c.tapped)));
        ASSERT_TRUE(harness.find(QString::fromLatin1(c.tapped))->hasActiveFocus());
        clock.advance(600);
        settle();
        EXPECT_EQ(results, QStringList()) << "the hand-typed key is no scan";
        EXPECT_TRUE(listener->buffer().isEmpty());
        EXPECT_FALSE(listener->idleTimerActive());
    }

    // Held keys, a change of focus, then a scanner's burst into a plain field: only the burst.
    QQuickItem *field = harness.find(QStringLiteral("field"));
    field->setProperty("text", QString());
    harness.find(QStringLiteral("sink"))->forceActiveFocus();
    results.clear();
    type(QStringLiteral("99"));
    ASSERT_EQ(listener->buffer(), QStringLiteral("99"));
    ASSERT_TRUE(harness.click(field));
    type(QStringLiteral("6901234567892"));
    enter();
    clock.advance(600);
    settle();
    EXPECT_EQ(results, QStringList{QStringLiteral("6901234567892")});

    // The other way: keys held in a field, the focus leaves it, a burst on the page.
    results.clear();
    field->forceActiveFocus();
    type(QStringLiteral("55"));
    harness.find(QStringLiteral("sink"))->forceActiveFocus();
    type(QStringLiteral("A7X-204"));
    enter();
    clock.advance(600);
    settle();
    EXPECT_EQ(results, QStringList{QStringLiteral("A7X-204")});
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ScannerListenerTest);
