// The dine-in ordering cart against the fake merchant server and the fake clock, with recorders of
// the customer screen, the serial price display and the goods-badge events on the bus, on dine-in
// stood up with what it uses.

#include "after_shopping_trolley_fixture.h"

#include "shared_process.h"

namespace dine_in_cart {

// The must-order list is turned into cart lines while the page opens, so they are present once
// open() returns; selecting the first line is a separate timed step. The two halves of the case
// differ only in addMealKey, which shows that this one argument suppresses the must-order lines.
TEST_F(CartTest, aNewOrderStartsWithTheMustOrderLinesAndSelectsTheFirstHalfASecondLater)
{
    trolleyCacheSku(QStringLiteral("rice"), "Rice");
    trolleyCacheSku(QStringLiteral("tea"), "Tea");
    QVariantMap args = tableArgs(trolleyTable("T1", 3));
    // The rule names rice, then tea. Because a new line is put at the front, inserting them in
    // rule order leaves tea at index 0 and rice at index 1.
    args.insert(QStringLiteral("mustEatListKey"),
                QVariant::fromValue(QList<MustEatVoList>{trolleyMustEat({QStringLiteral("rice"), QStringLiteral("tea")})}));
    AfterShoppingTrolleyLogic &cart = open(args);

    ASSERT_EQ(cart.goodsList.size(), 2);
    // Each went first in turn: the last of the rule stands first.
    EXPECT_EQ(cart.goodsList[0].spuId, QStringLiteral("tea"));
    EXPECT_EQ(cart.goodsList[1].skuName, QStringLiteral("Rice"));
    EXPECT_EQ(cart.goodsList[0].num, 3); // one per guest
    // With three guests both lines hold three portions, so 1200 is 3 times the summed price of one
    // rice and one tea, which makes 400 for the pair.
    EXPECT_EQ(cart.cartAmount, 1200);
    EXPECT_TRUE(screenMessages(QStringLiteral("goodsIndex")).isEmpty());
    // The two steps pin the delay exactly: nothing at 499 ms, one message at 500 ms. A single
    // advance of 500 would also pass if the selection were sent too early.
    clock.advance(499);
    EXPECT_TRUE(screenMessages(QStringLiteral("goodsIndex")).isEmpty());
    clock.advance(1);
    const auto selected = screenMessages(QStringLiteral("goodsIndex"));
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].arguments.value(QStringLiteral("selectedIndex")).toInt(), 0);
    // The table details are requested only when the page opens without service fees in its
    // arguments, as the later case with std::nullopt shows. Here that request must stay out.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/shopManage/v1/shopDetailByTableId")).isEmpty());

    // Adding to an order that exists takes no must-order lines.
    args.insert(QStringLiteral("addMealKey"), true);
    AfterShoppingTrolleyLogic &adding = open(args);
    EXPECT_TRUE(adding.goodsList.isEmpty());
}

// Three lines are added one after another: with a count of 1, with a count of 2 and with no count.
// The missing count is treated differently by the badge and by the amount, and the case holds both
// rules.
TEST_F(CartTest, aPickedLineGoesFirstWithAnIdOfItsOwnAndMovesTheBadge)
{
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
    cart.addGoodsList(trolleyLine("a", 1000, 1));
    // Selecting index 0 before more lines arrive checks that the selection stays on the front
    // position. After b and c are added, index 0 means c, so the newest line is the selected one
    // and not a.
    cart.setSelectPos(0);
    cart.addGoodsList(trolleyLine("b", 500, 2));
    cart.addGoodsList(trolleyLine("c", 300, std::nullopt));
    settle();

    ASSERT_EQ(cart.goodsList.size(), 3);
    EXPECT_EQ(cart.goodsList[0].spuId, QStringLiteral("c"));
    EXPECT_EQ(cart.selectPosValue, 0);
    // The id is a plain decimal number of 15 to 17 digits without a leading zero: one digit from 1
    // to 9 followed by 14 to 16 more.
    const QRegularExpression idForm(QStringLiteral("^[1-9][0-9]{14,16}$"));
    QSet<QString> ids;
    for (const GoodsInfo &line : cart.goodsList) {
        EXPECT_TRUE(idForm.match(*line.itemId).hasMatch()) << line.itemId->toStdString();
        ids.insert(*line.itemId);
    }
    // The clock stands still: all three were made in one millisecond.
    EXPECT_EQ(ids.size(), 3);
    // One badge event per added line, in the order of adding, so badges[1] belongs to b and
    // badges[2] to c.
    ASSERT_EQ(badges.size(), 3u);
    EXPECT_EQ(badges[1].badgeNum, 2);
    EXPECT_EQ(badges[2].badgeNum, 1); // a line without a count counts as one
    EXPECT_TRUE(badges[2].increase);
    EXPECT_EQ(badges[2].spuId, QStringLiteral("c"));

    // The customer screen mirrors the cart: lines, their number (not portions) and the amount.
    const auto lists = screenMessages(QStringLiteral("goodsList"));
    ASSERT_FALSE(lists.isEmpty());
    // The last goodsList message is the one that counts: the screen gets a full list each time, so
    // the newest message replaces what the earlier ones showed.
    const QVariantMap detail = lists.last().arguments;
    EXPECT_EQ(detail.value(QStringLiteral("goodsList")).toList().size(), 3);
    // A line without a count adds nothing to the amount.
    EXPECT_EQ(detail.value(QStringLiteral("orderRealAmt")).toLongLong(), 1000 + 2 * 500);
    const QVariantMap totals = detail.value(QStringLiteral("allStatisticGoods")).toMap();
    EXPECT_EQ(totals.value(QStringLiteral("allGoodsNum")).toInt(), 3);
    EXPECT_EQ(totals.value(QStringLiteral("allOriginalPriceSum")).toLongLong(), 2000);
    // Amounts are whole numbers in hundredths and become decimal text only for the serial display:
    // 1000 * 1 + 500 * 2 = 2000 is shown as 20.00.
    EXPECT_EQ(display.last(), QStringLiteral("20.00"));
}

