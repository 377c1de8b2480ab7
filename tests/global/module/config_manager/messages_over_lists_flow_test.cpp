// The messages a tap brings on the print settings' lists, in the program's own root view through
// the program's wiring with only the merchant server faked: each is said once, and the toast is
// never painted over a text or an icon of the list beneath it.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "screenshot.h"
#include "toast_cover.h"

#include <QQuickItem>

namespace {

const QString printersPath = QStringLiteral("shop/busiConfig/v1/listPrintDevice");
const QString recordsPath = QStringLiteral("shop/busiConfig/v1/listPrintFlow");
const QString reprintPath = QStringLiteral("shop/tessaryBusi/v1/printH5");
const QString refusal = QStringLiteral("打印服务维护中，请稍后再试");

struct MessagesOverListsFlowTest : TableRootViewTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"printerQuery", "printRecordQuery", "printRecordReprint"});
        server.setReply(QStringLiteral("shop/busiConfig/v1/listTicket"),
                        FakeReply::envelope("00", "ok", {{"total", 1}, {"rows", TableJson::array({{{"ticketName", "结账单"}}})}}));
        // Two records of a cloud printer, which the server prints again: under their rows, about
        // the middle of the screen, is where a toast stands.
        serveRecords(2);
        server.setReply(reprintPath, FakeReply::envelope("00", "ok"));
        language("zh", "CN");
    }
    // `count` records of a cloud printer, all of them in the first page.
    void serveRecords(int count)
    {
        TableJson rows = TableJson::array();
        for (int i = 1; i <= count; ++i) {
            const std::string order = "O-" + std::to_string(i);
            rows.push_back({{"flowId", "F-" + order}, {"orderId", order}, {"tableNo", "A08"}, {"shortCode", "012"},
                            {"ticketName", "结账单"}, {"deviceName", "云打印机"}, {"connectType", "0"}, {"deviceId", "c1"},
                            {"status", "2"}, {"createTime", 1765771200000LL}});
        }
        server.setReply(recordsPath, FakeReply::envelope("00", "ok", {{"total", count}, {"rows", rows}}));
    }
    void openPrintSettings()
    {
        loadRoot();
        AppNavigator::instance().push(QStringLiteral("/configManager"));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("configManager")) != nullptr; }));
        settle();
    }
    // With no printer listed, the records' tab opened by its tap and its rows up to `lastRow`
    // drawn, the first record printed again: until its toast shows.
    void reprintTheFirstRecord(int lastRow)
    {
        server.setReply(printersPath, FakeReply::envelope("00", "ok", {{"total", 0}, {"rows", TableJson::array()}}));
        openPrintSettings();
        ASSERT_TRUE(tap(QStringLiteral("configManagerTab_3")));
        const QString last = QStringLiteral("printRecordReprint_%1").arg(lastRow);
        ASSERT_TRUE(until([&] { return onScreen(last) != nullptr && !RequestLoading::isShown(); }));
        // The tab has come to rest in its place.
        ASSERT_TRUE(harness->settleScene());
        const qsizetype asked = server.requestsTo(reprintPath).size();
        ASSERT_TRUE(tap(QStringLiteral("printRecordReprint_0")));
        ASSERT_TRUE(until([&] { return server.requestsTo(reprintPath).size() == asked + 1 && ToastOverlay::instance().visible(); }));
        ASSERT_TRUE(harness->settleScene());
    }
    QQuickItem *toast() const { return harness->find(QStringLiteral("toast")); }
    bool toastSeen() const { return toast_cover::seen(toast(), QSizeF(1920, 1080)); }
    // The drawn texts of `view` that read `text`.
    static int textsReading(QQuickItem *view, const QString &text)
    {
        int n = 0;
        QList<QQuickItem *> todo{view};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeLast();
            if (!item->isVisible() || item->opacity() <= 0)
                continue;
            todo << item->childItems();
            if (item->inherits("QQuickText") && item->property("text").toString() == text)
                ++n;
        }
        return n;
    }
};

} // namespace

