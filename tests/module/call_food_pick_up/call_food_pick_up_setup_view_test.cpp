// The call-number settings panel on a 1920 x 1080 stage with calling on, and its order-source and
// expiry dialogs over it, opened from their rows. References in zh_CN and en_US.
#include "dialog_stage_fixture.h"

#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "pub/widget/navigation/controller_registry.h"

#include <gtest/gtest.h>

namespace call_food_pick_up_setup_view_test {

// Walks the settings panel and its two dialogs once per language, comparing texts and taking
// snapshots on the way. openPanel puts a fixed shop configuration into the shared config manager
// before the page loads, so the rows have values to show. panelAndDialogs then checks the rows,
// scrolls down and back, and opens one dialog after the other, waiting for each to be gone before
// it goes on.
const QUrl kPanel(QStringLiteral("qrc:/Cashier/CallFoodPickUp/module/call_food_pick_up/CallFoodPickUpSetupMain.qml"));

class CallFoodPickUpSetupViewTest : public FeatureStageTest {
protected:
    CallFoodPickUpSetupViewTest() : FeatureStageTest("call_food_pick_up") {}
    void openPanel(const char *language, const char *country)
    {
        // The expected texts below follow from these values: 10800 s of expiry are 180 minutes,
        // and the terminal codes "0|1" are the cashier and the TV.
        CallFoodPickUpConfigManager::_manager().shopConfig = CallFoodPickUpConfig::Detail::fromJson(
            {{"callNumberFlag", "1"}, {"orderSources", "2|21|4"}, {"orderExpireTime", 10800}, {"callTimes", 2},
             {"callTermTypes", "0|1"}}).value();
        load(language, country);
        harness->rootObject()->setProperty("pageSource", kPanel);
        ASSERT_TRUE(shown("callFoodPickUpSetupMain"));
        // The card is looked up again on every poll, because it may not exist yet when the panel
        // itself already shows.
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *card = harness->find(QStringLiteral("callFoodPickUpSetupVoiceCard"));
            return card && card->isVisible();
        }));
    }
    void panelAndDialogs(const char *language, const char *country)
    {
        openPanel(language, country);
        EXPECT_EQ(textOf("callFoodPickUpSetupTimeoutValue"),
                  QStringLiteral("180") + Messages::text("call_food_pick_up_setup_timeout_minutes_desc"));
        snapshotIn("module/call_food_pick_up", "call_setup", language, country);
        // The voice card, scrolled into view.
        QQuickItem *scroll = harness->find(QStringLiteral("callFoodPickUpSetupScroll"));
        ASSERT_NE(scroll, nullptr);
        // The largest scroll offset is the content height less the visible height: 1500 of content
        // in a view of 900 gives 600.
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        EXPECT_EQ(textOf("callFoodPickUpSetupTerminalsValue"),
                  Messages::text("call_food_pick_up_setup_terminal_cashier") + QStringLiteral("、")
                      + Messages::text("call_food_pick_up_setup_terminal_tv"));
        snapshotIn("module/call_food_pick_up", "call_setup_voice", language, country);
        // Back to the top before the rows are tapped and the dialogs are photographed.
        scroll->setProperty("contentY", 0);

        tap("callFoodPickUpSetupOrderSources");
        ASSERT_TRUE(shown("callFoodPickUpSetupOrderSource"));
        tap("callFoodPickUpSetupChoice_1");
        snapshotIn("module/call_food_pick_up", "call_setup_order_source", language, country);
        tap("callFoodPickUpSetupChoiceClose");
        ASSERT_TRUE(gone("callFoodPickUpSetupOrderSource"));

        tap("callFoodPickUpSetupTimeout");
        ASSERT_TRUE(shown("callFoodPickUpSetupTimeoutText"));
        // The dialog's field holds the bare number, while the row behind it adds the unit text.
        EXPECT_EQ(textOf("callFoodPickUpSetupTimeoutText"), QStringLiteral("180"));
        snapshotIn("module/call_food_pick_up", "call_setup_timeout", language, country);
        tap("callFoodPickUpSetupTimeoutCancel");
        ASSERT_TRUE(gone("callFoodPickUpSetupTimeoutText"));
    }
};

TEST_F(CallFoodPickUpSetupViewTest, ThePanelAndItsDialogsZhCN) { panelAndDialogs("zh", "CN"); }
TEST_F(CallFoodPickUpSetupViewTest, ThePanelAndItsDialogsEnUS) { panelAndDialogs("en", "US"); }

} // namespace call_food_pick_up_setup_view_test
