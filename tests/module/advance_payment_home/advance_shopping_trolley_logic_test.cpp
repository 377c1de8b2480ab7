// The pay-first cart against the fake merchant server and the fake clock: merging and limits,
// badges, the server calculation with answers out of order, line edits and held orders.

#include "advance_fixture.h"

#include "module/member/member_information_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "utils/common_utils.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/order_code/advance_table_list_logic.h"
#include "pub/manager/user_info_manager.h"

namespace {

class AdvanceCartTest : public AdvanceTest {};

// Gives an empty string both for a line without a discount and for a discount without a type, so a
// comparison with QString() covers the two.
QString advDiscountOf(const GoodsInfo &line)
{
    return line.cashierGoodsDiscount ? line.cashierGoodsDiscount->discountType.value_or(QString()) : QString();
}

} // namespace

// In the plain case the rice and noodle lines stay 2 and the noodles go from 1 to 2. In the
// discounted case the three lines become 4, and the first noodle line still reads 1.
TEST_F(AdvanceCartTest, pickingTheSamePlainGoodsRaisesTheFirstLineOfItsSkuUnlessThatLineIsDiscounted)
{
    struct Case {
        const char *name;
        const char *firstDiscount; // discount type of the first line of the SKU, "" for none
        int lines;
        qint64 firstNum;
    } cases[] = {
        {"plain first line", "", 2, 2},
        {"discounted first line", "6", 4, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cart().clear(true);
        cart().addGoodsList(advanceLine("rice", "r-1"));
        cart().addGoodsList(advanceLine("noodle", "n-s"));
        // Tests the first character, so the empty string skips the block.
        if (*c.firstDiscount) {
            CashierGoodsDiscount d;
            d.discountType = QString::fromLatin1(c.firstDiscount);
            // New lines go on top, so index 0 is the noodle line that was added last.
            cart().goodsList[0].cashierGoodsDiscount = d;
            // A later line of the same SKU without a discount does not take the goods either.
            cart().goodsList.append(advanceLine("noodle", "n-s"));
        }
        cart().simpleSpu(advanceLine("noodle", "n-s"));
        EXPECT_EQ(cart().goodsList.size(), c.lines);
        const auto first = std::find_if(cart().goodsList.cbegin(), cart().goodsList.cend(),
                                        [](const GoodsInfo &g) { return g.skuId == QLatin1String("n-s"); });
        // Stops the test when no such line exists, because the end iterator must not be
        // dereferenced below.
        ASSERT_NE(first, cart().goodsList.cend());
        EXPECT_EQ(first->num, c.firstNum);
        EXPECT_EQ(cart().lastSkuId, *c.firstDiscount ? QStringLiteral("n-s") : QStringLiteral("n-s"));
    }
}

// Each refusal has its own toast and leaves the number alone. The two n-l rows mark the edge of
// the stock: a line of 4 may still become 5, and a line of 5 may not grow.
TEST_F(AdvanceCartTest, plusRefusesAtTheLineLimitTheCachedStockThePurchaseLimitAndALockedBill)
{
    struct Case {
        const char *name;
        const char *skuId;
        qint64 num;
        std::optional<qint64> saleMaxNum;
        bool locked;
        QString toast; // empty: the line goes up by one
    } cases[] = {
        {"999", "n-s", 999, std::nullopt, false, tr("dialog_max999")},
        {"stock equals number", "n-l", 5, std::nullopt, false, tr("dialog_stockLack")},
        {"below stock", "n-l", 4, std::nullopt, false, QString()},
        {"purchase limit", "n-s", 3, 3, false,
         Messages::text(QStringLiteral("dialog_limitedPurchase"), {QStringLiteral("noodle"), QStringLiteral("3"), QStringLiteral("份")})},
        {"limit 0 is no limit", "n-s", 3, 0, false, QString()},
        {"paid bill", "n-s", 1, std::nullopt, true, tr("cannotOperateQuantityToast")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cart().clear(true);
        GoodsInfo line = advanceLine("noodle", c.skuId, c.num);
        line.saleMaxNum = c.saleMaxNum;
        cart().addGoodsList(line);
        // The bill is locked after the line is in the cart and unlocked right after the tap, so
        // the lock touches nothing but the plus and does not reach the next case.
        bill->paid = c.locked;
        // Cleared after the line was added, so that only messages of the plus are compared.
        toasts.toasts.clear();
        cart().increasedNum();
        bill->paid = false;
        if (c.toast.isEmpty()) {
            EXPECT_TRUE(toasts.messages().isEmpty()) << toasts.messages().join(u'|').toStdString();
            EXPECT_EQ(cart().goodsList.at(0).num, c.num + 1);
        } else {
            // The whole list is compared, so a second toast for the same tap would fail as well.
            EXPECT_EQ(toasts.messages(), QStringList{c.toast});
            EXPECT_EQ(cart().goodsList.at(0).num, c.num);
        }
    }
}

TEST_F(AdvanceCartTest, minusLeavesWeighedLinesDeletesALineOfOneAndActsOnTheLastLineWhenTheSelectionIsPastTheEnd)
{
    cart().addGoodsList(advanceLine("fish", "f-1", 1, "2"));
    cart().decreasedNum();
    EXPECT_EQ(cart().goodsList.size(), 1) << "a weighed line is not counted down";

    cart().addGoodsList(advanceLine("rice", "r-1", 3));
    // Written straight to the field to get a position past the end: there are two lines, so the
    // last is 1. The minus moves the selection there and then meets the weighed fish, which it
    // leaves alone.
    cart().selectPos = 7;
    cart().decreasedNum();
    EXPECT_EQ(cart().selectPos, 1);
    EXPECT_EQ(cart().goodsList.at(1).num, 1) << "the weighed line stays";
    EXPECT_EQ(cart().goodsList.at(0).num, 3);

    cart().setSelectPos(0);
    // With one portion left the minus removes the rice line. The fish moves up to index 0, and the
    // selection stays valid on it.
    cart().goodsList[0].num = 1;
    cart().decreasedNum();
    ASSERT_EQ(cart().goodsList.size(), 1);
    EXPECT_EQ(cart().goodsList.at(0).spuId, QStringLiteral("fish"));
    EXPECT_EQ(cart().selectPos, 0);
}

// A badge event carries the size of the change and not the new number. The noodles go 2, then 3,
// then 1, then 5, which gives the events +2, +1, -2 and +4.
TEST_F(AdvanceCartTest, everyChangeOfANumberTellsTheGoodsBrowserBadges)
{
    cart().addGoodsList(advanceLine("noodle", "n-s", 2));
    cart().updateGoodsNum(1, true);
    cart().updateGoodsNum(2, false);
    // A copy, because modifyGoodsNum() changes the list that the line comes from.
    const GoodsInfo line = cart().goodsList.at(0);
    cart().modifyGoodsNum(5, line);
    cart().modifyGoodsNum(5, cart().goodsList.at(0)); // the same number: nothing
    cart().addGoodsList(advanceLine("rice", "r-1"));
    // Rice was added last and is on top, so it is the line that goes. The noodles stay until the
    // cart is cleared, which sends one event for all goods in place of one per line.
    cart().deleteGoodsList(cart().goodsList.at(0));
    cart().clear(false);
    // Lets events that are still under way arrive before they are counted.
    settle();
    const std::vector<AdvanceBadge> expected{
        {false, 2, true, QStringLiteral("noodle")}, {false, 1, true, QStringLiteral("noodle")},
        {false, 2, false, QStringLiteral("noodle")}, {false, 4, true, QStringLiteral("noodle")},
        {false, 1, true, QStringLiteral("rice")},   {false, 1, false, QStringLiteral("rice")},
        {true, 1, true, QString()},
    };
    // The sizes must match before the loop may index `badges` by the expected rows.
    ASSERT_EQ(badges.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(badges[i].removeAll, expected[i].removeAll);
        EXPECT_EQ(badges[i].badgeNum, expected[i].badgeNum);
        EXPECT_EQ(badges[i].increase, expected[i].increase);
        EXPECT_EQ(badges[i].spuId, expected[i].spuId);
    }
}

TEST_F(AdvanceCartTest, typingZeroDeletesTheLineAndDeletingTheOnlyLineClearsTheCartButKeepsTheCustomer)
{
    cart().addGoodsList(advanceLine("noodle", "n-s", 2));
    cart().addGoodsList(advanceLine("rice", "r-1"));
    // Rice is on top and takes the zero, which leaves the noodles as the only line.
    cart().modifyGoodsNum(0, cart().goodsList.at(0));
    ASSERT_EQ(cart().goodsList.size(), 1);
    EXPECT_EQ(cart().goodsList.at(0).spuId, QStringLiteral("noodle"));

    // Fills the cart with values of both kinds. The plate code and the voucher go with the last
    // line, while the customer, the activity, the manual wipe and the number of guests stay.
    cart().updateTel(QStringLiteral("852"), QStringLiteral("13800000000"), QStringLiteral("Li"));
    cart().actId = QStringLiteral("act-1");
    cart().setManualWipe(QStringLiteral("1"), 30);
    cart().peopleNum = 4;
    cart().setDishCode(QStringLiteral("A12"));
    advanceCouponProvider().setRecord(CouponRecord({}, {}, QStringLiteral("vr-1"), 100, 1, {}, {}, {}));
    // The counter is compared with its value just before the deletion, since earlier steps may
    // have raised it.
    const int clearsBefore = bill->clears;
    cart().deleteGoodsList(cart().goodsList.at(0));
    EXPECT_TRUE(cart().goodsList.isEmpty());
    EXPECT_EQ(cart().dishCode, std::nullopt);
    EXPECT_EQ(advanceCouponProvider().count(), 0);
    EXPECT_EQ(bill->clears, clearsBefore + 1);
    EXPECT_EQ(cart().tel, QStringLiteral("13800000000"));
    EXPECT_EQ(cart().countryDialCode, QStringLiteral("852"));
    EXPECT_EQ(cart().actId, QStringLiteral("act-1"));
    EXPECT_EQ(cart().manualWipeAmt, 30);
    EXPECT_EQ(cart().peopleNum, 4);

    // A full clear also drops the customer, the activity and the wipe. The number of guests
    // outlives even this.
    cart().clear(true);
    EXPECT_EQ(cart().tel, std::nullopt);
    EXPECT_EQ(cart().actId, std::nullopt);
    EXPECT_EQ(cart().isUseAuto, QStringLiteral("1"));
    EXPECT_EQ(cart().manualWipeAmt, 0);
    EXPECT_EQ(cart().peopleNum, 4);
}

// Two calculations are sent and the first answer is held back until the second has been applied.
// The late answer of 1200 must then leave the 2400 in place.
TEST_F(AdvanceCartTest, onlyTheAnswerToTheNewestCalculationCountsEvenWithinOneMillisecond)
{
    // The clock stands still: both requests are sent in the same millisecond.
    const qint64 t = std::max(nowMs(), cart().seqId + 1);
    // The id of a calculation is the time in milliseconds, but at least one above the last id.
    // With the clock standing still, the two requests therefore get t and t + 1. This first answer
    // is held back until releaseHeld().
    answerCalculation(t, {{"goodsList", {serverLine("noodle", "n-s", 1, 1200)}}, {"orderRealAmt", 1200}}, true);
    answerCalculation(t + 1,
                      {{"goodsList", {serverLine("noodle", "n-s", 2, 2400)}},
                       {"allStatisticGoods", {{"allGoodsNum", 2}, {"allRealPriceSum", 2400}}},
                       {"orderRealAmt", 2400}});
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    // The first request must have reached the server before the number goes up, so that two
    // separate calculations are under way.
    ASSERT_TRUE(until([this] { return server.heldCount() == 1; }));
    cart().increasedNum();
    ASSERT_TRUE(until([this] { return cart().orderRealAmt == 2400; }));
    server.releaseHeld();
    ASSERT_TRUE(until([this] { return server.requestsTo(QString::fromLatin1(orderViewPath)).size() == 2; }));
    // Nothing can be waited for when an answer is expected to be dropped, so the event loop gets
    // 20 more turns in which a wrong update would show.
    for (int i = 0; i < 20; ++i)
        settle();

    const QList<nlohmann::ordered_json> sent = calculations();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0]["seqId"], t);
    EXPECT_EQ(sent[1]["seqId"], t + 1);
    EXPECT_EQ(sent[1]["goodsInfo"][0]["num"], 2);
    EXPECT_EQ(cart().orderRealAmt, 2400) << "the older answer came last and was dropped";
    ASSERT_EQ(cart().goodsList.size(), 1);
    // This id comes from the server's line, so the cart has taken over the lines of the answer.
    EXPECT_EQ(cart().goodsList.at(0).uniqueId, QStringLiteral("u-n-s"));
    EXPECT_EQ(cart().goodsList.at(0).num, 2);
    EXPECT_EQ(cart().allStatisticGoods.allGoodsNum, 2);
    // One entry means that the bill was told the due amount once and never saw the 1200.
    EXPECT_EQ(bill->dueAmounts, QList<qint64>{2400});
    EXPECT_EQ(display.last(), QStringLiteral("24.00"));
    bool sentToScreen = false;
    // Other calls to the customer screen may come before or after, so the list is searched for
    // this one.
    for (const auto &[method, args] : std::as_const(screen))
        sentToScreen = sentToScreen || method == QLatin1String("goodsList");
    EXPECT_TRUE(sentToScreen);
}

