// The checkout's discounts and bill detail through the program's start wiring and root view at
// 1920 x 1080, against the fake merchant server: a whole-order rate typed in its dialog reaches
// the server with its exact body, the reloaded bill marks the entry and lists the discount with its
// revoke link, a wipe chosen at the receivable's link is sent, a covered order is finished once
// however often the settle button is tapped, and the bill detail is drawn with fees, tax, six
// discounts, a pending payment and the invoice on.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "global/app_start.h"
#include "global/get_controller_util.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_port.h"
#include "pub/manager/shop_manager.h"
#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "screenshot.h"
#include "log_capture.h"
#include "module/after_account/after_account_pay_hooks.h"
#include "post_order_paths.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

using FlowJson = nlohmann::ordered_json;

// The payments on an order are answered here, apart from the bill itself, so a test that wants a
// paid bill has to set this reply as well as the preview's.
const QString payListPath = QStringLiteral("shop/tessaryBusi/v1/queryPayList");

// Builds the preview reply's bill: three lines of 3000 make 9000, amounts being in hundredths
// (17400 is shown as ￥174.00). The keys of `extra` replace the base ones or are added, whole
// values at a time. `flowBill({{"totalAmount", 7920}})` thus keeps the lines and goodsAmount at
// 9000 and changes just the total. Nothing is recalculated, so a test that passes a discount also
// passes the total it leads to.
FlowJson flowBill(FlowJson extra = FlowJson::object())
{
    FlowJson lines = FlowJson::array();
    // The uuid is "u-" plus the full name. The line discounts in this document point at "u-宫保鸡丁
    // Kung Pao", so renaming the first dish means changing those references too.
    for (const char *name : {"宫保鸡丁 Kung Pao", "扬州炒饭 Fried rice", "清蒸鲈鱼 Sea bass"})
        lines.push_back({{"itemId", std::string("i-") + name}, {"skuName", name}, {"price", 3000}, {"num", 1},
                         {"spuType", "0"}, {"uuid", std::string("u-") + name}});
    FlowJson bill = {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 9000},
                     {"goodsAmount", 9000}, {"totalAmount", 9000}};
    // Merged key by key instead of returned as a new object, so that a test names just what
    // differs from the plain bill.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        bill[it.key()] = it.value();
    return bill;
}

// One entry per kind of discount, in the order the bill is given them. The amounts add up to 1080
// + 300 + 1000 + 200 + 20 + 500 = 3100, the orderDiscountAmount of the bill detail test; change
// one and that figure has to follow. The first entry is also used alone, by position, in the rate
// test, where 1080 is what 88 percent takes off 9000.
FlowJson sixDiscounts()
{
    return FlowJson::array({
        {{"discountType", "h11"}, {"discountTypeDesc", "整单折扣 Order rate"}, {"discountPrice", 1080}},
        {{"discountType", "h2"}, {"discountTypeDesc", "单品折扣 Line rate"}, {"discountPrice", 300},
         {"goodsList", {{{"uuid", "u-宫保鸡丁 Kung Pao"}}}}},
        {{"discountType", "a11"}, {"discountTypeDesc", "满100减10 Spend 100 save 10"}, {"discountPrice", 1000}},
        {{"discountType", "1"}, {"discountTypeDesc", "会员价 Member price"}, {"discountPrice", 200}},
        {{"discountType", "w2"}, {"discountTypeDesc", "抹零 Round off"}, {"discountPrice", 20}},
        {{"discountType", "c1"}, {"discountTypeDesc", "优惠券 Coupon"}, {"discountPrice", 500}},
    });
}

