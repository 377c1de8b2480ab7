// The dine-in checkout's payments against the fake merchant server, with the dialogs answered as a
// cashier would on the navigator: the request of each method, the answers of the server by pay
// status and error, second taps that must not pay twice, the pay list, finishing and its voucher
// errors, the zero payment, the free order, deposits and the dinner-ready alert.
#include "checkout_pay_fixture.h"
#include "dialog_probe.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_account/after_account_dinner_ready_alert_logic.h"
#include "module/after_account/after_account_on_account.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "fake_audio_output.h"
#include "fake_scan_pay_wait_dialog.h"
#include "log_capture.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "post_order_paths.h"
#include "pub/service/pending_payment_book.h"
#include "utils/common_utils.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace after_account_pay_test {

using namespace checkout_pay_fixture;

// Cash typed as 50 of a bill of 86.50: the request's keys, the drawer, the recorded row, the bill
// and pay list reloaded and the price display showing what is left.
TEST_F(PayTest, CashSendsTheTypedAmountAndRecordsThePaidRow)
{
    openBill(8650);
    server.setReply(payPath, paid(row("2", 5000, "P1")));
    const int previewsBefore = int(previews().size());
    checkout->toPay(pm(0));
    ASSERT_TRUE(answer(QStringLiteral("PayOrderCrashDialog"), qint64(5000)));
    ASSERT_TRUE(until([&] { return sent(payPath).size() == 1; }));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array({row("2", 5000, "P1")})}}));
    const CheckoutJson b = body(payPath);
    EXPECT_EQ(b["amount"], 5000);
    EXPECT_EQ(b["cashierType"], "1");
    EXPECT_EQ(b["payType"], "1");
    EXPECT_TRUE(b["billId"].is_null());
    EXPECT_TRUE(b["authCode"].is_null());
    EXPECT_EQ(b["busiOrderId"], "B12");
    EXPECT_EQ(b["paymentNameId"], "c1");
    EXPECT_EQ(b["totalAmount"], 8650);
    // One reload of the pay list after the bill, then what is left goes to the price display.
    ASSERT_TRUE(until([&] { return sent(listPath).size() == 1 && !display.isEmpty() && display.last() == "36.50"; }))
        << display.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(checkout->payList.size(), 1);
    EXPECT_EQ(checkout->paidAmount, 5000);
    EXPECT_GT(int(previews().size()), previewsBefore);
    EXPECT_EQ(gate.asked.first(), StaffPermissionType::finishOrder);
    EXPECT_TRUE(sent(finishPostOrderPath).isEmpty());
    ASSERT_TRUE(until([&] { return voices().size() >= 4; }));
    EXPECT_EQ(voices(), (QStringList{"xianjin", "5", "ten", "yuan"}));
}

// The two typed-amount flows send the typed amount on their own channel and pay kind.
TEST_F(PayTest, TypedAmountFlowsSendTheirChannelAndPayKind)
{
    struct Case {
        int method;
        qint64 typed;
        const char *cashierType;
        const char *payType;
        const char *paymentNameId;
    };
    openBill(8650);
    int sentBefore = 0;
    for (const Case &c : {Case{0, 1200, "1", "1", "c1"}, Case{4, 700, "8", "g", "e1"}}) {
        SCOPED_TRACE(c.paymentNameId);
        server.setReply(payPath, paid(row("2", c.typed, c.paymentNameId)));
        Pending<bool> tap = tapMethod(c.method);
        ASSERT_TRUE(answer(QStringLiteral("PayOrderCrashDialog"), c.typed));
        tap.wait();
        ASSERT_EQ(sent(payPath).size(), sentBefore + 1);
        sentBefore = int(sent(payPath).size());
        const CheckoutJson b = body(payPath);
        EXPECT_EQ(b["amount"], c.typed);
        EXPECT_EQ(b["cashierType"], c.cashierType);
        EXPECT_EQ(b["payType"], c.payType);
        EXPECT_EQ(b["paymentNameId"], c.paymentNameId);
    }
}

// The cash-entry dialog closed or answering 0 sends nothing; a method outside the dispatch shows
// its toast; nothing due or a pending payment stops before any dialog.
TEST_F(PayTest, StartingChecksStopBeforeAnyRequest)
{
    openBill(8650);
    Pending<bool> zero = tapMethod(0);
    ASSERT_TRUE(answer(QStringLiteral("PayOrderCrashDialog"), qint64(0)));
    zero.wait();
    Pending<bool> closed = tapMethod(0);
    ASSERT_TRUE(answer(QStringLiteral("PayOrderCrashDialog")));
    closed.wait();
    tapMethod(5).wait();
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("nonCurrentVersionPaymentToast")));

    PayRowsInfo pending;
    pending.payStatus = QStringLiteral("1");
    checkout->payList = {pending};
    tapMethod(0).wait();
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("nonFinalPaymentToast")));

    checkout->payList.clear();
    checkout->paidAmount = 8650;
    tapMethod(1).wait();
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("paymentSufficientToast")));
    EXPECT_TRUE(dialogs(QStringLiteral("ScanPayByTextFormDialog")).isEmpty());
    EXPECT_TRUE(sent(payPath).isEmpty());

    // A refused permission ends the tap.
    checkout->paidAmount = 0;
    gate.allow = false;
    tapMethod(0).wait();
    EXPECT_TRUE(dialogs(QStringLiteral("PayOrderCrashDialog")).isEmpty());
    EXPECT_EQ(gate.asked.size(), 5);
}

