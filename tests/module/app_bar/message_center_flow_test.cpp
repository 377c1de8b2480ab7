// The message centre on the title bar's own stage: the panel the end drawer shows, the notice
// dialog, the unread pop-ups and the badge, against the fake merchant server.

#include "dialog_stage_fixture.h"

#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/message_center/message_center_notifiers.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// These cases drive the message panel, its notice dialogs and the unread pop-ups on a QML stage,
// while a fake server scripts the replies and records the requests. A case loads the stage, sets
// its replies, opens the panel or fetches the pop-ups, then scrolls, pulls or taps. It checks what
// was asked on these four paths and what the screen and the unread count show. The count and the
// navigation stack live in singletons, so a case that compares the count sets or fetches it first.
constexpr const char *kList = "/shop/userManage/v1/messageList";
constexpr const char *kToast = "/shop/userManage/v1/messageToastList";
constexpr const char *kDetail = "/shop/userManage/v1/messageDetail";
constexpr const char *kRead = "/shop/userManage/v1/messageRead";

// Holds the scripted replies and the lookups the cases share. Replies have to be in place before
// openPanel(), because the panel asks for its first page as it opens.
class MessageCenterFlowTest : public FeatureStageTest {
protected:
    MessageCenterFlowTest() : FeatureStageTest("app_bar") {}
    // Rows "n<from>".."n<to-1>"; every third one unread.
    static Json rows(int from, int to)
    {
        // The day is a single digit after "2026-12-0", so it runs from 1 to 9 and starts over: i =
        // 8 gives 09, i = 9 gives 01. The list stays empty when `from` equals `to`.
        Json list = Json::array();
        for (int i = from; i < to; ++i)
            list.push_back({{"messageId", "n" + std::to_string(i)},
                            {"messageTitle", "营业公告 " + std::to_string(i)},
                            {"createTime", "2026-12-0" + std::to_string(1 + i % 9) + " 09:30:00"},
                            {"readStatus", i % 3 == 0 ? "0" : "1"},
                            {"busiType", "1"}});
        return list;
    }
    // Answers each list request from its own offset, so one call serves first pages, next pages
    // and refreshes alike. With a total of 45 and 20 rows a page, offset 20 brings n20 to n39 and
    // offset 40 brings n40 to n44.
    void listReplies(qint64 total, int pageRows)
    {
        server.setResponder([total, pageRows](const CapturedRequest &r) -> std::optional<FakeReply> {
            // Only the list path is answered here; other paths keep the replies given with
            // setReply().
            if (r.path != QLatin1String(kList))
                return std::nullopt;
            const Json body = Json::parse(r.bodyText().toStdString());
            const int offset = body.value("offset", 0);
            // Past the last row `end` falls below the offset: a total of 25 asked at offset 40
            // gives end = 25. The max() below lifts it back to 40, so the reply carries no rows
            // but still the total of 25.
            const int end = std::min<int>(int(total), offset + pageRows);
            return FakeReply::envelope("00", "ok", {{"limit", 20}, {"offset", offset}, {"total", total},
                                                    {"rows", rows(offset, std::max(offset, end))}});
        });
    }
    void openPanel()
    {
        // The panel as the end drawer shows it, opened on the stage.
        DialogRouteOptions route;
        route.name = QStringLiteral("MessageCenterMain");
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("MessageCenterMain")), {}, route);
        // A failure here leaves only this helper, not the test that called it, so the cases wait
        // for the rows they need themselves.
        ASSERT_TRUE(shown("messageCenterMain"));
    }
    // Counts notice dialogs on the navigation stack by the end of their view's URL, so the panel,
    // which is a route of its own, is not counted.
    int dialogsOpen() const
    {
        int n = 0;
        for (const NavEntry &e : AppNavigator::instance().stack())
            n += e.source.toString().endsWith(QLatin1String("MessageCenterNoticeAlertView.qml")) ? 1 : 0;
        return n;
    }
    // Of the stacked dialogs' items of that name, the one of the dialog opened last.
    QQuickItem *topmost(const char *name) const
    {
        // Relies on findAll() listing the items of a later dialog after those of an earlier one.
        const QList<QQuickItem *> all = harness->findAll(QString::fromLatin1(name));
        return all.isEmpty() ? nullptr : all.last();
    }
    static qint64 unread() { return MessageCenterUnReadNoticeListTotalNotifier::instance().state(); }
};

