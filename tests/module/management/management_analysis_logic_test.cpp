// The business analysis tab's controller against the fake merchant server and the fake clock: the
// requests of a query and what each reply shows, the range check and the time labels, the payment
// methods' paging, stale replies, the spreadsheet export and the print.
#include "fake_file_dialog_service.h"
#include "merchant_replies.h"
#include "net/net_test_fixture.h"
#include "recording_permission_gate.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "module/management/management_analysis_logic.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/file_dialog_service.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;
const QString kOverview = QStringLiteral("shop/tessaryBusi/v1/businessOverview");
const QString kComposition = QStringLiteral("shop/tessaryBusi/v1/businessComposition");
const QString kPayNames = QStringLiteral("shop/tessaryBusi/v1/payNameStatistics");
const QString kPayTypes = QStringLiteral("shop/tessaryBusi/v1/payTypeStatistics");
const QString kMembers = QStringLiteral("vip/memberMgt/v1/orderStatistic");
const QString kWindow = QStringLiteral("shop/shopManage/v1/queryBusinessTimeRange");
const QString kPrint = QStringLiteral("shop/tessaryBusi/v1/statisticsPrint");
const QString kExport = QStringLiteral("shop/tessaryBusi/v1/exportBusinessOverview");

Json rows(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"payName", "pay" + std::to_string(i)}, {"businessIncome", "100"}, {"orderCount", "1"}});
    return list;
}

struct ManagementAnalysisTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    RecordingPermissionGate gate;
    std::shared_ptr<FakeFileDialogService> files = std::make_shared<FakeFileDialogService>();
    std::unique_ptr<ManagementAnalysisLogic> logic;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        clock.setNow(QDateTime(QDate(2026, 12, 14), QTime(1, 30, 5)));
        RepositoryHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.shopId = QStringLiteral("S1");
            login.merchId = QStringLiteral("M1");
            return login;
        };
        ShopManager::instance().isNotBeiJinZoneTime = false;
        StaffPermissionHelper::setGate(&gate);
        FileDialogService::setService(files);
        CurrencySymbol::instance().setCodeEntity(std::nullopt);
        server.setReply(kOverview, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                       {{"detail", {{"businessIncome", "123450"}, {"businessAmount", "150000"},
                                                                    {"discountAmount", "20050"}, {"refundAmount", "6500"},
                                                                    {"orderCount", "42"}}}}));
        server.setReply(kComposition,
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            {{"rows", Json::array({{{"compositionName", "堂食"}, {"businessIncome", "1000"}},
                                                                   {{"compositionName", "外卖"}},
                                                                   {{"compositionName", "x"}, {"businessIncome", "abc"}}})}}));
        server.setReply(kPayNames, FakeReply::envelope(QStringLiteral("00"), QString(), {{"rows", rows(8)}}));
        server.setReply(kPayTypes,
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            {{"rows", Json::array({{{"payType", "3"}, {"paymentName", "WX"}, {"businessIncome", "500"}},
                                                                   {{"payType", "2"}, {"paymentName", "储值卡"}, {"businessIncome", "700"}},
                                                                   {{"paymentName", "其他"}}})}}));
        server.setReply(kMembers, FakeReply::json({{"retCode", "00"}, {"success", true},
                                                   {"data", {{"rechargeSumTotal", 10000}, {"consumeSumTotal", 2550}}}}));
        server.setReply(kWindow, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                     {{"detail", {{"startDateTime", "2026-12-14 05:00:00"},
                                                                  {"endDateTime", "2026-12-15 04:59:59"}}}}));
        server.setReply(kPrint, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    }
    void TearDown() override
    {
        logic.reset();
        FileDialogService::setService(nullptr);
        StaffPermissionHelper::setGate(nullptr);
        RepositoryHooks::instance().loginResponse = {};
        ShopManager::instance().isNotBeiJinZoneTime = false;
        PipelineTest::TearDown();
    }
    ManagementAnalysisLogic &make()
    {
        logic = std::make_unique<ManagementAnalysisLogic>();
        return *logic;
    }
    Json lastBody(const QString &path) const
    {
        const QList<CapturedRequest> sent = server.requestsTo(path);
        return sent.isEmpty() ? Json() : Json::parse(sent.last().body.toStdString());
    }
    static QString text(const QVariantList &list, int index, const char *key)
    {
        return list.value(index).toMap().value(QString::fromLatin1(key)).toString();
    }
    QString totalsText() const
    {
        QStringList parts;
        for (const QVariant &pair : logic->totals())
            parts << pair.toMap().value(QStringLiteral("label")).toString() + pair.toMap().value(QStringLiteral("value")).toString();
        return parts.join(QLatin1Char('|'));
    }
};

