// The checkout's operation column through the program's start wiring and root view at 1920 x 1080,
// against the fake merchant server: return, gift, serving, weight change, guests and reprints with
// the exact requests, the reason dialog and the unsettled-bill question on screen, and the
// reference pictures of the column, both dialogs and the weight overlay in zh_CN and en_US.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/options/options_weight_specification_practice_body_state.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/request/good_refund_request_entity.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "screenshot.h"

#include <QPointer>
#include "shared_process.h"

namespace {

using OpJson = nlohmann::ordered_json;

// Builds one bill line as the server sends it. Keys in extra are written last, so they replace a
// default of the same name or are added after the defaults: the fish passes spuType "2" and spuId
// "fish" over "0" and "s-x", and gains goodsWeight.
OpJson opLine(const char *id, const char *name, qint64 num, OpJson extra = OpJson::object())
{
    OpJson line = {{"itemId", id}, {"skuName", name}, {"price", 1800}, {"num", num}, {"spuType", "0"}, {"spuId", "s-x"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line[it.key()] = it.value();
    return line;
}

// A held dish, a started one, four portions of rice, a gift and a weighed fish.
OpJson operationBill()
{
    // The order is part of the contract with the cases: they mark lines by position, so L1 is
    // position 0 and L5 is position 4. A new line belongs at the end, or the setSelectPos and
    // goodsList indexes below must move with it.
    OpJson lines = OpJson::array();
    lines.push_back(opLine("L1", "宫保鸡丁 Kung Pao", 1, {{"waitStatus", "0"}}));
    lines.push_back(opLine("L2", "麻婆豆腐 Mapo tofu", 1, {{"waitStatus", "2"}}));
    lines.push_back(opLine("L3", "米饭 Rice", 4));
    lines.push_back(opLine("L4", "凉拌黄瓜 Cucumber", 1, {{"cashierGoodsDiscount", {{"discountType", "11"}}}}));
    lines.push_back(opLine("L5", "清蒸鲈鱼 Sea bass", 1, {{"spuType", "2"}, {"spuId", "fish"}, {"goodsWeight", 1.2}}));
    // B12 is also the order id that flowTable() carries, and the request bodies are checked
    // against it.
    return {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 12000}, {"goodsAmount", 12000},
            {"totalAmount", 12000}, {"guestNum", 3}, {"commissionStaffId", "E1"}, {"commissionStaffName", "王芳"}};
}

const char *const ok = "ok";

// Drives the checkout as a cashier would and reads the outcome from three places: the requests the
// fake server recorded, the cart and panel logic, and the items on screen. SetUp prepares the
// replies, and a case then calls openCheckout() before it touches panel or cart(). Work runs on
// the event loop, so a case waits with until() for a request or for busy() to end, and then
// settles before it checks.
struct OperationFlowTest : TableRootViewTest {
    // Filled by openCheckout() and null until then. The QPointer doesn't own the logic and turns
    // null if the logic is destroyed with its page.
    QPointer<AccountOperationPanelLogic> panel;

    void SetUp() override
    {
        // The base fixture comes first, since the sign-in and the replies below build on it.
        TableRootViewTest::SetUp();
        startSignedIn({"orderRefund", "orderGoodsFree", "orderGoodsManualDiscount", "tableExchange",
                                 "tableMerge", "orderCancel", "updateBill", "orderAddNewGoods"});
        // Puts the weighed fish into the local catalogue under the spuId that line L5 carries, so
        // its weight dialog has a unit without asking the server. The missing-goods case takes
        // this entry out again.
        auto detail = GoodsSpuEntityDetail::fromJson(OpJson{
            {"spuId", "fish"}, {"spuName", "Sea bass"}, {"languageSpuName", "清蒸鲈鱼 Sea bass"}, {"spuType", "2"},
            {"unitId", "u-jin"}, {"unitName", "斤"}, {"unitRules", "500"},
            {"skuList", {{{"skuId", "fish-1"}, {"skuName", "Sea bass"}, {"salePrice", 1800}}}}});
        // A fatal failure in SetUp keeps the test body from running, and it also guards the
        // dereference on the next line.
        ASSERT_TRUE(detail.has_value());
        CacheService::instance().addGoodsDetailByMap(QStringLiteral("fish"), *detail);
        // The replies must be in place before openCheckout(), because the page asks for the bill
        // and the pay list while it opens.
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("00", ok, operationBill()));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/queryPayList"),
                        FakeReply::envelope("00", ok, {{"payList", OpJson::array()}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/cashierActList"),
                        FakeReply::envelope("00", ok, {{"data", OpJson::array()}}));
        // These operations answer with success and no data. What a case then sees of the bill
        // comes from previewOrderInfo, whose reply stays the same until a case replaces it.
        for (const char *op : {"goodsRefund", "operateCashierDiscount", "startAndUrgeGoods", "goodsChangeWeight",
                               "modifyGuestNum", "modifyCommissionEmployee", "reprintMakeTicket", "printH5"})
            server.setReply(QStringLiteral("shop/tessaryBusi/v1/") + QString::fromLatin1(op), FakeReply::envelope("00", ok));
    }
    void TearDown() override
    {
        // The cases share one process, so whatever they leave in a singleton would reach the next
        // case. Overlays close while the root view still exists, then the root goes, then the
        // shared state is reset, and the base fixture is torn down last.
        OverlayManager::instance().closeAll();
        closeRoot();
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
        // Runs for the missing-goods case too, where the entry was deleted at the start and the
        // goods was then loaded from the server.
        CacheService::instance().deleteGoodsDetail(QStringLiteral("fish"));
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }

    // Makes a new table on each call, so a guest number changed through the cart in one case can't
    // show up in another.
    static std::shared_ptr<TableInfo> flowTable()
    {
        return std::make_shared<TableInfo>(QStringLiteral("A1"), QStringLiteral("B12"), QStringLiteral("C12"), 3, 4,
                                           QStringLiteral("T12"), QStringLiteral("2"));
    }
    // Opens the page and returns once it can take taps: the bill and pay list have been requested,
    // the slide is over, the spinner is gone and the operation panel is on screen. It returns void
    // because the ASSERT macros leave the function with a plain return.
    void openCheckout()
    {
        loadRoot();
        // The page takes its table from the tableKey argument, the same way as when the table view
        // opens it.
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(flowTable())}});
        ASSERT_TRUE(until([&] { return !previews().isEmpty(); }));
        ASSERT_TRUE(until([&] { return !server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryPayList")).isEmpty(); }));
        settle();
        settle();
        // The page has slid in and shows no request spinner: a tap lands on the button.
        ASSERT_TRUE(harness->waitFor([&] {
            // The left edge of a visible page maps to scene x 0 once the slide has ended. Any
            // other value means that a tap aimed at a button could still miss it.
            for (QQuickItem *page : harness->findAll(QStringLiteral("afterAccountCashier")))
                if (page->isVisible() && page->mapToScene(QPointF(0, 0)).x() != 0)
                    return false;
            return !RequestLoading::isShown();
        }, 10000));
        // The registry finds the logic by name. A missing entry or one of another type gives null
        // here, which the check below turns into a failure.
        panel = qobject_cast<AccountOperationPanelLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AccountOperationPanelLogic")));
        ASSERT_TRUE(panel);
        ASSERT_TRUE(onScreen(QStringLiteral("accountOperationPanel")));
    }
    // Looked up on every call instead of kept, so it follows whichever cart logic is registered at
    // that moment, and is null when there is none.
    AfterAccountShoppingTrolleyLogic *cart() const
    {
        return qobject_cast<AfterAccountShoppingTrolleyLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AfterAccountShoppingTrolleyLogic")));
    }
    // The bill requests recorded so far. A case takes the size before an operation and waits for
    // it to grow, which is how it knows that the bill was read again.
    QList<CapturedRequest> previews() const { return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo")); }
    QList<CapturedRequest> sent(const char *op) const
    {
        return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/") + QString::fromLatin1(op));
    }
    // Parses one recorded request of an operation. A negative index picks the latest: with two
    // requests, -1 becomes index 1. At least one request must be there, so the cases wait on
    // sent() first.
    OpJson body(const char *op, int i = -1) const
    {
        const QList<CapturedRequest> all = sent(op);
        return OpJson::parse(all.at(i < 0 ? all.size() - 1 : i).body.toStdString());
    }
    // The dialogs on the navigator's stack in stack order, so last() is the topmost. The request
    // spinner counts as one while it shows.
    static QList<NavEntry> dialogs()
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e;
        return out;
    }
    // Handles pending events right after the tap, so the button's handler has had its turn before
    // the caller looks at busy() or the screen. Returns whether the tap went through.
    bool tapButton(const char *name)
    {
        const bool tapped = tap(QString::fromLatin1(name));
        harness->processEvents();
        return tapped;
    }
    // False for a button that is absent as well as for one that is shown without an action.
    bool buttonActs(const char *name) const
    {
        QQuickItem *item = onScreen(QString::fromLatin1(name));
        return item && item->property("hasAction").toBool();
    }
    // An empty text stands for a button that isn't on screen.
    QString caption(const char *name) const
    {
        QQuickItem *item = onScreen(QString::fromLatin1(name));
        return item ? item->property("caption").toString() : QString();
    }
    // Lets every toast on screen run out.
    void toastsGone()
    {
        // Toasts run on the fixture's clock, so waiting alone wouldn't end them: each pass that
        // still finds a visible toast moves that clock on by 200. Letting them end matters beyond
        // the view, because the serving case changes its lines when the toast closes.
        EXPECT_TRUE(harness->waitFor([&] {
            for (QQuickItem *toast : harness->findAll(QStringLiteral("toast")))
                if (toast->isVisible()) {
                    clock.advance(200);
                    return false;
                }
            return true;
        }, 10000));
        settle();
    }
    // Empty while no toast is on screen, so it can be polled until the expected text appears.
    QString toastText() const
    {
        QQuickItem *toast = onScreen(QStringLiteral("toastText"));
        return toast ? toast->property("text").toString() : QString();
    }
    // Settles first so that no animation is caught halfway. A mismatch doesn't stop the case, so
    // the remaining languages are still compared. The name "operation_panel_zh_CN" leads to
    // module/after_account/operation_panel_zh_CN.png.
    void shot(const QString &name)
    {
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/after_account/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
    // Called at the end of a case to turn each warning the harness collected into a failure of its
    // own, with the warning as its message.
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

} // namespace

// The second tap has to be dropped while the first is in progress, so the case checks for exactly
// one goodsRefund request after both.
TEST_F(OperationFlowTest, ReturningOnePortionSendsTheLineAndReloadsAndADoubleTapReturnsOnce)
{
    openCheckout();
    // Position 2 is the rice with four portions, which makes returning one a partial return.
    cart()->setSelectPos(2);
    settle();
    const int before = previews().size();
    // A double tap: the second tap reaches the button while the return is under way. (A tap on
    // the screen would also fall on the open dialog's mask and close it, so it goes to the button
    // itself.)
    ASSERT_TRUE(tapButton("returnButton"));
    // Proves that the first tap already holds the panel busy. Without this the direct call below
    // wouldn't be testing a second tap during a running return.
    ASSERT_TRUE(panel->busy());
    panel->returnTapped();
    settle();
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("ReturnDishesDialog")); }));
    // Closing the dialog by its tag with a result map stands in for the cashier's choice. The flow
    // reads the refundGoods and remark keys, so both must keep these names and value types.
    RefundGoods one;
    one.itemId = QStringLiteral("L3");
    one.num = 1;
    ASSERT_TRUE(OverlayManager::instance().closeByTag(
        QStringLiteral("ReturnDishesDialog"),
        QVariantMap{{QStringLiteral("refundGoods"), QVariant::fromValue(one)}, {QStringLiteral("remark"), QStringLiteral("上错菜")}}));
    ASSERT_TRUE(until([&] { return !sent("goodsRefund").isEmpty(); }));
    ASSERT_TRUE(until([&] { return previews().size() > before; }));
    settle();
    ASSERT_EQ(sent("goodsRefund").size(), 1);
    // Parsed as plain json rather than OpJson because ordered objects compare equal only with
    // their keys in the same order. Here the order is free, but an extra or missing key still
    // fails.
    EXPECT_EQ(nlohmann::json::parse(sent("goodsRefund").at(0).body.toStdString()),
              nlohmann::json::parse(R"({"busiOrderId":"B12","remark":"上错菜","goodsList":[{"itemId":"L3","num":1}]})"));
    EXPECT_FALSE(panel->busy());
    noWarnings();
}

