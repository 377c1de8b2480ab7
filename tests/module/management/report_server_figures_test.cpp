// What the report tabs show for the figures the server writes as text, through each tab's
// controller against the fake merchant server: an amount that is a whole number of fen shows as
// money, anything else ("NaN", "Infinity", an exponent, a fraction of a fen, an absurd size) as
// "--", never as a number it is not; a count shows as a whole number or "--"; a total over rows is
// "--" as soon as one row's amount is no money.
#include "report_tab_fixture.h"

#include "intl/messages.h"
#include "module/management/management_analysis_logic.h"
#include "module/management/management_dishes_logic.h"
#include "module/management/management_notch_logic.h"
#include "module/management/management_region_logic.h"
#include "module/management/management_table_logic.h"
#include "pub/ext/int_formating.h"

#include "shared_process.h"

namespace report_server_figures {

using Json = ReportTabTest::Json;

const QString kOverview = QStringLiteral("shop/tessaryBusi/v1/businessOverview");
const QString kComposition = QStringLiteral("shop/tessaryBusi/v1/businessComposition");
const QString kPayNames = QStringLiteral("shop/tessaryBusi/v1/payNameStatistics");
const QString kPayTypes = QStringLiteral("shop/tessaryBusi/v1/payTypeStatistics");
const QString kMembers = QStringLiteral("vip/memberMgt/v1/orderStatistic");
const QString kAreasReport = QStringLiteral("shop/tessaryBusi/v1/areaStatistics");
const QString kTables = QStringLiteral("shop/tessaryBusi/v1/tableStatistics");
const QString kAreaList = QStringLiteral("shop/tessaryBusi/v1/listAreaForStatistics");
const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/spuStatistics");
const QString kStalls = QStringLiteral("shop/tessaryBusi/v1/stallStatistics");

// One figure the server sends, and what the tabs show for it as an amount in fen, as a count and
// as a quantity of goods.
struct Figure {
    const char *sent;
    const char *money;    // after the currency symbol; "--" stands alone
    const char *count;    // orders, guests
    const char *quantity; // goods sold, weighed goods among them
};

const Figure kFigures[] = {
    {"1250", "￥12.5", "1250", "1250"},
    {"-300", "￥-3", "-300", "-300"},
    {"0", "￥0", "0", "0"},
    {"12.50", "--", "--", "12.5"},
    {"1250.00", "￥12.5", "1250", "1250"},
    {"NaN", "--", "--", "--"},
    {"Infinity", "--", "--", "--"},
    {"-Infinity", "--", "--", "--"},
    {"1e30", "--", "--", "--"},
    {"1E3", "--", "--", "--"},
    {"9999999999999999999999999999", "--", "--", "--"},
    {"1.0000000000000000000000000000000000000001", "--", "--", "--"},
    {"0x10", "--", "--", "--"},
    {"12 50", "--", "--", "--"},
    {"abc", "--", "--", "--"},
};

struct ReportServerFiguresTest : ReportTabTest {
    void SetUp() override
    {
        ReportTabTest::SetUp();
        server.setReply(kAreaList, FakeReply::envelope("00", "", {{"rows", Json::array()}}));
    }
    // The text of a column's key, in every column of the list.
    static QStringList valuesOf(const QVariantList &columns, const char *key)
    {
        QStringList out;
        for (const QVariant &column : columns)
            out << column.toMap().value(QString::fromLatin1(key)).toString();
        return out;
    }
    static QString totalOf(const ManagementTabLogic &logic, const char *labelKey)
    {
        for (const QVariant &pair : logic.totals())
            if (pair.toMap().value(QStringLiteral("label")).toString().startsWith(Messages::text(labelKey)))
                return pair.toMap().value(QStringLiteral("value")).toString();
        return QStringLiteral("<no total>");
    }
    bool answered() { return waitForEvents([&] { return merchantRepliesPending() == 0; }); }
};

// The business analysis: the totals band, the summary tiles, the composition, the payment names
// with their order counts and the recharge columns.
TEST_F(ReportServerFiguresTest, TheAnalysisShowsEachServerFigureAsMoneyOrDashes)
{
    for (const Figure &f : kFigures) {
        SCOPED_TRACE(f.sent);
        const std::string v = f.sent;
        server.setReply(kOverview, FakeReply::envelope("00", "", {{"detail", {{"businessIncome", v}, {"businessAmount", v},
                                                                              {"discountAmount", v}, {"refundAmount", v},
                                                                              {"orderCount", v}}}}));
        server.setReply(kComposition, FakeReply::envelope("00", "", {{"rows", Json::array({{{"compositionName", "堂食"},
                                                                                            {"businessIncome", v}}})}}));
        server.setReply(kPayNames, FakeReply::envelope("00", "", {{"rows", Json::array({{{"payName", "现金"}, {"businessIncome", v},
                                                                                         {"orderCount", v}}})}}));
        server.setReply(kPayTypes, FakeReply::envelope("00", "", {{"rows", Json::array({{{"payType", "9"}, {"paymentName", "X"},
                                                                                         {"businessIncome", v}}})}}));
        server.setReply(kMembers, FakeReply::json({{"retCode", "00"}, {"success", true}, {"data", {{"rechargeSumTotal", 1250}}}}));
        ManagementAnalysisLogic logic;
        logic.start();
        ASSERT_TRUE(waitForEvents([&] { return logic.orderStatisticEntity() && merchantRepliesPending() == 0; }));
        const QString money = QString::fromUtf8(f.money);
        const QString count = QString::fromUtf8(f.count);
        for (const char *label : {"form_tradeIncome", "form_turnover", "form_discountAmount", "form_refundVolume"})
            EXPECT_EQ(totalOf(logic, label), money) << label;
        EXPECT_EQ(totalOf(logic, "form_orderNum"), count);
        EXPECT_EQ(valuesOf(logic.summaryTiles(), "value"), (QStringList{money, count, money, money, money}));
        EXPECT_EQ(valuesOf(logic.compositionColumns(), "value"), QStringList{money});
        EXPECT_EQ(valuesOf(logic.payNameColumns(), "income"), QStringList{money});
        EXPECT_EQ(valuesOf(logic.payNameColumns(), "count"), QStringList{count});
        EXPECT_EQ(valuesOf(logic.rechargeColumns(), "value"), QStringList{money.startsWith(u'￥') ? money.mid(1) : money});
        EXPECT_EQ(valuesOf(logic.memberColumns(), "value").first(), QStringLiteral("￥12.5"));
        EXPECT_EQ(valuesOf(logic.memberColumns(), "value").last(), QStringLiteral("--")) << "a member figure left out";
    }
}

// The area and table lists and their totals: every amount of a line, its order and guest counts,
// the average (sent in currency units); a total over the table lines is "--" once a line is.
TEST_F(ReportServerFiguresTest, TheAreaAndTableListsShowEachServerFigureAsMoneyOrDashes)
{
    for (const Figure &f : kFigures) {
        SCOPED_TRACE(f.sent);
        const std::string v = f.sent;
        const Json line = {{"businessIncome", v}, {"businessAmount", v}, {"discountAmount", v}, {"refundAmount", v},
                           {"storeTaxIncome", v}, {"orderCount", v}, {"guestNum", v}, {"averagePrice", "12.5"}};
        Json area = line;
        area["areaName"] = "Hall";
        Json detail = line;
        detail["areaStatisticsList"] = Json::array({area});
        server.setReply(kAreasReport, FakeReply::envelope("00", "", {{"detail", detail}}));
        ManagementRegionLogic region;
        QCoro::waitFor(region.fetchApi());
        const QString money = QString::fromUtf8(f.money);
        const QString count = QString::fromUtf8(f.count);
        ASSERT_EQ(region.rows().size(), 1);
        EXPECT_EQ(region.rows().first().toStringList(),
                  (QStringList{"Hall", money, money, money, money, money, count, count, "￥12.5"}));
        // The totals show money as the lines do, with its symbol.
        for (const char *label : {"form_incomeTotal", "form_tradeTotal", "form_discountTotal", "form_refundTotal"})
            EXPECT_EQ(totalOf(region, label), money) << label;
        EXPECT_EQ(totalOf(region, "form_orderNum"), count);
        EXPECT_EQ(totalOf(region, "form_peopleNum"), count);

        Json table = line;
        table["tableDesc"] = "B07";
        Json good = {{"tableDesc", "B08"}, {"businessIncome", "100"}, {"businessAmount", "100"}, {"discountAmount", "0"},
                     {"refundAmount", "0"}, {"orderCount", "1"}, {"guestNum", "1"}, {"averagePrice", "1"}};
        Json tables = line;
        tables["tableStatisticsList"] = Json::array({table, good});
        server.setReply(kTables, FakeReply::envelope("00", "", {{"detail", tables}}));
        ManagementTableLogic tableTab;
        QCoro::waitFor(tableTab.fetchApi());
        ASSERT_EQ(tableTab.rows().size(), 2);
        EXPECT_EQ(tableTab.rows().first().toStringList(),
                  (QStringList{"B07", money, money, money, money, money, count, count, "￥12.5"}));
        EXPECT_EQ(totalOf(tableTab, "form_incomeTotal"), money) << "the reply's own total";
        // The same figures read the same on both tabs.
        for (const char *label : {"form_incomeTotal", "form_tradeTotal", "form_discountTotal", "form_refundTotal",
                                  "form_orderNum", "form_peopleNum"})
            EXPECT_EQ(totalOf(tableTab, label), totalOf(region, label)) << label;
        EXPECT_EQ(totalOf(tableTab, "form_orderNum"), count);
        // Searched, the totals are the sums of the lines found: all or nothing.
        tableTab.setQueryCodeName(QStringLiteral("b0"));
        QCoro::waitFor(tableTab.fetchApi());
        const std::optional<qint64> fen = IntFormating::serverFen(QString::fromUtf8(f.sent));
        const QString summed = fen ? QStringLiteral("￥") + IntFormating::currencyFormatWithDef(*fen + 100) : QStringLiteral("--");
        EXPECT_EQ(totalOf(tableTab, "form_incomeTotal"), summed);
        EXPECT_EQ(totalOf(tableTab, "form_orderNum"), fen ? QString::number(*fen + 1) : QStringLiteral("--"));
        EXPECT_EQ(tableTab.incomeTotal(), fen ? std::optional<qint64>(*fen + 100) : std::nullopt);
        if (!fen) {
            EXPECT_EQ(totalOf(tableTab, "form_peopleAverage"), QStringLiteral("--"));
        }
    }
}

// The goods and stall lists: the amounts and quantities of a line, and the totals summed over the
// lines, which are "--" once a line's amount is no money.
TEST_F(ReportServerFiguresTest, TheGoodsAndStallListsShowEachServerFigureAsMoneyOrDashes)
{
    for (const Figure &f : kFigures) {
        SCOPED_TRACE(f.sent);
        const std::string v = f.sent;
        const Json line = {{"saleNumNew", v}, {"refundNumNew", v}, {"saleAmount", v}, {"refundAmount", v},
                           {"totalDiscountAmount", v}, {"discountAmount", v}, {"storeTaxIncome", v}, {"businessIncome", v}};
        Json goods = line;
        goods["spuName"] = "Cola";
        Json other = {{"spuName", "Tea"}, {"saleNumNew", "1"}, {"refundNumNew", "0"}, {"saleAmount", "100"},
                      {"refundAmount", "0"}, {"totalDiscountAmount", "0"}, {"storeTaxIncome", "0"}, {"businessIncome", "100"}};
        server.setReply(kGoods, FakeReply::envelope("00", "", {{"rows", Json::array({goods, other})}}));
        ManagementDishesLogic dishes;
        QCoro::waitFor(dishes.fetchApi());
        const QString money = QString::fromUtf8(f.money);
        const QString quantity = QString::fromUtf8(f.quantity);
        ASSERT_EQ(dishes.rows().size(), 2);
        EXPECT_EQ(dishes.rows().first().toStringList(), (QStringList{"Cola", quantity, money, quantity, money, money, money, money}));
        const std::optional<qint64> fen = IntFormating::serverFen(QString::fromUtf8(f.sent));
        const QString summed = fen ? IntFormating::currencyFormatWithDef(*fen + 100) : QStringLiteral("--");
        for (const char *label : {"sale_total", "form_incomeTotal"})
            EXPECT_EQ(totalOf(dishes, label), summed) << label;
        EXPECT_EQ(dishes.incomeTotal(), fen ? std::optional<qint64>(*fen + 100) : std::nullopt);

        Json stall = line;
        stall["stallName"] = "Hot";
        stall["spuList"] = Json::array({goods});
        server.setReply(kStalls, FakeReply::envelope("00", "", {{"rows", Json::array({stall})}}));
        ManagementNotchLogic stalls;
        QCoro::waitFor(stalls.fetchApi());
        ASSERT_EQ(stalls.blocks().size(), 1);
        const QVariantMap block = stalls.blocks().first().toMap();
        EXPECT_EQ(block.value(QStringLiteral("cells")).toStringList(),
                  (QStringList{"Hot", quantity, money, quantity, money, money, money, money}));
        EXPECT_EQ(block.value(QStringLiteral("goods")).toList().first().toStringList(),
                  (QStringList{"Cola", quantity, money, quantity, money, money, money, money}));
        EXPECT_EQ(totalOf(stalls, "form_incomeTotal"), money);
    }
}

} // namespace report_server_figures

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ReportServerFiguresTest);
