// The area and table tabs' controllers against the fake merchant server: the area lines and their
// reply-given totals, the table tab's area drop-down and its filter, the table-name search (any
// case) applied at the next reply with its totals and income per guest, and the table export.
#include "report_tab_fixture.h"

#include "intl/messages.h"
#include "module/management/management_region_logic.h"
#include "module/management/management_table_logic.h"

#include <QTemporaryDir>
#include "shared_process.h"

namespace area_table_tests {

using Json = ReportTabTest::Json;
const QString kAreasReport = QStringLiteral("shop/tessaryBusi/v1/areaStatistics");
const QString kTables = QStringLiteral("shop/tessaryBusi/v1/tableStatistics");
// The drop-down's list of areas, asked apart from the two reports, so it can fail while the table
// report still loads.
const QString kAreaList = QStringLiteral("shop/tessaryBusi/v1/listAreaForStatistics");

// Builds one table line of the reply. The income also serves as the turnover, and the average is a
// fixed "10", so an average the controller works out itself cannot be mistaken for the one sent.
// An empty name is allowed and gives the id "T".
Json table(const char *name, const char *income, const char *guests)
{
    return {{"tableId", std::string("T") + name}, {"tableDesc", name}, {"businessIncome", income}, {"businessAmount", income},
            {"discountAmount", "0"}, {"refundAmount", "0"}, {"orderCount", "1"}, {"guestNum", guests},
            {"averagePrice", "10"}, {"storeTaxIncome", "0"}};
}

// Adds an area list of two to the shared report fixture. The list is set again before each case,
// so the failing reply one case puts in its place does not reach the next.
struct ManagementAreaTableTest : ReportTabTest {
    void SetUp() override
    {
        ReportTabTest::SetUp();
        // The order matters: with "all" at index 0 of the drop-down, Hall (A1) is choice 1 and
        // Terrace (A2) choice 2.
        server.setReply(kAreaList, FakeReply::envelope("00", "", {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "Hall"}},
                                                                                      {{"areaId", "A2"}, {"areaName", "Terrace"}}})}}));
    }
    // Takes the first cell of each line, the name. A line without cells gives an empty string
    // instead of failing, so it looks the same as a table with an empty name.
    static QStringList names(const QVariantList &rows)
    {
        QStringList out;
        for (const QVariant &row : rows)
            out << row.toStringList().value(0);
        return out;
    }
};

// The area lines: the average per guest as sent beside the converted income, "--" for a missing
// amount, "0" for a missing tax; the totals band from the reply's detail; the empty forms.
TEST_F(ManagementAreaTableTest, TheAreaLinesAndTotalsComeFromTheReply)
{
    // Refund and tax are left out to reach the two fallbacks. The average is telling too: 1250
    // hundredths over 100 guests would be 0.125, so a shown 12.5 can only be the value sent.
    Json hall = {{"areaId", "A1"}, {"areaName", "Hall"}, {"businessIncome", "1250"}, {"businessAmount", "1500"},
                 {"discountAmount", "250"}, {"orderCount", "3"}, {"guestNum", "100"}, {"averagePrice", "12.5"}};
    server.setReply(kAreasReport, FakeReply::envelope("00", "", {{"detail", {{"businessIncome", "1250"}, {"businessAmount", "1500"},
                                                                             {"discountAmount", "250"}, {"refundAmount", "0"},
                                                                             {"orderCount", "3"}, {"guestNum", "100"},
                                                                             {"averagePrice", "12.5"},
                                                                             {"areaStatisticsList", Json::array({hall})}}}}));
    // Nothing has been asked yet, so these totals are the zeros shown before the first reply.
    ManagementRegionLogic logic;
    EXPECT_EQ(totalsText(logic), Messages::text("form_incomeTotal") + ": ￥0|" + Messages::text("form_tradeTotal") + ": ￥0|"
                                     + Messages::text("form_discountTotal") + ": ￥0|" + Messages::text("form_refundTotal") + ": ￥0|"
                                     + Messages::text("form_orderNum") + ": 0|" + Messages::text("form_peopleNum") + ": 0|"
                                     + Messages::text("form_peopleAverage") + ": ￥0");
    logic.start();
    // The replies arrive through the event loop in no promised order, so both are awaited before
    // anything is read.
    ASSERT_TRUE(waitForEvents([&] { return logic.statisticsEntity() && logic.businessTimeRange(); }));
    EXPECT_EQ(lastBody(kAreasReport)["startTime"], "2027-03-09");
    ASSERT_EQ(logic.rows().size(), 1);
    // Cells run name, income, turnover, discount, refund, tax, orders, guests, average. Amounts
    // are sent in hundredths, so "1250" shows as 12.5, while the average is not divided. The
    // missing refund keeps its currency symbol before the dashes; the missing tax is a bare "0".
    EXPECT_EQ(logic.rows().first().toStringList(),
              (QStringList{"Hall", "￥12.5", "￥15", "￥2.5", "￥--", "0", "3", "100", "￥12.5"}));
    // Money with its symbol, as on the lines.
    EXPECT_EQ(totalsText(logic), Messages::text("form_incomeTotal") + ": ￥12.5|" + Messages::text("form_tradeTotal") + ": ￥15|"
                                     + Messages::text("form_discountTotal") + ": ￥2.5|" + Messages::text("form_refundTotal") + ": ￥0|"
                                     + Messages::text("form_orderNum") + ": 3|" + Messages::text("form_peopleNum") + ": 100|"
                                     + Messages::text("form_peopleAverage") + ": ￥12.5");

    struct Case {
        // One reply without lines and whether the tab then shows its not-found state. No payload
        // stands for a request answered with status 500.
        const char *name;
        std::optional<Json> payload;
        bool notFound;
    };
    // An area list that is present but empty counts as an answer; a missing list, a missing detail
    // or a failed request counts as not found.
    const QList<Case> cases{
        {"no detail", Json::object(), true},
        {"detail without areas", Json{{"detail", {{"businessIncome", "1"}}}}, true},
        {"empty area list", Json{{"detail", {{"areaStatisticsList", Json::array()}}}}, false},
        {"failed request", std::nullopt, true},
    };
    // The same controller goes through all the cases, so the first one also proves that the Hall
    // line from above is cleared.
    for (const Case &c : cases) {
        server.setReply(kAreasReport, c.payload ? FakeReply::envelope("00", "", *c.payload) : FakeReply::withStatus(500));
        QCoro::waitFor(logic.fetchApi());
        EXPECT_EQ(logic.showsNotFound(), c.notFound) << c.name;
        EXPECT_TRUE(logic.rows().isEmpty()) << c.name;
    }
}

