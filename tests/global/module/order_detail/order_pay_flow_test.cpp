// A cashier pays an open fast-food order from the order records, through the program's wiring and
// the real views on the fake merchant server: the unpaid order's detail offers "go to pay"; the pay
// dialog shows the member found by the order's phone; 10.00 is paid in cash and the rest by scan
// code, answered pending and then paid; the settle button finishes the order and the records
// reload.
#include "dialog_stage_fixture.h"
#include "order_records_pictures.h"

#include "module/checkout_rows/bill_detail_state.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/order_detail/order_pay_dialog_state.h"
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
const QString kRevoke = QStringLiteral("shop/tessaryBusi/v1/refundV2");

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
    // The records page with the open order's detail, and its pay dialog opened by "go to pay".
    void openPayDialog()
    {
        load();
        ASSERT_TRUE(order_records_pictures::openRecordsPage(*harness));
        tap("orderDetailLeft");
        ASSERT_TRUE(shown("orderPayDialog"));
        ASSERT_TRUE(harness->waitFor([] { return OrderPayLogic::to() && OrderPayLogic::to()->busiOrderId; }));
        settled();
    }
    OrderPayDialogState *payState() const
    {
        QQuickItem *dialog = harness->find(QStringLiteral("orderPayDialog"));
        return dialog ? dialog->property("payState").value<OrderPayDialogState *>() : nullptr;
    }
    // A tap on the dimmed screen beside the dialogs.
    void tapBeside()
    {
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(4, 4));
        harness->processEvents();
    }
    bool toasted(const char *key)
    {
        return harness->waitFor([&] { return toastTexts().contains(Messages::text(key)); });
    }
    // A scan payment of 30.00 with a customer's code, sent and answered.
    void payByScan()
    {
        tap("orderPayMethod1");
        ASSERT_TRUE(shown("scanPayCodeField"));
        ASSERT_TRUE(harness->settleScene());
        typeKeys("scanPayCodeField", QStringLiteral("134567890123456789"));
        QTest::keyClick(harness->window(), Qt::Key_Return);
    }
    // 10.00 in cash through the cash dialog.
    void payTenInCash()
    {
        tap("orderPayMethod0");
        typeTenInCash();
    }
    // 10.00 typed into the open cash dialog and confirmed.
    void typeTenInCash()
    {
        ASSERT_TRUE(shown("payOrderCrashConfirm"));
        ASSERT_TRUE(harness->settleScene());
        tap("payOrderCrashClear");
        tap("payOrderCrashKey_1");
        tap("payOrderCrashKey_0");
        tap("payOrderCrashConfirm");
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    // The revoke action of the paid row.
    bool tapRevoke()
    {
        QQuickItem *row = harness->find(QStringLiteral("orderPayPaidRow"));
        const bool tapped = row && harness->click(QmlHarness::findIn(row, QStringLiteral("billDetailAction")));
        harness->processEvents();
        return tapped;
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
    // "Go to pay": the pay dialog with the member of the order's phone.
    openPayDialog();
    ASSERT_TRUE(visible("orderPayMemberCard"));
    EXPECT_EQ(textOf("orderPayMemberLine0"), Messages::text("phoneNumber") + QStringLiteral(":13800001111"));
    EXPECT_EQ(textOf("orderPayCloseOrCancelText"), Messages::text("cancelOrder"));

    // 10.00 in cash, paid at once.
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-1"}, {"payStatus", "2"}}}}));
    payList(Json::array({row("现金", "1", 1000, "2")}));
    payTenInCash();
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
    payByScan();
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

// A payment the server lists as still open (a scan the customer has not confirmed yet) counts
// nothing towards the order, yet it may still take the money: the next payment is refused as at
// the other checkouts, and nothing is sent.
TEST_F(OrderPayFlowTest, APaymentTheServerListsAsOpenRefusesTheNextOne)
{
    payList(Json::array({row("扫码支付", "3", 3000, "1")}));
    openPayDialog();
    ASSERT_TRUE(shown("orderPayPendingRow"));
    tap("orderPayMethod0");
    ASSERT_TRUE(toasted("nonFinalPaymentToast"));
    harness->processEvents();
    EXPECT_EQ(harness->find(QStringLiteral("payOrderCrashConfirm")), nullptr);
    EXPECT_TRUE(server.requestsTo(kPay).isEmpty());
    noWarnings();
}

// While the customer has not confirmed a scan, its wait overlay stays (a tap beside it does not
// close it), the pay dialog stays open, and no other payment starts; its poll alone ends it.
TEST_F(OrderPayFlowTest, AScanAwaitingTheCustomerHoldsTheDialogUntilItsOutcome)
{
    openPayDialog();
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-2"}, {"payStatus", "1"}}}}));
    server.setReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-2"}, {"payStatus", "1"}}}}));
    payByScan();
    ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == 1; }));
    ASSERT_TRUE(harness->waitFor([] { return OrderPayLogic::to() && OrderPayLogic::to()->isPolling(); }));
    ASSERT_TRUE(shown("loadingDialog"));
    ASSERT_TRUE(harness->settleScene());

    tapBeside();
    ASSERT_TRUE(harness->settleScene());
    EXPECT_NE(harness->find(QStringLiteral("loadingDialog")), nullptr) << "the wait overlay was tapped away";
    // What a tile or the close button would do if a tap reached them.
    payState()->tapPayMethod(0);
    ASSERT_TRUE(toasted("nonFinalPaymentToast"));
    payState()->closeTapped();
    harness->processEvents();
    EXPECT_EQ(harness->find(QStringLiteral("payOrderCrashConfirm")), nullptr);
    EXPECT_NE(harness->find(QStringLiteral("orderPayDialog")), nullptr);
    EXPECT_TRUE(OrderPayLogic::to()->isPolling());
    EXPECT_EQ(server.requestsTo(kPay).size(), 1);

    // The customer confirms: the overlay goes, the payment is listed, the dialog stays.
    server.setReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-2"}, {"payStatus", "2"}}}}));
    payList(Json::array({row("扫码支付", "3", 3000, "2")}));
    ASSERT_TRUE(harness->waitFor([&] {
        clock.advance(1000);
        return toastTexts().contains(Messages::text("paySuccess"));
    }));
    ASSERT_TRUE(gone("loadingDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("orderPaySettleText") == Messages::text("paymentCompletedConfirmSettlement"); }));
    EXPECT_NE(harness->find(QStringLiteral("orderPayDialog")), nullptr);
    noWarnings();
}

// Two taps that reach a tile before the first one's dialog is up start one pay flow, not two.
TEST_F(OrderPayFlowTest, TwoQuickTapsOnATileStartOnePayment)
{
    openPayDialog();
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-1"}, {"payStatus", "2"}}}}));
    payList(Json::array({row("现金", "1", 1000, "2")}));
    payState()->tapPayMethod(0);
    payState()->tapPayMethod(0);
    typeTenInCash();
    ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == 1; }));
    ASSERT_TRUE(gone("payOrderCrashConfirm")) << "a second cash dialog was opened";
    settled();
    EXPECT_EQ(server.requestsTo(kPay).size(), 1);
    noWarnings();
}

