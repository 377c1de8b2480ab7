// The JD store binding records: the authorisation state and the merchant's JD stores.
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/golden_reply.h"
#include "pub/entity/store/jd_shop_list.h"
#include "pub/entity/store/jdshop_authinfo.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::readFailure;

TEST(JdStoreRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<JdshopAuthinfo>("store", "JdshopAuthinfo");
    golden_reply::roundTrip<JdShopInfo>("store", "JdShopInfo");
    const QStringList names = entity::EntityFactory::rowNames();
    EXPECT_TRUE(names.contains("JdshopAuthinfo"));
    EXPECT_TRUE(names.contains("JdShopInfo"));
    EXPECT_FALSE(names.contains("JDShopDetail"));
}

TEST(JdStoreRecords, RequiredTextsAndAnOptionalDetail)
{
    struct Case {
        std::string (*read)(const char *);
        const char *json;
        const char *outcome;
    };
    const Case cases[] = {
        {&readFailure<JdshopAuthinfo>, R"({"retCode": "00"})", "retMsg: required value is missing"},
        {&readFailure<JdshopAuthinfo>, R"({"retCode": "00", "retMsg": null})", "retMsg: required value is null"},
        {&readFailure<JdshopAuthinfo>, R"({"retCode": 0, "retMsg": "ok"})", "retCode: expected a text, got an integer"},
        {&readFailure<JdshopAuthinfo>, R"({"retCode": "00", "retMsg": "ok", "detail": null})", "read"},
        {&readFailure<JdshopAuthinfo>, R"({"retCode": "00", "retMsg": "ok", "detail": {"statusDesc": "x"}})",
         "detail.status: required value is missing"},
        {&readFailure<JDShopDetail>, R"({"status": "3", "statusDesc": "待选择"})", "read"},
        {&readFailure<JDShopDetail>, R"({"status": "3", "statusDesc": null})", "statusDesc: required value is null"},
        {&readFailure<JdShopInfo>, R"({"rows": "JD1"})", "rows: expected a list of objects, got a text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.read(c.json), c.outcome);
    }
    auto auth = JdshopAuthinfo::fromJson(Json::parse(R"({"retCode": "00", "retMsg": "ok", "detail": null})"));
    ASSERT_TRUE(auth);
    EXPECT_FALSE(auth->detail);
    EXPECT_EQ(auth->toJson().dump(), R"({"detail":null,"retCode":"00","retMsg":"ok"})");
    auto detail = JDShopDetail::fromJson(Json::parse(R"({"status": "1", "statusDesc": "未绑定"})"));
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->shopName);
}

TEST(JdStoreRecords, AStoreListWithoutRowsHasNoStores)
{
    for (const char *json : {R"({"detail": "1"})", R"({"detail": "1", "rows": null})"}) {
        SCOPED_TRACE(json);
        auto list = JdShopInfo::fromJson(Json::parse(json));
        ASSERT_TRUE(list && list->rows);
        EXPECT_TRUE(list->rows->isEmpty());
        EXPECT_EQ(list->toJson().dump(), R"({"rows":[],"detail":"1"})");
    }
    EXPECT_EQ(JdShopList().toJson().dump(), R"({"thirdShopId":null,"thirdShopName":null,"shopName":null})");
}
