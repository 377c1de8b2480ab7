// The runner's sharing of one process by the cases of a marked fixture: each case is reported by
// its own name, a crash fails only the case that crashed, and the cases after it run in a fresh
// process.
//
// The probe's cases do their part only when the driver starts this program again with
// CASHIER_SHARING_PROBE set; in a plain run they are skipped.
#include "shared_process.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

// Only the variable's presence counts here; its value picks the mode in d_crashes.
bool probing() { return std::getenv("CASHIER_SHARING_PROBE") != nullptr; }

// The cases the driver observes from outside. Their order matters: a failure in the middle shows
// that the process goes on after it, and a case behind the crash shows where the runner resumes.
class SharingProbe : public testing::Test {
protected:
    // Skipping here also keeps the case's body from running, so d_crashes can read the variable
    // without a null check.
    void SetUp() override
    {
        if (!probing())
            GTEST_SKIP() << "run by SharedProcessRunnerTest";
        // Which process ran the case, for the driver.
        std::printf("probe %s in %d\n", testing::UnitTest::GetInstance()->current_test_info()->name(), int(::getpid()));
        // abort() does not flush stdio, so without this the line of the crashing case could be
        // lost in the pipe.
        std::fflush(stdout);
    }
};

CASHIER_CASES_SHARE_A_PROCESS(SharingProbe);

TEST_F(SharingProbe, a_passes) {}
TEST_F(SharingProbe, b_fails) { ADD_FAILURE() << "probe failure"; }
TEST_F(SharingProbe, c_passes) {}
TEST_F(SharingProbe, d_crashes)
{
    // In any other mode the case passes, which leaves b_fails as the only failure.
    if (std::string_view(std::getenv("CASHIER_SHARING_PROBE")) == "crash")
        std::abort();
}
TEST_F(SharingProbe, e_passes) {}

// What one run of the probe left behind. An exit code of -1 with no pids means that the run did
// not come to an end the driver could read.
struct ProbeRun {
    QString output;
    int exitCode = -1;
    // The process each probe case ran in, by name.
    QMap<QString, QString> pids;
};

// Starts this same program on the probe cases alone, waits for it and reads from its output which
// process ran each case. The filter also keeps the driver's own tests from starting further runs.
ProbeRun runProbe(const QString &mode, const QStringList &extraArgs = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CASHIER_SHARING_PROBE"), mode);
    // A setting inherited from the outer run would give every case its own process; only extraArgs
    // may turn sharing off here.
    env.remove(QStringLiteral("CASHIER_NO_SHARING"));
    p.setProcessEnvironment(env);
    // The probe's lines and the runner's report are searched in one text, whichever stream they
    // were written to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            QStringList{QStringLiteral("--cashier_fork"), QStringLiteral("--gtest_filter=SharingProbe.*")} + extraArgs);
    ProbeRun run;
    // Waits without a time limit; false, as when the program could not be started, leaves the run
    // empty and fails the driver's count of pids.
    if (!p.waitForFinished(-1))
        return run;
    run.output = QString::fromLocal8Bit(p.readAll());
    run.exitCode = p.exitCode();
    // Matches the line printed in SetUp, anywhere in the output: "probe a_passes in 4711" stores
    // "4711" under "a_passes".
    static const QRegularExpression line(QStringLiteral("^probe (\\w+) in (\\d+)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(run.output); it.hasNext();) {
        const auto m = it.next();
        run.pids[m.captured(1)] = m.captured(2);
    }
    return run;
}

TEST(SharedProcessRunnerTest, theCasesOfAMarkedFixtureShareOneProcessAndAreReportedOneByOne)
{
    const ProbeRun run = runProbe(QStringLiteral("plain"));
    ASSERT_EQ(run.pids.size(), 5) << run.output.toStdString();
    // The set drops duplicates, so a size of 1 means that all five cases printed the same pid.
    EXPECT_EQ(QSet<QString>(run.pids.begin(), run.pids.end()).size(), 1) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  CASES   ] 5 ran: 4 passed, 0 skipped, 1 failed, 0 disabled")))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[ CASE FAILED ] SharingProbe.b_fails (failed)"))) << run.output.toStdString();
    // The failure must not spread to the neighbours in the same process.
    EXPECT_EQ(run.output.count(QStringLiteral("[ CASE FAILED ]")), 1) << run.output.toStdString();
}

TEST(SharedProcessRunnerTest, aCrashFailsItsCaseAloneAndTheCasesAfterItRunInAFreshProcess)
{
    const ProbeRun run = runProbe(QStringLiteral("crash"));
    ASSERT_EQ(run.pids.size(), 5) << run.output.toStdString();
    // Equal pids also show that the failed assertion of b_fails did not cost the cases after it
    // their process.
    EXPECT_EQ(run.pids["a_passes"], run.pids["d_crashes"]);
    EXPECT_NE(run.pids["d_crashes"], run.pids["e_passes"]);
    // a, c and e pass; b fails by its assertion and d by the crash.
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  CASES   ] 5 ran: 3 passed, 0 skipped, 2 failed, 0 disabled")))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[ CASE FAILED ] SharingProbe.d_crashes (killed by signal 6 (SIGABRT))")))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[ CASE FAILED ] SharingProbe.b_fails (failed)"))) << run.output.toStdString();
}

TEST(SharedProcessRunnerTest, withoutSharingEveryCaseHasAProcessOfItsOwn)
{
    const ProbeRun run = runProbe(QStringLiteral("plain"), {QStringLiteral("--cashier_no_sharing")});
    ASSERT_EQ(run.pids.size(), 5) << run.output.toStdString();
    EXPECT_EQ(QSet<QString>(run.pids.begin(), run.pids.end()).size(), 5) << run.output.toStdString();
    // With a process to itself the failed case is reported by that process's exit code, where a
    // shared one reads "(failed)".
    EXPECT_TRUE(run.output.contains(QStringLiteral("[ CASE FAILED ] SharingProbe.b_fails (exit code 1)"))) << run.output.toStdString();
}

} // namespace
