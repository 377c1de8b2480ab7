// The pay-first bill's payment roads that reach past the counter, through the whole program's wiring
// (AppStart::installServices), the "/home" binding and the real dialogs, against the fake merchant
// server: the deposit road and a deposit row's revoke, whose seams the deposits fill from above; the
// voucher codes, whose dialogs the voucher dialogs open beside the counter; and a member looked up
// through the app-wide controllers the shell puts when the navigator starts.

#include "advance_program_fixture.h"

#include "module/advance_payment_home/advance_bill_pay_fixture.h"

#include "log_capture.h"
#include "global/get_controller_util.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_port.h"
#include "module/advance_payment_home/view/advance_counter_state.h"
#include "pub/manager/shop_manager.h"

#include <QQuickItem>
#include <QScopeGuard>

namespace advance_bill_pay_flow_test {

using AdvanceBillPayFlowTest = OnTheWholeProgram<AdvanceBillPayTest>;

// The deposit road as the program installs it: the card terminal is the edition's own object (no
// unset-seam line), and a deposit search the cashier closes still submits the order and adds nothing.
TEST_F(AdvanceBillPayFlowTest, aClosedDepositSearchStillSubmitsTheOrderAndAddsNothing)
{
    LogCapture log;
    AdvanceBillServices::current().cardTerminalPay(QStringLiteral("100"));
    EXPECT_TRUE(log.matching(QStringLiteral("AdvanceBillServices.cardTerminalPay")).isEmpty());
    EXPECT_TRUE(log.matching(QStringLiteral("AdvanceDepositServices.")).isEmpty());

    twoGoodsPriced(3100);
    skipPlateCodeAndPriceAgain();
    server.enqueueReply(submitPath, submitted("B1"));
    auto paying = bill().toPay(method("12", "DP", "Deposit"));
    ASSERT_TRUE(untilTopView(QStringLiteral("EarnestMoneyOrderSearchAlertView")));
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyOrderSearchClose")));
    QCoro::waitFor(std::move(paying));
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1);
    EXPECT_TRUE(bill().depositList.isEmpty());
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty());
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::payDeposit);
}

