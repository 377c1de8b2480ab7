// The pay-first bill's payment roads and pay-list rules, through the "/home" binding and the real
// dialogs, against the fake merchant server: each case sets the bill up as a cashier would meet it
// and checks what reached the server, the bill and the screen.

#include "advance_bill_pay_fixture.h"
#include "dialog_probe.h"
#include "fake_scan_routing.h"
#include "log_capture.h"
#include "module/advance_payment_home/view/advance_counter_state.h"

#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/operation_panel_widget/operation_panel_goods_count_state.h"
#include "module/scanner/global_scan_manager.h"
#include "module/scanner/scan_event_bus.h"
#include "net/local/local_repository.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"

// Guards of toPay and the roads' answers, one cashier situation each.
TEST_F(AdvanceBillPayTest, paymentRoadsAnswerEachSituation)
{
    struct Case {
        const char *name;
        std::function<void()> given;
        PayTypeInfo method;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a pending payment on the bill refuses every method before any dialog",
         [&] {
             openOrder(3100, 0);
             PayRowsInfo pending;
             pending.payId = QStringLiteral("P9");
             pending.amount = 1000;
             pending.status = QStringLiteral("1");
             bill().addNonFinalPayListRow(pending);
         },
         method("1", "C1", "Cash"),
         [&] {
             EXPECT_EQ(toastTexts().last(), tr("nonFinalPaymentToast"));
             EXPECT_TRUE(topView().isEmpty()) << topView().toStdString();
             EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
         }},
        {"a paid bill takes nothing more",
         [&] { openOrder(3100, 3100); }, method("2", "S1", "Scan"),
         [&] {
             EXPECT_EQ(toastTexts().last(), tr("paymentSufficientToast"));
             EXPECT_TRUE(topView().isEmpty());
         }},
        {"a method kind the counter does not take submits nothing",
         [&] { openOrder(3100, 1000); }, method("10", "E1", "Card terminal"),
         [&] {
             EXPECT_EQ(toastTexts().last(), tr("nonCurrentVersionPaymentToast"));
             EXPECT_TRUE(server.requestsTo(submitPath).isEmpty());
             EXPECT_TRUE(topView().isEmpty());
         }},
        {"a second on-account payment is refused",
         [&] {
             openOrder(3100, 0);
             PayRowsInfo credit;
             credit.payId = QStringLiteral("P8");
             credit.amount = 1000;
             credit.busiOrderId = QStringLiteral("B1");
             credit.payType = QStringLiteral("8");
             credit.status = QStringLiteral("2");
             QCoro::waitFor(bill().addPayList(credit, false));
         },
         method("8", "D1", "On account"),
         [&] {
             EXPECT_TRUE(bill().isCreditPay);
             EXPECT_EQ(toastTexts().last(), tr("credit_creditHasPayTips"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bill().clear();
        server.clearRequests();
        c.given();
        QCoro::waitFor(bill().toPay(c.method));
        pump();
        c.check();
        OverlayManager::instance().closeAll();
        while (!topView().isEmpty())
            nav().pop();
    }
}

TEST_F(AdvanceBillPayTest, aNetworkErrorDuringCashOpensTheWaitDialogAndNoFailure)
{
    openOrder(3100, 1000);
    PayTypeInfo exact = PayTypeInfo::exactCash(QStringLiteral("Cash"));
    server.enqueueReply(firstPayPath, FakeReply::drop());
    bill().toPay(exact);
    ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1; }));
    ASSERT_TRUE(untilTopView(QStringLiteral("AdvanceWaitPaymentDialog")));
    EXPECT_EQ(bodyOf(firstPayPath, 0)["amount"], 2100) << "the built-in cash method pays what is left";
    const auto dialogViews = [&] {
        QStringList views;
        for (const NavEntry &e : nav().stack())
            if (e.dialog)
                views << e.source.fileName().section(u'.', 0, 0);
        return views;
    };
    // The payment may have gone through: the wait says it is being checked, and no failure shows.
    EXPECT_EQ(dialogViews(), (QStringList{"AdvanceWaitPaymentDialog"}));
    EXPECT_EQ(bill().payCount(), 1);

    // The wait dialog's question finds the payment paid: the wait dialog goes, no failure was
    // shown, and the payment was sent once.
    server.setReply(queryPayStatusPath,
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"detail", {{"amount", 2100}, {"payId", "P9"}, {"payStatus", "2"},
                                                     {"payType", "1"}, {"paymentNameId", "C"}}}}));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    ASSERT_TRUE(until([&] {
        clock.advance(1000);
        stage.processEvents();
        return !dialogViews().contains(QStringLiteral("AdvanceWaitPaymentDialog"));
    }));
    pump();
    EXPECT_FALSE(dialogViews().contains(QStringLiteral("PayFailedDialog"))) << dialogViews().join(u' ').toStdString();
    EXPECT_EQ(server.requestsTo(firstPayPath).size(), 1);
    EXPECT_EQ(bodyOf(queryPayStatusPath, 0)["requestPayId"], bodyOf(firstPayPath, 0)["requestPayId"]);
}

