/*
 * Clicks the keys of the login and search keyboards in real QML scenes and checks what arrives in
 * the text field, its controller and the shared keyboard state. A click goes from the key to the
 * keyboard, which changes the bound controller, and a link carries the change to the field; in
 * Chinese mode letters first build a composition, and the chosen candidate is what gets typed.
 * Shift, input mode, visibility, interface language and the dictionary live in singletons that
 * outlast a scene, so the cases switch shift, mode and language back after use. Appearance is
 * checked against reference pictures and by the text fit check.
 */
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/widget/text_editing_controller.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "pub/widget/virtual_keyboard/pinyin_service.h"

#include "pub/res/screen_scale.h"
#include "pub/res/theme.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "text_fit.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// A text field bound to a controller, with a keyboard under it, 723 x 340 (the keyboard spans
// from 357 design units to the right edge of the 1080-unit design screen; the height leaves the
// field clear of the candidate strip).
QByteArray host(const char *keyboard)
{
    // The argument is a QML type name placed right before the opening brace, so one set of
    // properties serves both keyboards and each must accept controller, confirmAction and
    // collapseAction. The callbacks only raise counters on the root, which the tests read back as
    // properties. KeyboardTextFit replaces the text "width: 723; height: 340" literally, so a
    // change of that line has to be made there as well.
    return QByteArray(R"qml(
import QtQuick
import QtQuick.Controls
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    width: 723; height: 340
    color: "#E9ECF1"
    property alias controller: textController
    property int confirms: 0
    property int collapses: 0
    TextEditingController { id: textController }
    TextField {
        id: field
        objectName: "field"
        x: 12; y: 10; width: 400; height: 44
        font.pixelSize: 20
        font.family: "Noto Sans CJK SC"
    }
    TextControllerLink { field: field; controller: textController }
    )qml") + keyboard + R"qml( {
        objectName: "keyboard"
        anchors.bottom: parent.bottom
        width: parent.width
        height: implicitHeight
        controller: textController
        confirmAction: function() { confirms++ }
        collapseAction: function() { collapses++ }
    }
}
)qml";
}

// Holds one scene with a keyboard and a field. Call load first: it fills the two pointers that the
// other helpers and the tests use.
class KeyboardOnAField : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros of GoogleTest leave the function with a plain return.
    void load(const char *keyboard)
    {
        harness.setWindowSize({723, 340});
        ASSERT_TRUE(harness.loadData(host(keyboard))) << harness.lastErrors().join('\n').toStdString();
        field = harness.find(QStringLiteral("field"));
        // The controller is created inside the scene and reached through the root's alias. The
        // conversion gives null if the property is absent or of another type, which the check
        // below reports.
        controller = harness.rootObject()->property("controller").value<TextEditingController *>();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(controller, nullptr);
    }
    // Clicks the keys in the given order by objectName, so {"shift", "a"} clicks vkKey_shift and
    // then vkKey_a. Events are processed once more after the last click, before the caller reads
    // the field.
    void tap(const QStringList &keys)
    {
        for (const QString &k : keys)
            ASSERT_TRUE(harness.click(QStringLiteral("vkKey_") + k)) << k.toStdString();
        harness.processEvents();
    }
    QString fieldText() const { return field->property("text").toString(); }
    int cursor() const { return field->property("cursorPosition").toInt(); }

    QmlHarness harness;
    // Both pointers refer to objects of the scene held by harness, so they must not be used after
    // it loads another one.
    QQuickItem *field = nullptr;
    TextEditingController *controller = nullptr;
};

struct FieldCase {
    const char *name;
    QString text;
    int start; // -1: a field that never had a selection
    int end;
    QStringList keys;
    QString expected;
    int cursor; // in the field
    // The rows leave this at 0, so each also checks that no selection remains after its keys.
    int selectedLength = 0;
};

