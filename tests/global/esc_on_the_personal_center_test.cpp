// The personal center's drawer, on the real window: the main-cashier question its switch asks
// closes by one Esc, the register stays unbound (nothing is sent) and the drawer keeps the keys.
#include "esc_walk_fixture.h"

namespace esc_on_the_personal_center_test {

using esc_on_the_window_test::EscOnTheWindowTest;

class EscOnThePersonalCenterTest : public EscOnTheWindowTest {};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnThePersonalCenterTest);

TEST_F(EscOnThePersonalCenterTest, theMainCashierQuestionClosesByOneEscAndBindsNothing)
{
    ASSERT_TRUE(tap("titleBarButton_personalCenter"));
    ASSERT_TRUE(until(keysInTheDrawer(), 5000)) << focusName().toStdString();
    const qsizetype before = server.requests().size();
    dialogWalk("the main-cashier question", {QStringLiteral("drawerScroller>bindPrintSwitch")}, keysInTheDrawer());
    for (const CapturedRequest &r : server.requests().mid(before))
        EXPECT_FALSE(r.path.contains(QLatin1String("Device"), Qt::CaseInsensitive)) << "sent on an Esc: " << r.path.toStdString();
    EXPECT_FALSE(onScreen("bindPrintSwitch")->property("checked").toBool()) << "the switch stays off";
    EXPECT_EQ(walks, 1);
}

} // namespace esc_on_the_personal_center_test
