#include "feature_stage.h"

#include "global/app_service_hooks.h"
#include "pub/widget/dialog/dialog_registry.h"
#include "pub/widget/navigation/routers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

int declaredIndex(const char *name)
{
    int index = 0;
    for (const DeclaredFeature &feature : declaredFeatures) {
        if (QLatin1String(feature.name) == QLatin1String(name))
            return index;
        ++index;
    }
    return -1;
}

} // namespace

// A stage installs the part of the program's own list that its feature stands on, in the list's
// order: the list must name declared features, bottom to top, each once, with the shell last.
TEST(FeatureStage, TheProgramsWiringListFollowsTheDeclaredGraph)
{
    int previous = -1;
    for (const FeatureWiring &wiring : AppServiceHooks::featureWirings()) {
        const int index = declaredIndex(wiring.feature);
        EXPECT_GE(index, 0) << wiring.feature << " is not declared in cmake/CashierFeatures.cmake";
        EXPECT_GT(index, previous) << wiring.feature << " is wired before a feature declared below it";
        previous = std::max(previous, index);
    }
    ASSERT_FALSE(AppServiceHooks::featureWirings().empty());
    EXPECT_STREQ(AppServiceHooks::featureWirings().back().feature, "shell");
}

// The order records stand on the title bar, the members and the checkout rows (all listed, some
// only through another feature) and on nothing above or beside them.
TEST(FeatureStage, AFeatureStandsOnWhatItUsesAndOnNothingAboveOrBeside)
{
    const QSet<QString> staged = FeatureStage::featuresUnder(QStringLiteral("order_detail"));
    for (const char *used : {"intl", "kit", "selling_core", "order_detail", "app_bar", "member", "checkout_rows",
                             "take_order", "product_search", "scanner"})
        EXPECT_TRUE(staged.contains(QLatin1String(used))) << used;
    for (const char *other : {"takeaway", "earnest_money", "quick_meal", "after_payment_home", "more", "shell"})
        EXPECT_FALSE(staged.contains(QLatin1String(other))) << other;

    FeatureStage::install("order_detail");
    EXPECT_NE(Routers::find(QStringLiteral("/orderDetailMain")), nullptr);
    EXPECT_EQ(Routers::find(QStringLiteral("/takeAwayPageMain")), nullptr);
    EXPECT_EQ(Routers::find(QStringLiteral("/quickMealMain")), nullptr);
    EXPECT_TRUE(DialogRegistry::problems().isEmpty()) << DialogRegistry::problems().join('\n').toStdString();
}

TEST(FeatureStage, ANameNoFeatureDeclaresFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(FeatureStage::featuresUnder(QStringLiteral("order_details")),
                            "no feature is declared as order_details");
}
