// Paying a split order at the checkout against the fake merchant server: the bill functions, the
// settle bar of the split bill detail (zero payments for the bills without payments, one finish,
// the guard), refunds behind the refund right, the per-bill panel's refusals, and the print
// split bills dialog's choices.
#include "module/after_account/checkout_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/aa_pay/dialog/aa_print_order_dialog_state.h"
#include "module/aa_pay/view/aa_bill_detail_state.h"
#include "module/aa_pay/view/aa_pay_operation_panel_state.h"
#include "module/aa_pay/view/aa_pay_shopping_trolley_state.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "net/local/local_repository.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "post_order_paths.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

const QString printPath = QStringLiteral("shop/tessaryBusi/v1/printPostOrderBillPreviewTicket");
const QString postOrderRefundPath = QStringLiteral("shop/tessaryBusi/v1/refundPostOrderPay");
// The owner id under which `openRegistered` puts the checkout, so that `TearDown` can release
// exactly that one.
constexpr int testOwner = 4711;

// One number gives both id and name: 3 becomes `bill-3` named `3`. All amounts equal `total`,
// carried by a single line of quantity 1. Amounts are in hundredths: 3600 is shown as ￥36.00.
// There is no `payStatus` here; `split` adds it.
Json billJson(int n, qint64 total)
{
    return {{"billId", "bill-" + std::to_string(n)}, {"billName", std::to_string(n)}, {"totalAmount", total},
            {"billAmount", total}, {"goodsAmount", total},
            {"goodsList", Json::array({checkoutLineJson("菜", total, 1)})}};
}
// `orderPayId` is derived from the id, so `s1` gives `op-s1`, which the refund test looks for in
// the request. The default status "2" stands for a settled payment in these tests, and "1" for one
// in progress.
Json payRow(const char *id, qint64 amount, const char *status = "2", const char *payType = "1")
{
    return {{"payId", id}, {"orderPayId", std::string("op-") + id}, {"amount", amount}, {"payStatus", status},
            {"payType", payType}, {"paymentName", "现金"}};
}

// The split order's state lives in process-wide singletons, so what a case sets there outlives its
// checkout. `SetUp` and `TearDown` both reset it, which keeps one case's bills, dialogs and hooks
// out of the next.
struct AaPayCheckoutTest : CheckoutTest {
    // Borrowed from the registry, not deleted by the fixture. It stays null in the cases that call
    // `open()` instead.
    AfterAccountCashierLogic *registered = nullptr;

