/*
 * Checks the log housekeeping and file helpers of FileUtils against real files in a temporary
 * home. Tests plant files with chosen ages, run the coroutines to their end with QCoro::waitFor,
 * and then look at the directory or the archive. Ages count back from AppClock, so the age limits
 * can be tested to the millisecond. The upload list also decides what zipFiles() packs, and in
 * which order.
 */
#include "fake_clock.h"
#include "qt_gtest_printers.h"
#include "temp_home.h"

#include "utils/file_utils.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <zip.h>

namespace {

// Makes a file in the support directory whose last change lies `ageMs` before the program clock.
QString makeFile(const QString &name, qint64 ageMs, const QByteArray &content = "x")
{
    const QString path = TempHome::supportDir() + QLatin1Char('/') + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.flush(); // written before the time is set, so closing does not touch it again
    EXPECT_TRUE(f.setFileTime(AppClock::now().addMSecs(-ageMs), QFileDevice::FileModificationTime));
    return path;
}

// Keeps the order of the list, so a comparison also checks the sorting.
QStringList names(const QList<QFileInfo> &files)
{
    QStringList out;
    for (const QFileInfo &f : files)
        out << f.fileName();
    return out;
}

// Sorted by name, so expected lists follow the alphabet and not the age.
QStringList supportFiles() { return QDir(TempHome::supportDir()).entryList(QDir::Files, QDir::Name); }

constexpr qint64 day = 24LL * 3600 * 1000;

// Members are built in the order declared and destroyed in reverse, so the home is there before
// the clock and outlives it. gtest makes a new fixture for each test.
class FileUtilsTest : public ::testing::Test {
protected:
    TempHome home;
    FakeClock clock;
};

} // namespace

TEST_F(FileUtilsTest, SelectionByAgeAndNameDiffersBetweenUploadSweepAndCleanUp)
{
    makeFile(QStringLiteral("2026-12-10NE.log"), 5 * day);
    makeFile(QStringLiteral("2026-12-12NE.log"), 4 * day - 1);  // 3 whole days: uploaded, kept
    makeFile(QStringLiteral("crash.dmp"), 2 * day);
    makeFile(QStringLiteral("2026-12-15NE.log"), 1000);
    makeFile(QStringLiteral("2026-12-14NE.log.1"), day);        // ".log" then another extension
    makeFile(QStringLiteral("shared_preferences.json"), 9 * day);

    const auto list = QCoro::waitFor(FileUtils::getFileList());
    ASSERT_TRUE(list.has_value());
    // The first log, 5 days old, is past the limit, and the JSON file is neither a log nor a dump.
    // The file aged 4 * day - 1 ms still counts as 3 whole days and is taken.
    EXPECT_EQ(names(*list), (QStringList{"2026-12-12NE.log", "crash.dmp", "2026-12-14NE.log.1", "2026-12-15NE.log"}))
        << "younger than 4 whole days, oldest first";

    // Only the 5-day-old log goes; the JSON file stays although it is older still.
    QCoro::waitFor(FileUtils::deleteLog());
    EXPECT_EQ(supportFiles(), (QStringList{"2026-12-12NE.log", "2026-12-14NE.log.1", "2026-12-15NE.log", "crash.dmp",
                                           "shared_preferences.json"}));

    // Here age plays no part: names ending in .log or .dmp go, even the log changed a second ago.
    // The rotated ".log.1" stays, although the upload list takes it.
    QCoro::waitFor(FileUtils::cleanLog());
    EXPECT_EQ(supportFiles(), (QStringList{"2026-12-14NE.log.1", "shared_preferences.json"}));
}

