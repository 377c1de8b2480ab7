// The goods editor's records: goods lines, goods detail, set meals, the SKU selection, the attribute
// lists, the import and stock replies. Recorded replies go through the envelope; each irregular rule
// has its table of cases.
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/golden_reply.h"
#include "pub/entity/goods/create_goods_entity.h"
#include "pub/entity/goods/creat_goods_package_data.h"
#include "pub/entity/goods/excel_create_goods_entity.h"
#include "pub/entity/goods/list_attach_group_entity.h"
#include "pub/entity/goods/list_goods_box_entity.h"
#include "pub/entity/goods/list_goods_group_entity.h"
#include "pub/entity/goods/list_goods_method_group_entity.h"
#include "pub/entity/goods/list_goods_tag_entity.h"
#include "pub/entity/goods/list_package_set_entity.h"
#include "pub/entity/goods/list_sku_stock_not_null_entity.h"
#include "pub/entity/goods/package_goods_selection_list.h"
#include "pub/entity/goods/query_goods_detail_entity.h"
#include "pub/entity/goods/query_goods_list_entity.h"
#include "pub/entity/goods/query_goods_package_entity.h"
#include "pub/entity/goods/query_goods_unit_entity.h"
#include "pub/entity/goods/query_package_set_entity.h"
#include "pub/entity/goods/query_sku_stock_Info_entity.h"
#include "pub/entity/goods/selection_marks.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::readOk;
using golden_reply::keysOf;
using golden_reply::readFailure;

namespace {

// Gives the keys of the written record as one comma-separated line, which checks presence and
// order in a single comparison. If the text does not read, readOk reports it and the keys of a
// default record are returned, so the caller's comparison may fail as well.
template <class T>
QString writtenKeys(const char *text)
{
    return keysOf(readOk<T>(text).toJson()).join(QLatin1Char(','));
}

} // namespace

