// The set-meal goods picker opened through its kind against the fake merchant server, on the
// controller of a set-meal editor: the
// per-classification counters and ticks, select all, confirm and cancel in fixed mode, the group
// mode's own list handed back, and the stored fixed goods it is filled with.
#include "module/commodity_manager/goods_chooser_stage.h"

#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "shared_process.h"

#include <memory>

namespace {

const char *const selectionPath = "shop/goodsManage/v1/listSkuSelection";

using SkuList = query_goods_package::SkuList;

// done is separate from goods because a finished pick may hand back nothing, in fixed mode or
// after cancel. Without it that could not be told from a picker that is still open.
struct GroupPick {
    bool done = false;
    std::optional<QList<SkuList>> goods;
};
// The coroutine outlives the call that starts it, so it takes the list by value and shares
// ownership of the result. The controller is a plain pointer and must live until the pick ends.
QCoro::Task<> runPick(SelectFixedCommodityLogic *logic, SelectGoodsType mode, std::optional<QList<SkuList>> handedIn,
                      std::shared_ptr<GroupPick> out)
{
    std::optional<QList<SkuList>> goods = co_await logic->pick(mode, std::move(handedIn));
    out->goods = goods;
    // Set last, so a waiting case that sees done also finds the goods in place.
    out->done = true;
}

// isDefault is "1" for a preselected entry and "2" otherwise, and addPrice is in fen. The name
// goes through UTF-8 because it is Chinese, while the ids are plain ASCII.
SkuList sku(const char *id, const char *name, qint64 addPrice, const char *isDefault)
{
    SkuList s;
    s.skuId = QString::fromLatin1(id);
    s.skuName = QString::fromUtf8(name);
    s.addPrice = addPrice;
    s.isDefault = QString::fromLatin1(isDefault);
    return s;
}

struct SelectFixedCommodityDialogTest : FeatureStageTest {
    SelectFixedCommodityDialogTest() : FeatureStageTest("commodity_manager") {}
    using Json = nlohmann::ordered_json;
    // The set-meal editor, which holds the picker's controller while it is open.
    std::unique_ptr<AddCommodityPackageLogic> setMeal;
    // Comes from the editor and must not be used after setMeal is reset or replaced.
    SelectFixedCommodityLogic *logic = nullptr;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        signInGoodsManager();
        // The reply has to be ready before openEditor, as the controller loads as soon as the
        // editor makes it.
        server.setReply(QString::fromLatin1(selectionPath), catalogue());
    }
    void TearDown() override
    {
        // The stage goes before the editor, so the picker's controller is still there while the
        // base tears down.
        FeatureStageTest::TearDown();
        setMeal.reset();
        CartRecordHooks::reset();
    }
    // The set-meal editor opens: its goods picker's controller is made and loads once.
    void openEditor()
    {
        setMeal = std::make_unique<AddCommodityPackageLogic>();
        logic = setMeal->fixedPicker();
        // Waits for a list with entries, so it succeeds only if the server's current reply has
        // classifications.
        ASSERT_TRUE(harness->waitFor([&] { return logic->goodsGroupList && !logic->goodsGroupList->isEmpty(); }));
    }
    static Json goods(const char *id, const char *name, const char *price)
    {
        return {{"skuId", id}, {"skuName", name}, {"priceRange", price}, {"status", "0"}};
    }
    // Two classifications; the cola is listed under both.
    static FakeReply catalogue()
    {
        // K3 is in G1 and in G2, which gives the cases one SKU with two rows. G3 has no goodsLists
        // field at all and serves as the classification without goods.
        return FakeReply::envelope(
            "00", "ok",
            {{"rows", Json::array({{{"groupId", "G1"}, {"groupName", "热菜"},
                                    {"goodsLists", Json::array({goods("K1", "宫保鸡丁", "28.0"), goods("K2", "鱼香肉丝", "22.5"),
                                                                goods("K3", "可乐", "5.0")})}},
                                   {{"groupId", "G2"}, {"groupName", "饮品"},
                                    {"goodsLists", Json::array({goods("K3", "可乐", "5.0"), goods("K4", "雪碧", "5.0")})}},
                                   {{"groupId", "G3"}, {"groupName", "空"}}})}});
    }
    // Opens the picker and waits for a load that answered after the opening.
    std::shared_ptr<GroupPick> open(SelectGoodsType mode, std::optional<QList<SkuList>> handedIn = std::nullopt)
    {
        // The controller has already loaded once for the editor, so the number of requests before
        // opening is noted. An update counts only when a newer request has been sent, otherwise
        // the older data could pass for the new load.
        const qsizetype asked = server.requestsTo(QString::fromLatin1(selectionPath)).size();
        auto out = std::make_shared<GroupPick>();
        // The task is not awaited: the coroutine runs until the picker waits for the user, then
        // control returns here and the case can tap.
        runPick(logic, mode, std::move(handedIn), out);
        EXPECT_TRUE(shown("selectFixedCommodityDialog"));
        EXPECT_EQ(harness->find(QStringLiteral("selectFixedCommodityDialog"))->property("logic").value<QObject *>(), logic)
            << "the picker works on the editor's controller";
        bool loaded = false;
        const QMetaObject::Connection watch = QObject::connect(logic, &SelectFixedCommodityLogic::updated, logic, [&] {
            loaded = loaded || server.requestsTo(QString::fromLatin1(selectionPath)).size() > asked;
        });
        EXPECT_TRUE(harness->waitFor([&] { return loaded; }));
        // The lambda refers to local variables of this function, so it must be disconnected before
        // they go out of scope.
        QObject::disconnect(watch);
        harness->processEvents();
        return out;
    }
    bool closed(const std::shared_ptr<GroupPick> &out) { return harness->waitFor([&] { return out->done; }); }
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid while tap runs.
    void tapRow(int index) { tap(QStringLiteral("selectFixedRowMark%1").arg(index).toLatin1().constData()); }
    void showGroup(int index) { tap(QStringLiteral("selectFixedGroup%1").arg(index).toLatin1().constData()); }
    // The ticks of the shown classification as "1"/"0" per row.
    QString ticks()
    {
        // Rows are looked up by number until one is missing, so the length of the text is the
        // number of rows shown. "001" means three rows with only the last ticked.
        QString out;
        for (int i = 0; QQuickItem *mark = harness->find(QStringLiteral("selectFixedRowMark%1").arg(i)); ++i)
            out += mark->property("name").toString().contains(QLatin1String("/check_icon")) ? u'1' : u'0';
        return out;
    }
    // Keeps the order of the chosen goods, so a comparison checks order and duplicates as well as
    // content.
    QStringList fixedIds() const
    {
        QStringList out;
        for (const auto &g : logic->selectedGoodsList)
            out << g.skuId.value_or(QString());
        return out;
    }
};

