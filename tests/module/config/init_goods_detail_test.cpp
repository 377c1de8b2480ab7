/*
 * Runs goods picks through InitGoodsDetail against recording carts and compares the text journal
 * those carts write. A test builds a GoodsFixture, caches it so its detail can be found from the
 * spu entry, sets the shop mode and voucher flag, and then waits for initSpu2GoodsDetail. The mode
 * and the quick-meal option decide which of the three carts receives the line, while the kind of
 * goods, stock and barcode decide between a direct add, the options dialog and a refusal. Mode,
 * detail cache and voucher flag live in shared objects, so they must be set before the call and
 * put back between tests.
 */
#include "module/config/init_goods_detail.h"

#include "line_builder_fakes.h"
#include "recording_toast_presenter.h"

#include "intl/messages.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

using namespace linetest;

namespace {

// Blocks until the coroutine has finished, so the journal and cart lines can be checked on the
// very next statement.
bool igtRun(QCoro::Task<bool> task) { return QCoro::waitFor(std::move(task)); }

// Builds the options for one redeemed voucher; "R1" gives itemId "item-R1". These options do not
// switch the voucher flow on: the tests also set isVerificationCouponGoods before the call.
InitGoodsDetailOptions igtVoucher(const QString &recordId)
{
    InitGoodsDetailOptions o;
    o.couponNum = 1;
    o.itemId = QStringLiteral("item-") + recordId;
    o.verificationRecordId = recordId;
    return o;
}

class LineBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { shopManager()._shopBusinessModeType = ShopBusinessModeType::dinner; }
    // The cached goods and the voucher flow would otherwise leak into the next test. The shop mode
    // needs no reset here because SetUp puts it back to dinner. A new test that changes other
    // shared state has to restore it itself.
    void TearDown() override
    {
        CacheService::instance().clear();
        couponVerifyUtil().finishVerificationCouponGoods();
    }
    void mode(ShopBusinessModeType m) { shopManager()._shopBusinessModeType = m; }

    // The recording carts hold a pointer to this list and write to it in call order. As a fixture
    // member it outlives the carts, which are locals of the tests.
    QStringList journal;
    RecordingToastPresenter toasts;
};

} // namespace

// Every mode, caller and kind of goods, with and without the options dialog.
TEST_F(LineBuilderTest, routesEachKindOfGoodsToTheCartOfTheScreenThatIsShowing)
{
    // The arguments are the goods id, the number of SKUs and, where given, the goods type. SKU ids
    // are built from them, so "P" with one SKU yields "P-1".
    GoodsFixture plain(QStringLiteral("P"), 1);
    GoodsFixture specs(QStringLiteral("S"), 2); // several variants: options dialog
    GoodsFixture weighed(QStringLiteral("W"), 1, QStringLiteral("2"));
    GoodsFixture voucher(QStringLiteral("V"), 1, QStringLiteral("3")); // a set meal bought by a voucher
    for (const GoodsFixture *g : {&plain, &specs, &weighed, &voucher})
        g->cache();

    struct Row {
        ShopBusinessModeType mode;
        // In fastFood mode this picks between the "first" and the "fast" cart. In dinner mode it
        // changes nothing, as the first two rows show.
        bool quickMeal;
        const GoodsFixture *goods;
        bool voucherLine;
        // An entry names the cart, the action, and the SKU with its quantity; a trailing "v" marks
        // a voucher line. "dine add V-1x1v" is thus one piece of V-1 added to the dine-in cart as
        // a voucher line.
        QStringList expected;
    };
    const auto dinner = ShopBusinessModeType::dinner;
    const auto fast = ShopBusinessModeType::fastFood;
    // Goods with variants are added first and the dialog then opens on the newest line. Weighed
    // goods open the dialog with a line that has not been added, so their rows hold no "add"
    // entry.
    const std::vector<Row> rows = {
        {dinner, false, &plain, false, {"dine add P-1x1"}},
        {dinner, true, &plain, false, {"dine add P-1x1"}},
        {dinner, false, &specs, false, {"dine add S-1x1", "dine options newest"}},
        {dinner, false, &weighed, false, {"dine options W-1x1"}},
        {dinner, false, &voucher, true, {"dine add V-1x1v", "dine options newest"}},
        {fast, false, &plain, false, {"first add P-1x1"}},
        {fast, false, &specs, false, {"first add S-1x1", "first options newest"}},
        {fast, false, &weighed, false, {"first options W-1x1"}},
        {fast, false, &voucher, true, {"first add V-1x1v", "first options newest"}},
        {fast, true, &plain, false,
         {"fast add P-1x1", "fast calculate", "fast select 0", "fast no item", "fast badge P 1"}},
        {fast, true, &specs, false,
         {"fast add S-1x1", "fast calculate", "fast select 0", "fast no item", "fast badge S 1", "fast options newest"}},
        {fast, true, &weighed, false, {"fast selected W-1x1", "fast no item", "fast options W-1x1 adding"}},
        {fast, true, &voucher, true,
         {"fast add V-1x1v", "fast calculate", "fast select 0", "fast no item", "fast badge V 1",
          "fast selected V-1x1v", "fast no item", "fast options newest"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 quick=%2 %3").arg(toString(r.mode)).arg(int(r.quickMeal)).arg(*r.goods->spu.spuId).toStdString());
        journal.clear();
        // All three carts exist in every row, so a line sent to the wrong one shows up in the
        // journal instead of vanishing. Building them inside the loop also starts each row with
        // empty carts.
        RecordingDineIn dineIn(&journal);
        RecordingPayFirst payFirst(&journal);
        RecordingFastFood fastFood(&journal);
        mode(r.mode);
        InitGoodsDetailOptions options = r.voucherLine ? igtVoucher(QStringLiteral("R1")) : InitGoodsDetailOptions{};
        options.isFromQuickMeal = r.quickMeal;
        // Assigned for plain rows too, so a voucher row cannot leave the flag on for the row after
        // it.
        couponVerifyUtil().isVerificationCouponGoods = r.voucherLine;
        EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(r.goods->spu, options)));
        EXPECT_EQ(journal, r.expected);
    }
}

