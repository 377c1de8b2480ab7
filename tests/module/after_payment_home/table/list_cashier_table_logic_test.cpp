// The table screen's controller against the fake merchant server: loading by area and status, the
// counters, opening a table, re-reading a refused one, the order id and the unsent carts.
#include "table_test_fixture.h"

#include "pub/entity/cart/goods_info.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/service/cache_service.h"
#include "utils/app_clock.h"
#include "shared_process.h"

namespace {

// Two areas whose rows give the totals used below: T1 is free, T2 ordering, T3 and T5 to settle,
// T6 to clear. T4 has status "5", which belongs to none of the four counters. The to-settle rows
// add up to 3 + 5 = 8 people and 1200 + 800 = 2000; T2's two guests stay out of that sum because
// T2 is still ordering.
TableJson twoHalls()
{
    return TableJson::array(
        {areaRow("A1", "Hall",
                 {tableRow("T1", "H1", "0", "A1", {{"peopleNum", 4}}), tableRow("T2", "H2", "1", "A1", {{"peopleNowNum", 2}}),
                  tableRow("T3", "H3", "2", "A1", {{"peopleNowNum", 3}, {"busiOrderId", "B3"}, {"settleAmount", 1200}}),
                  tableRow("T4", "H4", "5", "A1")}),
         areaRow("A2", "Garden",
                 {tableRow("T5", "G1", "2", "A2", {{"peopleNowNum", 5}, {"busiOrderId", "B5"}, {"settleAmount", 800}}),
                  tableRow("T6", "G2", "3", "A2")})});
}

// Filled by position in braces, so the order of the fields is the order of the numbers in each
// expectCounts call. Swapping two int fields would still compile and would silently compare the
// wrong counters.
struct Counts {
    int all, free, ordering, toSettle, toClear, settlePeople;
    qint64 settleAmount;
};
// Copies the controller's current counters, which describe the selected area tab and not the whole
// shop. Call it again after setIndex, because an earlier copy does not follow the change.
Counts countsOf(const ListCashierTableLogic &l)
{
    return {l.allCount, l.freeCount, l.orderingCount, l.toSettleCount, l.toClearCount, l.settlePeopleCount,
            l.settleAmountTotal};
}
// Uses EXPECT for each field, so one run reports all the counters that differ. The label in where
// tells which call failed, since one case calls this several times.
void expectCounts(const ListCashierTableLogic &l, Counts e, const char *where)
{
    const Counts c = countsOf(l);
    EXPECT_EQ(c.all, e.all) << where;
    EXPECT_EQ(c.free, e.free) << where;
    EXPECT_EQ(c.ordering, e.ordering) << where;
    EXPECT_EQ(c.toSettle, e.toSettle) << where;
    EXPECT_EQ(c.toClear, e.toClear) << where;
    EXPECT_EQ(c.settlePeople, e.settlePeople) << where;
    EXPECT_EQ(c.settleAmount, e.settleAmount) << where;
}

using ListCashierTableLogicTest = TableScreenTest;

TEST_F(ListCashierTableLogicTest, ListModeGivesAllThenEachAreaWithItsCounters)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    // These must be ASSERTs: the lines below index up to element 2, and a shorter list would be
    // read out of range. Two areas plus the leading "全部" group make three.
    ASSERT_EQ(logic->areaGroups.size(), 3);
    ASSERT_EQ(logic->stateGroups.size(), 3);
    EXPECT_EQ(logic->areaGroups[0].area.areaName, QStringLiteral("全部"));
    EXPECT_EQ(logic->areaGroups[1].area.areaName, QStringLiteral("Hall"));
    EXPECT_EQ(logic->areaGroups[2].area.areaName, QStringLiteral("Garden"));
    EXPECT_EQ(logic->stateGroups[0].groupName, QStringLiteral("全部"));
    // The all group has no area id at all, which is different from an empty one.
    EXPECT_FALSE(logic->stateGroups[0].areaId.has_value());
    EXPECT_EQ(logic->stateGroups[2].areaId, QStringLiteral("A2"));
    // The status "5" is only in the all-lists.
    expectCounts(*logic, {6, 1, 1, 2, 1, 8, 2000}, "all areas");
    // The counters are worked out again for the chosen tab. Hall has 4 tables but 1 + 1 + 1 + 0 =
    // 3 in the status counters, because T4 is counted in the total alone.
    logic->setIndex(1);
    expectCounts(*logic, {4, 1, 1, 1, 0, 3, 1200}, "hall");
    logic->setIndex(2);
    expectCounts(*logic, {2, 0, 0, 1, 1, 5, 800}, "garden");
    // One object everywhere: a change of a field is seen in every list.
    EXPECT_EQ(logic->stateGroups[0].allList[0].get(), logic->stateGroups[1].allList[0].get());
    // Compares pointers, not contents: the area's own table list and the status list must share
    // the object, or a status change made through one would be missed in the other.
    EXPECT_EQ(logic->areaGroups[1].tableCodeList[0].get(), logic->stateGroups[1].freeList[0].get());
    EXPECT_EQ(logic->stateGroups[1].allList[0]->areaName, QStringLiteral("Hall"));
    // The filter picks the list of the selected area.
    logic->tableState = TableState::settleAccounts;
    // Index 2 is still selected from above, so the to-settle filter gives Garden's G1 and leaves
    // out Hall's H3.
    EXPECT_EQ(namesOf(logic->getTableCodeList()), QStringList{QStringLiteral("G1")});
}

