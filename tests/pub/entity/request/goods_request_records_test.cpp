// The goods editor's requests: creating or modifying a goods item and putting things in a new order.
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/golden_reply.h"
#include "pub/entity/goods/list_attach_group_entity.h"
#include "pub/entity/goods/list_goods_method_group_entity.h"
#include "pub/entity/goods/query_goods_detail_entity.h"
#include "pub/entity/request/create_goods_request_entity.h"
#include "pub/entity/request/goods_batch_sort_request_entity.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::keysOf;

namespace {

// Builds the records behind the goods editor's requests, writes them as JSON and compares the text
// with golden files, exact strings or single keys. The merchant and shop ids come from a login
// hook in CartRecordHooks that the tests share, so a test that needs them calls logIn before it
// constructs a request. Groups and variants enter a request either by hand or through fromGoods
// and fromLibrary, which fill gaps in the source with different defaults. Key order, null against
// an empty text, and number against text are therefore part of what is checked.
class GoodsRequestRecords : public ::testing::Test {
protected:
    // Runs after a test with failed assertions too, so a hook set by logIn does not reach the next
    // test in the process.
    void TearDown() override { CartRecordHooks::reset(); }

    // With false the hook is still installed but answers that there is no login. That differs from
    // having no hook at all, and WithoutALoginTheIdsAreEmptyTextsOrNull runs both.
    static void logIn(bool loggedIn)
    {
        // The flag is captured by value because the hook is called after logIn has returned, when
        // a reference to the parameter would dangle. The return type is spelled out because the
        // branches return different types, nullopt and a record, from which a lambda cannot deduce
        // one.
        CartRecordHooks::instance().loginResponse = [loggedIn]() -> std::optional<LoginResponseEntity> {
            if (!loggedIn)
                return std::nullopt;
            LoginResponseEntity login;
            login.merchId = QStringLiteral("M1");
            login.shopId = QStringLiteral("S1");
            return login;
        };
    }

    // The name is the golden file's name below entity/request/ and must be plain Latin-1.
    static bool matchesGolden(const char *name, const QString &body)
    {
        // Parsing and dumping again with an indent of 2 makes the golden file readable line by
        // line. Spacing in the body therefore does not count here, while its keys, values and key
        // order do.
        const Json pretty = Json::parse(body.toStdString());
        return GoldenFile::compare(QStringLiteral("entity/request/") + QString::fromLatin1(name),
                                   QString::fromStdString(pretty.dump(2) + "\n"));
    }
};

// Both the new and the modified goods use this variant, so a change here alters two golden files.
// Members left unset, such as propertyId and isVariablePrice, are there to show up as null in the
// body.
RequestSaleProperty largePortion()
{
    RequestSaleProperty sku(2800);
    sku.propertyName = QStringLiteral("大份");
    sku.vipPrice = 2600;
    // Stock can be whole or fractional: the last test of the fixture reads 2.5 into the same key.
    // The qint64 makes this one a whole number.
    sku.latestStockNum = entity::Number(qint64(12));
    sku.isDefault = 1;
    sku.isAutoLoad = 0;
    sku.packageStrList = QStringList{QStringLiteral("双人套餐")};
    sku.skuBarcode = QStringLiteral("690001");
    return sku;
}

} // namespace

