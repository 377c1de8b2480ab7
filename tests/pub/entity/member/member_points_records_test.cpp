// Member points pages and points calculations (built in one step, every key written), the points
// request, member coupons and member orders.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/member/calculate_member_score_amt.h"
#include "pub/entity/member/list_coupon_entity_member.h"
#include "pub/entity/member/member_order_entity.h"
#include "pub/entity/member/member_score.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

#include <limits>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

// The written record, or where and why the read failed.
template <class T>
std::string pointsOutcome(const std::string &reply)
{
    // Json::parse throws on malformed text, so the replies that the tests splice together must be
    // valid JSON even where the read is meant to fail.
    auto r = T::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

// A points page around one record given as JSON text.
std::string pageWithRecord(const std::string &record)
{
    // The record is inserted as raw JSON without quotes, so passing null gives "records":[null], a
    // list with one unreadable entry, and not an empty list.
    return R"({"retCode":"00","data":{"records":[)" + record + "]}}";
}

// A record with all nine keys filled. Tests below cut and replace pieces of this exact text, so
// its spelling, spacing and key order matter: if a searched piece is no longer found,
// std::string::replace gets npos as its position and throws std::out_of_range.
const char *const kFullPointsRecord =
    R"({"cardNo":"NO1","changeScore":"+1","createTime":1,"eventType":"2","memberName":"张三","memberTel":"138",)"
    R"("optUser":"王五","scoreAmt":"0","scoreBalance":"9"})";

} // namespace

TEST(MemberPointsRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<MemberScore>("member", "MemberScore");
    golden_reply::roundTrip<CalculateMemberScoreAmt>("member", "CalculateMemberScoreAmt");
    golden_reply::roundTrip<ListCouponEntityMember>("member", "ListCouponEntityMember");
    golden_reply::roundTrip<MemberOrderEntity>("member", "MemberOrderEntity");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"MemberScore", "CalculateMemberScoreAmt", "ListCouponEntityMember", "MemberOrderEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;

    auto page = BaseResult<MemberScore>::retFromJson(golden_reply::fixture(QStringLiteral("member"), QStringLiteral("MemberScore.json")));
    ASSERT_TRUE(page && page->data && page->data->data);
    // Refers into page, so page must stay alive and unchanged while data is in use.
    const MemberScoreData &data = *page->data->data;
    EXPECT_EQ(data.pages, 3);
    ASSERT_EQ(data.records->size(), 2);
    // Digits in quotes are no number: the lenient time reads as 0. Empty texts read as they are.
    EXPECT_EQ(data.records->at(1).createTime, 0);
    // An empty text counts as a value, so the record is kept. A null in the same place would drop
    // the record from its page, as the test on incomplete records shows.
    EXPECT_EQ(data.records->at(1).memberName, "");
    // A real with a fraction keeps its whole part; a text gives 0.
    auto calc = BaseResult<CalculateMemberScoreAmt>::retFromJson(
        golden_reply::fixture(QStringLiteral("member"), QStringLiteral("CalculateMemberScoreAmt.json")));
    ASSERT_TRUE(calc && calc->data && calc->data->data);
    EXPECT_EQ(calc->data->data->maxUseScore, 500);
    EXPECT_EQ(calc->data->data->useScore, 0);
}

TEST(MemberPointsRecords, LenientIntegerNeverFails)
{
    struct Case {
        const char *value; // nullptr: the key is absent
        qint64 read;
    };
    // Fractions are cut toward zero, not rounded down: -3.9 gives -3, not -4. Numbers beyond the
    // range stop at the nearest limit. That has to happen before the conversion, because casting
    // 1e300 to qint64 is undefined in C++, and 18446744073709551615, the largest unsigned 64-bit
    // value, would wrap to -1. Anything that is not a number gives 0, and that includes true,
    // which does not become 1.
    const Case cases[] = {
        {nullptr, 0},
        {"null", 0},
        {"7", 7},
        {"-2", -2},
        {"3.9", 3},
        {"-2.7", -2},
        {"-3.9", -3},
        {"5.0", 5},
        {R"("300")", 0},
        {"[1]", 0},
        {"{}", 0},
        {"true", 0},
        {"1e300", std::numeric_limits<qint64>::max()},
        {"-1e300", std::numeric_limits<qint64>::min()},
        {"18446744073709551615", std::numeric_limits<qint64>::max()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "absent");
        // A null pointer stands for a missing key, while the text "null" parses to a Json value
        // that is present and null. They take different paths into the function and must both give
        // 0.
        if (c.value) {
            const Json v = Json::parse(c.value);
            EXPECT_EQ(MemberScoreRecord::_intFromJson(&v), c.read);
        } else {
            EXPECT_EQ(MemberScoreRecord::_intFromJson(nullptr), c.read);
        }
        // The same through the calculation reply, where all four values are lenient.
        const std::string calc = c.value ? std::string(R"({"data":{"useScore":)") + c.value + "}}" : R"({"data":{}})";
        auto r = CalculateMemberScoreAmt::fromJson(Json::parse(calc));
        // Even a list, an object or a huge number in "useScore" must not make the reply fail; the
        // value is replaced and the read goes on.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->data->useScore, c.read);
        // "score" is in none of these replies, so it stays 0 whatever "useScore" held. A caller
        // therefore cannot tell a missing value from a real zero.
        EXPECT_EQ(r->data->score, 0);
    }
}

