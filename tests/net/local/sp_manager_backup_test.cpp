// The settings backup follows every acknowledged write: a main file damaged after a session (or
// by a kill in the middle of a write) gives back what the session wrote, and the cashier learns
// what came back.

#include "fake_clock.h"
#include "qt_gtest_printers.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <csignal>
#include <sys/types.h>

namespace {

// Set in a child started by these tests; the value names what the child does.
const char *const settingsChildEnv = "CASHIER_TEST_SETTINGS_CHILD";

QByteArray backupTestRead(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void backupTestWrite(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QProcessEnvironment settingsChildEnvironment(const QString &home, const char *mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QString::fromLatin1(settingsChildEnv), QString::fromLatin1(mode));
    return env;
}

// Starts this test program again as the register's next start: it opens the store and prints
// every key with its value, and the restore report, as one JSON line.
SpManager::Json reopenStoreInAChild(const QString &home)
{
    QProcess child;
    child.setProcessEnvironment(settingsChildEnvironment(home, "reopen"));
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsBackupChild.Run")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return SpManager::Json();
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("reopened: ");
    if (at < 0)
        return SpManager::Json();
    const QByteArray line = out.mid(at + 10, out.indexOf('\n', at) - at - 10);
    return SpManager::Json::parse(line.toStdString(), nullptr, false);
}

void damageMainFile(const QString &path)
{
    QByteArray bytes = backupTestRead(path);
    ASSERT_GT(bytes.size(), 4);
    backupTestWrite(path, bytes.left(bytes.size() / 2));
    ASSERT_FALSE(SpManager::loadFile(path).has_value()) << "the main file is damaged";
}

} // namespace

// The child's side of the tests below; a no-op in an ordinary run.
TEST(SettingsBackupChild, Run)
{
    const QByteArray mode = qgetenv(settingsChildEnv);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as a child of the settings backup tests";
    FakeClock clock;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    ASSERT_TRUE(SpManager::isOpen());
    if (mode == "reopen") {
        SpManager::Json out = SpManager::Json::object();
        out["store"] = SpManager::Json::object();
        for (const QString &key : SpManager::keys())
            out["store"][key.toStdString()] = *SpManager::getDynamic(key);
        if (const auto restore = SpManager::restore()) {
            out["restore"] = {{"fromBackup", restore->fromBackup}, {"keyCount", restore->keyCount}};
        }
        std::printf("reopened: %s\n", out.dump().c_str());
        std::fflush(stdout);
        return;
    }
    if (mode == "writer") {
        // Writes 1, 2, 3, ... and says which write the store acknowledged, until it is killed.
        for (qint64 n = 1; n < 1'000'000; ++n) {
            const std::optional<bool> stored = QCoro::waitFor(SpManager::putInt(QStringLiteral("counter"), n));
            ASSERT_EQ(stored, std::optional<bool>(true));
            std::printf("ack %lld\n", static_cast<long long>(n));
            std::fflush(stdout);
        }
    }
}

TEST(SettingsBackup, KeysWrittenDuringASessionSurviveADamagedMainFile)
{
    TempHome home;
    FakeClock clock;
    const QString prefs = SpManager::preferencesFilePath();
    const QString backup = SpManager::backupFilePath(prefs);
    // The start's backup holds only what the device had then.
    backupTestWrite(prefs, R"({"sp_use_httpdns":true})");
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);

    LocalRepository &repo = localRepository();
    QCoro::waitFor(repo.saveShopId(QStringLiteral("3001")));
    QCoro::waitFor(repo.saveShopName(QStringLiteral("一号店")));
    QCoro::waitFor(repo.saveCashierId(QStringLiteral("C-77")));
    QCoro::waitFor(repo.saveFirstLogin(false));
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::deviceId), QStringLiteral("Windows_abc")));
    QCoro::waitFor(SpManager::putObjectList(QStringLiteral("userList"), {{{"userName", "amy"}}}));
    QCoro::waitFor(SpManager::putString(QStringLiteral("shopType"), QStringLiteral("2")));
    // The last write before the damage is there too.
    QCoro::waitFor(SpManager::putInt(QStringLiteral("ProductCardLine"), 5));
    const SpManager::Json written = *SpManager::loadFile(prefs);
    EXPECT_EQ(backupTestRead(backup), backupTestRead(prefs)) << "the backup follows every write";

    damageMainFile(prefs);
    const SpManager::Json reopened = reopenStoreInAChild(home.path());
    ASSERT_TRUE(reopened.is_object()) << "the next start ran";
    EXPECT_EQ(reopened["store"], written);
    EXPECT_EQ(reopened["restore"], (SpManager::Json{{"fromBackup", true}, {"keyCount", int(written.size())}}));
}