// The first showing asks the five reports and the business-day window for today's dates, with the
// business date for a shop in the UTC+8 countries; each reply fills its card.
TEST_F(ManagementAnalysisTest, AQueryAsksTheFiveReportsAndEachReplyFillsItsCard)
{
    make().start();
    ASSERT_TRUE(waitForEvents([&] { return server.requestsTo(kWindow).size() == 1 && logic->orderStatisticEntity(); }));
    for (const QString &path : {kOverview, kComposition, kPayNames, kPayTypes}) {
        ASSERT_EQ(server.requestsTo(path).size(), 1) << path.toStdString();
        const Json body = lastBody(path);
        EXPECT_EQ(body["startTime"], "2026-12-14") << path.toStdString();
        EXPECT_EQ(body["endTime"], "2026-12-14") << path.toStdString();
        EXPECT_EQ(body["queryTimeType"], "3") << path.toStdString();
    }
    EXPECT_EQ(lastBody(kPayNames)["orderType"], "1");
    EXPECT_EQ(lastBody(kPayTypes)["orderType"], "2");
    EXPECT_EQ(lastBody(kMembers)["start"], "2026-12-14");
    EXPECT_EQ(lastBody(kMembers)["orgNo"], "1001");
    EXPECT_EQ(lastBody(kWindow)["businessStartDate"], "2026-12-14");
    // A second start (the tab shown again) keeps the figures without asking again.
    logic->start();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestsTo(kOverview).size(), 1);

    EXPECT_EQ(logic->getSelectTime(), QStringLiteral("2026/12/14~2026/12/14"));
    EXPECT_EQ(logic->getSelectTimeTitle(), Messages::text("businessDate"));
    EXPECT_TRUE(logic->showsBusinessTimeRange());
    EXPECT_EQ(logic->businessTimeRangeText(),
              Messages::text("label_value").arg(Messages::text("query_time_range"), QStringLiteral("2026-12-14 05:00:00 - 2026-12-15 04:59:59")));
    EXPECT_EQ(totalsText(), Messages::text("form_tradeIncome") + QStringLiteral(": ￥1234.5|") + Messages::text("form_turnover")
                                + QStringLiteral(": ￥1500|") + Messages::text("form_discountAmount") + QStringLiteral(": ￥200.5|")
                                + Messages::text("form_refundVolume") + QStringLiteral(": ￥65|") + Messages::text("form_orderNum")
                                + QStringLiteral(": 42"));
    const QVariantList tiles = logic->summaryTiles();
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(text(tiles, 0, "title"), Messages::text("form_tradeIncome"));
    EXPECT_EQ(text(tiles, 1, "value"), QStringLiteral("42"));
    EXPECT_EQ(text(tiles, 4, "value"), QStringLiteral("￥65"));

    // Composition: a missing amount shows 0, one that is no number "--"; every column of three
    // draws its divider.
    const QVariantList composition = logic->compositionColumns();
    ASSERT_EQ(composition.size(), 3);
    EXPECT_EQ(text(composition, 0, "value"), QStringLiteral("￥10"));
    EXPECT_EQ(text(composition, 1, "value"), QStringLiteral("￥0"));
    EXPECT_EQ(text(composition, 2, "value"), QStringLiteral("--")) << "no money figure stands alone";
    for (const QVariant &c : composition)
        EXPECT_TRUE(c.toMap().value(QStringLiteral("divider")).toBool());
    // Recharge ways: "3" shows the cashier's name for WeChat, "2" and a row without type keep
    // the server's name.
    const QVariantList recharge = logic->rechargeColumns();
    ASSERT_EQ(recharge.size(), 3);
    EXPECT_EQ(text(recharge, 0, "name"), Messages::text("form_weChat"));
    EXPECT_EQ(text(recharge, 1, "name"), QStringLiteral("储值卡"));
    EXPECT_EQ(text(recharge, 2, "name"), QStringLiteral("其他"));
    EXPECT_EQ(text(recharge, 0, "value"), QStringLiteral("5"));
    EXPECT_EQ(text(recharge, 2, "value"), QStringLiteral("0"));
    // Members: the fields sent, "--" for the missing ones; the last column has no divider.
    const QVariantList members = logic->memberColumns();
    ASSERT_EQ(members.size(), 6);
    EXPECT_EQ(text(members, 0, "value"), QStringLiteral("￥100"));
    EXPECT_EQ(text(members, 1, "value"), QStringLiteral("--"));
    EXPECT_EQ(text(members, 3, "value"), QStringLiteral("￥25.5"));
    EXPECT_FALSE(members.last().toMap().value(QStringLiteral("divider")).toBool());
    EXPECT_EQ(logic->payNamePageMax(), 2);
}

