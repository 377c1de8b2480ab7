// The commission staff picker as the cashier meets it before the first payment: opened through
// the program's dialog path, staff loaded from the fake merchant server, the logged-in user (or
// the member chosen earlier) preselected, one mark after a tap, and what the two buttons return.
// Drawn at 1920 x 1080 in zh_CN and en_US.

#include "quick_meal_checkout_pay_fixture.h"

#include "module/config/commission/quick_meal_dialog_utils.h"
#include "module/config/commission/quick_meal_person_select.h"
#include "screenshot.h"

#include <QQuickItem>

namespace {

// Both the scripted reply and the request check go through this path, so a test that sets a new
// reply for it replaces the one from SetUp.
const QString staffPath = QStringLiteral("/shop/userManage/v1/staffList");

// Gives each test five staff rows and a login as U2, so the picker opens with the second tile
// marked. A test starts the dialog as a task, drives the tiles and buttons, and waits on the task
// only after a button was tapped: the tap is what completes it, so an earlier wait would have
// nothing to end it.
class QuickMealPersonSelectTest : public QuickMealPayStageTest {
protected:
    void SetUp() override
    {
        QuickMealPayStageTest::SetUp();
        LoginResponseEntity login;
        login.userId = QStringLiteral("U2");
        UserInfoManager::instance().saveLoginInfo(login);
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        // The order counts, because tile numbers are zero-based row positions: U2 is tile 1 and U4
        // is tile 3.
        const std::vector<std::pair<const char *, const char *>> staff = {
            {"U1", "王小明"}, {"U2", "Li Na"}, {"U3", "张伟"}, {"U4", "Chen"}, {"U5", "刘洋"}};
        for (const auto &[id, name] : staff)
            rows.push_back({{"staffId", id}, {"staffName", name}});
        server.setReply(staffPath, FakeReply::envelope(QStringLiteral("00"), QString(), {{"rows", rows}, {"total", 5}}));
    }
    // The 5 matches the number of scripted rows. A list is returned instead of one index so that a
    // second mark, or none, also fails the comparison.
    QList<int> markedTiles() { return markedStaffTiles(5); }
};

} // namespace

TEST_F(QuickMealPersonSelectTest, preselectsTheUserMarksOneTileAndReturnsTheChoice)
{
    auto chosen = QuickMealDialogUtils::showCommissionSelectDialog();
    ASSERT_TRUE(untilTopView(QStringLiteral("QuickMealPersonSelect")));
    // The rows arrive from the server after the view is on top, so the mark has to be waited for.
    ASSERT_TRUE(until([&] { return markedTiles() == QList<int>{1}; })) << "the logged-in user is preselected";
    ASSERT_TRUE(stage.click(QStringLiteral("quickMealPersonSelectTile3")));
    // Comparing the whole list also proves that the mark left tile 1.
    EXPECT_EQ(markedTiles(), QList<int>{3});
    ASSERT_TRUE(stage.click(QStringLiteral("quickMealPersonSelectConfirm")));
    const std::optional<StaffInfo> staff = QCoro::waitFor(std::move(chosen));
    ASSERT_TRUE(staff.has_value());
    EXPECT_EQ(staff->staffId, std::optional<QString>(QStringLiteral("U4")));
    EXPECT_EQ(staff->staffName, std::optional<QString>(QStringLiteral("Chen")));

    // The member chosen for this order is preselected when the picker opens again; cancel keeps it.
    UserInfoManager::instance().commissionStaff = *staff;
    // The login is still U2, so a mark on tile 3 shows that the stored member goes before the
    // logged-in user.
    auto again = QuickMealDialogUtils::showCommissionSelectDialog();
    ASSERT_TRUE(untilTopView(QStringLiteral("QuickMealPersonSelect")));
    ASSERT_TRUE(until([&] { return markedTiles() == QList<int>{3}; }));
    ASSERT_TRUE(stage.click(QStringLiteral("quickMealPersonSelectCancel")));
    EXPECT_FALSE(QCoro::waitFor(std::move(again)).has_value());
    EXPECT_TRUE(stage.takeWarnings().isEmpty());
}

TEST_F(QuickMealPersonSelectTest, aFailedLoadKeepsTheEmptyTextAndTheButtons)
{
    server.setReply(staffPath, FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("busy")));
    auto chosen = QuickMealDialogUtils::showCommissionSelectDialog();
    ASSERT_TRUE(untilTopView(QStringLiteral("QuickMealPersonSelect")));
    // A recorded request says only that the load was sent; the pump after it lets the failed reply
    // be handled before the empty text is checked.
    ASSERT_TRUE(until([&] { return !server.requestsTo(staffPath).isEmpty(); }));
    pump();
    QQuickItem *empty = stage.find(QStringLiteral("quickMealPersonSelectEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    ASSERT_TRUE(stage.click(QStringLiteral("quickMealPersonSelectConfirm")));
    EXPECT_FALSE(QCoro::waitFor(std::move(chosen)).has_value()) << "no marked tile returns nothing";
}

TEST_F(QuickMealPersonSelectTest, screenshots)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        auto chosen = QuickMealDialogUtils::showCommissionSelectDialog();
        ASSERT_TRUE(untilTopView(QStringLiteral("QuickMealPersonSelect")));
        // Without this wait the picture could be taken before the rows and the mark are there.
        ASSERT_TRUE(until([&] { return markedTiles() == QList<int>{1}; }));
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(),
                                        QStringLiteral("module/quick_meal/person_select_%1_%2.png").arg(language, country),
                                        0.01));
        // The picker is closed and its task finished before the next language, so that the next
        // round's top-view check cannot be met by the old picker.
        ASSERT_TRUE(stage.click(QStringLiteral("quickMealPersonSelectCancel")));
        QCoro::waitFor(std::move(chosen));
        pump();
    }
}
