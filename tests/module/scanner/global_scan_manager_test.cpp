// The scan dispatcher: routing, pauses and callbacks, with a scripted blind-scan routing.

#include "fake_clock.h"
#include "fake_scan_routing.h"
#include "log_capture.h"
#include "qml/qml_harness.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/scanner/global_scan_manager.h"
#include "module/scanner/scan_event_bus.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Drives the scan dispatcher from end to end with a scripted answer in place of the real routing.
// A test registers pages and global listeners, scripts what a code is, and emits it on the event
// bus; the dispatcher then asks the routing, with the front page's context if the route allows
// one, and calls whoever should hear of it. Page and global callbacks write into one shared list,
// so the tests can compare who got which code and in what order. The dispatcher must be
// initialised before the first scan, which the fixture sees to.
struct ScanDelivery {
    QString who;
    QString code;
    // Stays none for global listeners, whose callback receives the code alone.
    BlindScanType type = BlindScanType::none;
    bool operator==(const ScanDelivery &) const = default;
};

class ScanDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        // Waited for, so the subscription to the event bus is in place before a test emits its
        // first code.
        QCoro::waitFor(manager().initialize());
        // The routing's answer by code; unknown codes are "none".
        scripted.classify = [this](const QString &code, const std::optional<BlindScanContext> &context) {
            // Kept even when empty, so a test can tell a scan without a page context from one that
            // was never classified.
            contexts << context;
            BlindScanResult result = routing.value(code);
            // The scripted answers hold no code of their own, so the scanned one is filled in
            // here.
            result.code = code;
            return result;
        };
        // A question of its own beside classify: M with more than seven characters counts as
        // food-ready whatever kind has been scripted for it.
        scripted.isFoodReady = [](const QString &code) { return code.startsWith(QLatin1String("M")) && code.size() > 7; };
        // A route on which page contexts are handed on; one test leaves it to see the opposite.
        AppNavigator::instance().start(QStringLiteral("/home"));
    }
    void TearDown() override
    {
        // The clock is a member of the fixture and goes away with it, so the global source must
        // not keep pointing at it.
        AppClock::setSource(nullptr);
    }

    static GlobalScanManager &manager() { return GlobalScanManager::instance(); }
    // Runs the pending events after the emit, so the tests can check deliveries on the very next
    // line.
    void scan(const QString &code)
    {
        ScanEventBus::instance().emitScanResult(code);
        QCoreApplication::processEvents();
    }
    void given(const QString &code, BlindScanType type, bool handled)
    {
        BlindScanResult r;
        r.type = type;
        r.handled = handled;
        routing.insert(code, r);
    }
    // The owner's address is the key of the registration: a second call with the same owner
    // replaces its entry. The name is captured by value because the callback outlives this call.
    void page(const void *owner, const QString &name)
    {
        manager().registerCallbackWithContext(
            owner, [this, name](const QString &code, const BlindScanResult &r) { deliveries.append({name, code, r.type}); },
            BlindScanContext{name, true});
    }
    void global(const void *owner, const QString &name)
    {
        manager().registerCallback(owner, [this, name](const QString &code) { deliveries.append({name, code}); });
    }

    FakeClock clock;
    LogCapture log;
    QMap<QString, BlindScanResult> routing;
    QList<std::optional<BlindScanContext>> contexts;
    FakeScanRouting scripted;
    // Another name for the list inside scripted, so it has to be declared after it.
    QStringList &reported = scripted.reported;
    QList<ScanDelivery> deliveries;
    // Only the addresses matter, as distinct owners; the values are not read.
    int pageA = 0, pageB = 0, search = 0, other = 0;
};

