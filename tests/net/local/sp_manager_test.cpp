#include "fake_clock.h"
#include "small_disk.h"
#include "qt_gtest_printers.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <tuple>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readRaw(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString exceptionLog()
{
    return QString::fromUtf8(readRaw(TempHome::supportDir() + QStringLiteral("/2026-12-15-exception.log")));
}

// Both log files the store writes to: the exception log and the day's netError log.
QString storeLogs()
{
    return exceptionLog() + QString::fromUtf8(readRaw(TempHome::supportDir() + QStringLiteral("/2026-12-15NE.log")));
}

bool ownerOnly(const QString &path)
{
    namespace fs = std::filesystem;
    return (fs::status(path.toStdString()).permissions() & fs::perms::all) == (fs::perms::owner_read | fs::perms::owner_write);
}

QStringList damagedCopies()
{
    return QDir(TempHome::supportDir()).entryList({QStringLiteral("shared_preferences.json.damaged-*")}, QDir::Files);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TempHome home;
    FakeClock clock;
    const QString prefs = SpManager::preferencesFilePath();
    const QString backup = SpManager::backupFilePath(prefs);

    void open() { ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr); }
};

} // namespace

TEST_F(SettingsStoreTest, FilesLiveInTheSupportDirectory)
{
    EXPECT_EQ(prefs, TempHome::supportDir() + QStringLiteral("/shared_preferences.json"));
    EXPECT_EQ(backup, TempHome::supportDir() + QStringLiteral("/shared_preferences_backup.json"));
}

// Opening a damaged settings file: each case runs as its own test case (its own process), so the
// store's one opening per process runs fresh for every row.
struct OpenCase {
    const char *name;
    std::optional<QByteArray> backupContent; // none: no backup file
    std::optional<QString> shopIdAfter;      // none: the store starts empty
    const char *logLine;
};

void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

class DamagedSettingsTest : public SettingsStoreTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DamagedSettingsTest, RestoresFromAValidBackupOrKeepsTheFileAsideAndStartsEmpty)
{
    const OpenCase &c = GetParam();
    const QByteArray damaged = "{\"shopId\": \"99\", \"firstLogin\": tr";
    writeRaw(prefs, damaged);
    if (c.backupContent)
        writeRaw(backup, *c.backupContent);

    open();
    ASSERT_TRUE(SpManager::isOpen()) << "a damaged file never leaves the device without a store";
    clock.advance(500); // the batched log lines are written
    const QString log = storeLogs();
    EXPECT_TRUE(log.contains(QStringLiteral("设置存储初始化失败(第1/1次)"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QString::fromUtf8(c.logLine))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("设置文件路径: ") + prefs));

