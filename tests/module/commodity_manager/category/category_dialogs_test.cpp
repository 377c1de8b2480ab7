// The goods page's classification editor and its three confirmations, opened through their
// entries against the fake merchant server: the empty-name rule, add and rename with what they
// send and tell the page, a refusal, the sale-status wording, and confirmations that close at once.
#include "dialog_stage_fixture.h"

#include "module/commodity_manager/commodity_manager_dialogs.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "pub/widget/navigation/controller_registry.h"

namespace {

// A path is the key for both sides of a test: setReply scripts the answer given on it and
// requestsTo lists what was sent to it. The checks through lastBody spell the same paths out as
// plain literals, so a changed path has to be changed there as well.
const QString categoryCreatePath = QStringLiteral("shop/goodsManage/v1/createGoodsGroup");
const QString categoryModifyPath = QStringLiteral("shop/goodsManage/v1/modifyGoodsGroup");
const QString categoryListPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString categoryDeleteGoodsPath = QStringLiteral("shop/goodsManage/v1/deleteGoods");
// The goods page, which holds its controller while the dialogs are open.
constexpr int goodsPageOwner = 91;

// The page and the dialogs come up in a fixed order: SetUp scripts the list, the test calls
// load(), then openPage(), and only then one of the openers. load() is left to the tests because
// the picture cases pass it a locale.
struct CategoryDialogsTest : FeatureStageTest {
    CategoryDialogsTest() : FeatureStageTest("commodity_manager") {}
    // Not owned. It points at the controller the registry holds after openPage(), or at a local
    // one in the test that brings its own, and is null until then. The openers pass it on as it
    // stands, so it must be set before a confirmation is opened.
    CommodityManagerMainLogic *page = nullptr;

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        signInAs();
        // One group, G1, with one goods, S1, on sale. openPage() waits for exactly one group, so
        // adding a second one here would make that wait fail.
        const Json goods = {{"spuId", "S1"}, {"spuName", "宫保鸡丁"}, {"saleStatus", "1"}};
        server.setReply(categoryListPath, FakeReply::envelope("00", "ok",
                                                      {{"rows", Json::array({{{"groupId", "G1"}, {"groupName", "热菜"},
                                                                              {"goodsLists", Json::array({goods})}}})}}));
    }
    // The release also runs after a test that released the owner itself or never registered a
    // page. Without it the controller would stay in the registry shared by the process, where a
    // later test that needs the page to be absent would find it.
    void TearDown() override
    {
        FeatureStageTest::TearDown();
        ControllerRegistry::instance().releaseOwner(goodsPageOwner);
    }
    // The goods page is open with its classification loaded.
    void openPage()
    {
        ASSERT_TRUE(ControllerRegistry::instance().put(QString::fromLatin1(CommodityManagerMainLogic::typeName), QString(),
                                                       goodsPageOwner));
        page = CommodityManagerMainLogic::to();
        ASSERT_NE(page, nullptr);
        // init() only starts the load; the reply arrives through the event loop. The wait keeps a
        // test from opening a dialog on, or counting requests of, a page that is still loading.
        page->init();
        ASSERT_TRUE(harness->waitFor([&] { return page->state().catalogue.groups().size() == 1; }));
    }
    // Without arguments the editor adds a group and saves to the create path; with a group id it
    // renames that group through the modify path. It gets no page pointer, unlike the
    // confirmations. The openers return void because the ASSERT macros need that.
    void openEditor(const QString &groupId = QString(), const QString &groupName = QString())
    {
        CommodityManagerDialogs::CategoryInputs inputs;
        inputs.groupId = groupId;
        inputs.groupName = groupName;
        DialogUtils::open(CommodityManagerDialogs::addEditCategory, std::move(inputs));
        ASSERT_TRUE(shown("addEditCategoryDialog"));
        // Lets the events queued by the opening run before a test reads or fills the name field.
        harness->processEvents();
    }
    // The page's three confirmations, opened as the page opens them: with the page's controller.
    void openDeleteGroup()
    {
        // Only the page is handed over, no group id: the group to delete is the one the page has
        // selected.
        CommodityManagerDialogs::PageInputs inputs;
        inputs.pageLogic = page;
        DialogUtils::open(CommodityManagerDialogs::deleteGoodsGroup, std::move(inputs));
        ASSERT_TRUE(shown("deleteGoodsGroupDialog"));
    }
    void openDeleteGoods(const QString &spuId)
    {
        CommodityManagerDialogs::DeleteGoodsInputs inputs;
        inputs.spuId = spuId;
        inputs.pageLogic = page;
        DialogUtils::open(CommodityManagerDialogs::deleteGoods, std::move(inputs));
        ASSERT_TRUE(shown("deleteGoodsDialog"));
    }
    void openStatusConfirmation(const GoodsLists &goods)
    {
        CommodityManagerDialogs::GoodStatusInputs inputs;
        // The goods travels inside a QVariant as a copy, so the dialog words its question from the
        // status given here and not from the page's catalogue.
        inputs.goods = QVariant::fromValue(goods);
        inputs.pageLogic = page;
        DialogUtils::open(CommodityManagerDialogs::changeGoodStatus, std::move(inputs));
        ASSERT_TRUE(shown("changeGoodStatusDialog"));
    }
    // Sets the text property directly instead of sending key presses, so the input replaces what
    // the field held and does not depend on focus.
    void setName(const QString &text)
    {
        QQuickItem *field = harness->find(QStringLiteral("addEditCategoryName"));
        ASSERT_NE(field, nullptr);
        field->setProperty("text", text);
    }
    // Reads the first group only, which is enough for a catalogue of one. An empty result means
    // either no group or a group without a name.
    QString groupName() const
    {
        const std::vector<GoodsCatalogue::Group> &groups = page->state().catalogue.groups();
        return groups.empty() ? QString() : groups.front().groupName.value_or(QString());
    }
};