// The practice and add-on lists are never assigned here, which is what tells their default, an
// empty list, from the null of other unset members.
TEST_F(GoodsRequestRecords, ANewGoodsWithoutPracticesOrAddOnsWritesTwentyEightKeys)
{
    // Has to come before the constructor, which takes the merchant and shop ids at that moment. A
    // later login would leave merchId an empty text.
    logIn(true);
    CreateGoodsRequestEntity request(QStringLiteral("牛肉面"), QStringLiteral("G1"), QStringLiteral("U1"),
                                     QList<RequestSaleProperty>{largePortion()});
    request.isPrint = 1;
    request.printArea = QStringList{QStringLiteral("ST1")};
    request.changeDiscount = 0;
    request.isShowInPhone = 1;
    request.saleMinNum = 1;
    request.spuType = 0;
    request.isVariablePrice = QStringLiteral("0");
    request.isFixedPrice = QStringLiteral("0");
    const QString body = createGoodsRequestEntityToJson(request);
    EXPECT_TRUE(matchesGolden("CreateGoodsRequestEntity.new.expected.json", body));

    const Json json = Json::parse(body.toStdString());
    const QStringList keys = keysOf(json);
    // Unset members keep their keys with a null value, so the count does not depend on how much of
    // the request is filled in.
    EXPECT_EQ(keys.size(), 28);
    EXPECT_EQ(keys.first(), "spuName");
    EXPECT_EQ(keys.last(), "isFixedPrice");
    EXPECT_EQ(json["methodGroupList"], Json::array());
    EXPECT_EQ(json["attachSpuList"], Json::array());
    // Unset single values are written as null, not left out. The null spuId is what sets this body
    // apart from the modified goods below, which carries "P1".
    EXPECT_TRUE(json["sortNum"].is_null());
    EXPECT_TRUE(json["createUser"].is_null());
    EXPECT_TRUE(json["spuId"].is_null());
    // The test never assigns a status, so the 1 is the record's own default.
    EXPECT_EQ(json["status"], 1);
    EXPECT_EQ(json["merchId"], "M1");
    // The variant has a key of the same name as the request. The "0" set on the request is not
    // copied down to it.
    EXPECT_TRUE(json["salePropertyList"][0]["isVariablePrice"].is_null());
}

// Uses the same constructor as a new goods and then assigns the id, so the id and the groups are
// plain members set afterwards.
TEST_F(GoodsRequestRecords, AModifiedGoodsCarriesItsGroupsAndItsId)
{
    logIn(true);
    CreateGoodsRequestEntity request(QStringLiteral("牛肉面"), QStringLiteral("G1"), QStringLiteral("U1"),
                                     QList<RequestSaleProperty>{largePortion()});
    request.spuId = QStringLiteral("P1");
    // Replaces the default 1, so the golden file shows that an assigned status wins.
    request.status = 2;
    request.spuType = 2;
    request.saleMinWeight = 0.5;
    request.spuBoxNum = QStringLiteral("1");
    request.boxId = QStringLiteral("B1");
    RequestMethodGroup spicy;
    spicy.methodGroupId = QStringLiteral("MG1");
    spicy.methodGroupName = QStringLiteral("辣度");
    spicy.isRequired = QStringLiteral("1");
    spicy.isMultipleSelection = QStringLiteral("0");
    RequestMethodGroup::Method mild;
    mild.methodId = QStringLiteral("M1");
    mild.methodName = QStringLiteral("微辣");
    // A practice's price is a number, whereas an add-on's price below is a text, "200".
    mild.price = 0;
    mild.sortNum = 1;
    mild.isDefault = QStringLiteral("1");
    spicy.methodLists = QList<RequestMethodGroup::Method>{mild};
    RequestAttachSpu extras;
    extras.attachGroupId = QStringLiteral("AG1");
    extras.attachGroupName = QStringLiteral("加料");
    RequestAttachSpu::Attach egg;
    egg.attachName = QStringLiteral("加蛋");
    egg.attachPrice = QStringLiteral("200");
    egg.attachSpuId = QStringLiteral("AP1");
    // In an add-on this key carries the SKU id, not a position. The conversions from the goods and
    // from the library likewise fill it from attachSkuId.
    egg.sortNum = QStringLiteral("SKU-EGG");
    extras.attachVos = QList<RequestAttachSpu::Attach>{egg};
    request.methodGroupList = QList<RequestMethodGroup>{spicy};
    // The second group is left entirely unset to show that its missing add-ons are written as an
    // empty list.
    request.attachSpuList = QList<RequestAttachSpu>{extras, RequestAttachSpu()};
    EXPECT_TRUE(matchesGolden("CreateGoodsRequestEntity.modify.expected.json", createGoodsRequestEntityToJson(request)));

    const Json json = request.toJson();
    // Joining the keys checks names, number and order in one comparison, and a failure prints the
    // complete list.
    EXPECT_EQ(keysOf(json["methodGroupList"][0]).join(QLatin1Char(',')),
              "methodGroupId,methodGroupName,isRequired,isMultipleSelection,methodLists");
    EXPECT_EQ(keysOf(json["methodGroupList"][0]["methodLists"][0]).join(QLatin1Char(',')),
              "methodId,methodName,price,sortNum,isDefault");
    // The egg never got a default mark, yet isDefault is listed: an unset member still has its
    // key.
    EXPECT_EQ(keysOf(json["attachSpuList"][0]["attachVos"][0]).join(QLatin1Char(',')),
              "attachName,attachPrice,attachSpuId,sortNum,isDefault");
    EXPECT_EQ(json["attachSpuList"][1]["attachVos"], Json::array());
    EXPECT_EQ(keysOf(json["salePropertyList"][0]).join(QLatin1Char(',')),
              "propertyName,salePrice,vipPrice,basePrice,spuBarcode,propertyId,valueId,latestStockNum,isAutoLoad,isDefault,"
              "crossedPrice,latestAutoLoadNum,autoLoadTime,regularReleaseStockTime,packageStrList,isRegularReleaseStock,"
              "isVariablePrice,skuBarcode");
}

