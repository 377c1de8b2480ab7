// The pull-to-refresh list drawn and pulled with the mouse, over a paged list of 25 rows (20 a
// page) that a fake merchant server answers.
#include "pub/widget/refresher/j_refresher_control_help.h"

#include "event_wait.h"
#include "fake_clock.h"
#include "fake_merchant_server.h"
#include "intl/messages_controller.h"
#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/real_ip_collector.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"
#include "test_certificates.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

constexpr const char *kPath = "/shop/test/v1/pagedRows";

// A page controller as the back-office lists have one: its helper, the rows, and a load that asks
// the server for the helper's position.
class PagedRows : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(JRefresherControlHelp *help READ help CONSTANT)
public:
    JRefresherControlHelp *help() { return &_help; }
    int count() const { return int(rows.size()); }
    Q_INVOKABLE void refresh() { detach(fetch(true)); }
    Q_INVOKABLE void loadMore() { detach(fetch(false)); }

    QStringList rows;
    int loadsEnded = 0;

Q_SIGNALS:
    void changed();

private:
    static void detach(QCoro::Task<> task)
    {
        [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
    }
    QCoro::Task<> fetch(bool isRefresh)
    {
        co_await _help.requestData(isRefresh);
        const Json body{{"offset", _help.offset()}, {"limit", _help.pageSize()}};
        const NetResult<entity::Json> reply = co_await ApiClientManager::instance().requestNet(
            QString::fromLatin1(kPath), body, {.showErrorToast = false, .showLoading = false});
        const entity::Json *page = reply && reply->has_value() ? &**reply : nullptr;
        if (!page || !page->contains("rows")) {
            _help.requestDataFail();
        } else {
            if (isRefresh)
                rows.clear();
            for (const auto &row : (*page)["rows"])
                rows << QString::fromStdString(row.get<std::string>());
            Q_EMIT changed();
            _help.requestDataSuccess(isRefresh, page->value("total", 0));
        }
        ++loadsEnded;
    }
    JRefresherControlHelp _help;
};

class JRefresherViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestCertificates::trustTestCa();
        ASSERT_TRUE(server.listen());
        Apis::setBaseUrl(server.baseUrl());
        RealIpCollector::instance()._systemLookup =
            [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> { co_return QStringList{host}; };
        // 25 rows; a reply may fail or wait for the test.
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path != QLatin1String(kPath))
                return std::nullopt;
            if (failNext) {
                failNext = false;
                return FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("busy"));
            }
            const Json body = Json::parse(r.bodyText().toStdString());
            const int offset = body.value("offset", 0);
            Json rows = Json::array();
            const int limit = body.value("limit", 20);
            for (int i = offset; i < std::min(rowTotal, offset + limit); ++i)
                rows.push_back("row " + std::to_string(i));
            FakeReply reply = FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"total", rowTotal}, {"rows", rows}});
            return holdNext ? FakeReply::held(reply) : reply;
        });
    }
    void TearDown() override
    {
        harness.reset();
        ApiClientManager::_resetForTests();
        RealIpCollector::instance().reset();
    }

    void load(const char *language = "zh", const char *country = "CN")
    {
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        harness->setInitialProperties({{QStringLiteral("pager"), QVariant::fromValue<QObject *>(&pager)}});
        ASSERT_TRUE(harness->loadData(R"qml(
import QtQuick
import Cashier.Kit
Rectangle {
    id: page
    required property QtObject pager
    color: Theme.white
    JRefresher {
        anchors.fill: parent
        controller: page.pager.help
        onRefreshRequested: page.pager.refresh()
        onLoadRequested: page.pager.loadMore()
        ListView {
            objectName: "rows"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: page.pager.count
            delegate: Rectangle {
                required property int index
                width: ListView.view.width
                height: ScreenScale.w(60)
                color: index % 2 ? Theme.surfaceGrey : Theme.white
                Text {
                    anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                    text: "No. " + (parent.index + 1)
                    font.pixelSize: ScreenScale.w(16)
                    font.family: Theme.fontFamily
                    color: Theme.textPrimary
                }
            }
        }
    }
}
)qml")) << harness->lastErrors().join('\n').toStdString();
        pager.refresh();
        ASSERT_TRUE(loaded(1));
        ASSERT_TRUE(harness->settleScene());
    }

    QQuickItem *list() const { return harness->find(QStringLiteral("rows")); }
    int asked() const { return int(server.requestsTo(QString::fromLatin1(kPath)).size()); }
    int lastOffset() const
    {
        return Json::parse(server.requestsTo(QString::fromLatin1(kPath)).last().bodyText().toStdString()).value("offset", -1);
    }
    bool loaded(int loads) { return waitForEvents([&] { return pager.loadsEnded >= loads; }, 10000); }
    QString footerText() const { return harness->find(QStringLiteral("jRefresherFooterText"))->property("text").toString(); }
    QQuickItem *footer() const { return harness->find(QStringLiteral("jRefresherFooter")); }
    // The footer is drawn and its last line lies wholly inside the list's area.
    bool footerWhole() const
    {
        QQuickItem *f = footer();
        QQuickItem *lastLine = harness->find(QStringLiteral("jRefresherLastUpdate"));
        const qreal listBottom = f->parentItem()->height();
        return f->isVisible() && f->y() >= 0 && f->y() + f->height() <= listBottom + 0.5
               && lastLine->isVisible() && lastLine->y() + lastLine->height() <= f->height() + 0.5;
    }

    // Presses in the middle of the list and moves by `dy` in small steps; `release` lets go.
    void pull(int dy, bool release = true)
    {
        QQuickWindow *window = harness->window();
        const QPoint from(window->width() / 2, window->height() / 2);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        const int steps = 20;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, from + QPoint(0, dy * i / steps), 16);
        if (release) {
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy), 16);
            ASSERT_TRUE(harness->settleScene());
        }
    }
    // At the top of the rows first, then down past it.
    void pullDown()
    {
        QQuickItem *rows = list();
        rows->setProperty("contentY", rows->property("originY").toReal() - rows->property("topMargin").toReal());
        ASSERT_TRUE(harness->settleScene());
        pull(500);
    }
    // At the end of the rows first, then up past it.
    void pullUp(bool release = true)
    {
        QQuickItem *rows = list();
        rows->setProperty("contentY", rows->property("originY").toReal() + rows->property("contentHeight").toReal()
                                          + rows->property("bottomMargin").toReal() - rows->height());
        ASSERT_TRUE(harness->settleScene());
        pull(-500, release);
    }

    // The time under the footer's text is the clock's: 10:00 in every picture.
    FakeClock clock;
    FakeMerchantServer server;
    PagedRows pager;
    std::unique_ptr<QmlHarness> harness;
    bool failNext = false;
    bool holdNext = false;
    int rowTotal = 25;
};