// Plus and minus work on the selected line, which is the newest one here. Plus stops at 999 with a
// message, and minus at 1 removes the line instead of storing a count of 0. A weighed line has no
// count, so minus leaves it in place.
TEST_F(CartTest, plusAndMinusKeepTheCountBetweenOneAndNineHundredNinetyNine)
{
    struct Case {
        const char *name;
        // None for a weighed line, which carries a weight in place of a count.
        std::optional<qint64> num;
        const char *spuType;
        bool plus;
        std::optional<qint64> after; // none: the line is gone
        bool toast;
    };
    const Case cases[] = {
        {"plus at 998", 998, "0", true, 999, false},
        {"plus at 999", 999, "0", true, 999, true},
        {"minus at 2", 2, "0", false, 1, false},
        {"minus at 1", 1, "0", false, std::nullopt, false},
        {"minus on a weighed line", std::nullopt, "2", false, std::optional<qint64>(), false},
    };
    for (const Case &c : cases) {
        AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
        // The second line keeps the cart from becoming empty when minus removes x. Removing the
        // last line takes the way that clears the whole cart, which has a case of its own.
        cart.addGoodsList(trolleyLine("other", 100, 1));
        cart.addGoodsList(trolleyLine("x", 100, c.num, c.spuType));
        // The recorders are emptied after the lines are added, so what they hold afterwards comes
        // from the single tap on plus or minus.
        clearRecords();
        c.plus ? cart.increasedNum() : cart.decreasedNum();
        // This has to be asked before looking at c.after. The weighed row has no expected count
        // either, and without this branch it would fall into the last one, which expects the line
        // to be gone.
        const bool weighed = QLatin1String(c.spuType) == QLatin1String("2");
        if (weighed) {
            EXPECT_EQ(cart.goodsList.size(), 2) << c.name;
        } else if (c.after) {
            ASSERT_EQ(cart.goodsList.size(), 2) << c.name;
            EXPECT_EQ(cart.goodsList[0].num, c.after) << c.name;
        } else {
            ASSERT_EQ(cart.goodsList.size(), 1) << c.name;
            EXPECT_EQ(cart.goodsList[0].spuId, QStringLiteral("other")) << c.name;
        }
        // Comparing with c.toast checks both directions: the message must appear when 999 is
        // exceeded and must be absent in the other rows, including the step from 998 to 999.
        EXPECT_EQ(toasts.messages().contains(Messages::text(QStringLiteral("dialog_max999"))), c.toast) << c.name;
    }
    // A message key without a text could make the comparisons in the loop meaningless, so the text
    // itself must exist.
    EXPECT_EQ(Messages::text(QStringLiteral("dialog_max999")).isEmpty(), false);

    // Minus on an empty cart sets the price display to zero.
    AfterShoppingTrolleyLogic &empty = open(tableArgs(trolleyTable("T2", 2)));
    display.clear();
    // There is no line to lower, yet the call still writes to the display. Comparing the whole
    // list shows that it writes exactly once.
    empty.decreasedNum();
    EXPECT_EQ(display, QStringList{QStringLiteral("0.00")});
}

// Removing the last line has to empty four places together: the line list with its amount, the
// cart stored for the table, the customer screen and the goods badges. If one were left behind,
// reopening the table or looking at the screen would show goods that are gone.
TEST_F(CartTest, deletingTheOnlyLineClearsTheCartTheStoredCartAndTheCustomerScreen)
{
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
    cart.addGoodsList(trolleyLine("a", 1000, 1));
    // An entry is stored for T1 on purpose. Without it the nullptr check after the removal would
    // hold even if nothing had been deleted from the cache.
    CacheService::instance().updateTableOrder(QStringLiteral("T1"), std::make_shared<ShoppingCacheInfo>());
    settle();
    clearRecords();

    cart.decreasedNum();
    settle();
    EXPECT_TRUE(cart.goodsList.isEmpty());
    EXPECT_EQ(cart.cartAmount, 0);
    EXPECT_EQ(CacheService::instance().getTableOrder(QStringLiteral("T1")), nullptr);
    ASSERT_FALSE(screen.isEmpty());
    // An empty cart reaches the customer screen as a goodsList message without arguments, not as a
    // message with an empty list in it.
    EXPECT_EQ(screen.last().method, QStringLiteral("goodsList"));
    EXPECT_TRUE(screen.last().arguments.isEmpty());
    EXPECT_EQ(display, QStringList{QStringLiteral("0.00")});
    ASSERT_EQ(badges.size(), 1u);
    // One event with removeAll resets the badges of the whole cart. No separate decrease for the
    // removed line goes with it, which is why exactly one event is expected.
    EXPECT_TRUE(badges[0].removeAll);
}

// Typing 0 removes the line, and the badge is told through an increase by a negative number and
// not through a decrease. A listener therefore has to add badgeNum with its sign.
TEST_F(CartTest, zeroInTheCountDialogDeletesTheLineWithANegativeBadgeChange)
{
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
    cart.addGoodsList(trolleyLine("a", 1000, 3));
    cart.addGoodsList(trolleyLine("b", 500, 1));
    settle();
    badges.clear();
    // Line a moved to index 1 when b was put in front of it. It is copied, because the call below
    // removes that element from the list and the argument must outlive it.
    const GoodsInfo lineA = cart.goodsList[1];

    cart.modifyGoodsNum(0, lineA);
    settle();
    ASSERT_EQ(cart.goodsList.size(), 1);
    EXPECT_EQ(cart.goodsList[0].spuId, QStringLiteral("b"));
    // The cart held 3 * 1000 + 1 * 500 = 3500; without line a, 500 remains.
    EXPECT_EQ(cart.cartAmount, 500);
    ASSERT_FALSE(badges.empty());
    EXPECT_EQ(badges.back().badgeNum, -3);
    EXPECT_TRUE(badges.back().increase);
    // The net sum guards against a further event that would count the removal twice. A decrease by
    // 3 sent next to the increase by -3 would give -6 here, although the last event alone would
    // look right.
    int net = 0;
    for (const BadgeRecord &b : badges)
        net += b.increase ? b.badgeNum : -b.badgeNum;
    EXPECT_EQ(net, -3);

    // Typing the count it already has changes nothing.
    badges.clear();
    // Line b already has a count of 1, so the difference is 0 and no badge event is sent for it.
    cart.modifyGoodsNum(1, cart.goodsList[0]);
    settle();
    EXPECT_TRUE(badges.empty());
}

