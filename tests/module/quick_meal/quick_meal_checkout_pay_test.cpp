// The fast-food payment engine against the fake merchant server, on the fast-food stage: the
// codes of each road, the outcomes of a payment request, the pay list's guards against doubles
// and late answers, finishing and cancelling, member points then balance, on account, deposits
// and the plate/table adjustments.

#include "quick_meal_checkout_pay_fixture.h"

#include "dialog_probe.h"
#include "log_capture.h"
#include "module/quick_meal/checkout/quick_meal_checkout_hooks.h"
#include "pub/event/event_bus_util.h"
#include "pub/event/wait_scan_pay_dialog_event.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

namespace {

using Pay = QuickMealCheckoutPayUtils;

// Adds nothing to the base fixture. The fake server, clock and order helpers used below all come
// from there, and the subclass only gives these tests their own suite name.
class QuickMealCheckoutPayTest : public QuickMealPayStageTest {};

} // namespace

// What each road puts into its payment request besides the codes, in the request's key order.
TEST_F(QuickMealCheckoutPayTest, eachRoadSendsItsOwnKeys)
{
    using Json = nlohmann::ordered_json;
    // One coupon object feeds both the voucher's arguments and its expected JSON, through
    // toJson(), so the two sides of the comparison cannot drift apart.
    CouponPrepareDetail coupon;
    coupon.type = QStringLiteral("1");
    coupon.originPrice = 1000;
    struct Case {
        const char *name;
        CashierType road;
        Pay::FirstPayArgs args;
        Json expected; // the keys that differ from a plain cash request
    };
    const auto args = [](PayType kind) {
        Pay::FirstPayArgs a;
        a.payType = kind;
        return a;
    };
    // No payType is set on this road, so the request must carry null there. The blanks around the
    // code must be gone by the time it is sent.
    Pay::FirstPayArgs scan;
    scan.payCode = QStringLiteral(" 2890001 ");
    // scoreToAmt takes the place of the amount handed to firstPay: the call below passes 1000, yet
    // the points row expects amount 800 with score 80.
    Pay::FirstPayArgs points = args(PayType::jifen);
    points.scoreToAmt = 800;
    points.useScore = 80;
    Pay::FirstPayArgs credit = args(PayType::onAccount);
    credit.creditUserId = QStringLiteral("CU1");
    credit.token = QStringLiteral("tk");
    Pay::FirstPayArgs voucher = args(PayType::tiktok);
    voucher.couponInfo = coupon;
    voucher.couponNum = 2;
    voucher.itemIdList = QStringList{QStringLiteral("i1"), QStringLiteral("i2")};
    const std::vector<Case> cases = {
        {"cash", CashierType::cash, args(PayType::cash), {{"payType", "1"}, {"cashierType", "1"}}},
        {"scan", CashierType::scan, scan, {{"payType", nullptr}, {"authCode", "2890001"}, {"cashierType", "2"}}},
        {"balance", CashierType::member, args(PayType::member),
         {{"payType", "6"}, {"cashierType", "4"}, {"tel", "13800000001"}, {"countryDialCode", "86"}}},
        {"points", CashierType::member, points,
         {{"payType", "s"}, {"cashierType", "4"}, {"amount", 800}, {"tel", "13800000001"}, {"countryDialCode", "86"},
          {"score", 80}}},
        {"on account", CashierType::onAccount, credit,
         {{"payType", "d"}, {"cashierType", "7"}, {"creditUserId", "CU1"}, {"token", "tk"}}},
        {"voucher", CashierType::voucher, voucher,
         {{"payType", "a"}, {"cashierType", "5"}, {"couponNum", 2}, {"itemIdList", {"i1", "i2"}},
          {"couponInfo", coupon.toJson()}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh order and an empty request log, since exactly one payment request
        // is asserted per pass.
        resetOrder();
        openOrder(5000, 0);
        // Only the member road may send tel and countryDialCode. The other roads drop the member
        // explicitly, because one left over from an earlier row could fill keys that are expected
        // to be null.
        if (c.road == CashierType::member)
            attachMember("M1", 5000);
        else
            MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        // Status "9" neither records a row nor opens a dialog, as the outcome table in
        // firstPayOutcomesByStatusAndRoad shows, so the loop looks at the request alone.
        server.setReply(firstPayPath, paid("9", 1000, "P1"));
        QCoro::waitFor(Pay::firstPay(c.road, 1000, method("1", "C1", "Cash", false), QStringLiteral("R1"), c.args));
        const auto sent = bodies(firstPayPath);
        ASSERT_EQ(sent.size(), 1);
        // The full key list of a request, in sending order. Keys without a value are still sent as
        // null, so a key that disappears fails the comparison just as a wrong value does.
        Json expected = {{"busiOrderId", "B1"}, {"merchId", nullptr}, {"shopId", nullptr}, {"payType", nullptr},
                         {"authCode", nullptr}, {"cashierType", nullptr}, {"amount", 1000}, {"discountAmt", nullptr},
                         {"tel", nullptr}, {"isMini", "0"}, {"paymentName", "Cash"}, {"paymentNameId", "C1"},
                         {"requestPayId", "R1"}, {"couponNum", nullptr}, {"itemIdList", nullptr},
                         {"countryDialCode", nullptr}, {"creditUserId", nullptr}, {"token", nullptr},
                         {"extendedInfo", nullptr}, {"score", nullptr}};
        // Assigning to a key that already exists keeps its place in an ordered_json, so the
        // overrides do not disturb the order. couponInfo is not in the base list and would land at
        // the end, which is why it is held back here.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            if (it.key() != "couponInfo")
                expected[it.key()] = it.value();
        if (c.expected.contains("couponInfo")) {
            // The prepared voucher goes in after the dial code; without one the key is left out.
            Json ordered;
            // An ordered_json appends new keys at the end, so putting one in the middle means
            // copying the object and adding couponInfo right after countryDialCode.
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                ordered[it.key()] = it.value();
                if (it.key() == "countryDialCode")
                    ordered["couponInfo"] = c.expected["couponInfo"];
            }
            expected = ordered;
        }
        Json got = sent[0];
        // The values of these three keys are left out of the comparison, but not their presence:
        // assigning to a missing key would append it at the end, and the dumped texts would then
        // differ in order.
        for (const char *key : {"merchId", "shopId", "discountAmt"})
            got[key] = nullptr;
        // Comparing the dumped text checks key order and value types as well as values, so 1000
        // and "1000" would not match.
        EXPECT_EQ(got.dump(), expected.dump());
    }
}

// Code that knows only CheckoutPorts reaches the payment engine through this port. The test
// installs nothing itself, so a null or foreign pointer means the start-up wiring did not run.
TEST_F(QuickMealCheckoutPayTest, theCheckoutPortIsWiredAtStart)
{
    QuickMealCheckoutPort *port = CheckoutPorts::quickMealCheckout();
    ASSERT_EQ(port, &QuickMealCheckoutHooks::port());
    openOrder(4680, 1000);
    // 4680 due less the 1000 already paid leaves 3680.
    EXPECT_EQ(port->getRemainMoney(), 3680);
    EXPECT_EQ(port->busiOrderId(), QStringLiteral("B1"));
    EXPECT_FALSE(port->payListIsEmpty());
    // The port has to write the same static flag that the engine's own guards read; a copy held by
    // the port would leave finishing and recording unguarded.
    port->setCancelPayment(true);
    EXPECT_TRUE(Pay::isCancellingPayment);
}

// The built-in cash method pays exactly what is due: the order is created first with the
// commission staff, the payment carries the cash codes, and the automatic finish follows.
TEST_F(QuickMealCheckoutPayTest, builtInCashCreatesThePaysAndFinishesTheOrder)
{
    // The staff member is set before paying because the order is created inside toPay, and the
    // submit request is where these two fields are sent.
    StaffInfo staff;
    staff.staffId = QStringLiteral("S7");
    staff.staffName = QStringLiteral("Li");
    UserInfoManager::instance().commissionStaff = staff;
    cartOf(4680);
    cart().setDishesCode(QStringLiteral("27"));
    server.setReply(firstPayPath, paid("2", 4680, "P1"));
    QCoro::waitFor(Pay::toPay(builtInCash()));
    // The automatic finish may still be under way when toPay returns, so the test polls for its
    // request instead of reading the log at once.
    ASSERT_TRUE(until([&] { return !server.requestsTo(finishPath).isEmpty(); }));
    pump();

    const auto submit = bodies(submitPath);
    ASSERT_EQ(submit.size(), 1);
    EXPECT_EQ(submit[0]["dishCode"], "27");
    EXPECT_EQ(submit[0]["commissionStaffId"], "S7");
    EXPECT_EQ(submit[0]["commissionStaffName"], "Li");
    const auto pay = bodies(firstPayPath);
    ASSERT_EQ(pay.size(), 1);
    EXPECT_EQ(pay[0]["busiOrderId"], "B1");
    EXPECT_EQ(pay[0]["amount"], 4680);
    EXPECT_EQ(pay[0]["cashierType"], "1");
    EXPECT_EQ(pay[0]["payType"], "1");
    EXPECT_TRUE(pay[0]["authCode"].is_null());
    const auto finish = bodies(finishPath);
    ASSERT_EQ(finish.size(), 1);
    EXPECT_EQ(finish[0]["busiOrderId"], "B1");
    // Without vouchers the list must still go out as an empty array, not as null.
    EXPECT_TRUE(finish[0]["verificationList"].is_array());
    EXPECT_TRUE(finish[0]["verificationList"].empty());
    // The next customer: empty order, order mode, idle displays, no commission staff.
    EXPECT_TRUE(checkout().payList().isEmpty());
    // state() is true in order mode and false in pay mode; a finished order has to switch back for
    // the next customer.
    EXPECT_TRUE(InDishes::instance().state());
    EXPECT_TRUE(display.contains(QStringLiteral("reset")));
    EXPECT_FALSE(UserInfoManager::instance().commissionStaff.has_value());
    EXPECT_TRUE(toastTexts().contains(tr("successfullySettledTheAccount")));
    EXPECT_FALSE(Pay::isFinishingOrder);
}

// What one payment request's answer does, by status, error and road.
TEST_F(QuickMealCheckoutPayTest, firstPayOutcomesByStatusAndRoad)
{
    QList<WaitScanPayDialogEvent> scanEvents;
    int scanEventsSeen = 0;
    EventSubscription sub = EventBusUtil::listen<WaitScanPayDialogEvent>(
        [&](const WaitScanPayDialogEvent &e) { scanEvents << e; }, &cart());
    struct Case {
        const char *name;
        FakeReply reply;
        CashierType road;
        bool result;
        int rows;
        const char *dialog; // the dialog on top afterwards, "" for none
        int scanEvents;
    };
    // The arguments of paid() are status, amount, pay id and, where given, pay type. Only status
    // "2" makes firstPay return true and adds a row. A pending answer is treated by road: scan
    // sends an event to a wait dialog, member opens a dialog of its own.
    const std::vector<Case> cases = {
        {"paid cash is recorded", paid("2", 1000, "P1"), CashierType::cash, true, 1, "", 0},
        {"pending scan only tells the wait dialog", paid("1", 1000, "P2", "3"), CashierType::scan, false, 0, "", 1},
        {"pending member opens the pay-status dialog", paid("0", 1000, "P3", "6"), CashierType::member, false, 0,
         "AdvanceWaitPaymentDialog", 0},
        {"failed shows the pay-failed dialog", paid("4", 1000, "P4"), CashierType::cash, false, 0, "PayFailedDialog", 0},
        {"a reply without status counts as failed",
         FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"payId", "P5"}}}}), CashierType::cash, false,
         0, "PayFailedDialog", 0},
        {"an unknown status shows nothing", paid("9", 1000, "P6"), CashierType::cash, false, 0, "", 0},
        {"a refusal shows the server's message", FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no")),
         CashierType::onAccount, false, 0, "PayFailedDialog", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetOrder();
        // The listener lives across all rows, so the list is emptied to count the events of this
        // row alone.
        scanEvents.clear();
        openOrder(5000, 0);
        server.setReply(firstPayPath, c.reply);
        Pay::FirstPayArgs args;
        // Only the cash rows name a pay type; the scan, member and on-account rows go out without
        // one.
        args.payType = c.road == CashierType::cash ? std::optional<PayType>(PayType::cash) : std::nullopt;
        // Every road gets the padded code, cash included, because trimming must not depend on the
        // road.
        args.payCode = QStringLiteral(" 2890001 ");
        const bool result = QCoro::waitFor(
            Pay::firstPay(c.road, 1000, method("1", "C1", "Cash", false), QStringLiteral("R1"), args));
        // Dialogs and events may arrive after firstPay has returned, so the event loop runs before
        // the top view and the event list are read.
        pump();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(checkout().payList().size(), c.rows);
        EXPECT_EQ(topView(), QString::fromLatin1(c.dialog));
        EXPECT_EQ(scanEvents.size(), c.scanEvents);
        scanEventsSeen += scanEvents.size();
        const auto sent = bodies(firstPayPath);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0]["authCode"], "2890001") << "the code goes out trimmed";
        EXPECT_EQ(sent[0]["cashierType"], cashierTypeCode(c.road).toStdString());
    }
    EXPECT_EQ(scanEventsSeen, 1);
    // The listener captures scanEvents by reference, so it is cancelled before that local goes out
    // of scope.
    sub.cancel();
}

