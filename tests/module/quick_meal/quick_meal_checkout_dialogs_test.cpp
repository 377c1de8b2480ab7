// The activity and order-way dialogs opened from the fast-food screen, on the fast-food stage
// with the real screen and dialogs, against the fake merchant server: the activities of the shop
// listed and one chosen, a conflicting activity clearing the whole-order and line discounts it
// does not combine with, and a stored order way setting the cart's way hint (way "4" also drops
// the number plate).

#include "quick_meal_checkout_pay_fixture.h"

#include "module/config/checkout_dialog_openers.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"
#include "pub/entity/codes/order_way.h"
#include "merchant_replies.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/request_loading.h"

namespace {

using DialogsJson = nlohmann::ordered_json;

const QString fastFoodScreenUrl = QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealMain.qml");
const QString shopOrderConfigPath = QStringLiteral("shop/shopManage/v1/shopOrderConfig");

CashierActListEntityData fastFoodActivity(const char *id, const char *name, const char *unionManual = "1")
{
    CashierActListEntityData activity;
    activity.activityId = QString::fromLatin1(id);
    activity.activityName = QString::fromLatin1(name);
    activity.activityTypeName = QStringLiteral("满减");
    activity.isUnionVip = QStringLiteral("1");
    activity.isUnionManual = QString::fromLatin1(unionManual);
    return activity;
}

class QuickMealCheckoutDialogsTest : public QuickMealPayStageTest {
protected:
    void SetUp() override
    {
        QuickMealPayStageTest::SetUp();
        stage.rootObject()->setProperty("pageSource", fastFoodScreenUrl);
        ASSERT_TRUE(until([&] { return shown(QStringLiteral("quickMealTopText")) != nullptr; }));
    }
    void TearDown() override
    {
        closeDialogs();
        stage.rootObject()->setProperty("pageSource", QUrl());
        stage.processEvents();
        QuickMealPayStageTest::TearDown();
    }
    QQuickItem *shown(const QString &name)
    {
        stage.processEvents();
        for (QQuickItem *item : stage.findAll(name))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    bool tapShown(const QString &name)
    {
        if (!until([&] { return shown(name) != nullptr; }))
            return false;
        return stage.click(shown(name));
    }
    // A cart of one noodle priced by the server, with a line discount "u-n-s" and the discount
    // entries of that calculation.
    void pricedCartWithDiscounts()
    {
        const qint64 seq = nextSeq();
        DialogsJson line = serverLine("noodle", "n-s", 1, 1000);
        line["cashierGoodsDiscount"] = {{"discountType", "h2"}, {"goodsRate", 80}};
        answerCalculation(seq, {{"goodsList", DialogsJson::array({line})},
                                {"orderRealAmt", 1000},
                                {"orderAmt", 1200},
                                {"allStatisticGoods", {{"allRealPriceSum", 1000}, {"allGoodsNum", 1}}},
                                {"discountList", DialogsJson::array({{{"discountType", "h2"},
                                                                      {"discountTypeDesc", "单品折扣 Line discount"},
                                                                      {"discountPrice", 200},
                                                                      {"uniqueId", "u-n-s"}}})}});
        cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("noodle", "n-s", 1)});
        QuickMealOperationPanelUtils::goodsCalculate();
        ASSERT_TRUE(until([&] { return cart().goodsCalculate() && cart().goodsCalculate()->seqId == seq; }));
    }
    // The cart's activity entry, the tile at `index` of the activity dialog and its confirmation.
    bool chooseActivity(int index)
    {
        return tapShown(QStringLiteral("quickMealActivityButton")) && untilTopView(QStringLiteral("SwitchMarketingCampaignsDialog"))
               && tapShown(QStringLiteral("switchMarketingTile%1").arg(index)) && tapShown(QStringLiteral("switchMarketingConfirm"));
    }
    // Every calculation the choice started has been answered and taken, and nothing is left on
    // its way: the count of calculations is final.
    bool calculationsAtRest()
    {
        return until([&] {
            stage.processEvents();
            return merchantRepliesPending() == 0 && cart().calculationStatus().settled() && !RequestLoading::isShown();
        }) && QmlHarness::settleEvents();
    }
    DialogsJson lastCalculation() const
    {
        const QList<DialogsJson> all = calculations();
        return all.isEmpty() ? DialogsJson() : all.last();
    }
};

} // namespace

