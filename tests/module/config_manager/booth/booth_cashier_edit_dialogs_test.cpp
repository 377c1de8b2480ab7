// What the stall editor takes from the option dialog and the goods picker, opened through their
// entries on the dialog stage: what it hands them, and which answers change the form.

#include "dialog_stage_fixture.h"

#include "module/config_manager/booth/booth_cashier_edit_logic.h"
#include "pub/widget/navigation/controller_registry.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// The id is plain ASCII, but the name goes through fromUtf8 because the tests pass Chinese names.
AreaInfos boothDialogArea(const char *id, const char *name)
{
    AreaInfos a;
    a.areaId = QString::fromLatin1(id);
    a.areaName = QString::fromUtf8(name);
    return a;
}

// Starts each test with a type "1" stall that is offered two areas and has the first one chosen.
class BoothCashierEditDialogsTest : public FeatureStageTest {
protected:
    BoothCashierEditDialogsTest() : FeatureStageTest("config_manager") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        load();
        logic = std::make_unique<BoothCashierEditLogic>();
        logic->setBoothTicketType(QStringLiteral("1"));
        logic->onInit();
        // The chosen entry carries only an id. The name shown for it comes from the offered list,
        // which is why the tests expect "大厅" although the name here is empty.
        logic->dealAreasList({boothDialogArea("a1", "大厅"), boothDialogArea("a2", "包间")},
                             {boothDialogArea("a1", "")});
    }
    void TearDown() override
    {
        // The controller goes first, while the stage it was created on still exists.
        logic.reset();
        FeatureStageTest::TearDown();
    }
    // Waits for the dialog the task opened, keeps its arguments, closes it with `result` (none:
    // without one) and lets the task end.
    QVariantMap answer(QCoro::Task<> task, const std::optional<QVariant> &result)
    {
        AppNavigator &nav = AppNavigator::instance();
        // Looks only at the top of the stack and ignores it when it is a page, so waiting ends
        // once a dialog is on top.
        const auto top = [&nav]() -> const NavEntry * {
            return !nav.stack().isEmpty() && nav.stack().last().dialog ? &nav.stack().last() : nullptr;
        };
        if (!harness->waitFor([&] { return top() != nullptr; })) {
            // The task is not awaited here, as there is no dialog to close. The empty map counts
            // as a landed view, so the caller's checks on the arguments are reported as well.
            ADD_FAILURE() << "no dialog opened";
            return {};
        }
        const NavEntry *entry = top();
        // Arguments and id are copied before closing, because entry points into the navigation
        // stack and must not be used once the dialog is removed from it.
        const QVariantMap arguments = entry->arguments;
        const int id = entry->id;
        if (result)
            nav.closeDialog(id, *result);
        else
            nav.closeDialog(id);
        // Waiting for the task to end lets the controller apply the answer before the caller looks
        // at the form.
        QCoro::waitFor(std::move(task));
        return arguments;
    }

    std::unique_ptr<BoothCashierEditLogic> logic;
};

// A dialog whose view is not built yet is handed its name only.
bool viewLanded(const QVariantMap &handed) { return !handed.contains(QStringLiteral("dialogTitle")); }

QVariantMap boothDialogItem(const char *id, const char *name, bool selected)
{
    return {{"areaId", QString::fromLatin1(id)}, {"name", QString::fromUtf8(name)}, {"selected", selected}};
}

