#include "pub/service/check_goods_utils.h"

#include "recording_toast_presenter.h"

#include "pub/service/cache_service.h"

#include <gtest/gtest.h>

namespace {

class RecordingCart : public CheckGoodsCart {
public:
    QList<GoodsInfo> lines;
    QStringList actions;
    bool panelOpen = false;

    QList<GoodsInfo> goodsList() const override { return lines; }
    void selectLine(qsizetype index) override { actions << QStringLiteral("select %1").arg(index); }
    void selectSubItem(qsizetype index, qsizetype subIndex) override
    {
        actions << QStringLiteral("select %1/%2").arg(index).arg(subIndex);
    }
    bool isOptionPanelOpen() const override { return panelOpen; }
    void openOptionPanel() override { actions << QStringLiteral("panel"); }
};

// A cached goods with a required add-on group and/or a required method group.
void cacheGoods(const QString &spuId, bool requiresAttach, bool requiresMethod)
{
    GoodsSpuEntityDetail d;
    d.spuId = spuId;
    if (requiresAttach) {
        AttachVos egg;
        egg.skuId = QStringLiteral("egg");
        SpuAttachList group;
        group.isRequired = QStringLiteral("1");
        group.attachVos = QList{egg};
        d.spuAttachList = QList{group};
    }
    if (requiresMethod) {
        goods_spu::MethodList spicy;
        spicy.methodId = QStringLiteral("spicy");
        SpuMethod group;
        group.isRequired = QStringLiteral("1");
        group.methodLists = QList{spicy};
        d.spuMethodList = QList{group};
    }
    CacheService::instance().addGoodsDetailByMap(spuId, d);
}

GoodsInfo line(const char *spuId, const char *name, const char *spuType = "1")
{
    GoodsInfo g;
    g.spuId = QString::fromLatin1(spuId);
    g.skuName = QString::fromLatin1(name);
    g.spuType = QString::fromLatin1(spuType);
    return g;
}

SubGoodsInfo item(const char *spuId, const char *skuId, const char *name, std::optional<QString> group = std::nullopt,
                  qint64 num = 1)
{
    SubGoodsInfo s;
    s.spuId = QString::fromLatin1(spuId);
    s.skuId = QString::fromLatin1(skuId);
    s.skuName = QString::fromLatin1(name);
    s.packageSetId = std::move(group);
    s.num = num;
    return s;
}

// A voucher set meal "SET" with fixed item F1 and an optional group G1 of which 2 must be chosen.
void cacheVoucherSetMeal()
{
    GoodsSpuEntityDetail d;
    d.spuId = QStringLiteral("SET");
    FixedSkuList fixed;
    fixed.skuId = QStringLiteral("F1");
    d.fixedSkuList = QList{fixed};
    OptionalGroupList group;
    group.packageSetId = QStringLiteral("G1");
    group.checkNum = 2;
    d.optionalGroupList = QList{group};
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("SET"), d);
}

GoodsInfo voucherSetMeal(qint64 optionalCount)
{
    GoodsInfo g = line("SET", "Combo", "3");
    g.verificationRecordId = QStringLiteral("VR1");
    g.isPackageCouponDeduction = QStringLiteral("1");
    g.fixedSkuList = QList{item("plain", "F1", "Fries")};
    g.optionalSkuList = QList{item("plain", "O1", "Cola", QStringLiteral("G1"), optionalCount)};
    return g;
}

class CheckGoodsUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cacheGoods(QStringLiteral("plain"), false, false);
        cacheGoods(QStringLiteral("attach"), true, false);
        cacheGoods(QStringLiteral("both"), true, true);
        cacheGoods(QStringLiteral("method"), false, true);
        cacheVoucherSetMeal();
        CheckGoodsUtils::setAdvanceCart(&cart);
        CheckGoodsUtils::setQuickMealCart(&cart);
    }
    void TearDown() override
    {
        CheckGoodsUtils::setAdvanceCart(nullptr);
        CheckGoodsUtils::setQuickMealCart(nullptr);
    }

    RecordingCart cart;
    RecordingToastPresenter toasts;
};

} // namespace