TEST_F(OperationFlowTest, BatchGiftGivesOnlyTheUngiftedLinesAfterTheReasonAndThenRevokes)
{
    openCheckout();
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        settle();
        shot(QStringLiteral("operation_panel_") + suffix);
    }
    // The picture loop ends in en_US, so the language is set back before the texts are checked.
    language("zh", "CN");
    ASSERT_TRUE(tapButton("batchButton"));
    // Rice (4), the gifted cucumber and the fish are marked.
    cart()->setSelectPos(2);
    // In batch mode a further position adds to the marked lines instead of moving the selection.
    cart()->setSelectPos(3);
    cart()->setSelectPos(4);
    settle();
    EXPECT_FALSE(onScreen(QStringLiteral("discountButton"))) << "no discount button in batch mode";
    // One gifted line among the three isn't enough to turn the button into a revoke: it still
    // offers the gift while an ungifted line is marked.
    EXPECT_EQ(caption("giftButton"), Messages::text(QStringLiteral("giftDishes")));
    ASSERT_TRUE(tapButton("giftButton"));
    ASSERT_TRUE(until([] { return !dialogs().isEmpty(); }));
    settle();
    ASSERT_TRUE(onScreen(QStringLiteral("afterPaymentGiveRefundGoodsDialog")));
    // The title counts portions of the lines that will be given, not lines: 4 of rice plus 1 fish
    // makes 5, and the cucumber is left out because it is a gift already.
    EXPECT_EQ(onScreen(QStringLiteral("reasonDialogTitle"))->property("text").toString(),
              Messages::text(QStringLiteral("batch_gift_dishes_title"), {QStringLiteral("5")}));
    // Nothing chosen or typed: refused; the first preset chosen: the gift goes.
    ASSERT_TRUE(tapButton("reasonDialogConfirm"));
    // The toast fades in: it is read once it is on screen.
    EXPECT_TRUE(until([&] { return toastText() == Messages::text(QStringLiteral("batch_gift_refund_dishes_empty_reason_tips")); }))
        << toastText().toStdString();
    EXPECT_TRUE(onScreen(QStringLiteral("afterPaymentGiveRefundGoodsDialog"))) << "the refused dialog stays open";
    ASSERT_TRUE(tapButton("reasonChip0"));
    ASSERT_TRUE(tapButton("reasonDialogConfirm"));
    ASSERT_TRUE(until([&] { return !sent("operateCashierDiscount").isEmpty(); }));
    // The gift ends once the server's answer is in (the bill is then read again).
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    settle();
    OpJson gift = body("operateCashierDiscount");
    // The gift goes out as opType "6"; the revoke further down uses "3" on the same endpoint.
    EXPECT_EQ(gift["opType"], "6");
    // L4 was marked too, but it already has the gift discount and so isn't sent.
    EXPECT_EQ(gift["itemIdList"], OpJson::array({"L3", "L5"}));
    EXPECT_FALSE(cart()->inBatchOperationValue) << "batch mode ends after the gift";
    toastsGone();

    // All marked lines gifted: the tap revokes them.
    OpJson bill = operationBill();
    // Positions 2 to 4 are L3, L4 and L5, the lines marked next. Each now carries the discountType
    // "11" that the cucumber had from the start.
    for (int i : {2, 3, 4})
        bill["goodsList"][i]["cashierGoodsDiscount"] = {{"discountType", "11"}};
    // The new reply has to be set before the bill is read again, since the cart learns of the
    // gifts only from that reading. waitFor runs the event loop until the bill is in.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("00", ok, bill));
    QCoro::waitFor(AfterAccountCashierLogic::to()->preOrderInfo());
    settle();
    // The first gift ended batch mode, so it is entered again and the lines are marked anew.
    ASSERT_TRUE(tapButton("batchButton"));
    cart()->setSelectPos(2);
    cart()->setSelectPos(3);
    cart()->setSelectPos(4);
    settle();
    EXPECT_EQ(caption("giftButton"), Messages::text(QStringLiteral("cancelGift")));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        language(lang, country);
        settle();
        shot(QStringLiteral("operation_panel_batch_") + QString::fromLatin1(lang) + QStringLiteral("_") + QString::fromLatin1(country));
    }
    ASSERT_TRUE(tapButton("giftButton"));
    // The gift was the first request to this endpoint, so the revoke makes it two.
    ASSERT_TRUE(until([&] { return sent("operateCashierDiscount").size() == 2; }));
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    // The bill read again shows the request spinner (a dialog of its own) until it is in.
    ASSERT_TRUE(until([] { return !RequestLoading::isShown(); }));
    settle();
    EXPECT_TRUE(dialogs().isEmpty()) << "revoking asks no reason";
    gift = body("operateCashierDiscount");
    EXPECT_EQ(gift["opType"], "3");
    // The cucumber is included this time: a revoke covers all three marked lines.
    EXPECT_EQ(gift["itemIdList"], OpJson::array({"L3", "L4", "L5"}));
    EXPECT_FALSE(cart()->inBatchOperationValue);
    noWarnings();
}

