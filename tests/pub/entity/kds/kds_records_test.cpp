// The kitchen-display push and item pull: recorded messages read and written as they are relayed to
// the displays (counts as reals, times as integers, every key written), and their log text forms.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/kds/kds_card_item_list.h"
#include "pub/entity/kds/mqtt_kds_content.h"

#include "pub/entity/golden_reply.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;

namespace {

Json kdsFixture(const char *name)
{
    return golden_reply::fixture(QStringLiteral("kds"), QString::fromLatin1(name) + QStringLiteral(".json"));
}

using golden_reply::keysOf;

const QStringList kSharedHead = {
    "itemId", "merchId", "shopId", "busiOrderId", "goodsId", "goodsNum", "spuId", "spuName", "skuId", "skuName",
    "itemGoodsType", "preparingNum", "cookingNum", "deliveringNum", "completedNum", "refundNum", "tableDesc",
    "pickupNum", "unitName", "propertyValue", "method", "attach", "orderSource", "isPackageSubGoods", "isBox",
    "boxName", "boxNum", "isAdd", "remark", "createTime", "version"};
const QStringList kPushTail = {"optNum", "lifeCycle", "preparedTime", "cookedTime", "deliveredTime", "refundedTime",
                               "waitFlag", "urgentFlag", "openTime"};
const QStringList kPullTail = {"waitFlag", "urgentFlag", "openTime", "lifeCycle", "preparedTime", "cookedTime",
                               "deliveredTime", "refundedTime"};

} // namespace

TEST(KdsRecords, RecordedPushAndPullRoundTrip)
{
    golden_reply::roundTrip<KdsCardItemList>("kds", "KdsCardItemList");
    EXPECT_TRUE(entity::EntityFactory::rowNames().contains(QStringLiteral("KdsCardItemList")));
    // The push is read by the MQTT handler without the factory.
    EXPECT_FALSE(entity::EntityFactory::rowNames().contains(QStringLiteral("MqttKdsContent")));

    auto push = MqttKdsContent::fromJson(kdsFixture("MqttKdsContent"));
    ASSERT_TRUE(push) << push.error().toString().toStdString();
    const Json written = push->toJson();
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("entity/kds/MqttKdsContent.expected.json"),
                                    QString::fromStdString(written.dump(2) + "\n")));
    auto again = MqttKdsContent::fromJson(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJson(), written);
}

TEST(KdsRecords, PushIsWrittenWithRealCountsAndWholeTimes)
{
    auto push = MqttKdsContent::fromJson(kdsFixture("MqttKdsContent"));
    ASSERT_TRUE(push);
    const Json written = push->toJson();
    EXPECT_EQ(written["totalNum"].dump(), "3.0");
    const Json &item = written["pushDTOList"][0];
    EXPECT_EQ(item["goodsNum"].dump(), "1.5");
    EXPECT_EQ(item["cookingNum"].dump(), "2.0");
    EXPECT_EQ(item["optNum"].dump(), "2.0");
    EXPECT_EQ(item["createTime"].dump(), "1765771200000");
    EXPECT_EQ(item["version"].dump(), "4");
    // The relayed text shows the reals with their decimal point.
    const std::string text = written.dump();
    EXPECT_NE(text.find(R"("totalNum":3.0,)"), std::string::npos);
    EXPECT_NE(text.find(R"("boxNum":1.0,)"), std::string::npos);
}

