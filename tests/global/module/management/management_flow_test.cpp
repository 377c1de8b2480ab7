// A shop manager on the reports page through the program's wiring and the real page, against the
// fake merchant server: the page opened from the title bar's reports entry once the right is
// granted, the business analysis with its cards, a new time kind queried, the payment methods
// paged, a spreadsheet exported, the way back; the four list tabs visited with the goods printed,
// an area chosen and the table and stall searches; and the page's pictures in both languages.
#include "dialog_stage_fixture.h"
#include "fake_file_dialog_service.h"
#include "merchant_replies.h"
#include "recording_permission_gate.h"

#include "intl/messages.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/management/management_analysis_logic.h"
#include "module/management/management_dishes_logic.h"
#include "module/management/management_notch_logic.h"
#include "module/management/management_region_logic.h"
#include "module/management/management_table_logic.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include "shared_process.h"

namespace reports_flow {

using Json = nlohmann::ordered_json;

// Builds `count` payment methods with distinct figures: row 0 is 现金 with 1000 fen and 1 order, row
// 1 is 支付方式1 with 2000 fen and 2 orders. The row count matters to the callers, since the analysis
// test finds the payment methods' list by its 8 items.
Json payNameRows(int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"payName", i == 0 ? "现金" : "支付方式" + std::to_string(i)},
                        {"businessIncome", std::to_string(1000 * (i + 1))}, {"orderCount", std::to_string(i + 1)}});
    return rows;
}

// One line of figures that serves as a table or as an area, since `name` goes into both
// `tableDesc` and `areaName`. The amounts are in fen but `averagePrice` is in whole yuan, by
// integer division: 300000 fen and 20 guests give "150", 88000 and 6 give "146". The `std::max`
// keeps a line without guests from dividing by zero.
Json figures(const std::string &name, int income, int guests)
{
    return {{"businessIncome", std::to_string(income)}, {"businessAmount", std::to_string(income + 500)},
            {"discountAmount", "500"}, {"refundAmount", "0"}, {"orderCount", std::to_string(guests / 2 + 1)},
            {"guestNum", std::to_string(guests)}, {"averagePrice", std::to_string(income / std::max(guests, 1) / 100)},
            {"storeTaxIncome", std::to_string(income / 20)}, {"tableDesc", name}, {"areaName", name}};
}

// The discount is fixed at 100 fen, so the business income is `income` - 100: 45600 sold leaves
// 45500. An `income` of 0 would give -100, so a test that needs exact amounts overwrites the
// fields afterwards. `sold` is text because a quantity may be fractional, such as "5.5".
Json goodsLine(const std::string &name, const char *sold, int income, bool addOn = false)
{
    Json line = {{"spuName", name}, {"saleNumNew", sold}, {"refundNumNew", "0"}, {"saleAmount", std::to_string(income)},
                 {"refundAmount", "0"}, {"totalDiscountAmount", "100"}, {"storeTaxIncome", std::to_string(income / 20)},
                 {"businessIncome", std::to_string(income - 100)}};
    // The key is left out altogether for an ordinary line, not sent as "0".
    if (addOn)
        line["isAttact"] = "1";
    return line;
}

// The discount is fixed at 200 fen, so "Grill 1" with 51600 sold has a business income of 51400,
// the total the stall search expects. `goods` becomes the stall's nested lines and may be an empty
// array.
Json stall(const std::string &name, const char *sold, int income, Json goods)
{
    return {{"stallName", name}, {"saleNumNew", sold}, {"refundNumNew", "0"}, {"saleAmount", std::to_string(income)},
            {"refundAmount", "0"}, {"discountAmount", "200"}, {"storeTaxIncome", std::to_string(income / 20)},
            {"businessIncome", std::to_string(income - 200)}, {"spuList", goods}};
}