// A scanned code goes as "authCode" without pay kind; a second scan while it is sent is dropped;
// the pending answer hands the row to the wait dialog, whose poll records it once even when the
// same request id is reported paid twice.
TEST_F(PayTest, ScanCodeIsSentOnceAndItsPolledResultIsRecordedOnce)
{
    openBill(8650);
    standInScanWaitDialog();
    server.setReply(payPath, FakeReply::held(paid(row("1", 8650, "P2", "3"))));
    checkout->scanCodePay(QStringLiteral("134567890123456789"), 8650, pm(1));
    checkout->scanCodePay(QStringLiteral("134567890123456789"), 8650, pm(1));
    ASSERT_TRUE(until([&] { return sent(payPath).size() == 1; }));
    server.releaseHeld(payPath);
    ASSERT_TRUE(until([&] { return scanEvents.size() == 1; }));
    settle();
    EXPECT_EQ(sent(payPath).size(), 1);
    const CheckoutJson b = body(payPath);
    EXPECT_EQ(b["authCode"], "134567890123456789");
    EXPECT_TRUE(b["payType"].is_null());
    EXPECT_EQ(b["cashierType"], "2");
    EXPECT_EQ(scanEvents.first().status, WaitScanPayDialogEvent::Status::waiting);
    ASSERT_TRUE(scanEvents.first().row);
    const PayRowsInfo pending = *scanEvents.first().row;
    EXPECT_EQ(pending.orderPayId, "O-P2");
    EXPECT_EQ(pending.requestPayId, b["requestPayId"].get<std::string>().c_str());
    EXPECT_FALSE(AfterAccountCashierLogic::_isScanPaying);

    // The poll: still waiting, then paid (twice, as a reply and a poll can both report it).
    ASSERT_EQ(queries.size(), 1);
    server.enqueueReply(resultPath, paid(row("1", 8650, "P2", "3")));
    queries.first()(pending);
    ASSERT_TRUE(until([&] { return sent(resultPath).size() == 1; }));
    settle();
    EXPECT_TRUE(checkout->payList.isEmpty());
    const CheckoutJson q = body(resultPath);
    EXPECT_EQ(q["orderPayId"], "O-P2");
    EXPECT_EQ(q["busiOrderId"], "B12");
    server.setReply(resultPath, paid(row("2", 8650, "P2", "3")));
    server.setReply(finishPostOrderPath, FakeReply::envelope("00", "ok"));
    queries.first()(pending);
    queries.first()(pending);
    ASSERT_TRUE(until([&] { return sent(finishPostOrderPath).size() == 1; }));
    ASSERT_TRUE(until([&] { return checkout->payList.size() == 1 && checkout->paidAmount == 8650; }))
        << checkout->payList.size() << " rows, " << checkout->paidAmount;
    settle(300);
    EXPECT_EQ(sent(finishPostOrderPath).size(), 1);

    // The scan after the first has ended is sent.
    checkout->scanCodePay(QStringLiteral("134567890123456700"), 100, pm(1));
    ASSERT_TRUE(until([&] { return sent(payPath).size() == 2; }));
}

// Every answer of the server by pay status or error: what opens, what is recorded.
TEST_F(PayTest, ResultBranchesOfOnePayment)
{
    struct Case {
        const char *name;
        FakeReply reply;
        bool failedDialog;
        bool refresh;
        bool waitDialog;
    };
    const QList<Case> cases{
        {"absent status", paid(row(nullptr, 5000, "P1")), true, false, false},
        {"3", paid(row("3", 5000, "P1")), true, false, false},
        {"4", paid(row("4", 5000, "P1")), true, false, false},
        {"5", paid(row("5", 5000, "P1")), true, false, false},
        {"6", paid(row("6", 5000, "P1")), true, false, false},
        {"1 waiting", paid(row("1", 5000, "P1")), false, false, true},
        {"EBP001", FakeReply::envelope("EBP001", "请重试"), true, true, false},
        // The payment may have gone through: only the wait, which says it is being checked.
        {"lost", FakeReply::drop(), false, false, true},
    };
    openBill(8650);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        // Each case is a bill of its own: no payment of an earlier case is left unresolved.
        QCoro::waitFor(PendingPaymentBook::forgetOrder(QStringLiteral("B12")));
        server.clearRequests();
        server.setReply(payPath, c.reply);
        Pending<std::optional<QString>> call = start(checkout->postOrderPay(CashierType::cash, 5000, pm(0),
                                                                            QStringLiteral("R-1"), {}));
        call.wait();
        EXPECT_EQ(!dialogs(QStringLiteral("PayFailedDialog")).isEmpty(), c.failedDialog);
        if (c.failedDialog) {
            EXPECT_EQ(dialogs(QStringLiteral("PayFailedDialog")).last().arguments.value("isRefresh").toBool(), c.refresh);
        }
        EXPECT_EQ(!dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(), c.waitDialog);
        if (c.waitDialog) {
            const QVariantMap a = dialogs(QStringLiteral("AfterWaitPaymentDialog")).last().arguments;
            EXPECT_EQ(a.value("requestPayId").toString(), "R-1");
            EXPECT_EQ(a.value("busiOrderId").toString(), "B12");
        }
        EXPECT_TRUE(checkout->payList.isEmpty());
    }

    // A scan payment whose request is lost: the wait dialog is told to wait for the request, so
    // that it asks about it on its schedule.
    QCoro::waitFor(PendingPaymentBook::forgetOrder(QStringLiteral("B12")));
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
    standInScanWaitDialog();
    server.setReply(payPath, FakeReply::drop());
    (void)QCoro::waitFor(checkout->postOrderPay(CashierType::scan, 700, pm(1), QStringLiteral("R-2"), {}));
    ASSERT_TRUE(until([&] { return !scanEvents.isEmpty(); }));
    EXPECT_EQ(scanEvents.last().status, WaitScanPayDialogEvent::Status::waiting);
    ASSERT_TRUE(scanEvents.last().row);
    EXPECT_EQ(scanEvents.last().row->requestPayId, "R-2");
    EXPECT_EQ(scanEvents.last().row->amount, 700);
}