TEST_F(CategoryDialogsTest, AnEmptyNameIsRefusedBlanksAreSentAndAnAddReloadsThePage)
{
    load();
    openPage();
    server.setReply(categoryCreatePath, FakeReply::envelope("00", "ok"));
    openEditor();
    EXPECT_EQ(textOf("addEditCategoryTitle"), Messages::text("commodity_addOrEditClassification"));
    // The field has not been touched, so the name is the empty text: a toast, no request, and the
    // editor is still there for the second attempt below.
    tap("addEditCategorySave");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("commodity_pleaseInputClassificationName")});
    EXPECT_TRUE(server.requestsTo(categoryCreatePath).isEmpty());
    EXPECT_NE(harness->find(QStringLiteral("addEditCategoryDialog")), nullptr) << "the editor stays open";

    // Two blanks are not an empty name. They pass the check and must reach the server as the same
    // two blanks.
    setName(QStringLiteral("  "));
    // openPage() has already asked for the list, so the reload is measured as a difference: with
    // one request before the save, the wait below is for two.
    const qsizetype loads = server.requestsTo(categoryListPath).size();
    tap("addEditCategorySave");
    ASSERT_TRUE(gone("addEditCategoryDialog"));
    EXPECT_EQ(lastBody("shop/goodsManage/v1/createGoodsGroup").value("groupName", ""), "  ") << "not trimmed";
    EXPECT_TRUE(toastTexts().contains(Messages::text("commodity_addSuccess")));
    EXPECT_TRUE(harness->waitFor([&] { return server.requestsTo(categoryListPath).size() == loads + 1; })) << "the page reloads";
}

TEST_F(CategoryDialogsTest, ARenameSendsTheNameEvenUnchangedAndRenamesOnlyOnThePage)
{
    load();
    openPage();
    server.setReply(categoryModifyPath, FakeReply::envelope("00", "ok"));
    openEditor(QStringLiteral("G1"), QStringLiteral("热菜"));
    EXPECT_EQ(harness->find(QStringLiteral("addEditCategoryName"))->property("text").toString(), QStringLiteral("热菜"));
    const qsizetype loads = server.requestsTo(categoryListPath).size();
    // Saved with the name it was opened with. The editor still sends the request and still toasts,
    // which makes up the first of the two success toasts counted at the end.
    tap("addEditCategorySave");
    ASSERT_TRUE(gone("addEditCategoryDialog"));
    const Json renamed = lastBody("shop/goodsManage/v1/modifyGoodsGroup");
    EXPECT_EQ(renamed.value("groupId", ""), "G1");
    EXPECT_EQ(renamed.value("groupName", ""), "热菜");

    openEditor(QStringLiteral("G1"), QStringLiteral("热菜"));
    setName(QStringLiteral("甜品 Desserts"));
    tap("addEditCategorySave");
    ASSERT_TRUE(gone("addEditCategoryDialog"));
    // The scripted list still says 热菜, so the new name can only come from the group being renamed
    // in place.
    EXPECT_EQ(groupName(), QStringLiteral("甜品 Desserts"));
    EXPECT_EQ(server.requestsTo(categoryListPath).size(), loads) << "a rename asks the server for no list";
    EXPECT_EQ(toastTexts().count(Messages::text("commodity_editSuccess")), 2);
}