TEST_F(ListCashierTableLogicTest, FloorPlanHasNoAllGroupAndKeepsAreasWithoutTablesAligned)
{
    floorPlanShop(true);
    // The middle area carries a default-built JSON value where the others have an array of rows.
    // It stands between two filled areas so that dropping it would shift the one behind it.
    answerTables(TableJson::array({areaRow("A1", "Hall", {tableRow("T1", "H1", "0", "A1")}),
                                   areaRow("A2", "Empty", TableJson()),
                                   areaRow("A3", "Roof", {tableRow("T9", "R9", "1", "A3")})}));
    enterTableScreen();
    ASSERT_EQ(logic->areaGroups.size(), 3);
    ASSERT_EQ(logic->stateGroups.size(), 3);
    // areaGroups and stateGroups are matched by index. If the empty area were skipped, index 1
    // would be "Roof" and selecting a tab would show another area's tables.
    EXPECT_EQ(logic->stateGroups[1].groupName, QStringLiteral("Empty"));
    EXPECT_TRUE(logic->stateGroups[1].allList.isEmpty());
    // The lookup by id is not bound to the selected tab: T9 is in the third area while the first
    // one is selected. An unknown id gives an empty optional, not an empty name.
    EXPECT_EQ(logic->getTableName(QStringLiteral("T9")), QStringLiteral("R9"));
    EXPECT_FALSE(logic->getTableName(QStringLiteral("T7")).has_value());
    // Without an all group, index 0 is a real area, so the counters after loading cover Hall's
    // single free table and not the two tables of the shop.
    expectCounts(*logic, {1, 1, 0, 0, 0, 0, 0}, "first area");
}

TEST_F(ListCashierTableLogicTest, AFailedLoadShowsTheErrorStateWithZeroCounters)
{
    floorPlanShop(false);
    server.setReply("shop/tessaryBusi/v1/listCashierTable", FakeReply::withStatus(500));
    enterTableScreen();
    EXPECT_TRUE(logic->stateGroups.isEmpty());
    EXPECT_EQ(logic->netStateLogic.stateValue(), int(StateType::error));
    expectCounts(*logic, {0, 0, 0, 0, 0, 0, 0}, "failed");
    // A failed load is told by the page's error state alone; a toast on top would report it twice.
    EXPECT_TRUE(toasts.messages().isEmpty());
}