TEST_F(AdvanceBillPayTest, pointsThenBalanceAsksItsQuestionsOnce)
{
    twoGoodsPriced(1000);
    attachMember("VM1", 5000);
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"), FakeReply::envelope(QStringLiteral("00")));
    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("2", 300, "P1", "s"));
    server.enqueueReply(firstPayPath, paid("2", 700, "P2", "6"));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    PayTypeInfo member = method("3", "M1", "Member");
    bill().memberJifenPayRequest(700, member, 300, 300);
    // The plate code is asked once, before the points.
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeSkip")));
    ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 2; }));
    pump();
    const QList<nlohmann::ordered_json> pays = bodies(firstPayPath);
    EXPECT_EQ(pays[0]["amount"], 300);
    EXPECT_EQ(pays[0]["payType"], "s");
    EXPECT_EQ(pays[0]["score"], 300);
    EXPECT_EQ(pays[0]["cashierType"], "4");
    EXPECT_EQ(pays[0]["tel"], "13800000001");
    EXPECT_EQ(pays[1]["amount"], 700);
    EXPECT_EQ(pays[1]["payType"], "6");
    EXPECT_EQ(pays[1]["busiOrderId"], "B1");
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1) << "the balance part reuses the order";
    EXPECT_NE(topView(), QStringLiteral("OrderShortCode"));
}

TEST_F(AdvanceBillPayTest, revokingTheLastPaymentClosesTheOrder)
{
    openOrder(3100, 1000);
    server.enqueueReply(refundPath, FakeReply::envelope(QStringLiteral("00")));
    const PayRowsInfo row = bill().payListRows().first();
    QCoro::waitFor(bill().cancelPayment(row));
    ASSERT_TRUE(until([&] { return server.requestsTo(closeOrderPath).size() == 1; }));
    EXPECT_EQ(bodyOf(closeOrderPath, 0)["busiOrderId"], "B1");
    ASSERT_TRUE(until([&] { return bill().busiOrderId().isEmpty(); }));
    EXPECT_EQ(bill().paidAmount, 0);
    EXPECT_FALSE(bill().isCancelling);

    // A refund the server refuses leaves the row.
    openOrder(3100, 1000);
    server.enqueueReply(refundPath, FakeReply::envelope(QStringLiteral("NEB9999"), QStringLiteral("refused")));
    QCoro::waitFor(bill().cancelPayment(bill().payListRows().first()));
    EXPECT_EQ(bill().payCount(), 1);
    EXPECT_EQ(server.requestsTo(closeOrderPath).size(), 1);

    // While the order is being finished nothing is revoked.
    bill().isFinishing = true;
    QCoro::waitFor(bill().cancelPayment(bill().payListRows().first()));
    EXPECT_EQ(toastTexts().last(), tr("finish_order_in_progress_toast"));
    EXPECT_EQ(server.requestsTo(refundPath).size(), 2);
    bill().isFinishing = false;
}

TEST_F(AdvanceBillPayTest, overpayingDoesNotFinishTheOrderOnItsOwn)
{
    openOrder(3100, 0);
    PayRowsInfo row;
    row.amount = 5000;
    row.payId = QStringLiteral("P1");
    row.busiOrderId = QStringLiteral("B1");
    row.status = QStringLiteral("2");
    QCoro::waitFor(bill().addPayList(row, true));
    pump();
    EXPECT_EQ(bill().getRemainMoney(), -1900);
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty());
    // The same payment reported again is counted once.
    QCoro::waitFor(bill().addPayList(row, true));
    EXPECT_EQ(bill().paidAmount, 5000);
}

