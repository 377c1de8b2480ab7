// The print records tab of the print settings page through the program's wiring, as a shop
// manager uses it: the records of every status, filtering and querying, a network printer's
// record printed again on that printer; with only the merchant server, the printer and the
// permission answers faked.

#include "print_settings_fixture.h"
#include "printer_dump.h"
#include "printer_sink.h"

#include "module/config_manager/print_record_controller.h"
#include "pub/res/theme.h"

#include <QColor>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

// These paths have no leading slash because the responder matches them with endsWith against the
// end of the request path.
constexpr const char *kReprintPrinters = "shop/busiConfig/v1/listPrintDevice";
constexpr const char *kReprintTickets = "shop/busiConfig/v1/listTicket";
constexpr const char *kReprintFlows = "shop/busiConfig/v1/listPrintFlow";

// Replaces the fake server's answers with ones built from the two lists below, so a test states
// its case by changing those lists and then opening the page.
class PrintRecordFlowTest : public PrintSettingsFlowTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does can overwrite the responder set here.
        PrintSettingsFlowTest::SetUp();
        // The lambda captures this and reads the lists at each request, not at set-up, so a change
        // a test makes before openRecords() reaches the page.
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (r.path.endsWith(QLatin1String(kReprintPrinters)))
                return FakeReply::envelope("00", "ok", {{"total", printers.size()}, {"rows", printers}});
            if (r.path.endsWith(QLatin1String(kReprintTickets)))
                return FakeReply::envelope("00", "ok", {{"total", 2}, {"rows", Json::array({{{"ticketName", "结账单"}},
                                                                                          {{"ticketName", "制作单"}}})}});
            if (r.path.endsWith(QLatin1String(kReprintFlows))) {
                // The order number is the only filter applied, and it must match exactly: "O-1002"
                // returns one row, " O-1002 " with its spaces none. The ticketType in the body is
                // ignored, so a test of that filter has to look at the request itself.
                const Json body = Json::parse(r.bodyText().toStdString());
                // An absent order number reads as empty, and an empty one lets all the records
                // through.
                const std::string orderId = body.value("orderId", std::string());
                Json rows = Json::array();
                for (const Json &row : records)
                    if (orderId.empty() || row.value("orderId", std::string()) == orderId)
                        rows.push_back(row);
                return FakeReply::envelope("00", "ok", {{"total", rows.size()}, {"rows", rows}});
            }
            return std::nullopt;
        });
    }
    // Builds one row of a network printer. The deviceId "n1" is what ties a record to a printer in
    // the printers list, so a test that prints on a device must list one with that id.
    static Json record(const char *order, const char *table, const char *code, const char *ticket, const char *device,
                       std::optional<const char *> status)
    {
        Json row = {{"flowId", std::string("F-") + order}, {"orderId", order}, {"tableNo", table}, {"shortCode", code},
                    {"ticketName", ticket}, {"deviceName", device}, {"connectType", "1"},
                    {"deviceId", "n1"}, {"createTime", 1765771200000LL}};
        // With nullopt the key is left out altogether instead of being sent as null, which is the
        // case of a record without any status.
        if (status)
            row["status"] = *status;
        return row;
    }
    // Waits while the fake clock moves on, so that what is timed by that clock, such as a dialog
    // closing on its own, can happen.
    bool until(const std::function<bool()> &done) { return IdleClock::runPaced(clock, done); }
    // A failed ASSERT in here returns from this helper alone; the calling test goes on to its next
    // line.
    void openRecords(const char *language = "zh", const char *country = "CN")
    {
        openPage(language, country);
        tap("configManagerTab_3");
        ASSERT_TRUE(shown("printRecord"));
    }
    // Opening the page already causes requests, so compare two counts taken around a step instead
    // of expecting a fixed total.
    int flowRequests() const { return requests(kReprintFlows); }

    Json printers = Json::array();
    // The place in this array is the row number in the names the tests look up: O-1001 with status
    // "1" is row 0, and O-1004 without a status is row 3. Changing the order changes what the
    // tests read.
    Json records = Json::array({record("O-1001", "A08", "012", "结账单", "前台小票机", "1"),
                                record("O-1002", "A09", "013", "制作单", "后厨打印机", "2"),
                                record("O-1003", "B01", "014", "结账单", "前台小票机", "3"),
                                record("O-1004", "B02", "015", "制作单", "后厨打印机", std::nullopt)});
};

} // namespace

