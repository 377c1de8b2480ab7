// The set-meal editor's controller against the fake merchant server: its setters and the sections
// they redraw, the checks before a save with their toasts, the create and modify bodies (golden
// JSON), loading a stored set meal into its fields and the two pickers, and what a save refreshes
// afterwards (the commodity page, the second fetch, the selling screens' goods lists).
#include "module/commodity_manager/add_package/add_commodity_package_logic.h"

#include "golden_file.h"
#include "intl/messages.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"
#include "module/commodity_manager/add_package/pickers/select_optional_commodity_logic.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/service/cache_service.h"
#include "utils/common_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

// Paths as the fake server keys its replies and recorded requests. A test that waits on requestsTo
// with a path never given a reply here or in SetUp has no answer of its own to rely on.
const QString packageQueryPath = QStringLiteral("shop/goodsManage/v1/queryGoodsPackage");
const QString packageCreatePath = QStringLiteral("shop/goodsManage/v1/createGoodsPackage");
const QString packageModifyPath = QStringLiteral("shop/goodsManage/v1/modifyGoodsPackage");
const QString goodsPagePath = QStringLiteral("shop/goodsManage/v1/listGoodsNew");
const QString browserPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpu");
// The set-meal editor, which holds the pickers' controllers while it is open.

using GoodsDetail = package_goods_selection::GoodsDetail;
using Group = query_goods_package::OptionalGroupList;

// The count has three states that the tests keep apart: a typed number, nullopt for one never
// typed, and an empty string for one typed and then emptied. The price is display text in yuan,
// "28.0", not an amount in fen.
GoodsDetail fixedGoods(const char *skuId, std::optional<QString> count)
{
    GoodsDetail g;
    g.skuId = QString::fromLatin1(skuId);
    g.skuName = QStringLiteral("宫保鸡丁");
    g.priceRange = QStringLiteral("28.0");
    g.skuNum = std::move(count);
    return g;
}

// One optional group with a single preselected cola, built in the picker's own type. It has the
// same ids, names and add-on price as the group in storedDetail.
Group drinksGroup()
{
    query_goods_package::SkuList cola;
    cola.skuId = QStringLiteral("K3");
    cola.skuName = QStringLiteral("可乐");
    cola.addPrice = 200;
    cola.isDefault = QStringLiteral("1");
    Group g(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("饮品"),
            {.maxCheckNum = std::nullopt, .packageSetId = QStringLiteral("PS1"), .skuList = QList{cola}, .skuNum = 1,
             .status = std::nullopt});
    return g;
}

// A stored set meal as the server gives it.
Json storedDetail()
{
    // Some keys are left out on purpose: there is no member price, sale status or scan-to-order
    // flag, and the second picture has no simpleImageUrl. The loading and modify tests check what
    // the editor makes of each gap, so adding one of these keys changes their expected values.
    // Prices are in fen: 5800 is 58 yuan.
    return {{"spuId", "P7"},
            {"spuName", "双人餐"},
            {"groupId", "G1"},
            {"groupName", "套餐"},
            {"salePrice", 5800},
            {"crossedPrice", 1500},
            {"skuBarcode", "690123"},
            {"isVariablePrice", "1"},
            {"isFixedPrice", "1"},
            {"description", "两人份"},
            {"fixedSkuList", Json::array({{{"skuId", "K1"}, {"skuName", "宫保鸡丁"}, {"skuNum", "2"}, {"skuPrice", "2800"}}})},
            {"optionalGroupList",
             Json::array({{{"checkNum", "1"},
                           {"packageSetId", "PS1"},
                           {"packageSetName", "饮品"},
                           {"skuNum", 1},
                           {"isRepeatSelection", "2"},
                           {"numSelectionType", "1"},
                           {"skuList", Json::array({{{"addPrice", 200}, {"skuId", "K3"}, {"skuName", "可乐"}, {"isDefault", "1"}}})}}})},
            {"spuImage", Json::array({{{"showImageUrl", "https://img/a_s.png"}, {"simpleImageUrl", "https://img/a.png"}},
                                      {{"showImageUrl", "https://img/b_s.png"}}})},
            {"spuTags", Json::array({{{"tagId", "T1"}, {"tagName", "Spicy"}}, {{"tagId", "T2"}, {"tagName", "New"}}})}};
}