// A paid row is recorded once, and not at all while a finish or a cancellation runs.
TEST_F(QuickMealCheckoutPayTest, paidRowsAreRecordedOnceAndLateOnesDropped)
{
    // A dropped row raises no error for the caller. The log text is what tells which guard dropped
    // it.
    LogCapture logs;
    openOrder(5000, 0);
    // The second argument asks for the automatic finish when true; with false the row is only
    // recorded. Here 5000 less 1000 leaves 4000 due.
    QCoro::waitFor(Pay::addPayList(paidRow("P1", "1", 1000), false));
    QCoro::waitFor(Pay::addPayList(paidRow("P1", "1", 1000), false));
    EXPECT_EQ(checkout().payList().size(), 1);
    EXPECT_EQ(checkout().hasPayAmount(), 1000);
    EXPECT_FALSE(InDishes::instance().state()) << "a payment that leaves money due shows the pay mode";
    EXPECT_FALSE(logs.matching(QStringLiteral("支付已存在，跳过重复添加 payId=P1")).isEmpty());

    // The flag is raised by hand in place of a running finish and lowered right after the call. It
    // is static, so leaving it set would also drop the rows recorded further down.
    Pay::isFinishingOrder = true;
    QCoro::waitFor(Pay::addPayList(paidRow("P2", "1", 1000), false));
    Pay::isFinishingOrder = false;
    // The same for a cancellation: P3 is refused although its pay id is new, because a row added
    // midway would change the list that the cancellation is working on.
    Pay::isCancellingPayment = true;
    QCoro::waitFor(Pay::addPayList(paidRow("P3", "1", 1000), false));
    Pay::isCancellingPayment = false;
    EXPECT_EQ(checkout().payList().size(), 1);
    EXPECT_EQ(checkout().hasPayAmount(), 1000);
    EXPECT_FALSE(logs.matching(QStringLiteral("正在结账中，忽略支付成功回调 payId=P2")).isEmpty());
    EXPECT_FALSE(logs.matching(QStringLiteral("撤销支付进行中")).isEmpty());

    // The same scan result polled twice records one row.
    PayRowsInfo polled = paidRow("P4", "3", 1000);
    polled.requestPayId = QStringLiteral("R4");
    // Both calls carry the same pay id and request id, as two polls of one payment would. The call
    // is not awaited, so the pump below has to run before the rows are counted.
    Pay::_dealPayResult(method("2", "S1", "Scan", false), polled, QStringLiteral("2"));
    Pay::_dealPayResult(method("2", "S1", "Scan", false), polled, QStringLiteral("2"));
    pump();
    // P1 and P4 remain, 1000 each, which makes 2000 paid.
    EXPECT_EQ(checkout().payList().size(), 2);
    EXPECT_EQ(checkout().hasPayAmount(), 2000);

    // Overpaid with automatic finish: no finish, pay mode.
    QCoro::waitFor(Pay::addPayList(paidRow("P5", "1", 4000), true));
    pump();
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty());
    // Paid are 1000 + 1000 + 4000 = 6000 against 5000 due. The remainder is reported as -1000 and
    // not cut off at zero, and the automatic finish does not run on a negative remainder.
    EXPECT_EQ(Pay::getRemainMoney(), -1000);
}

