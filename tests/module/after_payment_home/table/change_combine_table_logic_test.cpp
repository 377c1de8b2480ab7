// The table operations against the fake merchant server: the panel's buttons behind the staff
// gate, picking tables by marks on the screen's own records, combining into a target and changing
// to a free table from the table screen and from the checkout.
#include "table_test_fixture.h"

#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

#include <QCoreApplication>

namespace {

// Runs the change and combine operations of ChangeCombineTableLogic from the first button to the
// server request and its effects on carts, vouchers, dialogs and the checkout. enter() loads the
// tables, and the marks on those shared records are what nextStep() reads to find its source
// tables. A call that opens a dialog gives a task that stays pending while the dialog is up, so a
// test keeps the task, spins the event loop, acts, and waits for the task once the dialog is
// closed. The gate and the checkout are recorders, and the server answers with prepared replies.
class RecordingTableGate final : public StaffPermissionGate {
public:
    bool answer = true;
    QList<std::pair<QString, StaffPermissionType>> asked;
    // The question is recorded whatever the answer, so a test can check the title and the right
    // even when it is refused. There is no suspension, so the task finishes at once.
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType type) override
    {
        asked.append({title, type});
        co_return answer;
    }
};

// The dine-in checkout as the payment screens will be: here it records what the change asks.
class RecordingCheckout final : public QObject, public AfterAccountCashierPort {
public:
    // The names are kept in call order, which lets a test check that the table is set before the
    // bill is asked for again.
    QStringList calls;
    QString tableName, orderId;
    qint64 guests = 0;
    QCoro::Task<void> preOrderInfo(bool, bool) override
    {
        calls << QStringLiteral("preOrderInfo");
        co_return;
    }
    // The values are copied out of the table, with an absent one becoming an empty string or 0, so
    // later changes to the record do not alter what was recorded.
    void setTable(const TableInfo &table) override
    {
        calls << QStringLiteral("setTable");
        tableName = table.codeDesc.value_or(QString());
        orderId = table.busiOrderId.value_or(QString());
        guests = table.peopleNowNum.value_or(0);
    }
};

// Hall holds H1 and H2 waiting for settlement, H5 free and H6 in status 1; Room holds R1 and R2
// waiting and R5 free. Requests and caches use the ids (S1, F2), while marks and lists are checked
// by the names (H1, R5). The groups built from this are all areas at 0, Hall at 1 and Room at 2.
TableJson settleHall()
{
    // Status 2 puts a table among those to settle. Each has its own order id, so a test can tell
    // whose order was moved.
    auto settle = [](const char *id, const char *name, const char *area, const char *order) {
        return tableRow(id, name, "2", area, {{"busiOrderId", order}, {"peopleNowNum", 2}, {"updateTime", 0}});
    };
    return TableJson::array(
        {areaRow("A1", "Hall",
                 {settle("S1", "H1", "A1", "B1"), settle("S2", "H2", "A1", "B2"), tableRow("F1", "H5", "0", "A1", {{"peopleNum", 4}}),
                  tableRow("O1", "H6", "1", "A1")}),
         areaRow("A2", "Room", {settle("S3", "R1", "A2", "B3"), settle("S4", "R2", "A2", "B4"),
                                tableRow("F2", "R5", "0", "A2", {{"peopleNum", 8}, {"codeUrl", "u"}, {"createUser", "c"}})})});
}

GoodsInfo tableCartLine(const char *name)
{
    GoodsInfo g;
    g.skuName = QString::fromLatin1(name);
    return g;
}

// Each call builds a new cart object, so two tables never share one list of goods.
void putCart(const char *tableId, std::initializer_list<const char *> names)
{
    auto c = std::make_shared<ShoppingCacheInfo>();
    for (const char *n : names)
        c->goodsList << tableCartLine(n);
    CacheService::instance().updateTableOrder(QString::fromLatin1(tableId), c);
}

