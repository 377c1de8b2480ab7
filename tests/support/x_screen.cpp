#include "x_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> &xScreenFixtures()
{
    static std::vector<std::string> fixtures;
    return fixtures;
}

std::string &startedDisplay()
{
    static std::string display;
    return display;
}

pid_t g_server = 0;

// Ends the server with the process that started it (registered with on_exit, so it runs before
// the runner's own end of a child, which leaves by _exit).
void stopXScreen(int, void *)
{
    if (g_server > 0) {
        ::kill(g_server, SIGTERM);
        int status = 0;
        ::waitpid(g_server, &status, 0);
        g_server = 0;
    }
}

// Reads the display number the server writes once it accepts connections ("-displayfd").
bool readDisplayNumber(int fd, std::string *number)
{
    // The server is ready when it writes the line; a server that never comes up has ended by then.
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 30000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buf[32];
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        number->append(buf, size_t(got));
        if (number->find('\n') != std::string::npos) {
            number->erase(number->find('\n'));
            return !number->empty();
        }
    }
}

} // namespace

bool cashier_tests::markCasesRunOnAnXScreen(const char *fixture)
{
    xScreenFixtures().emplace_back(fixture);
    return true;
}

bool cashier_tests::suiteRunsOnAnXScreen(const std::string &suite)
{
    const size_t slash = suite.rfind('/');
    const std::string fixture = slash == std::string::npos ? suite : suite.substr(slash + 1);
    for (const std::string &f : xScreenFixtures())
        if (f == fixture)
            return true;
    return false;
}

const std::string &cashier_tests::xScreenDisplay() { return startedDisplay(); }

bool cashier_tests::startXScreen(std::string *why)
{
    if (!startedDisplay().empty())
        return true;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *why = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        *why = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        // The server goes with the case's process, whatever ends it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(1);
        ::close(fds[0]);
        // The write end stays open across exec: the server writes its display number there.
        ::fcntl(fds[1], F_SETFD, 0);
        const std::string fd = std::to_string(fds[1]);
        // No output of its own in the case's log but its errors.
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            ::dup2(devNull, STDOUT_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 "-noreset", static_cast<char *>(nullptr));
        std::fprintf(stderr, "x screen: Xvfb could not be started: %s (scripts/setup.sh installs xvfb)\n",
                     std::strerror(errno));
        ::_exit(127);
    }
    ::close(fds[1]);
    g_server = pid;
    ::on_exit(stopXScreen, nullptr);
    std::string number;
    const bool ready = readDisplayNumber(fds[0], &number);
    ::close(fds[0]);
    if (!ready) {
        stopXScreen(0, nullptr);
        *why = "the X server did not come up (is Xvfb installed? scripts/setup.sh installs xvfb)";
        return false;
    }
    startedDisplay() = ":" + number;
    ::setenv("DISPLAY", startedDisplay().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Every frame drawn by the processor: the same pictures on every machine, no OpenGL driver.
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    return true;
}
