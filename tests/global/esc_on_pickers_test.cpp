// The date pickers a manager opens by a tap, on the real window: the reports' custom range and a
// new member's birthday close by one Esc, nothing is picked, and the page or form beneath keeps the
// keys.
#include "esc_walk_fixture.h"

namespace esc_on_pickers_test {

using esc_on_the_window_test::EscOnTheWindowTest;

class EscOnPickersTest : public EscOnTheWindowTest {};
CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnPickersTest);

TEST_F(EscOnPickersTest, theReportsRangeAndANewMembersBirthdayCloseByOneEsc)
{
    ASSERT_TRUE(open("titleBarButton_more", "/moreView"));
    ASSERT_TRUE(open("moreTile_reportForms", "/managementMain"));
    ASSERT_TRUE(passTime([&] { return onScreen("reportTimeRange") != nullptr; }, 1000)) << "no range";
    const QString range = onScreen("reportTimeRange")->property("text").toString();
    dialogWalk("the reports' range", {QStringLiteral("reportTimeRange")}, keysIn("/managementMain"));
    EXPECT_EQ(onScreen("reportTimeRange")->property("text").toString(), range) << "nothing picked";
    ASSERT_TRUE(backTo("/moreView")) << focusName().toStdString();

    ASSERT_TRUE(open("moreTile_memberManage", "/vipManagerMain"));
    server.setReply("report/tessaryReport/v1/queryOpenShiftStatus", FakeReply::envelope("00", "ok", {{"detail", true}}));
    ASSERT_TRUE(tap("vipMemberAdd"));
    const auto keysInTheForm = [this] { return onScreen("addMemberDialog") != nullptr && focusInADialog(); };
    ASSERT_TRUE(passTime([&] { return !RequestLoading::isShown() && keysInTheForm(); }, 1000)) << focusName().toStdString();
    ASSERT_TRUE(tap("addMemberMore"));
    dialogWalk("a new member's birthday", {QStringLiteral("addMemberBirthday")}, keysInTheForm);
    EXPECT_EQ(openDialogs(), 1) << "the form stays";
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_pickers_test
