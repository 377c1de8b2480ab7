// The Excel goods import opened through its kind against the fake merchant server, with the file
// chooser faked: the template by country, its download (also without a length), the workbook pick,
// the upload and the import with its failure list, and the toasts of each road.
#include "dialog_stage_fixture.h"

#include "fake_file_dialog_service.h"
#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/excel_import/excel_create_goods_dialog_state.h"
#include "pub/image/image_utils.h"
#include "utils/deployment_config.h"

#include <QDir>
#include <QFile>
#include "shared_process.h"

namespace {

// Drives the goods import dialog as a cashier would, by tapping its controls, while a fake chooser
// supplies paths and a fake server supplies replies. The fixture points the image host prefix at
// that server, so the template download lands in the same request log as the upload and the create
// call. A case sets its replies and answers first, then calls open() and taps, then waits for a
// toast, a label or a closed dialog before it checks what was sent. The chooser service and the
// deployment settings are shared by the whole process, so TearDown puts them back.
const QString importUploadPath = QStringLiteral("shop/cloudFile/v1/upload");
const QString importCreatePath = QStringLiteral("shop/goodsManage/v1/excelCreateGoodsV2");

struct ExcelImportDialogTest : FeatureStageTest {
    ExcelImportDialogTest() : FeatureStageTest("commodity_manager") {}
    // Shared with FileDialogService from SetUp on. The fixture keeps its own reference so a case
    // can set the next answer and read the recorded calls.
    std::shared_ptr<FakeFileDialogService> files = std::make_shared<FakeFileDialogService>();
    QString workbook;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        FileDialogService::setService(files);
        // getExampleUrl() builds the template address from this prefix. With the fake server's
        // base URL in it, a download becomes a request that requestsTo() can see.
        DeploymentConfig::instance().set(QString::fromLatin1(ImageUtils::hostPrefixKey), server.baseUrl());
        workbook = QDir(home.path()).filePath(QStringLiteral("新商品.xlsx"));
        QFile file(workbook);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content is a zip signature and some text, not a real workbook, because the cases
        // check the upload and not how the goods are read. The file is flushed and closed when
        // `file` leaves scope at the end of SetUp.
        file.write("PK\x03\x04 workbook");
    }
    void TearDown() override
    {
        FeatureStageTest::TearDown();
        FileDialogService::setService(nullptr);
        // The zh template key is cleared along with the prefix because one case sets its own
        // address there. If it stayed, later cases in the same process would get that address.
        for (const char *key : {ImageUtils::hostPrefixKey, ExcelCreateGoodsDialogState::templateZhKey})
            DeploymentConfig::instance().set(QString::fromLatin1(key), QString());
    }
    void open()
    {
        NoDialogInputs inputs;
        DialogUtils::open(CommodityManagerDialogs::excelCreateGoods, std::move(inputs));
        // A failed ASSERT in a helper returns from the helper alone; the calling case carries on
        // with its next line.
        ASSERT_TRUE(shown("excelCreateGoodsDialog"));
        harness->processEvents();
    }
    void pickWorkbook()
    {
        // The answer has to be in place before the tap, since the tap is what asks the chooser.
        files->answerPath(workbook);
        tap("excelImportSelectFile");
        // The label shows the bare file name although the chooser answered with the full path.
        // Waiting for it means the pick has been taken over before the caller goes on.
        ASSERT_TRUE(harness->waitFor([&] { return textOf("excelImportFileName") == QStringLiteral("新商品.xlsx"); }));
    }
    // Sets both replies of a successful round. The address in the upload's detail is what the
    // create request must send on as excelUrl, and `detail` is the import result that decides
    // whether a failure list opens.
    void answerImport(const Json &detail)
    {
        server.setReply(importUploadPath, FakeReply::envelope("00", "ok", {{"detail", "https://files.example/x.xlsx"}}));
        server.setReply(importCreatePath, FakeReply::envelope("00", "ok", {{"detail", detail}}));
    }
};

