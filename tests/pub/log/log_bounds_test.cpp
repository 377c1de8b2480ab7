#include "fake_clock.h"
#include "qt_gtest_printers.h"
#include "temp_home.h"

#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QString boundedLogText(const QString &name)
{
    QFile f(TempHome::supportDir() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The log and dump files of the folder and their total size.
qint64 boundedFolderBytes()
{
    qint64 total = 0;
    for (const QFileInfo &f : QDir(TempHome::supportDir()).entryInfoList({"*.log", "*.dmp"}, QDir::Files))
        total += f.size();
    return total;
}

// The caps come back to the program's own after each test.
class LogBoundsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        LogHelper::lineCapBytes = saved.line;
        LogHelper::fileCapBytes = saved.file;
        LogHelper::rotatedFilesKept = saved.rotated;
        LogHelper::folderCapBytes = saved.folder;
        LogHelper::diskReserveBytes = saved.reserve;
    }
    void flush() { QCoro::waitFor(LogHelper::instance().flushAll()); }

    struct Caps {
        qint64 line = LogHelper::lineCapBytes;
        qint64 file = LogHelper::fileCapBytes;
        int rotated = LogHelper::rotatedFilesKept;
        qint64 folder = LogHelper::folderCapBytes;
        qint64 reserve = LogHelper::diskReserveBytes;
    } saved;
    TempHome home;
    FakeClock clock;
    const QString day = QStringLiteral("2026-12-15");
};

} // namespace

