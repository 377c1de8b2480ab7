/*
 * Drives LoginLogic through form entry, login, message codes, remembered users and unbinding, with
 * the services faked and the clock moved by hand. A typical test prepares the settings store and
 * the fake, builds a LoginLogic, sets texts on its state, runs a coroutine to its end with
 * QCoro::waitFor, then reads the recorded steps, the toasts, the current route and the stored
 * values. The stored shop, the first-login flag and the remembered users have to be set before the
 * LoginLogic is built, since its state shows them straight after construction. Waits and
 * countdowns move on through clock.advance.
 */
#include "module/login/login_logic.h"

#include "fake_clock.h"
#include "feature_stage.h"
#include "fake_login_services.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "message_text.h"

#include <gtest/gtest.h>
#include <QCoro/QCoroTask>
#include <QCoreApplication>

namespace {

using test_text::t;

// GoogleTest builds a new fixture for each test, so steps and scripted answers start empty.
// Members are destroyed in reverse order, so home outlives the clock, the toasts and the services.
struct LoginLogicTest : ::testing::Test {
    TempHome home;
    FakeClock clock;
    RecordingToastPresenter toasts;
    FakeLoginServices services;

    void SetUp() override
    {
        // Replaced first, so that the set-up steps below already run on the fake clock.
        AppClock::setSource(&clock);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // the settings store.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The login page's route and controller, as the feature's wiring adds them at start.
        FeatureStage::install("login");
        // Tests that reach the controller through the route or LoginLogic::to() pass no services
        // in, so the fake has to be the default as well.
        LoginServices::setDefault(&services);
        // A detail without a business model lets a login run through to /home; left at
        // std::nullopt, it would end with a toast.
        services.orderDetail = FakeLoginServices::detail(std::nullopt);
    }
    void TearDown() override
    {
        // Both global pointers refer to members of this fixture and must be cleared before it is
        // destroyed.
        LoginServices::setDefault(nullptr);
        AppClock::setSource(nullptr);
    }
    // Puts the store in the state a first login leaves behind. Call it before building the
    // LoginLogic that should see a bound device.
    void bindShop(const QString &shopId = QStringLiteral("1001"))
    {
        QCoro::waitFor(localRepository().saveFirstLogin(false));
        QCoro::waitFor(localRepository().saveShopId(shopId));
    }
    static LoginRequestEntity remembered(const QString &name, const QString &type = QStringLiteral("1"))
    {
        LoginRequestEntity r(type);
        r.loginName = name;
        r.shopId = "1001";
        // A readable marker instead of real ciphertext, so a test can tell the stored password
        // from a newly typed one.
        r.loginPwd = "ENC(" + name + ")";
        r.encryptedCode = "ENCCODE";
        return r;
    }
    // Runs the events already queued, for work that a plain call or a timer started and nobody
    // awaits.
    void settle() { QCoreApplication::processEvents(); }
    // The remembered user types a password and logs in: one more login, a new one, with the
    // typed password and the user's name and shop.
    void expectTypedLogin(LoginLogic &logic, const QString &typed, const QString &name, const QString &password)
    {
        // Counted first so the helper also works after earlier logins; the size check below then
        // guards back() against an empty vector.
        const size_t before = services.logins.size();
        logic.state()->setRememberPasswordText(typed);
        QCoro::waitFor(logic.loginNow());
        ASSERT_EQ(services.logins.size(), before + 1);
        const auto &login = services.logins.back();
        EXPECT_TRUE(login.newLogin);
        EXPECT_EQ(login.request.loginName, name);
        EXPECT_EQ(login.request.shopId, "1001");
        EXPECT_EQ(login.request.loginPwd, password);
    }
};

// The presses come at 0, 200 and 400 ms, and each one restarts a 500 ms wait. At 899 ms nothing
// has been sent; at 900 ms the single login starts.
TEST_F(LoginLogicTest, ThreePressesWithinHalfASecondMakeOneAttempt)
{
    LoginLogic logic(&services);
    logic.state()->shopIdText();
    logic.state()->setShopIdText("1001");
    logic.state()->setUserNameText("13800138000");
    logic.state()->setPasswordText("secret");
    logic.login();
    clock.advance(200);
    logic.login();
    clock.advance(200);
    logic.login();
    clock.advance(499);
    EXPECT_TRUE(services.logins.empty());
    clock.advance(1);
    settle();
    ASSERT_EQ(services.logins.size(), 1u);
    // Two more seconds show that the first two presses left no timer behind.
    clock.advance(2000);
    EXPECT_EQ(services.logins.size(), 1u);
}

TEST_F(LoginLogicTest, FormChecksInOrder)
{
    struct Case {
        const char *shopId, *phone, *password, *code;
        // Chooses between the two modes: true checks the password, false checks the code, so the
        // other text may stay empty.
        bool account;
        const char *dial;
        qint64 length;
        QString toast; // empty: sent
    };
    // The first four rows each lack one required text. Ten digits are refused for dial code 86,
    // which wants 11, and for 852, which wants 8. For 81 the length is not enforced: the last row
    // passes with eleven digits and a leading space although the country says 10.
    const Case cases[] = {
        {"", "13800138000", "pw", "", true, "86", 11, t("shopId_not_empty")},
        {"1", "", "pw", "", true, "86", 11, t("account_not_empty")},
        {"1", "13800138000", "", "", true, "86", 11, t("password_not_empty")},
        {"1", "13800138000", "pw", "", false, "86", 11, t("smscode_not_empty")},
        {"1", "1380013800", "pw", "", true, "86", 11, Messages::text("inputMaxPhoneNumToast", {"11"})},
        {"1", "1380013800", "", "1234", false, "852", 8, Messages::text("inputMaxPhoneNumToast", {"8"})},
        {"1", "1380013800", "pw", "", true, "81", 10, QString()},
        {"1", " 13800138000", "pw", "", true, "81", 10, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " " + c.dial);
        // The rows share one fixture, so what the row before recorded has to go. The settings
        // store is not reset: the seventh row logs in and binds the device, so the eighth starts
        // as a bound one.
        services.logins.clear();
        toasts.toasts.clear();
        LoginLogic logic(&services);
        auto *s = logic.state();
        s->setShopIdText(c.shopId);
        s->setUserNameText(c.phone);
        s->setPasswordText(c.password);
        s->setCodeText(c.code);
        // Set directly because the tab handlers would empty the password or the code on the way.
        s->isAccountLogin = c.account;
        CountryVoList country;
        country.countryDialCode = QString::fromLatin1(c.dial);
        country.phoneNumLength = c.length;
        logic.areaCodeChange(country);
        QCoro::waitFor(logic.loginNow());
        if (c.toast.isEmpty()) {
            EXPECT_EQ(services.logins.size(), 1u);
        } else {
            EXPECT_TRUE(services.logins.empty());
            ASSERT_EQ(toasts.messages(), QStringList{c.toast});
            // The refusal comes with no dialog left open.
            EXPECT_EQ(services.openLoading, 0);
        }
    }
}

TEST_F(LoginLogicTest, NewLoginRequestFromTheForm)
{
    {
        // The surrounding block ends this controller's life before the second one reads the store.
        // Shop id and password are typed with spaces around them and must arrive trimmed, " 1001 "
        // as "1001".
        LoginLogic logic(&services);
        auto *s = logic.state();
        s->setShopIdText(" 1001 ");
        s->setUserNameText("13800138000");
        s->setPasswordText(" secret ");
        QCoro::waitFor(logic.loginNow());
        ASSERT_EQ(services.logins.size(), 1u);
        const auto &r = services.logins[0];
        EXPECT_TRUE(r.newLogin);
        EXPECT_EQ(r.request.loginType, "1");
        EXPECT_EQ(r.request.shopId, "1001");
        EXPECT_EQ(r.request.loginName, "13800138000");
        EXPECT_EQ(r.request.loginPwd, "secret");
        // Left unset for a password login; the code login further down fills it.
        EXPECT_FALSE(r.request.encryptedCode);
        EXPECT_EQ(r.request.countryDialCode, "86");
        EXPECT_EQ(r.request.platCode, "CASHIER");
        EXPECT_EQ(r.request.appId, "QKCSH");
        EXPECT_EQ(services.loadingTexts.value(0), t("loggingIn"));
    }
    // After the first login the device is bound: the request carries the stored shop id.
    EXPECT_FALSE(localRepository().readFirstLogin());
    EXPECT_EQ(localRepository().readShopId(), "1001");
    services.logins.clear();
    LoginLogic logic(&services);
    auto *s = logic.state();
    EXPECT_FALSE(s->firstLogin);
    s->isAccountLogin = false;
    // No store number is typed this time, so the 1001 checked below can come from the store alone.
    s->setUserNameText("13800138000");
    s->setCodeText("123456");
    QCoro::waitFor(logic.loginNow());
    ASSERT_EQ(services.logins.size(), 1u);
    const auto &r = services.logins[0].request;
    EXPECT_EQ(r.loginType, "2");
    EXPECT_EQ(r.shopId, "1001");
    EXPECT_EQ(r.loginPwd, "123456");
    // A code login carries the typed code twice, here and in loginPwd.
    EXPECT_EQ(r.encryptedCode, "123456");
}

TEST_F(LoginLogicTest, SetUpStepsInOrderThenTheHomeRouteByBusinessMode)
{
    // A missing model behaves like "1", in the route as well as in the stored shop type.
    const std::pair<std::optional<QString>, const char *> modes[] = {
        {std::nullopt, "/home"}, {QStringLiteral("1"), "/home"}, {QStringLiteral("2"), "/table"},
        {QStringLiteral("3"), "/table"}};
    for (const auto &[model, route] : modes) {
        SCOPED_TRACE(route);
        services.steps.clear();
        services.orderDetail = FakeLoginServices::detail(model);
        // Resets the navigation for each round, so the depth of 1 afterwards shows that the login
        // page was replaced and not covered by the next one.
        AppNavigator::instance().replaceAll(QStringLiteral("/login"));
        LoginLogic logic(&services);
        logic.state()->setShopIdText("1001");
        logic.state()->setUserNameText("13800138000");
        logic.state()->setPasswordText("pw");
        QCoro::waitFor(logic.loginNow());
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QString::fromLatin1(route));
        EXPECT_EQ(AppNavigator::instance().depth(), 1);
        // The whole order matters here. closeLoading comes before checkUpdate, so no loading
        // dialog stays up while a version check is pending. The steps from synData on belong to
        // the continuation, which the fake runs at once. Only the first round is a first login,
        // yet the bound rounds must give the same list.
        const QStringList expected{"showLoading", "login(new)", "clearStaffPermissionMenu", "deleteOldLogs",
                                   "shopOrderDetail", "setServiceAndMust", "keepShopOrderDetail",
                                   "fetchMemberConfig", "changeOrderWayHint", "closeLoading", "checkUpdate",
                                   "synData", "startDeviceRegistration", "setUsageReportUser",
                                   "queryCallNumberConfig", "fetchMakingNumber", "startConnectionMonitor",
                                   "fetchUnReadNoticeList"};
        EXPECT_EQ(services.steps, expected);
        EXPECT_EQ(services.openLoading, 0);
        // The shift check runs on a timer: it is missing from the list above and comes last once
        // the clock has moved 1500 ms.
        clock.advance(1500);
        EXPECT_EQ(services.steps.last(), "isOpenShift");
        EXPECT_EQ(localRepository().readShopName(), "Test shop");
        EXPECT_EQ(localRepository().readShopType(), model.value_or("1"));
    }
}

