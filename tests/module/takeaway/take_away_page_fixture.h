#pragma once

// The takeaway orders page as the order records page holds it, filling a 1920 x 1080 screen, on
// the real list controller, the fake merchant server and the fake clock; its counts reply is the
// test's own, and the page counts as settled once no load runs and the pending count has come.

#include "dialog_stage_fixture.h"
#include "fake_clock.h"

#include "module/takeaway/take_away_list_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

namespace take_away_page {

inline const QString kList = QStringLiteral("shop/tessaryBusi/v1/listDeliveryOrder");
inline const QString kCounts = QStringLiteral("shop/tessaryBusi/v1/sumDeliveryStatus");
inline const QDateTime kNow(QDate(2024, 6, 3), QTime(18, 10, 0));

inline const QByteArray kHost = R"(import QtQuick
import Cashier.Kit
import Cashier.Takeaway
Rectangle {
    width: 1920; height: 1080
    color: Theme.surfacePage
    TakeAwayDetailMain { anchors.fill: parent }
})";

class TakeAwayPageTest : public FeatureStageTest {
protected:
    FakeClock clock{kNow};

    // The counts by status ({status, num}) and the owner the list controller is put for.
    TakeAwayPageTest(std::vector<std::pair<const char *, int>> counts, int owner)
        : FeatureStageTest("takeaway")
        , _counts(std::move(counts))
        , _owner(owner)
    {
    }
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        AppClock::setSource(&clock);
        setCounts(_counts);
        putList();
    }
    void TearDown() override
    {
        harness.reset();
        ControllerRegistry::instance().releaseOwner(_owner);
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        AppClock::setSource(nullptr);
        FeatureStageTest::TearDown();
    }
    void setCounts(const std::vector<std::pair<const char *, int>> &counts)
    {
        Json rows = Json::array();
        _pending = 0;
        for (const auto &[status, num] : counts) {
            rows.push_back({{"status", status}, {"num", num}});
            if (std::string_view(status) == "0")
                _pending = num;
        }
        server.setReply(kCounts, FakeReply::envelope("00", QString(), Json{{"rows", rows}}));
    }
    // A fresh list controller, as a page of its own would find it.
    void putList()
    {
        ControllerRegistry::instance().releaseOwner(_owner);
        ControllerRegistry::instance().put(QString::fromLatin1(TakeAwayListLogic::typeName), QString(), _owner);
    }
    static TakeAwayListLogic &list() { return *TakeAwayListLogic::to(); }
    void show(const char *language = "zh", const char *country = "CN")
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->loadData(kHost)) << harness->lastErrors().join('\n').toStdString();
        ASSERT_TRUE(settled());
    }
    bool settled()
    {
        return harness->waitFor([&] { return !list().refreshControl()->busy() && list().pendingCount() == _pending; });
    }
    QString text(QQuickItem *item) const { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
    void picture(const char *name, const char *language, const char *country)
    {
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/takeaway/%1_%2_%3.png")
                                            .arg(QString::fromLatin1(name), QString::fromLatin1(language),
                                                 QString::fromLatin1(country)),
                                        0.01));
    }

private:
    std::vector<std::pair<const char *, int>> _counts;
    int _owner;
    int _pending = 0;
};

} // namespace take_away_page
