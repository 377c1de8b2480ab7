// The login road against the fake merchant server, through the program's own login services: the
// key request, the login with its RSA fields, the shop order detail and the home route of the
// business mode.
#include "global/app_service_hooks.h"
#include "module/login/login_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "login_form.h"
#include "net/net_test_fixture.h"
#include "net/local/local_repository.h"
#include "pub/manager/session_hooks.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "test_rsa_key_pair.h"
#include "utils/crypt_utils.h"
#include "utils/device_info_util.h"

#include <QCryptographicHash>


namespace {

using Json = nlohmann::ordered_json;

// Fixture in which the key, printer-list and login endpoints already answer with success before
// each test. The shop order detail has no reply from here: each test sets its own, because that
// reply decides which home route the login ends on.
struct LoginRoadTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    // The public half goes out in the key reply, so whatever the login encrypts with it can be
    // decrypted here and compared as plain text.
    const TestRsaKeyPair &key = TestRsaKeyPair::shared();
    const QString randomNum = QStringLiteral("R4nd0m");

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The program's wiring: the repository's login answers from the logged-in user manager, the
        // login services and the routes the login leads through.
        AppServiceHooks::install();
        // The broker is outside: the MQTT start that follows the device registration stays here.
        SessionSteps::program().mqttInitAndConnect = []() -> QCoro::Task<> { co_return; };
        // randomNum has to come back inside the encrypted login fields: the tests expect it
        // appended to the hash or the code, which ties a login body to this reply.
        Json keyReply = {{"publicKey", key.publicKeyBase64().toStdString()}, {"randomId", "id-1"},
                         {"randomNum", randomNum.toStdString()}};
        server.setReply("shop/userLogin/v1/genKeyAndRandom", FakeReply::envelope("00", "ok", keyReply));
        // The data-sync dialog's printer list: one USB printer, so it is not asked again.
        server.setReply("shop/busiConfig/v1/listPrintDevice",
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"deviceId", "p1"}, {"connectType", "2"}}})}}));
        // The token and shop id given here are what later checks look for: "tok-1" must turn up as
        // the accessToken header of the shop order detail request.
        server.setReply("shop/userLogin/v1/login",
                        FakeReply::envelope("00", "ok", {{"accessToken", "tok-1"}, {"shopId", "1001"},
                                                         {"userName", "13800138000"}, {"timeZone", "GMT+08:00"}}));
    }
    void TearDown() override
    {
        // The navigator and the default login services outlive a test, so both are put back here;
        // otherwise the next test would begin on this one's route and with its services. The base
        // fixture is torn down last, mirroring SetUp.
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        LoginServices::setDefault(nullptr);
        PipelineTest::TearDown();
    }
    // A null businessModel still sends "detail" with an empty configuration object, so the shop
    // has a profile but names no mode. That is a different case from a reply with no "detail" at
    // all.
    void shopDetail(const char *businessModel)
    {
        Json config = Json::object();
        if (businessModel)
            config["businessModel"] = businessModel;
        server.setReply("shop/shopManage/v1/shopOrderDetail",
                        FakeReply::envelope("00", "ok",
                                            {{"detail", {{"shopBusiConfigDto", config},
                                                         {"shopDetail", {{"shopName", "Noodle Bar"}, {"countryCode", "CHN"}}}}}}));
    }
    // Runs one attempt to its end (sockets need real event-loop time).
    void attempt(LoginLogic &logic) { ASSERT_TRUE(runLoginAttempt(logic, clock, 20000)); }
    // Returns the parsed body of the index-th request to the path, counted from the last
    // clearRequests(). With too few requests the result is a null JSON value rather than an access
    // past the end of the list.
    Json bodyOf(const QString &path, int index = 0)
    {
        const auto requests = server.requestsTo(path);
        if (index >= requests.size())
            return Json();
        return Json::parse(requests.at(index).body.toStdString());
    }
};