// The names come in cart order, so the comparisons also check how merged carts are ordered. A
// table with no cached cart and one with an empty cart both give an empty list.
QStringList cartOf(const char *tableId)
{
    QStringList out;
    if (const auto c = CacheService::instance().getTableOrder(QString::fromLatin1(tableId)))
        for (const GoodsInfo &g : c->goodsList)
            out << g.skuName.value_or(QString());
    return out;
}

struct TableOperationsTest : TableScreenTest {
    RecordingTableGate gate;
    // Null until enter() has opened the table screen, so a test calls enter() before it uses this
    // pointer.
    ChangeCombineTableLogic *ops = nullptr;
    QStringList customerScreen;

    void SetUp() override
    {
        TableScreenTest::SetUp();
        // The helper is given the address of a fixture member and the hook below captures this, so
        // TearDown must clear both before the fixture is destroyed.
        StaffPermissionHelper::setGate(&gate);
        OrderMealHooks::instance().sendToCustomerScreen = [this](const QString &method, const QVariantMap &arguments) {
            // Kept as method and page, for example "subDisplayPage:0".
            customerScreen << method + QLatin1Char(':') + arguments.value(QStringLiteral("page")).toString();
        };
    }
    void TearDown() override
    {
        OrderMealHooks::instance().sendToCustomerScreen = {};
        StaffPermissionHelper::setGate(nullptr);
        TableScreenTest::TearDown();
    }
    // The shop's mode and the table reply are set before the screen is entered, because entering
    // is what loads the tables. The logic is looked up last.
    void enter(const TableJson &areas, bool floorPlan = false)
    {
        floorPlanShop(floorPlan);
        answerTables(areas);
        enterTableScreen();
        ops = ChangeCombineTableLogic::to();
    }
    // Matches on a part of the view's source and returns copies of the entries, whose ids the
    // tests use to close the dialogs.
    static QList<NavEntry> dialogs(const char *view)
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && e.source.toString().contains(QLatin1String(view)))
                out << e;
        return out;
    }
    // This counts the navigator's dialogs, while topOverlayActions() looks in the overlay manager
    // for the second confirmation.
    static int dialogCount()
    {
        int n = 0;
        for (const NavEntry &e : AppNavigator::instance().stack())
            n += e.dialog ? 1 : 0;
        return n;
    }
    // The actions of the newest overlay (the second confirmation).
    static DialogActions *topOverlayActions()
    {
        OverlayManager &overlays = OverlayManager::instance();
        // Null when no overlay is up, and the cast below also gives null when the properties hold
        // no such object. Tests check the result before they trigger an action on it.
        if (overlays.count() == 0)
            return nullptr;
        const QVariantMap props =
            overlays.data(overlays.index(overlays.count() - 1), OverlayManager::PropertiesRole).toMap();
        return qobject_cast<DialogActions *>(props.value(QStringLiteral("actions")).value<QObject *>());
    }
    // Several rounds, because a task resumed in one round may queue work for the next. It waits
    // for no condition, so steps that depend on a server answer use until() or wait for the task.
    void spin()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    // An absent mark and a false one both count as unmarked. The names follow the order of the
    // given list, not the order of the taps.
    QStringList marked(const QList<TablePtr> &list) const
    {
        QStringList out;
        for (const TablePtr &t : list)
            if (t->selected.value_or(false))
                out << t->codeDesc.value_or(QString());
        return out;
    }
};