// Holds one editor at a time, built in SetUp and replaced by tests that need a fresh one. The
// server, with its replies and its record of requests, lives through the whole test, so counts and
// indexes run across all editors made in it.
struct AddCommodityPackageLogicTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    std::unique_ptr<AddCommodityPackageLogic> logic;
    // Borrowed pointers: the pickers are children of the editor and go with it. After logic is
    // replaced or reset they must not be used until makePickers has run again.
    SelectFixedCommodityLogic *fixed = nullptr;
    SelectOptionalCommodityLogic *optional = nullptr;

    void SetUp() override
    {
        PipelineTest::SetUp();
        // getInstance is a coroutine, so SetUp waits for the settings store to exist before it
        // builds any controller.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The hook is shared by the whole process. It supplies a signed-in merchant and shop for
        // the test, and TearDown puts it back.
        CartRecordHooks::instance().loginResponse = []() -> std::optional<LoginResponseEntity> {
            LoginResponseEntity login;
            login.merchId = QStringLiteral("M1");
            login.shopId = QStringLiteral("S1");
            return login;
        };
        // What the pickers load when they are made.
        server.setReply(QStringLiteral("shop/goodsManage/v1/listSkuSelection"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
        server.setReply(QStringLiteral("shop/goodsManage/v1/listPackageSet"),
                        FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
        // A successful create reloads this page, so it needs an answer even in tests that never
        // look at it.
        server.setReply(goodsPagePath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}}));
        logic = std::make_unique<AddCommodityPackageLogic>();
    }
    void TearDown() override
    {
        // The cases can share a process, so everything global is put back here: the route, the
        // controllers owned by the app, the cache and the hooks. The editor goes before the app's
        // controllers are released, and the base fixture is taken down last.
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        logic.reset();
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        cacheService().clear();
        CartRecordHooks::reset();
        PipelineTest::TearDown();
    }
    // The editor's views ask for the two pickers' controllers, which the editor makes.
    void makePickers()
    {
        // Counted relative to now because a test may call this several times, once for each new
        // editor. The wait below wants two more requests than this, one for each picker.
        const int before = int(server.requestCount());
        fixed = logic->fixedPicker();
        optional = logic->optionalPicker();
        ASSERT_TRUE(fixed && optional);
        EXPECT_EQ(fixed->parent(), logic.get());
        EXPECT_EQ(optional->parent(), logic.get());
        // Both load once when made; they answer before the test goes on.
        ASSERT_TRUE(until([&] { return fixed->goodsGroupList.has_value() && int(server.requestCount()) >= before + 2; }));
        // Whatever was shown while the pickers loaded is dropped, so a test sees only the toasts
        // of its own actions.
        toasts.toasts.clear();
    }
    // Name, classification, price and one fixed goods: what every save needs.
    void fillRequired()
    {
        // Needs makePickers first, since the goods are written straight into the fixed picker's
        // list, which is where a save reads them from. The price goes into its text field as typed
        // yuan, so "58" stands for 5800 fen.
        logic->setName(QStringLiteral("双人餐"));
        logic->setGroupId(QStringLiteral("G1"), QStringLiteral("套餐"));
        logic->salePriceController()->setText(QStringLiteral("58"));
        fixed->selectedGoodsList = {fixedGoods("K1", QStringLiteral("2"))};
    }
    Json bodyOf(const QString &path, int index = 0) const
    {
        // The index counts the requests to this path since the test began, starting at 0. An index
        // past the last one gives a null Json instead of reading out of range.
        const auto requests = server.requestsTo(path);
        return index < requests.size() ? Json::parse(requests.at(index).body.toStdString()) : Json();
    }
    void load(const Json &detail)
    {
        // The reply stays in force after the load, so the fetch that follows a save gets the same
        // detail unless the test sets another. The id asked for is P7 whatever id the detail
        // carries.
        server.setReply(packageQueryPath, FakeReply::envelope("00", "ok", {{"detail", detail}}));
        QCoro::waitFor(logic->queryGoodsDetail(QStringLiteral("P7")));
    }
    QStringList keysOf(const std::function<void()> &action)
    {
        // The spy lives only as long as the action and keeps order and repeats. Comparing the
        // result with a list of one key therefore also proves that no other section was announced.
        QSignalSpy spy(logic.get(), &AddCommodityPackageLogic::updated);
        action();
        QStringList keys;
        for (const QList<QVariant> &args : spy)
            keys << args.at(0).toString();
        return keys;
    }
    static QString text(const char *key) { return Messages::text(key); }
    // The selling screens' record of that goods, none when no classification lists it.
    static std::shared_ptr<SpuList> inBrowser(ListGoodsSpuController *browser, const char *spuId)
    {
        // A classification without a goods list counts as an empty one. The first record with the
        // id is returned, shared with the browser rather than copied.
        for (const auto &group : browser->goodsGroups())
            for (const auto &goods : group->spuList.value_or(QList<std::shared_ptr<SpuList>>()))
                if (goods->spuId == QString::fromLatin1(spuId))
                    return goods;
        return nullptr;
    }
    static QStringList keyOrder(const Json &body)
    {
        // This gives the order of the body as sent only because Json is ordered_json; the
        // library's plain json type would sort the keys by name.
        QStringList keys;
        for (auto it = body.begin(); it != body.end(); ++it)
            keys << QString::fromStdString(it.key());
        return keys;
    }
};

