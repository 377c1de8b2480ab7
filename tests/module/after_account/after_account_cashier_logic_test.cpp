// The dine-in checkout's bill preview against the fake merchant server: the exact request, how
// the reply spreads over the checkout, its cart, the split-bill state, the customer screen and the
// price display, the newest of overlapping previews winning, and the pre-settlement statement.
#include "event_wait.h"
#include "checkout_fixture.h"

#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "intl/messages.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"

#include <QTest>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Runs the dine-in checkout's bill preview against a scripted server and checks where each field
// of the reply ends up. A test opens the table, scripts the reply, runs the preview, then reads
// the checkout, the cart, the customer screen and the price display. The reply must be scripted
// before the preview runs. Split-bill state and the shop's payment methods live in process-wide
// singletons, so they outlast one checkout object. The later tests build on the same steps for
// failing, overlapping and member previews, for the printed statement and for scanned payment
// codes.
CheckoutJson checkoutBill()
{
    // Amounts are in hundredths: 25630 reaches the price display as 256.30. goodsAmount less
    // orderDiscountAmount gives the total, 26800 - 1170 = 25630, so the list price and the price
    // to pay differ and a mix-up of the two shows. The two goods lines do not add up to either
    // figure, so a total recomputed from the lines would fail the checks.
    return {{"busiOrderId", "B12"},
            {"goodsList", CheckoutJson::array({checkoutLineJson("米饭", 200, 2), checkoutLineJson("鲈鱼", 8800, 1)})},
            {"guestNum", 3},
            {"isUseAuto", "0"},
            {"orderDiscountAmount", 1170},
            {"totalGoodsAmount", 25630},
            {"goodsAmount", 26800},
            {"totalAmount", 25630},
            {"totalPackageFee", 0},
            {"totalServiceFee", 600},
            {"taxAmount", 120},
            {"commissionStaffName", "王芳"},
            {"remark", "少辣"}};
}

} // namespace

using CheckoutPreviewTest = CheckoutTest;

// Follows one reply from the request to the places that show it. No member, coupon or flag is set
// beforehand, so the optional keys of the request go out as nulls.
TEST_F(CheckoutPreviewTest, APreviewPostsTheExactBodyAndSpreadsTheBill)
{
    open();
    answerPreview(checkoutBill());
    preview();
    // Stops the test unless there is exactly one request, since the lines below index the first
    // one; a preview sent twice would fail here too.
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().at(0).path, QStringLiteral("/shop/tessaryBusi/v1/previewOrderInfo"));
    // The raw text is compared, not parsed JSON, so key order and explicit nulls are part of the
    // check. Adding, dropping or moving a key in the request breaks it.
    EXPECT_EQ(previews().at(0).bodyText().toStdString(),
              R"({"tableId":"T12","shopId":"S1","busiOrderId":"B12","tel":null,"source":"2","countryDialCode":null,)"
              R"("couponEntity":null,"cancelCoupon":null,"logoutMember":null,"version":"1","useMemberFlag":null})");

    EXPECT_EQ(checkout->totalAmount, 25630);
    EXPECT_EQ(checkout->goodsAmount, 26800);
    EXPECT_EQ(checkout->isUseAuto, QStringLiteral("0"));
    EXPECT_EQ(checkout->orderDiscountAmount, 1170);
    EXPECT_EQ(checkout->taxAmount, 120);
    EXPECT_EQ(checkout->guestNum, 3);
    EXPECT_EQ(checkout->commissionStaffName, QStringLiteral("王芳"));
    ASSERT_EQ(cart->goodsList.size(), 2);
    EXPECT_EQ(cart->orderRemark, QStringLiteral("少辣"));
    EXPECT_EQ(cart->totalGoodsAmount, 25630);
    EXPECT_EQ(cart->busiOrderId, QStringLiteral("B12"));
    // The bill carries no aABillFlag, which counts as not split, yet the shared split-bill state
    // still takes over the order id.
    EXPECT_FALSE(AaPayProviders::instance().aaPayBillFlag());
    EXPECT_EQ(AaPayProviders::instance().aaPayBusiOrderId(), QStringLiteral("B12"));

    // The customer screen gets the order page, then the bill in the calculated-cart shape.
    ASSERT_GE(screen.size(), 2);
    // Counted from the end, so screen calls made before the preview do not matter. The size check
    // above keeps the index from going negative.
    EXPECT_EQ(screen.at(screen.size() - 2), QStringLiteral("subDisplayPage"));
    EXPECT_EQ(screen.last(), QStringLiteral("goodsList"));
    const QVariantMap detail = screenArgs.last();
    // The customer screen uses its own key names: orderRealAmt is the bill's totalAmount, orderAmt
    // its goodsAmount and serviceFee its totalServiceFee.
    EXPECT_EQ(detail.value(QStringLiteral("orderRealAmt")).toLongLong(), 25630);
    EXPECT_EQ(detail.value(QStringLiteral("orderAmt")).toLongLong(), 26800);
    EXPECT_EQ(detail.value(QStringLiteral("serviceFee")).toLongLong(), 600);
    EXPECT_EQ(detail.value(QStringLiteral("goodsList")).toList().size(), 2);
    const QVariantMap statistics = detail.value(QStringLiteral("allStatisticGoods")).toMap();
    EXPECT_EQ(statistics.value(QStringLiteral("allGoodsNum")).toLongLong(), 2);
    EXPECT_EQ(statistics.value(QStringLiteral("allDiscountPriceTotalSum")).toLongLong(), 1170);
    // Comparing the whole list proves that the price was shown once, with no intermediate value
    // before it.
    EXPECT_EQ(display, QStringList{QStringLiteral("256.30")});

    // Leaving sets the display back to zero.
    checkout->onClose();
    EXPECT_EQ(display.last(), QStringLiteral("0.00"));
}