TEST_F(TableOperationsTest, TheButtonsAskTheGateThenToastWhenNoTableWaitsForSettlement)
{
    enter(TableJson::array({areaRow("A1", "Hall", {tableRow("O1", "H6", "1", "A1"), tableRow("F1", "H5", "0", "A1")})}));
    struct Case {
        ChangeCombineTableType type;
        StaffPermissionType right;
        const char *title;
        const char *toast;
    };
    for (const Case &c : {Case{ChangeCombineTableType::change, StaffPermissionType::tableExchange, "桌台-换桌", "暂无可换桌的桌台"},
                          Case{ChangeCombineTableType::combine, StaffPermissionType::tableMerge, "桌台-并桌", "暂无可并桌的桌台"}}) {
        // Both records are emptied for each case, since the checks below expect exactly one
        // question and one toast.
        toasts.toasts.clear();
        gate.asked.clear();
        // The task can be waited for directly: with no table to settle no dialog opens, so nothing
        // keeps it pending.
        QCoro::waitFor(ops->startFromTableScreen(c.type));
        ASSERT_EQ(gate.asked.size(), 1);
        EXPECT_EQ(gate.asked.first().first, QString::fromUtf8(c.title));
        EXPECT_EQ(gate.asked.first().second, c.right);
        EXPECT_EQ(toasts.messages(), QStringList{QString::fromUtf8(c.toast)});
        EXPECT_EQ(dialogCount(), 0);
    }
}

TEST_F(TableOperationsTest, ARefusedGateOpensNothingAndAnAllowedOneClearsTheMarksFirst)
{
    enter(settleHall());
    gate.answer = false;
    // The mark is placed beforehand so that the refused call has something it could wrongly clear.
    table("S1")->selected = true;
    QCoro::waitFor(ops->startFromTableScreen(ChangeCombineTableType::change));
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_TRUE(toasts.messages().isEmpty());
    EXPECT_TRUE(table("S1")->selected.value_or(false)) << "nothing was touched";

    gate.answer = true;
    // A tab other than 0 is chosen so that the check below can show the start going back to the
    // first tab.
    ops->setIndex(2);
    auto opening = ops->startFromTableScreen(ChangeCombineTableType::combine);
    spin();
    ASSERT_EQ(dialogs("SelectNeedChangeTable").size(), 1);
    EXPECT_TRUE(dialogs("SelectNeedChangeTable").first().arguments.value(QStringLiteral("combine")).toBool());
    EXPECT_EQ(ops->settleTabIndex(), 0);
    // The mark is reset to absent, not set to false.
    EXPECT_FALSE(table("S1")->selected.has_value());
    // The task waits for this dialog, so the dialog has to be closed before the test waits for the
    // task.
    AppNavigator::instance().closeDialog(dialogs("SelectNeedChangeTable").first().id);
    QCoro::waitFor(std::move(opening));
}

