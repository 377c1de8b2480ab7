// The goods sales and stall tabs' controllers against the fake merchant server: the first
// requests, the lines and cells each reply gives, the totals with their exact quantity sums, the
// stall search applied at the next reply, the goods print and the two exports.
#include "report_tab_fixture.h"

#include "intl/messages.h"
#include "module/management/management_dishes_logic.h"
#include "module/management/management_notch_logic.h"
#include "pub/widget/text_editing_controller.h"

#include <QTemporaryDir>
#include "shared_process.h"

namespace goods_stall_tests {

using Json = ReportTabTest::Json;
const QString kGoods = QStringLiteral("shop/tessaryBusi/v1/spuStatistics");
const QString kStalls = QStringLiteral("shop/tessaryBusi/v1/stallStatistics");
const QString kAreas = QStringLiteral("shop/tessaryBusi/v1/listAreaForStatistics");
const QString kPrint = QStringLiteral("shop/tessaryBusi/v1/spuStatisticsPrint");

Json goodsLine(const char *name, const char *sold, const char *income)
{
    return {{"spuName", name}, {"saleNumNew", sold}, {"refundNumNew", "0"}, {"saleAmount", income},
            {"refundAmount", "0"}, {"totalDiscountAmount", "0"}, {"storeTaxIncome", "0"}, {"businessIncome", income}};
}

Json stall(const char *name, const char *income, const char *sold, Json goods)
{
    Json s = {{"stallName", name}, {"saleNumNew", sold}, {"refundNumNew", "1"}, {"saleAmount", income},
              {"refundAmount", "0"}, {"discountAmount", "0"}, {"storeTaxIncome", "0"}, {"businessIncome", income}};
    if (!goods.is_null())
        s["spuList"] = goods;
    return s;
}

struct ManagementGoodsStallTest : ReportTabTest {
    void SetUp() override
    {
        ReportTabTest::SetUp();
        server.setReply(kAreas, FakeReply::envelope("00", "", {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "Hall"}}})}}));
        server.setReply(kPrint, FakeReply::envelope("00", "ok"));
    }
    static QStringList row(const QVariantList &rows, int index) { return rows.value(index).toStringList(); }
    static QStringList stallNames(const ManagementNotchLogic &logic)
    {
        QStringList names;
        for (const QVariant &block : logic.blocks())
            names << block.toMap().value(QStringLiteral("cells")).toStringList().value(0);
        return names;
    }
};

// The goods tab's first showing asks the areas, its statistics and the window; each goods line's
// cells, the add-on mark, the tax "0" and the bare symbol for missing figures; the seven totals
// with exact quantity sums.
TEST_F(ManagementGoodsStallTest, TheGoodsReplyGivesItsLinesAndSevenTotals)
{
    Json lines = Json::array({goodsLine("Cola", "0.3", "1250"), goodsLine("Tea", "0.6", "abc"), goodsLine("Rice", "2", "300")});
    lines[0]["isAttact"] = "1";
    lines[0]["refundNumNew"] = "1.5";
    lines[1].erase("storeTaxIncome");
    lines[1].erase("saleAmount");
    lines[2]["storeTaxIncome"] = "25";
    lines[2]["totalDiscountAmount"] = "50";
    server.setReply(kGoods, FakeReply::envelope("00", "", {{"rows", lines}}));
    ManagementDishesLogic logic;
    logic.start();
    ASSERT_TRUE(waitForEvents([&] {
        return logic.statisticsEntity() && logic.businessTimeRange() && server.requestsTo(kAreas).size() == 1
               && merchantRepliesPending() == 0;
    }));
    EXPECT_EQ(lastBody(kAreas)["status"], "1");
    const Json body = lastBody(kGoods);
    EXPECT_EQ(body["startTime"], "2027-03-09");
    EXPECT_EQ(body["endTime"], "2027-03-09");
    EXPECT_EQ(body["queryTimeType"], "3");
    EXPECT_EQ(body["shopId"], "S1");

    const QVariantList rows = logic.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(logic.showsNotFound());
    EXPECT_EQ(row(rows, 0), (QStringList{QStringLiteral("Cola(") + Messages::text("form_attach") + QStringLiteral(")"),
                                         "0.3", "￥12.5", "1.5", "￥0", "￥0", "￥0", "￥12.5"}));
    EXPECT_EQ(row(rows, 1), (QStringList{"Tea", "0.6", "￥", "0", "￥0", "￥0", "0", "--"}));
    EXPECT_EQ(row(rows, 2).value(6), QStringLiteral("￥0.25"));
    EXPECT_EQ(logic.incomeTotal(), std::nullopt) << "a total of money is all or nothing: \"abc\" is no amount";
    EXPECT_EQ(logic.saleAmountTotal(), 1550);
    EXPECT_EQ(logic.taxTotal(), 25);
    EXPECT_EQ(logic.discountTotal(), 50);
    EXPECT_DOUBLE_EQ(logic.saleNumTotal().value(), 2.9);
    EXPECT_EQ(totalsText(logic),
              Messages::text("sale_total") + ": 15.5|" + Messages::text("refund_total") + ": 0|" + Messages::text("discount_total")
                  + ": 0.5|" + Messages::text("tax_total") + ": 0.25|" + Messages::text("form_incomeTotal") + ": --|"
                  + Messages::text("form_sellNum") + ": 2.9|" + Messages::text("form_refundNum") + ": 1.5");
}

