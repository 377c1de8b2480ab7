// The set-meal editor in the program's own root view, through the program's wiring with only the
// merchant server faked: a manager opens it as the goods type chooser does, picks fixed goods
// through the goods picker, types a count, is refused a save without a classification, saves a
// create, and looks at the filled editor in both languages.
#include "global/module/commodity_manager/editor_flow_fixture.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_package/add_commodity_package_logic.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

const QString setMealCreatePath = QStringLiteral("shop/goodsManage/v1/createGoodsPackage");
const QString setMealQueryPath = QStringLiteral("shop/goodsManage/v1/queryGoodsPackage");
const QString setMealSelectionPath = QStringLiteral("shop/goodsManage/v1/listSkuSelection");
const QString setMealGoodsListPath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString setMealPageRoute = QStringLiteral("/commodityManagerMainPage");

TableJson setMealSelectionGoods(const char *id, const char *name, const char *price)
{
    return {{"skuId", id}, {"skuName", name}, {"priceRange", price}, {"status", "0"}};
}

struct AddPackageFlowTest : EditorFlowTest {
    void SetUp() override
    {
        TableRootViewTest::SetUp();
        bodyName = QStringLiteral("addPackageBody");
        picturePrefix = QStringLiteral("set_meal");
        startSignedIn({"goodsQuery", "goodsUpdate", "goodsAdd"});
        server.setReply(setMealGoodsListPath,
                        FakeReply::envelope("00", "ok",
                                            {{"rows", TableJson::array({{{"groupId", "G1"}, {"groupName", "套餐 Set meals"},
                                                                         {"goodsLists", TableJson::array()}}})}}));
        server.setReply(setMealSelectionPath,
                        FakeReply::envelope("00", "ok",
                                            {{"rows", TableJson::array({{{"groupId", "G1"}, {"groupName", "热菜 Hot dishes"},
                                                                         {"goodsLists", TableJson::array({
                                                                              setMealSelectionGoods("K1", "宫保鸡丁 Chicken", "12.5"),
                                                                              setMealSelectionGoods("K2", "米饭 Rice", "4.00"),
                                                                              setMealSelectionGoods("K3", "例汤 Soup", "0"),
                                                                          })}}})}}));
        server.setReply(QStringLiteral("shop/goodsManage/v1/listPackageSet"),
                        FakeReply::envelope("00", "ok", {{"rows", TableJson::array()}}));
    }

    void openPage()
    {
        loadRoot();
        AppNavigator::instance().push(setMealPageRoute);
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("commodityManagerMainPage")) != nullptr; }));
        settle();
    }
    // The editor as the goods type chooser's set-meal card opens it, with the page's classification.
    AddCommodityPackageLogic *openNew()
    {
        DialogArgs args;
        args.values = {{QStringLiteral("groupId"), QStringLiteral("G1")},
                       {QStringLiteral("groupName"), QStringLiteral("套餐 Set meals")},
                       {QStringLiteral("isGroup"), QStringLiteral("1")}};
        DialogUtils::showAddPackageCommodityDialog(std::move(args));
        if (!until([&] { return editorOpen(); }))
            return nullptr;
        settle();
        QQuickItem *dialog = onScreen(QStringLiteral("addCommodityPackageDialog"));
        auto *editor = qobject_cast<AddCommodityPackageLogic *>(dialog->property("logic").value<QObject *>());
        EXPECT_EQ(editor, ControllerRegistry::instance().find(QStringLiteral("AddCommodityPackageLogic")))
            << "the dialog shows the controller its entry registered";
        return editor;
    }
    bool editorOpen() const { return onScreen(QStringLiteral("addCommodityPackageDialog")) != nullptr; }
    // Replaces what the field shows by the typed text.
    void retype(const char *field, const QString &text)
    {
        reveal(field);
        QQuickItem *input = onScreen(QString::fromLatin1(field));
        ASSERT_NE(input, nullptr) << field;
        ASSERT_TRUE(harness->click(input));
        QMetaObject::invokeMethod(input, "selectAll");
        ASSERT_TRUE(harness->typeText(input, text));
        settle();
    }
};

