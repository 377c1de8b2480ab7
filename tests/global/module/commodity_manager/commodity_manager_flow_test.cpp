// The commodity management page in the program's own root view, through the program's wiring
// with only the merchant server faked: a manager opens the page, looks at groups and tiles, takes
// a goods off sale and back, deletes one, tries to sort an empty group and refreshes.
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "intl/messages.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/res/theme.h"
#include "screenshot.h"
#include "text_fit.h"

#include <QQuickWindow>
#include "shared_process.h"

namespace {

const QString flowListPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString flowShelfPath = QStringLiteral("shop/goodsManage/v1/shelfGoods");
const QString flowDeletePath = QStringLiteral("shop/goodsManage/v1/deleteGoods");
const QString pageRoute = QStringLiteral("/commodityManagerMainPage");

TableJson catalogue()
{
    const auto goods = [](const char *id, const char *name, const char *price, const char *sale, TableJson extra) {
        TableJson g = {{"spuId", id}, {"spuName", name}, {"priceRange", price}, {"unitName", "份"},
                       {"saleStatus", sale}, {"spuType", "0"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            g[it.key()] = it.value();
        return g;
    };
    return TableJson::array(
        {{{"groupId", "G1"},
          {"groupName", "热菜 Hot dishes"},
          {"goodsLists",
           TableJson::array(
               {goods("S1", "宫保鸡丁 Kung pao chicken", "38.00", "1",
                      {{"isMoreMethod", "1"}, {"isMoreAttach", "1"}, {"isMoreProperty", "1"}}),
                goods("S2", "麻婆豆腐 Mapo tofu", "26.00", "2", {{"isMoreMethod", "1"}}),
                goods("S3", "米饭 Rice", "2.00", "1", TableJson::object()),
                goods("S4", "酸辣土豆丝 Hot and sour potato shreds with a long name", "18.00-22.00", "1",
                      {{"isMoreProperty", "1"}, {"spuThumbnail", "file:///etc/passwd"}}),
                goods("S5", "双人套餐 Meal for two", "88.00", "1", {{"spuType", "3"}})})}},
         {{"groupId", "G2"}, {"groupName", "饮品 Drinks"}, {"goodsLists", TableJson::array()}},
         {{"groupId", "G3"}, {"groupName", "一个名字很长很长很长的商品分类 A very long category name"}}});
}

struct CommodityManagerFlowTest : TableRootViewTest {
    CommodityManagerMainLogic *logic = nullptr;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"goodsQuery", "goodsSaleAndNoSale", "goodsDelete", "goodsSort", "goodsClassUpdate",
                       "goodsClassSave", "goodsClassSort"});
        // The shop's own currency symbol, as its configuration sets it.
        CurrencySymbol::instance().setCodeEntity(QStringLiteral("HK$"));
        server.setReply(flowListPath, FakeReply::envelope("00", "ok", {{"rows", catalogue()}}));
    }
    void TearDown() override
    {
        CurrencySymbol::instance().setCodeEntity(std::nullopt);
        TableRootViewTest::TearDown();
    }

    // Opens the page as the More page does and waits for its groups.
    void openPage()
    {
        loadRoot();
        AppNavigator::instance().push(pageRoute);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commodityManagerMainPage")) != nullptr; }));
        logic = qobject_cast<CommodityManagerMainLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(CommodityManagerMainLogic::typeName)));
        ASSERT_NE(logic, nullptr) << "the route's binding makes the controller";
        ASSERT_TRUE(until([&] { return !logic->groups().isEmpty(); }));
        // The page has slid in: its right-hand buttons are on the screen.
        ASSERT_TRUE(until([&] { return !pageSliding(QStringLiteral("commodityManagerMainPage")); }));
        settle();
        ASSERT_EQ(logic->netState()->stateValue(), int(StateType::loaded));
    }
    QStringList tileTexts(const char *part) const
    {
        QStringList out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(part)))
            if (item->isVisible())
                out << item->property("text").toString();
        return out;
    }
    QString tileText(int tile, const char *part) const { return textIn(QStringLiteral("goodsTile_%1").arg(tile), part); }
    void picture(const QString &name)
    {
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/commodity_manager/") + name + QStringLiteral(".png"),
                                        0.01))
            << name.toStdString();
    }
};