TEST_F(AddCommodityPackageLogicTest, SettersStoreTheirValuesAndAnnounceTheirSections)
{
    struct Case {
        const char *what;
        std::function<void(AddCommodityPackageLogic &)> act;
        const char *key;
        std::function<bool(const AddCommodityPackageLogic &)> check;
    };
    // Each entry pairs one setter with the section key it must announce and the state it must
    // leave. The two price entries expect no stored value: the sale price is read from its field,
    // and setVipPrice must not spill into the crossed-out price.
    const Case cases[] = {
        {"name as typed, blanks kept", [](auto &l) { l.setName(QStringLiteral(" 双人餐 ")); }, "packageName",
         [](const auto &l) { return l.spuName == QStringLiteral(" 双人餐 "); }},
        {"classification id and name", [](auto &l) { l.setGroupId(QStringLiteral("G1"), QStringLiteral("套餐")); },
         "packageGroupId", [](const auto &l) { return l.groupId == QStringLiteral("G1") && l.groupName == QStringLiteral("套餐"); }},
        {"price stays in its field", [](auto &l) { l.setSalePrice(); }, "packageSalePrice",
         [](const auto &l) { return l.salePriceController()->text().isEmpty(); }},
        {"member price stays in its field", [](auto &l) { l.setVipPrice(QStringLiteral("800")); }, "packageVipPrice",
         [](const auto &l) { return l.crossedPrice.isEmpty(); }},
        {"crossed-out price in fen", [](auto &l) { l.setCrossedPrice(QStringLiteral("800")); }, "setCrossedPrice",
         [](const auto &l) { return l.crossedPrice == QStringLiteral("800"); }},
        {"barcode trimmed", [](auto &l) { l.inputBarcode(QStringLiteral(" 690 ")); }, "barcode",
         [](const auto &l) { return l.skuBarcode == QStringLiteral("690"); }},
        {"emptied barcode is absent", [](auto &l) { l.inputBarcode(QString()); }, "barcode",
         [](const auto &l) { return !l.skuBarcode.has_value(); }},
        {"labels as [a, b]",
         [](auto &l) { l.setSpuTags({QStringLiteral("T1"), QStringLiteral("T2")}, {QStringLiteral("Spicy"), QStringLiteral("New")}); },
         "packageSpuTags",
         [](const auto &l) { return l.spuTagsName == QStringLiteral("[Spicy, New]") && l.spuTags.size() == 2; }},
        {"no labels as []", [](auto &l) { l.setSpuTags({}, {}); }, "packageSpuTags",
         [](const auto &l) { return l.spuTagsName == QStringLiteral("[]") && l.spuTags.isEmpty(); }},
        {"description", [](auto &l) { l.setDescription(QStringLiteral("两人份")); }, "packageDescription",
         [](const auto &l) { return l.description == QStringLiteral("两人份"); }},
        {"fixed price", [](auto &l) { l.setIsFixedPrice(QStringLiteral("1")); }, "packageIsFixedPrice",
         [](const auto &l) { return l.isFixedPrice == QStringLiteral("1"); }},
        {"scan-to-order", [](auto &l) { l.setShowInPhone(QStringLiteral("0")); }, "packageIsShowInPhone",
         [](const auto &l) { return l.isShowInPhone == QStringLiteral("0"); }},
        {"sale status", [](auto &l) { l.setStatus(QStringLiteral("2")); }, "packageStatus",
         [](const auto &l) { return l.status == QStringLiteral("2"); }},
        {"variable price", [](auto &l) { l.setisVariablePrice(QStringLiteral("1")); }, "packageIsVariablePrice",
         [](const auto &l) { return l.isVariablePrice == QStringLiteral("1"); }},
    };
    // The state of an editor that has loaded nothing. The loading test leans on it: a load without
    // a detail keeps status "1", while a detail that lacks a status empties it.
    EXPECT_EQ(logic->status, QStringLiteral("1"));
    EXPECT_EQ(logic->isShowInPhone, QStringLiteral("1"));
    EXPECT_EQ(logic->isVariablePrice, QStringLiteral("0"));
    EXPECT_EQ(logic->isFixedPrice, QStringLiteral("0"));
    EXPECT_FALSE(logic->skuBarcode.has_value());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case, so a value left by an earlier setter cannot make a later
        // check pass.
        logic = std::make_unique<AddCommodityPackageLogic>();
        EXPECT_EQ(keysOf([&] { c.act(*logic); }), QStringList{QString::fromLatin1(c.key)});
        EXPECT_TRUE(c.check(*logic));
    }
    // Typed yuan become fen: exact, cut towards zero, 0 for what is not a number.
    const std::pair<const char *, const char *> amounts[] = {
        {"12.5", "1250"}, {"9.999", "999"}, {".", "0"}, {" 8 ", "800"}, {"", ""}, {"abc", "0"}};
    // "9.999" would be 999.9 fen and is cut to "999", not rounded to 1000. An empty text stays
    // empty instead of becoming "0", which keeps a price left blank apart from a price of nothing.
    for (const auto &[typed, fen] : amounts)
        EXPECT_EQ(AddCommodityPackageLogic::fenText(QString::fromLatin1(typed)), QString::fromLatin1(fen)) << typed;
}

