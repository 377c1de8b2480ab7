// The pay codes the fast-food checkout sends, through the program's wiring: the same table as the
// pay-first counter's.

#include "quick_meal_checkout_pay_fixture.h"

#include "module/advance_payment_home/logic/advance_bill_logic.h"

namespace {

class QuickMealCheckoutCodesTest : public QuickMealPayTest {};

} // namespace

TEST_F(QuickMealCheckoutCodesTest, everyCheckoutSendsTheSameCodes)
{
    const std::vector<std::pair<CashierType, const char *>> channels = {
        {CashierType::cash, "1"}, {CashierType::scan, "2"},      {CashierType::member, "4"},
        {CashierType::voucher, "5"}, {CashierType::onAccount, "7"}, {CashierType::ems, "8"}};
    for (const auto &[type, code] : channels)
        EXPECT_EQ(cashierTypeCode(type), QString::fromLatin1(code)) << code;
    const std::vector<std::pair<PayType, const char *>> kinds = {
        {PayType::cash, "1"},   {PayType::member, "6"}, {PayType::voucher, "9"},   {PayType::tiktok, "a"},
        {PayType::kWai, "c"},   {PayType::taoBao, "r"}, {PayType::onAccount, "d"}, {PayType::ems, "g"},
        {PayType::jifen, "s"},  {PayType::zfb, "t"}};
    for (const auto &[type, code] : kinds)
        EXPECT_EQ(payTypeCode(type), QString::fromLatin1(code)) << code;
    // The pay-first counter reads the same table.
    EXPECT_EQ(AdvanceBillLogic::cashierTypeCode(CashierType::onAccount), QStringLiteral("7"));
}