// The replies of the four list tabs.
void serveListTabs(FakeMerchantServer &server)
{
    // The quantities 12 + 30 + 5.5 + 8 make the 55.5 that the goods tab's total is checked
    // against, so changing a line here changes that check too. The egg line is the only add-on and
    // stands third.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/spuStatistics"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({goodsLine("宫保鸡丁", "12", 45600),
                                                                           goodsLine("米饭", "30", 6000),
                                                                           goodsLine("蛋", "5.5", 1100, true),
                                                                           goodsLine("酸梅汤", "8", 6400)})}}));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/spuStatisticsPrint"), FakeReply::envelope("00", "ok"));
    // The order matters: the area menu is driven by position, and A2 has to stay the second area
    // for `menuItem_2` to pick it.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/listAreaForStatistics"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"areaId", "A1"}, {"areaName", "大厅"}},
                                                                           {{"areaId", "A2"}, {"areaName", "露台"}}})}}));
    // The names are chosen for the search "b0": B07 and SB01 hold it when case is ignored, B10
    // does not. The incomes add up to the 388000 of the reply's detail, 240000 + 60000 + 88000.
    Json tables = Json::array({figures("B07", 240000, 4), figures("SB01", 60000, 2), figures("B10", 88000, 6)});
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/tableStatistics"),
                    FakeReply::envelope("00", "ok", {{"detail", {{"businessIncome", "388000"}, {"businessAmount", "389500"},
                                                                 {"discountAmount", "1500"}, {"refundAmount", "0"},
                                                                 {"orderCount", "8"}, {"guestNum", "10"},
                                                                 {"tableStatisticsList", tables}}}}));
    // The two incomes add up to the detail's 388000, and 388000 fen over its 26 guests is the
    // 149.23 yuan sent as the overall average.
    Json areas = Json::array({figures("大厅", 300000, 20), figures("露台", 88000, 6)});
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/areaStatistics"),
                    FakeReply::envelope("00", "ok", {{"detail", {{"businessIncome", "388000"}, {"businessAmount", "389500"},
                                                                 {"discountAmount", "1500"}, {"refundAmount", "0"},
                                                                 {"orderCount", "14"}, {"guestNum", "26"}, {"averagePrice", "149.23"},
                                                                 {"areaStatisticsList", areas}}}}));
    // The names "Grill 1" and "grill" differ in case, which is what shows that the stall search
    // minds it. The list has a stall with two goods, one with a single one and one with none, so
    // it makes 3 stall rows and 3 goods rows.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/stallStatistics"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({stall("Grill 1", "17", 51600,
                                                                                 Json::array({goodsLine("宫保鸡丁", "12", 45600),
                                                                                              goodsLine("米饭", "5", 6000)})),
                                                                           stall("grill", "8", 6400,
                                                                                 Json::array({goodsLine("酸梅汤", "8", 6400)})),
                                                                           stall("面点", "3", 900, Json::array())})}}));
}

// The fixture of all the cases below. `SetUp` installs the fakes and a full set of replies before
// a page is loaded; a case may then replace single replies, calls `load` and
// `openFromTheTitleBar`, and moves on with `showTab`. The waits in those helpers are what make the
// checks after them dependable, so a new case should go through them.
struct ManagementFlowTest : DialogStageTest {
    // Installed by address as the process-wide gate, so it has to be taken out in `TearDown`
    // before this object dies. Its `asked` list keeps the order in which the rights were
    // requested.
    RecordingPermissionGate gate;
    // Shared with the process-wide file dialog service; the fixture keeps its own handle to script
    // the chosen path and to read the recorded calls.
    std::shared_ptr<FakeFileDialogService> files = std::make_shared<FakeFileDialogService>();

