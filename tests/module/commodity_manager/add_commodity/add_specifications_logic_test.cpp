// The variants editor's controller: its working copy of the goods editor's variants, adding,
// deleting and selecting, the default mark, the name check of "save and go back", the typed
// amounts and barcode, and where a stock setting is stored in each mode.
#include "module/commodity_manager/add_commodity/specifications/add_specifications_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "net/net_test_fixture.h"
#include "pub/widget/navigation/controller_registry.h"
#include "recording_toast_presenter.h"

#include <QSignalSpy>
#include "shared_process.h"

namespace {

// Prices are whole hundredths, so the default 100 is shown as "1". A null name leaves propertyName
// absent, which is not the same as a present but empty name.
RequestSaleProperty specNamed(const char *name, qint64 price = 100)
{
    RequestSaleProperty p(price);
    if (name)
        p.propertyName = QString::fromUtf8(name);
    return p;
}

// Prices rise by one from 100 in list order, so A, B, C get 100, 101, 102 and no two entries built
// by one call share a price.
QList<RequestSaleProperty> specsNamed(std::initializer_list<const char *> names)
{
    QList<RequestSaleProperty> out;
    qint64 price = 100;
    for (const char *n : names)
        out << specNamed(n, price++);
    return out;
}

QStringList namesOf(const QList<RequestSaleProperty> &specs)
{
    QStringList out;
    for (const RequestSaleProperty &s : specs)
        out << s.propertyName.value_or(QStringLiteral("<none>"));
    return out;
}

// The controller under test is built on a raw pointer to the editor, which the fixture owns. Both
// are created anew for each test, while the loops inside a test reuse the same pair and start over
// through openOn.
struct AddSpecificationsLogicTest : PipelineTest {
    RecordingToastPresenter toasts;
    std::unique_ptr<AddCommodityLogic> ownedEditor;
    AddCommodityLogic *editor = nullptr;
    std::unique_ptr<AddSpecificationsLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ownedEditor = std::make_unique<AddCommodityLogic>();
        editor = ownedEditor.get();
        logic = std::make_unique<AddSpecificationsLogic>(editor);
    }
    void TearDown() override
    {
        // The controller goes before the editor it was given a pointer to, and both go before the
        // base fixture is torn down: the reverse of SetUp.
        logic.reset();
        ownedEditor.reset();
        PipelineTest::TearDown();
    }
    // The editor holds these variants and the dialog opens on them.
    void openOn(const QList<RequestSaleProperty> &specs)
    {
        // The list is written straight into the editor's state, and initData then takes it over.
        // The order matters: a list set after initData would not be in the working copy.
        editor->state().salePropertyList = specs;
        logic->initData();
    }
};

TEST_F(AddSpecificationsLogicTest, OpeningCopiesTheEditorsVariantsAndLeavesThemAlone)
{
    // No variant in the editor: one new one, price empty.
    openOn({});
    // Stops the test if the entry is not there, since the following checks read the selected one.
    ASSERT_EQ(logic->count(), 1);
    EXPECT_EQ(logic->selected().salePrice, 0);
    // Each operand tests whether the optional holds a value, so one present field of the three is
    // enough to fail the check.
    EXPECT_FALSE(logic->selected().propertyName || logic->selected().vipPrice || logic->selected().latestStockNum);
    EXPECT_EQ(logic->salePriceController()->text(), QString());

    // Three variants, the second selected before: reopening selects the first.
    openOn(specsNamed({"小", "中", "大"}));
    logic->changeSelectIndex(1);
    // Called directly rather than through openOn: the editor's list is unchanged, so only the
    // selection can differ, going from 1 back to 0.
    logic->initData();
    EXPECT_EQ(logic->selectIndex(), 0);
    EXPECT_EQ(namesOf(logic->goodsSalePropertList), (QStringList{"小", "中", "大"}));
    EXPECT_EQ(logic->nameController()->text(), QStringLiteral("小"));
    EXPECT_EQ(logic->salePriceController()->text(), QStringLiteral("1"));

    // Changes made here and left by the back arrow never reach the editor.
    logic->add();
    // add() has moved the selection to the new fourth entry. Returning to 0 makes the edits below
    // hit the entry whose counterpart in the editor is checked.
    logic->changeSelectIndex(0);
    logic->inputSalePrice(QStringLiteral("99"));
    logic->inputName(QStringLiteral("改"));
    // Both the list and the first price are compared: the added entry would show up in the names,
    // the typed 99 as 9900 instead of 100.
    EXPECT_EQ(namesOf(editor->state().salePropertyList), (QStringList{"小", "中", "大"}));
    EXPECT_EQ(editor->state().salePropertyList.first().salePrice, 100);
}