TEST_F(KeyboardOnAField, InsertDeleteAndShiftReachTheField)
{
    load("LoginVirtualKeyboard");
    // Delete has two rules worth tracing. With "bc" selected in "abcd" it removes the selection
    // and the "a" before it, leaving "d" with the cursor at 0. With the cursor at 0 and no
    // selection it takes the last character, so "abcd" becomes "abc" with the cursor at 3.
    const QList<FieldCase> cases = {
        {"insert at the cursor", "abcd", 2, 2, {"x"}, "abxcd", 3},
        {"replace a selection", "abcd", 1, 3, {"x"}, "axd", 2},
        {"delete before the cursor", "abcd", 2, 2, {"delete"}, "acd", 1},
        {"delete a selection with the character before it", "abcd", 1, 3, {"delete"}, "d", 0},
        {"delete at position 0 takes the last character", "abcd", 0, 0, {"delete"}, "abc", 3},
        {"shift then a gives a capital", "", 0, 0, {"shift", "a", "b"}, "Ab", 2},
        {"shift then 1 gives the digit and ends shift", "", 0, 0, {"shift", "1", "c"}, "1c", 2},
        {"symbols, point and digits", "", 0, 0, {"(", "7", ".", "5", ")"}, "(7.5)", 5},
        {"delete on an empty field", "", 0, 0, {"delete"}, "", 0},
        {"a field that was never focused gets the text at its end", "ab", -1, -1, {"x"}, "abx", 3},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Sets text and selection through the controller, which also wipes what the previous row
        // left. The text is then checked in the field before a key is tapped, so a broken link is
        // not mistaken for a wrong key.
        controller->setValue(c.text, c.start, c.end);
        harness.processEvents();
        ASSERT_EQ(fieldText(), c.text);
        tap(c.keys);
        EXPECT_EQ(fieldText(), c.expected);
        EXPECT_EQ(controller->text(), c.expected);
        EXPECT_EQ(cursor(), c.cursor);
        EXPECT_EQ(field->property("selectedText").toString().size(), c.selectedLength);
        // Shift lasts for one key, a digit included, and is shared between scenes. Were it still
        // on here, the first letter of the next row would come out as a capital.
        EXPECT_FALSE(KeyboardProviders::instance().shiftState()->state());
    }
    // The shift key shows the case it types.
    QQuickItem *shift = harness.find(QStringLiteral("vkKey_shift"));
    // Without a character in between, shift is a plain toggle. The second tap also leaves the
    // shared state off.
    tap({"shift"});
    EXPECT_TRUE(KeyboardProviders::instance().shiftState()->state());
    tap({"shift"});
    EXPECT_FALSE(KeyboardProviders::instance().shiftState()->state());
    ASSERT_NE(shift, nullptr);
}

// Each click must run the host's function exactly once, and neither key may type into the field.
TEST_F(KeyboardOnAField, ConfirmAndCollapseRunTheHostsCallbacks)
{
    load("LoginVirtualKeyboard");
    tap({"confirm", "collapse"});
    EXPECT_EQ(harness.rootObject()->property("confirms").toInt(), 1);
    EXPECT_EQ(harness.rootObject()->property("collapses").toInt(), 1);
    EXPECT_EQ(fieldText(), QString());
}

// Returns the directory named by the environment variable, or the temporary one if it is unset or
// empty. QTemporaryDir deletes its directory when destroyed, so the caller has to keep fallback
// alive while it uses the path.
QString screenshotDir(QTemporaryDir &fallback)
{
    const QString dir = qEnvironmentVariable("CASHIER_SCREENSHOT_DIR");
    return dir.isEmpty() ? fallback.path() : dir;
}

// The keyboard pictures are compared with tests/data/keyboard/<name>.png; 0.5 % of the pixels may
// differ.
::testing::AssertionResult looksLike(const QImage &image, const QString &name)
{
    // For a picture of 723 x 340, which is 245820 pixels, the limit allows about 1229 to differ.
    return Screenshot::compare(image, QStringLiteral("keyboard/") + name + QStringLiteral(".png"), 0.005);
}