// Runs the same login twice: model "2" must end on /table, a configuration without a model on
// /home. The second pass finds the user stored by the first, so the order of the pairs matters to
// what the login page shows.
TEST_F(LoginRoadTest, AccountLoginOfADinnerShopReachesTheTables)
{
    for (const auto &[model, route] : {std::pair<const char *, const char *>{"2", "/table"}, {nullptr, "/home"}}) {
        SCOPED_TRACE(route);
        // Without this the second pass would count two key requests, and index 0 would still be
        // the body sent in the first pass.
        server.clearRequests();
        shopDetail(model);
        AppNavigator::instance().replaceAll(QStringLiteral("/login"));
        LoginLogic *logic = LoginLogic::to();
        ASSERT_NE(logic, nullptr);
        // After the first pass the page offers the remembered user; the form is one tap away.
        fillLoginForm(*logic);
        // A successful login leaves the page, which may destroy the controller. The QPointer turns
        // null in that case, so the check at the end of the pass never touches a dangling pointer.
        QPointer<LoginLogic> guard(logic);
        attempt(*logic);
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QString::fromLatin1(route));

        ASSERT_EQ(server.requestsTo("shop/userLogin/v1/genKeyAndRandom").size(), 1);
        EXPECT_EQ(server.requestsTo("shop/userLogin/v1/genKeyAndRandom")[0].bodyText(), R"({"platCode":"CASHIER"})");
        const Json login = bodyOf("shop/userLogin/v1/login");
        // ordered_json keeps the fields in the order they were parsed, so comparing this list
        // checks the order of the body as well as the set of names.
        std::vector<std::string> keys;
        for (const auto &item : login.items())
            keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"encryptedCode", "platCode", "loginPwd", "loginName", "loginType",
                                                  "shopId", "countryDialCode", "deviceSn"}));
        EXPECT_EQ(login["platCode"], "CASHIER");
        EXPECT_EQ(login["loginName"], "13800138000");
        EXPECT_EQ(login["loginType"], "1");
        EXPECT_EQ(login["shopId"], "1001");
        EXPECT_EQ(login["countryDialCode"], "86");
        EXPECT_EQ(login["deviceSn"], DeviceInfoUtil::instance().getDeviceId(QStringLiteral("1001")).toStdString());
        // The plain text of loginPwd is the SHA-256 of the password as 64 upper-case hex digits
        // followed by the 6 characters of randomNum, 70 bytes in all. For an account login
        // encryptedCode holds randomNum alone.
        const QByteArray hash = QCryptographicHash::hash("secret", QCryptographicHash::Sha256).toHex().toUpper();
        EXPECT_EQ(key.decryptBytes(QString::fromStdString(login["loginPwd"].get<std::string>())), hash + randomNum.toUtf8());
        EXPECT_EQ(key.decryptBytes(QString::fromStdString(login["encryptedCode"].get<std::string>())), randomNum.toUtf8());
        // Exactly this body, field by field.
        const Json expected = {{"encryptedCode", login["encryptedCode"]}, {"platCode", "CASHIER"},
                               {"loginPwd", login["loginPwd"]},           {"loginName", "13800138000"},
                               {"loginType", "1"},                        {"shopId", "1001"},
                               {"countryDialCode", "86"},                 {"deviceSn", login["deviceSn"]}};
        EXPECT_EQ(server.requestsTo("shop/userLogin/v1/login")[0].bodyText().toStdString(), expected.dump());
        EXPECT_EQ(bodyOf("shop/shopManage/v1/shopOrderDetail").dump(), R"({"shopId":"1001","group":""})");
        // The access token goes with the requests after the login.
        EXPECT_EQ(server.requestsTo("shop/shopManage/v1/shopOrderDetail")[0].header("accessToken"), "tok-1");

        EXPECT_FALSE(localRepository().readFirstLogin());
        EXPECT_EQ(localRepository().readShopName(), "Noodle Bar");
        // Work still queued by the route change gets a turn first. Afterwards either the
        // controller is destroyed or the registry no longer lists it; both count as having left
        // the login page.
        QCoreApplication::processEvents();
        EXPECT_TRUE(guard.isNull() || !ControllerRegistry::instance().contains("LoginLogic"));
    }
    // The remembered user is kept only in the settings file, with the encrypted texts.
    const auto stored = SpManager::getObjectList(QString::fromLatin1(SpKeys::userList));
    ASSERT_TRUE(stored);
    // Two logins of the same user leave one entry: the second replaces the first or is not added
    // again.
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_NE((*stored)[0]["loginPwd"], "secret");
    QFile file(SpManager::preferencesFilePath());
    // The mask picks out the read and write bits of group and others; a result of 0 means that
    // only the owner can read or write the file.
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
}

