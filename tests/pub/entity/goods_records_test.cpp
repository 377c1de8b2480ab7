// The goods catalogue records: recorded replies through the envelope, then each record's own rules.
#include "golden_reply.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_text.h"
#include "pub/entity/goods/booth_edit_menu_detail.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

using entity::Json;
using golden_reply::readOk;
using golden_reply::readFailure;

// The template argument is the record type, the second text the name of its recorded reply. The
// rows check after it guards the factory's name list: a reply record that is missing there fails
// here even though its own reading and writing works.
TEST(GoodsRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<GoodsSpuEntity>("goods", "GoodsSpuEntity");
    golden_reply::roundTrip<ListGoodsSpu>("goods", "ListGoodsSpu");
    golden_reply::roundTrip<ListGoodsSpuBySkuOrSpu>("goods", "ListGoodsSpuBySkuOrSpu");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"GoodsSpuEntity", "ListGoodsSpu", "ListGoodsSpuBySkuOrSpu"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // SpuList occurs in these tests as a record inside a group or a look-up row, so the factory
    // must not offer it as a row name of its own.
    EXPECT_FALSE(names.contains("SpuList"));
}

// The expectations quote values of the recorded reply itself, so its first SKU has to carry a box
// priced "150", a first property "小份", a first language value "Small", isDefault "1" and a tag
// list. Recording the reply anew with other goods means changing these texts as well.
TEST(GoodsRecords, ASkuCopiedThroughJsonKeepsEveryField)
{
    const Json reply = golden_reply::readJsonFile(golden_reply::dataPath("goods", "GoodsSpuEntity.json"));
    const Json skuJson = reply["detail"]["skuList"][0];
    const auto sku = goods_spu::SkuList::fromJson(skuJson);
    ASSERT_TRUE(sku);
    goods_spu::SkuList copy = sku->copy();
    EXPECT_EQ(copy.toJson(), sku->toJson());
    // Comparing the two JSON forms would also pass if both lacked the nested records, so their
    // presence is asserted first. That also makes the dereferences below valid.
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
    // Gives a key's position in the order written, or keys.size() when the key is absent. A
    // missing "vipPrice" or "status" therefore yields size + 1 on the left side below, which no
    // position can equal, so the check fails instead of passing by chance.
    const auto at = [&](const char *k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
    EXPECT_EQ(at("vipPrice") + 1, at("skuPropertyList"));
    EXPECT_EQ(at("status") + 1, at("vipPrice"));
}

// The unit name is dropped on writing, yet its kind is still checked on reading: 3 is refused
// while "份" is accepted. The helper answers "read" for a text that reads without failure, which is
// why that word is the expected value of the second line.
TEST(GoodsRecords, SkuUnitNameMustBeATextAndTagsDefaultToEmpty)
{
    EXPECT_EQ(readFailure<goods_spu::SkuList>(R"({"unitName": 3})"), "unitName: expected a text, got an integer");
    EXPECT_EQ(readFailure<goods_spu::SkuList>(R"({"unitName": "份"})"), "read");
    // A tag list missing from the text becomes a present, empty list, so the SKU writes [] and not
    // null. Code that holds a SKU read from a reply can tell "no tags" from the unset list of a
    // record built in code.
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
    // Both records stay alive until the end of the test. The address comparisons below need that,
    // since a buffer freed by the first could be handed out again to the second and look shared.
    const auto first = readOk<GoodsSpuEntityDetail>(detail);
    const auto second = readOk<GoodsSpuEntityDetail>(detail);
    ASSERT_TRUE(first.skuList && second.skuList && first.spuMethodList && second.spuMethodList);
    // constData() gives the buffer's address without detaching it, so unequal addresses mean two
    // buffers and equal ones mean a single implicitly shared buffer. The next line shows that the
    // contents are equal, so the difference here comes from separate storage and not from
    // different goods.
    EXPECT_NE(first.skuList->constData(), second.skuList->constData());
    EXPECT_EQ(first.skuList->at(0).toJson(), second.skuList->at(0).toJson());
    // The practice groups that goods after goods repeat are still kept once.
    EXPECT_EQ(first.spuMethodList->constData(), second.spuMethodList->constData());
}

// The detail reply of one goods, with its lists in the order the server sends them.
std::string detailReplyText(const std::string &methods, const std::string &attaches, const std::string &skuProperty,
                            const std::string &tags, const std::string &values)
{
    // The arguments are spliced in as raw JSON, so each must be a complete array. The tags go into
    // both SKUs, but skuProperty goes into the second one alone; the first keeps "大". A changed
    // property therefore also makes two neighbouring lists inside one reply differ while their
    // shape stays alike.
    return R"({"retCode":"00","retMsg":"ok","detail":{"spuId":"S1-0","spuName":"奶茶","skuList":[)"
           R"({"skuId":"K1","skuName":"小","salePrice":1200,"latestStockNum":25,"marketingTags":)" + tags
         + R"(,"skuPropertyList":[{"isDefault":"1","propId":"P1","propValue":"大"}]},)"
           R"({"skuId":"K2","skuName":"大","salePrice":1500,"latestStockNum":25,"marketingTags":)" + tags
         + R"(,"skuPropertyList":)" + skuProperty + R"(}],)"
           R"("spuPropertyList":[{"propId":"P1","propName":"规格","spuPropertyValueList":)" + values + R"(}],)"
           R"("spuMethodList":[{"methodGroupId":"MG1","methodGroupName":"辣度","methodLists":)" + methods + R"(}],)"
           R"("spuAttachList":[{"attachGroupId":"AG1","attachGroupName":"加料","attachVos":)" + attaches + "}]}}";
}

// The goods read from a reply's text as the request pipeline reads it, written back.
std::string detailReadFromText(const std::string &text)
{
    // A fatal assertion needs a function that returns nothing, so a failed read is recorded with
    // EXPECT and reported to the caller as an empty string. The callers assert that their
    // reference results are not empty before they compare with them.
    const auto reply = entity::BaseResult<GoodsSpuEntity>::retFromText(text);
    EXPECT_TRUE(reply && reply->data && reply->data->detail) << text;
    return reply && reply->data && reply->data->detail ? reply->data->detail->toJson().dump() : std::string();
}

// The goods of a reply read after one that has none of its lists: what it reads on its own.
std::string detailReadAlone(const std::string &text)
{
    (void)detailReadFromText(R"({"retCode":"00","detail":{"skuList":[{"skuPropertyList":[{}]}],)"
                             R"("spuPropertyList":[{"spuPropertyValueList":[{}]}],"spuMethodList":[{"methodLists":[{}]}],)"
                             R"("spuAttachList":[{"attachVos":[{}]}]}})");
    // The reply read just before holds one empty record in each of its record lists, so none of
    // them equals a list of the text under test. The result can then serve as the reference for
    // what that text gives when no alike reply came before it.
    return detailReadFromText(text);
}

// Goods after goods bring lists of the same length, keys and kinds of value, but other values or
// another order: each reply read after the other gives its own records, never those of the list
// read before it. Texts that read into the same records (an escape, another key order) may share.
TEST(GoodsRecords, AReplyReadAfterAnAlikeOneGivesItsOwnLists)
{
    const std::string methods = R"([{"methodId":"m1","methodName":"微辣","methodPrice":"0"},)"
                                R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])";
    const std::string attaches = R"([{"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":"0"},)"
                                 R"({"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}])";
    const std::string property = R"([{"isDefault":"1","propId":"P1","propValue":"大"}])";
    const std::string tags = R"(["新品"])";
    const std::string values = R"([{"propId":"P1","propValue":"V0","valueId":"V0","propPrice":0},)"
                               R"({"propId":"P1","propValue":"V1","valueId":"V1","propPrice":0}])";
    // The reply that the cases vary. Each case below replaces exactly one of the five arguments,
    // so a mismatch points to the list named in its trace.
    const std::string base = detailReplyText(methods, attaches, property, tags, values);
    struct Case {
        const char *what;
        std::string other;
    };
    const Case cases[] = {
        {"a method's name",
         detailReplyText(R"([{"methodId":"m1","methodName":"中辣","methodPrice":"0"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
        {"a method's price",
         detailReplyText(R"([{"methodId":"m1","methodName":"微辣","methodPrice":"1"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
        {"the methods reordered",
         detailReplyText(R"([{"methodId":"m2","methodName":"特辣","methodPrice":"100"},)"
                         R"({"methodId":"m1","methodName":"微辣","methodPrice":"0"}])",
                         attaches, property, tags, values)},
        {"a method key the table lacks",
         detailReplyText(R"([{"methodId":"m1","methodNane":"微辣","methodPrice":"0"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
        {"an add-on's price",
         detailReplyText(methods,
                         R"([{"skuId":"A1","skuName":"珍珠","salePrice":300,"isDefault":"0"},)"
                         R"({"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}])",
                         property, tags, values)},
        {"an add-on's price as a whole real",
         detailReplyText(methods,
                         R"([{"skuId":"A1","skuName":"珍珠","salePrice":200.0,"isDefault":"0"},)"
                         R"({"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}])",
                         property, tags, values)},
        {"the add-ons reordered",
         detailReplyText(methods,
                         R"([{"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"},)"
                         R"({"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":"0"}])",
                         property, tags, values)},
        // The same bytes of keys and texts one after the other, split between them elsewhere.
        {"a method's name running into the next key",
         detailReplyText(R"([{"methodId":"m1","methodName":"微辣m","ethodPrice":"0"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
        {"a variant's id running into the next key",
         detailReplyText(methods, attaches, R"([{"isDefault":"1","propId":"P1p","ropValue":"大"}])", tags, values)},
        {"an add-on's price below zero",
         detailReplyText(methods,
                         R"([{"skuId":"A1","skuName":"珍珠","salePrice":-200,"isDefault":"0"},)"
                         R"({"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}])",
                         property, tags, values)},
        {"an add-on's flag null",
         detailReplyText(methods,
                         R"([{"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":null},)"
                         R"({"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}])",
                         property, tags, values)},
        {"an add-on's flag", detailReplyText(methods,
                                             R"([{"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":"1"},)"
                                             R"({"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}])",
                                             property, tags, values)},
        {"the second SKU's variant value",
         detailReplyText(methods, attaches, R"([{"isDefault":"1","propId":"P1","propValue":"小"}])", tags, values)},
        {"the second SKU's variant value missing",
         detailReplyText(methods, attaches, R"([{"isDefault":"1","propId":"P1","propValue":null}])", tags, values)},
        {"the tags", detailReplyText(methods, attaches, property, R"(["热卖"])", values)},
        {"the tags reordered",
         detailReplyText(methods, attaches, property, R"(["新品","热卖"])", values)},
        {"the tags reordered back",
         detailReplyText(methods, attaches, property, R"(["热卖","新品"])", values)},
        {"the variant values reordered",
         detailReplyText(methods, attaches, property, tags,
                         R"([{"propId":"P1","propValue":"V1","valueId":"V1","propPrice":0},)"
                         R"({"propId":"P1","propValue":"V0","valueId":"V0","propPrice":0}])")},
        {"a variant value's stock as a real",
         detailReplyText(methods, attaches, property, tags,
                         R"([{"propId":"P1","propValue":"V0","valueId":"V0","propPrice":0,"latestStockNum":1},)"
                         R"({"propId":"P1","propValue":"V1","valueId":"V1","propPrice":0,"latestStockNum":1.0}])")},
        {"a method's name written with an escape",
         detailReplyText(R"([{"methodId":"m1","methodName":"\u5fae辣","methodPrice":"0"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
        {"a method's keys in another order",
         detailReplyText(R"([{"methodName":"微辣","methodId":"m1","methodPrice":"0"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
        {"a method's name written twice",
         detailReplyText(R"([{"methodId":"m1","methodName":"微辣","methodName":"中辣","methodPrice":"0"},)"
                         R"({"methodId":"m2","methodName":"特辣","methodPrice":"100"}])",
                         attaches, property, tags, values)},
    };
    // Taken once, before the loop, and used as the reference for every later read of the base
    // text. The test stops if it is empty, because an empty reference would say nothing about the
    // lists.
    const std::string baseAlone = detailReadAlone(base);
    ASSERT_FALSE(baseAlone.empty());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Read through the helper that puts an unlike reply in front, so the base text is not what
        // precedes it. Reading it straight after the base would build the reference from the very
        // situation being tested.
        const std::string otherAlone = detailReadAlone(c.other);
        ASSERT_FALSE(otherAlone.empty());
        // Read after each other, in both orders, and the same text read twice in a row.
        (void)detailReadFromText(base);
        // With the case "a method's price", handing out the base's list again would give "0" where
        // "1" is expected here, and the opposite mix-up would show at the base read two lines
        // below. The repeated read in between covers a text that follows itself, where taking the
        // list again is right.
        EXPECT_EQ(detailReadFromText(c.other), otherAlone);
        EXPECT_EQ(detailReadFromText(c.other), otherAlone);
        EXPECT_EQ(detailReadFromText(base), baseAlone);
        // The decoded reply, read after the text, gives the same too.
        (void)detailReadFromText(c.other);
        // This road goes through Json::parse and fromJson instead of the text reader. The text
        // read just before was the other reply, so a list carried over from it would show against
        // baseAlone. Reading the other text once more afterwards checks the opposite direction,
        // from decoded records back to text.
        const auto decoded = GoodsSpuEntity::fromJson(Json::parse(base));
        ASSERT_TRUE(decoded && decoded->detail);
        EXPECT_EQ(decoded->detail->toJson().dump(), baseAlone);
        EXPECT_EQ(detailReadFromText(c.other), otherAlone);
    }
    // Lists changed by the holder of one reply leave the next read of the same text as it reads.
    auto held = entity::BaseResult<GoodsSpuEntity>::retFromText(base);
    ASSERT_TRUE(held && held->data && held->data->detail && held->data->detail->spuMethodList
                && held->data->detail->skuList);
    // A plain reference, not a copy, so the edits below reach the lists that the held reply owns.
    // They touch several depths: a group's name, the methods inside that group, and the tags and
    // properties of the second SKU.
    GoodsSpuEntityDetail &detail = *held->data->detail;
    (*detail.spuMethodList)[0].methodGroupName = QStringLiteral("changed");
    (*(*detail.spuMethodList)[0].methodLists).removeFirst();
    (*detail.skuList)[1].marketingTags->append(QStringLiteral("changed"));
    (*detail.skuList)[1].skuPropertyList->clear();
    // The held reply is still alive with its edited lists while the same text is read again. If
    // the reader shares a list with it, the writes above must have detached the held one, or the
    // next holder would see "changed" and a missing method.
    EXPECT_EQ(detailReadFromText(base), baseAlone);
}

// The selling groups read again after their goods were put in another order: each group lists its
// goods in the new order, not as the list read before.
TEST(GoodsRecords, AGoodsListReadAfterASortGivesTheNewOrder)
{
    // Builds one tile's JSON. Group and status are the same for all tiles, so two of them differ
    // in id and name alone.
    const auto goods = [](const char *id, const char *name) {
        return std::string(R"({"spuId":")") + id + R"(","spuName":")" + name + R"(","groupId":"G1","status":"1"})";
    };
    // The tiles are joined with commas into a single group. The total stays 3 even when two tiles
    // are given; the test looks at the order of the ids and does not compare the total.
    const auto reply = [](const std::vector<std::string> &tiles) {
        std::string text = R"({"retCode":"00","retMsg":"ok","total":3,"rows":[{"groupId":"G1","groupName":"饮品","spuList":[)";
        for (std::size_t i = 0; i < tiles.size(); ++i)
            text += (i ? "," : "") + tiles[i];
        return text + "]}]}";
    };
    // Returns the ids in the order read. A failed read gives an empty vector, and a tile without
    // an id adds an empty string instead of being skipped, so both show up as a mismatch against
    // the expected ids.
    const auto order = [](const std::string &text) {
        const auto read = entity::BaseResult<ListGoodsSpu>::retFromText(text);
        std::vector<std::string> ids;
        EXPECT_TRUE(read && read->data && read->data->rows && read->data->rows->size() == 1) << text;
        if (read && read->data && read->data->rows && !read->data->rows->isEmpty() && read->data->rows->at(0).spuList)
            for (const SpuList &tile : *read->data->rows->at(0).spuList)
                ids.push_back(tile.spuId.value_or(QString()).toStdString());
        return ids;
    };
    // Names of one length: the goods differ in their texts alone.
    const std::string a = goods("S1", "米饭 Rice"), b = goods("S2", "面条 Mein"), c = goods("S3", "饺子 Jiao");
    using Ids = std::vector<std::string>;
    // The order of these lines is part of the test, since each read follows a list with alike
    // tiles. The fourth returns to the first order after two others, and the fifth is a prefix of
    // the list before it: {a, b} after {a, b, c} must not bring S3 along.
    EXPECT_EQ(order(reply({a, b, c})), (Ids{"S1", "S2", "S3"}));
    EXPECT_EQ(order(reply({c, a, b})), (Ids{"S3", "S1", "S2"}));
    EXPECT_EQ(order(reply({c, b, a})), (Ids{"S3", "S2", "S1"}));
    EXPECT_EQ(order(reply({a, b, c})), (Ids{"S1", "S2", "S3"}));
    EXPECT_EQ(order(reply({a, b})), (Ids{"S1", "S2"}));
    EXPECT_EQ(order(reply({b, a})), (Ids{"S2", "S1"}));
}

// The whole text is compared, so the order of the keys counts as well as their values. Plain
// fields that were absent are written as null, while the lists of the goods get no key at all when
// they are absent. A new field in the record has to be added to this text at the place where it is
// written.
TEST(GoodsRecords, DetailWritesTheBoxAfterTheUnitAndNoListKeys)
{
    const auto detail = readOk<GoodsSpuEntityDetail>(R"({"boxInfo": {"boxPrice": "150"}})");
    EXPECT_EQ(detail.toJson().dump(),
              R"({"merchId":null,"groupId":null,"sortNum":null,"spuId":null,"spuImageUrl":null,"spuName":null,)"
              R"("spuPinyinCode":null,"spuThumbnailUrl":null,"status":null,"unitId":null,)"
              R"("boxInfo":{"boxId":null,"boxPrice":"150","boxName":null,"spuNumber":null},"spuType":null,)"
              R"("unitName":null,"unitRules":null,"isVariablePrice":null,"taxRate":null,"languageSpuName":null,)"
              R"("isFixedPrice":null})");
    // The envelope's "retCode" is not a field of this record and is gone after reading. The absent
    // detail leaves no key, unlike "offset" and "total", which are written as null.
    const auto bare = readOk<GoodsSpuEntity>(R"({"limit": 1, "retCode": "00"})");
    EXPECT_EQ(bare.toJson().dump(), R"({"limit":1,"offset":null,"total":null})");
}

TEST(GoodsRecords, TheBoxKeptOnTheHeapReadsWritesAndCopiesAsAnOptionalRecord)
{
    // Absent, null and present read as they always did; a value of another kind fails.
    struct Case {
        const char *text;
        const char *written; // the SKU's "boxInfo" as written
    };
    // Absent and null both end up as null when written, so that difference does not survive a
    // round trip. An empty object does: it is a present box whose four fields are null, and
    // callers that test for the box will find one.
    for (const Case &c : {Case{"{}", "null"}, Case{R"({"boxInfo": null})", "null"},
                          Case{R"({"boxInfo": {}})", R"({"boxId":null,"boxPrice":null,"boxName":null,"spuNumber":null})"},
                          Case{R"({"boxInfo": {"boxPrice": "150", "spuNumber": "2"}})",
                               R"({"boxId":null,"boxPrice":"150","boxName":null,"spuNumber":"2"})"}}) {
        SCOPED_TRACE(c.text);
        const auto sku = readOk<goods_spu::SkuList>(c.text);
        EXPECT_EQ(sku.toJson()["boxInfo"].dump(), c.written);
    }
    // A bare price is not taken for a box. The record refuses it and names the key, so the whole
    // SKU fails to read.
    EXPECT_EQ(readFailure<goods_spu::SkuList>(R"({"boxInfo": "150"})"), "boxInfo: expected an object, got a text");

    // A copy, copied or assigned, is a record of its own.
    const auto read = readOk<goods_spu::SkuList>(R"({"skuId": "s1", "boxInfo": {"boxPrice": "150"}})");
    // The copy is made by construction and the other by assignment to an existing SKU, because a
    // box kept on the heap has to be duplicated on both roads. Changing one and resetting the
    // other must leave the source with its box and the price "150".
    goods_spu::SkuList copied = read;
    goods_spu::SkuList assigned;
    assigned = read;
    copied.boxInfo->boxPrice = QStringLiteral("1");
    assigned.boxInfo.reset();
    ASSERT_TRUE(read.boxInfo);
    EXPECT_EQ(read.boxInfo->boxPrice, "150");
    EXPECT_EQ(copied.boxInfo->boxPriceFen(), 1);
    EXPECT_FALSE(assigned.boxInfo.has_value());
    // The holder has to behave like std::optional for its callers: an empty one equals
    // std::nullopt, and value() throws instead of giving a default box. The cast discards the
    // result, as the throw is what counts.
    EXPECT_TRUE(assigned.boxInfo == std::nullopt);
    EXPECT_THROW((void)assigned.boxInfo.value(), std::bad_optional_access);
    // The moved SKU carries the changed price "1", which shows that the box came from the copy and
    // not from the source. The copy is not used after this line.
    goods_spu::SkuList moved = std::move(copied);
    EXPECT_EQ(moved.boxInfo->boxPrice, "1");
}

TEST(GoodsRecords, PricesCarriedAsTextsCountAsZeroWhenTheyDoNotParse)
{
    struct Case {
        const char *text;
        qint64 fen;
    };
    // The text must be a whole number apart from spaces around it: " 20 " gives 20, but "1.5"
    // gives 0, not 1 or 2. A price of zero from these methods can therefore also mean a text that
    // did not parse; the stored text tells the two apart. Methods and boxes follow the same rule.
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
    // A box with no fields set counts as zero instead of failing, so callers can ask without
    // checking the field first.
    EXPECT_EQ(goods_spu::BoxInfo().boxCount(), 0);
}

TEST(GoodsRecords, SetMealChoicesAndSpecifications)
{
    struct Case {
        const char *group;
        qint64 most;
    };
    // "maxCheckNum" counts when "numSelectionType" is "2": the first group gives 3, while the
    // second, with type "1", gives its checkNum of 1. A maximum that does not parse falls back to
    // checkNum, so "x" gives 2 and not 0. A group with none of the fields allows 0.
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
    // A property alone is not enough: one property with a single value still gives false. The last
    // goods has two values under its first property and none under the second, and gives true, so
    // an empty property beside it does not take the answer back.
    EXPECT_FALSE(readOk<GoodsSpuEntityDetail>("{}").hasSeveralSpecifications());
    EXPECT_FALSE(readOk<GoodsSpuEntityDetail>(R"({"spuPropertyList": [{"spuPropertyValueList": [{}]}]})")
                     .hasSeveralSpecifications());
    EXPECT_TRUE(readOk<GoodsSpuEntityDetail>(
                    R"({"spuPropertyList": [{"spuPropertyValueList": [{}, {}]}, {"spuPropertyValueList": []}]})")
                    .hasSeveralSpecifications());
}

// Three fields are filled in when absent: isSupplyOnTime becomes an empty text, and the two lists
// become empty lists. The other fields written here are null. The package list and the cart badge
// have no key at all when unset. The text fixes the key order too, so a field added to the tile
// changes it.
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
    // Stock and weight keep the kind of number they came with: 2.5 stays a real and 3 an integer.
    // The fields checked in the loop below take whole numbers and refuse a fraction instead of
    // rounding it.
    EXPECT_EQ(tile.latestStockNum, entity::Number(2.5));
    EXPECT_EQ(tile.saleMinWeight, entity::Number(qint64(3)));
    // A text given for this field does not fail the tile, unlike the number given for "spuName"
    // further down. The tile reads, and the field is written as null.
    EXPECT_EQ(tile.toJson()["isSimpleSpu"], nullptr);
    for (const char *key : {"saleMaxNum", "sortNum", "spuDefSalePrice"}) {
        const std::string text = std::string(R"({")") + key + R"(": 1.5})";
        // The message begins with the path of the failing field, which for a field of the record
        // itself is just its key. The wording after the colon is compared exactly, so changing the
        // reader's messages means changing these texts.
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
    // The incoming 4 was already ignored; now a value set in memory has to stay out of the written
    // JSON. The badge is state of the running program and is lost on a round trip, while the
    // package list, the group ids and the tags come back.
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
    // In the first case t1 is not there yet and is added, g1 is already there and is skipped, and
    // the second t1 finds the one just added, which leaves {g1, t1}. Ids already present keep
    // their place, and new ones follow in the order given. An empty given list changes nothing.
    // The removal of duplicates applies only when there were ids before: {g2, g2} onto an unset
    // list stays doubled.
    const Case cases[] = {
        {QStringList{"g1"}, {"t1", "g1", "t1"}, {"g1", "t1"}},
        {QStringList{}, {"g2"}, {"g2"}},
        {std::nullopt, {"g2", "g2"}, {"g2", "g2"}}, // an empty list takes the given one as it is
        {QStringList{"a", "b"}, {}, {"a", "b"}},
    };
    for (const auto &c : cases) {
        SpuList tile;
        tile.tagAndGroupIdList = c.before;
        // Despite its name this adds to the ids the tile holds and does not replace them. To
        // replace them, assign the field directly, as the line above does.
        tile.setTagAndGroupIdList(c.given);
        EXPECT_EQ(tile.tagAndGroupIdList, c.after) << c.given.join(',').toStdString();
    }
}

TEST(GoodsRecords, ConstructedGroupsAndTilesApplyNoDefaults)
{
    // Extras carries the fields that have no constructor argument of their own. A badge of 0 is a
    // value here and must not be treated as unset.
    SpuList::Extras extras;
    extras.badgeNum = 0;
    extras.spuDefSkuId = QStringLiteral("SKU1");
    // The arguments are positional and several neighbours share a type, so swapping two would
    // still compile. The 5 is the one that has to come out as "saleMaxNum" below.
    SpuList tile(QStringLiteral("1"), QStringLiteral("G1"), 5, 1, 2, 1800, std::nullopt, QStringLiteral("SPU1"),
                 QStringLiteral("面"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("份"),
                 extras);
    // The defaults belong to reading, not to the type: the same field is an empty text in a tile
    // read from {} but unset in one built in code, and it is then written as null. Code that
    // handles both kinds of tile has to expect both.
    EXPECT_FALSE(tile.isSupplyOnTime);
    EXPECT_FALSE(tile.tagAndGroupIdList);
    EXPECT_EQ(tile.badgeNum, 0);
    const Json written = tile.toJson();
    EXPECT_EQ(written["isSupplyOnTime"], nullptr);
    EXPECT_EQ(written["tagAndGroupIdList"], nullptr);
    EXPECT_EQ(written["spuDefSkuId"], "SKU1");
    EXPECT_EQ(written["saleMaxNum"], 5);

    const GoodsSpuTotal all(QStringLiteral("all"), QStringLiteral("all"), {tile});
    // The tile's own JSON is spliced into the expected text, so this checks the group's keys and
    // their order without repeating the tile's fields.
    EXPECT_EQ(all.toJson().dump(),
              std::string(R"({"createTime":null,"groupAliasName":null,"groupId":"all","groupName":"all",)"
                          R"("groupType":null,"icon":null,"merchId":null,"showType":null,"sortNum":null,"image":null,)"
                          R"("spuList":[)") + written.dump() + R"(],"status":null,"languageGroupName":null})");
    // The fourth argument is the group type, and a group can be built without a name and without
    // tiles.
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
    // The paging numbers are written back as they came: 10 without a decimal point and 2.0 with
    // one. Turning the second into 2 would still be equal as a number, which is why the dumped
    // texts are compared.
    EXPECT_EQ(written["limit"].dump(), "10");
    EXPECT_EQ(written["total"].dump(), "2.0");
    ASSERT_TRUE(reply.rows && reply.rows->size() == 2);
    // A row can carry the goods' fields itself or nest them under "goodsSpu". The first row has no
    // nested record and writes no key for it, yet it gets the list default on its own level. The
    // second row's nested goods is read with the tile's defaults as well.
    EXPECT_FALSE(reply.rows->at(0).goodsSpu);
    EXPECT_FALSE(written["rows"][0].contains("goodsSpu"));
    EXPECT_EQ(written["rows"][0]["tagAndGroupIdList"], Json::array());
    EXPECT_EQ(reply.rows->at(1).goodsSpu->isSupplyOnTime, "");

    const auto bare = readOk<ListGoodsSpuBySkuOrSpu>(R"({"retCode": "00", "retMsg": "ok"})");
    // This reply keeps and writes "retCode" and "retMsg", unlike the goods list and the goods
    // detail, which drop them. The absent rows leave no key.
    EXPECT_EQ(bare.toJson().dump(), R"({"limit":null,"offset":null,"retCode":"00","retMsg":"ok","total":null})");
}

TEST(GoodsRecords, ADetailReadsAlikeWhateverTheOrderOfItsKeys)
{
    // The same goods with the keys of its objects in other orders, with keys it does not know, and
    // with a key written twice (the last one counts): each reply, read after the others, gives the
    // record the first gives. "skuId" and "spuId" are one length and trade places.
    const auto sku = [](const char *id, const char *name, bool reversed, bool extra) {
        // The fields are built one by one so that the same values can be joined in two orders.
        // With K1 and P1 the id fields have equal lengths in both key and value, so a reader that
        // went by position or length instead of by key would swap them unnoticed.
        const std::string skuId = std::string(R"("skuId":")") + id + '"';
        const std::string spuId = R"("spuId":"P1")";
        const std::string skuName = std::string(R"("skuName":")") + name + '"';
        const std::string prices = reversed ? R"("vipPrice":1100,"salePrice":1200)" : R"("salePrice":1200,"vipPrice":1100)";
        const std::string code = std::string(R"("skuBarcode":"69)") + id + '"';
        std::string fields = reversed ? spuId + "," + skuId + "," + code + "," + prices + "," + skuName
                                      : skuId + "," + spuId + "," + skuName + "," + prices + "," + code;
        // The older name stands before the real one, so the real one, written last, has to win.
        // The nested object after the fields holds a "skuId" of its own, and its "no" must not
        // replace the SKU's id. An unknown array in front checks that skipping a value ends at the
        // right place.
        if (extra)
            fields = R"("skuName":"旧 Old","unknownKey":[1,2],)" + fields + R"(,"laterKey":{"skuId":"no"})";
        return "{" + fields + "}";
    };
    const auto reply = [&](bool reversed, bool extra) {
        // The second SKU takes the opposite order to the first, so the key order changes inside
        // one list as well as from reply to reply.
        const std::string skus = "[" + sku("K1", "大 Large", reversed, extra) + "," + sku("K2", "中 Medium", !reversed, extra) + "]";
        const std::string detail = reversed ? R"({"skuList":)" + skus + R"(,"spuName":"茶 Tea","spuId":"P1"})"
                                            : R"({"spuId":"P1","spuName":"茶 Tea","skuList":)" + skus + "}";
        return R"({"retCode":"00","retMsg":"ok","detail":)" + detail + "}";
    };
    const auto read = [](const std::string &text) -> std::string {
        const auto result = entity::BaseResult<GoodsSpuEntity>::retFromText(text);
        EXPECT_TRUE(result && result->data && result->data->detail) << text;
        if (!result || !result->data || !result->data->detail)
            return {};
        const GoodsSpuEntityDetail &detail = *result->data->detail;
        EXPECT_TRUE(detail.skuList && detail.skuList->size() == 2) << text;
        // The second SKU is checked against fixed values because comparing the dumps alone would
        // also pass if every reply were wrong in the same way. It is the second one since its keys
        // come in another order than those of the SKU before it.
        if (detail.skuList && detail.skuList->size() == 2) {
            EXPECT_EQ(detail.skuList->at(1).skuId.value_or(QString()), QStringLiteral("K2")) << text;
            EXPECT_EQ(detail.skuList->at(1).spuId.value_or(QString()), QStringLiteral("P1")) << text;
            EXPECT_EQ(detail.skuList->at(1).skuName.value_or(QString()), QStringLiteral("中 Medium")) << text;
            EXPECT_EQ(detail.skuList->at(1).skuBarcode.value_or(QString()), QStringLiteral("69K2")) << text;
        }
        return detail.toJson().dump();
    };
    const std::string first = read(reply(false, false));
    ASSERT_FALSE(first.empty());
    struct Case {
        bool reversed;
        bool extra;
    };
    // Each read follows one with a different layout, and the first layout comes back after the
    // others. All are compared with the same first result, so the differing orders, unknown keys
    // and repeated names must leave no trace in the record.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}})
        EXPECT_EQ(read(reply(c.reversed, c.extra)), first) << "reversed " << c.reversed << ", extra keys " << c.extra;
}

// A goods detail reply as the request pipeline reads it from its text gives the record that reading
// the decoded reply gives, whatever its texts hold (ASCII, Chinese, Latin letters beyond ASCII,
// characters beyond the basic plane, escapes, empty and long texts), with nulls, missing fields and
// numbers where texts belong; a reply that does not read fails with the same message. Each text is
// read twice, so that texts taken again from those read a moment before are checked too.
TEST(GoodsRecords, ADetailReadFromItsTextGivesWhatTheDecodedReplyGives)
{
    // The extra fields must begin with a comma and are placed after the fixed ones. A key that
    // repeats a fixed one therefore replaces it, as the last one counts: ,"skuName":null gives a
    // SKU without a name although "规格 Size 0" stands earlier in the text.
    const auto sku = [](const std::string &id, const std::string &extra) {
        return R"({"skuId":")" + id + R"(","spuId":"SPU7-0","skuName":"规格 Size 0","salePrice":1200,"vipPrice":1100,)"
               R"("isDefault":"1","status":"1","latestStockNum":25,"skuBarcode":"6910000028",)"
               R"("marketingTags":["新品"],"skuPropertyList":[{"isDefault":"1","propId":"P1","propValue":"大"}])"
             + extra + "}";
    };
    // The head goes in front of the SKU list and has to end with a comma, or be empty. The lists
    // after it are the same for all cases that use this helper, so the cases differ in the goods'
    // own fields and in the SKUs.
    const auto detail = [&](const std::string &head, const std::string &skus) {
        return R"({"retCode":"00","retMsg":"成功","detail":{"spuId":"SPU7-0",)" + head + R"("skuList":[)" + skus
             + R"(],"spuPropertyList":[{"propId":"P1","propName":"规格","propType":"1","sortNum":1,"spuId":"SPU7-0",)"
               R"("spuPropertyValueList":[{"propId":"P1","propValue":"V0","propPrice":0,"isDefault":"1","valueId":"V0"}]}],)"
               R"("spuMethodList":[{"methodGroupId":"MG1","methodGroupName":"辣度","selectType":"1","isRequired":"0",)"
               R"("methodLists":[{"methodId":"m1","methodName":"微辣","methodPrice":"0"}]}],)"
               R"("spuAttachList":[{"attachGroupId":"AG1","attachGroupName":"加料","attachVos":[)"
               R"({"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":"0"}]}]}})";
    };
    const std::string plainSku = sku("SKU28-00", "");
    struct Case {
        const char *what;
        std::string text;
        // The goods' name and its first SKU's name as they read (UTF-8), where the case tells them.
        const char *spuName = nullptr;
        const char *skuName = nullptr;
    };
    const Case cases[] = {
        {"the usual goods", detail(R"("spuName":"商品 Goods 7","merchId":"M1-00","taxRate":"0.06",)", plainSku + "," + sku("SKU29-00", "")),
         "商品 Goods 7", "规格 Size 0"},
        {"texts of ASCII only, of every length up to past the short texts",
         detail(R"("spuName":"G","merchId":"","spuPinyinCode":"ABCDEFG","unitRules":"ABCDEFGH","taxRate":"0.060000000000001",)"
                R"("spuImageUrl":"https://img.example/goods/a-rather-long-address-of-a-picture/7.png",)"
                R"("spuThumbnailUrl":"https://img.example/goods/a-rather-long-address-of-a-picture/7.png",)",
                sku("SKU28-00", R"(,"skuName":"Size 0 of a rather long name of forty and more letters")")),
         "G", "Size 0 of a rather long name of forty and more letters"},
        {"Latin letters beyond ASCII, and characters beyond the basic plane",
         detail(R"("spuName":"Café crème brûlée","unitName":"½ Portion","languageSpuName":"🍵 Tea 🍰",)"
                R"("merchId":"ÿ","groupId":"\u00ff\u0100",)",
                sku("SKU28-é", R"(,"skuName":"Größe ü")")),
         "Café crème brûlée", "Größe ü"},
        {"escapes of every kind",
         detail(R"("spuName":"\u5fae\u8fa3 \"Hot\" \\ \/ \b\f\n\r\t","unitName":"\ud83c\udf75","groupId":"G\u0041",)",
                sku(R"(SKU\u0032\u0038-00)", R"(,"skuBarcode":"69\n10")")),
         "微辣 \"Hot\" \\ / \b\f\n\r\t", "规格 Size 0"},
        {"nulls", detail(R"("spuName":null,"boxInfo":null,"spuImageList":null,"unitId":null,)",
                         sku("SKU28-00", R"(,"skuName":null,"marketingTags":null,"boxInfo":null,"latestStockNum":null)"))},
        {"missing fields", R"({"retCode":"00","detail":{"skuList":[{},{"skuId":"K"}],"spuMethodList":[{"methodLists":[{}]}]}})"},
        {"an empty detail", R"({"retCode":"00","detail":{}})"},
        {"numbers of every kind",
         detail(R"("sortNum":7.0,)",
                sku("SKU28-00", R"(,"latestStockNum":2.5,"addPrice":-3,"skuNum":9007199254740993)") + ","
                    + sku("SKU29-00", R"(,"latestStockNum":18446744073709551615)"))},
        {"a key written twice", detail(R"("spuName":"甲","spuName":"乙","status":"0","status":"1",)", plainSku)},
        {"a text where a number belongs fails", detail("", sku("SKU28-00", R"(,"salePrice":"1200")"))},
        {"a number where a text belongs fails", detail(R"("taxRate":0.06,)", plainSku)},
        {"a real with a fraction where a whole number belongs fails", detail(R"("sortNum":7.5,)", plainSku)},
        {"a SKU that is no object fails", detail("", plainSku + R"(,"SKU29-00")")},
        {"a tag that is no text fails", detail("", sku("SKU28-00", R"(,"marketingTags":["新品",3])"))},
        {"a detail that is no object fails", R"({"retCode":"00","detail":["SPU7-0"]})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The reference for both reads. Json::parse throws on malformed JSON, so the texts of the
        // cases have to be valid JSON, and the failures compared here are those of the records,
        // not of the syntax.
        const auto decoded = GoodsSpuEntity::fromJson(Json::parse(c.text));
        for (int time = 0; time < 2; ++time) {
            const auto fromText = entity::recordFromText<GoodsSpuEntity>(c.text);
            ASSERT_EQ(fromText.has_value(), decoded.has_value()) << "read " << time + 1;
            if (!decoded) {
                // A refused reply has no record to compare, so the messages are compared and the
                // rest of the round is skipped. The second read still follows, as a failure must
                // not leave anything behind that changes the next one.
                EXPECT_EQ(fromText.error().toString(), decoded.error().toString()) << "read " << time + 1;
                continue;
            }
            EXPECT_EQ(fromText->toString(), decoded->toString()) << "read " << time + 1;
            // Agreement between the two roads does not show that either is right, so where a case
            // names the texts they are also compared with fixed values. The cases that leave them
            // null, such as the nulls and the failures, skip this.
            if (c.spuName) {
                ASSERT_TRUE(fromText->detail && fromText->detail->skuList && !fromText->detail->skuList->isEmpty());
                EXPECT_EQ(fromText->detail->spuName, QString::fromUtf8(c.spuName)) << "read " << time + 1;
                EXPECT_EQ(fromText->detail->skuList->at(0).skuName, QString::fromUtf8(c.skuName)) << "read " << time + 1;
            }
            EXPECT_EQ(fromText->toJson().dump(), decoded->toJson().dump()) << "read " << time + 1;
            // The reply as the pipeline takes it, its envelope too.
            const auto reply = entity::BaseResult<GoodsSpuEntity>::retFromText(c.text);
            ASSERT_TRUE(reply && reply->data) << "read " << time + 1;
            EXPECT_EQ(reply->data->toJson().dump(), decoded->toJson().dump()) << "read " << time + 1;
        }
    }
}

// A goods the reader refuses is left out of its group and counted there, on every road of the
// reader: the decoded reply, its text (read twice, as a list that comes again is), a text large
// enough to be read in slices, and a group whose kept goods equal those of a group read before.
TEST(GoodsRecords, AGoodsThatCannotBeReadIsCountedInItsGroupHoweverTheReplyIsRead)
{
    // Goods S1 and S2 are kept, and the one whose id is the number 7 is refused between them. The
    // reply still reads, with two goods and a count of one.
    const std::string unread = R"({"rows":[{"groupId":"G1","goodsLists":[{"spuId":"S1"},{"spuId":7},{"spuId":"S2"}]}]})";
    // The count expected is fixed at one, so each text passed here must hold exactly one goods
    // that cannot be read; the number kept is given by the caller. The lambda returns nothing, so
    // the fatal assertions may be used, and one that fails leaves the lambda but not the test.
    const auto counted = [](const std::expected<ListGoodsInfo, entity::ReadError> &read, qsizetype kept) {
        ASSERT_TRUE(read.has_value());
        ASSERT_TRUE(read->rows && read->rows->size() == 1 && read->rows->at(0).goodsLists);
        EXPECT_EQ(read->rows->at(0).goodsLists->size(), kept);
        EXPECT_EQ(read->unreadGoods(), 1);
    };
    auto decoded = ListGoodsInfo::fromJson(entity::Json::parse(unread));
    ASSERT_TRUE(decoded);
    counted(decoded, 2);
    counted(entity::recordFromText<ListGoodsInfo>(unread), 2);
    // The same text again: if the goods list is taken from the read before, its count of refused
    // goods has to come with it and not fall back to zero.
    counted(entity::recordFromText<ListGoodsInfo>(unread), 2);

    // This group holds S1 alone and has nothing refused. The next reply keeps the same S1 but
    // refuses a second goods, so matching it by the kept goods alone must not bring over the zero
    // count of this one.
    const auto whole = entity::recordFromText<ListGoodsInfo>(R"({"rows":[{"groupId":"G1","goodsLists":[{"spuId":"S1"}]}]})");
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->unreadGoods(), 0);
    counted(entity::recordFromText<ListGoodsInfo>(R"({"rows":[{"groupId":"G1","goodsLists":[{"spuId":"S1"},{"spuId":7}]}]})"), 1);

    // The first goods' name alone has largeTextBytes letters, so the whole text is longer than
    // that limit. The refused goods comes after the long name, at the end of the text, and has to
    // be counted there too.
    const std::string large = R"({"rows":[{"groupId":"G1","goodsLists":[{"spuId":"S1","spuName":")"
        + std::string(entity::largeTextBytes, 'n') + R"("},{"spuId":7}]}]})";
    counted(entity::recordFromText<ListGoodsInfo>(large), 1);
}
