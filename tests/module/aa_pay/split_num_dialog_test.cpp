// The split-by-count dialog opened as the operation panel's split entry opens it and through
// AAPayDialogUtils, driven by its keys, and drawn at 1920 x 1080.
#include "dialog_stage_fixture.h"

#include "module/aa_pay/dialog/aa_pay_dialog_utils.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "shared_process.h"

namespace {

// Each case opens the dialog, presses keys by name and reads the outcome that the entry leaves
// behind once the dialog has closed.
class SplitNumDialogTest : public FeatureStageTest {
protected:
    SplitNumDialogTest() : FeatureStageTest("after_account") {}
    // Starts the entry and returns while the dialog is still up. The outcome is shared between the
    // test and the running entry, and its `done` and `value` are meaningful only after
    // closed(out).
    std::shared_ptr<EntryOutcome> open()
    {
        auto out = std::make_shared<EntryOutcome>();
        runEntry(AAPayDialogUtils::showSplitNumDialog(), out);
        EXPECT_TRUE(shown("splitNumDialog"));
        return out;
    }
    // Keys are named by their suffix: a digit, "back" or "clear". Each one is tapped separately,
    // so the limits apply after every key.
    void press(const QStringList &keys)
    {
        for (const QString &key : keys)
            tap(("splitNumKey_" + key).toLatin1().constData());
    }
};

TEST_F(SplitNumDialogTest, KeysGiveTheCountWithinTwoToTwentySix)
{
    load();
    struct Case {
        const char *name;
        QStringList keys;
        const char *shownText;
        std::optional<QString> result;
    };
    // The dialog starts with a preset 2 that the first digit replaces, so {"2", "7"} makes 27 and
    // not 227. A number above 26 becomes 26 as soon as it is typed: 1, 9, 5 passes through 19 and
    // 195 ends as 26.
    const Case cases[] = {
        {"determine at once", {}, "2", QStringLiteral("2")},
        {"the first key replaces the preset", {"5"}, "5", QStringLiteral("5")},
        {"2 then 7 is over the limit", {"2", "7"}, "26", QStringLiteral("26")},
        {"5 then 3 is over the limit", {"5", "3"}, "26", QStringLiteral("26")},
        {"1 then 9", {"1", "9"}, "19", QStringLiteral("19")},
        {"1, 9, 5", {"1", "9", "5"}, "26", QStringLiteral("26")},
        {"backspace on the preset then a digit starts anew", {"back", "8"}, "8", QStringLiteral("8")},
        {"clear then digits", {"3", "clear", "1", "2"}, "12", QStringLiteral("12")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto out = open();
        press(c.keys);
        EXPECT_EQ(textOf("splitNumText"), QString::fromUtf8(c.shownText));
        tap("splitNumDetermine");
        ASSERT_TRUE(closed(out));
        ASSERT_TRUE(out->value);
        EXPECT_EQ(out->value->toString(), *c.result);
        // The dialog must be gone before the next case opens it, or the keys could reach the old
        // one.
        ASSERT_TRUE(gone("splitNumDialog"));
    }
    EXPECT_TRUE(toastTexts().isEmpty());
}

TEST_F(SplitNumDialogTest, BadCountsToastAndKeepTheDialogOpen)
{
    load();
    auto out = open();
    // A 0 as the first key leaves the field empty, so confirming asks for a number. The 1 typed
    // next is a number but lies below the minimum of 2, which gives the other message.
    press({"0"});
    EXPECT_EQ(textOf("splitNumText"), Messages::text("aa_input_num")) << "no leading zero: the prompt shows";
    tap("splitNumDetermine");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("dialog_inputNum")});
    press({"1"});
    tap("splitNumDetermine");
    EXPECT_EQ(toastTexts().last(), Messages::text("最小拆分数量2"));
    EXPECT_EQ(textOf("splitNumText"), QStringLiteral("1"));
    // Neither refused count may finish the entry; only the cancel below does, and it leaves the
    // value empty.
    EXPECT_FALSE(out->done);
    tap("splitNumCancel");
    ASSERT_TRUE(closed(out));
    EXPECT_FALSE(out->value) << "cancel gives no count";
}

TEST_F(SplitNumDialogTest, ThePanelsSplitEntryAsksThroughTheDialog)
{
    load();
    // The split entry's count comes from this dialog, as a number.
    auto out = std::make_shared<EntryOutcome>();
    // This entry wraps the same dialog, but its outcome is read as a number, where the dialog's
    // own is text.
    runEntry(AccountOperationPanelLogic::askSplitCount(), out);
    ASSERT_TRUE(shown("splitNumDialog"));
    press({"4"});
    tap("splitNumDetermine");
    ASSERT_TRUE(closed(out));
    ASSERT_TRUE(out->value);
    EXPECT_EQ(out->value->toInt(), 4);

    auto closedByIcon = std::make_shared<EntryOutcome>();
    runEntry(AccountOperationPanelLogic::askSplitCount(), closedByIcon);
    ASSERT_TRUE(shown("splitNumDialog"));
    tap("splitNumClose");
    ASSERT_TRUE(closed(closedByIcon));
    EXPECT_FALSE(closedByIcon->value) << "the close icon gives none";
}

TEST_F(SplitNumDialogTest, LooksRightInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        auto out = open();
        // A typed digit replaces the preset, so the picture shows a count that was entered.
        press({"1"});
        snapshotIn("module/aa_pay", "split_num_dialog", language, country);
        tap("splitNumClose");
        ASSERT_TRUE(closed(out));
        OverlayManager::instance().closeAll();
        // The stage is dropped after the overlays are closed, and load() builds it anew for the
        // next language.
        harness.reset();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SplitNumDialogTest);