    void SetUp() override
    {
        CheckoutTest::SetUp();
        AfterAccountPayHooks::instance() = AfterAccountPayHooks();
        // Replacing the whole stack drops dialogs left open earlier, which `dialogs()` would
        // otherwise count.
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("D7")));
        // With an order id and the flag set, the checkout takes the split road; `isAaPay()` turns
        // false once the flag is off.
        AaPayProviders::instance().changeBusiOrderId(QStringLiteral("B12"), true);
        AaPayProviders::instance().setAaPayBillFlag(true);
        // A finish succeeds by default, so the cases only count the finish requests.
        server.setReply(finishPostOrderPath, FakeReply::envelope("00", "ok"));
    }
    // The base goes last, so the registered checkout is released while the base fixture is still
    // set up.
    void TearDown() override
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        ControllerRegistry::instance().releaseOwner(testOwner);
        AaPayProviders::instance().setAaPayBillFlag(false);
        AaPayProviders::instance().changeBusiOrderId(QString(), true);
        AfterAccountPayHooks::instance() = AfterAccountPayHooks();
        CheckoutTest::TearDown();
    }
    // The checkout as the route binding registers it, over the hand-made cart.
    AfterAccountCashierLogic *openRegistered()
    {
        // The cart is made first because the checkout is handed a plain pointer to it; the fixture
        // keeps ownership and must hold it as long as the checkout is in use.
        cart = std::make_unique<AfterAccountShoppingTrolleyLogic>();
        cart->onInit({{QStringLiteral("tableKey"), QVariant::fromValue(std::make_shared<TableInfo>(checkoutTable()))}});
        // The factory has to be known before `put` asks for an instance by that name. The panel
        // and cart states are given no checkout by their tests, unlike `AaBillDetailState`, so
        // those tests need one in the registry.
        ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"), [] { return new AfterAccountCashierLogic(); });
        ControllerRegistry::instance().put(QStringLiteral("AfterAccountCashierLogic"), QString(), testOwner);
        registered = AfterAccountCashierLogic::to();
        registered->trolleyLogic = cart.get();
        return registered;
    }
    // Bills of these totals; `paid` gives each its settled payments.
    void split(AfterAccountCashierLogic &c, const std::vector<qint64> &totals, const std::map<int, std::vector<qint64>> &paid)
    {
        Json bills = Json::array();
        qint64 sum = 0;
        for (size_t i = 0; i < totals.size(); ++i) {
            bills.push_back(billJson(int(i) + 1, totals[i]));
            // Bills count from 1 while `i` counts from 0. The status is "1" as soon as the bill
            // has an entry in `paid`, whether or not its amounts cover the total.
            bills.back()["payStatus"] = paid.count(int(i) + 1) ? "1" : "0";
            sum += totals[i];
        }
        Json payList = Json::array();
        Json billPayList = Json::array();
        int n = 0;
        qint64 paidSum = 0;
        // The map runs in bill order, so payment ids are predictable: `{{1, {4200}}, {2, {3600}}}`
        // gives `p1` on bill 1 and `p2` on bill 2. Each row goes both into the order's flat list
        // and into its bill's list, so the two agree after a load.
        for (const auto &[bill, amounts] : paid) {
            Json rows = Json::array();
            for (qint64 a : amounts) {
                const std::string id = "p" + std::to_string(++n);
                rows.push_back(payRow(id.c_str(), a));
                payList.push_back(payRow(id.c_str(), a));
                paidSum += a;
            }
            // A bill that is not in `paid` gets no entry at all, rather than an entry with an
            // empty list.
            billPayList.push_back({{"billId", "bill-" + std::to_string(bill)}, {"billName", std::to_string(bill)}, {"payList", rows}});
        }
        // The allocated bill has no goods, so by default no line is left without a bill.
        answerPreview({{"busiOrderId", "B12"}, {"aABillFlag", "1"}, {"billModelList", bills}, {"totalAmount", sum},
                       {"goodsAmount", sum}, {"goodsList", Json::array()}, {"allocatedBill", {{"goodsList", Json::array()}}}});
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", "ok", {{"payList", payList}, {"billPayList", billPayList}}));
        // Both replies must be set before these loads, which bring the data in through the
        // checkout's own reading code.
        QCoro::waitFor(c.preOrderInfo());
        QCoro::waitFor(c.loadPayList());
        // Set after the loads so that these figures stand whatever the loads put there. Totals of
        // 4200, 3600 and 0 with 7800 paid leave nothing owed.
        c.totalAmount = sum;
        c.paidAmount = paidSum;
    }
    // A dialog is recognised by its source's file name without directory and suffix. Entries keep
    // the stack's order, so `last()` is the topmost one of that view.
    QList<NavEntry> dialogs(const QString &view) const
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && QFileInfo(e.source.path()).baseName() == view)
                out << e;
        return out;
    }
    bool waitDialog(const QString &view) { return until([&] { return !dialogs(view).isEmpty(); }); }
    // Waiting first keeps `last()` off an empty list; a dialog that never opens gives false.
    // Without a `result` the dialog closes with an invalid `QVariant`, as when the user gives no
    // answer.
    bool answer(const QString &view, const QVariant &result = QVariant())
    {
        if (!waitDialog(view))
            return false;
        return AppNavigator::instance().closeDialog(dialogs(view).last().id, result);
    }
    // A body that is not valid JSON throws in `parse` and so fails the case.
    QList<Json> bodies(const QString &path) const
    {
        QList<Json> out;
        for (const CapturedRequest &r : server.requestsTo(path))
            out << Json::parse(r.body.toStdString());
        return out;
    }
};

} // namespace

