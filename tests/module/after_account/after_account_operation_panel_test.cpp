// The operation column of the dine-in checkout without its view: the buttons' rules and texts over
// the cart's states, the refusals that send nothing (staff gate, paid orders, voucher payments),
// the one-operation-at-a-time rule, the reason dialog's marks and the line discount request.
#include "checkout_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/after_account/after_account_operation_panel_logic.h"
#include "module/after_payment_home/dialog/give_refund_goods_reason_state.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/log/unset_seam_log.h"
#include "message_text.h"

#include <gtest/gtest.h>

#include <functional>
#include "shared_process.h"

namespace {

using test_text::t;

GoodsInfo line(const char *id, qint64 num = 1)
{
    GoodsInfo g;
    if (*id)
        g.itemId = QString::fromLatin1(id);
    g.skuName = QStringLiteral("菜 ") + QString::fromLatin1(id);
    g.num = num;
    g.spuType = QStringLiteral("0");
    return g;
}
GoodsInfo with(GoodsInfo g, const std::function<void(GoodsInfo &)> &change)
{
    change(g);
    return g;
}
GoodsInfo discounted(const char *id, const char *type)
{
    return with(line(id), [type](GoodsInfo &g) {
        CashierGoodsDiscount d;
        d.discountType = QString::fromLatin1(type);
        g.cashierGoodsDiscount = d;
    });
}
GoodsInfo waiting(const char *id, const char *status)
{
    return with(line(id), [status](GoodsInfo &g) { g.waitStatus = QString::fromLatin1(status); });
}
GoodsInfo setMeal(const char *id, const char *own, const char *item)
{
    return with(line(id), [own, item](GoodsInfo &g) {
        g.spuType = QStringLiteral("3");
        if (*own)
            g.waitStatus = QString::fromLatin1(own);
        SubGoodsInfo sub;
        sub.skuName = QStringLiteral("米饭");
        if (*item)
            sub.waitStatus = QString::fromLatin1(item);
        g.fixedSkuList = QList<SubGoodsInfo>{sub};
    });
}
PayRowsInfo payment(const char *couponType)
{
    PayRowsInfo p;
    p.payId = QStringLiteral("p1");
    p.amount = 1000;
    p.payStatus = QStringLiteral("2");
    if (*couponType)
        p.couponType = QString::fromLatin1(couponType);
    return p;
}

struct CheckoutPanelTest : CheckoutTest {
    std::unique_ptr<AccountOperationPanelLogic> panel;

    void SetUp() override
    {
        CheckoutTest::SetUp();
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
        AaPayProviders::instance().setAaPayBillFlag(false);
    }
    void TearDown() override
    {
        panel.reset();
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
        AaPayProviders::instance().setAaPayBillFlag(false);
        CheckoutTest::TearDown();
    }
    void make(QList<GoodsInfo> lines, const TableInfo &table = checkoutTable())
    {
        open(table);
        cart->updateAddGoods(QStringLiteral("B12"), 0, std::move(lines), 0, std::nullopt);
        panel = std::make_unique<AccountOperationPanelLogic>();
        panel->trolleyLogic = cart.get();
        panel->cashierLogic = checkout.get();
    }
    // The names of the buttons that act, in column order.
    QStringList enabled() const
    {
        QStringList out;
        const auto add = [&out](bool on, const char *name) {
            if (on)
                out << QString::fromLatin1(name);
        };
        add(panel->canGiveGoods(), "gift");
        add(panel->canGiveGoods(), "return");
        add(panel->dinnerReadyEnabled(), "ready");
        add(panel->dinnerExpediteEnabled(), "expedite");
        add(panel->discountEnabled(), "discount");
        add(panel->canBatchOperation(), "batch");
        add(panel->tableEnabled(), "table");
        add(panel->splitEnabled(), "split");
        add(panel->weightEnabled(), "weight");
        add(panel->canReprintMakeTicket(), "make");
        add(panel->canReprintTicket(), "guest");
        return out;
    }
    static QList<NavEntry> dialogs()
    {
        QList<NavEntry> out;
        for (const NavEntry &e : AppNavigator::instance().stack())
            if (e.dialog)
                out << e;
        return out;
    }
    QList<CapturedRequest> opRequests() const
    {
        QList<CapturedRequest> out;
        for (const CapturedRequest &r : server.requests())
            if (!r.path.endsWith(QStringLiteral("previewOrderInfo")))
                out << r;
        return out;
    }
};

struct RuleCase {
    const char *name;
    std::function<QList<GoodsInfo>()> lines;
    // Done on the cart after the lines are in.
    std::function<void(AfterAccountShoppingTrolleyLogic &)> act;
    const char *enabled;
    const char *giftTitle;
    const char *discountTitle;
    const char *batchTitle = "dinner_batch_operation_title";
    bool reverse = false;
    bool split = false;
    bool noOrderId = false;
};

} // namespace

