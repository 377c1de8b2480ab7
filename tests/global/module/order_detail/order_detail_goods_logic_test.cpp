// The order detail controller on the fake merchant server and the fake clock: which bottom buttons
// an order gets (also while the counter holds it), what the refund button opens, the invoice, the
// table settlement of a mixed shop in fast-food mode and the order of overlapping loads.
#include "dialog_stage_fixture.h"

#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/shop_type.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QQmlComponent>
#include "shared_process.h"

namespace detail_goods_test {

const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
const QString kLog = QStringLiteral("shop/tessaryBusi/v1/listOperationLog");
const QString kInvoice = QStringLiteral("shop/tessaryBusi/v1/createElectronicInvoice");
constexpr int kOwner = 9116;

class GrantingGate final : public StaffPermissionGate {
public:
    bool grant = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return grant;
    }
};

using Json = nlohmann::ordered_json;

Json order(const char *type, const char *status, const char *flag = "1", const char *id = "B1")
{
    Json detail = {{"busiOrderId", id}, {"goodOrderNo", "NO1"}, {"totalAmount", 3000}, {"refundAmount", 500},
                   {"serviceType", "1"}};
    if (type)
        detail["checkoutType"] = type;
    if (status)
        detail["status"] = status;
    if (flag)
        detail["orderFlag"] = flag;
    return detail;
}

FakeReply detailReply(const Json &detail) { return FakeReply::envelope("00", QString(), Json{{"detail", detail}}); }

class OrderDetailGoodsTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        server.setReply(kLog, FakeReply::envelope("00", QString(), Json{{"rows", Json::array()}}));
    }
    void TearDown() override
    {
        logic.reset();
        ControllerRegistry::instance().releaseOwner(kOwner);
        ShopManager &shop = ShopManager::instance();
        shop._shopType.clear();
        shop._shopBusinessModeType = ShopBusinessModeType::fastFood;
        shop.isSwitchBusinessMode.reset();
        QuickMealCheckoutState::instance().setBusiOrderId(std::nullopt);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    OrderDetailGoodsLogic &show(const Json &detail)
    {
        if (!logic)
            logic = std::make_unique<OrderDetailGoodsLogic>();
        server.setReply(kDetail, detailReply(detail));
        QCoro::waitFor(logic->fetch(QStringLiteral("NO1")));
        return *logic;
    }
    // The records page with one selected row, as the route binding puts it.
    OrderDetailMainLogic &records()
    {
        OrderDetailMainLogic::registerType();
        ControllerRegistry::instance().put(QString::fromLatin1(OrderDetailMainLogic::typeName), QString(), kOwner);
        auto *main = OrderDetailMainLogic::to();
        OrderDetailMainEntity page;
        DetailMainEntity row;
        row.goodOrderNo = QStringLiteral("NO1");
        row.tableId = QStringLiteral("T9");
        page.rows = QList<DetailMainEntity>{row};
        main->applyReply(true, page);
        return *main;
    }
    static void shop(QLatin1StringView type, ShopBusinessModeType mode)
    {
        ShopManager::instance()._shopType = QString(type);
        ShopManager::instance()._shopBusinessModeType = mode;
    }
    NavEntry topDialog() const
    {
        const auto &stack = AppNavigator::instance().stack();
        return !stack.isEmpty() && stack.last().dialog ? stack.last() : NavEntry();
    }

    GrantingGate gate;
    std::unique_ptr<OrderDetailGoodsLogic> logic;
};

struct ButtonCase {
    const char *name;
    const char *type;
    const char *status;
    const char *flag;
    bool bar;
    const char *left;  // nullptr: hidden
    const char *right; // nullptr: hidden
};