TEST_F(AdvanceBillPayTest, zeroAndFreeOrdersEndWithAZeroPaymentAndAFinishedOrder)
{
    enum class Road { zeroAmount, billFree, freeDialog };
    struct Case {
        const char *name;
        Road road;
    };
    for (const Case &c : {Case{"zero-amount order", Road::zeroAmount}, Case{"free order", Road::billFree},
                          Case{"free order from the free-order dialog", Road::freeDialog}}) {
        SCOPED_TRACE(c.name);
        const bool free = c.road != Road::zeroAmount;
        const QString remark = c.road == Road::freeDialog ? tr("order_cancel_reason1") : QStringLiteral("staff meal");
        server.clearRequests();
        nlohmann::ordered_json line = serverLine("noodle", "n-s", 1, 0);
        priceNext(0, nlohmann::ordered_json::array({line}));
        SellingCartPorts::payFirst()->addGoodsList(advanceLine("noodle", "n-s"));
        // The cart's calculation of the added line is answered before the bill asks for its own.
        ASSERT_TRUE(until([&] {
            return cart().goodsList.size() == 1 && cart().goodsList.first().uniqueId == QStringLiteral("u-n-s");
        }));
        server.enqueueReply(submitPath, submitted("B7"));
        server.enqueueReply(firstPayPath, paid("2", 0, "P7"));
        server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
        const qsizetype before = calculations().size();
        // The bill's own calculation is the only one: the free discount recalculates nothing by itself.
        priceNext(0, nlohmann::ordered_json::array({line}));
        if (c.road == Road::zeroAmount) {
            bill().zeroYuanPayment();
        } else if (c.road == Road::billFree) {
            bill().orderFree(remark);
        } else {
            // The cashier's road: the dialog hands the reason to the counter's installed calls.
            DialogUtils::present(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{});
            ASSERT_TRUE(untilTopView(QStringLiteral("OrderFree")));
            pump();
            ASSERT_TRUE(tap(QStringLiteral("orderFreeChip1")));
            ASSERT_TRUE(tap(QStringLiteral("orderFreeConfirm")));
        }
        ASSERT_TRUE(until([&] { return server.requestsTo(finishPath).size() == 1; }));
        const nlohmann::ordered_json pay = bodyOf(firstPayPath, 0);
        EXPECT_EQ(pay["amount"], 0);
        EXPECT_EQ(pay["payType"], "1");
        EXPECT_EQ(pay["cashierType"], "1");
        EXPECT_EQ(pay["paymentName"], tr("cashPayment").toStdString());
        EXPECT_EQ(bodyOf(finishPath, 0)["busiOrderId"], "B7");
        ASSERT_EQ(calculations().size(), before + 1);
        const nlohmann::ordered_json last = calculations().at(before);
        const nlohmann::ordered_json noValue;
        EXPECT_EQ(last["orderDiscount"]["discountType"], free ? nlohmann::ordered_json("10") : noValue);
        EXPECT_EQ(last["orderDiscount"]["remark"], free ? nlohmann::ordered_json(remark.toStdString()) : noValue);
        ASSERT_TRUE(until([&] { return bill().busiOrderId().isEmpty() && cart().goodsList.isEmpty(); }));
    }
}

// The money still to pay and the deposits' shares.
TEST_F(AdvanceBillPayTest, theMoneyStillToPayCountsPaymentsCouponsAndDeposits)
{
    openOrder(10000, 6000);
    CouponRecord coupon;
    coupon.verificationRecordId = QStringLiteral("V1");
    coupon.amount = 2000;
    advanceCouponProvider().setRecord(coupon);
    EXPECT_EQ(bill().getRemainMoney(), 2000);
    EXPECT_EQ(display.last(), IntFormating::currencyFormatWithDef(2000));
    advanceCouponProvider().clearRecords();

    bill().clear();
    bill().orderRealAmt = 10000;
    TessaryDepositList a;
    a.depositId = QStringLiteral("D1");
    a.remainAmount = 6000;
    TessaryDepositList b = a;
    b.depositId = QStringLiteral("D2");
    bill().depositList = {a, b};
    bill().recomputeDeposits();
    EXPECT_EQ(bill().depositList[0].deductedAmount, 6000);
    EXPECT_EQ(bill().depositList[1].deductedAmount, 4000);
    EXPECT_EQ(bill().getRemainMoney(), 0);
    EXPECT_EQ(display.last(), IntFormating::currencyFormatWithDef(10000)) << "deposits are not taken off the display";
    bill().busiOrderIdValue = QStringLiteral("B1");
    PayRowsInfo cash;
    cash.amount = 5000;
    cash.payId = QStringLiteral("P1");
    cash.status = QStringLiteral("2");
    QCoro::waitFor(bill().addPayList(cash, false));
    EXPECT_EQ(bill().depositList[0].deductedAmount, 5000);
    EXPECT_EQ(bill().depositList[1].deductedAmount, 0);

    // Removing more than was paid leaves nothing paid.
    bill().paidAmount = 2000;
    PayRowsInfo big;
    big.amount = 3000;
    bill().removePayList(big, true);
    EXPECT_EQ(bill().paidAmount, 0);
}

