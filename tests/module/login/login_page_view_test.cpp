#include "module/login/login_logic.h"

#include "fake_clock.h"
#include "fake_login_services.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/local_repository.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QDir>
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
        MessagesController::instance().applyLocale(language, country);
        LoginLogic logic(&services);
        auto harness = load(logic);
        ASSERT_NE(harness->rootObject(), nullptr);
        EXPECT_TRUE(harness->find("shopIdField")->isVisible());
        EXPECT_FALSE(harness->find("shopBar")->isVisible());
        EXPECT_TRUE(harness->find("passwordField")->isVisible());
        EXPECT_FALSE(harness->find("codeField")->isVisible());
        EXPECT_EQ(textOf(*harness, "loginButton"), Messages::text("logIn"));
        EXPECT_NE(Messages::text("logIn"), "logIn");
        harness->waitFor([] { return false; }, 100); // let the window render
        const QString name = QStringLiteral("login_page_%1_%2.png").arg(language, country);
        const QImage shot = harness->grab(QDir::temp().filePath(name));
        EXPECT_EQ(shot.size(), QSize(1920, 1080));
        const QString keep = qEnvironmentVariable("CASHIER_KEEP_SCREENSHOTS");
        if (!keep.isEmpty())
            shot.save(QDir(keep).filePath(name));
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
