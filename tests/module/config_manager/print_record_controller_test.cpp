// The print records' controller on the fake merchant server: the ticket names, the filters a load
// sends, paging, the status texts, and the reprint roads with what they refuse.

#include "idle_clock.h"
#include "net/net_test_fixture.h"
#include "recording_permission_gate.h"
#include "recording_toast_presenter.h"

#include "intl/messages.h"
#include "module/config_manager/print_record_controller.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/text_editing_controller.h"
#include "utils/app_toast.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char *kRecordTickets = "shop/busiConfig/v1/listTicket";
constexpr const char *kRecordFlows = "shop/busiConfig/v1/listPrintFlow";
constexpr const char *kRecordPrintH5 = "shop/tessaryBusi/v1/printH5";

QString recordKey(const char *key) { return Messages::text(key); }

// The number n goes into the flow id, the order id and the creation time, so rows of different
// pages can be told apart. Entries in more replace the defaults or are added to them.
Json recordRow(int n, Json more = Json::object())
{
    Json row = {{"flowId", "F-" + std::to_string(n)}, {"orderId", "O-" + std::to_string(n)}, {"connectType", "1"},
                {"ticketName", "结账单"}, {"status", "2"}, {"createTime", 1765771200000LL + n}};
    for (auto it = more.begin(); it != more.end(); ++it)
        row[it.key()] = it.value();
    return row;
}

// Runs the controller without any page. The responder answers from templates, ticketsFail and
// total, which a test sets before it loads, and the recorded requests, toasts and gate questions
// show what the controller did.
class PrintRecordControllerTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // This id is what a cloud reprint later sends as its deviceId.
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
        // Gate and presenter are handed over as pointers to members of this fixture, so TearDown
        // must clear both before the fixture is destroyed.
        StaffPermissionHelper::setGate(&gate);
        AppToast::setPresenter(&toasts);
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(QLatin1String(kRecordTickets))) {
                if (ticketsFail)
                    return FakeReply::envelope("99", "no tickets");
                return FakeReply::envelope("00", "ok", {{"total", templates.size()}, {"rows", templates}});
            }
            if (r.path.endsWith(QLatin1String(kRecordFlows))) {
                const Json body = Json::parse(r.bodyText().toStdString());
                // Pages are cut the way the query asks for them, at most 20 rows from the offset.
                // With a total of 45, offset 40 yields rows 40 to 44 and offset 60 yields none.
                const int offset = body.value("offset", 0);
                Json rows = Json::array();
                for (int i = offset; i < std::min(offset + 20, total); ++i)
                    rows.push_back(recordRow(i));
                return FakeReply::envelope("00", "ok", {{"total", total}, {"rows", rows}});
            }
            if (r.path.endsWith(QLatin1String(kRecordPrintH5)))
                return FakeReply::envelope("00", "ok", {{"detail", "done"}});
            return std::nullopt;
        });
    }
    void TearDown() override
    {
        AppToast::setPresenter(nullptr);
        StaffPermissionHelper::setGate(nullptr);
        PipelineTest::TearDown();
    }
    // The parsed bodies in the order they were sent, so last() is the most recent load.
    QList<Json> bodies(const char *path) const
    {
        QList<Json> out;
        for (const auto &r : server.requestsTo(QString::fromLatin1(path)))
            out << Json::parse(r.bodyText().toStdString());
        return out;
    }
    // Runs one load to its end. True asks for a refresh from the first page, false for the next
    // page; the result is false when the server refused.
    bool load(bool isRefresh) { return start(controller.listPrintFlow(isRefresh)).wait(); }
    void reprint(Json row)
    {
        auto record = ListPrintFlow::Rows::fromJson(row);
        ASSERT_TRUE(record.has_value());
        // Controller and record are passed as arguments instead of being captured: arguments are
        // kept in the coroutine's frame, while captures would belong to the temporary lambda. The
        // wrapper returns true only so that start() has a value to wait for.
        start([](PrintRecordController *c, ListPrintFlow::Rows r) -> QCoro::Task<bool> {
            co_await c->printContent(std::move(r));
            co_return true;
        }(&controller, *record)).wait();
    }

    RecordingPermissionGate gate;
    RecordingToastPresenter toasts;
    // The second template has no name on purpose, to show what the filter list makes of it.
    Json templates = Json::array({{{"ticketId", "1"}, {"ticketName", "结账单"}}, {{"ticketId", "2"}}});
    bool ticketsFail = false;
    int total = 3;
    PrintRecordController controller;
};

} // namespace

