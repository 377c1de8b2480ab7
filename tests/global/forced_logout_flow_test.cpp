// The notice of a login ended elsewhere, as a cashier meets it: a merchant server reply that says
// the account signed in on another device, through the program's own wiring and the real alert.

#include "dialog_stage_fixture.h"

#include "global/app_start.h"
#include "net/repository/device_api.h"
#include "net/repository/login_api.h"
#include "pub/entity/device/update_version_data.h"
#include "pub/manager/user_info_manager.h"

#include <gtest/gtest.h>

namespace {

class ForcedLogoutFlowTest : public DialogStageTest {
protected:
    void SetUp() override
    {
        DialogStageTest::SetUp();
        AppStart::installServices();
        LoginResponseEntity login;
        login.userId = QStringLiteral("staff-7");
        login.accessToken = QStringLiteral("token-1");
        UserInfoManager::instance().saveLoginInfo(login);
    }
};

// The server's "signed in elsewhere" ends the login with the notice that says so, and its button
// leads to the login page.
TEST_F(ForcedLogoutFlowTest, aLoginElsewhereEndsThisOneWithItsNotice)
{
    const std::pair<const char *, const char *> languages[] = {{"zh", "CN"}, {"en", "US"}, {"de", "DE"}, {"en", "ES"}};
    for (const auto &[language, country] : languages) {
        SCOPED_TRACE(language);
        load(language, country);
        // A page of the running program (the notice is not shown over the login page).
        AppNavigator::instance().push(QStringLiteral("/debugPage"));
        harness->processEvents();
        ASSERT_NE(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
        server.setReply(QStringLiteral("shop/busiConfig/v1/queryVersion"), FakeReply::envelope("JWT_KO", "elsewhere"));
        auto pending = DeviceApi::instance().versionUpdate(false);
        ASSERT_TRUE(shown("alertContent"));
        EXPECT_EQ(textOf("alertContent"), Messages::text("token_third_expired"));
        if (QLatin1String(language) == QLatin1String("zh")) {
            EXPECT_EQ(textOf("alertContent"), QStringLiteral("您的账号已在其他设备上登录，将被退出登录。"));
        }
        snapshotIn("global", "forced_logout_notice", language, country);
        tap("alertConfirm");
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/login"); }));
        ASSERT_TRUE(gone("alertContent"));
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
        QCoro::waitFor(std::move(pending));
    }
}

} // namespace