namespace {

// What the scan classifier makes of every code in these cases: a payment code.
BlindScanResult asPaymentCode(const QString &code)
{
    BlindScanResult result;
    result.code = code;
    result.type = BlindScanType::paymentCode;
    return result;
}

} // namespace

// A payment code read by the scanner on the counter, through the program's scan wiring and the
// bill's own handler: the cashier confirms the amount, then the code passes the checks of a tap
// on the scan method and pays what is left.
TEST_F(AdvanceBillPayTest, aScannedPaymentCodePassesTheChecksOfATapAndPaysWhatIsLeft)
{
    const QString code = QStringLiteral("281234567890123456");
    QCoro::waitFor(GlobalScanManager::instance().initialize());
    QList<BlindScanContext> contexts;
    const FakeScanRouting scanRouting([&contexts](const QString &scanned, const std::optional<BlindScanContext> &context) {
        if (context)
            contexts << *context;
        return asPaymentCode(scanned);
    });
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{
        std::make_shared<PayTypeInfo>(method("1", "C1", "Cash")), std::make_shared<PayTypeInfo>(method("2", "S1", "Scan"))});
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    const auto scanned = [&] {
        ScanEventBus::instance().emitScanResult(code);
        pump();
    };

    // Nothing to pay yet: the code is dropped.
    scanned();
    ASSERT_FALSE(contexts.isEmpty());
    EXPECT_EQ(contexts.last().pageName, QStringLiteral("AccountCashier"));
    EXPECT_TRUE(contexts.last().orderPage);
    EXPECT_TRUE(topView().isEmpty()) << topView().toStdString();

    // The cashier confirms the amount first; cancelling sends nothing.
    openOrder(3100, 1000);
    scanned();
    ASSERT_TRUE(untilTopView(QStringLiteral("AlertDialogView")));
    EXPECT_TRUE(stage.find(QStringLiteral("alertContent"))->property("text").toString().contains(QStringLiteral("￥21.00")));
    ASSERT_TRUE(tap(QStringLiteral("alertCancel")));
    ASSERT_TRUE(untilNoDialog());
    pump();
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_TRUE(gate.asked.isEmpty()) << "no check before the cashier confirmed";

    // A gate that refuses stops the code like a tap.
    gate.answer = false;
    scanned();
    ASSERT_TRUE(untilTopView(QStringLiteral("AlertDialogView")));
    ASSERT_TRUE(tap(QStringLiteral("alertConfirm")));
    ASSERT_TRUE(until([&] { return gate.asked.size() == 1; }));
    pump();
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::finishOrder);
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    gate.answer = true;

    // In "direct" mode there is no question; a payment still pending stops it with the tap's toast.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("blindScanPaymentMode"), QStringLiteral("direct"))));
    PayRowsInfo pending;
    pending.payId = QStringLiteral("P9");
    pending.amount = 500;
    pending.status = QStringLiteral("1");
    bill().addNonFinalPayListRow(pending);
    scanned();
    ASSERT_TRUE(until([&] { return !toasts.toasts.empty() && toasts.toasts.back().message == tr("nonFinalPaymentToast"); }));
    EXPECT_NE(topView(), QStringLiteral("AlertDialogView"));
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    bill().removePayListByPayIdValue(QStringLiteral("P9"));

    // Passed: the code pays the 21.00 left with the shop's scan method and the order finishes.
    server.enqueueReply(firstPayPath, paid("2", 2100, "P2", "3"));
    scanned();
    ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1; }));
    const nlohmann::ordered_json pay = bodyOf(firstPayPath, 0);
    EXPECT_EQ(pay["authCode"], code.toStdString());
    EXPECT_EQ(pay["amount"], 2100);
    EXPECT_EQ(pay["cashierType"], "2");
    EXPECT_EQ(pay["paymentNameId"], "S1");
    EXPECT_EQ(pay["busiOrderId"], "B1");
    ASSERT_TRUE(until([&] { return server.requestsTo(finishPath).size() == 1; })) << "auto-pay is on by default";

    // The paying view registers the handler again with its flag.
    isDishesProvider().setState(false);
    scanned();
    EXPECT_FALSE(contexts.last().orderPage);
    EXPECT_EQ(contexts.last().pageName, QStringLiteral("AccountCashier"));
}