TEST_F(TableOperationsTest, PickingForAChangeKeepsOneMarkAcrossAreasAndClampsThePosition)
{
    enter(settleHall());
    // The list is copied but its entries are shared pointers, so marks made later on the screen's
    // records show up here.
    const QList<TablePtr> all = logic->stateGroups.first().toSettleList;
    ops->setIndex(2); // Room
    // Room has two tables, so position 9 is clamped to 1, which is R2.
    ops->changeTableSelect(9);
    EXPECT_EQ(marked(all), QStringList{QStringLiteral("R2")}) << "past the end: the last table";
    ops->changeTableSelect(1);
    EXPECT_EQ(marked(all), QStringList{QStringLiteral("R2")}) << "tapping the selected one keeps it";
    ops->setIndex(1); // Hall
    // A negative position is clamped to 0, which is H1 in Hall. R2 loses its mark although it is
    // in the other tab.
    ops->changeTableSelect(-3);
    EXPECT_EQ(marked(all), QStringList{QStringLiteral("H1")}) << "the single mark moved to the other area";
    // A tab index past the groups shows the last group.
    ops->setIndex(7);
    EXPECT_EQ(namesOf(ops->getTableCodeList()), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));

    // "nextStep": the source is found through the all-areas group, the free marks are cleared.
    table("F2")->selected = true;
    auto next = ops->nextStep(ChangeCombineTableType::change);
    spin();
    ASSERT_TRUE(ops->changeSourceTable);
    // The open tab is Room while the marked table is in Hall, so a search through the current tab
    // alone would miss it.
    EXPECT_EQ(ops->changeSourceTable->codeDesc, QStringLiteral("H1"));
    // A mark left on a free table would count as a chosen target, so it must be gone before the
    // target dialog is used.
    EXPECT_FALSE(table("F2")->selected.has_value());
    ASSERT_EQ(dialogs("SelectToChangeTable").size(), 1);
    AppNavigator::instance().closeDialog(dialogs("SelectToChangeTable").first().id);
    QCoro::waitFor(std::move(next));

    // Nothing marked; then no free table anywhere.
    ops->resetAllSettleTableList();
    // No dialog opens without a source, so the task ends by itself and can be waited for at once.
    QCoro::waitFor(ops->nextStep(ChangeCombineTableType::change));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("请选择一个需要换桌的桌台"));
    ops->changeTableSelect(0);
    // The groups are taken by reference, so the screen's own lists are emptied, the all-areas one
    // included. A source is marked by now, which leaves the missing free table as the reason for
    // the toast.
    for (TableStateDate &g : logic->stateGroups)
        g.freeList.clear();
    QCoro::waitFor(ops->nextStep(ChangeCombineTableType::change));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("暂无空闲桌台，无法换桌"));
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(TableOperationsTest, PickingForACombinationTogglesSkipsMemberTablesAndKeepsTheCheckoutsTable)
{
    LogCapture log;
    // The member screen knows one table with a member.
    ChangeCombineTableLogic::tableHasMember() = [](const QString &tableId) { return tableId == QStringLiteral("S2"); };
    enter(settleHall());
    const QList<TablePtr> all = logic->stateGroups.first().toSettleList;
    ops->setIndex(1); // Hall: H1, H2
    ops->combineTableSelect(0);
    ops->combineTableSelect(1); // H2 has a member
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("该桌台已登录会员，不能并桌")});
    // Unlike the pick for a change, a position past the end is not clamped: 2 is outside 0 to 1,
    // so it is logged and marks nothing.
    ops->combineTableSelect(2);
    EXPECT_EQ(log.matching(QStringLiteral("combineTableSelect: index (2) 超出范围 [0, 1]")).size(), 1);
    ops->setIndex(2); // Room: R1, R2
    ops->combineTableSelect(1);
    ops->combineTableSelect(0);
    // The second tap on R1 takes its mark off again, which leaves H1 from Hall and R2 from Room.
    ops->combineTableSelect(0);
    EXPECT_EQ(marked(all), (QStringList{QStringLiteral("H1"), QStringLiteral("R2")}));

    // The copies are in display order and carry their own marks.
    ops->getSelectedTableCodeList();
    EXPECT_EQ(namesOf(ops->selectTableCodeList), (QStringList{QStringLiteral("H1"), QStringLiteral("R2")}));
    // The target is marked on these copies, so choosing it does not disturb the marks on the
    // screen's records that say which tables take part.
    EXPECT_NE(ops->selectTableCodeList.first().get(), table("S1").get());
    EXPECT_EQ(marked(ops->selectTableCodeList), QStringList());
    EXPECT_TRUE(table("S1")->selected.value_or(false));

    // From the checkout its table is marked on every build and stays marked; alone it is too few.
    ops->resetAllSettleTableList();
    ops->setIndex(1);
    const TablePtr checkout = table("S1");
    ops->getTableCodeList(checkout);
    ops->combineTableSelect(0);
    // The tap on position 0 is aimed at H1's mark. Building the list again with the checkout's
    // table must leave H1 marked whatever the tap did.
    ops->getTableCodeList(checkout);
    EXPECT_EQ(marked(all), QStringList{QStringLiteral("H1")});
    QCoro::waitFor(ops->nextStep(ChangeCombineTableType::combine));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("请至少选择两个桌台"));
}