TEST_F(AaPayCheckoutTest, BillFunctionsReadTheirOwnBillsPayments)
{
    // `index` is the switch bar's position and counts from 0, while the bill numbers in `entries`
    // and in the expected lists count from 1: index 1 is bill 2.
    struct Case {
        const char *name;
        std::vector<qint64> totals;
        std::vector<std::pair<int, std::vector<Json>>> entries; // bill number -> its payments
        int index;
        qint64 remain;
        const char *hasPay;
        const char *notPay;
        bool allPaid;
        bool currentIsPay;
    };
    // In the third case bill 2 owes 2000 - 500 - 300 = 1200; bill 1's 1000 must not be taken off.
    // With index 5 the remainder is that of the last bill, 2000 - 2000 = 0. Without bills there is
    // none lacking a payment, so `allPaid` is true.
    const std::vector<Case> cases = {
        {"no payments", {1000, 2000}, {}, 1, 2000, "[]", "[1, 2]", false, false},
        {"in-progress payment counts", {1000, 2000}, {{1, {payRow("a", 1000, "1")}}}, 0, 0, "[1]", "[2]", false, true},
        {"own payments only", {1000, 2000}, {{1, {payRow("a", 1000)}}, {2, {payRow("b", 500), payRow("c", 300)}}}, 1, 1200,
         "[1, 2]", "[]", true, true},
        {"an index past the list shows the last bill", {1000, 2000}, {{2, {payRow("b", 2000)}}}, 5, 0, "[2]", "[1]", false,
         false},
        {"no bills", {}, {}, 0, 0, "[]", "[]", true, false},
    };
    // One checkout serves all the cases, so each round replaces the bills, the index and the
    // payments; a leftover from the round before would change the sums.
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<BillData> bills;
        for (size_t i = 0; i < c.totals.size(); ++i)
            bills << *BillData::fromJson(billJson(int(i) + 1, c.totals[i]));
        // Bills and payments are set directly here, without the server, so only the functions' own
        // arithmetic is under test.
        AaPayProviders::instance().setBillModelList(bills);
        AaPayProviders::instance().setBillSwitchBarIndex(c.index);
        checkout->billPayList.clear();
        for (const auto &[bill, rows] : c.entries)
            checkout->billPayList << *BillPayList::fromJson(
                {{"billId", "bill-" + std::to_string(bill)}, {"billName", std::to_string(bill)}, {"payList", rows}});
        EXPECT_TRUE(checkout->isAaPay());
        EXPECT_EQ(checkout->getBillRemainMoney(), c.remain);
        EXPECT_EQ(checkout->getHasPayBillList(), QString::fromLatin1(c.hasPay));
        EXPECT_EQ(checkout->getNotPayBillList(), QString::fromLatin1(c.notPay));
        EXPECT_EQ(AaBillDetailState::billHasAllPaid(*checkout), c.allPaid);
    }
    // Only the flag changes after the last case, so it alone turns `isAaPay()` false.
    AaPayProviders::instance().setAaPayBillFlag(false);
    EXPECT_FALSE(checkout->isAaPay());
}

TEST_F(AaPayCheckoutTest, SettlePaysZeroForUnpaidBillsThenFinishesOnce)
{
    open();
    // Bill 3 costs nothing, so the order is fully covered although that bill has no payment. This
    // is the state in which settling must first send a payment of zero.
    split(*checkout, {4200, 3600, 0}, {{1, {4200}}, {2, {3600}}});
    // Settling goes no further while money is owed, so a wrong sum here would make the rest
    // meaningless.
    ASSERT_EQ(checkout->unpaidAmount(), 0);
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payResponse", payRow("z", 0)}}));
    AaBillDetailState bill;
    bill.setCheckout(checkout.get());
    EXPECT_EQ(bill.settleText(), Messages::text(QStringLiteral("paymentCompletedConfirmSettlement")));

    // The state is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures would vanish with the temporary lambda at the first suspension.
    Pending<bool> first = start([](AaBillDetailState *b) -> QCoro::Task<bool> {
        co_await b->settleTask();
        co_return true;
    }(&bill));
    ASSERT_TRUE(waitDialog(QStringLiteral("AlertDialogView")));
    // A second tap while the first waits for the cashier does nothing.
    Pending<bool> second = start([](AaBillDetailState *b) -> QCoro::Task<bool> {
        co_await b->settleTask();
        co_return true;
    }(&bill));
    // The second tap ends while the first still waits on its alert, so the payments counted next
    // would include any it had sent.
    second.wait();
    const QList<Json> pays = bodies(payPath);
    ASSERT_EQ(pays.size(), 1);
    EXPECT_EQ(pays.at(0)["billId"], "bill-3");
    EXPECT_EQ(pays.at(0)["amount"], 0);
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty()) << "not before the cashier acknowledged";
    ASSERT_TRUE(answer(QStringLiteral("AlertDialogView"), true));
    first.wait();
    // One finish for two taps.
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
    // The guard is static and shared by all detail states, so one left set would also stop the
    // settle taps of later ones.
    EXPECT_FALSE(AaBillDetailState::settleGuard()) << "released when the tap ended";
}

