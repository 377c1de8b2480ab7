// The set-meal editor's list chooser, opened through its kind against the fake merchant server:
// the classification marked and taken on the tap, the labels confirmed in the server's order into
// the set meal's "[a, b]" names, cancel keeping them, and the chooser's own label title.
#include "module/commodity_manager/goods_chooser_stage.h"

#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/choosers/package_select_type_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include <QPointer>
#include <memory>

namespace package_select_type_test {

const char *const tagPath = "shop/goodsManage/v1/listGoodsTag";
const char *const groupPath = "shop/goodsManage/v1/listGoodsGroup";

// The fixture owns the set-meal editor, and editor is a plain pointer to the same object for
// shorter use in the cases. It is valid only until TearDown.
struct PackageSelectTypeDialogTest : GoodsChooserStageTest {
    std::unique_ptr<AddCommodityPackageLogic> setMeal;
    AddCommodityPackageLogic *editor = nullptr;

    void SetUp() override
    {
        GoodsChooserStageTest::SetUp();
        signInGoodsManager();
        setMeal = std::make_unique<AddCommodityPackageLogic>();
        editor = setMeal.get();
        // The third classification has no groupName, so the chooser has to cope with an absent
        // one. The replies are set before a case opens a chooser.
        server.setReply(QString::fromLatin1(groupPath),
                        listOf(Json::array({{{"groupId", "G1"}, {"groupName", "热菜"}},
                                            {{"groupId", "G2"}, {"groupName", "套餐"}},
                                            {{"groupId", "G3"}}})));
        server.setReply(QString::fromLatin1(tagPath), listOf(Json::array({{{"tagId", "T1"}, {"tagName", "Spicy"}},
                                                                         {{"tagId", "T2"}, {"tagName", "New"}},
                                                                         {{"tagId", "T3"}, {"tagName", "Hot"}}})));
    }
    // The base is torn down first, while the editor still exists, because a chooser gets a plain
    // pointer to it.
    void TearDown() override
    {
        GoodsChooserStageTest::TearDown();
        setMeal.reset();
        CartRecordHooks::reset();
    }
    // Presents the chooser the way the program does, by its kind, with "groupType" for the
    // classification and "tagType" for labels. EXPECT is used because ASSERT can't leave a
    // function that returns a value.
    DialogHandle open(const char *kind)
    {
        CommodityManagerDialogs::SetMealChooserInputs inputs;
        inputs.seclectType = QString::fromLatin1(kind);
        inputs.editor = editor;
        const DialogHandle handle = DialogUtils::present(CommodityManagerDialogs::packageSelectType, inputs);
        EXPECT_TRUE(shown("packageSelectTypeDialog"));
        return handle;
    }
    QStringList shownRows() { return GoodsChooserStageTest::shownRows(chooserLogic("packageSelectTypeDialog")); }
};

// A set meal has one classification, so a tap is the whole choice: it stores id and name in the
// editor and closes the chooser, which is why the confirm button is hidden.
TEST_F(PackageSelectTypeDialogTest, TheClassificationIsMarkedAndTakenOnTheTap)
{
    load();
    editor->setGroupId(QStringLiteral("G2"), QStringLiteral("套餐"));
    auto out = open("groupType");
    EXPECT_EQ(textOf("selectTypeTitle"), Messages::text("commodity_selectClassification"));
    EXPECT_EQ(shownRows(), (QStringList{"热菜", "套餐", ""})) << "an absent name shows empty";
    EXPECT_TRUE(markedRow(1));
    EXPECT_FALSE(markedRow(0));
    EXPECT_FALSE(harness->find(QStringLiteral("selectTypeDetermine"))->isVisible());
    // QPointer becomes null when its object is destroyed, which lets the end of the case check the
    // controller's lifetime without touching freed memory.
    QPointer<CommoditySelectTypeLogic> chooser = chooserLogic("packageSelectTypeDialog");
    ASSERT_NE(qobject_cast<PackageSelectTypeLogic *>(chooser.data()), nullptr);
    tapRow(0);
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(editor->groupId, QStringLiteral("G1"));
    EXPECT_EQ(editor->field(QStringLiteral("groupName")).toString(), QStringLiteral("热菜"));
    EXPECT_FALSE(ControllerRegistry::instance().contains(QStringLiteral("PackageSelectTypeLogic")));
    // An object given to deleteLater lives until its deferred delete event is handled, so these
    // events are delivered before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isNull()) << "the chooser's controller goes with it";
}

// One pass per language, each running cancel, confirm and clear in that order. The steps build on
// each other: the third opening finds exactly the two labels left by the second marked.
TEST_F(PackageSelectTypeDialogTest, LabelsAreConfirmedInTheServersOrderAndCancelKeepsThem)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        // Set anew in each pass because the previous one ends without labels. T2 stands before T1,
        // against the server's order, and the server does not list T9, so the confirm step shows
        // both the sorting and the dropping.
        editor->setSpuTags({QStringLiteral("T2"), QStringLiteral("T1"), QStringLiteral("T9")},
                           {QStringLiteral("New"), QStringLiteral("Spicy"), QStringLiteral("Old")});
        auto out = open("tagType");
        EXPECT_EQ(textOf("selectTypeTitle"), Messages::text("commodity_selectlabel"));
        EXPECT_EQ(shownRows(), (QStringList{"Spicy", "New", "Hot"}));
        EXPECT_TRUE(markedRow(0) && markedRow(1));
        EXPECT_FALSE(markedRow(2));
        snapshotIn("module/commodity_manager", "set_meal_label_chooser", language, country);

