// Entry of every test program: a GUI application on the offscreen platform, test-mode standard
// paths and a fixed time zone, then GoogleTest.
//
// Every test case runs in a process of its own, so that singletons start fresh. Starting a test
// program is dear under the sanitizers (loading and relocating the binary, setting up the shadow
// memory, the static initialisers: about a second and a half of CPU), so the program pays that once
// and forks one child per selected test case before any Qt object or thread exists. The parent
// waits for each child under a time-out and reports crashes, sanitizer reports, hangs and failed
// assertions as that case's failure.
//
// A run that selects a single case (`--gtest_filter=Suite.Case`), lists the tests, or passes
// `--cashier_in_process` runs in this process, as any GoogleTest program does (for a debugger);
// `--cashier_fork` forks even for a single case (CTest's jobs pass it).
// `--cashier_test_timeout=<seconds>` (or CASHIER_TEST_TIMEOUT) sets the limit of one case; 120 s
// unless set.
//
// The cases of a fixture marked with CASHIER_CASES_SHARE_A_PROCESS (shared_process.h) run one
// after another in one child, a group of at most `maxSharedCases`; each is still reported by name,
// and after a case that crashed or hung the rest of its group starts again in a fresh child.
// `--cashier_no_sharing` (or CASHIER_NO_SHARING=1) gives every case a process of its own again.
//
// Before the first fork the runner also does the work the program's sources registered with
// CASHIER_DO_BEFORE_FORKING (before_forking.h), which every child would otherwise repeat.
#include "before_forking.h"
#include "shared_process.h"
#include "x_screen.h"

#include "launch/start_attributes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <dirent.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> &sharingFixtures()
{
    static std::vector<std::string> fixtures;
    return fixtures;
}

} // namespace

bool cashier_tests::markCasesShareAProcess(const char *fixture)
{
    sharingFixtures().emplace_back(fixture);
    return true;
}

namespace {

std::vector<void (*)()> &workBeforeForking()
{
    static std::vector<void (*)()> work;
    return work;
}

void doWorkBeforeForking()
{
    for (void (*work)() : workBeforeForking())
        work();
}

} // namespace

bool cashier_tests::doBeforeForking(void (*work)())
{
    workBeforeForking().push_back(work);
    return true;
}