    void SetUp() override
    {
        DialogStageTest::SetUp();
        // Two checks rest on this moment: the shown range 2026/12/14~2026/12/14 and the time stamp
        // 20261214013005 in the proposed export name.
        clock.setNow(QDateTime(QDate(2026, 12, 14), QTime(1, 30, 5)));
        StaffPermissionHelper::setGate(&gate);
        FileDialogService::setService(files);
        // The flag sits in a singleton that outlives a case, so it is set each time. It decides
        // which time kinds the drop-down offers, and the analysis test picks the second one by its
        // position.
        ShopManager::instance().isNotBeiJinZoneTime = false;
        // The figures agree with one another: 1350000 - 48950 discount - 15000 refund = 1286050
        // fen, which the first summary card shows as 12860.5.
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/businessOverview"),
                        FakeReply::envelope("00", "ok", {{"detail", {{"businessIncome", "1286050"}, {"businessAmount", "1350000"},
                                                                     {"discountAmount", "48950"}, {"refundAmount", "15000"},
                                                                     {"orderCount", "186"}}}}));
        // The three parts add up to the overview's income: 856050 + 320000 + 110000 = 1286050.
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/businessComposition"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"compositionName", "堂食"}, {"businessIncome", "856050"}},
                                                                               {{"compositionName", "外卖"}, {"businessIncome", "320000"}},
                                                                               {{"compositionName", "自提"}, {"businessIncome", "110000"}}})}}));
        // Eight methods are enough to bring up the paging buttons, which the analysis test checks
        // and then uses.
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/payNameStatistics"),
                        FakeReply::envelope("00", "ok", {{"rows", payNameRows(8)}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/payTypeStatistics"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"payType", "1"}, {"paymentName", "cash"}, {"businessIncome", "50000"}},
                                                                               {{"payType", "3"}, {"paymentName", "wx"}, {"businessIncome", "120000"}}})}}));
        // This service answers in a shape of its own, with `success` and `data` and with plain
        // numbers for amounts, so the reply is spelled out instead of built with `envelope`.
        server.setReply(QStringLiteral("vip/memberMgt/v1/orderStatistic"),
                        FakeReply::json({{"retCode", "00"}, {"success", true},
                                         {"data", {{"rechargeSumTotal", 200000}, {"rechargeActualTotal", 180000},
                                                   {"rechargePresentTotal", 20000}, {"consumeSumTotal", 90000},
                                                   {"consumeActualTotal", 80000}, {"consumePresentTotal", 10000}}}}));
        // The business day runs over midnight, from 05:00:00 to 04:59:59 of the next date.
        // `openFromTheTitleBar` waits for this answer, so without it no case would get past
        // opening the page.
        server.setReply(QStringLiteral("shop/shopManage/v1/queryBusinessTimeRange"),
                        FakeReply::envelope("00", "ok", {{"detail", {{"startDateTime", "2026-12-14 05:00:00"},
                                                                     {"endDateTime", "2026-12-15 04:59:59"}}}}));
        // Comes as part of the defaults, so that a case which sets another reply for one of these
        // paths after `SetUp` gets its own.
        serveListTabs(server);
    }
    // The globals are cleared first, while the fixture's members still exist, and the base is torn
    // down last. This also drops the real dialog service that the save dialog test installs in
    // place of the fake.
    void TearDown() override
    {
        FileDialogService::setService(nullptr);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    // The title bar's reports entry, then the page where the route table finds it.
    void openFromTheTitleBar()
    {
        // The title bar's logic is used directly, without its view. Its tap only changes the
        // route; the page itself is then put on the stage by hand through `pageSource`, from the
        // address that the route table gives.
        CashierMainTitleBarLogic bar;
        bar.tap(QStringLiteral("reports"));
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/managementMain"); }));
        const QUrl url = Routers::viewUrl(QStringLiteral("ManagementMain"));
        ASSERT_FALSE(url.isEmpty());
        harness->rootObject()->setProperty("pageSource", url);
        ASSERT_TRUE(shown("managementAnalysis"));
        // The page sends several queries at once and their answers come in any order. All six are
        // waited for, so that no later check or picture meets a half-filled card. The logic is
        // looked up anew on each try because it may not exist at first.
        ASSERT_TRUE(harness->waitFor([] {
            ManagementAnalysisLogic *logic = ManagementAnalysisLogic::to();
            return logic && logic->orderStatisticEntity() && logic->businessTimeRange() && logic->payTypeStatisticsEntity()
                   && logic->businessCompositionEntity() && logic->payNameStatisticsEntity() && logic->businessOverviewEntity();
        }));
    }
    // The cards scrolled up to the payment methods, as a manager scrolls to the lower cards.
    void scrollToTheLastCards()
    {
        QQuickItem *cards = harness->find(QStringLiteral("analysisCards"));
        QQuickItem *payNames = harness->find(QStringLiteral("analysisPayNames"));
        ASSERT_NE(cards, nullptr);
        ASSERT_NE(payNames, nullptr);
        // The furthest the cards can scroll. It is negative when the content is shorter than the
        // view, and `std::clamp` needs its upper bound not to be below the lower one, hence the
        // `std::max` with 0. With 1500 of content, a view of 900 and the payment card at 800, the
        // cards stop at 600.
        const qreal end = cards->property("contentHeight").toReal() - cards->height();
        cards->setProperty("contentY", std::clamp<qreal>(payNames->y(), 0, std::max<qreal>(0, end)));
        ASSERT_TRUE(harness->settleScene());
    }
    // The tab at that place of the column, shown once its first figures are in.
    void showTab(int index, const char *view)
    {
        // The taps before it settled first (a button's press state, a closing menu).
        ASSERT_TRUE(harness->settleScene());
        // The taps go by position, with the analysis at 0 and the list tabs from 1 to 4. The
        // temporary byte array behind `constData` lives until the end of this statement, which
        // covers the call.
        tap(QStringLiteral("managementTab_%1").arg(index).toLatin1().constData());
        QQuickItem *page = harness->find(QStringLiteral("managementMain"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(harness->waitFor([&] { return page->property("currentTab").toInt() == index; })) << "tab " << index;
        ASSERT_TRUE(shown(view));
        // The view can be on screen before its figures have arrived, so the replies are waited for
        // after it. The wait also ends at once for a tab that asks nothing, as when the goods tab
        // is visited again.
        ASSERT_TRUE(harness->waitFor([] { return merchantRepliesPending() == 0; }));
        ASSERT_TRUE(harness->settleScene());
    }
    // Rows and columns count from 0. On the stalls tab the rows are those of the flattened list,
    // where a stall's goods take rows of their own.
    QString cell(int row, int column) const
    {
        return textOf(QStringLiteral("reportRow_%1_cell%2").arg(row).arg(column).toLatin1().constData());
    }
    int shownRows() const
    {
        // A missing list gives -1 rather than 0, so an absent table is never taken for an empty
        // one and a wait on the count simply goes on.
        QQuickItem *list = harness->find(QStringLiteral("reportTableList"));
        return list ? list->property("count").toInt() : -1;
    }
    // The list tabs in one language, each with its figures, and a stall search that finds nothing.
    void listTabPictures(const char *language, const char *country)
    {
        load(language, country);
        openFromTheTitleBar();
        // The order has to follow the tab column, since the index below only counts up from 1
        // along with it.
        const std::pair<const char *, const char *> tabs[] = {
            {"managementDishes", "management_goods"}, {"managementTable", "management_tables"},
            {"managementRegion", "management_areas"}, {"managementNotch", "management_stalls"}};
        int index = 1;
        for (const auto &[view, picture] : tabs) {
            showTab(index++, view);
            snapshotIn("module/management", picture, language, country);
        }
        // The loop ends on the stalls tab, so the search is typed there. Typing alone filters
        // nothing; the empty state appears after the query.
        typeKeys("notchSearchInput", QStringLiteral("Nothing"));
        tap("reportQuery");
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("reportNotFound"))->isVisible(); }));
        snapshotIn("module/management", "management_stalls_empty", language, country);
        noWarnings();
    }
    void noWarnings()
    {
        // Adds one non-fatal failure for each warning, so that a single run lists them all. It is
        // called at the end of a case to cover everything the case did.
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

TEST_F(ManagementFlowTest, FromTheTitleBarThroughTheAnalysisToAnExportAndBack)
{
    load();
    // Gives the stack a page below the reports, which Esc returns to at the end.
    AppNavigator::instance().push(QStringLiteral("/afterPaymentHome"));
    openFromTheTitleBar();
    // Compares the whole list, so a second request for the right or a request for another one on
    // the way in fails here.
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::reportQuery});
    ManagementAnalysisLogic *logic = ManagementAnalysisLogic::to();
    ASSERT_NE(logic, nullptr);
    // "3" is the kind a freshly opened page asks with; the choice below turns it into "2".
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/businessOverview")["queryTimeType"], "3");
    EXPECT_EQ(textOf("reportTimeRange"), QStringLiteral("2026/12/14~2026/12/14"));
    EXPECT_TRUE(harness->find(QStringLiteral("reportBusinessTimeRange"))->isVisible());
    // Only the end of the text is compared, which leaves room for a currency symbol in front:
    // 1286050 fen reads 12860.5, without a trailing zero.
    EXPECT_TRUE(textOf("summaryValue_0").endsWith(QStringLiteral("12860.5")));
    EXPECT_TRUE(harness->find(QStringLiteral("payNamePaging"))->isVisible());

    // The checkout time chosen in the drop-down, then queried: the window line goes, the
    // reports are asked again with the new kind.
    const int overviews = int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/businessOverview")).size());
    tap("reportTimeType");
    QObject *menu = harness->find(QStringLiteral("reportTimeType"))->property("menu").value<QObject *>();
    ASSERT_NE(menu, nullptr);
    // Waits for the menu to be fully unrolled, because its items are still moving until then and a
    // click could miss.
    ASSERT_TRUE(harness->waitFor([&] { return menu->property("unroll").toReal() >= 1.0; })) << "the time kinds did not open";
    // The second choice of a shop in the UTC+8 countries: the checkout time.
    ASSERT_TRUE(harness->click(harness->find(QStringLiteral("menuItem_1"))));
    // The choice alone changes the kind and hides the window line. The new query goes out with the
    // button below.
    ASSERT_TRUE(harness->waitFor([&] { return logic->queryTimeType() == QLatin1String("2"); }));
    EXPECT_FALSE(harness->find(QStringLiteral("reportBusinessTimeRange"))->isVisible());
    tap("reportQuery");
    ASSERT_TRUE(harness->waitFor([&] {
        // The count from before the choice is the baseline; reading the last body without this
        // wait could still find the request of the opening page.
        return int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/businessOverview")).size()) == overviews + 1;
    }));
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/businessOverview")["queryTimeType"], "2");

    // The next page of payment methods.
    scrollToTheLastCards();
    tap("payNameNext");
    // The index counts from 0 and changes with the tap itself, while the list still has to slide
    // there, which the next wait covers.
    EXPECT_EQ(logic->payNamePageIndex(), 1);
    ASSERT_TRUE(harness->waitFor([&] {
        QQuickItem *list = nullptr;
        // Several lists on the page carry this object name. The payment methods' one is told apart
        // by its 8 items, the number `payNameRows` was asked for in `SetUp`.
        for (QQuickItem *candidate : harness->findAll(QStringLiteral("reportColumns")))
            if (candidate->property("count").toInt() == 8)
                list = candidate;
        // A position past 0 shows that the list has left the first page, and `moving` being false
        // that the slide is over.
        return list && list->property("contentX").toReal() > 0 && !list->property("moving").toBool();
    }));

    // The export: the right asked, the proposed name, the file written.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("analysis.xls"));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/exportBusinessOverview"),
                    FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"));
    // The answer has to be in place before the tap, since the export asks the service for a path
    // as soon as it starts.
    files->answerPath(path);
    tap("reportExport");
    // Waits for both the file and the message, so the check does not depend on which of them comes
    // first.
    ASSERT_TRUE(harness->waitFor([&] { return QFile::exists(path) && toastTexts().contains(Messages::text("downloadComplete")); }));
    ASSERT_EQ(files->calls.size(), 1);
    // The name is the sheet's title followed by the fake clock's time as yyyyMMddhhmmss: 14
    // December 2026, 01:30:05 becomes 20261214013005.
    EXPECT_EQ(files->calls.first().proposedName, Messages::text("form_tradeAnalysis") + QStringLiteral("20261214013005.xls"));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::reportExport);

    // Esc leaves the page.
    QQuickItem *page = harness->find(QStringLiteral("managementMain"));
    ASSERT_NE(page, nullptr);
    // Keys go to the item with focus, and the taps before may have left it elsewhere, so the page
    // takes it back before Esc.
    page->forceActiveFocus();
    harness->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/afterPaymentHome"); }));
    noWarnings();
}

