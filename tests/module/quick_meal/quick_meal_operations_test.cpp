// The fast-food cart operations: the purchase limits at the plus key and at a goods card, the
// payment lock of plus and minus, minus on the last of a line in pay mode, a removed weighed line
// giving its weight back, and holding and taking back an order.

#include "quick_meal_fixture.h"

#include "log_capture.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "net/local/sp_keys.h"

namespace {
// Adds nothing to the stage and only gives these tests a suite name of their own. They call the
// static functions of QuickMealOperationPanelUtils and then read what those left behind in the
// cart, the toasts, the badge events and the permission gate.
class QuickMealOperationsTest : public QuickMealStageTest {};
} // namespace

TEST_F(QuickMealOperationsTest, plusAtThePurchaseLimitToastsTheNameTheLimitAndTheUnit)
{
    // The unit is optional on a line; when it is missing, the toast must show 份 in its place.
    struct Case {
        const char *name;
        std::optional<QString> unit;
        QString shownUnit;
    } cases[] = {
        {"with a unit", QStringLiteral("bowl"), QStringLiteral("bowl")},
        {"without a unit", std::nullopt, QStringLiteral("份")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        // The quantity already equals the limit of 5, so one more would be 6 and has to be
        // refused.
        GoodsInfo line = quickMealLine("noodle", "n-s", 5);
        line.saleMaxNum = 5;
        line.unitName = c.unit;
        cart().resetShoppingTrolleyGoodsInfoList({line});
        cart().changeSelectIndex(0);
        QuickMealOperationPanelUtils::increasedNum();
        // The message takes the name, the limit and the unit in this order.
        EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("dialog_limitedPurchase"),
                                                                {QStringLiteral("noodle"), QStringLiteral("5"), c.shownUnit})});
        EXPECT_EQ(cart().goodsList().first().num, 5);
    }
}

TEST_F(QuickMealOperationsTest, aCashRowOrADepositRefusesPlusAndMinus)
{
    // Payments and deposits are kept in separate lists, and either one alone must lock the
    // quantity.
    for (bool deposit : {false, true}) {
        SCOPED_TRACE(deposit ? "deposit" : "cash row");
        cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("noodle", "n-s", 2)});
        // Both lists are emptied on each pass. Otherwise the cash row of the first pass would
        // still lock the cart in the second and hide a deposit that locks nothing.
        checkout().changePayList({});
        checkout().changeDepositPayList({});
        if (deposit) {
            TessaryDepositList d;
            d.depositId = QStringLiteral("d-1");
            checkout().changeDepositPayList({d});
        } else {
            // No coupon fields are set, so the row counts as a payment and not as a voucher.
            checkout().addPayRowsInfo(PayRowsInfo{.amount = 100, .payId = QStringLiteral("p"), .payType = QStringLiteral("1")});
        }
        toasts.toasts.clear();
        QuickMealOperationPanelUtils::increasedNum();
        QuickMealOperationPanelUtils::decreasedNum();
        // One toast for plus and one for minus. The quantity starts at 2, so an accepted minus
        // would leave the line in place with 1.
        EXPECT_EQ(toasts.messages(), (QStringList{tr("cannotOperateQuantityToast"), tr("cannotOperateQuantityToast")}));
        EXPECT_EQ(cart().goodsList().first().num, 2);
    }
}

TEST_F(QuickMealOperationsTest, minusOnTheLastOfALineInPayModeWithLinesLeftReturnsToOrderMode)
{
    // Minus takes the noodles from 1 to 0, which removes the line, and the rice keeps the cart
    // from being empty.
    cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("noodle", "n-s", 1), quickMealLine("rice", "r-1", 2)});
    cart().changeSelectIndex(0);
    InDishes::instance().setState(false);
    QuickMealOperationPanelUtils::decreasedNum();
    // Losing a line is enough to leave pay mode, even though there is still something to pay for.
    EXPECT_TRUE(InDishes::instance().state());
    ASSERT_EQ(cart().goodsCount(), 1);
    EXPECT_EQ(cart().goodsList().first().spuId, QStringLiteral("rice"));
    // An ASSERT, since back() on an empty container is undefined.
    ASSERT_FALSE(badges.empty());
    EXPECT_EQ(badges.back().spuId, QStringLiteral("noodle"));
    EXPECT_FALSE(badges.back().numChangeFlag);
    // The event carries 1, the quantity the removed line had.
    EXPECT_EQ(badges.back().badgeNum, 1);
}

TEST_F(QuickMealOperationsTest, aRemovedWeighedLineLowersTheWeighingAnchorByItsWeightTimesTheUnitRule)
{
    // Continuous weighing has to be on for this case, so a failed or missing result of the write
    // stops the test.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), true)).value_or(false));
    auto fish = GoodsSpuEntityDetail::fromJson({{"spuId", "fish"}, {"spuType", "2"}, {"unitRules", "1000"}});
    ASSERT_TRUE(fish.has_value());
    // The unit rule is set on the goods detail, not on the line, so the detail is cached under the
    // line's spuId before the line is deleted.
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("fish"), *fish);
    ContinuousWeighProvider::instance().anchoredWeight = 2000;
    GoodsInfo weighed = quickMealLine("fish", "f-1", 1, "2");
    weighed.goodsWeight = 0.25;
    cart().resetShoppingTrolleyGoodsInfoList({weighed, quickMealLine("rice", "r-1")});
    QuickMealOperationPanelUtils::deleteGoodsList(cart().goodsList().first());
    // 0.25 x 1000 = 250 is given back, so the anchor goes from 2000 to 1750; the rice line stays
    // in the cart.
    EXPECT_EQ(ContinuousWeighProvider::instance().anchoredWeight, 2000 - 250) << "0.25 kg x 1000";
    EXPECT_EQ(cart().goodsCount(), 1);
}