TEST(SettingsBackup, TheRestoreIsReportedOnceAndSaysWhetherABackupCameBack)
{
    TempHome home;
    FakeClock clock;
    const QString prefs = SpManager::preferencesFilePath();
    const QString backup = SpManager::backupFilePath(prefs);
    backupTestWrite(prefs, R"({"shopId":"7)");
    backupTestWrite(backup, R"({"shopId":"7","cashierId":"C"})");
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    ASSERT_TRUE(SpManager::restore().has_value());
    EXPECT_TRUE(SpManager::restore()->fromBackup);
    EXPECT_EQ(SpManager::restore()->keyCount, 2);
    EXPECT_TRUE(SpManager::restore()->savedAt.isValid());
    EXPECT_TRUE(SpManager::takeRestore().has_value());
    EXPECT_FALSE(SpManager::takeRestore().has_value()) << "the cashier is told once";

    // Without a usable backup the report says the settings start empty.
    backupTestWrite(prefs, R"({"shopId":"7)");
    QFile::remove(backup);
    QFile::remove(SpManager::olderBackupFilePath(prefs));
    const SpManager::Json reopened = reopenStoreInAChild(home.path());
    EXPECT_EQ(reopened["restore"], (SpManager::Json{{"fromBackup", false}, {"keyCount", 0}}));
    EXPECT_EQ(reopened["store"], SpManager::Json::object());

    // A file that opens as it is reports nothing.
    EXPECT_EQ(reopenStoreInAChild(home.path()).count("restore"), 0u);
}

// A settings file that still parses but lost the device's identity (emptied to "{}", cut to a few
// keys) is not taken as good: the newest backup generation that holds the identity comes back, the
// cashier is told, and the backups are never overwritten by the store that lost it.
TEST(SettingsBackup, AFileThatLostTheIdentityIsRestoredFromTheNewestGenerationHoldingIt)
{
    const SpManager::Json identity = {{"shopId", "3001"}, {"deviceId", "Windows_3001_abc"}, {"cashierId", "C-77"},
                                      {"userList", SpManager::Json::array({R"({"userName":"amy"})"})}};
    const SpManager::Json startOfDay = {{"shopId", "3001"}, {"deviceId", "Windows_3001_abc"}, {"cashierId", "C-70"}};
    struct Case {
        const char *name;
        QByteArray main;
        std::optional<SpManager::Json> latest; // none: no such file
        std::optional<SpManager::Json> older;
        SpManager::Json restored;
    };
    const Case cases[] = {
        {"emptied to {}", "{}", identity, std::nullopt, identity},
        {"cut to a key, the latest backup the same, the generation before whole", R"({"sp_use_httpdns":true})",
         SpManager::Json{{"sp_use_httpdns", true}}, startOfDay, startOfDay},
        {"the device id lost, the latest backup damaged", R"({"shopId":"3001"})", std::nullopt, identity, identity},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        const QString prefs = SpManager::preferencesFilePath();
        const QString backup = SpManager::backupFilePath(prefs);
        const QString older = SpManager::olderBackupFilePath(prefs);
        backupTestWrite(prefs, c.main);
        if (c.latest)
            backupTestWrite(backup, QByteArray::fromStdString(c.latest->dump()));
        if (c.older)
            backupTestWrite(older, QByteArray::fromStdString(c.older->dump()));
        const QByteArray olderBefore = backupTestRead(older);

        const SpManager::Json reopened = reopenStoreInAChild(home.path());
        ASSERT_TRUE(reopened.is_object()) << "the start ran";
        EXPECT_EQ(reopened["store"], c.restored);
        EXPECT_EQ(reopened["restore"], (SpManager::Json{{"fromBackup", true}, {"keyCount", int(c.restored.size())}}));
        // What lost the identity is kept aside, and no backup took it on.
        EXPECT_EQ(QDir(home.supportDir()).entryList({QStringLiteral("shared_preferences.json.damaged-*")}, QDir::Files).size(), 1);
        EXPECT_EQ(SpManager::loadFile(backup), c.restored);
        if (!olderBefore.isEmpty()) {
            EXPECT_TRUE(SpManager::lostIdentityKeys(*SpManager::loadFile(older), SpManager::Json(c.restored)).isEmpty());
        }
        // The next start finds a good file and restores nothing.
        EXPECT_EQ(reopenStoreInAChild(home.path()).count("restore"), 0u);
    }
}