// The quantity totals and the list's empty forms, by reply: whole sums keep one decimal, no line
// leaves the whole 0, no list (or a failed request) shows "date_not_found".
TEST_F(ManagementGoodsStallTest, TheGoodsTotalsAndEmptyFormsFollowTheReply)
{
    struct Case {
        const char *name;
        std::optional<Json> detail;
        const char *sold;
        bool notFound;
        int rows;
    };
    const QList<Case> cases{
        {"whole quantities", Json{{"rows", Json::array({goodsLine("A", "10", "1"), goodsLine("B", "2", "1")})}}, "12.0", false, 2},
        {"halves", Json{{"rows", Json::array({goodsLine("A", "1.5", "1"), goodsLine("B", "2", "1")})}}, "3.5", false, 2},
        {"more places than the short sum keeps", Json{{"rows", Json::array({goodsLine("A", "1.5", "1"),
                                                                            goodsLine("B", "0.0000000001", "1")})}},
         "1.5000000001", false, 2},
        // Brought to nine places, the large count no longer fits the short sum.
        {"a large count then many places", Json{{"rows", Json::array({goodsLine("A", "1000000000000", "1"),
                                                                      goodsLine("B", "0.000000001", "1"),
                                                                      goodsLine("C", "2", "1")})}},
         "1000000000002.0", false, 3},
        {"empty list", Json{{"rows", Json::array()}}, "0", false, 0},
        {"no list", Json::object(), "0", true, 0},
        {"failed request", std::nullopt, "0", true, 0},
    };
    for (const Case &c : cases) {
        server.setReply(kGoods, c.detail ? FakeReply::envelope("00", "", *c.detail) : FakeReply::withStatus(500));
        ManagementDishesLogic logic;
        QCoro::waitFor(logic.fetchApi());
        EXPECT_EQ(logic.saleNumTotal().text(), QString::fromLatin1(c.sold)) << c.name;
        EXPECT_EQ(logic.showsNotFound(), c.notFound) << c.name;
        EXPECT_EQ(logic.rows().size(), c.rows) << c.name;
        if (c.notFound) {
            EXPECT_EQ(logic.incomeTotal(), 0) << c.name;
        }
    }
}

// The goods print: refused, nothing is sent; granted, the list tab's request times (whole times off
// the business date) with this cashier's id, and no toast on success.
TEST_F(ManagementGoodsStallTest, TheGoodsPrintAsksTheServerForThisCashier)
{
    server.setReply(kGoods, FakeReply::envelope("00", "", {{"rows", Json::array()}}));
    ManagementDishesLogic logic;
    gate.grant = false;
    QCoro::waitFor(logic.printWithPermissionTask());
    EXPECT_EQ(server.requestsTo(kPrint).size(), 0);

    gate.grant = true;
    logic.start();
    logic.changeQueryTimeType(2);
    QCoro::waitFor(logic.printWithPermissionTask());
    ASSERT_EQ(server.requestsTo(kPrint).size(), 1);
    const Json body = lastBody(kPrint);
    EXPECT_EQ(body["startTime"], "2027-03-09 00:00:00");
    EXPECT_EQ(body["endTime"], "2027-03-09 23:59:59");
    EXPECT_EQ(body["queryTimeType"], "2");
    EXPECT_TRUE(body.contains("deviceId"));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::reportPrint);
    ASSERT_TRUE(waitForEvents([&] { return merchantRepliesPending() == 0; }));
    EXPECT_TRUE(toasts.messages().isEmpty());
}