// Fixture for the checkout page reached through the real root view. SetUp signs in and sets plain
// replies, a test then overrides replies or rights, and after that calls loadRoot() and
// openCheckout(), in this order, because opening the page already requests the bill. The waits
// poll the fake server and the checkout's logic, and many also move the test clock, since dialogs
// and page moves do not finish without it.
struct DiscountFlowTest : TableRootViewTest {
    void SetUp() override
    {
        // The base comes first: the server and the sign-in used below belong to it.
        TableRootViewTest::SetUp();
        startSignedIn({"finishOrderOrderDiscount", "finishOrderOrderReduce", "finishOrderOrderFree"});
        // Defaults for a test that sets nothing: an unpaid bill of 9000, no payments and a
        // discount call that succeeds. A later setReply for the same path takes their place.
        server.setReply(previewPath, FakeReply::envelope("00", "ok", flowBill()));
        server.setReply(payListPath, FakeReply::envelope("00", "ok", {{"payList", FlowJson::array()}}));
        server.setReply(discountPath, FakeReply::envelope("00", "ok"));
    }
    void TearDown() override
    {
        // The root view is closed before the base is torn down, so that no page is still alive
        // when what it uses goes away.
        closeRoot();
        // The provider is set on the class, not on an object of this fixture, so it would
        // otherwise carry over into the next test in the same process.
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    // The login's staff rights are exactly these.
    static std::shared_ptr<TableInfo> flowTable()
    {
        // B12 is also the busiOrderId in flowBill and the one expected in the request bodies; T12
        // is the table id under which the member tests look for the attached member. The ids have
        // to stay in step with those places.
        return std::make_shared<TableInfo>(QStringLiteral("A1"), QStringLiteral("B12"), QStringLiteral("C12"), 3, 4,
                                           QStringLiteral("T12"), QStringLiteral("2"));
    }
    // Null as long as the page has not registered its logic. A wait that may run before that has
    // to test the pointer first, as openCheckout() does; once openCheckout() has succeeded the
    // tests use it directly.
    AfterAccountCashierLogic *checkout() const
    {
        return AfterAccountCashierLogic::isRegistered() ? AfterAccountCashierLogic::to() : nullptr;
    }
    // Opens the checkout and returns when it can be tapped. Three waits follow one another: the
    // bill has been requested, its total has arrived in the logic, and the page has stopped
    // moving. The second wait needs a total above 0, so a test with a bill of 0 could not use this
    // helper.
    void openCheckout()
    {
        // Counted before the push and compared with "more than", so that an earlier preview
        // request in the same test, such as the one from the first language round, does not end
        // the wait too soon.
        const int before = server.requestsTo(previewPath).size();
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
        ASSERT_TRUE(until([&] { return server.requestsTo(previewPath).size() > before; }));
        ASSERT_TRUE(until([&] { return checkout() && checkout()->totalAmount > 0; }));
        ASSERT_TRUE(inPlace());
    }
    // True once no visible checkout page is off the left edge and the loading cover is gone. A
    // page still sliding in has a scene x other than 0, and a tap aimed at one of its buttons
    // would land beside it.
    bool inPlace()
    {
        return harness->waitFor([&] {
            // The slide runs on the test clock, so each poll has to push it on; waiting alone
            // would leave the page where it is.
            clock.advance(100);
            for (QQuickItem *page : harness->findAll(QStringLiteral("afterAccountCashier")))
                if (page->isVisible() && page->mapToScene(QPointF(0, 0)).x() != 0)
                    return false;
            return !RequestLoading::isShown();
        }, 10000);
    }
    // The action link of the bill row of that name.
    bool tapRowAction(const QString &row)
    {
        QQuickItem *item = onScreen(row);
        if (!item)
            return false;
        // A bill line's action, or a deposit row's revoke.
        for (const char *name : {"billDetailAction", "depositCheckoutRevoke"})
            for (QQuickItem *action : harness->findAll(QString::fromLatin1(name)))
                if (action->isVisible() && item->isAncestorOf(action))
                    return harness->click(action);
        return false;
    }
    // Texts of the visible items with that object name, in the order findAll gives them. Hidden
    // ones are skipped because findAll returns them too. Callers read single entries with
    // value(0), which yields an empty string for an empty list, so a missing label fails the
    // comparison instead of stopping the program.
    QStringList texts(const char *name) const
    {
        QStringList out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible())
                out << item->property("text").toString();
        return out;
    }
    // Finds a payment tile by its displayed name, as the tiles share one object name. Null if no
    // visible tile bears it.
    QQuickItem *payTile(const QString &name) const
    {
        for (QQuickItem *item : harness->findAll(QStringLiteral("payTypeName")))
            if (item->isVisible() && item->property("text").toString() == name)
                return item;
        return nullptr;
    }
    // The cash tile tapped: its amount keypad, at rest.
    void openCashKeypad()
    {
        QQuickItem *cash = payTile(QStringLiteral("现金"));
        ASSERT_TRUE(cash);
        ASSERT_TRUE(harness->click(cash));
        ASSERT_TRUE(until([&] {
            clock.advance(100);
            return onScreen(QStringLiteral("payOrderCrashConfirm")) != nullptr;
        }));
        // The confirm key exists before the keypad has come to rest; keys tapped earlier could be
        // missed.
        settle();
    }
    // Cash typed digit by digit on the amount keypad and confirmed.
    void payCash(const QString &digits)
    {
        ASSERT_NO_FATAL_FAILURE(openCashKeypad());
        // The keypad opens with the amount due already in it, so it is emptied before the first
        // digit.
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashClear")));
        for (const QChar digit : digits)
            ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_") + digit));
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    }
    // Bodies of the discount requests so far, in the order they reached the server. The tests wait
    // for an exact count, 1 and then 2, before reading first() or last(), as both need a list that
    // is not empty.
    QStringList discountBodies() const
    {
        QStringList out;
        for (const CapturedRequest &r : server.requestsTo(discountPath))
            out << r.bodyText();
        return out;
    }
    // Adds one failure per warning the harness has collected and does not stop at the first, so a
    // run lists them together. Called at the end of a test, it covers what happened up to then.
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

} // namespace