TEST_F(ManagementFlowTest, TheFourListTabsWithAPrintAnAreaAndTwoSearches)
{
    load();
    openFromTheTitleBar();

    // Goods: the lines with the add-on mark, the exact quantity total, the server's print.
    showTab(1, "managementDishes");
    EXPECT_EQ(shownRows(), 4);
    EXPECT_EQ(cell(2, 0), QStringLiteral("蛋(") + Messages::text("form_attach") + QStringLiteral(")"));
    // 12 + 30 + 5.5 + 8 = 55.5: the fraction of a weighed or split quantity must survive the sum.
    EXPECT_TRUE(textOf("reportTotalsText").contains(QStringLiteral("55.5")));
    tap("reportPrint");
    // The sheet is printed by the server, so the one request is all there is to see here.
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/spuStatisticsPrint")).size() == 1; }));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::reportPrint);
    EXPECT_TRUE(lastBody("shop/tessaryBusi/v1/spuStatisticsPrint").contains("deviceId"));

    // Tables: an area chosen in the drop-down queries at once; the search applies at the query.
    showTab(2, "managementTable");
    EXPECT_EQ(shownRows(), 3);
    ManagementTableLogic *tables = ManagementTableLogic::to();
    ASSERT_NE(tables, nullptr);
    // Taken before the menu is touched, so that the query set off by the choice is the only one
    // counted.
    const qsizetype tableQueries = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/tableStatistics")).size();
    tap("tableAreaMenu");
    QObject *areaMenu = harness->find(QStringLiteral("tableAreaMenu"))->property("menu").value<QObject *>();
    ASSERT_NE(areaMenu, nullptr);
    // Opened means its unrolling is over.
    ASSERT_TRUE(harness->waitFor([&] { return areaMenu->property("opened").toBool(); })) << "the areas did not open";
    // The areas start at position 1 of the menu, after an entry of its own, so position 2 is the
    // second area, A2.
    ASSERT_TRUE(harness->click(harness->find(QStringLiteral("menuItem_2"))));
    // The menu has to be gone before the keys and taps that follow, which are meant for the page
    // behind it.
    ASSERT_TRUE(harness->waitFor([&] { return !areaMenu->property("visible").toBool(); })) << "the areas did not close";
    ASSERT_TRUE(harness->waitFor([&] {
        return server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/tableStatistics")).size() == tableQueries + 1;
    }));
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/tableStatistics")["areaIdList"], Json::array({"A2"}));
    typeKeys("tableSearchInput", QStringLiteral("b0"));
    // The typed text reaches the logic at once, yet the rows stay as they are until the query
    // button is tapped.
    EXPECT_EQ(tables->queryCodeName(), QStringLiteral("b0"));
    tap("reportQuery");
    // The match ignores case and may stand anywhere in the name: "b0" keeps B07 and SB01 and drops
    // B10.
    ASSERT_TRUE(harness->waitFor([&] { return shownRows() == 2; }));
    EXPECT_EQ(cell(0, 0), QStringLiteral("B07"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("SB01"));
    // The average comes from the tables that the search kept, (240000 + 60000) / (4 + 2) = 50000
    // fen, not from the server's detail for the whole shop. With no average, -1 makes the
    // comparison fail.
    EXPECT_DOUBLE_EQ(tables->guestAverage().value_or(-1), 50000);

    // Areas: one line per area, the average as sent.
    showTab(3, "managementRegion");
    EXPECT_EQ(shownRows(), 2);
    EXPECT_EQ(cell(0, 0), QStringLiteral("大厅"));
    // The server sends the average already in yuan, "150" from 300000 fen over 20 guests. Read as
    // fen like its neighbours it would show 1.5.
    EXPECT_EQ(cell(0, 8), QStringLiteral("￥150"));

    // Stalls: "Grill" keeps "Grill 1" with its two goods, not "grill".
    showTab(4, "managementNotch");
    // Three stall rows and the three goods below them; 面点 has no goods and adds only its own row.
    EXPECT_EQ(shownRows(), 3 + 3);
    typeKeys("notchSearchInput", QStringLiteral("Grill"));
    tap("reportQuery");
    // Unlike the table search this one minds case: "Grill" keeps "Grill 1" and its two goods, 1 +
    // 2 = 3 rows, and leaves out "grill".
    ASSERT_TRUE(harness->waitFor([&] { return shownRows() == 3; }));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Grill 1"));
    // Only the stall's own line counts, 51600 - 200 = 51400. Its goods make up the same 45500 +
    // 5900, so adding them as well would double the total to 102800.
    EXPECT_EQ(ManagementNotchLogic::to()->incomeTotal(), 51400);

    // Back on the goods tab its figures are kept, without a new query.
    const qsizetype goodsQueries = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/spuStatistics")).size();
    showTab(1, "managementDishes");
    EXPECT_EQ(shownRows(), 4);
    // `showTab` has already waited until no reply is pending, so a repeated query would be in the
    // count by now.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/spuStatistics")).size(), goodsQueries);
    noWarnings();
}

// The totals add exactly the amounts the rows show; a total of money is all or nothing: a row of
// "899.5" fen (no whole fen) shows "--", and so does the total it would be part of.
TEST_F(ManagementFlowTest, TheTotalsAddTheAmountsOfTheRowsExactlyOrShowDashes)
{
    // Takes the line by value and returns the changed copy, replacing the amounts that `goodsLine`
    // derived from its income of 0.
    auto amounts = [](Json line, const char *sale, const char *income, const char *tax) {
        line["saleAmount"] = sale;
        line["businessIncome"] = income;
        line["storeTaxIncome"] = tax;
        return line;
    };
    // These replies take the place of the fixture's and must be set before the page opens. Sales
    // come to 1250 + 3050 = 4300 fen, income to 1200 + 3050 = 4250 and tax to 1 + 0 = 1.
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/spuStatistics"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({amounts(goodsLine("宫保鸡丁", "1", 0), "1250", "1200", "1"),
                                                                           amounts(goodsLine("米饭", "2", 0), "3050", "3050", "0")})}}));
    Json first = figures("B07", 0, 4);
    first["businessIncome"] = "240000";
    Json second = figures("SB01", 0, 2);
    // The odd fen makes a lost or rounded one visible: 240000 + 60001 = 300001, which has to read
    // ￥3000.01.
    second["businessIncome"] = "60001";
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/tableStatistics"),
                    FakeReply::envelope("00", "ok", {{"detail", {{"businessIncome", "300001"}, {"guestNum", "6"},
                                                                 {"tableStatisticsList", Json::array({first, second})}}}}));
    Json grill = stall("Grill 1", "1", 0, Json::array());
    grill["businessIncome"] = "51600";
    Json noodles = stall("面点", "1", 0, Json::array());
    // Half a fen is not a valid amount, so this one row has to turn the whole total into dashes.
    noodles["businessIncome"] = "899.5";
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/stallStatistics"),
                    FakeReply::envelope("00", "ok", {{"rows", Json::array({grill, noodles})}}));
    load();
    openFromTheTitleBar();
    // The value is looked for together with the markup around it, so "43" matches only a figure
    // that is exactly 43 and not a part of 143 or 43.5.
    const auto totalShown = [&](const char *value) {
        return textOf("reportTotalsText").contains(QStringLiteral(">%1</font>").arg(QString::fromUtf8(value)));
    };

    showTab(1, "managementDishes");
    // 4300, 4250 and 1 fen read 43, 42.5 and 0.01. The goods tab shows them without a currency
    // symbol, unlike the table tab below.
    EXPECT_TRUE(totalShown("43")) << textOf("reportTotalsText").toStdString();
    EXPECT_TRUE(totalShown("42.5")) << textOf("reportTotalsText").toStdString();
    EXPECT_TRUE(totalShown("0.01")) << textOf("reportTotalsText").toStdString();
    EXPECT_EQ(ManagementDishesLogic::to()->saleAmountTotal(), 4300);

    // A search sums the tables it keeps.
    showTab(2, "managementTable");
    typeKeys("tableSearchInput", QStringLiteral("b0"));
    tap("reportQuery");
    ASSERT_TRUE(harness->waitFor([&] { return shownRows() == 2; }));
    EXPECT_TRUE(totalShown("￥3000.01")) << textOf("reportTotalsText").toStdString();
    // Both names hold "b0", so both tables count: 300001 fen over 4 + 2 guests is about 50000.17,
    // and the fraction is kept.
    EXPECT_DOUBLE_EQ(ManagementTableLogic::to()->guestAverage().value_or(-1), 300001.0 / 6);

    showTab(4, "managementNotch");
    EXPECT_TRUE(totalShown("--")) << textOf("reportTotalsText").toStdString();
    // Rounding 899.5 up to 900 would give 51600 + 900 = 52500 fen, shown as 525. Neither that nor
    // a similar approximation may appear.
    EXPECT_FALSE(textOf("reportTotalsText").contains(QStringLiteral("525"))) << textOf("reportTotalsText").toStdString();
    EXPECT_EQ(ManagementNotchLogic::to()->incomeTotal(), std::nullopt);
    const QVariantList stalls = ManagementNotchLogic::to()->blocks();
    // The stall with the unusable amount still has its row; only the cell of that amount, the last
    // one, turns into dashes.
    ASSERT_EQ(stalls.size(), 2);
    EXPECT_EQ(stalls.at(1).toMap().value(QStringLiteral("cells")).toStringList().last(), QStringLiteral("--"));
    noWarnings();
}