// Builds its own cart and checkout in each round instead of calling open(), because the table's
// status has to be in place when the cart is initialised.
TEST_F(CheckoutPreviewTest, OnlyATableWaitingToBeSettledIsPreviewed)
{
    struct Case {
        const char *what;
        std::optional<QString> status;
        bool noTable;
    };
    // An empty status and no status are separate cases: QString() gives an optional that holds a
    // null string, std::nullopt an optional that holds nothing. In the last case the status goes
    // nowhere, because the table itself is withheld.
    for (const Case &c : std::vector<Case>{{"ordering", QStringLiteral("1"), false},
                                           {"empty status", QString(), false},
                                           {"no status", std::nullopt, false},
                                           {"no table", QStringLiteral("2"), true}}) {
        SCOPED_TRACE(c.what);
        TableInfo table = checkoutTable();
        table.tableStatus = c.status;
        EXPECT_FALSE(AfterAccountCashierLogic::isAliveTable(c.noTable ? nullptr : &table));
        // The cart comes first because the checkout borrows a pointer to it while the fixture
        // keeps ownership. It has to stay alive for as long as that checkout is used.
        cart = std::make_unique<AfterAccountShoppingTrolleyLogic>();
        if (!c.noTable)
            cart->onInit({{QStringLiteral("tableKey"), QVariant::fromValue(table)}});
        checkout = std::make_unique<AfterAccountCashierLogic>();
        checkout->trolleyLogic = cart.get();
        preview();
        // Nothing sent, nothing shown and a total still at 0 together show that the status check
        // comes before any side effect of a preview.
        EXPECT_EQ(server.requestCount(), 0);
        EXPECT_TRUE(screen.isEmpty());
        EXPECT_EQ(checkout->totalAmount, 0);
    }
    // The counterpart of the refusals: the fixture's table with its status untouched passes, so
    // the refusals above come from the status or the missing table.
    const TableInfo waiting = checkoutTable();
    EXPECT_TRUE(AfterAccountCashierLogic::isAliveTable(&waiting));
}