    // The damaged file is never lost: it is kept aside, byte for byte, and the log names it.
    const QStringList aside = damagedCopies();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readRaw(TempHome::supportDir() + QLatin1Char('/') + aside.first()), damaged);
    EXPECT_TRUE(log.contains(aside.first()));

    if (c.shopIdAfter) {
        EXPECT_EQ(localRepository().readShopId(), *c.shopIdAfter);
        EXPECT_FALSE(localRepository().readFirstLogin());
    } else {
        EXPECT_EQ(localRepository().readShopId(), QString());
        EXPECT_TRUE(localRepository().readFirstLogin());
    }
    // The store works: a write lands in a valid file.
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopName"), QStringLiteral("一号店"))),
              std::optional<bool>(true));
    EXPECT_TRUE(SpManager::loadFile(prefs).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsTest,
    ::testing::Values(OpenCase{"validBackup", QByteArray(R"({"shopId":"1001","firstLogin":false})"),
                               QStringLiteral("1001"), "已从备份恢复设置文件"},
                      OpenCase{"backupHoldingEmptyObject", QByteArray("{}"), std::nullopt, "备份文件无效，无法恢复"},
                      OpenCase{"backupMissing", std::nullopt, std::nullopt, "备份文件不存在，无法恢复"},
                      OpenCase{"backupDamagedToo", QByteArray(R"({"shopId":"10)"), std::nullopt,
                               "备份文件无效，无法恢复"}),
    [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, SuccessfulOpeningMakesAnOwnerOnlyBackup)
{
    writeRaw(prefs, R"({"shopId":"7","ProductCardLine":5})");
    open();
    EXPECT_EQ(readRaw(backup), readRaw(prefs));
    EXPECT_TRUE(ownerOnly(backup));
    EXPECT_EQ(localRepository().readProductCardLine(), 5);
    EXPECT_TRUE(damagedCopies().isEmpty());
    clock.advance(500);
    EXPECT_TRUE(storeLogs().contains(QStringLiteral("设置文件备份成功: ") + backup));
}

// The file's identity: an atomic write puts a new file in its place.
static ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(SettingsStoreTest, WhatTheFilesAlreadyHoldIsNotWrittenAgain)
{
    // A backup that holds the file's text stays as it is at the opening.
    const QByteArray text = R"({"shopId":"7"})";
    writeRaw(prefs, text);
    writeRaw(backup, text);
    const ino_t backupBefore = inodeOf(backup);
    open();
    EXPECT_EQ(inodeOf(backup), backupBefore);
    EXPECT_EQ(readRaw(backup), text);
    clock.advance(500);
    EXPECT_FALSE(storeLogs().contains(QStringLiteral("设置文件备份成功")));

    // A value set to what it is already leaves the file alone; a new value is written.
    const ino_t prefsBefore = inodeOf(prefs);
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopId"), QStringLiteral("7"))), std::optional<bool>(true));
    EXPECT_EQ(QCoro::waitFor(SpManager::remove(QStringLiteral("absent"))), std::optional<bool>(true));
    EXPECT_EQ(inodeOf(prefs), prefsBefore);
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopId"), QStringLiteral("8"))), std::optional<bool>(true));
    EXPECT_NE(inodeOf(prefs), prefsBefore);
    EXPECT_EQ(SpManager::loadFile(prefs)->value("shopId", ""), "8");
}

TEST_F(SettingsStoreTest, WritesAreAtomicOwnerOnlyAndSurviveARestart)
{
    open();
    QCoro::waitFor(localRepository().saveShopId(QStringLiteral("3001")));
    QCoro::waitFor(SpManager::putInt(QString::fromLatin1(SpKeys::cacheKeyLastBuild), 45));
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::spUseHttpdns), true));
    QCoro::waitFor(SpManager::putStringList(QStringLiteral("list"), {QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(ownerOnly(prefs));
    EXPECT_TRUE(ownerOnly(backup));
    // No temporary file is left beside it and its backup.
    EXPECT_EQ(QDir(TempHome::supportDir()).entryList({QStringLiteral("shared_preferences*")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("shared_preferences.json"), QStringLiteral("shared_preferences_backup.json")}));

    const auto reread = SpManager::loadFile(prefs);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->dump(), R"({"shopId":"3001","cache_key_last_build":45,"sp_use_httpdns":true,"list":["a","b"]})");
}

TEST_F(SettingsStoreTest, ReadsGiveTheirDefaultsAndRecordsRoundTrip)
{
    open();
    LocalRepository &repo = localRepository();
    // Defaults of a fresh store.
    EXPECT_EQ(repo.readAutoPay(), QStringLiteral("1"));
    EXPECT_EQ(repo.readSubScreenType(), QStringLiteral("0"));
    EXPECT_EQ(repo.readProductCardLine(), 4);
    EXPECT_EQ(repo.readManuLabelLine(), 1);
    EXPECT_EQ(repo.readLastBuild(), -1);
    EXPECT_TRUE(repo.readUseCertification());
    EXPECT_FALSE(repo.readUseHTTPDNSFlag());
    EXPECT_TRUE(repo.readFirstLogin());
    EXPECT_EQ(repo.readElectronicType(), QStringLiteral("daHua"));
    EXPECT_TRUE(repo.readBlindScanEnabled());
    EXPECT_FALSE(repo.readBlindScanPayment());
    EXPECT_EQ(repo.readPlateNo(), std::nullopt) << "a fresh store has no plate flag, not false";
    EXPECT_EQ(repo.readQuickPaymentListJson(), std::nullopt);

    QCoro::waitFor(repo.savePlateNo());
    EXPECT_EQ(repo.readPlateNo(), std::optional<bool>(true));
    QCoro::waitFor(repo.saveCashierId(std::nullopt));
    EXPECT_TRUE(SpManager::contains(QString::fromLatin1(SpKeys::cashierId)));
    EXPECT_EQ(repo.getCashierId(), QString());
    QCoro::waitFor(repo.saveRefundPrintGoodsTicketFlag(true));
    EXPECT_EQ(repo.readRefundPrintGoodsTicketFlag(), QStringLiteral("1"));
    QCoro::waitFor(repo.saveRefundPrintGoodsTicketFlag(false));
    EXPECT_EQ(repo.readRefundPrintGoodsTicketFlag(), QStringLiteral("0"));

    // Records are kept as JSON text; an empty text is no record.
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::selectCountry), QString()));
    EXPECT_EQ(SpManager::getObject(QString::fromLatin1(SpKeys::selectCountry)), std::nullopt);
    const SpManager::Json country = {{"code", "86"}, {"name", "中国"}};
    QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::selectCountry), country));
    EXPECT_EQ(SpManager::getString(QString::fromLatin1(SpKeys::selectCountry)), QString::fromStdString(country.dump()));
    EXPECT_EQ(SpManager::getObject(QString::fromLatin1(SpKeys::selectCountry)), std::optional(country));

    struct Pay {
        std::string payType;
        static Pay fromJson(const SpManager::Json &j) { return Pay{j.value("payType", "")}; }
    };
    QCoro::waitFor(SpManager::putObjectList(QString::fromLatin1(SpKeys::quickPaymentList),
                                            {{{"payType", "1"}}, {{"payType", "7"}}}));
    const auto pays = repo.readQuickPaymentList<Pay>();
    ASSERT_TRUE(pays.has_value());
    ASSERT_EQ(pays->size(), 2u);
    EXPECT_EQ((*pays)[1].payType, "7");
    const auto viaConverter = SpManager::getObjList<Pay>(QString::fromLatin1(SpKeys::quickPaymentList), &Pay::fromJson);
    EXPECT_EQ(viaConverter.size(), 2u);
    EXPECT_TRUE(SpManager::getObjList<Pay>(QStringLiteral("unset"), &Pay::fromJson).empty());

    // A value of another kind gives the reader's default.
    EXPECT_EQ(SpManager::getBool(QString::fromLatin1(SpKeys::selectCountry), true), std::optional<bool>(true));
}

