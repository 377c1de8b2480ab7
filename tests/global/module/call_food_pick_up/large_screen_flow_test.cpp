// The TV screens managed through the program's wiring, as a shop manager works them: the settings
// page's TV section, a screen added by its address (the fake screen answers "Hall-2", "2.1"), the
// success toast and the connected badge, then the screen disconnected, reconnected and deleted
// from its settings dialog. The staff member holds both TV rights, so the program's own gate
// answers.
#include "dialog_stage_fixture.h"
#include "fake_tv_screen.h"
#include "staff_rights.h"

#include "global/get_controller_util.h"
#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "net/socket/web_socket_client.h"
#include "module/login/login_services.h"
#include "net/local/sp_manager.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/user_info_manager.h"
#include "utils/device_info_util.h"
#include "event_wait.h"

#include <gtest/gtest.h>

namespace large_screen_flow_test {

const QUrl kSetUpMain(QStringLiteral("qrc:/Cashier/More/module/more/SetUpMain.qml"));

class LargeScreenFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        grantStaffRights({"settingBigScreenConnect", "settingBigScreenConnectSetUpdate"});
        port = freeTvPort();
        ASSERT_NE(port, 0);
        WebSocketClient::setTvPort(port);
        // No local network: the search finds nothing and the screen is added by its address.
        LargeScreenAddDeviceLogic::setOwnAddressSource([] { return std::optional<QString>(); });
    }
    void TearDown() override
    {
        DialogStageTest::TearDown();
        LargeScreenAddDeviceLogic::setOwnAddressSource(nullptr);
    }
    bool toastShown(const char *key)
    {
        return harness->waitFor([&] { return toastTexts().contains(Messages::text(key)); });
    }
    quint16 port = 0;
};