TEST_F(AddCommodityPackageLogicTest, ChecksStopTheSaveAtTheFirstFailureWithItsToastAndSendNothing)
{
    makePickers();
    struct Case {
        const char *what;
        bool modifying;
        std::function<void(AddCommodityPackageLogicTest &)> spoil;
        const char *toast; // none: the save goes through
    };
    // Each case starts from a set meal that would save and spoils one thing, so the toast can be
    // put down to that one check. A missing classification has a different toast when creating
    // than when modifying, hence the two entries for it.
    const Case cases[] = {
        {"no name", false, [](auto &t) { t.logic->setName(QString()); }, "commodity_inputPackageName"},
        {"no name first, also without a classification", true,
         [](auto &t) {
             // Two faults at once: only the toast for the name may appear, which fixes the order
             // of the checks and shows that the first failure ends them.
             t.logic->setName(QString());
             t.logic->setGroupId(QString(), QString());
         },
         "commodity_inputPackageName"},
        {"no classification when creating", false, [](auto &t) { t.logic->setGroupId(QString(), QString()); },
         "commodity_selectPackageClassification"},
        {"no classification when modifying", true, [](auto &t) { t.logic->setGroupId(QString(), QString()); },
         "commodity_packageClassification"},
        {"no price", false, [](auto &t) { t.logic->salePriceController()->setText(QString()); }, "commodity_inputPrice"},
        {"neither fixed nor optional goods", false, [](auto &t) { t.fixed->selectedGoodsList.clear(); },
         "commodity_selectPackageFixedOroptional"},
        {"a name of blanks passes", false, [](auto &t) { t.logic->setName(QStringLiteral("  ")); }, nullptr},
        {"only optional groups pass", false,
         [](auto &t) {
             t.fixed->selectedGoodsList.clear();
             t.optional->optionalGroupList = {drinksGroup()};
         },
         nullptr},
    };
    // The create answer carries an empty id here, and the save must still count as successful.
    server.setReply(packageCreatePath, FakeReply::envelope("00", "ok", {{"detail", ""}}));
    server.setReply(packageModifyPath, FakeReply::envelope("00", "ok"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        logic = std::make_unique<AddCommodityPackageLogic>();
        // The pickers of the previous case went with its editor. New ones are needed before
        // fillRequired writes through the fixed pointer.
        makePickers();
        fillRequired();
        c.spoil(*this);
        toasts.toasts.clear();
        // Both paths are added up, so a create sent in place of a modify, or a request sent
        // despite a failed check, shows in the count. Requests pile up over the cases, which is
        // why only the difference is compared.
        const qsizetype sent = server.requestsTo(packageCreatePath).size() + server.requestsTo(packageModifyPath).size();
        const bool saved = QCoro::waitFor(c.modifying ? logic->modifyGoods() : logic->createPackageGoods());
        const qsizetype now = server.requestsTo(packageCreatePath).size() + server.requestsTo(packageModifyPath).size();
        if (c.toast) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(toasts.messages(), QStringList{text(c.toast)});
            EXPECT_TRUE(toasts.toasts.front().center);
            EXPECT_EQ(now, sent);
        } else {
            EXPECT_TRUE(saved);
            EXPECT_EQ(now, sent + 1);
        }
    }
}

