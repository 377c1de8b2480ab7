// The group-buy voucher information and conflict dialogs opened as their dialog kinds on the
// dialog stage, tapped as a cashier would, with recording checkout ports found
// through the real CheckoutPorts lookup; drawn at 1920 x 1080 in zh_CN and en_US.

#include "module/voucher_dialogs/voucher_ports.h"

#include "dialog_stage_fixture.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/config/pay_utils.h"
#include "module/config/voucher_dialog_openers.h"
#include "module/voucher_dialogs/voucher_abnormal_state.h"
#include "module/voucher_dialogs/voucher_dialogs_dialogs.h"
#include "module/voucher_dialogs/voucher_information_logic.h"
#include "module/voucher_dialogs/voucher_line_choice.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include "shared_process.h"

namespace {

DiscountInfo voucherDiscount(const QString &type, const QString &uniqueId = QString())
{
    DiscountInfo d;
    d.discountType = type;
    if (!uniqueId.isEmpty())
        d.uniqueId = uniqueId;
    return d;
}

GoodsInfo voucherLine(const char *id, std::optional<qint64> num, QStringList types = {}, const char *uniqueId = nullptr)
{
    GoodsInfo g;
    g.itemId = QString::fromLatin1(id);
    g.skuId = QStringLiteral("sku-") + QString::fromLatin1(id);
    g.skuName = QStringLiteral("宫保鸡丁");
    g.num = num;
    if (uniqueId)
        g.uniqueId = QString::fromLatin1(uniqueId);
    if (!types.isEmpty()) {
        QList<DiscountInfo> list;
        for (const QString &t : types)
            list << voucherDiscount(t, QStringLiteral("d-") + QString::fromLatin1(id) + QLatin1Char('-') + t);
        g.discountList = list;
    }
    return g;
}

CouponPrepareDetail payFirstVoucher(const char *type, std::optional<qint64> count, std::optional<qint64> originPrice = 1500)
{
    CouponPrepareDetail d;
    d.title = QStringLiteral("双人套餐 Set for two");
    d.type = QString::fromLatin1(type);
    d.count = count;
    d.originPrice = originPrice;
    d.salePrice = 9900;
    d.couponBuyPrice = 8800;
    d.deductionPrice = 500;
    d.couponCode = QStringLiteral("880012345678");
    return d;
}

AfterCouponPrepareEntity dineInVoucher(const char *type, std::optional<qint64> count)
{
    AfterCouponPrepareEntity d;
    d.title = QStringLiteral("双人套餐 Set for two");
    d.type = QString::fromLatin1(type);
    d.count = count;
    d.originPrice = 1500;
    d.salePrice = 9900;
    d.couponBuyPrice = 8800;
    d.deductionPrice = 500;
    d.couponCode = QStringLiteral("880012345678");
    d.couponInfo = QStringLiteral("info-1");
    d.couponCodeList = QStringList{QStringLiteral("880012345678")};
    return d;
}

PayTypeInfo voucherMethod(const char *paymentType)
{
    PayTypeInfo m;
    m.paymentType = QString::fromLatin1(paymentType);
    m.paymentName = QStringLiteral("Voucher");
    return m;
}

class VoucherDialogsTest : public FeatureStageTest {
protected:
    VoucherDialogsTest() : FeatureStageTest("voucher_dialogs") {}
    static constexpr int portOwner = 9060;
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        VoucherCallLog *calls = &log;
        ControllerRegistry::registerFactory(QStringLiteral("AdvanceBillLogic"), [calls] {
            auto *port = new VoucherPayFirstPort;
            port->log = calls;
            return port;
        });
        ControllerRegistry::registerFactory(QStringLiteral("AfterAccountCashierLogic"), [calls] {
            auto *port = new VoucherDineInPort;
            port->log = calls;
            return port;
        });
        ControllerRegistry &registry = ControllerRegistry::instance();
        registry.put(QStringLiteral("AdvanceBillLogic"), QString(), portOwner);
        registry.put(QStringLiteral("AfterAccountCashierLogic"), QString(), portOwner);
        quickMeal.log = &log;
        CheckoutPorts::setQuickMealCheckout(&quickMeal);
    }
    void TearDown() override
    {
        CheckoutPorts::clearQuickMealCheckout(&quickMeal);
        ControllerRegistry::instance().releaseOwner(portOwner);
        FeatureStageTest::TearDown();
    }
    VoucherPayFirstPort &payFirst()
    {
        return *dynamic_cast<VoucherPayFirstPort *>(ControllerRegistry::instance().find(QStringLiteral("AdvanceBillLogic")));
    }
    VoucherDineInPort &dineIn()
    {
        return *dynamic_cast<VoucherDineInPort *>(ControllerRegistry::instance().find(QStringLiteral("AfterAccountCashierLogic")));
    }
    std::shared_ptr<EntryOutcome> openAdvance(const CouponPrepareDetail &detail, const QList<GoodsInfo> &lines,
                                              const char *paymentType = "5", bool fromQuickMeal = false)
    {
        // The records as their JSON text, as the checkouts have handed them over.
        VoucherDialogs::AdvanceInformationInputs inputs;
        inputs.couponInfo = QString::fromStdString(detail.toJson().dump());
        inputs.payType = QString::fromStdString(voucherMethod(paymentType).toJson().dump());
        inputs.goodsList = lines;
        inputs.isFromQuickMeal = fromQuickMeal;
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(DialogUtils::open(VoucherDialogs::advanceInformation, std::move(inputs)), outcome);
        EXPECT_TRUE(shown("advanceVoucherInformationDialog"));
        return outcome;
    }
    std::shared_ptr<EntryOutcome> openDineIn(const AfterCouponPrepareEntity &detail, const QList<GoodsInfo> &lines,
                                             bool couponFirst = false, const char *paymentType = "5")
    {
        // The records in their JSON form.
        VoucherDialogs::AfterInformationInputs inputs;
        inputs.prepare = QJsonDocument::fromJson(QByteArray::fromStdString(detail.toJson().dump())).toVariant();
        inputs.payTypeInfo =
            QJsonDocument::fromJson(QByteArray::fromStdString(voucherMethod(paymentType).toJson().dump())).toVariant();
        inputs.goodsList = lines;
        inputs.couponFirstFlag = couponFirst;
        auto outcome = std::make_shared<EntryOutcome>();
        runEntry(DialogUtils::open(VoucherDialogs::afterInformation, std::move(inputs)), outcome);
        EXPECT_TRUE(shown("afterVoucherInformationDialog"));
        return outcome;
    }
    // The controller of the information dialog in front (made for its opening).
    VoucherInformationLogicBase *shownLogic()
    {
        // A closed dialog's view may still wait for its deletion: its controller is gone with it.
        VoucherInformationLogicBase *found = nullptr;
        for (const char *name : {"advanceVoucherInformationDialog", "afterVoucherInformationDialog"})
            for (QQuickItem *view : harness->findAll(QString::fromLatin1(name)))
                if (auto *logic = qobject_cast<VoucherInformationLogicBase *>(view->property("logic").value<QObject *>()))
                    found = logic;
        return found;
    }
    void setCount(qint64 n)
    {
        VoucherInformationLogicBase *logic = shownLogic();
        ASSERT_NE(logic, nullptr);
        logic->writeOffCount = n;
        Q_EMIT logic->updated();
        harness->processEvents();
    }
    bool called(const QString &call)
    {
        return harness->waitFor([&] { return log.calls.contains(call); });
    }
    // What the last tap queued has run: a check that nothing more happens comes after this.
    void settle() { ASSERT_TRUE(harness->settleEvents()); }