// A payment counts in the pay list as soon as it is taken, before the reload that tells its bill;
// a settle tap in between must not pay zero for that bill too.
TEST_F(AaPayCheckoutTest, SettleRightAfterAPaymentPaysZeroOnlyForTheBillsStillWithout)
{
    // After `split` only bill 1 has payments, and 3600 is still owed.
    open();
    split(*checkout, {4200, 3600, 0}, {{1, {4200}}});
    // Bill 2's payment as the pay road records it at once; the server already has it on bill 2.
    checkout->payList << *PayRowsInfo::fromJson(payRow("p2", 3600));
    // Only the flat list and the paid sum move; `billPayList` still shows bill 2 without payments.
    // The sum is 4200 + 3600 = 7800, so settling is allowed at the very moment the per-bill list
    // is behind.
    checkout->paidAmount += 3600;
    // What a reload gives: bill 2 now has its payment and bill 3 alone has none. Paying zero from
    // the old list would have sent a request for `bill-2` too.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                    FakeReply::envelope("00", "ok",
                                        {{"payList", Json::array({payRow("p1", 4200), payRow("p2", 3600)})},
                                         {"billPayList", Json::array({{{"billId", "bill-1"}, {"billName", "1"}, {"payList", Json::array({payRow("p1", 4200)})}},
                                                                      {{"billId", "bill-2"}, {"billName", "2"}, {"payList", Json::array({payRow("p2", 3600)})}}})}}));
    ASSERT_EQ(checkout->unpaidAmount(), 0);
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payResponse", payRow("z", 0)}}));
    AaBillDetailState bill;
    bill.setCheckout(checkout.get());
    Pending<bool> settled = start([](AaBillDetailState *b) -> QCoro::Task<bool> {
        co_await b->settleTask();
        co_return true;
    }(&bill));
    ASSERT_TRUE(waitDialog(QStringLiteral("AlertDialogView")));
    const QList<Json> pays = bodies(payPath);
    // Exactly one zero payment shows that the per-bill list was read again before the unpaid bills
    // were picked.
    ASSERT_EQ(pays.size(), 1);
    EXPECT_EQ(pays.at(0)["billId"], "bill-3");
    // The alert's texts hang on the `actions` object in its stack entry, so they are read before
    // the answer closes the dialog. The cast gives null for another type, which the next check
    // catches.
    const auto *alert = qobject_cast<DialogActions *>(
        dialogs(QStringLiteral("AlertDialogView")).last().arguments.value(QStringLiteral("actions")).value<QObject *>());
    ASSERT_TRUE(alert);
    // The cashier is told of bill 3 only, in the bracketed form that the bill lists use.
    EXPECT_EQ(alert->texts().value(QStringLiteral("content")).toString(),
              Messages::text(QStringLiteral("aa_bill_auto_pay"), {QStringLiteral("[3]")}));
    ASSERT_TRUE(answer(QStringLiteral("AlertDialogView"), true));
    settled.wait();
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
}

TEST_F(AaPayCheckoutTest, SettleGuardIsReleasedWhenMoneyIsOwedAndARefusedZeroPaymentStops)
{
    open();
    // Bill 2 still owes 3600, so the button is grey and a tap sends nothing.
    split(*checkout, {4200, 3600}, {{1, {4200}}});
    AaBillDetailState bill;
    bill.setCheckout(checkout.get());
    EXPECT_TRUE(bill.settleGrey());
    // Waiting directly works because this road opens no dialog; one that waited for an answer
    // would hold the case here.
    QCoro::waitFor(bill.settleTask());
    // The early return must release the guard as well, or the later taps in this case would do
    // nothing.
    EXPECT_FALSE(AaBillDetailState::settleGuard());
    EXPECT_TRUE(server.requestsTo(payPath).isEmpty());

    // Covered now, but the zero payment of bill 2 is refused: no alert, no finish.
    split(*checkout, {4200, 0}, {{1, {4200}}});
    // The server answers, but with a code other than "00", so this is a refusal and not a lost
    // connection.
    server.setReply(payPath, FakeReply::envelope("99", "refused"));
    QCoro::waitFor(bill.settleTask());
    EXPECT_EQ(server.requestsTo(payPath).size(), 1);
    EXPECT_TRUE(dialogs(QStringLiteral("AlertDialogView")).isEmpty());
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty());
    EXPECT_FALSE(AaBillDetailState::settleGuard());

    // Every bill with payments: a later tap finishes at once.
    split(*checkout, {4200, 3600}, {{1, {4200}}, {2, {3600}}});
    // No zero payment is needed, so no alert asks to be acknowledged and the tap runs straight
    // through to the finish.
    QCoro::waitFor(bill.settleTask());
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
}