// Follows one discount the whole way: tile, dialog, request, reloaded bill, list of discounts. The
// receivable's wipe then goes through the same discount request as a second body.
TEST_F(DiscountFlowTest, ARateTypedInItsDialogIsSentAndTheReloadedBillListsIt)
{
    loadRoot();
    openCheckout();
    ASSERT_TRUE(tap(QStringLiteral("discountEntry8")));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        return onScreen(QStringLiteral("payOrderDiscount")) != nullptr;
    }));
    QQuickItem *dialog = onScreen(QStringLiteral("payOrderDiscount"));
    // The dialog's logic is driven by name through the meta-object system, so this test needs no
    // header of its type. The calls' results are not looked at: should a method be renamed or its
    // parameters change, the call does nothing and the wait for the first discount body fails.
    QObject *rate = dialog->property("discountLogic").value<QObject *>();
    ASSERT_TRUE(rate);
    // Two presses of "8" make the rate 88, which is the orderRate in the expected body.
    QMetaObject::invokeMethod(rate, "handleKey", Q_ARG(QString, QStringLiteral("8")), Q_ARG(bool, false));
    QMetaObject::invokeMethod(rate, "handleKey", Q_ARG(QString, QStringLiteral("8")), Q_ARG(bool, false));
    rate->setProperty("reason", QStringLiteral("熟客"));
    // Set before the dialog is confirmed, since the bill is read again right after the discount is
    // accepted. The figures belong together: 88 percent of 9000 is 7920, which leaves 1080 as the
    // discount.
    server.setReply(previewPath,
                    FakeReply::envelope("00", "ok", flowBill({{"totalAmount", 7920}, {"orderDiscountAmount", 1080},
                                                              {"orderDiscount", {{"discountType", "8"}, {"orderRate", 88}, {"remark", "熟客"}}},
                                                              {"discountList", FlowJson::array({sixDiscounts().at(0)})}})));
    const int previewsBefore = server.requestsTo(previewPath).size();
    QMetaObject::invokeMethod(rate, "determine", Q_ARG(QQuickItem *, dialog));
    ASSERT_TRUE(until([&] { return discountBodies().size() == 1; }));
    // Compared as text, not as parsed JSON, so the order of the keys and the fields sent as null
    // are checked too. Adding or moving a field in the request changes this string.
    EXPECT_EQ(discountBodies().first().toStdString(),
              R"({"source":"2","actId":null,"busiOrderId":"B12","deviceId":"","opType":"1","itemId":null,"num":null,)"
              R"("isUseAuto":"1","itemIdList":null,)"
              R"("orderDiscount":{"discountType":"8","orderReduceAmt":null,"orderRate":88,"remark":"熟客"},)"
              R"("manualWipeType":null,"manualWipeAmt":null})");
    // Both parts are needed: the request count shows that the bill was asked for again, the total
    // shows that the answer has reached the logic.
    ASSERT_TRUE(until([&] { return server.requestsTo(previewPath).size() > previewsBefore && checkout()->totalAmount == 7920; }));
    settle();
    QQuickItem *entry = onScreen(QStringLiteral("discountEntry8"));
    ASSERT_TRUE(entry);
    // With the rate on the bill, the tile is marked with the text for cancelling the discount.
    EXPECT_TRUE(texts("markTileText").contains(Messages::text(QStringLiteral("cancelDiscount"))));
    ASSERT_TRUE(tapRowAction(QStringLiteral("billPreferential")));
    settle();
    EXPECT_TRUE(texts("billFavourableTitle").contains(QStringLiteral("整单折扣 Order rate")));
    EXPECT_TRUE(texts("billFavourableAction").contains(Messages::text(QStringLiteral("cheXiao"))));

    // The receivable's round-off: the wipe below one yuan, amount 0.
    ASSERT_TRUE(tapRowAction(QStringLiteral("billReceivable")));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        return onScreen(QStringLiteral("manualWipeOption2")) != nullptr;
    }));
    // Option 2 is the one sent as manualWipeType "2".
    ASSERT_TRUE(tap(QStringLiteral("manualWipeOption2")));
    ASSERT_TRUE(until([&] { return discountBodies().size() == 2; }));
    // Just the parts that make this a wipe are compared: the operation "7" and the closing pair of
    // wipe fields, whose amount is the number 0 where the rate's body had null.
    EXPECT_TRUE(discountBodies().last().contains(QStringLiteral(R"("opType":"7")")));
    EXPECT_TRUE(discountBodies().last().endsWith(QStringLiteral(R"("manualWipeType":"2","manualWipeAmt":0})")));
    noWarnings();
}

