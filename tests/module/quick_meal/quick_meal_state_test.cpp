// The fast-food cart and checkout state: what each reset leaves, the pay list's duplicate rule, the
// paid amount's floor, vouchers turned into pay rows once, and publishing only on a new value.

#include "quick_meal_fixture.h"

#include "log_capture.h"

namespace {

// Drives the cart, checkout, voucher and in-dishes states directly and compares what they hold and
// publish. These states are shared objects reached through accessors, so a test that needs a known
// start sets it first; fillEverything does so for the reset table, giving one cart line, one pay
// row and values that differ from those a reset writes.
class QuickMealStateTest : public QuickMealStageTest {
protected:
    // Every value a reset touches set away from its start value.
    void fillEverything()
    {
        QuickMealCartState &c = cart();
        c.addGoodsToTrolley(quickMealLine("noodle", "n-s", 2), false);
        c.changeSelectIndex(0);
        c.setSelectGoodsInfo(quickMealLine("rice", "r-1"));
        c.setLastGoodsInfoSkuId(QStringLiteral("n-s"));
        c.setDishesCode(QStringLiteral("A12"));
        c.setTableId(QStringLiteral("T1"));
        TableInfo table;
        table.tableId = QStringLiteral("T1");
        c.setTableInfo(table);
        c.changePeopleNum(4);
        c.changeRemark(QStringLiteral("no onion"));
        OrderDiscount discount;
        discount.discountType = QStringLiteral("8");
        discount.orderRate = 90;
        c.changeOrderDiscount(discount);
        c.setWholePack(true);
        c.setManualWipeType(QStringLiteral("1"));
        // 30 is the amount expected to survive the resets that do not finish an order.
        c.changeManualWipeAmt(30);
        c.setActId(QStringLiteral("act-1"));
        c.setIsUseAuto(QStringLiteral("0"));
        c.setTel(QStringLiteral("13800000000"));
        c.setVipName(QStringLiteral("Li"));
        c.setCouponEntity(CouponEntity(QStringLiteral("c-1"), std::nullopt, std::nullopt));
        // The order amounts reach the cart through a calculation result and not through setters of
        // their own, so a reset has to drop this result for them to read as 0 or empty again.
        ReturnGoodsCalculateDetail detail;
        detail.orderRealAmt = 2400;
        detail.orderAmt = 2600;
        detail.packageFee = 100;
        detail.taxAmount = 12;
        detail.includeTaxAmount = 10;
        detail.serviceFeeList = QList<ServiceFee>{ServiceFee{}};
        AllStatisticGoods statistic;
        statistic.allGoodsNum = 2;
        detail.allStatisticGoods = statistic;
        c.setGoodsCalculate(detail);
        c.setActId(QStringLiteral("act-1"));
        QuickMealCheckoutState &k = checkout();
        // The paid amount is set separately on the next line; adding a row is not relied on to
        // change it.
        k.addPayRowsInfo(PayRowsInfo{.amount = 500, .payId = QStringLiteral("p-1"), .payType = QStringLiteral("1")});
        k.changeHasPayAmount(500);
        TessaryDepositList deposit;
        deposit.depositId = QStringLiteral("d-1");
        k.changeDepositPayList({deposit});
        k.changeDepositTotalRemainAmount(300);
        k.setBusiOrderId(QStringLiteral("order-1"));
        k.changeIsPrintAccountTicket(QStringLiteral("0"));
        k.changeHasCreditPay(true);
        k.setIsSkip(true);
        k.setSelectCreditDetail(CreditDetail{});
        // The start value is true, so false is the value that makes a reset visible here.
        InDishes::instance().setState(false);
        advanceCouponProvider().setRecord(CouponRecord(QString(), QStringLiteral("n-s"), QStringLiteral("v-1"), 800,
                                                       1, QStringLiteral("Meituan"), QStringLiteral("m"), QString()));
    }
};

} // namespace

