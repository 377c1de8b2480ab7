// The storage period dialogs opened through their entries on the dialog stage, with their
// controllers' factories as the goods storage's own wiring installs them: the tiles, the custom period,
// the two uses, the custom-days entry and the pictures at 1920 x 1080.
#include "module/access/access_dialogs.h"

#include "dialog_stage_fixture.h"

#include "intl/messages.h"
#include "pub/widget/navigation/controller_registry.h"

namespace {

// The storage page's renewal print choices, which the extension use binds to; the page itself is
// not on the stage.
class RenewalChoices : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPrintStoreTicket MEMBER isPrintStoreTicket)
    Q_PROPERTY(bool isPrintTagStoreTicket MEMBER isPrintTagStoreTicket)
public:
    // The two defaults differ on purpose of the test: the extension use must show one box ticked
    // and one not, which would reveal boxes bound to the wrong property.
    bool isPrintStoreTicket = true;
    bool isPrintTagStoreTicket = false;
};

// The registry name under which the dialog looks for the storage page's controller. With another
// name the extension use would behave as if there were no page.
const QString kManager = QStringLiteral("AccessManagerMainLogic");
// The owner of the stand-in storage page, released alone.
constexpr int kPageOwner = 0x5107;

// Runs each dialog entry as a task and follows it through an EntryOutcome: done tells that the
// dialog has closed, value holds the days handed back and stays empty when the dialog was closed
// without a choice.
class SelectAccessDayDialogTest : public FeatureStageTest {
protected:
    SelectAccessDayDialogTest() : FeatureStageTest("access") {}
    void TearDown() override
    {
        ControllerRegistry::instance().releaseOwner(kPageOwner);
        FeatureStageTest::TearDown();
    }
    std::shared_ptr<EntryOutcome> open(QVariantMap values)
    {
        AccessDialogs::SelectAccessDayInputs inputs;
        // The type is set only when given, so a plain call runs with the default of the inputs. A
        // missing dayNum is passed on as an invalid QVariant, meaning there is nothing to start
        // from.
        if (values.contains(QStringLiteral("dayType")))
            inputs.dayType = values.value(QStringLiteral("dayType")).toString();
        inputs.dayNum = values.value(QStringLiteral("dayNum"));
        // Shared between the running entry and the test, because the entry finishes long after
        // this function has returned.
        auto out = std::make_shared<EntryOutcome>();
        runEntry(DialogUtils::open(AccessDialogs::selectAccessDay, std::move(inputs)), out);
        // EXPECT and not ASSERT, as the ASSERT macros need a function that returns void.
        EXPECT_TRUE(shown("selectAccessDayDialog"));
        return out;
    }
    std::shared_ptr<EntryOutcome> openCustom(const char *dayType)
    {
        AccessDialogs::CustomAccessDayInputs inputs;
        inputs.dayType = QString::fromLatin1(dayType);
        inputs.title = Messages::text("access_custom_day");
        auto out = std::make_shared<EntryOutcome>();
        runEntry(DialogUtils::open(AccessDialogs::customAccessDay, std::move(inputs)), out);
        EXPECT_TRUE(shown("customAccessDayInput"));
        return out;
    }
    bool selected(const char *tile) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(tile));
        return item && item->property("selected").toBool();
    }
    bool visible(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    RenewalChoices *registerManager()
    {
        // The factory comes first because putting the name into the registry creates the object
        // through it. The instance belongs to the page owner and goes when that owner is released;
        // the returned pointer is not to be used after that.
        ControllerRegistry::registerFactory(kManager, [] { return new RenewalChoices(); });
        ControllerRegistry::instance().put(kManager, QString(), kPageOwner);
        return qobject_cast<RenewalChoices *>(ControllerRegistry::instance().find(kManager));
    }
};

} // namespace

