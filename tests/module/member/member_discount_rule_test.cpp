// The member discount rule "2" helpers: the rule, the member-use flag by cart, and the payment rows.

#include "module/member/member_discount_rule.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/member_config_notifier.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

void givenRule(std::optional<QString> rule)
{
    MemberConfigEntity entity;
    MemberConfigData data;
    data.memberDiscountRule = std::move(rule);
    entity.data = data;
    MemberConfigNotifier &notifier = MemberConfigNotifier::memberConfigProvider();
    notifier.setFetch([entity]() -> QCoro::Task<std::optional<MemberConfigEntity>> { co_return entity; });
    QCoro::waitFor(notifier.fetchMemberConfig());
}

PayRowsInfo row(const char *payType, const char *payStatus)
{
    PayRowsInfo r;
    if (payType)
        r.payType = QString::fromLatin1(payType);
    if (payStatus)
        r.payStatus = QString::fromLatin1(payStatus);
    return r;
}

TEST(MemberDiscountRuleTest, onlyRuleTwoCountsAndItsFlagFollowsTheEmptyCart)
{
    EXPECT_FALSE(isMemberDiscountRuleSufficient()) << "no configuration loaded";
    EXPECT_EQ(defaultUseMemberFlagOnLogin(), std::nullopt);
    givenRule(QStringLiteral("1"));
    EXPECT_FALSE(isMemberDiscountRuleSufficient());
    EXPECT_EQ(defaultUseMemberFlagOnLogin(true), std::nullopt);
    givenRule(QStringLiteral("2"));
    EXPECT_TRUE(isMemberDiscountRuleSufficient());
    // No cart controller is registered: every mode counts its cart as empty.
    shopManager()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    EXPECT_EQ(defaultUseMemberFlagOnLogin(true), QStringLiteral("0")) << "the fast-food cart is empty";
    EXPECT_EQ(defaultUseMemberFlagOnLogin(false), QStringLiteral("0")) << "no pay-first cart";
    shopManager()._shopBusinessModeType = ShopBusinessModeType::dinner;
    EXPECT_EQ(defaultUseMemberFlagOnLogin(), QStringLiteral("0")) << "no dine-in cart";
}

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
    for (const auto &c : cases) {
        EXPECT_EQ(hasMemberPaymentForRows(c.rows), c.member) << c.why;
        EXPECT_EQ(hasNonMemberPaymentForRows(c.rows), c.nonMember) << c.why;
    }
}

} // namespace
