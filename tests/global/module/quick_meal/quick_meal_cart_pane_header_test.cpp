// The header of the fast-food cart pane through the program's wiring: the order-way hint the
// login's own service sets, and the table and plate that win over it.

#include "quick_meal_fixture.h"

#include "module/login/login_services.h"
#include "module/quick_meal/quick_meal_shop_trolley_state.h"

namespace {

class QuickMealCartPaneHeaderTest : public QuickMealTest {};

} // namespace

TEST_F(QuickMealCartPaneHeaderTest, theHeaderShowsTheTableElseThePlateElseTheOrderWayHint)
{
    QuickMealShopTrolleyState pane;
    int redraws = 0;
    QObject::connect(&pane, &QuickMealShopTrolleyState::changed, &pane, [&] { ++redraws; });
    // The login's service (the program's own) sets the hint (way "4" still asks for a table or a plate).
    LoginServices::current().changeOrderWayHint(QStringLiteral("4"));
    EXPECT_EQ(pane.topText(), tr("please_select_table_plate"));
    EXPECT_GT(redraws, 0) << "an open header follows a changed way";
    const struct {
        const char *way;
        const char *key;
    } ways[] = {{"1", "select_plate_way"}, {"2", "select_table_way"}, {"3", "please_select_table_plate"}, {"9", nullptr}};
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        QuickMealShopTrolleyTopWayHint::instance().changeDishesTableCodeValue(QString::fromLatin1(w.way));
        EXPECT_EQ(pane.topText(), w.key ? tr(w.key) : QString());
    }
    cart().setDishesCode(QString());
    EXPECT_EQ(pane.topText(), QString()) << "an empty plate number still wins over the hint";
    cart().setDishesCode(QStringLiteral("A12"));
    EXPECT_EQ(pane.topText(), QStringLiteral("A12"));
    TableInfo table;
    table.codeDesc = QStringLiteral("T-08");
    cart().setTableInfo(table);
    EXPECT_EQ(pane.topText(), QStringLiteral("T-08")) << "a table wins over a plate";
}
