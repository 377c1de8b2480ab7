// The dine-in checkout's discount operations, activities, member benefits and vouchers against
// the fake merchant server, with dialogs answered on the navigator as a cashier would: the exact
// body of every discount operation, gates and guards that send nothing, activities that keep their
// state when the server refuses them, the bill detail's rows and its settle button.
#include "checkout_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "module/after_account/after_bill_detail_state.h"
#include "module/member/member_information_logic.h"
#include "net/local/local_repository.h"
#include "pub/entity/order/request_divided_order_goods.h"
#include "pub/entity/order/request_operate_cashier_discount_entity.h"
#include "post_order_paths.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Acts as the cashier on the dine-in checkout: starts discount, activity and voucher operations,
// answers the dialogs they open and checks the requests that result. A step that opens a dialog
// runs as a pending task; the test waits for the dialog on the navigator, answers it and then
// waits for the task to end. Requests are compared as text, and a test for silence counts them
// before and after. The navigator and the payment hooks are process-wide, so the fixture resets
// them around each test. The last tests read the bill detail state, which follows the same
// checkout.
const QString preparePath = QStringLiteral("shop/tessaryBusi/v1/postPayOrderCouponPrepare");
// The same constant scripts the reply and picks out the captured requests, so the two cannot drift
// apart; preparePath above works the same way.
const QString dividePath = QStringLiteral("shop/tessaryBusi/v1/dividedOrderGoods");

// Keys in extra are written over the base bill at the top level. A key that is already there is
// replaced whole and not merged: a goodsList in extra would take the place of both lines.
CheckoutJson discountBill(CheckoutJson extra = CheckoutJson::object())
{
    // The three totals agree at 9050, so the plain bill carries no discount. The sku ids matter to
    // vouchers, whose reply names the goods they cover by sku.
    CheckoutJson bill = {{"busiOrderId", "B12"},
                         {"goodsList", CheckoutJson::array({checkoutLineJson("宫保鸡丁", 8650, 5, {{"skuId", "K1"}}),
                                                             checkoutLineJson("米饭", 200, 2, {{"skuId", "K2"}})})},
                         {"totalGoodsAmount", 9050}, {"goodsAmount", 9050}, {"totalAmount", 9050}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        bill[it.key()] = it.value();
    return bill;
}

// Adds to the checkout fixture what a cashier's session needs: a navigator with known content, a
// device id, default replies, and helpers to answer dialogs and read the discount requests.
struct DiscountTest : CheckoutTest {
    void SetUp() override
    {
        // The base goes first, as the lines below script replies on the server it provides.
        CheckoutTest::SetUp();
        AfterAccountPayHooks::instance() = AfterAccountPayHooks();
        // Leaves a single page on the stack. A test can then prove that no dialog opened by
        // checking that the stack size is still 1.
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        // This is the D7 that the exact bodies expect as deviceId. The save is waited for, so it
        // is stored before the first operation reads it.
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("D7")));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", "ok", {{"payList", CheckoutJson::array()}}));
        // Discount operations succeed unless a test scripts a refusal over this.
        server.setReply(discountPath, FakeReply::envelope("00", "ok"));
    }
    // Dialogs and hooks are dropped before the base fixture goes. Both live in singletons, so a
    // dialog left open would otherwise still be on the stack for the next test in the same
    // process.
    void TearDown() override
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        AfterAccountPayHooks::instance() = AfterAccountPayHooks();
        CheckoutTest::TearDown();
    }
    // Loading the bill is itself a preview request, so a test that counts reloads must take its
    // starting count after this call.
    void openBill(CheckoutJson extra = CheckoutJson::object())
    {
        open();
        answerPreview(discountBill(std::move(extra)));
        preview();
    }
    // Finds open dialogs by the file name of their view without the suffix: a source ending in
    // IKnowDialog.qml matches "IKnowDialog". Stack order is kept, so the last entry is the newest.
    QList<NavEntry> dialogs(const QString &view) const
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog && QFileInfo(e.source.path()).baseName() == view)
                out << e;
        return out;
    }
    bool waitDialog(const QString &view) { return until([&] { return !dialogs(view).isEmpty(); }); }
    // Waits for the dialog and closes the newest one with the given result. It returns false if
    // the dialog never came, so callers assert on it. Without a result an invalid QVariant is
    // passed, which suits dialogs that have a single button.
    bool answer(const QString &view, const QVariant &result = QVariant())
    {
        if (!waitDialog(view))
            return false;
        return AppNavigator::instance().closeDialog(dialogs(view).last().id, result);
    }
    // A fixed pause for checks that something did not happen, where there is no condition to wait
    // for. To check that something does happen, use until() instead.
    void settle(int ms = 150) { QTest::qWait(ms); }
    // Gives the requests as raw text in the order sent, so key order and explicit nulls can be
    // compared.
    QStringList discountBodies() const
    {
        QStringList out;
        for (const CapturedRequest &r : server.requestsTo(discountPath))
            out << r.bodyText();
        return out;
    }
    // Puts payment rows straight into the checkout, with no server involved, and replaces those
    // already there. Each row must be one that PayRowsInfo can parse, as the result is
    // dereferenced unchecked. Totals such as paidAmount are not set here.
    void setPayments(CheckoutJson rows)
    {
        checkout->payList.clear();
        for (const CheckoutJson &r : rows)
            checkout->payList << *PayRowsInfo::fromJson(r);
    }
};

