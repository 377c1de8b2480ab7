// The goods type chooser opened through its kind: what each card hands the editor it opens, that
// every action closes the chooser first, and that the batch captions do nothing.
#include "dialog_stage_fixture.h"

#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/type_selection/create_good_type_selection.h"

namespace {

// Checks the chooser at two levels: the inputs its functions build for an editor, called directly,
// and the dialogs that really open when a card is tapped. The dialog cases read the result from
// the navigation stack: openDialogs() names what is open and topArguments() gives what the newest
// entry was handed. The stack belongs to the whole process, so a case that opens several dialogs
// must empty it between them.
struct TypeSelectionDialogTest : FeatureStageTest {
    TypeSelectionDialogTest() : FeatureStageTest("commodity_manager") {}
    void open(const QString &groupId, const QString &groupName)
    {
        CommodityManagerDialogs::CategoryInputs inputs;
        inputs.groupId = groupId;
        inputs.groupName = groupName;
        DialogUtils::open(CommodityManagerDialogs::createGoodTypeSelection, std::move(inputs));
        ASSERT_TRUE(shown("createGoodTypeSelectionDialog"));
        harness->processEvents();
    }
    // The dialogs open, by class, bottom to top.
    static QStringList openDialogs()
    {
        QStringList out;
        for (const NavEntry &e : AppNavigator::instance().stack()) {
            // Ordinary pages share the stack with the dialogs and are left out.
            if (!e.dialog)
                continue;
            // An entry with a dialogTitle argument is named by it. Otherwise the name comes from
            // the source file with its last four characters cut off, so
            // "CreateGoodTypeSelectionDialog.qml" gives "CreateGoodTypeSelectionDialog".
            const QString pending = e.arguments.value(QStringLiteral("dialogTitle")).toString();
            out << (pending.isEmpty() ? e.source.fileName().chopped(4) : pending);
        }
        return out;
    }
    // The last entry of the stack is the top one. An empty stack gives an empty map, whose lookups
    // yield invalid values, so callers need no check of their own.
    static QVariantMap topArguments()
    {
        const QList<NavEntry> stack = AppNavigator::instance().stack();
        return stack.isEmpty() ? QVariantMap() : stack.last().arguments;
    }
};

TEST(CreateGoodTypeSelectionInputs, EachCardHandsOnTheClassificationAndOnlyTheWeighedOneAKind)
{
    // The last argument says whether the goods are weighed. It affects spuType alone: unset for
    // false, 2 for true.
    const auto ordinary = CreateGoodTypeSelection::goodsEditorInputs(QStringLiteral("G1"), QStringLiteral("热菜"), false);
    EXPECT_EQ(ordinary.groupId, QStringLiteral("G1"));
    EXPECT_EQ(ordinary.groupName, QStringLiteral("热菜"));
    EXPECT_EQ(ordinary.isGroup, QStringLiteral("1"));
    // An unset kind is checked with isValid(), because toInt() would turn it into 0 and hide the
    // difference.
    EXPECT_FALSE(ordinary.spuType.isValid()) << "the ordinary card leaves the kind unset";
    EXPECT_TRUE(ordinary.spuId.isEmpty());
    const auto weighed = CreateGoodTypeSelection::goodsEditorInputs(QStringLiteral("G1"), QStringLiteral("热菜"), true);
    EXPECT_EQ(weighed.spuType.toInt(), 2);
    EXPECT_TRUE(weighed.spuId.isEmpty());
    const auto setMeal = CreateGoodTypeSelection::setMealEditorInputs(QStringLiteral("G1"), QStringLiteral("热菜"));
    EXPECT_EQ(setMeal.groupId, QStringLiteral("G1"));
    EXPECT_EQ(setMeal.groupName, QStringLiteral("热菜"));
    EXPECT_EQ(setMeal.isGroup, QStringLiteral("1"));
    EXPECT_TRUE(setMeal.spuId.isEmpty()) << "a new set meal, not an edit";
    // No classification selected on the page: none is handed on.
    const auto none = CreateGoodTypeSelection::goodsEditorInputs(QString(), QString(), false);
    // Without a classification both texts are empty, but isGroup is still "1".
    EXPECT_TRUE(none.groupId.isEmpty() && none.groupName.isEmpty());
    EXPECT_EQ(none.isGroup, QStringLiteral("1"));
}

TEST_F(TypeSelectionDialogTest, EveryCardClosesTheChooserThenOpensItsDialog)
{
    load();
    // The first two cards open the same dialog, so the dialog's name cannot tell them apart; the
    // spuType check further down does.
    struct Case {
        const char *card;
        const char *opens;
    } const cases[] = {{"createGoodTypeGeneral", "AddCommodityDialog"},
                       {"createGoodTypeWeighed", "AddCommodityDialog"},
                       {"createGoodTypePackage", "AddCommodityPackageDialog"},
                       {"createGoodTypeExcel", "ExcelCreateGoodsDialog"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.card);
        open(QStringLiteral("G1"), QStringLiteral("热菜"));
        tap(c.card);
        // The whole list is compared, so this waits for two things at once: the new dialog is open
        // and the chooser is gone. A chooser left underneath would make the list two names long.
        ASSERT_TRUE(harness->waitFor([&] { return openDialogs() == QStringList{QString::fromLatin1(c.opens)}; }))
            << openDialogs().join(u' ').toStdString();
        const QVariantMap args = topArguments();
        if (QString::fromLatin1(c.opens) == QLatin1String("AddCommodityPackageDialog")) {
            EXPECT_EQ(args.value(QStringLiteral("groupId")).toString(), QStringLiteral("G1"));
            EXPECT_EQ(args.value(QStringLiteral("isGroup")).toString(), QStringLiteral("1"));
            // A missing argument and an empty one both read as an empty string here, so either
            // counts as a new set meal.
            EXPECT_EQ(args.value(QStringLiteral("spuId")).toString(), QString()) << "a new set meal";
        }
        if (QString::fromLatin1(c.opens) == QLatin1String("AddCommodityDialog")) {
            EXPECT_EQ(args.value(QStringLiteral("groupId")).toString(), QStringLiteral("G1"));
            EXPECT_EQ(args.value(QStringLiteral("isGroup")).toString(), QStringLiteral("1"));
            // Only the weighed card hands on a kind (the ordinary one leaves it unset).
            const bool weighed = QString::fromLatin1(c.card) == QLatin1String("createGoodTypeWeighed");
            // An absent key also gives an invalid value, so the ordinary card may leave the
            // argument out or pass it unset.
            EXPECT_EQ(args.value(QStringLiteral("spuType")).isValid(), weighed);
            if (weighed) {
                EXPECT_EQ(args.value(QStringLiteral("spuType")).toInt(), 2);
            }
            EXPECT_EQ(args.value(QStringLiteral("groupName")).toString(), QStringLiteral("热菜"));
        }
        // Without this reset the next pass would find the previous editor still on the stack, and
        // the comparison with a single name could not come true.
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

TEST_F(TypeSelectionDialogTest, TheCaptionsDoNothingAndTheCloseIconOnlyCloses)
{
    load();
    open(QString(), QString());
    tap("createGoodTypeBatchCaption");
    tap("createGoodTypeExcelCaption");
    // The chooser must still be the one dialog open after both taps, which shows that the captions
    // neither opened anything nor closed it.
    EXPECT_EQ(openDialogs(), QStringList{QStringLiteral("CreateGoodTypeSelectionDialog")});
    tap("createGoodTypeClose");
    ASSERT_TRUE(gone("createGoodTypeSelectionDialog"));
    // Closing by the icon leaves no dialog at all, unlike the cards, which put another in the
    // chooser's place.
    EXPECT_TRUE(openDialogs().isEmpty());
}

// Adds a language and country pair to the dialog fixture, so one body is run for each pair in the
// list below.
struct TypeSelectionPictureTest : TypeSelectionDialogTest, ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(TypeSelectionPictureTest, AsTheManagerSeesIt)
{
    const auto [language, country] = GetParam();
    load(language, country);
    open(QStringLiteral("G1"), QStringLiteral("热菜"));
    snapshotIn("module/commodity_manager", "goods_type_chooser", language, country);
}

INSTANTIATE_TEST_SUITE_P(Languages, TypeSelectionPictureTest, ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

} // namespace