// The free-order tile opens the dialog that names what it does, and the cash keypad starts at the
// amount due written as money is everywhere on the screen (¥174 is "174.00", not "174.0").
TEST_F(DiscountFlowTest, TheFreeOrderDialogIsTitledForFreeingAndTheCashKeypadShowsMoneyAsTheScreenDoes)
{
    grant({"finishOrder", "finishOrderOrderFree"});
    // Answers the paths that have no reply of their own, so the look-ups made by the payment side
    // succeed without being listed here.
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    // 17400 ends in a zero after the decimal point, so a plain number-to-text conversion would
    // show 174.0; the expected text is ￥174.00.
    server.setReply(previewPath, FakeReply::envelope("00", "ok", flowBill({{"totalAmount", 17400}})));
    loadRoot();
    openCheckout();
    ASSERT_TRUE(tap(QStringLiteral("discountEntry10")));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        return onScreen(QStringLiteral("orderFreeDialog")) != nullptr;
    }));
    EXPECT_EQ(shownText("orderFreeTitle"), QStringLiteral("整单免单"));
    // The title is also held against the order reduction's text, so a dialog that borrows that
    // title fails here with a clear cause.
    EXPECT_NE(shownText("orderFreeTitle"), Messages::text("orderReduction"));
    ASSERT_TRUE(tap(QStringLiteral("orderFreeCancel")));
    // The dialog has to be gone before the cash tile is tapped, as it would otherwise take the
    // tap.
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("orderFreeDialog")) == nullptr; }));
    settle();

    ASSERT_NO_FATAL_FAILURE(openCashKeypad());
    EXPECT_EQ(shownText("payOrderCrashAmount"), QStringLiteral("￥174.00"));
    EXPECT_TRUE(shownText("payOrderCrashCashLine").contains(QStringLiteral("￥174.00"))) << shownText("payOrderCrashCashLine").toStdString();
    noWarnings();
}

// The order is already paid in full when the checkout opens: one payment of 9000 against a bill of
// 9000. It is left to the cashier to settle it, and a second tap during the running request must
// not send another.
TEST_F(DiscountFlowTest, ACoveredOrderIsFinishedOnceHoweverOftenSettleIsTapped)
{
    // Value "0" turns auto-pay off, so the covered bill is not finished by itself. It is stored,
    // and waited for, before the root view loads.
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
    server.setReply(payListPath, FakeReply::envelope("00", "ok", {{"payList", {{{"payId", "p1"}, {"orderPayId", "O1"},
                                                                                {"amount", 9000}, {"payStatus", "2"},
                                                                                {"payType", "1"}, {"paymentName", "现金"}}}}}));
    // A held reply keeps the first finish request open, so the second tap arrives while it is
    // still running. With an immediate answer the page could already be gone and the test would
    // show nothing.
    server.setReply(finishPostOrderPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    loadRoot();
    openCheckout();
    ASSERT_TRUE(until([&] { return checkout()->paidAmount == 9000; }));
    settle();
    EXPECT_EQ(texts("billSettleText").value(0), Messages::text(QStringLiteral("paymentCompletedConfirmSettlement")));
    ASSERT_TRUE(tap(QStringLiteral("billSettleButton")));
    ASSERT_TRUE(until([&] { return server.requestsTo(finishPostOrderPath).size() == 1; }));
    tapAtOnce(QStringLiteral("billSettleButton"));
    // Gives a second request the time to reach the server; counted straight after the tap, it
    // could go unseen.
    settle();
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
}

// With auto-pay off, cash typed on the keypad covers the bill but leaves it open; the settle button
// then finishes it once, however often it is tapped while the finish is under way.
TEST_F(DiscountFlowTest, CashCoveringTheBillThenSettleFinishesItOnce)
{
    const QString payPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
    // The cashier may take payments; without the right the tile asks for an authorising staff.
    grant({"finishOrder", "finishOrderOrderDiscount"});
    // The shift and the other look-ups of a payment answer plainly.
    server.setDefaultReply(FakeReply::envelope("00", "ok"));
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
    // One row serves as the answer to the payment and as the entry in the payment list, so that
    // both name the same payment p1 and the same 9000.
    const FlowJson cashRow = {{"payId", "p1"}, {"orderPayId", "O1"}, {"amount", 9000}, {"payStatus", "2"},
                              {"payType", "1"}, {"paymentName", "现金"}, {"busiOrderId", "B12"}};
    server.setReply(finishPostOrderPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    loadRoot();
    openCheckout();
    settle();
    // Set after the checkout has opened: its first reading of the payments must find none, or the
    // bill would be covered before any cash was typed.
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payResponse", cashRow}}));
    server.setReply(payListPath, FakeReply::envelope("00", "ok", {{"payList", FlowJson::array({cashRow})}}));
    payCash(QStringLiteral("90"));
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 1; }));
    EXPECT_EQ(FlowJson::parse(server.requestsTo(payPath).at(0).bodyText().toStdString())["amount"], 9000);
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        // The paid amount can be right while the loading cover is still up, and the cover would
        // catch the tap on the settle button.
        return checkout()->paidAmount == 9000 && !RequestLoading::isShown();
    }));
    settle();
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty()) << "auto-pay off: the covered bill waits for the cashier";
    EXPECT_EQ(texts("billSettleText").value(0), Messages::text(QStringLiteral("paymentCompletedConfirmSettlement")));
    ASSERT_TRUE(tap(QStringLiteral("billSettleButton")));
    ASSERT_TRUE(until([&] { return server.requestsTo(finishPostOrderPath).size() == 1; }));
    tapAtOnce(QStringLiteral("billSettleButton"));
    settle();
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
    EXPECT_EQ(FlowJson::parse(server.requestsTo(finishPostOrderPath).at(0).bodyText().toStdString())["busiOrderId"], "B12");
}