// The order values are set before the goods are added, and the request caused by the goods has to
// carry them all. Fields the test does not set are checked for the values the cart sends by
// itself.
TEST_F(AdvanceCartTest, theCalculationRequestCarriesTheCartAndItsOrderValues)
{
    cart().peopleNum = 3;
    cart().upDataWholeRemark(QStringLiteral("no ice"));
    cart().updateTel(QStringLiteral("86"), QStringLiteral("139"), QStringLiteral("Wang"));
    // Setting the values may send requests of its own, and these must not end the wait below.
    server.clearRequests();
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(until([this] { return !calculations().isEmpty(); }));
    const nlohmann::ordered_json body = calculations().last();
    EXPECT_EQ(body["remark"], "no ice");
    EXPECT_EQ(body["peopleNum"], 3);
    EXPECT_EQ(body["tel"], "139");
    EXPECT_EQ(body["isUseAuto"], "1");
    EXPECT_EQ(body["wipeType"], "0");
    EXPECT_EQ(body["manualWipeType"], "0");
    EXPECT_EQ(body["activityType"], "2");
    EXPECT_EQ(body["serviceType"], "1");
    EXPECT_EQ(body["source"], "2");
    // The request has the id the cart holds as its newest, which is what its answer is matched by.
    EXPECT_EQ(body["seqId"], cart().seqId);
    ASSERT_EQ(body["goodsInfo"].size(), 1u);
    EXPECT_EQ(body["goodsInfo"][0]["skuId"], "n-s");
}