TEST_F(ListCashierTableLogicTest, OpeningSendsBothRequestsTogetherThenEntersTheOrderingPage)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    // Forgets the requests made while loading, so that the counts below belong to the opening.
    server.clearRequests();
    // Both replies are held back until releaseHeld. If the second request waited for the answer to
    // the first, heldCount would stay at 1 and the wait below would fail.
    server.setReply("shop/tessaryBusi/v1/openTableV2",
                    FakeReply::held(FakeReply::envelope("00", "ok", {{"busiOrderId", "B1"}})));
    TableJson detail = {{"mustEatVoList", TableJson::array({{{"spuId", "M1"}}})},
                        {"serviceFeeVoList", TableJson::array({{{"serviceFeeName", "Tea"}}})}};
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::held(FakeReply::envelope("00", "ok", {{"detail", detail}})));
    const TablePtr t1 = table("T1");
    StaffInfo staff;
    staff.staffId = QStringLiteral("S7");
    staff.staffName = QStringLiteral("Li");
    logic->_openTable(t1, QStringLiteral("3"), staff, false);
    ASSERT_TRUE(until([&] { return server.heldCount() == 2; }));
    EXPECT_EQ(server.requestsTo("shop/tessaryBusi/v1/openTableV2").size(), 1);
    EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopDetailByTableId").size(), 1);
    const TableJson open = bodyOf(QStringLiteral("shop/tessaryBusi/v1/openTableV2"));
    EXPECT_EQ(open["tableId"], "T1");
    EXPECT_EQ(open["guestNum"], "3");
    EXPECT_EQ(open["commissionStaffId"], "S7");
    EXPECT_EQ(open["commissionStaffName"], "Li");
    // Nothing is changed in advance: while the server has not answered, the table is still free,
    // so a refusal has nothing to undo.
    EXPECT_EQ(t1->tableStatus, QStringLiteral("0"));

    server.releaseHeld();
    // Entering the ordering page needs both answers, and the table's fields are checked after it
    // has been reached.
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
    EXPECT_EQ(t1->tableStatus, QStringLiteral("1"));
    EXPECT_EQ(t1->peopleNowNum, 3);
    EXPECT_EQ(t1->updateTime, AppClock::currentMSecsSinceEpoch());
    EXPECT_EQ(logic->curTable, t1);
    // A table that changes status is appended to its new list, so H1 comes after H2 although it is
    // first in the area.
    EXPECT_EQ(namesOf(logic->stateGroups[0].orderingList), (QStringList{QStringLiteral("H2"), QStringLiteral("H1")}));
    EXPECT_TRUE(logic->stateGroups[0].freeList.isEmpty());
    const QVariantMap args = AppNavigator::instance().arguments();
    EXPECT_EQ(args.size(), 3);
    EXPECT_EQ(args.value(QStringLiteral("tableKey")).value<TablePtr>(), t1);
    EXPECT_EQ(args.value(QStringLiteral("mustEatListKey")).toList().size(), 1);
    EXPECT_EQ(args.value(QStringLiteral("serviceFeeVoListKey")).toList().size(), 1);
    // The service fees are also kept under the table id, apart from the page arguments, so they
    // can be looked up later.
    EXPECT_TRUE(ServiceAndMustListLogic::to()->queryServiceFeeMapByMap(QStringLiteral("T1")).has_value());
}

TEST_F(ListCashierTableLogicTest, OnlyAGuestCountFromOneTo999OpensATable)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    server.clearRequests();
    // "0" and "1000" lie just outside the range on either side; the others are empty, blank,
    // negative, fractional or not a number. The count of 0 also covers the shop detail request,
    // which normally goes out with the opening.
    for (const char *guests : {"", "0", " ", "1000", "-2", "2.5", "x"}) {
        logic->_openTable(table("T1"), QString::fromLatin1(guests), std::nullopt, false);
        clock.advance(10);
        // The quotes make the empty and the blank input distinguishable in a failure message.
        EXPECT_EQ(server.requestCount(), 0) << '"' << guests << '"';
    }
}

TEST_F(ListCashierTableLogicTest, ARefusalEBT001ReadsTheTableAgainWithoutAToast)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("EBT001", "table busy"));
    // The detail request is sent along with the opening, before the refusal is known, so it needs
    // an answer here too.
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
    server.setReply("shop/tessaryBusi/v1/queryTableStatus",
                    FakeReply::envelope("00", "ok", {{"tableStatus", "2"}, {"busiOrderId", "B9"}, {"peopleNowNum", 6}}));
    const TablePtr t1 = table("T1");
    // A marker value: the second reading brings status, order and guests, but must leave the
    // table's own time alone, which is checked below.
    t1->updateTime = 1234;
    logic->_openTable(t1, QStringLiteral("2"), std::nullopt, false);
    ASSERT_TRUE(until([&] { return t1->tableStatus == QStringLiteral("2"); }));
    EXPECT_EQ(server.requestsTo("shop/tessaryBusi/v1/queryTableStatus").size(), 1);
    EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/queryTableStatus"))["tableId"], "T1");
    EXPECT_EQ(t1->busiOrderId, QStringLiteral("B9"));
    EXPECT_EQ(t1->peopleNowNum, 6);
    EXPECT_EQ(t1->updateTime, 1234);
    EXPECT_TRUE(toasts.messages().isEmpty()) << toasts.messages().join('|').toStdString();
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/table"));

    // Another refusal: its message is toasted.
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("EBT777", "closed today"));
    // T1 is at status "2" by now, and the request still goes out: the answer decides, not the
    // local status.
    logic->_openTable(table("T1"), QStringLiteral("2"), std::nullopt, false);
    ASSERT_TRUE(until([&] { return !toasts.messages().isEmpty(); }));
    // Compares the whole list, which also shows that the EBT001 refusal left no late toast behind.
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("closed today")});
}

