// The self-update as a cashier meets it, through the program's own wiring (AppStart::installServices
// installs the signature check and the process launcher) with only the merchant server faked: the
// offer, "not now", a signed installer that runs with the configured command and ends the program,
// and every way it can fail, each leaving the program running with the failure toast.

#include "dialog_stage_fixture.h"
#include "event_wait.h"
#include "update_signing.h"

#include "global/app_start.h"
#include "global/app_update/windows_update_progress_controller.h"
#include "global/app_update/windows_update_progress_dialog.h"
#include "global/global.h"
#include "net/http_client.h"
#include "net/local/local_repository.h"
#include "pub/manager/session_hooks.h"
#include "utils/app_clock.h"
#include "utils/deployment_config.h"

#include <QDate>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr auto packagePath = "downloads/cashier_3.2.0.exe";
const QByteArray kPackage("MZ cashier 3.2.0 installer\0\1\2\3", 31);

class UpdateFlowTest : public DialogStageTest {
public: // the failure table's steps reach the fixture
    void SetUp() override
    {
        // The downloads' folders land in a temporary folder of this case alone.
        ASSERT_TRUE(tempRoot.isValid());
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tempRoot.path().toLocal8Bit());
        DialogStageTest::SetUp();
        // The flow's own short pauses (before the launch and the exit) pass on the real clock, so
        // that the fake one can never jump past the time-outs of a transfer still under way.
        AppClock::setSource(nullptr);
        AppStart::installServices();
        ASSERT_TRUE(publisher.ok()) << publisher.error().toStdString();
        ASSERT_TRUE(stranger.ok()) << stranger.error().toStdString();
        Global::instance().setExitHandler([this](int code) { exitCodes << code; });
        const QString source = scratch.filePath(QStringLiteral("package.exe"));
        ASSERT_TRUE(writeBytes(source, kPackage));
        signature = publisher.sign(source);
        foreignSignature = stranger.sign(source);
        ASSERT_FALSE(signature.isEmpty());
        installed = scratch.filePath(QStringLiteral("installed.exe"));
        // The stand-in installer copies itself to `installed`: the copy proves which file ran
        // with which argument vector.
        DeploymentConfig::instance().set(QStringLiteral("update/publisher_certificate"), publisher.certificatePath());
        DeploymentConfig::instance().set(QStringLiteral("update/install_program"), QStandardPaths::findExecutable("cp"));
        DeploymentConfig::instance().set(QStringLiteral("update/install_arguments"),
                                         QStringLiteral("{installer},") + installed);
        serve(FakeReply::text(kPackage, "application/octet-stream"), FakeReply::text(signature, "application/pkcs7-signature"));
    }
    void TearDown() override
    {
        Global::instance().setExitHandler(nullptr);
        DeploymentConfig::instance().clear();
        DialogStageTest::TearDown();
        qputenv("TMPDIR", previousTmp);
    }
    // The folders the downloads were made in, left in the temporary folder.
    QStringList updateFolders() const
    {
        return QDir(tempRoot.path()).entryList({QStringLiteral("cashier_update*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Calls `step` once, at the moment the checked installer is about to be started (the progress
    // dialog says it is launching), before the program starts it.
    void beforeTheLaunch(std::function<void(const QString &folder, const QString &installer)> step)
    {
        ASSERT_TRUE(shown("updateProgressDialog"));
        auto *controller = harness->find(QStringLiteral("updateProgressDialog"))
                               ->property("controller").value<WindowsUpdateProgressController *>();
        ASSERT_NE(controller, nullptr);
        QObject::connect(controller, &WindowsUpdateProgressController::messageChanged, controller,
                         [this, controller, step] {
                             if (controller->message() != qtTrId("update_launching"))
                                 return;
                             const QStringList folders = updateFolders();
                             ASSERT_EQ(folders.size(), 1);
                             const QString folder = QDir(tempRoot.path()).filePath(folders.front());
                             step(folder, QDir(folder).filePath(QStringLiteral("cashier_3.2.0.exe")));
                         });
    }
    void serve(const FakeReply &package, const FakeReply &sig)
    {
        server.setReply(QString::fromLatin1(packagePath), package);
        server.setReply(QString::fromLatin1(packagePath) + QStringLiteral(".sig"), sig);
    }
    QString packageUrl() const { return server.url(QString::fromLatin1(packagePath)); }
    void offer(bool forced)
    {
        ASSERT_TRUE(SessionHooks::instance().showUpdateVersionDialog(
            QStringLiteral("修复了若干问题，提升了稳定性。\nFixes and a steadier till."), packageUrl(), forced,
            [this] { ++continued; }));
        ASSERT_TRUE(shown("updateManagerDialog"));
    }
    // Esc as the keyboard sends it to the dialog that has the focus.
    void pressEsc()
    {
        QQuickItem *dialog = harness->find(QStringLiteral("updateManagerDialog"));
        ASSERT_NE(dialog, nullptr);
        dialog->forceActiveFocus();
        harness->pressKey(Qt::Key_Escape);
    }
    bool toasted(const QString &prefix)
    {
        return waitForEvents([&] {
            for (const QString &text : toastTexts())
                if (text.startsWith(prefix))
                    return true;
            return false;
        });
    }

    QTemporaryDir tempRoot;
    QByteArray previousTmp;
    QTemporaryDir scratch;
    UpdatePublisher publisher{QStringLiteral("Cashier Update Publisher")};
    UpdatePublisher stranger{QStringLiteral("Cashier Update Publisher")};
    QByteArray signature;
    QByteArray foreignSignature;
    QString installed;
    QList<int> exitCodes;
    int continued = 0;
};

TEST_F(UpdateFlowTest, aSignedInstallerRunsWithTheConfiguredCommandAndTheProgramEnds)
{
    load();
    offer(false);
    tap("updateDownload");
    ASSERT_TRUE(gone("updateManagerDialog"));
    ASSERT_TRUE(waitForEvents([&] { return !exitCodes.isEmpty(); }, 60000));
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_EQ(readBytes(installed), kPackage);
    // It was fetched into a folder of its own that nobody else may enter, and kept read-only.
    const QStringList folders = updateFolders();
    ASSERT_EQ(folders.size(), 1);
    const QString folder = QDir(tempRoot.path()).filePath(folders.front());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());
    const QString installerFile = QDir(folder).filePath(QStringLiteral("cashier_3.2.0.exe"));
    EXPECT_EQ(readBytes(installerFile), kPackage);
    EXPECT_FALSE(QFileInfo(installerFile).permissions() & (QFileDevice::WriteOwner | others));
    EXPECT_TRUE(toastTexts().contains(qtTrId("update_installer_started"))) << toastTexts().join('|').toStdString();
    for (const QString &text : toastTexts())
        EXPECT_FALSE(text.startsWith(qtTrId("update_failed"))) << text.toStdString();
    EXPECT_EQ(harness->find(QStringLiteral("updateProgressDialog")), nullptr);
    // The login's next step does not run: the download took over.
    EXPECT_EQ(continued, 0);
    // The download is the installer host's business: none of the merchant API's login headers.
    for (const QString &path : {QString::fromLatin1(packagePath), QString::fromLatin1(packagePath) + QStringLiteral(".sig")}) {
        const QList<CapturedRequest> requests = server.requestsTo(path);
        ASSERT_EQ(requests.size(), 1) << path.toStdString();
        EXPECT_EQ(requests.front().method, QByteArray("GET"));
        for (const QByteArray &name : HttpClient::loginHeaderNames())
            EXPECT_FALSE(requests.front().hasHeader(name)) << name.toStdString();
    }
}

// Each failure closes the progress dialog, toasts why, leaves no unchecked installer behind and
// keeps the program running.
TEST_F(UpdateFlowTest, everyFailureToastsWhyAndKeepsTheProgramRunning)
{
    struct Case {
        const char *name;
        std::function<void(UpdateFlowTest &)> arrange;
        QString reason;
    };
    const Case cases[] = {
        {"signed by another key",
         [](UpdateFlowTest &t) {
             t.serve(FakeReply::text(kPackage, "application/octet-stream"), FakeReply::text(t.foreignSignature));
         },
         QStringLiteral("安装程序签名校验失败: the installer is not signed by the update publisher")},
        {"no publisher certificate configured",
         [](UpdateFlowTest &) { DeploymentConfig::instance().set(QStringLiteral("update/publisher_certificate"), QString()); },
         QStringLiteral("安装程序签名校验失败: no update publisher certificate is configured")},
        {"no signature published",
         [](UpdateFlowTest &t) {
             t.serve(FakeReply::text(kPackage, "application/octet-stream"), FakeReply::withStatus(404));
         },
         QStringLiteral("安装程序的签名无法下载: ")},
        {"the installer exits with 1",
         [](UpdateFlowTest &) {
             DeploymentConfig::instance().set(QStringLiteral("update/install_program"), QStandardPaths::findExecutable("false"));
         },
         QStringLiteral("安装程序退出码: 1")},
        {"the installer cannot start",
         [](UpdateFlowTest &) {
             DeploymentConfig::instance().set(QStringLiteral("update/install_program"), QStringLiteral("/nonexistent/installer"));
         },
         QStringLiteral("无法启动安装程序: ")},
        {"the download fails", [](UpdateFlowTest &t) { t.serve(FakeReply::withStatus(404), FakeReply::withStatus(404)); },
         QString()},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        DeploymentConfig::instance().set(QStringLiteral("update/publisher_certificate"), publisher.certificatePath());
        DeploymentConfig::instance().set(QStringLiteral("update/install_program"), QStandardPaths::findExecutable("cp"));
        serve(FakeReply::text(kPackage, "application/octet-stream"), FakeReply::text(signature));
        c.arrange(*this);
        offer(false);
        tap("updateDownload");
        const QString expected = qtTrId("update_failed") + c.reason;
        ASSERT_TRUE(toasted(expected)) << toastTexts().join('|').toStdString();
        EXPECT_TRUE(gone("updateProgressDialog"));
        EXPECT_TRUE(exitCodes.isEmpty());
        EXPECT_FALSE(QFile::exists(installed));
        EXPECT_EQ(continued, 0);
        // Nothing of a failed download stays behind.
        EXPECT_TRUE(updateFolders().isEmpty()) << updateFolders().join('|').toStdString();
    }
}

// The installer that runs is the one whose signature was checked: a file swapped or changed after
// the check, or a folder opened to others, is refused and nothing runs.
TEST_F(UpdateFlowTest, anInstallerChangedAfterItsCheckIsRefusedAndNothingRuns)
{
    const QByteArray forged("MZ not the signed installer");
    struct Case {
        const char *name;
        std::function<void(const QString &folder, const QString &installer)> attack;
        QString reason;
    };
    const Case cases[] = {
        {"another file renamed over it",
         [&](const QString &folder, const QString &installer) {
             const QString other = QDir(folder).filePath(QStringLiteral("other.exe"));
             ASSERT_TRUE(writeBytes(other, forged));
             ASSERT_TRUE(QFile::remove(installer));
             ASSERT_TRUE(QFile::rename(other, installer));
         },
         QStringLiteral("安装程序在校验后被改动: ")},
        {"rewritten in place",
         [&](const QString &, const QString &installer) {
             ASSERT_TRUE(QFile::setPermissions(installer, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
             QFile file(installer);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(forged);
         },
         QStringLiteral("安装程序在校验后被改动: ")},
        {"rewritten in place with its size and modification time put back",
         [&](const QString &, const QString &installer) {
             struct stat checked {};
             ASSERT_EQ(::stat(QFile::encodeName(installer).constData(), &checked), 0);
             // File times come from a clock that moves a tick at a time: the rewrite starts once it
             // has moved past the check, as any rewrite after a check of a real installer does.
             const QString probe = scratch.filePath(QStringLiteral("clock-probe"));
             struct stat now {};
             do {
                 ASSERT_TRUE(writeBytes(probe, QByteArrayLiteral("tick")));
                 ASSERT_EQ(::stat(QFile::encodeName(probe).constData(), &now), 0);
             } while (now.st_ctim.tv_sec == checked.st_ctim.tv_sec && now.st_ctim.tv_nsec == checked.st_ctim.tv_nsec);
             const QByteArray sameSize = forged.leftJustified(kPackage.size(), 'x', true);
             ASSERT_TRUE(QFile::setPermissions(installer, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
             {
                 QFile file(installer);
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                 ASSERT_EQ(file.write(sameSize), sameSize.size());
             }
             ASSERT_TRUE(QFile::setPermissions(installer, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
             const timespec times[2] = {checked.st_atim, checked.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(installer).constData(), times, 0), 0);
             struct stat after {};
             ASSERT_EQ(::stat(QFile::encodeName(installer).constData(), &after), 0);
             ASSERT_EQ(after.st_ino, checked.st_ino);
             ASSERT_EQ(after.st_size, checked.st_size);
             ASSERT_EQ(after.st_mtim.tv_nsec, checked.st_mtim.tv_nsec);
         },
         QStringLiteral("安装程序在校验后被改动: ")},
        {"the folder opened to others",
         [&](const QString &folder, const QString &) {
             ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                           | QFileDevice::ReadOther | QFileDevice::ExeOther));
         },
         QStringLiteral("更新目录不属于本程序: ")},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        offer(false);
        tap("updateDownload");
        beforeTheLaunch(c.attack);
        ASSERT_TRUE(toasted(qtTrId("update_failed") + c.reason)) << toastTexts().join('|').toStdString();
        EXPECT_TRUE(gone("updateProgressDialog"));
        EXPECT_TRUE(exitCodes.isEmpty());
        EXPECT_FALSE(QFile::exists(installed));
        EXPECT_TRUE(updateFolders().isEmpty()) << updateFolders().join('|').toStdString();
    }
}

// "Not now" stores today and lets the login go on; Esc does the same; a forced update offers only
// the download.
TEST_F(UpdateFlowTest, notNowStoresTheDayAndAForcedUpdateOffersOnlyTheDownload)
{
    load();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    offer(false);
    tap("updateNotNow");
    ASSERT_TRUE(gone("updateManagerDialog"));
    EXPECT_TRUE(waitForEvents([&] { return continued == 1; }));
    EXPECT_TRUE(waitForEvents([&] { return LocalRepository::instance().readUpdateTime() == today; }));

    offer(false);
    pressEsc();
    ASSERT_TRUE(gone("updateManagerDialog"));
    EXPECT_TRUE(waitForEvents([&] { return continued == 2; }));

    offer(true);
    QQuickItem *notNow = harness->find(QStringLiteral("updateNotNow"));
    ASSERT_NE(notNow, nullptr);
    EXPECT_FALSE(notNow->isVisible());
    pressEsc();
    EXPECT_NE(harness->find(QStringLiteral("updateManagerDialog")), nullptr);
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(packagePath)).isEmpty());
    EXPECT_EQ(continued, 2);
}

// Without a download address the button starts nothing and the dialog stays.
TEST_F(UpdateFlowTest, withoutAnAddressTheDownloadStartsNothing)
{
    load();
    ASSERT_TRUE(SessionHooks::instance().showUpdateVersionDialog(QStringLiteral("x"), QString(), true, [] {}));
    ASSERT_TRUE(shown("updateManagerDialog"));
    tap("updateDownload");
    EXPECT_NE(harness->find(QStringLiteral("updateManagerDialog")), nullptr);
    EXPECT_EQ(harness->find(QStringLiteral("updateProgressDialog")), nullptr);
}

TEST_F(UpdateFlowTest, theDialogsAsTheCashierSeesThem)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        load(language, country);
        offer(false);
        snapshotIn("global/app_update", "update_offer", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        ASSERT_TRUE(gone("updateManagerDialog"));
        offer(true);
        snapshotIn("global/app_update", "update_forced", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        ASSERT_TRUE(gone("updateManagerDialog"));
        const UpdateProgress progress = WindowsUpdateProgressDialog::show();
        ASSERT_TRUE(shown("updateProgressDialog"));
        progress.controller->updateProgressValue(0.375, qtTrId("update_downloading"));
        EXPECT_EQ(textOf("updateProgressPercent"), QStringLiteral("37.5%"));
        snapshotIn("global/app_update", "update_progress", language, country);
        WindowsUpdateProgressDialog::dismiss(progress);
        ASSERT_TRUE(gone("updateProgressDialog"));
    }
}

} // namespace