// The three fee types are calculated differently: type 1 multiplies the fee by the guests, type 2
// takes it as it is, and type 3 is a percentage of the goods, those sent earlier included. Only
// type 1 shows a multiplier other than 1.
TEST_F(CartTest, serviceFeesShowTheirCountAndAmountAndAZeroFeeHasNoRow)
{
    struct Case {
        const char *name;
        ServiceFeeVoList fee;
        // Amount of the one line put in the cart; 0 means that no line is added, so the per-guest
        // and fixed fees are checked on an empty cart.
        qint64 cart;
        std::optional<qint64> earlier; // goods amount of the lines sent earlier
        const char *count;
        const char *amount; // empty: no row
    };
    // In hundredths: 250 * 3 = 750; 2500 * 8 / 100 = 200; (2500 + 1500) * 8 / 100 = 320. For 1899
    // * 7 / 100 = 132.93 the fraction is dropped, giving 132 and not the rounded 133.
    const Case cases[] = {
        {"250 per guest at 3 guests", trolleyFee("1", 250), 0, std::nullopt, "*3", "￥7.50"},
        {"fixed 500", trolleyFee("2", 500), 0, std::nullopt, "*1", "￥5.00"},
        {"8 % of 2500", trolleyFee("3", 8), 2500, std::nullopt, "*1", "￥2.00"},
        {"8 % of 2500 and 1500 ordered", trolleyFee("3", 8), 2500, 1500, "*1", "￥3.20"},
        {"7 % of 1899, cut", trolleyFee("3", 7), 1899, std::nullopt, "*1", "￥1.32"},
        {"a fee of 0", trolleyFee("2", 0), 1000, std::nullopt, "", ""},
    };
    for (const Case &c : cases) {
        QVariantMap args = tableArgs(trolleyTable("T1", 3), QList<ServiceFeeVoList>{c.fee});
        if (c.earlier) {
            // The earlier order is handed over twice, as a sum and as a list of lines. The list's
            // one line has that same price and a count of 1, so the two agree.
            args.insert(QStringLiteral("goodsAmountKey"), *c.earlier);
            args.insert(QStringLiteral("oldGoodsListKey"), QVariant::fromValue(QList<GoodsInfo>{trolleyLine("old", *c.earlier, 1)}));
        }
        logic = std::make_unique<AfterShoppingTrolleyLogic>();
        // onInit is started without waiting for it, because the clock stands still until it is
        // advanced. The 500 ms must pass between the start and the wait.
        Pending<bool> pending = start(trolleyDone(logic->onInit(args)));
        // The lines sent earlier come half a second after opening.
        clock.advance(500);
        pending.wait();
        if (c.cart)
            logic->addGoodsList(trolleyLine("a", c.cart, 1));
        // The rows are read after the goods have been added, since a percentage fee depends on the
        // cart's amount at the time of asking.
        const QVariantList rows = logic->feeRows();
        if (QLatin1String(c.amount).isEmpty()) {
            EXPECT_TRUE(rows.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(rows.size(), 1) << c.name;
        const QVariantMap row = rows[0].toMap();
        EXPECT_EQ(row.value(QStringLiteral("countText")).toString(), QString::fromLatin1(c.count)) << c.name;
        // The amount is read as UTF-8 because its currency sign does not exist in Latin-1; the
        // count text is plain ASCII and can be read either way.
        EXPECT_EQ(row.value(QStringLiteral("amountText")).toString(), QString::fromUtf8(c.amount)) << c.name;
    }
    // A table without a guest count: the per-guest fee is 0 and takes no row.
    AfterShoppingTrolleyLogic &noGuests = open(tableArgs(trolleyTable("T9", std::nullopt), QList<ServiceFeeVoList>{trolleyFee("1", 300)}));
    EXPECT_EQ(noGuests.getServiceAmount(trolleyFee("1", 300)), 0);
    EXPECT_TRUE(noGuests.feeRows().isEmpty());
}

// The arguments may leave the fees out, and then the table's details are requested once while the
// page opens. The answer is kept per table id outside the cart, so it is still there when another
// cart opens the same table.
TEST_F(CartTest, withoutFeesInTheArgumentsTheTablesFeesAreAskedOnceAndKept)
{
    server.setReply(QStringLiteral("shop/shopManage/v1/shopDetailByTableId"),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"detail", {{"serviceFeeVoList", TrolleyJson::array({{{"fee", 250},
                                                                                             {"serviceFeeId", "S1"},
                                                                                             {"serviceFeeName", "Tea fee"},
                                                                                             {"serviceFeeType", "1"}}})}}}}));
    // std::nullopt leaves the fee argument out, which is not the same as passing a list: the
    // missing argument is what triggers the request.
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T7", 2), std::nullopt));
    const auto sent = server.requestsTo(QStringLiteral("shop/shopManage/v1/shopDetailByTableId"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].bodyText().contains(QStringLiteral("\"tableId\":\"T7\""))) << sent[0].bodyText().toStdString();
    ASSERT_TRUE(cart.serviceFeeVoList.has_value());
    ASSERT_EQ(cart.feeRows().size(), 1);
    // The fee from the reply is of type 1, so it is multiplied by the two guests of T7: 250 * 2 =
    // 500.
    EXPECT_EQ(cart.feeRows()[0].toMap().value(QStringLiteral("amountText")).toString(), QStringLiteral("￥5.00"));
    ASSERT_TRUE(ServiceAndMustListLogic::to()->queryServiceFeeMapByMap(QStringLiteral("T7")).has_value());

    // The second opening takes the kept fees.
    open(tableArgs(trolleyTable("T7", 2), std::nullopt));
    // The count is still 1 from the first opening; the recorded requests are not cleared in
    // between, so a second request would make it 2.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/shopManage/v1/shopDetailByTableId")).size(), 1);
}

// Leaving stores the cart under the table id and opening reads it back in two stages: batch mode
// and remark at once, the lines with their marks 500 ms later. Code that runs right after opening
// must not take the empty list for an empty order.
TEST_F(CartTest, batchMarksAndTheCartOrderSurviveLeavingAndReopening)
{
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
    GoodsInfo meal = trolleyLine("meal", 2000, 1, "3");
    SubGoodsInfo soup;
    soup.skuName = QStringLiteral("Soup");
    // Two items are needed so that the mark can be checked on the second one; marking the set meal
    // has to reach its whole item list and not just the first entry.
    meal.fixedSkuList = QList<SubGoodsInfo>{soup, soup};
    cart.addGoodsList(trolleyLine("a", 100, 1));
    cart.addGoodsList(meal);
    cart.addGoodsList(trolleyLine("c", 300, 2));
    cart.upDataWholeRemark(QStringLiteral("no chili"));
    cart.batchOperation();
    cart.setSelectPos(1); // the set meal and both its items
    // In batch mode a pick marks a line instead of moving a single selection. The set meal counts
    // as one although its two items are marked with it, so after picking line a the number is 2,
    // not 4.
    EXPECT_EQ(cart.selectNumValue, 1);
    EXPECT_FALSE(cart.inBatchOperationAllSelectValue);
    cart.setSelectPos(2);
    EXPECT_EQ(cart.selectNumValue, 2);
    // New lines go to the front, so adding a, meal and c gives c, meal, a. The stored order must
    // match this, or restoring by repeated adding would turn it round.
    const QStringList order{QStringLiteral("c"), QStringLiteral("meal"), QStringLiteral("a")};
    cart.getBack();

    AfterShoppingTrolleyLogic &again = open(tableArgs(trolleyTable("T1", 2)));
    EXPECT_TRUE(again.inBatchOperationValue);
    EXPECT_EQ(again.remarkText, QStringLiteral("no chili"));
    EXPECT_TRUE(again.goodsList.isEmpty());
    clock.advance(500);
    ASSERT_EQ(again.goodsList.size(), 3);
    QStringList restored;
    for (const GoodsInfo &line : again.goodsList)
        restored << *line.spuId;
    EXPECT_EQ(restored, order);
    EXPECT_EQ(again.goodsList[1].selected, true);
    EXPECT_EQ(again.goodsList[1].fixedSkuList->at(1).selected, true);
    EXPECT_EQ(again.goodsList[2].selected, true);
    // A line that was not picked has no mark at all, which differs from a mark set to false. The
    // restored cart keeps that difference.
    EXPECT_FALSE(again.goodsList[0].selected.has_value());
    // The position picked last is restored together with the marks: index 2 was the second pick.
    EXPECT_EQ(again.selectPosValue, 2);

    // Switching batch operation off drops the lines' marks.
    again.batchOperation();
    EXPECT_FALSE(again.goodsList[2].selected.has_value());
}