TEST_F(PrintRecordFlowTest, RecordsOfEveryStatusAndTheEmptyViewInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        openRecords(language, country);
        // Row 3 is the last of the four, so once it is there the whole list is.
        ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("printRecordRow_3")) != nullptr; }));
        EXPECT_EQ(textOf("printRecordStatus_0"), Messages::text("print_sent"));
        EXPECT_EQ(textOf("printRecordStatus_1"), Messages::text("print_printSuccessfully"));
        EXPECT_EQ(textOf("printRecordStatus_3"), Messages::text("print_notPrinted"));
        EXPECT_EQ(harness->find(QStringLiteral("printRecordStatus_3"))->property("color").value<QColor>(),
                  Theme::negativeBright());
        snapshotIn("module/config_manager", "print_records", language, country);

        // A query that finds nothing shows the empty view; its button loads again.
        typeKeys("printRecordOrderIdInput", QStringLiteral("none"));
        tap("printRecordQuery");
        // Both halves are needed: the empty view must be visible, not merely exist, and the rows
        // of the former result must be gone.
        ASSERT_TRUE(until([&] {
            QQuickItem *empty = harness->find(QStringLiteral("printRecordEmpty"));
            return empty && empty->isVisible() && !harness->find(QStringLiteral("printRecordRow_0"));
        }));
        snapshotIn("module/config_manager", "print_records_empty", language, country);
        // The order number has to be cleared before the reload: with "none" still in the query the
        // server would again return nothing and row 3 would not come back.
        tap("printRecordReset");
        // Counted after the reset, so the check below allows for exactly one request, the one the
        // button sends.
        const int before = flowRequests();
        ASSERT_TRUE(harness->click(QmlHarness::findIn(harness->find(QStringLiteral("printRecordEmpty")),
                                                      QStringLiteral("emptyRefresh"))));
        ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("printRecordRow_3")) != nullptr; }));
        EXPECT_EQ(flowRequests(), before + 1);
        closePage();
    }
}

TEST_F(PrintRecordFlowTest, FilteringQueryingAndReprintingOnThisRegistersPrinter)
{
    // The sink must listen before the printer is described, since its address becomes that
    // printer's deviceIp and so leads the job to the sink.
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    printers = Json::array({{{"deviceId", "n1"}, {"deviceName", "前台小票机"}, {"connectType", "1"}, {"status", "1"},
                             {"connectStatus", "1"}, {"printType", "0"}, {"brandType", "9"}, {"paperWidth", "2"},
                             {"deviceIp", sink.address().toString().toStdString()}}});
    // The job the server stored, issued long ago: printed again, it carries the present time.
    const Json job = {{"brandType", "9"}, {"commandId", "C1"},
                      {"contentList", Json::array({Json::array({{{"columnName", "skuName"},
                                                                 {"elementValue", "REPRINT-ME"}}})})},
                      {"deviceId", "n1"}, {"flowId", "F-O-1002"}, {"paperWidth", "2"}, {"printId", "P-7"},
                      {"printNum", 1}, {"printTime", 1000}, {"printType", "0"}};
    // The stored job travels as a string holding JSON, not as a nested object. Index 1 is O-1002,
    // the record the query below singles out.
    records[1]["printContent"] = job.dump();
    openRecords();
    ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("printRecordRow_3")) != nullptr; }));

    // The kitchen kind and a padded order number, then the query.
    ASSERT_TRUE(harness->click(QStringLiteral("printRecordTicketTypeMenu")));
    // The kitchen ticket is the third choice (after all and the cashier receipt).
    const auto kitchenChoice = [&]() -> QQuickItem * {
        // More than one item may carry this name, so the visible one is taken, which belongs to
        // the open menu.
        for (QQuickItem *item : harness->findAll(QStringLiteral("menuItem_2")))
            if (item->isVisible())
                return item;
        return nullptr;
    };
    ASSERT_TRUE(harness->waitFor([&] { return kitchenChoice() != nullptr; }));
    ASSERT_TRUE(harness->settleScene());
    ASSERT_TRUE(harness->click(kitchenChoice()));
    ASSERT_TRUE(until([&] {
        return harness->find(QStringLiteral("printRecordTicketTypeMenu"))->property("shownText").toString()
               == Messages::text("daYinJiLu_houChuXiaoPiao");
    }));
    typeKeys("printRecordOrderIdInput", QStringLiteral(" O-1002 "));
    tap("printRecordQuery");
    // Row 0 was there before the query too; it is the absence of row 1 that shows the single
    // result has arrived. Row 0 is then O-1002, the record printed again below.
    ASSERT_TRUE(until([&] {
        return harness->find(QStringLiteral("printRecordRow_0")) && !harness->find(QStringLiteral("printRecordRow_1"));
    }));
    // The row alone proves the trimmed order number, but the fake server does not filter by ticket
    // type, so the kitchen's "1" is checked in the request.
    const Json body = lastBody("/shop/busiConfig/v1/listPrintFlow");
    EXPECT_EQ(body.value("ticketType", std::string()), "1");
    EXPECT_EQ(body.value("orderId", std::string()), "O-1002");

    // Reprint behind the gate: the printing dialog shows and the stored job reaches the printer
    // (its old print time would have been refused: it went with the present one).
    tap("printRecordReprint_0");
    ASSERT_TRUE(shown("loadingDialog"));
    EXPECT_EQ(textOf("loadingDialogText"), Messages::text("daYinJiLu_printingInProgress") + QStringLiteral("..."));
    // Waits for the connection to close, so that the bytes read below are the whole job.
    ASSERT_TRUE(until([&] { return sink.closedCount() >= 1; }));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::printRecordReprint);
    QString printed;
    // The parser returns the text in pieces; joined, they still match if the words were split
    // between items.
    for (const PrinterDump::Item &item : PrinterDump::parseEscPos(sink.connectionBytes(0)))
        printed += item.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("REPRINT-ME"))) << printed.toStdString();
    // The printing dialog closes on its own.
    ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("loadingDialog")) == nullptr; }));
}