TEST_F(LineBuilderTest, theSamePlainGoodsTwiceRaisesTheNewestDineInLineButAVoucherLineStaysApart)
{
    GoodsFixture plain(QStringLiteral("P"), 1);
    plain.cache();
    RecordingDineIn dineIn(&journal);
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu)));
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu)));
    EXPECT_EQ(journal, (QStringList{"dine add P-1x1", "dine raise 1"}));
    ASSERT_EQ(dineIn.lines.size(), 1);
    // The second pick raises the existing line, 1 + 1 = 2, instead of adding another.
    EXPECT_EQ(dineIn.lines.first().num, 2);

    // A voucher line of the same SKU is its own line, and the next plain pick is not merged into it.
    journal.clear();
    couponVerifyUtil().isVerificationCouponGoods = true;
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu, igtVoucher(QStringLiteral("R1")))));
    EXPECT_FALSE(couponVerifyUtil().isVerificationCouponGoods); // the flow ends once the line is in
    // The cart now holds the plain line of two followed by the voucher line. The pick looks at the
    // newest line and does not reach back to the older plain one, so a third line is added.
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu)));
    EXPECT_EQ(journal, (QStringList{"dine add P-1x1v", "dine add P-1x1"}));
}

TEST_F(LineBuilderTest, aNewestLineWithChoicesRemarkOrWaitTagIsNotMergedInto)
{
    GoodsFixture plain(QStringLiteral("P"), 1);
    plain.cache();
    struct Row {
        const char *name;
        std::function<void(GoodsInfo &)> change;
    };
    // Each row changes one thing on a line that would otherwise merge. "held code 0" shows that a
    // wait status blocks merging by being present, whatever its code.
    const std::vector<Row> rows = {
        {"remark", [](GoodsInfo &g) { g.remark = QStringLiteral("less salt"); }},
        {"held", [](GoodsInfo &g) { g.waitStatus = QStringLiteral("1"); }},
        {"held code 0", [](GoodsInfo &g) { g.waitStatus = QStringLiteral("0"); }},
        {"packed", [](GoodsInfo &g) { g.isPackage = QStringLiteral("1"); }},
        {"method", [](GoodsInfo &g) { g.methodList = QList{MethodInfo(QStringLiteral("m"), QStringLiteral("hot"), 0)}; }},
        {"discount", [](GoodsInfo &g) {
             CashierGoodsDiscount d;
             d.discountType = QStringLiteral("6");
             g.cashierGoodsDiscount = d;
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        journal.clear();
        RecordingDineIn dineIn(&journal);
        GoodsInfo newest;
        newest.skuId = QStringLiteral("P-1");
        newest.num = 1;
        r.change(newest);
        // Placed straight into the cart rather than through an add, so the journal stays empty
        // until the pick under test.
        dineIn.lines = {newest};
        EXPECT_FALSE(InitGoodsDetail::isSimpleSpu());
        EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu)));
        EXPECT_EQ(journal, (QStringList{"dine add P-1x1"}));
    }
}

