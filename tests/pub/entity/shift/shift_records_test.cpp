// The shift and shift statistics replies: recorded replies through the envelope, then the rules of
// their paging numbers, plain-value details and the shift header's writer.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/shift/begin_handover_shift_entity.h"
#include "pub/entity/shift/collection_statistics_entity.h"
#include "pub/entity/shift/coupon_statistics_entity.h"
#include "pub/entity/shift/discount_statistics_entity.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/page_shift_refund_order_entity.h"
#include "pub/entity/shift/pay_name_statistics_entity.h"
#include "pub/entity/shift/pay_statistics_entity.h"
#include "pub/entity/shift/query_handover_shift_list.h"
#include "pub/entity/shift/query_open_shift_list.h"
#include "pub/entity/shift/query_open_shift_status.h"
#include "pub/entity/shift/query_shift_data_status.h"
#include "pub/entity/shift/query_shop_shift.h"
#include "pub/entity/shift/reverse_data_statistics_detail_model.h"
#include "pub/entity/shift/reverse_data_statistics_list_model.h"
#include "pub/entity/shift/shift_order_statistics_entity.h"
#include "pub/entity/shift/shift_refund_order_statistics_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;

namespace {

Json shiftFixture(const char *name)
{
    return golden_reply::fixture(QStringLiteral("shift"), QString::fromLatin1(name) + QStringLiteral(".json"));
}

struct ShiftFixtureCase {
    const char *typeName;
    void (*roundTrip)(const char *, const char *);
};

using golden_reply::keysOf;

} // namespace

TEST(ShiftRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    const ShiftFixtureCase cases[] = {
        {"BeginHandoverShiftEntity", &golden_reply::roundTrip<BeginHandoverShiftEntity>},
        {"QueryShiftDataStatus", &golden_reply::roundTrip<QueryShiftDataStatus>},
        {"QueryShopShift", &golden_reply::roundTrip<QueryShopShift>},
        {"QueryOpenShiftStatus", &golden_reply::roundTrip<QueryOpenShiftStatus>},
        {"QueryOpenShiftList", &golden_reply::roundTrip<QueryOpenShiftList>},
        {"QueryHandoverShiftList", &golden_reply::roundTrip<QueryHandoverShiftList>},
        {"PageHandoverShiftList", &golden_reply::roundTrip<PageHandoverShiftList>},
        {"CollectionStatisticsEntity", &golden_reply::roundTrip<CollectionStatisticsEntity>},
        {"PayStatisticsEntity", &golden_reply::roundTrip<PayStatisticsEntity>},
        {"ShiftOrderStatisticsEntity", &golden_reply::roundTrip<ShiftOrderStatisticsEntity>},
        {"CouponStatisticsEntity", &golden_reply::roundTrip<CouponStatisticsEntity>},
        {"DiscountStatisticsEntity", &golden_reply::roundTrip<DiscountStatisticsEntity>},
        {"ShiftRefundOrderStatisticsEntity", &golden_reply::roundTrip<ShiftRefundOrderStatisticsEntity>},
        {"PageShiftRefundOrderEntity", &golden_reply::roundTrip<PageShiftRefundOrderEntity>},
        {"PayNameStatisticsEntity", &golden_reply::roundTrip<PayNameStatisticsEntity>},
        {"ReverseDataStatisticsListModel", &golden_reply::roundTrip<ReverseDataStatisticsListModel>},
        {"ReverseDataStatisticsDetailModel", &golden_reply::roundTrip<ReverseDataStatisticsDetailModel>},
    };
    const QStringList rows = entity::EntityFactory::rowNames();
    for (const auto &c : cases) {
        c.roundTrip("shift", c.typeName);
        EXPECT_TRUE(rows.contains(QString::fromLatin1(c.typeName))) << c.typeName;
    }
}

