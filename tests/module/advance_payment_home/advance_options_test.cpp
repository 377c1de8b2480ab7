// The option dialog on the pay-first counter: its practice changes reach the counter's own cart.

#include "module/options/options_fixture.h"

#include "feature_stage.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/options/options_specification_practice_body_state.h"

namespace {

class CounterOptionsTest : public OptionsTest {
protected:
    void installWiring() override { FeatureStage::install("advance_payment_home"); }
};

} // namespace

TEST_F(CounterOptionsTest, onThePayFirstCounterAPracticeChangesTheCountersOwnSelectedLine)
{
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
    // The counter's cart takes the option panel's lines as soon as it exists.
    AdvanceShoppingTrolleyLogic counter(false);
    counter.addGoodsList(optionsFixtureLine("noodle", "n-s"), std::nullopt, false);
    ASSERT_EQ(counter.cartLines().size(), 1);
    OptionsLineSession session(counter.cartLines().first(), std::nullopt, false);
    OptionsSpecificationPracticeBodyState body;
    body.setSession(&session);
    body.tapMethod(0, 1);
    ASSERT_TRUE(counter.cartLines().first().methodList.has_value());
    ASSERT_EQ(counter.cartLines().first().methodList->size(), 1);
    EXPECT_EQ(counter.cartLines().first().methodList->first().methodId, QStringLiteral("m-hot"));
    EXPECT_TRUE(payFirst.lines.isEmpty()) << "the stand-in is no longer the counter";
}