// The payment is in the settings store when its request reaches the server, with the table's
// order and name, and stays only while its answer leaves it open (a restart then asks about it).
TEST_F(PayTest, APaymentIsKeptUntilItsAnswerIsKnown)
{
    struct Case {
        const char *name;
        FakeReply reply;
        bool keptAfter;
    };
    const QList<Case> cases{
        {"paid", paid(row("2", 5000, "P1")), false},
        {"failed", paid(row("4", 5000, "P1")), false},
        {"refused", FakeReply::envelope("EBP001", "请重试"), false},
        {"waiting", paid(row("1", 5000, "P1")), true},
        {"lost", FakeReply::drop(), true},
    };
    openBill(8650);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        QCoro::waitFor(PendingPaymentBook::forgetOrder(QStringLiteral("B12")));
        checkout->payList.clear();
        std::optional<PendingPayment> keptOnArrival;
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(payPath))
                return std::nullopt;
            const QList<PendingPayment> kept = PendingPaymentBook::all();
            if (kept.size() == 1)
                keptOnArrival = kept.front();
            return c.reply;
        });
        (void)QCoro::waitFor(checkout->postOrderPay(CashierType::cash, 5000, pm(0), QStringLiteral("R-1"), {}));
        server.setResponder(nullptr);
        ASSERT_TRUE(keptOnArrival.has_value());
        EXPECT_EQ(keptOnArrival->road, PendingPayment::Road::dineIn);
        EXPECT_EQ(keptOnArrival->busiOrderId, QStringLiteral("B12"));
        EXPECT_EQ(keptOnArrival->requestPayId, QStringLiteral("R-1"));
        EXPECT_EQ(keptOnArrival->tableName, QStringLiteral("C12"));
        EXPECT_EQ(keptOnArrival->amount, 5000);
        EXPECT_EQ(PendingPaymentBook::all().size(), c.keptAfter ? 1 : 0);
    }
}

// A double tap on a tile opens one flow; a row reported twice (same payId) is recorded once; a
// finish while one is on its way is dropped; auto finish plus a settle tap give one finish.
TEST_F(PayTest, SecondTapsNeverPayOrFinishTwice)
{
    openBill(8650);
    checkout->toPay(pm(0));
    checkout->toPay(pm(0));
    ASSERT_TRUE(waitDialog(QStringLiteral("PayOrderCrashDialog")));
    settle();
    EXPECT_EQ(dialogs(QStringLiteral("PayOrderCrashDialog")).size(), 1);
    server.setReply(payPath, paid(row("2", 8650, "P1")));
    server.setReply(finishPostOrderPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    ASSERT_TRUE(answer(QStringLiteral("PayOrderCrashDialog"), qint64(8650)));
    ASSERT_TRUE(until([&] { return sent(finishPostOrderPath).size() == 1; }));
    // The settle button while the automatic finish is on its way.
    checkout->finishOrder();
    checkout->addPayList(checkout->payList.first());
    settle();
    server.releaseHeld(finishPostOrderPath);
    settle(300);
    EXPECT_EQ(sent(payPath).size(), 1);
    EXPECT_EQ(sent(finishPostOrderPath).size(), 1);
    EXPECT_EQ(checkout->payList.size(), 1);
    const CheckoutJson f = body(finishPostOrderPath);
    EXPECT_EQ(f["busiOrderId"], "B12");
    EXPECT_EQ(f["isPrintAccountTicket"], "1");
    EXPECT_EQ(f["source"], "2");
    EXPECT_EQ(cart->table(), nullptr);
}

// With auto-pay "0" a covering payment only reloads; points then the balance part skip shift and
// password; a second on-account payment is refused; the on-account keys.
TEST_F(PayTest, MethodsAndAutoPay)
{
    openBill(2050);
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
    MemberInfo member;
    member.memberId = QStringLiteral("M9");
    member.tel = QStringLiteral("13800000000");
    member.isSetPwd = QStringLiteral("1");
    member.balanceSum = 1000;
    checkout->memberInfo = member;
    server.enqueueReply(payPath, paid(row("2", 1800, "J1", "s")));
    server.enqueueReply(payPath, paid(row("2", 250, "B1", "6")));
    server.enqueueReply(listPath, FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array({row("2", 1800, "J1", "s")})}}));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array({row("2", 1800, "J1", "s"),
                                                                                                 row("2", 250, "B1", "6")})}}));
    Pending<bool> flow = start([](AfterAccountCashierLogic *c, PayTypeInfo m) -> QCoro::Task<bool> {
        co_await c->memberJifenPayRequestTask(250, m, 1800, 180);
        co_return true;
    }(checkout.get(), pm(2)));
    ASSERT_TRUE(answer(QStringLiteral("MemberPasswordDialog"), true));
    flow.wait();
    ASSERT_TRUE(until([&] { return sent(payPath).size() == 2; }));
    const CheckoutJson points = body(payPath, 0);
    EXPECT_EQ(points["amount"], 1800);
    EXPECT_EQ(points["payType"], "s");
    EXPECT_EQ(points["cashierType"], "4");
    EXPECT_EQ(points["score"], 180);
    EXPECT_EQ(points["tel"], "13800000000");
    const CheckoutJson balance = body(payPath, 1);
    EXPECT_EQ(balance["amount"], 250);
    EXPECT_EQ(balance["payType"], "6");
    // The balance part's answer is in once the bill counts it and the member's balance is less.
    ASSERT_TRUE(until([&] { return checkout->paidAmount == 2050 && checkout->memberInfo->balanceSum == 750; }))
        << checkout->paidAmount;
    EXPECT_EQ(dialogs(QStringLiteral("MemberPasswordDialog")).size(), 0) << "the balance part asks no password";
    EXPECT_EQ(checkout->paidAmount, 2050);
    EXPECT_TRUE(sent(finishPostOrderPath).isEmpty()) << "auto-pay off";
    EXPECT_EQ(checkout->memberInfo->balanceSum, 750);

    // On account.
    checkout->hasCreditPay = true;
    QCoro::waitFor(checkout->onAccountPay(pm(3)));
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("credit_creditHasPayTips")));
    checkout->hasCreditPay = false;
    onAccount.answer = AfterAccountOnAccount::Choice{300, QStringLiteral("CU1"), QStringLiteral("tok-secret")};
    server.setReply(payPath, paid(row("2", 300, "D1", "d")));
    QCoro::waitFor(checkout->onAccountPay(pm(3)));
    EXPECT_EQ(onAccount.tables, QStringList{QStringLiteral("T12")}) << "the table's customer is asked for";
    const CheckoutJson credit = body(payPath);
    EXPECT_EQ(credit["cashierType"], "7");
    EXPECT_EQ(credit["payType"], "d");
    EXPECT_EQ(credit["creditUserId"], "CU1");
    EXPECT_EQ(credit["token"], "tok-secret");
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("1")));
}