TEST_F(TableOperationsTest, WithoutTheMemberScreenNoTableHasAMember)
{
    enter(settleHall());
    // The hook is called without being set in this test, so the default must be callable and
    // answer no.
    EXPECT_FALSE(ChangeCombineTableLogic::tableHasMember()(QStringLiteral("S2")));
    ops->setIndex(1);
    ops->combineTableSelect(1);
    EXPECT_TRUE(table("S2")->selected.value_or(false));
}

TEST_F(TableOperationsTest, CombiningFourIntoTheThirdPostsTheOthersMergesTheirCartsAndReturnsToTheTables)
{
    server.setReply("shop/tessaryBusi/v1/combineOrderTable", FakeReply::envelope("00", "ok"));
    enter(settleHall());
    putCart("S1", {"tea"});
    putCart("S3", {"rice", "soup"});
    putCart("S4", {"fish"});
    ops->resetAllSettleTableList();
    // The marks are set straight on the records, since the picking itself has its own test.
    for (const char *id : {"S1", "S2", "S3", "S4"})
        table(id)->selected = true;
    auto opening = ops->nextStep(ChangeCombineTableType::combine);
    spin();
    ASSERT_EQ(dialogs("SelectToCombineTable").size(), 1);
    EXPECT_EQ(namesOf(ops->selectTableCodeList),
              (QStringList{QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("R1"), QStringLiteral("R2")}));

    // No target: the toast, no request; tapping the target twice leaves none.
    ops->combineToTableSelect(2);
    // The first tap marked R1 as the target and this one takes the mark off, so confirming finds
    // no target.
    ops->combineToTableSelect(2);
    QCoro::waitFor(ops->confirmCombine());
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("请选择并桌的目标桌台"));
    ops->combineToTableSelect(0);
    ops->combineToTableSelect(2);
    EXPECT_EQ(marked(ops->selectTableCodeList), QStringList{QStringLiteral("R1")}) << "one target at most";
    // The target R1 (S3) is left out and the other three keep their display order.
    EXPECT_EQ(ops->getCombineTableIds(), (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S4")}));

    // The second confirmation: "cancel" does nothing.
    auto cancelled = ops->confirmCombine();
    spin();
    DialogActions *alert = topOverlayActions();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->texts().value(QStringLiteral("title")).toString(), QStringLiteral("温馨提示"));
    EXPECT_EQ(alert->texts().value(QStringLiteral("positive")).toString(), QStringLiteral("确认"));
    // Cancelling ends the task without a request. The target stays marked, which is why the second
    // confirmation below needs no new pick.
    ASSERT_TRUE(alert->trigger(QStringLiteral("cancel")));
    QCoro::waitFor(std::move(cancelled));
    EXPECT_TRUE(server.requestsTo("shop/tessaryBusi/v1/combineOrderTable").isEmpty());

    // The count is taken before confirming, because entering the screen has already loaded the
    // tables and the check needs a further load.
    const auto loadsBefore = server.requestsTo("shop/tessaryBusi/v1/listCashierTable").size();
    auto confirming = ops->confirmCombine();
    spin();
    ASSERT_TRUE(topOverlayActions());
    ASSERT_TRUE(topOverlayActions()->trigger(QStringLiteral("confirm")));
    // The request has to be answered before the dialogs close, so this polls for the result
    // instead of spinning a fixed number of rounds.
    ASSERT_TRUE(until([&] { return dialogCount() == 0; }));
    QCoro::waitFor(std::move(confirming));
    QCoro::waitFor(std::move(opening));
    const TableJson body = bodyOf(QStringLiteral("shop/tessaryBusi/v1/combineOrderTable"));
    EXPECT_EQ(body["targetTableId"], "S3");
    EXPECT_EQ(body["originTableIdList"], TableJson::array({"S1", "S2", "S4"}));
    EXPECT_TRUE(body.contains("deviceId"));
    // The carts of the origin tables come first, in the order of their ids (tea from S1, fish from
    // S4), then the target's own rice and soup. S2 had no cart and adds nothing.
    EXPECT_EQ(cartOf("S3"), (QStringList{QStringLiteral("tea"), QStringLiteral("fish"), QStringLiteral("rice"),
                                         QStringLiteral("soup")}));
    EXPECT_TRUE(cartOf("S1").isEmpty());
    EXPECT_TRUE(cartOf("S4").isEmpty());
    EXPECT_EQ(customerScreen, QStringList{QStringLiteral("subDisplayPage:0")});
    EXPECT_TRUE(until([&] { return server.requestsTo("shop/tessaryBusi/v1/listCashierTable").size() > loadsBefore; }));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/table"));
}