TEST_F(PrintRecordControllerTest, OpeningLoadsTheTicketNamesThenTheFirstPage)
{
    struct Case {
        const char *what;
        Json templates;
        bool fail;
        QStringList options;
        int flowRequests;
    };
    // The table copies the two default templates before the loop overwrites the member, so the
    // failing case still has templates and is decided by its fail flag alone.
    const Case cases[] = {
        {"names in reply order, a nameless one as --", templates, false, {recordKey("quanBu"), "结账单", "--"}, 1},
        {"no template: the empty view, no record request", Json::array(), false, {recordKey("quanBu")}, 0},
        {"a failed load keeps all alone and still loads", templates, true, {recordKey("quanBu")}, 1},
    };
    for (const Case &c : cases) {
        server.clearRequests();
        templates = c.templates;
        ticketsFail = c.fail;
        // A new controller for each case, so no names or rows are left from the case before.
        PrintRecordController fresh;
        start([](PrintRecordController *p) -> QCoro::Task<bool> {
            co_await p->init();
            co_return true;
        }(&fresh)).wait();
        EXPECT_EQ(fresh.state()->ticketNameOptions(), c.options) << c.what;
        EXPECT_EQ(server.requestsTo(QString::fromLatin1(kRecordFlows)).size(), c.flowRequests) << c.what;
        // The empty view belongs to a shop without templates. After a failed template load the
        // controller must not claim that there are none.
        EXPECT_EQ(fresh.empty(), c.flowRequests == 0) << c.what;
    }
}

TEST_F(PrintRecordControllerTest, ALoadSendsTheFiltersHeldThenTrimmed)
{
    // init() has not run here, so the names are set by hand; the positions in the cases below
    // index this list.
    controller.state()->setTicketNameOptions({recordKey("quanBu"), QStringLiteral("结账单"), QStringLiteral("制作单")});
    struct Case {
        const char *what;
        int typePosition;
        int namePosition;
        QString orderId, tableNo, shortCode;
        std::string ticketType, ticketName, orderSent, tableSent, codeSent;
    };
    const Case cases[] = {
        {"the label kind and a padded order number", 3, 2, "  O-77 ", "", "", "2", "制作单", "O-77", "", ""},
        {"the kitchen kind and a padded table", 2, 1, "", " A12 ", "\tK9 ", "1", "结账单", "", "A12", "K9"},
        {"all kinds and names again", 0, 0, "", "", "", "", "", "", "", ""},
        {"the cashier receipt", 1, 0, "", "", "", "0", "", "", "", ""},
    };
    // The same controller goes through all cases, so each must replace what the last one chose.
    // The ticket type is sent as its position less one: position 3 sends "2", position 1 sends
    // "0", and position 0 sends an empty text for all.
    for (const Case &c : cases) {
        controller.chooseTicketType(c.typePosition);
        // The name is sent as its text, not as its position; position 0, the entry for all, is
        // sent empty.
        controller.chooseTicketName(c.namePosition);
        // Padding is removed when the query is built: "  O-77 " goes out as "O-77", and the tab in
        // front of the short code is dropped too.
        controller.state()->orderIdController()->setText(c.orderId);
        controller.state()->tableNoController()->setText(c.tableNo);
        controller.state()->shortCodeController()->setText(c.shortCode);
        ASSERT_TRUE(load(true)) << c.what;
        const Json body = bodies(kRecordFlows).last();
        EXPECT_EQ(body.value("ticketType", std::string("<none>")), c.ticketType) << c.what;
        EXPECT_EQ(body.value("ticketName", std::string("<none>")), c.ticketName) << c.what;
        EXPECT_EQ(body.value("orderId", std::string("<none>")), c.orderSent) << c.what;
        EXPECT_EQ(body.value("tableNo", std::string("<none>")), c.tableSent) << c.what;
        EXPECT_EQ(body.value("shortCode", std::string("<none>")), c.codeSent) << c.what;
        EXPECT_EQ(body["limit"], 20) << c.what;
        // These filters have no field in this controller's form and are sent as null, not as empty
        // text.
        EXPECT_TRUE(body["status"].is_null() && body["deviceName"].is_null() && body["flowId"].is_null()) << c.what;
    }

    // Reset empties every filter but keeps the rows shown until the next load.
    controller.chooseTicketType(2);
    controller.state()->orderIdController()->setText(QStringLiteral("X"));
    // Request count and row count are taken before the reset, since both must stay as they are
    // until the next load.
    const auto before = server.requestsTo(QString::fromLatin1(kRecordFlows)).size();
    const qsizetype rows = controller.state()->records.size();
    controller.reset();
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kRecordFlows)).size(), before) << "reset does not reload";
    EXPECT_EQ(controller.state()->records.size(), rows);
    ASSERT_TRUE(load(true));
    const Json body = bodies(kRecordFlows).last();
    for (const char *key : {"ticketType", "ticketName", "orderId", "tableNo", "shortCode"})
        EXPECT_EQ(body.value(key, std::string("<none>")), "") << key;
}