TEST_F(AdvanceCartTest, anActivityOrCouponTheServerDidNotApplyIsDroppedWithItsMessage)
{
    cart().actId = QStringLiteral("act-9");
    cart().setCouponEntity(CouponEntity(QStringLiteral("c-1"), std::nullopt, std::nullopt), false);
    // Taken right before the goods are added: a calculation sent in between would use up this id,
    // and the prepared answer would not fit.
    const qint64 t = std::max(nowMs(), cart().seqId + 1);
    // The server marks what it did not apply with `used`, a number for the activity and a string
    // for the coupon. Both forms have to be understood.
    answerCalculation(t, {{"goodsList", nlohmann::ordered_json::array()},
                          {"orderRealAmt", 0},
                          {"activity", {{"activityId", "act-9"}, {"used", 0}, {"msg", "activity ended"}}},
                          {"coupon", {{"used", "0"}, {"msg", "coupon expired"}}}});
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(until([this] { return toasts.messages().size() == 2; }));
    // The two messages come in a fixed order, the activity before the coupon.
    EXPECT_EQ(toasts.messages(), (QStringList{QStringLiteral("activity ended"), QStringLiteral("coupon expired")}));
    EXPECT_EQ(cart().actId, std::nullopt);
    EXPECT_EQ(cart().selectCouponEntity, std::nullopt);
    EXPECT_TRUE(cart().goodsList.isEmpty()) << "an empty list from the server empties the cart";
    EXPECT_TRUE(isDishesProvider().state());
}