TEST_F(GoodsRequestRecords, GroupsFromTheGoodsOrFromTheLibraryTakeTheirOwnDefaults)
{
    // Loaded from the goods detail: absent rules and marks are "0", absent practice ids and names
    // empty texts, an absent price 0, no practice "sortNum"; the add-on carries its SKU id.
    const auto detail = [](const char *json) {
        return QueryGoodsDetailEntityDetail::fromJson(Json::parse(json)).value();
    };
    // The gaps are deliberate. The first add-on group has no rules and its first add-on no mark,
    // the second group has both rules but no add-ons, the practice group has no id or name, and
    // the first practice no price.
    const QueryGoodsDetailEntityDetail loaded = detail(R"({
        "attachSpuList": [{"attachGroupId": "AG1", "attachGroupName": "加料",
                           "attachVos": [{"attachName": "加蛋", "attachPrice": "150", "attachSpuId": "AP1", "attachSkuId": "SK9"},
                                         {"attachName": "加肠", "attachPrice": "0", "attachSpuId": "AP2", "attachSkuId": "SK3",
                                          "isDefault": "1"}]},
                          {"attachGroupId": "AG2", "attachGroupName": "空组", "isRequired": "1", "isRepeatSelection": "1"}],
        "methodGroupList": [{"methodLists": [{"methodId": "M1", "methodName": "微辣"},
                                             {"methodId": "M2", "methodName": "特辣", "methodPrice": 100, "isDefault": "1"}]}]})");
    QList<RequestAttachSpu> addOns;
    // The list is dereferenced without a check, as is methodGroupList below, so the reply above
    // must keep both keys. The groups stay in reply order, which addOns[0] and addOns[1] rely on.
    for (const auto &g : *loaded.attachSpuList)
        addOns << RequestAttachSpu::fromGoods(g);
    const RequestMethodGroup practices = RequestMethodGroup::fromGoods(loaded.methodGroupList->at(0));

    // Taken from the library: add-on groups optional and repeatable, practice groups required and
    // single, practices without a default mark until toggled.
    const auto library = [](const char *json) { return Json::parse(json); };
    // The library's add-on price is a text and stays one: "300" is written as "300".
    const auto libraryAddOn =
        list_attach_group::AttachVos::fromJson(library(
            R"({"attachName": "芝士", "attachPrice": "300", "attachSpuId": "AP7", "attachSkuId": "SK7"})"))
            .value();
    // The practice price changes type on the way: the text "50" becomes the number 50.
    // methodGoodsNum supplies the sort number, here 12.
    const auto libraryPractice = list_goods_method_group::MethodLists::fromJson(
                                     library(R"({"methodId": "M5", "methodName": "少冰", "methodPrice": "50", "methodGoodsNum": 12})"))
                                     .value();
    // "1.5" is no whole number, so the price becomes 0 and is not rounded to 1 or 2. Without
    // methodGoodsNum the sort number stays null.
    const auto oddPrice = list_goods_method_group::MethodLists::fromJson(
                              library(R"({"methodId": "M6", "methodName": "去冰", "methodPrice": "1.5"})"))
                              .value();
    const RequestAttachSpu newAddOns = RequestAttachSpu::fromLibrary(
        QStringLiteral("AG7"), QStringLiteral("小料"), {RequestAttachSpu::Attach::fromLibrary(libraryAddOn)});
    // The entries are converted first and the group is then built around them, with its id and
    // name passed in separately.
    const RequestMethodGroup newPractices = RequestMethodGroup::fromLibrary(
        QStringLiteral("MG5"), QStringLiteral("冰度"),
        {RequestMethodGroup::Method::fromLibrary(libraryPractice), RequestMethodGroup::Method::fromLibrary(oddPrice)});
    const RequestMethodGroup emptyLibraryGroup = RequestMethodGroup::fromLibrary(QStringLiteral("MG9"), QStringLiteral("无"), {});

    // The expected value is raw text, not parsed JSON, so that a changed key order or a 0 in place
    // of "0" fails the comparison.
    struct Case {
        const char *what;
        Json written;
        const char *expected;
    };
    const Case cases[] = {
        {"add-ons of the goods", addOns[0].toJson(),
         R"({"attachGroupId":"AG1","attachGroupName":"加料","isRequired":"0","isRepeatSelection":"0","attachVos":[)"
         R"({"attachName":"加蛋","attachPrice":"150","attachSpuId":"AP1","sortNum":"SK9","isDefault":"0"},)"
         R"({"attachName":"加肠","attachPrice":"0","attachSpuId":"AP2","sortNum":"SK3","isDefault":"1"}]})"},
        {"an add-on group of the goods without add-ons", addOns[1].toJson(),
         R"({"attachGroupId":"AG2","attachGroupName":"空组","isRequired":"1","isRepeatSelection":"1","attachVos":[]})"},
        {"practices of the goods", practices.toJson(),
         R"({"methodGroupId":"","methodGroupName":"","isRequired":"0","isMultipleSelection":"0","methodLists":[)"
         R"({"methodId":"M1","methodName":"微辣","price":0,"sortNum":null,"isDefault":"0"},)"
         R"({"methodId":"M2","methodName":"特辣","price":100,"sortNum":null,"isDefault":"1"}]})"},
        {"add-ons from the library", newAddOns.toJson(),
         R"({"attachGroupId":"AG7","attachGroupName":"小料","isRequired":"0","isRepeatSelection":"1","attachVos":[)"
         R"({"attachName":"芝士","attachPrice":"300","attachSpuId":"AP7","sortNum":"SK7","isDefault":"0"}]})"},
        {"practices from the library", newPractices.toJson(),
         R"({"methodGroupId":"MG5","methodGroupName":"冰度","isRequired":"1","isMultipleSelection":"0","methodLists":[)"
         R"({"methodId":"M5","methodName":"少冰","price":50,"sortNum":12,"isDefault":null},)"
         R"({"methodId":"M6","methodName":"去冰","price":0,"sortNum":null,"isDefault":null}]})"},
        {"a library group without practices", emptyLibraryGroup.toJson(),
         R"({"methodGroupId":"MG9","methodGroupName":"无","isRequired":"1","isMultipleSelection":"0","methodLists":[]})"},
    };
    for (const Case &c : cases) {
        // Names the case in a failure message. Together with EXPECT, which does not stop the test,
        // one run reports all failing cases.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.written.dump(), c.expected);
    }
}

