#include "pub/entity/goods/query_goods_package_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace query_goods_package {

SkuList SkuList::copyWith(std::optional<QString> isDefault_) const
{
    SkuList copy = *this;
    copy.isDefault = std::move(isDefault_);
    return copy;
}

OptionalGroupList::OptionalGroupList(std::optional<QString> checkNum_, std::optional<QString> isRepeatSelection_,
                                     std::optional<QString> numSelectionType_, std::optional<QString> packageSetName_,
                                     Named named)
    : checkNum(std::move(checkNum_)), packageSetId(std::move(named.packageSetId)),
      packageSetName(std::move(packageSetName_)), skuList(std::move(named.skuList)), skuNum(named.skuNum),
      isRepeatSelection(std::move(isRepeatSelection_)), numSelectionType(std::move(numSelectionType_)),
      maxCheckNum(std::move(named.maxCheckNum)), status(std::move(named.status))
{
}

OptionalGroupList OptionalGroupList::copyWith(std::optional<QString> isRepeatSelection_,
                                              std::optional<QList<SkuList>> skuList_) const
{
    OptionalGroupList copy = *this;
    if (isRepeatSelection_)
        copy.isRepeatSelection = std::move(isRepeatSelection_);
    if (skuList_)
        copy.skuList = std::move(skuList_);
    return copy;
}

namespace {

// The keys of a set-meal picture (PackageImage).
CASHIER_FIELD_GROUP(packageImageFields)
{
    return {CASHIER_FIELD(showImageUrl), CASHIER_FIELD(simpleImageUrl)};
}

} // namespace

CASHIER_RECORD_IMPL(SpuImage)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("SpuImage", entity::Style::handWritten, packageImageFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(SpuSmallImage)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("SpuSmallImage", entity::Style::handWritten, packageImageFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(SpuTags)
{
    static const entity::RecordMeta m = entity::RecordMeta("SpuTags", entity::Style::handWritten, {
        CASHIER_FIELD(tagId),
        CASHIER_FIELD(tagName),
    });
    return m;
}

CASHIER_RECORD_IMPL(FixedSkuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("FixedSkuList", entity::Style::handWritten, {
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(skuPrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(SkuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("SkuList", entity::Style::handWritten, {
        CASHIER_FIELD(addPrice),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(OptionalGroupList)
{
    static const entity::RecordMeta m = entity::RecordMeta("OptionalGroupList", entity::Style::handWritten, {
        CASHIER_FIELD(checkNum),
        CASHIER_FIELD(packageSetId),
        CASHIER_FIELD(packageSetName),
        CASHIER_FIELD(skuList),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(isRepeatSelection),
        CASHIER_FIELD(numSelectionType),
        CASHIER_FIELD(maxCheckNum),
        CASHIER_FIELD(status),
    });
    return m;
}

CASHIER_RECORD_IMPL(Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(description),
        CASHIER_FIELD(fixedSkuList),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(groupName),
        CASHIER_FIELD(isShowInPhone),
        CASHIER_FIELD(optionalGroupList),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(crossedPrice),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuSmallImage),
        CASHIER_FIELD(spuTags),
        CASHIER_FIELD(status),
        CASHIER_FIELD(isVariablePrice),
        CASHIER_FIELD(isFixedPrice),
        CASHIER_FIELD(skuBarcode),
    });
    return m;
}

} // namespace query_goods_package

CASHIER_RECORD_IMPL(QueryGoodsPackageEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryGoodsPackageEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryGoodsPackageEntity);