// A double tap on a pay tile creates one order and one payment.
TEST_F(QuickMealCheckoutPayTest, aDoubleTapCreatesOneOrder)
{
    LogCapture logs;
    cartOf(3000);
    // Holding the submit answer keeps the first payment in flight, so the second tap falls inside
    // the window the guard has to cover.
    server.setReply(submitPath, FakeReply::held(submitted("B1")));
    server.setReply(firstPayPath, paid("2", 3000, "P1"));
    auto first = Pay::toPay(builtInCash(false));
    // The first tap must have reached the server before the second one starts, or the test would
    // not prove which of them was let through.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    // This has to return while the submit answer is still held: the second tap is turned away, not
    // queued. If it waited for the first one, the test would hang here.
    QCoro::waitFor(Pay::toPay(builtInCash(false)));
    server.releaseHeld();
    QCoro::waitFor(std::move(first));
    pump();
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1);
    EXPECT_EQ(server.requestsTo(firstPayPath).size(), 1);
    // The order is fully paid, yet its row is still listed. With builtInCash(false) no automatic
    // finish follows, which would have emptied the list.
    EXPECT_EQ(checkout().payList().size(), 1);
    EXPECT_FALSE(logs.matching(QStringLiteral("上一笔支付操作进行中")).isEmpty());
}