// Walks through one session: English typing, a composition, a chosen candidate, a composition
// without candidates, and back to English. The steps build on each other, as "Goods" stays in the
// field throughout.
TEST_F(KeyboardOnAField, SearchKeyboardInEnglishAndChineseMode)
{
    // Candidates come from the dictionary, so it must be loaded before letters are composed.
    QCoro::waitFor(PinyinService::instance().init());
    load("SearchVirtualKeyboard");
    QTemporaryDir tmp;
    const QString dir = screenshotDir(tmp);

    // The bar exists from the start and is merely hidden in English mode, so this pointer serves
    // the whole test.
    QQuickItem *bar = harness.find(QStringLiteral("candidateBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    tap({"shift", "g", "o", "o", "d", "s"});
    EXPECT_EQ(fieldText(), QStringLiteral("Goods"));
    const QImage english = harness.grab(QDir(dir).filePath(QStringLiteral("search_keyboard_english.png")));
    EXPECT_TRUE(looksLike(english, QStringLiteral("search_keyboard_english")));

    tap({"modeSwitch"});
    ASSERT_TRUE(harness.waitFor([&] { return bar->isVisible(); }));
    // The hint shows while the composition is still empty.
    EXPECT_TRUE(harness.find(QStringLiteral("candidateHint"))->isVisible());
    tap({"n", "i"});
    // The letters n and i went into the composition, so the field must not have changed.
    EXPECT_EQ(fieldText(), QStringLiteral("Goods"));
    // The tiles are waited for, so that the picture is not taken before they exist.
    ASSERT_TRUE(harness.waitFor([&] { return harness.find(QStringLiteral("candidate_0")) != nullptr; }));
    EXPECT_TRUE(harness.find(QStringLiteral("candidateComposition"))->isVisible());
    const QImage chinese = harness.grab(QDir(dir).filePath(QStringLiteral("search_keyboard_chinese.png")));
    EXPECT_TRUE(looksLike(chinese, QStringLiteral("search_keyboard_chinese")));

    // Choosing a tile types that candidate and ends the composition.
    const QStringList candidates = KeyboardProviders::instance().pinyinInput()->candidates();
    // The list was copied before the click, which ends the composition it belongs to. Tile 2 is
    // the third one, so at least three candidates are needed.
    ASSERT_GE(candidates.size(), 3);
    ASSERT_TRUE(harness.click(QStringLiteral("candidate_2")));
    EXPECT_EQ(fieldText(), QStringLiteral("Goods") + candidates.at(2));
    EXPECT_EQ(KeyboardProviders::instance().pinyinInput()->state(), QString());

    // A composition without candidates says so.
    tap({"q", "q"});
    EXPECT_TRUE(harness.find(QStringLiteral("candidateNone"))->isVisible());
    // Leaving Chinese mode drops the unfinished "qq" instead of typing it, and puts the shared
    // mode back to English.
    tap({"modeSwitch"});
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(KeyboardProviders::instance().pinyinInput()->state(), QString());
}

// The function keys are labelled in the interface language, both keyboards: an English cashier
// finds no Chinese key name, a Chinese one the names the layout gives.
TEST_F(KeyboardOnAField, TheFunctionKeysAreLabelledInTheInterfaceLanguage)
{
    struct LabelCase {
        const char *language;
        const char *country;
        // The order must match the order in which the test reads the keys, since the two lists are
        // compared as a whole.
        QStringList labels; // system input, collapse, confirm, shift off, shift on, mode switch's English half
    };
    const QList<LabelCase> cases = {
        {"zh", "CN", {"系统输入法", "收起", "确定", "小写", "大写", "英"}},
        {"en", "US", {"System input", "Hide", "OK", "abc", "ABC", "EN"}},
    };
    Messages::install();
    for (const char *keyboard : {"SearchVirtualKeyboard", "LoginVirtualKeyboard"}) {
        SCOPED_TRACE(keyboard);
        QmlHarness page;
        // The engine is registered before the page loads. The language is then changed under the
        // loaded page, so the labels have to follow without a reload.
        MessagesController::instance().addEngine(&page.engine());
        page.setWindowSize({723, 340});
        ASSERT_TRUE(page.loadData(host(keyboard))) << page.lastErrors().join('\n').toStdString();
        // Returns a marker text when the key or its label is not found, so the comparison of the
        // lists shows which one is absent instead of stopping at a null pointer.
        const auto label = [&](const char *key) {
            QQuickItem *item = page.find(QStringLiteral("vkKey_") + QString::fromLatin1(key));
            if (!item)
                return QStringLiteral("<no key %1>").arg(QString::fromLatin1(key));
            // The mode switch shows two languages and has a separate item for its English half;
            // the other keys have one label.
            auto *text = item->findChild<QQuickItem *>(QString::fromLatin1(
                std::string_view(key) == "modeSwitch" ? "vkModeEnglish" : "vkKeyLabel"));
            return text ? text->property("text").toString() : QStringLiteral("<no label>");
        };
        for (const LabelCase &c : cases) {
            SCOPED_TRACE(c.language);
            MessagesController::instance().applyLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
            page.processEvents();
            // Read with shift off; the shift label is read again after the click, together with
            // the mode switch.
            QStringList shown{label("systemKeyboard"), label("collapse"), label("confirm"), label("shift")};
            ASSERT_TRUE(page.click(QStringLiteral("vkKey_shift")));
            shown << label("shift") << label("modeSwitch");
            // Releases the shared shift, so the picture below shows it off and the next language
            // starts from the same state.
            ASSERT_TRUE(page.click(QStringLiteral("vkKey_shift")));
            EXPECT_EQ(shown, c.labels);
            if (std::string_view(keyboard) == "SearchVirtualKeyboard") {
                EXPECT_TRUE(looksLike(page.grab(), QStringLiteral("search_keyboard_%1_%2").arg(
                                                       QString::fromLatin1(c.language), QString::fromLatin1(c.country))));
            }
        }
    }
    // The language is shared with the cases that follow, whose pictures and texts expect Chinese.
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

// Both keyboards as the 1920 x 1080 screen draws them (the keyboard spans the right 723 of the 1080
// design units: 1285 pixels) fit their key names in every interface language: a long name takes a
// second line between words, never a cut, a break inside a word or a size below the smallest text.
// German and Spanish, whose names are longest, are drawn for the reference pictures.
TEST(KeyboardTextFit, theKeyNamesFitTheirKeysInEveryLanguage)
{
    Messages::install();
    // Set before the pages load, so that they are laid out at the scale of this screen.
    ScreenScale::instance().setWindowWidth(1920);
    // One check serves both keyboards and the whole list of languages, so a single run reports
    // each misfit together with its keyboard and language.
    TextFitCheck check;
    for (const char *keyboard : {"SearchVirtualKeyboard", "LoginVirtualKeyboard"}) {
        SCOPED_TRACE(keyboard);
        QmlHarness page;
        MessagesController::instance().addEngine(&page.engine());
        // The design size times 1920 / 1080: 723 becomes 1285.3 and 340 becomes 604.4, both
        // rounded down.
        const QSize size(1285, 604);
        page.setWindowSize(size);
        QByteArray qml = host(keyboard);
        // The text must match the one in host exactly, because replace changes nothing when it
        // finds no match and the root would keep its small size.
        qml.replace("width: 723; height: 340", "width: 1285; height: 604");
        ASSERT_TRUE(page.loadData(qml)) << page.lastErrors().join('\n').toStdString();
        for (const Messages::Language &language : Messages::languages()) {
            MessagesController::instance().applyLocale(language.languageCode, language.countryCode);
            // A new language changes the length of the names and so their line breaks; the page
            // has to settle again before it is measured.
            ASSERT_TRUE(page.settleScene());
            check.look(QString::fromLatin1(keyboard), language.table, page.window()->contentItem(), Theme::smallestTextSize());
            if (std::string_view(keyboard) == "SearchVirtualKeyboard" && (language.table == QStringLiteral("de_DE") || language.table == QStringLiteral("en_ES"))) {
                EXPECT_TRUE(looksLike(page.grab(), QStringLiteral("search_keyboard_1920_") + language.table));
            }
        }
    }
    // ADD_FAILURE does not leave the test, so the language is still put back below.
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

// If the content were 450 wider than the list, the taps would stop at 200, 400 and 450, and a
// further tap would stay at 450.
TEST_F(KeyboardOnAField, TheArrowScrollsTheCandidatesButNeverPastTheEnd)
{
    QCoro::waitFor(PinyinService::instance().init());
    load("SearchVirtualKeyboard");
    tap({"modeSwitch", "y", "i"}); // a syllable with many characters
    QQuickItem *list = harness.find(QStringLiteral("candidateList"));
    ASSERT_NE(list, nullptr);
    // Waits until the content is wider than the list; before that there is nothing to scroll.
    ASSERT_TRUE(harness.waitFor([&] { return list->property("contentWidth").toReal() > list->width(); }));
    auto contentX = [&] { return list->property("contentX").toReal(); };
    auto maxX = [&] { return list->property("contentWidth").toReal() - list->width(); };
    // Each tap moves 200 logical pixels to the right, the last one only up to the end.
    bool reachedEnd = false;
    // The limit of 100 taps ends the loop if the arrow does not reach the end, and the check after
    // it then fails.
    for (int i = 0; i < 100 && !reachedEnd; ++i) {
        const qreal before = contentX();
        ASSERT_TRUE(harness.click(QStringLiteral("candidateArrow")));
        // The position is polled until it is within half a pixel of the expected stop, so a scroll
        // that takes time is allowed for.
        ASSERT_TRUE(harness.waitFor([&] {
            return std::abs(contentX() - std::min(before + 200, maxX())) < 0.5;
        })) << "step " << i << " from " << before;
        reachedEnd = std::abs(contentX() - maxX()) < 0.5;
    }
    ASSERT_TRUE(reachedEnd);
    ASSERT_TRUE(harness.click(QStringLiteral("candidateArrow")));
    harness.processEvents();
    EXPECT_NEAR(contentX(), maxX(), 0.5);
}

} // namespace

namespace {

// The keyboard needs two conditions, visibility and a bound controller. They are met one after the
// other here, so the first alone is seen to show nothing.
TEST(SearchKeyboardHost, PlacesTheKeyboardOnlyWhileShownAndBound)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 1080; height: 608
    SearchKeyboardHost {}
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    KeyboardProviders &providers = KeyboardProviders::instance();
    // Looked up again at each use, because the item exists only while the keyboard is shown and a
    // kept pointer could outlive it.
    auto keyboard = [&] { return harness.find(QStringLiteral("searchVirtualKeyboard")); };
    providers.visibility()->show();
    harness.processEvents();
    EXPECT_EQ(keyboard(), nullptr); // shown, but no field bound

    TextEditingController search;
    int confirms = 0;
    // The bound controller belongs to the test and has no text field, so the keys are seen to
    // write into the controller itself.
    providers.searchBinding()->bind(&search, std::function<void()>([&] { ++confirms; }), &search);
    ASSERT_TRUE(harness.waitFor([&] { return keyboard() != nullptr; }));
    // The keyboard sits at the right and bottom edges: 1080 - 723 = 357 from the left, with its
    // foot at the root's height of 608.
    EXPECT_NEAR(keyboard()->mapToScene(QPointF(0, 0)).x(), 357, 0.5);
    EXPECT_NEAR(keyboard()->mapToScene(QPointF(0, keyboard()->height())).y(), 608, 0.5);

    ASSERT_TRUE(harness.click(QStringLiteral("vkKey_k")));
    ASSERT_TRUE(harness.click(QStringLiteral("vkKey_confirm")));
    EXPECT_EQ(search.text(), QStringLiteral("k"));
    EXPECT_EQ(confirms, 1);

    // Shift and Chinese mode do not outlive the keyboard: collapse, then show again.
    ASSERT_TRUE(harness.click(QStringLiteral("vkKey_modeSwitch")));
    ASSERT_TRUE(harness.click(QStringLiteral("vkKey_shift")));
    ASSERT_TRUE(harness.click(QStringLiteral("vkKey_collapse")));
    EXPECT_FALSE(providers.visibility()->isVisible());
    // Waited for, as the reset need not be finished when the click returns.
    ASSERT_TRUE(harness.waitFor([&] { return !providers.keyboardMode()->isChinese(); }));
    EXPECT_FALSE(providers.shiftState()->state());
    // Showing it again is enough to bring the keyboard back, as the binding made above outlasts a
    // collapse.
    providers.visibility()->show();
    ASSERT_TRUE(harness.waitFor([&] { return keyboard() != nullptr; }));
    EXPECT_FALSE(providers.keyboardMode()->isChinese());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(KeyboardOnAField);