// A successful configuration reply that carries no "detail" is a shop with every default: a
// pay-first shop on the fast-food home screen, with nothing kept about its profile.
TEST_F(LoginRoadTest, AConfigurationReplyWithoutDetailLogsInAsAPayFirstShop)
{
    server.setReply("shop/shopManage/v1/shopOrderDetail", FakeReply::envelope("00", "ok"));
    ShopManager &shop = shopManager();
    // These three start on values other than the defaults, so the checks after the login prove
    // that they were reset ("0" to "1", "1" to "0", dinner to fastFood) and not merely left alone.
    shop.decimalPoint = QStringLiteral("0");
    shop._creditStatus = QStringLiteral("1");
    shop._shopBusinessModeType = ShopBusinessModeType::dinner;
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    LoginLogic *logic = LoginLogic::to();
    ASSERT_NE(logic, nullptr);
    auto *s = logic->state();
    s->setShopIdText("1001");
    if (!s->showsLoginForm())
        logic->isShowLoginForm();
    s->setUserNameText("13800138000");
    s->setPasswordText("secret");
    attempt(*logic);
    for (const char *key : {"tips_get_shop_detail_fail", "update_version_tips"})
        EXPECT_FALSE(toasts.messages().contains(Messages::text(QString::fromLatin1(key)))) << key;
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/home");
    EXPECT_EQ(localRepository().readShopType(), "1");
    EXPECT_EQ(localRepository().readClearTableType(), "2");
    EXPECT_EQ(shop.decimalPoint, "1");
    EXPECT_EQ(shop._creditStatus, "0");
    EXPECT_EQ(shop._shopBusinessModeType, ShopBusinessModeType::fastFood);
    EXPECT_FALSE(UserInfoManager::instance().shopDetail().has_value());
    EXPECT_FALSE(UserInfoManager::instance().shopBusiConfigDto().has_value());
    EXPECT_EQ(localRepository().readShopName(), "");
}

// The code travels in two forms: hashed in loginPwd and as typed in encryptedCode, each followed
// by randomNum.
TEST_F(LoginRoadTest, SmsLoginEncryptsTheCodeTwice)
{
    shopDetail("1");
    server.setReply("shop/smsEmail/v1/sendSmsCode", FakeReply::envelope("00", "ok"));
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    LoginLogic *logic = LoginLogic::to();
    auto *s = logic->state();
    s->setShopIdText("1001");
    logic->tapSmsTab();
    s->setUserNameText("13800138000");
    bool sent = false;
    // The lambda takes its pointers as parameters, not captures: parameters are copied into the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement, before the coroutine resumes.
    [](LoginLogic *l, bool *done) -> QCoro::Task<> {
        co_await l->sendSmsCodeTask();
        *done = true;
    }(logic, &sent);
    ASSERT_TRUE(until([&] { return sent; }));
    EXPECT_EQ(server.requestsTo("shop/smsEmail/v1/sendSmsCode")[0].bodyText(),
              R"({"mobile":"13800138000","busiType":"MC02","countryDialCode":"86"})");
    EXPECT_FALSE(s->isEnable);
    QStringList labels;
    for (int second = 1; second <= 60; ++second) {
        // Each step of the fake clock is one tick. Tick 1 shows "59s", tick 59 (index 58) "1s" and
        // tick 60 "0s".
        clock.advance(1000);
        labels << s->autoCodeText;
    }
    EXPECT_EQ(labels.first(), "59s");
    EXPECT_EQ(labels.at(58), "1s");
    EXPECT_EQ(labels.last(), "0s");
    EXPECT_FALSE(s->isEnable);
    // The button is still disabled while "0s" shows; it takes a 61st tick to enable it and set the
    // count back to 60.
    clock.advance(1000);
    EXPECT_TRUE(s->isEnable); // the button offers "getCode" again
    EXPECT_EQ(s->timeCount, 60);
    // A second request goes out again.
    sent = false;
    [](LoginLogic *l, bool *done) -> QCoro::Task<> {
        co_await l->sendSmsCodeTask();
        *done = true;
    }(logic, &sent);
    ASSERT_TRUE(until([&] { return sent; }));
    EXPECT_EQ(server.requestsTo("shop/smsEmail/v1/sendSmsCode").size(), 2);
    s->setCodeText("654321");
    attempt(*logic);
    const Json login = bodyOf("shop/userLogin/v1/login");
    EXPECT_EQ(login["loginType"], "2");
    const QByteArray hash = QCryptographicHash::hash("654321", QCryptographicHash::Sha256).toHex().toUpper();
    EXPECT_EQ(key.decryptBytes(QString::fromStdString(login["loginPwd"].get<std::string>())), hash + randomNum.toUtf8());
    // For this login the plain text is "654321R4nd0m", where an account login would have only
    // "R4nd0m".
    EXPECT_EQ(key.decryptBytes(QString::fromStdString(login["encryptedCode"].get<std::string>())), "654321" + randomNum.toUtf8());
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/home");
}