TEST_F(CheckoutPanelTest, ButtonRulesAndTitlesFollowTheCart)
{
    const auto none = [](AfterAccountShoppingTrolleyLogic &) {};
    const auto batch = [](std::initializer_list<int> marks) {
        const std::vector<int> marked(marks);
        return [marked](AfterAccountShoppingTrolleyLogic &c) {
            c.batchOperation();
            for (int i : marked)
                c.setSelectPos(i);
        };
    };
    const std::vector<RuleCase> cases = {
        {"empty cart", [] { return QList<GoodsInfo>{}; }, none, "discount table guest", "giftDishes", "discountReduction"},
        {"one ordinary line", [] { return QList<GoodsInfo>{line("L1")}; }, none,
         "gift return expedite discount batch table make guest", "giftDishes", "discountReduction"},
        {"two lines allow the split", [] { return QList<GoodsInfo>{line("L1"), line("L2")}; }, none,
         "gift return expedite discount batch table split make guest", "giftDishes", "discountReduction"},
        {"a held line", [] { return QList<GoodsInfo>{waiting("L1", "0")}; }, none,
         "gift return ready discount batch table make guest", "giftDishes", "discountReduction"},
        {"a gifted line", [] { return QList<GoodsInfo>{discounted("L1", "11")}; }, none,
         "gift return expedite discount batch table make guest", "cancelGift", "discountReduction"},
        {"a line discount", [] { return QList<GoodsInfo>{discounted("L1", "6")}; }, none,
         "gift return expedite discount batch table make guest", "giftDishes", "cancelDiscount"},
        {"a line reduction", [] { return QList<GoodsInfo>{discounted("L1", "7")}; }, none,
         "gift return expedite discount batch table make guest", "giftDishes", "cancelReduction"},
        {"a fixed price keeps its text but no action",
         [] { return QList<GoodsInfo>{with(line("L1"), [](GoodsInfo &g) { g.isFixedPrice = QStringLiteral("1"); })}; },
         none, "gift return expedite batch table make guest", "giftDishes", "discountReduction"},
        {"a weighed line on the order",
         [] { return QList<GoodsInfo>{with(line("L1"), [](GoodsInfo &g) { g.spuType = QStringLiteral("2"); })}; }, none,
         "gift return expedite discount batch table weight make guest", "giftDishes", "discountReduction"},
        {"a weighed line not yet on the order",
         [] { return QList<GoodsInfo>{with(line(""), [](GoodsInfo &g) { g.spuType = QStringLiteral("2"); })}; }, none,
         "gift return expedite discount batch table make guest", "giftDishes", "discountReduction"},
        {"a set meal whose item is held", [] { return QList<GoodsInfo>{setMeal("L1", "1", "0")}; }, none,
         "gift return ready expedite discount batch table make guest", "giftDishes", "discountReduction"},
        {"a set-meal item selected", [] { return QList<GoodsInfo>{setMeal("L1", "1", "0")}; },
         [](AfterAccountShoppingTrolleyLogic &c) { c.setSubSelectPos(0, 0); }, "ready discount batch table guest",
         "giftDishes", "discountReduction"},
        {"batch mode with nothing marked", [] { return QList<GoodsInfo>{line("L1"), line("L2")}; }, batch({}),
         "discount batch table split guest", "giftDishes", "discountReduction", "dinner_cancel_batch_operation_title"},
        {"batch: one of two marked lines gifted", [] { return QList<GoodsInfo>{discounted("L1", "11"), line("L2")}; },
         batch({0, 1}), "gift return expedite discount batch table split make guest", "giftDishes", "discountReduction",
         "dinner_cancel_batch_operation_title"},
        {"batch: both marked lines gifted",
         [] { return QList<GoodsInfo>{discounted("L1", "11"), discounted("L2", "11")}; }, batch({0, 1}),
         "gift return expedite discount batch table split make guest", "cancelGift", "discountReduction",
         "dinner_cancel_batch_operation_title"},
        {"batch: a held and a started line",
         [] { return QList<GoodsInfo>{waiting("L1", "0"), waiting("L2", "2"), with(line("L3"), [](GoodsInfo &g) {
                                          g.spuType = QStringLiteral("2");
                                      })}; },
         batch({0, 1}), "gift return ready expedite discount batch table split make guest", "giftDishes",
         "discountReduction", "dinner_cancel_batch_operation_title"},
        {"a reverse settlement stops serving, tables and weight",
         [] { return QList<GoodsInfo>{waiting("L1", "0"), with(line("L2"), [](GoodsInfo &g) { g.spuType = QStringLiteral("2"); })}; },
         [](AfterAccountShoppingTrolleyLogic &c) { c.setSelectPos(1); }, "gift return discount batch split make guest",
         "giftDishes", "discountReduction", "dinner_batch_operation_title", true},
        {"a split order has no weight change",
         [] { return QList<GoodsInfo>{with(line("L1"), [](GoodsInfo &g) { g.spuType = QStringLiteral("2"); })}; }, none,
         "discount batch table guest", "giftDishes", "discountReduction", "dinner_batch_operation_title", false, true},
        {"a table without an order id reprints nothing", [] { return QList<GoodsInfo>{line("L1")}; }, none,
         "gift return expedite discount batch table", "giftDishes", "discountReduction", "dinner_batch_operation_title",
         false, false, true},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        TableInfo table = checkoutTable();
        if (c.noOrderId)
            table.busiOrderId.reset();
        make(c.lines(), table);
        c.act(*cart);
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(c.reverse ? std::optional<bool>(true)
                                                                                          : std::nullopt);
        // A split order's cart shows the lines of the current bill (none here).
        AaPayProviders::instance().setAaPayBillFlag(c.split);
        EXPECT_EQ(enabled().join(' ').toStdString(), c.enabled);
        EXPECT_EQ(panel->getGiftDishesTitle(), t(c.giftTitle));
        EXPECT_EQ(panel->getDiscountName(), t(c.discountTitle));
        EXPECT_EQ(panel->getBatchOperationTitle(), t(c.batchTitle));
        EXPECT_TRUE(panel->showServing()) << "the serving buttons are shown outside the Pelkan edition";
    }
}