TEST_F(LineBuilderTest, aBarcodeOfOneSkuAddsThatSkuDirectlyAndOneSharedByAllOpensTheOptions)
{
    GoodsFixture specs(QStringLiteral("S"), 3);
    specs.sku(1).skuBarcode = QStringLiteral("111");
    specs.sku(2).skuBarcode = QStringLiteral("222");
    specs.sku(3).skuBarcode = QStringLiteral("333");
    specs.cache();
    RecordingDineIn dineIn(&journal);
    InitGoodsDetailOptions scanned;
    scanned.skuBarcode = QStringLiteral("222");
    // "222" belongs to SKU 2 alone, so the scan already settles the variant and no dialog is
    // needed despite three SKUs.
    EXPECT_FALSE(InitGoodsDetail::isOpen(specs.detail, scanned.skuBarcode));
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(specs.spu, scanned)));
    EXPECT_EQ(journal, (QStringList{"dine add S-2x1"}));
    // The cached detail keeps its own default.
    EXPECT_EQ(CacheService::instance().queryGoodsDetailByMap(QStringLiteral("S"))->skuList->at(0).isDefault, "1");

    // Not cached, because isOpen is handed the detail directly.
    GoodsFixture shared(QStringLiteral("T"), 3);
    for (int i = 1; i <= 3; ++i)
        shared.sku(i).skuBarcode = QStringLiteral("999");
    EXPECT_TRUE(InitGoodsDetail::isOpen(shared.detail, QStringLiteral("999")));
    // A barcode does not skip a required choice.
    specs.requireMethod();
    EXPECT_TRUE(InitGoodsDetail::isOpen(specs.detail, QStringLiteral("222")));
}

TEST_F(LineBuilderTest, isOpenByKindSpecificationAndRequiredChoices)
{
    GoodsFixture plain(QStringLiteral("P"), 1);
    EXPECT_FALSE(InitGoodsDetail::isOpen(plain.detail, QString()));
    plain.requireMethod();
    EXPECT_TRUE(InitGoodsDetail::isOpen(plain.detail, QString()));
    EXPECT_TRUE(InitGoodsDetail::isOpen(GoodsFixture(QStringLiteral("S"), 2).detail, QString()));
    EXPECT_TRUE(InitGoodsDetail::isOpen(GoodsFixture(QStringLiteral("W"), 1, QStringLiteral("2")).detail, QString()));
    EXPECT_TRUE(InitGoodsDetail::isOpen(GoodsFixture(QStringLiteral("M"), 1, QStringLiteral("3")).detail, QString()));
    // A type that has no rule of its own does not open the dialog when there is one SKU and no
    // required choice.
    EXPECT_FALSE(InitGoodsDetail::isOpen(GoodsFixture(QStringLiteral("X"), 1, QStringLiteral("9")).detail, QString()));
}

TEST_F(LineBuilderTest, stockBelowTheSaleMinimumIsRefused)
{
    struct Row {
        const char *name;
        const char *spuType;
        std::optional<qint64> saleMinNum;
        std::optional<double> saleMinWeight;
        double stock;
        bool added;
    };
    // Stock equal to the minimum is enough. For weighed goods the weight minimum decides: 0.5 left
    // passes against 0.5 although saleMinNum is 1, and 0.3 is refused.
    const Row rows[] = {
        {"min 3, stock 2", "0", 3, {}, 2, false},
        {"min 2, stock 1", "0", 2, {}, 1, false},
        {"min 2, stock 2", "0", 2, {}, 2, true},
        {"no min, stock 1", "0", {}, {}, 1, true},
        {"weighed 0.5 kg min, 0.3 left", "2", 1, 0.5, 0.3, false},
        {"weighed 0.5 kg min, 0.5 left", "2", 1, 0.5, 0.5, true},
        {"weighed without min, 0.3 left", "2", {}, {}, 0.3, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The presenter lives as long as the test, so a refusal from an earlier row would fail the
        // next accepted one.
        toasts.toasts.clear();
        journal.clear();
        GoodsFixture g(QStringLiteral("K"), 1, QString::fromLatin1(r.spuType));
        g.spu.saleMinNum = r.saleMinNum;
        if (r.saleMinWeight)
            g.spu.saleMinWeight = *r.saleMinWeight;
        g.sku(1).latestStockNum = r.stock;
        g.cache();
        RecordingDineIn dineIn(&journal);
        EXPECT_EQ(igtRun(InitGoodsDetail::initSpu2GoodsDetail(g.spu)), r.added);
        // Checks for some entry rather than an "add", because an accepted weighed pick journals
        // the opening of the options.
        EXPECT_EQ(journal.isEmpty(), !r.added);
        EXPECT_EQ(toasts.messages().contains(Messages::text(QStringLiteral("dialog_stockLack"))), !r.added);
    }

    // Stock 0 is refused before the line is built.
    toasts.toasts.clear();
    // No cart is open at this point. The false result still comes from the stock, since a missing
    // cart alone answers true.
    GoodsFixture none(QStringLiteral("Z"), 1);
    none.sku(1).latestStockNum = qint64(0);
    none.cache();
    EXPECT_FALSE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(none.spu)));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text(QStringLiteral("dialog_stockLack"))});
}