TEST_F(MessageCenterFlowTest, panelLoadsTheNextPageAtTheScrollEndOnlyWhileTheServerHasMore)
{
    load();
    listReplies(45, 20);
    openPanel();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(shown("messageCenterNoticeRow_0"));
    EXPECT_EQ(lastBody(kList), Json::parse(R"({"offset":0,"limit":20})"));
    auto *list = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("messageCenterNoticeList")));
    ASSERT_NE(list, nullptr);
    // Content height less the visible height is the last scroll position, which is what makes the
    // panel ask for the next page.
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(kList)).size() == 2; }));
    EXPECT_EQ(lastBody(kList), Json::parse(R"({"offset":20,"limit":20})"));
    // A list view creates only the rows near its visible part, so row 39 may have no item yet; the
    // model's count of 40 is accepted as well.
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("messageCenterNoticeRow_39")) != nullptr
                                              || list->property("count").toInt() == 40; }));
    EXPECT_EQ(list->property("count").toInt(), 40);
    // Scrolling to the end may have dropped row 0's item. Only if it still exists can its unread
    // mark be checked.
    EXPECT_TRUE(harness->find(QStringLiteral("messageCenterNoticeRow_0")) == nullptr
                || harness->find(QStringLiteral("messageCenterNoticeUnread_0"))->isVisible())
        << "row 0 is unread";
}

TEST_F(MessageCenterFlowTest, allRowsShownMeansNoFurtherPage)
{
    load();
    // The total equals the first page, so reaching the end must not lead to a second request.
    listReplies(20, 20);
    openPanel();
    ASSERT_TRUE(shown("messageCenterNoticeRow_0"));
    auto *list = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("messageCenterNoticeList")));
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    // Lets the scene come to rest before counting, so that a request set off by the scrolling
    // would be seen.
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kList)).size(), 1);
}