TEST_F(OperationFlowTest, TheReasonDialogOnScreenInBothLanguages)
{
    // Set before getRemark() fetches the shop's remarks, as the reasons in the dialog are taken
    // from what was loaded then. The three remarks become chips 0 to 2 in this order.
    server.setReply(QStringLiteral("shop/shopManage/v1/shopRemarkList"),
                    FakeReply::envelope("00", ok, {{"rows", {{{"remarkTypeId", "SRT2022030700000003"},
                                                              {"shopRemarks", {{{"remark", "上错菜 Wrong dish"}},
                                                                               {{"remark", "太咸了 Too salty"}},
                                                                               {{"remark", "客人不要了 Guest changed mind"}}}}}}}}));
    QCoro::waitFor(LocalRemarkLogic::to()->getRemark());
    openCheckout();
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        language(lang, country);
        settle();
        // The shop's return reasons, the second chosen.
        auto reasons = panel->reasonList(AccountOperationPanelLogic::returnRemarkType);
        const QString label = Messages::text(QStringLiteral("batch_refund_dish_reason"));
        const QString title = Messages::text(QStringLiteral("batch_refund_dishes_title"), {QStringLiteral("3")});
        // The task starts at once and runs up to the open dialog, so it is kept and not awaited
        // yet. Waiting for it here would block, because the taps that answer it come afterwards.
        QCoro::Task<std::optional<QString>> asking = AfterPaymentDialogUtils::showGiftRefundGoodsReasonDialog(reasons, label, title);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("reasonChip1")) != nullptr; }));
        ASSERT_TRUE(tapButton("reasonChip1"));
        shot(QStringLiteral("reason_dialog_") + QString::fromLatin1(lang) + QStringLiteral("_") + QString::fromLatin1(country));
        ASSERT_TRUE(tapButton("reasonDialogConfirm"));
        // Chip 1 belongs to the entry at index 1, so the answer must be that entry's remark. The
        // task can be awaited now that the dialog has been confirmed.
        EXPECT_EQ(QCoro::waitFor(std::move(asking)), reasons->at(1).remark);
        settle();
    }
    noWarnings();
}

