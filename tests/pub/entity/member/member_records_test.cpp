// The member configuration reply: a recorded reply through the envelope and the record factory,
// then the reader's and writer's rules for an absent, null or wrongly typed configuration.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/member/member_config_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;

using golden_reply::keysOf;

// The recorded reply lists its keys out of order and carries a key the record does not know; the
// record is written back in its own order, every configuration key present.
TEST(MemberRecords, RecordedConfigurationRoundTripsThroughTheEnvelope)
{
    golden_reply::roundTrip<MemberConfigEntity>("member", "MemberConfigEntity");
    EXPECT_TRUE(entity::EntityFactory::rowNames().contains(QStringLiteral("MemberConfigEntity")));

    const Json reply = golden_reply::fixture(QStringLiteral("member"), QStringLiteral("MemberConfigEntity.json"));
    auto result = BaseResult<MemberConfigEntity>::retFromJson(reply);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->data && result->data->data);
    const MemberConfigData &config = *result->data->data;
    EXPECT_EQ(config.memberDiscountRule, "2");
    EXPECT_EQ(config.configId, "MC202612150001");
    EXPECT_EQ(config.memberStoreNotice, "Members pay less on Tuesdays");
    EXPECT_EQ(result->data->success, true);
    EXPECT_EQ(keysOf(result->data->toJson()), (QStringList{"data", "retCode", "retMsg", "success"}));
    EXPECT_EQ(keysOf(config.toJson()),
              (QStringList{"configId", "deductType", "memberDiscountRule", "memberRechargeMode", "memberStoreNotice",
                           "onlineRegisterEnable", "paymentBecomeMember", "rechargeSettleMode", "scoreReset",
                           "scoreResetType", "smsSwitch", "vipPriceType"}));
}

// Each reply as the server may send it, and what the record writes back (or where the read fails).
TEST(MemberRecords, AbsentNullAndWronglyTypedConfigurations)
{
    struct Case {
        const char *reply;
        const char *outcome; // the written record, or the failing key path
    };
    const Case cases[] = {
        // no configuration: the envelope keys only, empty ones as null
        {R"({"retCode":"00","retMsg":"ok","success":true})", R"({"retCode":"00","retMsg":"ok","success":true})"},
        {R"({"data":null,"retCode":"00"})", R"({"retCode":"00","retMsg":null,"success":null})"},
        // a configuration is written with all twelve keys, the unset ones as null
        {R"({"data":{"memberDiscountRule":null,"configId":"C1"},"retCode":"00"})",
         R"({"data":{"configId":"C1","deductType":null,"memberDiscountRule":null,"memberRechargeMode":null,)"
         R"("memberStoreNotice":null,"onlineRegisterEnable":null,"paymentBecomeMember":null,"rechargeSettleMode":null,)"
         R"("scoreReset":null,"scoreResetType":null,"smsSwitch":null,"vipPriceType":null},)"
         R"("retCode":"00","retMsg":null,"success":null})"},
        {R"({"data":{},"retCode":"00"})",
         R"({"data":{"configId":null,"deductType":null,"memberDiscountRule":null,"memberRechargeMode":null,)"
         R"("memberStoreNotice":null,"onlineRegisterEnable":null,"paymentBecomeMember":null,"rechargeSettleMode":null,)"
         R"("scoreReset":null,"scoreResetType":null,"smsSwitch":null,"vipPriceType":null},)"
         R"("retCode":"00","retMsg":null,"success":null})"},
        // wrong types fail the whole read
        {R"({"data":[],"retCode":"00"})", "data: expected an object, got a list"},
        {R"({"data":"{}","retCode":"00"})", "data: expected an object, got a text"},
        {R"({"data":{"memberDiscountRule":2},"retCode":"00"})",
         "data.memberDiscountRule: expected a text, got an integer"},
        {R"({"data":{"smsSwitch":true},"retCode":"00"})", "data.smsSwitch: expected a text, got a boolean"},
        {R"({"retCode":"00","success":"true"})", "success: expected a boolean, got a text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        auto record = MemberConfigEntity::fromJson(Json::parse(c.reply));
        const std::string outcome = record ? record->toJson().dump() : record.error().toString().toStdString();
        EXPECT_EQ(outcome, c.outcome);
    }
}