// The deposit road through the deposits themselves: the cashier searches "1391", picks the second
// of two hits and confirms; the counter binds it, the deposit covers at most what is left, and as
// the method finishes on its own the rest refund is asked and the order finished with the deposits.
TEST_F(AdvanceBillPayFlowTest, aDepositCoversWhatIsLeftAndFinishesTheOrderWithItsRefund)
{
    const QString searchPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay");
    const QString bindPath = QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit");
    const auto hit = [](const char *id, qint64 remain) {
        return nlohmann::ordered_json{{"depositId", id}, {"depositNo", std::string("No.") + id}, {"customerName", "王芳"},
                                      {"totalAmount", remain}, {"remainAmount", remain}, {"depositPayType", "2"},
                                      {"depositPaymentName", "微信"}};
    };
    server.setReply(searchPath, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                    {{"rows", {hit("D0", 900), hit("D1", 5000)}}}));
    server.setReply(bindPath, FakeReply::envelope(QStringLiteral("00")));
    twoGoodsPriced(3100);
    skipPlateCodeAndPriceAgain();
    server.enqueueReply(submitPath, submitted("B1"));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    auto paying = bill().toPay(method("12", "DP", "Deposit", true));
    ASSERT_TRUE(untilTopView(QStringLiteral("EarnestMoneyOrderSearchAlertView")));
    for (const char *key : {"1", "3", "9", "1", "queRen"})
        ASSERT_TRUE(tap(QStringLiteral("confirmPadKey_") + QLatin1String(key)));
    ASSERT_TRUE(untilTopView(QStringLiteral("EarnestMoneyOrderListAlertView")));
    EXPECT_EQ(bodyOf(searchPath, 0), (nlohmann::ordered_json{{"searchParam", "1391"}}));
    ASSERT_TRUE(until([&] { stage.processEvents(); return stage.find(QStringLiteral("earnestMoneyOrderListCard1")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyOrderListCard1")));
    ASSERT_TRUE(untilTopView(QStringLiteral("EarnestMoneyConsumptionAlertView")));
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyConsumptionConfirm")));
    // 50.00 of the deposit, 31.00 used: the rest of 19.00 goes back by the original route.
    ASSERT_TRUE(untilTopView(QStringLiteral("EarnestMoneyConsumptionRefundAlertView")));
    ASSERT_EQ(server.requestsTo(bindPath).size(), 1);
    EXPECT_EQ(bodyOf(bindPath, 0), (nlohmann::ordered_json{{"busiOrderId", "B1"}, {"depositId", "D1"}}));
    ASSERT_TRUE(tap(QStringLiteral("earnestMoneyConsumptionRefundCheckout")));
    QCoro::waitFor(std::move(paying));
    ASSERT_TRUE(until([&] { return server.requestsTo(finishPath).size() == 1; }));
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty()) << "a deposit is no payment request";
    const nlohmann::ordered_json finish = bodyOf(finishPath, 0);
    EXPECT_EQ(finish["busiOrderId"], "B1");
    EXPECT_EQ(finish["depositRefundType"], "1");
    EXPECT_EQ(finish["isPrintDepositRefundTicket"], "1");
    ASSERT_EQ(finish["depositList"].size(), 1u);
    EXPECT_EQ(finish["depositList"][0]["depositId"], "D1");
    EXPECT_EQ(finish["depositList"][0]["deductedAmount"], 3100) << "the deposit covers only what was left";
    EXPECT_EQ(finish["depositList"][0]["remainAmount"], 5000);
    ASSERT_TRUE(until([&] { return bill().busiOrderId().isEmpty(); }));
}

// A member looked up on the pay-first counter, through the program's look-up and payment dialog:
// the one match is put on the cart by phone and priced, the payment dialog opens, and its confirm
// pays the balance through the bill (submitting the order first) as the member.
TEST_F(AdvanceBillPayFlowTest, aMemberLookedUpOnTheCounterIsPricedAndPaysItsBalanceThroughTheBill)
{
    GetControllerUtil::initGetController();
    PayTypeInfo memberMethod = method("3", "PM3", "Member", false);
    ShopManager::setPaymentsSource([memberMethod] { return QList<PayTypeInfo>{memberMethod}; });
    const auto restore = qScopeGuard([] { ShopManager::setPaymentsSource({}); });
    twoGoodsPriced(3100);
    bill().setSkip();
    server.setReply(QStringLiteral("vip/memberMgt/v1/listSimpleMember"),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"data", {{{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"}}}}}));
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"data", {{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"},
                                                   {"countryDialCode", "86"}, {"balanceSum", 12000}, {"cardType", "0"}}}}));
    server.setReply(QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember"),
                    FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", {{"items", nlohmann::ordered_json::array()}, {"total", 0}}}}));
    server.setReply(QStringLiteral("vip/memberMgt/v1/calculateMemberScoreAmt"),
                    FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", nlohmann::ordered_json::object()}}));
    // The member's calculations are priced as the cart was: the balance is paid from a total read.
    const nlohmann::ordered_json lines = nlohmann::ordered_json::array({serverLine("rice", "r-1", 1, 1900), serverLine("noodle", "n-s", 1, 1200)});
    server.setResponder([lines](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (!r.path.endsWith(QLatin1String("shop/tessaryBusi/v1/orderView")))
            return std::nullopt;
        const nlohmann::ordered_json sent = nlohmann::ordered_json::parse(r.body.toStdString());
        const nlohmann::ordered_json detail{{"seqId", sent["seqId"]}, {"goodsList", lines},
                                            {"allStatisticGoods", {{"allGoodsNum", 2}, {"allRealPriceSum", 3100}, {"allDiscountPriceTotalSum", 0}}},
                                            {"orderRealAmt", 3100}};
        return FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", detail}});
    });
    const auto noResponder = qScopeGuard([this] { server.setResponder({}); });
    const int calculationsBefore = int(calculations().size());
    MemberInquiryPort &lookup = MemberInquiryPort::current();
    lookup.setMemberId(QStringLiteral("13800000001"));
    QCoro::waitFor(lookup.listSimpleMember(MemberInquiryPort::SearchArgs{}));
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberDetailPayDialog")));
    EXPECT_EQ(cart().tel, QStringLiteral("13800000001"));
    EXPECT_EQ(cart().name, QStringLiteral("李雷"));
    EXPECT_EQ(MemberInformationLogic::to()->currentMember().info()->memberId, QStringLiteral("VM1"));
    ASSERT_TRUE(until([&] { return int(calculations().size()) > calculationsBefore && calculations().last()["tel"] == "13800000001"; }));

    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("2", 3100, "P1", "6"));
    ASSERT_TRUE(until([&] {
        stage.processEvents();
        QQuickItem *confirm = stage.find(QStringLiteral("memberPayConfirm"));
        return confirm && confirm->isVisible();
    }));
    ASSERT_TRUE(tap(QStringLiteral("memberPayConfirm")));
    // The balance road asks for the plate code even when the order skipped it.
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeSkip")));
    ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1; }));
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1);
    const nlohmann::ordered_json pay = bodyOf(firstPayPath, 0);
    EXPECT_EQ(pay["amount"], 3100);
    EXPECT_EQ(pay["cashierType"], "4");
    EXPECT_EQ(pay["tel"], "13800000001");
    EXPECT_TRUE(untilNoDialog()) << "the payment dialog has gone";
}