// A settings file that still parses and keeps the identity but lost most of what the backups hold
// (the users, the cashier, the kept money actions, the printers that answer, the known displays,
// the language) is damage as "{}" is: the newest generation that holds the keys comes back, the
// cashier is told, and neither generation takes on the cut file. A file one write ahead of the
// newest backup (a kill between the file's and the backup's rename after a key was removed) is
// good, and the program's own clearing of the store is not undone.
TEST(SettingsBackup, AFileThatLostMostOfTheBackupsKeysIsRestoredAndNoGenerationTakesItOn)
{
    SpManager::Json whole = {{"shopId", "3001"}, {"deviceId", "Windows_3001_abc"}, {"cashierId", "C-77"},
                             {"userList", SpManager::Json::array({R"({"userName":"amy"})"})},
                             {"pendingMoneyActions", SpManager::Json::array({R"({"kind":"refund","amount":4500})"})},
                             {"printersAnsweringStatus", SpManager::Json::array({"192.168.1.20"})},
                             {"kdsKnownDisplays", SpManager::Json::array({"192.168.1.31"})},
                             {"language", "zh_CN"}};
    for (int i = 0; i < 13; ++i)
        whole["setting" + std::to_string(i)] = i;
    ASSERT_EQ(whole.size(), 21u);
    const SpManager::Json cut = {{"shopId", "3001"}, {"deviceId", "Windows_3001_abc"}};
    SpManager::Json oneRemoved = whole;
    oneRemoved.erase("pendingMoneyActions");
    SpManager::Json twoRemoved = oneRemoved;
    twoRemoved.erase("language");
    const QByteArray unreadable = R"({"shopId":"30)";
    struct Case {
        const char *name;
        SpManager::Json main;
        std::optional<QByteArray> latest; // none: no such file
        std::optional<SpManager::Json> older;
        SpManager::Json opened;
        bool restored;
    };
    const QByteArray wholeText = QByteArray::fromStdString(whole.dump());
    const Case cases[] = {
        {"cut to the identity, both generations whole", cut, wholeText, whole, whole, true},
        {"cut to the identity, only the latest backup", cut, wholeText, std::nullopt, whole, true},
        {"cut to the identity, the latest backup unreadable", cut, unreadable, whole, whole, true},
        {"cut to the identity, only the generation before", cut, std::nullopt, whole, whole, true},
        {"two keys lost against the latest backup", twoRemoved, wholeText, whole, whole, true},
        {"one write ahead of the latest backup", oneRemoved, wholeText, whole, oneRemoved, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        const QString prefs = SpManager::preferencesFilePath();
        const QString backup = SpManager::backupFilePath(prefs);
        const QString older = SpManager::olderBackupFilePath(prefs);
        backupTestWrite(prefs, QByteArray::fromStdString(c.main.dump()));
        if (c.latest)
            backupTestWrite(backup, *c.latest);
        if (c.older)
            backupTestWrite(older, QByteArray::fromStdString(c.older->dump()));

        const SpManager::Json reopened = reopenStoreInAChild(home.path());
        ASSERT_TRUE(reopened.is_object()) << "the start ran";
        EXPECT_EQ(reopened["store"], c.opened);
        if (c.restored) {
            EXPECT_EQ(reopened["restore"], (SpManager::Json{{"fromBackup", true}, {"keyCount", int(c.opened.size())}}))
                << "the cashier is told";
            EXPECT_EQ(QDir(home.supportDir()).entryList({QStringLiteral("shared_preferences.json.damaged-*")}, QDir::Files).size(), 1)
                << "the cut file is kept aside";
        } else {
            EXPECT_EQ(reopened.count("restore"), 0u);
        }
        EXPECT_EQ(SpManager::loadFile(backup), c.opened) << "the latest backup";
        if (c.older) {
            EXPECT_FALSE(SpManager::farFewerKeys(*SpManager::loadFile(older), whole)) << "the generation before";
        }
        // The next start finds a good file and restores nothing.
        EXPECT_EQ(reopenStoreInAChild(home.path()).count("restore"), 0u);
    }
}