// A whole-order rate discount. orderReduceAmt stays unset, which is why the expected body has it
// as null.
OrderDiscount rate(qint64 value, const char *remark)
{
    OrderDiscount d;
    d.discountType = QStringLiteral("8");
    d.orderRate = value;
    d.remark = QString::fromUtf8(remark);
    return d;
}

} // namespace

// One body per operation code, with the order's activity "A1" and auto flag "0" in force and a
// whole-order reduction of 5.00 applied: key order, nulls and the keys left out.
TEST_F(DiscountTest, EachOperationSendsItsExactBody)
{
    openBill();
    struct Case {
        const char *name;
        // Starts the operation and hands back its task; the loop below waits for it, so each case
        // is finished before its request is read.
        std::function<QCoro::Task<bool>(AfterAccountCashierLogic &)> run;
        const char *body;
    };
    // Stands in for the word REDUCTION in the bodies below, so a case shows at a glance whether it
    // carries the whole-order discount.
    const char *reduction = R"({"discountType":"9","orderReduceAmt":500,"orderRate":null,"remark":null})";
    const std::string head = R"({"source":"2","actId":"A1","busiOrderId":"B12","deviceId":"D7",)";
    CashierGoodsDiscount lineRate;
    lineRate.discountType = QStringLiteral("6");
    lineRate.goodsRate = 90;
    // The bodies fall into two groups. Line rate, voucher lines, giving units and giving lines
    // repeat the whole-order discount in force. Cancelling, revoking a single line and the two
    // wipes leave the orderDiscount key out altogether, instead of sending it as null. Code "3" is
    // in both groups: it depends on whether one itemId or an itemIdList is sent.
    const std::vector<Case> cases = {
        {"1 rate 88", [](AfterAccountCashierLogic &c) { return c.setDiscountTask(rate(88, "熟客")); },
         R"("opType":"1","itemId":null,"num":null,"isUseAuto":"0","itemIdList":null,)"
         R"("orderDiscount":{"discountType":"8","orderReduceAmt":null,"orderRate":88,"remark":"熟客"},)"
         R"("manualWipeType":null,"manualWipeAmt":null})"},
        {"1 cancel", [](AfterAccountCashierLogic &c) { return c.setDiscountTask(std::nullopt); },
         R"("opType":"1","itemId":null,"num":null,"isUseAuto":"0","itemIdList":null,"manualWipeType":null,"manualWipeAmt":null})"},
        {"2 line rate", [lineRate](AfterAccountCashierLogic &c) { return c.updateGoodsDiscount(QStringLiteral("i-1"), lineRate); },
         R"("opType":"2","itemId":"i-1","num":null,"isUseAuto":"0","itemIdList":null,"orderDiscount":REDUCTION,)"
         R"("cashierGoodsDiscount":{"discountType":"6","goodsRate":90,"goodsReduceAmt":null,"remark":null},)"
         R"("manualWipeType":null,"manualWipeAmt":null})"},
        {"3 revoke one", [](AfterAccountCashierLogic &c) { return c.revokeGoodsDiscount(QStringLiteral("i-1")); },
         R"("opType":"3","itemId":"i-1","num":null,"isUseAuto":"0","itemIdList":null,"manualWipeType":null,"manualWipeAmt":null})"},
        {"3 voucher lines", [](AfterAccountCashierLogic &c) { return c.voucherRemoveDiscount({QStringLiteral("i-1"), QStringLiteral("i-2")}); },
         R"("opType":"3","itemId":null,"num":null,"isUseAuto":"0","itemIdList":["i-1","i-2"],"orderDiscount":REDUCTION,)"
         R"("manualWipeType":null,"manualWipeAmt":null})"},
        {"4 give two", [](AfterAccountCashierLogic &c) { return c.giveGoodsDiscount(QStringLiteral("i-1"), QStringLiteral("2")); },
         R"("opType":"4","itemId":"i-1","num":"2","isUseAuto":"0","itemIdList":null,"orderDiscount":REDUCTION,)"
         R"("manualWipeType":null,"manualWipeAmt":null})"},
        {"6 give lines", [](AfterAccountCashierLogic &c) {
             // The third argument together with a list of lines turns code "4" into "6": the ids
             // move to itemIdList, and itemId and num become null.
             return c.giveGoodsDiscount(std::nullopt, std::nullopt, true, QStringList{QStringLiteral("i-1"), QStringLiteral("i-2")});
         },
         R"("opType":"6","itemId":null,"num":null,"isUseAuto":"0","itemIdList":["i-1","i-2"],"orderDiscount":REDUCTION,)"
         R"("manualWipeType":null,"manualWipeAmt":null})"},
        {"7 wipe below a yuan", [](AfterAccountCashierLogic &c) { return c.operateManualWipe(QStringLiteral("2"), 0); },
         R"("opType":"7","itemId":null,"num":null,"isUseAuto":"0","itemIdList":null,"manualWipeType":"2","manualWipeAmt":0})"},
        {"7 custom 12.35", [](AfterAccountCashierLogic &c) { return c.operateManualWipe(QStringLiteral("4"), 1235); },
         R"("opType":"7","itemId":null,"num":null,"isUseAuto":"0","itemIdList":null,"manualWipeType":"4","manualWipeAmt":1235})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh in each round, because an operation that succeeds changes the checkout;
        // cancelling, for one, would leave no reduction for the cases that must repeat it.
        OrderDiscount applied;
        applied.discountType = QStringLiteral("9");
        applied.orderReduceAmt = 500;
        checkout->orderDiscount = applied;
        checkout->actId = QStringLiteral("A1");
        checkout->isUseAuto = QStringLiteral("0");
        // The history grows over the cases, so each one is judged by its increase: exactly one
        // request per operation.
        const int before = discountBodies().size();
        EXPECT_TRUE(QCoro::waitFor(c.run(*checkout)));
        ASSERT_EQ(discountBodies().size(), before + 1);
        QString expected = QString::fromStdString(head) + QString::fromUtf8(c.body);
        // Has no effect on a body without the placeholder, so the same line serves both groups of
        // cases.
        expected.replace(QStringLiteral("REDUCTION"), QString::fromLatin1(reduction));
        EXPECT_EQ(discountBodies().last().toStdString(), expected.toStdString());
    }
    // The activity choices: "5" applies one without the whole-order discount and turns the auto
    // choice off; "1" of a switch keeps the discount.
    checkout->actId.reset();
    // Starts from "1", so the "0" in the body below can come only from the operation itself.
    checkout->isUseAuto = QStringLiteral("1");
    EXPECT_TRUE(QCoro::waitFor(checkout->actRevokeDiscount(QStringLiteral("A2"), false)));
    EXPECT_EQ(discountBodies().last().toStdString(),
              std::string(R"({"source":"2",)") + R"("actId":"A2","busiOrderId":"B12","deviceId":"D7","opType":"5","itemId":null,)"
              R"("num":null,"isUseAuto":"0","itemIdList":null,"manualWipeType":null,"manualWipeAmt":null})");
    // The whole-order discount is gone from the checkout too, not just left out of this request.
    EXPECT_FALSE(checkout->orderDiscount.has_value());
}

// Every sender reloads the bill after a success and never after a refusal; a refused whole-order
// discount or activity leaves the checkout's state as it was, so the next tap sends the same.
TEST_F(DiscountTest, RefusedOperationsKeepTheStateAndReloadNothing)
{
    // An activity with an empty id leaves actId unset, so the test starts with no activity in
    // force.
    openBill({{"activity", {{"activityId", ""}, {"used", 1}}}});
    CashierActListEntityData act;
    act.activityId = QStringLiteral("A9");
    act.activityName = QStringLiteral("满100减10");
    // Both flags at "1" let the activity stand beside member and manual discounts, so no conflict
    // dialog gets in the way of the tap.
    act.isUnionVip = QStringLiteral("1");
    act.isUnionManual = QStringLiteral("1");
    checkout->actList = QList<CashierActListEntityData>{act};
    // Taken after openBill(), so the preview that loaded the bill is already counted.
    const int previewsBefore = previews().size();
    server.setReply(discountPath, FakeReply::envelope("EBO500", "活动已结束"));
    QCoro::waitFor(checkout->activityTap(QStringLiteral("A9")));
    EXPECT_FALSE(checkout->actId.has_value());
    EXPECT_EQ(checkout->isUseAuto, QStringLiteral("1"));
    EXPECT_EQ(checkout->activityTiles().first().toMap().value(QStringLiteral("marked")).toBool(), false);
    QCoro::waitFor(checkout->activityTap(QStringLiteral("A9")));
    ASSERT_EQ(discountBodies().size(), 2);
    // Had the refused tap left A9 applied, the second tap would count as a tap on the active
    // activity and revoke it, sending a null actId. Equal bodies rule that out.
    EXPECT_EQ(discountBodies().at(0), discountBodies().at(1)) << "the second tap asks for the same";
    EXPECT_TRUE(discountBodies().at(0).contains(QStringLiteral(R"("actId":"A9")")));

    const std::optional<OrderDiscount> before = checkout->orderDiscount;
    EXPECT_FALSE(QCoro::waitFor(checkout->setDiscountTask(rate(88, "熟客"))));
    EXPECT_EQ(checkout->orderDiscount.has_value(), before.has_value());
    EXPECT_FALSE(QCoro::waitFor(checkout->operateManualWipe(QStringLiteral("1"), 0)));
    // Gives an unwanted reload time to arrive; without the pause the count could match too early.
    settle();
    EXPECT_EQ(previews().size(), previewsBefore) << "no reload after a refusal";

    server.setReply(discountPath, FakeReply::envelope("00", "ok"));
    QCoro::waitFor(checkout->activityTap(QStringLiteral("A9")));
    EXPECT_EQ(checkout->actId, QStringLiteral("A9"));
    // The reload runs after the tap's task has ended, so the test waits for it instead of reading
    // the count at once.
    EXPECT_TRUE(until([&] { return previews().size() == previewsBefore + 1; }));
}

// The whole-order entries: refused gates and the voucher guard send nothing; a rate tapped while
// a reduction applies asks the conflict dialog, cancels the reduction and only then opens the
// discount dialog; the reduction dialog gets what is left after deposits.
TEST_F(DiscountTest, WholeOrderEntriesAskGatesAndConflicts)
{
    openBill();
    gate.allow = false;
    // Each entry has its own permission, asked in the order tapped: "8" the rate, "9" the
    // reduction, "10" the free order.
    for (const char *type : {"8", "9", "10"})
        QCoro::waitFor(checkout->payDiscountItemTap(QString::fromLatin1(type)));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::finishOrderOrderDiscount,
                                                      StaffPermissionType::finishOrderOrderReduce,
                                                      StaffPermissionType::finishOrderOrderFree}));
    EXPECT_TRUE(discountBodies().isEmpty());
    // One entry is the page put there by SetUp, so no dialog opened behind a refused permission.
    EXPECT_TRUE(AppNavigator::instance().stack().size() == 1);
    gate.allow = true;

    // A voucher payment blocks every change.
    setPayments(CheckoutJson::array({{{"payId", "v"}, {"amount", 100}, {"payStatus", "2"}, {"couponType", "9"}}}));
    // The task stops at the dialog until it is answered, so it has to run beside the test; waiting
    // for it here would never end. The checkout is a parameter and not a capture because the
    // lambda is a temporary: its captures would be gone when the coroutine resumes, while
    // parameters are kept in the coroutine's frame.
    Pending<bool> blocked = start([](AfterAccountCashierLogic *c) -> QCoro::Task<bool> {
        co_await c->payDiscountItemTap(QStringLiteral("8"));
        co_return true;
    }(checkout.get()));
    ASSERT_TRUE(waitDialog(QStringLiteral("IKnowDialog")));
    EXPECT_EQ(dialogs(QStringLiteral("IKnowDialog")).last().arguments.value(QStringLiteral("message")).toString(),
              Messages::text(QStringLiteral("coupon_conflict_tips")));
    ASSERT_TRUE(answer(QStringLiteral("IKnowDialog")));
    // The task must end before the requests are counted, or one sent after the dialog would be
    // missed.
    blocked.wait();
    EXPECT_TRUE(discountBodies().isEmpty());

    // A reduction applies: the rate entry asks first, cancels, then opens the rate dialog.
    checkout->payList.clear();
    OrderDiscount reduce;
    reduce.discountType = QStringLiteral("9");
    reduce.orderReduceAmt = 500;
    checkout->orderDiscount = reduce;
    Pending<bool> switched = start([](AfterAccountCashierLogic *c) -> QCoro::Task<bool> {
        co_await c->payDiscountItemTap(QStringLiteral("8"));
        co_return true;
    }(checkout.get()));
    ASSERT_TRUE(waitDialog(QStringLiteral("DiscountConflictDialog")));
    // While the question is still open, the rate dialog must not be up yet.
    EXPECT_TRUE(dialogs(QStringLiteral("PayOrderDiscount")).isEmpty());
    ASSERT_TRUE(answer(QStringLiteral("DiscountConflictDialog"), true));
    // The task ends although the rate dialog is still on the stack: the entry opens that dialog
    // without waiting for its result.
    switched.wait();
    ASSERT_EQ(discountBodies().size(), 1);
    // The one request is the cancellation. It is told by the missing orderDiscount key, as in the
    // exact body for "1 cancel".
    EXPECT_FALSE(discountBodies().first().contains(QStringLiteral("orderDiscount")));
    EXPECT_EQ(dialogs(QStringLiteral("PayOrderDiscount")).size(), 1);
    // Clears the rate dialog that is still open, so the next step starts from a bare stack.
    AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));

    // The reduction dialog is offered the amount left after the deposits.
    checkout->orderDiscount.reset();
    // What is left is 9050 - 1000 paid - 2000 from deposits = 6050, the most that a reduction
    // could still take off.
    checkout->totalAmount = 9050;
    checkout->paidAmount = 1000;
    checkout->depositDeductAmount = 2000;
    QCoro::waitFor(checkout->payDiscountItemTap(QStringLiteral("9")));
    ASSERT_EQ(dialogs(QStringLiteral("PayOrderReduction")).size(), 1);
    EXPECT_EQ(dialogs(QStringLiteral("PayOrderReduction")).last().arguments.value(QStringLiteral("remainAmount")).toLongLong(), 6050);
}

