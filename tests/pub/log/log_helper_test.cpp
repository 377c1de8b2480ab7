/*
 * Drives the log writer from the outside: LogWork calls put entries into the batch of the shared
 * LogHelper, a fake clock moves time on, and the tests read the files that result. A batch goes
 * out with its tenth entry or after 500 ms without a new one, split into one file per day and type
 * or caller-given name. Entries that cannot be written move to a capped retry queue and are tried
 * again with a later flush. Exception logs skip the batch. The order in the tests matters: write,
 * advance the clock, then read, since the files change only when a flush runs.
 */
#include "deferred_deletes.h"
#include "fake_clock.h"
#include "qt_gtest_printers.h"
#include "temp_home.h"

#include "pub/log/log_config.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace {

// A file that cannot be opened gives a null string, so a missing log reads as empty and
// messagesOf() makes an empty list of it.
QString readSupportFile(const QString &name)
{
    QFile f(TempHome::supportDir() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

bool fileExists(const QString &name) { return QFile::exists(TempHome::supportDir() + QLatin1Char('/') + name); }

// The messages of a log file in order (the text after "HH:mm:ss ").
QStringList messagesOf(const QString &content)
{
    QStringList out;
    // The time must stand at the start of a line with a plain blank after it: "10:00:00 第一条" gives
    // "第一条". Header lines, blank lines, hand-written text and exception entries with their
    // full-width colon fall through, and of a message with line breaks only the first line would
    // be seen.
    static const QRegularExpression entry(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d (.*)$"));
    for (const QString &line : content.split(QLatin1Char('\n'))) {
        const auto m = entry.match(line);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

// Counts the markers instead of testing for one, so a header written twice shows up as 2.
int headerCount(const QString &content) { return int(content.count(QStringLiteral("[BASE_INFO_HEADER]"))); }

// The home is declared before the clock and so outlives it. The helper is only a reference to the
// one shared instance, and day has to match the date on which the default clock starts, because
// the log file names are built from it.
class LogWriterTest : public ::testing::Test {
protected:
    TempHome home;
    FakeClock clock;
    LogHelper &helper = LogHelper::instance();
    const QString day = QStringLiteral("2026-12-15");
};

struct BatchCase {
    const char *name;
    std::vector<std::pair<LogErrorType, QString>> entries;
    // Measured from the last entry to the moment the files are checked.
    qint64 advanceMs;
    // file -> messages expected after the advance; an empty list: no such file yet.
    std::map<QString, QStringList> expected;
    bool timerActiveAfter;
};

} // namespace

TEST_F(LogWriterTest, BatchesByCountAndQuietTimeAndGroupsPerFile)
{
    // Builds n entries of one type, numbered from 1, so they share a file and their order can be
    // checked.
    auto many = [](int n) {
        std::vector<std::pair<LogErrorType, QString>> v;
        for (int i = 1; i <= n; ++i)
            v.emplace_back(LogErrorType::netError, QStringLiteral("条目%1").arg(i));
        return v;
    };
    // The loop puts entries 1 to 9 into nine and only entry 10 into ten; joining the two
    // afterwards gives ten its full list in order.
    QStringList nine, ten;
    for (int i = 1; i <= 10; ++i)
        (i <= 9 ? nine : ten) << QStringLiteral("条目%1").arg(i);
    ten = nine + ten;

    const std::vector<BatchCase> cases{
        {"nine entries wait for quiet time", many(9), 499, {{"2026-12-15NE.log", {}}}, true},
        {"nine entries written 500 ms after the ninth", many(9), 500, {{"2026-12-15NE.log", nine}}, false},
        {"a tenth entry flushes at once", many(10), 0, {{"2026-12-15NE.log", ten}}, false},
        {"three types go to three files in entry order",
         {{LogErrorType::payLog, "p1"},
          {LogErrorType::connectionMonitor, "c1"},
          {LogErrorType::payLog, "p2"},
          {LogErrorType::socketConnect, "s1"},
          {LogErrorType::connectionMonitor, "c2"},
          {LogErrorType::payLog, "p3"}},
         500,
         {{"2026-12-15TradePay.log", {"p1", "p2", "p3"}},
          {"2026-12-15CM.log", {"c1", "c2"}},
          {"2026-12-15kdsSocketConnect.log", {"s1"}}},
         false},
    };

    for (const BatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases use the same file name, so the folder is emptied first. The writer also
        // has to cope with the folder being gone when it flushes.
        QDir(TempHome::supportDir()).removeRecursively();
        for (const auto &[type, text] : c.entries) {
            LogWork::writeLog(text, type);
            clock.advance(10); // quick succession: well inside the quiet time
        }
        // The loop has already moved 10 ms past the last entry, so that much is taken off. For 499
        // the clock moves 489 more and stops one millisecond before the quiet time ends; for 500
        // it lands exactly on the end.
        clock.advance(c.advanceMs - 10);
        for (const auto &[file, messages] : c.expected) {
            if (messages.isEmpty()) {
                EXPECT_FALSE(fileExists(file)) << qPrintable(file);
                continue;
            }
            const QString content = readSupportFile(file);
            EXPECT_TRUE(content.startsWith(QStringLiteral("╔ [BASE_INFO_HEADER] time:"))) << qPrintable(file);
            // A file gets one header for the whole batch, not one per entry.
            EXPECT_EQ(headerCount(content), 1);
            EXPECT_EQ(messagesOf(content), messages) << qPrintable(file);
        }
        EXPECT_EQ(helper.flushTimerActive(), c.timerActiveAfter);
        // The first case leaves nine entries waiting. Writing them out here lets the next case
        // begin with an empty batch; otherwise its own count would reach ten too early.
        QCoro::waitFor(helper.flushAll());
        EXPECT_EQ(helper.batchSize(), 0);
    }
}

// Entries in quick succession start the quiet time again on one timer instead of a timer each,
// whose deletes would wait in the event queue (one posted event and one more wake-up of the event
// loop per entry). The flush still follows a clock installed after the timer was made.
TEST_F(LogWriterTest, QuickEntriesShareOneFlushTimerThatFollowsTheInstalledClock)
{
    // Held in an optional so that the counting can end before the second clock comes into play.
    std::optional<DeferredDeletesOf<AppTimer>> deletes(std::in_place);
    QStringList written;
    for (int i = 1; i <= 5; ++i) {
        written << QStringLiteral("条目%1").arg(i);
        LogWork::writeLog(written.last());
        clock.advance(100);
    }
    // The clock now stands 500 ms after the first entry but only 100 ms after the fifth. A quiet
    // time counted from the first entry would have run out here; the timer is still active because
    // each entry started it again.
    EXPECT_TRUE(helper.flushTimerActive());
    EXPECT_FALSE(fileExists(day + QStringLiteral("NE.log")));
    // The fifth entry came at 400 ms, so the quiet time ends at 900. This step reaches 899, and
    // the single millisecond below triggers the flush.
    clock.advance(399);
    EXPECT_FALSE(fileExists(day + QStringLiteral("NE.log")));
    clock.advance(1);
    EXPECT_EQ(messagesOf(readSupportFile(day + QStringLiteral("NE.log"))), written);
    EXPECT_EQ(helper.findChildren<AppTimer *>().size(), 1);
    // Delivers the deferred deletes that may be waiting in the queue. Without this call the count
    // of 0 would say little, as a queued delete might not have run yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(deletes->count, 0);
    deletes.reset();

    // A second clock takes over: the next entry's quiet time runs on it.
    {
        // Starts an hour later than the first clock, which stands still from here on. The flush
        // can therefore come only if the existing timer runs on the new clock.
        FakeClock later(QDateTime(QDate(2026, 12, 15), QTime(11, 0, 0)));
        LogWork::writeLog(QStringLiteral("换钟之后"));
        later.advance(499);
        EXPECT_EQ(helper.batchSize(), 1);
        later.advance(1);
        EXPECT_EQ(helper.batchSize(), 0);
        written << QStringLiteral("换钟之后");
        EXPECT_EQ(messagesOf(readSupportFile(day + QStringLiteral("NE.log"))), written);
    }
    // The inner clock has left its scope, so the fixture's own clock becomes the source again.
    AppClock::setSource(&clock);
}

TEST_F(LogWriterTest, EntryLayoutIsTimeBlankTextWithBlankLinesBetween)
{
    LogWork::writeLog(QStringLiteral("第一条"));
    // Twice the quiet time, so the first entry is flushed on its own and the second is appended by
    // another flush. The layout has to be right across two writes, not just within one.
    clock.advance(1000);
    LogWork::writeLog(QStringLiteral("第二条"));
    clock.advance(500);
    const QString content = readSupportFile(day + QStringLiteral("NE.log"));
    // Cut in front of the sixth line's value, so five line breaks are left to count.
    const QString header = content.left(content.indexOf(QStringLiteral("osVersion：")));
    // Each entry brings a line break in front and one behind, which together make the blank line
    // between two entries.
    EXPECT_TRUE(content.endsWith(QStringLiteral("\n10:00:00 第一条\n\n10:00:01 第二条\n"))) << qPrintable(content);
    EXPECT_EQ(header.count(QLatin1Char('\n')), 5); // six header lines, the last ending the header
}

TEST_F(LogWriterTest, HeaderlessFileIsRewrittenOnceThenOnlyAppended)
{
    const QString name = day + QStringLiteral("NE.log");
    // Stands for a file that exists before the writer touches it and lacks the marker.
    QFile hand(TempHome::supportDir() + QLatin1Char('/') + name);
    ASSERT_TRUE(hand.open(QIODevice::WriteOnly));
    hand.write("手写内容\n");
    hand.close();

    LogWork::writeLog(QStringLiteral("新条目"));
    clock.advance(500);
    QString content = readSupportFile(name);
    EXPECT_TRUE(content.startsWith(QStringLiteral("╔ [BASE_INFO_HEADER]")));
    const int old = int(content.indexOf(QStringLiteral("手写内容\n")));
    // A position above 0 shows that the header went in front and the old text was kept behind it;
    // -1 would mean it was lost.
    ASSERT_GT(old, 0);
    EXPECT_GT(content.indexOf(QStringLiteral("新条目")), old);

    // The marker is in the file by now, so this flush may only append. Another rewrite would raise
    // the header count to 2.
    LogWork::writeLog(QStringLiteral("再一条"));
    clock.advance(500);
    content = readSupportFile(name);
    EXPECT_EQ(headerCount(content), 1);
    EXPECT_EQ(messagesOf(content), (QStringList{"新条目", "再一条"}));
    EXPECT_TRUE(content.endsWith(QStringLiteral("再一条\n")));
}

TEST_F(LogWriterTest, MarkerInsideTheFileMeansNoNewHeader)
{
    const QString name = day + QStringLiteral("NE.log");
    QFile f(TempHome::supportDir() + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The marker stands on the second line, so a check of the file's first characters alone would
    // miss it and add a second header.
    f.write("前言\n╔ [BASE_INFO_HEADER] time:x\n旧条目\n");
    f.close();
    LogWork::writeLog(QStringLiteral("新条目"));
    clock.advance(500);
    const QString content = readSupportFile(name);
    EXPECT_TRUE(content.startsWith(QStringLiteral("前言\n")));
    EXPECT_EQ(headerCount(content), 1);
    EXPECT_TRUE(content.endsWith(QStringLiteral(" 新条目\n")));
}

// Uses its own clock in place of the fixture's, because it has to start 100 ms before midnight.
TEST(LogWriterDate, EntryKeepsTheDayItWasMadeOnAcrossMidnight)
{
    TempHome home;
    FakeClock clock(QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 900)));
    LogWork::writeLog(QStringLiteral("午夜前"), LogErrorType::payLog);
    // The flush runs at 00:00:00.400 on the 16th, yet the entry belongs to the file of the 15th.
    // The file day is fixed when the entry is made, not when it is written.
    clock.advance(500);
    EXPECT_EQ(AppClock::now().date(), QDate(2026, 12, 16));
    EXPECT_EQ(messagesOf(readSupportFile(QStringLiteral("2026-12-15TradePay.log"))), QStringList{"午夜前"});
    EXPECT_FALSE(fileExists(QStringLiteral("2026-12-16TradePay.log")));
}

TEST_F(LogWriterTest, FailedWriteGoesToRetryQueueAndIsWrittenLaterOnTheRetryDay)
{
    // A folder in the place of the day's file makes every write to it fail.
    const QString blocked = TempHome::supportDir() + QLatin1Char('/') + day + QStringLiteral("NE.log");
    ASSERT_TRUE(QDir().mkpath(blocked));

    LogWork::writeLog(QStringLiteral("写不进去"));
    LogWork::writeLog(QStringLiteral("也写不进去"));
    // Both entries go to the same file, so one flush fails for both and neither may get lost.
    clock.advance(500);
    ASSERT_EQ(helper.retryQueueSize(), 2);
    for (const LogModel &m : helper.retryQueue()) {
        EXPECT_EQ(m.type, LogErrorType::netError);
        // An entry's own text begins with a line break, so a different first character shows that
        // the error text was put in front.
        EXPECT_FALSE(m.text.startsWith(QLatin1Char('\n'))) << "error text first";
    }
    // The flush queued both with the error in front; the retry that followed failed once more and
    // put the first entry back at the end with a second error text.
    const QString error = QStringLiteral("\n10:00:00 ");
    const LogModel &front = helper.retryQueue().front();
    const LogModel &back = helper.retryQueue().back();
    EXPECT_TRUE(front.text.endsWith(error + QStringLiteral("也写不进去")));
    // The time in front is needed to tell the two apart, since "也写不进去" itself ends with "写不进去".
    EXPECT_TRUE(back.text.endsWith(error + QStringLiteral("写不进去")));
    // Everything before the entry's own line break and time is the error text that one failed
    // write adds.
    const QString firstError = front.text.left(front.text.indexOf(error));
    EXPECT_TRUE(firstError.endsWith(QLatin1Char(' ')) && firstError.size() > 1) << qPrintable(firstError);
    // The queue went from first, second to second, first. The first entry has failed twice and so
    // carries the error text twice, while the second has failed once.
    EXPECT_EQ(back.text, firstError + firstError + error + QStringLiteral("写不进去"));

    // The next day the folder is gone; the next flush writes the new entry and then the retries,
    // into the file of the retry day.
    clock.advance(24LL * 3600 * 1000);
    // The test leaves the blocking folder at the path of the 15th. The retries get through because
    // they go to the file named after the day of the retry, unlike a first write, which keeps the
    // day of the entry.
    LogWork::writeLog(QStringLiteral("新一天"));
    clock.advance(500);
    EXPECT_EQ(helper.retryQueueSize(), 0);
    const QString content = readSupportFile(QStringLiteral("2026-12-16NE.log"));
    // The new entry comes before the older ones, as a flush writes its batch first and turns to
    // the retry queue afterwards.
    EXPECT_EQ(messagesOf(content).first(), QStringLiteral("新一天"));
    EXPECT_TRUE(content.contains(QStringLiteral(" 写不进去")));
    EXPECT_TRUE(content.contains(QStringLiteral(" 也写不进去")));
}

TEST_F(LogWriterTest, FlushAllGivesUpOnPersistentFailureAndTheQueueIsCapped)
{
    ASSERT_TRUE(QDir().mkpath(TempHome::supportDir() + QLatin1Char('/') + day + QStringLiteral("NE.log")));
    for (int i = 0; i < 3; ++i)
        LogWork::writeLog(QStringLiteral("条目%1").arg(i));
    // With a path that keeps failing, flushAll() has to finish and leave the entries queued. If it
    // tried until the queue was empty, the wait below would never return.
    auto flush = helper.flushAll();
    QCoro::waitFor(flush);
    EXPECT_TRUE(flush.isReady());
    EXPECT_EQ(helper.retryQueueSize(), 3);
    EXPECT_FALSE(helper.isBusy());

    // Full batches flush themselves on the way, and the advance below sends out what remains.
    // Together with the three entries already queued this is 23 more than the queue holds, so some
    // must be dropped and counted.
    for (int i = 0; i < LogHelper::retryQueueLimit + 20; ++i)
        LogWork::writeLog(QStringLiteral("更多%1").arg(i));
    clock.advance(500);
    EXPECT_EQ(helper.retryQueueSize(), LogHelper::retryQueueLimit);
    EXPECT_GT(helper.droppedEntries(), 0);
}

TEST_F(LogWriterTest, TimeTypeAndEmptyTextsWriteNothing)
{
    // The two time types stand for measuring steps: here neither a start nor a writeTime call may
    // leave an entry, even with text given.
    LogWork::writeLog(QStringLiteral("发起订单退款,订单号:1"), LogErrorType::payLog, QString(),
                      LogWorkTimeType::startOrReset);
    LogWork::writeLog(QStringLiteral("订单退款成功,订单号:1"), LogErrorType::payLog, QString(),
                      LogWorkTimeType::writeTime);
    LogWork::writeLog(QString());
    LogWork::writeExceptionLog(QString());
    clock.advance(1000);
    // Asks for no files at all, which also rules out a file that holds only a header.
    EXPECT_TRUE(QDir(TempHome::supportDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(LogWriterTest, ExceptionLogIsWrittenAtOnceWithFullWidthColon)
{
    LogWork::writeExceptionLog(QStringLiteral("出错了"));
    // Read without moving the clock: the exception is on disk when the call returns, with no batch
    // or quiet time between.
    const QString content = readSupportFile(day + QStringLiteral("-exception.log"));
    EXPECT_TRUE(content.startsWith(QStringLiteral("╔ [BASE_INFO_HEADER]")));
    EXPECT_TRUE(content.endsWith(QStringLiteral("\n10:00:00：出错了\n"))) << qPrintable(content);
}

TEST_F(LogWriterTest, CallerGivenNameStaysInsideTheLogFolder)
{
    // Slash, colon and blank each turn into an underscore, while dots and Chinese characters stay.
    // "../../etc/passwd" becomes ".._.._etc_passwd": without a slash the dots are just part of a
    // file name and cannot lead out of the folder.
    struct NameCase {
        QString given;
        QString file;
    };
    const std::vector<NameCase> cases{
        {"192.168.1.10:9100", "2026-12-15-192.168.1.10_9100isolate.log"},
        {"../../etc/passwd", "2026-12-15-.._.._etc_passwdisolate.log"},
        {"USB打印机 1", "2026-12-15-USB打印机_1isolate.log"},
    };
    for (const NameCase &c : cases)
        LogWork::writeLog(QStringLiteral("打印任务"), LogErrorType::isolate, c.given);
    clock.advance(500);
    for (const NameCase &c : cases)
        EXPECT_EQ(messagesOf(readSupportFile(c.file)), QStringList{"打印任务"}) << qPrintable(c.file);
    // The count catches a file that landed in the folder under some other name.
    EXPECT_EQ(QDir(TempHome::supportDir()).entryList(QDir::Files).size(), int(cases.size()));
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/etc")));
}

TEST_F(LogWriterTest, EntriesFromAWorkerThreadAreWrittenOnTheUiThread)
{
    QThread *worker = QThread::create([] {
        for (int i = 0; i < 3; ++i)
            LogWork::writeLog(QStringLiteral("线程条目%1").arg(i), LogErrorType::isolate, QStringLiteral("USB"));
    });
    worker->start();
    // The worker has ended before the events are processed, so the entries are all waiting by
    // then.
    worker->wait();
    delete worker;
    // Has to come before the clock moves. The entries reach the batch only here, and a quiet time
    // that has not begun cannot run out.
    QCoreApplication::processEvents(); // the hand-over to the UI thread
    clock.advance(500);
    EXPECT_EQ(messagesOf(readSupportFile(day + QStringLiteral("-USBisolate.log"))),
              (QStringList{"线程条目0", "线程条目1", "线程条目2"}));
}

// The writer keeps a file it wrote open for the next flush: one that was removed, moved away, cut
// or put back without its header meanwhile is written again at its path, never into the old one.
TEST_F(LogWriterTest, AFileChangedBetweenFlushesTakesTheNextEntriesAtItsPath)
{
    const QString name = day + QStringLiteral("NE.log");
    const QString path = TempHome::supportDir() + QLatin1Char('/') + name;
    const QString aside = TempHome::supportDir() + QStringLiteral("/moved.txt");
    struct ChangeCase {
        const char *name;
        std::function<void()> change;
        // The messages at the path afterwards; whether the old content stays in front of them.
        QStringList messages;
        bool handWrittenKept;
    };
    // A failed ASSERT returns only from this lambda, not from the test that calls it.
    const auto writeByHand = [&](const QString &target) {
        QFile hand(target);
        ASSERT_TRUE(hand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hand.write("手写内容\n");
    };
    const std::vector<ChangeCase> cases{
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); }, {"第二条"}, false},
        {"moved away", [&] { ASSERT_TRUE(QFile::rename(path, aside)); }, {"第二条"}, false},
        {"cut to nothing", [&] { ASSERT_TRUE(QFile::resize(path, 0)); }, {"第二条"}, false},
        {"replaced without its header",
         [&] {
             // Written under another name and then moved into place, so the path leads to a
             // different file from the one the writer used before. Cutting and refilling the same
             // file would not test that.
             writeByHand(aside);
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(aside, path));
         },
         {"第二条"}, true},
        {"left alone", [] {}, {"第一条", "第二条"}, false},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears away moved.txt from the case before, which would otherwise block the rename
        // or falsify the comparison.
        QDir(TempHome::supportDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(TempHome::supportDir()));
        LogWork::writeLog(QStringLiteral("第一条"));
        clock.advance(500);
        ASSERT_EQ(messagesOf(readSupportFile(name)), QStringList{"第一条"});
        const QString before = QFile::exists(path) ? readSupportFile(name) : QString();
        c.change();
        // Taken after the change and before the next entry. For "moved away" it holds the first
        // entry; in the other cases the file does not exist and both readings are empty.
        const QString movedBefore = readSupportFile(QStringLiteral("moved.txt"));

        LogWork::writeLog(QStringLiteral("第二条"));
        clock.advance(500);
        const QString content = readSupportFile(name);
        EXPECT_TRUE(content.startsWith(QStringLiteral("╔ [BASE_INFO_HEADER]"))) << qPrintable(content);
        EXPECT_EQ(headerCount(content), 1);
        EXPECT_EQ(messagesOf(content), c.messages);
        EXPECT_EQ(content.contains(QStringLiteral("手写内容\n")), c.handWrittenKept);
        EXPECT_EQ(readSupportFile(QStringLiteral("moved.txt")), movedBefore) << "nothing reaches a file moved away";
        if (std::string_view(c.name) == "left alone") {
            // An untouched file may only grow: what was there before stays at the front, byte for
            // byte.
            EXPECT_TRUE(content.startsWith(before));
        }
    }
}

// A flush into files written before opens none of them again and lists the folder no more: the UI
// thread, which also fires the print jobs' timers, pays a write and a check a file.
TEST_F(LogWriterTest, FlushesIntoFilesWrittenBeforeOpenNothingAgainAndListNoFolder)
{
    // Six entries for two files, below the limit of ten, so they go out together when the quiet
    // time ends. This opens both files once before the counting starts.
    for (int i = 0; i < 3; ++i) {
        LogWork::writeLog(QStringLiteral("准备%1").arg(i));
        LogWork::writeLog(QStringLiteral("打印%1").arg(i), LogErrorType::isolate, QStringLiteral("192.168.1.10"));
    }
    clock.advance(500);
    // The counters are compared with these values later instead of with 0, since the first writes
    // have to open files and list the folder.
    const qint64 openings = helper.fileOpenings();
    const qint64 listings = helper.folderListings();
    EXPECT_GE(openings, 2);
    EXPECT_GE(listings, 1);

    for (int flush = 0; flush < 20; ++flush) {
        // Each round fills exactly one batch and so flushes by count; the clock does not move. Odd
        // numbers go to the NE file and even ones to the printer's file, five each per round.
        for (int i = 0; i < LogHelper::batchLimit; ++i)
            LogWork::writeLog(QStringLiteral("第%1批第%2条").arg(flush).arg(i),
                              i % 2 ? LogErrorType::netError : LogErrorType::isolate,
                              i % 2 ? QString() : QStringLiteral("192.168.1.10"));
    }
    EXPECT_EQ(helper.batchSize(), 0);
    EXPECT_EQ(helper.fileOpenings(), openings);
    EXPECT_EQ(helper.folderListings(), listings);
    const QStringList printed = messagesOf(readSupportFile(day + QStringLiteral("-192.168.1.10isolate.log")));
    // 3 entries from the preparation and 20 rounds of 5 make 103. The last even number in a batch
    // is 8, so the last message comes from round 19 and entry 8.
    ASSERT_EQ(printed.size(), 3 + 20 * 5);
    EXPECT_EQ(printed.last(), QStringLiteral("第19批第8条"));
    EXPECT_EQ(messagesOf(readSupportFile(day + QStringLiteral("NE.log"))).size(), 3 + 20 * 5);
}
