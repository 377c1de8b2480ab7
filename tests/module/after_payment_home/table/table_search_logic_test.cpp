// The table search on the fake clock: one search per pause in typing, the match rule, and the
// change and combine dialogs' area lists over the same loaded tables.
#include "table_test_fixture.h"

#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/table_search_logic.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/service/cache_service.h"
#include "shared_process.h"

namespace {

// Sample data for the match rule. "Bar3" and "bar3" differ only in case, "Bar30" and "3Bar3" hold
// the same text with something after or before it, and "Six" has a 6 only in its seat count. The
// statuses matter too: Bar holds 0, 1 and 2, Hall only 0 and 3, which is what separates the two
// area lists of the change and combine test.
TableJson barTables()
{
    return TableJson::array(
        {areaRow("A1", "Bar", {tableRow("T1", "Bar3", "0", "A1"), tableRow("T2", "bar3", "1", "A1"),
                               tableRow("T3", "Bar30", "2", "A1", {{"busiOrderId", "B3"}})}),
         areaRow("A2", "Hall", {tableRow("T4", "3Bar3", "0", "A2", {{"peopleNum", 4}}),
                                tableRow("T5", "H6", "3", "A2", {{"peopleNum", 6}}),
                                tableRow("T6", "Six", "0", "A2", {{"peopleNum", 6}})})});
}

// The pointers are borrowed from the registered controllers and stay null until enter() has run.
struct TableSearchTest : TableScreenTest {
    TableSearchBoxLogic *box = nullptr;
    TableSearchLogic *search = nullptr;
    int searches = 0;