TEST_F(CheckoutPanelTest, RefusedGatesAndPaidOrdersSendNothing)
{
    // The staff gate says no: gift, return, discount, tables, cancel and split end at once.
    make({line("L1"), line("L2")});
    gate.allow = false;
    for (const auto &op : std::vector<std::function<QCoro::Task<>()>>{
             [&] { return panel->returnGoods(nullptr); }, [&] { return panel->giftDishes(nullptr); },
             [&] { return panel->discountReduction(nullptr); }, [&] { return panel->tableChange(); },
             [&] { return panel->tableCombine(); }, [&] { return panel->cancelOrder(); }, [&] { return panel->aaPay(); }})
        QCoro::waitFor(op());
    EXPECT_EQ(gate.asked.size(), 7);
    EXPECT_TRUE(opRequests().isEmpty());
    EXPECT_TRUE(dialogs().isEmpty()) << "no dialog opened";

    // A paid order with one dish: returning it is refused; cancelling is refused too.
    gate.allow = true;
    make({line("L1")});
    checkout->payList = {payment("")};
    QCoro::waitFor(panel->returnGoods(nullptr));
    QCoro::waitFor(panel->cancelOrder());
    EXPECT_TRUE(opRequests().isEmpty());
    EXPECT_EQ(toasts.messages(), QStringList({t("cannotRefundDishesForPaidOrderToast"), t("cannotCancelPaidOrderToast")}));

    // Split entry: a payment, then a member.
    toasts.toasts.clear();
    make({line("L1"), line("L2")});
    checkout->payList = {payment("")};
    QCoro::waitFor(panel->aaPay());
    checkout->payList.clear();
    checkout->memberInfo = MemberInfo();
    QCoro::waitFor(panel->aaPay());
    // The activity of the bill is named in its refusal.
    checkout->memberInfo.reset();
    checkout->actId = QStringLiteral("ACT1");
    CashierActListEntityData act;
    act.activityId = QStringLiteral("ACT1");
    act.activityName = QStringLiteral("满100减20");
    checkout->actList = QList<CashierActListEntityData>{act};
    QCoro::waitFor(panel->aaPay());
    EXPECT_EQ(toasts.messages(),
              QStringList({t("aa_paid_not_split"), t("aa_logout_vip_split"),
                           Messages::text(QStringLiteral("aa_cancel_actity_tips"), {QStringLiteral("满100减20")})}));
    EXPECT_TRUE(opRequests().isEmpty());

    // A coupon payment of type "1" blocks guests and table change with their own texts.
    toasts.toasts.clear();
    checkout->actId.reset();
    checkout->payList = {payment("1")};
    QCoro::waitFor(panel->changePeopleNumTask());
    QCoro::waitFor(panel->changeTable());
    EXPECT_EQ(toasts.messages(), QStringList({t("cannotChangeTheNumberOfGuestsForPaidOrderToast"),
                                              t("cannotChangeAnotherTableForPaidOrderToast")}));
    EXPECT_TRUE(opRequests().isEmpty());
}