// The panel's list is a pull-to-refresh list: pulling down at the top asks for the first page
// again, pulling up past the end for the next one, until the server has no more.
TEST_F(MessageCenterFlowTest, pullingTheListRefreshesAndPagesUntilThereIsNoMore)
{
    load();
    // 25 notices make one full page of 20 and a last one of 5.
    listReplies(25, 20);
    openPanel();
    ASSERT_TRUE(shown("messageCenterNoticeRow_0"));
    auto *list = qobject_cast<QQuickItem *>(harness->find(QStringLiteral("messageCenterNoticeList")));
    ASSERT_NE(list, nullptr);
    const auto asked = [&] { return server.requestsTo(QString::fromLatin1(kList)).size(); };
    // A finger near the list's top (pulling down) or bottom (pulling up) moves by `dy` in small
    // steps, then lifts. (A finger keeps its grab while it crosses the rows, which take taps of
    // their own; the list takes the finger over from a row only after half of the way.)
    static QPointingDevice *finger = QTest::createTouchDevice();
    // A positive `dy` starts 40 below the list's top edge, a negative one 40 above its bottom
    // edge. The way is cut into 40 moves, so a pull of 680 advances by 17 a step. The scene
    // settles before the lambda returns, so request counts can be compared right after it.
    const auto pull = [&](int dy) {
        QQuickWindow *window = harness->window();
        const qreal y = dy > 0 ? 40 : list->height() - 40;
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, y)).toPoint();
        QTest::touchEvent(window, finger).press(0, from, window);
        for (int i = 1; i <= 40; ++i)
            QTest::touchEvent(window, finger).move(0, from + QPoint(0, dy * i / 40), window);
        QTest::touchEvent(window, finger).release(0, from + QPoint(0, dy), window);
        ASSERT_TRUE(harness->settleScene());
    };
    const auto toEnd = [&] {
        // A list view's content need not start at 0, and its bottom margin can be scrolled into
        // view, so both are part of the true end position.
        list->setProperty("contentY", list->property("originY").toReal() + list->property("contentHeight").toReal()
                                          + list->property("bottomMargin").toReal() - list->height());
    };

    ASSERT_TRUE(harness->settleScene()) << "the panel has come to rest";
    // Joins the bodies of all list requests, to show in a failure message what was really asked.
    const auto bodies = [&] {
        QStringList out;
        for (const CapturedRequest &r : server.requestsTo(QString::fromLatin1(kList)))
            out << r.bodyText();
        return out.join(u' ').toStdString();
    };
    pull(680);
    ASSERT_TRUE(harness->waitFor([&] { return asked() == 2; })) << bodies();
    EXPECT_EQ(lastBody(kList), Json::parse(R"({"offset":0,"limit":20})"));

    // At the end of the rows the panel asks for the rest by itself.
    toEnd();
    ASSERT_TRUE(harness->waitFor([&] { return asked() == 3 && list->property("count").toInt() == 25; }));
    EXPECT_EQ(lastBody(kList), Json::parse(R"({"offset":20,"limit":20})"));
    ASSERT_TRUE(harness->settleScene());

    // Every notice is shown: a pull up asks once more, hears of none and stops there.
    toEnd();
    pull(-680);
    ASSERT_TRUE(harness->waitFor([&] { return asked() == 4; }));
    // The offset moves on by whole pages, not by rows held: after two pages it is 40, although
    // only 25 rows are shown.
    EXPECT_EQ(lastBody(kList), Json::parse(R"({"offset":40,"limit":20})"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("jRefresherFooterText") == Messages::text("no_more"); }));
    EXPECT_EQ(list->property("count").toInt(), 25);
    toEnd();
    pull(-680);
    // Once the footer has said there is no more, another pull sends nothing, so the count stays at
    // the four requests so far: open, refresh, second page and empty page.
    EXPECT_EQ(asked(), 4);
}

TEST_F(MessageCenterFlowTest, aReadNoticeOpensWithoutAReadCallAnUnreadOneIsMarkedAndCounted)
{
    load();
    // Of the three rows only n0 is unread; n1 and n2 carry the status "1".
    listReplies(3, 20);
    server.setReply(QString::fromLatin1(kDetail),
                    FakeReply::envelope("00", "ok", {{"detail", {{"messageContent", {{"title", "盘点通知"},
                                                                                     {"content", "<b>周五</b>盘点"},
                                                                                     {"time", "2026-12-05"}}}}}}));
    server.setReply(QString::fromLatin1(kRead), FakeReply::envelope("00", "ok"));
    MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal(4);
    openPanel();
    ASSERT_TRUE(shown("messageCenterNoticeRow_1"));

    tap("messageCenterNoticeRow_1"); // read
    ASSERT_TRUE(shown("messageCenterNoticeAlertView"));
    EXPECT_EQ(lastBody(kDetail), Json::parse(R"({"messageId":"n1"})"));
    // The tags have to survive as literal characters; a label that rendered them as markup would
    // still need this exact text.
    EXPECT_EQ(textOf("messageCenterNoticeAlertContent"), QStringLiteral("<b>周五</b>盘点")) << "shown as plain text";
    tap("messageCenterNoticeAlertButton");
    ASSERT_TRUE(gone("messageCenterNoticeAlertView"));
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRead)).isEmpty());
    EXPECT_EQ(unread(), 4);

    tap("messageCenterNoticeRow_0"); // unread: marked while its dialog is open
    ASSERT_TRUE(shown("messageCenterNoticeAlertView"));
    // The count falls from 4 to 3 before the dialog is closed, so the marking belongs to opening
    // the notice, not to its buttons.
    ASSERT_TRUE(harness->waitFor([&] { return unread() == 3; }));
    EXPECT_EQ(lastBody(kRead), Json::parse(R"({"messageId":"n0"})"));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kList)).size(), 2) << "the list is refreshed";
    tap("messageCenterNoticeAlertClose");
    ASSERT_TRUE(gone("messageCenterNoticeAlertView"));
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kRead)).size(), 1) << "closing that dialog marks nothing";
}