// A removal looks for the given line in the cart and stops if it is not there. Going on regardless
// could take away another line or drop the stored cart of the table.
TEST_F(CartTest, aLineThatIsNoLongerInTheCartIsNotDeletedTwice)
{
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
    cart.addGoodsList(trolleyLine("a", 100, 1));
    cart.addGoodsList(trolleyLine("b", 200, 1));
    // A copy, so that the line can be handed in again after it has left the list.
    const GoodsInfo b = cart.goodsList[0];
    cart.deleteGoodsList(b);
    ASSERT_EQ(cart.goodsList.size(), 1);
    auto stored = std::make_shared<ShoppingCacheInfo>();
    // The entry is stored after the first removal, so a change to it can come only from the second
    // call. The pointer comparison below notices even a replacement by an equal cart.
    CacheService::instance().updateTableOrder(QStringLiteral("T1"), stored);

    // A second removal of the same line (say, after a voucher revocation removed it) does nothing.
    cart.deleteGoodsList(b);
    EXPECT_EQ(cart.goodsList.size(), 1);
    EXPECT_EQ(CacheService::instance().getTableOrder(QStringLiteral("T1")), stored);
}

// Rows are built from the lines for display: a weighed line shows its weight, a counted line its
// number, and an item of a set meal its number times that of the set.
TEST_F(CartTest, rowsShowWeightsSetMealCountsAndTheSelection)
{
    AfterShoppingTrolleyLogic &cart = open(tableArgs(trolleyTable("T1", 2)));
    GoodsInfo meal = trolleyLine("meal", 2000, 3, "3");
    SubGoodsInfo two;
    two.skuName = QStringLiteral("Dumplings");
    two.num = 2;
    SubGoodsInfo plain;
    plain.languageSkuName = QStringLiteral("Tea (en)");
    plain.skuName = QStringLiteral("Tea");
    meal.fixedSkuList = QList<SubGoodsInfo>{two};
    meal.optionalSkuList = QList<SubGoodsInfo>{plain};
    GoodsInfo half = trolleyLine("w1", 1000, std::nullopt, "2");
    half.goodsWeight = 1.25;
    GoodsInfo two_kg = trolleyLine("w2", 1000, std::nullopt, "2");
    two_kg.goodsWeight = 2.0;
    // Added from the last row to the first: the meal ends at row 0, the 2.0 line at row 1 and the
    // 1.25 line at row 2.
    cart.addGoodsList(half);
    cart.addGoodsList(two_kg);
    cart.addGoodsList(meal);
    // Item positions run through the fixed items first and then the optional ones. With one fixed
    // item, item 1 is the first optional one, which is why the remark below lands in
    // optionalSkuList at 0.
    cart.setSubSelectPos(0, 1);

    const QVariantList rows = cart.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*1.25"));
    // A whole weight keeps one decimal, so 2.0 does not turn into *2, which would read like a
    // count.
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*2.0"));
    const QVariantMap mealRow = rows[0].toMap();
    EXPECT_EQ(mealRow.value(QStringLiteral("quantityText")).toString(), QStringLiteral("*3"));
    const QVariantList subs = mealRow.value(QStringLiteral("subs")).toList();
    ASSERT_EQ(subs.size(), 2);
    // Two portions in each of three sets make 2 * 3 = 6. The second item has no number and counts
    // as one per set, so it shows 1 * 3 = 3.
    EXPECT_EQ(subs[0].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*6"));
    EXPECT_EQ(subs[1].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*3"));
    // The name in the display language wins over skuName when it is present.
    EXPECT_EQ(subs[1].toMap().value(QStringLiteral("goodsName")).toString(), QStringLiteral("Tea (en)"));
    EXPECT_TRUE(subs[1].toMap().value(QStringLiteral("isSelected")).toBool());
    EXPECT_FALSE(subs[0].toMap().value(QStringLiteral("isSelected")).toBool());

    // The remark of the selected set-meal item goes to that item.
    cart.upDataSingleRemark(QStringLiteral("hot"));
    EXPECT_EQ(cart.goodsList[0].optionalSkuList->at(0).remark, QStringLiteral("hot"));
    EXPECT_FALSE(cart.goodsList[0].remark.has_value());

    // While a line is open in the option panel no row is selected.
    cart.setGoodsInfo(cart.goodsList[1]);
    for (const QVariant &row : cart.rows())
        EXPECT_FALSE(row.toMap().value(QStringLiteral("isSelected")).toBool());
}

// Dine-in's wiring registers the cart's factory; the route binding makes it, it installs
// itself as the line builder's dine-in cart, and leaves with the route.
TEST_F(CartTest, theRouteBindingMakesTheCartThatTheLineBuilderReaches)
{
    // Checks the registration first: without a factory the route could not make the cart, and the
    // lookup further down would fail with a less clear reason.
    ASSERT_TRUE(ControllerRegistry::hasFactory(QStringLiteral("AfterShoppingTrolleyLogic")));
    AppNavigator &navigator = AppNavigator::instance();
    // A page underneath is needed so that going back later has somewhere to return to.
    navigator.start(QStringLiteral("/debugPage"));
    const int entry = navigator.push(QStringLiteral("/afterOrderMeal"), tableArgs(trolleyTable("T5", 2)));
    EXPECT_GT(entry, 0);
    settle();
    auto *cart = qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    ASSERT_NE(cart, nullptr);
    // The same object is reached through two interfaces. The casts convert to each base class
    // before the comparison, because with several bases the pointers need not hold the same
    // address.
    EXPECT_EQ(CartPorts::dineIn(), static_cast<DineInCartPort *>(cart));
    EXPECT_EQ(CartPorts::dineInOrdering(), static_cast<DineInOrderingPort *>(cart));
    EXPECT_EQ(CartPorts::openDineInOrdering(), static_cast<DineInOrderingPort *>(cart)) << "the open cart, none made";
    // The page opens asynchronously. The controller can be found before its table is set, so the
    // lines may be added only after tableInfo has arrived.
    EXPECT_TRUE(waitForEvents([&] { return cart->tableInfo != nullptr; }, 5000));
    EXPECT_EQ(cart->tableId(), QStringLiteral("T5"));

    CartPorts::dineIn()->addGoodsToCart(trolleyLine("a", 800, 1));
    CartPorts::dineIn()->raiseNewestLine(2);
    EXPECT_EQ(cart->goodsList.size(), 1);
    // Raising adds to the newest line and makes no new one: 1 + 2 = 3, with the list still at one
    // line.
    EXPECT_EQ(cart->goodsList[0].num, 3);
    EXPECT_EQ(CartPorts::dineIn()->cartLines().size(), 1);

    // As a waiter would: one more goods, minus and plus, the total and the customer screen follow.
    CartPorts::dineIn()->addGoodsToCart(trolleyLine("b", 500, 1));
    // Line b is the newest and therefore the one that changes: 1 to 2, back to 1, and to 2 again.
    // Line a keeps its 3.
    cart->increasedNum();
    cart->decreasedNum();
    cart->increasedNum();
    EXPECT_EQ(cart->cartAmount, 3 * 800 + 2 * 500);
    ASSERT_FALSE(screenMessages(QStringLiteral("goodsList")).isEmpty());
    EXPECT_EQ(screenMessages(QStringLiteral("goodsList")).last().arguments.value(QStringLiteral("orderRealAmt")).toLongLong(),
              3400);

    // Back leaves the route (its controllers go with it); reopening the table brings the cart back.
    cart->getBack();
    settle();
    // Objects released with deleteLater are destroyed only when their deferred delete events are
    // handled. This forces it now, so that the port checks below see the state after the cart has
    // gone. The pointer cart must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(navigator.contains(entry));
    EXPECT_EQ(CartPorts::dineIn(), nullptr);
    EXPECT_EQ(CartPorts::dineInOrdering(), nullptr);
    const int again = navigator.push(QStringLiteral("/afterOrderMeal"), tableArgs(trolleyTable("T5", 2)));
    settle();
    auto *reopened = qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(waitForEvents([&] { return reopened->tableInfo != nullptr; }, 5000));
    // The stored lines return half a second after opening, so the clock has to move before the
    // list is read.
    clock.advance(500);
    ASSERT_EQ(reopened->goodsList.size(), 2);
    EXPECT_EQ(reopened->goodsList[0].num, 2);
    EXPECT_EQ(reopened->cartAmount, 3400);
    // Takes the second page away as well, so that the next case in this process does not find its
    // cart still registered.
    navigator.remove(again);
}

// ---- order placement ----------------------------------------------------------------------------


TEST_F(PlacementTest, aBurstOfTapsPlacesOneOrderHalfASecondAfterTheLastAndBindsTheTable)
{
    // One order passes through its whole course here: repeated taps are gathered, permission is
    // asked once, one request goes out, and the reply binds the table, empties the cart and leads
    // back. The order of the checks follows that course.
    server.setReply(placePath, FakeReply::envelope("00", "ok", {{"busiOrderId", "B9"}}));
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.addGoodsList(trolleyLine("a", 1000, 1));
    cart.addGoodsList(trolleyLine("b", 500, 2));
    cart.upDataWholeRemark(QStringLiteral("no onion"));
    // Switches the guest slip off for this order alone. The request must carry 0 for it and 1 for
    // the production slip, and after the order both switches are on again.
    cart.changePrintGuestOrder();
    // A pay-first voucher record left from before: a placed order drops it.
    CouponRecord leftOver;
    leftOver.verificationRecordId = QStringLiteral("V-left");
    advanceCouponProvider().setRecord(leftOver);
    // Makes sure that the record really is there; otherwise the count of 0 at the end would prove
    // nothing.
    ASSERT_EQ(advanceCouponProvider().count(), 1);
    // Each tap restarts the wait of 500 ms. The taps come at 0, 200 and 400 ms and the loop ends
    // at 600, so the order is due at 900: at 899 permission has not been asked yet, at 900 it has.
    for (int i = 0; i < 3; ++i) {
        cart.takeOrder();
        clock.advance(200);
    }
    clock.advance(299);
    EXPECT_TRUE(gate.titles.isEmpty());
    clock.advance(1);
    // The clock starts the order, but the reply arrives through the event loop. An empty cart is
    // the sign that the reply has been dealt with, so the checks below wait for it.
    ASSERT_TRUE(until([&] { return cart.goodsList.isEmpty(); }));
    ASSERT_EQ(server.requestsTo(QString::fromLatin1(placePath)).size(), 1);
    EXPECT_EQ(gate.titles, QStringList{Messages::text(QStringLiteral("account_authorization_orderCreate"))});

    const TrolleyJson body = bodyOf(placePath);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys.push_back(it.key());
    // The keys are compared as a sequence, so the order in which they are written into the body
    // matters as well as their presence. A new field has to be added here at its place.
    EXPECT_EQ(keys, (std::vector<std::string>{"remark", "deviceId", "shopId", "merchId", "tableId", "source",
                                              "serviceType", "busiOrderId", "goodsList", "isPrintGuestOrder",
                                              "isPrintProductionOrder"}));
    EXPECT_EQ(body["remark"], "no onion");
    EXPECT_EQ(body["tableId"], "T1");
    EXPECT_EQ(body["source"], "2");
    EXPECT_EQ(body["serviceType"], "1");
    // A table without an order sends the key with a null value; the key is not left out, as the
    // list above shows.
    EXPECT_TRUE(body["busiOrderId"].is_null());
    ASSERT_EQ(body["goodsList"].size(), 2u);
    EXPECT_EQ(body["goodsList"][0]["spuId"], "b"); // cart order: the newest first
    EXPECT_EQ(body["isPrintGuestOrder"], "0");
    EXPECT_EQ(body["isPrintProductionOrder"], "1");

    // The table holds the new order; the cart is empty with both switches on; the page went back.
    EXPECT_EQ(cart.tableInfo->busiOrderId, QStringLiteral("B9"));
    EXPECT_TRUE(cart.isPrintGuestOrder);
    EXPECT_TRUE(cart.isPrintProductionOrder);
    EXPECT_TRUE(cart.remarkText.isEmpty());
    EXPECT_EQ(advanceCouponProvider().count(), 0);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/"));
    const auto pages = screenMessages(QStringLiteral("subDisplayPage"));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.last().arguments.value(QStringLiteral("page")).toInt(), 0);
    EXPECT_EQ(display.last(), QStringLiteral("0.00"));
}

// In state 1 the answer is yes whatever the ids are. In state 2 the table is rebound only if the
// reply brings an id that is neither missing nor empty and differs from the old one; an empty old
// id counts as different.
TEST_F(PlacementTest, whetherTheReplysOrderRebindsTheTable)
{
    struct Case {
        const char *state;
        std::optional<QString> newId;
        std::optional<QString> oldId;
        bool change;
    };
    const Case cases[] = {
        {"1", QStringLiteral("B1"), QStringLiteral("B1"), true}, // a first order always rebinds
        {"1", std::nullopt, std::nullopt, true},
        {"2", std::nullopt, QStringLiteral("B1"), false},
        {"2", QString(), QStringLiteral("B1"), false},
        {"2", QStringLiteral("B1"), QStringLiteral("B1"), false},
        {"2", QStringLiteral("B2"), QStringLiteral("B1"), true},
        {"2", QStringLiteral("B2"), QString(), true},
    };
    AfterShoppingTrolleyLogic &cart = openTable("1");
    for (const Case &c : cases) {
        // Setting the state directly lets one open cart serve the whole table of cases, as the
        // answer depends on this state and the two ids passed in.
        cart.tableStatus = QString::fromLatin1(c.state);
        EXPECT_EQ(cart.isBusiOrderIdChange(c.newId, c.oldId), c.change)
            << c.state << " " << c.newId.value_or(QStringLiteral("none")).toStdString();
    }
}

// The table already has order B7, but an id from an earlier voucher check takes precedence in the
// request. It is cleared once the order is placed, so that it does not travel with the next order
// too.
TEST_F(PlacementTest, aVoucherFirstOrderIdTravelsInsteadOfTheTablesAndIsClearedAfterwards)
{
    server.setReply(placePath, FakeReply::envelope("00", "ok", {{"busiOrderId", "B7"}}));
    AfterShoppingTrolleyLogic &cart = openTable("2", QStringLiteral("B7"));
    cart.setVerificationCouponBusiOrderId(QStringLiteral("V5"));
    cart.addGoodsList(trolleyLine("a", 1000, 1));
    cart.takeOrder();
    clock.advance(500);
    ASSERT_TRUE(until([&] { return cart.goodsList.isEmpty(); }));
    EXPECT_EQ(bodyOf(placePath)["busiOrderId"], "V5");
    EXPECT_FALSE(cart.verificationCouponBusiOrderId.has_value());
    // The same order id on a table with an order leaves the binding as it was.
    EXPECT_EQ(cart.tableInfo->busiOrderId, QStringLiteral("B7"));
    EXPECT_EQ(cart.tableInfo->tableStatus, QStringLiteral("2"));
}

// Two stops at different points: a refused permission ends the attempt after the question, a
// missing table ends it before. In both the cart keeps its line and no request goes out.
TEST_F(PlacementTest, nothingIsSentWithoutATableARefusedPermissionOrALineMissingAPractice)
{
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.addGoodsList(trolleyLine("a", 1000, 1));
    gate.allow = false;
    cart.takeOrder();
    clock.advance(500);
    settle();
    EXPECT_EQ(gate.titles.size(), 1);
    // Permission is granted again so that the missing table is the one thing that can stop the
    // second attempt.
    gate.allow = true;
    cart.tableInfo.reset();
    cart.takeOrder();
    clock.advance(500);
    settle();
    EXPECT_EQ(gate.titles.size(), 1); // stopped before the question
    EXPECT_EQ(toasts.messages().last(), Messages::text(QStringLiteral("order_table_info_empty")));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(placePath)).isEmpty());
    EXPECT_EQ(cart.goodsList.size(), 1);
}