TEST_F(AaPayCheckoutTest, AScanRefundAsksTheRefundRightThenRefundsAndReloads)
{
    open();
    split(*checkout, {4200, 3600}, {{1, {4200}}});
    // The settled payment of bill 1 is a scan payment.
    Json scan = payRow("s1", 4200, "2", "3");
    // Replaces the cash row that `split` served. The row must be in both lists, since the refund
    // finds it through its bill.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                    FakeReply::envelope("00", "ok", {{"payList", Json::array({scan})},
                                                     {"billPayList", Json::array({{{"billId", "bill-1"}, {"billName", "1"},
                                                                                   {"payList", Json::array({scan})}}})}}));
    // The checkout still holds the cash row until it loads the list again.
    QCoro::waitFor(checkout->loadPayList());
    server.setReply(postOrderRefundPath, FakeReply::envelope("00", "ok"));
    AaBillDetailState bill;
    bill.setCheckout(checkout.get());

    // First without the right: the question is asked once, and the reason dialog stays closed.
    gate.allow = false;
    // The two arguments are positions counted from 0: the first payment of the first bill.
    QCoro::waitFor(bill.revokePaymentTask(0, 0));
    ASSERT_EQ(gate.asked.size(), 1);
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::orderRefund);
    EXPECT_TRUE(dialogs(QStringLiteral("RefundDialog2")).isEmpty()) << "refused: nothing opens";

    gate.allow = true;
    // Counted before the refund, since opening and splitting have already read previews; only a
    // larger number proves a new read.
    const int previewsBefore = int(previews().size());
    Pending<bool> refund = start([](AaBillDetailState *b) -> QCoro::Task<bool> {
        co_await b->revokePaymentTask(0, 0);
        co_return true;
    }(&bill));
    ASSERT_TRUE(waitDialog(QStringLiteral("RefundDialog2"))) << "the reason dialog of a scan refund";
    // Closed without a result, which counts as backing out.
    ASSERT_TRUE(answer(QStringLiteral("RefundDialog2")));
    refund.wait();
    EXPECT_TRUE(server.requestsTo(postOrderRefundPath).isEmpty()) << "no reason given";

    // The reason confirmed: the refund, the success dialog, the bill read again.
    const PayRowsInfo row = checkout->billPayList.at(0).payList->at(0);
    // The checkout's refund is called directly with a reason and an empty dialog handle. The row
    // goes in by value because the reload afterwards may replace the list it came from.
    Pending<bool> send = start([](AfterAccountCashierLogic *c, PayRowsInfo r) -> QCoro::Task<bool> {
        co_await c->revokePostOrderScanPay(r, QStringLiteral("顾客要求"), DialogHandle());
        co_return true;
    }(checkout.get(), row));
    ASSERT_TRUE(until([&] { return !server.requestsTo(postOrderRefundPath).isEmpty(); }));
    const Json body = bodies(postOrderRefundPath).last();
    EXPECT_EQ(body["orderPayId"], "op-s1");
    // The full amount of the payment is refunded.
    EXPECT_EQ(body["refundAmount"], 4200);
    EXPECT_EQ(body["refundReason"], "顾客要求");
    // The task waits on the success dialog, so it has to be answered before `send.wait()`.
    ASSERT_TRUE(answer(QStringLiteral("RefundSuccessDialog")));
    send.wait();
    // Polled, because the reading of the bill need not have reached the server when the task ends.
    EXPECT_TRUE(until([&] { return int(previews().size()) > previewsBefore; }));
}

