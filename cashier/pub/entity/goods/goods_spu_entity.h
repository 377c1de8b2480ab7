#pragma once

// The goods SPU detail: everything needed to put one goods into a cart (its SKUs, variant
// properties, practice and add-on groups, packing box and, for a set meal, its fixed items and
// optional groups).

#include "pub/entity/base/boxed_record.h"
#include "pub/entity/base/optional_text.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/goods/multi_language_list.h"

// Several record families have their own "BoxInfo", "SkuList" and "MethodList"; these are the ones of
// the goods SPU detail.
namespace goods_spu {

// Packing box of a goods or SKU. Price (fen) and count travel as decimal integer texts.
struct BoxInfo {
    std::optional<QString> boxId;
    std::optional<QString> boxPrice;
    std::optional<QString> boxName;
    std::optional<QString> spuNumber;

    // The price of one box in fen; 0 when absent or not a whole number.
    qint64 boxPriceFen() const;
    // Boxes per goods; 0 when absent or not a whole number.
    qint64 boxCount() const;

    CASHIER_RECORD(BoxInfo)
};

// One practice of a practice group. The price (fen) travels as a decimal integer text.
struct MethodList {
    std::optional<QString> methodId;
    std::optional<QString> methodName;
    std::optional<QString> methodPrice;
    std::optional<QString> isDefault;

    // The price in fen; 0 when absent or not a whole number.
    qint64 methodPriceFen() const;

    CASHIER_RECORD(MethodList)
};

} // namespace goods_spu

// One practice group of a goods or of a set-meal item.
struct SpuMethod {
    std::optional<QString> methodGroupId;
    std::optional<QString> methodGroupName;
    std::optional<QString> selectType;
    std::optional<QString> isMultipleSelection;
    std::optional<QString> isRequired;
    std::optional<QList<goods_spu::MethodList>> methodLists;
    CASHIER_RECORD(SpuMethod)
};

// One add-on (itself a goods SKU) of an add-on group.
struct AttachVos {
    std::optional<QString> isDefault;
    std::optional<qint64> salePrice;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> spuId;
    std::optional<qint64> vipPrice;
    CASHIER_RECORD(AttachVos)
};

// One add-on group of a goods or of a set-meal item.
struct SpuAttachList {
    std::optional<QString> attachGroupId;
    std::optional<QString> attachGroupName;
    std::optional<QString> isRequired;
    std::optional<QString> isRepeatSelection;
    std::optional<QList<AttachVos>> attachVos;
    CASHIER_RECORD(SpuAttachList)
};

// One variant value that makes up a SKU.
struct SkuPropertyList {
    entity::OptionalText isDefault;
    entity::OptionalText isRequired;
    entity::OptionalText merchId;
    entity::OptionalText propId;
    entity::OptionalText propName;
    std::optional<qint64> propPrice;
    entity::OptionalText propType;
    entity::OptionalText propValue;
    entity::OptionalText skuId;
    std::optional<qint64> sortNum;
    entity::OptionalText spuId;
    entity::OptionalText valueId;
    entity::OptionalText valueType;
    CASHIER_RECORD(SkuPropertyList)
};

// One value of a goods' variant property.
struct SpuPropertyValueList {
    entity::OptionalText isDefault;
    entity::OptionalText merchId;
    entity::OptionalText propId;
    std::optional<qint64> propPrice;
    std::optional<qint64> vipPrice;
    std::optional<entity::Number> latestStockNum;
    entity::OptionalText propValue;
    entity::OptionalText spuId;
    entity::OptionalText spuPropValId;
    entity::OptionalText valueId;
    CASHIER_RECORD(SpuPropertyValueList)
};

// One variant property of a goods.
struct SpuPropertyList {
    entity::OptionalText isRequired;
    entity::OptionalText merchId;
    entity::OptionalText propId;
    entity::OptionalText propName;
    entity::OptionalText propType;
    std::optional<qint64> sortNum;
    entity::OptionalText spuId;
    entity::OptionalText spuPropId;
    std::optional<QList<SpuPropertyValueList>> spuPropertyValueList;
    entity::OptionalText valueType;
    CASHIER_RECORD(SpuPropertyList)
};