namespace {

struct SelectedTests;
SelectedTests selectedTests();
bool selectedCasesRunOnAnXScreen();

int runInThisProcess(int argc, char **argv)
{
    // The cases that drive a real window get an X server of their own, before the application
    // picks its platform.
    if (selectedCasesRunOnAnXScreen()) {
        std::string why;
        if (!cashier_tests::startXScreen(&why))
            std::fprintf(stderr, "test runner: %s\n", why.c_str());
    }
    QStandardPaths::setTestModeEnabled(true);
    // As the program's first stage does before its application.
    StartAttributes::apply();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("cashier-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("cashier"));
    return RUN_ALL_TESTS();
}

// GoogleTest's filter: "positive[:positive...][-negative[:negative...]]", '*' and '?' wildcards.
bool globMatches(std::string_view pattern, std::string_view name)
{
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool anyPatternMatches(std::string_view patterns, std::string_view name)
{
    while (true) {
        const size_t colon = patterns.find(':');
        if (globMatches(patterns.substr(0, colon), name))
            return true;
        if (colon == std::string_view::npos)
            return false;
        patterns.remove_prefix(colon + 1);
    }
}

bool filterSelects(const std::string &filter, const std::string &name)
{
    const size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    if (positive.empty())
        positive = "*";
    if (!anyPatternMatches(positive, name))
        return false;
    return dash == std::string::npos || !anyPatternMatches(std::string_view(filter).substr(dash + 1), name);
}

struct SelectedTests {
    std::vector<std::string> names;
    // The key of the group a case may share a process with (its suite), or empty: a process of its own.
    std::vector<std::string> shareKeys;
    int disabled = 0;
};

// A suite "Fixture" or "Prefix/Fixture" (a parameterised one) of a marked fixture.
bool suiteSharesAProcess(std::string_view suite)
{
    const size_t slash = suite.rfind('/');
    const std::string_view fixture = slash == std::string_view::npos ? suite : suite.substr(slash + 1);
    for (const std::string &f : sharingFixtures())
        if (f == fixture)
            return true;
    return false;
}

SelectedTests selectedTests()
{
    SelectedTests out;
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest &unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite &suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo &info = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + info.name();
            if (!filterSelects(filter, name))
                continue;
            const bool disabled = std::string_view(suite.name()).starts_with("DISABLED_")
                                  || std::string_view(info.name()).starts_with("DISABLED_");
            if (disabled && !alsoDisabled) {
                ++out.disabled;
            } else {
                out.names.push_back(name);
                out.shareKeys.push_back(suiteSharesAProcess(suite.name()) ? std::string(suite.name()) : std::string());
            }
        }
    }
    return out;
}

// Whether every case the filter selects is of a fixture that runs on an X screen (x_screen.h).
bool selectedCasesRunOnAnXScreen()
{
    const SelectedTests selected = selectedTests();
    if (selected.names.empty())
        return false;
    for (const std::string &name : selected.names)
        if (!cashier_tests::suiteRunsOnAnXScreen(name.substr(0, name.find('.'))))
            return false;
    return true;
}

// Tells the parent when each of the child's cases starts ('R') and how it ended ('P', 'F', 'S'),
// in the order the parent named them. A child that exits with status 0 without having written an
// end (a test that ends the process early) has not passed.
class ResultPipeListener : public testing::EmptyTestEventListener {
public:
    explicit ResultPipeListener(int fd) : _fd(fd) {}
    void OnTestStart(const testing::TestInfo &) override { send('R'); }
    void OnTestEnd(const testing::TestInfo &info) override
    {
        const testing::TestResult &r = *info.result();
        send(r.Failed() ? 'F' : r.Skipped() ? 'S' : 'P');
    }

private:
    void send(char code)
    {
        while (::write(_fd, &code, 1) < 0 && errno == EINTR) {
        }
    }
    int _fd;
};

// Registered at the start of a child, so it runs after the destructors of everything the case
// created (the singletons among them), but before those of the program's global objects and the
// sanitizer's unregistering of every instrumented global: the same for every case, and a tenth of
// a child's time.
void endChildNow(int status, void *)
{
    std::fflush(nullptr);
    ::_exit(status);
}

[[noreturn]] void runChild(const std::string &filter, int resultFd, const std::string &home, int argc, char **argv)
{
    ::on_exit(endChildNow, nullptr);
    // A home of its own: the test-mode standard paths (settings file, log files, support folder)
    // of one case never meet those of a case running beside it in another job.
    if (!home.empty())
        ::setenv("HOME", home.c_str(), 1);
    // Its own process group, so that a hung case is ended together with the processes it started.
    ::setpgid(0, 0);
    // Line by line: what a case printed before it crashed still reaches the log.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    GTEST_FLAG_SET(filter, filter);
    testing::UnitTest::GetInstance()->listeners().Append(new ResultPipeListener(resultFd));
    std::exit(runInThisProcess(argc, argv));
}

int threadCount()
{
    int n = 0;
    if (DIR *d = ::opendir("/proc/self/task")) {
        while (const dirent *e = ::readdir(d))
            n += e->d_name[0] != '.';
        ::closedir(d);
    }
    return n;
}

std::string describeSignal(int sig)
{
    const char *abbrev = sigabbrev_np(sig);
    return "killed by signal " + std::to_string(sig) + (abbrev ? std::string(" (SIG") + abbrev + ")" : "");
}

struct Outcome {
    enum Kind { Passed, Skipped, Failed } kind = Failed;
    std::string why;
};

// The child currently running, ended with its group when the parent is asked to stop.
volatile pid_t g_child = 0;

void forwardStop(int sig)
{
    if (g_child > 0)
        ::kill(-g_child, SIGKILL);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Reads what the child wrote about its case; false once the pipe has nothing more to give.
bool readResult(int fd, std::string &result)
{
    char buf[64];
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got > 0)
        result.append(buf, size_t(got));
    return got > 0 || (got < 0 && errno == EINTR);
}

Outcome judge(bool timedOut, int timeoutSeconds, int status, const std::string &result)
{
    if (timedOut)
        return {Outcome::Failed, "timed out after " + std::to_string(timeoutSeconds) + " s"};
    if (WIFSIGNALED(status))
        return {Outcome::Failed, describeSignal(WTERMSIG(status))};
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != 0)
        return {Outcome::Failed, "exit code " + std::to_string(code)};
    if (result.empty())
        return {Outcome::Failed, "the process ended without finishing its test"};
    if (result.find('F') != std::string::npos)
        return {Outcome::Failed, "failed, yet exit code 0"};
    return {result == "S" ? Outcome::Skipped : Outcome::Passed, {}};
}