TEST_F(AddCommodityPackageLogicTest, CreateAndModifyBodiesCarryTheirKeysInOrder)
{
    makePickers();
    server.setReply(packageCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    server.setReply(packageModifyPath, FakeReply::envelope("00", "ok"));
    server.setReply(packageQueryPath, FakeReply::envelope("00", "ok", {{"detail", storedDetail()}}));

    // A new set meal: a typed count, one never typed and one emptied, an optional group.
    logic->setName(QStringLiteral("双人餐"));
    logic->setGroupId(QStringLiteral("G1"), QStringLiteral("套餐"));
    // The sale price travels as a whole number of fen read from the field: "12.5" is sent as 1250.
    logic->salePriceController()->setText(QStringLiteral("12.5"));
    logic->crossedPriceController()->setText(QStringLiteral("8"));
    // The crossed-out price has two halves: the text in its field and the fen kept by the
    // controller. Filling the field does not set the other, so the test does both, and the body
    // carries the kept value as the string "800".
    logic->setCrossedPrice(AddCommodityPackageLogic::fenText(QStringLiteral("8")));
    fixed->selectedGoodsList = {fixedGoods("K1", QStringLiteral("2")), fixedGoods("K2", std::nullopt),
                                fixedGoods("K4", QString())};
    optional->optionalGroupList = {drinksGroup()};
    ASSERT_TRUE(QCoro::waitFor(logic->createPackageGoods()));
    const Json created = bodyOf(packageCreatePath);
    // The modify body further down has 17 keys, spuId among them. A new set meal has no id to send
    // yet; the server names it in its answer, "P9" here.
    EXPECT_EQ(created.size(), 16u);
    EXPECT_FALSE(created.contains("spuId"));
    EXPECT_EQ(created["salePrice"], 1250);
    EXPECT_TRUE(created["vipPrice"].is_null()) << "an empty member price is null";
    EXPECT_EQ(created["crossedPrice"], "800");
    // Index 2 is K4, whose count is an empty string; K2 at index 1 is the one that was never
    // typed.
    EXPECT_TRUE(created["fixedSkuList"][2]["skuNum"].is_null()) << "an emptied count is sent like one never typed";
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/commodity_manager/set_meal.create.expected.json"),
                                    QString::fromStdString(created.dump(2) + "\n")));

    // A stored set meal saved untouched keeps its pictures, crossed-out price, labels and barcode.
    logic = std::make_unique<AddCommodityPackageLogic>();
    // Only the editor is new here. The members fixed and optional still point at the pickers of
    // the one just destroyed, so the rest of this test must not touch them.
    load(storedDetail());
    logic->vipPriceController()->setText(QStringLiteral("9.9"));
    ASSERT_TRUE(QCoro::waitFor(logic->modifyGoods()));
    const Json modified = bodyOf(packageModifyPath);
    // The order is checked as well as the names, so moving a field in the body breaks this even
    // when every value is right.
    EXPECT_EQ(keyOrder(modified),
              (QStringList{"spuName", "groupId", "salePrice", "vipPrice", "crossedPrice", "fixedSkuList",
                           "latestOptionalGroupList", "spuTags", "status", "isShowInPhone", "spuImage", "spuSmallImage",
                           "description", "spuId", "isVariablePrice", "isFixedPrice", "skuBarcode"}));
    // The typed member price "9.9" becomes the number 990, while the crossed-out price, which
    // nobody touched, goes back as the string the controller kept from the load.
    EXPECT_EQ(modified["vipPrice"], 990);
    EXPECT_EQ(modified["crossedPrice"], "1500");
    EXPECT_EQ(modified["status"], "") << "a stored set meal without a sale status keeps none";
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("module/commodity_manager/set_meal.modify.expected.json"),
                                    QString::fromStdString(modified.dump(2) + "\n")));

    // Switching the sale status off sends "2".
    logic->setStatus(QStringLiteral("2"));
    ASSERT_TRUE(QCoro::waitFor(logic->modifyGoods()));
    // Index 1 is the second modify of this test; index 0 was the untouched save above.
    EXPECT_EQ(bodyOf(packageModifyPath, 1)["status"], "2");

    // A second save while one is on its way sends nothing.
    QCoro::Task<bool> first = logic->modifyGoods();
    // A QCoro task starts running when it is called and goes on to its first suspension, so the
    // first save is already under way here although nothing has waited for it yet.
    EXPECT_TRUE(logic->saving());
    EXPECT_FALSE(QCoro::waitFor(logic->modifyGoods()));
    EXPECT_TRUE(QCoro::waitFor(std::move(first)));
    EXPECT_FALSE(logic->saving());
    // Three requests: the untouched save, the one with the sale status off, and the first of the
    // two overlapping saves. The save turned away in between adds none.
    EXPECT_EQ(server.requestsTo(packageModifyPath).size(), 3);
}