// Ticks belong to the rows of a classification, while the chosen goods are one list for all of
// them. The case follows K3, which has a row in two classifications, through unticking, select
// all, confirm and reopening.
TEST_F(SelectFixedCommodityDialogTest, CountersFollowTicksAcrossClassificationsAndSelectAllNeverDuplicates)
{
    load();
    openEditor();
    query_goods_package::FixedSkuList stored;
    stored.skuId = QStringLiteral("K3");
    stored.skuName = QStringLiteral("可乐");
    stored.skuNum = QStringLiteral("2");
    stored.skuPrice = QStringLiteral("1250");
    // Counts the requests to redraw the editor's fixed goods. The signal carries a name, and other
    // names are ignored.
    int fixedRedraws = 0;
    QObject::connect(logic, &SelectFixedCommodityLogic::changed, logic,
                     [&](const QString &name) { fixedRedraws += name == QLatin1String("fixedSkuList"); });
    logic->setFixedData(QList<query_goods_package::FixedSkuList>{stored});
    ASSERT_EQ(logic->selectedGoodsList.size(), 1);
    // The stored price is in fen and the picker shows yuan, so "1250" becomes "12.5".
    EXPECT_EQ(logic->selectedGoodsList[0].priceRange, QStringLiteral("12.5"));
    EXPECT_EQ(logic->selectedGoodsList[0].skuNum, QStringLiteral("2"));
    EXPECT_EQ(fixedRedraws, 1);

    auto out = open(SelectGoodsType::fixedType);
    EXPECT_EQ(textOf("selectFixedTitle"), Messages::text("commodity_selectCommodity"));
    // The header shows the classification with its chosen and total rows: K3 is one of three.
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("热菜(1/3)"));
    EXPECT_EQ(ticks(), QStringLiteral("001")) << "a chosen SKU shows ticked";
    EXPECT_EQ(textOf("selectFixedRowPrice1"), QStringLiteral("￥22.5"));
    showGroup(1);
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("饮品(1/2)"));
    EXPECT_EQ(ticks(), QStringLiteral("10")) << "the same SKU under a second classification is ticked there too";

    // Unticking it here removes the entry; the first classification keeps its tick until a load.
    tapRow(0);
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("饮品(0/2)"));
    EXPECT_EQ(fixedIds(), QStringList());
    showGroup(0);
    EXPECT_EQ(ticks(), QStringLiteral("001"));

    // Select all on a partly ticked classification: every row, no duplicate; again: none.
    tapRow(0);
    // K3 still shows a tick here but is no longer chosen, so only K1 is in the list.
    EXPECT_EQ(fixedIds(), (QStringList{"K1"}));
    EXPECT_EQ(textOf("selectFixedSelectAll"), Messages::text("commodity_allSelected"));
    tap("selectFixedSelectAll");
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("热菜(3/3)"));
    EXPECT_EQ(ticks(), QStringLiteral("111"));
    // K1 was chosen before select all and appears once. K3, ticked but not chosen, is added as
    // well, so select all has to go by the chosen list and not by the ticks alone.
    EXPECT_EQ(fixedIds(), (QStringList{"K1", "K2", "K3"}));
    EXPECT_EQ(textOf("selectFixedSelectAll"), Messages::text("commodity_cancelAllSelected"));
    tap("selectFixedSelectAll");
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("热菜(0/3)"));
    EXPECT_EQ(ticks(), QStringLiteral("000"));
    EXPECT_EQ(fixedIds(), QStringList());

    // A classification without goods says so.
    showGroup(2);
    EXPECT_TRUE(harness->find(QStringLiteral("selectFixedNoGoods"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("selectFixedGoods"))->isVisible());

    // Confirm in fixed mode redraws the fixed goods and hands nothing back.
    showGroup(1);
    tapRow(1);
    EXPECT_EQ(fixedRedraws, 1) << "ticking does not redraw the fixed goods";
    tap("selectFixedDetermine");
    ASSERT_TRUE(closed(out));
    // In fixed mode the choice lives in the controller's own list, so the caller gets no goods and
    // learns of the change through the redraw.
    EXPECT_FALSE(out->goods);
    EXPECT_EQ(fixedRedraws, 2);
    EXPECT_EQ(fixedIds(), (QStringList{"K4"}));

    // The picker reopens on the classification shown last.
    out = open(SelectGoodsType::fixedType);
    // Confirm keeps the current classification, in contrast to cancel, which goes back to the
    // first.
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("饮品(1/2)"));
    EXPECT_EQ(ticks(), QStringLiteral("01"));
    tap("selectFixedDetermine");
    ASSERT_TRUE(closed(out));
}

