// A cashier pays an open fast-food order from the order records, through the program's wiring and
// the real views on the fake merchant server: the unpaid order's detail offers "go to pay"; the pay
// dialog shows the member found by the order's phone; 10.00 is paid in cash and the rest by scan
// code, answered pending and then paid; the settle button finishes the order and the records
// reload.
#include "dialog_stage_fixture.h"

#include "module/checkout_rows/bill_detail_state.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_pay_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>
#include <QTest>

namespace order_pay_flow {

using Json = nlohmann::ordered_json;
const QString kRecords = QStringLiteral("shop/tessaryBusi/v1/listCashierOrder");
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/goodDetailsH5");
const QString kPayList = QStringLiteral("/shop/tessaryBusi/v1/listPayList");
const QString kPay = QStringLiteral("shop/tessaryBusi/v1/firstPayPay");
const QString kStatus = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
const QString kFinish = QStringLiteral("shop/tessaryBusi/v1/finishOrder");

class GrantingGate final : public StaffPermissionGate {
public:
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override { co_return true; }
};

Json row(const char *name, const char *payType, qint64 amount, const char *status)
{
    return {{"busiOrderId", "B0"}, {"payId", std::string("P-") + payType}, {"payType", payType},
            {"paymentName", name}, {"amount", amount}, {"status", status}};
}

struct OrderPayFlowTest : DialogStageTest {
    GrantingGate gate;
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        ShopManager::instance()._shopType = QStringLiteral("1");
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
        auto cash = std::make_shared<PayTypeInfo>();
        cash->id = QStringLiteral("M1");
        cash->paymentType = QStringLiteral("1");
        cash->paymentName = QStringLiteral("现金");
        auto scan = std::make_shared<PayTypeInfo>();
        scan->id = QStringLiteral("M2");
        scan->paymentType = QStringLiteral("2");
        scan->paymentName = QStringLiteral("扫码支付");
        CommonDataManager::instance().updateShopOrderPayList(CommonDataManager::PayTypeList{cash, scan});
        Json rows = Json::array({{{"goodOrderNo", "NO0"}, {"shortCode", "100"}, {"status", "1"},
                                  {"orderAmount", "30.00"}, {"orderTime", "2026-12-28 10:00:00"}}});
        server.setReply(kRecords, FakeReply::envelope("00", "ok", {{"rows", rows}, {"detail", {{"orderNum", 1}}}, {"total", 1}}));
        Json detail = {{"busiOrderId", "B0"}, {"goodOrderNo", "NO0"}, {"status", "1"}, {"checkoutType", "1"},
                       {"orderFlag", "1"}, {"serviceType", "1"}, {"orderAmount", 3000}, {"totalAmount", 3000},
                       {"userMobile", "13800001111"}};
        server.setReply(kDetail, FakeReply::envelope("00", QString(), {{"detail", detail}}));
        server.setReply(kGoods, FakeReply::envelope("00", QString(),
                                                    {{"rows", Json::array({{{"goodsId", "G1"}, {"spuName", "牛肉面"},
                                                                             {"skuNum", 2}, {"payPrice", "1500"}}})}}));
        server.setReply(QStringLiteral("vip/memberMgt/v1/listSimpleMember"),
                        FakeReply::envelope("00", QString(), Json{{"data", Json::array({{{"memberId", "MB1"}}})}}));
        server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                        FakeReply::envelope("00", QString(),
                                            Json{{"data", {{"memberId", "MB1"}, {"tel", "13800001111"}, {"cardType", "0"},
                                                           {"levelName", "VIP1"}, {"balanceSum", 5000}}}}));
        server.setReply(QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember"),
                        FakeReply::envelope("00", QString(), Json{{"data", {{"total", 2}}}}));
        payList(Json::array());
    }
    void TearDown() override
    {
        CommonDataManager::instance().updateShopOrderPayList(CommonDataManager::PayTypeList());
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    void payList(const Json &rows)
    {
        server.setReply(kPayList, FakeReply::envelope("00", QString(), Json{{"rows", rows}}));
    }
    // The loading barrier of a request is gone and nothing moves: a tap reaches the dialog.
    void settled()
    {
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        ASSERT_TRUE(harness->settleScene());
    }
    bool visible(const char *name)
    {
        return harness->waitFor([&] {
            auto *item = qobject_cast<QQuickItem *>(harness->find(QString::fromLatin1(name)));
            return item && item->isVisible();
        });
    }
};