// Every kind and status of order gets its buttons; the labels are the translated keys.
TEST_F(OrderDetailGoodsTest, TheButtonsFollowTheKindAndStatusOfTheOrder)
{
    const ButtonCase cases[] = {
        {"counter placed", "1", "0", "1", true, nullptr, "cancelOrder"},
        {"counter unpaid", "1", "1", "2", true, "goToPay", "cancelOrder"},
        {"counter unpaid, other flag", "1", "1", "3", true, nullptr, "cancelOrder"},
        {"counter paid", "1", "3", "1", true, "tuiKuan", "buDa"},
        {"table placed", "2", "0", "1", true, nullptr, "buDa"},
        {"table unpaid", "2", "1", "9", true, "goToPay", "buDa"},
        {"table paid", "2", "3", "1", true, "tuiKuan", "buDa"},
        {"no kind", nullptr, "3", "1", true, nullptr, nullptr},
        {"refunded", "1", "4", "1", false, nullptr, nullptr},
        {"cancelled table order: no bar", "2", "2", "1", false, nullptr, "buDa"},
    };
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(c.name);
        OrderDetailGoodsLogic &l = show(order(c.type, c.status, c.flag));
        EXPECT_EQ(l.showBottomBtn(), c.bar);
        EXPECT_EQ(l.showLeftBtn(), c.left != nullptr);
        if (c.left) {
            EXPECT_EQ(l.leftButtonDesc(), Messages::text(c.left));
        }
        EXPECT_EQ(l.showRightButton(), c.right != nullptr);
        if (c.right) {
            EXPECT_EQ(l.rightButtonDesc(), Messages::text(c.right));
        }
    }
    EXPECT_EQ(logic->refundableAmount(), 2500);
    EXPECT_EQ(logic->serviceTypeStr(), Messages::text("tangShiDingDan"));
    EXPECT_EQ(OrderDetailGoodsLogic::getServiceTypeStr(QStringLiteral("3")), Messages::text("takeoutOrder"));
    EXPECT_EQ(OrderDetailGoodsLogic::getServiceTypeStr(QStringLiteral("4")), QString());
}

