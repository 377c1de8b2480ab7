#pragma once

// The camera scan page opened by its route on the dialog stage, its result awaited as a caller of
// the route awaits it: on the verification feature's own stage (MobileScanFeatureTest) or through
// the program's wiring (MobileScanStageTest, for flows through the program).

#include "dialog_stage_fixture.h"
#include "module/vouches_verify/mobile_scan_state.h"
#include "module/vouches_verify/orientation_service.h"
#include "net/local/sp_keys.h"
#include "pub/widget/navigation/routers.h"

// What the page's tests share; the stage's wiring is the fixture's below.
class MobileScanPage : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // The first opening: nothing stored yet.
        QCoro::waitFor(SpManager::remove(QString::fromLatin1(SpKeys::mobileScanOrientation)));
    }
    // Opens `route` and shows its page; the outcome fills when the page leaves.
    std::shared_ptr<EntryOutcome> openScan(const char *route = "/payQrScan")
    {
        auto outcome = std::make_shared<EntryOutcome>();
        runEntry(AppNavigator::instance().pushForResult(QString::fromLatin1(route)), outcome);
        bool pending = true;
        const QUrl page = Routers::pageUrl(*Routers::find(QString::fromLatin1(route)), &pending);
        EXPECT_FALSE(pending) << route;
        harness->rootObject()->setProperty("pageSource", page);
        EXPECT_TRUE(shown("mobileScan"));
        harness->processEvents();
        return outcome;
    }
    // The page goes from the screen (its state with it).
    void dropPage()
    {
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        harness->processEvents();
    }
    MobileScanState *state() const
    {
        QQuickItem *page = harness->find(QStringLiteral("mobileScan"));
        return page ? page->findChild<MobileScanState *>(QStringLiteral("mobileScanState")) : nullptr;
    }
    bool visibleItem(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    static std::optional<bool> storedLandscape()
    {
        return SpManager::getBool(QString::fromLatin1(SpKeys::mobileScanOrientation), std::nullopt);
    }
};

// The verification feature alone on what it uses.
class MobileScanFeatureTest : public MobileScanPage {
protected:
    void installWiring() override { FeatureStage::install("vouches_verify"); }
};

// The whole program's wiring.
using MobileScanStageTest = OnTheProgram<MobileScanPage>;
