// Takeaway platform bindings, the takeaway shop settings with the platforms' blocks, the takeaway
// order list and the member order statistics.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/takeaway/order_statistic_entity.h"
#include "pub/entity/takeaway/query_takeout_shop_detail_entity.h"
#include "pub/entity/takeaway/take_away_detail_list.h"
#include "pub/entity/takeaway/takeout_info.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

template <class T>
std::string takeawayOutcome(const std::string &reply)
{
    auto r = T::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

const char *const kJdBlock = R"({"carrierNo":"2938","closeStatus":"0","isAutoOrder":"1","orderAging":"45","regularFlag":"1",)"
                             R"("serviceTimeEnd1":"21:00","serviceTimeStart1":"09:00","supportInvoice":"1","yn":"1"})";

std::string shopWithJd(const std::string &jd)
{
    return R"({"detail":{"name":"徐汇店","jdTakeoutConfigVO":)" + jd + "}}";
}

} // namespace

TEST(TakeawayRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<TakeoutInfo>("takeaway", "TakeoutInfo");
    golden_reply::roundTrip<QueryTakeoutShopDetailEntity>("takeaway", "QueryTakeoutShopDetailEntity");
    golden_reply::roundTrip<TakeAwayDetailList>("takeaway", "TakeAwayDetailList");
    golden_reply::roundTrip<OrderStatisticEntity>("takeaway", "OrderStatisticEntity");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"TakeoutInfo", "QueryTakeoutShopDetailEntity", "TakeAwayDetailList", "OrderStatisticEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;

    // An order is read with "status" before "deliveryType" and written the other way round.
    auto list = BaseResult<TakeAwayDetailList>::retFromJson(
        golden_reply::fixture(QStringLiteral("takeaway"), QStringLiteral("TakeAwayDetailList.json")));
    ASSERT_TRUE(list && list->data->rows);
    const TakeAwayInfo &order = list->data->rows->first();
    const QStringList written = keysOf(order.toJson());
    EXPECT_EQ(written.size(), 17);
    EXPECT_EQ(written.mid(4, 2), (QStringList{"deliveryType", "status"}));
    EXPECT_EQ(keysOf(Json::parse(order.toJson().dump())).mid(4, 2), (QStringList{"deliveryType", "status"}));
    const QString log = order.toLogString();
    EXPECT_FALSE(log.contains(QStringLiteral("13600004444")));
}

