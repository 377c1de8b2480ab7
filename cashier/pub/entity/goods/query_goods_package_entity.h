#pragma once

// A set meal as the set-meal editor loads and saves it: its fixed goods, its optional groups and the
// goods of each group. Amounts are fen unless a field says otherwise; codes and flags are texts.

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

namespace query_goods_package {

// The fields of one picture of a set meal, the same for its picture and its small picture.
struct PackageImage {
    std::optional<QString> showImageUrl;
    std::optional<QString> simpleImageUrl; // kept by the editor and sent back on saving
};

struct SpuImage : PackageImage {
    CASHIER_RECORD(SpuImage)
};

struct SpuSmallImage : PackageImage {
    CASHIER_RECORD(SpuSmallImage)
};

struct SpuTags {
    std::optional<QString> tagId;
    std::optional<QString> tagName;

    CASHIER_RECORD(SpuTags)
};

// One fixed goods of a set meal; count and price are integers written as texts.
struct FixedSkuList {
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> skuNum;
    std::optional<QString> skuPrice;

    CASHIER_RECORD(FixedSkuList)
};

// One goods of an optional group.
struct SkuList {
    std::optional<qint64> addPrice; // added to the set meal's price when chosen
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> isDefault; // "1" chosen by default, "2" not

    // The same goods with another default flag.
    SkuList copyWith(std::optional<QString> isDefault) const;

    CASHIER_RECORD(SkuList)
};

// One optional group of a set meal, also a saved group of the shop. Its writer is the form in which
// the editor sends the chosen groups.
struct OptionalGroupList {
    std::optional<QString> checkNum; // how many are chosen (the least with "numSelectionType" "2")
    std::optional<QString> packageSetId;
    std::optional<QString> packageSetName;
    std::optional<QList<SkuList>> skuList;
    std::optional<qint64> skuNum;
    std::optional<QString> isRepeatSelection; // "1" the same goods may be chosen again, "2" not
    std::optional<QString> numSelectionType;  // "1" exactly "checkNum", "2" "checkNum" to "maxCheckNum"
    std::optional<QString> maxCheckNum;
    std::optional<QString> status; // selection mark of the group picker: "1" chosen, "0" not

    // The values a group is made with besides the four leading ones.
    struct Named {
        std::optional<QString> maxCheckNum;
        std::optional<QString> packageSetId;
        std::optional<QList<SkuList>> skuList;
        std::optional<qint64> skuNum;
        std::optional<QString> status;
    };

    OptionalGroupList() = default;
    OptionalGroupList(std::optional<QString> checkNum, std::optional<QString> isRepeatSelection,
                      std::optional<QString> numSelectionType, std::optional<QString> packageSetName,
                      Named named = {});

    // The same group with "isRepeatSelection" and "skuList" replaced where given.
    OptionalGroupList copyWith(std::optional<QString> isRepeatSelection = std::nullopt,
                               std::optional<QList<SkuList>> skuList = std::nullopt) const;

    CASHIER_RECORD(OptionalGroupList)
};

struct Detail {
    std::optional<QString> description;
    std::optional<QList<FixedSkuList>> fixedSkuList;
    std::optional<QString> groupId;
    std::optional<QString> groupName;
    std::optional<QString> isShowInPhone;
    std::optional<QList<OptionalGroupList>> optionalGroupList;
    std::optional<qint64> salePrice;
    std::optional<qint64> vipPrice;
    std::optional<qint64> crossedPrice;
    std::optional<QString> spuId;
    std::optional<QList<SpuImage>> spuImage;
    std::optional<QString> spuName;
    std::optional<QList<SpuSmallImage>> spuSmallImage;
    std::optional<QList<SpuTags>> spuTags;
    std::optional<QString> status; // "1" on sale, "2" off sale
    std::optional<QString> isVariablePrice;
    std::optional<QString> isFixedPrice;
    std::optional<QString> skuBarcode;

    CASHIER_RECORD(Detail)
};

} // namespace query_goods_package

// The reply of "shop/goodsManage/v1/queryGoodsPackage": one set meal.
struct QueryGoodsPackageEntity {
    CASHIER_DETAIL_MEMBERS(query_goods_package::Detail, qint64)

    CASHIER_RECORD(QueryGoodsPackageEntity)
};