TEST_F(SelectAccessDayDialogTest, TheStartingDaysPickATileOrTheCustomOneAndConfirmHandsTheChoiceBack)
{
    load();
    struct Case {
        const char *name;
        QVariantMap values;
        const char *tileSelected; // none: nothing selected
        // An empty text stands for a tile without a custom period, which shows the prompt and has
        // no delete button.
        const char *customText;
        QStringList taps;
        std::optional<qint64> result;
    };
    // Read after load(), since the text depends on the language loaded.
    const QString inputCustom = Messages::text("access_inputCustomDays");
    // 21 has no tile of its own, so it fills the custom one. Tapping the 15 tile selects 15 but
    // keeps the 21 there, and tapping the custom tile again selects 21 without asking for days.
    const Case cases[] = {
        {"90 is three months", {{"dayNum", 90}}, "accessDay_90", "", {}, 90},
        {"permanent", {{"dayNum", -1}}, "accessDay_-1", "", {}, -1},
        {"21 is the custom tile", {{"dayNum", 21}}, "accessDayCustom", "21天", {}, 21},
        {"a fixed tile keeps the custom one", {{"dayNum", 21}}, "accessDay_15", "21天", {"accessDay_15"}, 15},
        {"the custom tile is chosen again", {{"dayNum", 21}}, "accessDayCustom", "21天",
         {"accessDay_15", "accessDayCustom"}, 21},
        {"nothing to start from", {}, nullptr, "", {}, std::nullopt},
        {"deleting the custom period leaves nothing", {{"dayNum", 21}}, nullptr, "", {"accessDayCustomDelete"},
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto out = open(c.values);
        for (const QString &t : c.taps)
            tap(t.toLatin1().constData());
        // Every listed tile is checked, not just the expected one, so a second selected tile fails
        // too. Without an expected tile the comparison is false for all four.
        for (const char *tile : {"accessDay_15", "accessDay_90", "accessDay_-1", "accessDayCustom"})
            EXPECT_EQ(selected(tile), c.tileSelected && qstrcmp(tile, c.tileSelected) == 0) << tile;
        EXPECT_EQ(textOf("accessDayCustomText"), *c.customText ? QString::fromUtf8(c.customText) : inputCustom);
        // The delete button depends on whether a custom period exists, not on whether it is
        // selected: with 15 chosen and 21 kept it is still visible.
        EXPECT_EQ(visible("accessDayCustomDelete"), *c.customText != 0);
        tap("selectAccessDayConfirm");
        if (c.result) {
            ASSERT_TRUE(closed(out));
            ASSERT_TRUE(out->value);
            EXPECT_EQ(out->value->toLongLong(), *c.result);
        } else {
            // Earlier cases may have left toasts, so the last one is read. A refused confirm keeps
            // the dialog open, and closing it then hands back nothing.
            EXPECT_EQ(toastTexts().last(), Messages::text("access_selectAccessDay"));
            EXPECT_FALSE(out->done);
            tap("selectAccessDayClose");
            ASSERT_TRUE(closed(out));
            EXPECT_FALSE(out->value);
        }
        ASSERT_TRUE(gone("selectAccessDayDialog"));
    }
}

TEST_F(SelectAccessDayDialogTest, TheCustomLabelFollowsTheLanguage)
{
    load("en", "US");
    auto out = open({{"dayNum", 21}});
    EXPECT_EQ(textOf("accessDayCustomText"), QStringLiteral("21Day"));
    tap("selectAccessDayClose");
    ASSERT_TRUE(closed(out));
}

TEST_F(SelectAccessDayDialogTest, TheCustomTileAsksForTheDaysAndKeepsThemChosen)
{
    load();
    auto out = open({});
    // The custom tile is empty here, so tapping it opens the entry dialog on top instead of
    // selecting a kept period.
    tap("accessDayCustom");
    ASSERT_TRUE(shown("customAccessDayInput"));
    EXPECT_EQ(textOf("customAccessDayTitle"), Messages::text("access_custom_day"));
    typeKeys("customAccessDayInput", QStringLiteral("45"));
    tap("customAccessDayConfirm");
    ASSERT_TRUE(gone("customAccessDayDialog"));
    EXPECT_EQ(textOf("accessDayCustomText"), QStringLiteral("45天"));
    EXPECT_TRUE(selected("accessDayCustom"));

    // Cancelling a second entry changes nothing.
    tap("accessDayCustomDelete");
    // The kept 45 had to be deleted first, otherwise this tap would only select it and no entry
    // dialog would open.
    tap("accessDayCustom");
    ASSERT_TRUE(shown("customAccessDayInput"));
    tap("customAccessDayCancel");
    ASSERT_TRUE(gone("customAccessDayDialog"));
    EXPECT_FALSE(visible("accessDayCustomDelete"));
    tap("selectAccessDayClose");
    ASSERT_TRUE(closed(out));
}

TEST_F(SelectAccessDayDialogTest, TheExtensionUseConfirmsOnlyWithTheStoragePageAndWritesItsPrintChoices)
{
    load();
    auto out = open({{"dayNum", 21}, {"dayType", "extension"}});
    EXPECT_EQ(textOf("selectAccessDayTitle"), Messages::text("access_selectDelayDays"));
    EXPECT_FALSE(visible("selectAccessDayConfirm"));
    EXPECT_FALSE(visible("selectAccessDayExtensionConfirm")) << "no storage page: it can only be closed";
    EXPECT_FALSE(visible("accessDayPrintOrder"));
    tap("selectAccessDayClose");
    ASSERT_TRUE(closed(out));
    EXPECT_FALSE(out->value);

    RenewalChoices *manager = registerManager();
    ASSERT_NE(manager, nullptr);
    // The dialog is opened anew after the page has been registered. The same inputs as before now
    // give it a confirm button and the two print boxes.
    out = open({{"dayNum", 21}, {"dayType", "extension"}});
    ASSERT_TRUE(visible("selectAccessDayExtensionConfirm"));
    EXPECT_TRUE(harness->find(QStringLiteral("accessDayPrintOrder"))->property("checked").toBool());
    EXPECT_FALSE(harness->find(QStringLiteral("accessDayPrintLabel"))->property("checked").toBool());
    tap("accessDayPrintOrder");
    tap("accessDayPrintLabel");
    // The taps write to the page's controller at once, before anything is confirmed.
    EXPECT_FALSE(manager->isPrintStoreTicket);
    EXPECT_TRUE(manager->isPrintTagStoreTicket);
    // Removing the 21 leaves no period chosen, so confirm must refuse with the extension's own
    // message. A fixed tile then makes the same button work.
    tap("accessDayCustomDelete");
    tap("selectAccessDayExtensionConfirm");
    EXPECT_EQ(toastTexts().last(), Messages::text("access_selectDelayDays"));
    EXPECT_FALSE(out->done);
    tap("accessDay_180");
    tap("selectAccessDayExtensionConfirm");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(out->value->toLongLong(), 180);
}

TEST_F(SelectAccessDayDialogTest, CustomDaysAreDigitsFromZeroToTenThousand)
{
    load();
    struct Case {
        const char *name;
        const char *dayType;
        const char *typed;
        // What the field holds after typing, which can be less than what was typed because
        // unsuitable keys are dropped.
        const char *kept;
        std::optional<qint64> result;
        const char *toast;
    };
    // After a leading 0 the 9 is not taken, so "09" stays "0" and gives 0. The limit is inclusive:
    // 10000 passes and 20000 does not. The twenty nines exceed a 64-bit integer and must be
    // reported as too many, not as empty.
    const Case cases[] = {
        {"a lone zero stays", "deposit", "09", "0", 0, nullptr},
        {"letters are dropped", "deposit", "1a2b", "12", 12, nullptr},
        {"9999", "deposit", "9999", "9999", 9999, nullptr},
        {"10000", "extension", "10000", "10000", 10000, nullptr},
        {"20000 is too many", "deposit", "20000", "20000", std::nullopt, "tips_input_max_day10000"},
        {"too long to read", "deposit", "99999999999999999999", "99999999999999999999", std::nullopt,
         "tips_input_max_day10000"},
        {"empty for a deposit", "deposit", "", "", std::nullopt, "tips_input_deposit_days"},
        {"empty for an extension", "extension", "", "", std::nullopt, "tips_input_delayDays"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto out = openCustom(c.dayType);
        if (*c.typed)
            typeKeys("customAccessDayInput", QString::fromLatin1(c.typed));
        EXPECT_EQ(textOf("customAccessDayInput"), QString::fromLatin1(c.kept));
        tap("customAccessDayConfirm");
        if (c.result) {
            ASSERT_TRUE(closed(out));
            EXPECT_EQ(out->value->toLongLong(), *c.result);
        } else {
            EXPECT_EQ(toastTexts().last(), Messages::text(c.toast));
            // The message about the limit appears at the top with an offset of 100, while those
            // about an empty field use the default position.
            const bool atTop = qstrcmp(c.toast, "tips_input_max_day10000") == 0;
            const ToastPosition expected = atTop ? ToastPosition{ToastPosition::Align::top, 100} : ToastPosition{};
            EXPECT_EQ(toasts.toasts.back().position, expected);
            EXPECT_FALSE(out->done);
            tap("customAccessDayClose");
            ASSERT_TRUE(closed(out));
            EXPECT_FALSE(out->value);
        }
    }
}

TEST_F(SelectAccessDayDialogTest, LooksLikeItsReferenceInBothUses)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        load(language, country);
        auto out = open({{"dayNum", 45}});
        snapshotIn("module/access", "SelectAccessDayDialog_deposit", language, country);
        tap("selectAccessDayClose");
        ASSERT_TRUE(closed(out));
        // The page is registered only for the extension picture and released again below, so each
        // language begins without one.
        registerManager();
        out = open({{"dayNum", 45}, {"dayType", "extension"}});
        snapshotIn("module/access", "SelectAccessDayDialog_extension", language, country);
        tap("selectAccessDayClose");
        ASSERT_TRUE(closed(out));
        ControllerRegistry::instance().releaseOwner(kPageOwner);
        out = openCustom("extension");
        typeKeys("customAccessDayInput", QStringLiteral("45"));
        snapshotIn("module/access", "CustomAccessDayDialog", language, country);
        tap("customAccessDayClose");
        ASSERT_TRUE(closed(out));
    }
}

#include "select_access_day_dialog_test.moc"
#include "shared_process.h"

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SelectAccessDayDialogTest);
