// The order fee lines and the business report replies.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/order/order_fee_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

#include <limits>

using entity::BaseResult;
using entity::Json;
using golden_reply::readFailure;

namespace {

// Fixes the recorded replies' folder to "order", so callers name only the record. T and typeName
// are passed separately and nothing ties them together, so each call has to spell the same type
// twice.
template <class T>
void reportRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("order", typeName); }

// Reads one fee line for the table below. ASSERT cannot be used in a function that returns a
// value, so a failed read is reported with EXPECT and a default line is returned, which lets the
// remaining cases still run.
OrderFeeItemVoList feeLine(const char *json)
{
    auto r = OrderFeeItemVoList::fromJson(Json::parse(json));
    EXPECT_TRUE(r) << json;
    return r ? *r : OrderFeeItemVoList();
}

} // namespace

TEST(BusinessReportRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    reportRoundTrip<OrderFeeEntity>("OrderFeeEntity");
    reportRoundTrip<PayTypeStatisticsEntity>("PayTypeStatisticsEntity");
    reportRoundTrip<BusinessCompositionEntity>("BusinessCompositionEntity");
    reportRoundTrip<BusinessOverviewEntity>("BusinessOverviewEntity");
    // Being readable is not enough: each reply record must also be listed by the factory. EXPECT
    // in the loop reports every missing name in one run.
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"OrderFeeEntity", "PayTypeStatisticsEntity", "BusinessCompositionEntity", "BusinessOverviewEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST(BusinessReportRecords, FeeLinesReadTheirDefaultsAndCountWhatIsLeftToRefund)
{
    auto reply = BaseResult<OrderFeeEntity>::retFromJson(golden_reply::fixture("order", "OrderFeeEntity.json"));
    ASSERT_TRUE(reply);
    // The recorded reply has to carry a detail with a fee list, as both are dereferenced here. The
    // reference points into reply, which must stay alive while the lines are examined.
    const auto &lines = *reply->data->detail->orderFeeItemVOList;
    ASSERT_EQ(lines.size(), 3);
    // "feeNum" 2.7 without "refundNum": 2 left; the others 2 and 0.
    EXPECT_EQ(lines[0].refundableNum(), 2);
    EXPECT_EQ(lines[1].refundableNum(), 2);
    EXPECT_EQ(lines[2].refundableNum(), 0);
    EXPECT_EQ(lines[1].remark, "");
    EXPECT_EQ(lines[1].feePrice, "0");
    EXPECT_EQ(lines[2].feeId, "");
    EXPECT_EQ(lines[2].payPrice, "0");
    // The selection is state of the till and starts as not selected with a count of 0. It has no
    // key in the written line, as the edited line at the end shows.
    EXPECT_FALSE(lines[0].selected);
    EXPECT_EQ(lines[0].selectedNum, 0);

    struct Case {
        const char *line;
        qint64 refundable;
    };
    // Both numbers are cut toward zero before the subtraction: 3 and 1.9 give 3 - 1 = 2, where
    // subtracting first would give 1.1 and then 1. A missing "feeNum" counts as 0, and the result
    // may be negative. The lowest qint64 as "refundNum" leaves the full 2, and
    // -9223372036854775807 less 9 stops at the lowest qint64 instead of wrapping to a positive
    // number.
    const Case cases[] = {
        {R"({"feeNum": 3, "refundNum": 3})", 0},
        {R"({"feeNum": 2.7, "refundNum": 1})", 1},
        {R"({"feeNum": 3, "refundNum": 1.9})", 2},
        {R"({"feeNum": -1.5, "refundNum": 0})", -1},
        // Without a refunded number nothing has been refunded yet.
        {R"({"feeNum": 2})", 2},
        {R"({"feeNum": 2, "refundNum": null})", 2},
        {R"({"refundNum": 1})", -1},
        {R"({})", 0},
        {R"({"feeNum": 2, "refundNum": -9223372036854775808})", 2},
        {R"({"feeNum": -9223372036854775807, "refundNum": 9})", std::numeric_limits<qint64>::min()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(feeLine(c.line).refundableNum(), c.refundable) << c.line;

    // The whole text is compared, so key order counts as well as values. The four unset or set
    // plain fields come first, with null where nothing was read, while the absent prices are
    // written as "0" and the absent remark as an empty text. Selecting the line changes none of
    // it.
    OrderFeeItemVoList edited = feeLine(R"({"feeNum": 2, "feeId": "F1"})");
    edited.selected = true;
    edited.selectedNum = 2;
    EXPECT_EQ(edited.toJson().dump(),
              R"({"feeAmount":null,"feeNum":2,"feeType":null,"refundNum":null,"feeId":"F1","feePrice":"0",)"
              R"("payPrice":"0","remark":""})");
}

TEST(BusinessReportRecords, NumbersAndTextsOfTheReports)
{
    struct Case {
        const char *json;
        const char *outcome;
    };
    // A failure names the full path with list positions counted from 0. "read" is the outcome of a
    // reply that reads without failure, so this record accepts a "limit" of 1.5.
    const Case fee[] = {
        {R"({"detail": {"orderFeeItemVOList": [{"payPrice": 200}]}})",
         "detail.orderFeeItemVOList[0].payPrice: expected a text, got an integer"},
        {R"({"detail": {"orderFeeItemVOList": [{"feeNum": "2"}]}})",
         "detail.orderFeeItemVOList[0].feeNum: expected a number, got a text"},
        {R"({"detail": {"orderFeeItemVOList": ["x"]}})", "detail.orderFeeItemVOList[0]: expected an object, got a text"},
        {R"({"limit": 1.5, "detail": {"totalAmount": 1}})", "read"},
    };
    for (const auto &c : fee) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<OrderFeeEntity>(c.json), c.outcome);
    }
    // The report rows hold amounts and counts as texts; a JSON number fails the read and is not
    // converted.
    EXPECT_EQ(readFailure<PayTypeStatisticsEntity>(R"({"rows": [{"businessIncome": 12345}]})"),
              "rows[0].businessIncome: expected a text, got an integer");
    EXPECT_EQ(readFailure<PayTypeStatisticsEntity>(R"({"rows": [{"orderCount": 3}]})"),
              "rows[0].orderCount: expected a text, got an integer");
    EXPECT_EQ(readFailure<BusinessCompositionEntity>(R"({"rows": {}})"), "rows: expected a list of objects, got an object");
    // Unlike the fee reply, the overview takes only a whole "limit", so 5.5 is refused rather than
    // cut to 5.
    EXPECT_EQ(readFailure<BusinessOverviewEntity>(R"({"limit": 5.5})"),
              "limit: expected an integer, got a real with a fraction");
    EXPECT_EQ(readFailure<BusinessOverviewEntity>(R"({"detail": {"orderCount": 7}})"),
              "detail.orderCount: expected a text, got an integer");

    // Absent rows stay unset and their key is left out when writing, while unset plain fields are
    // written as null. The total keeps its fraction.
    auto noRows = PayTypeStatisticsEntity::fromJson(Json::parse(R"({"retCode": "00", "total": 2.5})"));
    ASSERT_TRUE(noRows);
    EXPECT_FALSE(noRows->rows);
    EXPECT_EQ(noRows->toJson().dump(), R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":2.5})");
    auto noDetail = BusinessOverviewEntity::fromJson(Json::parse(R"({"retCode": "00"})"));
    ASSERT_TRUE(noDetail);
    EXPECT_FALSE(noDetail->toJson().contains("detail"));
}