TEST_F(OperationFlowTest, ServingSendsTheRightLinesAndMarksStartedOnesWhenTheToastCloses)
{
    openCheckout();
    // Expedite on the started line.
    cart()->setSelectPos(1);
    settle();
    // The Mapo tofu has waitStatus "2" and is already started, so it can be expedited but not
    // started again.
    EXPECT_FALSE(buttonActs("dinnerReadyButton"));
    ASSERT_TRUE(buttonActs("dinnerExpediteButton"));
    ASSERT_TRUE(tapButton("dinnerExpediteButton"));
    ASSERT_TRUE(until([&] { return !sent("startAndUrgeGoods").isEmpty(); }));
    // The message comes with the server's answer.
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    settle();
    OpJson urge = body("startAndUrgeGoods");
    // Both serving operations share one endpoint and differ by type: "2" expedites and "1" starts
    // held dishes.
    EXPECT_EQ(urge["type"], "2");
    EXPECT_EQ(urge["busiOrderId"], "B12");
    EXPECT_EQ(urge["itemIdList"], OpJson::array({"L2"}));
    EXPECT_TRUE(until([&] { return toastText() == Messages::text(QStringLiteral("dinner_expedite_finish_tips")); }))
        << toastText().toStdString();
    toastsGone();

    // Batch dinner ready over a held and a started line: only the held one goes.
    ASSERT_TRUE(tapButton("batchButton"));
    cart()->setSelectPos(0);
    cart()->setSelectPos(1);
    settle();
    ASSERT_TRUE(tapButton("dinnerReadyButton"));
    ASSERT_TRUE(until([&] { return sent("startAndUrgeGoods").size() == 2; }));
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    settle();
    urge = body("startAndUrgeGoods");
    EXPECT_EQ(urge["type"], "1");
    // L2 is marked as well but is started already, so it is dropped from the list.
    EXPECT_EQ(urge["itemIdList"], OpJson::array({"L1"}));
    EXPECT_TRUE(until([&] { return toastText() == Messages::text(QStringLiteral("dinner_ready_finish_tips")); }))
        << toastText().toStdString();
    // While the message shows, nothing has changed yet.
    EXPECT_EQ(cart()->goodsList.at(0).waitStatus, QStringLiteral("0"));
    EXPECT_TRUE(cart()->inBatchOperationValue);
    toastsGone();
    // The held line turns from "0" to "2" and batch mode ends once the toast has closed, without a
    // new bill. The started line keeps its "2".
    EXPECT_EQ(cart()->goodsList.at(0).waitStatus, QStringLiteral("2"));
    EXPECT_EQ(cart()->goodsList.at(1).waitStatus, QStringLiteral("2"));
    EXPECT_FALSE(cart()->inBatchOperationValue);
    noWarnings();
}