// The arguments are the number to give and the line index. Noodles x3 at index 0 become 2 paid and
// 1 free at index 1, and the rice moves from index 1 to 2.
TEST_F(AdvanceCartTest, givingPartOfALineFreeSplitsItWithTheFreeCopyRightBelow)
{
    cart().addGoodsList(advanceLine("rice", "r-1", 1));
    cart().addGoodsList(advanceLine("noodle", "n-s", 3));
    const QString itemId = cart().goodsList.at(0).itemId.value_or(QString());
    cart().giveGoodInfo(1, 0);
    ASSERT_EQ(cart().goodsList.size(), 3);
    EXPECT_EQ(cart().goodsList.at(0).num, 2);
    EXPECT_EQ(advDiscountOf(cart().goodsList.at(0)), QString());
    EXPECT_EQ(cart().goodsList.at(0).itemId, itemId);
    EXPECT_EQ(cart().goodsList.at(1).num, 1);
    EXPECT_EQ(advDiscountOf(cart().goodsList.at(1)), QStringLiteral("11"));
    // The paid part keeps the item id and the copy gets another, so the two lines can be told
    // apart.
    EXPECT_NE(cart().goodsList.at(1).itemId, itemId);
    EXPECT_EQ(cart().goodsList.at(2).spuId, QStringLiteral("rice"));

    // The rice line has just 1 portion, so giving 1 is the whole line and no copy is made.
    cart().giveGoodInfo(1, 2);
    EXPECT_EQ(cart().goodsList.size(), 3) << "giving the whole number marks the line itself";
    EXPECT_EQ(advDiscountOf(cart().goodsList.at(2)), QStringLiteral("11"));
    cart().removeGiveGoodInfo(2);
    EXPECT_EQ(cart().goodsList.at(2).cashierGoodsDiscount, std::nullopt);

    // Splitting by an id the cart does not hold splits the first line.
    const std::optional<GoodsInfo> part = cart().split(QStringLiteral("nope"), 1);
    // The first line had 2 portions left, so taking 1 leaves 1 and 1 and the cart grows from 3
    // lines to 4. The returned part is the new line at index 1.
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(cart().goodsList.size(), 4);
    EXPECT_EQ(cart().goodsList.at(0).num, 1);
    EXPECT_EQ(cart().goodsList.at(1).num, 1);
    EXPECT_EQ(cart().goodsList.at(1).itemId, part->itemId);
}

TEST_F(AdvanceCartTest, removingALineDiscountByAUniqueIdNoLineCarriesChangesNothing)
{
    cart().addGoodsList(advanceLine("noodle", "n-s", 2));
    CashierGoodsDiscount d;
    d.discountType = QStringLiteral("6");
    // Discount and id are written straight into the line, so the only calculation so far is the
    // one from adding the goods.
    cart().goodsList[0].cashierGoodsDiscount = d;
    cart().goodsList[0].uniqueId = QStringLiteral("u-1");
    // That calculation has to be out before the removals, or it would be counted as theirs.
    ASSERT_TRUE(until([this] { return calculations().size() == 1; }));
    cart().removeFavourableByUniqueId(QStringLiteral("u-2"));
    cart().removeFavourableByUniqueId(QString());
    // Gives a request that should not exist the time to show up before the count is checked again.
    for (int i = 0; i < 10; ++i)
        settle();
    EXPECT_EQ(calculations().size(), 1);
    EXPECT_TRUE(cart().goodsList.at(0).cashierGoodsDiscount.has_value());
    cart().removeFavourableByUniqueId(QStringLiteral("u-1"));
    EXPECT_FALSE(cart().goodsList.at(0).cashierGoodsDiscount.has_value());
    // The matching id takes the discount off and has the cart priced again, which is the second
    // calculation.
    ASSERT_TRUE(until([this] { return calculations().size() == 2; }));
}

TEST_F(AdvanceCartTest, packingOneLineOrTheWholeOrderKeepsTheWholePackFlagTrue)
{
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    cart().addGoodsList(advanceLine("rice", "r-1"));
    cart().setWholePack(true);
    // The new line goes on top, so the order is now combo, rice, noodle, all three packed.
    cart().addGoodsList(advanceLine("combo", "combo-1", 1, "3"));
    EXPECT_EQ(cart().goodsList.at(0).isPackage, QStringLiteral("1")) << "a new line of a packed order is packed";
    cart().setSelectPos(1);
    // Despite its name this call switches the packing of the selected line. The first call unpacks
    // the rice, so the order is no longer packed as a whole; the second packs it again, and all
    // three lines count as packed.
    cart().isSinglePackage();
    EXPECT_FALSE(cart().isWholePack);
    cart().isSinglePackage();
    EXPECT_TRUE(cart().isWholePack);
}

TEST_F(AdvanceCartTest, aTableAndAPlateCodeExcludeEachOther)
{
    TableInfo table;
    table.tableId = QStringLiteral("T-3");
    cart().setDishCode(QStringLiteral("A7"));
    // Setting the table is a coroutine; waitFor() keeps the event loop running until it ends, so
    // the checks below see the finished state.
    QCoro::waitFor(cart().setTableId(table));
    EXPECT_EQ(cart().tableId, QStringLiteral("T-3"));
    EXPECT_EQ(cart().dishCode, std::nullopt);
    cart().setDishCode(QStringLiteral("A8"));
    EXPECT_EQ(cart().dishCode, QStringLiteral("A8"));
    // The id and the table details are kept apart, and a plate code has to drop both.
    EXPECT_TRUE(cart().tableId.isEmpty());
    EXPECT_FALSE(cart().tableInfo.has_value());
}