// Failed reports fall back to their empty forms: "0" amounts and orders, header columns alone,
// "--" for every member figure; the failure is the request layer's toast.
TEST_F(ManagementAnalysisTest, FailedReportsFallBackToTheirEmptyForms)
{
    for (const QString &path : {kOverview, kComposition, kPayNames, kPayTypes, kMembers})
        server.setReply(path, FakeReply::withStatus(500));
    make().start();
    ASSERT_TRUE(waitForEvents([&] { return server.requestsTo(kMembers).size() == 1 && merchantRepliesPending() == 0; }));
    ASSERT_TRUE(waitForEvents([&] { return merchantRepliesPending() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(text(logic->summaryTiles(), 0, "value"), QStringLiteral("￥0"));
    EXPECT_EQ(text(logic->summaryTiles(), 1, "value"), QStringLiteral("0"));
    EXPECT_TRUE(logic->compositionColumns().isEmpty());
    EXPECT_TRUE(logic->payNameColumns().isEmpty());
    EXPECT_TRUE(logic->rechargeColumns().isEmpty());
    for (const QVariant &c : logic->memberColumns())
        EXPECT_EQ(c.toMap().value(QStringLiteral("value")).toString(), QStringLiteral("--"));
    EXPECT_EQ(logic->payNamePageMax(), 0);
}

// The range check: start equal to end is a range, an end a second before the start is refused
// with its toast and sends nothing.
TEST_F(ManagementAnalysisTest, AnEndBeforeTheStartSendsNothing)
{
    make().start();
    ASSERT_TRUE(waitForEvents([&] { return server.requestsTo(kOverview).size() == 1; }));
    QCoro::waitFor(logic->updateEndTime(QStringLiteral("2026-12-14 00:00:00")));
    EXPECT_EQ(server.requestsTo(kOverview).size(), 2);
    EXPECT_TRUE(toasts.messages().isEmpty());
    QCoro::waitFor(logic->updateEndTime(QStringLiteral("2026-12-13 23:59:59")));
    EXPECT_EQ(server.requestsTo(kOverview).size(), 2);
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("form_endTimeNotLessThanStartTime")});
}

// The time kinds: three choices for a shop in the UTC+8 countries, two elsewhere, with the date
// labels on the analysis tab and the time labels on the list tabs; a change relabels without a
// query.
TEST_F(ManagementAnalysisTest, TheTimeChoicesFollowTheShopAndTheTab)
{
    struct Row {
        TimeType type;
        bool overseas;
        QStringList labels;
        QList<int> codes;
    };
    const QList<Row> table{
        {TimeType::businessAnalysis, false,
         {Messages::text("businessDate"), Messages::text("checkout_date"), Messages::text("order_date")}, {3, 2, 1}},
        {TimeType::businessAnalysis, true, {Messages::text("order_date"), Messages::text("checkout_date")}, {1, 2}},
        {TimeType::other, false, {Messages::text("businessDate"), Messages::text("checkout_time"), Messages::text("orderTime")}, {3, 2, 1}},
        {TimeType::other, true, {Messages::text("orderTime"), Messages::text("checkout_time")}, {1, 2}},
    };
    for (const Row &row : table) {
        QStringList labels;
        QList<int> codes;
        for (const QVariant &c : ManagementTabLogic::timeTypeChoicesFor(row.type, row.overseas)) {
            labels << c.toMap().value(QStringLiteral("label")).toString();
            codes << c.toMap().value(QStringLiteral("code")).toInt();
        }
        EXPECT_EQ(labels, row.labels) << int(row.type) << row.overseas;
        EXPECT_EQ(codes, row.codes) << int(row.type) << row.overseas;
    }

    ShopManager::instance().isNotBeiJinZoneTime = true;
    make().start();
    ASSERT_TRUE(waitForEvents([&] { return server.requestsTo(kOverview).size() == 1; }));
    EXPECT_EQ(lastBody(kOverview)["queryTimeType"], "1");
    EXPECT_EQ(logic->getSelectTimeTitle(), Messages::text("order_date"));
    EXPECT_FALSE(logic->showsBusinessTimeRange());
    logic->changeQueryTimeType(2);
    EXPECT_EQ(logic->queryTimeType(), QStringLiteral("2"));
    EXPECT_EQ(logic->getSelectTimeTitle(), Messages::text("checkout_date"));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestsTo(kOverview).size(), 1);
    // The analysis tab always sends dates and shows them.
    EXPECT_EQ(logic->requestStartTime(), QStringLiteral("2026-12-14"));
    EXPECT_EQ(logic->pickerDateType(), DateType::yymmdd);
}