// An activity that excludes manual discounts, tapped on a bill with a whole-order rate and a line
// discount: the conflict dialog names both, and once agreed the activity goes as "5" with the
// whole-order discount left out.
TEST_F(DiscountFlowTest, AnActivityExcludingManualDiscountsAsksAndIsSentWithoutTheOrderDiscount)
{
    // isUnionManual "0" is what sets this activity against manual discounts and brings up the
    // dialog; isUnionVip "1" keeps members out of the question.
    server.setReply(QStringLiteral("marketing/market/v1/cashierActList"),
                    FakeReply::envelope("00", "ok", {{"data", FlowJson::array({{{"activityId", "A5"}, {"activityName", "满100减10"},
                                                                               {"isUnionManual", "0"}, {"isUnionVip", "1"}}})}}));
    const FlowJson lineRate = {{"discountType", "h2"}, {"discountTypeDesc", "单品折扣 Line rate"}, {"discountPrice", 300},
                               {"goodsList", {{{"uuid", "u-宫保鸡丁 Kung Pao"}}}}};
    // The bill carries both kinds of manual discount: the whole-order rate in orderDiscount and
    // the line rate in discountList. The total is 9000 - 1080 - 300 = 7620.
    server.setReply(previewPath,
                    FakeReply::envelope("00", "ok", flowBill({{"totalAmount", 7620}, {"orderDiscountAmount", 1080},
                                                              {"orderDiscount", {{"discountType", "8"}, {"orderRate", 88}}},
                                                              {"discountList", FlowJson::array({lineRate})}})));
    loadRoot();
    openCheckout();
    // The activities come by a request of their own and may arrive after the bill. Until then
    // actList is empty and there is no tile to tap.
    ASSERT_TRUE(until([&] { return checkout()->actList && checkout()->actList->size() == 1; }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("activityTile")));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        return onScreen(QStringLiteral("discountConflictConfirm")) != nullptr;
    }));
    settle();
    // Each named discount is told to lapse.
    EXPECT_TRUE(texts("discountConflictLine0").value(0).startsWith(Messages::text(QStringLiteral("dialog_cashierWholeDiscount"))))
        << texts("discountConflictLine0").value(0).toStdString();
    EXPECT_TRUE(texts("discountConflictLine1").value(0).startsWith(QStringLiteral("单品折扣 Line rate")))
        << texts("discountConflictLine1").value(0).toStdString();
    EXPECT_TRUE(discountBodies().isEmpty()) << "nothing is sent before the cashier agrees";
    // Taken before the confirming tap, since the reload can follow at once.
    const int previewsBefore = server.requestsTo(previewPath).size();
    ASSERT_TRUE(tap(QStringLiteral("discountConflictConfirm")));
    ASSERT_TRUE(until([&] { return discountBodies().size() == 1; }));
    const FlowJson body = FlowJson::parse(discountBodies().first().toStdString());
    EXPECT_EQ(body["opType"], "5");
    EXPECT_EQ(body["actId"], "A5");
    // The rate typed by hand in the first test goes with isUseAuto "1"; the activity goes with
    // "0".
    EXPECT_EQ(body["isUseAuto"], "0");
    // The key must be absent altogether. That differs from the rate's body, where fields not in
    // use are sent as null.
    EXPECT_FALSE(body.contains("orderDiscount")) << body.dump();
    EXPECT_TRUE(until([&] { return server.requestsTo(previewPath).size() > previewsBefore; })) << "the bill is read again";
    noWarnings();
}

// A deposit used on the bill is taken off the order from its row's link, by the deposits' own
// unbinding at the server: a refusal leaves the bill as it is; a release toasts and reads the bill
// again.
TEST_F(DiscountFlowTest, ADepositIsTakenOffTheOrderFromItsRow)
{
    const QString unbindPath = QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit");
    server.setReply(previewPath,
                    FakeReply::envelope("00", "ok", flowBill({{"tessaryDepositList", {{{"depositId", "D1"}, {"depositNo", "DN01"},
                                                                                       {"remainAmount", 2000}}}}})));
    // The queued reply is used up by the first call, after which the standing one answers: the
    // first release is refused with "99", the second succeeds.
    server.enqueueReply(unbindPath, FakeReply::envelope("99", "deposit is locked"));
    server.setReply(unbindPath, FakeReply::envelope("00", "ok"));
    loadRoot();
    openCheckout();
    ASSERT_EQ(checkout()->depositList.size(), 1);
    settle();
    ASSERT_TRUE(onScreen(QStringLiteral("billDepositRow")));
    // Kept for two exact comparisons: the count must be unchanged after the refusal and higher by
    // exactly one after the release.
    const int previews = server.requestsTo(previewPath).size();
    ASSERT_TRUE(tapRowAction(QStringLiteral("billDepositRow")));
    ASSERT_TRUE(until([&] { return server.requestsTo(unbindPath).size() == 1; }));
    // Lets a reload that should not happen show up before the requests are counted.
    settle();
    const FlowJson body = FlowJson::parse(server.requestsTo(unbindPath).first().body.toStdString());
    EXPECT_EQ(body["busiOrderId"], "B12");
    EXPECT_EQ(body["depositId"], "D1");
    EXPECT_EQ(server.requestsTo(previewPath).size(), previews) << "a refused release keeps the bill";
    EXPECT_EQ(checkout()->depositList.size(), 1);

    ASSERT_TRUE(tapRowAction(QStringLiteral("billDepositRow")));
    ASSERT_TRUE(until([&] { return server.requestsTo(previewPath).size() == previews + 1; }));
    EXPECT_EQ(server.requestsTo(unbindPath).size(), 2);
    // The toast fades in: it is read once it shows the success text (the refusal's own toast may
    // still be fading out).
    const QString success = Messages::text(QStringLiteral("earnest_money_consumption_cancel_deposit_order_success"));
    EXPECT_TRUE(until([&] {
        clock.advance(50);
        const QObject *toast = onScreen(QStringLiteral("toastText"));
        return toast && toast->property("text").toString() == success;
    }));
    noWarnings();
}