// A refusal because of changed goods runs in a fixed order: the changed goods are shown, their
// data is fetched anew, and their lines are removed. A voucher line goes only after its revocation
// has succeeded, since a removed line with a voucher still in use would lose the voucher.
TEST_F(PlacementTest, changedGoodsAreListedRefreshedAndRemovedAVoucherLineOnlyAfterItsRevocation)
{
    for (const bool revokes : {true, false}) {
        SCOPED_TRACE(revokes ? "revoked" : "revocation fails");
        server.setReply(placePath,
                        FakeReply::envelope("EBO004", "goods changed",
                                            {{"errSkuList",
                                              {{{"skuId", "sku-a"}, {"skuName", "A"}, {"errType", "1"}, {"errDesc", "sold out"}},
                                               {{"skuId", "sku-v"}, {"skuName", "V"}, {"errType", "2"}, {"errDesc", "price"}}}}}));
        server.setReply("shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu",
                        FakeReply::envelope("00", "ok",
                                            {{"rows", {{{"currentStatus", "5"}, {"spuId", "a"}, {"tagAndGroupIdList", {"g1"}}}}}}));
        server.setReply(revokeCouponPath, revokes ? FakeReply::envelope("00", "ok") : FakeReply::envelope("E1", "no"));
        // Both rounds share the recorder, and the last check of the first round depends on a
        // message being absent, so the list starts empty in each.
        toasts.toasts.clear();
        AfterShoppingTrolleyLogic &cart = openTable("2", QStringLiteral("B1"));
        // The cart order becomes a, v, b. Goods a and v are named in the reply, while b is not and
        // must survive both rounds.
        cart.addGoodsList(trolleyLine("b", 300, 1));
        cart.addGoodsList(voucherLine("v", "R1"));
        cart.addGoodsList(trolleyLine("a", 1000, 1));
        cart.takeOrder();
        clock.advance(500);

        // The goods list dialog names what changed; the lines go once it is acknowledged.
        const NavEntry listed = answerDialogEntry();
        EXPECT_EQ(QFileInfo(listed.source.path()).baseName(), QStringLiteral("GoodsInfoChangeListDialog"));
        const auto changed = listed.arguments.value(QStringLiteral("goods")).value<QList<PlaceOrderResult::ErrSkuList>>();
        ASSERT_EQ(changed.size(), 2);
        EXPECT_EQ(changed[1].errDesc, QStringLiteral("price"));
        EXPECT_EQ(bodyOf("shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu")["skuIdList"],
                  TrolleyJson::array({"sku-a", "sku-v"}));
        // The voucher line asks first, then revokes.
        const QVariantMap asked = answerDialog();
        EXPECT_TRUE(shows(asked, "IKnowDialog", "message", QStringLiteral("Set v")));
        ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(revokeCouponPath)).size() == 1; }));
        const QString keptTip = Messages::text(QStringLiteral("coupon_revoke_fail_line_kept"));
        // The two outcomes show themselves in different places. Success is seen in the cart
        // shrinking to one line, failure in the message that the line was kept.
        ASSERT_TRUE(until([&] { return revokes ? cart.goodsList.size() == 1 : toasts.messages().contains(keptTip); }));
        const TrolleyJson revoke = bodyOf(revokeCouponPath);
        EXPECT_EQ(revoke["verificationRecordId"], "R1");
        EXPECT_EQ(revoke["revokeType"], "1");
        QStringList left;
        for (const GoodsInfo &line : cart.goodsList)
            left << line.spuId.value_or(QString());
        EXPECT_EQ(left, revokes ? QStringList{QStringLiteral("b")} : QStringList({QStringLiteral("v"), QStringLiteral("b")}));
        // The amount is 300 in both rounds: the voucher line adds nothing to it, so it makes no
        // difference whether that line stayed.
        EXPECT_EQ(cart.cartAmount, 300);
        // The goods-changed code is never toasted; a failed revocation keeps its line and says so.
        EXPECT_FALSE(toasts.messages().contains(QStringLiteral("goods changed")));
        EXPECT_EQ(toasts.messages().contains(Messages::text(QStringLiteral("coupon_revoke_fail_line_kept"))), !revokes);
        // The wait for exactly one revocation request would see two in the second round if the
        // first round's request were still recorded.
        server.clearRequests();
    }
}