TEST_F(AddSpecificationsLogicTest, AddingDeletingAndSelectingKeepTheSelectionOnAValidEntry)
{
    struct Case {
        const char *what;
        std::function<void(AddSpecificationsLogic &)> act;
        QStringList names;
        int selected;
    };
    // The selection follows the entry, not the number: with D selected at 3, deleting B at 1
    // leaves A, C, D and D is now at 2. When the selected C at 2 is deleted, index 2 stays valid
    // and means D. Five deletions on four entries remove A, B and C, and the last two do nothing.
    const Case cases[] = {
        {"add selects the new last one", [](AddSpecificationsLogic &l) { l.add(); }, {"A", "B", "C", "D", "<none>"}, 4},
        {"deleting the selected third of four selects the new last",
         [](AddSpecificationsLogic &l) { l.changeSelectIndex(2); l.deleteSpec(); }, {"A", "B", "D"}, 2},
        {"the delete mark of an unselected tile removes that tile's variant",
         [](AddSpecificationsLogic &l) { l.changeSelectIndex(3); l.deleteAt(1); }, {"A", "C", "D"}, 2},
        {"deleting down to one keeps the last",
         [](AddSpecificationsLogic &l) { for (int i = 0; i < 5; ++i) l.deleteAt(0); }, {"D"}, 0},
        {"a position outside the list changes nothing",
         [](AddSpecificationsLogic &l) { l.changeSelectIndex(1); l.changeSelectIndex(9); l.deleteAt(-1); },
         {"A", "B", "C", "D"}, 1},
    };
    for (const Case &c : cases) {
        // Each case starts again from four entries with the first selected, so no case depends on
        // the one before it.
        openOn(specsNamed({"A", "B", "C", "D"}));
        c.act(*logic);
        EXPECT_EQ(namesOf(logic->goodsSalePropertList), c.names) << c.what;
        EXPECT_EQ(logic->selectIndex(), c.selected) << c.what;
        // An unnamed entry must show an empty field. After add() this also proves that the text of
        // the previously selected entry is gone.
        EXPECT_EQ(logic->nameController()->text(), logic->selected().propertyName.value_or(QString()))
            << c.what << ": the fields show the selected entry";
    }
}

TEST_F(AddSpecificationsLogicTest, AtMostOneVariantIsTheDefault)
{
    openOn(specsNamed({"A", "B", "C", "D"}));
    // Captures by reference and reads the list anew at each call, so one helper serves all three
    // states. An absent mark counts as 0.
    const auto defaults = [&] {
        QList<qint64> marks;
        for (const RequestSaleProperty &s : logic->goodsSalePropertList)
            marks << s.isDefault.value_or(0);
        return marks;
    };
    logic->toggleDefault();
    EXPECT_EQ(defaults(), (QList<qint64>{1, 0, 0, 0}));
    EXPECT_TRUE(logic->field(QStringLiteral("isDefault")).toBool());
    logic->changeSelectIndex(3);
    // Created after the selection change, so that only signals from the toggle are counted. Moving
    // the mark alters two entries but must announce itself once.
    QSignalSpy updates(logic.get(), &AddSpecificationsLogic::updated);
    logic->toggleDefault();
    EXPECT_EQ(defaults(), (QList<qint64>{0, 0, 0, 1})) << "the default moves from the first to the fourth";
    EXPECT_EQ(updates.size(), 1);
    logic->toggleDefault();
    EXPECT_EQ(defaults(), (QList<qint64>{0, 0, 0, 0})) << "switching the only default off leaves none";
}