    void enter(bool floorPlan)
    {
        floorPlanShop(floorPlan);
        answerTables(barTables());
        enterTableScreen();
        box = TableSearchBoxLogic::to();
        search = TableSearchLogic::to();
        // Connected once the tables have loaded, so the counter starts from zero with the typing
        // and tells a repeated search from one that merely left the same results.
        QObject::connect(search, &TableSearchLogic::updated, [this] { ++searches; });
    }
    // Feeds the growing prefixes a text field would report, "B", "Ba", "Bar", "Bar3". The clock
    // also moves after the last key, so everyMs of the closing pause has already passed on return.
    void type(const QString &text, int everyMs)
    {
        for (qsizetype i = 1; i <= text.size(); ++i) {
            box->updateSpuList(text.left(i));
            clock.advance(everyMs);
        }
    }
};

TEST_F(TableSearchTest, TypingSearchesOnceASecondAfterTheLastKeyWithCaseKept)
{
    enter(false);
    // The route binding registered both controllers.
    EXPECT_TRUE(ControllerRegistry::instance().isCreated(QStringLiteral("TableSearchBoxLogic")));
    type(QStringLiteral("Bar3"), 200);
    EXPECT_EQ(searches, 0);
    // type() used up 200 ms of the pause after the last key, so the rest is debounceMs - 200; this
    // stops one millisecond short of it.
    clock.advance(TableSearchBoxLogic::debounceMs - 200 - 1);
    EXPECT_EQ(searches, 0);
    clock.advance(1);
    EXPECT_EQ(searches, 1);
    // "bar3" is missing because case counts. "3Bar3" shows that the text may stand anywhere in the
    // name, and the order is that of the loaded list.
    EXPECT_EQ(namesOf(search->resultList),
              (QStringList{QStringLiteral("Bar3"), QStringLiteral("Bar30"), QStringLiteral("3Bar3")}));
    EXPECT_TRUE(box->showsOverlay());
    // A long idle time must not search again: the timer fires once per pause.
    clock.advance(5000);
    EXPECT_EQ(searches, 1);
}

TEST_F(TableSearchTest, SeatsMatchAsWholeNumbersAndBlanksSearchNothing)
{
    enter(true); // floor plan: the tables of both areas are searched
    // "6" finds H6 by its name and seats but Six by its 6 seats alone; " 30 " is trimmed before
    // matching; "4" finds 3Bar3 only through its 4 seats.
    struct Case {
        const char *text;
        QStringList names;
    } cases[] = {
        {"6", {QStringLiteral("H6"), QStringLiteral("Six")}},
        {" 30 ", {QStringLiteral("Bar30")}},
        {"4", {QStringLiteral("3Bar3")}},
        {"Bar", {QStringLiteral("Bar3"), QStringLiteral("Bar30"), QStringLiteral("3Bar3")}},
    };
    for (const Case &c : cases) {
        box->updateSpuList(QString::fromLatin1(c.text));
        clock.advance(TableSearchBoxLogic::debounceMs);
        EXPECT_EQ(namesOf(search->resultList), c.names) << c.text;
    }
    const int before = searches;
    box->updateSpuList(QStringLiteral("   "));
    clock.advance(TableSearchBoxLogic::debounceMs);
    EXPECT_EQ(searches, before);
    EXPECT_FALSE(box->showsOverlay());
    // The three are Bar3, Bar30 and 3Bar3, left from the last case, "Bar".
    EXPECT_EQ(search->resultList.size(), 3) << "blanks leave the results as they were";
    // Unlike typing, clearing takes effect at once, so the clock is not moved.
    box->clear();
    EXPECT_TRUE(search->resultList.isEmpty());
    EXPECT_FALSE(box->isSearching());
}

TEST_F(TableSearchTest, ChangeAndCombineListTheAreasWithTablesToSettleOrFree)
{
    enter(false);
    ChangeCombineTableLogic *cc = ChangeCombineTableLogic::to();
    // The first entry stands for all areas. Hall is absent because its statuses, 0 and 3, give
    // nothing to settle, while a table of status 0 in both areas puts both in the free list.
    EXPECT_EQ(cc->settleAreaNames(), (QStringList{QStringLiteral("全部"), QStringLiteral("Bar")}));
    EXPECT_EQ(cc->emptyAreaNames(), (QStringList{QStringLiteral("全部"), QStringLiteral("Bar"), QStringLiteral("Hall")}));
    // With two entries the index goes 0, 1, 1, and the two steps back give 0, 0.
    cc->next(QStringLiteral("ChangeCombineTableHead"));
    cc->next(QStringLiteral("ChangeCombineTableHead"));
    EXPECT_EQ(cc->settleTabIndex(), 1) << "next stops at the last area";
    cc->previous(QStringLiteral("ChangeCombineTableHead"));
    cc->previous(QStringLiteral("ChangeCombineTableHead"));
    EXPECT_EQ(cc->settleTabIndex(), 0);
    cc->setChangeTableCurTabIndex(9);
    EXPECT_EQ(cc->emptyTabIndex(), 2) << "past the end selects the last group with a free table";
}

TEST(TableGoodsListMerge, MovesSourceLinesBeforeTheTargetsAndLeavesEmptySources)
{
    CacheService &cache = CacheService::instance();
    auto cartOf = [](std::initializer_list<const char *> names) {
        auto c = std::make_shared<ShoppingCacheInfo>();
        for (const char *n : names) {
            GoodsInfo g;
            g.skuName = QString::fromLatin1(n);
            c->goodsList << g;
        }
        return c;
    };
    // A missing cart and an empty cart both give an empty list here, so the checks that must tell
    // them apart call getTableOrder directly.
    auto lines = [&](const char *id) {
        QStringList out;
        if (const auto c = cache.getTableOrder(QString::fromLatin1(id)))
            for (const GoodsInfo &g : c->goodsList)
                out << g.skuName.value_or(QString());
        return out;
    };
    cache.updateTableOrder(QStringLiteral("A"), cartOf({"a1", "a2"}));
    cache.updateTableOrder(QStringLiteral("B"), cartOf({}));
    cache.updateTableOrder(QStringLiteral("C"), cartOf({"c1"}));
    ChangeCombineTableLogic::tableGoodsListMerge(QStringLiteral("C"), {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(lines("C"), (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("c1")}));
    // A gave its lines away, so its cart is dropped; B had none to give and keeps its empty cart.
    EXPECT_EQ(cache.getTableOrder(QStringLiteral("A")), nullptr);
    EXPECT_NE(cache.getTableOrder(QStringLiteral("B")), nullptr);
    // Nothing to move: the target is not touched (a target without a cart gets none).
    ChangeCombineTableLogic::tableGoodsListMerge(QStringLiteral("D"), {QStringLiteral("B")});
    EXPECT_EQ(cache.getTableOrder(QStringLiteral("D")), nullptr);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TableSearchTest);