// The stall search is case-sensitive and waits for the next reply: "Grill" keeps "Grill 1" with
// its goods and drops "grill"; no match shows "date_not_found"; a cleared field lists them all.
TEST_F(ManagementGoodsStallTest, TheStallSearchKeepsTheMatchingStallsAtTheNextReply)
{
    const Json goods = Json::array({goodsLine("Steak", "2", "5000"), goodsLine("Wings", "1.5", "1200")});
    Json attached = goods;
    attached[0]["isAttact"] = "1";
    server.setReply(kStalls, FakeReply::envelope("00", "", {{"rows", Json::array({stall("Grill 1", "6200", "3.5", attached),
                                                                                  stall("grill", "800", "1", Json()),
                                                                                  stall("Bar", "1000", "0.5", Json::array())})}}));
    ManagementNotchLogic logic;
    logic.start();
    ASSERT_TRUE(waitForEvents([&] { return logic.statisticsEntity().has_value(); }));
    ASSERT_NE(logic.notchController(), nullptr);
    EXPECT_EQ(stallNames(logic), (QStringList{"Grill 1", "grill", "Bar"}));
    EXPECT_EQ(logic.incomeTotal(), 8000);
    EXPECT_EQ(logic.saleNumTotal().text(), QStringLiteral("5.0"));
    // A stall without goods lines shows its own line alone; goods under a stall have no add-on mark.
    const QVariantList blocks = logic.blocks();
    EXPECT_TRUE(blocks.value(1).toMap().value(QStringLiteral("goods")).toList().isEmpty());
    const QVariantList grillGoods = blocks.value(0).toMap().value(QStringLiteral("goods")).toList();
    ASSERT_EQ(grillGoods.size(), 2);
    EXPECT_EQ(row(grillGoods, 0).value(0), QStringLiteral("Steak"));
    EXPECT_EQ(blocks.value(0).toMap().value(QStringLiteral("cells")).toStringList().value(7), QStringLiteral("￥62"));

    // Typing asks nothing and changes nothing until the query's reply.
    const qsizetype asked = server.requestsTo(kStalls).size();
    logic.notchController()->setText(QStringLiteral("Grill"));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestsTo(kStalls).size(), asked);
    EXPECT_EQ(stallNames(logic).size(), 3);
    QCoro::waitFor(logic.fetchApi());
    EXPECT_EQ(stallNames(logic), QStringList{"Grill 1"});
    EXPECT_EQ(logic.blocks().value(0).toMap().value(QStringLiteral("goods")).toList().size(), 2);
    EXPECT_EQ(logic.incomeTotal(), 6200);
    EXPECT_EQ(totalsText(logic), Messages::text("form_incomeTotal") + ": ￥62|" + Messages::text("form_sellNum") + ": 3.5|"
                                     + Messages::text("form_refundNum") + ": 1.0");
    EXPECT_EQ(lastBody(kStalls).contains("stallName"), false);

    logic.notchController()->setText(QStringLiteral("Nothing"));
    QCoro::waitFor(logic.fetchApi());
    EXPECT_TRUE(logic.showsNotFound());
    EXPECT_EQ(logic.incomeTotal(), 0);

    logic.notchController()->setText(QString());
    QCoro::waitFor(logic.fetchApi());
    EXPECT_FALSE(logic.showsNotFound());
    EXPECT_EQ(stallNames(logic).size(), 3);
    EXPECT_EQ(logic.incomeTotal(), 8000);

    logic.onClose();
    EXPECT_EQ(logic.notchController(), nullptr);
}

// Both exports: the translated title with the clock's time, the tab's path, the range and the time
// type only (no search text).
TEST_F(ManagementGoodsStallTest, TheExportsProposeTheTitleAndSendTheRange)
{
    server.setReply(kGoods, FakeReply::envelope("00", "", {{"rows", Json::array()}}));
    server.setReply(kStalls, FakeReply::envelope("00", "", {{"rows", Json::array()}}));
    QTemporaryDir dir;
    struct Case {
        std::function<std::unique_ptr<ManagementTabLogic>()> make;
        QString path;
        const char *title;
    };
    const QList<Case> cases{
        {[] { return std::make_unique<ManagementDishesLogic>(); }, QStringLiteral("shop/tessaryBusi/v1/exportSpuStatistics"),
         "form_productSellStatistics"},
        {[] { return std::make_unique<ManagementNotchLogic>(); }, QStringLiteral("shop/tessaryBusi/v1/exportStallStatistics"),
         "form_notchStatistics"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<ManagementTabLogic> logic = c.make();
        logic->start();
        if (auto *notch = qobject_cast<ManagementNotchLogic *>(logic.get()))
            notch->notchController()->setText(QStringLiteral("Grill"));
        server.setReply(c.path, FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"));
        files->answerPath(dir.filePath(QStringLiteral("out.xls")));
        QCoro::waitFor(logic->outputExcel());
        EXPECT_EQ(files->calls.last().proposedName, Messages::text(c.title) + QStringLiteral("20270309180400.xls"));
        ASSERT_EQ(server.requestsTo(c.path).size(), 1) << c.title;
        EXPECT_EQ(lastBody(c.path), Json({{"startTime", "2027-03-09"}, {"endTime", "2027-03-09"}, {"queryTimeType", "3"}}));
        ASSERT_TRUE(waitForEvents([&] { return merchantRepliesPending() == 0; }));
    }
}

} // namespace goods_stall_tests

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ManagementGoodsStallTest);