// Each record here is read through the envelope, compared with its expected file and read again
// from what it wrote.
TEST(GoodsEditorRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<QueryGoodsListEntity>("goods", "QueryGoodsListEntity");
    golden_reply::roundTrip<QueryGoodsDetailEntity>("goods", "QueryGoodsDetailEntity");
    golden_reply::roundTrip<QueryGoodsPackageEntity>("goods", "QueryGoodsPackageEntity");
    golden_reply::roundTrip<PackageGoodsSelectionList>("goods", "PackageGoodsSelectionList");
    golden_reply::roundTrip<ListPackageSetEntity>("goods", "ListPackageSetEntity");
    golden_reply::roundTrip<ListAttachGroupEntity>("goods", "ListAttachGroupEntity");
    golden_reply::roundTrip<ListGoodsMethodGroupEntity>("goods", "ListGoodsMethodGroupEntity");
    golden_reply::roundTrip<ListGoodsBoxEntity>("goods", "ListGoodsBoxEntity");
    golden_reply::roundTrip<ListGoodsTagEntity>("goods", "ListGoodsTagEntity");
    golden_reply::roundTrip<ListGoodsUnitEntity>("goods", "ListGoodsUnitEntity");
    golden_reply::roundTrip<ListGoodsGroupEntity>("goods", "ListGoodsGroupEntity");
    golden_reply::roundTrip<CreateGoodsEntity>("goods", "CreateGoodsEntity");
    golden_reply::roundTrip<ExcelCreateGoodsEntity>("goods", "ExcelCreateGoodsEntity");
    golden_reply::roundTrip<QuerySkuStockInfoEntity>("goods", "QuerySkuStockInfoEntity");
    golden_reply::roundTrip<ListSkuStockNotNullEntity>("goods", "ListSkuStockNotNullEntity");

    // Fetched once and used for both lists below: the names that must be registered and those that
    // must not.
    const QStringList names = entity::EntityFactory::rowNames();
    // CreatGoodsPackageData and QueryPackageSetEntity are registered like the rest but are not
    // round-tripped above. Their reading is covered by the tables of cases further down.
    for (const char *name :
         {"QueryGoodsListEntity", "QueryGoodsDetailEntity", "QueryGoodsPackageEntity", "CreatGoodsPackageData",
          "ListPackageSetEntity", "QueryPackageSetEntity", "PackageGoodsSelectionList", "ListGoodsBoxEntity",
          "ListAttachGroupEntity", "ListGoodsTagEntity", "ListGoodsUnitEntity", "ListGoodsGroupEntity",
          "ListGoodsMethodGroupEntity", "CreateGoodsEntity", "ExcelCreateGoodsEntity", "QuerySkuStockInfoEntity",
          "ListSkuStockNotNullEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // Nested row types stay out of the factory. A bare name such as "Rows" is used in several
    // namespaces here, among them list_attach_group and list_goods_method_group, so it could not
    // say which type is meant.
    for (const char *nested : {"Rows", "Detail", "SkuList", "GroupRows", "GoodsDetail", "QueryGoodsListRows"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(nested))) << nested;
}

TEST(GoodsEditorRecords, AGoodsLineKeepsItsSetMealItemsAndTheirOptions)
{
    auto reply = entity::BaseResult<QueryGoodsListEntity>::retFromJson(golden_reply::fixture("goods", "QueryGoodsListEntity.json"));
    // The row is taken with at(0) next, so the recorded reply needs a filled list of rows and not
    // just a success code.
    ASSERT_TRUE(reply && reply->data && reply->data->rows);
    const QueryGoodsListRows &line = reply->data->rows->at(0);
    // A second trip through the JSON. The checks below look at this copy, so what they find has
    // survived a read, a write and another read; a field that is read but not written would be
    // missing here.
    auto again = QueryGoodsListRows::fromJson(line.toJson());
    ASSERT_TRUE(again && again->fixedSkuList && again->optionalSkuList);
    ASSERT_EQ(again->fixedSkuList->size(), 1);
    ASSERT_EQ(again->optionalSkuList->size(), 1);
    EXPECT_EQ(again->optionalSkuList->at(0).boxName, QStringLiteral("餐盒"));
    // The fixed item's practice was sent under "method Id".
    ASSERT_TRUE(again->fixedSkuList->at(0).goodsMethod);
    // After the first write the key is "methodId", so this also shows that the spelling sent by
    // the server is not needed for the second read.
    EXPECT_EQ(again->fixedSkuList->at(0).goodsMethod->at(0).methodId, QStringLiteral("M2"));
    // An empty add-on list of an item is kept as empty and written back.
    ASSERT_TRUE(again->optionalSkuList->at(0).goodsAttaches);
    // Empty and absent are different here: the ASSERT above asks for a list, and this line asks
    // for one with nothing in it.
    EXPECT_TRUE(again->optionalSkuList->at(0).goodsAttaches->isEmpty());
}

// GoodsAttaChes and GoodsAttaches are two types whose names differ in the case of one letter. They
// read the same keys but write price and number in opposite order, so one cannot stand in for the
// other where the written text matters.
TEST(GoodsEditorRecords, TheTwoAddOnRecordsWriteTheirKeysInTheirOwnOrder)
{
    // The keys are sent in an order that neither record writes, so the expected lines show the
    // writers' order and not an echo of the input.
    const char *addOn = R"({"skuId": "A1", "attachNum": 2, "attachPrice": 200, "attachName": "加蛋"})";
    EXPECT_EQ(writtenKeys<GoodsAttaChes>(addOn), "attachName,attachPrice,attachNum,skuId");
    EXPECT_EQ(writtenKeys<GoodsAttaches>(addOn), "attachName,attachNum,attachPrice,skuId");
}

// The reader knows two spellings and the writer one, so reading a record and writing it back
// normalises the key.
TEST(GoodsEditorRecords, APracticeIdIsReadUnderEitherSpellingAndWrittenAsMethodId)
{
    struct Case {
        const char *json;
        const char *id;
    };
    // "methodId" wins when both spellings carry a text, even if the other comes first: the third
    // case gives M3, not "old". A null "methodId" does not count as sent, so the fourth case falls
    // back to M4.
    const Case cases[] = {
        {R"({"methodId": "M1", "methodName": "微辣", "methodPrice": 0})", "M1"},
        {R"({"method Id": "M2", "methodName": "微辣", "methodPrice": 0})", "M2"},
        {R"({"method Id": "old", "methodId": "M3", "methodName": "微辣", "methodPrice": 0})", "M3"},
        {R"({"methodId": null, "method Id": "M4"})", "M4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const GoodsMethod method = readOk<GoodsMethod>(c.json);
        EXPECT_EQ(method.methodId, QString::fromLatin1(c.id));
        const Json written = method.toJson();
        // All three keys are written each time, also in the fourth case, which sends neither a
        // name nor a price.
        EXPECT_EQ(keysOf(written).join(QLatin1Char(',')), "methodId,methodName,methodPrice");
        EXPECT_EQ(written["methodId"], c.id);
    }
    // toString is the readable form, with the type's name, fields in the order of the writer and
    // texts without quotes. It is not JSON and differs from the dump.
    EXPECT_EQ(readOk<GoodsMethod>(R"({"methodId": "M1", "methodName": "微辣", "methodPrice": 100})").toString(),
              "GoodsMethod{methodId: M1, methodName: 微辣, methodPrice: 100}");
    // The error names the key as it was sent, with the blank, so the message can be found again in
    // the server's reply.
    EXPECT_EQ(readFailure<GoodsMethod>(R"({"method Id": 3})"), "method Id: expected a text, got an integer");
}

// Stock can be counted or weighed out in fractions, so these fields hold a number together with
// its kind, integer or real.
TEST(GoodsEditorRecords, StockNumbersKeepTheKindTheyWereSentWith)
{
    struct Case {
        const char *json;
        const char *written;
    };
    // 100.0 must come back as 100.0 and not as 100. In the last case one key is null and the other
    // is missing, and both are written as null.
    const Case cases[] = {
        {R"({"latestStockNum": 12, "latestAutoLoadNum": 100})", R"([12,100])"},
        {R"({"latestStockNum": 12.5, "latestAutoLoadNum": 100.0})", R"([12.5,100.0])"},
        {R"({"latestStockNum": null})", R"([null,null])"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const Json sku = readOk<query_goods_detail::SalePropertyList>(c.json).toJson();
        // Two values are packed into an array so that one text checks both. Dumped text is
        // compared because the JSON library treats 100 and 100.0 as equal, which would hide a
        // changed kind.
        EXPECT_EQ(Json::array({sku["latestStockNum"], sku["latestAutoLoadNum"]}).dump(), c.written);
        // The same case goes through the stock record too, so both records have to follow one
        // rule.
        const Json stock = readOk<query_sku_stock_info::Detail>(c.json).toJson();
        EXPECT_EQ(Json::array({stock["latestStockNum"], stock["latestAutoLoadNum"]}).dump(), c.written);
    }
    // Zero is a real stock level: it must be written as 0 and not be taken for a missing value,
    // which would give null.
    EXPECT_EQ(readOk<package_goods_selection::GoodsDetail>(R"({"latestStockNum": 0})").toJson()["latestStockNum"].dump(), "0");
    EXPECT_EQ(readOk<list_sku_stock_not_null::Rows>(R"({"latestStockNum": 2.5})").toJson()["latestStockNum"].dump(), "2.5");
}

// One value of the wrong kind fails the whole read. Nothing is converted between texts and
// numbers, not even "2" to 2.
TEST(GoodsEditorRecords, ValuesOfTheWrongKindFailTheRead)
{
    struct Case {
        // A pointer to one instance of the readFailure template. It hides the record's type, so a
        // single table can hold cases for many different records.
        std::string (*read)(const char *);
        const char *json;
        const char *outcome;
    };
    // The outcome "read" is what readFailure gives for a success, so the table can set an accepted
    // value beside a refused one: methodGoodsNum takes 2.0 but not 2.5. Lists of texts differ on
    // null as well: methodGroupStr refuses it with the item's index, while errorGoodsList drops
    // it.
    const Case cases[] = {
        // Add-on prices are texts in the goods detail.
        {&readFailure<query_goods_detail::AttachVos>, R"({"attachPrice": "300"})", "read"},
        {&readFailure<query_goods_detail::AttachVos>, R"({"attachPrice": 300})", "attachPrice: expected a text, got an integer"},
        // Integers of fen and counts: a whole real reads, a fraction fails.
        {&readFailure<list_goods_method_group::MethodLists>, R"({"methodGoodsNum": 2.5})",
         "methodGoodsNum: expected an integer, got a real with a fraction"},
        {&readFailure<list_goods_method_group::MethodLists>, R"({"methodGoodsNum": 2.0})", "read"},
        {&readFailure<query_goods_package::SkuList>, R"({"addPrice": 12.5})", "addPrice: expected an integer, got a real with a fraction"},
        {&readFailure<QueryGoodsPackageEntity>, R"({"detail": {"salePrice": 12.5}})",
         "detail.salePrice: expected an integer, got a real with a fraction"},
        {&readFailure<QueryGoodsPackageEntity>, R"({"detail": {"crossedPrice": "3200"}})",
         "detail.crossedPrice: expected an integer, got a text"},
        // "skuNum" is an integer in an optional group, a text in a fixed goods and a selected SKU.
        {&readFailure<query_goods_package::OptionalGroupList>, R"({"skuNum": "2"})", "skuNum: expected an integer, got a text"},
        {&readFailure<query_goods_package::OptionalGroupList>, R"({"checkNum": 1})", "checkNum: expected a text, got an integer"},
        {&readFailure<query_goods_package::OptionalGroupList>, R"({"maxCheckNum": 2})", "maxCheckNum: expected a text, got an integer"},
        {&readFailure<query_goods_package::FixedSkuList>, R"({"skuNum": 2})", "skuNum: expected a text, got an integer"},
        {&readFailure<package_goods_selection::GoodsDetail>, R"({"skuNum": 2})", "skuNum: expected a text, got an integer"},
        {&readFailure<QueryPackageSetEntity>, R"({"detail": {"skuNum": "1"}})", "detail.skuNum: expected an integer, got a text"},
        // Paging: any number in some replies, integers only in others.
        {&readFailure<CreatGoodsPackageData>, R"({"limit": 20.5, "offset": 0.5, "total": 1.5})", "read"},
        {&readFailure<QueryPackageSetEntity>, R"({"limit": 20.5})", "read"},
        {&readFailure<ListPackageSetEntity>, R"({"total": 1.5})", "read"},
        {&readFailure<QueryGoodsPackageEntity>, R"({"limit": 20.5})", "limit: expected an integer, got a real with a fraction"},
        {&readFailure<PackageGoodsSelectionList>, R"({"total": 1.5})", "total: expected an integer, got a real with a fraction"},
        {&readFailure<ListGoodsBoxEntity>, R"({"limit": 20.5})", "read"},
        {&readFailure<CreateGoodsEntity>, R"({"limit": 20.0})", "read"},
        {&readFailure<CreateGoodsEntity>, R"({"limit": 20.5})", "limit: expected an integer, got a real with a fraction"},
        // Texts in "detail".
        {&readFailure<CreatGoodsPackageData>, R"({"detail": {"spuId": "P1"}})", "detail: expected a text, got an object"},
        {&readFailure<CreateGoodsEntity>, R"({"detail": {"spuId": "P1"}})", "detail: expected a text, got an object"},
        // The import's failed rows: a list of texts whose nulls are dropped.
        {&readFailure<ExcelCreateGoodsEntityDetail>, R"({"errorGoodsList": ["a", 3]})",
         "errorGoodsList[1]: expected a text, got an integer"},
        {&readFailure<ExcelCreateGoodsEntityDetail>, R"({"errorGoodsList": "a"})",
         "errorGoodsList: expected a list of texts, got a text"},
        {&readFailure<query_goods_detail::SalePropertyList>, R"({"latestStockNum": "12"})",
         "latestStockNum: expected a number, got a text"},
        {&readFailure<QueryGoodsDetailEntityDetail>, R"({"methodGroupStr": [null]})", "methodGroupStr[0]: expected a text, got null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // The text is compared in full, so rewording an error message in the reader changes the
        // expectations here and in the credit tests.
        EXPECT_EQ(c.read(c.json), c.outcome);
    }
}

// The field's type decides the kind that is kept. A real field turns 1 into 1.0, an integer field
// turns 20.0 into 20, and a field for any number leaves the value as it was sent.
TEST(GoodsEditorRecords, WholeNumbersReadAsRealsInRealFields)
{
    // Checked on the dumped text, since 1 and 1.0 would compare equal as numbers.
    EXPECT_EQ(readOk<QueryGoodsDetailEntityDetail>(R"({"saleMinWeight": 1})").toJson()["saleMinWeight"].dump(), "1.0");
    EXPECT_EQ(readOk<query_sku_stock_info::Detail>(R"({"saleMinWeight": 0.5})").saleMinWeight, 0.5);
    EXPECT_EQ(readOk<query_sku_stock_info::Detail>(R"({"saleMinWeight": 1})").saleMinWeight, 1.0);
    // The counterpart: limit is an integer in this record, so the whole real 20.0 is taken as 20.
    // The table above shows that 20.5 is refused.
    EXPECT_EQ(readOk<CreateGoodsEntity>(R"({"limit": 20.0})").limit, 20);
    const Json limit = readOk<ListGoodsGroupEntity>(R"({"limit": 20.0})").toJson()["limit"];
    // Asks for the kind and not for the value. In this record limit takes any number, so 20.0 has
    // to stay a real.
    EXPECT_TRUE(limit.is_number_float());
}

TEST(GoodsEditorRecords, WritersLeaveOutOrAddKeysWhereTheServerWantsIt)
{
    struct Case {
        // As in the table of wrong kinds, a pointer to a template instance lets records of
        // different types share one list of cases.
        QString (*keys)(const char *);
        const char *json;
        const char *written;
    };
    // An absent list of objects leaves its key out, while an absent text still gets its key. Hence
    // the pairs of cases: without attachVos, methodLists or goodsLists the key is missing, and
    // with a list, even an empty one, it appears at its fixed place. In the picker's group that
    // place is the very front, before groupId.
    const Case cases[] = {
        // The add-on group always ends with a null "isDefault", even when one was sent.
        {&writtenKeys<list_attach_group::Rows>,
         R"({"isDefault": "1", "selected": "1", "allSelected": "1", "attachGroupName": "加料", "attachGroupId": "AG1"})",
         "attachGroupId,attachGroupName,allSelected,selected,isDefault"},
        {&writtenKeys<list_attach_group::Rows>, R"({"attachVos": [{}]})",
         "attachGroupId,attachGroupName,attachVos,allSelected,selected,isDefault"},
        // The practice group reads "allSelected" first and writes it after the practices.
        {&writtenKeys<list_goods_method_group::Rows>,
         R"({"allSelected": "1", "methodGroupId": "MG1", "methodGroupName": "辣度", "selected": "1"})",
         "methodGroupId,methodGroupName,allSelected,selected"},
        {&writtenKeys<list_goods_method_group::Rows>, R"({"methodLists": []})",
         "methodGroupId,methodGroupName,methodLists,allSelected,selected"},
        // The selection keys of the SKU picker are read, never written.
        {&writtenKeys<package_goods_selection::GroupRows>, R"({"selectAllStatus": "1", "groupId": "G1"})",
         "groupId,groupName,stockIsNotNullNum"},
        {&writtenKeys<package_goods_selection::GroupRows>, R"({"goodsLists": []})",
         "goodsLists,groupId,groupName,stockIsNotNullNum"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.keys(c.json), c.written);
    }
    // The key comparison above cannot see values, so this line pair checks that the "1" sent for
    // isDefault is replaced by null on writing.
    const Json group = readOk<list_attach_group::Rows>(R"({"isDefault": "1"})").toJson();
    EXPECT_TRUE(group["isDefault"].is_null());

    // status is the picker's own mark on a SKU. It can be read from a text, but it is lost once
    // the record has been written and read again.
    const auto sku = readOk<package_goods_selection::GoodsDetail>(R"({"status": "1", "skuId": "K1"})");
    EXPECT_EQ(sku.status, QStringLiteral("1"));
    const Json written = sku.toJson();
    EXPECT_FALSE(written.contains("status"));
    // Pins the size of the written record. A new field in GoodsDetail changes this count, which is
    // the moment to decide whether the field should be written at all.
    EXPECT_EQ(written.size(), 18u);
    // Reads back what was written: the key is gone, so status has no value. A selection that must
    // outlast a save has to be kept somewhere else.
    EXPECT_FALSE(package_goods_selection::GoodsDetail::fromJson(written)->status);
}

TEST(GoodsEditorRecords, EmptyListsOfTextsFollowTheirRule)
{
    // The goods detail's lists of texts read an absent key as an empty list.
    const Json detail = readOk<QueryGoodsDetailEntityDetail>("{}").toJson();
    // For these two lists absent and empty cannot be told apart after reading: {} is written back
    // with [] for both.
    EXPECT_EQ(detail["methodGroupStr"], Json::array());
    EXPECT_EQ(detail["attachSpuStr"], Json::array());
    // A list of objects in the same record follows the other rule: not sent means not written.
    EXPECT_FALSE(detail.contains("salePropertyList"));

    // The import's failed rows: absent or null stays empty (the import succeeded), an empty list is
    // kept, nulls between texts are dropped.
    struct Case {
        const char *json;
        const char *written;
    };
    // Null and [] carry different news here, so the two must not be merged. A list holding nothing
    // but a null still counts as a list and ends as [], because the null is dropped after the list
    // has been accepted.
    const Case cases[] = {
        {"{}", "null"},
        {R"({"errorGoodsList": null})", "null"},
        {R"({"errorGoodsList": []})", "[]"},
        {R"({"errorGoodsList": ["第3行", null, "第5行"]})", R"(["第3行","第5行"])"},
        {R"({"errorGoodsList": [null]})", "[]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // The dumped text tells null from [] and shows the remaining items in the order they were
        // sent.
        EXPECT_EQ(readOk<ExcelCreateGoodsEntityDetail>(c.json).toJson()["errorGoodsList"].dump(), c.written);
    }
}

// The item is written with its full set of keys whatever is set, and unset ones are null. The two
// constructors differ in how many of them they fill.
TEST(GoodsEditorRecords, AStockSettingItemWritesElevenKeys)
{
    // This constructor takes the SKU's id and leaves the other fields empty.
    const query_sku_stock_info::Detail bare(QStringLiteral("K1"));
    const Json written = bare.toJson();
    EXPECT_EQ(keysOf(written).join(QLatin1Char(',')),
              "isAutoLoad,isRegularReleaseStock,saleMinNum,saleMinWeight,skuId,spuId,latestStockNum,latestAutoLoadNum,"
              "autoLoadTime,regularReleaseStockTime,packageStrList");
    // Eleven keys less the skuId leave ten nulls. Counting them finds a field that gets a default
    // value by mistake, without listing each key.
    int nulls = 0;
    for (const auto &[key, value] : written.items())
        nulls += value.is_null() ? 1 : 0;
    EXPECT_EQ(nulls, 10);
    EXPECT_EQ(written["skuId"], "K1");

    // The optional settings are passed as a struct with named members, so several texts of the
    // same type cannot change places unnoticed, as they could in a long list of arguments.
    query_sku_stock_info::Detail::Settings settings;
    settings.autoLoadTime = QStringLiteral("05:00:00");
    settings.isAutoLoad = QStringLiteral("1");
    settings.isRegularReleaseStock = QStringLiteral("0");
    // The type handed to Number decides how it is written: a qint64 gives 10000 and a double gives
    // 2.5. A double of 10000 would come out as a real.
    settings.latestAutoLoadNum = entity::Number(qint64(10000));
    settings.latestStockNum = entity::Number(2.5);
    settings.regularReleaseStockTime = QStringLiteral("2026-12-16 10:00:00");
    const Json full = query_sku_stock_info::Detail(QStringLiteral("K2"), settings).toJson();
    // The keys follow the writer's order, not the order of the assignments above. saleMinNum,
    // saleMinWeight, spuId and packageStrList are not set through Settings here and stay null.
    EXPECT_EQ(full.dump(), R"({"isAutoLoad":"1","isRegularReleaseStock":"0","saleMinNum":null,"saleMinWeight":null,)"
                           R"("skuId":"K2","spuId":null,"latestStockNum":2.5,"latestAutoLoadNum":10000,)"
                           R"("autoLoadTime":"05:00:00","regularReleaseStockTime":"2026-12-16 10:00:00","packageStrList":null})");
}

TEST(GoodsEditorRecords, OptionalGroupsAreMadeAndChangedByTheSetMealEditor)
{
    using query_goods_package::OptionalGroupList;
    using query_goods_package::SkuList;
    // Built by hand, as an editor does it, and not read from a reply. The addPrice of 0 is set on
    // purpose in the data: it has to be written as 0, where an unset price would be null.
    SkuList cola;
    cola.addPrice = 0;
    cola.skuId = QStringLiteral("K3");
    cola.skuName = QStringLiteral("可乐");
    cola.isDefault = QStringLiteral("2");
    // copyWith gives a changed copy and leaves its source alone. The three checks below look at
    // each side of that: the new mark, a field carried over, and the old mark still on cola.
    const SkuList chosen = cola.copyWith(QStringLiteral("1"));
    EXPECT_EQ(chosen.isDefault, QStringLiteral("1"));
    EXPECT_EQ(chosen.skuName, cola.skuName);
    EXPECT_EQ(cola.isDefault, QStringLiteral("2"));

    // Named holds the values that may be left out. The constructor takes the others as plain
    // arguments, so a group cannot be made without them.
    OptionalGroupList::Named named;
    named.maxCheckNum = QStringLiteral("2");
    named.skuList = QList<SkuList>{cola};
    named.skuNum = 1;
    // The four texts fill checkNum, isRepeatSelection, numSelectionType and packageSetName. They
    // are all of the same type, so the compiler would accept them in the wrong order.
    const OptionalGroupList group(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("饮料"), named);
    // skuNum is written as the integer 1 while checkNum and maxCheckNum are texts. packageSetId
    // and status were not given and appear as null.
    EXPECT_EQ(group.toJson().dump(),
              R"({"checkNum":"1","packageSetId":null,"packageSetName":"饮料","skuList":[{"addPrice":0,"skuId":"K3",)"
              R"("skuName":"可乐","isDefault":"2"}],"skuNum":1,"isRepeatSelection":"2","numSelectionType":"2",)"
              R"("maxCheckNum":"2","status":null})");

    // With one argument the copy changes isRepeatSelection and keeps its list of SKUs.
    const OptionalGroupList repeated = group.copyWith(QStringLiteral("1"));
    EXPECT_EQ(repeated.isRepeatSelection, QStringLiteral("1"));
    EXPECT_EQ(repeated.skuList->size(), 1);
    // An empty optional means "keep the old value", not "clear it": isRepeatSelection stays "2"
    // while the list is replaced by the two given SKUs. copyWith used this way cannot empty the
    // field.
    const OptionalGroupList swapped = group.copyWith(std::nullopt, QList<SkuList>{chosen, cola});
    EXPECT_EQ(swapped.isRepeatSelection, QStringLiteral("2"));
    EXPECT_EQ(swapped.skuList->size(), 2);
    EXPECT_EQ(swapped.maxCheckNum, QStringLiteral("2"));
    EXPECT_EQ(swapped.packageSetName, QStringLiteral("饮料"));

    // The saved groups and the single-group reply read the same group.
    const Json groupJson = group.toJson();
    // The written group is put into a reply as its detail. The limit of 1.5 is there because this
    // reply takes any number for paging, where the saved set meal's reply takes integers.
    auto single = QueryPackageSetEntity::fromJson(Json{{"retCode", "00"}, {"detail", groupJson}, {"limit", 1.5}});
    ASSERT_TRUE(single && single->detail);
    // Equal JSON on both sides means that a group taken from one reply can be written where the
    // other is expected without losing a field.
    EXPECT_EQ(single->detail->toJson(), groupJson);
}

TEST(GoodsEditorRecords, EmptyListRecordsWriteNoRows)
{
    // A default record writes its paging and envelope keys as null but leaves rows out, the same
    // rule as for a reply that never sent them.
    EXPECT_EQ(ListGoodsBoxEntity().toJson().dump(), R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"total":null})");
    // These ask whether there is a list at all. An empty list would count as one and be written as
    // [].
    EXPECT_FALSE(ListAttachGroupEntity().rows);
    EXPECT_FALSE(ListGoodsTagEntity().rows);
    EXPECT_FALSE(ListGoodsUnitEntity().rows);
    EXPECT_FALSE(ListGoodsGroupEntity().rows);
    EXPECT_FALSE(ListGoodsMethodGroupEntity().rows);
}

TEST(GoodsEditorRecords, PickersMarkTheirSelectionInTheGroups)
{
    using list_attach_group::AttachVos;
    using list_attach_group::Rows;
    // The marks sent are at odds with what loading must give: the group says all chosen yet not
    // selected. markLoaded therefore has to work them out afresh and cannot keep them.
    auto group = readOk<Rows>(R"({"attachGroupId": "AG1", "allSelected": "1", "selected": "0",
        "attachVos": [{"attachSkuId": "A1", "status": "1"}, {"attachSkuId": "A2"}, {"attachSkuId": null}]})");

    // Loading for goods that carry A1: only A1 is chosen.
    selection_marks::markLoaded(group, &Rows::attachVos, &AttachVos::attachSkuId, {QStringLiteral("A1")});
    // One of three options is chosen, so the group is selected but not all selected. The two marks
    // answer different questions: "any?" and "all?".
    EXPECT_EQ(group.selected, QStringLiteral("1"));
    EXPECT_EQ(group.allSelected, QStringLiteral("0"));
    EXPECT_EQ(group.attachVos->at(0).status, QStringLiteral("1"));
    EXPECT_EQ(group.attachVos->at(1).status, QStringLiteral("0"));
    // An option whose id is null matches none of the carried ids and is marked "0", not left
    // without a mark.
    EXPECT_EQ(group.attachVos->at(2).status, QStringLiteral("0"));

    // Choosing the rest makes the group all chosen; un-choosing everything unselects it.
    selection_marks::setChosen(group, &Rows::attachVos, 1, true);
    // Options 0 and 1 are chosen by now, and this call adds the third, so allSelected turns to
    // "1". The marks of the group are worked out again with each change.
    selection_marks::setChosen(group, &Rows::attachVos, 2, true);
    EXPECT_EQ(group.allSelected, QStringLiteral("1"));
    // The option without an id counts like the others once it is chosen by its position.
    EXPECT_EQ(selection_marks::chosenItems(group, &Rows::attachVos).size(), 3);
    selection_marks::setChosen(group, &Rows::attachVos, 7, false); // out of range: nothing changes
    EXPECT_EQ(group.allSelected, QStringLiteral("1"));
    // Un-chooses one option at a time through the same call a user's click would need. Both marks
    // of the group have to be "0" after the last one.
    for (int i = 0; i < 3; ++i)
        selection_marks::setChosen(group, &Rows::attachVos, i, false);
    EXPECT_EQ(group.selected, QStringLiteral("0"));
    EXPECT_EQ(group.allSelected, QStringLiteral("0"));
    EXPECT_TRUE(selection_marks::chosenItems(group, &Rows::attachVos).isEmpty());

    // A carried group without options counts as all chosen.
    auto bare = readOk<Rows>(R"({"attachGroupId": "AG2", "attachVos": []})");
    // With no options and no carried ids nothing is left unchosen, so "all" holds. selected is "1"
    // as well, although chosenItems would have nothing to give.
    selection_marks::markLoaded(bare, &Rows::attachVos, &AttachVos::attachSkuId, {});
    EXPECT_EQ(bare.allSelected, QStringLiteral("1"));
    EXPECT_EQ(bare.selected, QStringLiteral("1"));

    // The practice picker uses the same marks.
    using list_goods_method_group::MethodLists;
    using MethodRows = list_goods_method_group::Rows;
    // The practices are sent without any mark, so the marks checked below come from markLoaded and
    // setChosen.
    auto practices = readOk<MethodRows>(R"({"methodLists": [{"methodId": "M1"}, {"methodId": "M2"}]})");
    // The list and the id are passed as pointers to members, which lets one function serve records
    // that share no base type here. A record used this way needs the same selected and allSelected
    // fields.
    selection_marks::markLoaded(practices, &MethodRows::methodLists, &MethodLists::methodId,
                                {QStringLiteral("M1"), QStringLiteral("M2")});
    EXPECT_EQ(practices.allSelected, QStringLiteral("1"));
    // Takes away M1 and leaves M2, one of two: the group stays selected but is no longer all
    // selected.
    selection_marks::setChosen(practices, &MethodRows::methodLists, 0, false);
    EXPECT_EQ(practices.selected, QStringLiteral("1"));
    EXPECT_EQ(practices.allSelected, QStringLiteral("0"));
    // An ASSERT, because the next line takes the first item of the result.
    ASSERT_EQ(selection_marks::chosenItems(practices, &MethodRows::methodLists).size(), 1);
    EXPECT_EQ(selection_marks::chosenItems(practices, &MethodRows::methodLists).at(0).methodId, QStringLiteral("M2"));
}