// "EBO301" asks; confirmed, the vouchers are revoked and the finish is sent again. A free order
// that leaves 0 pays zero and finishes.
TEST_F(PayTest, FinishingVoucherErrorsZeroPaymentAndFreeOrder)
{
    openBill(8650);
    server.enqueueReply(finishPostOrderPath, FakeReply::envelope("EBO301", "团购券需先撤销"));
    server.enqueueReply(finishPostOrderPath, FakeReply::envelope("00", "ok"));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirstList"),
                    FakeReply::envelope("00", "ok", {{"rows", CheckoutJson::array()}}));
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    checkout->finishOrder();
    ASSERT_TRUE(until([&] { return AppNavigator::instance().stack().last().dialog; }));
    const NavEntry ask = AppNavigator::instance().stack().last();
    EXPECT_TRUE(ask.dialog);
    AppNavigator::instance().closeDialog(ask.id, true);
    ASSERT_TRUE(until([&] { return sent(finishPostOrderPath).size() == 2; }));
    EXPECT_EQ(sent(QStringLiteral("shop/tessaryBusi/v1/revokeVerificationCouponFirst")).size(), 1);
    // The second finish succeeds: the checkout lets go of the table once its reply is in.
    EXPECT_TRUE(until([&] { return cart->table() == nullptr; }));

    // Free order.
    open();
    answerPreview(bill(8650));
    preview();
    server.clearRequests();
    answerPreview(bill(0));
    checkout->orderFree(OrderDiscount{});
    ASSERT_TRUE(until([&] { return sent(finishPostOrderPath).size() == 1; }));
    const CheckoutJson zero = body(payPath);
    EXPECT_EQ(zero["amount"], 0);
    EXPECT_EQ(zero["cashierType"], "1");
    EXPECT_EQ(zero["payType"], "1");
    EXPECT_EQ(zero["paymentNameId"], "1");
    const CheckoutJson discount = body(QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount"));
    EXPECT_EQ(discount["opType"], "1");
    EXPECT_EQ(discount["busiOrderId"], "B12");
    EXPECT_TRUE(discount["orderDiscount"].is_object());
}

// Deposits spread over the amount due in list order.
TEST(AfterAccountDeposits, TheDueAmountIsSpreadInListOrder)
{
    struct Case {
        qint64 due;
        QList<qint64> remain;
        QList<qint64> taken;
    };
    for (const Case &c : QList<Case>{{420, {300, 200}, {300, 120}},
                                     {150, {100, 100}, {100, 50}},
                                     {50, {100, 100}, {50, 0}},
                                     {0, {100, 100}, {0, 0}},
                                     {-20, {100}, {0}}}) {
        QList<TessaryDepositList> deposits;
        for (qint64 r : c.remain) {
            TessaryDepositList d;
            d.remainAmount = r;
            deposits << d;
        }
        AfterAccountCashierLogic::_deductAmounts(c.due, deposits);
        QList<qint64> taken;
        for (const TessaryDepositList &d : deposits)
            taken << d.deductedAmount.value_or(-1);
        EXPECT_EQ(taken, c.taken) << c.due;
    }
}

// The alert lists only held lines; closing it stops the payment, confirming goes on to the method's
// dialog.
TEST_F(PayTest, TheDinnerReadyAlertListsHeldLinesAndGatesThePayment)
{
    ControllerRegistry::instance().put(QStringLiteral("AfterAccountShoppingTrolleyLogic"), QString(), 4242);
    AfterAccountShoppingTrolleyLogic *registered = AfterAccountShoppingTrolleyLogic::to();
    registered->onInit({{QStringLiteral("tableKey"), QVariant::fromValue(std::make_shared<TableInfo>(checkoutTable()))}});
    checkout = std::make_unique<AfterAccountCashierLogic>();
    checkout->trolleyLogic = registered;
    answerPreview(bill(8650, CheckoutJson::array({checkoutLineJson("米饭", 200, 1, {{"waitStatus", "1"}}),
                                                  checkoutLineJson("汤", 300, 1),
                                                  checkoutLineJson("鲈鱼", 8150, 1, {{"waitStatus", "0"}})})));
    preview();
    AfterAccountShoppingTrolleyDinnerReadyAlertLogic alert;
    const QList<GoodsInfo> held = alert.waitCallGoodsList();
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held.first().skuName, "鲈鱼");
    EXPECT_EQ(alert.rows().size(), 1);

    checkout->toPay(pm(0));
    ASSERT_TRUE(answer(QStringLiteral("AfterAccountShoppingTrolleyDinnerReadyAlert")));
    settle();
    EXPECT_TRUE(dialogs(QStringLiteral("PayOrderCrashDialog")).isEmpty());
    checkout->toPay(pm(0));
    ASSERT_TRUE(answer(QStringLiteral("AfterAccountShoppingTrolleyDinnerReadyAlert"), true));
    EXPECT_TRUE(waitDialog(QStringLiteral("PayOrderCrashDialog")));
    checkout.reset();
    ControllerRegistry::instance().releaseOwner(4242);
}