// The area drop-down: "all" first, then the areas of the list; a choice queries at once with that
// area's id, "all" with no area; a failed list leaves "all" alone.
TEST_F(ManagementAreaTableTest, TheAreaChoiceLimitsTheTableQuery)
{
    server.setReply(kTables, FakeReply::envelope("00", "", {{"detail", {{"tableStatisticsList", Json::array()}}}}));
    ManagementTableLogic logic;
    logic.start();
    // The choices below are indexes into the area list, so it must have arrived before one is
    // made.
    ASSERT_TRUE(waitForEvents([&] { return logic.areaListEntity() && logic.statisticsEntity(); }));
    ASSERT_NE(logic.statusController(), nullptr);
    EXPECT_EQ(logic.listAreaArray(), (QStringList{Messages::text("all"), "Hall", "Terrace"}));
    // No filter is sent as an empty array; a body without the key would fail this comparison.
    EXPECT_EQ(lastBody(kTables)["areaIdList"], Json::array());

    QCoro::waitFor(logic.chooseAreaTask(2));
    EXPECT_EQ(lastBody(kTables)["areaIdList"], Json::array({"A2"}));
    QCoro::waitFor(logic.chooseAreaTask(0));
    EXPECT_EQ(lastBody(kTables)["areaIdList"], Json::array());
    // One query from start and one for each of the two choices.
    EXPECT_EQ(server.requestsTo(kTables).size(), 3);

    // The areas loaded earlier must go as well, not just stay as they were.
    server.setReply(kAreaList, FakeReply::withStatus(500));
    QCoro::waitFor(logic.initData());
    EXPECT_EQ(logic.listAreaArray(), QStringList{Messages::text("all")});
}