// One finish at a time; no finish while a cancellation runs, no cancellation while finishing.
TEST_F(QuickMealCheckoutPayTest, finishesAndCancellationsExcludeEachOther)
{
    // Paid in full, so nothing is due and the finish may go to the server.
    openOrder(3000, 3000);
    server.setReply(finishPath, FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    auto finishing = Pay::finishOrder();
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    // Both calls return at once while the first finish waits for its answer. The cancellation
    // tells the cashier with a toast and sends no refund.
    QCoro::waitFor(Pay::finishOrder());
    QCoro::waitFor(Pay::cancelPayment(paidRow("P0", "1", 3000)));
    EXPECT_TRUE(toastTexts().contains(tr("finish_order_in_progress_toast")));
    EXPECT_TRUE(server.requestsTo(refundPath).isEmpty());
    server.releaseHeld();
    QCoro::waitFor(std::move(finishing));
    // Still one request after the release, so the second finish was dropped and not postponed.
    EXPECT_EQ(server.requestsTo(finishPath).size(), 1);
    // The flag must fall once the finish ends, since addPayList drops every paid row while it is
    // set.
    EXPECT_FALSE(Pay::isFinishingOrder);

    resetOrder();
    openOrder(3000, 3000);
    // The mirror case: now the refund is held, and the finish is the one that must be refused
    // without a request.
    server.setReply(refundPath, FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    auto cancelling = Pay::cancelPayment(paidRow("P0", "1", 3000));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    QCoro::waitFor(Pay::finishOrder());
    EXPECT_TRUE(toastTexts().contains(tr("refund_in_progress_toast")));
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty());
    server.releaseHeld();
    QCoro::waitFor(std::move(cancelling));
    EXPECT_FALSE(Pay::isCancellingPayment);
}

// Two clicks closer than 500 ms: the second is ignored.
TEST_F(QuickMealCheckoutPayTest, finishClickGuard)
{
    // Moves well past any click recorded earlier, so the first call below meets no open window.
    clock.advance(10000);
    EXPECT_TRUE(Pay::shouldProcessFinishClick());
    clock.advance(499);
    EXPECT_FALSE(Pay::shouldProcessFinishClick());
    // 499 + 1 = 500 ms since the accepted click, and the limit itself is enough. The refused click
    // must not restart the window: counted from that one, only 1 ms would have passed.
    clock.advance(1);
    EXPECT_TRUE(Pay::shouldProcessFinishClick());
}

// Cancelling the last payment closes the order, unless a deposit is bound; an on-account row
// allows on account again; a failed voucher revocation keeps its row.
TEST_F(QuickMealCheckoutPayTest, cancellingPayments)
{
    openOrder(3000, 3000);
    QCoro::waitFor(Pay::cancelPayment(checkout().payList().first()));
    // Closing the order may outlast cancelPayment, so the test waits for the order id to
    // disappear.
    ASSERT_TRUE(until([&] { return !checkout().busiOrderId().has_value(); }));
    EXPECT_EQ(server.requestsTo(closeOrderPath).size(), 1);
    EXPECT_EQ(checkout().hasPayAmount(), 0);

    // The reset also has to empty the request log, as the closing request counted above would
    // otherwise break the check that none is sent below.
    resetOrder();
    openOrder(3000, 1000);
    TessaryDepositList deposit;
    deposit.depositId = QStringLiteral("D1");
    deposit.remainAmount = 500;
    // With a deposit bound the order still holds money after its last payment row is gone, so it
    // must stay open and keep its id.
    checkout().changeDepositPayList({deposit});
    QCoro::waitFor(Pay::cancelPayment(checkout().payList().first()));
    // Gives an unwanted closing request time to show up before its absence is checked.
    pump();
    EXPECT_TRUE(checkout().payList().isEmpty());
    EXPECT_TRUE(server.requestsTo(closeOrderPath).isEmpty());
    EXPECT_EQ(checkout().busiOrderId(), std::optional<QString>(QStringLiteral("B1")));

    resetOrder();
    // Pay type "d" marks the row as on account. While such a row is listed, a further onAccountPay
    // ends in a toast; cancelling the row lifts the block.
    openOrder(3000, 1000, "d");
    EXPECT_TRUE(checkout().hasCreditPay());
    QCoro::waitFor(Pay::onAccountPay(method("8", "D1", "On account")));
    EXPECT_EQ(toastTexts().last(), tr("credit_creditHasPayTips"));
    QCoro::waitFor(Pay::cancelPayment(checkout().payList().first()));
    EXPECT_FALSE(checkout().hasCreditPay());

    // A member-balance row gives its amount back to the member's balance; an on-account row does not.
    const auto balance = [] {
        const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
        // -1 stands for a member or balance that is not there, so a lost member cannot pass for a
        // real balance.
        return member.info() ? member.info()->balanceSum.value_or(-1) : -1;
    };
    resetOrder();
    openOrder(3000, 1000, "6");
    attachMember("M1", 5000);
    QCoro::waitFor(Pay::cancelPayment(checkout().payList().first()));
    pump();
    // 5000 plus the cancelled 1000. The credit follows the row's pay type, "6" here; the "d" row
    // below has the same amount and leaves the balance at 5000.
    EXPECT_EQ(balance(), 6000);
    resetOrder();
    openOrder(3000, 1000, "d");
    attachMember("M1", 5000);
    QCoro::waitFor(Pay::cancelPayment(checkout().payList().first()));
    pump();
    EXPECT_EQ(balance(), 5000);

    resetOrder();
    openOrder(3000, 0);
    PayRowsInfo coupon;
    coupon.couponType = QStringLiteral("0");
    coupon.verificationRecordId = QStringLiteral("V1");
    coupon.amount = 1000;
    coupon.payId = QStringLiteral("CP1");
    coupon.status = QStringLiteral("2");
    coupon.busiOrderId = QStringLiteral("B1");
    // The voucher row is added directly, without a payment request, as the only row of the order.
    // If it were removed, the order would be closed, which is why the check at the end also looks
    // for a closing request.
    checkout().addPayRowsInfo(coupon);
    server.setReply(QStringLiteral("/shop/tessaryBusi/v1/revokeVerificationCouponFirst"),
                    FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("used")));
    QCoro::waitFor(Pay::cancelPayment(coupon, false));
    EXPECT_EQ(checkout().payList().size(), 1) << "a voucher the platform still holds stays";
    EXPECT_TRUE(toastTexts().contains(tr("coupon_verify_fail")));
    EXPECT_TRUE(server.requestsTo(closeOrderPath).isEmpty());
}