// The revocations of a row on the bill, one kind of row each.
TEST_F(AdvanceBillPayTest, eachKindOfRowIsRevokedItsOwnWay)
{
    // A scan payment refunded with a reason: the refund notice, then the row and the order go.
    openOrder(3100, 0);
    PayRowsInfo scanRow = paidRow("P2", "3", 1100);
    scanRow.paymentName = QStringLiteral("Scan");
    QCoro::waitFor(bill().addPayList(scanRow, false));
    server.enqueueReply(refundPath, FakeReply::envelope(QStringLiteral("00")));
    bill().cancelScanPayment(scanRow, QStringLiteral("wrong dish"));
    ASSERT_TRUE(untilTopView(QStringLiteral("RefundSuccessDialog")));
    EXPECT_TRUE(bill().isCancelling) << "the revocation runs until the notice is read";
    EXPECT_EQ(bill().payCount(), 1);
    const nlohmann::ordered_json refund = bodyOf(refundPath, 0);
    EXPECT_EQ(refund["refundReason"], "wrong dish");
    EXPECT_EQ(refund["payId"], "P2");
    EXPECT_EQ(refund["amount"], 1100);
    ASSERT_TRUE(tap(QStringLiteral("refundIKnow")));
    ASSERT_TRUE(until([&] { return server.requestsTo(closeOrderPath).size() == 1; }));
    ASSERT_TRUE(until([&] { return bill().busiOrderId().isEmpty(); }));
    EXPECT_EQ(bill().payCount(), 0);
    EXPECT_EQ(bill().paidAmount, 0);
    EXPECT_FALSE(bill().isCancelling);

    // A card-terminal row is refunded without a reason and leaves the order to the cashier.
    server.clearRequests();
    openOrder(3100, 1000);
    const PayRowsInfo terminal = paidRow("P3", "10", 900);
    QCoro::waitFor(bill().addPayList(terminal, false));
    server.enqueueReply(refundPath, FakeReply::envelope(QStringLiteral("00")));
    QCoro::waitFor(bill().cancelScanPayment(terminal, QStringLiteral("ignored")));
    ASSERT_TRUE(until([&] { return bill().payCount() == 1; }));
    EXPECT_EQ(bill().paidAmount, 1000);
    EXPECT_TRUE(bodyOf(refundPath, 0)["refundReason"].is_null());
    EXPECT_FALSE(bill().isCancelling);
    EXPECT_NE(topView(), QStringLiteral("RefundSuccessDialog"));

    // A voucher row: a refused revoke keeps the row and the order; an accepted one drops both
    // the row and the voucher's goods, and closes the order when nothing else was paid.
    bill().clear();
    server.clearRequests();
    openOrder(3100, 0);
    // The merchant server refuses the first revoke (and its follow-up query finds the voucher
    // still used), then accepts.
    const QString revokePath = QStringLiteral("shop/tessaryBusi/v1/revokeVerificationCouponFirst");
    server.enqueueReply(revokePath, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no")));
    server.setReply(revokePath, FakeReply::envelope(QStringLiteral("00")));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirstInfoQuery"),
                    FakeReply::envelope(QStringLiteral("00")));
    GoodsInfo voucherGoods = advanceLine("noodle", "n-s");
    voucherGoods.verificationRecordId = QStringLiteral("V1");
    voucherGoods.isPackageCouponDeduction = QStringLiteral("1");
    cart().goodsList = {voucherGoods, advanceLine("rice", "r-1")};
    PayRowsInfo voucher;
    voucher.amount = 1200;
    voucher.verificationRecordId = QStringLiteral("V1");
    voucher.couponType = QStringLiteral("0");
    voucher.busiOrderId = QStringLiteral("B1");
    voucher.status = QStringLiteral("2");
    bill().payListStore << voucher;
    QCoro::waitFor(bill().cancelPayment(voucher));
    ASSERT_EQ(server.requestsTo(revokePath).size(), 1);
    EXPECT_EQ(bodyOf(revokePath, 0)["verificationRecordId"], "V1");
    EXPECT_EQ(bodyOf(revokePath, 0)["revokeType"], "1");
    EXPECT_EQ(bill().payCount(), 1);
    EXPECT_EQ(bill().busiOrderId(), QStringLiteral("B1"));
    EXPECT_EQ(cart().goodsList.size(), 2);
    EXPECT_FALSE(bill().isCancelling);
    QCoro::waitFor(bill().cancelPayment(voucher));
    EXPECT_EQ(server.requestsTo(revokePath).size(), 2);
    EXPECT_EQ(bill().payCount(), 0);
    ASSERT_EQ(cart().goodsList.size(), 2) << "the goods stay, now without the voucher";
    EXPECT_FALSE(cart().goodsList.first().verificationRecordId.has_value());
    EXPECT_FALSE(cart().goodsList.first().isPackageCouponDeduction.has_value());
    ASSERT_TRUE(until([&] { return server.requestsTo(closeOrderPath).size() == 1; }));
    EXPECT_TRUE(server.requestsTo(refundPath).isEmpty()) << "a voucher is not refunded as money";
}