// Holding an order moves lines, table, remark and vouchers out of the cart. Taking it back while
// the cart has goods puts those goods on hold in its place, so the number of held orders stays 1.
TEST_F(AdvanceCartTest, aHeldOrderRestoredOverAFullCartSwapsTheTwoWithoutLosingALine)
{
    TableInfo table;
    table.tableId = QStringLiteral("T-1");
    cart().addGoodsList(advanceLine("noodle", "n-s", 2));
    QCoro::waitFor(cart().setTableId(table));
    cart().upDataWholeRemark(QStringLiteral("first"));
    advanceCouponProvider().setRecord(CouponRecord({}, {}, QStringLiteral("vr-1"), 100, 1, {}, {}, {}));
    cart().updateTel(QStringLiteral("86"), QStringLiteral("139"), QStringLiteral("Wang"));
    held().depositReceipt();
    ASSERT_EQ(held().count(), 1);
    EXPECT_TRUE(cart().goodsList.isEmpty());
    EXPECT_TRUE(cart().tableId.isEmpty()) << "the cart drops the table, the held order keeps it";
    EXPECT_EQ(cart().tel, QStringLiteral("139")) << "the member stays on the counter";
    EXPECT_EQ(held().takeOrderList().at(0).tableId, QStringLiteral("T-1"));
    EXPECT_EQ(held().takeOrderList().at(0).couponRecords.size(), 1);

    // A second order with other goods and a plate code instead of a table, so the check can tell
    // which values went which way.
    cart().addGoodsList(advanceLine("rice", "r-1"));
    cart().setDishCode(QStringLiteral("B2"));
    held().setSelectPos(0);
    // Works on the selected held order, so the position has to be set first.
    held().retrieveOrder();
    ASSERT_EQ(cart().goodsList.size(), 1);
    EXPECT_EQ(cart().goodsList.at(0).spuId, QStringLiteral("noodle"));
    EXPECT_EQ(cart().goodsList.at(0).num, 2);
    EXPECT_EQ(cart().tableId, QStringLiteral("T-1"));
    EXPECT_EQ(cart().remark, QStringLiteral("first"));
    // The voucher record was held with the order and is back in the provider with it.
    EXPECT_EQ(advanceCouponProvider().count(), 1);
    ASSERT_EQ(held().count(), 1);
    const TakeOrderList &other = held().takeOrderList().at(0);
    ASSERT_EQ(other.goodsList.size(), 1);
    EXPECT_EQ(other.goodsList.at(0).spuId, QStringLiteral("rice"));
    EXPECT_EQ(other.dishesCode, QStringLiteral("B2"));
}

TEST_F(AdvanceCartTest, aCouponRecordLeavesTheLinesThatCarryIt)
{
    GoodsInfo line = advanceLine("combo", "combo-1", 1, "3");
    line.verificationRecordId = QStringLiteral("vr-5");
    line.isPackageCouponDeduction = QStringLiteral("1");
    PassThroughFiled pass;
    line.setPassThroughFiled(pass);
    // The list is assigned directly, so the lines hold exactly the voucher fields set above.
    cart().goodsList = {line, advanceLine("rice", "r-1")};
    cart().removeGoodsCouponRecord(QStringLiteral("vr-5"));
    EXPECT_EQ(cart().goodsList.at(0).verificationRecordId, std::nullopt);
    EXPECT_EQ(cart().goodsList.at(0).isPackageCouponDeduction, std::nullopt);
    // Only the record id leaves the pass-through data; the data itself stays on the line.
    ASSERT_TRUE(cart().goodsList.at(0).passThroughFiled.has_value());
    EXPECT_EQ(cart().goodsList.at(0).passThroughFiled->verificationRecordId, std::nullopt);
}

TEST_F(AdvanceCartTest, theCouponRecordsIgnoreAnEmptyIdAndAreTheStoreOfTheVerifyFirstFlow)
{
    // The addresses are compared: both flows have to work on one store, not on two with equal
    // content.
    EXPECT_EQ(CouponVerifyUtil::recordStore(), &advanceCouponProvider());
    advanceCouponProvider().setRecord(CouponRecord({}, {}, QString(), 100, 1, {}, {}, {}));
    EXPECT_EQ(advanceCouponProvider().count(), 0);
    advanceCouponProvider().setRecord(CouponRecord({}, {}, QStringLiteral("vr-1"), 100, 1, {}, {}, {}));
    // Records are kept by their id, so a second one with the same id replaces the first: one
    // record of 200, not two and not 300.
    advanceCouponProvider().setRecord(CouponRecord({}, {}, QStringLiteral("vr-1"), 200, 1, {}, {}, {}));
    ASSERT_EQ(advanceCouponProvider().count(), 1);
    EXPECT_EQ(advanceCouponProvider().state().value(QStringLiteral("vr-1")).amount, 200);
    // With every voucher's goods still in the cart, nothing is revoked.
    GoodsInfo line = advanceLine("combo", "combo-1", 1, "3");
    line.verificationRecordId = QStringLiteral("vr-1");
    // The combo still carries vr-1 in both lists, so no voucher lacks its goods, and the call
    // succeeds without asking the server.
    EXPECT_TRUE(QCoro::waitFor(advanceCouponProvider().checkAndRevokeMissingCouponGoods({line}, {line})));
    EXPECT_EQ(server.requestCount(), 0);
}

