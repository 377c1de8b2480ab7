#include "module/login/login_logic.h"

#include "fake_clock.h"
#include "fake_login_services.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/local_repository.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"
#include "utils/package_info_utils.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {
const QUrl loginPage(QStringLiteral("qrc:/Cashier/module/login/LoginPage.qml"));

struct LoginPageViewTest : ::testing::Test {
    TempHome home;
    FakeClock clock;
    RecordingToastPresenter toasts;
    FakeLoginServices services;

    void SetUp() override
    {
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        LoginServices::setDefault(&services);
    }
    void TearDown() override { LoginServices::setDefault(nullptr); }

    std::unique_ptr<QmlHarness> load(LoginLogic &logic, QSize size = {1920, 1080})
    {
        auto harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize(size);
        harness->setInitialProperties({{QStringLiteral("logic"), QVariant::fromValue(static_cast<QObject *>(&logic))}});
        EXPECT_TRUE(harness->load(loginPage)) << harness->lastErrors().join('\n').toStdString();
        return harness;
    }
    static QString textOf(QmlHarness &h, const char *name)
    {
        QQuickItem *item = h.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }
};

TEST_F(LoginPageViewTest, FirstLoginShowsTheFormWithTheStoreNumberInZhAndEn)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        // A device whose interface language was chosen on this page, with a fixed version line.
        QCoro::waitFor(localRepository().saveLanguageCode(QString::fromLatin1(language)));
        QCoro::waitFor(localRepository().saveCountryCode(QString::fromLatin1(country)));
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("45");
        MessagesController::instance().applyLocale(language, country);
        LoginLogic logic(&services);
        auto harness = load(logic);
        ASSERT_NE(harness->rootObject(), nullptr);
        EXPECT_EQ(textOf(*harness, "versionLine"), "v3.2.1.45");
        EXPECT_EQ(harness->find("languageMenu")->property("displayText").toString(), QString::fromLatin1(language) == QLatin1String("zh") ? QStringLiteral("简体中文") : QStringLiteral("English（英语）"));
        EXPECT_TRUE(harness->find("shopIdField")->isVisible());
        EXPECT_FALSE(harness->find("shopBar")->isVisible());
        EXPECT_TRUE(harness->find("passwordField")->isVisible());
        EXPECT_FALSE(harness->find("codeField")->isVisible());
        EXPECT_EQ(textOf(*harness, "loginButton"), Messages::text("logIn"));
        EXPECT_NE(Messages::text("logIn"), "logIn");
        harness->waitFor([] { return false; }, 100); // let the window render
        const QString name = QStringLiteral("login_page_%1_%2.png").arg(language, country);
        const QImage shot = harness->grab();
        EXPECT_EQ(shot.size(), QSize(1920, 1080));
        EXPECT_TRUE(Screenshot::compare(shot, QStringLiteral("module/login/") + name, 0.005));
    }
}

TEST_F(LoginPageViewTest, ModeTabsAndTheSmsButtonFollowTheController)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic, {1080, 608});
    ASSERT_TRUE(harness->click("smsTab"));
    harness->processEvents();
    EXPECT_FALSE(logic.state()->isAccountLogin);
    EXPECT_TRUE(harness->find("codeField")->isVisible());
    EXPECT_FALSE(harness->find("passwordField")->isVisible());
    EXPECT_EQ(textOf(*harness, "smsCodeButton"), Messages::text("getCode"));
    logic.state()->setUserNameText("13800138000");
    QCoro::waitFor(logic.sendSmsCodeTask());
    clock.advance(1000);
    harness->processEvents();
    EXPECT_EQ(textOf(*harness, "smsCodeButton"), "59s");
}