// Pauses are counted for each reason, so two dialogs that overlap can't cancel each other's pause:
// two pauses and one resume leave 1, and the payment code is still skipped.
TEST_F(ScanDispatcherTest, pausesAreCountedAndOnlyTheirKindsAreSkipped)
{
    page(&pageA, QStringLiteral("AccountCashier"));
    given(QStringLiteral("PAY1"), BlindScanType::paymentCode, false);
    given(QStringLiteral("VIP1"), BlindScanType::memberLogin, false);
    given(QStringLiteral("6901234567892"), BlindScanType::productBarcode, false);

    manager().pauseBlindScan(BlindScanPauseReason::scanPayDialog);
    manager().pauseBlindScan(BlindScanPauseReason::scanPayDialog);
    manager().resumeBlindScan(BlindScanPauseReason::scanPayDialog);
    EXPECT_EQ(manager().pauseCount(BlindScanPauseReason::scanPayDialog), 1);
    scan(QStringLiteral("PAY1"));
    EXPECT_TRUE(deliveries.isEmpty()) << "two pauses and one resume still pause";
    EXPECT_EQ(log.matching(QStringLiteral("盲扫已暂停，跳过类型: BlindScanType.paymentCode，暂停原因: "
                                          "{BlindScanPauseReason.scanPayDialog: 1}"))
                  .size(),
              1);
    manager().resumeBlindScan(BlindScanPauseReason::scanPayDialog);
    // One resume too many. The count stays at 0 instead of going to -1, where the next pause would
    // only bring it back to 0 and have no effect. It is logged all the same, hence the two lines
    // with the count 0.
    manager().resumeBlindScan(BlindScanPauseReason::scanPayDialog);
    EXPECT_EQ(manager().pauseCount(BlindScanPauseReason::scanPayDialog), 0);
    EXPECT_EQ(log.matching(QStringLiteral("恢复盲扫，原因: BlindScanPauseReason.scanPayDialog，剩余引用计数: 0")).size(), 2);
    scan(QStringLiteral("PAY1"));
    // One delivery, not two: the code scanned during the pause was dropped, not kept for later.
    EXPECT_EQ(deliveries, (QList<ScanDelivery>{{QStringLiteral("AccountCashier"), QStringLiteral("PAY1"), BlindScanType::paymentCode}}));

    // The member look-up's pause skips member codes only.
    deliveries.clear();
    manager().pauseBlindScan(BlindScanPauseReason::memberInquiryDialog);
    scan(QStringLiteral("VIP1"));
    scan(QStringLiteral("6901234567892"));
    EXPECT_EQ(deliveries, (QList<ScanDelivery>{{QStringLiteral("AccountCashier"), QStringLiteral("6901234567892"),
                                            BlindScanType::productBarcode}}));
}

TEST_F(ScanDispatcherTest, theLaterPageGetsTheScanAndTheEarlierOneAgainAfterItLeaves)
{
    page(&pageA, QStringLiteral("AccountCashier"));
    page(&pageB, QStringLiteral("AfterOrderMeal"));
    global(&search, QStringLiteral("search"));
    scan(QStringLiteral("X1"));
    // With the front page gone, the one registered before it takes over for X2 without registering
    // again.
    manager().unregisterCallbackWithContext(&pageB);
    scan(QStringLiteral("X2"));
    // Registering again under the same owner replaces the entry and brings it to the front.
    page(&pageB, QStringLiteral("AfterOrderMeal"));
    page(&pageA, QStringLiteral("QuickMealMain"));
    // Still two, although page has been called four times: the new name for pageA took the place
    // of its old entry.
    EXPECT_EQ(manager().contextCallbackCount(), 2);
    scan(QStringLiteral("X3"));
    // For each scan just one page hears the code, the front one, and the global listener comes
    // after it.
    EXPECT_EQ(deliveries, (QList<ScanDelivery>{{QStringLiteral("AfterOrderMeal"), QStringLiteral("X1")},
                                           {QStringLiteral("search"), QStringLiteral("X1")},
                                           {QStringLiteral("AccountCashier"), QStringLiteral("X2")},
                                           {QStringLiteral("search"), QStringLiteral("X2")},
                                           {QStringLiteral("QuickMealMain"), QStringLiteral("X3")},
                                           {QStringLiteral("search"), QStringLiteral("X3")}}));
    ASSERT_EQ(contexts.size(), 3);
    EXPECT_EQ(contexts[0]->pageName, QStringLiteral("AfterOrderMeal"));
    // The routing is given the context of the same page that gets the delivery, so both follow the
    // latest registration.
    EXPECT_EQ(contexts[2]->pageName, QStringLiteral("QuickMealMain"));
}

TEST_F(ScanDispatcherTest, handledCodesClearTheFocusedFieldExceptProductBarcodes)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData("import QtQuick\nItem { width: 300; height: 60\n"
                                 "TextInput { objectName: 'field'; focus: true; width: 300; height: 40 } }"));
    QQuickItem *field = harness.find(QStringLiteral("field"));
    // The dispatcher clears whichever field has the focus, so the field must really hold it and
    // not merely ask for it in QML.
    field->forceActiveFocus();
    page(&pageA, QStringLiteral("AccountCashier"));
    global(&search, QStringLiteral("search"));
    struct Case {
        const char *code;
        BlindScanType type;
        bool handled;
        bool cleared;
        // 0 means that nobody is called, 1 the page alone, and 2 the page and the global listener;
        // only a code of no known kind gets as far as 2.
        int deliveries;
    };
    // Clearing depends on the kind, not on handled: the member code is handled, the payment code
    // is left to the page, and both empty the field. Product barcodes leave it alone either way,
    // and so does plain text.
    const Case cases[] = {
        {"VIP00001", BlindScanType::memberLogin, true, true, 0},
        {"6901234567892", BlindScanType::productBarcode, true, false, 0},
        {"PAY00001", BlindScanType::paymentCode, false, true, 1},         // page only, then cleared
        {"6901234567893", BlindScanType::productBarcode, false, false, 1}, // page only
        {"plain", BlindScanType::none, false, false, 2},                   // page and global
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        deliveries.clear();
        // Typed in afresh for each row, since the row before may have emptied the field.
        field->setProperty("text", QStringLiteral("typed"));
        given(QString::fromLatin1(c.code), c.type, c.handled);
        scan(QString::fromLatin1(c.code));
        EXPECT_EQ(field->property("text").toString(), c.cleared ? QString() : QStringLiteral("typed"));
        EXPECT_EQ(deliveries.size(), c.deliveries);
    }
}