TEST_F(BoothCashierEditDialogsTest, OptionDialogAnswersChangeTheAreasOnlyWhenConfirmed)
{
    const QString all = Messages::text("quanBu");
    struct Case {
        const char *what;
        std::optional<QVariant> result;
        QString text;
    };
    // A confirmed answer lists every item with its flag, ticked or not. That separates "nothing
    // ticked", three unselected items that clear the choice, from an empty list, which leaves it
    // alone.
    const Case cases[] = {
        {"closed without an answer", std::nullopt, QString::fromUtf8("大厅")},
        {"an empty answer counts as cancelled", QVariant(QVariantList{}), QString::fromUtf8("大厅")},
        {"an answer that is no list counts as cancelled", QVariant(QStringLiteral("x")), QString::fromUtf8("大厅")},
        {"confirmed with the second area",
         QVariant(QVariantList{boothDialogItem("", "全部", false), boothDialogItem("a1", "大厅", false),
                               boothDialogItem("a2", "包间", true)}),
         QString::fromUtf8("包间")},
        {"confirmed with nothing ticked", QVariant(QVariantList{boothDialogItem("", "全部", false),
                                                                boothDialogItem("a1", "大厅", false),
                                                                boothDialogItem("a2", "包间", false)}),
         Messages::text("dangKou_pleaseSelectThePrintingArea")},
    };
    for (const Case &c : cases) {
        // Puts the choice back to a1, so no case depends on the answer of the one before.
        logic->dealAreasList({boothDialogArea("a1", "大厅"), boothDialogArea("a2", "包间")},
                             {boothDialogArea("a1", "")});
        const QVariantMap handed = answer(logic->dealPrintDialog(), c.result);
        if (viewLanded(handed)) {
            EXPECT_EQ(handed.value("title").toString(), Messages::text("dangKou_pleaseSelectThePrintingArea")) << c.what;
            // Two areas plus the entry that stands for all of them.
            EXPECT_EQ(handed.value("items").toList().size(), 3) << c.what;
        }
        EXPECT_EQ(logic->getPrintAreasStr(), c.text) << c.what;
    }
    // The order sources go the same way.
    answer(logic->dealOrderSourceDialog(), QVariant(QVariantList{}));
    // The empty list again counts as cancelled, so every source is still chosen.
    EXPECT_EQ(logic->getOrderSourceStr(), all);
}

TEST_F(BoothCashierEditDialogsTest, PickerAnswerReplacesThatSourcesGoods)
{
    // The middle entry has no spuId and is dropped with its name, which leaves g2 and g3 and the
    // text "B/C".
    const QVariantMap picked{
        {"list", QVariantList{QVariantMap{{"spuId", "g2"}, {"spuName", "B"}}, QVariantMap{{"spuName", "no id"}},
                              QVariantMap{{"spuId", "g3"}, {"spuName", "C"}}}}};
    const QVariantMap handed = answer(logic->dealSpuDialog(QStringLiteral("8")), QVariant(picked));
    if (viewLanded(handed)) {
        EXPECT_EQ(handed.value("source").toString(), QStringLiteral("8"));
        EXPECT_EQ(handed.value("spuIds").toStringList(), QStringList());
    }
    EXPECT_EQ(logic->mtSpuIds(), (QStringList{"g2", "g3"}));
    EXPECT_EQ(logic->mtSpuNames(), QStringLiteral("B/C"));
    // An answer for source "8" goes to the mt goods only. The store's goods stay empty.
    EXPECT_TRUE(logic->storeSpuIds().isEmpty());

    // Reopened: the bound ids go to the picker; closing it changes nothing.
    const QVariantMap again = answer(logic->dealSpuDialog(QStringLiteral("8")), std::nullopt);
    if (viewLanded(again)) {
        EXPECT_EQ(again.value("spuIds").toStringList(), (QStringList{"g2", "g3"}));
    }
    // Closing without a result is no confirmation, so the ids bound before are kept.
    EXPECT_EQ(logic->mtSpuIds(), (QStringList{"g2", "g3"}));

    // Saved with nothing ticked: the source has no goods any more.
    answer(logic->dealSpuDialog(QString()), QVariant(QVariantMap{{"list", QVariantList{}}}));
    EXPECT_TRUE(logic->storeSpuIds().isEmpty());
    // An empty list confirmed for one source must not clear the goods of another.
    EXPECT_EQ(logic->mtSpuIds(), (QStringList{"g2", "g3"}));
}

TEST_F(BoothCashierEditDialogsTest, ProgramWiringMakesOneSharedEditor)
{
    // Fatal, because the lines below depend on to() being able to create the controller through
    // this factory.
    ASSERT_TRUE(ControllerRegistry::hasFactory(QString::fromLatin1(BoothCashierEditLogic::typeName)));
    BoothCashierEditLogic *shared = BoothCashierEditLogic::to();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(BoothCashierEditLogic::isRegistered());
    // A second call has to return the same object, since lists and the editor page exchange the
    // form through it.
    EXPECT_EQ(BoothCashierEditLogic::to(), shared);
    // Made with the form of a new cashier stall: every order source chosen.
    EXPECT_EQ(shared->boothTicketType(), QStringLiteral("0"));
    EXPECT_EQ(shared->getOrderSourceStr(), Messages::text("quanBu"));
    // Eleven codes, "0" to "9" and "a". The text "all" alone would not show that the codes to be
    // sent are filled too.
    EXPECT_EQ(shared->orderOrigin().size(), 11);
    EXPECT_EQ(shared->printTicketsMap().value(QStringLiteral("title")).toString(),
              Messages::text("dangKou_printTicketTypes"));
}

} // namespace