TEST_F(OperationFlowTest, TheWeightGoesAsTypedWithTheKitchenTicketChoice)
{
    openCheckout();
    cart()->setSelectPos(4);
    settle();
    ASSERT_TRUE(buttonActs("modifyWeightButton"));
    // The shop hands over shifts and none is open: the program's shift check stops the weight
    // before its dialog.
    ShopBusiConfigDto shifts;
    // Flag "1" switches the shift check on, and the reply with detail false reports no open shift.
    // Both are set before the tap that triggers the check.
    shifts.handoverShiftFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(shifts);
    server.setReply(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus"),
                    FakeReply::envelope("00", "ok", {{"detail", false}}));
    ASSERT_TRUE(tapButton("modifyWeightButton"));
    // Waits for the query and for the panel to be free again, so the missing weight dialog below
    // means that it was refused and not that it is late.
    ASSERT_TRUE(until([&] { return !server.requestsTo(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus")).isEmpty() && !panel->busy(); }));
    settle();
    EXPECT_EQ(onScreen(QStringLiteral("accountCheckoutModifyWeighDialog")), nullptr);
    // The open-shift dialog is offered instead; the cashier closes it.
    ASSERT_TRUE(until([&] {
        QQuickItem *offered = onScreen(QStringLiteral("openShiftDialog"));
        QObject *state = offered ? offered->property("logic").value<QObject *>() : nullptr;
        // The dialog is closed only after its own shift data has been answered, so that no load is
        // still running behind it.
        return state && state->property("shiftsAnswered").toBool();
    }));
    settle();
    ASSERT_TRUE(tapButton("openShiftClose"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("openShiftDialog")) == nullptr; }));
    // With the flag back at "0" the next tap reaches the weight dialog. The setting lives in a
    // singleton, so it would otherwise outlast this case.
    shifts.handoverShiftFlag = QStringLiteral("0");
    UserInfoManager::instance().setShopBusiConfigDto(shifts);
    // The close icon sends nothing.
    ASSERT_TRUE(tapButton("modifyWeightButton"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("accountCheckoutModifyWeighDialog")) != nullptr; }));
    settle();
    ASSERT_TRUE(tapButton("modifyWeighClose"));
    settle();
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    EXPECT_TRUE(sent("goodsChangeWeight").isEmpty());

    ASSERT_TRUE(tapButton("modifyWeightButton"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("accountCheckoutModifyWeighDialog")) != nullptr; }));
    settle();
    EXPECT_EQ(onScreen(QStringLiteral("modifyWeighGoodsName"))->property("text").toString(), QStringLiteral("清蒸鲈鱼 Sea bass"));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        language(lang, country);
        settle();
        shot(QStringLiteral("modify_weight_") + QString::fromLatin1(lang) + QStringLiteral("_") + QString::fromLatin1(country));
    }
    QQuickItem *body = onScreen(QStringLiteral("optionsWeightSpecificationPracticeBody"));
    ASSERT_TRUE(body);
    auto *weigh = qobject_cast<OptionsWeightSpecificationPracticeBodyState *>(body->property("weighState").value<QObject *>());
    ASSERT_TRUE(weigh);
    EXPECT_EQ(weigh->weightText(), QStringLiteral("1.2"));
    // Deleting the last digit leaves "0" and not an empty text, which is what ends this loop. The
    // point typed next follows that zero: "0", "0.", "0.8", "0.85".
    while (weigh->weightText() != QStringLiteral("0"))
        weigh->backspace();
    for (const char *key : {".", "8", "5"})
        weigh->buildItem(QString::fromLatin1(key));
    EXPECT_EQ(weigh->weightText(), QStringLiteral("0.85"));
    // Shows up in the request as isPrintTicket "0".
    weigh->setIsPrintProduction(false);
    ASSERT_TRUE(weigh->confirm());
    const int before = previews().size();
    ASSERT_TRUE(until([&] { return !sent("goodsChangeWeight").isEmpty(); }));
    ASSERT_TRUE(until([&] { return previews().size() > before; }));
    // Compares the raw text, so the key order, the null remark and the weight as a plain number
    // 0.85 instead of a quoted string are all fixed here.
    EXPECT_EQ(sent("goodsChangeWeight").at(0).bodyText().toStdString(),
              R"({"busiOrderId":"B12","remark":null,"itemId":"L5","newWeight":0.85,"isPrintTicket":"0"})");
    // The fake server still answers with the unchanged bill, so 1.2 after the reload shows that
    // the typed 0.85 wasn't written into the cart directly.
    EXPECT_EQ(cart()->goodsList.at(4).goodsWeight, 1.2) << "the cart's line changes only with the reloaded bill";
    noWarnings();
}