TEST_F(AaPayCheckoutTest, PanelRefusesOrderChangesWhileABillHasPaymentsAndFollowsTheCurrentBill)
{
    // The panel finds its checkout through the registry, so a plain `open()` would not do here.
    AfterAccountCashierLogic *c = openRegistered();
    split(*c, {4200, 3600}, {{1, {4200}}});
    AaPayOperationPanelState panel;
    // Discount follows the current bill alone, so the same order allows it on bill 2 and refuses
    // it on bill 1.
    AaPayProviders::instance().setBillSwitchBarIndex(1);
    EXPECT_TRUE(panel.discountEnabled()) << "bill 2 has no payments";
    AaPayProviders::instance().setBillSwitchBarIndex(0);
    EXPECT_FALSE(panel.discountEnabled()) << "bill 1 has";
    AaPayProviders::instance().setBillSwitchBarIndex(7);
    EXPECT_TRUE(panel.discountEnabled()) << "past the end: no current bill";
    // The current bill is now bill 2, without payments. The refusals below therefore come from
    // bill 1: these actions touch the whole order, so a payment on any bill stops them.
    AaPayProviders::instance().setBillSwitchBarIndex(1);

    // The text names the bills that have payments, not the current one.
    const QString refusal = Messages::text(QStringLiteral("aa_bill_paid_not_operation"), {QStringLiteral("[1]")});
    const std::vector<std::pair<const char *, std::function<void()>>> taps = {
        {"gift", [&] { panel.giftTapped(); }},
        {"return", [&] { panel.returnTapped(); }},
        {"table change", [&] { panel.tableChangeTapped(); }},
        {"cancel order", [&] { panel.cancelOrderTapped(); }},
        {"edit split", [&] { QCoro::waitFor(panel.editSplitTask()); }},
    };
    for (const auto &[name, tap] : taps) {
        SCOPED_TRACE(name);
        // Cleared for each tap, so that one message means this tap was refused once.
        toasts.toasts.clear();
        tap();
        ASSERT_EQ(toasts.messages().size(), 1);
        EXPECT_EQ(toasts.messages().last(), refusal);
    }
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::updateBill) << "edit split asks the right before the paid check";
    // The refused edit must not have left for the split page either.
    EXPECT_NE(AppNavigator::instance().currentRoute(), QStringLiteral("/splitGoodsView"));
}

TEST_F(AaPayCheckoutTest, TheSplitCartShowsTheCurrentBillAndRefusesDishesAfterAPayment)
{
    AfterAccountCashierLogic *c = openRegistered();
    // Bill 1 is covered by its 4200 and bill 2 owes all of its 3600, which gives one cart of each
    // kind.
    split(*c, {4200, 3600}, {{1, {4200}}});
    AaPayShoppingTrolleyState trolley;
    AaPayProviders::instance().setBillSwitchBarIndex(0);
    EXPECT_TRUE(trolley.paid()) << "bill 1 is covered";
    // `billJson` gives every bill a single line, so one row means the cart shows this bill and not
    // both.
    EXPECT_EQ(trolley.rows().size(), 1);
    EXPECT_TRUE(trolley.rows().at(0).toMap().value(QStringLiteral("paid")).toBool());
    AaPayProviders::instance().setBillSwitchBarIndex(1);
    EXPECT_FALSE(trolley.paid());
    // Bill 2's own 3600, not the order's 7800.
    EXPECT_EQ(trolley.totalText(), QStringLiteral("￥36.00"));
    EXPECT_TRUE(trolley.billAmountText().isEmpty());
    // The count is of lines on no bill; three empty lines are enough, since their content plays no
    // part.
    AaPayProviders::instance().setAaPayGoodsList({GoodsInfo{}, GoodsInfo{}, GoodsInfo{}});
    EXPECT_EQ(trolley.unassignedCount(), 3);
    AaPayProviders::instance().setAaPayGoodsList({});
    EXPECT_EQ(trolley.unassignedCount(), 0);

    toasts.toasts.clear();
    // Bill 2 is current and unpaid, yet adding is refused: the payment on bill 1 is enough.
    QCoro::waitFor(trolley.addDish());
    ASSERT_EQ(toasts.messages().size(), 1);
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("paymentOrderCannotAddDishesToast")));
}