// Ticking changes the fixed goods at once, so cancel has to restore what was there at the opening.
// From K1, K2 the taps lead to K2, K4, and cancel must return K1, K2 with K1 in front again.
TEST_F(SelectFixedCommodityDialogTest, CancelPutsBackTheFixedGoodsOfTheOpeningAndStartsOverOnTheFirstClassification)
{
    load();
    openEditor();
    auto out = open(SelectGoodsType::fixedType);
    tapRow(0);
    tapRow(1);
    tap("selectFixedDetermine");
    ASSERT_TRUE(closed(out));
    ASSERT_EQ(fixedIds(), (QStringList{"K1", "K2"}));

    out = open(SelectGoodsType::fixedType);
    tapRow(0); // untick one of the kept goods
    showGroup(1);
    tapRow(1); // tick a new one
    EXPECT_EQ(fixedIds(), (QStringList{"K2", "K4"}));
    tap("selectFixedCancel");
    ASSERT_TRUE(closed(out));
    EXPECT_FALSE(out->goods);
    EXPECT_EQ(fixedIds(), (QStringList{"K1", "K2"})) << "the fixed goods as before the opening, in their order";
    // Cancel also clears the view state, so the next opening starts on the first classification
    // with rows from a new load.
    EXPECT_EQ(logic->curIndex, 0);
    EXPECT_TRUE(logic->goodsDetailInfoList.isEmpty());

    out = open(SelectGoodsType::fixedType);
    EXPECT_EQ(textOf("selectFixedHeader"), QStringLiteral("热菜(2/3)"));
    // The key goes to the item with focus, so the dialog is given it first.
    harness->find(QStringLiteral("selectFixedCommodityDialog"))->forceActiveFocus();
    harness->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(closed(out)) << "Esc cancels";
    EXPECT_EQ(fixedIds(), (QStringList{"K1", "K2"}));
}