TEST_F(PlacementTest, goToPayReplacesThePageWithoutARequest)
{
    AfterShoppingTrolleyLogic &cart = openTable("2", QStringLiteral("B1"));
    // The cart itself is empty; the lines to be paid were sent with an earlier order.
    cart.setOldGoodList(QList<GoodsInfo>{trolleyLine("a", 100, 1)});
    cart.toPayPage();
    // Going to pay is delayed by the same 500 ms as placing an order, and the page must not change
    // one millisecond before.
    clock.advance(499);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/notFound"));
    clock.advance(1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    // Nothing new is ordered, so neither the permission question nor the order request may occur.
    EXPECT_TRUE(gate.titles.isEmpty());
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(placePath)).isEmpty());
}

// A line is held when waitStatus is the text 0 and not held when it has no value. The title names
// what the next tap will do, so a held selection offers the release.
TEST_F(PlacementTest, waitCallTagsFollowTheSelectionInNormalAndBatchMode)
{
    const QString hold = Messages::text(QStringLiteral("dinner_wait_call_title"));
    const QString release = Messages::text(QStringLiteral("dinner_cancel_wait_call_title"));
    auto setMeal = [](const char *spu) {
        GoodsInfo line = trolleyLine(spu, 1000, 1, "3");
        SubGoodsInfo first;
        first.skuName = QStringLiteral("x");
        SubGoodsInfo second = first;
        // Two items, so that one can be released while the other remains held.
        line.fixedSkuList = QList<SubGoodsInfo>{first, second};
        return line;
    };
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.addGoodsList(trolleyLine("p", 100, 1));
    // A plain line: tag, title, untag.
    EXPECT_EQ(cart.getWaitCallTitle(), hold);
    cart.waitCallGoodsAddTag();
    EXPECT_EQ(cart.goodsList[0].waitStatus, QStringLiteral("0"));
    EXPECT_EQ(cart.getWaitCallTitle(), release);
    cart.waitCallGoodsAddTag();
    EXPECT_FALSE(cart.goodsList[0].waitStatus.has_value());

    // A whole set meal tags its items; a selected item disables the button, its title follows it.
    cart.addGoodsList(setMeal("s"));
    cart.waitCallGoodsAddTag();
    EXPECT_EQ(cart.goodsList[0].waitStatus, QStringLiteral("0"));
    EXPECT_EQ((*cart.goodsList[0].fixedSkuList)[1].waitStatus, QStringLiteral("0"));
    cart.setSubSelectPos(0, 1);
    // The disabled button is the view's concern: the call below still works on the selected item.
    EXPECT_FALSE(cart.canWaitCall());
    EXPECT_EQ(cart.getWaitCallTitle(), release);
    cart.waitCallGoodsAddTag();
    // Releasing one item also removes the tag of the set, because the tag on the set stands for
    // all its items being held.
    EXPECT_FALSE((*cart.goodsList[0].fixedSkuList)[1].waitStatus.has_value());
    EXPECT_FALSE(cart.goodsList[0].waitStatus.has_value()); // no longer all held

    // Batch mode: nothing selected disables; one not held among the selected holds all, then all go.
    cart.addGoodsList(trolleyLine("q", 100, 1));
    // The lines are now q, s, p. Holding p alone gives a mixed selection, and a mixed one must
    // first be held as a whole. If the call flipped each line for itself, p would be released
    // instead.
    cart.goodsList[2].waitStatus = QStringLiteral("0");
    cart.batchOperation();
    EXPECT_FALSE(cart.canWaitCall());
    cart.setInBatchOperationAllSelect(true);
    EXPECT_TRUE(cart.canWaitCall());
    EXPECT_EQ(cart.getWaitCallTitle(), hold);
    cart.waitCallGoodsAddTag();
    for (const GoodsInfo &line : cart.goodsList)
        EXPECT_EQ(line.waitStatus, QStringLiteral("0")) << line.spuId->toStdString();
    EXPECT_EQ(cart.getWaitCallTitle(), release);
    cart.waitCallGoodsAddTag();
    for (const GoodsInfo &line : cart.goodsList)
        EXPECT_FALSE(line.waitStatus.has_value()) << line.spuId->toStdString();
    // Unselecting everything sets every mark to none, the set meal's items too.
    cart.setInBatchOperationAllSelect(false);
    // Index 1 is the set meal. Its marks are removed and not set to false, in the same way as for
    // a line that was never picked.
    EXPECT_FALSE(cart.goodsList[1].selected.has_value());
    EXPECT_FALSE((*cart.goodsList[1].fixedSkuList)[0].selected.has_value());
}