// Revoking a paid deposit payment ("q") warns first that the deposit goes back to its deposit
// order: cancelling the warning revokes nothing, confirming it revokes the payment.
TEST_F(DiscountFlowTest, RevokingADepositPaymentWarnsFirst)
{
    // Adds "orderRefund" to the rights given in SetUp, for the revoke on a paid row.
    grant({"finishOrderOrderDiscount", "finishOrderOrderReduce", "finishOrderOrderFree", "orderRefund"});
    const QString revokePath = QStringLiteral("shop/tessaryBusi/v1/revokePostOrderPay");
    // Pay type "q" marks the payment as a deposit, which is what calls for the warning.
    server.setReply(payListPath,
                    FakeReply::envelope("00", "ok", {{"payList", {{{"payId", "P1"}, {"orderPayId", "OP1"}, {"amount", 2000},
                                                                   {"payStatus", "2"}, {"payType", "q"},
                                                                   {"paymentName", "订金 Deposit"}, {"busiOrderId", "B12"}}}}}));
    server.setReply(revokePath, FakeReply::envelope("00", "ok"));
    loadRoot();
    openCheckout();
    ASSERT_TRUE(until([&] { return checkout()->payList.size() == 1; }));
    settle();
    ASSERT_TRUE(onScreen(QStringLiteral("billPaidRow")));
    // Cancel goes first, while the server has seen no revoke at all, so an empty list proves that
    // cancelling sent nothing. The second round then expects a count of exactly 1.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        ASSERT_TRUE(tapRowAction(QStringLiteral("billPaidRow")));
        ASSERT_TRUE(until([&] {
            clock.advance(50);
            return onScreen(QStringLiteral("earnestMoneyOrderRefundAlert")) != nullptr;
        }));
        EXPECT_EQ(onScreen(QStringLiteral("earnestMoneyOrderRefundAlertMessage"))->property("text").toString(),
                  Messages::text(QStringLiteral("earnest_money_order_refund_all_tips1")));
        ASSERT_TRUE(harness->click(confirm ? QStringLiteral("earnestMoneyOrderRefundAlertConfirm")
                                           : QStringLiteral("earnestMoneyOrderRefundAlertCancel")));
        // The alert has to be gone before the next round, or its wait for the alert would be met
        // by the old one.
        ASSERT_TRUE(until([&] {
            clock.advance(50);
            return onScreen(QStringLiteral("earnestMoneyOrderRefundAlert")) == nullptr;
        }));
        if (confirm)
            EXPECT_TRUE(until([&] { return server.requestsTo(revokePath).size() == 1; }));
        else
            EXPECT_TRUE(server.requestsTo(revokePath).isEmpty());
    }
    noWarnings();
}