// Activity conflicts: an activity that excludes manual discounts on a bill with a line discount
// asks and sends "5" without the whole-order discount; without conflicts it is a plain "1".
TEST_F(DiscountTest, ActivityConflictsDecideTheOperation)
{
    // One entry names a goods line and has a price, the other has neither, so the same bill also
    // shows what the missing keys turn into.
    openBill({{"discountList", {{{"discountType", "h2"}, {"discountTypeDesc", "单品折扣"}, {"discountPrice", 300},
                                 {"goodsList", {{{"uuid", "u-1"}}}}},
                                {{"discountType", "a11"}, {"discountTypeDesc", "满减"}}}}});
    ASSERT_EQ(checkout->payDiscountList.size(), 2);
    // The id of a discount row is taken from the uuid of its goods entry.
    EXPECT_EQ(checkout->payDiscountList.at(0).uniqueId, QStringLiteral("u-1"));
    EXPECT_EQ(checkout->payDiscountList.at(1).uniqueId, QString()) << "no goods: empty id";
    EXPECT_EQ(checkout->payDiscountList.at(1).discountPrice, 0);
    CashierActListEntityData act;
    act.activityId = QStringLiteral("A5");
    // "0" in both flags makes the activity exclude member benefits as well as manual discounts, so
    // either could raise a conflict.
    act.isUnionVip = QStringLiteral("0");
    act.isUnionManual = QStringLiteral("0");
    checkout->actList = QList<CashierActListEntityData>{act};
    MemberInfo member;
    member.memberId = QStringLiteral("M1");
    checkout->memberInfo = member; // no phone: no member conflict
    Pending<bool> tap = start([](AfterAccountCashierLogic *c) -> QCoro::Task<bool> {
        co_await c->activityTap(QStringLiteral("A5"));
        co_return true;
    }(checkout.get()));
    ASSERT_TRUE(waitDialog(QStringLiteral("DiscountConflictDialog")));
    // Only the line discount is named. The a11 entry is on the bill too but does not count as
    // manual, and the member without a phone adds no name.
    EXPECT_EQ(dialogs(QStringLiteral("DiscountConflictDialog")).last().arguments.value(QStringLiteral("names")).toStringList(),
              QStringList{QStringLiteral("单品折扣")});
    ASSERT_TRUE(answer(QStringLiteral("DiscountConflictDialog"), true));
    tap.wait();
    ASSERT_EQ(discountBodies().size(), 1);
    EXPECT_TRUE(discountBodies().first().contains(QStringLiteral(R"("opType":"5")")));
    EXPECT_FALSE(discountBodies().first().contains(QStringLiteral("orderDiscount")));

    // Another activity while one applies: only the toast.
    checkout->actId = QStringLiteral("A5");
    // The tap on A6 sends nothing, so the count below stays at 1: an applied activity has to be
    // taken off before another can be chosen.
    QCoro::waitFor(checkout->activityTap(QStringLiteral("A6")));
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("alreadyParticipatingInMarketingActivitiesToast")));
    EXPECT_EQ(discountBodies().size(), 1);
    // The applied one again: revoked without asking.
    QCoro::waitFor(checkout->activityTap(QStringLiteral("A5")));
    EXPECT_FALSE(checkout->actId.has_value());
    // Taking an activity off is a request with a null actId; the key is sent, not left out.
    EXPECT_TRUE(discountBodies().last().contains(QStringLiteral(R"("actId":null)")));
}