// The bottom bar's rows by kind, status, flag, whether the shop allows reverse checkout and the
// invoice flag: the invoice and reverse buttons share the first row only one at a time, both
// together move to a second row; the reverse tip shows whenever the reverse button does.
TEST_F(OrderDetailGoodsTest, TheBottomBarRowsFollowReverseAndInvoice)
{
    struct Case {
        const char *name;
        const char *type;
        const char *status;
        const char *flag;
        bool reverse;
        bool invoice;
        QStringList first;
        QStringList second;
    };
    const QString inv = QStringLiteral("invoice"), left = QStringLiteral("left"), rev = QStringLiteral("reverse"),
                  right = QStringLiteral("right");
    const Case cases[] = {
        {"counter placed", "1", "0", "1", true, true, {inv, right}, {}},
        {"counter unpaid, payable flag", "1", "1", "2", false, false, {left, right}, {}},
        {"counter unpaid, other flag", "1", "1", "3", true, false, {right}, {}},
        {"counter paid", "1", "3", "1", false, false, {left, right}, {}},
        {"counter paid, invoice", "1", "3", "1", false, true, {inv, left, right}, {}},
        {"counter paid, reverse", "1", "3", "1", true, false, {left, rev, right}, {}},
        {"counter paid, reverse and invoice", "1", "3", "1", true, true, {left, right}, {inv, rev}},
        {"table placed", "2", "0", "1", true, false, {right}, {}},
        {"table unpaid", "2", "1", "9", false, true, {inv, left, right}, {}},
        {"table paid, reverse and invoice", "2", "3", "1", true, true, {left, right}, {inv, rev}},
        {"no kind, paid, reverse", nullptr, "3", "1", true, false, {rev}, {}},
        {"no kind, unpaid", nullptr, "1", "1", true, true, {inv}, {}},
        {"cancelled", "2", "2", "1", true, true, {}, {}},
        {"refunded", "1", "4", "1", true, true, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShopBusiConfigDto config;
        config.reverseFlag = QString(c.reverse ? Flag::yes : Flag::no);
        UserInfoManager::instance().setShopBusiConfigDto(config);
        Json detail = order(c.type, c.status, c.flag);
        if (c.invoice)
            detail["electronicInvoice"] = "1";
        OrderDetailGoodsLogic &l = show(detail);
        EXPECT_EQ(l.firstRowButtons(), c.first);
        EXPECT_EQ(l.secondRowButtons(), c.second);
        EXPECT_EQ(l.showBottomBtn() && l.isShowReverseButton(), c.first.contains(rev) || c.second.contains(rev));
        int asked = 0;
        QMetaObject::Connection counting =
            QObject::connect(&l, &OrderDetailGoodsLogic::reverseRequested, [&asked] { ++asked; });
        l.tapReverse();
        QObject::disconnect(counting);
        EXPECT_EQ(asked, l.isShowReverseButton() ? 1 : 0);
    }
    UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
}

// The sections read the loaded detail as the reply gave it; without an order there is none.
TEST_F(OrderDetailGoodsTest, TheSectionsReadTheLoadedDetail)
{
    logic = std::make_unique<OrderDetailGoodsLogic>();
    EXPECT_TRUE(logic->detailData().isEmpty());
    Json takeaway = order("1", "3");
    takeaway["serviceType"] = "3";
    takeaway["no"] = "A12";
    takeaway["userDeliveryVO"] = {{"userName", "Li"}, {"address", "1 Road"}};
    const QVariantMap data = show(takeaway).detailData();
    EXPECT_EQ(data.value(QStringLiteral("no")).toString(), QStringLiteral("A12"));
    EXPECT_EQ(data.value(QStringLiteral("userDeliveryVO")).toMap().value(QStringLiteral("address")).toString(),
              QStringLiteral("1 Road"));
    EXPECT_EQ(data.value(QStringLiteral("totalAmount")).toLongLong(), 3000);
    EXPECT_TRUE(logic->isTakeaway());
    EXPECT_FALSE(show(order("1", "3")).isTakeaway());
}

// In fast-food mode the order that the counter still holds offers no left button: in a pay-first
// shop the bill controller's order, in a mixed shop the fast-food checkout's, which it watches.
TEST_F(OrderDetailGoodsTest, AnOrderStillOpenAtTheCounterOffersNoLeftButton)
{
    shop(ShopType::payFirst, ShopBusinessModeType::fastFood);
    AdvanceBillLogic::registerType();
    ControllerRegistry::instance().put(QString::fromLatin1(AdvanceBillLogic::typeName), QString(), kOwner);
    AdvanceBillLogic::find()->busiOrderIdValue = QStringLiteral("B1");
    EXPECT_FALSE(show(order("1", "3", "1", "B1")).showLeftBtn());
    EXPECT_TRUE(show(order("1", "3", "1", "B2")).showLeftBtn());
    shop(ShopType::payFirst, ShopBusinessModeType::dinner);
    EXPECT_TRUE(show(order("1", "3", "1", "B1")).showLeftBtn()) << "only in fast-food mode";

    shop(ShopType::mixed, ShopBusinessModeType::fastFood);
    show(order("1", "3", "1", "B7"));
    EXPECT_TRUE(logic->showLeftBtn());
    int updates = 0;
    QObject::connect(logic.get(), &OrderDetailGoodsLogic::updated, [&updates] { ++updates; });
    QuickMealCheckoutState::instance().setBusiOrderId(QStringLiteral("B7"));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(logic->showLeftBtn());
}

// Cash and a refund row open the refund dialog with the cash row alone and the refundable amount;
// cash and WeChat Pay show the combination tip instead. A refusal of the gate opens nothing.
TEST_F(OrderDetailGoodsTest, TheRefundButtonOpensTheDialogOrTheCombinationTip)
{
    load();
    records();
    Json paid = order("1", "3");
    paid["isShowPrintRefund"] = true;
    paid["paymentNameVoList"] = Json::array({{{"paymentName", "现金"}, {"paymentAmount", "25.00"}},
                                             {{"paymentName", "现金"}, {"paymentAmount", "-5.00"}}});
    show(paid);
    auto outcome = std::make_shared<EntryOutcome>();
    runVoidEntry(logic->jumpAction(), outcome);
    // The dialog loads the order's goods as it opens; its entry is on top once they are in.
    ASSERT_TRUE(harness->waitFor([&] { return topDialog().id != 0 && !harness->find(QStringLiteral("requestLoading")); }));
    const NavEntry refund = topDialog();
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderRefund});
    const QVariantMap inputs = refund.arguments;
    EXPECT_EQ(inputs.value(QStringLiteral("orderNo")).toString(), QStringLiteral("NO1"));
    EXPECT_EQ(inputs.value(QStringLiteral("deliveryType")).toString(), QString());
    EXPECT_EQ(inputs.value(QStringLiteral("refundableAmount")).metaType(), QMetaType::fromType<qint64>());
    EXPECT_EQ(inputs.value(QStringLiteral("refundableAmount")).toLongLong(), 2500);
    EXPECT_EQ(inputs.value(QStringLiteral("isShowPrintRefund")), QVariant(true));
    EXPECT_FALSE(inputs.value(QStringLiteral("isSelectRefundGoods")).isValid()) << "the order does not say";
    EXPECT_EQ(inputs.value(QStringLiteral("paymentNameVoList")).toList().size(), 1);
    const QList<OrderDetail::PaymentNameVoList> payments = logic->refundPayments();
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments.first().paymentAmount, QStringLiteral("25.00"));
    EXPECT_EQ(logic->orderDetail()->detail->paymentNameVoList->size(), 2) << "the shown order keeps its rows";
    AppNavigator::instance().closeDialog(refund.id);
    ASSERT_TRUE(closed(outcome));

    paid["paymentNameVoList"] = Json::array({{{"paymentName", "现金"}, {"paymentAmount", "10.00"}},
                                             {{"paymentName", "微信"}, {"paymentAmount", "15.00"}}});
    show(paid);
    auto tip = std::make_shared<EntryOutcome>();
    runVoidEntry(logic->jumpAction(), tip);
    ASSERT_TRUE(harness->waitFor([&] { return topDialog().id != 0; }));
    auto *actions = qobject_cast<DialogActions *>(topDialog().arguments.value(QStringLiteral("actions")).value<QObject *>());
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->texts().value(QStringLiteral("message")).toString(),
              Messages::text("reverse_order_combination_pay_refund_tips"));
    actions->trigger(QStringLiteral("confirm"));
    ASSERT_TRUE(closed(tip));

    gate.grant = false;
    auto refused = std::make_shared<EntryOutcome>();
    runVoidEntry(logic->jumpAction(), refused);
    ASSERT_TRUE(closed(refused));
    EXPECT_EQ(topDialog().id, 0);
}