    VoucherCallLog log;
    VoucherQuickMealPort quickMeal;
};

} // namespace

// Bounds of the count: without "count" one voucher; "minConsume" above the bound keeps the count
// at the bound; a package voucher is capped by the matched units, a cash voucher is not.
TEST_F(VoucherDialogsTest, TheCountOpensAtItsUpperBoundAndTheButtonsToastAtTheBounds)
{
    load();
    struct Case {
        const char *name;
        const char *type;
        std::optional<qint64> count;
        std::optional<qint64> minConsume;
        QList<GoodsInfo> lines;
        qint64 min, max;
    };
    const QList<Case> cases = {
        {"no count, no minimum", "0", std::nullopt, std::nullopt, {voucherLine("a", 3)}, 1, 1},
        {"minimum above the bound", "0", 5, 6, {voucherLine("a", 2), voucherLine("b", 2)}, 6, 4},
        {"package capped by matched units", "0", 5, std::nullopt, {voucherLine("a", 2), voucherLine("b", 2)}, 1, 4},
        {"a line without num counts 1", "0", 5, std::nullopt, {voucherLine("a", std::nullopt), voucherLine("b", 2)}, 1, 3},
        {"cash voucher takes the count", "1", 5, 2, {voucherLine("a", 1)}, 2, 5},
        {"package without lines takes the count", "0", 3, std::nullopt, {}, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CouponPrepareDetail detail = payFirstVoucher(c.type, c.count);
        detail.minConsume = c.minConsume;
        auto outcome = openAdvance(detail, c.lines);
        auto *logic = qobject_cast<AdvanceVoucherInformationLogic *>(shownLogic());
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->minCount, c.min);
        EXPECT_EQ(logic->maxCount, c.max);
        EXPECT_EQ(textOf("voucherInfoCount"), QString::number(c.max));
        toasts.toasts.clear();
        tap("voucherInfoPlus");
        EXPECT_EQ(toastTexts(), QStringList{Messages::text("useNumMaxLimitTips")});
        if (c.min >= c.max) {
            tap("voucherInfoMinus");
            EXPECT_EQ(toastTexts().last(), Messages::text("useNumLessLimitTips"));
            EXPECT_EQ(textOf("voucherInfoCount"), QString::number(c.max));
        }
        tap("voucherInfoCancel");
        ASSERT_TRUE(closed(outcome));
    }
    // The deduction follows the count: 500 fen a voucher.
    auto outcome = openAdvance(payFirstVoucher("0", 3), {voucherLine("a", 3)});
    EXPECT_EQ(textOf("voucherInfoDeduction"), QStringLiteral("￥ 15"));
    tap("voucherInfoMinus");
    EXPECT_EQ(textOf("voucherInfoCount"), QStringLiteral("2"));
    EXPECT_EQ(textOf("voucherInfoDeduction"), QStringLiteral("￥ 10"));
    EXPECT_TRUE(log.calls.isEmpty());
    // A fresh controller per opening: the lowered count does not carry over.
    tap("voucherInfoClose");
    ASSERT_TRUE(closed(outcome));
    settle();
    openAdvance(payFirstVoucher("0", 3), {voucherLine("a", 3)});
    EXPECT_EQ(textOf("voucherInfoCount"), QStringLiteral("3"));
}