TEST_F(CheckoutPanelTest, ReturningEveryDishOfAPaidOrderNeverCancelsIt)
{
    // Batch mode with every line marked and a cash payment: the reason is asked, then the
    // cancellation the return would need is refused.
    make({line("L1", 2), line("L2")});
    checkout->payList = {payment("")};
    cart->batchOperation();
    cart->setSelectPos(0);
    cart->setSelectPos(1);
    QCoro::Task<> running = panel->returnGoods(nullptr);
    ASSERT_TRUE(until([] { return !dialogs().isEmpty(); }));
    const NavEntry asked = dialogs().last();
    EXPECT_EQ(asked.arguments.value(QStringLiteral("title")).toString(),
              Messages::text(QStringLiteral("batch_refund_dishes_title"), {QStringLiteral("3")}));
    EXPECT_EQ(asked.arguments.value(QStringLiteral("reasonLabel")).toString(), t("batch_refund_dish_reason"));
    AppNavigator::instance().closeDialog(asked.id, QStringLiteral("上错菜"));
    QCoro::waitFor(std::move(running));
    EXPECT_EQ(toasts.messages(), QStringList{t("cannotCancelPaidOrderToast")});
    EXPECT_TRUE(opRequests().isEmpty());

    // Without payments the same return cancels the order with the fixed remark.
    toasts.toasts.clear();
    checkout->payList.clear();
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/cancelPostOrder"), FakeReply::envelope("00", "ok"));
    running = panel->returnGoods(nullptr);
    ASSERT_TRUE(until([] { return !dialogs().isEmpty(); }));
    AppNavigator::instance().closeDialog(dialogs().last().id, QStringLiteral("上错菜"));
    QCoro::waitFor(std::move(running));
    const QList<CapturedRequest> cancels = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/cancelPostOrder"));
    ASSERT_EQ(cancels.size(), 1);
    const CheckoutJson cancel = CheckoutJson::parse(cancels.at(0).body.toStdString());
    EXPECT_EQ(cancel["busiOrderId"], "B12");
    EXPECT_EQ(QString::fromStdString(cancel["remark"].get<std::string>()), t("refundLastDishesOrderWillCanceledToast"));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/goodsRefund")).isEmpty());
    EXPECT_FALSE(cart->inBatchOperationValue);

    // Batch return of one of two marked... lines without a count go with an empty count and do
    // not count in the title.
    make({line("L1", 2), with(line("L2"), [](GoodsInfo &g) { g.num.reset(); }), line("L3")});
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/goodsRefund"), FakeReply::envelope("00", "ok"));
    answerPreview({{"busiOrderId", "B12"}, {"goodsList", CheckoutJson::array()}});
    cart->batchOperation();
    cart->setSelectPos(0);
    cart->setSelectPos(1);
    running = panel->returnGoods(nullptr);
    ASSERT_TRUE(until([] { return !dialogs().isEmpty(); }));
    EXPECT_EQ(dialogs().last().arguments.value(QStringLiteral("title")).toString(),
              Messages::text(QStringLiteral("batch_refund_dishes_title"), {QStringLiteral("2")}));
    AppNavigator::instance().closeDialog(dialogs().last().id, QStringLiteral("上错菜"));
    QCoro::waitFor(std::move(running));
    const QList<CapturedRequest> returns = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/goodsRefund"));
    ASSERT_EQ(returns.size(), 1);
    const nlohmann::json sentBody = nlohmann::json::parse(returns.at(0).body.toStdString());
    EXPECT_EQ(sentBody, nlohmann::json::parse(R"({"busiOrderId":"B12","remark":null,"goodsList":[{"itemId":"L1","num":2},{"itemId":"L2","num":null}]})"));
    EXPECT_EQ(cart->selectPosValue, 0) << "three lines, two returned: the first stays selected";
    EXPECT_FALSE(cart->inBatchOperationValue);
}