TEST(ShiftRecords, NumberPagingKeepsRealsAndIntegerPagingTakesWholeValues)
{
    const Json reply = Json::parse(R"({"retCode":"00","retMsg":"","limit":20.0,"offset":0,"total":3.0})");
    auto status = BaseResult<QueryShiftDataStatus>::retFromJson(reply);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->data->toJson().dump(), R"({"limit":20.0,"offset":0,"retCode":"00","retMsg":"","total":3.0})");
    auto names = BaseResult<PayNameStatisticsEntity>::retFromJson(reply);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->data->toJson()["total"].dump(), "3.0");

    // Integer paging reads a whole real by its value; a fraction fails.
    auto begin = BaseResult<BeginHandoverShiftEntity>::retFromJson(reply);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->data->limit, 20);
    EXPECT_EQ(begin->data->toJson()["limit"].dump(), "20");
    EXPECT_FALSE(begin->data->detail);
    EXPECT_EQ(golden_reply::readFailure<BeginHandoverShiftEntity>(R"({"limit":20.5})"),
              "limit: expected an integer, got a real with a fraction");
}

TEST(ShiftRecords, OpenShiftStatusIsAPlainBoolean)
{
    auto empty = QueryOpenShiftStatus::fromJson(Json::parse(R"({"retCode":"00"})"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->detail);
    EXPECT_EQ(empty->toJson().dump(), R"({"detail":null,"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":null})");
    auto open = QueryOpenShiftStatus::fromJson(Json::parse(R"({"detail":false})"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->detail, false);
    EXPECT_EQ(golden_reply::readFailure<QueryOpenShiftStatus>(R"({"detail":"true"})"), "detail: expected a boolean, got a text");
    EXPECT_EQ(golden_reply::readFailure<QueryShiftDataStatus>(R"({"detail":{"dataStatus":1}})"),
              "detail.dataStatus: expected a boolean, got an integer");
}

TEST(ShiftRecords, ShiftHeaderAlwaysWritesItsShiftAndCollectionsLeaveItOut)
{
    auto none = QueryHandoverShiftList::Detail::fromJson(Json::parse("{}"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->toJson().dump(), R"({"handoverShiftList":null})");

    auto header = BaseResult<QueryHandoverShiftList>::retFromJson(shiftFixture("QueryHandoverShiftList"));
    ASSERT_TRUE(header);
    const Json shift = header->data->detail->toJson()["handoverShiftList"];
    EXPECT_EQ(keysOf(shift), (QStringList{"createTime", "createUser", "createUserName", "endTime", "handoverModel",
                                          "handoverStartTime", "handoverType", "merchId", "pettyCash", "shiftId",
                                          "shiftListId", "shiftName", "shiftStatus", "shopId", "startTime",
                                          "updateTime", "updateUser", "handoverEndTime"}));

    auto collections = CollectionStatisticsEntity::fromJson(
        Json::parse(R"({"detail":{"collectionStatisticsList":[{"num":1,"paymentName":"现金"}]}})"));
    ASSERT_TRUE(collections);
    EXPECT_FALSE(collections->detail->handoverShiftList);
    EXPECT_EQ(keysOf(collections->detail->toJson()), QStringList{"collectionStatisticsList"});
    EXPECT_EQ(keysOf(CollectionStatisticsEntity::Detail{}.toJson()), QStringList{});
}

TEST(ShiftRecords, RunningShiftIsBuiltFromTheOpenShift)
{
    auto open = BaseResult<QueryOpenShiftList>::retFromJson(shiftFixture("QueryOpenShiftList"));
    ASSERT_TRUE(open);
    const auto &detail = *open->data->detail;
    const ShiftList running(detail.handoverEndTime, detail.handoverStartTime, detail.shiftListId);
    EXPECT_EQ(running.shiftListId, QStringLiteral("SL20251215001"));
    EXPECT_EQ(running.handoverStartTime, 1765760400000);
    EXPECT_FALSE(running.handoverEndTime);
    Json written = running.toJson();
    EXPECT_EQ(written.size(), 21u);
    int set = 0;
    for (const auto &[key, value] : written.items())
        set += value.is_null() ? 0 : 1;
    EXPECT_EQ(set, 2);
    EXPECT_EQ(ShiftList().toJson().size(), 21u);
}

TEST(ShiftRecords, StatisticsKeysHaveTheirOwnKinds)
{
    struct Case { const char *json; std::string error; };
    const Case discounts[] = {
        // The discount type is an integer here...
        {R"({"detail":[{"statisticsType":"2"}]})", "detail[0].statisticsType: expected an integer, got a text"},
        {R"({"detail":[{"discountStatisticsList":[{"statisticsType":"0"}]}]})",
         "detail[0].discountStatisticsList[0].statisticsType: expected an integer, got a text"},
    };
    for (const auto &c : discounts)
        EXPECT_EQ(golden_reply::readFailure<DiscountStatisticsEntity>(c.json), c.error) << c.json;
    // ... and a text in the order statistics.
    EXPECT_EQ(golden_reply::readFailure<ShiftOrderStatisticsEntity>(R"({"detail":[{"statisticsType":1}]})"),
              "detail[0].statisticsType: expected a text, got an integer");
    EXPECT_EQ(golden_reply::readFailure<PayNameStatisticsEntity>(R"({"rows":[{"businessIncome":125}]})"),
              "rows[0].businessIncome: expected a text, got an integer");
    EXPECT_EQ(golden_reply::readFailure<PayNameStatisticsEntity>(R"({"rows":[{"businessIncome":"125"}]})"), "read");
    EXPECT_EQ(golden_reply::readFailure<ShiftRefundOrderStatisticsEntity>(R"({"detail":[{"busiOrderIdList":[1]}]})"),
              "detail[0].busiOrderIdList[0]: expected a text, got an integer");
    EXPECT_EQ(golden_reply::readFailure<CouponStatisticsEntity>(R"({"detail":{}})"),
              "detail: expected a list of objects, got an object");

    // An absent id list reads as an empty list and is written back as one.
    auto refunds = ShiftRefundOrderStatisticsEntity::fromJson(Json::parse(R"({"detail":[{"type":"1"}]})"));
    ASSERT_TRUE(refunds);
    EXPECT_EQ(refunds->detail->at(0).toJson()["busiOrderIdList"].dump(), "[]");
}

TEST(ShiftRecords, FullConstructorSetsExactlyTheGivenFields)
{
    const ShiftList none{ShiftList::Args{}};
    EXPECT_EQ(none.toJson(), ShiftList().toJson());
    const ShiftList shift({.createTime = 1, .createUser = QStringLiteral("u1"), .createUserName = QStringLiteral("Ann"),
                           .endTime = QStringLiteral("22:00"), .handoverModel = QStringLiteral("1"),
                           .handoverStartTime = 2, .handoverType = QStringLiteral("0"), .merchId = QStringLiteral("m"),
                           .pettyCash = 3, .shiftId = QStringLiteral("s"), .shiftListId = QStringLiteral("sl"),
                           .shiftName = QStringLiteral("Early"), .shiftStatus = QStringLiteral("0"),
                           .shopId = QStringLiteral("shop"), .startTime = QStringLiteral("08:00"), .updateTime = 4,
                           .updateUser = QStringLiteral("u2"), .handoverEndTime = 5, .totalAmount = 6,
                           .handoverCashAmount = 7, .cashAmount = 8});
    const Json written = shift.toJson();
    ASSERT_EQ(written.size(), 21u);
    for (const auto &[key, value] : written.items())
        EXPECT_FALSE(value.is_null()) << key;
    EXPECT_EQ(written["pettyCash"], 3);
    EXPECT_EQ(written["cashAmount"], 8);
    EXPECT_EQ(written["shiftName"], "Early");
    EXPECT_EQ(ShiftList::fromJson(written)->toJson(), written);

    // The handover button's shift: three fields, the rest empty.
    const ShiftList running({.handoverStartTime = 10, .shiftListId = QStringLiteral("sl"), .handoverEndTime = 20});
    const Json runningJson = running.toJson();
    int set = 0;
    for (const auto &[key, value] : runningJson.items())
        set += value.is_null() ? 0 : 1;
    EXPECT_EQ(set, 3);
}