TEST(ExcelImportTemplate, TheTemplateFollowsTheInterfaceCountry)
{
    // This case runs without the fixture, so it sets the prefix itself and clears it at the end.
    DeploymentConfig::instance().set(QString::fromLatin1(ImageUtils::hostPrefixKey), QStringLiteral("https://img.example/"));
    struct Case {
        // CN, US, HK and ES have a template of their own, and HK gets the tw_ one. DE, JP and an
        // empty country fall back to zh_. The trailing underscore in the name is there because
        // `template` is a keyword.
        const char *country, *template_;
    } const cases[] = {{"CN", "zh_"}, {"US", "en_"}, {"HK", "tw_"}, {"ES", "es_"}, {"DE", "zh_"}, {"JP", "zh_"}, {"", "zh_"}};
    for (const Case &c : cases) {
        const QString url = ExcelCreateGoodsDialogState::getExampleUrl(QString::fromLatin1(c.country));
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://img.example/SAAS/goods/image/2025/08/06/"))) << url.toStdString();
        EXPECT_TRUE(url.contains(QLatin1String(c.template_))) << c.country << " " << url.toStdString();
    }
    // A deployment may name its own template address.
    DeploymentConfig::instance().set(QString::fromLatin1(ExcelCreateGoodsDialogState::templateEsKey),
                                     QStringLiteral("https://templates.example/es.xlsx"));
    // A configured address is returned as it stands: the host prefix, still set here, is not put
    // in front of it.
    EXPECT_EQ(ExcelCreateGoodsDialogState::getExampleUrl(QStringLiteral("ES")), QStringLiteral("https://templates.example/es.xlsx"));
    DeploymentConfig::instance().set(QString::fromLatin1(ExcelCreateGoodsDialogState::templateEsKey), QString());
    DeploymentConfig::instance().set(QString::fromLatin1(ImageUtils::hostPrefixKey), QString());
}

TEST_F(ExcelImportDialogTest, TheTemplateIsSavedWhereChosenAlsoWithoutALengthAndSucceedsOnce)
{
    load("en", "US");
    const QString target = QDir(home.path()).filePath(QStringLiteral("template.xlsx"));
    // The path without its host, since the prefix is the fake server's base URL. Country US
    // selects the en_ file.
    const QString templatePath = QStringLiteral("SAAS/goods/image/2025/08/06/1754468118151/en_importTemplate20250001.xlsx");
    // The end of this body is marked by the closing connection instead of a length, so the
    // download must finish without knowing its size.
    server.setReply(templatePath, FakeReply::closeDelimited("PK template bytes"));
    open();
    files->answerCancel();
    tap("excelImportDownload");
    // The chooser is asked asynchronously, so its recorded call is awaited before it is inspected.
    ASSERT_TRUE(harness->waitFor([&] { return files->calls.size() == 1; }));
    EXPECT_TRUE(files->calls[0].save);
    EXPECT_EQ(files->calls[0].proposedName, Messages::text("commodity_productImportTemplate") + QStringLiteral(".xlsx"));
    // Gives a download started by mistake the chance to reach the server; without this the empty
    // log below would prove little.
    harness->processEvents();
    EXPECT_TRUE(server.requestsTo(templatePath).isEmpty()) << "a cancelled save downloads nothing";

    files->answerPath(target);
    tap("excelImportDownload");
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("commodity_downloadSuccess")); }));
    // One more round of events lets a second success toast turn up, so that the count of one means
    // something.
    harness->processEvents();
    EXPECT_EQ(toastTexts().count(Messages::text("commodity_downloadSuccess")), 1);
    EXPECT_FALSE(toastTexts().contains(Messages::text("commodity_notGetFileDownloadFail")));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("PK template bytes"));
    EXPECT_FALSE(harness->find(QStringLiteral("excelImportProgress"))->isVisible()) << "the ring goes when it is done";
}

TEST_F(ExcelImportDialogTest, ATemplateAddressThatIsNotHttpsIsNotFetched)
{
    load();
    DeploymentConfig::instance().set(QString::fromLatin1(ExcelCreateGoodsDialogState::templateZhKey),
                                     QStringLiteral("http://templates.example/zh.xlsx"));
    open();
    // A target is chosen here, so the failure toast comes from the address and not from a
    // cancelled save.
    files->answerPath(QDir(home.path()).filePath(QStringLiteral("t.xlsx")));
    tap("excelImportDownload");
    ASSERT_TRUE(harness->waitFor([&] { return !toastTexts().isEmpty(); }));
    // Comparing the whole list also rules out a success toast or a second failure.
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("commodity_notGetFileDownloadFail")});
}

TEST_F(ExcelImportDialogTest, PickingKeepsTheEarlierFileOnACancelAndDetermineWantsAFile)
{
    load();
    open();
    EXPECT_EQ(textOf("excelImportFileName"), Messages::text("commodity_selectImportFile"));
    tap("excelImportDetermine");
    // Nothing is awaited after the tap: the missing file must be noticed at once, before any
    // request.
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("commodity_selectUploadFile")});
    EXPECT_TRUE(server.requestsTo(importUploadPath).isEmpty());

    pickWorkbook();
    // The filter is the bare extension, without a wildcard or a dot.
    EXPECT_EQ(files->calls.last().nameFilters, QStringList{QStringLiteral("xlsx")});
    files->answerCancel();
    tap("excelImportSelectFile");
    // A cancelled pick raises a toast. Waiting for it makes sure the cancel has been handled
    // before the label is checked.
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("commodity_getFileFail")); }));
    EXPECT_EQ(textOf("excelImportFileName"), QStringLiteral("新商品.xlsx")) << "the first choice stays";
}