TEST_F(JRefresherViewTest, pullsLoadTheRightPagesAndStopAtTheEndUntilARefresh)
{
    load();
    ASSERT_EQ(asked(), 1);
    EXPECT_EQ(pager.count(), 20);
    EXPECT_EQ(footerText(), QStringLiteral("上拉加载更多"));

    pullDown();
    ASSERT_TRUE(loaded(2));
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(asked(), 2) << "one reload";
    EXPECT_EQ(lastOffset(), 0);
    EXPECT_EQ(pager.count(), 20);

    pullUp();
    ASSERT_TRUE(loaded(3));
    EXPECT_EQ(lastOffset(), 20);
    EXPECT_EQ(pager.count(), 25);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(footerText(), QStringLiteral("加载完成"));

    pullUp();
    ASSERT_TRUE(loaded(4));
    EXPECT_EQ(lastOffset(), 40);
    EXPECT_EQ(pager.count(), 25);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(footerText(), QStringLiteral("没有更多了"));
    EXPECT_EQ(harness->find(QStringLiteral("jRefresherLastUpdate"))->property("text").toString(),
              QStringLiteral("最后更新 10:00")) << "the time follows the text after a blank";

    // Nothing more: a pull asks nothing until the next refresh.
    pullUp();
    EXPECT_EQ(asked(), 4);
    EXPECT_EQ(footerText(), QStringLiteral("没有更多了"));

    // The refresh is the next request the server sees: the pull before it asked for nothing.
    pullDown();
    ASSERT_TRUE(loaded(5));
    EXPECT_EQ(asked(), 5);
    EXPECT_EQ(lastOffset(), 0);
    EXPECT_EQ(pager.count(), 20);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(footerText(), QStringLiteral("上拉加载更多"));

    // A failed load-more asks for the same page again.
    failNext = true;
    pullUp();
    ASSERT_TRUE(loaded(6));
    EXPECT_EQ(lastOffset(), 20);
    EXPECT_EQ(pager.count(), 20);
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(footerText(), QStringLiteral("加载完成")) << "finished, not failed";
    pullUp();
    ASSERT_TRUE(loaded(7));
    EXPECT_EQ(lastOffset(), 20);
    EXPECT_EQ(pager.count(), 25);
    EXPECT_EQ(asked(), 7);
}