// The member card and the discount entries are texts the checkout makes: a language switch on an
// open checkout redraws them in the new language.
TEST_F(PayTest, ALanguageSwitchRedrawsTheTextsOfThePayTypeColumn)
{
    openBill(8650);
    QSignalSpy redraws(checkout.get(), &AfterAccountCashierLogic::updated);
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    EXPECT_GE(redraws.size(), 1);
    EXPECT_EQ(checkout->memberLineText(), QStringLiteral("Phone:-"));
    EXPECT_EQ(checkout->discountEntries().first().toMap().value(QStringLiteral("label")).toString(),
              QStringLiteral("Bill discount"));
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
}

// No credit customer chosen (the on-account dialogs closed): nothing is paid.
TEST_F(PayTest, AnOnAccountPaymentWithoutACustomerPaysNothing)
{
    openBill(8650);
    QCoro::waitFor(checkout->onAccountPay(pm(3)));
    EXPECT_EQ(onAccount.tables, QStringList{QStringLiteral("T12")});
    EXPECT_TRUE(sent(payPath).isEmpty());
}

// The split bill's method tiles: refused while dishes are unassigned; a bill of 0 is paid with zero
// for that bill and recorded without finishing while other bills are unpaid.
TEST_F(PayTest, SplitBillTilesRefuseOrPayZero)
{
    openBill(8650);
    CommonDataManager::instance().updateAaShopPaymentList(CommonDataManager::PayTypeList{method("c1", "1", "现金")});
    AaPayProviders &split = AaPayProviders::instance();
    GoodsInfo unassigned;
    unassigned.skuName = QStringLiteral("汤");
    split.setAaPayGoodsList({unassigned, unassigned});
    checkout->aaPayMethodTapped(0);
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("aa_not_split_to_pay"), {QStringLiteral("2")}));

    split.setAaPayGoodsList({});
    BillData zero;
    zero.billId = QStringLiteral("BILL-2");
    zero.billName = QStringLiteral("2");
    zero.totalAmount = 0;
    split.setBillModelList({zero});
    split.setAaPayBillFlag(true);
    server.setReply(payPath, paid(row("2", 0, "Z1")));
    checkout->aaPayMethodTapped(0);
    ASSERT_TRUE(until([&] { return sent(payPath).size() == 1; }));
    EXPECT_EQ(body(payPath)["billId"], "BILL-2");
    EXPECT_EQ(body(payPath)["amount"], 0);
    ASSERT_TRUE(until([&] { return checkout->payList.size() == 1; }));
    settle();
    EXPECT_TRUE(sent(finishPostOrderPath).isEmpty());
    split.setAaPayBillFlag(false);
    split.setBillModelList({});
}

// Logging the member out revokes its points and balance payments, last first; without an open
// shift nothing is revoked and the answer is no; an empty list answers yes without a reload.
TEST_F(PayTest, MemberPaymentsAreRevokedLastFirstAndOnlyWithAnOpenShift)
{
    openBill(8650);
    EXPECT_TRUE(start(checkout->cancelJifenPay()).wait());
    const int previewsBefore = int(previews().size());
    const auto rowOf = [](const char *payType, const char *orderPayId, qint64 amount) {
        PayRowsInfo r;
        r.payType = QString::fromLatin1(payType);
        r.orderPayId = QString::fromLatin1(orderPayId);
        r.amount = amount;
        r.payStatus = QStringLiteral("2");
        return r;
    };
    checkout->payList = {rowOf("1", "OP-cash", 1000), rowOf("s", "OP-points", 500), rowOf("6", "OP-balance", 300)};
    checkout->paidAmount = 1800;
    EXPECT_EQ(previews().size(), previewsBefore);
    server.setReply(revokePath, FakeReply::envelope("00", "ok"));
    EXPECT_TRUE(start(checkout->cancelJifenPay()).wait());
    ASSERT_EQ(sent(revokePath).size(), 2);
    EXPECT_EQ(body(revokePath, 0)["orderPayId"], "OP-balance");
    EXPECT_EQ(body(revokePath, 1)["orderPayId"], "OP-points");
    EXPECT_GT(int(previews().size()), previewsBefore);

    // A failed revoke stops with no.
    server.setReply(revokePath, FakeReply::envelope("EBP999", "失败"));
    checkout->payList = {rowOf("6", "OP-b2", 300)};
    EXPECT_FALSE(start(checkout->cancelJifenPay()).wait());

    // The shop hands over shifts and none is open. The open-shift dialog is the shift feature's:
    // here its opening is only counted.
    int shiftDialogs = 0;
    const std::function<void()> programShiftDialog = CommonUtils::openShiftDialog();
    CommonUtils::openShiftDialog() = [&shiftDialogs] { ++shiftDialogs; };
    ShopBusiConfigDto config;
    config.handoverShiftFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    server.setReply(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus"),
                    FakeReply::envelope("00", "ok", {{"detail", false}}));
    server.clearRequests();
    EXPECT_FALSE(start(checkout->cancelJifenPay()).wait());
    EXPECT_TRUE(sent(revokePath).isEmpty());
    EXPECT_EQ(shiftDialogs, 1);
    // And a payment is not started either.
    checkout->payList.clear();
    checkout->paidAmount = 0;
    checkout->toPay(pm(0));
    settle(300);
    EXPECT_TRUE(dialogs(QStringLiteral("PayOrderCrashDialog")).isEmpty());
    UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
    CommonUtils::openShiftDialog() = programShiftDialog;
}