TEST_F(SettingsStoreTest, ClosedStoreReadsDefaultsAndIgnoresWrites)
{
    // Before the first opening the store is closed.
    EXPECT_FALSE(SpManager::isOpen());
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopId"), QStringLiteral("1"))), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(SpManager::remove(QStringLiteral("shopId"))), std::nullopt);
    EXPECT_EQ(localRepository().readShopId(), QString());
    EXPECT_EQ(localRepository().readSubScreenType(), QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(prefs));
}

TEST_F(SettingsStoreTest, ConcurrentFirstCallersOpenOnce)
{
    auto first = SpManager::getInstance();
    auto second = SpManager::getInstance();
    SpManager *a = QCoro::waitFor(first);
    SpManager *b = QCoro::waitFor(second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(exceptionLog().count(QStringLiteral("设置文件路径: ")), 1);
}

// The log line of a file that does not parse names the place and quotes only a little around it:
// the file holds the users and the staff's rights.
TEST_F(SettingsStoreTest, AParseErrorIsLoggedWithItsPlaceAndAShortCutOfTheText)
{
    // Cut off inside a long text: the parser's own message would quote the whole text it read.
    const QByteArray damaged = R"({"shopId":"7","staffRights":"[{\"menu\":\"far-away-secret-rights\"},)" + QByteArray(8000, 'x');
    writeRaw(prefs, damaged);
    open();
    clock.advance(500);
    const QString log = exceptionLog();
    const qsizetype at = log.indexOf(QStringLiteral("设置文件解析失败: 第"));
    ASSERT_GE(at, 0) << qPrintable(log);
    const QString line = log.mid(at, log.indexOf(QLatin1Char('\n'), at) - at);
    EXPECT_TRUE(line.contains(QStringLiteral("(共%1字节)").arg(damaged.size()))) << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral("xxxxxxxx"))) << qPrintable(line);
    EXPECT_LT(line.size(), 200) << qPrintable(line);
    EXPECT_FALSE(log.contains(QStringLiteral("far-away-secret-rights"))) << qPrintable(log.left(2000));
}

TEST_F(SettingsStoreTest, CleanShopDataRemovesTheShopKeysOnly)
{
    SpManager::Json content = SpManager::Json::object();
    for (const char *key : LocalRepository::shopDataKeys())
        content[key] = "x";
    content[SpKeys::clearTableType] = "2";
    content[SpKeys::spUseHttpdns] = true;
    writeRaw(prefs, QByteArray::fromStdString(content.dump()));
    open();

    QCoro::waitFor(localRepository().cleanShopData());
    const auto left = SpManager::loadFile(prefs);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->dump(), R"({"clearTableType":"2","sp_use_httpdns":true})");
    EXPECT_EQ(LocalRepository::shopDataKeys().size(), 20u);
    EXPECT_STREQ(LocalRepository::shopDataKeys().front(), "rememberPsw");
    EXPECT_STREQ(LocalRepository::shopDataKeys().back(), "blindScanProductBarcode");
}