// The plate question closed without a number or a skip (its close mark, Esc): the payment stops,
// nothing is asked or sent after it.
TEST_F(QuickMealCheckoutPayTest, aPlateQuestionClosedWithoutAnAnswerStopsThePayment)
{
    openOrder(3000, 0);
    attachMember("M1", 5000, "1");
    UserInfoManager::instance().cashierOrderWay = QStringLiteral("3");
    // With the skip mark cleared and the order way set as above, the plate question comes up
    // before any payment request.
    checkout().setIsSkip(false);
    // The 3000 due is split into 1500 from points, costing 150 points, and 1500 from the balance.
    auto paying = Pay::memberJifenPayRequest(1500, method("3", "M", "Member", false), 1500, 150);
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
    // Popping the dialog closes it without a result. An answer closes it with true, as
    // pointsThenBalance does; the payment has to tell the two apart.
    nav().pop();
    QCoro::waitFor(std::move(paying));
    pump();
    EXPECT_EQ(topView(), QString()) << "a pay password asked after the plate was closed";
    EXPECT_TRUE(bodies(firstPayPath).isEmpty());
    EXPECT_TRUE(checkout().payList().isEmpty());
}

// Points then balance: two requests with two request pay ids; the points part asks for the shift,
// the plate and the pay password, the balance part for none of them again.
TEST_F(QuickMealCheckoutPayTest, pointsThenBalance)
{
    openOrder(3000, 0);
    attachMember("M1", 5000, "1");
    UserInfoManager::instance().cashierOrderWay = QStringLiteral("3");
    checkout().setIsSkip(false);
    ShopBusiConfigDto config;
    // With this flag the payment asks the server for the shift status first; a detail of true lets
    // it go on.
    config.handoverShiftFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    const QString shiftPath = QStringLiteral("/report/tessaryReport/v1/queryOpenShiftStatus");
    server.setReply(shiftPath, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", true}}));
    // Queued replies are used up in order, so the first request gets the points row and the second
    // the balance row. The pay ids must differ, because addPayList skips an id it already has.
    server.enqueueReply(firstPayPath, paid("2", 1500, "P1", "s"));
    server.enqueueReply(firstPayPath, paid("2", 1500, "P2", "6"));
    auto paying = Pay::memberJifenPayRequest(1500, method("3", "M", "Member", false), 1500, 150);
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
    // The plate question answered (its confirm or skip closes it with true).
    nav().closeDialog(nav().stack().last().id, true);
    ASSERT_TRUE(untilTopView(QStringLiteral("MemberPasswordDialog")));
    nav().closeDialog(nav().stack().last().id, true);
    // No dialog is answered between the two requests, so a question raised by the balance part
    // would keep the second one from being sent and this wait would fail.
    ASSERT_TRUE(until([&] { return bodies(firstPayPath).size() == 2; }));
    ASSERT_TRUE(until([&] { return checkout().payList().size() == 2; }));
    EXPECT_EQ(topView(), QString()) << "the balance part asks nothing";
    QCoro::waitFor(std::move(paying));
    pump();
    const auto pay = bodies(firstPayPath);
    ASSERT_EQ(pay.size(), 2);
    EXPECT_EQ(pay[0]["payType"], "s");
    EXPECT_EQ(pay[0]["amount"], 1500);
    EXPECT_EQ(pay[0]["score"], 150);
    EXPECT_EQ(pay[1]["payType"], "6");
    EXPECT_EQ(pay[1]["amount"], 1500);
    EXPECT_EQ(pay[1]["cashierType"], "4");
    EXPECT_NE(pay[0]["requestPayId"], pay[1]["requestPayId"]);
    EXPECT_EQ(server.requestsTo(submitPath).size(), 1) << "only the first request creates the order";
    EXPECT_EQ(server.requestsTo(shiftPath).size(), 1) << "the balance part asks no shift again";
    EXPECT_EQ(checkout().payList().size(), 2);
}

// Deposits are used from the front of the list: each gives the smaller of what it holds and what
// is still due, and the next one sees only the rest. Nothing is deducted once the rest is zero or
// below.
TEST_F(QuickMealCheckoutPayTest, depositsDeductInListOrder)
{
    auto deposit = [](const char *id, qint64 left) {
        TessaryDepositList d;
        d.depositId = QString::fromLatin1(id);
        d.remainAmount = left;
        return d;
    };
    struct Case {
        qint64 available;
        qint64 first, second;
    };
    // For 650, D1 gives its 300 and D2 the remaining 350 of its 500. For 900 both are used up, 300
    // + 500 = 800, and 100 stays uncovered. A negative amount, as after an overpayment, deducts
    // nothing and never yields a negative deduction.
    for (const Case &c : {Case{650, 300, 350}, Case{200, 200, 0}, Case{0, 0, 0}, Case{-5, 0, 0}, Case{900, 300, 500}}) {
        SCOPED_TRACE(c.available);
        const auto out = Pay::_deductAmounts(c.available, {deposit("D1", 300), deposit("D2", 500)});
        EXPECT_EQ(out[0].deductedAmount, c.first);
        EXPECT_EQ(out[1].deductedAmount, c.second);
    }
    // Removing the only deposit of an order without payments closes the order.
    openOrder(650, 0);
    checkout().changeDepositPayList({deposit("D1", 300), deposit("D2", 500)});
    // Spreads the 650 due over the bound deposits again, 300 + 350. The total below is therefore
    // 650 and not the 800 the two deposits hold together.
    Pay::_resetExistDepositPayList();
    EXPECT_EQ(checkout().depositTotalRemainAmount(), 650);
    Pay::removeDepositPay(QStringLiteral("D2"));
    EXPECT_EQ(checkout().depositTotalRemainAmount(), 300);
    // D1 is still bound, so the order stays open even though it has no payment rows.
    EXPECT_TRUE(server.requestsTo(closeOrderPath).isEmpty());
    Pay::removeDepositPay(QStringLiteral("D1"));
    ASSERT_TRUE(until([&] { return !checkout().busiOrderId().has_value(); }));
    EXPECT_EQ(server.requestsTo(closeOrderPath).size(), 1);
}

// A plate chosen after a table prices the order again; one chosen without a table does not.
TEST_F(QuickMealCheckoutPayTest, plateAfterTableRecalculates)
{
    cartOf(3000);
    // Only the calculations set off by the plate and table changes below are to be counted.
    server.clearRequests();
    QCoro::waitFor(Pay::updateDishesCode(QStringLiteral("12")));
    EXPECT_TRUE(calculations().isEmpty());
    EXPECT_EQ(cart().dishesCode(), std::optional<QString>(QStringLiteral("12")));

    TableInfo table;
    table.tableId = QStringLiteral("T1");
    QCoro::waitFor(Pay::updateTableId(table));
    EXPECT_EQ(calculations().size(), 1);
    // Plate and table exclude each other: choosing a table drops the plate, and a later plate
    // drops the table.
    EXPECT_FALSE(cart().dishesCode().has_value());
    EXPECT_EQ(cart().tableId(), std::optional<QString>(QStringLiteral("T1")));
    QCoro::waitFor(Pay::updateDishesCode(QStringLiteral("27")));
    // The count runs on from the table step, so 2 means one further calculation for this plate.
    EXPECT_EQ(calculations().size(), 2);
    // The table id becomes an empty string, not an absent value, while the table info is removed
    // altogether. Code that asks only whether tableId has a value would still see one.
    EXPECT_EQ(cart().tableId(), std::optional<QString>(QString()));
    EXPECT_FALSE(cart().tableInfo().has_value());
}

// Blind scans: nothing due sends nothing; a second scan while one starts is ignored.
TEST_F(QuickMealCheckoutPayTest, blindScanGuards)
{
    LogCapture logs;
    openOrder(3000, 3000);
    // An amount of 0 stops before any request and tells the cashier that the order is already
    // covered.
    QCoro::waitFor(Pay::blindScanPay(QStringLiteral("28901"), 0, method("2", "S1", "Scan")));
    EXPECT_EQ(toastTexts().last(), tr("paymentSufficientToast"));
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());

    // Raised by hand in place of a scan that is still starting. The amount below is above zero, so
    // the flag and not the amount has to stop the call, as the log line confirms.
    Pay::_isScanCodePaying = true;
    QCoro::waitFor(Pay::blindScanPay(QStringLiteral("28901"), 1000, method("2", "S1", "Scan")));
    EXPECT_FALSE(logs.matching(QStringLiteral("blindScanPay: 扫码支付在途，忽略本次发起")).isEmpty());
}

