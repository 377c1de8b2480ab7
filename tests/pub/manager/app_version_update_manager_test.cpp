/*
 * Checks how the manager decides that a published version is newer and what follows from that. The
 * fixture fixes the running version at 1.9.5, a scripted server supplies the published record, and
 * recorders catch the dialog request and the toasts. The main observation is how often the
 * completion ran: 1 means the caller went on, 0 means the completion was handed to the update
 * dialog. The update mark outlives a single check, so tests that expect it cleared first run a
 * check that sets it.
 */
#include "pub/manager/app_version_update_manager.h"

#include "session_test_fakes.h"

#include "recording_toast_presenter.h"

#include "utils/package_info_utils.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// Both switches default to "0", so a plain call describes an update that neither asks for the
// prompt nor is forced.
UpdateVersionData published(const QString &version, const char *toastUpdate = "0", const char *forceUpdate = "0")
{
    UpdateVersionData data;
    data.detail = UpdateVersionData::Detail{};
    data.detail->versionName = version;
    data.detail->toastUpdate = QString::fromLatin1(toastUpdate);
    data.detail->updateDesc = QStringLiteral("fixes");
    data.detail->newUrl = QStringLiteral("https://dl.example/setup.exe");
    data.detail->forceUpdate = QString::fromLatin1(forceUpdate);
    return data;
}

class AppVersionUpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set again before each test because one test empties the version, and a later check would
        // then compare against nothing.
        PackageInfoUtils::version = QStringLiteral("1.9.5");
        PackageInfoUtils::buildNumber = QStringLiteral("7");
    }

    // Runs one check; answers how often the completion ran.
    int check(AppVersionUpdateManager::Options options = {})
    {
        int done = 0;
        // waitFor returns only when the check has finished, so the count is final. A completion
        // kept by the dialog may still refer to this local counter, so tests look at whether it is
        // set and do not run it.
        QCoro::waitFor(AppVersionUpdateManager::instance().checkUpdate([&done] { ++done; }, options));
        return done;
    }

    RecordingSessionHooks hooks;
    ScriptedSessionServer server;
    RecordingToastPresenter toasts;
};

} // namespace

TEST(AppVersionCompareTest, PartsCompareAsNumbers)
{
    const struct {
        const char *published;
        const char *running;
        bool newer;
    } cases[] = {
        {"v1.10.0", "1.9.5", true}, {"1.2", "1.2.0", false}, {"1.2.0.1", "1.2.0", true}, {"1.2.0", "1.2.0", false},
        {"1.1.9", "1.2.0", false},  {"2", "1.99.99", true},  {"1.2.x", "1.2.1", false},  {"v2.0", "v1.0", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppVersionUpdateManager::_isNewVersionAvailable(c.published, c.running), c.newer)
            << c.published << " vs " << c.running;
}

TEST_F(AppVersionUpdateManagerTest, ANewerVersionAfterLoginSetsTheMarkAndContinuesAtOnce)
{
    server.version = published(QStringLiteral("v1.10.0"));
    EXPECT_EQ(check({.showLoading = false}), 1);
    EXPECT_EQ(server.calls, (QStringList{"versionUpdate loading=0"}));
    EXPECT_TRUE(appVersionUpdateProvider());
    EXPECT_TRUE(hooks.steps.isEmpty());
}

// A forced update is always offered, even when the server does not ask for the prompt.
TEST_F(AppVersionUpdateManagerTest, AForcedUpdateAlwaysOpensTheDialog)
{
    server.version = published(QStringLiteral("2.0.0"), "0", "1");
    EXPECT_EQ(check({.showLoading = false}), 0);
    EXPECT_EQ(hooks.steps, (QStringList{"updateDialog fixes https://dl.example/setup.exe force"}));
}

TEST_F(AppVersionUpdateManagerTest, TheDialogGetsTheCompletionWhenTheServerOrTheUserAsks)
{
    server.version = published(QStringLiteral("2.0.0"), "1", "1");
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(hooks.steps, (QStringList{"updateDialog fixes https://dl.example/setup.exe force"}));
    ASSERT_TRUE(hooks.dialogDone);

    hooks.steps.clear();
    // The server no longer asks here, so the single step recorded below comes from needShowUpdate.
    server.version = published(QStringLiteral("2.0.0"), "0");
    EXPECT_EQ(check({.needShowUpdate = true, .showToastMsg = true}), 0);
    EXPECT_EQ(hooks.steps.size(), 1);
}

TEST_F(AppVersionUpdateManagerTest, WithNoScreenForTheDialogTheCheckStillCompletes)
{
    // The hook now returns false and keeps no completion, so the check has to run it itself or the
    // caller would never continue.
    hooks.dialogScreen = false;
    server.version = published(QStringLiteral("2.0.0"), "1");
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(appVersionUpdateProvider());
}

TEST_F(AppVersionUpdateManagerTest, TheSameVersionClearsTheMarkAndToastsOnRequest)
{
    server.version = published(QStringLiteral("3.0"));
    check();
    ASSERT_TRUE(appVersionUpdateProvider());
    server.version = published(QStringLiteral("1.9.5"));
    EXPECT_EQ(check({.needShowUpdate = true, .showToastMsg = true}), 1);
    EXPECT_FALSE(appVersionUpdateProvider());
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_TRUE(toasts.toasts[0].center);
    EXPECT_EQ(toasts.toasts[0].message, qtTrId("already_latest_version"));
    // Default options ask for no toast, so the count below stays at 1.
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(toasts.toasts.size(), 1u);
}

TEST_F(AppVersionUpdateManagerTest, NoReplyOrAnEmptyVersionCountsAsNotNewer)
{
    server.version = published(QStringLiteral("9.0"));
    check();
    server.version.reset();
    EXPECT_EQ(check(), 1);
    EXPECT_FALSE(appVersionUpdateProvider());
    server.version = published(QString());
    EXPECT_EQ(check(), 1);
    // With no running version to compare against, even 9.0 is not reported as newer.
    PackageInfoUtils::version.clear();
    server.version = published(QStringLiteral("9.0"));
    EXPECT_EQ(check(), 1);
    EXPECT_FALSE(appVersionUpdateProvider());
}