TEST_F(QuickMealOperationsTest, aCardAtItsPurchaseLimitToastsQuotaAndLogsTheGoods)
{
    // Created before the tap so that it catches the line logged during it.
    LogCapture log;
    SpuList goods;
    goods.spuId = QStringLiteral("noodle");
    goods.spuName = QStringLiteral("Beef noodles");
    goods.spuType = QStringLiteral("0");
    goods.saleMaxNum = 2;
    goods.unitName = QStringLiteral("bowl");
    // The cart has no lines here; only the count kept per goods says 2, equal to saleMaxNum. The
    // limit on a card is therefore checked against that count and not against a selected line.
    cart().updateGoodsSpuTotalItem(TabBarBadgeEvent(false, 2, true, QStringLiteral("noodle"), QStringLiteral("g1")));
    QCoro::waitFor(QuickMealOperationPanelUtils::addGoodsFromCard(goods));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("quotaToast"),
                                                            {QStringLiteral("Beef noodles"), QStringLiteral("2"), QStringLiteral("bowl")})});
    EXPECT_EQ(log.matching(QStringLiteral("noodle 商品限购")).size(), 1);
    EXPECT_EQ(cart().goodsCount(), 0);
    // Permission was asked for once, although the goods were then refused for their limit.
    EXPECT_EQ(gate.asked, 1);
}

TEST_F(QuickMealOperationsTest, takingAHeldOrderBackRestoresItsLinesAndSettingsButNotTheMemberOrCoupon)
{
    cart().resetShoppingTrolleyGoodsInfoList({quickMealLine("noodle", "n-s", 2), quickMealLine("rice", "r-1", 1)});
    // Builds the counts per goods from the lines, noodle 2 and rice 1, so that there is something
    // to clear when the order is held.
    cart().resetCountsFromLines(cart().goodsList());
    cart().setTableId(QStringLiteral("T1"));
    TableInfo table;
    table.tableId = QStringLiteral("T1");
    cart().setTableInfo(table);
    cart().changeRemark(QStringLiteral("no onion"));
    cart().changePeopleNum(3);
    OrderDiscount discount;
    discount.discountType = QStringLiteral("9");
    discount.orderReduceAmt = 200;
    cart().changeOrderDiscount(discount);
    cart().setWholePack(true);
    cart().setDishesCode(QStringLiteral("A7"));
    AllStatisticGoods totals;
    totals.allGoodsNum = 3;
    cart().setGoodsAllStatistic(totals);
    // The phone number and the coupon are set only to show at the end that they do not come back
    // with the order.
    cart().setTel(QStringLiteral("13800000000"));
    cart().setCouponEntity(CouponEntity(QStringLiteral("ce-1"), std::nullopt, std::nullopt));
    // Unlike the coupon entity, this voucher record travels with the order: the count is 0 while
    // it is held and 1 once it is back.
    advanceCouponProvider().setRecord(CouponRecord(QString(), QStringLiteral("n-s"), QStringLiteral("v-1"), 800, 1,
                                                   QStringLiteral("Meituan"), QStringLiteral("m"), QString()));

    // Holding moves the order to the list and empties the cart at once, while the counts follow
    // later and are waited for.
    QuickMealOperationPanelUtils::depositReceipt();
    ASSERT_EQ(QuickMealReceiptTakeOrderListNotifier::instance().count(), 1);
    EXPECT_EQ(cart().goodsCount(), 0);
    // The counts go to 0 once the empty cart was calculated.
    EXPECT_TRUE(until([] { return cart().inCartCounts().isEmpty(); }));
    EXPECT_EQ(advanceCouponProvider().count(), 0);

    // A copy, so it stays valid even if taking the order back removes it from the list.
    const TakeOrderList held = QuickMealReceiptTakeOrderListNotifier::instance().list().first();
    QCoro::waitFor(QuickMealOperationPanelUtils::receiptGoodsInfo(held));
    ASSERT_EQ(cart().goodsCount(), 2);
    EXPECT_EQ(cart().goodsList().at(0).num, 2);
    EXPECT_EQ(cart().tableId(), QStringLiteral("T1"));
    EXPECT_TRUE(cart().tableInfo().has_value());
    EXPECT_EQ(cart().remark(), QStringLiteral("no onion"));
    EXPECT_EQ(cart().peopleNum(), 3);
    EXPECT_EQ(cart().orderDiscount().orderReduceAmt, 200);
    EXPECT_TRUE(cart().isWholePack());
    EXPECT_EQ(cart().dishesCode(), QStringLiteral("A7"));
    EXPECT_EQ(cart().goodsAllStatistic().allGoodsNum, 3);
    EXPECT_EQ(advanceCouponProvider().count(), 1);
    EXPECT_EQ(cart().tel(), std::nullopt);
    EXPECT_FALSE(cart().couponEntity().has_value());
    EXPECT_EQ(cart().inCartCounts().value(QStringLiteral("noodle")), 2) << "the counts follow the lines taken back";
    EXPECT_EQ(cart().inCartCounts().value(QStringLiteral("rice")), 1);
}