TEST_F(QuickMealStateTest, eachResetLeavesExactlyWhatItsRowOfTheTableSays)
{
    enum class Event { clear, checkout, logout, lastLineRemoved };
    // One row per way of emptying the cart. The flags say which groups of values go back and
    // whether a new calculation is requested: clear, for example, resets the order level, keeps
    // the wipe of 30 and the member name, and calculates once.
    struct Case {
        const char *name;
        Event event;
        bool resetsOrderLevel; // table, guests, checkout, member phone, mode
        bool resetsFinishOnly; // activity, auto flag, wipe, member name
        bool calculates;
    } cases[] = {
        {"clear", Event::clear, true, false, true},
        {"finished order", Event::checkout, true, true, false},
        {"logout", Event::logout, true, false, false},
        {"last line removed", Event::lastLineRemoved, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for each row, since the previous row's reset has emptied the shared state.
        fillEverything();
        // Dropped after filling, so the calculation count at the end of the row covers the reset
        // and not the setup.
        server.clearRequests();
        switch (c.event) {
        case Event::clear: QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley()); break;
        // The first argument marks a finished order and the second a logout; with neither, it is a
        // plain clear.
        case Event::checkout: QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley(true)); break;
        case Event::logout: QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley(false, true)); break;
        // The fill put one line in the cart, so deleting the first line also removes the last one
        // and takes the path for an emptied cart.
        case Event::lastLineRemoved: QuickMealOperationPanelUtils::_doDeleteGoods(cart().goodsList().first()); break;
        }
        // Every row resets these.
        EXPECT_TRUE(cart().goodsList().isEmpty());
        EXPECT_FALSE(cart().selectGoodsInfo().has_value());
        EXPECT_EQ(cart().remark(), QString());
        EXPECT_EQ(cart().selectIndex(), 0);
        EXPECT_FALSE(cart().orderDiscount().discountType.has_value());
        EXPECT_FALSE(cart().isWholePack());
        EXPECT_FALSE(cart().goodsAllStatistic().allGoodsNum.has_value());
        EXPECT_EQ(cart().lastGoodsInfoSkuId(), QString());
        EXPECT_FALSE(cart().couponEntity().has_value());
        EXPECT_EQ(cart().orderRealAmt(), 0);
        EXPECT_EQ(cart().orderAmt(), 0);
        EXPECT_EQ(cart().dishesCode(), std::nullopt);
        EXPECT_EQ(advanceCouponProvider().count(), 0);
        EXPECT_TRUE(cart().inCartCounts().isEmpty());
        // The order-level row.
        if (c.resetsOrderLevel) {
            // The table id goes back to an empty string, while the dishes code, phone and fees
            // below go back to no value at all; callers see a difference between the two.
            EXPECT_EQ(cart().tableId(), QString());
            EXPECT_FALSE(cart().tableInfo().has_value());
            // The guest count restarts at one, not zero.
            EXPECT_EQ(cart().peopleNum(), 1);
            EXPECT_TRUE(cart().serviceFeeList().isEmpty());
            EXPECT_EQ(cart().packageFee(), std::nullopt);
            EXPECT_EQ(cart().taxAmount(), std::nullopt);
            EXPECT_EQ(cart().includeTaxAmount(), std::nullopt);
            EXPECT_EQ(cart().tel(), std::nullopt);
            EXPECT_TRUE(checkout().payList().isEmpty());
            EXPECT_EQ(checkout().hasPayAmount(), 0);
            EXPECT_TRUE(checkout().depositPayList().isEmpty());
            EXPECT_EQ(checkout().depositTotalRemainAmount(), 0);
            EXPECT_EQ(checkout().busiOrderId(), std::nullopt);
            // The fill set "0", so "1" here is the default being restored.
            EXPECT_EQ(checkout().isPrintAccountTicket(), QStringLiteral("1"));
            EXPECT_FALSE(checkout().hasCreditPay());
            EXPECT_FALSE(checkout().isSkip());
            EXPECT_FALSE(checkout().selectCreditDetail().has_value());
            EXPECT_TRUE(InDishes::instance().state());
        } else {
            // Removing the last line keeps the order itself: table, guests, phone, payments and
            // order id stay as filled, ready for new goods.
            EXPECT_EQ(cart().tableId(), QStringLiteral("T1"));
            EXPECT_EQ(cart().peopleNum(), 4);
            EXPECT_EQ(cart().tel(), QStringLiteral("13800000000"));
            EXPECT_EQ(checkout().payList().size(), 1);
            EXPECT_EQ(checkout().busiOrderId(), QStringLiteral("order-1"));
            EXPECT_FALSE(InDishes::instance().state());
        }
        if (c.resetsFinishOnly) {
            // These go back only when the order was finished. After a clear or a logout the manual
            // wipe and the switched-off auto flag still stand.
            EXPECT_EQ(cart().actId(), std::nullopt);
            EXPECT_EQ(cart().isUseAuto(), QStringLiteral("1"));
            EXPECT_EQ(cart().manualWipeType(), QStringLiteral("0"));
            EXPECT_EQ(cart().manualWipeAmt(), 0);
            EXPECT_EQ(cart().vipName(), std::nullopt);
        } else {
            EXPECT_EQ(cart().isUseAuto(), QStringLiteral("0"));
            EXPECT_EQ(cart().manualWipeAmt(), 30);
            EXPECT_EQ(cart().vipName(), QStringLiteral("Li"));
        }
        // Never reset by any of them.
        EXPECT_EQ(cart().countryDialCode(), QStringLiteral("86"));
        if (c.calculates) {
            // The request is sent some time after the reset returns, so it is waited for.
            EXPECT_TRUE(until([this] { return calculations().size() == 1; }));
        }
        // Settling once more gives a late request time to show up: a second one in the calculating
        // rows, or a first one in the rows that must send none.
        settle();
        EXPECT_EQ(calculations().size(), c.calculates ? 1 : 0);
    }
}