TEST_F(ScanDispatcherTest, aFoodReadyCodeIsReportedAndReachesNoCallback)
{
    page(&pageA, QStringLiteral("AccountCashier"));
    global(&search, QStringLiteral("search"));
    // No answer is scripted for this code; the food-ready check by itself stops it before any
    // callback.
    scan(QStringLiteral("M20261216001"));
    EXPECT_EQ(reported, QStringList{QStringLiteral("M20261216001")});
    EXPECT_TRUE(deliveries.isEmpty());
    EXPECT_EQ(log.matching(QStringLiteral("当前扫码结果命中扫码上报出餐规则，不进行回调")).size(), 1);
}

TEST_F(ScanDispatcherTest, aRouteOutsideTheSellingPagesLogsAndStillCallsThePage)
{
    page(&pageA, QStringLiteral("AccountCashier"));
    // The page stays registered underneath, so what changes is the route and not the list of
    // callbacks.
    AppNavigator::instance().push(QStringLiteral("/moreView"));
    scan(QStringLiteral("X1"));
    ASSERT_EQ(contexts.size(), 1);
    // The routing sees no context here, yet the page is still called below: the route decides what
    // the routing is told, not who receives the code.
    EXPECT_FALSE(contexts[0].has_value());
    EXPECT_EQ(log.matching(QStringLiteral("当前路由 /moreView 不在盲扫支持页面中，忽略上下文回调")).size(), 1);
    EXPECT_EQ(deliveries, (QList<ScanDelivery>{{QStringLiteral("AccountCashier"), QStringLiteral("X1")}}));
}

TEST_F(ScanDispatcherTest, aThrowingCallbackDoesNotStopTheRest)
{
    // One callback of each sort throws, and the listener that works is registered last, so it is
    // reached only if both errors are caught one by one.
    manager().registerCallbackWithContext(
        &pageA, [](const QString &, const BlindScanResult &) { throw std::runtime_error("page broke"); },
        BlindScanContext{QStringLiteral("AccountCashier"), true});
    manager().registerCallback(&other, [](const QString &) { throw std::runtime_error("search broke"); });
    global(&search, QStringLiteral("search"));
    // A second registration of the same owner changes nothing.
    manager().registerCallback(&other, [this](const QString &code) { deliveries.append({QStringLiteral("dup"), code}); });
    // Unlike a page, a global listener keeps its first registration. Had the second one replaced
    // it, "dup" would turn up among the deliveries and the "search broke" line would be missing.
    EXPECT_EQ(manager().callbackCount(), 2);
    scan(QStringLiteral("X1"));
    EXPECT_EQ(deliveries, (QList<ScanDelivery>{{QStringLiteral("search"), QStringLiteral("X1")}}));
    EXPECT_EQ(log.matching(QStringLiteral("执行扫码回调时发生错误: page broke")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("执行扫码回调时发生错误: search broke")).size(), 1);
}

TEST_F(ScanDispatcherTest, aCallbackMayUnregisterItselfWhileTheScanIsDelivered)
{
    // Removes its own entry while the dispatcher is going through the listeners. The next one must
    // neither be skipped nor called twice, so X1 still reaches search once, and X2 finds search
    // alone.
    manager().registerCallback(&other, [this](const QString &code) {
        deliveries.append({QStringLiteral("once"), code});
        manager().unregisterCallback(&other);
    });
    global(&search, QStringLiteral("search"));
    scan(QStringLiteral("X1"));
    scan(QStringLiteral("X2"));
    EXPECT_EQ(deliveries, (QList<ScanDelivery>{{QStringLiteral("once"), QStringLiteral("X1")},
                                           {QStringLiteral("search"), QStringLiteral("X1")},
                                           {QStringLiteral("search"), QStringLiteral("X2")}}));
}

TEST_F(ScanDispatcherTest, aSecondInitializeChangesNothing)
{
    QCoro::waitFor(manager().initialize());
    // The log is captured from before SetUp, so exactly one line means that the fixture's own call
    // was the real start and only this one came too late.
    EXPECT_EQ(log.matching(QStringLiteral("全局扫码管理器已经初始化")).size(), 1);
    page(&pageA, QStringLiteral("AccountCashier"));
    scan(QStringLiteral("X1"));
    // A second subscription would deliver the same scan twice, which on a selling page could mean
    // the same item added twice.
    EXPECT_EQ(deliveries.size(), 1) << "one subscription, one delivery";
}

} // namespace