// Walks through 45 rows in pages of 20, 20 and 5, asks once more past the end, then refreshes and
// finally meets an error.
TEST_F(PrintRecordControllerTest, PagesFollowTheTotalAndARefreshStartsOver)
{
    total = 45;
    ASSERT_TRUE(load(true));
    ASSERT_TRUE(load(false));
    ASSERT_TRUE(load(false));
    EXPECT_EQ(controller.state()->records.size(), 45);
    // Asking past the end still counts as a successful load.
    ASSERT_TRUE(load(false));
    EXPECT_EQ(controller.state()->records.size(), 45) << "the page past the end appends nothing";
    QList<int> offsets;
    for (const Json &b : bodies(kRecordFlows))
        offsets << b.value("offset", -1);
    // The offset grows by the page size and not by the rows received: after 45 rows the next
    // request starts at 60.
    EXPECT_EQ(offsets, (QList<int>{0, 20, 40, 60}));
    EXPECT_EQ(controller.rows().size(), 45);

    ASSERT_TRUE(load(true));
    // A refresh replaces the 45 rows with the first page instead of adding to them.
    EXPECT_EQ(controller.state()->records.size(), 20);
    EXPECT_EQ(bodies(kRecordFlows).last().value("offset", -1), 0);

    // A failed page keeps the rows.
    server.setResponder([](const CapturedRequest &) -> std::optional<FakeReply> {
        return FakeReply::envelope("99", "busy");
    });
    // The failure reaches the caller as false, while the 20 rows from the refresh stay on show.
    EXPECT_FALSE(load(false));
    EXPECT_EQ(controller.state()->records.size(), 20);
}

TEST_F(PrintRecordControllerTest, StatusTextsAndColoursAndTheRowCells)
{
    struct Case {
        std::optional<QString> status;
        QString text;
        QColor colour;
    };
    // Only status "2" is a success with the normal text colour. An unlisted code and a missing
    // status both read as not printed.
    const Case cases[] = {
        {QStringLiteral("1"), recordKey("print_sent"), Theme::negativeBright()},
        {QStringLiteral("2"), recordKey("print_printSuccessfully"), Theme::textPrimary()},
        {QStringLiteral("3"), recordKey("print_printFailed"), Theme::negativeBright()},
        {QStringLiteral("9"), recordKey("print_notPrinted"), Theme::negativeBright()},
        {std::nullopt, recordKey("print_notPrinted"), Theme::negativeBright()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PrintRecordState::resolvePrintState(c.status), c.text) << c.status.value_or("none").toStdString();
        EXPECT_EQ(PrintRecordState::resolvePrintStateColor(c.status), c.colour);
    }
    // Guards the table above: if the two colours were equal, its colour checks could not tell
    // success from failure.
    EXPECT_NE(Theme::negativeBright(), Theme::textPrimary());
    // A record without its creation time shows the start of the epoch, in local time.
    EXPECT_EQ(PrintRecordController::createTimeText(std::nullopt),
              QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // The order matters, since chooseTicketType takes a position in this list: 1 is the cashier
    // receipt, 2 the kitchen ticket and 3 the label.
    EXPECT_EQ(PrintRecordController::getTicketTypeList(),
              (QStringList{recordKey("quanBu"), recordKey("dangKou_shouYinXiaoPiao"), recordKey("daYinJiLu_houChuXiaoPiao"),
                           recordKey("daYinJiLu_biaoQianXiaoPiao")}));
}

TEST_F(PrintRecordControllerTest, ReprintRefusalsSendNothingAndLogNoJobContent)
{
    LogCapture log;
    // The stored job carries a print id and a customer's text as markers; neither may turn up in
    // the log lines checked below.
    const std::string job = R"({"printId":"P-secret","contentList":[[{"elementValue":"顾客 13812345678"}]]})";
    struct Case {
        const char *what;
        Json row;
        QString toast;
        const char *logLine;
    };
    // Each row breaks one condition. The last one gives the message key "print_make" as its name
    // where the translated text is expected, so no ticket kind can be found for it.
    const Case cases[] = {
        {"no connection kind", {{"flowId", "F-1"}, {"ticketName", "结账单"}, {"printContent", job}},
         recordKey("print_printFailed"), "打印失败!connectType 为空，"},
        {"an empty ticket name", {{"flowId", "F-2"}, {"connectType", "1"}, {"ticketName", ""}, {"printContent", job}},
         recordKey("daYinJiLu_printingFailedBillNameIsEmptyToast"), "打印失败!票据名称为空!，"},
        {"a cloud ticket name of no kind",
         {{"flowId", "F-3"}, {"orderId", "O-3"}, {"connectType", "0"}, {"ticketName", "print_make"},
          {"printContent", job}},
         recordKey("print_printFailed"), "打印失败!ticketType 为空，"},
    };
    for (const Case &c : cases) {
        // Toasts and log are emptied for each case, so exactly one toast and one matching line
        // must come from this refusal.
        toasts.toasts.clear();
        log.clear();
        reprint(c.row);
        ASSERT_EQ(toasts.toasts.size(), size_t(1)) << c.what;
        EXPECT_EQ(toasts.toasts[0].message, c.toast) << c.what;
        EXPECT_TRUE(toasts.toasts[0].center) << c.what;
        const QStringList lines = log.matching(QString::fromUtf8(c.logLine));
        ASSERT_EQ(lines.size(), 1) << c.what;
        // The log line has to name the record by its flow id, so that the failure can be traced
        // without printing the job.
        EXPECT_TRUE(lines[0].contains(QString::fromStdString(c.row["flowId"].get<std::string>()))) << c.what;
    }
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRecordPrintH5)).isEmpty());
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("P-secret")) || line.contains(QStringLiteral("13812345678")))
            << line.toStdString();
}