TEST_F(LoginPageViewTest, BoundDeviceWithARememberedUserShowsTheCard)
{
    QCoro::waitFor(localRepository().saveFirstLogin(false));
    QCoro::waitFor(localRepository().saveShopId("1001"));
    QCoro::waitFor(localRepository().saveShopName("Test shop"));
    LoginRequestEntity user(QStringLiteral("1"));
    user.loginName = "alice";
    services.users = {user, user};
    services.users[1].loginName = "bob";
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic, {1080, 608});
    EXPECT_FALSE(harness->find("userLoginForm")->isVisible());
    EXPECT_TRUE(harness->find("loginRemember")->isVisible());
    EXPECT_EQ(textOf(*harness, "rememberedName"), "bob");
    EXPECT_FALSE(harness->find("rememberPasswordField")->isVisible());
    EXPECT_TRUE(harness->find("shopBar")->isVisible());
    EXPECT_EQ(textOf(*harness, "shopName"), "Test shop");
    EXPECT_EQ(textOf(*harness, "shopIdText"), "1001");
    ASSERT_TRUE(harness->click("switchLogin"));
    harness->processEvents();
    EXPECT_TRUE(harness->find("rememberList")->isVisible());
    EXPECT_EQ(harness->findAll("userTile").size(), 2);
    EXPECT_EQ(textOf(*harness, "userCount"), Messages::text("employeeAccountStatistics", {"2"}));
    ASSERT_TRUE(harness->click("addUserTile"));
    harness->processEvents();
    EXPECT_TRUE(harness->find("userLoginForm")->isVisible());
    EXPECT_FALSE(harness->find("shopIdField")->isVisible());
}

} // namespace

namespace {

TEST_F(LoginPageViewTest, OnScreenKeyboardTypesIntoTheFocusedFieldAndConfirmMovesOn)
{
    MessagesController::instance().applyLocale("zh", "CN");
    LoginLogic logic(&services);
    auto harness = load(logic);
    QQuickItem *keyboard = harness->find("loginKeyboard");
    ASSERT_NE(keyboard, nullptr);
    EXPECT_FALSE(keyboard->isVisible());
    auto inputOf = [&](const char *row) {
        QQuickItem *r = harness->find(QString::fromLatin1(row));
        return r ? r->property("input").value<QQuickItem *>() : nullptr;
    };
    QQuickItem *shopInput = inputOf("shopIdField");
    ASSERT_NE(shopInput, nullptr);
    ASSERT_TRUE(harness->click(shopInput));
    harness->processEvents();
    ASSERT_TRUE(keyboard->isVisible());
    for (const char *key : {"1", "0", "0", "1"})
        ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key))) << key;
    harness->processEvents();
    // The keyboard writes the state's text controller; the field shows it.
    EXPECT_EQ(logic.state()->shopIdText(), "1001");
    EXPECT_EQ(shopInput->property("text").toString(), "1001");
    // Its input passes no change handler: no clear button.
    EXPECT_FALSE(logic.state()->isShopIdShowClear);

    // Confirm: store number -> phone -> password -> a login.
    ASSERT_TRUE(harness->click("vkKey_confirm"));
    harness->processEvents();
    EXPECT_TRUE(inputOf("userNameField")->hasActiveFocus());
    for (const char *key : {"1", "3", "8", "0", "0", "1", "3", "8", "0", "0", "0"})
        ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key)));
    ASSERT_TRUE(harness->click("vkKey_confirm"));
    harness->processEvents();
    EXPECT_EQ(logic.state()->userNameText(), "13800138000");
    EXPECT_TRUE(inputOf("passwordField")->hasActiveFocus());
    for (const char *key : {"p", "w"})
        ASSERT_TRUE(harness->click(QStringLiteral("vkKey_") + QString::fromLatin1(key)));
    ASSERT_TRUE(harness->click("vkKey_confirm"));
    harness->processEvents();
    EXPECT_EQ(logic.state()->passwordText(), "pw");
    clock.advance(500);
    harness->processEvents();
    ASSERT_EQ(services.logins.size(), 1u);
    EXPECT_EQ(services.logins[0].request.loginName, "13800138000");

    // Collapse hides the keyboard; tapping the field shows it again.
    ASSERT_TRUE(harness->click(shopInput));
    harness->processEvents();
    ASSERT_TRUE(harness->click("vkKey_collapse"));
    harness->processEvents();
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_FALSE(shopInput->hasActiveFocus());
    ASSERT_TRUE(harness->click(shopInput));
    harness->processEvents();
    EXPECT_TRUE(keyboard->isVisible());
}

} // namespace