// "cheXiao" on a deposit row of the counter's bill takes the deposit off the order at the server:
// a refused release keeps the row and shows no success; a release toasts and drops that row only,
// and the other deposit takes up what is left.
TEST_F(AdvanceBillPayFlowTest, aDepositRowsRevokeTakesTheDepositOffTheOrder)
{
    const QString unbindPath = QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit");
    bill().orderRealAmt = 10000;
    bill().busiOrderIdValue = QStringLiteral("B1");
    TessaryDepositList a;
    a.depositId = QStringLiteral("D1");
    a.depositNo = QStringLiteral("No.D1");
    a.remainAmount = 6000;
    TessaryDepositList b = a;
    b.depositId = QStringLiteral("D2");
    b.depositNo = QStringLiteral("No.D2");
    bill().depositList = {a, b};
    bill().recomputeDeposits();
    server.enqueueReply(unbindPath, FakeReply::envelope(QStringLiteral("99"), QStringLiteral("deposit is locked")));
    server.setReply(unbindPath, FakeReply::envelope(QStringLiteral("00")));
    const QString success = Messages::text("earnest_money_consumption_cancel_deposit_order_success");

    AdvanceCounterState counter;
    ASSERT_EQ(counter.depositRows().size(), 2);
    QCoro::waitFor(counter.revokeDepositTask(0));
    ASSERT_EQ(server.requestsTo(unbindPath).size(), 1);
    EXPECT_EQ(bodyOf(unbindPath, 0), (nlohmann::ordered_json{{"busiOrderId", "B1"}, {"depositId", "D1"}}));
    EXPECT_EQ(bill().depositList.size(), 2);
    EXPECT_FALSE(toastTexts().contains(success));

    QCoro::waitFor(counter.revokeDepositTask(0));
    ASSERT_EQ(server.requestsTo(unbindPath).size(), 2);
    EXPECT_TRUE(toastTexts().contains(success)) << toastTexts().join('|').toStdString();
    ASSERT_EQ(bill().depositList.size(), 1);
    EXPECT_EQ(bill().depositList.first().depositId, QStringLiteral("D2"));
    EXPECT_EQ(bill().depositList.first().deductedAmount, 6000);
    EXPECT_EQ(counter.depositRows().size(), 1);
}

// A voucher code is prepared with the cart's goods and its platform's source; what the server
// answers decides the next dialog.
TEST_F(AdvanceBillPayFlowTest, aVoucherCodeIsPreparedWithTheCartsGoodsAndItsPlatformsSource)
{
    const QString preparePath = QStringLiteral("shop/tessaryBusi/v1/couponPrepare");
    twoGoodsPriced(3100);
    const auto prepared = [](const char *type) {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"type", type}, {"originPrice", 1500}, {"skuIdList", {"n-s", "x-9"}}}}});
    };
    struct Case {
        const char *name;
        const char *paymentType;
        std::optional<QString> code;
        std::optional<FakeReply> reply;
        bool paid;
        QString toast;  // empty: none
        QString dialog; // empty: none
    };
    const std::vector<Case> cases = {
        {"no code", "5", std::nullopt, std::nullopt, false, tr("vip_scanFailedToast"), QString()},
        {"a blank code", "5", QStringLiteral("  "), std::nullopt, false, tr("vip_scanFailedToast"), QString()},
        {"the server refuses", "6", QStringLiteral("V-123456789"),
         FakeReply::envelope(QStringLiteral("CPN001"), QStringLiteral("voucher used")), false, QStringLiteral("voucher used"), QString()},
        {"a whole-order voucher after a payment", "5", QStringLiteral("V-123456789"), prepared("0"), true, QString(),
         QStringLiteral("AdvanceVoucherVerificationAbnormalDialog")},
        {"a goods voucher", "6", QStringLiteral("V-123456789"), prepared("1"), true, QString(),
         QStringLiteral("AdvanceVoucherInformationDialog")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        toasts.toasts.clear();
        bill().payListStore.clear();
        if (c.paid)
            bill().payListStore << paidRow("P0", "1", 500);
        if (c.reply)
            server.enqueueReply(preparePath, *c.reply);
        bill().voucherVerification(method(c.paymentType, "VC", "Voucher"), c.code);
        pump();
        if (!c.dialog.isEmpty()) {
            ASSERT_TRUE(until([&] { return shownDialog() == c.dialog; })) << shownDialog().toStdString();
        } else {
            EXPECT_TRUE(shownDialog().isEmpty()) << shownDialog().toStdString();
        }
        if (!c.toast.isEmpty()) {
            ASSERT_TRUE(until([&] { return toastTexts().contains(c.toast); })) << toastTexts().join('|').toStdString();
        }
        ASSERT_EQ(server.requestsTo(preparePath).size(), c.reply ? 1 : 0);
        if (c.reply) {
            const nlohmann::ordered_json body = bodyOf(preparePath, 0);
            EXPECT_EQ(body["couponCode"], c.code->toStdString());
            EXPECT_EQ(body["skuIdList"], nlohmann::ordered_json::array({"r-1", "n-s"}));
            EXPECT_EQ(body["source"], *c.paymentType == '5' ? "1" : "2");
        }
        while (!shownDialog().isEmpty())
            nav().pop();
    }
}