// The table and area tabs read alike: their columns beside the first carry the same names, and
// their totals show money with its symbol.
TEST_F(ManagementFlowTest, TheTableAndAreaTabsNameTheirColumnsAndShowTheirMoneyAlike)
{
    load("en", "US");
    openFromTheTitleBar();
    // The header's titles sit in a child that has a `texts` property, which is how it is found.
    // The first title is dropped because it names the table or the area and so differs between the
    // tabs. A missing header gives an empty list.
    const auto headings = [&] {
        QStringList out;
        QQuickItem *header = harness->find(QStringLiteral("reportTableHeader"));
        if (header)
            for (QQuickItem *child : header->childItems())
                if (child->property("texts").isValid())
                    out = child->property("texts").toStringList();
        return out.mid(1);
    };
    const std::pair<int, const char *> tabs[] = {{2, "managementTable"}, {3, "managementRegion"}};
    QList<QStringList> named;
    for (const auto &[index, view] : tabs) {
        SCOPED_TRACE(view);
        showTab(index, view);
        named << headings();
        const QString totals = textOf("reportTotalsText");
        // The label has to be followed directly by the coloured figure, which ties each amount to
        // its own name.
        for (const char *label : {"form_incomeTotal", "form_tradeTotal", "form_discountTotal", "form_refundTotal"})
            EXPECT_TRUE(totals.contains(Messages::text(label) + QStringLiteral(": <font color=\"")))
                << label << " " << totals.toStdString();
        // Five figures carry the symbol: the four named above and one more. Counting it right
        // after the font tag leaves out plain numbers such as orders and guests.
        EXPECT_EQ(totals.count(QStringLiteral("\">￥")), 5) << totals.toStdString();
    }
    ASSERT_EQ(named.size(), 2);
    // Two empty lists would be equal too, so the comparison below proves something only if
    // headings were found.
    EXPECT_FALSE(named[0].isEmpty());
    EXPECT_EQ(named[0], named[1]);
    noWarnings();
}