// A refused submission: the codes that name a changed cart open the notice, and its
// confirmation prices the bill again with the goods refreshed.
TEST_F(AdvanceBillPayTest, aRefusedSubmissionOpensTheNoticeItsCodeCallsFor)
{
    struct Case {
        const char *code;
        bool notice;
        bool recalculates;
    } cases[] = {
        {"NEB0001", true, true},  {"NEB0002", true, true},  {"NEB0003", true, true}, {"NEB0004", true, true},
        {"NEB0005", true, true},  {"NEB0006", true, false}, {"NEB0007", true, false}, {"NEB0008", false, false},
        {"NEB9999", false, false},
    };
    const auto notice = []() -> SubmitOrderAbnormalTipLogic * {
        OverlayManager &overlays = OverlayManager::instance();
        for (int i = 0; i < overlays.rowCount(); ++i) {
            const QVariantMap properties = overlays.data(overlays.index(i), OverlayManager::PropertiesRole).toMap();
            if (auto *logic = qobject_cast<SubmitOrderAbnormalTipLogic *>(properties.value(QStringLiteral("logic")).value<QObject *>()))
                return logic;
        }
        return nullptr;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        OverlayManager::instance().closeAll();
        settle();
        const QString message = QStringLiteral("goods changed ") + QString::fromLatin1(c.code);
        server.enqueueReply(submitPath, FakeReply::envelope(QString::fromLatin1(c.code), message));
        EXPECT_FALSE(QCoro::waitFor(bill().submitOrder(std::nullopt, std::nullopt)));
        EXPECT_TRUE(bill().busiOrderId().isEmpty());
        SubmitOrderAbnormalTipLogic *shown = notice();
        ASSERT_EQ(shown != nullptr, c.notice);
        if (!shown)
            continue;
        EXPECT_EQ(shown->message(), message);
        const qsizetype before = calculations().size();
        if (c.recalculates)
            priceNext(1800);
        shown->acknowledge();
        if (c.recalculates) {
            ASSERT_TRUE(until([&] { return calculations().size() == before + 1 && bill().orderRealAmt == 1800; }));
            EXPECT_EQ(calculations().last()["isUpdateInfo"], true);
        } else {
            pump();
            EXPECT_EQ(calculations().size(), before);
        }
        EXPECT_EQ(notice(), nullptr) << "the notice closes";
        bill().orderRealAmt = 0;
    }
}






