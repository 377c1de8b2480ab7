// The built-in printer page on the dialog stage, opened through its dialog kind: the name
// and width checks, receipt stalls only, and finishing on a terminal whose printer is unknown.
#include "dialog_stage_fixture.h"
#include "recording_permission_gate.h"

#include "module/config_manager/add_built_in_printer_logic.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQuickItem>

namespace {

// Opens the dialog with no inputs, waits for its stall list and then walks the two steps by taps.
// The end of the dialog is recorded in outcome, while toasts and sent requests show which check
// stopped the user.
class BuiltInPrinterPageTest : public FeatureStageTest {
protected:
    BuiltInPrinterPageTest() : FeatureStageTest("config_manager") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // The helper is handed a pointer to a member of this fixture, so TearDown has to take it
        // back before the fixture is destroyed.
        StaffPermissionHelper::setGate(&gate);
        server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            // One receipt stall and one label stall, so a list that offers only the first proves
            // the filter.
            if (r.path.endsWith(QLatin1String("shop/busiConfig/v1/listStall")))
                return FakeReply::envelope(
                    "00", "ok",
                    {{"rows", Json::array({{{"stallId", "s-c"}, {"stallName", "前台"}, {"stallType", "0"}},
                                           {{"stallId", "s-l"}, {"stallName", "奶茶标签"}, {"stallType", "2"}}})}});
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    void open(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        // A new outcome for each opening: the language test opens the dialog twice, and an old one
        // would already count as closed.
        outcome = std::make_shared<EntryOutcome>();
        NoDialogInputs inputs;
        runVoidEntry(DialogUtils::open(ConfigManagerDialogs::builtInPrinter, std::move(inputs)), outcome);
        ASSERT_TRUE(shown("addBuiltInPrinterBaseSet"));
        // The second step lists the stalls, so the tests start only after the list was requested
        // and the loading item has gone.
        ASSERT_TRUE(harness->waitFor([&] {
            return server.requestsTo(QStringLiteral("shop/busiConfig/v1/listStall")).size() > 0
                && !harness->find(QStringLiteral("requestLoading"));
        }));
    }
    int step() const
    {
        QQuickItem *steps = harness->find(QStringLiteral("addBuiltInPrinterSteps"));
        // Without the step indicator the answer is -1, which matches neither step 0 nor step 1.
        return steps ? steps->property("currentIndex").toInt() : -1;
    }
    bool toasted(const char *key)
    {
        // Looks through the toasts kept so far, so an earlier one with the same text satisfies it
        // at once.
        return harness->waitFor([&] { return toastTexts().contains(Messages::text(key)); });
    }

    RecordingPermissionGate gate;
    std::shared_ptr<EntryOutcome> outcome;
};

} // namespace

TEST_F(BuiltInPrinterPageTest, NameThenWidthThenReceiptStallsAndNothingSentWithoutThePrinter)
{
    open();
    EXPECT_EQ(textOf("printerTypeChoice_0"), Messages::text("print_thermal"));
    // Thermal is the only printer type on offer.
    EXPECT_EQ(harness->find(QStringLiteral("printerTypeChoice_1")), nullptr);
    // Both name and width are still missing; the name is complained about first.
    tap("nextPageBtn");
    EXPECT_TRUE(toasted("print_enterThePrinterNameToast"));
    typeKeys("printerBaseSetNameField", QStringLiteral("Inner"));
    tap("nextPageBtn");
    EXPECT_TRUE(toasted("print_please_select_printer_paperWidth_toast"));
    EXPECT_EQ(step(), 0);
    // The test print needs a width too.
    toasts.toasts.clear();
    // The toast list was emptied just before this because the same text is already there from the
    // Next button, and toasted() would have matched that old entry.
    tap("testPrinterBtn");
    EXPECT_TRUE(toasted("print_please_select_printer_paperWidth_toast"));
    tap("printerPaperChoice_1");
    tap("nextPageBtn");
    ASSERT_EQ(step(), 1);
    // The label stall is never offered.
    ASSERT_TRUE(shown("printerChoiceStallRow_1"));
    EXPECT_EQ(harness->find(QStringLiteral("printerChoiceStallRow_2")), nullptr);
    EXPECT_EQ(harness->find(QStringLiteral("printerChoiceStallRow_3")), nullptr);
    tap("finishBtn");
    EXPECT_TRUE(toasted("print_selectAtLeastOneFileThatNeedsToBeBoundToast"));
    tap("printerChoiceStallRow_1");
    tap("finishBtn");
    EXPECT_TRUE(toasted("print_builtInPrinterNotFoundToast"));
    // The stall choice was valid, but the printer was not found, so no device may be registered on
    // the server.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/busiConfig/v1/addPrintDevice")).isEmpty());
    // Back keeps the form; close leaves.
    tap("printerPageBack");
    ASSERT_EQ(step(), 0);
    // Going back to the first step must not rebuild it with an empty name.
    EXPECT_EQ(textOf("printerBaseSetNameField"), QStringLiteral("Inner"));
    tap("printerEditeCloseBtn");
    ASSERT_TRUE(closed(outcome));
}

TEST_F(BuiltInPrinterPageTest, SettingsAndStallsInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        open(language, country);
        typeKeys("printerBaseSetNameField", QStringLiteral("Inner"));
        // Taken before a width is chosen, so the picture shows the typed name with the paper
        // choices still open.
        snapshotIn("module/config_manager", "built_in_settings", language, country);
        tap("printerPaperChoice_0");
        tap("nextPageBtn");
        ASSERT_TRUE(shown("printerChoiceStallRow_1"));
        tap("printerChoiceStallRow_1");
        snapshotIn("module/config_manager", "built_in_stalls", language, country);
        tap("printerEditeCloseBtn");
        ASSERT_TRUE(closed(outcome));
        // Drops the stage after closing, so the next language is loaded onto a new one.
        harness.reset();
    }
}
