// Records that share a field list declare it once (a base struct of the members and one field group):
// each key of the shared list must reach the same member in every record that has it, whatever the
// order in which the record lists its keys, and each record keeps its own further keys.
#include "pub/entity/base/record_meta.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/goods/query_goods_list_entity.h"
#include "pub/entity/goods/query_goods_package_entity.h"
#include "pub/entity/kds/kds_card_item_list.h"
#include "pub/entity/kds/mqtt_kds_content.h"
#include "pub/entity/order/order_detail.h"
#include "pub/entity/order/order_list_new_entity.h"
#include "pub/entity/order/order_view_by_id_entity.h"
#include "pub/entity/shift/collection_statistics_entity.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/query_handover_shift_list.h"
#include "pub/entity/shop_config/remark_entity.h"
#include "pub/entity/shop_config/remark_list_entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using entity::Json;
using entity::Kind;

namespace {

// A value of the field's kind that differs from field to field; null for a nested record.
Json sharedFieldsSampleValue(const entity::FieldDesc &field, int index)
{
    const std::string key(field.key);
    switch (field.kind) {
    case Kind::text:
    case Kind::compactText:
        return key + "-" + std::to_string(index);
    case Kind::integer:
    case Kind::number:
        return 100 + index;
    case Kind::real:
        return index + 0.5;
    case Kind::boolean:
        return index % 2 == 0;
    case Kind::textList:
        return Json::array({key});
    case Kind::recordList:
        return Json::array({Json::object()});
    default:
        return Json();
    }
}

// Every readable key of the table with a sample value (nested records are left out).
Json sharedFieldsSampleOf(const entity::RecordMeta &meta)
{
    Json sample = Json::object();
    for (std::size_t i = 0; i < meta.fields.size(); ++i) {
        const auto &field = meta.fields[i];
        if (!field.isReadable || !field.member)
            continue;
        Json value = sharedFieldsSampleValue(field, int(i));
        if (!value.is_null())
            sample[std::string(field.key)] = std::move(value);
    }
    return sample;
}

// The keys of the table that are kept in a member.
std::set<std::string> sharedFieldsMemberKeysOf(const entity::RecordMeta &meta)
{
    std::set<std::string> keys;
    for (const auto &field : meta.fields) {
        if (field.member)
            keys.insert(std::string(field.key));
    }
    return keys;
}

struct SharedFieldsCase {
    const char *name;
    const entity::RecordMeta &(*firstMeta)();
    const entity::RecordMeta &(*otherMeta)();
    // Reads the sample into the first record, hands its shared part to an empty other record and
    // writes both; the first is the read failure's text when the read fails.
    std::function<std::pair<Json, Json>(const Json &)> readAndHandOver;
    std::set<std::string> sharedKeys;
};

// First and Other both derive from Shared, whose members hold the shared keys.
template <class First, class Other, class Shared>
SharedFieldsCase sharedFieldsCase(const char *name, std::set<std::string> sharedKeys)
{
    return {name, &First::meta, &Other::meta,
            [](const Json &sample) -> std::pair<Json, Json> {
                auto first = First::fromJson(sample);
                if (!first)
                    return {Json(first.error().toString().toStdString()), Json()};
                Other other;
                static_cast<Shared &>(other) = static_cast<const Shared &>(*first);
                return {first->toJson(), other.toJson()};
            },
            std::move(sharedKeys)};
}

const std::set<std::string> kKdsItemKeys = {
    "itemId", "merchId", "shopId", "busiOrderId", "goodsId", "goodsNum", "spuId", "spuName", "skuId", "skuName",
    "itemGoodsType", "preparingNum", "cookingNum", "deliveringNum", "completedNum", "refundNum", "tableDesc",
    "pickupNum", "unitName", "propertyValue", "method", "attach", "orderSource", "isPackageSubGoods", "isBox",
    "boxName", "boxNum", "isAdd", "remark", "createTime", "version", "waitFlag", "urgentFlag", "openTime",
    "lifeCycle", "preparedTime", "cookedTime", "deliveredTime", "refundedTime"};
const std::set<std::string> kPracticeLineKeys = {
    "busiOrderId", "busiSubOrderId", "createTime", "goodsId", "isAttact", "masterGoodsId", "merchId",
    "payAmount", "payPrice", "remark", "salePrice", "shopId", "skuId", "skuName", "skuNum", "spuId", "spuName",
    "updateTime"};
const std::set<std::string> kAmountRowKeys = {"amt", "name"};
const std::set<std::string> kPackageImageKeys = {"showImageUrl", "simpleImageUrl"};
const std::set<std::string> kOrderSetMealItemKeys = {
    "goodPrice", "goodsAttaches", "goodsMethod", "goodsWeight", "isPackage", "itemId", "num", "remark",
    "salePrice", "skuId", "skuName", "spuId", "spuType", "produceMethod", "addSupplies", "languageSkuName"};
const std::set<std::string> kGoodsListSetMealItemKeys = {
    "goodPrice", "goodsAttaches", "goodsMethod", "goodsWeight", "isPackage", "itemId", "num", "remark",
    "salePrice", "skuId", "skuName", "spuId", "spuType"};
const std::set<std::string> kShiftHeaderKeys = {
    "createTime", "createUser", "createUserName", "endTime", "handoverModel", "handoverStartTime",
    "handoverType", "merchId", "pettyCash", "shiftId", "shiftListId", "shiftName", "shiftStatus", "shopId",
    "startTime", "updateTime", "updateUser", "handoverEndTime"};
const std::set<std::string> kShiftAmountKeys = {"totalAmount", "handoverCashAmount", "cashAmount"};
const std::set<std::string> kGoodsTileKeys = {
    "groupId", "merchId", "saleEndTime", "saleMaxNum", "saleMinNum", "saleStartTime", "counterDiscount",
    "shopId", "sortNum", "spuDefSalePrice", "spuDefSkuId", "spuDefVipPrice", "spuId", "spuImage", "spuName",
    "spuPinyinCode", "status", "unitName", "latestStockNum", "spuType", "saleMinWeight", "isSupplyOnTime"};
const std::set<std::string> kRemarkPresetKeys = {
    "createTime", "createUser", "id", "merchId", "remark", "remarkTypeId", "shopId", "status", "updateTime",
    "updateUser"};

std::vector<SharedFieldsCase> sharedFieldsCases()
{
    return {
        sharedFieldsCase<PushDTOList, ItemList, KdsItem>("push item to pull item", kKdsItemKeys),
        sharedFieldsCase<ItemList, PushDTOList, KdsItem>("pull item to push item", kKdsItemKeys),
        sharedFieldsCase<OrderListNewEntity::MethodList, MethodList, PracticeLine>("order list practice line",
                                                                                   kPracticeLineKeys),
        sharedFieldsCase<FeeList, DetailItemInfo, AmountRow>("fee row to breakdown row", kAmountRowKeys),
        sharedFieldsCase<OrderViewByIdEntity::DiscountList, FeeList, AmountRow>("discount row to fee row",
                                                                                kAmountRowKeys),
        sharedFieldsCase<OrderDetail::OptionalSkuList, OrderDetail::FixedSkuList, OrderDetail::SetMealItem>(
            "order detail set-meal item", kOrderSetMealItemKeys),
        sharedFieldsCase<query_goods_list::OptionalSkuList, query_goods_list::FixedSkuList,
                         query_goods_list::SetMealItem>("goods list set-meal item", kGoodsListSetMealItemKeys),
        sharedFieldsCase<ShiftList, QueryHandoverShiftList::HandoverShiftList, ShiftHeader>(
            "shift history row to shift header", kShiftHeaderKeys),
        // The amounts have the same keys in both but are no shared members: the other record keeps
        // them empty.
        sharedFieldsCase<CollectionStatisticsEntity::HandoverShiftList, ShiftList, ShiftHeader>(
            "collection statistics shift to shift history row", kShiftHeaderKeys),
        sharedFieldsCase<SpuList, PackageList, GoodsTile>("goods tile to package entry", kGoodsTileKeys),
        sharedFieldsCase<ShopRemarks, RemarkRows, RemarkPreset>("remark preset", kRemarkPresetKeys),
        sharedFieldsCase<query_goods_package::SpuImage, query_goods_package::SpuSmallImage,
                         query_goods_package::PackageImage>("set-meal picture", kPackageImageKeys),
    };
}

} // namespace