TEST_F(AddPackageFlowTest, AManagerCreatesASetMealWithFixedGoodsPickedInThePicker)
{
    language("zh", "CN");
    openPage();
    AddCommodityPackageLogic *editor = openNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(fieldText("addPackageTitle"), Messages::text("commodity_addPackage"));
    EXPECT_EQ(fieldText("packageGroupChooserText"), QString()) << "the caller's classification is not taken";
    EXPECT_TRUE(harness->find(QStringLiteral("packageFixedHeader"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("packageFixedTable"))->isVisible());
    pictures("new_empty");

    type("packageNameInput", QStringLiteral("双人餐 Meal for two"));
    type("packageSalePriceInput", QStringLiteral("3a8.505"));
    EXPECT_EQ(fieldText("packageSalePriceInput"), QStringLiteral("38.50")) << "letters dropped, two decimals at most";
    type("packageCrossedPriceInput", QStringLiteral("9.9"));

    // The fixed goods through the goods picker: two ticked, confirmed.
    reveal("packageFixedHeader");
    ASSERT_TRUE(tap(QStringLiteral("packageFixedHeader")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectFixedRowMark1")) != nullptr; }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("selectFixedRowMark0")));
    ASSERT_TRUE(tap(QStringLiteral("selectFixedRowMark1")));
    ASSERT_TRUE(tap(QStringLiteral("selectFixedDetermine")));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("selectFixedCommodityDialog")) == nullptr; }));
    settle();
    EXPECT_TRUE(harness->find(QStringLiteral("packageFixedTable"))->isVisible());
    EXPECT_EQ(fieldText("packageFixedName1"), QStringLiteral("米饭 Rice"));
    EXPECT_EQ(fieldText("packageFixedPrice0"), QStringLiteral("￥12.5"));
    EXPECT_EQ(fieldText("packageFixedCount1"), QStringLiteral("1")) << "an unset count shows 1";
    EXPECT_EQ(fieldText("packageFixedTotal"), Messages::text("commodity_total").replace(QLatin1String("%s"), QLatin1String("2")) + QStringLiteral("     ￥16.5"));

    // A typed count renews the total; "0" alone keeps the count, an emptied field counts 1.
    retype("packageFixedCount0", QStringLiteral("3"));
    EXPECT_EQ(fieldText("packageFixedTotal"), Messages::text("commodity_total").replace(QLatin1String("%s"), QLatin1String("2")) + QStringLiteral("     ￥41.5"));
    auto *fixed = SelectFixedCommodityLogic::to();
    ASSERT_NE(fixed, nullptr);
    fixed->editCount(1, QStringLiteral("0"));
    EXPECT_FALSE(fixed->selectedGoodsList[1].skuNum);
    fixed->editCount(1, QString());
    EXPECT_FALSE(fixed->selectedGoodsList[1].skuNum) << "an emptied count is one never typed";
    settle();
    EXPECT_EQ(fieldText("packageFixedCount0"), QStringLiteral("3"));

    // The optional groups as the group editor hands them over: a range group and a fixed one.
    auto *optional = SelectOptionalCommodityLogic::to();
    ASSERT_NE(optional, nullptr);
    const auto groups = SelectOptionalCommodityLogic::groupsOf(QStringLiteral(R"([
        {"packageSetName": "饮品 Drinks", "skuNum": 4, "checkNum": "1", "numSelectionType": "2", "maxCheckNum": "3",
         "skuList": [{"skuId": "K7", "skuName": "可乐 Cola", "addPrice": 150}, {"skuId": "K8", "skuName": "茶 Tea", "addPrice": 0}]},
        {"packageSetName": "小菜 Sides", "skuNum": 2, "checkNum": "1", "numSelectionType": "1", "maxCheckNum": "3"}])"));
    ASSERT_TRUE(groups && groups->size() == 2);
    optional->setData(*groups);
    settle();
    const QString choose = Messages::text("commodity_select");
    EXPECT_EQ(fieldText("packageOptionalBadge0"), QStringLiteral("4") + choose + QStringLiteral("1~3"));
    EXPECT_EQ(fieldText("packageOptionalBadge1"), QStringLiteral("2") + choose + QStringLiteral("1"))
        << "a fixed-count group's badge ends after its count";
    reveal("packageOptionalDelete1");
    ASSERT_TRUE(tap(QStringLiteral("packageOptionalDelete1")));
    EXPECT_EQ(optional->optionalGroupList.size(), 1);
    EXPECT_EQ(harness->find(QStringLiteral("packageOptionalName1")), nullptr);
    reveal("packageFixedTotal");
    pictures("new_filled");
    reveal("packageDescriptionInput");
    pictures("new_other_settings");

    // No classification yet: refused, nothing sent, everything typed stays.
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addPackageSave"))); }),
              Messages::text("commodity_selectPackageClassification"));
    EXPECT_TRUE(server.requestsTo(setMealCreatePath).isEmpty());
    EXPECT_TRUE(editorOpen());

    // The classification as its chooser hands it over; sale status off and on again.
    editor->setGroupId(QStringLiteral("G1"), QStringLiteral("套餐 Set meals"));
    settle();
    EXPECT_EQ(fieldText("packageGroupChooserText"), QStringLiteral("套餐 Set meals"));
    reveal("packageStatusSwitchButton");
    ASSERT_TRUE(tap(QStringLiteral("packageStatusSwitchButton")));
    EXPECT_EQ(editor->status, QStringLiteral("2"));
    ASSERT_TRUE(tap(QStringLiteral("packageShowInPhoneSwitchButton")));
    EXPECT_EQ(editor->isShowInPhone, QStringLiteral("0"));

    server.setReply(setMealCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    server.setReply(setMealQueryPath,
                    FakeReply::envelope("00", "ok", {{"detail", {{"spuId", "P9"}, {"spuName", "双人餐 Meal for two"},
                                                                 {"groupId", "G1"}, {"salePrice", 3850}}}}));
    const int loads = int(server.requestsTo(setMealGoodsListPath).size());
    EXPECT_EQ(toastAfter([&] { ASSERT_TRUE(tap(QStringLiteral("addPackageSave"))); }),
              Messages::text("commodity_addCommoditySuccess"));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    ASSERT_EQ(server.requestsTo(setMealCreatePath).size(), 1);
    const auto sent = server.requestsTo(setMealCreatePath);
    const TableJson created = TableJson::parse(sent.last().body.toStdString());
    EXPECT_EQ(created["spuName"], "双人餐 Meal for two");
    EXPECT_EQ(created["groupId"], "G1");
    EXPECT_EQ(created["salePrice"], 3850);
    EXPECT_EQ(created["crossedPrice"], "990");
    EXPECT_TRUE(created["vipPrice"].is_null());
    EXPECT_EQ(created["status"], "2");
    EXPECT_EQ(created["isShowInPhone"], "0");
    EXPECT_EQ(created["fixedSkuList"],
              TableJson::parse(R"([{"skuId":"K1","skuNum":"3"},{"skuId":"K2","skuNum":null}])"));
    ASSERT_EQ(created["latestOptionalGroupList"].size(), 1u);
    EXPECT_EQ(created["latestOptionalGroupList"][0]["packageSetName"], "饮品 Drinks");
    EXPECT_FALSE(created.contains("spuId"));
    EXPECT_TRUE(until([&] { return int(server.requestsTo(setMealGoodsListPath).size()) > loads; })) << "the page reloads";
    EXPECT_TRUE(until([&] { return !server.requestsTo(setMealQueryPath).isEmpty(); })) << "the saved set meal is fetched";
    for (const char *type : {"AddCommodityPackageLogic", "SelectFixedCommodityLogic", "SelectOptionalCommodityLogic"})
        EXPECT_TRUE(until([&] { return !ControllerRegistry::instance().contains(QString::fromLatin1(type)); }))
            << type << " goes with the editor";

    // The next opening starts empty; cancel sends nothing.
    editor = openNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(fieldText("packageNameInput"), QString());
    EXPECT_TRUE(harness->find(QStringLiteral("packageFixedHeader"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("packageFixedTable"))->isVisible());
    const int requests = int(server.requests().size());
    ASSERT_TRUE(tap(QStringLiteral("addPackageCancel")));
    ASSERT_TRUE(until([&] { return !editorOpen(); }));
    EXPECT_EQ(int(server.requests().size()), requests);
    noWarnings();
    closeRoot();
}

} // namespace