TEST_F(CheckoutPanelTest, AVoucherPaymentRefusesReturnsGiftsAndDiscountsWithItsDialog)
{
    struct Case {
        const char *name;
        std::function<QCoro::Task<>(AccountOperationPanelLogic &)> op;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"return", [](AccountOperationPanelLogic &p) { return p.returnGoods(nullptr); }, "coupon_verify_voucher_fail_tips"},
        {"gift", [](AccountOperationPanelLogic &p) { return p.giftDishes(nullptr); }, "coupon_conflict_tips"},
        {"discount", [](AccountOperationPanelLogic &p) { return p.discountReduction(nullptr); }, "coupon_conflict_tips"},
    };
    for (const char *coupon : {"1", "9"})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + coupon);
            make({line("L1"), line("L2")});
            checkout->payList = {payment(coupon)};
            QCoro::Task<> running = c.op(*panel);
            ASSERT_TRUE(until([] { return !dialogs().isEmpty(); }));
            const NavEntry top = dialogs().last();
            EXPECT_EQ(top.arguments.value(QStringLiteral("message")).toString(), t(c.message));
            AppNavigator::instance().closeDialog(top.id);
            QCoro::waitFor(std::move(running));
            EXPECT_TRUE(opRequests().isEmpty());
        }
}

TEST_F(CheckoutPanelTest, ATapWhileAnOperationRunsIsIgnored)
{
    make({line("L1"), line("L2")});
    // The permission question of the first tap is still open.
    struct HeldGate final : StaffPermissionGate {
        int asked = 0;
        QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override
        {
            ++asked;
            co_await AppClock::sleep(1000);
            co_return false;
        }
    } held;
    StaffPermissionHelper::setGate(&held);
    panel->returnTapped();
    EXPECT_TRUE(panel->busy());
    panel->returnTapped();
    panel->giftTapped();
    panel->cancelOrderTapped();
    EXPECT_EQ(held.asked, 1);
    clock.advance(1000);
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    panel->giftTapped();
    EXPECT_EQ(held.asked, 2) << "a tap after the end runs again";
    clock.advance(1000);
    ASSERT_TRUE(until([&] { return !panel->busy(); }));
    StaffPermissionHelper::setGate(&gate);
}