// What one child did with the cases it was given.
struct ChildRun {
    // One for each case it started, in order (at least one: a child that ended before its first
    // case fails that case); the cases after them are still to run.
    std::vector<Outcome> outcomes;
    // What the child's process took: its time from fork to end and its CPU time.
    long long wallMs = 0;
    long long cpuMs = 0;
};

ChildRun failedToStart(std::string why)
{
    ChildRun run;
    run.outcomes.push_back({Outcome::Failed, std::move(why)});
    return run;
}

// The outcomes of a group's cases from what its child wrote ('R' at each start, a code at each
// end) and how the child ended.
std::vector<Outcome> groupOutcomes(bool timedOut, int timeoutSeconds, int status, const std::string &result)
{
    std::vector<Outcome> out;
    size_t started = 0;
    for (const char c : result) {
        if (c == 'R')
            ++started;
        else if (c == 'P')
            out.push_back({Outcome::Passed, {}});
        else if (c == 'S')
            out.push_back({Outcome::Skipped, {}});
        else if (c == 'F')
            out.push_back({Outcome::Failed, "failed"});
    }
    const bool someFailed = result.find('F') != std::string::npos;
    const bool endedWell = !timedOut && WIFEXITED(status)
                           && (WEXITSTATUS(status) == 0 || (WEXITSTATUS(status) == 1 && someFailed));
    if (started > out.size()) {
        // The case that was running when the child crashed, hung or left.
        out.push_back(judge(timedOut, timeoutSeconds, status, {}));
    } else if (!endedWell) {
        // The process failed after its cases had ended (a crash at exit): any of them may have caused it.
        const std::string why = judge(timedOut, timeoutSeconds, status, {}).why + " after the cases of its process had ended";
        for (Outcome &o : out)
            o = {Outcome::Failed, why};
    }
    if (out.empty())
        out.push_back(judge(timedOut, timeoutSeconds, status, {}));
    return out;
}

