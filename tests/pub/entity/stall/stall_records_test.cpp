// The stall records: stalls, one stall's detail, the ticket templates and the goods by goods group.
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/golden_reply.h"
#include "pub/entity/goods/booth_edit_menu_detail.h"
#include "pub/entity/stall/detail_stall_entity.h"
#include "pub/entity/stall/edit_booth_entity.h"
#include "pub/entity/stall/list_stall_entity.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::readOk;
using golden_reply::keysOf;
using golden_reply::readFailure;

TEST(StallRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<ListStallEntity>("stall", "ListStallEntity");
    golden_reply::roundTrip<DetailStallEntity>("stall", "DetailStallEntity");
    golden_reply::roundTrip<EditBoothEntity>("stall", "EditBoothEntity");
    golden_reply::roundTrip<ListGoodsInfo>("stall", "ListGoodsInfo");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"ListStallEntity", "DetailStallEntity", "EditBoothEntity", "ListGoodsInfo"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains("StallInfo"));
    EXPECT_FALSE(names.contains("TicketInfos"));
}

TEST(StallRecords, NullElementsReadAsEmptyRecordsExceptInTheDetailsAreas)
{
    struct Case {
        std::string (*read)(const char *);
        const char *json;
        const char *outcome;
    };
    const Case cases[] = {
        {&readFailure<StallInfo>, R"({"ticketMaps": [null], "deviceInfos": [null, {}], "areaInfos": [null]})", "read"},
        {&readFailure<detail_stall::Detail>, R"({"ticketMaps": [null], "deviceInfos": [null]})", "read"},
        {&readFailure<EditBoothEntity>, R"({"rows": [null]})", "read"},
        {&readFailure<detail_stall::Detail>, R"({"areaInfos": [{}, null]})", "areaInfos[1]: expected an object, got null"},
        {&readFailure<detail_stall::Detail>, R"({"areaIdList": [null]})", "areaIdList[0]: expected an object, got null"},
        // Another kind of element still fails.
        {&readFailure<StallInfo>, R"({"ticketMaps": ["TK1"]})", "ticketMaps[0]: expected an object, got a text"},
        {&readFailure<StallInfo>, R"({"ticketMaps": [{"printNum": 1.5}]})",
         "ticketMaps[0].printNum: expected an integer, got a real with a fraction"},
        {&readFailure<StallInfo>, R"({"areaInfos": [{"sortNum": "1"}]})", "areaInfos[0].sortNum: expected an integer, got a text"},
        {&readFailure<detail_stall::TicketInfos>, R"({"createTime": "1765843200000"})", "createTime: expected an integer, got a text"},
        {&readFailure<list_stall::TicketInfos>, R"({"updateTime": 1.5})", "updateTime: expected an integer, got a real with a fraction"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.read(c.json), c.outcome);
    }

    const auto stall = readOk<StallInfo>(R"({"ticketMaps": [null]})");
    ASSERT_TRUE(stall.ticketMaps);
    ASSERT_EQ(stall.ticketMaps->size(), 1);
    EXPECT_EQ(stall.ticketMaps->at(0).toJson(), list_stall::TicketInfos().toJson());
    EXPECT_FALSE(stall.ticketMaps->at(0).ticketId);
    // The tickets are written where they are read.
    EXPECT_EQ(stall.toJson()["ticketMaps"].size(), 1u);
}

TEST(StallRecords, TheDetailIsWrittenInItsOwnOrder)
{
    const auto detail = readOk<detail_stall::Detail>(
        R"({"areaInfos": [], "areaIdList": [], "deviceInfos": [], "goodsList": [], "cloudGoodsList": [], "mtGoodsList": [],
            "elmGoodsList": [], "douYinGoodsList": [], "ticketMaps": []})");
    EXPECT_EQ(keysOf(detail.toJson()).join(QLatin1Char(',')),
              "areaIdList,areaInfos,deviceInfos,goodsList,cloudGoodsList,mtGoodsList,elmGoodsList,douYinGoodsList,merchId,"
              "orderOrigin,printType,shopId,stallId,stallName,stallType,status,orderSort,ticketMaps,stallPrintLanguage,"
              "showGoodsGroup,mergeSameGoods");
    // The detail's printers are the stall list's.
    static_assert(std::is_same_v<detail_stall::DeviceInfos, list_stall::DeviceInfos>);
}

TEST(StallRecords, TheGoodsReplyChecksItsPagingButKeepsOnlyItsRows)
{
    const auto goods = readOk<ListGoodsInfo>(R"({"retCode": "00", "limit": 100, "offset": 0.0, "total": 12,
                                                 "rows": [{"groupId": "G1"}, {"groupId": "G2"}]})");
    EXPECT_EQ(goods.toJson().dump(), R"({"rows":[{"groupId":"G1","groupName":null},{"groupId":"G2","groupName":null}]})");
    struct Case {
        const char *json;
        const char *outcome;
    };
    const Case cases[] = {
        {R"({"total": "12"})", "total: expected an integer, got a text"},
        {R"({"limit": 10.5})", "limit: expected an integer, got a real with a fraction"},
        {R"({"offset": {}})", "offset: expected an integer, got an object"},
        {R"({"limit": null, "offset": null, "total": null})", "read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<ListGoodsInfo>(c.json), c.outcome);
    }
    // The stall list keeps only its rows too, and starts empty.
    EXPECT_EQ(readOk<ListStallEntity>(R"({"retCode": "00", "total": 3})").toJson().dump(), "{}");
    EXPECT_FALSE(ListStallEntity().rows);
}

TEST(StallRecords, AGoodsShowsItsNameStatusAndIdInItsTextForm)
{
    const auto goods = readOk<GoodsLists>(R"({"spuName": "牛肉面", "status": "1", "spuId": "P1", "unitName": "份"})");
    EXPECT_EQ(goods.toString(), "GoodsLists{_spuName: 牛肉面, _status: 1, _spuId: P1}");
}