// The card terminal waits on the terminal itself: a pending answer opens no dine-in wait dialog
// (cash does) and hands back the payment id. A plain member balance payment asks the shift and
// the password, sends the member channel and kind and takes the amount off the member's balance;
// a refused password sends nothing.
TEST_F(PayTest, TheCardTerminalAndTheMemberBalanceFlows)
{
    openBill(8650);
    AfterAccountCashierLogic::PayOptions ems;
    ems.payType = PayType::ems;
    server.setReply(payPath, paid(row("1", 700, "E1", "g")));
    EXPECT_EQ(start(checkout->postOrderPay(CashierType::ems, 700, pm(4), QStringLiteral("R-E"), ems)).wait(),
              std::optional<QString>(QStringLiteral("O-E1")));
    EXPECT_TRUE(dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty());
    EXPECT_TRUE(checkout->payList.isEmpty());
    const CheckoutJson e = body(payPath);
    EXPECT_EQ(e["cashierType"], "8");
    EXPECT_EQ(e["payType"], "g");
    EXPECT_EQ(e["requestPayId"], "R-E");

    MemberInfo member;
    member.memberId = QStringLiteral("M7");
    member.tel = QString();
    member.countryDialCode = QStringLiteral("852");
    member.isSetPwd = QStringLiteral("1");
    member.balanceSum = 5000;
    checkout->memberInfo = member;
    // The password refused: nothing is sent.
    server.clearRequests();
    const auto payBalance = [this] {
        return start([](AfterAccountCashierLogic *c, PayTypeInfo m) -> QCoro::Task<bool> {
            co_await c->memberPayRequestTask(3000, m);
            co_return true;
        }(checkout.get(), pm(2)));
    };
    Pending<bool> refused = payBalance();
    ASSERT_TRUE(answer(QStringLiteral("MemberPasswordDialog"), false));
    refused.wait();
    EXPECT_TRUE(sent(payPath).isEmpty());
    // Confirmed: the member's id stands in for its empty phone.
    server.setReply(payPath, paid(row("2", 3000, "B7", "6")));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array({row("2", 3000, "B7", "6")})}}));
    Pending<bool> refusedWhilePending = payBalance();
    ASSERT_TRUE(answer(QStringLiteral("MemberPasswordDialog"), true));
    // The terminal's payment is still pending on the bill: no other payment goes, and the
    // terminal's payment is asked about again.
    refusedWhilePending.wait();
    EXPECT_TRUE(sent(payPath).isEmpty());
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }));
    EXPECT_TRUE(dialogs(QStringLiteral("CancelDialog")).isEmpty());
    while (!AppNavigator::instance().stack().isEmpty() && AppNavigator::instance().stack().last().dialog)
        AppNavigator::instance().pop();
    // Its outcome known, the balance goes.
    QCoro::waitFor(PendingPaymentBook::forget(QStringLiteral("R-E")));
    Pending<bool> confirmed = payBalance();
    ASSERT_TRUE(answer(QStringLiteral("MemberPasswordDialog"), true));
    confirmed.wait();
    ASSERT_EQ(sent(payPath).size(), 1);
    const CheckoutJson b = body(payPath);
    EXPECT_EQ(b["cashierType"], "4");
    EXPECT_EQ(b["payType"], "6");
    EXPECT_EQ(b["amount"], 3000);
    EXPECT_EQ(b["tel"], "M7");
    EXPECT_EQ(b["countryDialCode"], "852");
    EXPECT_TRUE(b["score"].is_null());
    EXPECT_EQ(checkout->memberInfo->balanceSum, 2000);
    EXPECT_EQ(checkout->memberBalance, 2000);
    ASSERT_TRUE(until([&] { return sent(listPath).size() == 1; }));
    EXPECT_EQ(checkout->paidAmount, 3000);
    ASSERT_TRUE(until([&] { return voices().size() >= 4; }));
    EXPECT_EQ(voices().mid(voices().size() - 4), (QStringList{"huiyuanka", "3", "ten", "yuan"}));
}

// The member method: without a member it opens the member look-up; with a member whose balance
// the server reports as 0 it offers a recharge. Neither sends a payment.
TEST_F(PayTest, TheMemberMethodLooksUpOrOffersARechargeFirst)
{
    openBill(8650);
    tapMethod(2).wait();
    // The member look-up opens for the table.
    ASSERT_TRUE(waitDialog(QStringLiteral("MemberInquiryDialog")));
    EXPECT_EQ(argumentsOfOpenDialog(QStringLiteral("MemberInquiryDialog")).value(QStringLiteral("tableId")).toString(),
              QStringLiteral("T12"));
    AppNavigator::instance().closeDialog(dialogs(QStringLiteral("MemberInquiryDialog")).last().id);
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("MemberInquiryDialog")).isEmpty(); }));

    MemberInfo member;
    member.memberId = QStringLiteral("M8");
    member.tel = QStringLiteral("13800000008");
    member.balanceSum = 900;
    checkout->memberInfo = member;
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{"memberId", "M8"}, {"tel", "13800000008"}, {"balanceSum", 0}}}}));
    Pending<bool> tap = tapMethod(2);
    ASSERT_TRUE(waitDialog(QStringLiteral("CustomAlertDialog")));
    EXPECT_EQ(checkout->memberBalance, 0);
    EXPECT_EQ(checkout->memberInfo->balanceSum, 0);
    AppNavigator::instance().closeDialog(dialogs(QStringLiteral("CustomAlertDialog")).last().id);
    tap.wait();
    EXPECT_TRUE(dialogs(QStringLiteral("MemberInquiryDialog")).isEmpty()) << "a member on the table is not looked up";
    EXPECT_TRUE(sent(payPath).isEmpty());
    EXPECT_TRUE(dialogs(QStringLiteral("MemberMemberDetailPayDialog")).isEmpty());

    // Taking the offer opens the recharge of the table's member, for the bill (not the back office).
    Pending<bool> again = tapMethod(2);
    ASSERT_TRUE(waitDialog(QStringLiteral("CustomAlertDialog")));
    ASSERT_TRUE(pressDialogButton(QStringLiteral("CustomAlertDialog"), QStringLiteral("confirm")));
    const QVariantMap recharge = argumentsOfOpenDialog(QStringLiteral("MemberRechargeDialog"));
    EXPECT_EQ(recharge.value(QStringLiteral("memberId")).toString(), QStringLiteral("M8"));
    EXPECT_EQ(recharge.value(QStringLiteral("tableId")).toString(), QStringLiteral("T12"));
    ASSERT_TRUE(recharge.contains(QStringLiteral("isBackOffice")));
    EXPECT_FALSE(recharge.value(QStringLiteral("isBackOffice")).toBool());
    EXPECT_TRUE(dialogs(QStringLiteral("CustomAlertDialog")).isEmpty());
    again.wait();
    EXPECT_TRUE(sent(payPath).isEmpty());
}