// The table search, any case, at the next reply: totals over the matches with the income per guest
// (0 without guests); without a search the totals are the reply's detail even where the lines differ.
TEST_F(ManagementAreaTableTest, TheTableSearchSumsTheMatchesAtTheNextReply)
{
    // The lines add up to 3750, far from the 99900 of the detail, so the totals show which of the
    // two they were taken from.
    const Json detail = {{"businessIncome", "99900"}, {"businessAmount", "99900"}, {"discountAmount", "100"},
                         {"refundAmount", "x"}, {"orderCount", "9"}, {"guestNum", "10"},
                         {"tableStatisticsList", Json::array({table("B07", "2400", "4"), table("SB01", "600", "2"),
                                                              table("B10", "700", "3"), table("", "50", "1")})}};
    server.setReply(kTables, FakeReply::envelope("00", "", {{"detail", detail}}));
    ManagementTableLogic logic;
    QCoro::waitFor(logic.fetchApi());
    EXPECT_EQ(names(logic.rows()), (QStringList{"B07", "SB01", "B10", ""}));
    EXPECT_EQ(logic.incomeTotal(), 99900);
    EXPECT_EQ(logic.refundTotal(), std::nullopt) << "a total of money is all or nothing: \"x\" is no amount";
    EXPECT_EQ(logic.guestTotal(), 10);
    // 99900 over 10 guests. The -1 makes a missing average fail the check instead of throwing.
    EXPECT_DOUBLE_EQ(logic.guestAverage().value_or(-1), 9990);

    logic.setQueryCodeName(QStringLiteral("b0"));
    // Setting the search neither sends a request nor touches the lines on show; all four stay
    // until the next reply.
    EXPECT_EQ(server.requestsTo(kTables).size(), 1);
    EXPECT_EQ(names(logic.rows()).size(), 4);
    QCoro::waitFor(logic.fetchApi());
    // The match may sit anywhere in the name: "b0" is inside "SB01" but not in "B10".
    EXPECT_EQ(names(logic.rows()), (QStringList{"B07", "SB01"}));
    // 2400 + 600 = 3000 over 4 + 2 = 6 guests gives the 500 below, still in hundredths.
    EXPECT_EQ(logic.incomeTotal(), 3000);
    EXPECT_EQ(logic.guestTotal(), 6);
    EXPECT_DOUBLE_EQ(logic.guestAverage().value_or(-1), 500);
    const QVariantList totals = logic.totals();
    EXPECT_EQ(totals.last().toMap().value(QStringLiteral("label")).toString(), Messages::text("form_peopleAverage") + ":");
    EXPECT_TRUE(totals.last().toMap().value(QStringLiteral("value")).toString().startsWith(QStringLiteral("￥")));
    // The search stays on this side: the server is sent no table name and returns every line.
    EXPECT_FALSE(lastBody(kTables).contains("tableDesc"));

    // The search "b0" is still set, so the average is worked out from the two matches and would
    // divide by zero without its own case.
    Json noGuests = detail;
    for (Json &t : noGuests["tableStatisticsList"])
        t["guestNum"] = "0";
    server.setReply(kTables, FakeReply::envelope("00", "", {{"detail", noGuests}}));
    QCoro::waitFor(logic.fetchApi());
    EXPECT_EQ(logic.guestTotal(), 0);
    EXPECT_DOUBLE_EQ(logic.guestAverage().value_or(-1), 0);

    // Lines did arrive, but none match: the tab shows not found and the total is 0, not the
    // detail's 99900.
    logic.setQueryCodeName(QStringLiteral("zz"));
    QCoro::waitFor(logic.fetchApi());
    EXPECT_TRUE(logic.showsNotFound());
    EXPECT_EQ(logic.incomeTotal(), 0);

    server.setReply(kTables, FakeReply::withStatus(500));
    // With the search cleared, the zeros below come from the failed reply and not from a filter
    // without matches.
    logic.setQueryCodeName(QString());
    QCoro::waitFor(logic.fetchApi());
    EXPECT_TRUE(logic.showsNotFound());
    EXPECT_EQ(logic.incomeTotal(), 0);
    EXPECT_DOUBLE_EQ(logic.guestAverage().value_or(-1), 0);
}

// The two exports: the area body is the range and time type; the table body names the shop but
// never the area filter.
TEST_F(ManagementAreaTableTest, TheExportsSendTheirBodies)
{
    server.setReply(kTables, FakeReply::envelope("00", "", {{"detail", {{"tableStatisticsList", Json::array()}}}}));
    server.setReply(kAreasReport, FakeReply::envelope("00", "", {{"detail", {{"areaStatisticsList", Json::array()}}}}));
    QTemporaryDir dir;
    const QString areaExport = QStringLiteral("shop/tessaryBusi/v1/exportAreaStatistics");
    const QString tableExport = QStringLiteral("shop/tessaryBusi/v1/exportTableStatistics");
    server.setReply(areaExport, FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"));
    server.setReply(tableExport, FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"));

    ManagementRegionLogic region;
    region.start();
    // The dialog's answer has to be ready before the export starts, because the export asks for
    // the path while it runs.
    files->answerPath(dir.filePath(QStringLiteral("a.xls")));
    QCoro::waitFor(region.outputExcel());
    EXPECT_EQ(files->calls.last().proposedName, Messages::text("form_regionStatistics") + QStringLiteral("20270309180400.xls"));
    // The whole body is compared, so an extra key would fail as well as a missing one.
    EXPECT_EQ(lastBody(areaExport), Json({{"startTime", "2027-03-09"}, {"endTime", "2027-03-09"}, {"queryTimeType", "3"}}));

    ManagementTableLogic tables;
    tables.start();
    ASSERT_TRUE(waitForEvents([&] { return tables.areaListEntity().has_value(); }));
    // Hall is chosen first so that a filter is active; the export body below must still carry no
    // areaIdList.
    QCoro::waitFor(tables.chooseAreaTask(1));
    files->answerPath(dir.filePath(QStringLiteral("t.xls")));
    QCoro::waitFor(tables.outputExcel());
    EXPECT_EQ(lastBody(tableExport),
              Json({{"shopId", "S1"}, {"startTime", "2027-03-09"}, {"endTime", "2027-03-09"}, {"queryTimeType", "3"}}));
    // Both controllers started queries that were not all awaited. Draining them here keeps late
    // replies out of the next case, which may run in the same process.
    ASSERT_TRUE(waitForEvents([&] { return merchantRepliesPending() == 0; }));
}

} // namespace area_table_tests

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ManagementAreaTableTest);