TEST_F(TableOperationsTest, ARefusedCombinationToastsItsMessageAndLeavesTheDialogsAndCarts)
{
    server.setReply("shop/tessaryBusi/v1/combineOrderTable", FakeReply::envelope("EBT009", "桌台已结账"));
    enter(settleHall());
    putCart("S1", {"tea"});
    table("S1")->selected = true;
    table("S2")->selected = true;
    auto opening = ops->nextStep(ChangeCombineTableType::combine);
    spin();
    // Position 1 is H2, so H1 is the table to be merged and its cart is the one that must survive
    // the refusal.
    ops->combineToTableSelect(1);
    auto confirming = ops->confirmCombine();
    spin();
    ASSERT_TRUE(topOverlayActions());
    topOverlayActions()->trigger(QStringLiteral("confirm"));
    // Waits until the request has reached the server, so the checks below look at a refusal and
    // not at a request still to be sent.
    ASSERT_TRUE(until([&] { return !server.requestsTo("shop/tessaryBusi/v1/combineOrderTable").isEmpty(); }));
    QCoro::waitFor(std::move(confirming));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("桌台已结账"));
    EXPECT_EQ(dialogs("SelectToCombineTable").size(), 1);
    EXPECT_EQ(cartOf("S1"), QStringList{QStringLiteral("tea")});
    EXPECT_TRUE(customerScreen.isEmpty());
    // The refusal leaves the dialog open, so the test closes it itself to let the opening task
    // finish.
    AppNavigator::instance().closeDialog(dialogs("SelectToCombineTable").first().id);
    QCoro::waitFor(std::move(opening));
}

TEST_F(TableOperationsTest, TheChangeTargetIsTheLastMarkedFreeTableAndTogglesWithinItsTab)
{
    enter(settleHall());
    ops->setChangeTableCurTabIndex(2); // Room: R5
    ops->changeToTableSelect(0);
    ops->setChangeTableCurTabIndex(1); // Hall: H5
    // Hall has one free table, so position 5 is clamped to H5. R5 keeps its mark, because a pick
    // leaves the marks of other tabs alone.
    ops->changeToTableSelect(5);
    // H5 was tapped last, but R5 comes later in the all-areas list and is therefore the target.
    EXPECT_EQ(ops->getChangeTargetTable()->codeDesc, QStringLiteral("R5")) << "display order of the all-areas group";
    ops->setChangeTableCurTabIndex(2);
    // Tapping R5 again takes its mark off, which leaves H5 as the target. The same on H5 below
    // leaves none.
    ops->changeToTableSelect(0);
    EXPECT_EQ(ops->getChangeTargetTable()->codeDesc, QStringLiteral("H5"));
    ops->setChangeTableCurTabIndex(1);
    ops->changeToTableSelect(0);
    EXPECT_EQ(ops->getChangeTargetTable(), nullptr);
    QCoro::waitFor(ops->confirmChange(ChangeTableFromType::tableList));
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("请选择换桌的目标桌台"));
    EXPECT_TRUE(server.requestsTo("shop/tessaryBusi/v1/changeOrderTable").isEmpty());
}

