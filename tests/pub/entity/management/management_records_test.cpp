// The statistics replies of the report section: sales by stall, goods, area and table, and the area
// filter. Every figure is a text; paging is any number for stalls and goods, integers elsewhere.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/management/management_dishes_entity.h"
#include "pub/entity/management/management_list_area_for_statistics_entity.h"
#include "pub/entity/management/management_notch_entity.h"
#include "pub/entity/management/management_region_entity.h"
#include "pub/entity/management/management_table_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

template <class T>
std::string statisticsOutcome(const char *reply)
{
    auto r = T::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

} // namespace

TEST(ManagementRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<ManagementNotchEntity>("management", "ManagementNotchEntity");
    golden_reply::roundTrip<ManagementDishesEntity>("management", "ManagementDishesEntity");
    golden_reply::roundTrip<ManagementListAreaForStatisticsEntity>("management", "ManagementListAreaForStatisticsEntity");
    golden_reply::roundTrip<ManagementTableEntity>("management", "ManagementTableEntity");
    golden_reply::roundTrip<ManagementRegionEntity>("management", "ManagementRegionEntity");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"ManagementNotchEntity", "ManagementDishesEntity", "ManagementListAreaForStatisticsEntity",
                             "ManagementTableEntity", "ManagementRegionEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;

    // The area totals begin with their lines, the table totals end with theirs.
    auto region = BaseResult<ManagementRegionEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("management"), QStringLiteral("ManagementRegionEntity.json")));
    auto table = BaseResult<ManagementTableEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("management"), QStringLiteral("ManagementTableEntity.json")));
    ASSERT_TRUE(region && region->data->detail && table && table->data->detail);
    EXPECT_EQ(keysOf(region->data->detail->toJson()).first(), "areaStatisticsList");
    EXPECT_EQ(keysOf(table->data->detail->toJson()).last(), "tableStatisticsList");

    // A stall without goods has no list, not an empty one, and writes no key for it.
    auto stalls = BaseResult<ManagementNotchEntity>::retFromJson(
        golden_reply::fixture(QStringLiteral("management"), QStringLiteral("ManagementNotchEntity.json")));
    ASSERT_TRUE(stalls && stalls->data->rows);
    EXPECT_FALSE(stalls->data->rows->at(1).spuList);
    EXPECT_FALSE(stalls->data->rows->at(1).toJson().contains("spuList"));
    EXPECT_EQ(entity::numberToDouble(*stalls->data->limit), 20.5);
}

TEST(ManagementRecords, FiguresAreTextsAndPagingDependsOnTheReply)
{
    struct Case {
        std::string outcome;
        const char *expected; // "read", or the failing key path
    };
    const Case cases[] = {
        // a figure sent as a number fails
        {statisticsOutcome<ManagementNotchEntity>(R"({"rows":[{"businessIncome":1200}]})"),
         "rows[0].businessIncome: expected a text, got an integer"},
        {statisticsOutcome<ManagementNotchEntity>(R"({"rows":[{"spuList":[{"saleNumNew":1.5}]}]})"),
         "rows[0].spuList[0].saleNumNew: expected a text, got a real"},
        {statisticsOutcome<ManagementTableEntity>(R"({"detail":{"orderCount":3}})"), "detail.orderCount: expected a text, got an integer"},
        {statisticsOutcome<ManagementRegionEntity>(R"({"detail":{"areaStatisticsList":[{"guestNum":4}]}})"),
         "detail.areaStatisticsList[0].guestNum: expected a text, got an integer"},
        // paging: any number for stalls and goods, integers for the others
        {statisticsOutcome<ManagementNotchEntity>(R"({"limit":7.5,"offset":0,"total":1.5})"), "read"},
        {statisticsOutcome<ManagementDishesEntity>(R"({"limit":7.5})"), "read"},
        {statisticsOutcome<ManagementDishesEntity>(R"({"limit":"20"})"), "limit: expected a number, got a text"},
        {statisticsOutcome<ManagementListAreaForStatisticsEntity>(R"({"limit":7.5})"),
         "limit: expected an integer, got a real with a fraction"},
        {statisticsOutcome<ManagementTableEntity>(R"({"limit":7.5})"), "limit: expected an integer, got a real with a fraction"},
        {statisticsOutcome<ManagementRegionEntity>(R"({"total":7.5})"), "total: expected an integer, got a real with a fraction"},
        {statisticsOutcome<ManagementListAreaForStatisticsEntity>(R"({"rows":[{"createTime":"1765756800000"}]})"),
         "rows[0].createTime: expected an integer, got a text"},
        {statisticsOutcome<ManagementTableEntity>(R"({"detail":[]})"), "detail: expected an object, got a list"},
        {statisticsOutcome<ManagementNotchEntity>(R"({"rows":{}})"), "rows: expected a list of objects, got an object"},
        {statisticsOutcome<ManagementNotchEntity>(R"({"rows":[{"spuList":[null]}]})"), "rows[0].spuList[0]: expected an object, got null"},
        // absent lists and details are left out; an empty list is written as []
        {statisticsOutcome<ManagementNotchEntity>(R"({"retCode":"00"})"),
         R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":null})"},
        {statisticsOutcome<ManagementDishesEntity>(R"({"rows":[]})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"rows":[],"total":null})"},
        {statisticsOutcome<ManagementTableEntity>(R"({"total":0})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"total":0})"},
    };
    for (const Case &c : cases) {
        if (std::string(c.expected) == "read")
            EXPECT_EQ(c.outcome.find("expected"), std::string::npos) << c.outcome;
        else
            EXPECT_EQ(c.outcome, c.expected);
    }
}

// A goods row keeps its average amounts; a stall's goods keep their average prices; neither reads
// the other's keys.
TEST(ManagementRecords, GoodsRowsAndStallGoodsKeepTheirOwnAverageKeys)
{
    auto goods = ManagementDishesEntity::Rows::fromJson(
        Json::parse(R"({"saleAvgAmount":"600","refundAvgAmount":"0","saleAvgPrice":"7","refundAvgPrice":"8"})"));
    auto stallGoods = ManagementNotchEntity::Rows::SpuList::fromJson(
        Json::parse(R"({"saleAvgAmount":"600","refundAvgAmount":"0","saleAvgPrice":"7","refundAvgPrice":"8"})"));
    ASSERT_TRUE(goods && stallGoods);
    EXPECT_EQ(goods->saleAvgAmount, "600");
    EXPECT_EQ(keysOf(goods->toJson()).mid(8, 2), (QStringList{"saleAvgAmount", "refundAvgAmount"}));
    EXPECT_FALSE(goods->toJson().contains("saleAvgPrice"));
    EXPECT_EQ(stallGoods->saleAvgPrice, "7");
    EXPECT_EQ(keysOf(stallGoods->toJson()).mid(8, 2), (QStringList{"saleAvgPrice", "refundAvgPrice"}));
    EXPECT_FALSE(stallGoods->toJson().contains("saleAvgAmount"));

    auto again = ManagementDishesEntity::Rows::fromJson(goods->toJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->saleAvgAmount, "600");
    EXPECT_EQ(again->refundAvgAmount, "0");
}