namespace goods_spu {

// One SKU (variant) of a goods, also one choice of a set-meal optional group. A SKU is copied
// by writing and reading it back (`copy()`), so the writer carries every kept field.
struct SkuList {
    std::optional<qint64> addPrice;
    entity::OptionalText isDefault;
    std::optional<qint64> salePrice;
    entity::OptionalText skuId;
    entity::OptionalText skuName;
    std::optional<qint64> skuNum;
    std::optional<QList<SpuAttachList>> spuAttachList;
    entity::OptionalText spuId;
    std::optional<QList<SpuMethod>> spuMethodList;
    entity::OptionalText spuType;
    entity::OptionalText status;
    std::optional<QList<SkuPropertyList>> skuPropertyList;
    std::optional<qint64> vipPrice;
    std::optional<entity::Number> latestStockNum;
    // Kept on the heap: most goods have no box, and a catalogue holds a hundred thousand SKUs.
    entity::Boxed<BoxInfo> boxInfo;
    entity::OptionalText isSupplyOnTime;
    std::optional<QStringList> marketingTags;
    entity::OptionalText isVariablePrice;
    entity::OptionalText languageSkuName;
    std::optional<QList<MultiLanguageList>> multiSkuLanguageList;
    entity::OptionalText skuBarcode;
    entity::OptionalText isFixedPrice;

    // A separate copy through the record's JSON form.
    SkuList copy() const;

    CASHIER_RECORD(SkuList)
};

} // namespace goods_spu

// One optional group of a set meal, from which the guest chooses goods.
struct OptionalGroupList {
    std::optional<qint64> checkNum;
    std::optional<QString> packageSetId;
    std::optional<QString> packageSetName;
    std::optional<QList<goods_spu::SkuList>> skuList;
    std::optional<qint64> skuNum;
    std::optional<QString> isRepeatSelection;
    std::optional<QString> maxCheckNum;
    std::optional<QString> numSelectionType;

    // The largest number of goods the guest may choose: "maxCheckNum" when "numSelectionType" is "2"
    // (and it is a whole number), "checkNum" otherwise; 0 when neither is known.
    qint64 mostChoices() const;

    CASHIER_RECORD(OptionalGroupList)
};

// One fixed item of a set meal.
struct FixedSkuList {
    std::optional<qint64> addPrice;
    std::optional<qint64> salePrice;
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<qint64> skuNum;
    std::optional<QList<SpuAttachList>> spuAttachList;
    std::optional<QString> spuId;
    std::optional<QList<SpuMethod>> spuMethodList;
    std::optional<QString> spuType;
    std::optional<QString> status;
    std::optional<entity::Number> latestStockNum;
    std::optional<qint64> vipPrice;
    entity::Boxed<goods_spu::BoxInfo> boxInfo;
    std::optional<QString> unitName;
    std::optional<QString> isSupplyOnTime;
    std::optional<QString> languageSkuName;
    std::optional<QList<MultiLanguageList>> multiSkuLanguageList;
    std::optional<QString> skuBarcode;
    CASHIER_RECORD(FixedSkuList)
};

// One image of a goods.
struct SpuImageList {
    std::optional<QString> entityId;
    std::optional<QString> imgId;
    std::optional<QString> imgType;
    std::optional<QString> imgUrl;
    std::optional<QString> merchId;
    std::optional<qint64> sortNum;
    CASHIER_RECORD(SpuImageList)
};

// One goods (SPU) with everything its option dialogs need.
struct GoodsSpuEntityDetail {
    entity::Boxed<goods_spu::BoxInfo> boxInfo;
    entity::OptionalText merchId;
    entity::OptionalText groupId;
    std::optional<QList<goods_spu::SkuList>> skuList;
    std::optional<qint64> sortNum;
    std::optional<QList<SpuAttachList>> spuAttachList;
    entity::OptionalText spuId;
    std::optional<QList<SpuImageList>> spuImageList;
    entity::OptionalText spuImageUrl;
    std::optional<QList<SpuMethod>> spuMethodList;
    entity::OptionalText spuName;
    entity::OptionalText spuPinyinCode;
    std::optional<QList<SpuPropertyList>> spuPropertyList;
    entity::OptionalText spuThumbnailUrl;
    entity::OptionalText status;
    entity::OptionalText unitId;
    entity::OptionalText spuType;
    std::optional<QList<FixedSkuList>> fixedSkuList;
    std::optional<QList<OptionalGroupList>> optionalGroupList;
    entity::OptionalText unitName;
    entity::OptionalText unitRules;
    entity::OptionalText isVariablePrice;
    entity::OptionalText taxRate;
    entity::OptionalText languageSpuName;
    std::optional<QList<MultiLanguageList>> multiSpuLanguageList;
    entity::OptionalText isFixedPrice;

    // Several variants to choose from: the first property has more than one value.
    bool hasSeveralSpecifications() const;

    CASHIER_RECORD(GoodsSpuEntityDetail)
};

// The reply of "shop/goodsSearch/v1/queryGoodsSpu".
struct GoodsSpuEntity {
    std::optional<GoodsSpuEntityDetail> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<qint64> total;
    CASHIER_RECORD(GoodsSpuEntity)
};