// Each language is a case of its own and so starts from a fresh fixture, with the page loaded in
// that language.
TEST_F(ManagementFlowTest, TheListTabsInChinese) { listTabPictures("zh", "CN"); }

TEST_F(ManagementFlowTest, TheListTabsInEnglish) { listTabPictures("en", "US"); }

TEST_F(ManagementFlowTest, TheAnalysisInChinese)
{
    load("zh", "CN");
    openFromTheTitleBar();
    snapshotIn("module/management", "management_analysis", "zh", "CN");
    // Comes after the first picture, which shows the page unscrolled; the two pictures together
    // cover the upper and the lower cards.
    scrollToTheLastCards();
    snapshotIn("module/management", "management_analysis_cards", "zh", "CN");
    noWarnings();
}

TEST_F(ManagementFlowTest, TheAnalysisInEnglish)
{
    load("en", "US");
    openFromTheTitleBar();
    snapshotIn("module/management", "management_analysis", "en", "US");
    scrollToTheLastCards();
    snapshotIn("module/management", "management_analysis_cards", "en", "US");
    noWarnings();
}

// The export as the cashier meets Qt's save dialog: labels and buttons in the interface's language
// with a save button, a name typed in a folder that does not exist yet (the folder is made and the
// sheet saved), and a reply that brings no sheet, which says the export failed even when the
// server's message reads "success".
TEST_F(ManagementFlowTest, TheSaveDialogSpeaksTheInterfacesLanguageAndAMissingFolderIsMade)
{
    // The dialog opens in a folder that does not exist (a fresh user's documents folder).
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDir dir(home.filePath(QStringLiteral("Documents")));
    // The whole case rests on the folder being absent: the temporary home exists, its Documents
    // folder does not.
    ASSERT_FALSE(dir.exists());
    // Replaces the fake from `SetUp` with the real dialog, opened in the absent folder. It has to
    // happen before the export is tapped.
    FileDialogService::setService(std::make_shared<QuickFileDialogService>(dir.path()));
    load();
    AppNavigator::instance().push(QStringLiteral("/afterPaymentHome"));
    openFromTheTitleBar();
    // Collects the texts around the file name field, starting from the field's parent. A hidden
    // item is skipped with everything below it, and the field itself is left out because its text
    // is the proposed name, not a label. Without an open dialog the list is empty.
    const auto visibleTexts = [&] {
        QStringList texts;
        QQuickItem *name = harness->find(QStringLiteral("fileNameTextField"));
        QQuickItem *footer = name ? name->parentItem() : nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item != name && !item->property("text").toString().isEmpty())
                texts << item->property("text").toString();
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (footer)
            walk(footer);
        return texts;
    };
    // Looks for a button by type as well as by its translated text, because the label inside a
    // button carries the same text but cannot stand for it. Gives null while the dialog is not
    // there, which the wait below relies on.
    const auto saveButton = [&]() -> QQuickItem * {
        QQuickItem *name = harness->find(QStringLiteral("fileNameTextField"));
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == Messages::text("save"))
                found = item;
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (name)
            walk(name->parentItem());
        return found;
    };
    // Each case pairs what the server sends with the message the cashier must see and whether a
    // file may be left in the folder.
    const struct {
        const char *typed;
        FakeReply reply;
        QString toast;
        bool kept;
    } cases[] = {
        {"analysis.xls", FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"),
         Messages::text("downloadComplete"), true},
        // A reply that calls itself a success but brings no sheet says why the export failed.
        {"refused.xls", FakeReply::envelope("00", "success"),
         Messages::text(QStringLiteral("export_failed_reason"), {Messages::text("export_reason_no_sheet")}), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Both cases run on the same page, so the messages of the first are cleared before the
        // second is judged.
        toasts.toasts.clear();
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/exportBusinessOverview"), c.reply);
        const qsizetype sent = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/exportBusinessOverview")).size();
        tap("reportExport");
        ASSERT_TRUE(harness->waitFor([&] {
            QQuickItem *name = harness->find(QStringLiteral("fileNameTextField"));
            // The field may remain from the dialog's last use, so being found is not enough: it
            // must be visible and have its save button.
            return name && name->isVisible() && saveButton();
        }));
        ASSERT_TRUE(harness->settleScene());
        const QStringList texts = visibleTexts();
        for (const char *key : {"file_dialog_file_name", "file_dialog_filter", "save", "cancel"})
            EXPECT_TRUE(texts.contains(Messages::text(key))) << key << ": " << texts.join('|').toStdString();
        // The list is searched for whole entries, so only a text that is exactly "Open", "File
        // name" or "Filter" fails, not a longer one containing it.
        for (const char *english : {"Open", "File name", "Filter"})
            EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
        // The cashier replaces the proposed name with one of their own, as typed.
        QQuickItem *name = harness->find(QStringLiteral("fileNameTextField"));
        name->forceActiveFocus();
        // Select all and delete, otherwise the typed letters would be added to the proposed name.
        QTest::keyClick(harness->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(harness->window(), Qt::Key_Backspace);
        ASSERT_TRUE(harness->typeText(name, QString::fromLatin1(c.typed)));
        ASSERT_EQ(name->property("text").toString(), QString::fromLatin1(c.typed));
        ASSERT_TRUE(harness->click(saveButton()));
        // The typed name has no folder, so the file is expected in the folder the dialog was
        // opened in.
        const QString path = dir.filePath(QString::fromLatin1(c.typed));
        ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(c.toast); })) << toastTexts().join('|').toStdString();
        EXPECT_EQ(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/exportBusinessOverview")).size(), sent + 1);
        // For the accepted sheet this also shows that the missing folder was made. For the refused
        // one it shows that no empty or partial file is left behind.
        EXPECT_EQ(QFile::exists(path), c.kept);
        if (c.kept) {
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), QByteArray("XLS"));
        }
        // The server's own message must not be shown as a toast by itself, since the export it
        // belongs to has failed.
        EXPECT_FALSE(toastTexts().contains(QStringLiteral("success")));
    }
    noWarnings();
}

} // namespace reports_flow

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ManagementFlowTest);