// A missing status tells the cashier to call for help and asks no permission.
TEST_F(OrderDetailGoodsTest, AnOrderWithoutStatusOnlyToasts)
{
    show(order("1", nullptr));
    QCoro::waitFor(logic->jumpAction());
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("order_status_abnormal_contact_service")});
    EXPECT_TRUE(gate.asked.isEmpty());
}

// Confirming the invoice closes its dialog at once; a true reply reloads the order and toasts, a
// false one leaves the shown order as it was.
TEST_F(OrderDetailGoodsTest, TheInvoiceClosesAtOnceAndOnlyATrueReplyReloads)
{
    load();
    Json invoiced = order("2", "3");
    invoiced["electronicInvoice"] = "1";
    invoiced["paymentNameVoList"] = Json::array({{{"paymentName", "微信"}, {"payAmount", "12.345"}, {"payType", "3"}}});
    show(invoiced);
    EXPECT_TRUE(logic->isShowInvoiceButton());
    struct Case {
        const char *name;
        FakeReply reply;
        int detailLoads;
        QStringList toasts;
    };
    const Case cases[] = {
        {"refused", FakeReply::envelope("E1", "no invoice"), 1, {QStringLiteral("no invoice")}},
        {"issued", FakeReply::envelope("00", QString()), 2, {Messages::text("open_invoice_success")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        toasts.toasts.clear();
        server.setReply(kInvoice, FakeReply::held(c.reply));
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(logic->openInvoice(), outcome);
        ASSERT_TRUE(shown("openVoiceConfirm"));
        tap("openVoiceConfirm");
        ASSERT_TRUE(closed(outcome)) << "closed before the reply";
        ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
        EXPECT_EQ(Json::parse(server.requestsTo(kInvoice).first().bodyText().toStdString())["busiOrderId"], "B1");
        server.releaseHeld();
        ASSERT_TRUE(harness->waitFor([&] { return qsizetype(toasts.toasts.size()) == c.toasts.size(); }));
        ASSERT_TRUE(harness->waitFor([&] { return int(server.requestsTo(kDetail).size()) == c.detailLoads - 1; }));
        EXPECT_EQ(toastTexts(), c.toasts);
        ASSERT_TRUE(logic->hasOrder());
    }
}

// A table order of a mixed shop in fast-food mode switches the shop to dinner mode at once and
// goes to the table's checkout 300 ms later.
TEST_F(OrderDetailGoodsTest, AMixedShopInFastFoodModeSettlesLaterInDinnerMode)
{
    shop(ShopType::mixed, ShopBusinessModeType::fastFood);
    records();
    show(order("2", "1"));
    QCoro::waitFor(logic->jumpAction());
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::finishOrder});
    EXPECT_EQ(ShopManager::instance()._shopBusinessModeType, ShopBusinessModeType::dinner);
    EXPECT_EQ(ShopManager::instance().isSwitchBusinessMode, std::optional<bool>(true));
    clock.advance(OrderDetailGoodsLogic::settleDelayMs - 1);
    EXPECT_TRUE(toasts.toasts.empty());
    // The table screen has no tables loaded here: its answer to the settlement is its toast.
    clock.advance(1);
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("settle_from_order_list_not_found_table")});

    toasts.toasts.clear();
    shop(ShopType::payFirst, ShopBusinessModeType::fastFood);
    QCoro::waitFor(logic->jumpAction());
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("please_change_table_mode_settle_tips")});
}