// Group mode works on a list of its own, filled from the one handed in. Fixed goods are set up
// beforehand to prove that they are neither shown as ticks nor changed.
TEST_F(SelectFixedCommodityDialogTest, GroupModeHandsBackTheKeptEntriesThenTheAppendedOnesAndLeavesTheFixedGoods)
{
    load();
    openEditor();
    query_goods_package::FixedSkuList stored;
    stored.skuId = QStringLiteral("K4");
    logic->setFixedData(QList<query_goods_package::FixedSkuList>{stored});

    // K9 is not in the catalogue and has no row to tick, yet it must survive the pick. The add
    // price of 300 and the preselection of K2 must come back unchanged.
    const QList<SkuList> handedIn{sku("K2", "鱼香肉丝", 300, "1"), sku("K9", "旧菜", 100, "2"), sku("K3", "可乐", 0, "2")};
    auto out = open(SelectGoodsType::newGroupType, handedIn);
    EXPECT_EQ(ticks(), QStringLiteral("011")) << "the group's goods are ticked, not the fixed goods";
    tapRow(2); // untick the cola
    tapRow(0); // append K1
    showGroup(1);
    // K4 is among the fixed goods but not in this group, so its row shows no tick.
    EXPECT_EQ(ticks(), QStringLiteral("10")) << "the cola stays ticked here until the next load";
    tapRow(1); // append K4
    tap("selectFixedDetermine");
    ASSERT_TRUE(closed(out));
    ASSERT_TRUE(out->goods);
    // Kept entries stay in their order, without the unticked K3, and new ones follow in the order
    // they were tapped. A new entry starts with an add price of 0 and not preselected.
    const QList<SkuList> expected{sku("K2", "鱼香肉丝", 300, "1"), sku("K9", "旧菜", 100, "2"),
                                  sku("K1", "宫保鸡丁", 0, "2"), sku("K4", "雪碧", 0, "2")};
    // Stops the case on a wrong size, so the loop below can't read past the end.
    ASSERT_EQ(out->goods->size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ((*out->goods)[i].toJson(), expected[i].toJson()) << i;
    EXPECT_EQ(fixedIds(), (QStringList{"K4"})) << "group mode leaves the fixed goods";

    // Opened without a list, group mode starts empty; cancel hands nothing back.
    out = open(SelectGoodsType::newGroupType);
    showGroup(0);
    // The previous group's goods must not carry over to an opening without a list.
    EXPECT_EQ(ticks(), QStringLiteral("000")) << "a fresh load and no chosen entry";
    EXPECT_TRUE(logic->selectedSkuList.isEmpty());
    tapRow(1);
    tap("selectFixedCancel");
    ASSERT_TRUE(closed(out));
    EXPECT_FALSE(out->goods);
    EXPECT_EQ(fixedIds(), (QStringList{"K4"}));
}

// Fen become yuan with at least one decimal and no further trailing zeros: 1200 gives "12.0" and 5
// gives "0.05". Text that is not a number, or no price, leaves priceRange unset.
TEST_F(SelectFixedCommodityDialogTest, StoredFixedPricesAreShownAsShortestDecimals)
{
    load();
    openEditor();
    struct Case {
        std::optional<QString> skuPrice;
        std::optional<QString> priceRange;
    };
    const Case cases[] = {{"1250", "12.5"}, {"1200", "12.0"}, {"0", "0.0"}, {"5", "0.05"},
                          {"abc", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Case &c : cases) {
        query_goods_package::FixedSkuList stored;
        stored.skuId = QStringLiteral("K1");
        stored.skuPrice = c.skuPrice;
        // Each call replaces the fixed goods, so the list stays at one entry through the loop, and
        // passing no list afterwards empties it.
        logic->setFixedData(QList<query_goods_package::FixedSkuList>{stored});
        ASSERT_EQ(logic->selectedGoodsList.size(), 1);
        EXPECT_EQ(logic->selectedGoodsList[0].priceRange, c.priceRange) << c.skuPrice.value_or("<none>").toStdString();
    }
    logic->setFixedData(std::nullopt);
    EXPECT_TRUE(logic->selectedGoodsList.isEmpty());
}

TEST_F(SelectFixedCommodityDialogTest, LooksRightInBothLanguagesAndAnEmptyCatalogueStillCloses)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        // The previous pass ends with an empty catalogue, and openEditor would wait in vain for a
        // classification, so the full reply is put back first.
        server.setReply(QString::fromLatin1(selectionPath), catalogue());
        openEditor();
        auto out = open(SelectGoodsType::fixedType);
        tapRow(0);
        tapRow(2);
        snapshotIn("module/commodity_manager", "set_meal_goods_picker", language, country);
        tap("selectFixedCancel");
        ASSERT_TRUE(closed(out));

        // A reply without classifications: the title, a blank body and two buttons that close.
        server.setReply(QString::fromLatin1(selectionPath), FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
        // With no rows to show, each button still has to end the pick, so the picker is opened
        // once per button.
        for (const char *button : {"selectFixedCancel", "selectFixedDetermine"}) {
            out = open(SelectGoodsType::fixedType);
            EXPECT_FALSE(harness->find(QStringLiteral("selectFixedGroups"))->isVisible());
            tap(button);
            ASSERT_TRUE(closed(out)) << button;
        }
        // The stage is dropped while the old editor still exists. The editor itself is replaced by
        // openEditor in the next pass.
        OverlayManager::instance().closeAll();
        harness.reset();
    }
}

} // namespace