// The pay-first line choice: direct lines first, a cut where N ends inside one, and the payment
// of "originPrice" x N with the chosen ids; a cash voucher pays every matched id or none.
TEST_F(VoucherDialogsTest, PayFirstLinesAreChosenCutAndPaid)
{
    load();
    struct Case {
        const char *name;
        const char *type;
        QList<GoodsInfo> lines;
        qint64 n;
        QStringList calls;
    };
    const QList<Case> cases = {
        {"N equals the direct units", "0", {voucherLine("a", 2), voucherLine("b", 1)}, 3, {"submit", "firstPay:a,b"}},
        {"N below, lines fit", "0", {voucherLine("a", 2), voucherLine("b", 2)}, 2, {"submit", "firstPay:a"}},
        {"N below, the second line is cut", "0", {voucherLine("a", 2), voucherLine("b", 2)}, 3,
         {"split:b:1", "recalculate", "submit", "firstPay:a,cut-b"}},
        {"N below, a large first line is cut", "0", {voucherLine("a", 3)}, 2, {"split:a:2", "recalculate", "submit", "firstPay:cut-a"}},
        {"cash voucher pays every matched id", "1", {voucherLine("a", 2, {"h11"}), voucherLine("b", 1)}, 1, {"submit", "firstPay:a,b"}},
        {"cash voucher without lines", "1", {}, 1, {"submit", "firstPay:"}},
        {"package voucher without lines", "0", {}, 2, {"submit", "firstPay:"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log = {};
        auto outcome = openAdvance(payFirstVoucher(c.type, 9), c.lines);
        setCount(c.n);
        tap("voucherInfoConfirm");
        ASSERT_TRUE(closed(outcome));
        ASSERT_TRUE(harness->waitFor([&] { return log.firstPays.size() == 1; }));
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_EQ(log.amounts.value(0), 1500 * c.n);
        EXPECT_EQ(log.firstPays[0].couponNum, c.n);
        EXPECT_EQ(log.firstPays[0].payType, PayType::voucher);
        ASSERT_TRUE(log.firstPays[0].couponInfo);
        EXPECT_EQ(log.firstPays[0].couponInfo->couponCode, QStringLiteral("880012345678"));
    }
}

// More vouchers than direct units: the conflict question, then member, whole-order discount,
// item discounts and campaign are dropped in that order without recalculation, and the payment
// starts with one recalculation. Cancelling pays nothing; the cut line stays cut.
TEST_F(VoucherDialogsTest, AConflictIsAskedAndContinuingDropsTheOffersInOrderBeforeOnePayment)
{
    load();
    const QList<GoodsInfo> lines = {voucherLine("a", 1), voucherLine("b", 5, {"a11", "h21", "1", "h11"}, "u-b")};
    payFirst().cart = lines;
    auto outcome = openAdvance(payFirstVoucher("0", 9), lines, "13");
    setCount(3);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(shown("advanceVoucherAbnormalDialog"));
    EXPECT_EQ(textOf("voucherAbnormalTitle"), Messages::text("taobao") + Messages::text("packageVoucherShared") + ",");
    EXPECT_EQ(log.calls, QStringList{"split:b:2"});
    // Two taps on continue: one payment.
    QQuickItem *go = harness->find(QStringLiteral("voucherAbnormalContinue"));
    ASSERT_NE(go, nullptr);
    tap("voucherAbnormalContinue");
    harness->click(QStringLiteral("voucherAbnormalContinue"));
    ASSERT_TRUE(harness->waitFor([&] { return log.firstPays.size() == 1; }));
    settle();
    EXPECT_EQ(log.calls, (QStringList{"split:b:2", "updateTel", "clearOrderDiscount", "removeFavourable:u-b",
                                      "clearActId", "recalculate", "submit", "firstPay:a,cut-b"}));
    EXPECT_EQ(log.firstPays.size(), 1);
    EXPECT_EQ(log.firstPays[0].payType, PayType::taoBao);

    // Cancel: nothing paid, nothing dropped.
    log = {};
    outcome = openAdvance(payFirstVoucher("0", 9), lines);
    setCount(3);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(shown("advanceVoucherAbnormalDialog"));
    tap("voucherAbnormalCancel");
    ASSERT_TRUE(gone("advanceVoucherAbnormalDialog"));
    settle();
    EXPECT_EQ(log.calls, QStringList{"split:b:2"});
}

// A voucher without its market price is refused with a toast: no payment of 1 fen per voucher.
TEST_F(VoucherDialogsTest, AVoucherWithoutOriginPriceIsNotPaid)
{
    load();
    auto outcome = openAdvance(payFirstVoucher("0", 2, std::nullopt), {voucherLine("a", 2)});
    tap("voucherInfoConfirm");
    settle();
    EXPECT_FALSE(outcome->done);
    EXPECT_EQ(toastTexts().last(), Messages::text("voucherNoOriginPriceTips"));
    EXPECT_TRUE(log.calls.isEmpty());
}

// The fast-food cart cut: the last line of that id is lowered, a deep copy with a fresh numeric id
// goes right after it, and the payment runs through the fast-food checkout in a mixed shop in
// fast-food mode (awaited, recalculated first).
TEST_F(VoucherDialogsTest, TheFastFoodCartLineIsCutAndPaidThroughTheFastFoodCheckout)
{
    load();
    ShopManager::instance()._shopType = QStringLiteral("3");
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    quickMeal.cart = {voucherLine("a", 2), voucherLine("b", 2)};
    auto outcome = openAdvance(payFirstVoucher("0", 9), quickMeal.cart, "6", true);
    setCount(3);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(harness->waitFor([&] { return log.firstPays.size() == 1; }));
    ASSERT_EQ(quickMeal.cart.size(), 3);
    EXPECT_EQ(quickMeal.cart[1].num, 1);
    const QString made = quickMeal.cart[2].itemId.value_or(QString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]{14,}$")).match(made).hasMatch()) << made.toStdString();
    EXPECT_EQ(quickMeal.cart[2].num, 1);
    EXPECT_EQ(quickMeal.cart[2].skuName, QStringLiteral("宫保鸡丁"));
    EXPECT_EQ(log.calls, (QStringList{"quick:setNum:1:1", "quick:insert:2", "quick:recalculate",
                                      "quick:firstPay:a," + made}));
    EXPECT_EQ(log.firstPays[0].payType, PayType::tiktok);

    // Opened from the order records (no lines) in the same shop: the fast-food checkout pays.
    log = {};
    outcome = openAdvance(payFirstVoucher("0", 2), {});
    tap("voucherInfoConfirm");
    ASSERT_TRUE(harness->waitFor([&] { return log.firstPays.size() == 1; }));
    EXPECT_EQ(log.calls, QStringList{"quick:firstPay:"});
}

// Dine-in: "c1" stops even when not needed, "a21" asks first, a cash voucher pays at once with
// only a "w1" row and reads the bill first otherwise, a split answer without the new id stops
// with the dialog open, and a split line's new id joins the payment.
TEST_F(VoucherDialogsTest, DineInLinesAreChosenSplitOnTheServerAndPaid)
{
    load();
    // "c1" on a line the voucher does not need.
    auto outcome = openDineIn(dineInVoucher("0", 9), {voucherLine("a", 2), voucherLine("b", 1, {"c1"})});
    setCount(2);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(shown("iKnowDialog"));
    EXPECT_EQ(textOf("iKnowDialogMessage"), Messages::text("coupon_delete_cancel_title_tips_c1"));
    tap("iKnowDialogButton");
    ASSERT_TRUE(gone("iKnowDialog"));
    settle();
    EXPECT_FALSE(outcome->done) << "the information dialog stays open";
    EXPECT_TRUE(log.calls.isEmpty());
    tap("voucherInfoCancel");
    ASSERT_TRUE(closed(outcome));

    // "a21" asks first; "cancel" pays nothing, "continueWriteOff" goes on without dropping it.
    outcome = openDineIn(dineInVoucher("0", 9), {voucherLine("a", 2, {"a21"})});
    setCount(2);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(shown("cancelDialog"));
    EXPECT_EQ(textOf("cancelDialogMessage"), Messages::text("coupon_delete_cancel_title_tips_a21"));
    tap("cancelDialogCancel");
    ASSERT_TRUE(gone("cancelDialog"));
    settle();
    EXPECT_FALSE(outcome->done);
    EXPECT_TRUE(log.calls.isEmpty());
    tap("voucherInfoConfirm");
    ASSERT_TRUE(shown("cancelDialog"));
    tap("cancelDialogConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(called("pay:a"));
    EXPECT_EQ(log.calls, (QStringList{"preOrderInfo", "pay:a"}));

    struct Case {
        const char *name;
        const char *type;
        QList<GoodsInfo> lines;
        qint64 n;
        QList<DiscountInfo> rows;
        QStringList calls;
        QStringList pays;
    };
    const QList<Case> cases = {
        {"cash voucher with a w1 row only", "1", {voucherLine("a", 1), voucherLine("b", 2)}, 1, {voucherDiscount("w1")}, {"pay:a,b"}, {"a,b"}},
        {"cash voucher with another row", "1", {voucherLine("a", 1)}, 1, {voucherDiscount("w1"), voucherDiscount("8")},
         {"preOrderInfo", "pay:a"}, {"a"}},
        {"all direct, exactly N", "0", {voucherLine("a", 2), voucherLine("b", 1)}, 3, {}, {"pay:a,b"}, {}},
        {"N=2 on one direct line of 3", "0", {voucherLine("a", 3)}, 2, {}, {"divide:a:1:2", "preOrderInfo", "pay:a-new"}, {}},
        {"N=3, direct 1 and a member line of 4", "0", {voucherLine("a", 1), voucherLine("b", 4, {"1"})}, 3, {},
         {"divide:b:2:2", "preOrderInfo", "pay:a,b-new"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log = {};
        dineIn().rows = c.rows;
        outcome = openDineIn(dineInVoucher(c.type, 9), c.lines);
        setCount(c.n);
        tap("voucherInfoConfirm");
        ASSERT_TRUE(closed(outcome));
        ASSERT_TRUE(harness->waitFor([&] { return log.orderPays.size() == 1; }));
        EXPECT_EQ(log.calls, c.calls);
        const VoucherOrderPayArgs &pay = log.orderPays[0];
        EXPECT_EQ(pay.couponNum, c.n);
        EXPECT_EQ(pay.couponInfo, QStringLiteral("info-1"));
        EXPECT_EQ(pay.couponType, QString::fromLatin1(c.type));
        EXPECT_EQ(pay.originPrice, 1500);
        EXPECT_FALSE(pay.isCloseDialog);
        EXPECT_EQ(pay.payType, PayType::voucher);
        EXPECT_FALSE(outcome->value) << "the checkout flow closes without a count";
    }

    // A split answer without the new id: nothing paid, the dialog stays open.
    log = {};
    dineIn().rows = {};
    dineIn().splitLacksId = true;
    outcome = openDineIn(dineInVoucher("0", 9), {voucherLine("a", 3)});
    setCount(2);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(called("divide:a:1:2"));
    settle();
    EXPECT_FALSE(outcome->done);
    EXPECT_TRUE(log.orderPays.isEmpty());
    // It may be tried again once the server answers properly.
    dineIn().splitLacksId = false;
    tap("voucherInfoConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(harness->waitFor([&] { return log.orderPays.size() == 1; }));
    EXPECT_EQ(log.calls, (QStringList{"divide:a:1:2", "divide:a:1:2", "preOrderInfo", "pay:a-new"}));
}

// An item discount on the partly used line: the dine-in conflict dialog opens with k = 2, and its
// continue action splits the 4-unit line 2 + 2, puts the new id in both lists before the
// discounts are revoked, reads the bill and pays once.
TEST_F(VoucherDialogsTest, DineInConflictContinueSplitsRevokesReadsAndPays)
{
    load();
    auto outcome = openDineIn(dineInVoucher("0", 9), {voucherLine("a", 1), voucherLine("b", 4, {"h21"})}, false, "14");
    setCount(3);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(shown("afterVoucherAbnormalDialog"));
    EXPECT_EQ(textOf("voucherAbnormalTitle"), Messages::text("zfb") + Messages::text("packageVoucherShared") + ",");
    EXPECT_TRUE(log.calls.isEmpty());
    tap("voucherAbnormalContinue");
    harness->click(QStringLiteral("voucherAbnormalContinue"));
    ASSERT_TRUE(harness->waitFor([&] { return log.orderPays.size() == 1; }));
    ASSERT_TRUE(gone("afterVoucherAbnormalDialog"));
    EXPECT_EQ(log.calls, (QStringList{"divide:b:2:2", "removeDiscount:b-new", "preOrderInfo", "pay:a,b-new"}));
    EXPECT_EQ(log.orderPays[0].payType, PayType::zfb);
    EXPECT_TRUE(log.orderPays[0].isCloseDialog);

    // Cancel pays nothing.
    log = {};
    outcome = openDineIn(dineInVoucher("0", 9), {voucherLine("a", 1), voucherLine("b", 4, {"h21"})});
    setCount(3);
    tap("voucherInfoConfirm");
    ASSERT_TRUE(shown("afterVoucherAbnormalDialog"));
    tap("voucherAbnormalCancel");
    ASSERT_TRUE(gone("afterVoucherAbnormalDialog"));
    settle();
    EXPECT_TRUE(log.calls.isEmpty());
}

// The dine-in conflict dialog's controller is made from the kind's typed inputs: the view takes
// none of them (only the controller), so the count left at its default of one and the moved units
// reach the action as the integers they are, and the split, the revoked discount and the payment
// follow from them.
TEST_F(VoucherDialogsTest, TheDineInConflictStateTakesItsTypedInputs)
{
    load();
    struct Case {
        const char *name;
        std::optional<qint64> count; // none: left at the inputs' default
        qint64 moved;
        qint64 paid;
        QStringList calls;
    };
    const QList<Case> cases = {
        {"the count left at its default", std::nullopt, 2, 1,
         {"divide:b:3:2", "removeDiscount:d-a-h21,b-new", "preOrderInfo", "pay:a,b-new"}},
        {"a count given", 4, 3, 4, {"divide:b:2:3", "removeDiscount:d-a-h21,b-new", "preOrderInfo", "pay:a,b-new"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log = {};
        VoucherDialogs::AfterAbnormalInputs inputs;
        // The source of the method's platform: the payment's type is read from it.
        inputs.couponSource = PayUtils::instance().getCouponSource(QStringLiteral("14"));
        inputs.detail = dineInVoucher("0", 9);
        inputs.itemInfo = voucherMethod("14");
        inputs.itemIdList = {QStringLiteral("a")};
        inputs.discountItemIdList = {QStringLiteral("d-a-h21")};
        inputs.splitHasItemDiscount = true;
        inputs.splitGoods = voucherLine("b", 5, {"h21"});
        inputs.splitNum = c.moved;
        if (c.count)
            inputs.writeOffCount = *c.count;
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(DialogUtils::open(VoucherDialogs::afterAbnormal, std::move(inputs)), outcome);
        ASSERT_TRUE(shown("afterVoucherAbnormalDialog"));

        QQuickItem *view = harness->find(QStringLiteral("afterVoucherAbnormalDialog"));
        ASSERT_NE(view, nullptr);
        for (const char *input : {"writeOffCount", "splitNum", "splitGoods", "detail", "itemInfo", "itemIdList"})
            EXPECT_LT(view->metaObject()->indexOfProperty(input), 0) << input << " is no property of the view";
        auto *state = qobject_cast<VoucherAbnormalState *>(view->property("logic").value<QObject *>());
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->isAfter());
        EXPECT_FALSE(state->noticeMode());
        EXPECT_EQ(state->writeOffCount, c.paid);
        EXPECT_EQ(state->splitNum, c.moved);
        ASSERT_TRUE(state->splitGoods);
        EXPECT_EQ(state->splitGoods->itemId, QStringLiteral("b"));
        EXPECT_EQ(state->couponSource, PayUtils::instance().getCouponSource(QStringLiteral("14")));
        EXPECT_EQ(textOf("voucherAbnormalTitle"), Messages::text("zfb") + Messages::text("packageVoucherShared") + ",");

        tap("voucherAbnormalContinue");
        ASSERT_TRUE(harness->waitFor([&] { return log.orderPays.size() == 1; }));
        ASSERT_TRUE(closed(outcome));
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_EQ(log.orderPays[0].couponNum, c.paid);
        EXPECT_EQ(log.orderPays[0].payType, PayType::zfb);
        EXPECT_TRUE(log.orderPays[0].isCloseDialog);
    }
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// The voucher-first question answers the chosen count, and none when closed.
TEST_F(VoucherDialogsTest, TheVoucherFirstQuestionAnswersTheCount)
{
    load();
    auto outcome = openDineIn(dineInVoucher("0", 4), {}, true);
    tap("voucherInfoMinus");
    tap("voucherInfoConfirm");
    ASSERT_TRUE(closed(outcome));
    ASSERT_TRUE(outcome->value);
    EXPECT_EQ(outcome->value->toLongLong(), 3);
    EXPECT_TRUE(log.calls.isEmpty());
    outcome = openDineIn(dineInVoucher("0", 4), {}, true);
    tap("voucherInfoClose");
    ASSERT_TRUE(closed(outcome));
    EXPECT_FALSE(outcome->value);
}

// The checkouts that do not reach the voucher dialogs themselves open them through the openers the
// voucher dialogs' wiring installs at start, with their typed records and lines.
TEST_F(VoucherDialogsTest, TheCheckoutsOpenTheDialogsThroughTheInstalledOpeners)
{
    load();
    for (const bool fromQuickMeal : {false, true}) {
        SCOPED_TRACE(fromQuickMeal);
        auto outcome = std::make_shared<EntryOutcome>();
        runVoidEntry(VoucherDialogOpeners::showAdvanceInformation(payFirstVoucher("0", 5), voucherMethod("6"),
                                                                  {voucherLine("a", 2), voucherLine("b", 2)},
                                                                  fromQuickMeal),
                     outcome);
        ASSERT_TRUE(shown("advanceVoucherInformationDialog"));
        auto *logic = qobject_cast<AdvanceVoucherInformationLogic *>(shownLogic());
        ASSERT_NE(logic, nullptr);
        // A package voucher capped by the two lines' units: the lines came with it.
        EXPECT_EQ(textOf("voucherInfoCount"), QStringLiteral("4"));
        EXPECT_EQ(logic->isFromQuickMeal, fromQuickMeal);
        EXPECT_EQ(logic->itemInfo.paymentType, QStringLiteral("6"));
        tap("voucherInfoCancel");
        ASSERT_TRUE(closed(outcome));
    }

    auto notice = std::make_shared<EntryOutcome>();
    runVoidEntry(VoucherDialogOpeners::showPartPaidNotice(), notice);
    ASSERT_TRUE(shown("advanceVoucherAbnormalDialog"));
    EXPECT_TRUE(harness->find(QStringLiteral("voucherAbnormalIKnow"))->isVisible());
    tap("voucherAbnormalIKnow");
    ASSERT_TRUE(closed(notice));

    auto count = std::make_shared<EntryOutcome>();
    runEntry(VoucherDialogOpeners::showAfterInformation(dineInVoucher("0", 4), voucherMethod("5"), {}, true), count);
    ASSERT_TRUE(shown("afterVoucherInformationDialog"));
    tap("voucherInfoMinus");
    tap("voucherInfoConfirm");
    ASSERT_TRUE(closed(count));
    ASSERT_TRUE(count->value);
    EXPECT_EQ(count->value->toLongLong(), 3);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(harness->takeWarnings().isEmpty());
}

// Notice mode has only "I know" and answers none; conflict mode answers true only by continue; a
// cash voucher's title has no trailing comma.
TEST_F(VoucherDialogsTest, ThePayFirstConflictDialogModes)
{
    load();
    const auto open = [this](VoucherDialogs::AdvanceAbnormalInputs inputs) {
        auto outcome = std::make_shared<EntryOutcome>();
        runEntry(DialogUtils::open(VoucherDialogs::advanceAbnormal, std::move(inputs)), outcome);
        EXPECT_TRUE(shown("advanceVoucherAbnormalDialog"));
        return outcome;
    };
    VoucherDialogs::AdvanceAbnormalInputs partPaid;
    partPaid.isPartPaid = true;
    auto notice = open(partPaid);
    EXPECT_EQ(textOf("voucherAbnormalTitle"), Messages::text("orderPayPartSuccess") + ",");
    EXPECT_EQ(textOf("voucherAbnormalText"), Messages::text("cancelPayWriteOff"));
    EXPECT_TRUE(harness->find(QStringLiteral("voucherAbnormalIKnow"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("voucherAbnormalContinue"))->isVisible());
    tap("voucherAbnormalIKnow");
    ASSERT_TRUE(closed(notice));
    EXPECT_FALSE(notice->value);

    VoucherDialogs::AdvanceAbnormalInputs cash;
    cash.detail = payFirstVoucher("1", 1);
    cash.itemInfo = voucherMethod("5");
    auto conflict = open(cash);
    EXPECT_EQ(textOf("voucherAbnormalTitle"), Messages::text("meiTuan") + Messages::text("amountVoucherShared"));
    EXPECT_EQ(textOf("voucherAbnormalText"), Messages::text("writeOffTips"));
    tap("voucherAbnormalContinue");
    ASSERT_TRUE(closed(conflict));
    ASSERT_TRUE(conflict->value);
    EXPECT_TRUE(conflict->value->toBool());
    for (const char *button : {"voucherAbnormalCancel", "voucherAbnormalClose"}) {
        SCOPED_TRACE(button);
        auto closedBy = open(cash);
        tap(button);
        ASSERT_TRUE(closed(closedBy));
        EXPECT_FALSE(closedBy->value);
    }
}

// Reference pictures of both information dialogs and both conflict modes.
TEST_F(VoucherDialogsTest, ReferencePictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        openAdvance(payFirstVoucher("0", 5), {voucherLine("a", 2), voucherLine("b", 2)}, "6");
        snapshotIn("module/voucher_dialogs", "advance_voucher_information", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        // A deduction per voucher unlike the market price, so the picture shows which one the
        // deduction row multiplies: 3 x 4.50.
        AfterCouponPrepareEntity three = dineInVoucher("0", 3);
        three.deductionPrice = 450;
        openDineIn(three, {voucherLine("a", 3)}, false, "5");
        EXPECT_EQ(textOf("voucherInfoCount"), QStringLiteral("3"));
        EXPECT_EQ(textOf("voucherInfoDeduction"), QStringLiteral("￥ 13.5"));
        snapshotIn("module/voucher_dialogs", "after_voucher_information", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        VoucherDialogs::AdvanceAbnormalInputs notice;
        notice.isPartPaid = true;
        DialogUtils::present(VoucherDialogs::advanceAbnormal, notice);
        ASSERT_TRUE(shown("advanceVoucherAbnormalDialog"));
        snapshotIn("module/voucher_dialogs", "voucher_abnormal_notice", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        VoucherDialogs::AdvanceAbnormalInputs conflict;
        conflict.detail = payFirstVoucher("0", 1);
        conflict.itemInfo = voucherMethod("6");
        DialogUtils::present(VoucherDialogs::advanceAbnormal, conflict);
        ASSERT_TRUE(shown("advanceVoucherAbnormalDialog"));
        snapshotIn("module/voucher_dialogs", "voucher_abnormal_conflict", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        harness->processEvents();
        harness.reset();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VoucherDialogsTest);