TEST_F(CheckGoodsUtilsTest, TheFirstLineMissingARequiredChoiceStopsTheCheck)
{
    const struct {
        const char *spuId;
        const char *reasonKey;
    } cases[] = {{"attach", "select_attach"}, {"method", "select_method"}, {"both", "select_method_or_attach"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spuId);
        cart.actions.clear();
        toasts.toasts.clear();
        cart.lines = {line("plain", "Tea"), line(c.spuId, "Noodles"), line("attach", "Later")};
        EXPECT_FALSE(CheckGoodsUtils().checkAdvanceGoodsList());
        EXPECT_EQ(cart.actions, (QStringList{"select 1"}));
        EXPECT_EQ(toasts.messages(), (QStringList{QStringLiteral("Noodles") + qtTrId(c.reasonKey)}));
    }
    // Choosing the add-on passes the line.
    GoodsInfo chosen = line("attach", "Noodles");
    chosen.attachList = QList{AttachInfo(std::nullopt, 0, QStringLiteral("egg"), std::nullopt)};
    cart.lines = {chosen};
    EXPECT_TRUE(CheckGoodsUtils().checkGoodsList());
    cart.lines.clear();
    EXPECT_TRUE(CheckGoodsUtils().checkGoodsList()); // an empty cart passes
}

TEST_F(CheckGoodsUtilsTest, VoucherSetMealMustHoldWhatTheVoucherPrescribes)
{
    cart.lines = {voucherSetMeal(2)};
    EXPECT_TRUE(CheckGoodsUtils().checkGoodsList()); // one item of quantity 2 fills the group of 2

    cart.lines = {line("plain", "Tea"), voucherSetMeal(1)};
    EXPECT_FALSE(CheckGoodsUtils().checkGoodsList());
    EXPECT_EQ(cart.actions, (QStringList{"select 1", "panel"}));
    EXPECT_EQ(toasts.messages(), (QStringList{QStringLiteral("Combo ") + qtTrId("tips_sub_goods_exception")}));

    // A missing fixed item fails as well.
    GoodsInfo noFixed = voucherSetMeal(2);
    noFixed.fixedSkuList = QList{item("plain", "OTHER", "Fries")};
    cart.lines = {noFixed};
    cart.actions.clear();
    EXPECT_FALSE(CheckGoodsUtils().checkGoodsList());

    // Pay-first with its option panel open: false without a toast or a selection.
    cart.panelOpen = true;
    cart.actions.clear();
    toasts.toasts.clear();
    cart.lines = {voucherSetMeal(1)};
    EXPECT_FALSE(CheckGoodsUtils().checkAdvanceGoodsList());
    EXPECT_TRUE(cart.actions.isEmpty());
    EXPECT_TRUE(toasts.toasts.empty());
}

// The voucher rule holds for a line deducted from a set-meal voucher ("1") only.
TEST_F(CheckGoodsUtilsTest, OnlyASetMealVoucherDeductionIsCheckedAsAVoucher)
{
    const std::optional<QString> flags[] = {QStringLiteral("0"), QString(), std::nullopt, QStringLiteral("1")};
    for (const std::optional<QString> &flag : flags) {
        SCOPED_TRACE(flag.value_or(QStringLiteral("<absent>")).toStdString());
        GoodsInfo g = voucherSetMeal(1);
        g.isPackageCouponDeduction = flag;
        const bool voucher = flag == QLatin1String("1");
        EXPECT_EQ(CheckGoodsUtils::isCouponGood(g), voucher);
        cart.lines = {g};
        EXPECT_EQ(CheckGoodsUtils().checkGoodsList(), !voucher);
    }
    GoodsInfo withoutRecord = voucherSetMeal(1);
    withoutRecord.verificationRecordId = QString();
    EXPECT_FALSE(CheckGoodsUtils::isCouponGood(withoutRecord));
}

TEST_F(CheckGoodsUtilsTest, AVoucherSetMealOutsideTheCacheIsCheckedOnlyForItsItemsOptions)
{
    GoodsInfo unknown = line("UNCACHED", "Combo", "3");
    unknown.verificationRecordId = QStringLiteral("VR2");
    unknown.isPackageCouponDeduction = QStringLiteral("1");
    cart.lines = {unknown};
    EXPECT_TRUE(CheckGoodsUtils().checkGoodsList());
}

TEST_F(CheckGoodsUtilsTest, SetMealItemsSelectTheirSubPosition)
{
    GoodsInfo meal = line("SETX", "Combo", "3");
    meal.fixedSkuList = QList{item("plain", "f1", "A"), item("plain", "f2", "B"), item("plain", "f3", "C")};
    meal.optionalSkuList = QList{item("plain", "o1", "D"), item("method", "o2", "Soup")};
    cart.lines = {meal};
    EXPECT_FALSE(CheckGoodsUtils().checkGoodsList());
    EXPECT_EQ(cart.actions, (QStringList{"select 0/4"}));
    EXPECT_EQ(toasts.messages(), (QStringList{QStringLiteral("Combo-Soup") + qtTrId("select_method")}));
}
