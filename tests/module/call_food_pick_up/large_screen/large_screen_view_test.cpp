// The TV-screen management pages on a 1920 x 1080 stage: the grid with a connected and a missing
// screen, the add dialog with a found screen, the add-by-address dialog with a typed address, the
// settings dialog and the connecting dialog, opened from their controls. References in zh_CN and
// en_US.
#include "dialog_stage_fixture.h"
#include "fake_tv_screen.h"
#include "recording_permission_gate.h"

#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/socket/web_socket_client.h"

#include <gtest/gtest.h>

namespace large_screen_view_test {

const QUrl kMain(QStringLiteral("qrc:/Cashier/CallFoodPickUp/module/call_food_pick_up/LargeScreenMain.qml"));

class LargeScreenViewTest : public FeatureStageTest {
protected:
    LargeScreenViewTest() : FeatureStageTest("call_food_pick_up") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        port = freeTvPort();
        ASSERT_NE(port, 0);
        WebSocketClient::setTvPort(port);
        LargeScreenAddDeviceLogic::setOwnAddressSource([] { return std::optional<QString>(QStringLiteral("127.0.0.200")); });
    }
    void TearDown() override
    {
        FeatureStageTest::TearDown();
        LargeScreenAddDeviceLogic::setOwnAddressSource(nullptr);
        StaffPermissionHelper::setGate(nullptr);
    }
    void pages(const char *language, const char *country)
    {
        FakeTvScreen hall(QStringLiteral("127.0.0.1"), port);
        hall.answerInfo = true;
        ASSERT_TRUE(hall.listen());
        FakeTvScreen found(QStringLiteral("127.0.0.11"), port);
        found.answerInfo = true;
        found.deviceType = QStringLiteral("Bar-1");
        ASSERT_TRUE(found.listen());
        // The cache before any login: one screen up, one that is off.
        ASSERT_TRUE(QCoro::waitFor(SpManager::putString(
            QStringLiteral("LargeScreenSaveKey-"),
            QStringLiteral(R"([{"deviceName":"Hall-2","deviceVersion":"2.1","deviceIp":"127.0.0.1"},)"
                           R"({"deviceName":"Kitchen","deviceVersion":null,"deviceIp":"127.0.0.2"}])"))));
        LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to();
        ASSERT_EQ(socket->deviceList().size(), 2);
        ASSERT_TRUE(until([&] { return socket->deviceList().at(0)->isConnected(); }));

        load(language, country);
        harness->rootObject()->setProperty("pageSource", kMain);
        ASSERT_TRUE(shown("largeScreenCell_1"));
        EXPECT_EQ(textOf("largeScreenBadge_0"), Messages::text("hc_already_co_e_yin"));
        EXPECT_EQ(textOf("largeScreenBadge_1"), Messages::text("hc_not_connected"));
        EXPECT_EQ(textOf("largeScreenVersion_1"), Messages::text("label_value").arg(Messages::text("version"), QString()));
        EXPECT_EQ(textOf("largeScreenIp_1"), QStringLiteral("127.0.0.2"));
        snapshotIn("module/call_food_pick_up", "large_screen_main", language, country);

        // The add dialog finds the screen that is not known yet; the connected one is not probed.
        tap("largeScreenAddCell");
        ASSERT_TRUE(shown("largeScreenFound_0"));
        ASSERT_TRUE(harness->waitFor([&] {
            LargeScreenAddDeviceLogic *add = LargeScreenAddDeviceLogic::to();
            return add->openProbes() == 0 && add->waitingCandidates() == 0;
        }));
        EXPECT_EQ(textOf("largeScreenFoundAction_0"), Messages::text("large_screen_connect"));
        EXPECT_TRUE(hall.framesOf("2").isEmpty());
        snapshotIn("module/call_food_pick_up", "large_screen_add", language, country);

        tap("largeScreenViaIpLink");
        ASSERT_TRUE(shown("largeScreenIpInput"));
        EXPECT_EQ(harness->find(QStringLiteral("largeScreenIpConnect"))->isVisible(), false);
        typeKeys("largeScreenIpInput", QStringLiteral("192.168.1.30"));
        EXPECT_TRUE(harness->find(QStringLiteral("largeScreenIpConnect"))->isVisible());
        snapshotIn("module/call_food_pick_up", "large_screen_via_ip", language, country);
        tap("largeScreenViaIpClose");
        ASSERT_TRUE(gone("largeScreenIpInput"));

        // The only screen found is connected from its row: once the connecting dialog closes
        // after the success toast, the add dialog closes too, and the grid shows the new screen.
        tap("largeScreenFoundAction_0");
        ASSERT_TRUE(shown("largeScreenConnecting"));
        ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("large_screen_connect_success")); }));
        EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::settingBigScreenConnect});
        EXPECT_TRUE(shown("largeScreenFoundList")) << "the add dialog waits for the connecting dialog";
        toasts.dismissAll();
        ASSERT_TRUE(gone("largeScreenConnecting"));
        ASSERT_TRUE(gone("largeScreenFoundList"));
        ASSERT_TRUE(shown("largeScreenCell_2"));
        EXPECT_EQ(textOf("largeScreenName_2"), QStringLiteral("Bar-1"));
        EXPECT_EQ(textOf("largeScreenBadge_2"), Messages::text("hc_already_co_e_yin"));
        gate.asked.clear();
        toasts.toasts.clear();

        tap("largeScreenSetting_0");
        ASSERT_TRUE(shown("largeScreenDeviceSetting"));
        EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::settingBigScreenConnectSetUpdate});
        EXPECT_EQ(textOf("largeScreenSettingName"), QStringLiteral("Hall-2"));
        EXPECT_EQ(textOf("largeScreenSettingAction"), Messages::text("large_screen_disconnect"));
        snapshotIn("module/call_food_pick_up", "large_screen_setting", language, country);

        tap("largeScreenSettingAction");
        ASSERT_TRUE(harness->waitFor([&] { return textOf("largeScreenSettingAction") == Messages::text("large_screen_re_connect"); }));
        ASSERT_TRUE(shown("largeScreenSettingErrorIcon"));
        tap("largeScreenSettingAction");
        ASSERT_TRUE(shown("largeScreenConnecting"));
        // Connected at once: the connecting dialog stays until the success toast goes.
        ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("large_screen_connect_success")); }));
        snapshotIn("module/call_food_pick_up", "large_screen_connecting", language, country);
        toasts.dismissAll();
        ASSERT_TRUE(gone("largeScreenConnecting"));
        EXPECT_EQ(textOf("largeScreenSettingAction"), Messages::text("large_screen_disconnect"));
        tap("largeScreenSettingClose");
        ASSERT_TRUE(gone("largeScreenDeviceSetting"));
        for (const auto &device : QList(socket->deviceList()))
            QCoro::waitFor(socket->deleteCurrentDevice(device));
    }

    RecordingPermissionGate gate;
    quint16 port = 0;
};

TEST_F(LargeScreenViewTest, ThePagesAndDialogsZhCN) { pages("zh", "CN"); }
TEST_F(LargeScreenViewTest, ThePagesAndDialogsEnUS) { pages("en", "US"); }

} // namespace large_screen_view_test