TEST_F(ExcelImportDialogTest, AFullImportReloadsAndClosesAFailedOneListsItsGoods)
{
    load();
    // An absent list and an empty one both count as a full import. In the third case one item
    // succeeded, yet the list opens and no success toast appears: the failures decide, not
    // successNum.
    struct Case {
        const char *what;
        Json detail;
        bool listShown;
        QStringList rows;
    } const cases[] = {
        {"no list", Json{{"successNum", 3}}, false, {}},
        {"an empty list", Json{{"errorGoodsList", Json::array()}, {"successNum", 2}}, false, {}},
        {"two failures", Json{{"errorGoodsList", Json::array({"第3行：价格为空", "第5行：名称重复"})}, {"successNum", 1}}, true,
         {QStringLiteral("第3行：价格为空"), QStringLiteral("第5行：名称重复")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first two cases leave a success toast behind, which would break the third case's
        // check that there is none.
        toasts.toasts.clear();
        answerImport(c.detail);
        // The server's log grows over the whole loop, so the check below compares with the count
        // before this pass.
        const qsizetype uploads = server.requestsTo(importUploadPath).size();
        open();
        pickWorkbook();
        tap("excelImportDetermine");
        // The import dialog closes on both outcomes; only what follows it differs.
        ASSERT_TRUE(gone("excelCreateGoodsDialog"));
        EXPECT_EQ(server.requestsTo(importUploadPath).size(), uploads + 1);
        // The workbook travels as a form part named "file".
        EXPECT_TRUE(server.requestsTo(importUploadPath).last().bodyText().contains(QLatin1String("name=\"file\"")));
        EXPECT_EQ(lastBody("shop/goodsManage/v1/excelCreateGoodsV2").value("excelUrl", ""), "https://files.example/x.xlsx");
        if (c.listShown) {
            ASSERT_TRUE(shown("excelCreateGoodsFailDialog"));
            QStringList rows;
            // Rows are numbered from 0 without gaps, so the loop ends at the first index not
            // found: two failures give rows 0 and 1, and index 2 stops it.
            for (int i = 0; QQuickItem *row = harness->find(QStringLiteral("excelFailRow%1").arg(i)); ++i)
                rows << row->property("text").toString();
            EXPECT_EQ(rows, c.rows);
            EXPECT_FALSE(toastTexts().contains(Messages::text("commodity_uploadSuccess")));
            tap("excelFailClose");
            ASSERT_TRUE(gone("excelCreateGoodsFailDialog"));
        } else {
            EXPECT_TRUE(toastTexts().contains(Messages::text("commodity_uploadSuccess")));
            EXPECT_EQ(harness->find(QStringLiteral("excelCreateGoodsFailDialog")), nullptr);
        }
    }
}

TEST_F(ExcelImportDialogTest, ARefusedUploadKeepsTheDialogAndItsFile)
{
    load();
    // Any code but the "00" used for success would do to refuse; the create path gets no reply
    // because it must not be reached.
    server.setReply(importUploadPath, FakeReply::envelope("NEB0001", "系统繁忙"));
    open();
    pickWorkbook();
    tap("excelImportDetermine");
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(importUploadPath).size() == 1; }));
    // The button's full opacity marks the end of the running upload. The request is awaited first,
    // as the opacity could otherwise be 1 before the upload has begun.
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("excelImportDetermine"))->opacity() == 1; }));
    EXPECT_NE(harness->find(QStringLiteral("excelCreateGoodsDialog")), nullptr);
    EXPECT_EQ(textOf("excelImportFileName"), QStringLiteral("新商品.xlsx"));
    EXPECT_TRUE(server.requestsTo(importCreatePath).isEmpty());
}

struct ExcelImportPictureTest : ExcelImportDialogTest, ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(ExcelImportPictureTest, TheImportWithAFileAndTheFailureList)
{
    const auto [language, country] = GetParam();
    load(language, country);
    open();
    pickWorkbook();
    snapshotIn("module/commodity_manager", "excel_import", language, country);
    // Clears the import dialog and goes back to the root page so that the second picture shows the
    // failure list alone.
    OverlayManager::instance().closeAll();
    AppNavigator::instance().replaceAll(QStringLiteral("/"));
    harness->processEvents();
    CommodityManagerDialogs::ImportFailureInputs inputs;
    // The rows are server text and are shown untranslated, so one Chinese and one English row
    // appear in both languages' pictures.
    inputs.errorGoodsList = QStringList{QStringLiteral("第3行：价格为空"), QStringLiteral("Row 5: the name is already used")};
    DialogUtils::open(CommodityManagerDialogs::excelCreateGoodsFail, std::move(inputs));
    ASSERT_TRUE(shown("excelCreateGoodsFailDialog"));
    snapshotIn("module/commodity_manager", "excel_import_failures", language, country);
}

INSTANTIATE_TEST_SUITE_P(Languages, ExcelImportPictureTest, ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}));

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ExcelImportDialogTest);