// The checkout's scan-pay wait dialog, opened through the wiring set at start: closing the orphan
// time-out reads the order's payments again, so a payment that reached the server counts before
// another one is taken.
TEST_F(QuickMealCheckoutPayTest, closingTheScanWaitDialogsOrphanTimeoutReloadsTheOrdersPayments)
{
    checkout().setBusiOrderId(QStringLiteral("B1"));
    const QString payListPath = QStringLiteral("shop/tessaryBusi/v1/queryPayList");
    server.setReply(payListPath,
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"payList", {{{"payId", "P9"}, {"busiOrderId", "B1"}, {"amount", 2180},
                                                       {"payStatus", "2"}, {"payType", "3"}}}}}));
    bool closed = false;
    // The flag comes in as a parameter because parameters are copied into the coroutine frame,
    // while a lambda's captures stay in the lambda object and are lost to a coroutine that
    // outlives it.
    auto open = [](bool *done) -> QCoro::Task<> {
        co_await QuickMealCheckoutPayUtils::_showScanWaitDialog(PayTypeInfo(), QStringLiteral("R1"));
        *done = true;
    };
    QCoro::Task<> waiting = open(&closed);
    ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayLoading") != nullptr; }));
    for (int i = 0; i < 75; ++i)
        clock.advance(1000);
    ASSERT_TRUE(stage.waitFor([&] { return stage.find("waitPayOrphanTimeout") && stage.find("waitPayOrphanTimeout")->isVisible(); }));
    // Reaching the time-out reads nothing by itself; the reload belongs to closing it with the
    // button.
    EXPECT_TRUE(server.requestsTo(payListPath).isEmpty());
    ASSERT_TRUE(stage.click("waitPayIKnowButton"));
    ASSERT_TRUE(stage.waitFor([&] { return closed; }));
    // The reload can still be running after the dialog has closed, so the request and the updated
    // total are each waited for separately.
    ASSERT_TRUE(stage.waitFor([&] { return !server.requestsTo(payListPath).isEmpty(); }));
    EXPECT_TRUE(stage.waitFor([&] { return checkout().hasPayAmount() == 2180; })) << checkout().hasPayAmount();
    const auto sent = server.requestsTo(payListPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].body.toStdString())["busiOrderId"], "B1");
    // The order id and the reloaded row are taken out again so that neither stays behind in the
    // checkout after this test.
    checkout().setBusiOrderId(std::nullopt);
    checkout().changePayList({});
}