TEST_F(LineBuilderTest, lineCarriesTheEntryDetailAndSkuValues)
{
    GoodsFixture g(QStringLiteral("P"), 1);
    g.spu.spuImage = QStringLiteral("p.png");
    g.spu.saleMinNum = 2;
    g.spu.saleMaxNum = 9;
    g.spu.tagAndGroupIdList = QStringList{QStringLiteral("t1")};
    g.detail.taxRate = QStringLiteral("6");
    g.detail.isFixedPrice = QStringLiteral("1");
    goods_spu::BoxInfo box;
    box.boxId = QStringLiteral("B");
    box.boxName = QStringLiteral("Box");
    box.boxPrice = QStringLiteral("150");
    box.spuNumber = QStringLiteral("x");
    g.detail.boxInfo = box;
    g.sku(1).vipPrice = 80;
    g.cache();
    RecordingDineIn dineIn(&journal);
    ASSERT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(g.spu)));
    ASSERT_EQ(dineIn.lines.size(), 1);
    const GoodsInfo &line = dineIn.lines.first();
    // The starting quantity is saleMinNum, not 1.
    EXPECT_EQ(line.num, 2);
    EXPECT_EQ(line.price, 100);
    EXPECT_EQ(line.vipPrice, 80);
    EXPECT_EQ(line.groupId, "G1");
    EXPECT_EQ(line.spuImage, "p.png");
    EXPECT_EQ(line.saleMaxNum, 9);
    EXPECT_EQ(line.taxRate, "6");
    EXPECT_EQ(line.isFixedPrice, "1");
    EXPECT_EQ(line.boxPrice, 150);
    // The box count arrives as text, and "x" is not a number, so it becomes 0. The price text
    // "150" above converts to 150.
    EXPECT_EQ(line.boxSpuNum, 0);
    EXPECT_EQ(line.boxId, "B");
    EXPECT_EQ(line.saleMinWeight, 0.0);
    EXPECT_EQ(line.goodsWeight, 0.0);
    EXPECT_EQ(line.isPackageCouponDeduction, "");
    // Without a voucher in the options the line has no item id at all.
    EXPECT_FALSE(line.itemId.has_value());
    ASSERT_TRUE(line.passThroughFiled.has_value());
    EXPECT_EQ(line.passThroughFiled->isPackageCouponDeduction, "");
}

TEST_F(LineBuilderTest, aCartThatIsNotOpenGetsNothingAndTheAnswerIsStillTrue)
{
    GoodsFixture plain(QStringLiteral("P"), 1);
    plain.cache();
    // No recording cart is created in this test. A true result therefore does not prove that a
    // line was added; it is the refusals that return false.
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu)));
    mode(ShopBusinessModeType::fastFood);
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu)));
    EXPECT_TRUE(UnsetSeamLog::reported(QStringLiteral("PayFirstCartPort")));
    InitGoodsDetailOptions quick;
    quick.isFromQuickMeal = true;
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu, quick)));
    EXPECT_TRUE(UnsetSeamLog::reported(QStringLiteral("FastFoodCartPort")));
}

TEST_F(LineBuilderTest, theFastFoodCartMergesIntoTheFirstLineOfTheSkuWithoutCashierDiscount)
{
    mode(ShopBusinessModeType::fastFood);
    GoodsFixture plain(QStringLiteral("P"), 1);
    plain.cache();
    RecordingFastFood fastFood(&journal);
    fastFood.wholePack = true;
    InitGoodsDetailOptions quick;
    quick.isFromQuickMeal = true;
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu, quick)));
    // Just the first entry is compared because an add in this cart is followed by further steps
    // such as the recalculation. The "packed" suffix comes from wholePack.
    EXPECT_EQ(journal.first(), "fast add P-1x1 packed");
    // The recording cart does not pack: its newest line stays plain, so the next pick merges.
    fastFood.lines.first().isPackage.reset();
    journal.clear();
    EXPECT_TRUE(igtRun(InitGoodsDetail::initSpu2GoodsDetail(plain.spu, quick)));
    // Index 0 is the merged line, and raising its number is the sole step journalled.
    EXPECT_EQ(journal, QStringList{"fast num +1 at 0"});

    // simpleSpu: a discounted first line of that SKU gets a new line next to it.
    journal.clear();
    CashierGoodsDiscount d;
    d.discountType = QStringLiteral("7");
    fastFood.lines.first().cashierGoodsDiscount = d;
    GoodsInfo again;
    again.skuId = QStringLiteral("P-1");
    again.num = 2;
    InitGoodsDetail::simpleSpu(again);
    EXPECT_EQ(journal.first(), "fast add P-1x2 packed");
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(LineBuilderTest);
