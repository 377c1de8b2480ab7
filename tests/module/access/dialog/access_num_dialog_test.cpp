// The stored-quantity keypad opened through its kind on the dialog stage, with its controller's
// factory as the goods storage's own wiring installs it: the keys, the kind switch, the confirm checks, and
// its pictures at 1920 x 1080.
#include "module/access/access_dialogs.h"

#include "dialog_stage_fixture.h"

#include "intl/messages.h"
#include "pub/res/theme.h"
#include "shared_process.h"

namespace {

class AccessNumDialogTest : public FeatureStageTest {
protected:
    AccessNumDialogTest() : FeatureStageTest("access") {}
    std::shared_ptr<EntryOutcome> open(QVariantMap values)
    {
        AccessDialogs::AccessNumInputs inputs;
        inputs.skuName = QStringLiteral("青岛啤酒 500ml");
        inputs.num = values.value(QStringLiteral("num")).toString();
        inputs.maxNum = values.value(QStringLiteral("maxNum")).toString();
        auto out = std::make_shared<EntryOutcome>();
        runEntry(DialogUtils::open(AccessDialogs::accessNum, std::move(inputs)), out);
        EXPECT_TRUE(shown("accessNumDialog"));
        return out;
    }
    void press(const QStringList &keys)
    {
        for (const QString &key : keys)
            tap(("accessNumKey_" + key).toLatin1().constData());
    }
    bool kindSelectorShown() const
    {
        QQuickItem *kinds = harness->find(QStringLiteral("accessNumKinds"));
        return kinds && kinds->isVisible();
    }
    QColor confirmColour() const
    {
        QQuickItem *button = harness->find(QStringLiteral("accessNumConfirm"));
        return button ? button->property("color").value<QColor>() : QColor();
    }
};

} // namespace

TEST_F(AccessNumDialogTest, KeysBuildTheQuantityAndConfirmHandsItBackAsTyped)
{
    load();
    struct Case {
        const char *name;
        QVariantMap values;
        QStringList keys;
        const char *shown;
        bool selector;
        std::optional<QString> result; // none: the confirm leaves the dialog open
    };
    const Case cases[] = {
        {"a fresh line: the first digit replaces the 1", {}, {"8", "4"}, "84", true, QStringLiteral("84")},
        {"leading zeros stay", {}, {"0", "5"}, "05", true, QStringLiteral("05")},
        {"a starting count is replaced by the first digit", {{"num", "6"}}, {"2"}, "2", false, QStringLiteral("2")},
        {"an opened bottle takes two decimals", {{"num", "0.7"}}, {"8", "1"}, "0.78", false, QStringLiteral("0.78")},
        {"deletes never go below 0.", {{"num", "0.7"}}, {"8", "del", "del", "del"}, "0.", false, std::nullopt},
        {"an emptied count does nothing", {}, {"9", "del"}, "", true, std::nullopt},
        {"a zero count does nothing", {}, {"0", "0"}, "00", true, std::nullopt},
        {"the blank key does nothing", {}, {"blank", "7"}, "7", true, QStringLiteral("7")},
        {"the caller's maximum is accepted", {{"num", "2.5"}, {"maxNum", "2.5"}}, {}, "2.5", false, QStringLiteral("2.5")},
        {"99999 is accepted", {}, {"9", "9", "9", "9", "9"}, "99999", true, QStringLiteral("99999")},
        {"a maximum that is not a number is ignored", {{"maxNum", "many"}}, {"4"}, "4", true, QStringLiteral("4")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto out = open(c.values);
        press(c.keys);
        EXPECT_EQ(textOf("accessNumText"), QString::fromUtf8(c.shown));
        EXPECT_EQ(kindSelectorShown(), c.selector);
        EXPECT_EQ(confirmColour(), c.result ? Theme::accent() : Theme::textDisabled());
        tap("accessNumConfirm");
        if (c.result) {
            ASSERT_TRUE(closed(out));
            ASSERT_TRUE(out->value);
            EXPECT_EQ(out->value->toString(), *c.result);
        } else {
            EXPECT_FALSE(out->done);
            tap("accessNumClose");
            ASSERT_TRUE(closed(out));
            EXPECT_FALSE(out->value) << "the close icon hands back nothing";
        }
        ASSERT_TRUE(gone("accessNumDialog"));
    }
    EXPECT_TRUE(toastTexts().isEmpty());
}

TEST_F(AccessNumDialogTest, SwitchingTheKindStartsEachKindAfreshAndKeepsTheReplacementAsItWas)
{
    load();
    auto out = open({});
    tap("accessNumKind_1");
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("0."));
    press({"0", "0"});
    tap("accessNumConfirm");
    EXPECT_FALSE(out->done) << "0.00 is not above 0";
    tap("accessNumKind_0");
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("1"));
    press({"3"});
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("3")) << "no digit was typed in whole bottles yet";
    tap("accessNumKind_1");
    tap("accessNumKind_0");
    press({"2"});
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("12")) << "after a digit the next one appends";
    tap("accessNumClose");
    ASSERT_TRUE(closed(out));

    // A new opening starts over although the controller is the one kept from before.
    out = open({});
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("1"));
    press({"5"});
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("5"));
    tap("accessNumClose");
    ASSERT_TRUE(closed(out));
}

TEST_F(AccessNumDialogTest, QuantitiesOverTheLimitsToastAndKeepTheDialogOpen)
{
    load();
    auto out = open({{"maxNum", "2.5"}});
    press({"3"});
    tap("accessNumConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text(QStringLiteral("tips_max_sale_num"), {QStringLiteral("2.5")})});
    EXPECT_TRUE(toastTexts().constFirst().contains(QStringLiteral("2.5")));
    EXPECT_TRUE(toasts.toasts.front().center);
    EXPECT_FALSE(out->done);
    EXPECT_EQ(textOf("accessNumText"), QStringLiteral("3")) << "the typed text stays";
    tap("accessNumClose");
    ASSERT_TRUE(closed(out));

    out = open({});
    press({"1", "0", "0", "0", "0", "0"});
    tap("accessNumConfirm");
    EXPECT_EQ(toastTexts().last(), Messages::text("tips_max_num"));
    EXPECT_FALSE(out->done);
    tap("accessNumClose");
    ASSERT_TRUE(closed(out));
}

TEST_F(AccessNumDialogTest, LooksLikeItsReferenceInBothKinds)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        load(language, country);
        auto out = open({});
        press({"1", "2"});
        snapshotIn("module/access", "AccessNumDialog_whole", language, country);
        tap("accessNumClose");
        ASSERT_TRUE(closed(out));
        out = open({{"num", "0.5"}, {"maxNum", "3"}});
        press({"2"});
        snapshotIn("module/access", "AccessNumDialog_opened", language, country);
        tap("accessNumClose");
        ASSERT_TRUE(closed(out));
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccessNumDialogTest);