TEST_F(AddSpecificationsLogicTest, SaveAndGoBackNeedsANameOnEachOfSeveral)
{
    // selected is the index expected after saveBack, which on a refusal moves to the entry lacking
    // a name. An empty edit means the case saves straight after opening.
    struct Case {
        const char *what;
        QList<RequestSaleProperty> specs;
        std::function<void(AddSpecificationsLogic &)> edit;
        bool saved;
        int selected;
    };
    // In the second case B's name becomes "x", then empty, and the selection returns to 0. The
    // expected 1 can therefore only come from saveBack going to the faulty entry, not from where
    // the typing happened.
    const Case cases[] = {
        {"four entries, the third unnamed", specsNamed({"A", "B", nullptr, "D"}), {}, false, 2},
        {"a name typed and erased counts as missing", specsNamed({"A", "B"}),
         [](AddSpecificationsLogic &l) { l.changeSelectIndex(1); l.inputName(QStringLiteral("x")); l.inputName(QString()); l.changeSelectIndex(0); },
         false, 1},
        {"a single variant needs no name", specsNamed({nullptr}), {}, true, 0},
        {"all named", specsNamed({"A", "B", "C"}), [](AddSpecificationsLogic &l) { l.changeSelectIndex(2); }, true, 2},
    };
    for (const Case &c : cases) {
        openOn(c.specs);
        // Replaced after opening, so the working copy keeps the case's variants while the editor
        // holds a marker. If "before" is still there afterwards, nothing was handed over.
        editor->state().salePropertyList = {specNamed("before")};
        editor->state().isVariousSpec = false;
        // Calling an empty std::function throws, hence the test.
        if (c.edit)
            c.edit(*logic);
        // The presenter lives as long as the test, so a message from the previous refused case
        // would otherwise be counted here.
        toasts.toasts.clear();
        QSignalSpy closes(logic.get(), &AddSpecificationsLogic::closeRequested);
        EXPECT_EQ(logic->saveBack(), c.saved) << c.what;
        EXPECT_EQ(logic->selectIndex(), c.selected) << c.what;
        EXPECT_EQ(closes.size(), c.saved ? 1 : 0) << c.what;
        if (c.saved) {
            EXPECT_TRUE(toasts.toasts.empty()) << c.what;
            EXPECT_EQ(namesOf(editor->state().salePropertyList), namesOf(logic->goodsSalePropertList)) << c.what;
            // The flag follows the number of variants: one gives false, three give true. It was
            // set to false above, so true must come from the save.
            EXPECT_EQ(editor->state().isVariousSpec, c.specs.size() > 1) << c.what;
        } else {
            // Must stop on failure, because front() on an empty list is undefined.
            ASSERT_EQ(toasts.toasts.size(), 1u) << c.what;
            EXPECT_EQ(toasts.toasts.front().message, Messages::text("commodity_formNameNotEmpty")) << c.what;
            EXPECT_TRUE(toasts.toasts.front().center) << c.what;
            EXPECT_EQ(namesOf(editor->state().salePropertyList), QStringList{"before"}) << c.what << ": nothing handed";
        }
    }
}

