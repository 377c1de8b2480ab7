// The self-update's platform end: which installers pass the publisher's signature check, how the
// configured install command becomes an argument vector, what the installer file is called, and how
// the progress reads.

#include "update_signing.h"

#include "global/app_update/update_installer.h"
#include "global/app_update/update_manager_dialog_state.h"
#include "global/app_update/windows_update_progress_controller.h"
#include "utils/deployment_config.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Calls the signature check, the launch command, the process run, the file naming and the progress
// controller directly, with no dialog or server. The fixture writes a small package file into a
// temporary folder and holds two signers, so a test can sign that file with the right key or a
// foreign one. Settings reach the installer through the DeploymentConfig singleton, which outlives
// each fixture object and is therefore cleared after every test. The naming and progress tests
// touch neither files nor settings and do without the fixture.
class UpdateInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no case runs with a signer that could not
        // be set up.
        ASSERT_TRUE(publisher.ok()) << publisher.error().toStdString();
        ASSERT_TRUE(stranger.ok()) << stranger.error().toStdString();
        package = dir.filePath(QStringLiteral("cashier_3.2.0.exe"));
        // The length is given because the data holds a NUL: 18 characters of text plus the bytes
        // 0, 1 and 2 make 21. Built from the pointer alone, the array would end after 18.
        ASSERT_TRUE(writeBytes(package, QByteArray("MZ installer bytes\0\1\2", 21)));
    }
    // Without this, a certificate or install command set by one test would still apply in the
    // next, and the checks made with nothing configured would fail.
    void TearDown() override { DeploymentConfig::instance().clear(); }

    QTemporaryDir dir;
    UpdatePublisher publisher{QStringLiteral("Cashier Update Publisher")};
    // Carries the same name as the publisher on purpose, so a check that compared names instead of
    // keys would let its signatures through.
    UpdatePublisher stranger{QStringLiteral("Cashier Update Publisher")};
    QString package;
};