TEST_F(CommodityManagerFlowTest, AManagerLooksAtTheCatalogueInBothLanguages)
{
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("_%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        openPage();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(shownText("selectedGroupName"), QStringLiteral("热菜 Hot dishes"));
        EXPECT_EQ(tileText(0, "goodsPrice"), QStringLiteral("HK$38.00/份"));
        EXPECT_EQ(tileText(0, "goodsStatus"), Messages::text("commodity_stopSell"));
        EXPECT_EQ(tileText(1, "goodsStatus"), Messages::text("commodity_startSell"));
        picture(QStringLiteral("page_loaded") + suffix);

        // The popup of the selected group.
        ASSERT_TRUE(tap(QStringLiteral("classifyMore")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("classifyPopupItem_1")) != nullptr; }));
        picture(QStringLiteral("group_popup") + suffix);
        // Closed without a choice: nothing happens.
        harness->pressKey(Qt::Key_Escape);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("classifyPopupItem_1")) == nullptr; }));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), pageRoute);
        EXPECT_TRUE(dialogs(QStringLiteral("PendingDialog")).isEmpty());

        // A group without goods: the shared empty view in the goods area.
        ASSERT_TRUE(tap(QStringLiteral("classifyRow_1")));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commodityEmpty")) != nullptr; }));
        picture(QStringLiteral("group_empty") + suffix);

        noWarnings();
        closeRoot();
    }
}