// Runs the cases `names` in one child, in this order, each under the time limit.
ChildRun runChildOf(const std::vector<std::string> &names, int timeoutSeconds, int argc, char **argv)
{
    std::string filter;
    for (const std::string &name : names)
        filter += (filter.empty() ? "" : ":") + name;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return failedToStart(std::string("no pipe: ") + std::strerror(errno));
    const char *tmp = std::getenv("TMPDIR");
    std::string homeTemplate = std::string(tmp && *tmp ? tmp : "/tmp") + "/cashier-case-XXXXXX";
    const std::string home = ::mkdtemp(homeTemplate.data()) ? homeTemplate : std::string();
    // Removed with whatever the case left in it once the case has ended.
    const struct RemoveHome {
        const std::string &path;
        ~RemoveHome()
        {
            std::error_code ignored;
            if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
    } removeHome{home};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return failedToStart(std::string("fork failed: ") + std::strerror(errno));
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        runChild(filter, pipeFds[1], home, argc, argv);
    }
    g_child = pid;
    ::setpgid(pid, pid); // also here, so that the group exists before the parent may need to kill it
    ::close(pipeFds[1]);
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));

    const auto started = std::chrono::steady_clock::now();
    // Each case has the time limit from its start on.
    auto deadline = started + std::chrono::seconds(timeoutSeconds);
    std::string result;
    size_t startsSeen = 0;
    bool exited = false;
    bool timedOut = false;
    bool pipeOpen = true;
    while (!exited) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd fds[2] = {{pidFd, POLLIN, 0}, {pipeOpen ? pipeFds[0] : -1, POLLIN, 0}};
        // Without a pid file descriptor, look at the child at least every 100 ms.
        const int wait = pidFd >= 0 ? int(left.count()) : std::min<int>(int(left.count()), 100);
        const int ready = ::poll(fds, 2, wait);
        if (ready < 0 && errno != EINTR)
            break;
        if (pipeOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
            pipeOpen = readResult(pipeFds[0], result);
            if (const size_t starts = size_t(std::count(result.begin(), result.end(), 'R')); starts > startsSeen) {
                startsSeen = starts;
                deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
            }
        }
        if (pidFd >= 0) {
            exited = (fds[0].revents & POLLIN) != 0;
        } else {
            siginfo_t info{};
            exited = ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
        }
    }
    int status = 0;
    if (!exited)
        ::kill(-pid, SIGKILL);
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto msOf = [](const timeval &t) { return static_cast<long long>(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    const long long wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    const long long cpuMs = msOf(usage.ru_utime) + msOf(usage.ru_stime);
    // Whatever the case started and left behind goes with it.
    ::kill(-pid, SIGKILL);
    g_child = 0;
    // What is left, without waiting: a process the case left outside its group may hold the pipe.
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    while (pipeOpen)
        pipeOpen = readResult(pipeFds[0], result);
    ::close(pipeFds[0]);
    if (pidFd >= 0)
        ::close(pidFd);

    ChildRun run;
    run.wallMs = wallMs;
    run.cpuMs = cpuMs;
    if (names.size() == 1) {
        // Alone in its process: the exit code itself tells too.
        std::string codes = result;
        std::erase(codes, 'R');
        run.outcomes.push_back(judge(timedOut, timeoutSeconds, status, codes));
    } else {
        run.outcomes = groupOutcomes(timedOut, timeoutSeconds, status, result);
    }
    return run;
}

int timeoutFromArgs(int &argc, char **argv)
{
    int seconds = 120;
    if (const char *env = std::getenv("CASHIER_TEST_TIMEOUT"); env && std::atoi(env) > 0)
        seconds = std::atoi(env);
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr std::string_view key = "--cashier_test_timeout=";
        if (std::string_view(argv[i]).starts_with(key)) {
            if (const int s = std::atoi(argv[i] + key.size()); s > 0)
                seconds = s;
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return seconds;
}

bool takeFlag(int &argc, char **argv, std::string_view flag)
{
    bool found = false;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (flag == argv[i])
            found = true;
        else
            argv[out++] = argv[i];
    }
    argc = out;
    argv[argc] = nullptr;
    return found;
}

// Loads that every case would repeat and whose result a child only reads (or copies where it
// writes): fontconfig's configuration and font caches, the work registered before forking, and the
// Qt plugins the cases open (the platform, the TLS backends, the image formats), mapped and
// relocated here once rather than in each child. Nothing of it starts a thread; a child's own
// QGuiApplication still starts from nothing, and its plugin loader finds these libraries already
// loaded.
void loadSharedWorkBeforeForking()
{
    FcInit();
    doWorkBeforeForking();
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    QStringList files;
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); !platform.isEmpty() && !platform.contains('/'))
        files << plugins.filePath(QStringLiteral("platforms/libq%1.so").arg(QString::fromLocal8Bit(platform.split(':').first())));
    for (const char *folder : {"tls", "imageformats"}) {
        const QDir dir(plugins.filePath(QLatin1String(folder)));
        for (const QString &name : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
            files << dir.filePath(name);
    }
    for (const QString &file : std::as_const(files))
        if (QFile::exists(file))
            ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
}

// A case whose process waited this long beyond its CPU time is listed after the run.
constexpr long long idleReportMs = 3000;

// The most cases of a sharing fixture one child runs: a crash ends no more than these, and a
// longer row of cases adds little once the first has paid for what the process builds once.
constexpr size_t maxSharedCases = 16;

