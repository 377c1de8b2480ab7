// The TV link through the program's start-up wiring: the permanent controller made by the initial
// binding reads its cached screen, connects it, and the login's making-numbers step sends the
// shop's numbers in making to it.
#include "fake_tv_screen.h"
#include "login_form.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "test_rsa_key_pair.h"

#include "global/app_start.h"
#include "global/get_controller_util.h"
#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"
#include "module/login/login_logic.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_client.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/device_info_util.h"

#include <gtest/gtest.h>

namespace large_screen_start_flow_test {

using Json = nlohmann::ordered_json;

// Logs in against a scripted merchant server while a fake TV listens on a local port, and checks
// the frames the TV gets before and after. The cached screen has to be stored and the TV listening
// before the initial binding runs, since the controller may read its cache and connect from then
// on. The link must then be up before the login starts, so that a missing "5" frame means
// something. The route, the controller and the user data are process-wide, so the case sets or
// clears what it relies on and removes its screen at the end.
struct LargeScreenStartFlowTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;

    void SetUp() override
    {
        AppStart::installServices();
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        const TestRsaKeyPair &key = TestRsaKeyPair::shared();
        // Any request without a reply of its own gets a bare success, so login steps this case
        // does not look at still go through.
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply("shop/userLogin/v1/genKeyAndRandom",
                        FakeReply::envelope("00", "ok",
                                            {{"publicKey", key.publicKeyBase64().toStdString()}, {"randomId", "id-1"},
                                             {"randomNum", "R1"}}));
        server.setReply("shop/userLogin/v1/login",
                        FakeReply::envelope("00", "ok", {{"accessToken", "tok-1"}, {"shopId", "1001"},
                                                         {"merchId", "m-1"}, {"userName", "13800138000"}}));
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"shopBusiConfigDto", {{"businessModel", "3"}}},
                                                         {"shopDetail", {{"shopName", "Noodle Bar"}, {"shopId", "1001"},
                                                                         {"merchId", "m-1"}, {"countryCode", "CHN"}}}}}}));
        // These two numbers must come out unchanged in the frame the TV receives at the end.
        server.setReply("shop/busiConfig/v1/listMakingCallNumber",
                        FakeReply::envelope("00", "ok", {{"detail", Json::array({"A07", "A08"})}}));
    }
    void TearDown() override
    {
        // The navigator outlives the case, so the route goes back to the root and the next case
        // does not start on the page this one left open.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        PipelineTest::TearDown();
    }
};

TEST_F(LargeScreenStartFlowTest, TheLoginSendsTheNumbersInMakingToTheCachedScreen)
{
    const quint16 port = freeTvPort();
    ASSERT_NE(port, 0);
    WebSocketClient::setTvPort(port);
    DeviceInfoUtil::instance().deviceId = QStringLiteral("Windows_1001_0123456789abcdef");
    // An earlier case may have left a shop in the shared manager. With it cleared, the login is
    // what first makes a shop known, and the check for no "5" frame before it holds.
    UserInfoManager::instance().setShopDetail(std::nullopt);
    FakeTvScreen tv(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(tv.listen());
    // The address matches the one the fake TV listens on; the port is not part of the record and
    // comes from setTvPort.
    const QString cached = QStringLiteral(R"([{"deviceName":"Hall-2","deviceVersion":"2.1","deviceIp":"127.0.0.1"}])");
    // Made before any login, the controller's key carries no shop id.
    ASSERT_TRUE(QCoro::waitFor(SpManager::putString(QStringLiteral("LargeScreenSaveKey-"), cached)));

    // The program's initial binding, as the navigator runs it at start.
    GetControllerUtil::initGetController();
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    ControllerRegistry &registry = ControllerRegistry::instance();
    ASSERT_TRUE(registry.isCreated(QString::fromLatin1(LargeScreenSocketLogic::typeName)));
    auto *logic = qobject_cast<LargeScreenSocketLogic *>(registry.find(QString::fromLatin1(LargeScreenSocketLogic::typeName)));
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(LargeScreenSocketLogic::to(), logic);
    if (logic->deviceList().isEmpty()) {
        // The controller lives for the whole process: an earlier case of this process made it
        // before this case's cache existed.
        ASSERT_TRUE(QCoro::waitFor(SpManager::putString(logic->saveKey(), cached)));
        // The cache was rewritten under the controller's own saveKey(), because a controller made
        // earlier need not use the key written above.
        logic->getCacheDevice();
    }
    // A "6" frame shows that the link is up and carries frames. Without this wait the next check
    // would pass simply because nothing had connected yet.
    ASSERT_TRUE(until([&] { return !tv.framesOf("6").isEmpty(); }));
    EXPECT_TRUE(tv.framesOf("5").isEmpty()) << "no shop known before the login";

    LoginLogic *login = LoginLogic::to();
    ASSERT_NE(login, nullptr);
    fillLoginForm(*login);
    ASSERT_TRUE(runLoginAttempt(*login, clock, 30000));
    ASSERT_TRUE(until([&] { return !tv.framesOf("5").isEmpty(); }));
    const Json making = Json::parse(tv.framesOf("5").first().toStdString());
    // Comparing the dumped text pins the nesting as well as the values: "messages" is an object
    // whose "message" holds the array, not the array itself.
    EXPECT_EQ(making["data"]["messages"].dump(), R"({"message":["A07","A08"]})");
    const QList<CapturedRequest> asked = server.requestsTo(QStringLiteral("shop/busiConfig/v1/listMakingCallNumber"));
    ASSERT_FALSE(asked.isEmpty());
    // Both ids are the ones the scripted replies gave out. The comparison is on the exact text, so
    // an added field or a changed key order fails here too.
    EXPECT_EQ(Json::parse(asked.first().bodyText().toStdString()).dump(), R"({"shopId":"1001","merchId":"m-1"})");
    // The controller lives on after this case. A screen left in its list would make the list
    // non-empty for a later case, which would then skip reading its own cache.
    QCoro::waitFor(logic->deleteCurrentDevice(logic->deviceList().first()));
}

} // namespace large_screen_start_flow_test
