// The debug page's entries of the printer, scan input, network probe, HTTP client, usage-report
// and QR test pages through the program's wiring and root view: each opens its page, which leads
// back to the debug page; the usage-report page's run-time error reaches the program's handler of
// uncaught errors.
#include "../more/more_flow_fixture.h"

#include "global/global.h"
#include "log_capture.h"
#include "module/debug/pages/rum/rum_demo_logic.h"

namespace debug_test_pages_flow_test {

class DebugTestPagesFlowTest : public MoreFlowTest {
protected:
    void SetUp() override
    {
        MoreFlowTest::SetUp();
        Global::instance().setExitHandler([this](int code) { exitCodes << code; });
    }
    void TearDown() override
    {
        Global::instance().setExitHandler(nullptr);
        MoreFlowTest::TearDown();
    }
    bool backOnTheDebugPage()
    {
        return until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/debugPage"); });
    }
    // Taps an entry of the debug page's list, scrolled to first as a developer would.
    bool tapEntry(const char *name)
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        if (!item)
            return false;
        QmlHarness::scrollIntoView(item);
        return tapOnScreen(name);
    }
    QList<int> exitCodes;
};

TEST_F(DebugTestPagesFlowTest, EachEntryOpensItsPageAndEscLeadsBack)
{
    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/debugPage"));
    ASSERT_TRUE(showsNow("debugPage"));
    const std::pair<const char *, const char *> entries[] = {
        {"debugRumTest", "rumTest"},           {"debugApiClientTest", "apiClientTest"},
        {"debugNetProbeTest", "netProbeTest"}, {"debugPrinterTest", "printerTestPage"},
        {"debugScanInputTest", "scanInputTest"}, {"debugWidget2imgTest", "widget2imgTest"},
    };
    for (const auto &[entry, page] : entries) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(tapEntry(entry));
        ASSERT_TRUE(showsNow(page));
        ASSERT_TRUE(harness->settleScene());
        harness->pressKey(Qt::Key_Escape);
        ASSERT_TRUE(backOnTheDebugPage());
    }
    EXPECT_TRUE(exitCodes.isEmpty());
}

TEST_F(DebugTestPagesFlowTest, TheRunTimeErrorButtonReachesTheHandlerOfUncaughtErrors)
{
    loadRoot();
    AppNavigator::instance().push(QStringLiteral("/debugPage"));
    ASSERT_TRUE(showsNow("debugPage"));
    ASSERT_TRUE(tapEntry("debugRumTest"));
    ASSERT_TRUE(showsNow("rumTest"));
    LogCapture log;
    ASSERT_TRUE(tapOnScreen("rumRuntimeError"));
    ASSERT_TRUE(harness->waitFor([&] {
        return !log.matching(QStringLiteral("error:") + QString::fromLatin1(RumDemoLogic::unsetValueError)).isEmpty();
    }));
    EXPECT_TRUE(exitCodes.isEmpty());
    EXPECT_NE(onScreen(QStringLiteral("rumTest")), nullptr);
    ASSERT_TRUE(tapOnScreen("debugTitleBack"));
    ASSERT_TRUE(backOnTheDebugPage());
}

} // namespace debug_test_pages_flow_test