// On account: the customer the cashier chose (not the first one found) pays the typed amount with
// the password token, after the order was submitted.
TEST_F(AdvanceBillPayTest, anOnAccountPaymentCarriesTheChosenCustomerAndItsToken)
{
    twoGoodsPriced(3100);
    skipPlateCodeAndPriceAgain();
    server.setReply(QStringLiteral("order/orderSale/v1/searchShopCreditUser"),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"detail", nlohmann::ordered_json::array(
                                                        {{{"creditUserId", "CU1"}, {"userName", "Li"}, {"needPassword", "0"}},
                                                         {{"creditUserId", "CU2"}, {"userName", "Wang"}, {"needPassword", "1"}}})}}));
    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("2", 1000, "P1", "d"));
    const auto answer = [&](const char *view, const QVariant &result) {
        if (!until([&] { return shownDialog() == QLatin1String(view); }))
            return ::testing::AssertionFailure() << view << " not shown; on top: " << shownDialog().toStdString();
        nav().pop(result);
        return ::testing::AssertionSuccess();
    };
    bill().toPay(method("8", "D1", "On account"));
    ASSERT_TRUE(answer("SearchOnAccountDialog", QStringLiteral("5678")));
    ASSERT_TRUE(answer("SelectAccounterDialog", QVariantMap{{QStringLiteral("creditUserId"), QStringLiteral("CU2")}}));
    ASSERT_TRUE(answer("PayOnAccountDialog", qint64(1000)));
    ASSERT_TRUE(answer("SearchOnAccountDialog", QStringLiteral("tok-9")));
    ASSERT_TRUE(until([&] { return bill().payCount() == 1; }));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("order/orderSale/v1/searchShopCreditUser")).first().bodyText().contains(QStringLiteral("5678")));
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1);
    const nlohmann::ordered_json pay = bodyOf(firstPayPath, 0);
    EXPECT_EQ(pay["amount"], 1000);
    EXPECT_EQ(pay["cashierType"], "7");
    EXPECT_EQ(pay["payType"], "d");
    EXPECT_EQ(pay["creditUserId"], "CU2");
    EXPECT_EQ(pay["token"], "tok-9");
    EXPECT_EQ(pay["busiOrderId"], "B1");
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::finishOrderDebtPending);
    EXPECT_EQ(bill().getRemainMoney(), 2100);
}


// The member calls of the pay-first sale as the member dialogs make them through the port: each
// reaches the cart and the next calculation; the log-out never opens the look-up.
TEST_F(AdvanceBillPayTest, theMemberCallsOfTheSaleReachTheCartAndItsCalculation)
{
    twoGoodsPriced(3100);
    MemberSaleCalls *port = MemberBenefitsLogic::portOf(MemberBenefitsLogic::Sale::payFirst);
    ASSERT_EQ(port, static_cast<MemberSaleCalls *>(&bill()));
    EXPECT_FALSE(port->memberTableId().has_value());
    const QList<RequestCouponPreCheck::Goods> lines = port->couponGoodsLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).skuId, QStringLiteral("r-1"));
    EXPECT_EQ(lines.at(0).groupId, QStringLiteral("g1"));
    EXPECT_EQ(lines.at(0).realAmount, QStringLiteral("1900"));
    EXPECT_EQ(lines.at(1).realAmount, QStringLiteral("1200"));

    // A coupon: kept on the cart and sent with the next calculation, the one of the member by
    // phone that the member dialog hands right after it (one calculation for the choice).
    const qsizetype priced = calculations().size();
    QCoro::waitFor(port->setCouponEntity(CouponEntity(QStringLiteral("CE1"), QStringLiteral("满30减5"), QStringLiteral("1")),
                                         std::nullopt, std::nullopt));
    ASSERT_TRUE(port->selectCouponEntity().has_value());
    EXPECT_EQ(port->selectCouponEntity()->couponEntityId, QStringLiteral("CE1"));
    EXPECT_EQ(calculations().size(), priced);

    // The member by phone, then the benefits off: the flag goes with the bill's calculation.
    attachMember("VM1", 5000);
    QCoro::waitFor(port->updateTel(QStringLiteral("86"), QStringLiteral("13800000001"), QStringLiteral("李雷")));
    EXPECT_EQ(cart().tel, QStringLiteral("13800000001"));
    EXPECT_EQ(calculations().size(), priced + 1);
    EXPECT_EQ(calculations().last()["tel"], "13800000001");
    EXPECT_EQ(calculations().last()["couponEntity"]["couponEntityId"], "CE1");
    EXPECT_TRUE(QCoro::waitFor(port->userVipBenefits(false)));
    EXPECT_EQ(MemberInformationLogic::to()->currentMember().useMemberFlag, QStringLiteral("0"));
    ASSERT_TRUE(until([&] { return calculations().last()["useMemberFlag"] == "0"; }));

    // Member-benefit discounts on the bill.
    EXPECT_FALSE(port->isExistVipBenefits());
    answerCalculation(std::max(nowMs(), cart().seqId + 1),
                      {{"goodsList", nlohmann::ordered_json::array({serverLine("rice", "r-1", 1, 1900), serverLine("noodle", "n-s", 1, 1000)})},
                       {"orderRealAmt", 2900},
                       {"discountList", {{{"discountType", "1"}, {"discountTypeDesc", "会员价"}, {"discountPrice", 200}}}}});
    ASSERT_TRUE(QCoro::waitFor(bill().orderView()));
    EXPECT_TRUE(port->isExistVipBenefits());

    // Nothing is asked before a member payment when the shop has no commission staff.
    QCoro::waitFor(port->beforeMemberPay());
    EXPECT_EQ(topView(), QString());

    // Log-out: the member and its coupon leave the cart; with no member nothing opens.
    port->loginOrOutMember();
    EXPECT_FALSE(cart().tel.has_value());
    EXPECT_FALSE(port->selectCouponEntity().has_value());
    port->loginOrOutMember();
    stage.processEvents();
    EXPECT_EQ(topView(), QString()) << "the look-up is the cart's button, not the log-out";
}

