// The goods editor's list chooser, opened through its kind against the fake merchant server: the
// list each kind asks for, what a tap or "determine" hands to the goods editor, the marks of the
// goods' current choice, and a list that failed to arrive.
#include "module/commodity_manager/goods_chooser_stage.h"

#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include "shared_process.h"

namespace {

using CommoditySelectTypeInputs = CommodityManagerDialogs::GoodsChooserInputs;


// `ownedEditor` keeps the editor alive for the case, while `editor` is what `open()` hands to the
// chooser. They are held apart so that a case can point `editor` at another object for one opening
// without giving up ownership.
struct CommoditySelectTypeDialogTest : GoodsChooserStageTest {
    std::unique_ptr<AddCommodityLogic> ownedEditor;
    AddCommodityLogic *editor = nullptr;

    void SetUp() override
    {
        GoodsChooserStageTest::SetUp();
        signInGoodsManager();
        ownedEditor = std::make_unique<AddCommodityLogic>();
        editor = ownedEditor.get();
    }
    void TearDown() override
    {
        // The editor outlives the base's tear-down, because the chooser's inputs were given it by
        // pointer. The hooks are reset last, so nothing set in them carries over into the next
        // case.
        GoodsChooserStageTest::TearDown();
        ownedEditor.reset();
        CartRecordHooks::reset();
    }
    // `editor` is read at the moment of the call, so reassigning it afterwards does not redirect a
    // chooser already open. A dialog that fails to show is a non-fatal failure here, and the case
    // runs on.
    DialogHandle open(const char *kind, std::optional<int> spuType = std::nullopt)
    {
        // The editor hands no goods type when it has none: the chooser takes it as ordinary.
        CommoditySelectTypeInputs inputs;
        inputs.seclectType = QString::fromLatin1(kind);
        inputs.spuType = spuType.value_or(0);
        inputs.editor = editor;
        const DialogHandle handle = DialogUtils::present(CommodityManagerDialogs::commoditySelectType, inputs);
        EXPECT_TRUE(shown("commoditySelectTypeDialog"));
        return handle;
    }
    // The rows as shown, once the list has arrived.
    QStringList shownRows() { return GoodsChooserStageTest::shownRows(chooserLogic("commoditySelectTypeDialog")); }
};

const char *const unitPath = "shop/goodsManage/v1/listGoodsUnit";
const char *const stallPath = "shop/busiConfig/v1/listStall";
const char *const tagPath = "shop/goodsManage/v1/listGoodsTag";
const char *const boxPath = "shop/goodsManage/v1/listGoodsBox";
const char *const groupPath = "shop/goodsManage/v1/listGoodsGroup";

TEST_F(CommoditySelectTypeDialogTest, TheUnitListFollowsTheGoodsTypeAndAWeightUnitHandsItsDescription)
{
    load();
    // U2 has a `weightUnitDesc` that differs from its name, which lets the case tell the text
    // shown (千克) from the text handed over (kg).
    server.setReply(QString::fromLatin1(unitPath),
                    listOf(Json::array({{{"unitId", "U1"}, {"unitName", "份"}},
                                        {{"unitId", "U2"}, {"unitName", "千克"}, {"weightUnitDesc", "kg"}}})));
    struct Case {
        std::optional<int> spuType;
        // The value expected in the request: goods type 2 asks for 2, while type 0 and a missing
        // type both ask for 1.
        int unitType;
    };
    for (const Case &c : {Case{2, 2}, Case{0, 1}, Case{std::nullopt, 1}}) {
        auto out = open("unitType", c.spuType);
        EXPECT_EQ(shownRows(), (QStringList{"份", "千克"}));
        // Printing -1 for a missing type keeps that round apart from the one with type 0, which
        // expects the same value.
        EXPECT_EQ(lastBody(unitPath)["unitType"], c.unitType) << c.spuType.value_or(-1);
        EXPECT_EQ(textOf("selectTypeTitle"), Messages::text("commodity_selectUnit"));
        // The button still exists in a single choice and is merely invisible, so the check is on
        // visibility and not on whether `find` returns something.
        EXPECT_EQ(harness->find(QStringLiteral("selectTypeDetermine"))->isVisible(), false) << "a single choice";
        tapRow(1);
        ASSERT_TRUE(closed(out)) << "a single choice closes on the tap";
        EXPECT_EQ(editor->state().goodsUnitId, QStringLiteral("U2"));
        EXPECT_EQ(editor->state().goodsUnitName, QStringLiteral("kg")) << "the row shows the name, hands the description";
    }
}

TEST_F(CommoditySelectTypeDialogTest, SingleChoicesMarkTheGoodsChoiceAndSetItOnTheTap)
{
    load();
    server.setReply(QString::fromLatin1(groupPath),
                    listOf(Json::array({{{"groupId", "G1"}, {"groupName", "热菜"}}, {{"groupId", "G2"}, {"groupName", "凉菜"}}})));
    server.setReply(QString::fromLatin1(boxPath),
                    listOf(Json::array({{{"boxId", "B1"}, {"boxName", "Box"}, {"boxPrice", 275}},
                                        {{"boxId", "B2"}, {"boxName", "Bag"}}})));
    // Set before opening, as the marks are taken from the editor's current choice: G2 is the
    // second row, so row 1 is marked and row 0 is not.
    editor->setGroupId(QStringLiteral("G2"), QStringLiteral("凉菜"));
    auto out = open("groupType");
    EXPECT_EQ(shownRows(), (QStringList{"热菜", "凉菜"}));
    EXPECT_FALSE(markedRow(0));
    EXPECT_TRUE(markedRow(1));
    EXPECT_FALSE(harness->find(QStringLiteral("selectTypeRowMark0"))->isVisible()) << "no empty mark in a single choice";
    tapRow(0);
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(editor->state().groupId, QStringLiteral("G1"));
    EXPECT_EQ(editor->state().groupName, QStringLiteral("热菜"));

    // Cleared so that the "1" checked at the end must come from choosing a box.
    editor->setSpuBoxNum(std::nullopt);
    out = open("boxType");
    // Prices are shown divided by 100: 275 becomes 2.75, and a box without `boxPrice` shows 0.
    EXPECT_EQ(shownRows(), (QStringList{"Box (￥2.75)", "Bag (￥0)"}));
    tapRow(0);
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(editor->state().boxId, QStringLiteral("B1"));
    EXPECT_EQ(editor->state().boxName, QStringLiteral("Box"));
    EXPECT_EQ(editor->state().spuBoxNum, QStringLiteral("1")) << "a goods without a box count gets one";
}

// The chooser marks and sets the choice of the editor that opened it, even beside another editor
// the registry holds, which it leaves alone.
TEST_F(CommoditySelectTypeDialogTest, TheChoiceGoesToTheEditorThatOpenedTheChooser)
{
    load();
    server.setReply(QString::fromLatin1(groupPath),
                    listOf(Json::array({{{"groupId", "G1"}, {"groupName", "热菜"}}, {{"groupId", "G2"}, {"groupName", "凉菜"}}})));
    AddCommodityLogic opener;
    opener.setGroupId(QStringLiteral("G2"), QStringLiteral("凉菜"));
    // Read and not assumed, since the last check is that this value has not changed, whatever it
    // was at the start.
    const QString registeredGroup = editor->state().groupId;
    AddCommodityLogic *registered = editor;
    // Swapped for the length of `open()` alone. Putting it back at once keeps the fixture's
    // pointer from outliving `opener`, and the later tap must still reach the editor given at
    // opening.
    editor = &opener;
    auto out = open("groupType");
    editor = registered;
    EXPECT_EQ(shownRows(), (QStringList{"热菜", "凉菜"}));
    EXPECT_FALSE(markedRow(0));
    EXPECT_TRUE(markedRow(1)) << "the opener's choice is marked";
    tapRow(0);
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(opener.state().groupId, QStringLiteral("G1"));
    EXPECT_EQ(opener.state().groupName, QStringLiteral("热菜"));
    EXPECT_EQ(registered->state().groupId, registeredGroup);
    // Deletions posted with `deleteLater` are carried out here, while `opener` still exists. Left
    // for later, objects of the closed dialog could outlive the editor they were given.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CommoditySelectTypeDialogTest, StallsAreHandedInTheListsOrderAndLookRightInBothLanguages)
{
    server.setReply(QString::fromLatin1(stallPath),
                    listOf(Json::array({{{"stallId", "S1"}, {"stallName", "Hot"}},
                                        {{"stallId", "S2"}, {"stallName", "Cold"}},
                                        {{"stallId", "S3"}, {"stallName", "Bar"}},
                                        {{"stallId", "S4"}, {"stallName", "Grill"}}})));
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        // Without this, the second language would open with S2 and S4 already marked from the
        // first, and the same taps would unmark them.
        editor->setPrintArea({}, QString());
        auto out = open("aredType");
        EXPECT_EQ(shownRows(), (QStringList{"Hot", "Cold", "Bar", "Grill"}));
        EXPECT_EQ(lastBody(stallPath)["stallType"], "1");
        // Tapped against the list's order: S4 first, then S2. The editor must still get S2, S4,
        // with the names joined by a bare comma in that same order.
        tapRow(3);
        tapRow(1);
        EXPECT_TRUE(markedRow(1) && markedRow(3));
        EXPECT_FALSE(markedRow(0));
        EXPECT_TRUE(out.isOpen()) << "marking keeps the dialog open";
        snapshotIn("module/commodity_manager", "chooser_stalls", language, country);
        tap("selectTypeDetermine");
        ASSERT_TRUE(closed(out));
        EXPECT_EQ(editor->state().printArea, (QStringList{"S2", "S4"}));
        EXPECT_EQ(editor->state().printAreaNames, QStringLiteral("Cold,Grill"));
        // Overlays are closed while their harness still exists; then the harness goes, so the next
        // language starts from a new one.
        OverlayManager::instance().closeAll();
        harness.reset();
    }
}

TEST_F(CommoditySelectTypeDialogTest, AFailedLabelListKeepsTheGoodsLabels)
{
    load();
    // T2 is in the list the server sends later and T9 is not, which separates a label that stays
    // from one that goes.
    editor->setSpuTags({QStringLiteral("T2"), QStringLiteral("T9")}, {QStringLiteral("辣"), QStringLiteral("旧")});
    server.enqueueReply(QString::fromLatin1(tagPath), FakeReply::withStatus(500));
    auto out = open("tagType");
    EXPECT_EQ(shownRows(), QStringList());
    ASSERT_TRUE(harness->find(QStringLiteral("selectTypeRetry"))->isVisible());
    // There are no rows to build a choice from; accepting the tap would overwrite T2 and T9 with
    // an empty list.
    tap("selectTypeDetermine");
    EXPECT_TRUE(out.isOpen()) << "\"determine\" waits for the list";
    EXPECT_EQ(editor->state().spuTags, (QStringList{"T2", "T9"}));

    // Cancel keeps the labels; a retry lists them, and the label the server no longer lists goes.
    server.setReply(QString::fromLatin1(tagPath), listOf(Json::array({{{"tagId", "T1"}, {"tagName", "新品"}},
                                                                     {{"tagId", "T2"}, {"tagName", "辣"}},
                                                                     {{"tagId", "T3"}, {"tagName", "招牌"}}})));
    tap("selectTypeRetry");
    // The rows arrive some time after the retry. Row 2 is the last of the three, so the wait is
    // for its text.
    EXPECT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("selectTypeRowText2")) != nullptr; }));
    EXPECT_EQ(shownRows(), (QStringList{"新品", "辣", "招牌"}));
    EXPECT_TRUE(markedRow(1));
    tapRow(0);
    tap("selectTypeCancel");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(editor->state().spuTags, (QStringList{"T2", "T9"}));
    EXPECT_EQ(editor->state().spuTagNames, QStringLiteral("辣,旧"));

    out = open("tagType");
    // Called for its wait: the taps below need the rows to be there.
    shownRows();
    // The marks start again from the editor's labels, so T2 is on and the T1 marked before the
    // cancel is not; were it kept, tapping row 0 would unmark it. The taps add T3 and T1, the
    // result follows the list as T1, T2, T3, and T9 drops out since it has no row.
    tapRow(2);
    tapRow(0);
    tap("selectTypeDetermine");
    ASSERT_TRUE(closed(out));
    EXPECT_EQ(editor->state().spuTags, (QStringList{"T1", "T2", "T3"}));
    EXPECT_EQ(editor->state().spuTagNames, QStringLiteral("新品,辣,招牌"));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CommoditySelectTypeDialogTest);