// In both rows the server accepts the login and the flow stops afterwards, once for a missing shop
// detail and once for business model "4", which has no route.
TEST_F(LoginLogicTest, EarlyEndsCloseTheLoadingDialogAndStay)
{
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    struct Case {
        std::optional<ShopOrderDetail> detail;
        QString toast;
    };
    const Case cases[] = {{std::nullopt, t("tips_get_shop_detail_fail")},
                          {FakeLoginServices::detail(QStringLiteral("4")), t("update_version_tips")}};
    for (const Case &c : cases) {
        toasts.toasts.clear();
        services.orderDetail = c.detail;
        LoginLogic logic(&services);
        logic.state()->setShopIdText("1001");
        logic.state()->setUserNameText("13800138000");
        logic.state()->setPasswordText("pw");
        QCoro::waitFor(logic.loginNow());
        EXPECT_EQ(services.openLoading, 0);
        ASSERT_EQ(toasts.messages(), QStringList{c.toast});
        EXPECT_TRUE(toasts.toasts[0].center);
        EXPECT_EQ(AppNavigator::instance().currentRoute(), "/login");
    }
    // The model is stored even though the login was turned away because of it, so the write comes
    // before that check.
    EXPECT_EQ(localRepository().readShopType(), "4");
    // The refused server login leaves the typed store number stored by the repository, but the
    // page still asks for it.
    services.loginAnswers.push_back(std::nullopt);
    // Set back by hand before the next controller is built, whatever the rounds above have stored.
    QCoro::waitFor(localRepository().saveFirstLogin(true));
    LoginLogic logic(&services);
    logic.state()->setShopIdText("1001");
    logic.state()->setUserNameText("13800138000");
    logic.state()->setPasswordText("pw");
    QCoro::waitFor(logic.loginNow());
    EXPECT_TRUE(logic.state()->firstLogin);
    EXPECT_EQ(services.openLoading, 0);
}