TEST_F(QuickMealStateTest, thePayListKeepsOneRowPerPayIdAndEveryRowWithoutOne)
{
    // The capture has to exist before the rows are added, or the line about the duplicate would be
    // missed.
    LogCapture log;
    const PayRowsInfo cash{.amount = 500, .payId = QStringLiteral("p-1"), .payType = QStringLiteral("1")};
    checkout().addPayRowsInfo(cash);
    // The same payId again: the row is dropped, the list stays at 1 and one log line tells of it.
    checkout().addPayRowsInfo(cash);
    EXPECT_EQ(checkout().payList().size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("addPayRowsInfo: 支付已存在，跳过重复添加 payId=p-1")).size(), 1);

    // Two equal rows without a payId cannot be told to be duplicates, so both are kept: 1 + 2 = 3.
    checkout().addPayRowsInfo(PayRowsInfo{.amount = 100});
    checkout().addPayRowsInfo(PayRowsInfo{.amount = 100});
    EXPECT_EQ(checkout().payList().size(), 3);

    // Removal matches on the id, so the two rows without one stay: 3 - 1 = 2.
    checkout().removePayRowsInfoByPayId(QStringLiteral("p-1"));
    EXPECT_EQ(checkout().payList().size(), 2);
}

TEST_F(QuickMealStateTest, aNegativePaidSumIsStoredAsZeroAndTheDueAmountMayGoBelowZero)
{
    // The floor is applied when the value is stored, so readers get 0 and not -5.
    checkout().changeHasPayAmount(-5);
    EXPECT_EQ(checkout().hasPayAmount(), 0);
    checkout().changeHasPayAmount(3000);
    ReturnGoodsCalculateDetail detail;
    detail.orderRealAmt = 2400;
    cart().setGoodsCalculate(detail);
    // The order amount comes from the cart and the paid amount from the checkout: 2400 - 3000 =
    // -600. The result is not floored, so an overpaid order shows as a negative due amount.
    EXPECT_EQ(checkout().remainAmount(), -600);
}