// Paging the payment methods: eight rows give two pages; the last one scrolls to the end less the
// paging column; a later shorter reply leaves the index past its last page, where only "previous"
// moves.
TEST_F(ManagementAnalysisTest, ThePaymentMethodPagesScrollByFourColumns)
{
    make();
    PayNameStatisticsEntity reply;
    reply.rows = QList<PayNameStatisticsEntity::Rows>(8);
    logic->setPayNameStatistics(reply);
    EXPECT_EQ(logic->payNamePageMax(), 2);
    EXPECT_EQ(logic->previousPayNamePage(), -1);
    EXPECT_EQ(logic->nextPayNamePage(), 135 * 4);
    EXPECT_EQ(logic->nextPayNamePage(), 135 * 4 - 60);
    EXPECT_EQ(logic->nextPayNamePage(), -1);
    EXPECT_EQ(logic->payNamePageIndex(), 2);

    reply.rows = QList<PayNameStatisticsEntity::Rows>(6);
    logic->setPayNameStatistics(reply);
    EXPECT_EQ(logic->payNamePageMax(), 1);
    EXPECT_EQ(logic->payNamePageIndex(), 2);
    EXPECT_EQ(logic->nextPayNamePage(), -1);
    EXPECT_EQ(logic->previousPayNamePage(), 135 * 4);
    EXPECT_EQ(logic->previousPayNamePage(), 0);
    const QVariantList columns = logic->payNameColumns();
    ASSERT_EQ(columns.size(), 6);
    EXPECT_TRUE(columns.first().toMap().value(QStringLiteral("divider")).toBool());
    EXPECT_FALSE(columns.last().toMap().value(QStringLiteral("divider")).toBool());
}