TEST_F(LogBoundsTest, AnEntryOverTheCapKeepsItsStartAndItsLength)
{
    const qint64 cap = LogHelper::lineCapBytes;
    ASSERT_GE(cap, 1024) << "a line cap of a few KB";
    ASSERT_LE(cap, 16 * 1024);
    // A card list of two megabytes.
    const QString cards = QStringLiteral("{\"itemList\":[") + QString(2143220 - 13, QLatin1Char('x'));
    const QString han = QString(int(cap), u'菜'); // three bytes each
    // An emoji (a surrogate pair, four bytes) on the cut: it stays whole or goes whole.
    const QString emoji = QString(int(cap) - 2, QLatin1Char('a')) + QStringLiteral("😀") + QString(100, QLatin1Char('b'));
    // A payment code on the cut is masked in what is kept.
    const QString code = QString(int(cap) - 20, QLatin1Char('a')) + QStringLiteral("\"payCode\":\"281234567890123456\"")
        + QString(9000, QLatin1Char('c'));

    struct Case {
        const char *name;
        QString text;
        qint64 bytes;
    };
    const std::vector<Case> cases{
        {"ascii card list", cards, 2143220},
        {"chinese text", han, cap * 3},
        {"emoji on the cut", emoji, cap - 2 + 4 + 100},
        {"payment code on the cut", code, cap - 20 + 30 + 9000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString cut = LogHelper::boundedEntry(c.text);
        const QString length = QLocale(QLocale::English).toString(c.bytes);
        const QString tail = QStringLiteral("… (") + length + QStringLiteral(" bytes)");
        ASSERT_TRUE(cut.endsWith(tail)) << cut.right(40).toStdString();
        const QString start = cut.chopped(tail.size());
        EXPECT_LE(start.toUtf8().size(), cap);
        EXPECT_GT(start.toUtf8().size(), cap - 4);
        EXPECT_EQ(start.toUtf8().size(), QString::fromUtf8(start.toUtf8()).toUtf8().size()) << "no broken character";
        if (c.text != code) {
            EXPECT_TRUE(c.text.startsWith(start));
        }
    }
    EXPECT_EQ(QLocale(QLocale::English).toString(2143220), QStringLiteral("2,143,220"));
    const QString maskedCut = LogHelper::boundedEntry(code);
    EXPECT_FALSE(maskedCut.contains(QStringLiteral("2812345678"))) << "a code straddling the cut is masked";
    EXPECT_TRUE(maskedCut.contains(QStringLiteral("\"payCode\":\"2812")));

    // Within the cap an entry is only masked; exactly at the cap it is not cut.
    EXPECT_EQ(LogHelper::boundedEntry(QString(int(cap), QLatin1Char('z'))), QString(int(cap), QLatin1Char('z')));
    EXPECT_EQ(LogHelper::boundedEntry(QStringLiteral("手机 13812345678")), QStringLiteral("手机 138****5678"));

    // Through LogWork into the day's file, once for a typed entry and once for the exception log.
    LogWork::writeLog(cards, LogErrorType::kdsData);
    LogWork::writeExceptionLog(cards);
    flush();
    for (const QString &file : {day + QStringLiteral("kdsData.log"), day + QStringLiteral("-exception.log")}) {
        const QString content = boundedLogText(file);
        EXPECT_TRUE(content.contains(QStringLiteral("{\"itemList\":[xxx"))) << qPrintable(file);
        EXPECT_TRUE(content.contains(QStringLiteral("xxx… (2,143,2"))) << qPrintable(file);
        EXPECT_LT(content.toUtf8().size(), cap + 2048) << qPrintable(file);
    }
}

// A burst of long lines, as a display asking for card lists again and again makes them: the
// folder stays within its cap, the day's file within its own, and the newest lines are there.
TEST_F(LogBoundsTest, ABurstOfLongLinesStaysWithinTheCapsAndKeepsTheNewest)
{
    LogHelper::lineCapBytes = 1024;
    LogHelper::fileCapBytes = 16 * 1024;
    LogHelper::rotatedFilesKept = 2;
    LogHelper::folderCapBytes = 30 * 1024;
    // An old day's file and a dump go before anything of today.
    QFile old(TempHome::supportDir() + QStringLiteral("/2026-12-14NE.log"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(6 * 1024, 'o'));
    old.close();
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    old.close();
    // Settings and other files of the folder are never the log's to remove.
    QFile other(TempHome::supportDir() + QStringLiteral("/shared_preferences.json"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(64 * 1024, 's'));
    other.close();

    qint64 largest = 0;
    const QString filler(3000, QLatin1Char('k'));
    for (int i = 0; i < 400; ++i) {
        LogWork::writeLog(QStringLiteral("拉取kds卡片数据成功, 第%1次, message: ").arg(i, 4, 10, QLatin1Char('0')) + filler,
                          LogErrorType::kdsData);
        if (i % 25 == 24)
            LogWork::writeLog(QStringLiteral("收到请求 %1").arg(i), LogErrorType::socketConnect);
        if (i % 10 == 9) {
            flush();
            largest = std::max(largest, boundedFolderBytes());
        }
    }
    flush();
    EXPECT_LE(largest, LogHelper::folderCapBytes);
    EXPECT_FALSE(QFile::exists(old.fileName())) << "the oldest file goes first";
    EXPECT_TRUE(QFile::exists(other.fileName()));

    const QString current = day + QStringLiteral("kdsData.log");
    const QStringList files = QDir(TempHome::supportDir()).entryList({"*.log"}, QDir::Files, QDir::Name);
    EXPECT_TRUE(files.contains(current));
    EXPECT_TRUE(files.contains(day + QStringLiteral("kdsSocketConnect.log")));
    EXPECT_FALSE(files.contains(day + QStringLiteral("kdsData.3.log"))) << "two rotated files at most";
    for (const QString &f : files)
        EXPECT_LE(QFileInfo(TempHome::supportDir() + QLatin1Char('/') + f).size(), LogHelper::fileCapBytes) << qPrintable(f);

    // The newest entry is the last of the day's file; its file starts with the header; the
    // rotated file holds the entries just before it.
    const QString content = boundedLogText(current);
    EXPECT_TRUE(content.startsWith(QStringLiteral("╔ [BASE_INFO_HEADER]")));
    EXPECT_TRUE(content.contains(QStringLiteral("第0399次")));
    EXPECT_TRUE(content.trimmed().endsWith(QStringLiteral(" bytes)")));
    const QString rotated = boundedLogText(LogHelper::rotatedFileName(current, 1));
    ASSERT_FALSE(rotated.isEmpty());
    EXPECT_TRUE(rotated.startsWith(QStringLiteral("╔ [BASE_INFO_HEADER]")));
    const int firstInCurrent = content.mid(content.indexOf(QStringLiteral("第")) + 1, 4).toInt();
    EXPECT_TRUE(rotated.contains(QStringLiteral("第%1次").arg(firstInCurrent - 1, 4, 10, QLatin1Char('0'))))
        << "no entry is lost between the rotated file and the current one";
    EXPECT_FALSE(boundedLogText(day + QStringLiteral("kdsSocketConnect.log")).isEmpty());
}

TEST(LogRotationNames, RotatedFilesStayLogFilesOfTheirDay)
{
    EXPECT_EQ(LogHelper::rotatedFileName(QStringLiteral("2026-12-15kdsData.log"), 1), QStringLiteral("2026-12-15kdsData.1.log"));
    EXPECT_EQ(LogHelper::rotatedFileName(QStringLiteral("/d/2026-12-15-192.168.1.10_9100isolate.log"), 2),
              QStringLiteral("/d/2026-12-15-192.168.1.10_9100isolate.2.log"));
}

// The folder is not listed at every flush: what changed beside the writer still counts against its
// cap - a file made in it at the next flush, a file another process made grow within a minute.
TEST_F(LogBoundsTest, FilesMadeOrGrownBesideTheWriterCountAgainstTheFolderCap)
{
    LogHelper::folderCapBytes = 20 * 1024;
    const QString old = TempHome::supportDir() + QStringLiteral("/2026-12-14NE.log");
    const QString dump = TempHome::supportDir() + QStringLiteral("/crash.dmp");
    const auto writeBeside = [](const QString &path, QIODevice::OpenMode mode) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | mode));
        f.write(QByteArray(30 * 1024, 'o'));
    };
    struct BesideCase {
        const char *name;
        std::function<void()> change;
        QString gone;
        qint64 waitMs;
    };
    const std::vector<BesideCase> cases{
        {"a dump made in the folder", [&] { writeBeside(dump, QIODevice::Truncate); }, dump, 0},
        {"an old day's file grown by another process", [&] { writeBeside(old, QIODevice::Append); }, old, 60 * 1000},
    };
    for (const BesideCase &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(TempHome::supportDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(TempHome::supportDir()));
        QFile small(old);
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write("旧\n");
        small.close();
        LogWork::writeLog(QStringLiteral("第一条"));
        flush();
        ASSERT_TRUE(QFile::exists(old));
        c.change();
        clock.advance(c.waitMs);
        LogWork::writeLog(QStringLiteral("第二条"));
        flush();
        EXPECT_FALSE(QFile::exists(c.gone));
        EXPECT_LE(boundedFolderBytes(), LogHelper::folderCapBytes);
        EXPECT_TRUE(boundedLogText(day + QStringLiteral("NE.log")).contains(QStringLiteral(" 第二条\n")));
    }
}
