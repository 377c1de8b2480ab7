// The order short-code dialog opened from both pay-first roads, the counter and fast food, through
// the whole program's wiring (AppStart::installServices) and the "/home" binding: each opener's
// dialog is the one of its own cart.

#include "advance_program_fixture.h"

#include "module/advance_payment_home/view/advance_counter_state.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"

namespace advance_short_code_openers_flow_test {

using AdvanceShortCodeOpenersFlowTest = AdvanceBillProgramTest;

// The pay-first counter's title and the fast-food cart's top open the dialog, each for its own cart.
TEST_F(AdvanceShortCodeOpenersFlowTest, eachCounterOpensTheDialogForItsOwnCart)
{
    UserInfoManager::instance().cashierOrderWay = QStringLiteral("1");
    const struct {
        const char *opener;
        std::function<void()> open;
        bool fastFood;
    } cases[] = {
        {"the pay-first title", [] { AdvanceCounterState().titleTapped(); }, false},
        {"the fast-food cart's top", [] { QuickMealShopTrolleyState().topTapped(); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opener);
        c.open();
        ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
        pump();
        EXPECT_EQ(stage.find(QStringLiteral("orderShortCode"))->property("isFromQuickMeal").toBool(), c.fastFood);
        ASSERT_TRUE(tap(QStringLiteral("orderShortCodeClose")));
        ASSERT_TRUE(untilNoDialog());
    }
}

} // namespace advance_short_code_openers_flow_test
