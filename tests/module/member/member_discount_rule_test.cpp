// The member discount rule "2" helpers: the rule, the member-use flag by cart, and the payment rows.

#include "module/member/member_discount_rule.h"
#include "module/config/cart_ports.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/member_config_notifier.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Puts a rule into the shared notifier the way the program gets one, through a fetch, and waits
// until it has finished. The rule stays in force for later cases until the notifier is reset.
void givenRule(std::optional<QString> rule)
{
    MemberConfigEntity entity;
    MemberConfigData data;
    data.memberDiscountRule = std::move(rule);
    entity.data = data;
    MemberConfigNotifier &notifier = MemberConfigNotifier::memberConfigProvider();
    // The entity is captured by value because the notifier keeps the function after this helper
    // has returned.
    notifier.setFetch([entity]() -> QCoro::Task<std::optional<MemberConfigEntity>> { co_return entity; });
    QCoro::waitFor(notifier.fetchMemberConfig());
}

// The three carts as their controllers install them, each answering the lines it is given.
struct StandInDineInCart : DineInCartPort {
    // The only state the rule looks at; a case fills or empties it directly.
    QList<GoodsInfo> lines;
    QList<GoodsInfo> cartLines() const override { return lines; }
    void addGoodsToCart(GoodsInfo) override {}
    void raiseNewestLine(int) override {}
};
// Only cartLines() matters here. The other overrides do nothing and exist because the port cannot
// be instantiated without them.
struct StandInPayFirstCart : PayFirstCartPort {
    QList<GoodsInfo> lines;
    QList<GoodsInfo> cartLines() const override { return lines; }
    QString lastAddedSkuId() const override { return {}; }
    void addGoodsList(GoodsInfo) override {}
    void simpleSpu(GoodsInfo) override {}
    void openSpecificationMethod(std::optional<GoodsInfo>) override {}
};
// As with the other two, the cart's lines are the only real answer; isWholePack() and the last SKU
// id return neutral values.
struct StandInFastFoodCart : FastFoodCartPort {
    QList<GoodsInfo> lines;
    QList<GoodsInfo> cartLines() const override { return lines; }
    bool isWholePack() const override { return false; }
    void addGoodsToTrolley(GoodsInfo, bool) override {}
    QString lastGoodsInfoSkuId() const override { return {}; }
    void setLastGoodsInfoSkuId(QString) override {}
    void goodsCalculate() override {}
    void selectGoodsInfoIndex(int) override {}
    void setSelectedGoodsInfo(GoodsInfo) override {}
    void clearPackageSubGoodsSelectIndex() override {}
    void updateGoodsNum(qint64, bool, int) override {}
    void openSpecificationMethod(std::optional<GoodsInfo>, bool) override {}
    void updateGoodsSpuTotalItem(const TabBarBadgeEvent &) override {}
};

// A null pointer leaves the field unset, which is not the same as an empty text. The rows with a
// missing type or status depend on this.
PayRowsInfo row(const char *payType, const char *payStatus)
{
    PayRowsInfo r;
    if (payType)
        r.payType = QString::fromLatin1(payType);
    if (payStatus)
        r.payStatus = QString::fromLatin1(payStatus);
    return r;
}

// Without rule "2" the flag is nullopt, meaning the rule gives no default; with it the flag is "0"
// for an empty cart. Rule "1" shows that having some rule is not enough.
TEST(MemberDiscountRuleTest, onlyRuleTwoCountsAndItsFlagFollowsTheEmptyCart)
{
    // Needs a notifier that holds no configuration, so a case that ran earlier in the same process
    // must have reset it.
    EXPECT_FALSE(isMemberDiscountRuleSufficient()) << "no configuration loaded";
    EXPECT_EQ(defaultUseMemberFlagOnLogin(), std::nullopt);
    givenRule(QStringLiteral("1"));
    EXPECT_FALSE(isMemberDiscountRuleSufficient());
    EXPECT_EQ(defaultUseMemberFlagOnLogin(true), std::nullopt);
    givenRule(QStringLiteral("2"));
    EXPECT_TRUE(isMemberDiscountRuleSufficient());
    // No cart is installed (no selling screen open): every mode counts its cart as empty.
    shopManager()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    // In fast-food mode the argument picks the cart: true the fast-food one, false the pay-first
    // one.
    EXPECT_EQ(defaultUseMemberFlagOnLogin(true), QStringLiteral("0")) << "the fast-food cart is empty";
    EXPECT_EQ(defaultUseMemberFlagOnLogin(false), QStringLiteral("0")) << "no pay-first cart";
    shopManager()._shopBusinessModeType = ShopBusinessModeType::dinner;
    EXPECT_EQ(defaultUseMemberFlagOnLogin(), QStringLiteral("0")) << "no dine-in cart";
}