TEST_F(AddCommodityPackageLogicTest, LoadingFillsTheFieldsAndBothPickersAndAFailedLoadKeepsOnlyTheId)
{
    // The pickers are made before the load so that there are lists for it to fill, which the end
    // of this block looks into.
    makePickers();
    const QStringList keys = keysOf([&] { load(storedDetail()); });
    // The list fixes order and repeats: the labels are announced twice. Loading announces the
    // crossed-out price as "crossedPrice", whereas its setter uses "setCrossedPrice"; a view that
    // listens for only one of them misses the other.
    EXPECT_EQ(keys, (QStringList{"packageName", "packageSalePrice", "packageVipPrice", "crossedPrice", "barcode",
                                 "packageIsVariablePrice", "packageIsFixedPrice", "packageDescription",
                                 "packageIsShowInPhone", "packageStatus", "packageImage", "packageGroupId",
                                 "packageSpuTags", "packageSpuTags"}));
    EXPECT_EQ(logic->spuId, QStringLiteral("P7"));
    EXPECT_EQ(logic->nameController()->text(), QStringLiteral("双人餐"));
    EXPECT_EQ(logic->groupName, QStringLiteral("套餐"));
    // Whole yuan are shown without decimals, so 5800 fen gives "58" and 1500 gives "15". The
    // controller still keeps the crossed-out price in fen beside its field.
    EXPECT_EQ(logic->salePriceController()->text(), QStringLiteral("58"));
    EXPECT_TRUE(logic->vipPriceController()->text().isEmpty()) << "no member price: an empty field";
    EXPECT_EQ(logic->crossedPriceController()->text(), QStringLiteral("15"));
    EXPECT_EQ(logic->crossedPrice, QStringLiteral("1500"));
    EXPECT_EQ(logic->barcodeController()->text(), QStringLiteral("690123"));
    EXPECT_EQ(logic->descriptionController()->text(), QStringLiteral("两人份"));
    EXPECT_EQ(logic->isVariablePrice, QStringLiteral("1"));
    EXPECT_EQ(logic->isFixedPrice, QStringLiteral("1"));
    // The detail has neither key, and the load replaces the starting "1" of both with an empty
    // string instead of leaving the default in place.
    EXPECT_TRUE(logic->isShowInPhone.isEmpty());
    EXPECT_TRUE(logic->status.isEmpty());
    // The second picture has only a showImageUrl. It keeps its place in the list as an empty
    // string, so the list still has one entry for each stored picture.
    EXPECT_EQ(logic->spuImage, (QStringList{"https://img/a.png", ""}));
    EXPECT_EQ(logic->spuTagsName, QStringLiteral("[Spicy, New]"));
    ASSERT_EQ(fixed->selectedGoodsList.size(), 1);
    EXPECT_EQ(fixed->selectedGoodsList.front().skuNum, QStringLiteral("2"));
    // The stored skuPrice "2800" becomes the display text "28.0", with one decimal, unlike the
    // price fields above.
    EXPECT_EQ(fixed->selectedGoodsList.front().priceRange, QStringLiteral("28.0"));
    ASSERT_EQ(optional->optionalGroupList.size(), 1);
    EXPECT_EQ(optional->optionalGroupList.front().packageSetName, QStringLiteral("饮品"));

    // No labels: the names stay empty until the chooser saves.
    logic = std::make_unique<AddCommodityPackageLogic>();
    Json plain = storedDetail();
    plain.erase("spuTags");
    load(plain);
    // Empty, not "[]": that text comes only from setSpuTags called with empty lists, as the setter
    // test shows.
    EXPECT_TRUE(logic->spuTagsName.isEmpty());

    // No detail: only the id; a save then stops at the name.
    logic = std::make_unique<AddCommodityPackageLogic>();
    load(Json(nullptr));
    EXPECT_EQ(logic->spuId, QStringLiteral("P7"));
    // Nothing but the id was taken over: the name and classification are as empty as in a new
    // editor, and the status is still its starting "1".
    EXPECT_TRUE(logic->spuName.isEmpty() && logic->groupId.isEmpty() && logic->status == QStringLiteral("1"));
    toasts.toasts.clear();
    EXPECT_FALSE(QCoro::waitFor(logic->modifyGoods()));
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_inputPackageName")});
}