int runEachInAChild(const SelectedTests &selected, bool sharing, int timeoutSeconds, int argc, char **argv)
{
    loadSharedWorkBeforeForking();
    if (const int threads = threadCount(); threads > 1)
        std::fprintf(stderr, "test runner: %d threads exist before the first fork; a child may inherit a held lock\n",
                     threads);
    ::signal(SIGTERM, forwardStop);
    ::signal(SIGINT, forwardStop);
    ::signal(SIGHUP, forwardStop);

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::pair<std::string, std::string>> failed;
    size_t skipped = 0;
    std::printf("[  CASES   ] %zu to run, each in a process of its own or of its suite's cases that share one "
                "(time limit %d s each)\n",
                selected.names.size(), timeoutSeconds);
    struct Idle {
        std::string names;
        long long wallMs, cpuMs;
    };
    std::vector<Idle> idle;
    const std::vector<std::string> &names = selected.names;
    for (size_t first = 0; first < names.size();) {
        size_t end = first + 1;
        if (sharing && !selected.shareKeys[first].empty())
            while (end < names.size() && end - first < maxSharedCases && selected.shareKeys[end] == selected.shareKeys[first])
                ++end;
        const std::vector<std::string> group(names.begin() + std::ptrdiff_t(first), names.begin() + std::ptrdiff_t(end));
        const ChildRun run = runChildOf(group, timeoutSeconds, argc, argv);
        if (run.wallMs - run.cpuMs >= idleReportMs)
            idle.push_back({run.outcomes.size() == 1 ? group.front()
                                                     : group.front() + " and the " + std::to_string(run.outcomes.size() - 1)
                                                           + " cases after it in its process",
                            run.wallMs, run.cpuMs});
        for (size_t k = 0; k < run.outcomes.size(); ++k) {
            const std::string &name = group[k];
            const Outcome &o = run.outcomes[k];
            if (o.kind == Outcome::Failed) {
                std::printf("[  FAILED  ] %s: %s\n", name.c_str(), o.why.c_str());
                failed.emplace_back(name, o.why);
            } else if (o.kind == Outcome::Skipped) {
                ++skipped;
            }
        }
        std::fflush(stdout);
        first += run.outcomes.size();
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Lines of their own form (not GoogleTest's, which every child prints too), read by scripts/test.sh.
    std::printf("\n[  CASES   ] %zu ran: %zu passed, %zu skipped, %zu failed, %d disabled (%lld ms)\n",
                selected.names.size(), selected.names.size() - failed.size() - skipped, skipped, failed.size(),
                selected.disabled, static_cast<long long>(ms.count()));
    // A case that mostly waits holds a CTest job without using a core: it waits for real time
    // somewhere (a time-out, a retry schedule) that a fake clock could stand for.
    for (const Idle &i : idle)
        std::printf("[  IDLE    ] %s: %lld ms, %lld ms of it on a CPU\n", i.names.c_str(), i.wallMs, i.cpuMs);
    for (const auto &[name, why] : failed)
        std::printf("[ CASE FAILED ] %s (%s)\n", name.c_str(), why.c_str());
    if (!failed.empty())
        std::printf("Run one again on its own: %s --gtest_filter=%s\n", argv[0], failed.front().first.c_str());
    std::fflush(stdout);
    return failed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("TZ"))
        setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    // Qt Quick holds touch moves back until the next frame and merges them; in a test a frame comes
    // whenever an animation timer happens to fire, so the same gesture would reach a list as one
    // move on one run and as forty on the next. Every move is delivered as it comes instead.
    setenv("QML_NO_TOUCH_COMPRESSION", "1", 1);
    const int timeoutSeconds = timeoutFromArgs(argc, argv);
    const bool inProcess = takeFlag(argc, argv, "--cashier_in_process");
    const bool fork = takeFlag(argc, argv, "--cashier_fork");
    const char *noSharingEnv = std::getenv("CASHIER_NO_SHARING");
    const bool noSharing = takeFlag(argc, argv, "--cashier_no_sharing") || (noSharingEnv && std::string_view(noSharingEnv) == "1");
    ::testing::InitGoogleMock(&argc, argv);

    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (inProcess || std::getenv("GTEST_TOTAL_SHARDS")) {
        doWorkBeforeForking();
        return runInThisProcess(argc, argv);
    }
    const SelectedTests selected = selectedTests();
    // A CTest job names its cases; one that finds none was made wrong, and must not pass for them.
    if (fork && selected.names.empty() && selected.disabled == 0) {
        std::printf("[  CASES   ] the filter %s matched no case\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    if (selected.names.size() == 1 && !fork) {
        doWorkBeforeForking();
        return runInThisProcess(argc, argv);
    }
    // The children's cases run in the order the parent lists them, once each.
    const bool sharing = !noSharing && !GTEST_FLAG_GET(shuffle) && GTEST_FLAG_GET(repeat) == 1;
    return runEachInAChild(selected, sharing, timeoutSeconds, argc, argv);
}