TEST_F(FileUtilsTest, ZipArchivesTheUploadListOrNothing)
{
    auto none = QCoro::waitFor(FileUtils::zipFiles());
    ASSERT_TRUE(none.has_value());
    // Two levels of result: the outer one holds a value, and the empty inner one says that there
    // was no file to pack.
    EXPECT_FALSE(none->has_value()) << "nothing to archive";

    makeFile(QStringLiteral("a.log"), 2 * day, "older");
    makeFile(QStringLiteral("b.dmp"), day, "newer");
    makeFile(QStringLiteral("old.log"), 6 * day, "too old");
    // This is not a valid archive and bears the default archive name, so it must be replaced, not
    // added to. It must not become an entry either.
    makeFile(QStringLiteral("logs.zip"), 0, "stale archive");
    auto zipped = QCoro::waitFor(FileUtils::zipFiles());
    ASSERT_TRUE(zipped.has_value());
    ASSERT_TRUE(zipped->has_value());
    EXPECT_EQ((*zipped)->fileName(), QStringLiteral("logs.zip"));

    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName((*zipped)->absoluteFilePath()).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(zip_get_num_entries(archive, 0), 2);
    // Entries follow the upload list, oldest first: a.log is 2 days old, b.dmp 1 day.
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "a.log");
    EXPECT_STREQ(zip_get_name(archive, 1, 0), "b.dmp");
    // Zero-filled, so the 5 bytes read below are followed by a terminator and can be compared as a
    // C string.
    char buffer[16] = {};
    zip_file_t *entry = zip_fopen_index(archive, 0, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(zip_fread(entry, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "older");
    zip_fclose(entry);
    zip_close(archive);

    // The name is given without its extension.
    auto named = QCoro::waitFor(FileUtils::zipFiles(QStringLiteral("upload")));
    ASSERT_TRUE(named.has_value() && named->has_value());
    EXPECT_EQ((*named)->fileName(), QStringLiteral("upload.zip"));
}

TEST_F(FileUtilsTest, MigrateFileCases)
{
    const QString dir = home.path();
    const QFileInfo oldFile(dir + QStringLiteral("/Documents/cashier/sn.txt"));
    const QFileInfo newFile(dir + QStringLiteral("/roaming/cashier/sn.txt"));

    // Both missing: empty text, nothing created.
    EXPECT_EQ(QCoro::waitFor(FileUtils::migrateFile(oldFile, newFile)), QString());
    // Not even the parent folder of the new file may appear.
    EXPECT_FALSE(QDir(dir + QStringLiteral("/roaming")).exists());

    // Old only: copied once to the new place (folder created, owner-only), old left in place.
    QDir().mkpath(oldFile.absolutePath());
    QFile o(oldFile.absoluteFilePath());
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write("SN-123");
    // Closed first, so the text has left the buffer before migrateFile() reads the file.
    o.close();
    EXPECT_EQ(QCoro::waitFor(FileUtils::migrateFile(oldFile, newFile)), QStringLiteral("SN-123"));
    EXPECT_TRUE(QFile::exists(oldFile.absoluteFilePath()));
    QFile n(newFile.absoluteFilePath());
    ASSERT_TRUE(n.open(QIODevice::ReadOnly));
    EXPECT_EQ(n.readAll(), QByteArray("SN-123"));
    // Masks out the read bits of group and others; an empty result means neither is set.
    EXPECT_EQ(n.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // New exists: its text wins and the old file is not consulted.
    ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
    o.write("SN-OTHER");
    o.close();
    EXPECT_EQ(QCoro::waitFor(FileUtils::migrateFile(oldFile, newFile)), QStringLiteral("SN-123"));
}

TEST_F(FileUtilsTest, RoamingFolderFollowsUserProfile)
{
    qunsetenv("USERPROFILE");
    EXPECT_EQ(QCoro::waitFor(FileUtils::getCashierRoamingPath()), TempHome::supportDir());
    // An empty variable counts like an unset one. Otherwise the path would start at the root, as
    // "/AppData/Roaming/cashier".
    qputenv("USERPROFILE", "");
    EXPECT_EQ(QCoro::waitFor(FileUtils::getCashierRoamingPath()), TempHome::supportDir());
    qputenv("USERPROFILE", "/home/kasse");
    EXPECT_EQ(QCoro::waitFor(FileUtils::getCashierRoamingPath()), QStringLiteral("/home/kasse/AppData/Roaming/cashier"));
    qunsetenv("USERPROFILE");
}

TEST_F(FileUtilsTest, GetFileCreatesInsideTheSupportDirectoryOnly)
{
    // With the whole directory gone, getFile() has to create it as well as "sub" and the file.
    QDir(TempHome::supportDir()).removeRecursively();
    const auto file = QCoro::waitFor(FileUtils::getFile(QStringLiteral("sub/x.log")));
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(file->exists());
    EXPECT_EQ(file->absoluteFilePath(), TempHome::supportDir() + QStringLiteral("/sub/x.log"));
    EXPECT_EQ(QCoro::waitFor(FileUtils::getFile(QStringLiteral("../escape.log"))), std::nullopt);
    // This is where "../escape.log" would land, one level above the support directory; the refusal
    // must leave nothing there.
    EXPECT_FALSE(QFile::exists(QFileInfo(TempHome::supportDir()).absolutePath() + QStringLiteral("/escape.log")));
    // A missing file reads as empty text. QString equality treats null and empty alike, so this
    // does not tell which one is returned.
    EXPECT_EQ(QCoro::waitFor(FileUtils::readString(QFileInfo(TempHome::supportDir() + QStringLiteral("/none")))),
              QString());
}