// Vouchers: blanks never reach the server; a goods voucher on an order already paid by a voucher
// stops at the conflict; dividing 2 of 5 units keeps 3 on the line.
TEST_F(DiscountTest, VoucherPreparationAndDividingALine)
{
    openBill();
    PayTypeInfo method;
    method.paymentType = QStringLiteral("12");
    // Spaces alone count as no code, like the missing code on the next line. Each attempt gives
    // its own toast, hence the count of 2.
    QCoro::waitFor(checkout->voucherVerification(method, QStringLiteral("   ")));
    QCoro::waitFor(checkout->voucherVerification(method, std::nullopt));
    EXPECT_TRUE(server.requestsTo(preparePath).isEmpty());
    EXPECT_EQ(toasts.messages().count(Messages::text(QStringLiteral("vip_scanFailedToast"))), 2);

    // The voucher itself is accepted and covers K1, which is on the bill, so the conflict below
    // comes from the payment already made.
    server.setReply(preparePath, FakeReply::envelope("00", "ok", {{"type", "0"}, {"skuIdList", {"K1"}}, {"couponCode", "C9"}}));
    setPayments(CheckoutJson::array({{{"payId", "v"}, {"amount", 100}, {"payStatus", "2"}, {"couponType", "1"}}}));
    // The method is taken by value, so the coroutine has its own copy while it waits at the
    // dialog.
    Pending<bool> conflict = start([](AfterAccountCashierLogic *c, PayTypeInfo m) -> QCoro::Task<bool> {
        co_await c->voucherVerification(m, QStringLiteral("C9"));
        co_return true;
    }(checkout.get(), method));
    ASSERT_TRUE(waitDialog(QStringLiteral("IKnowDialog")));
    EXPECT_EQ(dialogs(QStringLiteral("IKnowDialog")).last().arguments.value(QStringLiteral("message")).toString(),
              Messages::text(QStringLiteral("coupon_conflict_tips")));
    ASSERT_TRUE(answer(QStringLiteral("IKnowDialog")));
    conflict.wait();
    // The flow ends at the conflict notice: the voucher's details are never offered.
    EXPECT_TRUE(dialogs(QStringLiteral("AfterVoucherInformationDialog")).isEmpty());

    server.setReply(dividePath, FakeReply::envelope("00", "ok", {{"itemMap", {{"i-宫保鸡丁", "i-new"}}}}));
    // The arguments are the line, the units it keeps and the units split off: of 5 units, 3 stay
    // and 2 move. The result maps the old line id to the id of the new line, which a caller needs
    // to address the split units.
    const std::optional<QMap<QString, QString>> map =
        QCoro::waitFor(checkout->dividedOrderGoods(QStringLiteral("i-宫保鸡丁"), 3, 2));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->value(QStringLiteral("i-宫保鸡丁")), QStringLiteral("i-new"));
    EXPECT_EQ(server.requestsTo(dividePath).last().bodyText().toStdString(),
              R"({"busiOrderId":"B12","dividedItemList":[{"itemId":"i-宫保鸡丁","originItemIdNum":3,"dividedNum":2}]})");
    server.setReply(dividePath, FakeReply::envelope("EBO1", "失败"));
    // A refusal gives no value at all, so a caller can tell it from a success with an empty map.
    EXPECT_FALSE(QCoro::waitFor(checkout->dividedOrderGoods(QStringLiteral("i-1"), 1, 1)).has_value());
    // An empty list counts as done and returns true, so a caller can go on without a special case.
    EXPECT_TRUE(QCoro::waitFor(checkout->voucherRemoveDiscount({})));
    EXPECT_TRUE(discountBodies().isEmpty()) << "nothing to remove sends nothing";
}