TEST_F(OrderPayFlowTest, PayPartInCashAndTheRestByScanThenSettle)
{
    load();
    AppNavigator::instance().push(QStringLiteral("/orderDetailMain"));
    harness->rootObject()->setProperty("pageSource", Routers::viewUrl(QStringLiteral("OrderDetailMain")));
    ASSERT_TRUE(shown("orderDetailMain"));
    ASSERT_TRUE(harness->waitFor([] {
        OrderDetailGoodsLogic *detail = OrderDetailGoodsLogic::to();
        return detail && detail->hasOrder();
    }));
    ASSERT_TRUE(shown("orderDetailLeft"));

    // "Go to pay": the pay dialog with the member of the order's phone.
    tap("orderDetailLeft");
    ASSERT_TRUE(shown("orderPayDialog"));
    ASSERT_TRUE(visible("orderPayMemberCard"));
    EXPECT_EQ(textOf("orderPayMemberLine0"), Messages::text("phoneNumber") + QStringLiteral(":13800001111"));
    EXPECT_EQ(textOf("orderPayCloseOrCancelText"), Messages::text("cancelOrder"));

    settled();
    // 10.00 in cash, paid at once.
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-1"}, {"payStatus", "2"}}}}));
    payList(Json::array({row("现金", "1", 1000, "2")}));
    tap("orderPayMethod0");
    ASSERT_TRUE(shown("payOrderCrashConfirm"));
    ASSERT_TRUE(harness->settleScene());
    tap("payOrderCrashClear");
    tap("payOrderCrashKey_1");
    tap("payOrderCrashKey_0");
    tap("payOrderCrashConfirm");
    ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == 1; }));
    const Json cash = Json::parse(server.requestsTo(kPay).first().bodyText().toStdString());
    EXPECT_EQ(cash["amount"], 1000);
    EXPECT_EQ(cash["cashierType"], "1");
    EXPECT_EQ(cash["busiOrderId"], "B0");
    ASSERT_TRUE(harness->waitFor([&] { return textOf("orderPaySettleText") == Messages::text("owe") + BillDetailState::money(2000); }));
    EXPECT_EQ(textOf("orderPayCloseOrCancelText"), Messages::text("close"));

    settled();
    // The rest by scan code: pending first, then paid on the second query.
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-2"}, {"payStatus", "1"}}}}));
    server.enqueueReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-2"}, {"payStatus", "1"}}}}));
    server.setReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-2"}, {"payStatus", "2"}}}}));
    tap("orderPayMethod1");
    ASSERT_TRUE(shown("scanPayCodeField"));
    ASSERT_TRUE(harness->settleScene());
    typeKeys("scanPayCodeField", QStringLiteral("134567890123456789"));
    QTest::keyClick(harness->window(), Qt::Key_Return);
    ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == 2; }));
    const Json scan = Json::parse(server.requestsTo(kPay).last().bodyText().toStdString());
    EXPECT_EQ(scan["amount"], 2000);
    EXPECT_EQ(scan["authCode"], "134567890123456789");
    ASSERT_TRUE(harness->waitFor([] { return OrderPayLogic::to() && OrderPayLogic::to()->isPolling(); }));
    payList(Json::array({row("现金", "1", 1000, "2"), row("扫码支付", "3", 2000, "2")}));
    ASSERT_TRUE(harness->waitFor([&] {
        clock.advance(1000);
        return toastTexts().contains(Messages::text("paySuccess"));
    }));
    // A tick does not wait for the previous answer, so a third query may be on its way; after the
    // paid answer the poll asks nothing more.
    EXPECT_GE(server.requestsTo(kStatus).size(), 2);
    const qsizetype queries = server.requestsTo(kStatus).size();
    clock.advance(3000);
    harness->processEvents();
    EXPECT_LE(server.requestsTo(kStatus).size(), queries + 1);
    EXPECT_FALSE(OrderPayLogic::to()->isPolling());
    ASSERT_TRUE(harness->waitFor([&] { return textOf("orderPaySettleText") == Messages::text("paymentCompletedConfirmSettlement"); }));
    ASSERT_TRUE(shown("orderPayDialog")) << "the pay dialog stays while the overlay closes";

    settled();
    // Settle: the order is finished and the records reload.
    const qsizetype records = server.requestsTo(kRecords).size();
    tap("orderPaySettle");
    ASSERT_TRUE(until([&] { return server.requestsTo(kFinish).size() == 1; }));
    ASSERT_TRUE(gone("orderPayDialog"));
    ASSERT_TRUE(until([&] { return server.requestsTo(kRecords).size() > records; }));
    EXPECT_TRUE(toastTexts().contains(Messages::text("successfullySettledTheAccount")));
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace order_pay_flow