// A member whose balance is read as empty is offered a recharge; taking it opens the recharge of
// that member for the sale, not the back office's, and nothing is paid.
TEST_F(QuickMealCheckoutPayTest, anEmptyBalanceOffersTheRechargeOfTheMember)
{
    openOrder(3000, 1000);
    attachMember("M1", 5000);
    // The attached member shows 5000 locally, but the fresh query answers 0. The payment has to go
    // by the queried balance, or no recharge would be offered.
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                    FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", {{"memberId", "M1"}, {"balanceSum", 0}}}}));
    auto paying = Pay::toPay(method("3", "M", "Member", false));
    ASSERT_TRUE(untilTopView(QStringLiteral("CustomAlertDialog")));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("CustomAlertDialog"), QStringLiteral("confirm")));
    const QVariantMap recharge = argumentsOfOpenDialog(QStringLiteral("MemberRechargeDialog"));
    EXPECT_EQ(recharge.value(QStringLiteral("memberId")).toString(), QStringLiteral("M1"));
    // A missing key also reads as false here, so this accepts both an absent flag and one set to
    // false. The next check is stricter and wants the key not to be there at all.
    EXPECT_FALSE(recharge.value(QStringLiteral("isBackOffice")).toBool());
    EXPECT_FALSE(recharge.contains(QStringLiteral("isFromQuickMeal")));
    // The payment ends while the recharge dialog is still open: it does not wait for the recharge
    // and then go on to pay.
    QCoro::waitFor(std::move(paying));
    EXPECT_TRUE(server.requestsTo(firstPayPath).isEmpty());
    closeDialogs();
}