// Of two loads that overlap, the one asked for last stays shown even when the earlier reply comes
// after it.
TEST_F(OrderDetailGoodsTest, AReplyForAnEarlierRowArrivingLateIsDropped)
{
    logic = std::make_unique<OrderDetailGoodsLogic>();
    server.enqueueReply(kDetail, FakeReply::held(detailReply(order("1", "3", "1", "OLD"))));
    server.enqueueReply(kDetail, detailReply(order("2", "1", "1", "NEW")));
    QCoro::Task<> earlier = logic->fetch(QStringLiteral("NO-OLD"));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    QCoro::waitFor(logic->fetch(QStringLiteral("NO-NEW")));
    EXPECT_EQ(logic->shownBusiOrderId(), QStringLiteral("NEW"));
    server.releaseHeld();
    QCoro::waitFor(std::move(earlier));
    EXPECT_EQ(logic->shownBusiOrderId(), QStringLiteral("NEW"));
    EXPECT_EQ(server.requestsTo(kLog).size(), 1) << "the stale reply asks for no log";

    // A failed load clears the shown order.
    server.setReply(kDetail, FakeReply::withStatus(500));
    QCoro::waitFor(logic->fetch(QStringLiteral("NO-NEW")));
    EXPECT_FALSE(logic->hasOrder());
}

// The discount summary folds under its own update id and lists each discount as a minus amount.
TEST_F(OrderDetailGoodsTest, TheDiscountSummaryFoldsOnItsOwnUpdate)
{
    Json discounted = order("1", "3");
    discounted["orderDiscountAmount"] = 350;
    discounted["discountList"] = Json::array({{{"name", "会员折扣"}, {"amt", 300}}, {{"amt", 50}}});
    show(discounted);
    ASSERT_TRUE(logic->hasDiscounts());
    EXPECT_EQ(logic->discountTotalText(), QStringLiteral("-￥3.5"));
    const QVariantList rows = logic->discountRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("name")).toString(), QString());
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("amount")).toString(), QStringLiteral("-￥0.5"));
    int all = 0;
    int discount = 0;
    QObject::connect(logic.get(), &OrderDetailGoodsLogic::updated, [&all] { ++all; });
    QObject::connect(logic.get(), &OrderDetailGoodsLogic::discountUpdated, [&discount] { ++discount; });
    logic->setOpen(true);
    EXPECT_TRUE(logic->isOpen());
    EXPECT_EQ(discount, 1);
    EXPECT_EQ(all, 0);
    show(order("1", "3"));
    EXPECT_TRUE(logic->isOpen()) << "the fold survives reloads";
    EXPECT_FALSE(logic->hasDiscounts());
}

// The discount summary on screen: hidden without discounts, folded at first, and past five rows
// a box of fixed height.
TEST_F(OrderDetailGoodsTest, TheDiscountSummaryViewFoldsAndBoxesLongLists)
{
    load();
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(QString::fromLatin1(OrderDetailGoodsLogic::typeName), QString(), kOwner);
    auto *registered = qobject_cast<OrderDetailGoodsLogic *>(registry.find(QString::fromLatin1(OrderDetailGoodsLogic::typeName)));
    ASSERT_NE(registered, nullptr);
    Json discounted = order("1", "3");
    discounted["orderDiscountAmount"] = 600;
    Json entries = Json::array();
    for (int i = 0; i < 6; ++i)
        entries.push_back({{"name", "D" + std::to_string(i)}, {"amt", 100}});
    discounted["discountList"] = entries;
    server.setReply(kDetail, detailReply(discounted));
    QCoro::waitFor(registered->fetch(QStringLiteral("NO1")));
    QQmlComponent component(&harness->engine());
    component.setData(R"(import QtQuick
import Cashier.OrderDetail
FavourableList { width: 400 })",
                      QUrl());
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    view->setParentItem(qobject_cast<QQuickItem *>(harness->rootObject()));
    harness->processEvents();
    EXPECT_TRUE(view->isVisible());
    QQuickItem *rows = harness->find(QStringLiteral("favourableRows"));
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->isVisible());
    EXPECT_EQ(textOf("favourableFold"), Messages::text("zhanKai"));
    tap("favourableFold");
    ASSERT_TRUE(harness->waitFor([&] { return rows->isVisible(); }));
    EXPECT_EQ(textOf("favourableFold"), Messages::text("shouQi"));
    EXPECT_DOUBLE_EQ(rows->height(), ScreenScale::instance().w(OrderDetailGoodsLogic::discountBoxHeight));
    view.reset();
    for (const QString &w : harness->warnings())
        ADD_FAILURE() << w.toStdString();
}

} // namespace detail_goods_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderDetailGoodsTest);
