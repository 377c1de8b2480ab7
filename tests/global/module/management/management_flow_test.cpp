// A shop manager on the reports page through the program's wiring and the real page, against the
// fake merchant server: the page opened from the title bar's reports entry once the right is
// granted, the business analysis with its cards, a new time kind queried, the payment methods
// paged, a spreadsheet exported, the way back, and the page's pictures in both languages.
#include "dialog_stage_fixture.h"
#include "fake_file_dialog_service.h"
#include "recording_permission_gate.h"

#include "intl/messages.h"
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/management/management_analysis_logic.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/navigation/routers.h"

#include <QQuickItem>
#include <QTemporaryDir>

namespace reports_flow {

using Json = nlohmann::ordered_json;

Json payNameRows(int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"payName", i == 0 ? "现金" : "支付方式" + std::to_string(i)},
                        {"businessIncome", std::to_string(1000 * (i + 1))}, {"orderCount", std::to_string(i + 1)}});
    return rows;
}

struct ManagementFlowTest : DialogStageTest {
    RecordingPermissionGate gate;
    std::shared_ptr<FakeFileDialogService> files = std::make_shared<FakeFileDialogService>();

    void SetUp() override
    {
        DialogStageTest::SetUp();
        clock.setNow(QDateTime(QDate(2026, 12, 14), QTime(1, 30, 5)));
        StaffPermissionHelper::setGate(&gate);
        FileDialogService::setService(files);
        ShopManager::instance().isNotBeiJinZoneTime = false;
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/businessOverview"),
                        FakeReply::envelope("00", "ok", {{"detail", {{"businessIncome", "1286050"}, {"businessAmount", "1350000"},
                                                                     {"discountAmount", "48950"}, {"refundAmount", "15000"},
                                                                     {"orderCount", "186"}}}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/businessComposition"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"compositionName", "堂食"}, {"businessIncome", "856050"}},
                                                                               {{"compositionName", "外卖"}, {"businessIncome", "320000"}},
                                                                               {{"compositionName", "自提"}, {"businessIncome", "110000"}}})}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/payNameStatistics"),
                        FakeReply::envelope("00", "ok", {{"rows", payNameRows(8)}}));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/payTypeStatistics"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array({{{"payType", "1"}, {"paymentName", "cash"}, {"businessIncome", "50000"}},
                                                                               {{"payType", "3"}, {"paymentName", "wx"}, {"businessIncome", "120000"}}})}}));
        server.setReply(QStringLiteral("vip/memberMgt/v1/orderStatistic"),
                        FakeReply::json({{"retCode", "00"}, {"success", true},
                                         {"data", {{"rechargeSumTotal", 200000}, {"rechargeActualTotal", 180000},
                                                   {"rechargePresentTotal", 20000}, {"consumeSumTotal", 90000},
                                                   {"consumeActualTotal", 80000}, {"consumePresentTotal", 10000}}}}));
        server.setReply(QStringLiteral("shop/shopManage/v1/queryBusinessTimeRange"),
                        FakeReply::envelope("00", "ok", {{"detail", {{"startDateTime", "2026-12-14 05:00:00"},
                                                                     {"endDateTime", "2026-12-15 04:59:59"}}}}));
    }
    void TearDown() override
    {
        FileDialogService::setService(nullptr);
        StaffPermissionHelper::setGate(nullptr);
        DialogStageTest::TearDown();
    }
    // The title bar's reports entry, then the page where the route table finds it.
    void openFromTheTitleBar()
    {
        CashierMainTitleBarLogic bar;
        bar.tap(QStringLiteral("reports"));
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/managementMain"); }));
        const QUrl url = Routers::viewUrl(QStringLiteral("ManagementMain"));
        ASSERT_FALSE(url.isEmpty());
        harness->rootObject()->setProperty("pageSource", url);
        ASSERT_TRUE(shown("managementAnalysis"));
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
        const qreal end = cards->property("contentHeight").toReal() - cards->height();
        cards->setProperty("contentY", std::clamp<qreal>(payNames->y(), 0, std::max<qreal>(0, end)));
        ASSERT_TRUE(harness->settleScene());
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

TEST_F(ManagementFlowTest, FromTheTitleBarThroughTheAnalysisToAnExportAndBack)
{
    load();
    AppNavigator::instance().push(QStringLiteral("/afterPaymentHome"));
    openFromTheTitleBar();
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::reportQuery});
    ManagementAnalysisLogic *logic = ManagementAnalysisLogic::to();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/businessOverview")["queryTimeType"], "3");
    EXPECT_EQ(textOf("reportTimeRange"), QStringLiteral("2026/12/14~2026/12/14"));
    EXPECT_TRUE(harness->find(QStringLiteral("reportBusinessTimeRange"))->isVisible());
    EXPECT_TRUE(textOf("summaryValue_0").endsWith(QStringLiteral("12860.5")));
    EXPECT_TRUE(harness->find(QStringLiteral("payNamePaging"))->isVisible());

    // The checkout time chosen in the drop-down, then queried: the window line goes, the
    // reports are asked again with the new kind.
    const int overviews = int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/businessOverview")).size());
    tap("reportTimeType");
    QObject *menu = harness->find(QStringLiteral("reportTimeType"))->property("menu").value<QObject *>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return menu->property("unroll").toReal() >= 1.0; })) << "the time kinds did not open";
    // The second choice of a shop in the UTC+8 countries: the checkout time.
    ASSERT_TRUE(harness->click(harness->find(QStringLiteral("menuItem_1"))));
    ASSERT_TRUE(harness->waitFor([&] { return logic->queryTimeType() == QLatin1String("2"); }));
    EXPECT_FALSE(harness->find(QStringLiteral("reportBusinessTimeRange"))->isVisible());
    tap("reportQuery");
    ASSERT_TRUE(harness->waitFor([&] {
        return int(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/businessOverview")).size()) == overviews + 1;
    }));
    EXPECT_EQ(lastBody("shop/tessaryBusi/v1/businessOverview")["queryTimeType"], "2");

    // The next page of payment methods.
    scrollToTheLastCards();
    tap("payNameNext");
    EXPECT_EQ(logic->payNamePageIndex(), 1);
    ASSERT_TRUE(harness->waitFor([&] {
        QQuickItem *list = nullptr;
        for (QQuickItem *candidate : harness->findAll(QStringLiteral("reportColumns")))
            if (candidate->property("count").toInt() == 8)
                list = candidate;
        return list && list->property("contentX").toReal() > 0 && !list->property("moving").toBool();
    }));

    // The export: the right asked, the proposed name, the file written.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("analysis.xls"));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/exportBusinessOverview"),
                    FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"));
    files->answerPath(path);
    tap("reportExport");
    ASSERT_TRUE(harness->waitFor([&] { return QFile::exists(path) && toastTexts().contains(Messages::text("downloadComplete")); }));
    ASSERT_EQ(files->calls.size(), 1);
    EXPECT_EQ(files->calls.first().proposedName, Messages::text("form_tradeAnalysis") + QStringLiteral("20261214013005.xls"));
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::reportExport);

    // Esc leaves the page.
    QQuickItem *page = harness->find(QStringLiteral("managementMain"));
    ASSERT_NE(page, nullptr);
    page->forceActiveFocus();
    harness->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/afterPaymentHome"); }));
    noWarnings();
}

TEST_F(ManagementFlowTest, TheAnalysisInChinese)
{
    load("zh", "CN");
    openFromTheTitleBar();
    snapshotIn("module/management", "management_analysis", "zh", "CN");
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

} // namespace reports_flow