TEST(KdsRecords, WritersWriteEveryKeyInOrder)
{
    auto bare = MqttKdsContent::fromJson(Json::parse(R"({"msgType":"2","kdsDeviceId":"KDS01"})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->toJson().dump(),
              R"({"msgType":"2","msgId":null,"kdsDeviceId":"KDS01","optType":null,"spuId":null,"spuName":null,)"
              R"("totalNum":null,"tableDesc":null,"pushDTOList":null,"optKdsDeviceId":null})");
    auto emptyList = MqttKdsContent::fromJson(Json::parse(R"({"pushDTOList":[]})"));
    ASSERT_TRUE(emptyList);
    EXPECT_EQ(emptyList->toJson()["pushDTOList"].dump(), "[]");

    EXPECT_EQ(keysOf(PushDTOList{}.toJson()), kSharedHead + kPushTail);
    EXPECT_EQ(PushDTOList{}.toJson().size(), 40u);
    EXPECT_EQ(keysOf(ItemList{}.toJson()), kSharedHead + kPullTail);
    EXPECT_EQ(ItemList{}.toJson().size(), 39u);
    EXPECT_EQ(KdsDeviceItemVoList{}.toJson().dump(), R"({"deviceId":null,"itemList":null})");
    EXPECT_EQ(KdsCardItemList{}.toJson().dump(), R"({"retCode":null,"retMsg":null,"kdsDeviceItemVoList":null})");
}

TEST(KdsRecords, BadPushesFailAsAWhole)
{
    struct Case { const char *json; const char *error; } cases[] = {
        {R"({"pushDTOList":["IT1"]})", "pushDTOList[0]: expected an object, got a text"},
        {R"({"pushDTOList":{}})", "pushDTOList: expected a list of objects, got an object"},
        {R"({"totalNum":"3"})", "totalNum: expected a number, got a text"},
        {R"({"kdsDeviceId":7})", "kdsDeviceId: expected a text, got an integer"},
        {R"({"pushDTOList":[{"createTime":"1765771200000"}]})", "pushDTOList[0].createTime: expected an integer, got a text"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(golden_reply::readFailure<MqttKdsContent>(c.json), c.error) << c.json;
    EXPECT_EQ(golden_reply::readFailure<MqttKdsContent>("[]"), "expected an object, got a list");
}

TEST(KdsRecords, PullKeepsDevicesAndItemsInReplyOrder)
{
    auto pull = BaseResult<KdsCardItemList>::retFromJson(kdsFixture("KdsCardItemList"));
    ASSERT_TRUE(pull);
    const auto &devices = *pull->data->kdsDeviceItemVoList;
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].deviceId, QStringLiteral("KDS01"));
    EXPECT_EQ(devices[1].deviceId, QStringLiteral("KDS02"));
    ASSERT_EQ(devices[0].itemList->size(), 2);
    EXPECT_EQ(devices[0].itemList->at(0).itemId, QStringLiteral("IT1"));
    EXPECT_EQ(devices[0].itemList->at(1).itemId, QStringLiteral("IT2"));
    EXPECT_TRUE(devices[1].itemList->isEmpty());
    const Json item = devices[0].toJson()["itemList"][0];
    EXPECT_EQ(item["goodsNum"].dump(), "2.0");
    EXPECT_EQ(item["cookedTime"].dump(), "1765771500000");

    // A pull without device entries reads; what the writer gives is null.
    auto none = BaseResult<KdsCardItemList>::retFromJson(Json::parse(R"({"retCode":"00","retMsg":"成功"})"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->data->kdsDeviceItemVoList);
}

TEST(KdsRecords, LogTextFormsListEveryLabelInOrder)
{
    auto nullLabels = [](const QString &name, const QStringList &labels) {
        QStringList parts;
        for (const auto &l : labels)
            parts << l + QStringLiteral(": null");
        return name + QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    };
    EXPECT_EQ(PushDTOList{}.toString(), nullLabels(QStringLiteral("PushDTOList"), kSharedHead + kPushTail));
    EXPECT_EQ(ItemList{}.toString(), nullLabels(QStringLiteral("ItemList"), kSharedHead + kPullTail));
    EXPECT_TRUE(PushDTOList{}.toString().startsWith(QStringLiteral("PushDTOList{itemId: null, merchId: null")));
    EXPECT_TRUE(PushDTOList{}.toString().endsWith(QStringLiteral(", urgentFlag: null, openTime: null}")));
    EXPECT_TRUE(ItemList{}.toString().endsWith(QStringLiteral(", deliveredTime: null, refundedTime: null}")));

    auto item = ItemList::fromJson(Json::parse(
        R"({"itemId":"IT2","goodsNum":0.5,"preparingNum":2,"spuName":"称重鱼","unitName":"斤","createTime":1765771200000,)"
        R"("version":3,"urgentFlag":"1"})"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->toString(),
              QStringLiteral("ItemList{itemId: IT2, merchId: null, shopId: null, busiOrderId: null, goodsId: null, "
                             "goodsNum: 0.5, spuId: null, spuName: 称重鱼, skuId: null, skuName: null, "
                             "itemGoodsType: null, preparingNum: 2.0, cookingNum: null, deliveringNum: null, "
                             "completedNum: null, refundNum: null, tableDesc: null, pickupNum: null, unitName: 斤, "
                             "propertyValue: null, method: null, attach: null, orderSource: null, "
                             "isPackageSubGoods: null, isBox: null, boxName: null, boxNum: null, isAdd: null, "
                             "remark: null, createTime: 1765771200000, version: 3, waitFlag: null, urgentFlag: 1, "
                             "openTime: null, lifeCycle: null, preparedTime: null, cookedTime: null, "
                             "deliveredTime: null, refundedTime: null}"));
}
