/*
 * Checks the shell's settings store against real files in a temporary home. The cases seed the
 * settings file or its backup, open the store, and compare what it returns with what lies on disk.
 * A store opened for writing must persist each change, while a read-only one must leave the folder
 * byte for byte as it was. The last two cases run the program's start, once as the customer
 * window, which may just read, and once as the main window, which also writes. Seeding comes
 * before opening throughout, because the store takes its values from the file when it opens.
 */
#include "fake_device_identity_environment.h"
#include "global/app_start.h"
#include "global/global.h"
#include "global/shell_settings.h"
#include "global/sp_shell_settings.h"
#include "net/local/sp_manager.h"
#include "temp_home.h"
#include "utils/device_info_util.h"
#include "utils/package_info_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

// Every test case runs in its own process: SpManager opens once per process, here on the
// temporary HOME of the case.
namespace {
using Json = nlohmann::ordered_json;

QString key(const char *k) { return QString::fromLatin1(k); }

struct SettingsFile : ::testing::Test {
    TempHome home;

    // The start cases put a store behind the static instance through AppStart::installServices();
    // it is dropped here so that nothing keeps using it after the case.
    void TearDown() override { ShellSettings::setInstance(nullptr); }

    static QString path() { return SpManager::preferencesFilePath(); }
    static QString backupPath() { return SpManager::backupFilePath(path()); }
    // A failed open marks the test as failed but returns from this helper alone, so the caller
    // carries on. The file is closed on return, so its content is complete before a store opens
    // it.
    static void write(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // A file that cannot be opened reads as empty, the same as an empty file.
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Parses the file afresh, past the store's own values. A missing or broken file makes the
    // parser throw, which fails the test.
    static Json onDisk() { return Json::parse(read(path()).toStdString()); }
    // The settings files of the support folder (file, backup, damaged copies), names and contents:
    // a reader must leave them as they were. Log files may come and go.
    static QMap<QString, QByteArray> folder()
    {
        // Comparing two of these maps catches an added, a removed and a changed file alike.
        QMap<QString, QByteArray> out;
        const QDir dir(TempHome::supportDir());
        for (const QString &name : dir.entryList({QStringLiteral("shared_preferences*")}, QDir::Files | QDir::Hidden))
            out.insert(name, read(dir.filePath(name)));
        return out;
    }
};

// The switch is a JSON boolean and subScreen a string, the kinds the getters ask for; a number in
// place of "1" would give the default.
const QByteArray stored = R"({"languageCode":"en","countryCode":"US","sp_use_httpdns":true,"subScreen":"1","shopId":"S1"})";
} // namespace

TEST_F(SettingsFile, writesGoToTheSettingsFileAndReadsComeFromIt)
{
    SpShellSettings settings;
    ASSERT_TRUE(QCoro::waitFor(settings.open()));
    EXPECT_TRUE(QCoro::waitFor(settings.putString(key(ShellKeys::languageCode), QStringLiteral("en"))));
    EXPECT_TRUE(QCoro::waitFor(settings.putBool(key(ShellKeys::useHttpDns), true)));
    EXPECT_TRUE(QCoro::waitFor(settings.putString(key(ShellKeys::channel), QStringLiteral("OMBRIX"))));
    // The literal key names are checked on purpose: the channel is stored as SP_CHANEL, and
    // another spelling would no longer find values saved earlier.
    Json file = onDisk();
    EXPECT_EQ(file["languageCode"], "en");
    EXPECT_EQ(file["sp_use_httpdns"], true);
    EXPECT_EQ(file["SP_CHANEL"], "OMBRIX");
    EXPECT_EQ(settings.getString(key(ShellKeys::languageCode)), QStringLiteral("en"));
    EXPECT_TRUE(settings.getBool(key(ShellKeys::useHttpDns), false));

    EXPECT_TRUE(QCoro::waitFor(settings.remove(key(ShellKeys::channel))));
    EXPECT_FALSE(onDisk().contains("SP_CHANEL"));
    // The default "none" shows that the value has left the store's memory as well as the file.
    EXPECT_EQ(settings.getString(key(ShellKeys::channel), QStringLiteral("none")), QStringLiteral("none"));
}

TEST_F(SettingsFile, storedValuesAreReadAndMissingOrOtherKindsGiveTheDefault)
{
    // subScreen is a number and countryCode a boolean here, though both are read as strings below.
    // The defaults differ from the converted values ("0" against 1), so a silent conversion would
    // be noticed.
    write(path(), R"({"languageCode":"en","sp_use_httpdns":true,"subScreen":1,"countryCode":false})");
    SpShellSettings settings;
    ASSERT_TRUE(QCoro::waitFor(settings.open()));
    EXPECT_EQ(settings.getString(key(ShellKeys::languageCode)), QStringLiteral("en"));
    EXPECT_TRUE(settings.getBool(key(ShellKeys::useHttpDns), false));
    // A value of another kind is not taken for the asked one.
    EXPECT_EQ(settings.getString(key(ShellKeys::subScreen), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(settings.getString(key(ShellKeys::countryCode), QStringLiteral("CN")), QStringLiteral("CN"));
    EXPECT_TRUE(settings.getBool(key(ShellKeys::languageCode), true));
    EXPECT_EQ(settings.getString(QStringLiteral("unset"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(SettingsFile, aReadOnlyStoreReadsButNeverTouchesTheFolder)
{
    write(path(), stored);
    // Taken before open(), so that a file written by the opening itself would show up too.
    const auto before = folder();
    SpShellSettings settings;
    // Has to come before open(), so that the opening already runs under the read-only rule.
    settings.setReadOnly(true);
    ASSERT_TRUE(QCoro::waitFor(settings.open()));
    EXPECT_EQ(settings.getString(key(ShellKeys::languageCode)), QStringLiteral("en"));
    EXPECT_TRUE(settings.getBool(key(ShellKeys::useHttpDns), false));
    // A refused write completes with false, and the caller learns of it from the result alone.
    EXPECT_FALSE(QCoro::waitFor(settings.putString(key(ShellKeys::languageCode), QStringLiteral("zh"))));
    EXPECT_FALSE(QCoro::waitFor(settings.putBool(key(ShellKeys::useHttpDns), false)));
    EXPECT_FALSE(QCoro::waitFor(settings.remove(key(ShellKeys::subScreen))));
    // Not even through the store itself, and the values stay as read.
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("k"), QStringLiteral("v"))), std::optional(false));
    EXPECT_EQ(QCoro::waitFor(SpManager::clear()), std::optional(false));
    EXPECT_EQ(settings.getString(key(ShellKeys::subScreen)), QStringLiteral("1"));
    EXPECT_EQ(folder(), before); // no backup written either
}

TEST_F(SettingsFile, aReadOnlyStoreReadsTheBackupOfADamagedFileAndLeavesBothInPlace)
{
    // Cut off after the colon, so it cannot be parsed. The country code exists just in the backup,
    // which makes "US" below proof of where the values came from.
    write(path(), "{\"languageCode\": ");
    write(backupPath(), stored);
    const auto before = folder();
    SpShellSettings settings;
    settings.setReadOnly(true);
    ASSERT_TRUE(QCoro::waitFor(settings.open()));
    EXPECT_EQ(settings.getString(key(ShellKeys::countryCode)), QStringLiteral("US"));
    EXPECT_EQ(folder(), before); // the damaged file is not moved aside nor replaced
}

TEST_F(SettingsFile, theCustomerScreenStartsOnTheSettingsFileWithoutWritingIt)
{
    write(path(), stored);
    const auto before = folder();
    AppStart::installServices();
    ASSERT_NE(dynamic_cast<SpShellSettings *>(&ShellSettings::instance()), nullptr);
    // The multi_window arguments lead to the customer window outcome. The random suffix gives each
    // run a name of its own, so runs side by side do not share it.
    AppStart start(AppStart::Options{{QStringLiteral("multi_window"), QStringLiteral("2"), QStringLiteral("...")},
                                     false,
                                     QStringLiteral("cashier-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces),
                                     [](const QString &, bool) {}});
    EXPECT_EQ(QCoro::waitFor(start.start()), AppStart::Outcome::customerWindow);
    // The test never asks for read-only; the start has set it for this window.
    EXPECT_TRUE(ShellSettings::instance().isReadOnly());
    EXPECT_EQ(ShellSettings::instance().getString(key(ShellKeys::subScreen)), QStringLiteral("1"));
    EXPECT_FALSE(QCoro::waitFor(ShellSettings::instance().putString(key(ShellKeys::channel), QStringLiteral("X"))));
    EXPECT_EQ(folder(), before);
    // The init steps and hooks live in process-wide state, so they are emptied once the start is
    // over.
    Global::instance().setInitSteps({});
    AppStart::setHooks({});
}

TEST_F(SettingsFile, theMainWindowStartReadsPackageAndDeviceForTheStoredShop)
{
    // Holds the shop alone, so any language or country found in the file later was written by the
    // start.
    write(path(), R"({"shopId":"S1"})");
    FakeDeviceIdentityEnvironment env;
    const QString oldVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.1.45"));
    AppStart::installServices();
    // selfTest: the start stops after Global::init, before the single-instance check.
    AppStart start(AppStart::Options{{}, true, QStringLiteral("cashier-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces),
                                     [](const QString &, bool) {}});
    EXPECT_EQ(QCoro::waitFor(start.start()), AppStart::Outcome::mainWindow);
    EXPECT_EQ(PackageInfoUtils::version, QStringLiteral("3.2.1"));
    EXPECT_EQ(PackageInfoUtils::buildNumber, QStringLiteral("45"));
    // The stored shop "S1" is part of the device id, so the settings must be open before the id is
    // made. Just the prefix is compared.
    EXPECT_TRUE(DeviceInfoUtil::instance().deviceId.startsWith(QStringLiteral("Windows_S1_")))
        << DeviceInfoUtil::instance().deviceId.toStdString();
    // The main window writes: the language settled at start is in the file, next to the shop.
    const Json file = onDisk();
    EXPECT_EQ(file["shopId"], "S1");
    EXPECT_EQ(file["languageCode"], "zh");
    EXPECT_EQ(file["countryCode"], "CN");
    // Unlike the read-only cases, a start that writes also leaves a backup beside the file.
    EXPECT_TRUE(QFileInfo::exists(backupPath()));
    QCoreApplication::setApplicationVersion(oldVersion);
    Global::instance().setInitSteps({});
    AppStart::setHooks({});
}