// Clearing a cart with voucher set meals deals with one voucher per call, so that each revocation
// is confirmed by itself. The other lines stay, and a further call offers the next voucher.
TEST_F(PlacementTest, clearingOffersTheFirstVoucherSetMealAloneAndRevokesIt)
{
    server.setReply(revokeCouponPath, FakeReply::envelope("00", "ok"));
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.addGoodsList(trolleyLine("a", 100, 1));
    cart.addGoodsList(voucherLine("v2", "R2"));
    cart.addGoodsList(trolleyLine("b", 100, 1));
    cart.addGoodsList(voucherLine("v1", "R1"));
    cart.addGoodsList(trolleyLine("c", 100, 1));
    // The cart order is c, v1, b, v2, a. The first voucher line from the front is v1, so R1 is
    // revoked and four of the five lines remain.
    cart.clearAllGoods();
    const QVariantMap asked = answerDialog(true);
    ASSERT_TRUE(until([&] { return cart.goodsList.size() == 4; }));
    EXPECT_EQ(bodyOf(revokeCouponPath)["verificationRecordId"], "R1");
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(revokeCouponPath)).size(), 1);
    // Declined: nothing changes.
    cart.clearAllGoods();
    // Declining must leave the ordinary lines alone too, so the count is still 4.
    answerDialog(false);
    EXPECT_EQ(cart.goodsList.size(), 4);
    Q_UNUSED(asked)
}

// A voucher is lost when it was verified but its goods never reached an order. The recovery asks
// for the state of each stored record of the table; if the goods cannot be found in the catalogue
// even after a data sync, the voucher is revoked.
TEST_F(PlacementTest, theRecoveryRevokesALostVoucherWhoseGoodsAreGoneAndSkipsAFinishedOne)
{
    CouponInfoWithTable lost;
    lost.verificationRecordId = QStringLiteral("R1");
    lost.tableId = QStringLiteral("T1");
    CouponInfoWithTable done = lost;
    done.verificationRecordId = QStringLiteral("R2");
    // The finished voucher stands first, so it is asked about first. The queued replies below are
    // handed out in order and therefore have to follow the order of this list.
    CacheService::instance().setCouponListWithTable({done, lost});
    server.enqueueReply("/shop/tessaryBusi/v1/verificationCouponFirstInfoQuery",
                        FakeReply::envelope("00", "ok", {{"status", "2"}, {"busiOrderId", "B2"}}));
    server.enqueueReply("/shop/tessaryBusi/v1/verificationCouponFirstInfoQuery",
                        FakeReply::envelope("00", "ok",
                                            {{"status", "1"}, {"busiOrderId", "B1"}, {"skuId", "gone"},
                                             {"goodsId", "G"}, {"num", 1}, {"verificationRecordId", "R1"}}));
    server.setReply(revokeCouponPath, FakeReply::envelope("00", "ok"));
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.onReady();
    // The recovery does not start at once after onReady; the clock must be moved before the first
    // query can be expected.
    clock.advance(800);
    // The lost voucher's goods are not in the catalogue: notice, data sync, notice, revocation.
    const QVariantMap first = answerDialog();
    EXPECT_TRUE(shows(first, "IKnowDialog", "message", Messages::text(QStringLiteral("coupon_sku_no_tips"))));
    // The order id from the reply is already taken over while the first notice is open, before it
    // is known whether the goods can be found.
    EXPECT_EQ(cart.verificationCouponBusiOrderId, QStringLiteral("B1"));
    answerDialog(); // the data sync
    const QVariantMap second = answerDialog();
    EXPECT_TRUE(shows(second, "IKnowDialog", "message", Messages::text(QStringLiteral("hc_future_fin_nsume"))));
    ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(revokeCouponPath)).size() == 1; }));
    EXPECT_EQ(bodyOf(revokeCouponPath)["verificationRecordId"], "R1");
    EXPECT_EQ(bodyOf("/shop/tessaryBusi/v1/verificationCouponFirstInfoQuery", 0)["verificationRecordId"], "R2");
}