// What each key of the reply does to what the checkout already holds.
TEST_F(CheckoutPreviewTest, ASecondReplyReplacesOrKeepsEachField)
{
    // A full bill goes in first, so that a kept value (25630) can be told from a cleared one in
    // the cases that follow.
    open();
    answerPreview(checkoutBill());
    preview();
    struct Case {
        const char *what;
        CheckoutJson reply;
        std::function<void()> check;
    };
    // The order of the cases matters, as they all work on one checkout and each starts from what
    // the last one left. The CE2 case needs CE1 from the case before it, the empty activity id has
    // A2 to clear, and the final case needs the reverse flag set just before. Insert or move a
    // case with that in mind.
    const std::vector<Case> cases = {
        {"no totals keep theirs, no tax removes the tax", CheckoutJson::object(),
         [&] {
             // An empty reply treats its fields in two ways: the totals stay, while tax, guest
             // count, goods, fees and deposits go. Tax and guest count become absent, which is not
             // the same as zero.
             EXPECT_EQ(checkout->totalAmount, 25630);
             EXPECT_EQ(checkout->goodsAmount, 26800);
             EXPECT_FALSE(checkout->taxAmount);
             EXPECT_FALSE(checkout->guestNum);
             EXPECT_TRUE(cart->goodsList.isEmpty()) << "no goodsList empties the cart";
             EXPECT_TRUE(checkout->serviceFeeList.isEmpty());
             EXPECT_TRUE(checkout->depositList.isEmpty());
             EXPECT_EQ(checkout->depositDeductAmount, 0);
         }},
        {"a split order", {{"aABillFlag", "1"}, {"billModelList", {{{"billId", "b1"}}, {{"billId", "b2"}}}},
                           {"allocatedBill", {{"goodsList", {checkoutLineJson("汤", 800, 1)}}}}},
         [&] {
             // The flag is read both from the shared state and through the checkout, so the two
             // views have to agree. The split goods come from allocatedBill, not from the bill's
             // own goodsList.
             EXPECT_TRUE(AaPayProviders::instance().aaPayBillFlag());
             EXPECT_TRUE(checkout->aaPayBillFlag());
             EXPECT_EQ(AaPayProviders::instance().billModelList().size(), 2);
             EXPECT_EQ(AaPayProviders::instance().aaPayGoodsList().size(), 1);
         }},
        {"not split again", {{"aABillFlag", "0"}},
         [&] {
             // The reply has no billModelList, so the two bills of the previous case must be
             // dropped and not kept.
             EXPECT_FALSE(AaPayProviders::instance().aaPayBillFlag());
             EXPECT_TRUE(AaPayProviders::instance().billModelList().isEmpty());
         }},
        {"a refused activity clears the activity", {{"activity", {{"used", 0}, {"activityId", "A1"}, {"msg", "活动已结束"}}}},
         [&] {
             // The reply names A1 but says it was not used, so the id must not be adopted; its msg
             // goes to the cashier as a toast.
             EXPECT_FALSE(checkout->actId);
             EXPECT_EQ(toasts.toasts.back().message, QStringLiteral("活动已结束"));
         }},
        {"an applied activity", {{"activity", {{"used", 1}, {"activityId", "A2"}}}},
         [&] { EXPECT_EQ(checkout->actId, QStringLiteral("A2")); }},
        {"an empty activity id", {{"activity", {{"used", 1}, {"activityId", ""}}}}, [&] { EXPECT_FALSE(checkout->actId); }},
        {"an applied coupon with none chosen", {{"coupon", {{"used", "1"}, {"couponEntityId", "CE1"}, {"couponName", "满100减10"}}}},
         [&] {
             // With no coupon chosen, the one in the reply becomes the selected coupon. The
             // assertion stops the case before an empty optional is dereferenced.
             ASSERT_TRUE(checkout->selectCouponEntity);
             EXPECT_EQ((*checkout->selectCouponEntity)["couponEntityId"], "CE1");
         }},
        {"an applied coupon keeps the chosen one", {{"coupon", {{"used", "1"}, {"couponEntityId", "CE2"}}}},
         [&] { EXPECT_EQ((*checkout->selectCouponEntity)["couponEntityId"], "CE1"); }},
        {"a refused coupon clears coupon and member", {{"coupon", {{"used", "0"}, {"msg", "券已过期"}}}},
         [&] {
             // CE1 has been selected since two cases earlier, so an empty selection here means
             // that the refusal cleared it.
             EXPECT_FALSE(checkout->selectCouponEntity);
             EXPECT_FALSE(checkout->memberInfo);
             EXPECT_EQ(toasts.toasts.back().message, QStringLiteral("券已过期"));
         }},
        {"deposits take what is due in order",
         {{"totalAmount", 10000},
          {"tessaryDepositList", {{{"depositId", "d1"}, {"remainAmount", 6000}}, {{"depositId", "d2"}, {"remainAmount", 6000}},
                                  {{"depositId", "d3"}, {"remainAmount", 500}}}}},
         [&] {
             // With 10000 due, d1 gives its full 6000 and leaves 4000; d2 gives 4000 of its 6000
             // and leaves 0; d3 gives nothing. A deposit that is not needed stays in the list with
             // 0, and the sum never exceeds the amount due.
             ASSERT_EQ(checkout->depositList.size(), 3);
             EXPECT_EQ(checkout->depositList[0].deductedAmount, 6000);
             EXPECT_EQ(checkout->depositList[1].deductedAmount, 4000);
             EXPECT_EQ(checkout->depositList[2].deductedAmount, 0);
             EXPECT_EQ(checkout->depositDeductAmount, 10000);
             EXPECT_EQ(checkout->unpaidAmount(), 0);
         }},
        {"a re-opened order sets the reverse flag", {{"reverseOrderFlag", "1"}},
         [&] { EXPECT_TRUE(checkout->reverseOrder()); }},
        {"and the next bill does not clear it", CheckoutJson::object(), [&] { EXPECT_TRUE(checkout->reverseOrder()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        answerPreview(c.reply);
        preview();
        c.check();
    }
}

// Shows which member value the request uses, and how the two arguments of preview() map to keys:
// the first sends cancelCoupon, the second logoutMember.
TEST_F(CheckoutPreviewTest, MemberKeysOfThePreview)
{
    open();
    answerPreview(CheckoutJson::object());
    MemberInfo member;
    member.memberId = QStringLiteral("MB1");
    member.tel = QStringLiteral("13800001111");
    member.countryDialCode = QStringLiteral("86");
    checkout->memberInfo = member;
    preview();
    EXPECT_EQ(previewBody()["tel"], "13800001111");
    EXPECT_EQ(previewBody()["countryDialCode"], "86");

    checkout->memberInfo->tel = QString();
    preview(true);
    EXPECT_EQ(previewBody()["tel"], "MB1") << "a member without a phone goes by its id";
    EXPECT_EQ(previewBody()["cancelCoupon"], "1");

    preview(false, true);
    EXPECT_TRUE(previewBody()["tel"].is_null());
    EXPECT_TRUE(previewBody()["countryDialCode"].is_null());
    EXPECT_EQ(previewBody()["logoutMember"], "1");
    EXPECT_TRUE(checkout->memberInfo) << "pricing without the member keeps it attached";
}

// Holds back the first reply until the second preview has finished, then releases it. A late reply
// must change neither the checkout nor the cart, the screen or the display.
TEST_F(CheckoutPreviewTest, TheNewestOfOverlappingPreviewsWins)
{
    open();
    // The older bill differs in total and goods, so a late overwrite of either one would be seen.
    CheckoutJson older = checkoutBill();
    older["totalAmount"] = 11111;
    older["goodsList"] = CheckoutJson::array({checkoutLineJson("旧", 100, 1)});
    CheckoutJson newer = checkoutBill();
    // Queued replies go out in order: the first request gets the held one, the second the
    // immediate one.
    server.enqueueReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"),
                        FakeReply::held(FakeReply::envelope("00", "ok", older)));
    server.enqueueReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("00", "ok", newer));
    // The pointers are passed as parameters, which are copied into the coroutine's frame, so it
    // does not depend on captures. done turns true only after the preview has run to its end.
    const auto runPreview = [](AfterAccountCashierLogic *logic, bool *done) -> QCoro::Task<> {
        co_await logic->preOrderInfo();
        *done = true;
    };
    bool firstDone = false;
    bool secondDone = false;
    QCoro::Task<> first = runPreview(checkout.get(), &firstDone);
    // The second preview may start only once the first request is held at the server. Otherwise
    // the two could arrive in the other order and swap replies.
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    QCoro::Task<> second = runPreview(checkout.get(), &secondDone);
    ASSERT_TRUE(until([&] { return secondDone; }));
    EXPECT_EQ(checkout->totalAmount, 25630);
    const int shown = int(screen.size());
    server.releaseHeld();
    // The outdated preview still has to finish, not hang, so that whoever awaits it can go on.
    ASSERT_TRUE(until([&] { return firstDone; }));
    EXPECT_EQ(checkout->totalAmount, 25630);
    ASSERT_EQ(cart->goodsList.size(), 2);
    EXPECT_EQ(cart->goodsList[0].skuName, QStringLiteral("米饭"));
    EXPECT_EQ(screen.size(), shown) << "the older reply reaches no screen";
    EXPECT_EQ(display, QStringList{QStringLiteral("256.30")});
}

TEST_F(CheckoutPreviewTest, AFailedPreviewKeepsTheBill)
{
    open();
    answerPreview(checkoutBill());
    preview();
    // Replaces the good reply with an error code; the bill already loaded must survive it.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("99", "订单不存在"));
    cart->batchOperation();
    cart->setInBatchOperationAllSelect(true);
    // Unmarks one line behind the cart's back, so the select-all value no longer matches the
    // marks. It can turn false only if the preview works it out again, on the failure path as
    // well.
    cart->goodsList[0].selected.reset();
    preview();
    EXPECT_EQ(checkout->totalAmount, 25630);
    EXPECT_EQ(cart->goodsList.size(), 2);
    // The select-all box follows the marks even after a failure.
    EXPECT_FALSE(cart->inBatchOperationAllSelectValue);
}

TEST_F(CheckoutPreviewTest, AnOrderMemberIsLookedUpSilentlyOncePerPhone)
{
    open();
    CheckoutJson bill = checkoutBill();
    bill["tel"] = "13900002222";
    answerPreview(bill);
    // The lookup succeeds but finds nobody, so no member gets attached. Without a memory of the
    // phone already asked for, the second preview would ask again.
    server.setReply(QStringLiteral("vip/memberMgt/v1/listSimpleMember"), FakeReply::envelope("00", "ok", {{"data", CheckoutJson::array()}}));
    preview();
    preview();
    // preview() does not wait for the lookup, so the test waits for the request. The pause after
    // it gives an unwanted second request time to arrive before the count is taken.
    ASSERT_TRUE(until([&] { return !server.requestsTo(QStringLiteral("vip/memberMgt/v1/listSimpleMember")).isEmpty(); }));
    QTest::qWait(50);
    EXPECT_EQ(server.requestsTo(QStringLiteral("vip/memberMgt/v1/listSimpleMember")).size(), 1);
    const CheckoutJson asked = CheckoutJson::parse(
        server.requestsTo(QStringLiteral("vip/memberMgt/v1/listSimpleMember")).at(0).body.toStdString());
    // Searches the whole request text for the phone, so the name of the key that carries it is not
    // fixed here.
    EXPECT_NE(asked.dump().find("13900002222"), std::string::npos);
    // Two previews were asked for; the limit leaves room for one more reload.
    EXPECT_LE(previews().size(), 3);
}

TEST_F(CheckoutPreviewTest, ThePreSettlementStatementAsksThenReloadsThenPrints)
{
    open();
    answerPreview(checkoutBill());
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/printPostOrderPreviewTicket"), FakeReply::envelope("00", "ok"));
    gate.allow = false;
    // Runs the event loop until the task ends. With the permission refused, not even the preview
    // may go out, so the gate has to come first.
    QCoro::waitFor(checkout->printPreOrder());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(gate.asked, QList{StaffPermissionType::orderPrintPreTicket});

    gate.allow = true;
    MemberInfo member;
    member.memberId = QStringLiteral("MB1");
    member.name = QStringLiteral("张三");
    checkout->memberInfo = member;
    QCoro::waitFor(checkout->printPreOrder());
    const QList<CapturedRequest> all = server.requests();
    // Exactly two requests, the preview before the print, so the bill is reloaded before its
    // statement is asked for.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].path, QStringLiteral("/shop/tessaryBusi/v1/previewOrderInfo"));
    EXPECT_EQ(all[1].path, QStringLiteral("/shop/tessaryBusi/v1/printPostOrderPreviewTicket"));
    const CheckoutJson body = CheckoutJson::parse(all[1].body.toStdString());
    EXPECT_EQ(body["busiOrderId"], "B12");
    EXPECT_EQ(body["memberName"], "张三");
    EXPECT_EQ(body["type"], "2");
    EXPECT_EQ(toasts.toasts.back().message, Messages::text(QStringLiteral("form_requestSuccess")));
}

TEST_F(CheckoutPreviewTest, AScannedPaymentCodeOffersWhatIsLeftOrNothing)
{
    open();
    answerPreview(checkoutBill());
    preview();
    // Without a scan payment method the code is ignored.
    checkout->handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    // The log has no entry for scanCodePay, which shows that the code was dropped before that
    // step.
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("AfterAccountCashierLogic.scanCodePay")));

    // Replaces the payment step with one that notes the amount offered, so no payment is started.
    // The method is checked inside, because the caller picks it.
    struct Recording final : AfterAccountCashierLogic {
        QList<qint64> amounts;
        void scanCodePay(const QString &, qint64 amount, const PayTypeInfo &method) override
        {
            amounts << amount;
            EXPECT_EQ(method.paymentType, "2");
        }
    };
    Recording recording;
    recording.trolleyLogic = cart.get();
    recording.totalAmount = 25630;
    // Leaves 25630 - 630 = 25000 to pay, the one amount expected below.
    recording.paidAmount = 630;
    auto scan = std::make_shared<PayTypeInfo>();
    scan->paymentType = QStringLiteral("2");
    auto cash = std::make_shared<PayTypeInfo>();
    cash->paymentType = QStringLiteral("1");
    // Cash stands first in the list, so the scan method has to be found by its type and not by its
    // position. The list is held by a process-wide manager.
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{cash, scan});
    recording.handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    // A product barcode must not lead to a payment. Both scans go in before the wait, and the list
    // must hold just the one amount.
    recording.handleBlindScanResult(QStringLiteral("6901234567890"), QStringLiteral("productBarcode"), QString());
    ASSERT_TRUE(waitForEvents([&] { return !recording.amounts.isEmpty(); }, 10000));
    EXPECT_EQ(recording.amounts, QList<qint64>{25000});

    // The code passes the checks of a tap on the scan method: a payment still pending, or nothing
    // left to pay, stops it with the tap's toast.
    recording.payList = {PayRowsInfo()};
    // The amount left is still 25000, so the pending payment alone stops the scan here.
    recording.payList[0].payStatus = QStringLiteral("1");
    recording.handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    ASSERT_TRUE(waitForEvents([&] { return !toasts.toasts.empty()
                                            && toasts.toasts.back().message == Messages::text(QStringLiteral("nonFinalPaymentToast")); },
                                10000));
    // The pending payment has to go first, or its toast would come again in place of the one for a
    // fully paid order.
    recording.payList.clear();
    recording.paidAmount = 25630;
    recording.handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    ASSERT_TRUE(waitForEvents([&] { return toasts.toasts.back().message == Messages::text(QStringLiteral("paymentSufficientToast")); },
                                10000));
    // Still the one amount from the first scan: neither stopped scan reached the payment step.
    EXPECT_EQ(recording.amounts.size(), 1);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutPreviewTest);