TEST_F(JRefresherViewTest, aPullWhileALoadRunsStartsNothing)
{
    load();
    holdNext = true;
    pullDown();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_TRUE(pager.help()->busy());
    EXPECT_TRUE(harness->find(QStringLiteral("jRefresherHeaderText"))->isVisible()) << "the header shows the refresh";

    pullDown();
    pullUp();
    EXPECT_TRUE(harness->settleEvents());
    EXPECT_EQ(asked(), 2) << "no second load of the list";
    EXPECT_EQ(pager.loadsEnded, 1);

    holdNext = false;
    server.releaseHeld();
    ASSERT_TRUE(loaded(2));
    EXPECT_FALSE(pager.help()->busy());
    ASSERT_TRUE(harness->settleScene());
    EXPECT_FALSE(harness->find(QStringLiteral("jRefresherHeader"))->isVisible());
    pullUp();
    ASSERT_TRUE(loaded(3));
    EXPECT_EQ(lastOffset(), 20);
}

// Rows 60 high in a list 1080 high under a footer 56 high (all scaled alike): nine rows leave the
// footer room, ten end too close to the bottom for it, and twenty run past the bottom. A list
// whose rows are all shown (the server has no more than the page held) offers nothing to pull up
// for: its footer stays away even where it would have room.
TEST_F(JRefresherViewTest, theFooterAtRestIsWholeOrNotDrawn)
{
    struct Case {
        int total;
        int pageSize;
        bool shownAtRest;
    };
    // Nine rows of 25 shown; nine of nine; ten of ten; twenty of 25.
    for (const Case c : {Case{25, 9, true}, Case{9, 20, false}, Case{10, 20, false}, Case{25, 20, false}}) {
        SCOPED_TRACE(testing::Message() << c.total << " rows, " << c.pageSize << " a page");
        rowTotal = c.total;
        pager.rows.clear();
        pager.loadsEnded = 0;
        pager.help()->setPageSize(c.pageSize);
        load();
        EXPECT_EQ(pager.count(), std::min(c.total, c.pageSize));
        EXPECT_EQ(pager.help()->complete(), pager.count() == rowTotal);
        EXPECT_EQ(footer()->isVisible(), c.shownAtRest);
        if (c.shownAtRest) {
            EXPECT_TRUE(footerWhole());
        }
        harness.reset();
    }
}

// Where the rows end too close to the bottom, a pull-up brings the footer in, and once the load
// it started has found nothing more the list rests with the footer whole under the rows.
TEST_F(JRefresherViewTest, aFooterWithoutRoomAtRestComesInWithAPullUpAndStaysWholeAfterTheLoad)
{
    rowTotal = 10;
    load();
    ASSERT_FALSE(footer()->isVisible());
    pull(-400, false);
    ASSERT_TRUE(harness->settleEvents());
    EXPECT_TRUE(footer()->isVisible());
    EXPECT_EQ(footerText(), qtTrId("hand_update_more"));
    QTest::mouseRelease(harness->window(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(harness->window()->width() / 2, harness->window()->height() / 2 - 400), 16);
    ASSERT_TRUE(loaded(2));
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(footerText(), qtTrId("no_more"));
    EXPECT_TRUE(footerWhole());
}

class JRefresherPictureTest : public JRefresherViewTest,
                              public ::testing::WithParamInterface<std::pair<const char *, const char *>> {
protected:
    // Mid-pull the list is held by the pointer and never comes to rest: the picture is taken once
    // the frame of the last move is drawn.
    void snapshot(const char *what, bool atRest = true)
    {
        const auto [language, country] = GetParam();
        if (atRest)
            ASSERT_TRUE(harness->settleScene());
        else
            ASSERT_TRUE(harness->settleEvents());
        EXPECT_TRUE(Screenshot::compare(
            harness->grab(), QStringLiteral("pub/widget/refresher/%1_%2_%3.png")
                                 .arg(QString::fromLatin1(what), QString::fromLatin1(language), QString::fromLatin1(country)),
            0.01));
    }
};

TEST_P(JRefresherPictureTest, headerLoadingFooterReleaseToLoadAndNoMore)
{
    const auto [language, country] = GetParam();
    load(language, country);
    holdNext = true;
    pullDown();
    ASSERT_TRUE(server.waitForRequests(2));
    snapshot("header_loading");
    holdNext = false;
    server.releaseHeld();
    ASSERT_TRUE(loaded(2));

    pullUp(false);
    EXPECT_EQ(footerText(), qtTrId("hand_update_more"));
    snapshot("footer_release_to_load", false);
    QTest::mouseRelease(harness->window(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(harness->window()->width() / 2, harness->window()->height() / 2 - 500), 16);
    ASSERT_TRUE(loaded(3));
    pullUp();
    ASSERT_TRUE(loaded(4));
    pullUp(false);
    snapshot("footer_no_more", false);
    QTest::mouseRelease(harness->window(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(harness->window()->width() / 2, harness->window()->height() / 2 - 500), 16);
    ASSERT_TRUE(harness->settleScene());
}

INSTANTIATE_TEST_SUITE_P(Languages, JRefresherPictureTest, ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

} // namespace

#include "j_refresher_view_test.moc"
