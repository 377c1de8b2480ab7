/*
 * Checks the debouncer's timing on a fake clock and the splitting of a version string into version
 * and build number. In the debouncer tests, onState() feeds in states, clock.advance() moves time,
 * and the callback records what was reported and when, so no test really waits.
 */
#include "fake_clock.h"

#include "utils/alert_debouncer.h"
#include "utils/package_info_utils.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {
struct Report {
    qint64 atMs;
    bool down;
    // Lets EXPECT_EQ compare whole lists, so an extra, missing or mistimed report fails.
    bool operator==(const Report &) const = default;
};

class AlertDebouncerTest : public ::testing::Test {
protected:
    FakeClock clock;
    std::vector<Report> reports;
    // Declared last because its callback uses clock and reports: both exist before it and outlive
    // it.
    AlertDebouncer debouncer{10000, [this](bool down) { reports.push_back({clock.monotonicMs(), down}); }};
};
} // namespace

TEST_F(AlertDebouncerTest, SettledStateIsReportedOnceAfterTheDelay)
{
    debouncer.onState(true);
    clock.advance(1000);
    debouncer.onState(false);
    clock.advance(2000);
    debouncer.onState(true); // down, up, down within 3 s
    // The last change came at 3000, so the report is due at 13000; this stops at 12999, one step
    // short.
    clock.advance(9999);
    EXPECT_TRUE(reports.empty());
    clock.advance(1);
    EXPECT_EQ(reports, (std::vector<Report>{{13000, true}}));

    // Down and back within the delay: only "up", one delay after it came back.
    debouncer.onState(false);
    // States arrive at 13000, 17000 and 21000; each change restarts the wait, giving 31000 rather
    // than 23000.
    clock.advance(4000);
    debouncer.onState(true);
    clock.advance(4000);
    debouncer.onState(false);
    clock.advance(30000);
    EXPECT_EQ(reports, (std::vector<Report>{{13000, true}, {31000, false}}));
}

TEST_F(AlertDebouncerTest, FirstReportUpStartsNothingAndDisposeForgetsTheState)
{
    debouncer.onState(false);
    debouncer.onState(false);
    clock.advance(60000);
    EXPECT_TRUE(reports.empty());

    debouncer.onState(true);
    EXPECT_TRUE(debouncer.pending());
    debouncer.dispose();
    // Runs well past the 10 s delay, so a timer that survived dispose() would show up in reports.
    clock.advance(60000);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(debouncer.hasState());

    debouncer.onState(false); // counts as a first report again: no timer
    clock.advance(60000);
    EXPECT_TRUE(reports.empty());
}

TEST(PackageInfoUtils, SplitsVersionAndBuildNumber)
{
    struct Case {
        QString given, version, build;
    };
    for (const Case &c : std::vector<Case>{{"3.2.1.45", "3.2.1", "45"},
                                           {"3.2.1+45", "3.2.1", "45"},
                                           {"1.0.0", "1.0.0", ""},
                                           {"beta", "beta", ""}}) {
        QCoreApplication::setApplicationVersion(c.given);
        // Blocks until the coroutine finishes, since the static fields checked next are filled by
        // it.
        QCoro::waitFor(PackageInfoUtils::initialize());
        EXPECT_EQ(PackageInfoUtils::version, c.version) << qPrintable(c.given);
        EXPECT_EQ(PackageInfoUtils::buildNumber, c.build) << qPrintable(c.given);
    }
    EXPECT_EQ(PackageInfoUtils::appName, QStringLiteral("cashier"));
    EXPECT_EQ(PackageInfoUtils::channel, QStringLiteral("1"));
    EXPECT_EQ(PackageInfoUtils::appType, QStringLiteral("1"));
}