// A weighed line whose goods is not in the local catalogue: the weight dialog shows the line's
// name and weight at once and loads the goods for its unit, instead of an empty body.
TEST_F(OperationFlowTest, TheWeightOfGoodsMissingFromTheCatalogueCanStillBeChanged)
{
    // Removes what SetUp stored before the page opens, so the dialog has to fetch the goods
    // through queryGoodsSpu.
    CacheService::instance().deleteGoodsDetail(QStringLiteral("fish"));
    server.setReply(QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu"),
                    FakeReply::envelope("00", ok, {{"detail", {{"spuId", "fish"}, {"spuName", "Sea bass"},
                                                               {"languageSpuName", "清蒸鲈鱼 Sea bass"}, {"spuType", "2"},
                                                               {"unitId", "u-jin"}, {"unitName", "斤"}, {"unitRules", "500"},
                                                               {"skuList", {{{"skuId", "fish-1"}, {"skuName", "Sea bass"},
                                                                             {"salePrice", 1800}}}}}}}));
    openCheckout();
    cart()->setSelectPos(4);
    settle();
    ASSERT_TRUE(tapButton("modifyWeightButton"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("accountCheckoutModifyWeighDialog")) != nullptr; }));
    settle();
    QQuickItem *body = onScreen(QStringLiteral("optionsWeightSpecificationPracticeBody"));
    ASSERT_TRUE(body);
    auto *weigh = qobject_cast<OptionsWeightSpecificationPracticeBodyState *>(body->property("weighState").value<QObject *>());
    ASSERT_TRUE(weigh);
    // The dialog opens before the goods has arrived, so the title and unit are checked only after
    // the detail is there.
    ASSERT_TRUE(until([&] { return weigh->hasDetail(); })) << "the goods is loaded";
    settle();
    QQuickItem *title = onScreen(QStringLiteral("weighTitle"));
    ASSERT_TRUE(title) << "the body is drawn";
    EXPECT_EQ(title->property("text").toString(), Messages::text("text_and_text").arg(QStringLiteral("清蒸鲈鱼 Sea bass"), Messages::text("specificationWeight")));
    EXPECT_EQ(weigh->unitName(), QStringLiteral("斤"));
    ASSERT_TRUE(onScreen(QStringLiteral("weightText")));
    EXPECT_EQ(onScreen(QStringLiteral("weightText"))->property("text").toString(), QStringLiteral("1.2"));
    // The first key types a new weight over the shown one.
    for (const char *key : {"2", ".", "5"})
        weigh->buildItem(QString::fromLatin1(key));
    EXPECT_EQ(weigh->weightText(), QStringLiteral("2.5"));
    ASSERT_TRUE(weigh->confirm());
    ASSERT_TRUE(until([&] { return !sent("goodsChangeWeight").isEmpty(); }));
    EXPECT_EQ(nlohmann::ordered_json::parse(sent("goodsChangeWeight").at(0).bodyText().toStdString())["newWeight"], 2.5);
    noWarnings();
}