// Ways 3 and 4 share one hint, and a way that is not known, such as 9, gives an empty text.
TEST_F(AdvanceCartTest, theOrderWayHintFollowsTheCashierOrderWay)
{
    const struct {
        const char *way;
        QString hint;
    } cases[] = {{"1", tr("orderNumberHint")},
                 {"2", tr("please_select_table_no")},
                 {"3", tr("please_select_table_plate")},
                 {"4", tr("please_select_table_plate")},
                 {"9", QString()}};
    for (const auto &c : cases) {
        UserInfoManager::instance().cashierOrderWay = QString::fromLatin1(c.way);
        EXPECT_EQ(orderWayHint(UserInfoManager::instance().cashierOrderWay), c.hint) << c.way;
    }
}

// The activity stays only when the benefits are used and the level discount is of type 2. The
// second case fails on the type, the third on the use. In all three the flag follows `use`, and
// automatic use is switched off.
TEST_F(AdvanceCartTest, memberBenefitsSetTheMembersFlagKeepTheActivityOnlyForALevelDiscountAndRecalculateTheBill)
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    struct Case {
        bool use;
        const char *levelDiscountType;
        bool keepsActivity;
        const char *flag;
    };
    for (const Case &c : {Case{true, "2", true, "1"}, Case{true, "1", false, "1"}, Case{false, "2", false, "0"}}) {
        SCOPED_TRACE(std::string(c.flag) + c.levelDiscountType);
        MemberLevel level;
        level.discountType = QString::fromLatin1(c.levelDiscountType);
        MemberInfo info;
        info.memberId = QStringLiteral("M-7");
        info.tel = QString(); // a card member: the bill gets the member id
        info.name = QStringLiteral("Li");
        info.countryDialCode = QStringLiteral("86");
        info.memberLevel = level;
        DetailMemberEntity detail;
        detail.data = info;
        DetailInquiryEntity member;
        member.entity = detail;
        members->setDetailMemberEntity(member);
        // The call below changes these values, so each case sets them again. Starting isUseAuto at
        // 1 is what makes the change to 0 visible.
        cart().actId = QStringLiteral("act-1");
        cart().isUseAuto = QStringLiteral("1");
        bill->tels.clear();

        EXPECT_TRUE(QCoro::waitFor(cart().userVipBenefits(c.use)));
        EXPECT_EQ(members->currentMember().useMemberFlag, QString::fromLatin1(c.flag));
        EXPECT_EQ(cart().actId.has_value(), c.keepsActivity);
        EXPECT_EQ(cart().isUseAuto, QStringLiteral("0"));
        // The list was emptied for this case, so exactly one value reached the bill, and it is the
        // member id because the phone number is empty.
        EXPECT_EQ(bill->tels, (QList<std::optional<QString>>{QStringLiteral("M-7")}));
    }

    // The flag goes with every calculation of the cart.
    server.clearRequests();
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(until([this] { return !calculations().isEmpty(); }));
    // The last case of the table declined the benefits, so the flag still reads 0 here.
    EXPECT_EQ(calculations().last()["useMemberFlag"], "0");
    members->setDetailMemberEntity(std::nullopt);
    cart().addGoodsList(advanceLine("rice", "r-1"));
    ASSERT_TRUE(until([this] { return calculations().size() == 2; }));
    // Without a member the field is null and not 0, which keeps "nobody decided" apart from
    // "declined".
    EXPECT_TRUE(calculations().last()["useMemberFlag"].is_null()) << "no member, no decision";
}

// With a due amount of 2400 and vouchers of 500 and 1000, 900 is left and shown as 9.00. A voucher
// of 3000 would give -600, which is shown as 0.00.
TEST_F(AdvanceCartTest, thePriceDisplayShowsTheAmountDueLessWhatTheVerifiedVouchersPay)
{
    struct Case {
        qint64 due;
        std::vector<qint64> vouchers;
        const char *shown;
    };
    const std::vector<Case> table = {
        {2400, {}, "24.00"},
        {2400, {500}, "19.00"},
        {2400, {500, 1000}, "9.00"},
        {2400, {3000}, "0.00"}, // vouchers worth more than the order leave nothing to pay
    };
    for (const Case &c : table) {
        cart().clear(true); // which drops the voucher records too
        int n = 0;
        for (qint64 amount : c.vouchers) {
            CouponRecord record;
            // Each voucher gets an id of its own, since a second record with the same id would
            // replace the first and the amounts would not add up.
            record.verificationRecordId = QStringLiteral("v-%1").arg(++n);
            record.amount = amount;
            advanceCouponProvider().setRecord(record);
        }
        const qint64 t = std::max(nowMs(), cart().seqId + 1);
        answerCalculation(t, {{"goodsList", {serverLine("noodle", "n-s", 2, c.due)}}, {"orderRealAmt", c.due}});
        // Emptied just before the goods are added, so the wait ends on an amount shown for this
        // case.
        display.clear();
        cart().addGoodsList(advanceLine("noodle", "n-s", 2));
        ASSERT_TRUE(until([this] { return !display.isEmpty(); })) << c.shown;
        EXPECT_EQ(display.last(), QString::fromLatin1(c.shown));
        EXPECT_EQ(cart().orderRealAmt, c.due) << "the cart keeps the whole amount due";
    }
    // The loop clears at the start of a round, so the voucher of the last case would otherwise
    // stay in the provider.
    advanceCouponProvider().clearRecords();
}