// ---- a full disk ------------------------------------------------------------------------------

namespace {

const char *const reopenEnv = "CASHIER_TEST_SETTINGS_REOPEN";

// Opens the store the way a start of the register does, in a process of its own, and gives what
// it read ("shopId|cashierId|print order|print goods") and whether its checks passed.
std::pair<int, QString> reopenInAnotherProcess(const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QString::fromLatin1(reopenEnv), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsOnAFullDisk.WriteFailsAndKeepsFileAndBackup")});
    if (!child.waitForFinished(60000))
        return {-1, QStringLiteral("the reopening did not end")};
    const QString out = QString::fromUtf8(child.readAll());
    static const QRegularExpression read(QStringLiteral("reopened: (\\S*)"));
    const auto m = read.match(out);
    return {child.exitCode(), m.hasMatch() ? m.captured(1) : out};
}

} // namespace

TEST(SettingsOnAFullDisk, WriteFailsAndKeepsFileAndBackup)
{
    if (qEnvironmentVariableIsSet(reopenEnv)) {
        // The restarted register: HOME is the one the test below prepared.
        FakeClock clock;
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        ASSERT_TRUE(SpManager::isOpen());
        LocalRepository &repo = localRepository();
        std::printf("reopened: %s|%s|%d|%s\n", qPrintable(repo.readShopId()), qPrintable(repo.getCashierId()),
                    int(repo.readRefundPrintOrderTicketFlag()), qPrintable(repo.readRefundPrintGoodsTicketFlag()));
        std::fflush(stdout);
        return;
    }

    TempHome home;
    FakeClock clock;
    SmallDisk disk(TempHome::supportDir(), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk cannot be mounted here (" << disk.error.toStdString()
                     << "); the full-disk test needs the right to mount a tmpfs";

    const QString prefs = SpManager::preferencesFilePath();
    const QString backup = SpManager::backupFilePath(prefs);
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    LocalRepository &repo = localRepository();
    QCoro::waitFor(repo.saveShopId(QStringLiteral("3001")));
    QCoro::waitFor(repo.saveCashierId(QStringLiteral("C-77")));
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::spRefundPrintOrder), true));
    QCoro::waitFor(repo.saveRefundPrintGoodsTicketFlag(true));
    // The backup of this start: a copy of the settings as they stand.
    writeRaw(backup, readRaw(prefs));
    const QByteArray fileBefore = readRaw(prefs);
    const QByteArray backupBefore = readRaw(backup);
    ASSERT_TRUE(SpManager::isValidBackup(backupBefore));

    disk.fill();
    // A write the disk cannot take (larger than any page left) reports failure and changes nothing.
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::shopName), QString(9000, u'店'))),
              std::optional<bool>(false));
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::cashierId), QStringLiteral("C-78"))),
              std::optional<bool>(false));
    EXPECT_EQ(QCoro::waitFor(SpManager::remove(QString::fromLatin1(SpKeys::shopId))), std::optional<bool>(false));
    EXPECT_EQ(readRaw(prefs), fileBefore);
    EXPECT_EQ(readRaw(backup), backupBefore);
    EXPECT_EQ(repo.getCashierId(), QStringLiteral("C-77")) << "the store keeps what the file has";
    EXPECT_EQ(repo.readShopId(), QStringLiteral("3001"));
    EXPECT_TRUE(QDir(TempHome::supportDir()).entryList({QStringLiteral("shared_preferences.json.*")}, QDir::Files).isEmpty())
        << "no temporary file is left";

    // A start while the disk is still full opens the store; the backup it cannot refresh stays.
    auto [code, read] = reopenInAnotherProcess(home.path());
    EXPECT_EQ(code, 0) << read.toStdString();
    EXPECT_EQ(read, QStringLiteral("3001|C-77|1|1"));
    EXPECT_EQ(readRaw(backup), backupBefore);
    EXPECT_EQ(readRaw(prefs), fileBefore);

    // Space comes back: the register opens with its shop, cashier id and printer settings, and the
    // next write goes through.
    disk.release();
    std::tie(code, read) = reopenInAnotherProcess(home.path());
    EXPECT_EQ(code, 0) << read.toStdString();
    EXPECT_EQ(read, QStringLiteral("3001|C-77|1|1"));
    EXPECT_TRUE(SpManager::isValidBackup(readRaw(backup)));
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::cashierId), QStringLiteral("C-78"))),
              std::optional<bool>(true));
    EXPECT_EQ(SpManager::loadFile(prefs)->value("cashierId", ""), "C-78");
}