TEST_F(OperationFlowTest, GuestsSendTheStaffFirstAndReprintsKeepBatchMode)
{
    openCheckout();
    // The guest number is changed through the cart logic, not through a button of the operation
    // panel, yet the panel's busy() covers this work too.
    cart()->changePeopleNumTapped();
    // The guests dialog, not a request spinner over it.
    ASSERT_TRUE(until([] { return !dialogs().isEmpty() && !RequestLoading::isShown(); }));
    settle();
    const NavEntry top = dialogs().last();
    // Answers the dialog with the map it would return itself. The number is a text here and goes
    // to the server as "5", while the table below holds it as the integer 5. E2 differs from the
    // E1 on the bill.
    AppNavigator::instance().closeDialog(top.id, QVariantMap{{QStringLiteral("peopleNum"), QStringLiteral("5")},
                                                             {QStringLiteral("staff"), QVariantMap{{QStringLiteral("staffId"), QStringLiteral("E2")},
                                                                                                   {QStringLiteral("staffName"), QStringLiteral("李雷")}}}});
    ASSERT_TRUE(until([&] { return !sent("modifyGuestNum").isEmpty(); }));
    // The cart takes the new number once the server's answer is in.
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    settle();
    // The complete record over all endpoints is needed here, because sent() filters by operation
    // and would lose the order between the two.
    const QList<CapturedRequest> all = server.requests();
    int staffAt = -1;
    int guestsAt = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).path.endsWith(QStringLiteral("modifyCommissionEmployee")))
            staffAt = i;
        if (all.at(i).path.endsWith(QStringLiteral("modifyGuestNum")))
            guestsAt = i;
    }
    // An index of -1 means not found. With the staff request required at 0 or later, a missing
    // guest request also fails the comparison below.
    ASSERT_GE(staffAt, 0);
    EXPECT_LT(staffAt, guestsAt) << "the commission staff goes first";
    EXPECT_EQ(body("modifyGuestNum")["guestNum"], "5");
    EXPECT_EQ(body("modifyGuestNum")["busiOrderId"], "B12");
    EXPECT_EQ(cart()->table()->peopleNowNum, 5);

    // A kitchen reprint of two marked lines stays in batch mode. The batch button acts again once
    // the bill read after the new guest number is in.
    // On a loaded machine the bill read after the guest number can land after the tap and leave
    // batch mode again, so the tap is repeated until batch mode holds.
    ASSERT_TRUE(until([&] {
        // Taps only while batch mode is off and the button acts, so a repeat never hits a batch
        // mode that already holds.
        if (!cart()->inBatchOperationValue && buttonActs("batchButton"))
            tapButton("batchButton");
        return cart()->inBatchOperationValue;
    }));
    settle();
    ASSERT_TRUE(cart()->inBatchOperationValue);
    cart()->setSelectPos(0);
    cart()->setSelectPos(2);
    settle();
    ASSERT_TRUE(tapButton("reprintMakeButton"));
    ASSERT_TRUE(until([&] { return !sent("reprintMakeTicket").isEmpty(); }));
    // A tap while the reprint waits for its answer is ignored: the next one waits for it.
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    settle();
    const OpJson make = body("reprintMakeTicket");
    EXPECT_EQ(make["busiOrderId"], "B12");
    // A reprint takes the full quantity of each line, so the rice goes with num 4. Both sides are
    // ordered json, so itemId must come before num as well.
    EXPECT_EQ(make["goodsList"], OpJson::parse(R"([{"itemId":"L1","num":1},{"itemId":"L3","num":4}])"));
    EXPECT_TRUE(cart()->inBatchOperationValue);
    toastsGone();
    ASSERT_TRUE(tapButton("reprintGuestButton"));
    ASSERT_TRUE(until([&] { return !sent("printH5").isEmpty(); }));
    EXPECT_EQ(body("printH5")["typeList"], OpJson::array({"1"}));
    EXPECT_EQ(body("printH5")["busiOrderId"], "B12");
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    settle();
    EXPECT_TRUE(cart()->inBatchOperationValue);
    noWarnings();
}