// The shop's activities are the dialog's tiles; choosing one hands it to the cart, which stops
// picking the activity itself and prices the order with it once.
TEST_F(QuickMealCheckoutDialogsTest, theActivityDialogListsTheShopsActivitiesAndAppliesTheChosenOne)
{
    cart().setCashierActList(QList<CashierActListEntityData>{fastFoodActivity("A1", "满30减5"),
                                                             fastFoodActivity("A2", "第二份半价")});
    pricedCartWithDiscounts();
    const qsizetype before = calculations().size();
    answerCalculation(nextSeq(), {{"goodsList", DialogsJson::array({serverLine("noodle", "n-s", 1, 1000)})},
                                  {"orderRealAmt", 900},
                                  {"activity", {{"activityId", "A2"}, {"used", 1}}}});

    ASSERT_TRUE(chooseActivity(1)) << "the shop's two activities are listed";

    ASSERT_TRUE(until([&] { return calculations().size() == before + 1; })) << toastTexts().join(u'|').toStdString();
    ASSERT_TRUE(calculationsAtRest());
    EXPECT_EQ(calculations().size(), before + 1) << "the order is priced once";
    EXPECT_EQ(lastCalculation().value("actId", DialogsJson()), "A2");
    EXPECT_EQ(lastCalculation().value("isUseAuto", DialogsJson()), "0");
    EXPECT_EQ(cart().actId(), QStringLiteral("A2"));
    EXPECT_EQ(cart().isUseAuto(), QStringLiteral("0"));
}

// An activity that does not combine with manual discounts names the order's whole-order discount
// and its line discount; once the cashier agrees both go before the activity is priced.
TEST_F(QuickMealCheckoutDialogsTest, aConflictingActivityClearsTheDiscountsItDoesNotCombineWith)
{
    cart().setCashierActList(QList<CashierActListEntityData>{fastFoodActivity("A3", "新客立减", "0")});
    pricedCartWithDiscounts();
    OrderDiscount whole;
    whole.discountType = QStringLiteral("9");
    whole.orderReduceAmt = 100;
    cart().changeOrderDiscount(whole);
    const qsizetype before = calculations().size();
    answerCalculation(nextSeq(), {{"goodsList", DialogsJson::array({serverLine("noodle", "n-s", 1, 1200)})},
                                  {"orderRealAmt", 1100}});

    ASSERT_TRUE(chooseActivity(0));
    ASSERT_TRUE(untilTopView(QStringLiteral("DiscountConflictDialog")));
    QStringList lines;
    for (QQuickItem *line : stage.findAll(QStringLiteral("discountConflictLine0")) + stage.findAll(QStringLiteral("discountConflictLine1")))
        lines << line->property("text").toString();
    const QString lost = tr("loseEffectiveness");
    EXPECT_EQ(lines, (QStringList{tr("dialog_cashierWholeDiscount") + lost, QStringLiteral("单品折扣 Line discount") + lost}));
    EXPECT_TRUE(calculations().size() == before) << "nothing is priced before the cashier agrees";
    ASSERT_TRUE(tapShown(QStringLiteral("discountConflictConfirm")));

    ASSERT_TRUE(until([&] { return calculations().size() == before + 1; }));
    ASSERT_TRUE(calculationsAtRest());
    EXPECT_EQ(calculations().size(), before + 1) << "the order is priced once";
    const DialogsJson sent = lastCalculation();
    EXPECT_EQ(sent.value("actId", DialogsJson()), "A3") << sent.dump();
    const DialogsJson discount = sent.value("orderDiscount", DialogsJson());
    EXPECT_TRUE(discount.is_null() || discount.value("discountType", DialogsJson()).is_null()) << sent.dump();
    const DialogsJson sentLines = sent.value("goodsInfo", DialogsJson::array());
    ASSERT_EQ(sentLines.size(), 1u) << sent.dump();
    EXPECT_TRUE(sentLines[0].value("cashierGoodsDiscount", DialogsJson()).is_null()) << sentLines[0].dump();
    EXPECT_FALSE(cart().orderDiscount().discountType.has_value());
}