// A payment whose answer is lost (the connection drops, or what comes back is no reply) may have
// gone through: it is sent once and then asked about by its request id.
TEST_F(OrderPayFlowTest, APaymentWhoseAnswerIsLostIsAskedAboutByItsRequestId)
{
    const std::pair<const char *, FakeReply> cases[] = {
        {"dropped", FakeReply::drop()},
        {"no reply", FakeReply::text("<html>502 Bad Gateway</html>", "text/html", 200)},
    };
    for (const auto &[name, lost] : cases) {
        SCOPED_TRACE(name);
        openPayDialog();
        server.setReply(kPay, lost);
        server.setReply(kStatus, FakeReply::envelope("00", QString(), Json{{"detail", {{"payStatus", "1"}}}}));
        payTenInCash();
        ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == 1; }));
        ASSERT_TRUE(shown("queryStatusDialog"));
        const QString requestPayId = QString::fromStdString(lastBody("shop/tessaryBusi/v1/firstPayPay")["requestPayId"].get<std::string>());
        ASSERT_FALSE(requestPayId.isEmpty());
        const auto askedAbout = [&] {
            for (const auto &query : server.requestsTo(kStatus))
                if (Json::parse(query.bodyText().toStdString())["requestPayId"] == requestPayId.toStdString())
                    return true;
            return false;
        };
        ASSERT_TRUE(harness->waitFor([&] {
            clock.advance(1000);
            return askedAbout();
        }));
        EXPECT_EQ(server.requestsTo(kPay).size(), 1);
        noWarnings();
        OverlayManager::instance().closeAll();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(gone("queryStatusDialog"));
        server.clearRequests();
    }
}

