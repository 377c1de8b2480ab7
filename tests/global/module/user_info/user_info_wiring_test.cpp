// The personal centre's services as the program wires them (AppStart::installServices), with only
// the merchant server, the machine and the clock faked: the machine's permission answers and the
// upload token of the shop.
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_device_identity_environment.h"
#include "fake_merchant_server.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "test_certificates.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "module/user_info/image_manager.h"
#include "module/user_info/permission/device_permission_platform.h"
#include "module/user_info/permission/permission_actions.h"
#include "net/apis.h"
#include "net/token_manager.h"
#include "pub/manager/add_device_manager.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr auto uploadTokenPath = "shop/cloudFile/v1/newCreateAliStsToken";

// Members are built before SetUp and destroyed after TearDown, in reverse order, so the server,
// the clock and the temporary home outlive both. A failed ASSERT in SetUp skips the test body, but
// TearDown still runs.
class UserInfoWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        TestCertificates::trustTestCa();
        // Listening comes first because the configuration written below needs the server's base
        // URL.
        ASSERT_TRUE(server.listen()) << TestCertificates::lastError().toStdString();
        const QString confPath = home.path() + QStringLiteral("/cashier.conf");
        QFile conf(confPath);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[server]\nbase_url_pro=" + server.baseUrl().toUtf8() + "\n");
        // Closing flushes the buffered text to disk, so the start below finds a complete file.
        conf.close();
        // Set before the start, which has to pick up the fake server's address; the base URL check
        // below proves that it did.
        qputenv("CASHIER_CONF", confPath.toUtf8());
        AppStart::installServices();
        AppStart start(AppStart::Options{{}, true, QStringLiteral("cashier-user-info-test"), {}});
        ASSERT_EQ(QCoro::waitFor(start.start()), AppStart::Outcome::mainWindow);
        ASSERT_EQ(Apis::baseUrl(), server.baseUrl());
        TokenManager::instance().accessToken = QStringLiteral("token-1");
    }

    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        AddDeviceManager::instance().dispose();
        qunsetenv("CASHIER_CONF");
        // The clock is a member of this fixture, so the program-wide source must let go of it
        // before it is destroyed.
        AppClock::setSource(nullptr);
    }

    TempHome home;
    FakeClock clock;
    FakeDeviceIdentityEnvironment identity;
    FakeMerchantServer server;
    RecordingToastPresenter toasts;
};

// The program asks the machine itself: a camera or microphone is granted while one is plugged in.
TEST_F(UserInfoWiringTest, thePermissionsAreTheMachinesOwnAnswers)
{
    for (const Permission permission : {Permission::camera, Permission::microphone}) {
        // The expectation comes from the machine running the test, so the case holds with or
        // without devices: with no camera plugged in, both the status and the request must say
        // restricted.
        const PermissionStatus expected = DevicePermissionPlatform::mediaDevicePresent(permission)
                                              ? PermissionStatus::granted
                                              : PermissionStatus::restricted;
        EXPECT_EQ(QCoro::waitFor(PermissionActions::status(permission)), expected);
        const auto requested = QCoro::waitFor(PermissionActions::request(permission));
        ASSERT_TRUE(requested.has_value());
        EXPECT_EQ(*requested, expected);
    }
}

// The token is fetched quietly (no loading over the page), kept, and forgotten with a toast when
// the server gives none.
TEST_F(UserInfoWiringTest, theUploadTokenIsFetchedQuietlyAndAFailureShowsTheToast)
{
    // Holding the reply keeps the fetch unfinished, so the overlay check below looks at the time
    // when a loading cover would be up.
    server.enqueueReply(QString::fromLatin1(uploadTokenPath),
                        FakeReply::held(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                            {{"accessId", "id-1"}, {"bucketName", "shop-pictures"},
                                                             {"securityToken", "sts-1"}})));
    // Not awaited here: the reply is released only further down, so waiting at this point would
    // never end.
    auto first = ImageManager::instance().init();
    // Without this wait the overlay count could be zero merely because the request had not gone
    // out yet.
    ASSERT_TRUE(waitForEvents([&] { return server.heldCount() == 1; }, 10000));
    EXPECT_EQ(OverlayManager::instance().count(), 0);
    server.releaseHeld();
    QCoro::waitFor(first);
    ASSERT_TRUE(ImageManager::instance().token().has_value());
    EXPECT_EQ(ImageManager::instance().token()->bucketName, QStringLiteral("shop-pictures"));
    EXPECT_EQ(ImageManager::instance().token()->securityToken, QStringLiteral("sts-1"));
    const QList<CapturedRequest> sent = server.requestsTo(QString::fromLatin1(uploadTokenPath));
    ASSERT_EQ(sent.size(), 1);
    // Compares the whole body, so an extra field would fail as well as a wrong value.
    EXPECT_EQ(nlohmann::ordered_json::parse(sent.first().body.toStdString()), nlohmann::ordered_json({{"fileType", 1}}));
    EXPECT_TRUE(toasts.toasts.empty());

    // The token from the first fetch is still kept here, so finding none afterwards shows that the
    // refusal cleared it.
    server.enqueueReply(QString::fromLatin1(uploadTokenPath), FakeReply::envelope(QStringLiteral("99"), QStringLiteral("no")));
    QCoro::waitFor(ImageManager::instance().init());
    EXPECT_FALSE(ImageManager::instance().token().has_value());
    ASSERT_EQ(toasts.toasts.size(), 1u) << toasts.messages().join(' ').toStdString();
    EXPECT_TRUE(toasts.toasts.front().center);
    EXPECT_EQ(toasts.toasts.front().message, Messages::text(QStringLiteral("tips_get_img_fail")));
    // If the lookup merely gave back its key, the comparison above would still pass; this one
    // makes sure a real text is shown.
    EXPECT_NE(toasts.toasts.front().message, QStringLiteral("tips_get_img_fail"));
}

} // namespace