TEST_F(AdvanceCartTest, theChosenGiftReasonIsTheRemarkOfTheGift)
{
    cart().addGoodsList(advanceLine("noodle", "n-s", 3));
    cart().giveGoodInfo(1, 0, QStringLiteral("老顾客"));
    ASSERT_EQ(cart().goodsList.size(), 2);
    EXPECT_EQ(cart().goodsList.at(1).cashierGoodsDiscount->remark, QStringLiteral("老顾客"));
    EXPECT_FALSE(cart().goodsList.at(0).cashierGoodsDiscount.has_value());
    cart().giveGoodInfo(2, 0);
    EXPECT_EQ(cart().goodsList.at(0).cashierGoodsDiscount->discountType, QStringLiteral("11"));
    EXPECT_EQ(cart().goodsList.at(0).cashierGoodsDiscount->remark, std::nullopt) << "no reason, no remark";
}

// The shop's must-order goods start an empty cart: one line per goods, numbered for the guests when
// the rule is per guest, with item ids of their own and one calculation after the last.
TEST_F(AdvanceCartTest, anEmptyCartStartsWithTheMustOrderLinesAndOneCalculation)
{
    const auto entry = [](const char *spuId, const char *skuId) {
        GoodsDefaultSkuDto e;
        e.spuId = QString::fromLatin1(spuId);
        e.skuId = QString::fromLatin1(skuId);
        e.groupId = QStringLiteral("g1");
        e.salePrice = 1200;
        e.unitName = QStringLiteral("份");
        return e;
    };
    MustEatVoList perGuest;
    perGuest.status = QStringLiteral("1");
    perGuest.channelList = QStringList{QStringLiteral("POS_FAST")};
    perGuest.openTableRule = QStringLiteral("1");
    perGuest.goodsDefaultSkuDTO = QList<GoodsDefaultSkuDto>{entry("rice", "r-1"), entry("noodle", "n-s")};
    // Differs from the first rule only in its channel. If it were applied here too, the cart would
    // get four lines and not two.
    MustEatVoList tablesOnly = perGuest;
    tablesOnly.channelList = QStringList{QStringLiteral("POS_TABLE")};
    ServiceAndMustListEntity settings;
    settings.mustEatVoList = QList<MustEatVoList>{perGuest, tablesOnly};
    ServiceAndMustListLogic::to()->setServiceAndMust(settings);

    // The number of guests survives the clear, and the rule per guest turns it into 3 portions on
    // each line.
    cart().peopleNum = 3;
    cart().clear(true);
    server.clearRequests();
    QCoro::waitFor(cart().initMustList());
    ASSERT_EQ(cart().goodsList.size(), 2);
    QStringList skus, itemIds;
    for (const GoodsInfo &line : cart().goodsList) {
        skus << line.skuId.value_or(QString());
        itemIds << line.itemId.value_or(QString());
        EXPECT_EQ(line.num, 3);
    }
    // Rice comes first in the rule and noodles second, so the noodles end up above the rice.
    EXPECT_EQ(skus, (QStringList{"n-s", "r-1"})) << "each line goes on top";
    EXPECT_NE(itemIds[0], itemIds[1]);
    ASSERT_TRUE(until([&] { return calculations().size() == 1; }));
    // Gives a second calculation the chance to arrive, so the check below would catch one
    // calculation per line.
    settle();
    ASSERT_EQ(calculations().size(), 1);
    EXPECT_EQ(calculations().first()["goodsInfo"].size(), 2u);
    EXPECT_EQ(cart().selectPos, 0);

    // A cart with lines gets none.
    QCoro::waitFor(cart().initMustList());
    EXPECT_EQ(cart().goodsList.size(), 2);
}