// A cloud printer's record is printed again by the server whichever interface language named it:
// the server keeps the name in the language of the register that printed it.
TEST_F(PrintRecordFlowTest, aCloudRecordNamedInAnyLanguageIsPrintedAgainByTheServer)
{
    // Names in different languages can share a code: "Statement" and "结账单" both expect "5", and
    // "Guest list" expects "1" under either interface language.
    const struct {
        const char *language;
        const char *country;
        const char *ticketName;
        const char *code; // empty: refused, nothing sent
    } cases[] = {
        {"en", "US", "Guest list", "1"}, {"en", "US", "Statement", "5"}, {"en", "US", "结账单", "5"},
        {"zh", "CN", "Guest list", "1"}, {"zh", "CN", "制作单", "4"},    {"en", "US", "Receipt of nothing", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.ticketName);
        // A single record replaces the default four, and its connectType is turned from the
        // helper's "1" to "0", which makes it a cloud printer's.
        records = Json::array({record("O-2001", "A01", "021", c.ticketName, "云打印机", "3")});
        records[0]["connectType"] = "0";
        // Without this, the success toast of one case would satisfy the wait of the next before
        // its own request was answered.
        toasts.toasts.clear();
        openRecords(c.language, c.country);
        ASSERT_TRUE(until([&] { return harness->find(QStringLiteral("printRecordRow_0")) != nullptr; }));
        // The count runs on across the cases, so each one measures from its own start.
        const int before = requests("shop/tessaryBusi/v1/printH5");
        tap("printRecordReprint_0");
        // Tests the first character: for "" that is the terminating zero, which selects the
        // refused branch.
        if (*c.code) {
            ASSERT_TRUE(until([&] { return requests("shop/tessaryBusi/v1/printH5") == before + 1; }));
            const Json body = lastBody("shop/tessaryBusi/v1/printH5");
            EXPECT_EQ(body["busiOrderId"], "O-2001");
            EXPECT_EQ(body["typeList"], Json::array({c.code}));
            ASSERT_TRUE(until([&] { return toastTexts().contains(Messages::text("form_requestSuccess")); }));
        } else {
            // The failure toast is awaited first, so the unchanged count is read after the refusal
            // has been shown, not before the tap took effect.
            ASSERT_TRUE(until([&] { return toastTexts().contains(Messages::text("print_printFailed")); }));
            EXPECT_EQ(requests("shop/tessaryBusi/v1/printH5"), before);
        }
        // Checked inside the loop so that a warning is reported with the language and ticket name
        // that caused it.
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
        closePage();
    }
}