TEST_F(CheckoutPanelTest, LineDiscountRequestsCarryTheOrderStateAndReloadTheBill)
{
    make({line("L1"), line("L2")});
    checkout->actId = QStringLiteral("ACT1");
    checkout->isUseAuto = QStringLiteral("0");
    OrderDiscount whole;
    whole.discountType = QStringLiteral("8");
    whole.orderRate = 90;
    checkout->orderDiscount = whole;
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount"), FakeReply::envelope("00", "ok"));
    answerPreview({{"busiOrderId", "B12"}, {"goodsList", CheckoutJson::array()}});
    const CheckoutJson bill = {{"busiOrderId", "B12"}};
    EXPECT_TRUE(QCoro::waitFor(panel->operateLineDiscount(QStringLiteral("4"), QStringLiteral("L1"), QStringLiteral("2"),
                                                          std::nullopt, std::nullopt)));
    EXPECT_TRUE(QCoro::waitFor(
        panel->operateLineDiscount(QStringLiteral("3"), std::nullopt, std::nullopt, QStringList{QStringLiteral("L1")}, std::nullopt)));
    const QList<CapturedRequest> sent = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/operateCashierDiscount"));
    ASSERT_EQ(sent.size(), 2);
    const CheckoutJson give = CheckoutJson::parse(sent.at(0).body.toStdString());
    EXPECT_EQ(give["source"], "2");
    EXPECT_EQ(give["actId"], "ACT1");
    EXPECT_EQ(give["busiOrderId"], "B12");
    EXPECT_EQ(give["opType"], "4");
    EXPECT_EQ(give["itemId"], "L1");
    EXPECT_EQ(give["num"], "2");
    EXPECT_EQ(give["isUseAuto"], "0");
    EXPECT_TRUE(give["itemIdList"].is_null());
    EXPECT_EQ(give["orderDiscount"]["discountType"], "8");
    EXPECT_FALSE(give.contains("cashierGoodsDiscount"));
    const CheckoutJson revoke = CheckoutJson::parse(sent.at(1).body.toStdString());
    EXPECT_EQ(revoke["opType"], "3");
    EXPECT_EQ(revoke["itemIdList"], CheckoutJson::array({"L1"}));
    EXPECT_FALSE(revoke.contains("orderDiscount")) << "revoking sends no whole-order discount";
    ASSERT_TRUE(until([&] { return previews().size() == 2; }));
    Q_UNUSED(bill)
}

TEST(GiveRefundReasonDialogState, MarksFollowTapsAndTypingAndConfirmPrefersAChosenPreset)
{
    RecordingToastPresenter toasts;
    const auto presets = [] {
        auto list = std::make_shared<QList<ShopRemarks>>();
        for (const char *r : {"A", "B", "C"})
            list->append(ShopRemarks(QString::fromLatin1(r)));
        return list;
    };
    struct Step {
        enum Kind { tap, type } kind;
        int index = -1;
        const char *text = "";
    };
    struct Case {
        const char *name;
        bool withPresets;
        std::vector<Step> steps;
        int checked;
        // Empty: refused with the toast.
        const char *result;
    };
    const std::vector<Case> cases = {
        {"nothing chosen, nothing typed", true, {}, -1, ""},
        {"typing then deleting marks the first", true, {{Step::type, -1, "x"}, {Step::type, -1, ""}}, 0, "A"},
        {"typing after a tap unmarks it", true, {{Step::tap, 1}, {Step::type, -1, "太咸了"}}, -1, "太咸了"},
        {"a tap after typing wins", true, {{Step::type, -1, "太咸了"}, {Step::tap, 2}}, 2, "C"},
        {"no presets and an empty field", false, {}, -1, ""},
        {"no presets: exactly the typed text", false, {{Step::type, -1, " 上错菜 "}}, -1, " 上错菜 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        AfterPaymentGiveRefundGoodsDialogState state;
        state.setReasonList(c.withPresets ? presets() : std::make_shared<QList<ShopRemarks>>());
        for (const Step &s : c.steps)
            s.kind == Step::tap ? state.tapReason(s.index) : state.textEdited(QString::fromUtf8(s.text));
        EXPECT_EQ(state.checkedIndex(), c.checked);
        const QVariant result = state.confirm();
        if (*c.result) {
            EXPECT_EQ(result.toString(), QString::fromUtf8(c.result));
            EXPECT_TRUE(toasts.toasts.empty());
        } else {
            EXPECT_FALSE(result.isValid());
            EXPECT_EQ(toasts.messages(), QStringList{t("batch_gift_refund_dishes_empty_reason_tips")});
        }
    }
    // The marks live on the caller's records: the same list opened again shows B chosen.
    const auto kept = presets();
    {
        AfterPaymentGiveRefundGoodsDialogState first;
        first.setReasonList(kept);
        first.tapReason(1);
    }
    AfterPaymentGiveRefundGoodsDialogState again;
    again.setReasonList(kept);
    EXPECT_EQ(again.checkedIndex(), 1);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutPanelTest);