TEST_F(GoodsRequestRecords, SortRequestsNameTheGroupOnlyForItsGoods)
{
    logIn(true);
    // Without the third argument the group id is written as null. The ids are deliberately not in
    // ascending order: G2 must stay before G1, since their sequence is what the request conveys.
    const GoodsBatchSortRequestEntity groups(1, QStringList{QStringLiteral("G2"), QStringLiteral("G1")});
    EXPECT_EQ(goodsBatchSortRequestEntityToJson(groups),
              R"({"merchId":"M1","shopId":"S1","sortType":1,"groupId":null,"operateList":["G2","G1"]})");
    // Here the list holds goods ids, and G1 names the group in which they are sorted.
    const GoodsBatchSortRequestEntity goods(6, QStringList{QStringLiteral("P2"), QStringLiteral("P1")}, QStringLiteral("G1"));
    EXPECT_TRUE(matchesGolden("GoodsBatchSortRequestEntity.goods.expected.json", goodsBatchSortRequestEntityToJson(goods)));
    const Json json = goods.toJson();
    EXPECT_EQ(json["sortType"], 6);
    EXPECT_EQ(json["groupId"], "G1");
}

// The two requests treat a missing login differently: creating goods writes empty texts, sorting
// writes null.
TEST_F(GoodsRequestRecords, WithoutALoginTheIdsAreEmptyTextsOrNull)
{
    struct Case {
        bool hooked; // false: the login hook is not installed at all
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.hooked);
        // Without this reset the hook from the first round would still be installed in the second,
        // and the case without a hook would never be run.
        CartRecordHooks::reset();
        if (c.hooked)
            logIn(false);
        // An absent variant list is written as null, unlike the practice and add-on lists, which
        // become empty lists when unset.
        const Json create = Json::parse(createGoodsRequestEntityToJson(
            CreateGoodsRequestEntity(QStringLiteral("面"), std::nullopt, std::nullopt, std::nullopt)).toStdString());
        EXPECT_EQ(create["merchId"], "");
        EXPECT_EQ(create["shopId"], "");
        EXPECT_TRUE(create["salePropertyList"].is_null());
        EXPECT_EQ(create.size(), 28u);
        const Json sort = GoodsBatchSortRequestEntity(6, QStringList{}, QStringLiteral("G1")).toJson();
        EXPECT_TRUE(sort["merchId"].is_null());
        EXPECT_TRUE(sort["shopId"].is_null());
    }
    // The ids are taken when the request is made.
    logIn(false);
    // Made while the hook reports no login. The login that follows must not change it, so toJson
    // cannot be asking the hook again.
    const CreateGoodsRequestEntity before(QStringLiteral("面"), std::nullopt, std::nullopt, std::nullopt);
    logIn(true);
    EXPECT_EQ(before.toJson()["merchId"], "");
}