// The login is accepted, but the typed 1001 does not stand in for the missing id: "-1" is stored.
TEST_F(LoginLogicTest, AnswerWithoutShopIdStoresMinusOne)
{
    services.loginAnswers.push_back(FakeLoginServices::answer(std::nullopt));
    LoginLogic logic(&services);
    logic.state()->setShopIdText("1001");
    logic.state()->setUserNameText("13800138000");
    logic.state()->setPasswordText("pw");
    QCoro::waitFor(logic.loginNow());
    EXPECT_EQ(localRepository().readShopId(), "-1");
}

TEST_F(LoginLogicTest, RefusedRememberedLoginAsksForThePassword)
{
    bindShop();
    services.users = {remembered("alice")};
    LoginLogic logic(&services);
    auto *s = logic.state();
    // A bound device with a remembered password user shows that user instead of the form, and no
    // password field as long as the stored password has not been refused.
    ASSERT_FALSE(s->showsLoginForm());
    EXPECT_FALSE(s->showRememberTxPsw);
    EXPECT_EQ(s->userInfoName(), "alice");

    services.loginAnswers.push_back(std::nullopt);
    QCoro::waitFor(logic.loginNow());
    ASSERT_EQ(services.logins.size(), 1u);
    // The stored credentials go out as a repeated login, with the dial code of the current
    // selection added.
    EXPECT_FALSE(services.logins[0].newLogin);
    EXPECT_EQ(services.logins[0].request.loginPwd, "ENC(alice)"); // sent as stored, not encrypted again
    EXPECT_EQ(services.logins[0].request.countryDialCode, "86");
    // The refusal opens the password field, and from then on loginNow takes the typed text and
    // sends a new login.
    EXPECT_TRUE(s->showRememberTxPsw);
    EXPECT_EQ(services.openLoading, 0);

    // The next login encrypts the typed password with a new key.
    expectTypedLogin(logic, " newpw ", "alice", "newpw");
}