TEST_F(QuickMealStateTest, enteringPayModeTwiceTurnsAVerifiedVoucherIntoOnePaidRow)
{
    // The values differ from each other so that the checks below show which part of the record
    // lands in which field of the pay row.
    advanceCouponProvider().setRecord(CouponRecord(QStringLiteral("b-1"), QStringLiteral("n-s"), QStringLiteral("v-1"),
                                                   800, 1, QStringLiteral("Meituan"), QStringLiteral("m-1"), QString()));
    checkout().changeCouponPay(true);
    EXPECT_TRUE(checkout().payList().isEmpty()) << "order mode adds nothing";
    checkout().changeCouponPay(false);
    // The second switch meets a row already made from this record; adding it again would count the
    // 800 twice.
    checkout().changeCouponPay(false);
    // An assertion and not an expectation, because first() on an empty list is not allowed.
    ASSERT_EQ(checkout().payList().size(), 1);
    const PayRowsInfo &row = checkout().payList().first();
    EXPECT_EQ(row.verificationRecordId, QStringLiteral("v-1"));
    EXPECT_EQ(row.amount, 800);
    EXPECT_EQ(row.paymentName, QStringLiteral("Meituan"));
    EXPECT_EQ(row.busiOrderId, QStringLiteral("b-1"));
    EXPECT_EQ(row.payStatus, QStringLiteral("2"));
    EXPECT_EQ(row.couponType, QStringLiteral("0"));
    EXPECT_EQ(row.status, QStringLiteral("2"));
}

TEST_F(QuickMealStateTest, settingAnEqualValuePublishesNothingButAListAlwaysPublishes)
{
    QStringList seen;
    QObject::connect(&InDishes::instance(), &InDishes::published, &cart(), [&seen](const QString &n) { seen << n; });
    // True is already the value, so the setter returns without a signal.
    InDishes::instance().setState(true);
    EXPECT_TRUE(seen.isEmpty());
    InDishes::instance().setState(false);
    EXPECT_EQ(seen, QStringList{QStringLiteral("inDishesProvider")});

    // The fixture's list may hold names from earlier steps, so it is emptied before counting.
    published.clear();
    // One guest and an empty remark are the start values, so neither call is a change.
    cart().changePeopleNum(1);
    cart().changeRemark(QString());
    EXPECT_TRUE(published.isEmpty());
    cart().changePeopleNum(2);
    EXPECT_EQ(published, QStringList{QStringLiteral("peopleNumNotifierProvider")});

    TessaryDepositList deposit;
    deposit.depositId = QStringLiteral("d-1");
    QStringList deposits;
    // The names are collected and only one of them is counted, so other values published along the
    // way do not disturb the check.
    QObject::connect(&checkout(), &QuickMealCheckoutState::published, &cart(), [&deposits](const QString &n) { deposits << n; });
    checkout().changeDepositPayList({deposit});
    checkout().changeDepositPayList({deposit});
    EXPECT_EQ(deposits.count(QStringLiteral("depositPayListNotifierProvider")), 1) << "an equal list notifies nobody";
}

TEST_F(QuickMealStateTest, theActivityTextNamesTheAppliedActivityOrCountsWhatIsOffered)
{
    // With no activities offered the text counts zero instead of being empty.
    EXPECT_EQ(cart().cashierActName(), Messages::text(QStringLiteral("canParticipateIn"), {QStringLiteral("0")}));
    CashierActListEntityData a;
    a.activityId = QStringLiteral("a-1");
    a.activityName = QStringLiteral("Lunch -5");
    a.isUnionVip = QStringLiteral("0");
    CashierActListEntityData b;
    b.activityId = QStringLiteral("a-2");
    b.activityName = QStringLiteral("Tea");
    cart().setCashierActList(QList<CashierActListEntityData>{a, b});
    // An id that is not among the offered activities names nothing, so the text falls back to the
    // count of 2.
    cart().setActId(QStringLiteral("a-9"));
    EXPECT_EQ(cart().cashierActName(), Messages::text(QStringLiteral("canParticipateIn"), {QStringLiteral("2")}));
    cart().setActId(QStringLiteral("a-1"));
    EXPECT_EQ(cart().cashierActName(), tr("participatedIn") + QStringLiteral("Lunch -5"));
    // Despite its name this returns the applied activity's name, not a flag; the activity applied
    // here carries isUnionVip "0". The second activity, which leaves that field unset, is not the
    // applied one.
    EXPECT_EQ(cart().isUnionVip(), QStringLiteral("Lunch -5"));
    EXPECT_EQ(cart().isUnionManual(), std::nullopt);
}