// An answer without a pay status may still stand for money the server took: the pay list is read
// again and shows it.
TEST_F(OrderPayFlowTest, APaymentAnsweredWithoutAStatusReadsThePayListAgain)
{
    openPayDialog();
    const qsizetype listed = server.requestsTo(kPayList).size();
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-1"}}}}));
    payList(Json::array({row("现金", "1", 1000, "2")}));
    payTenInCash();
    ASSERT_TRUE(until([&] { return server.requestsTo(kPay).size() == 1; }));
    ASSERT_TRUE(until([&] { return server.requestsTo(kPayList).size() > listed; }));
    ASSERT_TRUE(shown("orderPayPaidRow"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("orderPaySettleText") == Messages::text("owe") + BillDetailState::money(2000); }));
    noWarnings();
}

// Revoking a paid row asks first and is one request from the confirmation to its answer: taps
// while it runs, also after its loading cover was tapped away, send nothing more.
TEST_F(OrderPayFlowTest, RevokingAPaymentAsksFirstAndSendsOneRequest)
{
    payList(Json::array({row("现金", "1", 1000, "2")}));
    openPayDialog();
    ASSERT_TRUE(shown("orderPayPaidRow"));
    server.setReply(kRevoke, FakeReply::held(FakeReply::envelope("00", QString(), Json{{"detail", Json::object()}})));
    ASSERT_TRUE(tapRevoke());
    ASSERT_TRUE(shown("cancelDialogConfirm"));
    EXPECT_TRUE(server.requestsTo(kRevoke).isEmpty()) << "revoked before the cashier confirmed";
    ASSERT_TRUE(harness->settleScene());
    tap("cancelDialogConfirm");
    ASSERT_TRUE(until([&] { return server.requestsTo(kRevoke).size() == 1; }));
    ASSERT_TRUE(gone("cancelDialog"));
    payState()->revokePayment(0);
    harness->processEvents();
    tapBeside();
    OverlayManager::instance().closeAll();
    harness->processEvents();
    ASSERT_TRUE(gone("requestLoading"));
    ASSERT_TRUE(harness->settleScene());
    EXPECT_TRUE(tapRevoke());
    EXPECT_EQ(harness->find(QStringLiteral("cancelDialog")), nullptr);
    payList(Json::array());
    server.releaseHeld(kRevoke);
    ASSERT_TRUE(gone("orderPayPaidRow"));
    EXPECT_EQ(server.requestsTo(kRevoke).size(), 1);
    const Json body = lastBody("shop/tessaryBusi/v1/refundV2");
    EXPECT_EQ(body["payId"], "P-1");
    EXPECT_EQ(body["amount"], 1000);
    noWarnings();
}

// The detail pane follows a payment by the order number the records list knows the order by,
// which is not its order id.
TEST_F(OrderPayFlowTest, ThePaneReloadsTheOrderByItsListNumber)
{
    openPayDialog();
    const qsizetype loads = server.requestsTo(kDetail).size();
    server.setReply(kPay, FakeReply::envelope("00", QString(), Json{{"detail", {{"payId", "P-1"}, {"payStatus", "2"}}}}));
    payList(Json::array({row("现金", "1", 1000, "2")}));
    payTenInCash();
    ASSERT_TRUE(until([&] { return server.requestsTo(kDetail).size() > loads; }));
    for (qsizetype i = loads; i < server.requestsTo(kDetail).size(); ++i)
        EXPECT_EQ(Json::parse(server.requestsTo(kDetail).at(i).bodyText().toStdString())["goodOrderNo"], "NO0");
    noWarnings();
}