// An activity that does not combine with member benefits names the cart's member; agreeing takes
// the member off the cart before the activity is priced.
TEST_F(QuickMealCheckoutDialogsTest, anActivityThatExcludesMembersTakesTheCartsMemberOff)
{
    CashierActListEntityData noMembers = fastFoodActivity("A4", "限时特价");
    noMembers.isUnionVip = QStringLiteral("0");
    cart().setCashierActList(QList<CashierActListEntityData>{noMembers});
    pricedCartWithDiscounts();
    cart().setTel(QStringLiteral("13800000001"));
    const qsizetype before = calculations().size();
    answerCalculation(nextSeq(), {{"goodsList", DialogsJson::array({serverLine("noodle", "n-s", 1, 1000)})},
                                  {"orderRealAmt", 800}});

    ASSERT_TRUE(chooseActivity(0));
    ASSERT_TRUE(untilTopView(QStringLiteral("DiscountConflictDialog")));
    QQuickItem *line = shown(QStringLiteral("discountConflictLine0"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("text").toString(), tr("dialog_vipDiscount") + tr("loseEffectiveness"));
    ASSERT_TRUE(tapShown(QStringLiteral("discountConflictConfirm")));

    ASSERT_TRUE(until([&] { return calculations().size() > before && cart().actId() == QStringLiteral("A4"); }));
    ASSERT_TRUE(calculationsAtRest());
    EXPECT_EQ(calculations().size(), before + 1) << "the order is priced once";
    EXPECT_FALSE(cart().tel().has_value());
    EXPECT_TRUE(lastCalculation().value("tel", DialogsJson()).is_null()) << lastCalculation().dump();
}

// The order-way dialog opened for fast food stores the way and the cart's header follows it; way
// "4" also drops the plate the cart had.
TEST_F(QuickMealCheckoutDialogsTest, aStoredOrderWaySetsTheCartsWayHintAndWayFourDropsThePlate)
{
    struct Case {
        QLatin1StringView way;
        const char *hintKey;
        bool keepsPlate;
    };
    const Case cases[] = {{OrderWay::numberPlate, "select_plate_way", true},
                          {OrderWay::table, "select_table_way", true},
                          {OrderWay::none, "please_select_table_plate", false}};
    server.setReply(shopOrderConfigPath, FakeReply::envelope(QStringLiteral("00")));
    for (const Case &c : cases) {
        const QString way(c.way);
        SCOPED_TRACE(way.toStdString());
        cart().setDishesCode(QStringLiteral("A12"));
        cart().setTableInfo(std::nullopt);
        // As the personal centre opens it on a fast-food shop, through the opener the checkout
        // dialogs installed at start.
        CheckoutDialogOpeners::chooseOrderWay(true);
        ASSERT_TRUE(untilTopView(QStringLiteral("SetAdvanceOrderTypeDialog")));
        ASSERT_TRUE(tapShown(QStringLiteral("orderWay") + way));
        const qsizetype saved = server.requestsTo(shopOrderConfigPath).size();
        ASSERT_TRUE(tapShown(QStringLiteral("orderWayDetermine")));
        ASSERT_TRUE(until([&] { return server.requestsTo(shopOrderConfigPath).size() == saved + 1 && topView().isEmpty(); }));
        EXPECT_EQ(QuickMealShopTrolleyTopWayHint::instance().state(), QString::fromLatin1(c.hintKey));
        EXPECT_EQ(cart().dishesCode().has_value(), c.keepsPlate);
        // The header shows the plate while there is one, else the way's hint.
        const QString header = c.keepsPlate ? QStringLiteral("A12") : tr(c.hintKey);
        EXPECT_TRUE(until([&] {
            QQuickItem *text = shown(QStringLiteral("quickMealTopText"));
            return text && text->property("text").toString() == header;
        }));
    }
}

// An order the server refuses because its goods changed ("NEB0001" to "NEB0005") shows the notice;
// its button prices the cart once with the server's changed goods and then forgets that wish.
TEST_F(QuickMealCheckoutDialogsTest, theRefusedOrdersNoticePricesTheCartWithTheChangedGoods)
{
    pricedCartWithDiscounts();
    server.setReply(submitPath, FakeReply::envelope(QStringLiteral("NEB0003"), QStringLiteral("商品已下架 Goods off sale")));
    const qsizetype before = calculations().size();
    answerCalculation(nextSeq(), {{"goodsList", DialogsJson::array({serverLine("noodle", "n-s", 1, 1200)})},
                                  {"orderRealAmt", 1200}});

    EXPECT_FALSE(QCoro::waitFor(QuickMealCheckoutPayUtils::submitOrder(std::nullopt, std::nullopt)));
    ASSERT_TRUE(until([&] { return shown(QStringLiteral("submitOrderAbnormalButton")) != nullptr; }));
    EXPECT_EQ(shown(QStringLiteral("submitOrderAbnormalMessage"))->property("text").toString(),
              QStringLiteral("商品已下架 Goods off sale"));
    EXPECT_EQ(calculations().size(), before);
    ASSERT_TRUE(tapShown(QStringLiteral("submitOrderAbnormalButton")));

    ASSERT_TRUE(until([&] { return calculations().size() == before + 1 && !shown(QStringLiteral("submitOrderAbnormalButton")); }));
    EXPECT_EQ(lastCalculation().value("isUpdateInfo", DialogsJson()), true);
    EXPECT_FALSE(cart().goodsModifyIsUpdateInfo().has_value());
}

// A refused order is said once, by its notice: no toast of the same message lies across it, for the
// refusals that reprice the cart and for those that do not.
TEST_F(QuickMealCheckoutDialogsTest, aRefusedOrderIsSaidByItsNoticeAlone)
{
    pricedCartWithDiscounts();
    for (const char *code : {"NEB0003", "NEB0006"}) {
        SCOPED_TRACE(code);
        toasts.toasts.clear();
        server.setReply(submitPath, FakeReply::envelope(QString::fromLatin1(code), QStringLiteral("商品已下架 Goods off sale")));
        EXPECT_FALSE(QCoro::waitFor(QuickMealCheckoutPayUtils::submitOrder(std::nullopt, std::nullopt)));
        ASSERT_TRUE(until([&] { return shown(QStringLiteral("submitOrderAbnormalMessage")) != nullptr; }));
        EXPECT_EQ(shown(QStringLiteral("submitOrderAbnormalMessage"))->property("text").toString(),
                  QStringLiteral("商品已下架 Goods off sale"));
        stage.processEvents();
        EXPECT_TRUE(toasts.toasts.empty()) << toasts.toasts.front().message.toStdString();
        ASSERT_TRUE(tapShown(QStringLiteral("submitOrderAbnormalButton")));
        ASSERT_TRUE(until([&] { return shown(QStringLiteral("submitOrderAbnormalMessage")) == nullptr; }));
    }
    // Any other refusal of the order still says the server's message.
    server.setReply(submitPath, FakeReply::envelope(QStringLiteral("EBT009"), QStringLiteral("桌台已关闭 Table closed")));
    EXPECT_FALSE(QCoro::waitFor(QuickMealCheckoutPayUtils::submitOrder(std::nullopt, std::nullopt)));
    ASSERT_TRUE(until([&] { return !toasts.toasts.empty(); }));
    EXPECT_EQ(toasts.toasts.back().message, QStringLiteral("桌台已关闭 Table closed"));
}