TEST_F(CategoryDialogsTest, ARefusedSaveClosesWithoutTouchingThePageAndWithoutAPageStillSaves)
{
    load();
    openPage();
    server.setReply(categoryModifyPath, FakeReply::envelope("NEB0001", "系统繁忙"));
    openEditor(QStringLiteral("G1"), QStringLiteral("热菜"));
    setName(QStringLiteral("新名字"));
    tap("addEditCategorySave");
    // A refusal closes the editor just as a success does. What tells them apart is the name left
    // on the page and the missing success toast.
    ASSERT_TRUE(gone("addEditCategoryDialog"));
    EXPECT_EQ(groupName(), QStringLiteral("热菜"));
    EXPECT_FALSE(toastTexts().contains(Messages::text("commodity_editSuccess")));

    // No goods page (and no selling screen) is open: the add still goes through.
    ControllerRegistry::instance().releaseOwner(goodsPageOwner);
    // From here on the page pointer must not be read, as its owner has been released. The add is
    // judged by the dialog closing and by its toast alone.
    server.setReply(categoryCreatePath, FakeReply::envelope("00", "ok"));
    openEditor();
    setName(QStringLiteral("饮品"));
    tap("addEditCategorySave");
    ASSERT_TRUE(gone("addEditCategoryDialog"));
    EXPECT_TRUE(toastTexts().contains(Messages::text("commodity_addSuccess")));
}

TEST_F(CategoryDialogsTest, TheSaleStatusConfirmationOffersToStopOnlyWhatIsOnSale)
{
    load();
    openPage();
    // Only status "1" offers to stop the sale. "2", the unknown "7" and a goods with no status at
    // all are treated alike and offer to start it. The action is a message key, turned into text
    // inside the loop because the texts depend on the loaded locale.
    struct Case {
        std::optional<QString> saleStatus;
        const char *action;
    } const cases[] = {{QStringLiteral("1"), "commodity_stopSell"},
                       {QStringLiteral("2"), "commodity_startSell"},
                       {QStringLiteral("7"), "commodity_startSell"},
                       {std::nullopt, "commodity_startSell"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saleStatus.value_or(QStringLiteral("<none>")).toStdString());
        GoodsLists goods;
        goods.spuId = QStringLiteral("S1");
        goods.saleStatus = c.saleStatus;
        openStatusConfirmation(goods);
        const QString action = Messages::text(c.action);
        // The wording is put together from separate messages with single blanks. For "1" the title
        // is the stop-selling text, a blank and the word for goods, and the question sets the same
        // action between its two halves.
        EXPECT_EQ(textOf("changeGoodStatusDialogTitle"), action + u' ' + Messages::text("commodity_commodity"));
        EXPECT_EQ(textOf("changeGoodStatusDialogQuestion"), Messages::text("commodity_makeSure") + u' ' + action + u' '
                                                                + Messages::text("commodity_currentProduct"));
        tap("changeGoodStatusDialogCancel");
        // The dialog has to be gone before the next case opens one of the same name, or textOf
        // could read the old case's wording.
        ASSERT_TRUE(gone("changeGoodStatusDialog"));
    }
    // Checked once after the loop, so it covers the cancels of all four cases.
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/goodsManage/v1/shelfGoods")).size(), 0) << "cancel sends nothing";
}

TEST_F(CategoryDialogsTest, DetermineClosesAtOnceAndThePageDoesTheWork)
{
    load();
    openPage();
    // The reply is held back until releaseHeld, so a dialog that waited for the server could not
    // close in the meantime. That is what makes the check after the tap meaningful.
    server.setReply(categoryDeleteGoodsPath, FakeReply::held(FakeReply::envelope("NEB0001", "系统繁忙")));
    openDeleteGoods(QStringLiteral("S1"));
    EXPECT_EQ(textOf("deleteGoodsDialogTitle"), Messages::text("commodity_deleteProduct"));
    EXPECT_EQ(textOf("deleteGoodsDialogQuestion"), Messages::text("commodity_makeSureDeleteProduct"));
    tap("deleteGoodsDialogDetermine");
    ASSERT_TRUE(gone("deleteGoodsDialog")) << "closed before the server answers";
    // The request is waited for and not read at once, because the page sends it on its own and the
    // dialog's closing does not prove that it has gone out.
    ASSERT_TRUE(harness->waitFor([&] { return server.requestsTo(categoryDeleteGoodsPath).size() == 1; }));
    EXPECT_EQ(lastBody("shop/goodsManage/v1/deleteGoods").value("spuId", ""), "S1");
    // Lets the held refusal through, so the delete does not stay pending while the next
    // confirmation is tried.
    server.releaseHeld(categoryDeleteGoodsPath);

    openDeleteGroup();
    EXPECT_EQ(textOf("deleteGoodsGroupDialogQuestion"), Messages::text("commodity_makeSureDeleteClassification"));
    // Closing is the other way out: unlike determine it must leave the server without a delete
    // request.
    tap("deleteGoodsGroupDialogClose");
    ASSERT_TRUE(gone("deleteGoodsGroupDialog"));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/goodsManage/v1/deleteGoodsGroup")).isEmpty());
}