namespace {
// The fixed goods table's rows and total for the goods listed (price text, count or none).
struct TableCase {
    const char *what;
    std::vector<std::pair<std::optional<QString>, std::optional<QString>>> goods;
    QStringList shownPrices;
    QStringList shownCounts;
    QString total;
};
} // namespace

// The first part fills the list directly and reads the table built from it. The second part edits
// one row and checks both the stored count and the redraws.
TEST_F(SelectFixedCommodityDialogTest, TheFixedGoodsTableTotalsEveryRowShownAndCountEditsFollowTheFieldRules)
{
    load();
    openEditor();
    const std::optional<QString> none;
    const auto text = [](const char *t) { return std::optional<QString>(QString::fromLatin1(t)); };
    // The first total is 12.5 × 3 + 4.00 × 1 = 41.5, with the unset count taken as 1. A count of
    // "05" is shown as typed but multiplies as 5, so 2 × 05 gives 10. The price text "0" shows
    // nothing while "0.0" is shown, though both add 0.
    const TableCase cases[] = {
        {"an unset count counts 1", {{text("12.5"), text("3")}, {text("4.00"), none}}, {"￥12.5", "￥4.00"}, {"3", "1"}, "41.5"},
        {"leading zeros count as typed", {{text("2"), text("05")}}, {"￥2"}, {"05"}, "10"},
        {"a price of exactly 0 is free, a loaded 0.0 is shown", {{text("0"), none}, {text("0.0"), text("2")}}, {"", "￥0.0"}, {"1", "2"}, "0"},
        {"what is not a number adds 0 and shows unchanged", {{text("abc"), text("2")}, {none, none}, {text("3"), text("x")}},
         {"￥abc", "￥", "￥3"}, {"2", "1", "x"}, "0"},
        {"an empty count counts 1", {{text("7.25"), text("")}}, {"￥7.25"}, {"1"}, "7.25"},
    };
    for (const TableCase &c : cases) {
        logic->selectedGoodsList.clear();
        for (const auto &[price, count] : c.goods) {
            package_goods_selection::GoodsDetail g;
            // All goods share one id, and the table still shows a row for each, so rows are not
            // merged by SKU.
            g.skuId = QStringLiteral("K");
            g.priceRange = price;
            g.skuNum = count;
            logic->selectedGoodsList << g;
        }
        // Building the table also works out totalPrice, so it must be called before that field is
        // read below.
        const QVariantMap table = logic->fixedTable();
        QStringList prices, counts;
        for (const QVariant &row : table.value(QStringLiteral("rows")).toList()) {
            prices << row.toMap().value(QStringLiteral("price")).toString();
            counts << row.toMap().value(QStringLiteral("count")).toString();
        }
        EXPECT_EQ(prices, c.shownPrices) << c.what;
        EXPECT_EQ(counts, c.shownCounts) << c.what;
        EXPECT_EQ(logic->totalPrice, c.total) << c.what;
        EXPECT_EQ(table.value(QStringLiteral("total")).toString(), QStringLiteral("￥") + c.total) << c.what;
    }

    // Editing: "0" keeps the count, an emptied field leaves it unset, submitting "0" or nothing stores 1.
    logic->selectedGoodsList = {logic->selectedGoodsList.first()};
    logic->selectedGoodsList[0].skuNum = QStringLiteral("4");
    int redraws = 0;
    QObject::connect(logic, &SelectFixedCommodityLogic::changed, logic,
                     [&](const QString &name) { redraws += name == QLatin1String("fixedSkuList"); });
    // redraws is the running total, not the number for one step, and each step starts from the
    // count left by the one before. The order of the entries therefore matters: the second "0"
    // finds an unset count and must leave it unset.
    struct Edit {
        bool submit;
        const char *typed;
        std::optional<QString> stored;
        int redraws;
    } edits[] = {{false, "0", QStringLiteral("4"), 0}, {false, "", std::nullopt, 1},  {false, "0", std::nullopt, 1},
                 {false, "05", QStringLiteral("05"), 2}, {true, "0", QStringLiteral("1"), 3}, {true, "", QStringLiteral("1"), 4},
                 {true, "12", QStringLiteral("12"), 5}};
    for (const Edit &e : edits) {
        if (e.submit)
            logic->submitCount(0, QString::fromLatin1(e.typed));
        else
            logic->editCount(0, QString::fromLatin1(e.typed));
        // Typing keeps an unfinished entry, such as an emptied field, while submitting settles it.
        // Submitting nothing after a stored "1" leaves the value as it was and still redraws, from
        // 3 to 4.
        EXPECT_EQ(logic->selectedGoodsList[0].skuNum, e.stored) << (e.submit ? "submit " : "edit ") << e.typed;
        EXPECT_EQ(redraws, e.redraws) << e.typed;
    }
    logic->removeFixed(3);
    EXPECT_EQ(logic->selectedGoodsList.size(), 1) << "a row that is not there removes nothing";
    logic->removeFixed(0);
    EXPECT_TRUE(logic->selectedGoodsList.isEmpty());
    // Five redraws came from the edits and one from removing row 0. Removing the row that is not
    // there asked for none.
    EXPECT_EQ(redraws, 6);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(SelectFixedCommodityDialogTest);