// Only a signature the configured publisher made over exactly these bytes passes; a signer that
// merely carries its own certificate (with the same name) inside the signature does not.
TEST_F(UpdateInstallerTest, onlyThePublishersSignatureOverTheSameBytesPasses)
{
    const QByteArray der = publisher.sign(package);
    // The second argument asks for PEM; without it the signature comes as DER. Both forms have to
    // pass.
    const QByteArray pem = publisher.sign(package, true);
    const QByteArray foreign = stranger.sign(package);
    // An empty signature is refused anyway, so a failed signing would let the foreign-key case
    // succeed without testing the key at all.
    ASSERT_FALSE(der.isEmpty());
    ASSERT_FALSE(pem.isEmpty());
    ASSERT_FALSE(foreign.isEmpty());
    const QString tampered = dir.filePath(QStringLiteral("tampered.exe"));
    // One byte is appended, so the file has 22 bytes while the signature in der covers 21.
    ASSERT_TRUE(writeBytes(tampered, readBytes(package) + "!"));

    struct Case {
        const char *name;
        QString file;
        QByteArray signature;
        bool passes;
    };
    const Case cases[] = {
        {"DER by the publisher", package, der, true},
        {"PEM by the publisher", package, pem, true},
        {"by another key of the same name", package, foreign, false},
        {"over other bytes", tampered, der, false},
        {"no signature", package, QByteArray(), false},
        {"not a signature", package, QByteArray("<html>404</html>"), false},
        {"no file", dir.filePath(QStringLiteral("missing.exe")), der, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The result is the reason for refusal, and an empty string means the signature passed.
        const QString refused = SignedUpdateInstaller::verifyWith(c.file, c.signature, publisher.certificatePem());
        EXPECT_EQ(refused.isEmpty(), c.passes) << refused.toStdString();
    }
    // The signature is valid here, so the refusal can only come from the unreadable certificate.
    EXPECT_FALSE(SignedUpdateInstaller::verifyWith(package, der, QByteArray("not a certificate")).isEmpty());
}

// The certificate comes from the deployment configuration; without one nothing is accepted.
TEST_F(UpdateInstallerTest, theCheckUsesTheConfiguredCertificateAndRefusesWithoutOne)
{
    SignedUpdateInstaller installer;
    const QByteArray signature = publisher.sign(package);
    // Has to come before the first set() below, as it relies on the setting being absent.
    EXPECT_EQ(installer.verify(package, signature), QStringLiteral("no update publisher certificate is configured"));
    DeploymentConfig::instance().set(QStringLiteral("update/publisher_certificate"), dir.filePath(QStringLiteral("nope.pem")));
    EXPECT_FALSE(installer.verify(package, signature).isEmpty());
    // The same installer object accepts now what it refused a moment ago, so the certificate
    // setting must take effect after construction.
    DeploymentConfig::instance().set(QStringLiteral("update/publisher_certificate"), publisher.certificatePath());
    EXPECT_EQ(installer.verify(package, signature), QString());
    // An earlier pass must not carry over: the same file and signature are refused once the
    // certificate belongs to another key.
    DeploymentConfig::instance().set(QStringLiteral("update/publisher_certificate"), stranger.certificatePath());
    EXPECT_FALSE(installer.verify(package, signature).isEmpty());
}

// The install command is an argument vector: the file stays one argument whatever it holds.
TEST_F(UpdateInstallerTest, theInstallCommandIsAnArgumentVectorWithTheInstallerInIt)
{
    SignedUpdateInstaller installer;
    // Holds spaces, a command substitution, a semicolon and a tilde, each of which a shell would
    // split or expand.
    const QString odd = QStringLiteral("/tmp/cashier update/new $(id); rm -rf ~.exe");
    using Launch = UpdateInstaller::Launch;
    // With no command configured the installer file is itself the program, followed by the default
    // switches.
    EXPECT_EQ(installer.launchFor(odd), (Launch{odd, SignedUpdateInstaller::defaultSwitches()}));
    EXPECT_EQ(SignedUpdateInstaller::defaultSwitches(),
              (QStringList{"/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/CLOSEAPPLICATIONS", "/FORCECLOSEAPPLICATIONS"}));
    EXPECT_EQ(installer.installerSuffix(), QStringLiteral(".exe"));

    DeploymentConfig::instance().set(QStringLiteral("update/install_program"), QStringLiteral("/usr/bin/pkexec"));
    // The list is split at commas, the blanks around each part are dropped and {installer} is
    // replaced by the path, giving dpkg, -i and the path as three arguments.
    DeploymentConfig::instance().set(QStringLiteral("update/install_arguments"), QStringLiteral("dpkg, -i, {installer}"));
    DeploymentConfig::instance().set(QStringLiteral("update/installer_suffix"), QStringLiteral(".deb"));
    EXPECT_EQ(installer.launchFor(odd), (Launch{QStringLiteral("/usr/bin/pkexec"), {"dpkg", "-i", odd}}));
    EXPECT_EQ(installer.installerSuffix(), QStringLiteral(".deb"));
}

// The process run reports the exit code, and a program that cannot start as an error.
TEST_F(UpdateInstallerTest, theRunReportsTheExitCodeOrWhyNothingRan)
{
    SignedUpdateInstaller installer;
    const QString trueProgram = QStandardPaths::findExecutable(QStringLiteral("true"));
    const QString falseProgram = QStandardPaths::findExecutable(QStringLiteral("false"));
    // findExecutable returns an empty string when the program is not on the path.
    ASSERT_FALSE(trueProgram.isEmpty());
    ASSERT_FALSE(falseProgram.isEmpty());
    EXPECT_EQ(QCoro::waitFor(installer.run({trueProgram, {QStringLiteral("/SILENT")}})), (std::expected<int, QString>(0)));
    // A non-zero exit code is still a value of the expected; the error side is kept for a program
    // that did not start.
    EXPECT_EQ(QCoro::waitFor(installer.run({falseProgram, {}})), (std::expected<int, QString>(1)));
    const auto missing = QCoro::waitFor(installer.run({dir.filePath(QStringLiteral("no-such-installer")), {}}));
    // Fatal, because reading error() from an expected that holds a value is undefined.
    ASSERT_FALSE(missing.has_value());
    EXPECT_FALSE(missing.error().isEmpty());
}

TEST(UpdateInstallerFileNameTest, aPlainLastSegmentWithTheSuffixNamesTheFile)
{
    struct Case {
        const char *url;
        const char *suffix;
        const char *name;
    };
    // The query is dropped before the suffix is compared, and the comparison is case-sensitive, so
    // SETUP.EXE gets the fallback name. So does a bare suffix, a broken escape such as %zz, or a
    // segment that decodes to a path: ..%2F..%2Fevil.exe would become ../../evil.exe and leave the
    // download folder.
    const Case cases[] = {
        {"https://dl.example.com/cashier/cashier_3.2.0.exe", ".exe", "cashier_3.2.0.exe"},
        {"https://dl.example.com/cashier/setup.exe?token=1", ".exe", "setup.exe"},
        {"https://dl.example.com/cashier/SETUP.EXE", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/cashier/setup.zip", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/cashier/", ".exe", "cashier_update.exe"},
        {"https://dl.example.com", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/.exe", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/..%2F..%2Fevil.exe", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/C%3A%5Cevil.exe", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/a%zzb.exe", ".exe", "cashier_update.exe"},
        {"", ".exe", "cashier_update.exe"},
        {"https://dl.example.com/cashier_3.2.0_amd64.deb", ".deb", "cashier_3.2.0_amd64.deb"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpdateManagerDialogState::installerFileName(QString::fromLatin1(c.url), QString::fromLatin1(c.suffix)),
                  QString::fromLatin1(c.name))
            << c.url;
}

TEST(UpdateProgressTest, theProgressIsClampedAndReadsInPerCentWithOneDecimal)
{
    WindowsUpdateProgressController controller;
    QSignalSpy progressed(&controller, &WindowsUpdateProgressController::progressChanged);
    struct Case {
        double value;
        double stored;
        const char *text;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a plain clamp
    // can let it through; it has to end as 0.
    const Case cases[] = {{0.375, 0.375, "37.5%"},
                          {1.7, 1.0, "100.0%"},
                          {-0.2, 0.0, "0.0%"},
                          {std::numeric_limits<double>::quiet_NaN(), 0.0, "0.0%"},
                          {0.99949, 0.99949, "99.9%"}};
    for (const Case &c : cases) {
        controller.updateProgressValue(c.value, QStringLiteral("m"));
        EXPECT_DOUBLE_EQ(controller.progress(), c.stored) << c.value;
        EXPECT_EQ(controller.percentText(), QString::fromLatin1(c.text)) << c.value;
    }
    // Five updates give four signals: the values stored are 0.375, 1, 0, 0 and 0.99949, and the
    // NaN case leaves the 0 before it unchanged.
    EXPECT_EQ(progressed.count(), 4);
    // Once the download is over the dialog hears nothing more.
    controller.dispose();
    controller.updateProgressValue(0.5, QStringLiteral("late"));
    // The late text is dropped as well as the late value, so the message is still the one from the
    // loop.
    EXPECT_EQ(controller.message(), QStringLiteral("m"));
    EXPECT_EQ(progressed.count(), 4);
}

} // namespace