// The deposit method: the deposit bound to the order comes back with the bill; deposits of 300
// and 200 against 420 due take 300 and 120, cover the bill, and the finish carries the refund
// chosen and both deposits. A declined refund leaves the order open; with nothing due the tap is
// refused.
TEST_F(PayTest, DepositsBoundAtTheCheckoutCoverTheBillAndGoWithTheFinish)
{
    struct Bound {
        qint64 remain;
        QString busiOrderId;
    };
    QList<Bound> bound;
    std::optional<AfterAccountPayHooks::DepositRefund> refundAnswer =
        AfterAccountPayHooks::DepositRefund{QStringLiteral("2"), true};
    QList<QList<TessaryDepositList>> refundAsked;
    AfterAccountPayHooks::instance().earnestMoneyConsumption = [&bound](qint64 remain, QString busiOrderId) -> QCoro::Task<bool> {
        bound << Bound{remain, busiOrderId};
        co_return true;
    };
    AfterAccountPayHooks::instance().earnestMoneyConsumptionRefund =
        [&](QList<TessaryDepositList> deposits) -> QCoro::Task<std::optional<AfterAccountPayHooks::DepositRefund>> {
        refundAsked << deposits;
        co_return refundAnswer;
    };
    const auto withDeposits = [] {
        CheckoutJson b = bill(420, CheckoutJson::array({checkoutLineJson("茶", 420, 1)}));
        b["tessaryDepositList"] = CheckoutJson::array({{{"depositId", "D1"}, {"remainAmount", 300}},
                                                       {{"depositId", "D2"}, {"remainAmount", 200}}});
        return b;
    };
    server.setReply(finishPostOrderPath, FakeReply::envelope("00", "ok"));
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "refund chosen" : "refund declined");
        refundAnswer = accepted ? std::optional(AfterAccountPayHooks::DepositRefund{QStringLiteral("2"), true}) : std::nullopt;
        server.clearRequests();
        openBill(420, CheckoutJson::array({checkoutLineJson("茶", 420, 1)}));
        answerPreview(withDeposits());
        QCoro::waitFor(checkout->depositTap(*method("dep", "12", "定金")));
        EXPECT_EQ(gate.asked.last(), StaffPermissionType::payDeposit);
        ASSERT_FALSE(bound.isEmpty());
        EXPECT_EQ(bound.last().remain, 420);
        EXPECT_EQ(bound.last().busiOrderId, "B12");
        ASSERT_EQ(checkout->depositList.size(), 2);
        EXPECT_EQ(checkout->depositList.at(0).deductedAmount, 300);
        EXPECT_EQ(checkout->depositList.at(1).deductedAmount, 120);
        EXPECT_EQ(checkout->depositDeductAmount, 420);
        ASSERT_FALSE(refundAsked.isEmpty());
        EXPECT_EQ(refundAsked.last().size(), 2);
        if (!accepted) {
            EXPECT_TRUE(sent(finishPostOrderPath).isEmpty());
            EXPECT_NE(cart->table(), nullptr);
            continue;
        }
        ASSERT_TRUE(until([&] { return sent(finishPostOrderPath).size() == 1; }));
        const CheckoutJson f = body(finishPostOrderPath);
        EXPECT_EQ(f["depositRefundType"], "2");
        EXPECT_EQ(f["isPrintDepositRefundTicket"], "1");
        ASSERT_TRUE(f["depositList"].is_array());
        ASSERT_EQ(f["depositList"].size(), 2u);
        EXPECT_EQ(f["depositList"][0]["depositId"], "D1");
        EXPECT_EQ(f["depositList"][0]["deductedAmount"], 300);
        EXPECT_EQ(f["depositList"][1]["deductedAmount"], 120);
        EXPECT_TRUE(until([&] { return cart->table() == nullptr; }));
    }

    // The deposits already cover the bill: the tap is refused before any deposit is looked for.
    const qsizetype boundBefore = bound.size();
    openBill(420, CheckoutJson::array({checkoutLineJson("茶", 420, 1)}));
    answerPreview(withDeposits());
    preview();
    ASSERT_EQ(checkout->unpaidAmount(), 0);
    QCoro::waitFor(checkout->depositTap(*method("dep", "12", "定金")));
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("paymentSufficientToast")));
    EXPECT_EQ(bound.size(), boundBefore);
}