TEST_F(LoginRoadTest, RefusedRememberedLoginAsksForThePassword)
{
    LogCapture logs;
    // The stored "encrypted" fields are readable markers, so they can be recognised unchanged in
    // the request body and searched for in the log.
    LoginRequestEntity remembered(QStringLiteral("1"));
    remembered.loginName = "13800138000";
    remembered.shopId = "1001";
    remembered.loginPwd = "OLD-ENCRYPTED-PWD";
    remembered.encryptedCode = "OLD-ENCRYPTED-CODE";
    remembered.countryDialCode = "86";
    // The remembered user, the first-login flag and the shop id must be stored before the
    // LoginLogic below is constructed, since its state is expected to offer the remembered user
    // straight away.
    QCoro::waitFor(SpManager::putObjectList(QString::fromLatin1(SpKeys::userList), {remembered.toJson()}));
    QCoro::waitFor(localRepository().saveFirstLogin(false));
    QCoro::waitFor(localRepository().saveShopId("1001"));
    server.setReply("shop/userLogin/v1/login", FakeReply::envelope("E0001", "password expired"));

    LoginLogic logic;
    auto *s = logic.state();
    ASSERT_FALSE(s->showsLoginForm());
    ASSERT_FALSE(s->showRememberTxPsw);
    const QString routeBefore = AppNavigator::instance().currentRoute();
    attempt(logic);
    // A remembered login sends its stored texts as they are, so it asks for no key.
    EXPECT_TRUE(server.requestsTo("shop/userLogin/v1/genKeyAndRandom").isEmpty());
    const Json login = bodyOf("shop/userLogin/v1/login");
    EXPECT_EQ(login["loginPwd"], "OLD-ENCRYPTED-PWD");
    EXPECT_EQ(login["encryptedCode"], "OLD-ENCRYPTED-CODE");
    EXPECT_TRUE(s->showRememberTxPsw);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), routeBefore); // still on the login page

    // The typed password goes out under a new key.
    server.setReply("shop/userLogin/v1/login", FakeReply::envelope("00", "ok", {{"accessToken", "t"}, {"shopId", "1001"}}));
    // Only now is a shop configuration needed: the refused attempt ended before the login went
    // further.
    shopDetail("2");
    s->setRememberPasswordText("fresh");
    attempt(logic);
    // This one request belongs to the second attempt, as the first made none. The login bodies do
    // add up, hence index 1 below.
    EXPECT_EQ(server.requestsTo("shop/userLogin/v1/genKeyAndRandom").size(), 1);
    const Json second = bodyOf("shop/userLogin/v1/login", 1);
    const QByteArray hash = QCryptographicHash::hash("fresh", QCryptographicHash::Sha256).toHex().toUpper();
    EXPECT_EQ(key.decryptBytes(QString::fromStdString(second["loginPwd"].get<std::string>())), hash + randomNum.toUtf8());
    // Nothing of the remembered login reaches a log.
    for (const char *secret : {"OLD-ENCRYPTED-PWD", "OLD-ENCRYPTED-CODE", "fresh"})
        EXPECT_TRUE(logs.matching(QString::fromLatin1(secret)).isEmpty()) << secret;
    EXPECT_TRUE(logs.matching(QString::fromStdString(second["loginPwd"].get<std::string>())).isEmpty());
}

} // namespace
