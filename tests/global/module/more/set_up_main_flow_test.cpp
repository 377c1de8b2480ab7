// The settings page through the program's wiring: opened from the More page with its binding's
// real controllers, its sections in both languages (the pages not built yet on their stand-in),
// and the leave question for an unsaved goods-card style.
#include "more_flow_fixture.h"

#include "module/more/set_up_main_logic.h"
#include "module/peripheral/scale/physics_devices_logic.h"
#include "net/local/sp_keys.h"
#include "pub/widget/navigation/controller_registry.h"

namespace {

class SetUpMainFlowTest : public MoreFlowTest {
protected:
    void openSettings()
    {
        AppNavigator::instance().push(QStringLiteral("/moreView"));
        ASSERT_TRUE(showsNow("moreView"));
        ASSERT_TRUE(tapOnScreen("moreTile_set_setup"));
        ASSERT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/setUpMain"));
        ASSERT_TRUE(showsNow("setUpMain"));
        logic = SetUpMainLogic::to();
        ASSERT_NE(logic, nullptr);
    }
    QString pendingView() const
    {
        QQuickItem *title = onScreen(QStringLiteral("setUpPendingTitle"));
        return title ? title->property("text").toString() : QString();
    }
    SetUpMainLogic *logic = nullptr;
};

TEST_F(SetUpMainFlowTest, theBindingMakesTheRealControllersAndEverySectionShowsItsPane)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        loadRoot(language, country);
        openSettings();
        ControllerRegistry &registry = ControllerRegistry::instance();
        EXPECT_NE(qobject_cast<PhysicsDevicesLogic *>(registry.find(QStringLiteral("PhysicsDevicesLogic"))), nullptr);
        EXPECT_EQ(qobject_cast<SetUpMainLogic *>(registry.find(QStringLiteral("SetUpMainLogic"))), logic);
        EXPECT_EQ(logic->currentIndex(), 0);
        for (int index = 0; index <= 8; ++index) {
            SCOPED_TRACE(index);
            ASSERT_TRUE(tapOnScreen(QStringLiteral("setUpSection_%1").arg(index).toLatin1().constData()));
            EXPECT_EQ(logic->currentIndex(), index);
            if (logic->sectionUrl(index).isEmpty()) {
                EXPECT_EQ(pendingView(), logic->sectionView(index));
            }
        }
        ASSERT_TRUE(tapOnScreen("setUpSection_0"));
        picture("set_up_main", language, country);
        // Nothing changed: the back control closes the page at once.
        ASSERT_TRUE(tapOnScreen("setUpBack"));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/moreView"));
        EXPECT_FALSE(registry.contains(QStringLiteral("SetUpMainLogic")));
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        harness->processEvents();
        harness.reset();
    }
}

// An unsaved style asks before leaving: "save" waits for the gate and stores the style, the page
// stays and the next back closes it; "set_no_save" closes it and stores nothing.
TEST_F(SetUpMainFlowTest, leavingWithAnUnsavedCardStyleAsksWhetherToSave)
{
    loadRoot();
    openSettings();
    logic->changeCardStyle(2);
    ASSERT_TRUE(tapOnScreen("setUpBack"));
    ASSERT_TRUE(showsNow("alertDialog"));
    EXPECT_EQ(onScreen(QStringLiteral("alertContent"))->property("text").toString(), Messages::text("set_whether_save"));
    picture("set_up_main_leave_question", "zh", "CN");

    gate.grant = false;
    ASSERT_TRUE(tapOnScreen("alertConfirm"));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::settingGoodsCardUpdate});
    EXPECT_TRUE(onScreen(QStringLiteral("alertDialog"))) << "refused: the question stays";

    gate.grant = true;
    ASSERT_TRUE(tapOnScreen("alertConfirm"));
    ASSERT_TRUE(harness->waitFor([&] { return !onScreen(QStringLiteral("alertDialog")); }));
    ASSERT_TRUE(until([] { return SpManager::getInt(QString::fromLatin1(SpKeys::productCardLine)) == 6; }));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/setUpMain"));
    EXPECT_EQ(logic->savedCardStyle(), 2);
    ASSERT_TRUE(tapOnScreen("setUpBack"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/moreView"));

    ASSERT_TRUE(showsNow("moreView"));
    ASSERT_TRUE(tapOnScreen("moreTile_set_setup"));
    ASSERT_TRUE(showsNow("setUpMain"));
    logic = SetUpMainLogic::to();
    EXPECT_EQ(logic->cardStyle(), 2) << "stored 6 cards open as style 2";
    logic->changeCardStyle(3);
    ASSERT_TRUE(tapOnScreen("setUpBack"));
    ASSERT_TRUE(showsNow("alertDialog"));
    ASSERT_TRUE(tapOnScreen("alertCancel"));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/moreView"); }));
    EXPECT_EQ(SpManager::getInt(QString::fromLatin1(SpKeys::productCardLine)), 6);
    EXPECT_EQ(SpManager::getBool(QString::fromLatin1(SpKeys::productCardShow)), std::optional<bool>(false));
}

} // namespace