// A deposit the server lists twice for the order is one deposit: counted twice, the order would
// settle with part of it unpaid.
TEST_F(OrderPayFlowTest, ADepositListedTwiceCountsOnce)
{
    const Json deposit = {{"depositId", "D1"}, {"depositNo", "DN1"}, {"totalAmount", 600}, {"remainAmount", 600}};
    server.setReply(kPayList, FakeReply::envelope("00", QString(), Json{{"rows", Json::array()},
                                                                        {"tessaryDepositList", Json::array({deposit, deposit})}}));
    openPayDialog();
    ASSERT_TRUE(harness->waitFor([] { return OrderPayLogic::to()->depositList.size() == 1; }));
    EXPECT_EQ(OrderPayLogic::to()->depositDeductAmount, 600);
    EXPECT_EQ(OrderPayLogic::to()->remain(), 2400);
    ASSERT_TRUE(harness->waitFor([&] { return textOf("orderPaySettleText") == Messages::text("owe") + BillDetailState::money(2400); }));
    noWarnings();
}

// The same deposit chosen a second time for the order is refused: bound twice, 600 would deduct
// 600 + 600 and the order would settle with part of it unpaid.
TEST_F(OrderPayFlowTest, ADepositAlreadyOnTheOrderIsNotAddedAgain)
{
    auto deposit = std::make_shared<PayTypeInfo>();
    deposit->id = QStringLiteral("M12");
    deposit->paymentType = QStringLiteral("12");
    deposit->paymentName = QStringLiteral("定金");
    CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopOrderPayList();
    CommonDataManager::PayTypeList withDeposit = *methods;
    withDeposit.append(deposit);
    CommonDataManager::instance().updateShopOrderPayList(withDeposit);
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay"),
                    FakeReply::envelope("00", "ok", {{"rows", {{{"depositId", "D1"}, {"depositNo", "DJ-D1"},
                                                                 {"customerName", "王芳"}, {"totalAmount", 600},
                                                                 {"remainAmount", 600}, {"depositPayType", "2"},
                                                                 {"depositPaymentName", "微信"}}}}}));
    openPayDialog();
    const auto pickD1 = [&] {
        settled();
        tap("orderPayMethod2");
        ASSERT_TRUE(shown("earnestMoneyOrderSearch"));
        ASSERT_TRUE(harness->settleScene());
        for (const char *key : {"1", "3", "9", "1", "queRen"})
            tap((std::string("confirmPadKey_") + key).c_str());
    };
    pickD1();
    ASSERT_TRUE(shown("earnestMoneyConsumptionConfirm"));
    ASSERT_TRUE(harness->settleScene());
    tap("earnestMoneyConsumptionConfirm");
    ASSERT_TRUE(gone("earnestMoneyConsumptionConfirm"));
    ASSERT_TRUE(harness->waitFor([] { return OrderPayLogic::to()->depositList.size() == 1; }));
    ASSERT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit")).size(), 1);
    // The same deposit again is refused before it is confirmed or bound a second time.
    pickD1();
    ASSERT_TRUE(toasted("depositAlreadyOnOrderToast"));
    EXPECT_EQ(harness->find(QStringLiteral("earnestMoneyConsumptionConfirm")), nullptr);
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit")).size(), 1);
    EXPECT_EQ(OrderPayLogic::to()->depositList.size(), 1);
    EXPECT_EQ(OrderPayLogic::to()->depositDeductAmount, 600);
    ASSERT_TRUE(harness->waitFor([&] { return textOf("orderPaySettleText") == Messages::text("owe") + BillDetailState::money(2400); }));
    noWarnings();
}

// The voucher code dialog of a voucher method closed by its close mark (what Esc does there): no
// code was handed over, so no scan failed, nothing is prepared and the pay dialog stays.
TEST_F(OrderPayFlowTest, AVoucherCodeDialogClosedWithoutACodeIsNoFailedScan)
{
    openPayDialog();
    PayTypeInfo voucher;
    voucher.id = QStringLiteral("M3");
    voucher.paymentType = QStringLiteral("5");
    voucher.paymentName = QStringLiteral("美团券");
    auto paying = OrderPayLogic::to()->voucherVerificationPay(voucher);
    ASSERT_TRUE(shown("voucherVerificationScanCodeDialog"));
    ASSERT_TRUE(harness->settleScene());
    tap("voucherDialogClose");
    ASSERT_TRUE(gone("voucherVerificationScanCodeDialog"));
    QCoro::waitFor(std::move(paying));
    harness->processEvents();
    EXPECT_FALSE(toastTexts().contains(Messages::text("vip_scanFailedToast"))) << toastTexts().join(u'|').toStdString();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/couponPrepare")).isEmpty());
    EXPECT_TRUE(shown("orderPayDialog"));
    noWarnings();
}

} // namespace order_pay_flow