// A refused printer list: the face says the server's message under its icon, and that is the one
// place it is said; no toast with the same words is left across the icon.
TEST_F(MessagesOverListsFlowTest, aRefusedListIsSaidByItsFaceAloneNotByAToastOverItsIcon)
{
    server.setReply(printersPath, FakeReply::envelope(QStringLiteral("99"), refusal));
    openPrintSettings();
    ASSERT_TRUE(until([&] {
        QQuickItem *face = onScreen(QStringLiteral("netStateError"));
        return face && onScreen(QStringLiteral("errorIcon")) && !RequestLoading::isShown();
    }));
    ASSERT_TRUE(harness->settleScene());
    QQuickItem *face = onScreen(QStringLiteral("netStateError"));
    EXPECT_EQ(QmlHarness::findIn(face, QStringLiteral("errorHint"))->property("text").toString(), refusal);
    EXPECT_FALSE(toastSeen() && ToastOverlay::instance().text() == refusal) << "the server's message said twice";
    if (toastSeen()) {
        EXPECT_EQ(toast_cover::underToast(face, toast()).join(u' ').toStdString(), "");
    }
    // Said once on the whole window: the face's hint (a toast of the same words would be a second).
    EXPECT_EQ(textsReading(harness->window()->contentItem(), refusal), 1);
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/config_manager/printer_list_refused_in_the_root_view_zh_CN.png"), 0.01));
    noWarnings();
    closeRoot();
}

// A record printed again by the server: "Request successful" shows at once, over none of the
// list's texts (the list holds every record, so no pull-up footer stands under its rows).
TEST_F(MessagesOverListsFlowTest, aReprintsSuccessIsSeenOverNoTextOfTheRecords)
{
    ASSERT_NO_FATAL_FAILURE(reprintTheFirstRecord(0));
    EXPECT_EQ(ToastOverlay::instance().text(), Messages::text("form_requestSuccess"));
    EXPECT_TRUE(toastSeen()) << "shown at once";
    QQuickItem *records = onScreen(QStringLiteral("printRecord"));
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(toast_cover::underToast(records, toast()).join(u' ').toStdString(), "");
    EXPECT_EQ(server.requestsTo(reprintPath).size(), 1);
    EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/config_manager/print_records_reprinted_zh_CN.png"), 0.01));
    noWarnings();
    closeRoot();
}

// However many records the list holds, a record printed again says "Request successful" at once
// where the page shows nothing: below the rows while they leave room, else in a free place of the
// page (beside the title bar's tabs), never across a row's cells, the filters or the tabs.
TEST_F(MessagesOverListsFlowTest, aReprintsSuccessOverAnyNumberOfRecordsCoversNoTextOfThePage)
{
    struct Case {
        int records;
        const char *picture;
    };
    for (const Case &c : {Case{3, "print_records_reprinted_of_3_zh_CN.png"}, Case{6, "print_records_reprinted_of_6_zh_CN.png"},
                          Case{14, "print_records_reprinted_of_14_zh_CN.png"}}) {
        SCOPED_TRACE(c.records);
        serveRecords(c.records);
        ASSERT_NO_FATAL_FAILURE(reprintTheFirstRecord(std::min(c.records, 3) - 1));
        EXPECT_EQ(ToastOverlay::instance().text(), Messages::text("form_requestSuccess"));
        EXPECT_TRUE(toastSeen()) << "shown at once";
        // The title bar and the records' tab (whose own tap, anywhere on it, only closes the keyboard).
        for (const char *area : {"configManagerHeader", "printRecord"}) {
            QQuickItem *view = onScreen(QString::fromLatin1(area));
            ASSERT_NE(view, nullptr) << area;
            EXPECT_EQ(toast_cover::underToast(view, toast()).join(u' ').toStdString(), "") << area;
        }
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/config_manager/") + QLatin1String(c.picture), 0.01));
        noWarnings();
        ToastOverlay::instance().dismiss();
        closeRoot();
    }
}

// The page changes under a toast that shows: a query brings in rows where the toast stood, and it
// stands clear of them once they are drawn.
TEST_F(MessagesOverListsFlowTest, aToastMovesClearOfRowsThatArriveUnderIt)
{
    serveRecords(3);
    ASSERT_NO_FATAL_FAILURE(reprintTheFirstRecord(2));
    const QPointF before = toast()->position();
    serveRecords(14);
    ASSERT_TRUE(tap(QStringLiteral("printRecordQuery")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("printRecordReprint_9")) != nullptr && !RequestLoading::isShown(); }));
    ASSERT_TRUE(harness->settleScene());
    ASSERT_TRUE(ToastOverlay::instance().visible()) << "the toast still shows";
    EXPECT_TRUE(toastSeen());
    EXPECT_NE(toast()->position(), before) << "the rows came where it stood";
    for (const char *area : {"configManagerHeader", "printRecord"})
        EXPECT_EQ(toast_cover::underToast(onScreen(QString::fromLatin1(area)), toast()).join(u' ').toStdString(), "") << area;
    noWarnings();
    closeRoot();
}