TEST_F(TableOperationsTest, AChangeFromTheTablesMovesTheCartAndReplacesTheCachedVouchers)
{
    server.setReply("shop/tessaryBusi/v1/changeOrderTable", FakeReply::envelope("00", "ok"));
    server.setReply("/shop/tessaryBusi/v1/verificationCouponFirstList",
                    FakeReply::envelope("00", "ok", {{"rows", TableJson::array({{{"tableId", "F2"}, {"couponCode", "C9"}}})}}));
    enter(settleHall());
    putCart("S1", {"tea"});
    putCart("F2", {"water"});
    CouponInfoWithTable old;
    old.tableId = QStringLiteral("S1");
    // Two old vouchers against one in the server's answer: a final count of 1 shows that the
    // answer replaced them and that they were not just moved.
    CacheService::instance().updateCouponListByTableId({QStringLiteral("S1")}, {old, old});
    table("S1")->selected = true;
    auto opening = ops->nextStep(ChangeCombineTableType::change);
    spin();
    ops->setChangeTableCurTabIndex(2);
    ops->changeToTableSelect(0);
    const auto loadsBefore = server.requestsTo("shop/tessaryBusi/v1/listCashierTable").size();
    // A change asks for no second confirmation, so the task is waited for without triggering an
    // overlay action.
    QCoro::waitFor(ops->confirmChange(ChangeTableFromType::tableList));
    QCoro::waitFor(std::move(opening));
    const TableJson body = bodyOf(QStringLiteral("shop/tessaryBusi/v1/changeOrderTable"));
    EXPECT_EQ(body["originTableId"], "S1");
    EXPECT_EQ(body["targetTableId"], "F2");
    // The order id is that of the source table S1, since the order is what moves to F2.
    EXPECT_EQ(body["busiOrderId"], "B1");
    EXPECT_EQ(bodyOf(QStringLiteral("/shop/tessaryBusi/v1/verificationCouponFirstList"))["tableId"], "F2");
    EXPECT_EQ(toasts.messages().last(), QStringLiteral("换桌成功"));
    // The source's lines are put before the target's own.
    EXPECT_EQ(cartOf("F2"), (QStringList{QStringLiteral("tea"), QStringLiteral("water")}));
    EXPECT_TRUE(cartOf("S1").isEmpty());
    EXPECT_TRUE(CacheService::instance().getCouponListByTableId(QStringLiteral("S1")).isEmpty());
    ASSERT_EQ(CacheService::instance().getCouponListByTableId(QStringLiteral("F2")).size(), 1);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_TRUE(until([&] { return server.requestsTo("shop/tessaryBusi/v1/listCashierTable").size() > loadsBefore; }));
}

TEST_F(TableOperationsTest, ARefusedChangeKeepsTheDialogAndAnEmptyVoucherAnswerKeepsTheCache)
{
    server.setReply("shop/tessaryBusi/v1/changeOrderTable", FakeReply::envelope("EBT002", "目标桌台已占用"));
    enter(settleHall());
    putCart("S1", {"tea"});
    table("S1")->selected = true;
    auto opening = ops->nextStep(ChangeCombineTableType::change);
    spin();
    // No tab is chosen here, and the first free table is F1, where the cart ends up after the
    // second attempt.
    ops->changeToTableSelect(0);
    QCoro::waitFor(ops->confirmChange(ChangeTableFromType::tableList));
    // This message is found in the toasts of the request layer, a different record from the one
    // the other checks read.
    EXPECT_EQ(ui.toasts, QStringList{QStringLiteral("目标桌台已占用")}) << "the request's own toast";
    EXPECT_EQ(dialogs("SelectToChangeTable").size(), 1);
    EXPECT_EQ(cartOf("S1"), QStringList{QStringLiteral("tea")});
    EXPECT_TRUE(server.requestsTo("/shop/tessaryBusi/v1/verificationCouponFirstList").isEmpty());

    // The dialog and both marks outlive the refusal, so a new reply is enough to try the same
    // change again.
    server.setReply("shop/tessaryBusi/v1/changeOrderTable", FakeReply::envelope("00", "ok"));
    server.setReply("/shop/tessaryBusi/v1/verificationCouponFirstList", FakeReply::envelope("00", "ok", {{"rows", TableJson::array()}}));
    CouponInfoWithTable old;
    old.tableId = QStringLiteral("S1");
    CacheService::instance().updateCouponListByTableId({QStringLiteral("S1")}, {old});
    QCoro::waitFor(ops->confirmChange(ChangeTableFromType::tableList));
    // The server lists no vouchers, so the cached one stays under S1 even though the cart has
    // moved to F1.
    EXPECT_EQ(CacheService::instance().getCouponListByTableId(QStringLiteral("S1")).size(), 1);
    EXPECT_EQ(cartOf("F1"), QStringList{QStringLiteral("tea")});
    // The successful second attempt closes the dialog, so this task can finish without the test
    // closing anything.
    QCoro::waitFor(std::move(opening));
}