// A goods the reader refuses (one that is no record, one whose name is no text) is one tile the
// page cannot show: the others are shown, the page says how many could not be read, and the log
// says which.
TEST_F(CommodityManagerFlowTest, aGoodsThatCannotBeReadLeavesTheOthersShownAndIsCounted)
{
    struct Case {
        const char *name;
        TableJson bad;
    };
    const Case cases[] = {
        {"a goods that is no record", TableJson("S9")},
        {"a name that is no text", {{"spuId", "S9"}, {"spuName", {{"zh", "坏"}}}, {"priceRange", "9.00"}, {"saleStatus", "1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TableJson rows = catalogue();
        TableJson &goods = rows[0]["goodsLists"];
        goods.insert(goods.begin() + 1, c.bad);
        server.setReply(flowListPath, FakeReply::envelope("00", "ok", {{"rows", rows}}));
        const QString told = toastAfter([&] { openPage(); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(told, Messages::text("list_rows_unreadable", {QStringLiteral("1")}));
        EXPECT_EQ(logic->tiles().size(), 5) << "the readable goods of the group";
        EXPECT_EQ(tileText(0, "goodsPrice"), QStringLiteral("HK$38.00/份"));
        EXPECT_EQ(tileText(1, "goodsPrice"), QStringLiteral("HK$26.00/份"));
        ToastOverlay::instance().dismiss();
        noWarnings();
        closeRoot();
    }
}

// The catalogue with its tiles, in every interface language as the program starts in it: the
// tiles' three actions, the category heading beside the sort button and the group list fit, none
// elided ("Verkauf …") or shrunk. German and French are kept as reference pictures.
TEST_F(CommodityManagerFlowTest, theCatalogueFitsItsTextsInEveryLanguage)
{
    TextFitCheck check;
    for (const Messages::Language &each : Messages::languages()) {
        SCOPED_TRACE(each.table.toStdString());
        language(each.languageCode.toLatin1().constData(), each.countryCode.toLatin1().constData());
        openPage();
        ASSERT_FALSE(HasFatalFailure());
        check.look(QStringLiteral("CommodityManagerMainPage"), each.table, harness->window()->contentItem(), Theme::smallestTextSize());
        if (each.table == QStringLiteral("de_DE") || each.table == QStringLiteral("fr_FR"))
            picture(QStringLiteral("page_loaded_") + each.table);
        noWarnings();
        closeRoot();
    }
    if (const std::string found = check.findings(); !found.empty())
        ADD_FAILURE() << "texts that do not fit:\n" << found;
}

TEST_F(CommodityManagerFlowTest, AManagerSwitchesSaleDeletesSortsAndRefreshes)
{
    language("zh", "CN");
    openPage();
    ASSERT_FALSE(HasFatalFailure());

    // Off sale and back: the gate lets the manager through to the confirmation, whose "determine"
    // switches the goods and closes at once.
    server.setReply(flowShelfPath, FakeReply::envelope("00", "ok"));
    for (const char *expected : {"2", "1"}) {
        SCOPED_TRACE(expected);
        QQuickItem *status = harness->findIn(onScreen(QStringLiteral("goodsTile_0")), QStringLiteral("goodsStatus"));
        ASSERT_NE(status, nullptr);
        ASSERT_TRUE(harness->click(status));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("changeGoodStatusDialog")) != nullptr; }));
        settle();
        EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("changeGoodStatusDialogDetermine"))); }),
                  Messages::text("commodity_updateSuccess"));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("changeGoodStatusDialog")) == nullptr; }));
        const auto sent = server.requestsTo(flowShelfPath);
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(TableJson::parse(sent.last().body.toStdString()).value("shelfType", ""), expected);
        settle();
        EXPECT_EQ(tileText(0, "goodsStatus"),
                  Messages::text(QLatin1String(expected) == QLatin1String("2") ? "commodity_startSell" : "commodity_stopSell"));
    }

    // Deleting the tofu: its confirmation, then the tile goes.
    QQuickItem *remove = harness->findIn(onScreen(QStringLiteral("goodsTile_1")), QStringLiteral("goodsDelete"));
    ASSERT_NE(remove, nullptr);
    server.setReply(flowDeletePath, FakeReply::envelope("00", "ok"));
    ASSERT_TRUE(harness->click(remove));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("deleteGoodsDialog")) != nullptr; }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("deleteGoodsDialogDetermine")));
    ASSERT_TRUE(until([&] { return !server.requestsTo(flowDeletePath).isEmpty(); }));
    ASSERT_TRUE(until([&] { return tileTexts("goodsName").size() == 4; }));
    EXPECT_EQ(TableJson::parse(server.requestsTo(flowDeletePath).value(0).body.toStdString()).value("spuId", ""), "S2");
    EXPECT_FALSE(tileTexts("goodsName").contains(QStringLiteral("麻婆豆腐 Mapo tofu")));

    // Sorting a group without goods is refused with a tip and sends nothing.
    ASSERT_TRUE(tap(QStringLiteral("classifyRow_1")));
    settle();
    const int before = int(server.requests().size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("sortGoods"))); }), Messages::text("commodity_emptyTips"));
    EXPECT_EQ(int(server.requests().size()), before);
    EXPECT_TRUE(dialogs(QStringLiteral("PendingDialog")).isEmpty());

    // The refresh loads again under a loading dialog that closes when the load is done.
    server.setReply(flowListPath, FakeReply::held(FakeReply::envelope("00", "ok", {{"rows", catalogue()}})));
    const int loads = int(server.requestsTo(flowListPath).size());
    ASSERT_TRUE(tap(QStringLiteral("commodityRefresh")));
    ASSERT_TRUE(until([&] { return int(server.requestsTo(flowListPath).size()) == loads + 1; }));
    ASSERT_EQ(dialogs(QStringLiteral("LoadingDialogView")).size(), 1);
    server.releaseHeld(flowListPath);
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("LoadingDialogView")).isEmpty(); }));
    settle();
    EXPECT_EQ(tileTexts("goodsName").size(), 0) << "the second group stays selected, still empty";
    ASSERT_TRUE(tap(QStringLiteral("classifyRow_0")));
    settle();
    EXPECT_EQ(tileTexts("goodsName").size(), 5) << "the reload brought the deleted goods back from the server";

    // Back leaves the page and releases its controller.
    ASSERT_TRUE(tap(QStringLiteral("commodityBack")));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() != pageRoute; }));
    EXPECT_FALSE(ControllerRegistry::instance().contains(QString::fromLatin1(CommodityManagerMainLogic::typeName)));
    noWarnings();
}

// The goods of a classification put in a new order through the sort dialog: the page hands it
// its goods in the grid's order, and a successful sort reloads the page.
TEST_F(CommodityManagerFlowTest, AManagerSortsTheGoodsOfAClassification)
{
    language("zh", "CN");
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    const QString sortPath = QStringLiteral("shop/goodsManage/v1/goodsBatchSort");
    server.setReply(sortPath, FakeReply::envelope("00", "ok"));
    ASSERT_TRUE(tap(QStringLiteral("sortGoods")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("goodsBatchSortDialog")) != nullptr; }));
    settle();
    EXPECT_EQ(shownText("goodsBatchSortName2"), QStringLiteral("米饭 Rice"));
    ASSERT_TRUE(tap(QStringLiteral("goodsBatchSortTopping2")));
    const int loads = int(server.requestsTo(flowListPath).size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("goodsBatchSortDetermine"))); }),
              Messages::text("commodity_sortSuccess"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("goodsBatchSortDialog")) == nullptr; }));
    EXPECT_EQ(server.requestsTo(sortPath).value(0).bodyText().toStdString(),
              R"({"merchId":"M1","shopId":"S1","sortType":6,"groupId":"G1","operateList":["S3","S1","S2","S4","S5"]})");
    ASSERT_TRUE(until([&] { return int(server.requestsTo(flowListPath).size()) == loads + 1; }))
        << "the page loads its classifications again";
    noWarnings();
}