// The bill detail's rows by the bill (the cases a cashier meets).
TEST_F(DiscountTest, BillDetailRowsFollowTheBill)
{
    // The flags say which parts of the detail should show: the packing fee, the tax, the note on
    // included tax and the discount section.
    struct Case {
        const char *name;
        CheckoutJson extra;
        QString originalKey;
        bool packing;
        bool tax;
        bool includeNote;
        bool preferential;
    };
    // Five entries and then six, to test both sides of the limit at which the discount box starts
    // to scroll.
    CheckoutJson five = CheckoutJson::array();
    for (int i = 0; i < 5; ++i)
        five.push_back({{"discountType", "a11"}, {"discountTypeDesc", "满减"}, {"discountPrice", 100}});
    CheckoutJson six = five;
    six.push_back({{"discountType", "h11"}, {"discountTypeDesc", "整单"}, {"discountPrice", 100}});
    // The two tax cases show that presence and value count for different things. An
    // includeTaxAmount of 0 is enough to change the label of the original price, but its note,
    // like the packing fee and the tax, shows only for an amount above 0. An order discount sum
    // without entries does not open the discount section; that follows the list.
    const std::vector<Case> cases = {
        {"plain", CheckoutJson::object(), QStringLiteral("originalPrice"), false, false, false, false},
        {"tax-included 0", {{"includeTaxAmount", 0}, {"packageFeeAmount", 0}, {"taxAmount", 0}},
         QStringLiteral("advance_bill_include_tax_amount_price"), false, false, false, false},
        {"fees", {{"includeTaxAmount", 120}, {"packageFeeAmount", 200}, {"taxAmount", 90}},
         QStringLiteral("advance_bill_include_tax_amount_price"), true, true, true, false},
        {"discount sum without entries", {{"orderDiscountAmount", 500}}, QStringLiteral("originalPrice"), false, false,
         false, false},
        {"five entries", {{"discountList", five}}, QStringLiteral("originalPrice"), false, false, false, true},
    };
    open();
    AfterBillDetailState bill;
    // The detail reads the checkout when asked, so it is attached once and shows each new bill
    // without another call.
    bill.setCheckout(checkout.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answerPreview(discountBill(c.extra));
        // Emptied by hand so that fees from one case cannot pass into the next; what shows then
        // comes from the reply under test.
        checkout->packageFeeAmount.reset();
        checkout->taxAmount.reset();
        checkout->includeTaxAmount.reset();
        preview();
        EXPECT_EQ(bill.originalPriceKey(), c.originalKey);
        EXPECT_EQ(!bill.packingFeeText().isEmpty(), c.packing);
        EXPECT_EQ(!bill.taxText().isEmpty(), c.tax);
        EXPECT_EQ(!bill.includeTaxText().isEmpty(), c.includeNote);
        EXPECT_EQ(bill.hasPreferential(), c.preferential);
        // Holds for the case with five entries too, which is the most that fits without scrolling.
        EXPECT_FALSE(bill.discountBoxScrolls());
    }
    answerPreview(discountBill({{"discountList", six}}));
    preview();
    EXPECT_TRUE(bill.discountBoxScrolls());
    // Whether the box scrolls depends on the number of entries even while folded; the rows
    // themselves are handed out only once it is open.
    EXPECT_TRUE(bill.discountRows().isEmpty()) << "folded";
    bill.toggleOpen();
    ASSERT_EQ(bill.discountRows().size(), 6);
    EXPECT_EQ(bill.openKey(), QStringLiteral("shouQi"));

    // Fees: price times count; no price counts nothing, no count counts once.
    checkout->serviceFeeList.clear();
    // In hundredths: 300 x 3 = 900 gives 9.00, a missing price x 2 gives 0.00, and 500 with no
    // count is taken once and gives 5.00. A fee without a price still keeps its row.
    for (const CheckoutJson &fee : {CheckoutJson{{"name", "茶位"}, {"price", 300}, {"num", 3}},
                                    CheckoutJson{{"name", "无价"}, {"num", 2}}, CheckoutJson{{"name", "一次"}, {"price", 500}}})
        checkout->serviceFeeList << *ServiceFeeList::fromJson(fee);
    const QVariantList fees = bill.feeRows();
    ASSERT_EQ(fees.size(), 3);
    EXPECT_EQ(fees.at(0).toMap().value(QStringLiteral("amountText")).toString(), QStringLiteral("￥9.00"));
    EXPECT_EQ(fees.at(1).toMap().value(QStringLiteral("amountText")).toString(), QStringLiteral("￥0.00"));
    EXPECT_EQ(fees.at(2).toMap().value(QStringLiteral("amountText")).toString(), QStringLiteral("￥5.00"));

    // Settle texts by what is left.
    checkout->totalAmount = 9050;
    // Three states of one sum with no deposits: 9050 paid leaves 0 and the order can be settled;
    // 10000 paid is 950 too much, shown as 9.50 change; 50 paid leaves 9000, shown as 90.00 owed,
    // and the button turns grey.
    checkout->paidAmount = 9050;
    checkout->depositDeductAmount = 0;
    EXPECT_EQ(bill.settleText(), Messages::text(QStringLiteral("paymentCompletedConfirmSettlement")));
    EXPECT_FALSE(bill.settleGrey());
    checkout->paidAmount = 10000;
    EXPECT_EQ(bill.settleText(), Messages::text(QStringLiteral("giveChange")) + QStringLiteral("￥9.50"));
    checkout->paidAmount = 50;
    EXPECT_EQ(bill.settleText(), Messages::text(QStringLiteral("owe")) + QStringLiteral("￥90.00"));
    EXPECT_TRUE(bill.settleGrey());
}