TEST_F(TableOperationsTest, AChangeFromTheCheckoutKeepsTheCheckoutOnTheTargetAndReloadsTheBill)
{
    server.setReply("shop/tessaryBusi/v1/changeOrderTable", FakeReply::envelope("00", "ok"));
    server.setReply("/shop/tessaryBusi/v1/verificationCouponFirstList", FakeReply::envelope("00", "ok"));
    enter(settleHall());
    ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"), [] { return new RecordingCheckout(); });
    // Registered under the name the test expects the change to look up, so the recorder stands
    // where the checkout would be.
    ControllerRegistry::instance().put(QStringLiteral("AfterAccountCashierLogic"), QString(), ControllerRegistry::appOwner);
    auto *checkout = dynamic_cast<RecordingCheckout *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterAccountCashierLogic")));
    ASSERT_TRUE(checkout);
    const TablePtr source = table("S3");
    // The source comes from this hook instead of a mark on the screen. The lambda shares ownership
    // of the record, and the hook is emptied after the change so that it does not reach later
    // tests.
    ListCashierTableLogic::checkoutTableSource() = [source] { return source; };
    // The checkout is made the current route so that the test can show that the change leaves it
    // in place.
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"));
    auto opening = AfterPaymentDialogUtils::showChangeToSelectTable(ChangeTableFromType::tableDetail);
    spin();
    ASSERT_EQ(dialogs("SelectToChangeTable").size(), 1);
    EXPECT_TRUE(dialogs("SelectToChangeTable").first().arguments.value(QStringLiteral("fromCheckout")).toBool());
    ops->setChangeTableCurTabIndex(2);
    ops->changeToTableSelect(0); // R5
    QCoro::waitFor(ops->confirmChange(ChangeTableFromType::tableDetail));
    QCoro::waitFor(std::move(opening));
    ListCashierTableLogic::checkoutTableSource() = {};

    EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/changeOrderTable"))["originTableId"], "S3");
    // The order matters: the checkout must know its new table before it loads the bill again.
    EXPECT_EQ(checkout->calls, (QStringList{QStringLiteral("setTable"), QStringLiteral("preOrderInfo")}));
    EXPECT_EQ(checkout->tableName, QStringLiteral("R5"));
    // The name is the target's, R5, but the order B3 and the two guests come from the source R1.
    EXPECT_EQ(checkout->orderId, QStringLiteral("B3"));
    EXPECT_EQ(checkout->guests, 2);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    // The screen's records: the source is free, the target holds the order; the new table is current.
    EXPECT_EQ(source->tableStatus, QStringLiteral("0"));
    // The screen's own records are changed too: F2 goes from free to waiting for settlement and
    // takes over order B3.
    EXPECT_EQ(table("F2")->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(table("F2")->busiOrderId, QStringLiteral("B3"));
    ASSERT_TRUE(logic->curTable);
    EXPECT_EQ(logic->curTable->codeDesc, QStringLiteral("R5"));
}

} // namespace