// The business mode and the argument together pick one cart, and only its lines count. For every
// pairing that gives "1", another row fills a different cart and expects "0", so reading the wrong
// cart would show.
TEST(MemberDiscountRuleTest, underRuleTwoOnlyTheCartBeingServedDecidesTheFlag)
{
    givenRule(QStringLiteral("2"));
    StandInDineInCart dineIn;
    StandInPayFirstCart payFirst;
    StandInFastFoodCart fastFood;
    DineInCartPort *const wasDineIn = CartPorts::dineIn();
    PayFirstCartPort *const wasPayFirst = SellingCartPorts::payFirst();
    FastFoodCartPort *const wasFastFood = SellingCartPorts::fastFood();
    CartPorts::setDineIn(&dineIn);
    SellingCartPorts::setPayFirst(&payFirst);
    SellingCartPorts::setFastFood(&fastFood);
    enum Cart { none, dineInCart, payFirstCart, fastFoodCart };
    const struct {
        const char *why;
        ShopBusinessModeType mode;
        // Left empty in fast-food mode it means the pay-first cart, as the row with a pay-first
        // line and no value shows. In dinner mode it has no effect, even when true.
        std::optional<bool> isFromQuickMeal;
        // Names the one cart that gets a line in this row; the other two stay empty.
        Cart filled;
        const char *flag;
    } cases[] = {
        {"dine-in, every cart empty", ShopBusinessModeType::dinner, std::nullopt, none, "0"},
        {"dine-in cart with a line", ShopBusinessModeType::dinner, std::nullopt, dineInCart, "1"},
        {"dine-in ignores the counter's cart", ShopBusinessModeType::dinner, true, fastFoodCart, "0"},
        {"pay-first cart with a line", ShopBusinessModeType::fastFood, std::nullopt, payFirstCart, "1"},
        {"pay-first ignores the fast-food cart", ShopBusinessModeType::fastFood, false, fastFoodCart, "0"},
        {"fast-food cart with a line", ShopBusinessModeType::fastFood, true, fastFoodCart, "1"},
        {"fast food ignores the pay-first cart", ShopBusinessModeType::fastFood, true, payFirstCart, "0"},
        {"the counter ignores the dine-in cart", ShopBusinessModeType::fastFood, false, dineInCart, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // One default-made line is enough, since only emptiness counts. All three carts are set
        // again in each round, so no line carries over from the row before.
        dineIn.lines = c.filled == dineInCart ? QList<GoodsInfo>{GoodsInfo()} : QList<GoodsInfo>();
        payFirst.lines = c.filled == payFirstCart ? QList<GoodsInfo>{GoodsInfo()} : QList<GoodsInfo>();
        fastFood.lines = c.filled == fastFoodCart ? QList<GoodsInfo>{GoodsInfo()} : QList<GoodsInfo>();
        shopManager()._shopBusinessModeType = c.mode;
        EXPECT_EQ(defaultUseMemberFlagOnLogin(c.isFromQuickMeal), QString::fromLatin1(c.flag));
    }
    CartPorts::setDineIn(wasDineIn);
    SellingCartPorts::setPayFirst(wasPayFirst);
    SellingCartPorts::setFastFood(wasFastFood);
    // Drops rule "2", so that a later case can start without a configuration.
    MemberConfigNotifier::memberConfigProvider().reset();
}

// Going by the labels, type "6" is the member balance and status "2" means paid. The two helpers
// are not opposites: a paid "6" beside a paid "2" makes both true, and no rows makes both false.
TEST(MemberDiscountRuleTest, paymentRowsAreMemberOrNotOnlyOncePaid)
{
    const struct {
        const char *why;
        QList<PayRowsInfo> rows;
        bool member;
        bool nonMember;
    } cases[] = {
        {"no rows", {}, false, false},
        {"member balance paid", {row("6", "2")}, true, false},
        {"member balance not yet paid", {row("6", "1")}, false, false},
        {"cash paid", {row("1", "2")}, false, true},
        {"cash pending, balance paid", {row("1", "0"), row("6", "2")}, true, false},
        {"both paid", {row("6", "2"), row("2", "2")}, true, true},
        {"type missing but paid", {row(nullptr, "2")}, false, true},
        {"status missing", {row("6", nullptr), row("1", nullptr)}, false, false},
    };
    // A paid row without a type counts as non-member, while a row without a status counts as
    // unpaid for both helpers. A pending cash row beside a paid balance leaves only the member
    // answer true.
    for (const auto &c : cases) {
        EXPECT_EQ(hasMemberPaymentForRows(c.rows), c.member) << c.why;
        EXPECT_EQ(hasNonMemberPaymentForRows(c.rows), c.nonMember) << c.why;
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MemberDiscountRuleTest);