TEST_F(AddSpecificationsLogicTest, TypedAmountsAndBarcodesAreStoredAsTheEditorStoresThem)
{
    openOn(specsNamed({"A", "B"}));
    // Typing goes to the selected entry, here the second one.
    logic->changeSelectIndex(1);
    logic->inputSalePrice(QStringLiteral("12.5"));
    EXPECT_EQ(logic->selected().salePrice, 1250);
    logic->inputSalePrice(QStringLiteral("."));
    // An emptied or meaningless sale price is stored as 0, whereas the two optional prices below
    // become absent when emptied.
    EXPECT_EQ(logic->selected().salePrice, 0) << "a lone point is zero";
    logic->inputSalePrice(QString());
    EXPECT_EQ(logic->selected().salePrice, 0);
    logic->inputVipPrice(QStringLiteral("8"));
    EXPECT_EQ(logic->selected().vipPrice, 800);
    logic->inputVipPrice(QString());
    EXPECT_FALSE(logic->selected().vipPrice) << "an emptied member price is no price";
    // A value is typed first so that the emptying has something to remove.
    logic->inputCrossedPrice(QStringLiteral("30"));
    logic->inputCrossedPrice(QString());
    EXPECT_FALSE(logic->selected().crossedPrice) << "an emptied crossed-out price cannot block the save";
    // Surrounding blanks are cut. Blanks alone leave a present, empty barcode, since an absent
    // optional would not equal QString(), while an empty input removes the barcode altogether.
    logic->inputBarcode(QStringLiteral(" 6901 "));
    EXPECT_EQ(logic->selected().skuBarcode, QStringLiteral("6901"));
    logic->inputBarcode(QStringLiteral("   "));
    EXPECT_EQ(logic->selected().skuBarcode, QString());
    logic->inputBarcode(QString());
    EXPECT_FALSE(logic->selected().skuBarcode);

    // Going back to the entry shows the stored values formatted.
    logic->inputSalePrice(QStringLiteral("12.5"));
    // Leaving the entry and returning makes the fields load from what is stored, so 1250 has to
    // come back as "12.5" and not merely remain as typed.
    logic->changeSelectIndex(0);
    logic->changeSelectIndex(1);
    EXPECT_EQ(logic->salePriceController()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(logic->vipPriceController()->text(), QString());
    EXPECT_EQ(logic->field(QStringLiteral("stock")).toString(), QString()) << "no limit: the view shows its words";
}

TEST_F(AddSpecificationsLogicTest, AStockSettingGoesWhereTheModeSays)
{
    // The entry starts with 50, "1" and "10:00", all different from what the setting brings in,
    // apart from the "1" of the last case. Kept, replaced and cleared values can thus be told
    // apart.
    RequestSaleProperty entry = specNamed("B");
    entry.latestAutoLoadNum = entity::Number(qint64(50));
    entry.isRegularReleaseStock = QStringLiteral("1");
    entry.regularReleaseStockTime = QStringLiteral("10:00");
    // Builds the setting handed to save(). A null release leaves both the flag and its time
    // absent, and the sale price is removed so that the setting carries stock values only.
    const auto stock = [](std::optional<qint64> autoLoad, const char *release) {
        RequestSaleProperty p;
        p.salePrice.reset();
        p.isAutoLoad = autoLoad;
        // The number keeps the type it was given: a floating 20 is shown as "20.0" below, while
        // the daily limit is a qint64.
        p.latestStockNum = entity::Number(20.0);
        p.latestAutoLoadNum = entity::Number(qint64(30));
        p.autoLoadTime = QStringLiteral("06:00");
        if (release) {
            p.isRegularReleaseStock = QString::fromLatin1(release);
            p.regularReleaseStockTime = QStringLiteral("12:00");
        }
        return p;
    };
    struct Case {
        const char *what;
        RequestSaleProperty given;
        std::optional<qint64> autoLoadNum;
        std::optional<QString> release;
        std::optional<QString> releaseTime;
    };
    // With a refill, the daily limit goes from 50 to 30 and the entry's own release "1" at "10:00"
    // stays, even though the first setting says "0" at "12:00". Without one, the limit is cleared
    // and the setting's release flag is taken, its time only when that flag is "1".
    const Case cases[] = {
        {"a daily refill keeps the timed release", stock(1, "0"), 30, QStringLiteral("1"), QStringLiteral("10:00")},
        {"an absent refill flag counts as a refill", stock(std::nullopt, nullptr), 30, QStringLiteral("1"),
         QStringLiteral("10:00")},
        {"no refill clears the daily limit and the release time", stock(0, "0"), std::nullopt, QStringLiteral("0"),
         std::nullopt},
        {"no refill with a timed release takes its time", stock(0, "1"), std::nullopt, QStringLiteral("1"),
         QStringLiteral("12:00")},
    };
    for (const Case &c : cases) {
        openOn({specNamed("A"), entry});
        // The mode is set before save(), which decides by it whether the working copy or the
        // editor receives the setting.
        logic->specificationsType = SpecificationsType::list;
        logic->changeSelectIndex(1);
        logic->save(c.given);
        const RequestSaleProperty &s = logic->goodsSalePropertList.at(1);
        EXPECT_EQ(s.isAutoLoad, c.given.isAutoLoad) << c.what;
        EXPECT_EQ(logic->field(QStringLiteral("stock")).toString(), QStringLiteral("20.0")) << c.what;
        EXPECT_EQ(s.autoLoadTime, QStringLiteral("06:00")) << c.what;
        // std::get throws if the number holds another type, so this also requires the limit to
        // have stayed an integer.
        const std::optional<qint64> autoLoadNum =
            s.latestAutoLoadNum ? std::optional<qint64>(std::get<qint64>(*s.latestAutoLoadNum)) : std::nullopt;
        EXPECT_EQ(autoLoadNum, c.autoLoadNum) << c.what;
        EXPECT_EQ(s.isRegularReleaseStock, c.release) << c.what;
        EXPECT_EQ(s.regularReleaseStockTime, c.releaseTime) << c.what;
        // Entry A and the editor's own copy of B must both stay without a stock number: in this
        // mode the change remains in the working copy.
        EXPECT_FALSE(logic->goodsSalePropertList.at(0).latestStockNum) << c.what << ": only the selected entry";
        EXPECT_FALSE(editor->state().salePropertyList.at(1).latestStockNum) << c.what << ": nothing reaches the editor";
    }

    // In mode simple the setting goes to the editor's first variant.
    openOn({specNamed("A")});
    // The same controller is switched over, so the mode alone changes the target of save().
    logic->specificationsType = SpecificationsType::simple;
    logic->save(stock(0, "1"));
    EXPECT_TRUE(editor->state().spec0().latestStockNum);
    EXPECT_EQ(editor->state().spec0().regularReleaseStockTime, QStringLiteral("12:00"));
    EXPECT_FALSE(logic->selected().latestStockNum) << "the working copy is not the editor's";
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AddSpecificationsLogicTest);