TEST_F(ListCashierTableLogicTest, BindingAnOrderKeepsThePlacingTimeAndDropsTheUnsentCart)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    CacheService &cache = CacheService::instance();
    const TablePtr t2 = table("T2");
    // A time that differs from the clock, so that overwriting it during the binding would show.
    t2->updateTime = 5000;
    cache.updateTableOrder(QStringLiteral("T2"), std::make_shared<ShoppingCacheInfo>());
    logic->bindBusiOrderId(QStringLiteral("2"), t2, QStringLiteral("B2"));
    EXPECT_EQ(t2->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(t2->busiOrderId, QStringLiteral("B2"));
    EXPECT_EQ(t2->updateTime, 5000);
    EXPECT_EQ(cache.getTableOrder(QStringLiteral("T2")), nullptr);
    EXPECT_EQ(namesOf(logic->stateGroups[1].toSettleList), (QStringList{QStringLiteral("H3"), QStringLiteral("H2")}));

    // Moves the clock on so that the new time cannot be mistaken for an earlier one. Without an
    // order id the same call clears the bound order and stamps the current time, whereas with an
    // id it kept 5000.
    clock.advance(60000);
    logic->bindBusiOrderId(QStringLiteral("0"), t2);
    EXPECT_EQ(t2->tableStatus, QStringLiteral("0"));
    EXPECT_EQ(t2->busiOrderId, QString());
    EXPECT_EQ(t2->updateTime, AppClock::currentMSecsSinceEpoch());
}

TEST_F(ListCashierTableLogicTest, SettingOrderingAgainDropsTheUnsentCart)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    CacheService &cache = CacheService::instance();
    cache.updateTableOrder(QStringLiteral("T2"), std::make_shared<ShoppingCacheInfo>());
    // T2 is already ordering, so the status does not change. The cart must go all the same, the
    // guests become 4, and the table must not be listed a second time, hence the size of 1 below.
    logic->_upDateTableByTableId(QStringLiteral("1"), table("T2"), 4);
    EXPECT_EQ(cache.getTableOrder(QStringLiteral("T2")), nullptr);
    EXPECT_EQ(table("T2")->peopleNowNum, 4);
    EXPECT_EQ(logic->stateGroups[0].orderingList.size(), 1);
    // A free table joins the to-settle list once, and "0" guests keep the guests.
    logic->_upDateTableByTableId(QStringLiteral("2"), table("T2"));
    // The repeat matters here: the table is already in the list, and appending it again would give
    // a count of 2.
    logic->_upDateTableByTableId(QStringLiteral("2"), table("T2"));
    EXPECT_EQ(logic->stateGroups[0].toSettleList.count(table("T2")), 1);
    EXPECT_EQ(table("T2")->peopleNowNum, 4);
}

TEST_F(ListCashierTableLogicTest, ReverseCheckoutOfAnUnlistedTableStillOpensTheCheckout)
{
    floorPlanShop(false);
    answerTables(twoHalls());
    enterTableScreen();
    // Neither area A9 nor table T77 was loaded, so the controller has to build a table from the
    // arguments.
    logic->reverseCheckout(QStringLiteral("A9"), QStringLiteral("B77"), QStringLiteral("X1"), 2, QStringLiteral("T77"));
    ASSERT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    const TablePtr made = AppNavigator::instance().arguments().value(QStringLiteral("tableKey")).value<TablePtr>();
    // A missing argument would convert to a null pointer, and the lines below dereference it.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(made->reverseOrderFlag, QStringLiteral("1"));
    EXPECT_EQ(made->peopleNum, 2);
    // The built table is only handed to the checkout; adding it to the lists would show a tile the
    // server never sent.
    EXPECT_EQ(logic->findById(QStringLiteral("T77")), nullptr);

    // A listed table moves to settle and is the one handed over.
    logic->reverseCheckout(QStringLiteral("A2"), QStringLiteral("B60"), QStringLiteral("G2"), 3, QStringLiteral("T6"));
    EXPECT_EQ(table("T6")->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(AppNavigator::instance().arguments().value(QStringLiteral("tableKey")).value<TablePtr>(), table("T6"));
    // The checkout was opened twice, yet its route is on the stack once, so going back does not
    // lead to the earlier checkout.
    EXPECT_EQ(AppNavigator::instance().names().count(QStringLiteral("/afterAccountCashier")), 1);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ListCashierTableLogicTest);
