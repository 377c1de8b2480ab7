// Group-buy voucher records of the voucher page and of the voucher prepared at payment or ahead of
// the order, and the coupon templates given with a recharge.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/coupon/after_coupon_prepare_entity.h"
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

// The prepared voucher is the whole reply: the envelope's texts are fields of it, amounts are cut to
// whole fen, the two code lists take every element as its text, and the writer writes every key in
// its order, the empty ones as null.
TEST(VoucherRecords, APreparedVoucherReadsTheWholeReplyAndWritesEveryKeyInItsOrder)
{
    EXPECT_TRUE(entity::EntityFactory::rowNames().contains(QStringLiteral("AfterCouponPrepareEntity")));
    auto reply = entity::BaseResult<AfterCouponPrepareEntity>::retFromJson(Json::parse(
        R"({"retCode":"00","retMsg":"ok","title":"双人套餐","count":2.7,"originPrice":9900,"type":"0",)"
        R"("couponCode":"C12345678","skuIdList":[12,"K2",null,3.5],"couponCodeList":null,)"
        R"("skuList":[{"spuId":"S1","skuId":"K1"}],"unknownKey":"dropped"})"));
    ASSERT_TRUE(reply && reply->data);
    const AfterCouponPrepareEntity &prepared = *reply->data;
    EXPECT_EQ(prepared.retCode, "00");
    EXPECT_EQ(prepared.count, 2);
    EXPECT_EQ(prepared.skuIdList, (QStringList{"12", "K2", "3.5"}));
    EXPECT_EQ(prepared.couponCodeList, QStringList()) << "null reads as an empty list";
    EXPECT_EQ(prepared.toJson().dump(),
              R"({"count":2,"couponBuyPrice":null,"couponCode":"C12345678","couponId":null,"couponInfo":null,)"
              R"("minConsume":null,"originPrice":9900,"retCode":"00","retMsg":"ok","salePrice":null,)"
              R"("skuIdList":["12","K2","3.5"],"couponCodeList":[],"title":"双人套餐","type":"0","ksOrderId":null,)"
              R"("deductionPrice":null,"skuList":[{"spuId":"S1","skuId":"K1"}]})");
    EXPECT_EQ(readOk<AfterCouponPrepareEntity>("{}").skuIdList, QStringList()) << "absent reads as an empty list";

    struct Case {
        const char *json;
        const char *outcome;
    };
    for (const Case &c : {Case{R"({"skuIdList": "K1"})", "skuIdList: expected a list, got a text"},
                          Case{R"({"couponCodeList": {"C": 1}})", "couponCodeList: expected a list, got an object"},
                          Case{R"({"couponCode": 12345})", "couponCode: expected a text, got an integer"},
                          Case{R"({"skuList": [{"skuId": 7}]})", "skuList[0].skuId: expected a text, got an integer"}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<AfterCouponPrepareEntity>(c.json), c.outcome);
    }
}