// A reply overtaken by a newer query of its kind is dropped, so the older range's figures never
// replace the newer ones.
TEST_F(ManagementAnalysisTest, AnOverviewOvertakenByANewerQueryIsDropped)
{
    make().start();
    ASSERT_TRUE(waitForEvents([&] { return logic->businessOverviewEntity().has_value(); }));
    server.setReply(kOverview, FakeReply::held(FakeReply::envelope(QStringLiteral("00"), QString(),
                                                                   {{"detail", {{"orderCount", "1"}}}})));
    logic->query();
    ASSERT_TRUE(waitForEvents([&] { return server.heldCount() == 1; }));
    server.setReply(kOverview, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"orderCount", "2"}}}}));
    QCoro::waitFor(logic->fetchApi());
    EXPECT_EQ(logic->businessOverviewEntity()->detail->orderCount, QStringLiteral("2"));
    server.releaseHeld();
    ASSERT_TRUE(waitForEvents([&] { return merchantRepliesPending() == 0 && server.heldCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(logic->businessOverviewEntity()->detail->orderCount, QStringLiteral("2"));
}

// The export: the permission first, the proposed name from the tab title and the clock, the GET
// with the range; a cancelled dialog sends nothing; an error envelope leaves no file.
TEST_F(ManagementAnalysisTest, TheExportWritesTheSpreadsheetOnlyWhenTheServerSendsOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.xls"));
    make();
    logic->start();
    gate.grant = false;
    QCoro::waitFor(logic->exportWithPermissionTask());
    EXPECT_TRUE(files->calls.isEmpty());
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::reportExport});

    gate.grant = true;
    files->answerCancel();
    QCoro::waitFor(logic->exportWithPermissionTask());
    ASSERT_EQ(files->calls.size(), 1);
    EXPECT_EQ(files->calls.first().proposedName, Messages::text("form_tradeAnalysis") + QStringLiteral("20261214013005.xls"));
    EXPECT_EQ(files->calls.first().title, Messages::text("pleaseSelectTheDirectoryToStoreTheFile"));
    EXPECT_EQ(server.requestsTo(kExport).size(), 0);

    server.setReply(kExport, FakeReply::text(QByteArray("XLSDATA"), "application/vnd.ms-excel"));
    files->answerPath(path);
    QCoro::waitFor(logic->exportWithPermissionTask());
    ASSERT_EQ(server.requestsTo(kExport).size(), 1);
    EXPECT_EQ(server.requestsTo(kExport).first().method, QByteArray("GET"));
    const Json body = lastBody(kExport);
    EXPECT_EQ(body, Json({{"startTime", "2026-12-14"}, {"endTime", "2026-12-14"}, {"queryTimeType", "3"}}));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("XLSDATA"));
    written.close();
    EXPECT_TRUE(toasts.messages().contains(Messages::text("downloadComplete")));

    // The server's refusal comes as its envelope: its message, no file.
    QFile::remove(path);
    toasts.toasts.clear();
    server.setReply(kExport, FakeReply::envelope(QStringLiteral("99"), QStringLiteral("no data to export")));
    files->answerPath(path);
    QCoro::waitFor(logic->exportWithPermissionTask());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(toasts.messages().contains(Messages::text(QStringLiteral("export_failed_reason"), {QStringLiteral("no data to export")})));
    EXPECT_FALSE(toasts.messages().contains(Messages::text("downloadComplete")));
}

// The progress toasts: none while the size is unknown, at most one a quarter second, the last
// one always, with two decimals.
TEST_F(ManagementAnalysisTest, ProgressToastsAreSpacedAndEndAtAHundred)
{
    qint64 last = -1;
    ManagementTabLogic::reportProgress(10, -1, 0, last);
    EXPECT_TRUE(toasts.messages().isEmpty());
    ManagementTabLogic::reportProgress(1, 3, 0, last);
    ManagementTabLogic::reportProgress(2, 3, 100, last);
    ManagementTabLogic::reportProgress(3, 3, 150, last);
    const QString progress = Messages::text("exportProgress") + QStringLiteral(":");
    EXPECT_EQ(toasts.messages(), (QStringList{progress + QStringLiteral("33.33%"), progress + QStringLiteral("100.00%")}));
}

// The print: refused permission sends nothing; granted, the server is asked for this device and
// the success is toasted; the range is not checked.
TEST_F(ManagementAnalysisTest, ThePrintAsksTheServerAfterThePermission)
{
    make().start();
    gate.grant = false;
    QCoro::waitFor(logic->printWithPermissionTask());
    EXPECT_EQ(server.requestsTo(kPrint).size(), 0);
    gate.grant = true;
    QCoro::waitFor(logic->updateEndTime(QStringLiteral("2026-12-13 00:00:00")));
    QCoro::waitFor(logic->printWithPermissionTask());
    ASSERT_EQ(server.requestsTo(kPrint).size(), 1);
    const Json body = lastBody(kPrint);
    EXPECT_EQ(body["startTime"], "2026-12-14");
    EXPECT_EQ(body["endTime"], "2026-12-13");
    EXPECT_TRUE(body.contains("deviceId"));
    EXPECT_TRUE(toasts.messages().contains(Messages::text("form_requestSuccess")));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::reportPrint, StaffPermissionType::reportPrint}));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ManagementAnalysisTest);