TEST_F(GoodsRequestRecords, AVariantOfTheGoodsDetailAlwaysHasAPriceAndNumericFlags)
{
    struct Case {
        const char *what;
        const char *reply;
        const char *written;
    };
    // The first case turns the texts "1" and "0" into the numbers 1 and 0. In the second, "x"
    // becomes null and not 0, the missing price becomes 0, and the fractional stock 2.5 is kept. A
    // missing package list is written as [] in both.
    const Case cases[] = {
        {"flags as texts", R"({"salePrice": 1200, "isAutoLoad": "1", "isDefault": "0", "skuBarcode": "690"})",
         R"({"propertyName":null,"salePrice":1200,"vipPrice":null,"basePrice":null,"spuBarcode":null,"propertyId":null,)"
         R"("valueId":null,"latestStockNum":null,"isAutoLoad":1,"isDefault":0,"crossedPrice":null,"latestAutoLoadNum":null,)"
         R"("autoLoadTime":null,"regularReleaseStockTime":null,"packageStrList":[],"isRegularReleaseStock":null,)"
         R"("isVariablePrice":null,"skuBarcode":"690"})"},
        {"no price, no flags, a flag that is no number", R"({"propertyName": "小", "isDefault": "x", "latestStockNum": 2.5})",
         R"({"propertyName":"小","salePrice":0,"vipPrice":null,"basePrice":null,"spuBarcode":null,"propertyId":null,)"
         R"("valueId":null,"latestStockNum":2.5,"isAutoLoad":null,"isDefault":null,"crossedPrice":null,)"
         R"("latestAutoLoadNum":null,"autoLoadTime":null,"regularReleaseStockTime":null,"packageStrList":[],)"
         R"("isRegularReleaseStock":null,"isVariablePrice":null,"skuBarcode":null})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the path of real data: the reply is read into the detail's variant record, then
        // converted to the request's variant and written.
        const auto sku = query_goods_detail::SalePropertyList::fromJson(Json::parse(c.reply)).value();
        EXPECT_EQ(RequestSaleProperty::fromGoods(sku).toJson().dump(), c.written);
    }
    EXPECT_EQ(RequestSaleProperty().toJson()["salePrice"], 0) << "a new variant's price is 0, never null";
}