// Puts the bill detail's less common rows on one screen and compares it with a stored picture,
// once in Chinese and once in English. The row counts and the box height are checked separately,
// so that a failure there says more than a differing picture.
TEST_F(DiscountFlowTest, TheBillDetailWithFeesTaxSixDiscountsAPendingPaymentAndTheInvoice)
{
    // The shop's setting is built from JSON as a server answer would be, and is stored before the
    // root view loads, so that the checkout finds electronic invoices turned on and offers the
    // switch.
    auto config = entity::RecordIo::readAs<ShopBusiConfigDto>(nlohmann::ordered_json{{"electronicInvoice", "1"}}, false);
    ASSERT_TRUE(config);
    UserInfoManager::instance().setShopBusiConfigDto(*config);
    // orderDiscountAmount 3100 is the sum of the six discounts. The tea fee is given as 300 with
    // num 3.
    server.setReply(previewPath,
                    FakeReply::envelope("00", "ok", flowBill({{"totalAmount", 6080}, {"orderDiscountAmount", 3100},
                                                              {"packageFeeAmount", 200}, {"taxAmount", 180},
                                                              {"serviceFeeList", {{{"name", "茶位费 Tea"}, {"price", 300}, {"num", 3}}}},
                                                              {"discountList", sixDiscounts()}})));
    // The two payments differ in payStatus: the cash has "2", as the paid rows in the other tests
    // do, while the WeChat one has "1" and is the one expected as the pending row.
    server.setReply(payListPath, FakeReply::envelope("00", "ok", {{"payList", {{{"payId", "p1"}, {"orderPayId", "O1"},
                                                                                {"amount", 2000}, {"payStatus", "2"},
                                                                                {"payType", "1"}, {"paymentName", "现金 Cash"}},
                                                                               {{"payId", "p2"}, {"orderPayId", "O2"},
                                                                                {"amount", 1500}, {"payStatus", "1"},
                                                                                {"payType", "3"}, {"paymentName", "微信 WeChat"}}}}}));
    // A new root view is loaded for each language and closed at the end of the round, so the texts
    // are made from scratch. The replies stay the same, and the dish and discount names carry both
    // scripts in either round.
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        loadRoot();
        openCheckout();
        ASSERT_TRUE(until([&] { return checkout()->payList.size() == 2; }));
        // Set on the logic directly, without taps: the test is about how the opened detail looks,
        // not about how it is opened.
        checkout()->setOpen(true);
        checkout()->changeOpenInvoice(true);
        settle();
        // findAll also counts rows that are not visible, so six are expected even if the box is
        // too low to show them together.
        EXPECT_EQ(harness->findAll(QStringLiteral("billDiscountRow")).size(), 6);
        EXPECT_TRUE(onScreen(QStringLiteral("billPendingRow")));
        EXPECT_TRUE(onScreen(QStringLiteral("billInvoiceSwitch")));
        QQuickItem *box = onScreen(QStringLiteral("billDiscountBox"));
        ASSERT_TRUE(box);
        // The box is 160 high in design units on a 1080-wide design; at 1920 that is 160 * 1920 /
        // 1080, about 284.4 pixels, with one pixel allowed for rounding.
        EXPECT_NEAR(box->height(), 160.0 * 1920 / 1080, 1.0);
        settle();
        // Gives bill_detail_zh_CN.png and bill_detail_en_US.png, one stored picture per language.
        const QString name = QStringLiteral("module/after_account/bill_detail_%1_%2.png").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        EXPECT_TRUE(Screenshot::compare(harness->grab(), name, 0.02)) << name.toStdString();
        noWarnings();
        closeRoot();
    }
}

// The member card's look-up on the real checkout: one match by phone is attached to the checkout's
// table, the bill is asked for again with the member's phone, and the customer screen is told.
TEST_F(DiscountFlowTest, AMemberFoundByPhoneIsAttachedToTheTableAndPricesTheBill)
{
    GetControllerUtil::initGetController();
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    // The look-up takes two steps: the list finds the match by phone, then queryMember supplies
    // the full record. Both replies carry the id VM1, which is checked on the checkout below.
    server.setReply(QStringLiteral("vip/memberMgt/v1/listSimpleMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"}}}}}));
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"},
                                                               {"countryDialCode", "86"}, {"levelName", "金卡"},
                                                               {"balanceSum", 12000}, {"cardType", "0"}}}}));
    server.setReply(QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{"items", FlowJson::array()}, {"total", 0}}}}));
    // Collects what would go to the customer screen, a name and a level per call, either of which
    // may be missing.
    QList<std::pair<std::optional<QString>, std::optional<QString>>> shown;
    MemberInformationLogic::vipInfoSender() = [&shown](const std::optional<QString> &name, const std::optional<QString> &level) {
        shown << std::pair{name, level};
    };
    loadRoot();
    openCheckout();
    ASSERT_TRUE(tap(QStringLiteral("memberCardButton")));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        return onScreen(QStringLiteral("memberInquiryDialog")) != nullptr;
    }));
    const int before = server.requestsTo(previewPath).size();
    MemberInquiryPort &lookup = MemberInquiryPort::current();
    // The field called member id takes the phone number here; the search goes by whatever was
    // typed.
    lookup.setMemberId(QStringLiteral("13800000001"));
    MemberInquiryPort::SearchArgs args;
    // Without the dialog the look-up stops at attaching the member; the next test leaves this at
    // its default and gets the balance-payment dialog.
    args.showDialog = false;
    QCoro::waitFor(lookup.listSimpleMember(std::move(args)));
    ASSERT_TRUE(until([&] { return server.requestsTo(previewPath).size() > before; }));
    // The last request is read, since the reloaded bill is the one that must carry the phone and
    // the table.
    const FlowJson body = FlowJson::parse(server.requestsTo(previewPath).last().bodyText().toStdString());
    EXPECT_EQ(body["tel"], "13800000001");
    EXPECT_EQ(body["tableId"], "T12");
    ASSERT_TRUE(checkout()->memberInfo);
    EXPECT_EQ(checkout()->memberInfo->memberId, QStringLiteral("VM1"));
    // The member is kept under the table's id, and the checkout has to give that same id, so that
    // both sides mean the same entry.
    EXPECT_TRUE(MemberInformationLogic::to()->contains(QStringLiteral("T12")));
    EXPECT_EQ(checkout()->memberTableId(), QStringLiteral("T12"));
    ASSERT_TRUE(until([&] { return !shown.isEmpty() && shown.last().first == QStringLiteral("李雷"); }));
    MemberInformationLogic::vipInfoSender() = {};
}

