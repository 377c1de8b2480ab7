// The pay-first bill's payment roads and pay-list rules, through the "/home" binding and the real
// dialogs, against the fake merchant server: each case sets the bill up as a cashier would meet it
// and checks what reached the server, the bill and the screen.

#include "advance_bill_fixture.h"

#include "module/member/member_information_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

class AdvanceBillPayTest : public AdvanceBillTest {
protected:
    // A submitted order of `total` with one paid cash row of `paidAmount` (none for 0).
    void openOrder(qint64 total, qint64 paidAmount)
    {
        bill().orderRealAmt = total;
        bill().busiOrderIdValue = QStringLiteral("B1");
        if (paidAmount > 0) {
            PayRowsInfo row;
            row.amount = paidAmount;
            row.payId = QStringLiteral("P0");
            row.busiOrderId = QStringLiteral("B1");
            row.payType = QStringLiteral("1");
            row.status = QStringLiteral("2");
            QCoro::waitFor(bill().addPayList(row, false));
        }
    }
    void attachMember(const char *memberId, qint64 balance)
    {
        MemberInfo info;
        info.memberId = QString::fromLatin1(memberId);
        info.tel = QStringLiteral("13800000001");
        info.countryDialCode = QStringLiteral("86");
        info.balanceSum = balance;
        DetailMemberEntity entity;
        entity.data = info;
        DetailInquiryEntity inquiry;
        inquiry.entity = entity;
        MemberInformationLogic::to()->setDetailMemberEntity(inquiry, false);
    }
    QList<nlohmann::ordered_json> bodies(const QString &path) const
    {
        QList<nlohmann::ordered_json> out;
        for (const CapturedRequest &r : server.requestsTo(path))
            out << nlohmann::ordered_json::parse(r.body.toStdString());
        return out;
    }
};

} // namespace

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

TEST_F(AdvanceBillPayTest, aNetworkErrorDuringCashOpensTheWaitAndTheFailedDialogs)
{
    openOrder(3100, 1000);
    PayTypeInfo exact = PayTypeInfo::exactCash(QStringLiteral("Cash"));
    server.enqueueReply(firstPayPath, FakeReply::drop());
    bill().toPay(exact);
    ASSERT_TRUE(until([&] { return server.requestsTo(firstPayPath).size() == 1; }));
    ASSERT_TRUE(untilTopView(QStringLiteral("PayFailedDialog")));
    EXPECT_EQ(bodyOf(firstPayPath, 0)["amount"], 2100) << "the built-in cash method pays what is left";
    QStringList views;
    for (const NavEntry &e : nav().stack())
        if (e.dialog)
            views << e.source.fileName().section(u'.', 0, 0);
    EXPECT_EQ(views, (QStringList{"AdvanceWaitPaymentDialog", "PayFailedDialog"}));
    EXPECT_EQ(bill().payCount(), 1);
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
            DialogUtils::showOrderFree(DialogArgs());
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