// A classification added, renamed through its menu and sorted to the top, as a manager does it.
TEST_F(CommodityManagerFlowTest, AManagerAddsRenamesAndSortsAClassification)
{
    language("zh", "CN");
    openPage();
    ASSERT_FALSE(HasFatalFailure());
    const QString createPath = QStringLiteral("shop/goodsManage/v1/createGoodsGroup");
    const QString modifyPath = QStringLiteral("shop/goodsManage/v1/modifyGoodsGroup");
    const QString sortPath = QStringLiteral("shop/goodsManage/v1/goodsBatchSort");
    server.setReply(createPath, FakeReply::envelope("00", "ok"));
    server.setReply(modifyPath, FakeReply::envelope("00", "ok"));
    server.setReply(sortPath, FakeReply::envelope("00", "ok"));

    // Added: the server's list after the add holds it last.
    ASSERT_TRUE(tap(QStringLiteral("addGroup")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addEditCategoryName")) != nullptr; }));
    settle();
    ASSERT_TRUE(harness->typeText(onScreen(QStringLiteral("addEditCategoryName")), QStringLiteral("Desserts")));
    TableJson withDesserts = catalogue();
    withDesserts.push_back({{"groupId", "G4"}, {"groupName", "Desserts"}});
    server.setReply(flowListPath, FakeReply::envelope("00", "ok", {{"rows", withDesserts}}));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addEditCategorySave"))); }), Messages::text("commodity_addSuccess"));
    EXPECT_EQ(TableJson::parse(server.requestsTo(createPath).value(0).body.toStdString()).value("groupName", ""), "Desserts");
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("classifyRow_3")) != nullptr; })) << "the page reloaded";
    EXPECT_EQ(textIn(QStringLiteral("classifyRow_3"), "classifyName"), QStringLiteral("Desserts"));

    // Renamed through the menu of the selected classification: only the page's name changes.
    ASSERT_TRUE(tap(QStringLiteral("classifyRow_3")));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("classifyMore")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("classifyPopupItem_0")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("classifyPopupItem_0")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("addEditCategoryName")) != nullptr; }));
    settle();
    QQuickItem *field = onScreen(QStringLiteral("addEditCategoryName"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Desserts"));
    field->setProperty("text", QStringLiteral("甜品 Desserts"));
    const int loads = int(server.requestsTo(flowListPath).size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addEditCategorySave"))); }), Messages::text("commodity_editSuccess"));
    ASSERT_TRUE(until([&] { return textIn(QStringLiteral("classifyRow_3"), "classifyName") == QStringLiteral("甜品 Desserts"); }));
    EXPECT_EQ(int(server.requestsTo(flowListPath).size()), loads);
    const TableJson renamed = TableJson::parse(server.requestsTo(modifyPath).value(0).body.toStdString());
    EXPECT_EQ(renamed.value("groupId", ""), "G4");

    // Sorted to the top.
    ASSERT_TRUE(tap(QStringLiteral("sortGroups")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("goodsBatchSortTopping3")) != nullptr; }));
    settle();
    EXPECT_EQ(shownText("goodsBatchSortName3"), QStringLiteral("甜品 Desserts"));
    ASSERT_TRUE(tap(QStringLiteral("goodsBatchSortTopping3")));
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("goodsBatchSortDetermine"))); }),
              Messages::text("commodity_sortSuccess"));
    EXPECT_EQ(server.requestsTo(sortPath).value(0).bodyText().toStdString(),
              R"({"merchId":"M1","shopId":"S1","sortType":1,"groupId":null,"operateList":["G4","G1","G2","G3"]})");
    noWarnings();
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CommodityManagerFlowTest);