// The member road on the real dine-in checkout: the look-up's one match is attached to the
// checkout's table with the bill's coupon handed back through the checkout, the balance-payment
// dialog opens, and its confirm with points off pays the amount due from the balance through the
// checkout's own payment request.
TEST_F(DiscountFlowTest, AMemberLookedUpOnTheCheckoutPaysTheBillFromItsBalance)
{
    GetControllerUtil::initGetController();
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    grant({"finishOrderOrderDiscount", "finishOrderVipPay"});
    const QString payPath = QStringLiteral("shop/tessaryBusi/v1/postOrderPay");
    server.setReply(QStringLiteral("vip/memberMgt/v1/listSimpleMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"}}}}}));
    // The balance of 12000 is above the 9000 due, so it can cover the bill by itself.
    server.setReply(QStringLiteral("vip/memberMgt/v1/queryMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{"memberId", "VM1"}, {"name", "李雷"}, {"tel", "13800000001"},
                                                               {"countryDialCode", "86"}, {"levelName", "金卡"},
                                                               {"balanceSum", 12000}, {"cardType", "0"}}}}));
    // Three coupons of 500 off from 5000, which the bill of 9000 reaches. CE1, the middle one, is
    // the coupon the bill already carries.
    FlowJson coupons = FlowJson::array();
    for (const char *id : {"CE0", "CE1", "CE2"})
        coupons.push_back({{"couponEntityId", id}, {"couponName", std::string("满50减5 ") + id}, {"couponType", "0001"},
                           {"couponAmount", 500}, {"isThreshold", "1"}, {"lowerThreshold", 5000}, {"used", "1"},
                           {"effectiveTimeEnd", "2026-12-31 23:59:59"}});
    server.setReply(QStringLiteral("marketing/market-coupon/v1/listCouponEntityByMember"),
                    FakeReply::envelope("00", "ok", {{"data", {{"items", coupons}, {"total", 3}}}}));
    server.setReply(QStringLiteral("vip/memberMgt/v1/calculateMemberScoreAmt"), FakeReply::envelope("00", "ok", {{"data", FlowJson::object()}}));
    loadRoot();
    openCheckout();
    // The bill already carries a coupon: the attach hands it back with the member.
    checkout()->selectCouponEntity = CouponEntity(QStringLiteral("CE1"), QStringLiteral("满50减5 CE1"), QStringLiteral("1")).toJson();
    const int previews = server.requestsTo(previewPath).size();
    MemberInquiryPort &lookup = MemberInquiryPort::current();
    lookup.setMemberId(QStringLiteral("13800000001"));
    QCoro::waitFor(lookup.listSimpleMember(MemberInquiryPort::SearchArgs{}));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        // memberCoupon_2 is the third coupon, counting from 0, so the wait ends when the list has
        // been filled and not as soon as the dialog appears.
        return onScreen(QStringLiteral("memberDetailPayDialog")) != nullptr && onScreen(QStringLiteral("memberCoupon_2")) != nullptr;
    }));
    EXPECT_TRUE(MemberInformationLogic::to()->contains(QStringLiteral("T12")));
    ASSERT_TRUE(checkout()->memberInfo);
    EXPECT_EQ(checkout()->memberInfo->memberId, QStringLiteral("VM1"));
    ASSERT_GT(server.requestsTo(previewPath).size(), previews);
    const QString preview = server.requestsTo(previewPath).last().bodyText();
    // The repriced bill must be asked for with the coupon and the member's phone together; losing
    // the coupon when the member is attached would show here.
    EXPECT_TRUE(preview.contains(QStringLiteral("CE1"))) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("13800000001"))) << preview.toStdString();

    // The payment answers with the same order B12 and the full 9000, so the bill counts as paid
    // from the balance.
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payResponse", {{"payId", "p1"}, {"orderPayId", "O1"}, {"amount", 9000},
                                                                               {"payStatus", "2"}, {"payType", "6"},
                                                                               {"busiOrderId", "B12"}}}}));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("memberPayConfirm")));
    ASSERT_TRUE(until([&] {
        clock.advance(100);
        return server.requestsTo(payPath).size() == 1;
    }));
    const FlowJson pay = FlowJson::parse(server.requestsTo(payPath).at(0).bodyText().toStdString());
    // The whole amount due is paid from the balance. The fake server's bill stays at 9000
    // whichever coupon is sent, so no 500 is taken off here.
    EXPECT_EQ(pay["amount"], 9000) << pay.dump();
    EXPECT_EQ(pay["busiOrderId"], "B12");
    EXPECT_TRUE(until([&] {
        clock.advance(100);
        return onScreen(QStringLiteral("memberDetailPayDialog")) == nullptr;
    })) << "the payment runs on the checkout";
}