TEST_F(MessageCenterFlowTest, allReadMarksEveryNoticeAndZeroesTheCount)
{
    load();
    listReplies(3, 20);
    server.setReply(QString::fromLatin1(kRead), FakeReply::envelope("00", "ok"));
    MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal(5);
    openPanel();
    ASSERT_TRUE(shown("messageCenterNoticeRow_0"));
    tap("messageCenterAllRead");
    ASSERT_TRUE(harness->waitFor([&] { return unread() == 0; }));
    // A null id stands for every notice, where a single marking sends that notice's id.
    EXPECT_EQ(lastBody(kRead), Json::parse(R"({"messageId":null})"));
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(kList)).size() == 2; }));
    // The second tap below must meet a panel that is no longer loading.
    ASSERT_TRUE(gone("requestLoading")) << "the refreshed list has come back";

    // A failed marking changes nothing.
    MessageCenterUnReadNoticeListTotalNotifier::instance().updateTotal(2);
    server.setReply(QString::fromLatin1(kRead), FakeReply::envelope("E9", "busy"));
    tap("messageCenterAllRead");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(kRead)).size() == 2; }));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("busy")); })) << "the failure is shown";
    // The count is lowered only after a successful reply, so the error envelope leaves it at 2.
    EXPECT_EQ(unread(), 2);
}

TEST_F(MessageCenterFlowTest, unreadPopUpsStackAndTheBadgeShowsTheServersCount)
{
    load();
    server.setReply(QString::fromLatin1(kRead), FakeReply::envelope("00", "ok"));
    Json notices = Json::array();
    for (int i = 1; i <= 3; ++i)
        notices.push_back({{"messageId", "u" + std::to_string(i)},
                           {"messageContent", {{"title", "通知 " + std::to_string(i)}, {"content", "内容"}, {"time", ""}}}});
    // The server's count of 150 is deliberately unlike the three notices sent, which shows that
    // the count is taken from the reply and not from the number of pop-ups.
    server.setReply(QString::fromLatin1(kToast),
                    FakeReply::envelope("00", "ok", {{"detail", {{"toastMessageList", notices}, {"unReadNum", 150}}}}));
    // The fetch the login makes.
    QCoro::waitFor(MessageCenterUnReadNoticeListNotifier::instance().fetchUnReadNoticeList(true));
    ASSERT_TRUE(harness->waitFor([&] { return dialogsOpen() == 3; }));
    EXPECT_EQ(unread(), 150);
    EXPECT_EQ(SellingShellState::instance().unreadTotal(), 150);
    CashierMainTitleBarLogic bar;
    EXPECT_EQ(bar.unreadText(), QStringLiteral("99+"));
    EXPECT_EQ(topmost("messageCenterNoticeAlertTitle")->property("text").toString(), QStringLiteral("通知 3"))
        << "the last notice lies on top";
    EXPECT_FALSE(topmost("messageCenterNoticeAlertTime")->isVisible()) << "no time, no line";

    // The close mark marks the pop-up's notice read, exactly as the button does.
    tap("messageCenterNoticeAlertClose");
    ASSERT_TRUE(harness->waitFor([&] { return dialogsOpen() == 2; }));
    // The pop-up on top goes first: u3 is marked and the count drops from 150 to 149, then the
    // button does the same for u2, leaving u1 open.
    EXPECT_EQ(lastBody(kRead), Json::parse(R"({"messageId":"u3"})"));
    EXPECT_EQ(unread(), 149);
    tap("messageCenterNoticeAlertButton");
    ASSERT_TRUE(harness->waitFor([&] { return dialogsOpen() == 1; }));
    EXPECT_EQ(lastBody(kRead), Json::parse(R"({"messageId":"u2"})"));

    // The data-sync button's fetch (without pop-ups) opens nothing; a failed fetch clears the count.
    server.setReply(QString::fromLatin1(kToast), FakeReply::envelope("E1", "busy"));
    QCoro::waitFor(MessageCenterUnReadNoticeListNotifier::instance().fetchUnReadNoticeList(false));
    ASSERT_TRUE(harness->waitFor([&] { return unread() == 0; }));
    // The one dialog is u1's, still open from before; the fetch neither adds a pop-up nor closes
    // that one.
    EXPECT_EQ(dialogsOpen(), 1);
    EXPECT_EQ(bar.unreadText(), QString());
}