// Each confirmation works on the page controller it was opened with, whether or not one sits in
// the controller registry: the page hands itself over.
TEST_F(CategoryDialogsTest, TheConfirmationsWorkOnThePageTheyWereOpenedFor)
{
    load();
    // A local controller that is never put in the registry. It lives until the test body ends, so
    // it outlasts both dialogs that are given its address.
    CommodityManagerMainLogic own;
    page = &own;
    own.init();
    ASSERT_TRUE(harness->waitFor([&] { return own.state().catalogue.groups().size() == 1; }));
    // The precondition of the whole test: with a page in the registry, a dialog that looked its
    // controller up there would pass as well.
    ASSERT_FALSE(ControllerRegistry::instance().contains(QString::fromLatin1(CommodityManagerMainLogic::typeName)));
    server.setReply(categoryDeleteGoodsPath, FakeReply::envelope("00", "ok"));
    server.setReply(QStringLiteral("shop/goodsManage/v1/shelfGoods"), FakeReply::envelope("00", "ok"));

    openDeleteGoods(QStringLiteral("S1"));
    tap("deleteGoodsDialogDetermine");
    ASSERT_TRUE(gone("deleteGoodsDialog"));
    // The toast comes after the reply has been handled, so once it is there the request count is
    // final and a second delete would show.
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("commodity_deleteSuccess")); }));
    EXPECT_EQ(server.requestsTo(categoryDeleteGoodsPath).size(), 1);
    EXPECT_EQ(lastBody("shop/goodsManage/v1/deleteGoods").value("spuId", ""), "S1");

    GoodsLists goods;
    goods.spuId = QStringLiteral("S1");
    goods.saleStatus = QStringLiteral("1");
    openStatusConfirmation(goods);
    EXPECT_EQ(textOf("changeGoodStatusDialogTitle"),
              Messages::text("commodity_stopSell") + u' ' + Messages::text("commodity_commodity"));
    tap("changeGoodStatusDialogDetermine");
    ASSERT_TRUE(gone("changeGoodStatusDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("commodity_updateSuccess")); }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("shop/goodsManage/v1/shelfGoods")).size(), 1);
    EXPECT_EQ(lastBody("shop/goodsManage/v1/shelfGoods").value("spuId", ""), "S1");
}

// A parameter is a pair of choices: which dialog, and the language and country it is shown in.
struct CategoryDialogPictureTest : CategoryDialogsTest,
                                   ::testing::WithParamInterface<std::tuple<const char *, std::pair<const char *, const char *>>> {};

TEST_P(CategoryDialogPictureTest, AsTheManagerSeesIt)
{
    const auto [dialog, locale] = GetParam();
    // The locale is loaded before the page and the dialog open, so both are built with its texts.
    load(locale.first, locale.second);
    openPage();
    const QString name = QString::fromLatin1(dialog);
    // An unknown name falls through to the last branch and would picture the sale-status dialog,
    // so a new value in the list below needs its own branch here.
    if (name == QLatin1String("category_editor")) {
        openEditor(QStringLiteral("G1"), QStringLiteral("热菜 Hot dishes"));
    } else if (name == QLatin1String("category_delete")) {
        openDeleteGroup();
    } else if (name == QLatin1String("goods_delete")) {
        openDeleteGoods(QStringLiteral("S1"));
    } else {
        GoodsLists goods;
        // No goods id is needed because nothing is confirmed; status "1" makes the picture show
        // the stop-selling wording.
        goods.saleStatus = QStringLiteral("1");
        openStatusConfirmation(goods);
    }
    snapshotIn("module/commodity_manager", dialog, locale.first, locale.second);
}

// Four dialogs in two locales give eight cases. Combine yields a tuple of name and locale pair,
// which must match the parameter type declared above.
INSTANTIATE_TEST_SUITE_P(Dialogs, CategoryDialogPictureTest,
                         ::testing::Combine(::testing::Values("category_editor", "category_delete", "goods_delete",
                                                              "goods_sale_status"),
                                            ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"})));

} // namespace