        // Toggled then cancelled: the set meal keeps its labels and their names.
        tapRow(2);
        tapRow(0);
        tap("selectTypeCancel");
        ASSERT_TRUE(closed(out));
        // Cancel keeps even T9, which the chooser could not show, and the stored order.
        EXPECT_EQ(editor->spuTags, (QStringList{"T2", "T1", "T9"}));
        EXPECT_EQ(editor->spuTagsName, QStringLiteral("[New, Spicy, Old]"));

        // Confirmed unchanged: the listed ones in the server's order, the unlisted one dropped.
        out = open("tagType");
        shownRows();
        tap("selectTypeDetermine");
        ASSERT_TRUE(closed(out));
        EXPECT_EQ(editor->spuTags, (QStringList{"T1", "T2"}));
        EXPECT_EQ(editor->spuTagsName, QStringLiteral("[Spicy, New]"));

        // Every label unmarked: two empty lists.
        out = open("tagType");
        shownRows();
        // Rows 0 and 1 are the two marked ones, so these taps unmark them.
        tapRow(0);
        tapRow(1);
        tap("selectTypeDetermine");
        ASSERT_TRUE(closed(out));
        EXPECT_TRUE(editor->spuTags.isEmpty());
        // The names are a text in brackets, so no labels gives "[]" and not an empty string.
        EXPECT_EQ(editor->spuTagsName, QStringLiteral("[]"));
        // Overlays are closed and the stage is dropped, so the next pass loads a new one in its
        // own language.
        OverlayManager::instance().closeAll();
        harness.reset();
    }
}

// A kind other than the two is handled as the classification, with the same title, rows and mark.
// Closing it without a tap leaves the editor's classification alone.
TEST_F(PackageSelectTypeDialogTest, OnlyTheSetMealsTwoKindsAreOffered)
{
    load();
    editor->setGroupId(QStringLiteral("G1"), QStringLiteral("热菜"));
    auto out = open("unitType");
    EXPECT_EQ(textOf("selectTypeTitle"), Messages::text("commodity_selectClassification"))
        << "an other kind opens the classification chooser";
    EXPECT_EQ(shownRows(), (QStringList{"热菜", "套餐", ""}));
    EXPECT_TRUE(markedRow(0));
    tap("selectTypeClose");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(editor->groupId, QStringLiteral("G1"));
}

} // namespace package_select_type_test