TEST(MemberPointsRecords, PointsPagesNeedEveryTextOfARecord)
{
    struct Case {
        std::string reply;
        std::string outcome; // "read", "dropped" (the page reads without the record), or the failing key path
    };
    std::string withNullName = kFullPointsRecord;
    // The length counts bytes, not characters: each of the two characters takes three bytes in
    // UTF-8, and with the two quotes that makes 8. A different name needs a different length.
    withNullName.replace(withNullName.find(R"("张三")"), 8, "null");
    std::string withoutTel = kFullPointsRecord;
    // The 18 characters include the trailing comma; leaving it behind would produce invalid JSON
    // and an exception instead of a dropped record.
    withoutTel.replace(withoutTel.find(R"("memberTel":"138",)"), 18, "");
    std::string numericAmt = kFullPointsRecord;
    numericAmt.replace(numericAmt.find(R"("scoreAmt":"0")"), 14, R"("scoreAmt":0)");
    std::string textTime = kFullPointsRecord;
    textTime.replace(textTime.find(R"("createTime":1)"), 14, R"("createTime":"1")");
    // The first group shows two strictness levels within one record: a quoted "createTime" still
    // reads, as 0, whereas a numeric "scoreAmt" is not turned into text and drops the record. The
    // later cases put the error in the page itself, and there it fails the whole reply.
    const Case cases[] = {
        {pageWithRecord(kFullPointsRecord), "read"},
        {pageWithRecord(textTime), "read"},
        // A record that lacks a text is left out of its page, which counts it.
        {pageWithRecord(withNullName), "dropped"},
        {pageWithRecord(withoutTel), "dropped"},
        {pageWithRecord(numericAmt), "dropped"},
        {pageWithRecord("null"), "dropped"},
        {R"({"data":{"orders":["a",1]}})", "data.orders[1]: expected a text, got an integer"},
        {R"({"data":{"hitCount":"false"}})", "data.hitCount: expected a boolean, got a text"},
        {R"({"data":[]})", "data: expected an object, got a list"},
        // whole numbers of the page keep their whole part
        {R"({"data":{"total":41.9,"current":"1"}})", "data.current: expected an integer, got a text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const std::string outcome = pointsOutcome<MemberScore>(c.reply);
        if (c.outcome == "read" || c.outcome == "dropped") {
            // Checks that no error text came back; the messages for wrongly typed values contain
            // the word "expected". A read and a dropped record both pass this, so the reply is
            // read again below to count the records.
            EXPECT_EQ(outcome.find("expected"), std::string::npos) << outcome;
            const auto page = MemberScore::fromJson(Json::parse(c.reply));
            ASSERT_TRUE(page && page->data && page->data->records);
            EXPECT_EQ(page->data->records->size(), c.outcome == "read" ? 1 : 0);
            // Each of these replies carries one record, so the records kept and the records
            // counted as unread always add up to 1.
            EXPECT_EQ(page->data->unreadRecords, c.outcome == "read" ? 0 : 1);
        } else {
            EXPECT_EQ(outcome, c.outcome);
        }
    }
    // The page's own numbers sit between the strict and the lenient fields: a fraction is cut
    // toward zero, 41.9 to 41 and -2.5 to -2, but a text such as "1" is an error, not 0.
    auto truncated = MemberScore::fromJson(Json::parse(R"({"data":{"total":41.9,"pages":-2.5}})"));
    ASSERT_TRUE(truncated);
    EXPECT_EQ(truncated->data->total, 41);
    EXPECT_EQ(truncated->data->pages, -2);
}

// The records built in one step write every key, empty ones as null; the others leave out what they
// do not hold, except a member order's coupons.
TEST(MemberPointsRecords, WhatEachRecordWritesWhenFieldsAreEmpty)
{
    struct Case {
        std::string written;
        const char *expected;
    };
    // The points calculation differs from the rest: it puts "data" last, does not write "success"
    // even when the reply had it, and turns an empty "data" into four zeros because its values are
    // lenient, while a missing "data" stays null. In the coupon list, the 7 at index 1 fails the
    // reply, unlike a bad record in a points page, which is skipped. The points page's count of
    // unread records is not among the written keys.
    const Case cases[] = {
        {pointsOutcome<MemberScore>(R"({"retCode":"00"})"), R"({"data":null,"retCode":"00","retMsg":null,"success":null})"},
        {pointsOutcome<MemberScore>(R"({"data":{}})"),
         R"({"data":{"countId":null,"current":null,"hitCount":null,"maxLimit":null,"optimizeCountSql":null,"orders":null,)"
         R"("pages":null,"records":null,"searchCount":null,"size":null,"total":null},"retCode":null,"retMsg":null,"success":null})"},
        {pointsOutcome<CalculateMemberScoreAmt>(R"({"data":{}})"),
         R"({"retCode":null,"retMsg":null,"data":{"score":0,"maxUseScore":0,"useScore":0,"scoreToAmt":0}})"},
        {pointsOutcome<CalculateMemberScoreAmt>(R"({"retCode":"00","success":true})"), R"({"retCode":"00","retMsg":null,"data":null})"},
        {pointsOutcome<ListCouponEntityMember>(R"({"data":{"total":0}})"),
         R"({"data":{"limit":null,"offset":null,"total":0},"retCode":null,"retMsg":null,"success":null})"},
        {pointsOutcome<ListCouponEntityMember>(R"({"data":{"items":[]}})"),
         R"({"data":{"items":[],"limit":null,"offset":null,"total":null},"retCode":null,"retMsg":null,"success":null})"},
        {pointsOutcome<ListCouponEntityMember>(R"({"retCode":"00"})"), R"({"retCode":"00","retMsg":null,"success":null})"},
        {pointsOutcome<ListCouponEntityMember>(R"({"data":{"items":{}}})"), "data.items: expected a list of objects, got an object"},
        {pointsOutcome<ListCouponEntityMember>(R"({"data":{"items":[{},7]}})"), "data.items[1]: expected an object, got an integer"},
        {pointsOutcome<ListCouponEntityMember>(R"({"data":{"total":2.5}})"), "data.total: expected an integer, got a real with a fraction"},
        {pointsOutcome<MemberOrderEntity>(R"({"retCode":"00"})"), R"({"retCode":"00","retMsg":null,"success":null})"},
        {pointsOutcome<MemberOrderEntity>(R"({"data":{"coupon":[{"count":"2"}]}})"), "data.coupon[0].count: expected an integer, got a text"},
        {pointsOutcome<MemberOrderEntity>(R"({"data":{"rechargeSun":1.5}})"), "data.rechargeSun: expected an integer, got a real with a fraction"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.written, c.expected);

    // A member order without coupons writes "coupon": null, with an empty list [], and always all 30 keys.
    auto none = MemberOrderEntityData::fromJson(Json::parse(R"({"orderId":"MO1"})"));
    // Together with the order above, this covers both ways of having no coupons: the key missing
    // from the input, and a list that is there but empty. They must not be merged when written
    // back.
    auto empty = MemberOrderEntityData::fromJson(Json::parse(R"({"coupon":[]})"));
    ASSERT_TRUE(none && empty);
    const Json noneWritten = none->toJson();
    EXPECT_EQ(noneWritten.size(), 30u);
    EXPECT_TRUE(noneWritten.at("coupon").is_null());
    EXPECT_EQ(keysOf(noneWritten).last(), "coupon");
    EXPECT_EQ(empty->toJson().at("coupon"), Json::array());
    // An order built in code and one read from an empty object must write the same JSON, so a
    // default value given to a field on just one of the two paths fails here.
    EXPECT_EQ(MemberOrderEntityData{}.toJson(), MemberOrderEntityData::fromJson(Json::object())->toJson());
}

TEST(MemberPointsRecords, PointsRequestWritesItsTenKeysAndMasksSearchTextsInLogs)
{
    // Designated initializers have to follow the declaration order of the fields, so moving a
    // field in the struct can stop this from compiling. The three fields not named here are the
    // ones written as null below.
    const MemberScoreRequestEntity request{.merchId = QStringLiteral("MER1"), .shopId = QStringLiteral("S1"),
                                           .start = QStringLiteral("2026-12-15 00:00:00"),
                                           .end = QStringLiteral("2026-12-15 23:59:59"), .pageNum = 1, .pageSize = 20,
                                           .tel = QStringLiteral("13800001111")};
    // Comparing the dumped text fixes the key order as well as the values, and shows the phone
    // number going out in full: masking belongs to toLogString() and must not reach the request
    // body.
    EXPECT_EQ(request.toJson().dump(),
              R"({"merchId":"MER1","shopId":"S1","start":"2026-12-15 00:00:00","end":"2026-12-15 23:59:59",)"
              R"("pageNum":1,"pageSize":20,"tel":"13800001111","memberName":null,"cardNo":null,"eventType":null})");
    EXPECT_FALSE(request.toLogString().contains(QStringLiteral("13800001111")));

    // Read on its own, a record reports failure directly; there is no page here that could drop
    // and count it.
    auto record = MemberScoreRecord::fromJson(Json::parse(kFullPointsRecord));
    ASSERT_TRUE(record);
    EXPECT_EQ(keysOf(record->toJson()),
              (QStringList{"cardNo", "changeScore", "createTime", "eventType", "memberName", "memberTel", "optUser",
                           "scoreAmt", "scoreBalance"}));
    const QString logged = record->toLogString();
    EXPECT_FALSE(logged.contains(QStringLiteral("NO1")));
    // Neither "138" nor "NO1" is part of another value in this record, so finding one in the log
    // text would mean that the phone or card number itself got through.
    EXPECT_FALSE(logged.contains(QStringLiteral("138")));
}
