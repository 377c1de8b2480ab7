// The personal centre's choice of view and its fast-food way text.
#include "module/user_info/drawer/user_info_drawer_logic.h"

#include <gtest/gtest.h>

namespace {

TEST(UserInfoDrawerLogicTest, aViewValueOutsideTheFourShowsTheMainView)
{
    UserInfoDrawerLogic logic;
    // The match is on the exact text: "01" falls back to the main view although it reads as the
    // number one.
    const std::vector<std::pair<QString, int>> cases{
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 0}, {"", 0}, {"01", 0}, {"x", 0}};
    for (const auto &[value, view] : cases) {
        logic.setShow(value);
        EXPECT_EQ(logic.view(), view) << value.toStdString();
        // Only the view falls back; the raw value is kept, so "4" gives view 0 while showSys()
        // still returns "4".
        EXPECT_EQ(logic.showSys(), value);
    }
    // The loop leaves "x" behind, so the "0" below can only come from onInit().
    logic.onInit();
    EXPECT_EQ(logic.showSys(), QStringLiteral("0"));
}

TEST(UserInfoDrawerLogicTest, theOrderWayNamesItsTextOnlyForTheFourWays)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"1", "select_plate_way"},   {"2", "select_table_way"}, {"3", "select_plate_table_way"},
        {"4", "select_no_cashier_way"}, {"5", ""},             {"", ""}};
    for (const auto &[way, key] : cases)
        EXPECT_EQ(UserInfoDrawerLogic::getCashierOrderWayStr(way), key) << way.toStdString();
}

} // namespace