// A member whose balance is empty is offered a recharge; taking it opens the recharge of that
// member, the counter's (the back-office flag left at its default), and nothing is paid.
TEST_F(AdvanceBillPayTest, anEmptyBalanceOffersTheRechargeOfTheMember)
{
    openOrder(3100, 1000);
    attachMember("VM1", 0);
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                    FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", {{"memberId", "VM1"}, {"balanceSum", 0}}}}));
    auto paying = bill().toPay(method("3", "M1", "Member", false));
    ASSERT_TRUE(untilTopView(QStringLiteral("CustomAlertDialog")));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("CustomAlertDialog"), QStringLiteral("confirm")));
    const QVariantMap recharge = argumentsOfOpenDialog(QStringLiteral("MemberRechargeDialog"));
    EXPECT_EQ(recharge.value(QStringLiteral("memberId")).toString(), QStringLiteral("VM1"));
    EXPECT_FALSE(recharge.value(QStringLiteral("isBackOffice")).toBool());
    QCoro::waitFor(std::move(paying));
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    OverlayManager::instance().closeAll();
    while (!topView().isEmpty())
        nav().pop();
}

// A payment code read by the scanner (a burst of keys ending with Return) while the counter asks
// for the table number of a payment is not charged, which would skip the number, and not dropped
// unseen: the cashier is told to finish the number first, and the number dialog stays.
TEST_F(AdvanceBillPayTest, aPaymentCodeScannedWhileTheTableNumberIsAskedIsRefusedWithAMessage)
{
    // The scanner's keys count once a cashier is logged in.
    CommonDataManager::instance().saveIsLogin(true);
    QCoro::waitFor(GlobalScanManager::instance().initialize());
    const FakeScanRouting scanRouting([](const QString &scanned, const std::optional<BlindScanContext> &) {
        return asPaymentCode(scanned);
    });
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{
        std::make_shared<PayTypeInfo>(method("1", "C1", "Cash")), std::make_shared<PayTypeInfo>(method("2", "S1", "Scan"))});
    ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("blindScanPaymentMode"), QStringLiteral("direct"))));
    twoGoodsPriced(1000);
    bill().toPay(method("1", "C1", "Cash"));
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
    pump();

    const std::size_t toastsBefore = toasts.toasts.size();
    LogCapture log;
    for (const QChar ch : QStringLiteral("281234567890123456"))
        QTest::keyClick(stage.window(), ch.toLatin1());
    QTest::keyClick(stage.window(), '\r');
    ASSERT_TRUE(until([&] {
        return toasts.toasts.size() > toastsBefore && toasts.toasts.back().message == tr("scanPayAfterPlateNumber");
    })) << log.lines().join(u'\n').toStdString();
    pump();
    EXPECT_EQ(topView(), QStringLiteral("OrderShortCode"));
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_TRUE(server.requestsTo(submitPath).isEmpty());
    OverlayManager::instance().closeAll();
    while (!topView().isEmpty())
        nav().pop();
}
