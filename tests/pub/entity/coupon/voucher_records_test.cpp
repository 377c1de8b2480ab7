// Group-buy voucher records of the voucher page and the coupon templates given with a recharge.
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/coupon/list_coupon_template_entity.h"
#include "pub/entity/coupon/verification_coupon_first.h"
#include "pub/entity/coupon/verification_coupon_first_list.h"
#include "pub/entity/coupon/vouches_verify_consume.h"
#include "pub/entity/coupon/vouches_verify_merch_status_list.h"
#include "pub/entity/coupon/vouches_verify_prepare.h"
#include "pub/entity/coupon/vouches_verify_record_list.h"
#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::readOk;
using golden_reply::readFailure;

TEST(VoucherRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<VouchesVerifyPrepare>("coupon", "VouchesVerifyPrepare");
    golden_reply::roundTrip<VouchesVerifyConsume>("coupon", "VouchesVerifyConsume");
    golden_reply::roundTrip<VouchesVerifyRecordList>("coupon", "VouchesVerifyRecordList");
    golden_reply::roundTrip<VouchesVerifyMerchStatusList>("coupon", "VouchesVerifyMerchStatusList");
    golden_reply::roundTrip<ListCouponTemplateEntity>("coupon", "ListCouponTemplateEntity");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"VouchesVerifyPrepare", "VouchesVerifyConsume", "VouchesVerifyRecordList",
                             "VouchesVerifyMerchStatusList", "ListCouponTemplateEntity", "VerificationCouponFirst",
                             "VerificationCouponFirstInfoQuery", "VerificationCouponFirstList"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains("Items"));
}

TEST(VoucherRecords, ReadingRulesOfTheVoucherRecords)
{
    struct Case {
        std::string (*read)(const char *);
        const char *json;
        const char *outcome;
    };
    const Case cases[] = {
        // The verify-first replies need both texts of the envelope.
        {&readFailure<VerificationCouponFirst>, R"({"retCode": "00"})", "retMsg: required value is missing"},
        {&readFailure<VerificationCouponFirstInfoQuery>, R"({"retCode": "00", "retMsg": null})", "retMsg: required value is null"},
        {&readFailure<VerificationCouponFirstList>, R"({"retMsg": "ok"})", "retCode: required value is missing"},
        {&readFailure<VerificationCouponFirstList>, R"({"retCode": "00", "retMsg": "ok"})", "read"},
        // "skuIdList" holds values of any kind, but must be a list.
        {&readFailure<VouchesVerifyVoucheModel>, R"({"skuIdList": [1, "K2", null, {"a": 1}]})", "read"},
        {&readFailure<VouchesVerifyVoucheModel>, R"({"skuIdList": "K1"})", "skuIdList: expected a list, got a text"},
        {&readFailure<VouchesVerifyConsumeModel>, R"({"skuIdList": {"K1": 1}})", "skuIdList: expected a list, got an object"},
        // Generated records cut a fraction off an integer.
        {&readFailure<VouchesVerifyVoucheModel>, R"({"count": 2.7})", "read"},
        {&readFailure<VouchesVerifyVoucheModel>, R"({"couponCodeList": "C1"})",
         "couponCodeList: expected a list of texts, got a text"},
        // The template's count is a text.
        {&readFailure<CouponList>, R"({"count": 1})", "count: expected a text, got an integer"},
        {&readFailure<CouponList>, R"({"couponAmount": "5"})", "couponAmount: expected a number, got a text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.read(c.json), c.outcome);
    }
    EXPECT_EQ(readOk<VouchesVerifyVoucheModel>(R"({"count": 2.7})").count, 2);
    EXPECT_EQ(readOk<VouchesVerifyVoucheModel>(R"({"skuIdList": [1001, 1002]})").toJson()["skuIdList"].dump(), "[1001,1002]");
}

TEST(VoucherRecords, WhatThePageTakesForAbsentValues)
{
    const auto bare = readOk<VouchesVerifyPrepare>(R"({"retCode": "00", "retMsg": "ok"})");
    EXPECT_FALSE(bare.data);
    EXPECT_EQ(bare.toJson().dump(), R"({"data":null,"retCode":"00","retMsg":"ok"})");
    const auto voucher = readOk<VouchesVerifyVoucheModel>(R"({"couponCode": "C1"})");
    EXPECT_EQ(voucher.countOrOne(), 1);
    EXPECT_EQ(voucher.minConsumeOrOne(), 1);
    EXPECT_EQ(readOk<VouchesVerifyVoucheModel>(R"({"count": 3, "minConsume": 2})").countOrOne(), 3);
    // Every key is written, the empty ones as null.
    EXPECT_EQ(voucher.toJson().size(), 14u);

    struct Case {
        const char *json;
        bool yes;
    };
    for (const Case &c : {Case{R"({"bindStatus": "1"})", true}, Case{R"({"bindStatus": "0"})", false},
                          Case{R"({"bindStatus": null})", false}, Case{R"({"bindStatus": "2"})", false}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readOk<VouchesVerifyMerchStatusSingleModel>(c.json).isBound(), c.yes);
    }
    for (const Case &c : {Case{R"({"status": "6"})", true}, Case{R"({"status": "5"})", false}, Case{"{}", false}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readOk<VouchesVerifyConsumeModel>(c.json).succeeded(), c.yes);
    }
}

TEST(VoucherRecords, ATickedTemplateGoesOutAsReadWithItsCount)
{
    auto reply = entity::BaseResult<ListCouponTemplateEntity>::retFromJson(
        golden_reply::fixture("coupon", "ListCouponTemplateEntity.json"));
    ASSERT_TRUE(reply && reply->data && reply->data->data && reply->data->data->items);
    CouponList ticked = reply->data->data->items->at(0);
    ticked.count = QStringLiteral("1");
    const Json out = ticked.toJson();
    EXPECT_EQ(out.dump(),
              R"({"applicableChannel":["1","2"],"couponAmount":500,"couponBindSkuId":null,"couponBindSkuName":null,)"
              R"("couponName":"满50减5","couponTemplateId":"CT1","couponType":"1","createTime":"2026-12-01 10:00:00",)"
              R"("effectiveTime":"30","effectiveTimeType":"1","failureReason":null,"issuedNumbers":10,"usedNumbers":2.0,)"
              R"("count":"1"})");
}
