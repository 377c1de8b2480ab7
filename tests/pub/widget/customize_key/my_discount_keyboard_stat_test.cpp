/*
 * Checks the events that the discount, give and reduction keypads send for their keys, first by
 * calling the state's methods and then by clicking the drawn cells. Each tap ends in one keyDown
 * event with a key text and two flags, for a preset and for the point. The values of the presets
 * depend on the current language, so the tests set the locale before they tap.
 */
#include "intl/messages.h"
#include "pub/widget/customize_key/my_discount_keyboard_stat.h"

#include "qml/qml_harness.h"

#include <gtest/gtest.h>

namespace {

// Collects the events sent while taps runs and returns them in order. The connection is cut before
// returning, because its lambda refers to the local list.
QList<CustomizeKeyEvent> record(CustomKeypadStat &stat, const std::function<void()> &taps)
{
    QList<CustomizeKeyEvent> events;
    auto c = QObject::connect(&stat, &CustomKeypadStat::keyDown,
                              [&](const CustomizeKeyEvent &e) { events.append(e); });
    taps();
    QObject::disconnect(c);
    return events;
}

TEST(MyDiscountKeyboard, PresetsArePaidSharesExceptInEnglish)
{
    MyDiscountKeyboardStat stat;
    auto tapAll = [&] {
        // One button means the same price in each language but names it differently: paying 70% is
        // 30% off, so the first preset sends "70" in Chinese or Japanese and "30" in English.
        stat.onSeventyChange();
        stat.onEightyChange();
        stat.onEightyFiveChange();
        stat.onNinetyChange();
    };
    struct LanguageCase {
        const char *language;
        const char *country;
        QStringList labels;
        QStringList sent;
    };
    const QList<LanguageCase> cases = {
        {"zh", "CN", {"70%", "80%", "85%", "90%"}, {"70", "80", "85", "90"}},
        {"zh", "HK", {"70%", "80%", "85%", "90%"}, {"70", "80", "85", "90"}},
        {"ja", "JP", {"70%", "80%", "85%", "90%"}, {"70", "80", "85", "90"}},
        {"en", "US", {"30%", "20%", "15%", "10%"}, {"30", "20", "15", "10"}},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.language);
        Messages::instance().setLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        EXPECT_EQ(stat.presetLabels(), c.labels);
        QStringList sent;
        for (const CustomizeKeyEvent &e : record(stat, tapAll)) {
            EXPECT_TRUE(e.isPreset);
            EXPECT_FALSE(e.isPoint);
            sent << e.key;
        }
        EXPECT_EQ(sent, c.sent);
    }
    // The language is read again at the tap, not only when the labels were drawn.
    Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    // The labels are kept from before the switch to English. They still read "70%", while the tap
    // after it sends "30".
    const QStringList drawn = stat.presetLabels();
    Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    const auto events = record(stat, [&] { stat.onPreset(0); });
    EXPECT_EQ(drawn.first(), QStringLiteral("70%"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].key, QStringLiteral("30"));
}

TEST(CustomKeypads, KeyTextsAndFlags)
{
    MyReductionKeyboardStat stat;
    const auto events = record(stat, [&] {
        stat.onOneChange();
        stat.onNineChange();
        stat.onZeroChange();
        stat.onDeleteChange();
        stat.onCommitChange();
        stat.onPointChange();
    });
    ASSERT_EQ(events.size(), 6);
    // The fields are the key text, the preset flag and the point flag. Delete and commit travel as
    // key texts like the digits, and only the point sets a flag.
    const QList<CustomizeKeyEvent> expected = {
        {"1", false, false}, {"9", false, false}, {"0", false, false},
        {"del", false, false}, {"commit", false, false}, {".", false, true},
    };
    EXPECT_EQ(events, expected);
}

// The keypads drawn: taps on the cells reach the host as events; blank cells send nothing.
TEST(CustomKeypads, TheDrawnKeypadsSendTheirEvents)
{
    Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 900; height: 300
    property var events: []
    function add(e) { var l = events.slice(); l.push(e.key + (e.isPreset ? "!" : "") + (e.isPoint ? "p" : "")); events = l }
    MyDiscountKeyboard { width: 260; height: 240; onKeyDown: (e) => add(e) }
    MyGiveKeyboard { x: 300; width: 261; height: 240; onKeyDown: (e) => add(e) }
    MyReductionKeyboard { x: 600; width: 261; height: 240; onKeyDown: (e) => add(e) }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    // Eleven clicks, nine events: the two blank cells can be clicked but send nothing. The cell
    // named giveKey_clear sends "commit".
    for (const char *name : {"discountKey_1", "discountKey_blank", "discountKey_del", "discountPreset_0",
                             "discountPreset_3", "giveKey_0", "giveKey_clear", "giveKey_del",
                             "giveKey_blank", "reductionKey_.", "reductionKey_7"})
        EXPECT_TRUE(harness.click(QString::fromLatin1(name))) << name;
    // The scene adds "!" to a preset and "p" to a point, so "30!" is the first English preset and
    // ".p" the point key.
    EXPECT_EQ(harness.rootObject()->property("events").toStringList(),
              (QStringList{"1", "del", "30!", "10!", "0", "commit", "del", ".p", "7"}));
    QQuickItem *top = harness.find(QStringLiteral("discountPreset_0"));
    ASSERT_NE(top, nullptr);
}

} // namespace