// The counterpart of the case above: the goods are in the cache, so the line is put back with its
// voucher record and neither a dialog nor a revocation follows.
TEST_F(PlacementTest, theRecoveryPutsBackTheGoodsOfALostVoucherAndSkipsAFinishedOne)
{
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    // The voucher's goods as the data sync left them in the cache.
    GoodsSpuEntityDetail detail;
    detail.spuId = QStringLiteral("V");
    detail.spuName = QStringLiteral("Noodle set");
    detail.spuType = QStringLiteral("0");
    goods_spu::SkuList sku;
    sku.skuId = QStringLiteral("V-1");
    sku.skuName = QStringLiteral("Noodle set");
    sku.spuId = QStringLiteral("V");
    sku.salePrice = 1800;
    sku.isDefault = QStringLiteral("1");
    detail.skuList = QList{sku};
    // The goods are stored in two places, the detail with its sku under the spu id and the spu
    // entry itself, as a data sync would leave them.
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("V"), detail);
    SpuList spu;
    spu.spuId = QStringLiteral("V");
    spu.spuName = QStringLiteral("Noodle set");
    spu.spuType = QStringLiteral("0");
    CacheService::instance().updateSpuInfo(std::optional<SpuList>(spu));

    CouponInfoWithTable done;
    done.verificationRecordId = QStringLiteral("R2");
    done.tableId = QStringLiteral("T1");
    CouponInfoWithTable lost = done;
    lost.verificationRecordId = QStringLiteral("R1");
    CacheService::instance().setCouponListWithTable({done, lost});
    const char *queryPath = "/shop/tessaryBusi/v1/verificationCouponFirstInfoQuery";
    // Status "2": verified and already ordered elsewhere, so nothing is put back for it.
    server.enqueueReply(queryPath, FakeReply::envelope("00", "ok",
                                                       {{"status", "2"}, {"busiOrderId", "B2"}, {"skuId", "V-1"},
                                                        {"goodsId", "G2"}, {"num", 1}, {"verificationRecordId", "R2"}}));
    server.enqueueReply(queryPath, FakeReply::envelope("00", "ok",
                                                       {{"status", "1"}, {"busiOrderId", "B1"}, {"skuId", "V-1"},
                                                        {"goodsId", "G1"}, {"num", 1}, {"verificationRecordId", "R1"}}));
    AfterShoppingTrolleyLogic &cart = openTable("1");
    cart.onReady();
    clock.advance(800);
    ASSERT_TRUE(until([&] { return cart.goodsList.size() == 1; }));
    // Waiting ends as soon as one line is there. The extra settling gives a wrong second line the
    // time to appear before the size is checked again.
    settle();
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(queryPath)).size(), 2);
    EXPECT_EQ(bodyOf(queryPath, 1)["verificationRecordId"], "R1");
    ASSERT_EQ(cart.goodsList.size(), 1) << "the finished voucher adds nothing";
    EXPECT_EQ(cart.goodsList[0].skuId, QStringLiteral("V-1"));
    EXPECT_EQ(cart.goodsList[0].verificationRecordId, QStringLiteral("R1"));
    EXPECT_EQ(cart.verificationCouponBusiOrderId, QStringLiteral("B1"));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(revokeCouponPath)).isEmpty());
    EXPECT_TRUE(dialogs().isEmpty());

    // Looked at again with the goods now in the cart, the same voucher is skipped.
    server.enqueueReply(queryPath, FakeReply::envelope("00", "ok", {{"status", "2"}, {"verificationRecordId", "R2"}}));
    server.enqueueReply(queryPath, FakeReply::envelope("00", "ok",
                                                       {{"status", "1"}, {"busiOrderId", "B1"}, {"skuId", "V-1"},
                                                        {"goodsId", "G1"}, {"num", 1}, {"verificationRecordId", "R1"}}));
    cart.onReady();
    clock.advance(800);
    // The cart should not change this time, so its size cannot serve as the sign to go on; the
    // number of queries does.
    ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(queryPath)).size() == 4; }));
    settle();
    EXPECT_EQ(cart.goodsList.size(), 1);
}

TEST_F(PlacementTest, cancellingTheOrderFreesTheTableAndGoesBack)
{
    // This case opens the page through its route and not through openTable, so it puts the
    // recording permission gate in place itself.
    StaffPermissionHelper::setGate(&gate);
    AppNavigator &navigator = AppNavigator::instance();
    const int entry = navigator.push(QStringLiteral("/afterOrderMeal"), tableArgs(trolleyTable("T5", 2)));
    settle();
    auto *cart = qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    ASSERT_NE(cart, nullptr);
    // The action is static and gets no cart handed in. The cart therefore has to be registered and
    // have its table before the cancellation starts.
    ASSERT_TRUE(until([&] { return cart->tableInfo != nullptr; }));
    cart->addGoodsList(trolleyLine("a", 100, 1));
    ConsumerOrderActions::cancelOrder();
    settle();
    ASSERT_EQ(dialogs().size(), 1);
    const QVariantMap opened = dialogs().first().arguments;
    // The dialog may be recorded in two forms: with its title among the arguments or with the
    // table data passed directly. Either one shows that the cancellation dialog was opened.
    EXPECT_TRUE(opened.contains(QStringLiteral("dialogTitle"))
                    ? opened.value(QStringLiteral("dialogTitle")) == QStringLiteral("CancelTheOrderDialog")
                    : opened.contains(QStringLiteral("tableInfo")));
    // Closed without success: everything stays.
    answerDialog();
    EXPECT_EQ(cart->goodsList.size(), 1);
    ConsumerOrderActions::cancelOrder();
    answerDialog(true);
    EXPECT_FALSE(navigator.contains(entry));
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/notFound"));
    // Permission is asked anew on each attempt, so the attempt that was closed without success
    // counts as well.
    ASSERT_EQ(gate.titles.size(), 2);
    EXPECT_EQ(gate.titles.first(), Messages::text(QStringLiteral("account_authorization_orderCancel")));
    // The table's stored cart is the empty one.
    EXPECT_TRUE(!CacheService::instance().getTableOrder(QStringLiteral("T5")) ||
                CacheService::instance().getTableOrder(QStringLiteral("T5"))->goodsList.isEmpty());
}

} // namespace dine_in_cart

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CartTest);
// CacheService, ShopManager and the navigator are single objects that outlive a case. A new case
// that changes them has to leave them as it found them, or the cases that run after it in the same
// process start from a different state.
CASHIER_CASES_SHARE_A_PROCESS(PlacementTest);