TEST(TakeawayRecords, JdBlockNeedsAllNineTextsAndTheCookingTimeIsAlwaysWritten)
{
    struct Case {
        std::string reply;
        std::string outcome; // "read", or the failing key path
    };
    std::string withoutYn = kJdBlock;
    withoutYn.replace(withoutYn.find(R"(,"yn":"1")"), 9, "");
    std::string numericYn = kJdBlock;
    numericYn.replace(numericYn.find(R"("yn":"1")"), 8, R"("yn":1)");
    std::string nullCarrier = kJdBlock;
    nullCarrier.replace(nullCarrier.find(R"("2938")"), 6, "null");
    const Case cases[] = {
        {R"({"detail":{"name":"徐汇店"}})", "read"},
        {shopWithJd("null"), "read"},
        {shopWithJd(kJdBlock), "read"},
        {shopWithJd("{}"), "detail.jdTakeoutConfigVO.carrierNo: required value is missing"},
        {shopWithJd(withoutYn), "detail.jdTakeoutConfigVO.yn: required value is missing"},
        {shopWithJd(numericYn), "detail.jdTakeoutConfigVO.yn: expected a text, got an integer"},
        {shopWithJd(nullCarrier), "detail.jdTakeoutConfigVO.carrierNo: required value is null"},
        {shopWithJd("[]"), "detail.jdTakeoutConfigVO: expected an object, got a list"},
        {R"({"detail":{"servingTime":"09:00-21:00"}})", "detail.servingTime: expected a list"},
        {R"({"detail":{"servingTime":{"start":"09:00"}}})", "detail.servingTime: expected a list"},
        {R"({"detail":{"isOpen":1}})", "detail.isOpen: expected a text, got an integer"},
        {R"({"detail":{"shippingFee":5.5}})", "detail.shippingFee: expected an integer, got a real with a fraction"},
        {R"({"detail":{"douYinTakeoutConfig":{"orderAcceptTime":[1]}}})", "detail.douYinTakeoutConfig.orderAcceptTime[0]: expected an object, got an integer"},
        {R"({"limit":5.5})", "limit: expected an integer, got a real with a fraction"},
        {R"({"limit":5.0})", "read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const std::string outcome = takeawayOutcome<QueryTakeoutShopDetailEntity>(c.reply);
        if (c.outcome == "read")
            EXPECT_EQ(outcome.find("expected"), std::string::npos) << outcome;
        else
            EXPECT_EQ(outcome, c.outcome);
    }

    auto without = QueryTakeoutShopDetail::fromJson(Json::parse(R"({"name":"徐汇店","servingTime":null})"));
    auto emptyCooking = QueryTakeoutShopDetail::fromJson(Json::parse(R"({"orderCookingTimeConfig":{}})"));
    ASSERT_TRUE(without && emptyCooking);
    const Json written = without->toJson();
    EXPECT_TRUE(written.at("orderCookingTimeConfig").is_null());
    EXPECT_TRUE(written.at("servingTime").is_null());
    EXPECT_FALSE(written.contains("jdTakeoutConfigVO"));
    EXPECT_FALSE(written.contains("douYinTakeoutConfig"));
    EXPECT_EQ(keysOf(written).size(), 32);
    EXPECT_EQ(emptyCooking->toJson().at("orderCookingTimeConfig").dump(), R"({"commitTime":null})");
    auto jd = QueryTakeoutShopDetail::JdTakeoutConfigVo::fromJson(Json::parse(kJdBlock));
    ASSERT_TRUE(jd);
    EXPECT_EQ(keysOf(jd->toJson()).size(), 9);
}

TEST(TakeawayRecords, OrderListsBindingsAndStatisticsLeaveOutWhatTheyDoNotHold)
{
    struct Case {
        std::string outcome;
        const char *expected;
    };
    const Case cases[] = {
        {takeawayOutcome<TakeAwayDetailList>(R"({"retCode":"00","total":0})"),
         R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":0})"},
        {takeawayOutcome<TakeAwayDetailList>(R"({"rows":[]})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"rows":[],"total":null})"},
        {takeawayOutcome<TakeAwayDetailList>(R"({"rows":[{"status":9}]})"), "rows[0].status: expected a text, got an integer"},
        {takeawayOutcome<TakeAwayDetailList>(R"({"rows":[{"isSelfDelivery":"false"}]})"),
         "rows[0].isSelfDelivery: expected a boolean, got a text"},
        {takeawayOutcome<TakeAwayDetailList>(R"({"rows":[7]})"), "rows[0]: expected an object, got an integer"},
        {takeawayOutcome<TakeoutInfo>(R"({"retCode":"00"})"), R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":null})"},
        {takeawayOutcome<TakeoutInfo>(R"({"detail":{"isThirdShop":2}})"), "detail.isThirdShop: expected a text, got an integer"},
        {takeawayOutcome<OrderStatisticEntity>(R"({"retCode":"00","success":true})"), R"({"retCode":"00","retMsg":null,"success":true})"},
        {takeawayOutcome<OrderStatisticEntity>(R"({"success":"true"})"), "success: expected a boolean, got a text"},
        {takeawayOutcome<OrderStatisticEntity>(R"({"data":{"consumeCount":1.5}})"),
         "data.consumeCount: expected an integer, got a real with a fraction"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.outcome, c.expected);

    // The back-office page starts from an empty statistics record; a named field sets one total.
    EXPECT_EQ(keysOf(OrderStatisticData{}.toJson()).size(), 13);
    const OrderStatisticData some{.rechargeCount = 2};
    EXPECT_EQ(some.toJson().at("rechargeCount"), 2);
    EXPECT_TRUE(some.toJson().at("rechargeSumTotal").is_null());
}