TEST_F(AaPayCheckoutTest, PrintDialogKeepsTheTickOrderAndSendsWhatIsChosen)
{
    open();
    // No payments, since the choices depend only on the three bills.
    split(*checkout, {1000, 2000, 3000}, {});
    server.setReply(printPath, FakeReply::envelope("00", "ok"));
    // Made after `split`, because it starts with the bills the order has by then, all ticked.
    AaPrintOrderDialogState choice;
    EXPECT_TRUE(choice.allSelected());
    EXPECT_TRUE(choice.wholeOrder());
    EXPECT_EQ(choice.selectedIds(), (QStringList{"bill-1", "bill-2", "bill-3"}));

    // The argument is a position from 0, so 1 is `bill-2`. Unticking removes it from the list, and
    // ticking it again appends it.
    choice.toggleBill(1);
    EXPECT_FALSE(choice.allSelected());
    choice.toggleBill(1);
    EXPECT_TRUE(choice.allSelected());
    EXPECT_EQ(choice.selectedIds(), (QStringList{"bill-1", "bill-3", "bill-2"})) << "a retick goes to the end";
    EXPECT_TRUE(QCoro::waitFor(choice.print()));
    Json body = bodies(printPath).last();
    // The request keeps the order of the ticks and does not sort by bill number.
    EXPECT_EQ(body["billList"], Json::array({"bill-1", "bill-3", "bill-2"}));
    EXPECT_EQ(body["isPrintMainBill"], "1");

    // With every bill ticked, select-all clears them, which is why the next request has an empty
    // list.
    choice.selectAllBill();
    EXPECT_TRUE(choice.wholeOrder()) << "select-all leaves the whole order alone";
    choice.toggleWholeOrder();
    EXPECT_TRUE(QCoro::waitFor(choice.print()));
    body = bodies(printPath).last();
    // With nothing chosen at all the request is still sent and `print()` still gives true.
    EXPECT_EQ(body["billList"], Json::array());
    EXPECT_EQ(body["isPrintMainBill"], "0");
}

TEST_F(AaPayCheckoutTest, AScannedCodePaysTheCurrentBillsRemainderOrIsRefusedAsATileTap)
{
    open();
    // The scanned code needs a scan payment method in the shop's list to be paid with.
    auto scan = std::make_shared<PayTypeInfo>();
    scan->id = QStringLiteral("s1");
    scan->paymentName = QStringLiteral("扫码");
    scan->paymentType = QStringLiteral("2");
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{scan});
    // A static flag shared by all checkouts, so one left set by an earlier case could affect this
    // scan.
    AfterAccountCashierLogic::_isScanPaying = false;
    // The order comes to 8800 with 4200 paid, so 4600 is owed in all but only 3600 on bill 2. The
    // two sums differ, so the amount sent tells which was used.
    split(*checkout, {4200, 3600, 1000}, {{1, {4200}}});
    const QString code = QStringLiteral("134567890123456789");

    // A line on no bill: refused as the tile refuses, nothing is sent.
    GoodsInfo unassigned;
    unassigned.skuName = QStringLiteral("汤");
    AaPayProviders::instance().setAaPayGoodsList({unassigned});
    checkout->handleBlindScanResult(code, QStringLiteral("paymentCode"), QString());
    // `handleBlindScanResult` is not awaited, so its outcome is polled for.
    ASSERT_TRUE(until([&] { return !toasts.messages().isEmpty(); }));
    ASSERT_FALSE(toasts.messages().isEmpty());
    // The argument is the number of lines on no bill, here 1.
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("aa_not_split_to_pay"), {QStringLiteral("1")}));
    EXPECT_TRUE(server.requestsTo(payPath).isEmpty());

    // Bill 2 current: the code pays its own 3600, not the order's remaining 4600.
    AaPayProviders::instance().setAaPayGoodsList({});
    // Position 1 is bill 2.
    AaPayProviders::instance().setBillSwitchBarIndex(1);
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payResponse", payRow("s", 3600, "2", "2")}}));
    checkout->handleBlindScanResult(code, QStringLiteral("paymentCode"), QString());
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 1; }));
    EXPECT_EQ(bodies(payPath).at(0)["amount"], 3600);
    EXPECT_EQ(bodies(payPath).at(0)["billId"], "bill-2");
    EXPECT_EQ(bodies(payPath).at(0)["authCode"], code.toStdString());
    // Waits until the payment is booked and not merely sent, so the scan is not still being
    // handled when the payment methods are taken away below.
    ASSERT_TRUE(until([&] { return checkout->paidAmount == 4200 + 3600; }));
    // The list is process-wide; without this the next case would start with the scan method.
    CommonDataManager::instance().updateShopPaymentList(std::nullopt);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AaPayCheckoutTest);