// A package voucher on a bill with a payment: the notice, drawn with its controller made from the
// kind's inputs (the view takes nothing else), shows only "I know", which closes it with nothing
// paid.
TEST_F(AdvanceBillPayFlowTest, aPackageVoucherAfterAPaymentShowsTheNoticeMadeFromItsInputs)
{
    const QString preparePath = QStringLiteral("shop/tessaryBusi/v1/couponPrepare");
    twoGoodsPriced(3100);
    bill().payListStore << paidRow("P0", "1", 500);
    server.enqueueReply(preparePath, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                         {{"detail", {{"type", "0"}, {"originPrice", 1500}}}}));
    bill().voucherVerification(method("5", "VC", "Voucher"), QStringLiteral("V-123456789"));
    ASSERT_TRUE(untilTopView(QStringLiteral("AdvanceVoucherVerificationAbnormalDialog")));
    const QVariantMap arguments = nav().stack().last().arguments;
    EXPECT_EQ(arguments.keys(), QStringList{QStringLiteral("logic")});
    const QObject *logic = arguments.value(QStringLiteral("logic")).value<QObject *>();
    ASSERT_NE(logic, nullptr);
    EXPECT_STREQ(logic->metaObject()->className(), "VoucherAbnormalState");
    EXPECT_TRUE(logic->property("noticeMode").toBool());
    QQuickItem *title = stage.find(QStringLiteral("voucherAbnormalTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), tr("orderPayPartSuccess") + QLatin1Char(','));
    QQuickItem *iKnow = stage.find(QStringLiteral("voucherAbnormalIKnow"));
    ASSERT_NE(iKnow, nullptr);
    EXPECT_TRUE(iKnow->isVisible());
    EXPECT_FALSE(stage.find(QStringLiteral("voucherAbnormalContinue"))->isVisible());
    ASSERT_TRUE(tap(QStringLiteral("voucherAbnormalIKnow")));
    ASSERT_TRUE(untilNoDialog());
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    EXPECT_EQ(server.requestsTo(preparePath).size(), 1);
}

// The voucher code dialog of a voucher method closed by the cashier (Esc or its close mark, as a
// pop): no code was handed over, so no scan failed and nothing is prepared.
TEST_F(AdvanceBillPayFlowTest, aVoucherCodeDialogClosedWithoutACodeIsNoFailedScan)
{
    const QString preparePath = QStringLiteral("shop/tessaryBusi/v1/couponPrepare");
    twoGoodsPriced(3100);
    toasts.toasts.clear();
    auto paying = bill().voucherVerificationPay(method("5", "VC", "Voucher"));
    ASSERT_TRUE(until([&] { return shownDialog() == QStringLiteral("VoucherVerificationScanCodeDialog"); })) << shownDialog().toStdString();
    nav().pop();
    QCoro::waitFor(std::move(paying));
    stage.processEvents();
    EXPECT_FALSE(toastTexts().contains(tr("vip_scanFailedToast"))) << toastTexts().join('|').toStdString();
    EXPECT_TRUE(server.requestsTo(preparePath).isEmpty());
    EXPECT_TRUE(shownDialog().isEmpty()) << shownDialog().toStdString();
}

} // namespace advance_bill_pay_flow_test