TEST(MessageCenterCountTest, updateTotalWithoutATotalNeverGoesBelowZero)
{
    auto &total = MessageCenterUnReadNoticeListTotalNotifier::instance();
    // Without an argument the count steps down by one and stops at 0. Nothing is set beforehand,
    // so this expects the count to be 0 or 1 when the case starts.
    total.updateTotal();
    EXPECT_EQ(total.state(), 0);
    total.updateTotal(2);
    total.updateTotal();
    EXPECT_EQ(total.state(), 1);
    // The pairs sit on the edges of the rule: 0 shows no text, 99 is the last count shown in full
    // and 100 the first shown as "99+".
    const struct {
        int count;
        const char *text;
    } badges[] = {{0, ""}, {1, "1"}, {99, "99"}, {100, "99+"}, {120, "99+"}};
    for (const auto &b : badges)
        EXPECT_EQ(CashierMainTitleBarLogic::unreadText(b.count), QString::fromLatin1(b.text)) << b.count;
}

// Adds a language and country pair to the fixture. The flow cases above belong to the base fixture
// and are not repeated for each language.
class MessageCenterPictureTest : public MessageCenterFlowTest,
                                 public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(MessageCenterPictureTest, panelWithRowsEmptyPanelAndDialog)
{
    const auto [language, country] = GetParam();
    load(language, country);
    listReplies(6, 20);
    openPanel();
    // Row 5 is the last of the six, so the picture is taken with all of them loaded.
    ASSERT_TRUE(shown("messageCenterNoticeRow_5"));
    snapshotIn("module/message_center", "panel_rows", language, country);
    // Clears the panel from the stack, so the next openPanel() builds a new one that asks the
    // server again.
    AppNavigator::instance().replaceAll(QStringLiteral("/"));
    ASSERT_TRUE(gone("messageCenterMain"));

    listReplies(0, 20);
    openPanel();
    // An empty panel has no row to wait for, so the second list request since the start of the
    // case is awaited instead.
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(kList)).size() == 2; }));
    snapshotIn("module/message_center", "panel_empty", language, country);
    AppNavigator::instance().replaceAll(QStringLiteral("/"));
    ASSERT_TRUE(gone("messageCenterMain"));

    MessageCenterNoticeDetailModel model;
    model.detail = MessageCenterDetail{MessageContent{QStringLiteral("春节营业时间调整"),
                                                      QStringLiteral("除夕当天营业至 18:00，初一至初三 10:00 开门。请各位店员提前安排排班。"),
                                                      QStringLiteral("2026-12-10 09:30:00")}};
    // The outcome is shared between the running dialog entry and the check below, which learns
    // from it that the dialog has closed.
    auto done = std::make_shared<EntryOutcome>();
    runVoidEntry(MessageCenterUtils::showMessageCenterNoticeDetailDialog(model), done);
    ASSERT_TRUE(shown("messageCenterNoticeAlertView"));
    snapshotIn("module/message_center", "notice_dialog", language, country);
    tap("messageCenterNoticeAlertButton");
    ASSERT_TRUE(closed(done));
    // This dialog is opened directly from a model with only its detail filled in, and closing it
    // by the button sends no read request.
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRead)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageCenterPictureTest,
                         ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MessageCenterFlowTest);