TEST_F(PrintRecordControllerTest, ACloudRecordAsksTheServerToPrintItsKindAgain)
{
    // The ticket name is the translated text of "print_make", and the controller turns it back
    // into kind "4". The same key left untranslated is refused in the test above.
    reprint({{"flowId", "F-9"}, {"orderId", "O-9"}, {"connectType", "0"}, {"ticketName", recordKey("print_make").toStdString()}});
    const auto sent = bodies(kRecordPrintH5);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["busiOrderId"], "O-9");
    // The kind goes out as a list with one entry, while the single type field stays null.
    EXPECT_EQ(sent[0]["typeList"], Json::array({"4"}));
    EXPECT_TRUE(sent[0]["type"].is_null());
    EXPECT_EQ(sent[0]["deviceId"], "c-1");
    EXPECT_EQ(toasts.messages(), QStringList{recordKey("form_requestSuccess")});
}

TEST_F(PrintRecordControllerTest, TheReprintLinkAsksTheGateFirst)
{
    // Rows must be loaded first because reprint() takes a row index.
    ASSERT_TRUE(load(true));
    gate.grant = false;
    controller.reprint(0);
    // reprint() is not awaited here, so the question to the gate is the sign that it has run.
    ASSERT_TRUE(waitForEvents([&] { return !gate.asked.isEmpty(); }));
    // Comparing the whole list also shows that the right was asked for once only.
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::printRecordReprint});
    EXPECT_TRUE(toasts.toasts.empty());
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRecordPrintH5)).isEmpty());
}

TEST_F(PrintRecordControllerTest, AnUnreadableStoredJobIsLoggedByItsRecordNotItsContent)
{
    LogCapture log;
    // This is valid JSON, but contentList is a text where a list belongs, so reading it as a job
    // must fail. Connection and ticket name are filled in, which gets the record past the earlier
    // refusals.
    const std::string job = R"({"printId":"P-secret","contentList":"顾客 13812345678"})";
    auto record = ListPrintFlow::Rows::fromJson(
        {{"flowId", "F-5"}, {"orderId", "O-5"}, {"connectType", "1"}, {"ticketName", "结账单"}, {"printContent", job}});
    ASSERT_TRUE(record.has_value());
    // The printing dialog stays its 1.2 s on the fake clock, whatever the engine made of the job.
    auto pending = start([](PrintRecordController *c, ListPrintFlow::Rows r) -> QCoro::Task<bool> {
        // The record is moved out of the coroutine's own copy, which stays valid while the test
        // drives the clock.
        co_await c->printContent(std::move(r));
        co_return true;
    }(&controller, *record));
    // A plain wait would not do, because the fake clock has to be moved on for the dialog's delay
    // to end.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return pending.done(); }));
    const QStringList parsed = log.matching(QStringLiteral("补打印：解析异常"));
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_TRUE(parsed[0].contains(QStringLiteral("F-5")) && parsed[0].contains(QStringLiteral("结账单")))
        << parsed[0].toStdString();
    // The log was not cleared in this test, so the check covers everything captured since its
    // start.
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("P-secret")) || line.contains(QStringLiteral("13812345678")))
            << line.toStdString();
    // A local record that cannot be read does not fall back to a print by the server.
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(kRecordPrintH5)).isEmpty());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PrintRecordControllerTest);