// The program's own clearing removes most keys in one write: the next start keeps it.
TEST(SettingsBackup, AClearByTheProgramIsNotUndoneByABackup)
{
    TempHome home;
    FakeClock clock;
    const QString prefs = SpManager::preferencesFilePath();
    backupTestWrite(prefs, R"({"sp_use_httpdns":true,"clearTableType":"2","ProductCardLine":5,"language":"zh_CN"})");
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    ASSERT_EQ(QCoro::waitFor(SpManager::clear()), std::optional<bool>(true));
    ASSERT_EQ(QCoro::waitFor(SpManager::putBool(QStringLiteral("sp_use_httpdns"), false)), std::optional<bool>(true));
    const SpManager::Json reopened = reopenStoreInAChild(home.path());
    ASSERT_TRUE(reopened.is_object()) << "the start ran";
    EXPECT_EQ(reopened["store"], (SpManager::Json{{"sp_use_httpdns", false}}));
    EXPECT_EQ(reopened.count("restore"), 0u);
}

// The program's own change of shop drops the identity on purpose: the next start keeps that, and
// no generation brings the old shop back.
TEST(SettingsBackup, AShopChangeByTheProgramIsNotUndoneByABackup)
{
    TempHome home;
    FakeClock clock;
    const QString prefs = SpManager::preferencesFilePath();
    backupTestWrite(prefs, R"({"shopId":"3001","deviceId":"Windows_3001_abc","clearTableType":"2"})");
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    QCoro::waitFor(localRepository().cleanShopData());
    const SpManager::Json reopened = reopenStoreInAChild(home.path());
    ASSERT_TRUE(reopened.is_object()) << "the start ran";
    EXPECT_EQ(reopened["store"], (SpManager::Json{{"clearTableType", "2"}}));
    EXPECT_EQ(reopened.count("restore"), 0u);
}

// A writer killed at random moments of its writes: both files always open, and each holds the
// last write the writer saw acknowledged or the one it was making when it died.
TEST(SettingsBackup, KillsDuringWritesLeaveBothFilesWhole)
{
    TempHome home;
    const QString prefs = SpManager::preferencesFilePath();
    const QString backup = SpManager::backupFilePath(prefs);
    QRandomGenerator random(20261228);
    constexpr int kills = 50;
    qint64 last = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess writer;
        writer.setProcessEnvironment(settingsChildEnvironment(home.path(), "writer"));
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SettingsBackupChild.Run")});
        ASSERT_TRUE(writer.waitForStarted(60000));
        // Let it acknowledge a few writes, then kill it at a random point of a later one.
        const int acksBeforeKill = 1 + int(random.bounded(6));
        QByteArray out;
        while (out.count("ack ") < acksBeforeKill) {
            ASSERT_TRUE(writer.waitForReadyRead(60000)) << "the writer died on its own: " << out.toStdString()
                                                        << writer.readAllStandardError().toStdString();
            out += writer.readAllStandardOutput();
        }
        // A random point within the next writes (an fsync'd write takes a millisecond or more):
        // this only places the kill, nothing waits on it.
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::microseconds(random.bounded(3000u));
        while (std::chrono::steady_clock::now() < killAt) {
        }
        ::kill(pid_t(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(60000));
        out += writer.readAllStandardOutput();
        const qsizetype at = out.lastIndexOf("ack ");
        ASSERT_GE(at, 0);
        const qint64 acknowledged = out.mid(at + 4, out.indexOf('\n', at) - at - 4).toLongLong();
        ASSERT_GT(acknowledged, 0);

        for (const QString &path : {prefs, backup}) {
            const auto file = SpManager::loadFile(path);
            ASSERT_TRUE(file.has_value()) << "round " << round << ": " << path.toStdString() << " is damaged";
            const qint64 value = file->value("counter", qint64(-1));
            EXPECT_TRUE(value == acknowledged || value == acknowledged + 1)
                << "round " << round << ": " << path.toStdString() << " holds " << value << ", last acknowledged "
                << acknowledged;
        }
        // Each start writes from 1 again: the files never go back before the start's first write.
        last = acknowledged;
    }
    EXPECT_GT(last, 0);
}
