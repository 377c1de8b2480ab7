/*
 * Checks how MobileMonitor sorts error texts and what becomes of an uncaught error. The first two
 * tests feed sample texts to the static filters and compare the returned booleans. The last two
 * send errors through handleUncaughtError or the debug service and read the result, first from a
 * sink set by the test, then from the usage-report client. Both drive the shared AppNavigator
 * first, because the report text includes the current and previous routes.
 */
#include "pub/widget/navigation/app_navigator.h"
#include "global/app_service_hooks.h"
#include "global/mobile_monitor.h"
#include "module/debug/debug_services.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/usage_report_manager.h"

#include <gtest/gtest.h>

TEST(MobileMonitor, textInputAndImageErrorsAreSilencedOthersPassOn)
{
    // True means the text is swallowed; the binding loop entry is the counterexample that must
    // pass on.
    const QList<std::pair<QString, bool>> cases{
        {QStringLiteral("TextInput: no client is set"), true},
        {QStringLiteral("Set editing state failed"), true},
        {QStringLiteral("Internal Consistency Error in IME"), true},
        {QStringLiteral("Codec failed to decode"), true},
        {QStringLiteral("QImage: invalid image data"), true},
        {QStringLiteral("could not produce an image"), true},
        {QStringLiteral("Binding loop detected"), false},
    };
    // The text is streamed into the failure message because all cases share one assertion.
    for (const auto &[text, silenced] : cases)
        EXPECT_EQ(MobileMonitor::filterFrameworkError(text), silenced) << text.toStdString();
}

TEST(MobileMonitor, expectedErrorsAreNotReported)
{
    // The flag has the opposite sense to the filter above: true means the error is reported. The
    // two PlatformException entries show that the exception's type alone does not decide; the
    // Clipboard one is dropped, the other is kept.
    const QList<std::pair<QString, bool>> cases{
        {QStringLiteral("SocketException: connection reset"), false},
        {QStringLiteral("Failed host lookup: api.example"), false},
        {QStringLiteral("PlatformException(Clipboard, busy)"), false},
        {QStringLiteral("PlatformException(other)"), true},
        {QStringLiteral("The semaphore timeout period has expired"), false},
        {QStringLiteral("FormatException: bad number"), false},
        {QStringLiteral("Null check operator used on a null value"), true},
    };
    for (const auto &[text, report] : cases)
        EXPECT_EQ(MobileMonitor::reportException(text), report) << text.toStdString();
}

TEST(MobileMonitor, uncaughtErrorsAreReportedWithTheRoutesUnlessIgnored)
{
    QStringList reports;
    MobileMonitor::setReportSink([&](const QString &text) { reports << text; });
    // Starting at "/" and then pushing "/helper" fixes both routes that the expected text names.
    AppNavigator::instance().start(QStringLiteral("/"));
    AppNavigator::instance().push(QStringLiteral("/helper"));
    MobileMonitor::handleUncaughtError(QStringLiteral("boom"), QStringLiteral("#0 main"));
    MobileMonitor::handleUncaughtError(QStringLiteral("Failed host lookup"), QStringLiteral("#0"));
    MobileMonitor::handleUncaughtError(QStringLiteral("Bad state: Cannot add new events after calling close"),
                                       QStringLiteral("#0"));
    // Comparing the whole list also proves that the second and third errors added nothing.
    EXPECT_EQ(reports, QStringList{QStringLiteral("error:boom, currentRoute:/helper, previousRoute:/, stackTrace:#0 main")});
    // The sink captures the local list by reference, so it must be cleared before the list goes
    // out of scope.
    MobileMonitor::setReportSink({});
}

// The program's wiring sends a reportable uncaught error (here one the debug page raises) to its
// own usage-report client, which keeps it; an expected one is only logged, and nothing outside the
// program is called.
TEST(MobileMonitor, theProgramsWiringKeepsReportableErrorsInItsUsageReportClient)
{
    AppServiceHooks::install();
    MobileMonitor::initialize();
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("MobileMonitor.initializer")));
    AppNavigator::instance().start(QStringLiteral("/"));
    AppNavigator::instance().push(QStringLiteral("/debugTest"));
    // The client is reached through a singleton and may already hold reports, so the test checks
    // growth from this count.
    const qsizetype before = UsageReportManager::instance().client().reports().size();
    DebugServices::current().reportException(QStringLiteral("Null check operator used on a null value"));
    MobileMonitor::handleUncaughtError(QStringLiteral("Failed host lookup: api.example"), QStringLiteral("#0"));
    const QList<UsageReportClient::Report> &reports = UsageReportManager::instance().client().reports();
    // Two errors were raised but only one may be added; stopping here on a mismatch also keeps
    // last() from running on an empty list.
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.last().kind, QStringLiteral("error"));
    // Nothing follows "stackTrace:" because the debug call passes only a message.
    EXPECT_EQ(reports.last().name, QStringLiteral("error:Null check operator used on a null value, currentRoute:/debugTest, "
                                                  "previousRoute:/, stackTrace:"));
}