// Status "9" on a repeated login leads to two alerts, a notice and then a question. confirmAlerts
// is true by default, so the unbinding goes through and the page returns to its first-login state.
TEST_F(LoginLogicTest, DeregisteredShopOnARepeatedLoginOffersUnbinding)
{
    bindShop();
    QCoro::waitFor(localRepository().saveShopName("Old shop"));
    services.users = {remembered("alice")};
    services.loginAnswers.push_back(FakeLoginServices::answer(QStringLiteral("1001"), QStringLiteral("9")));
    LoginLogic logic(&services);
    QCoro::waitFor(logic.loginNow());
    ASSERT_EQ(services.alerts.size(), 2);
    EXPECT_EQ(services.alerts[0], t("logout_dialog_toast") + " / " + t("unbindStore"));
    EXPECT_EQ(services.alerts[1], t("unbindStorePrompt"));
    EXPECT_TRUE(logic.state()->firstLogin);
    EXPECT_FALSE(logic.state()->userInfo);
    EXPECT_TRUE(logic.state()->showsLoginForm());
    EXPECT_TRUE(services.users.isEmpty());
    EXPECT_TRUE(services.steps.contains("clearMemberConfig"));
    EXPECT_TRUE(services.steps.contains("cleanShopData"));
    // Readable here because the fake's cleanShopData clears the real settings store and does not
    // merely record the step.
    EXPECT_EQ(localRepository().readShopId(), "");
    EXPECT_TRUE(localRepository().readFirstLogin());
    EXPECT_EQ(services.openLoading, 0);
    EXPECT_EQ(toasts.messages().last(), t("unbindSuccessfully"));
    // The login ends with the unbinding; the shop detail is never asked for.
    EXPECT_FALSE(services.steps.contains("shopOrderDetail"));
}

// A new login has nothing to unbind, so both statuses give a single notice. firstLogin stays true,
// which keeps the second round a new login too.
TEST_F(LoginLogicTest, ProhibitedAndDeregisteredOnANewLogin)
{
    for (const char *status : {"2", "9"}) {
        services.alerts.clear();
        services.loginAnswers.push_back(FakeLoginServices::answer(QStringLiteral("1001"), QString::fromLatin1(status)));
        LoginLogic logic(&services);
        logic.state()->setShopIdText("1001");
        logic.state()->setUserNameText("13800138000");
        logic.state()->setPasswordText("pw");
        QCoro::waitFor(logic.loginNow());
        // Status "2" selects the prohibited text, "9" the deregistered one.
        const QString expected = t(*status == '2' ? "prohibit_dialog_toast" : "first_logout_dialog_toast") + " / " +
                                 t("dialog_iKnow");
        EXPECT_EQ(services.alerts, QStringList{expected});
        EXPECT_TRUE(logic.state()->firstLogin);
    }
}

// The stored flag has three states: absent does nothing, false pushes the order way once and
// becomes true, and true does nothing again.
TEST_F(LoginLogicTest, OrderWayIsPushedOnceWhenPlateNoIsFalse)
{
    LoginLogic logic(&services);
    services.orderWay = "2";
    logic.sysCashierOrderWay(); // absent: nothing
    EXPECT_TRUE(services.orderConfigs.empty());
    QCoro::waitFor(SpManager::putBool(SpKeys::plateNo, false));
    logic.sysCashierOrderWay();
    ASSERT_EQ(services.orderConfigs.size(), 1u);
    EXPECT_EQ(services.orderConfigs[0].dump(), R"({"cashierOrderWay":"4"})");
    EXPECT_EQ(services.orderWay, "4");
    // The flag is written without being awaited by the caller, so the queued events run before it
    // is read back.
    settle();
    EXPECT_EQ(localRepository().readPlateNo(), true);
    // Moved away from "4" again, so that a second push would have something to change.
    services.orderWay = "2";
    logic.sysCashierOrderWay();
    EXPECT_EQ(services.orderConfigs.size(), 1u);
}