TEST_F(LargeScreenFlowTest, AManagerAddsAScreenByAddressThenDisconnectsReconnectsAndDeletesIt)
{
    FakeTvScreen tv(QStringLiteral("127.0.0.1"), port);
    tv.answerInfo = true;
    ASSERT_TRUE(tv.listen());
    // The program's initial binding makes the TV link before any page.
    GetControllerUtil::initGetController();
    load("zh", "CN");
    AppNavigator::instance().push(QStringLiteral("/setUpMain"));
    harness->processEvents();
    harness->rootObject()->setProperty("pageSource", kSetUpMain);
    ASSERT_TRUE(shown("setUpSection_4"));
    tap("setUpSection_4");
    ASSERT_TRUE(shown("largeScreenAddCell"));
    LargeScreenSocketLogic *socket = LargeScreenSocketLogic::to();
    ASSERT_TRUE(socket->deviceList().isEmpty());

    tap("largeScreenAddCell");
    ASSERT_TRUE(shown("largeScreenViaIpLink"));
    tap("largeScreenViaIpLink");
    ASSERT_TRUE(shown("largeScreenIpInput"));
    typeKeys("largeScreenIpInput", QStringLiteral("127.0.0.1"));
    tap("largeScreenIpConnect");
    ASSERT_TRUE(toastShown("large_screen_connect_success"));
    ASSERT_EQ(socket->deviceList().size(), 1);
    EXPECT_EQ(socket->deviceList().first()->deviceType, QStringLiteral("Hall-2"));
    EXPECT_EQ(socket->deviceList().first()->deviceVersion, QStringLiteral("2.1"));
    EXPECT_TRUE(harness->waitFor([&] { return tv.framesOf("6").size() == 1; }));
    // The toast goes: every dialog above the settings page closes.
    toasts.dismissAll();
    ASSERT_TRUE(gone("largeScreenViaIp"));
    ASSERT_TRUE(gone("largeScreenAddDevice"));
    ASSERT_TRUE(gone("largeScreenConnecting"));
    ASSERT_TRUE(shown("largeScreenCell_0"));
    EXPECT_EQ(textOf("largeScreenBadge_0"), Messages::text("hc_already_co_e_yin"));
    EXPECT_EQ(textOf("largeScreenName_0"), QStringLiteral("Hall-2"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/setUpMain"));

    tap("largeScreenSetting_0");
    ASSERT_TRUE(shown("largeScreenDeviceSetting"));
    tap("largeScreenSettingAction");
    ASSERT_TRUE(toastShown("tips_disconnect_success"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("largeScreenBadge_0") == Messages::text("hc_not_connected"); }));
    EXPECT_EQ(textOf("largeScreenSettingAction"), Messages::text("large_screen_re_connect"));
    ASSERT_TRUE(harness->waitFor([&] { return tv.open() == 0; }));

    toasts.toasts.clear();
    toasts.dismissAll();
    tap("largeScreenSettingAction");
    ASSERT_TRUE(shown("largeScreenConnecting"));
    ASSERT_TRUE(toastShown("large_screen_connect_success"));
    toasts.dismissAll();
    ASSERT_TRUE(gone("largeScreenConnecting"));
    EXPECT_EQ(textOf("largeScreenSettingAction"), Messages::text("large_screen_disconnect"));
    EXPECT_EQ(textOf("largeScreenBadge_0"), Messages::text("hc_already_co_e_yin"));
    EXPECT_EQ(tv.open(), 1);

    tap("largeScreenSettingDelete");
    ASSERT_TRUE(toastShown("large_screen_connect_setting_device_delete_tips"));
    toasts.dismissAll();
    ASSERT_TRUE(gone("largeScreenDeviceSetting"));
    ASSERT_TRUE(gone("largeScreenCell_0"));
    EXPECT_TRUE(socket->deviceList().isEmpty());
    EXPECT_FALSE(SpManager::contains(socket->saveKey()));
    ASSERT_TRUE(harness->waitFor([&] { return tv.open() == 0; }));
}

// A screen restored from the settings at start connects before the login has settled the device
// id; once the login runs its steps the screen connects again under the logged-in device id, as a
// screen added after the login does.
TEST_F(LargeScreenFlowTest, AScreenRestoredAtStartMovesToTheLoggedInDeviceId)
{
    FakeTvScreen tv(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(tv.listen());
    // At start no shop is known yet: the screens kept under the start's key come back.
    const QString key = LargeScreenSocketLogic::baseSaveKey + QStringLiteral("-");
    SpManager::putString(key, QString::fromStdString(
                                  MqttJson::Json::array({LargeScreenLocalDevice{QStringLiteral("Hall-2"), QStringLiteral("2.1"),
                                                                                 QStringLiteral("127.0.0.1")}
                                                             .toJson()})
                                      .dump()));
    const QString startUpId = DeviceInfoUtil::instance().getDeviceId();
    GetControllerUtil::initGetController();
    ASSERT_TRUE(waitForEvents([&] { return tv.count() == 1 && !tv.framesOf("6").isEmpty(); }));
    EXPECT_EQ(tv.paths.first(), QStringLiteral("/") + startUpId);
    EXPECT_FALSE(startUpId.contains(QStringLiteral("S7")));

    // The login: the shop and its record are known, then the login's steps run.
    ShopDetail shop;
    shop.shopId = QStringLiteral("S7");
    UserInfoManager::instance().setShopDetail(shop);
    LoginResponseEntity login;
    login.shopId = QStringLiteral("S7");
    login.accessToken = QStringLiteral("token-7");
    UserInfoManager::instance().saveLoginInfo(login);
    const QString loggedInId = DeviceInfoUtil::instance().getDeviceId();
    ASSERT_NE(loggedInId, startUpId);
    EXPECT_TRUE(loggedInId.contains(QStringLiteral("_S7_"))) << loggedInId.toStdString();
    LoginServices::current().startDeviceRegistration();
    ASSERT_TRUE(waitForEvents([&] { return tv.count() == 2 && tv.open() == 1 && tv.framesOf("6").size() == 2; }));
    EXPECT_EQ(tv.paths.last(), QStringLiteral("/") + loggedInId);
    const nlohmann::ordered_json connected = nlohmann::ordered_json::parse(tv.framesOf("6").last().toStdString());
    EXPECT_EQ(connected["data"]["deviceId"], loggedInId.toStdString());
    ASSERT_EQ(LargeScreenSocketLogic::to()->deviceList().size(), 1);
    EXPECT_TRUE(LargeScreenSocketLogic::to()->deviceList().first()->isConnected());
    AddDeviceManager::instance().dispose();
}

} // namespace large_screen_flow_test