// A price typed for a goods the cache does not know: the goods is fetched once for its member
// price; when the server has nothing, the new price is the member price too.
TEST_F(AdvanceCartTest, anEditedPriceOfAnUncachedGoodsTakesTheMemberPriceFromTheServer)
{
    const QString spuPath = QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu");
    struct Case {
        const char *name;
        const char *spuId;
        const char *skuId;
        bool known;
        qint64 vipPrice;
    } cases[] = {
        {"the server has the goods", "soup", "s-1", true, 800},
        {"the server has nothing", "tea", "t-1", false, 1500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cart().clear(true);
        cart().addGoodsList(advanceLine(c.spuId, c.skuId));
        cart().addGoodsList(advanceLine("rice", "r-1"));
        settle();
        server.clearRequests();
        // The fetched goods has a sale price of 900 and a member price of 800. The typed 1500 wins
        // over the 900, and only the 800 is taken from the server. In the other case the reply is
        // an error, and 1500 serves as both prices.
        if (c.known) {
            const nlohmann::ordered_json detail = {
                {"spuId", c.spuId}, {"spuType", "0"},
                {"skuList", nlohmann::ordered_json::array({{{"skuId", c.skuId}, {"salePrice", 900}, {"vipPrice", 800}}})}};
            server.setReply(spuPath, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", detail}}));
        } else {
            server.setReply(spuPath, FakeReply::envelope(QStringLiteral("GDS001"), QStringLiteral("no such goods")));
        }
        QCoro::waitFor(cart().editGoodsPrice(QStringLiteral("1500"), QString::fromLatin1(c.skuId)));
        // The requests were cleared before the edit, so this counts just what the edit itself
        // fetched.
        ASSERT_EQ(server.requestsTo(spuPath).size(), 1);
        EXPECT_TRUE(server.requestsTo(spuPath).first().bodyText().contains(QString::fromLatin1(c.spuId)));
        const GoodsInfo &edited = cart().goodsList.at(1);
        EXPECT_EQ(edited.price, 1500);
        EXPECT_EQ(edited.vipPrice, c.vipPrice);
        EXPECT_EQ(cart().goodsList.at(0).price, 1200) << "other goods keep their price";
        // The cart is priced again with the new price (answers of the earlier adds may still arrive).
        ASSERT_TRUE(until([&] {
            const QList<nlohmann::ordered_json> sent = calculations();
            // The size is tested first, so requests sent while the cart had a single line are
            // passed over without reading a second one.
            return std::any_of(sent.cbegin(), sent.cend(), [](const nlohmann::ordered_json &c) {
                return c["goodsInfo"].size() == 2 && c["goodsInfo"][1]["price"] == 1500;
            });
        }));
        // A goods the server returned is in the cache afterwards, and one it did not know is not.
        EXPECT_EQ(CacheService::instance().getSkuInfoBySkuId(QString::fromLatin1(c.skuId)) != nullptr, c.known);
    }
}

// The goods browser's badges are rebuilt from the cart as it is when the delay ends: 800 ms after
// the goods were reloaded, and 200 ms after a calculation whose goods count differs from the
// browser's "all" tab.
TEST_F(AdvanceCartTest, theBadgesAreRebuiltFromTheCartAfterAReloadAndAfterACalculationThatDiffers)
{
    // Leaves out the events that clear all badges, so only the ones that set a number for a goods
    // are compared.
    const auto rebuilt = [this] {
        std::vector<AdvanceBadge> out;
        for (const AdvanceBadge &b : badges)
            if (!b.removeAll)
                out.push_back(b);
        return out;
    };
    cart().addGoodsList(advanceLine("noodle", "n-s", 2));
    cart().addGoodsList(advanceLine("rice", "r-1", 1));
    settle();

    // A goods reload: one event per line, after 800 ms, with the numbers of that moment.
    badges.clear();
    EventBusUtil::fire(RefreshGoodsListNext());
    settle();
    // One millisecond before the end of the delay nothing may have been sent.
    clock.advance(799);
    settle();
    EXPECT_TRUE(badges.empty());
    // Changed during the delay and straight in the list, so no badge event of its own is sent. The
    // noodle badge of 4 below proves that the number is read at the end of the wait and not at its
    // start.
    cart().goodsList[1].num = 4;
    clock.advance(1);
    settle();
    std::vector<AdvanceBadge> events = rebuilt();
    ASSERT_EQ(events.size(), 2u);
    // The events follow the lines from the top, and the rice was added last.
    EXPECT_EQ(events[0].spuId, QStringLiteral("rice"));
    EXPECT_EQ(events[0].badgeNum, 1);
    EXPECT_EQ(events[1].spuId, QStringLiteral("noodle"));
    EXPECT_EQ(events[1].badgeNum, 4);
    EXPECT_TRUE(events[0].increase && events[1].increase);

    // A calculation of 3 goods while the browser's "all" tab counts none: the badges are cleared
    // at once and rebuilt from the server's lines 200 ms later.
    const nlohmann::ordered_json group = {
        {"groupId", "g1"}, {"groupName", "Noodles"}, {"groupType", "1"},
        {"spuList", nlohmann::ordered_json::array({{{"spuId", "noodle"}, {"spuName", "Beef noodles"}}})}};
    CacheService::instance().setCacheTabInfo(QList<GoodsSpuTotal>{*GoodsSpuTotal::fromJson(group)});
    // The rebuild after a calculation concerns an open goods browser, so one is registered here
    // under the counter's tag; the next line makes sure that it is found.
    ControllerRegistry::instance().put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("advance"), routeOwner);
    ASSERT_TRUE(CommonUtils::isRegisteredListGoodsSpuController());
    badges.clear();
    const qint64 seq = std::max(nowMs(), cart().seqId + 1);
    // The lines come in the opposite order to the cart and with 2 noodles instead of 4, so the
    // events below show that the server's lines were used.
    answerCalculation(seq, {{"goodsList", nlohmann::ordered_json::array({serverLine("noodle", "n-s", 2, 2400),
                                                                          serverLine("rice", "r-1", 1, 1200)})},
                            {"allStatisticGoods", {{"allGoodsNum", 3}, {"allRealPriceSum", 3600}}},
                            {"orderRealAmt", 3600}});
    cart().goodsCalculate();
    ASSERT_TRUE(until([&] { return cart().orderRealAmt == 3600; }));
    settle();
    // So far there is only the event that clears the badges; the numbers follow after the delay.
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0].removeAll);
    // Stops one millisecond short of the 200, and the step of 1 that follows brings the two
    // numbers.
    clock.advance(199);
    settle();
    EXPECT_EQ(badges.size(), 1u);
    clock.advance(1);
    settle();
    events = rebuilt();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].spuId, QStringLiteral("noodle"));
    EXPECT_EQ(events[0].badgeNum, 2);
    EXPECT_EQ(events[1].spuId, QStringLiteral("rice"));
    EXPECT_EQ(events[1].badgeNum, 1);
}