// Asks the question twice, once for each button, since an answer closes the dialog.
TEST_F(OperationFlowTest, TheUnsettledBillQuestionAnswersLaterTrueAndNowFalse)
{
    openCheckout();
    int round = 0;
    for (const auto &[button, expected] : {std::pair{"unSettleTipsNow", false}, {"unSettleTipsLater", true}}) {
        SCOPED_TRACE(button);
        QCoro::Task<std::optional<bool>> asking = AfterPaymentDialogUtils::showAfterPaymentUnSettleAccountsTipsAlert();
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("afterPaymentUnSettleAccountsTipsDialog")) != nullptr; }));
        settle();
        // The pictures don't depend on the answer, so they are taken in the first round only. The
        // second round stays in en_US, which doesn't matter as the buttons are found by name.
        if (round++ == 0)
            for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
                language(lang, country);
                settle();
                shot(QStringLiteral("unsettled_tips_") + QString::fromLatin1(lang) + QStringLiteral("_") + QString::fromLatin1(country));
            }
        ASSERT_TRUE(tapButton(button));
        const std::optional<bool> answer = QCoro::waitFor(std::move(asking));
        // A dialog closed without an answer would give an empty optional, which equals neither
        // true nor false and so fails in both rounds.
        EXPECT_EQ(answer, expected);
        settle();
    }
    noWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OperationFlowTest);
