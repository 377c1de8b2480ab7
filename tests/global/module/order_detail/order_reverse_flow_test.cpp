// Reverse settlement from the order records on the dialog stage with the program's wiring and the
// fake merchant server: the checks that stop it before the reason dialog (permission, shift, order
// kind against shop kind), the dine-in follow-up on the table screen (one guest when the answer
// has none; a mixed shop in fast-food mode switched to dinner first and the table opened 300 ms
// later), and the fast-food follow-up into the pay dialog marked as reverse-settled.
#include "dialog_stage_fixture.h"

#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_reverse_flow.h"
#include "module/cashier/goods_browser_layout_notifiers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/shop_type.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQuickItem>
#include "shared_process.h"

namespace reverse_flow_test {

using Json = nlohmann::ordered_json;

const QString kDineIn = QStringLiteral("/shop/tessaryBusi/v1/reversePostOrder");
const QString kFastFood = QStringLiteral("/shop/tessaryBusi/v1/reverseOrder");
const QString kShift = QStringLiteral("/report/tessaryReport/v1/queryOpenShiftStatus");
const QString kTables = QStringLiteral("shop/tessaryBusi/v1/listCashierTable");
constexpr int kRecordsOwner = 9331;

class ScriptedGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return allow;
    }
    bool allow = true;
    QList<StaffPermissionType> asked;
};

Json paidOrder(const char *checkoutType)
{
    Json detail = {{"busiOrderId", "B5"}, {"goodOrderNo", "N5"}, {"status", "3"}, {"totalAmount", 3200}};
    if (checkoutType)
        detail["checkoutType"] = checkoutType;
    return Json{{"detail", detail}};
}

class ReverseFlowTest : public DialogStageTest {
protected:
    ScriptedGate gate;
    std::shared_ptr<EntryOutcome> flow;

    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._shopType = QString(ShopType::payAfter);
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        ShopManager::instance().isSwitchBusinessMode.reset();
    }
    void TearDown() override
    {
        ControllerRegistry::instance().releaseOwner(kRecordsOwner);
        UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    void start(const Json &order)
    {
        const auto record = OrderDetail::fromJson(order);
        ASSERT_TRUE(record);
        flow = std::make_shared<EntryOutcome>();
        runVoidEntry(OrderReverseFlow::run(*record), flow);
    }
    // The table screen holds table T8 of area A1.
    void tablesListed()
    {
        server.setReply(kTables, FakeReply::envelope("00", "ok", Json{{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"},
            {"tableCodeList", Json::array({{{"tableId", "T8"}, {"areaId", "A1"}, {"codeDesc", "A08"}, {"tableStatus", "1"}}})}}})}}));
        ListCashierTableLogic *table = ListCashierTableLogic::to();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QCoro::waitFor(table->refreshApi()));
    }
    int reverseRequests() const { return int(server.requestsTo(kDineIn).size() + server.requestsTo(kFastFood).size()); }
    void noWarnings()
    {
        for (const QString &w : harness->takeWarnings())
            ADD_FAILURE() << w.toStdString();
    }
};

// Every check that stops the flow before the reason dialog: nothing is sent and the refusals say
// why.
TEST_F(ReverseFlowTest, TheChecksBeforeTheReasonDialog)
{
    struct Case {
        const char *name;
        bool allow;
        bool shiftOpen;
        const char *checkoutType;
        QLatin1StringView shopType;
        const char *toast;
    };
    const Case cases[] = {
        {"permission refused", false, true, "2", ShopType::payAfter, nullptr},
        {"no open shift", true, false, "2", ShopType::payAfter, nullptr},
        {"no checkout type", true, true, nullptr, ShopType::payAfter, "hc_ding_order_ption"},
        {"fast food on a pay-after shop", true, true, "1", ShopType::payAfter, "reverse_please_change_fast_food_mode_settle_tips"},
        {"dine-in on a pay-first shop", true, true, "2", ShopType::payFirst, "reverse_please_change_table_mode_settle_tips"},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        gate.allow = c.allow;
        gate.asked.clear();
        ShopManager::instance()._shopType = QString(c.shopType);
        ShopBusiConfigDto config;
        config.handoverShiftFlag = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
        server.setReply(kShift, FakeReply::envelope("00", "ok", Json{{"detail", c.shiftOpen}}));
        start(paidOrder(c.checkoutType));
        ASSERT_TRUE(closed(flow));
        EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderFinishOrderReverse});
        EXPECT_EQ(harness->find(QStringLiteral("orderReverseDialog")), nullptr);
        EXPECT_EQ(reverseRequests(), 0);
        EXPECT_EQ(toastTexts(), c.toast ? QStringList{Messages::text(c.toast)} : QStringList());
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
    }
}