TEST_F(LoginLogicTest, SmsCodeCountsDownThenOffersTheCodeAgain)
{
    LoginLogic logic(&services);
    auto *s = logic.state();
    s->setUserNameText("13800138000");
    QCoro::waitFor(logic.sendSmsCodeTask());
    ASSERT_EQ(services.smsCalls.size(), 1u);
    EXPECT_EQ(services.smsCalls[0], std::pair(QString("86"), QString("13800138000")));
    EXPECT_EQ(toasts.messages(), QStringList{t("SMSVerificationCodeToast")});
    EXPECT_FALSE(s->isEnable);
    QStringList labels;
    // The label is read after each tick: 1 tick gives "59s", 59 ticks give "1s" (index 58) and 60
    // ticks give "0s". The button is still disabled then; the 61st tick enables it and puts the
    // count back to 60.
    for (int i = 0; i < 60; ++i) {
        clock.advance(1000);
        labels << s->autoCodeText;
    }
    EXPECT_EQ(labels.first(), "59s");
    EXPECT_EQ(labels.at(58), "1s");
    EXPECT_EQ(labels.last(), "0s");
    EXPECT_FALSE(s->isEnable);
    // A tap while counting is ignored.
    QCoro::waitFor(logic.sendSmsCodeTask());
    EXPECT_EQ(services.smsCalls.size(), 1u);
    clock.advance(1000);
    EXPECT_TRUE(s->isEnable);
    EXPECT_EQ(s->timeCount, 60);
    // The countdown must stop its own timer at the end, or it would go on ticking behind an
    // enabled button.
    EXPECT_EQ(clock.activeTimers(), 0);
    QCoro::waitFor(logic.sendSmsCodeTask());
    EXPECT_EQ(services.smsCalls.size(), 2u);
    // The second send has started a new countdown, so closing has a running timer to stop.
    logic.onClose();
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(LoginLogicTest, SmsCodeRefusedOrFailed)
{
    LoginLogic logic(&services);
    auto *s = logic.state();
    CountryVoList hk;
    hk.countryDialCode = "852";
    hk.phoneNumLength = 8;
    logic.areaCodeChange(hk);
    // Ten digits against the 8 of this country: refused on the page, before the service is called.
    s->setUserNameText("1234567890");
    QCoro::waitFor(logic.sendSmsCodeTask());
    EXPECT_TRUE(services.smsCalls.empty());
    ASSERT_EQ(toasts.messages(), QStringList{Messages::text("inputMaxPhoneNumToast", {"8"})});
    EXPECT_TRUE(toasts.toasts[0].center);

    s->setUserNameText("12345678");
    // Now the service itself says no. The button stays enabled and no countdown starts, so the
    // user can try again at once.
    services.smsResult = false;
    QCoro::waitFor(logic.sendSmsCodeTask());
    EXPECT_EQ(services.smsCalls.size(), 1u);
    EXPECT_EQ(services.smsCalls[0].first, "852");
    EXPECT_TRUE(s->isEnable);
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(LoginLogicTest, FormFiltersAndSwitches)
{
    LoginLogic logic(&services);
    auto *s = logic.state();
    // Setting the text does not run the change handler, so the test calls it as the field would.
    // Under dial code 86 the twelve digits are cut to eleven; under 81, further down, all twelve
    // stay.
    s->setUserNameText("138001380001");
    logic.onUserNameChange(s->userNameText());
    EXPECT_EQ(s->userNameText(), "13800138000");
    EXPECT_TRUE(s->isUserNameShowClear);
    CountryVoList jp;
    jp.countryDialCode = "81";
    jp.phoneNumLength = 10;
    logic.areaCodeChange(jp);
    EXPECT_FALSE(s->isUserNameShowClear); // another dial code hides the clear button
    EXPECT_EQ(s->selectedDialCode(), "81");
    s->setUserNameText("138001380001");
    logic.onUserNameChange(s->userNameText());
    EXPECT_EQ(s->userNameText(), "138001380001");
    logic.clearUserName();
    EXPECT_EQ(s->userNameText(), "");
    EXPECT_FALSE(s->isUserNameShowClear);

    s->setPasswordText("pw");
    logic.tapAccountTab(); // already in account mode
    EXPECT_TRUE(s->isAccountLogin);
    // Each switch empties the field of the mode being left: the password here, the code on the way
    // back.
    logic.tapSmsTab();
    EXPECT_FALSE(s->isAccountLogin);
    EXPECT_EQ(s->passwordText(), "");
    s->setCodeText("1234");
    logic.tapAccountTab();
    EXPECT_TRUE(s->isAccountLogin);
    EXPECT_EQ(s->codeText(), "");
    logic.showPsw();
    EXPECT_TRUE(s->isShowPwd);
    EXPECT_TRUE(LoginLogic::isDigits("0123"));
    EXPECT_FALSE(LoginLogic::isDigits("12a"));
}

TEST_F(LoginLogicTest, ModeSwitchGoesBackToTheTextsOfTheLastBuild)
{
    LoginLogic logic(&services);
    auto *s = logic.state();
    ASSERT_TRUE(s->firstLogin);
    // No form on screen: the switch keeps the texts (the tab empties only its own field).
    s->setShopIdText("1001");
    s->setUserNameText("138");
    logic.tapSmsTab();
    logic.tapAccountTab();
    EXPECT_EQ(s->shopIdText(), "1001");
    EXPECT_EQ(s->userNameText(), "138");

    // The form is built; more is typed without a rebuild (as the on-screen keyboard does).
    s->setPasswordText("pw");
    // Takes a snapshot of the texts: store number 1001, user name 138, password pw. Whatever is
    // typed after it is dropped by the next mode switch.
    s->formBuilt();
    s->setShopIdText("1001999");
    s->setUserNameText("13800");
    s->setPasswordText("pwxyz");
    // The setters alone do not run the change handlers, so the clear button is still hidden
    // although the field has text.
    EXPECT_FALSE(s->isShopIdShowClear);
    logic.tapSmsTab();
    EXPECT_FALSE(s->isAccountLogin);
    EXPECT_EQ(s->shopIdText(), "1001");
    EXPECT_EQ(s->userNameText(), "138");
    // The password was in the snapshot as well, but the tab empties the field of the mode it
    // leaves, so "pw" does not come back.
    EXPECT_EQ(s->passwordText(), "");
    // The change handlers ran with the restored texts.
    EXPECT_TRUE(s->isShopIdShowClear);
    EXPECT_TRUE(s->isUserNameShowClear);
    EXPECT_FALSE(s->hasPassword);
    // The switch rebuilt the form in the new mode with the restored texts.
    ASSERT_TRUE(s->builtFormTexts().has_value());
    EXPECT_EQ(s->builtFormTexts()->userName, "138");
    // A snapshot holds the fields of the mode it was built in: no password at all here, while the
    // code is present and empty.
    EXPECT_FALSE(s->builtFormTexts()->password.has_value());
    EXPECT_EQ(s->builtFormTexts()->code, std::optional<QString>(QString()));

    // A rebuild in between (a flag of the controller flips) keeps what was typed up to it.
    s->setCodeText("12");
    s->setUserNameText("139");
    // Flipping the flag rebuilds the form and so takes a new snapshot, with user name 139 and code
    // 12. The longer 13900 typed below falls back to 139.
    logic.showPsw();
    s->setUserNameText("13900");
    s->setCodeText("1234");
    logic.tapAccountTab();
    EXPECT_TRUE(s->isAccountLogin);
    EXPECT_EQ(s->userNameText(), "139");
    EXPECT_EQ(s->codeText(), "");
    EXPECT_EQ(s->shopIdText(), "1001");

    // A restored phone number too long for dial code 86 is cut by its change handler.
    s->setUserNameText("138001380001");
    // The snapshot keeps all twelve digits, because no change handler has run yet; restoring them
    // runs it and leaves eleven.
    s->formBuilt();
    s->setUserNameText("1");
    logic.tapSmsTab();
    EXPECT_EQ(s->userNameText(), "13800138000");

    // Once the form has left the screen nothing is reset.
    s->formLeft();
    s->setUserNameText("555");
    logic.tapAccountTab();
    EXPECT_EQ(s->userNameText(), "555");
    // The switch did not take a new snapshot either, since no form is on screen to be rebuilt.
    EXPECT_FALSE(s->builtFormTexts().has_value());
}

TEST_F(LoginLogicTest, ModeSwitchOfABoundDeviceLeavesTheStoreNumberAlone)
{
    bindShop();
    LoginLogic logic(&services);
    auto *s = logic.state();
    ASSERT_FALSE(s->firstLogin);
    // A bound device's form has no store number field, so the snapshot has none and the switch
    // leaves "77" alone. The user name was empty at this point, which is why "138" is lost.
    s->formBuilt();
    EXPECT_FALSE(s->builtFormTexts()->shopId.has_value());
    s->setShopIdText("77");
    s->setUserNameText("138");
    logic.tapSmsTab();
    EXPECT_EQ(s->shopIdText(), "77");
    EXPECT_EQ(s->userNameText(), "");
}

TEST_F(LoginLogicTest, StoredCountryIsTheStartSelection)
{
    CountryVoList mo;
    mo.countryDialCode = "853";
    mo.phoneNumLength = 8;
    // Written before the controller is built, because the selection is read at the start and not
    // followed later in this test.
    QCoro::waitFor(SpManager::putObject(SpKeys::selectCountry, mo.toJson()));
    bindShop();
    services.users = {remembered("bob")};
    LoginLogic logic(&services);
    EXPECT_EQ(logic.state()->selectedDialCode(), "853");
    // The remembered user carries no dial code of its own here; it is filled in from the stored
    // selection.
    EXPECT_EQ(logic.state()->userInfo->countryDialCode, "853");
}

TEST_F(LoginLogicTest, RememberedUsersListPickAndDelete)
{
    bindShop();
    services.users = {remembered("a"), remembered("b"), remembered("c")};
    LoginLogic logic(&services);
    auto *s = logic.state();
    EXPECT_EQ(logic.userCount(), 3);
    // The last user in the list is the one selected at the start.
    EXPECT_EQ(s->userInfoName(), "c");
    logic.showUserListInfo();
    EXPECT_TRUE(s->showUserList);
    s->setRememberPasswordText("typed");
    logic.selectedUserListInfo(0);
    EXPECT_FALSE(s->showUserList);
    EXPECT_EQ(s->userInfoName(), "a");
    // The typed password belonged to the user shown before, so picking another one empties it.
    EXPECT_EQ(s->rememberPasswordText(), "");

    logic.showUserListInfo();
    logic.changeEditUserList();
    // In edit mode the same call deletes instead of picking. Removing "a" leaves b and c, keeps
    // the list open and makes the last one, c, current.
    logic.selectedUserListInfo(0);
    EXPECT_TRUE(s->showUserList);
    EXPECT_EQ(logic.userCount(), 2);
    EXPECT_EQ(s->userInfoName(), "c");
    EXPECT_TRUE(services.steps.contains("saveUserInfo"));
    // Index 1 goes before index 0, because a removal shifts the entries behind it. With the list
    // empty the login form returns.
    logic.selectedUserListInfo(1);
    logic.selectedUserListInfo(0);
    EXPECT_EQ(logic.userCount(), 0);
    EXPECT_FALSE(s->userInfo);
    EXPECT_TRUE(s->showsLoginForm());
    logic.selectedUserListInfo(5); // nothing there: logged, nothing changes
    logic.leaveUserListInfo();
    EXPECT_FALSE(s->showUserList);
    EXPECT_FALSE(s->editUserList);
}

// A user remembered with login type "2" gets the form even on a bound device, unlike the password
// users above.
TEST_F(LoginLogicTest, RememberedSmsUserShowsTheForm)
{
    bindShop();
    services.users = {remembered("sms", "2")};
    LoginLogic logic(&services);
    EXPECT_TRUE(logic.state()->showLoginForm);
    EXPECT_TRUE(logic.state()->showRememberTxPsw);
}

TEST_F(LoginLogicTest, UnbindingFromTheShopBarAfterARememberedUser)
{
    bindShop();
    services.users = {remembered("alice")};
    LoginLogic logic(&services);
    // A no to the question has to stop the unbinding before anything is cleared.
    services.confirmAlerts = false;
    QCoro::waitFor(logic.unbindStoreTask(false));
    EXPECT_FALSE(logic.state()->firstLogin);
    EXPECT_FALSE(services.steps.contains("cleanShopData")) << "a refused unbinding keeps the shop";
    EXPECT_EQ(localRepository().readShopId(), "1001");
    services.confirmAlerts = true;
    QCoro::waitFor(logic.unbindStoreTask(false));
    EXPECT_EQ(services.steps.count("cleanShopData"), 1);
    EXPECT_EQ(localRepository().readShopId(), "");
    EXPECT_TRUE(logic.state()->firstLogin);
    // The flag and the method differ: the flag is still false, yet the form is shown because the
    // device is no longer bound. Use the method to ask what is on screen.
    EXPECT_FALSE(logic.state()->showLoginForm);
    EXPECT_TRUE(logic.state()->showsLoginForm());
    // Unbinding from here leaves the member configuration alone, unlike the unbinding offered
    // after a repeated login.
    EXPECT_FALSE(services.steps.contains("clearMemberConfig"));
    // Only the store number is checked now; empty fields go to the server.
    logic.state()->setShopIdText("2002");
    QCoro::waitFor(logic.loginNow());
    ASSERT_EQ(services.logins.size(), 1u);
    EXPECT_EQ(services.logins[0].request.shopId, "2002");
    EXPECT_EQ(services.logins[0].request.loginName, "");
}

TEST_F(LoginLogicTest, LogoAddressAndLanguageMenu)
{
    bindShop();
    auto user = remembered("a");
    services.users = {user};
    {
        LoginLogic logic(&services);
        // A user without any logo address counts as having a bad one.
        EXPECT_TRUE(logic.isUserLogoUrlErr());
    }
    // An empty address and the text "null" are bad, and so is an otherwise well-formed address
    // with null in its path.
    for (const auto &[logo, bad] : {std::pair{"https://x/a.png", false}, {"", true}, {"null", true},
                                    {"https://x/null/a.png", true}}) {
        user.userLogo = QString::fromLatin1(logo);
        services.users = {user};
        // A new controller for each address, since the current user is taken from the list when it
        // is built.
        LoginLogic logic(&services);
        EXPECT_EQ(logic.isUserLogoUrlErr(), bad) << logo;
    }
    const QVariantList menu = LoginLogic::languageMenu();
    ASSERT_EQ(menu.size(), 17);
    EXPECT_EQ(menu[0].toMap()["displayText"], "简体中文");
    EXPECT_EQ(menu[12].toMap()["displayText"], "Français（法语）");
    EXPECT_EQ(menu[3].toMap()["languageCode"], "en");
    EXPECT_EQ(menu[3].toMap()["countryCode"], "ES");
    // French stands at index 12 of the menu and has the value "13". A pair that is not in the
    // menu, such as fr with CA, falls back to "1", and so does a store with no language saved.
    EXPECT_EQ(LoginLogic::getLanguageValue("fr", "FR"), "13");
    EXPECT_EQ(LoginLogic::getLanguageValue("fr", "CA"), "1");
    EXPECT_EQ(LoginLogic::storedLanguageValue(), "1");
    QCoro::waitFor(localRepository().saveLanguageCode("ug"));
    QCoro::waitFor(localRepository().saveCountryCode("CN"));
    EXPECT_EQ(LoginLogic::storedLanguageValue(), "17");
}

// The exit goes to the installed services. With none installed (the shell installs the program's
// at start), the seam says so and every step is refused: no login, no unbinding, the page stays.
TEST_F(LoginLogicTest, TheExitGoesToTheServicesAndWithoutAnyEveryStepIsRefused)
{
    bindShop();
    {
        LoginLogic logic(&services);
        logic.exitApp();
        EXPECT_EQ(services.steps, QStringList{"exitApp"});
    }
    // Cleared before the navigation below, so that the controller made for the route finds no
    // services.
    LoginServices::setDefault(nullptr);
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    LoginLogic *logic = LoginLogic::to();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(UnsetSeamLog::reported(QStringLiteral("LoginServices")));
    // Without services the list reads as empty, and the calls below return without effect instead
    // of failing.
    EXPECT_EQ(logic->userCount(), 0);
    logic->state()->setUserNameText("13800138000");
    logic->state()->setPasswordText("pw");
    QCoro::waitFor(logic->loginNow());
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/login");
    QCoro::waitFor(logic->unbindStoreTask(false));
    // The shop and the first-login flag survive, so a refused unbinding does not touch the
    // settings store.
    EXPECT_EQ(localRepository().readShopId(), "1001");
    EXPECT_FALSE(localRepository().readFirstLogin());
    EXPECT_FALSE(logic->state()->firstLogin);
    EXPECT_EQ(services.steps, QStringList{"exitApp"}) << "the fake set before is out of the way";
}

TEST_F(LoginLogicTest, ToFindsTheRouteControllerOrMakesOne)
{
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    // Entering the route has registered a controller, and to() must hand out that same one, or the
    // page and its callers would work on different states.
    LoginLogic *bound = qobject_cast<LoginLogic *>(ControllerRegistry::instance().find("LoginLogic"));
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(LoginLogic::to(), bound);
    // Leaving the page takes the controller out of the registry, so the earlier pointer is not
    // used after this; to() still returns one.
    AppNavigator::instance().replaceAll(QStringLiteral("/home"));
    EXPECT_FALSE(ControllerRegistry::instance().contains("LoginLogic"));
    EXPECT_NE(LoginLogic::to(), nullptr);
}

} // namespace

TEST_F(LoginLogicTest, ARememberedUserWhosePasswordWasNotKeptTypesIt)
{
    bindShop();
    // As a restart finds a remembered user: the settings file keeps no login ciphertext.
    LoginRequestEntity stored = remembered("dora");
    // Both texts are null, so there is nothing to send again and the first attempt has to be a new
    // login. The user is still shown by name, without the form.
    stored.loginPwd = QString();
    stored.encryptedCode = QString();
    services.users = {stored};
    LoginLogic logic(&services);
    auto *s = logic.state();
    ASSERT_FALSE(s->showsLoginForm());
    EXPECT_EQ(s->userInfoName(), "dora");
    EXPECT_TRUE(s->showRememberTxPsw) << "the password field is offered at once";

    // Succeeds at the first try, with no refused repeated login before it as alice's case needs.
    expectTypedLogin(logic, "pw", "dora", "pw");
}