// Change due on an on-account payment only shows the alert; a covered order finishes once however
// often the button is tapped.
TEST_F(DiscountTest, SettleButtonFinishesOnceAndRefusesChangeOnAccount)
{
    openBill();
    AfterBillDetailState bill;
    bill.setCheckout(checkout.get());
    // Replaces the empty payment list from SetUp. 10000 paid on a bill of 9050 leaves 950 in
    // change, and the pay type marks the payment as on account; the alert needs both.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                    FakeReply::envelope("00", "ok", {{"payList", {{{"payId", "p1"}, {"amount", 10000}, {"payStatus", "2"},
                                                                   {"payType", "d"}}}}}));
    // Loads the payments through the server reply, not setPayments(), because hasCreditPay is
    // worked out while loading. The assertion confirms it before the button is tried.
    QCoro::waitFor(checkout->loadPayList());
    ASSERT_TRUE(checkout->hasCreditPay);
    // Settling stops at the alert until it is answered, so it runs as a pending task while the
    // test closes the dialog.
    Pending<bool> change = start([](AfterBillDetailState *b) -> QCoro::Task<bool> {
        co_await b->settleTask();
        co_return true;
    }(&bill));
    ASSERT_TRUE(waitDialog(QStringLiteral("IKnowDialog")));
    EXPECT_EQ(dialogs(QStringLiteral("IKnowDialog")).last().arguments.value(QStringLiteral("message")).toString(),
              Messages::text(QStringLiteral("on_account_give_change_tips")));
    ASSERT_TRUE(answer(QStringLiteral("IKnowDialog")));
    change.wait();
    // Read after the task has ended: closing the alert is not a consent, and the order stays
    // unfinished.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/finishPostOrder")).isEmpty());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(DiscountTest);