// "EBO302" declined: the cashier is sent to add the dishes the vouchers need, unless a voucher has
// been paid already; the dialog offers "coupon_cancel_order_tips" where "EBO301" offers
// "coupon_cancel_and_add_tips".
TEST_F(PayTest, AFinishRefusedForVouchersAndDeclinedAddsDishesOrRefuses)
{
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirstList"),
                    FakeReply::envelope("00", "ok", {{"rows", CheckoutJson::array()}}));
    struct Case {
        const char *code;
        const char *negativeKey;
        bool voucherPaid;
    };
    for (const Case &c : {Case{"EBO302", "coupon_cancel_order_tips", false}, Case{"EBO302", "coupon_cancel_order_tips", true},
                          Case{"EBO301", "coupon_cancel_and_add_tips", false}}) {
        SCOPED_TRACE(std::string(c.code) + (c.voucherPaid ? " after a voucher" : ""));
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        openBill(8650);
        if (c.voucherPaid) {
            PayRowsInfo voucher;
            voucher.couponType = QStringLiteral("9");
            voucher.payStatus = QStringLiteral("2");
            checkout->payList = {voucher};
        }
        server.setReply(finishPostOrderPath, FakeReply::envelope(c.code, "请先加菜"));
        checkout->finishOrder();
        ASSERT_TRUE(waitDialog(QStringLiteral("CancelDialog")));
        const NavEntry ask = dialogs(QStringLiteral("CancelDialog")).last();
        auto *actions = qobject_cast<DialogActions *>(ask.arguments.value(QStringLiteral("actions")).value<QObject *>());
        ASSERT_TRUE(actions);
        EXPECT_EQ(actions->texts().value(QStringLiteral("negative")).toString(), Messages::text(QString::fromLatin1(c.negativeKey)));
        EXPECT_EQ(actions->texts().value(QStringLiteral("message")).toString(), QStringLiteral("请先加菜"));
        ASSERT_TRUE(actions->trigger(QStringLiteral("cancel")));
        if (c.voucherPaid) {
            ASSERT_TRUE(until([&] {
                return !toasts.messages().isEmpty()
                    && toasts.messages().last() == Messages::text(QStringLiteral("paymentOrderCannotAddDishesToast"));
            }));
            EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/notFound"));
            continue;
        }
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        const QVariantMap args = AppNavigator::instance().arguments();
        EXPECT_TRUE(args.value(QStringLiteral("addMealKey")).toBool());
        EXPECT_EQ(args.value(QStringLiteral("goodsAmountKey")).toLongLong(), 8650);
        EXPECT_EQ(args.value(QStringLiteral("oldGoodsListKey")).value<QList<GoodsInfo>>().size(), 1);
        EXPECT_EQ(sent(QStringLiteral("shop/tessaryBusi/v1/revokeVerificationCouponFirst")).size(), 0);
    }
}

// One request id reported paid by the reply and then by the poll is recorded once; a payment code
// scanned while one is on its way sends nothing.
TEST_F(PayTest, OnePaymentReportedByReplyAndPollOrScannedTwiceIsRecordedOnce)
{
    openBill(8650);
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
    standInScanWaitDialog();
    LogCapture log;
    server.setReply(payPath, FakeReply::held(paid(row("2", 3000, "S1", "3"))));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array({row("2", 3000, "S1", "3")})}}));
    checkout->handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    ASSERT_TRUE(until([&] { return sent(payPath).size() == 1; }));
    checkout->handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    checkout->scanCodePay(QStringLiteral("134567890123456789"), 3000, pm(1));
    // Both are dropped while the first is on its way.
    ASSERT_TRUE(until([&] { return log.matching(QStringLiteral("正餐扫码支付在途，忽略本次发起")).size() == 2; }));
    server.releaseHeld(payPath);
    ASSERT_TRUE(until([&] { return checkout->payList.size() == 1; }));
    const QString requestPayId = QString::fromStdString(body(payPath)["requestPayId"].get<std::string>());
    EXPECT_EQ(AfterAccountCashierLogic::_lastPaidRequestPayId, requestPayId);
    // The poll of the same request reports it paid as well.
    PayRowsInfo polled;
    polled.requestPayId = requestPayId;
    polled.payId = QStringLiteral("S1-poll");
    polled.amount = 3000;
    checkout->_dealPayResult(polled, QStringLiteral("2"));
    ASSERT_TRUE(until([&] { return !AfterAccountCashierLogic::_isScanPaying && sent(listPath).size() >= 1; }));
    EXPECT_EQ(sent(payPath).size(), 1);
    EXPECT_EQ(checkout->payList.size(), 1);
    EXPECT_EQ(checkout->paidAmount, 3000);
    // The customer's payment code reaches no log line whole.
    ASSERT_FALSE(log.lines().isEmpty());
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("134567890123456789"))) << line.toStdString();
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("1")));
}

// A free order the server prices above 0 only reads the bill again: nothing is paid or finished.
TEST_F(PayTest, AFreeOrderThatLeavesARemainderOnlyReadsTheBill)
{
    openBill(8650);
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    answerPreview(bill(500));
    const int previewsBefore = int(previews().size());
    QCoro::waitFor(checkout->orderFreeTask(OrderDiscount{}));
    EXPECT_EQ(int(previews().size()), previewsBefore + 1);
    EXPECT_EQ(checkout->totalAmount, 500);
    EXPECT_TRUE(sent(payPath).isEmpty());
    EXPECT_TRUE(sent(finishPostOrderPath).isEmpty());
}

// The price display shows what is left of the total (deposits not taken off) and nothing new once
// the payments exceed it; revoking the member's payments from a list without any reads the bill
// once and revokes nothing.
TEST_F(PayTest, ThePriceDisplayAndAMemberRevokeWithoutMemberPayments)
{
    openBill(8650);
    struct Case {
        qint64 paid;
        qint64 deposits;
        std::optional<QString> shown;
    };
    for (const Case &c : {Case{5000, 0, QStringLiteral("36.50")}, Case{5000, 1000, QStringLiteral("36.50")},
                          Case{8650, 0, QStringLiteral("0.00")}, Case{8700, 0, std::nullopt}}) {
        SCOPED_TRACE(c.paid);
        display.clear();
        checkout->paidAmount = c.paid;
        checkout->depositDeductAmount = c.deposits;
        checkout->remainMoneyShowToDigitalDisplay();
        EXPECT_EQ(display.isEmpty() ? std::nullopt : std::optional<QString>(display.last()), c.shown);
    }
    checkout->depositDeductAmount = 0;

    PayRowsInfo cash;
    cash.payType = QStringLiteral("1");
    cash.orderPayId = QStringLiteral("OP-cash");
    cash.amount = 1000;
    cash.payStatus = QStringLiteral("2");
    checkout->payList = {cash};
    checkout->paidAmount = 1000;
    const int previewsBefore = int(previews().size());
    EXPECT_TRUE(start(checkout->cancelJifenPay()).wait());
    EXPECT_EQ(int(previews().size()), previewsBefore + 1);
    EXPECT_TRUE(sent(revokePath).isEmpty());
    EXPECT_EQ(checkout->payList.size(), 1);
}

} // namespace after_account_pay_test