TEST_F(AddCommodityPackageLogicTest, ASaveReloadsThePageFetchesTheSetMealAgainAndUpdatesTheSellingScreens)
{
    makePickers();
    // The selling screens' goods lists with one classification.
    server.setReply(browserPath,
                    FakeReply::envelope("00", "ok",
                                        {{"rows", Json::array({{{"groupId", "G1"},
                                                                 {"groupName", "套餐"},
                                                                 {"groupType", "1"},
                                                                 {"spuList", Json::array({{{"spuId", "P1"}, {"spuName", "旧"}}})}}})}}));
    ListGoodsSpuController *browser = ListGoodsSpuController::to();
    // The selling list is filled before the save and holds only P1. The browser's reply is never
    // changed afterwards, so P9 can get into the list only through the refresh that follows the
    // save.
    ASSERT_TRUE(QCoro::waitFor(browser->refreshApi()).has_value());
    ASSERT_TRUE(CommonUtils::isRegisteredListGoodsSpuController());

    // What the second fetch will return: the id matches the one the create answer gives, and the
    // sale status, which storedDetail lacks, is set.
    Json saved = storedDetail();
    saved["spuId"] = "P9";
    saved["status"] = "1";
    server.setReply(packageQueryPath, FakeReply::envelope("00", "ok", {{"detail", saved}}));
    server.setReply(packageCreatePath, FakeReply::envelope("00", "ok", {{"detail", "P9"}}));
    fillRequired();
    logic->setSpuTags({QStringLiteral("T1")}, {QStringLiteral("Spicy")});
    // Connected before the save, because the request to close is sent while the save runs.
    QSignalSpy closing(logic.get(), &AddCommodityPackageLogic::closeRequested);
    ASSERT_TRUE(QCoro::waitFor(logic->createPackageGoods()));
    EXPECT_EQ(closing.size(), 1);
    EXPECT_EQ(toasts.messages(), QStringList{text("commodity_addCommoditySuccess")});
    // The save does not wait for the page, so its request may come after createPackageGoods has
    // already returned.
    EXPECT_TRUE(until([&] { return !server.requestsTo(goodsPagePath).isEmpty(); })) << "the commodity page reloads";

    // The refresh finishes after the editor is gone, with the values it had.
    logic.reset();
    ASSERT_TRUE(until([&] { return inBrowser(browser, "P9") != nullptr; }));
    // No load came before in this test, so the single query is the fetch made after the create,
    // and the line below shows that it asked for the new id.
    ASSERT_EQ(server.requestsTo(packageQueryPath).size(), 1);
    EXPECT_EQ(bodyOf(packageQueryPath)["spuId"], "P9");
    const std::shared_ptr<SpuList> record = inBrowser(browser, "P9");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->groupId, QStringLiteral("G1"));
    // Neither the type "3" nor the unit is in the served detail, so both are filled in when the
    // record is built.
    EXPECT_EQ(record->spuType, QStringLiteral("3"));
    EXPECT_EQ(record->unitName, QStringLiteral("份"));
    EXPECT_EQ(record->spuDefSalePrice, 5800);

    // A modify: the record is replaced, the page reloads only when it is there (it is now).
    logic = std::make_unique<AddCommodityPackageLogic>();
    makePickers();
    // P9 is already in the selling list, so waiting for it to appear would succeed at once. A new
    // name is what tells the replaced record from the old one.
    saved["spuName"] = "三人餐";
    server.setReply(packageQueryPath, FakeReply::envelope("00", "ok", {{"detail", saved}}));
    server.setReply(packageModifyPath, FakeReply::envelope("00", "ok"));
    load(saved);
    ASSERT_TRUE(QCoro::waitFor(logic->modifyGoods()));
    EXPECT_EQ(toasts.messages().back(), text("commodity_editCommoditySuccess"));
    EXPECT_TRUE(until([&] {
        const std::shared_ptr<SpuList> r = inBrowser(browser, "P9");
        return r && r->spuName == QStringLiteral("三人餐");
    }));
    // The classification comes first, then the labels in their stored order. T2 shows that they
    // come from the loaded detail, since the first editor had been given T1 alone.
    EXPECT_EQ(logic->tagAndGroupIdList, (QStringList{"G1", "T1", "T2"}));

    // A refused save leaves the editor open and refreshes nothing.
    const qsizetype fetched = server.requestsTo(packageQueryPath).size();
    // Any code other than "00" would do to refuse the save; the reply stays set until the end of
    // the test.
    server.setReply(packageModifyPath, FakeReply::envelope("NEB0001", "系统繁忙"));
    // A new spy, because this same editor has already gone through a successful modify, and only
    // requests to close from here on matter.
    QSignalSpy stays(logic.get(), &AddCommodityPackageLogic::closeRequested);
    EXPECT_FALSE(QCoro::waitFor(logic->modifyGoods()));
    EXPECT_TRUE(stays.isEmpty());
    // The flag must drop after a refusal too; otherwise the check against a second save would
    // block every later try.
    EXPECT_FALSE(logic->saving());
    EXPECT_EQ(server.requestsTo(packageQueryPath).size(), fetched);
}

TEST_F(AddCommodityPackageLogicTest, UnfocusAndCloseTakeTheFocusFromAllSixFields)
{
    // All six are given focus at once, so a field forgotten by unFocus or onClose stays focused or
    // undisposed and fails its own check.
    FocusNode *nodes[] = {logic->nameFocusNode(), logic->salePriceFocusNode(), logic->vipPriceFocusNode(),
                          logic->descriptionFocusNode(), logic->crossedPriceFocusNode(), logic->barcodeFocusNode()};
    for (FocusNode *node : nodes)
        node->setHasFocus(true);
    logic->unFocus();
    for (FocusNode *node : nodes)
        EXPECT_FALSE(node->hasFocus());
    // Closing goes further than unFocus: it disposes the nodes, and a disposed node ignores a
    // later attempt to give it focus.
    logic->onClose();
    for (FocusNode *node : nodes) {
        EXPECT_TRUE(node->isDisposed());
        node->setHasFocus(true);
        EXPECT_FALSE(node->hasFocus());
    }
    EXPECT_TRUE(logic->isClosed());
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AddCommodityPackageLogicTest);