TEST(SharedFields, EachSharedKeyReachesTheSameMemberInBothRecords)
{
    for (const auto &c : sharedFieldsCases()) {
        SCOPED_TRACE(c.name);
        const entity::RecordMeta &first = c.firstMeta();
        const entity::RecordMeta &other = c.otherMeta();
        const std::set<std::string> otherKeys = sharedFieldsMemberKeysOf(other);
        // The shared keys are all that the two tables have in common (the shift amounts aside).
        std::set<std::string> common;
        for (const auto &key : sharedFieldsMemberKeysOf(first)) {
            if (otherKeys.contains(key) && !kShiftAmountKeys.contains(key))
                common.insert(key);
        }
        EXPECT_EQ(common, c.sharedKeys);

        const Json sample = sharedFieldsSampleOf(first);
        const auto [firstWritten, otherWritten] = c.readAndHandOver(sample);
        ASSERT_TRUE(firstWritten.is_object()) << firstWritten.dump();
        for (const auto &key : c.sharedKeys) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(firstWritten.contains(key));
            EXPECT_FALSE(firstWritten[key].is_null());
            // The other record got the value through the shared member and writes it under the same key.
            ASSERT_TRUE(otherWritten.contains(key));
            EXPECT_EQ(otherWritten[key], firstWritten[key]);
        }
        // The first record's own keys were read into its own members and are written back.
        for (const auto &[key, value] : sample.items()) {
            if (c.sharedKeys.contains(key))
                continue;
            SCOPED_TRACE(key);
            ASSERT_TRUE(firstWritten.contains(key));
            EXPECT_FALSE(firstWritten[key].is_null());
        }
        // The other record's own keys stay empty: nothing of the first record's own reached them.
        for (const auto &key : otherKeys) {
            if (c.sharedKeys.contains(key) || !otherWritten.contains(key))
                continue;
            SCOPED_TRACE(key);
            EXPECT_TRUE(otherWritten[key].is_null());
        }
    }
}
