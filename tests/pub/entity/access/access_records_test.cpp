// The goods storage replies: storage orders, their stored lines, their operations and the storage
// locations. Every key is written, null included; whole numbers keep the whole part of any number.
#include "pub/entity/access/access_location_list_bean.h"
#include "pub/entity/access/access_manager_list_store_order.h"
#include "pub/entity/access/access_manager_list_store_sku.h"
#include "pub/entity/access/access_manager_operate_record.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;

namespace {

// Gives the written record on success and the error text on failure, so one table of strings can
// cover both. The error text begins with the key path, such as "rows[0].status", followed by what
// was expected and what was found.
template <class T>
std::string storageOutcome(const char *reply)
{
    auto r = T::fromJson(Json::parse(reply));
    return r ? r->toJson().dump() : r.error().toString().toStdString();
}

} // namespace

// Each recorded reply is read and written back, then the fixtures are read again for single values
// the round trip does not single out.
TEST(AccessRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<AccessManagerListStoreOrder>("access", "AccessManagerListStoreOrder");
    golden_reply::roundTrip<AccessManagerListStoreSku>("access", "AccessManagerListStoreSku");
    golden_reply::roundTrip<AccessManagerOperateRecord>("access", "AccessManagerOperateRecord");
    golden_reply::roundTrip<AccessLocationListBean>("access", "AccessLocationListBean");
    // BaseResult finds a record by its factory row, so a type missing from this list could not be
    // read from a reply.
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"AccessManagerListStoreOrder", "AccessManagerListStoreSku", "AccessManagerOperateRecord",
                             "AccessLocationListBean"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;

    auto orders = BaseResult<AccessManagerListStoreOrder>::retFromJson(
        golden_reply::fixture(QStringLiteral("access"), QStringLiteral("AccessManagerListStoreOrder.json")));
    // The rows are optional; stopping here keeps the lines below from dereferencing an empty one.
    ASSERT_TRUE(orders && orders->data->rows);
    EXPECT_EQ(orders->data->total, 12);
    // An unknown state reads and is kept.
    EXPECT_EQ(orders->data->rows->at(1).status, "4");
    // The log form has to keep this number out.
    EXPECT_FALSE(orders->data->rows->first().toLogString().contains(QStringLiteral("13500005555")));

    // The screen's marks are written: a line read without them writes them as null.
    auto lines = BaseResult<AccessManagerListStoreSku>::retFromJson(
        golden_reply::fixture(QStringLiteral("access"), QStringLiteral("AccessManagerListStoreSku.json")));
    ASSERT_TRUE(lines && lines->data->rows);
    // A copy, so that setting the marks leaves the reply that was read untouched.
    AccessManagerSingleStoreSku line = lines->data->rows->first();
    // Tests that the optional is empty, not that it holds false; the next line shows the same as a
    // written null.
    EXPECT_FALSE(line.isSelect);
    EXPECT_TRUE(line.toJson().at("isSelect").is_null());
    EXPECT_TRUE(line.toJson().at("canTakeOutNum").is_null());
    line.isSelect = true;
    line.canTakeOutNum = line.surplusNum;
    const Json marked = line.toJson();
    // Skips the first eight keys; comparing the whole remainder proves that the two marks come
    // last and that nothing follows them.
    EXPECT_EQ(keysOf(marked).mid(8), (QStringList{"isSelect", "canTakeOutNum"}));
    // The marks must also survive being read back, as they are ordinary keys to the record and not
    // write-only ones.
    auto again = AccessManagerSingleStoreSku::fromJson(marked);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->isSelect, true);
    // The amount is a text, so it stays "1.5" exactly; the whole-number rule does not touch it.
    EXPECT_EQ(again->canTakeOutNum, "1.5");
}

TEST(AccessRecords, ReadingAndWritingRules)
{
    // The outcome is computed while the table is built, so the loop below only compares.
    struct Case {
        std::string outcome;
        const char *expected; // the written record, or the failing key path
    };
    // Failures inside lists name the zero-based index at every level, as in "rows[0].skuList[0]".
    // An unknown optType such as "9" is no failure, since the field is a plain text.
    const Case cases[] = {
        {storageOutcome<AccessManagerListStoreOrder>(R"({"total":7.9,"limit":-2.5})"),
         R"({"limit":-2,"offset":null,"retCode":null,"retMsg":null,"rows":null,"total":7})"},
        {storageOutcome<AccessManagerListStoreOrder>(R"({"rows":[]})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"rows":[],"total":null})"},
        {storageOutcome<AccessManagerListStoreOrder>(R"({"rows":[null]})"), "rows[0]: expected an object, got null"},
        {storageOutcome<AccessManagerListStoreOrder>(R"({"rows":{}})"), "rows: expected a list of objects, got an object"},
        {storageOutcome<AccessManagerListStoreOrder>(R"({"limit":"20"})"), "limit: expected an integer, got a text"},
        {storageOutcome<AccessManagerListStoreOrder>(R"({"rows":[{"status":3}]})"), "rows[0].status: expected a text, got an integer"},
        {storageOutcome<AccessManagerListStoreSku>(R"({"rows":[{"isSelect":"1"}]})"), "rows[0].isSelect: expected a boolean, got a text"},
        {storageOutcome<AccessManagerListStoreSku>(R"({"rows":[{"surplusNum":1.5}]})"), "rows[0].surplusNum: expected a text, got a real"},
        {storageOutcome<AccessManagerOperateRecord>(R"({"rows":[{"skuList":[1]}]})"), "rows[0].skuList[0]: expected an object, got an integer"},
        {storageOutcome<AccessManagerOperateRecord>(R"({"rows":[{"optType":"9"}]})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"rows":[{"createTime":null,"createUser":null,)"
         R"("optType":"9","remark":null,"skuList":null,"staffId":null,"staffName":null,"storeOptId":null,)"
         R"("storeOrderId":null}],"total":null})"},
        {storageOutcome<AccessLocationListBean>(R"({"rows":[{"createTime":"1765756800000"}]})"),
         "rows[0].createTime: expected an integer, got a text"},
        {storageOutcome<AccessLocationListBean>(R"({"rows":[{"createTime":-3.9}]})"),
         R"({"limit":null,"offset":null,"retCode":null,"retMsg":null,"rows":[{"createTime":-3,"isDefault":null,)"
         R"("merchId":null,"shopId":null,"source":null,"status":null,"storeId":null,"storeName":null}],"total":null})"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.outcome, c.expected);

    // The storage manager's starting selection is an order with every field empty.
    EXPECT_EQ(AccessManagerSingleStoreOrder{}.toJson().size(), 10u);
}
