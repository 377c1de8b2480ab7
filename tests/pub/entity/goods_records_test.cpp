// The goods catalogue records: recorded replies through the envelope, then each record's own rules.
#include "golden_reply.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

using entity::Json;
using golden_reply::readOk;
using golden_reply::readFailure;

TEST(GoodsRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<GoodsSpuEntity>("goods", "GoodsSpuEntity");
    golden_reply::roundTrip<ListGoodsSpu>("goods", "ListGoodsSpu");
    golden_reply::roundTrip<ListGoodsSpuBySkuOrSpu>("goods", "ListGoodsSpuBySkuOrSpu");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"GoodsSpuEntity", "ListGoodsSpu", "ListGoodsSpuBySkuOrSpu"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains("SpuList"));
}

TEST(GoodsRecords, ASkuCopiedThroughJsonKeepsEveryField)
{
    const Json reply = golden_reply::readJsonFile(golden_reply::dataPath("goods", "GoodsSpuEntity.json"));
    const Json skuJson = reply["detail"]["skuList"][0];
    const auto sku = goods_spu::SkuList::fromJson(skuJson);
    ASSERT_TRUE(sku);
    goods_spu::SkuList copy = sku->copy();
    EXPECT_EQ(copy.toJson(), sku->toJson());
    ASSERT_TRUE(copy.boxInfo && copy.skuPropertyList && copy.multiSkuLanguageList && copy.marketingTags);
    EXPECT_EQ(copy.boxInfo->boxPrice, "150");
    EXPECT_EQ(copy.skuPropertyList->at(0).propValue, "小份");
    EXPECT_EQ(copy.multiSkuLanguageList->at(0).value, "Small");
    // Changing the copy leaves the original alone.
    copy.isDefault = "0";
    EXPECT_EQ(sku->isDefault, "1");

    // "unitName" is dropped, never written; "vipPrice" is written before "skuPropertyList".
    const Json written = sku->toJson();
    EXPECT_FALSE(written.contains("unitName"));
    std::vector<std::string> keys;
    for (const auto &[k, v] : written.items())
        keys.push_back(k);
    const auto at = [&](const char *k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
    EXPECT_EQ(at("vipPrice") + 1, at("skuPropertyList"));
    EXPECT_EQ(at("status") + 1, at("vipPrice"));
}

TEST(GoodsRecords, SkuUnitNameMustBeATextAndTagsDefaultToEmpty)
{
    EXPECT_EQ(readFailure<goods_spu::SkuList>(R"({"unitName": 3})"), "unitName: expected a text, got an integer");
    EXPECT_EQ(readFailure<goods_spu::SkuList>(R"({"unitName": "份"})"), "read");
    const auto sku = readOk<goods_spu::SkuList>("{}");
    ASSERT_TRUE(sku.marketingTags);
    EXPECT_TRUE(sku.marketingTags->isEmpty());
    EXPECT_EQ(sku.toJson()["marketingTags"], Json::array());
    // A nested failure keeps its key path.
    EXPECT_EQ(readFailure<GoodsSpuEntity>(R"({"detail": {"skuList": [{}, {"unitName": 1.5}]}})"),
              "detail.skuList[1].unitName: expected a text, got a real");
}

// The SKUs of a goods stay its own list even when the goods read before had the same ones: the
// goods cache makes the list its own, which would copy a shared one.
TEST(GoodsRecords, EqualSkuListsOfTwoGoodsAreNotShared)
{
    const char *const detail = R"({"spuId": "S1-0", "skuList": [{"skuId": "K1", "skuName": "小"}],)"
                               R"( "spuMethodList": [{"methodGroupId": "MG1"}]})";
    const auto first = readOk<GoodsSpuEntityDetail>(detail);
    const auto second = readOk<GoodsSpuEntityDetail>(detail);
    ASSERT_TRUE(first.skuList && second.skuList && first.spuMethodList && second.spuMethodList);
    EXPECT_NE(first.skuList->constData(), second.skuList->constData());
    EXPECT_EQ(first.skuList->at(0).toJson(), second.skuList->at(0).toJson());
    // The practice groups that goods after goods repeat are still kept once.
    EXPECT_EQ(first.spuMethodList->constData(), second.spuMethodList->constData());
}

TEST(GoodsRecords, DetailWritesTheBoxAfterTheUnitAndNoListKeys)
{
    const auto detail = readOk<GoodsSpuEntityDetail>(R"({"boxInfo": {"boxPrice": "150"}})");
    EXPECT_EQ(detail.toJson().dump(),
              R"({"merchId":null,"groupId":null,"sortNum":null,"spuId":null,"spuImageUrl":null,"spuName":null,)"
              R"("spuPinyinCode":null,"spuThumbnailUrl":null,"status":null,"unitId":null,)"
              R"("boxInfo":{"boxId":null,"boxPrice":"150","boxName":null,"spuNumber":null},"spuType":null,)"
              R"("unitName":null,"unitRules":null,"isVariablePrice":null,"taxRate":null,"languageSpuName":null,)"
              R"("isFixedPrice":null})");
    const auto bare = readOk<GoodsSpuEntity>(R"({"limit": 1, "retCode": "00"})");
    EXPECT_EQ(bare.toJson().dump(), R"({"limit":1,"offset":null,"total":null})");
}

TEST(GoodsRecords, PricesCarriedAsTextsCountAsZeroWhenTheyDoNotParse)
{
    struct Case {
        const char *text;
        qint64 fen;
    };
    for (const Case &c : {Case{"150", 150}, Case{" 20 ", 20}, Case{"abc", 0}, Case{"1.5", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        goods_spu::MethodList method;
        method.methodPrice = QString::fromUtf8(c.text);
        EXPECT_EQ(method.methodPriceFen(), c.fen);
        EXPECT_EQ(method.toJson()["methodPrice"], c.text); // the text itself is kept
        goods_spu::BoxInfo box;
        box.boxPrice = QString::fromUtf8(c.text);
        EXPECT_EQ(box.boxPriceFen(), c.fen);
    }
    EXPECT_EQ(goods_spu::BoxInfo().boxCount(), 0);
}

TEST(GoodsRecords, SetMealChoicesAndSpecifications)
{
    struct Case {
        const char *group;
        qint64 most;
    };
    const Case cases[] = {
        {R"({"checkNum": 1, "numSelectionType": "2", "maxCheckNum": "3"})", 3},
        {R"({"checkNum": 1, "numSelectionType": "1", "maxCheckNum": "3"})", 1},
        {R"({"checkNum": 2, "numSelectionType": "2", "maxCheckNum": "x"})", 2},
        {R"({})", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(readOk<OptionalGroupList>(c.group).mostChoices(), c.most);
    }
    EXPECT_FALSE(readOk<GoodsSpuEntityDetail>("{}").hasSeveralSpecifications());
    EXPECT_FALSE(readOk<GoodsSpuEntityDetail>(R"({"spuPropertyList": [{"spuPropertyValueList": [{}]}]})")
                     .hasSeveralSpecifications());
    EXPECT_TRUE(readOk<GoodsSpuEntityDetail>(
                    R"({"spuPropertyList": [{"spuPropertyValueList": [{}, {}]}, {"spuPropertyValueList": []}]})")
                    .hasSeveralSpecifications());
}

TEST(GoodsRecords, AnEmptyGoodsTileWritesItsDefaults)
{
    const auto tile = readOk<SpuList>("{}");
    EXPECT_EQ(tile.isSupplyOnTime, "");
    EXPECT_EQ(tile.toJson().dump(),
              R"({"groupId":null,"merchId":null,"saleEndTime":null,"saleMaxNum":null,"saleMinNum":null,)"
              R"("saleStartTime":null,"counterDiscount":null,"shopId":null,"isSimpleSpu":null,"sortNum":null,)"
              R"("spuDefSalePrice":null,"spuDefSkuId":null,"spuDefVipPrice":null,"spuId":null,"spuImage":null,)"
              R"("spuName":null,"spuPinyinCode":null,"status":null,"unitName":null,"latestStockNum":null,)"
              R"("spuType":null,"saleMinWeight":null,"isSupplyOnTime":"","tagAndGroupIdList":[],)"
              R"("marketingTags":[],"sizeType":null,"spuThumbnail":null,"languageSpuName":null,)"
              R"("isFixedPrice":null,"taxRate":null})");
    EXPECT_EQ(readOk<PackageList>("{}").isSupplyOnTime, "");
}

TEST(GoodsRecords, GoodsTileNumbersAndTypeErrors)
{
    const auto tile = readOk<SpuList>(R"({"latestStockNum": 2.5, "saleMinWeight": 3, "isSimpleSpu": "1"})");
    EXPECT_EQ(tile.latestStockNum, entity::Number(2.5));
    EXPECT_EQ(tile.saleMinWeight, entity::Number(qint64(3)));
    EXPECT_EQ(tile.toJson()["isSimpleSpu"], nullptr);
    for (const char *key : {"saleMaxNum", "sortNum", "spuDefSalePrice"}) {
        const std::string text = std::string(R"({")") + key + R"(": 1.5})";
        EXPECT_EQ(readFailure<SpuList>(text.c_str()), std::string(key) + ": expected an integer, got a real with a fraction");
    }
    EXPECT_EQ(readFailure<SpuList>(R"({"spuName": 7})"), "spuName: expected a text, got an integer");
    EXPECT_EQ(readFailure<SpuList>(R"({"packageList": {}})"), "packageList: expected a list of objects, got an object");
}

TEST(GoodsRecords, TheCartBadgeIsNeverWrittenOrRead)
{
    SpuList tile = readOk<SpuList>(R"({"spuId": "S", "badgeNum": 4, "packageList": [{"spuId": "P"}],)"
                                   R"( "tagAndGroupIdList": ["G"], "marketingTags": ["hot"]})");
    EXPECT_FALSE(tile.badgeNum);
    tile.badgeNum = 3;
    const Json written = tile.toJson();
    EXPECT_FALSE(written.contains("badgeNum"));
    const auto back = SpuList::fromJson(written);
    ASSERT_TRUE(back && back->packageList);
    EXPECT_EQ(back->packageList->at(0).spuId, "P");
    EXPECT_EQ(back->tagAndGroupIdList, QStringList{"G"});
    EXPECT_EQ(back->marketingTags, QStringList{"hot"});
    EXPECT_FALSE(back->badgeNum);
}

TEST(GoodsRecords, MergingGroupAndTagIds)
{
    struct Case {
        std::optional<QStringList> before;
        QStringList given;
        QStringList after;
    };
    const Case cases[] = {
        {QStringList{"g1"}, {"t1", "g1", "t1"}, {"g1", "t1"}},
        {QStringList{}, {"g2"}, {"g2"}},
        {std::nullopt, {"g2", "g2"}, {"g2", "g2"}}, // an empty list takes the given one as it is
        {QStringList{"a", "b"}, {}, {"a", "b"}},
    };
    for (const auto &c : cases) {
        SpuList tile;
        tile.tagAndGroupIdList = c.before;
        tile.setTagAndGroupIdList(c.given);
        EXPECT_EQ(tile.tagAndGroupIdList, c.after) << c.given.join(',').toStdString();
    }
}

TEST(GoodsRecords, ConstructedGroupsAndTilesApplyNoDefaults)
{
    SpuList::Extras extras;
    extras.badgeNum = 0;
    extras.spuDefSkuId = QStringLiteral("SKU1");
    SpuList tile(QStringLiteral("1"), QStringLiteral("G1"), 5, 1, 2, 1800, std::nullopt, QStringLiteral("SPU1"),
                 QStringLiteral("面"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("份"),
                 extras);
    EXPECT_FALSE(tile.isSupplyOnTime);
    EXPECT_FALSE(tile.tagAndGroupIdList);
    EXPECT_EQ(tile.badgeNum, 0);
    const Json written = tile.toJson();
    EXPECT_EQ(written["isSupplyOnTime"], nullptr);
    EXPECT_EQ(written["tagAndGroupIdList"], nullptr);
    EXPECT_EQ(written["spuDefSkuId"], "SKU1");
    EXPECT_EQ(written["saleMaxNum"], 5);

    const GoodsSpuTotal all(QStringLiteral("all"), QStringLiteral("all"), {tile});
    EXPECT_EQ(all.toJson().dump(),
              std::string(R"({"createTime":null,"groupAliasName":null,"groupId":"all","groupName":"all",)"
                          R"("groupType":null,"icon":null,"merchId":null,"showType":null,"sortNum":null,"image":null,)"
                          R"("spuList":[)") + written.dump() + R"(],"status":null,"languageGroupName":null})");
    EXPECT_EQ(GoodsSpuTotal(QStringLiteral("G9"), std::nullopt, {}, QStringLiteral("1")).groupType, "1");

    const auto list = readOk<ListGoodsSpu>(R"({"limit": 10, "retCode": "00"})");
    EXPECT_EQ(list.toJson().dump(), R"({"limit":10,"offset":null,"total":null})");
}

TEST(GoodsRecords, LookUpRowsAndNumberPaging)
{
    const auto reply = readOk<ListGoodsSpuBySkuOrSpu>(
        R"({"limit": 10, "total": 2.0, "rows": [{"spuId": "S1"}, {"goodsSpu": {"spuId": "S2"}}]})");
    EXPECT_EQ(reply.limit, entity::Number(qint64(10)));
    EXPECT_EQ(reply.total, entity::Number(2.0));
    const Json written = reply.toJson();
    EXPECT_EQ(written["limit"].dump(), "10");
    EXPECT_EQ(written["total"].dump(), "2.0");
    ASSERT_TRUE(reply.rows && reply.rows->size() == 2);
    EXPECT_FALSE(reply.rows->at(0).goodsSpu);
    EXPECT_FALSE(written["rows"][0].contains("goodsSpu"));
    EXPECT_EQ(written["rows"][0]["tagAndGroupIdList"], Json::array());
    EXPECT_EQ(reply.rows->at(1).goodsSpu->isSupplyOnTime, "");

    const auto bare = readOk<ListGoodsSpuBySkuOrSpu>(R"({"retCode": "00", "retMsg": "ok"})");
    EXPECT_EQ(bare.toJson().dump(), R"({"limit":null,"offset":null,"retCode":"00","retMsg":"ok","total":null})");
}