// A dine-in order on a pay-after shop: the table is reopened with one guest (the answer has no
// count), marked reverse-settled, and its checkout opens.
TEST_F(ReverseFlowTest, ADineInOrderReopensItsTableWithOneGuest)
{
    load();
    tablesListed();
    server.setReply(kDineIn, FakeReply::envelope("00", "ok", Json{{"busiOrderId", "B5"}, {"tableId", "T8"}, {"areaId", "A1"},
                                                                  {"codeDesc", "A08"}}));
    start(paidOrder("2"));
    ASSERT_TRUE(shown("reverseConfirm"));
    tap("reverseConfirm");
    ASSERT_TRUE(closed(flow));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    const TablePtr table = ListCashierTableLogic::to()->curTable;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->tableId, QStringLiteral("T8"));
    EXPECT_EQ(table->peopleNowNum, 1);
    EXPECT_EQ(table->busiOrderId, QStringLiteral("B5"));
    EXPECT_EQ(table->reverseOrderFlag, QStringLiteral("1"));
    noWarnings();
}

// A mixed shop in fast-food mode goes to dinner mode at once (group bar on its first page, goods to
// be reloaded) and opens the table 300 ms later, replacing every route by the table screen.
TEST_F(ReverseFlowTest, AMixedShopInFastFoodModeSwitchesToDinnerFirst)
{
    ShopManager &shop = ShopManager::instance();
    shop._shopType = QString(ShopType::mixed);
    shop._shopBusinessModeType = ShopBusinessModeType::fastFood;
    QuickMealSingleLinePageIndexNotifier::instance().setValue(3);
    load();
    tablesListed();
    AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
    server.setReply(kDineIn, FakeReply::envelope("00", "ok", Json{{"busiOrderId", "B5"}, {"tableId", "T8"}, {"areaId", "A1"},
                                                                  {"codeDesc", "A08"}, {"guestNum", 3}}));
    start(paidOrder("2"));
    ASSERT_TRUE(shown("reverseConfirm"));
    tap("reverseConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return shop._shopBusinessModeType == ShopBusinessModeType::dinner; }));
    EXPECT_EQ(QuickMealSingleLinePageIndexNotifier::instance().value(), 0);
    EXPECT_EQ(shop.isSwitchBusinessMode, std::optional<bool>(true));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/orderDetailMain")) << "not before the delay";
    clock.advance(OrderDetailGoodsLogic::settleDelayMs - 1);
    harness->processEvents();
    EXPECT_FALSE(flow->done);
    clock.advance(1);
    ASSERT_TRUE(closed(flow));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/table")) << "every route replaced by the tables";
    clock.advance(200);
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/afterAccountCashier"); }));
    EXPECT_EQ(ListCashierTableLogic::to()->curTable->peopleNowNum, 3);
    noWarnings();
}

// A fast-food order on a pay-first shop: the answer for the second listed row replaces it in place
// and the pay dialog opens for the order, marked as reverse-settled.
TEST_F(ReverseFlowTest, AFastFoodOrderGoesIntoThePayDialog)
{
    ShopManager::instance()._shopType = QString(ShopType::payFirst);
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    load();
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(QString::fromLatin1(OrderDetailMainLogic::typeName), QString(), kRecordsOwner);
    auto *records = qobject_cast<OrderDetailMainLogic *>(registry.find(QString::fromLatin1(OrderDetailMainLogic::typeName)));
    ASSERT_NE(records, nullptr);
    const auto listed = OrderDetailMainEntity::fromJson(
        Json{{"rows", Json::array({{{"goodOrderNo", "N4"}, {"status", "3"}}, {{"goodOrderNo", "N5"}, {"status", "3"}, {"amt", "32.00"}}})}});
    ASSERT_TRUE(listed);
    records->applyReply(true, *listed);
    records->selectRow(1);
    server.setReply(kFastFood, FakeReply::envelope("00", "ok", Json{{"detail", {{"busiOrderId", "B5"}}}}));
    start(paidOrder("1"));
    ASSERT_TRUE(shown("reverseConfirm"));
    tap("reverseConfirm");
    ASSERT_TRUE(shown("orderPayDialog"));
    QQuickItem *pay = harness->find(QStringLiteral("orderPayDialog"));
    EXPECT_TRUE(pay->property("isReverse").toBool());
    EXPECT_EQ(pay->property("orderDetail").toMap().value(QStringLiteral("detail")).toMap().value(QStringLiteral("busiOrderId")).toString(),
              QStringLiteral("B5"));
    ASSERT_EQ(records->orderList().size(), 2);
    EXPECT_EQ(records->orderList().at(1).status, QStringLiteral("1"));
    EXPECT_EQ(records->orderList().at(1).reverseOrderFlag, QStringLiteral("1"));
    EXPECT_EQ(records->orderList().at(1).amt, QStringLiteral("0"));
    EXPECT_EQ(records->orderList().at(0).status, QStringLiteral("3"));
    EXPECT_EQ(records->selectedOrderNo(), QStringLiteral("N5"));
    noWarnings();
}

} // namespace reverse_flow_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ReverseFlowTest);
