#pragma once

// One goods item (SPU) as the goods editor edits it: names, group, unit, flags, limits, box,
// kitchen stalls, pictures, tags, variants, practice groups and add-on groups. Flags are
// texts, "1" meaning yes; prices held as integers are fen.

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace query_goods_detail {

// One variant (SKU) of the goods.
struct SalePropertyList {
    // Sell-out method: "1" topped up daily to "latestAutoLoadNum" at "autoLoadTime", "0" one stock.
    std::optional<QString> isAutoLoad;
    std::optional<QString> isDefault;
    std::optional<QString> propertyId;
    std::optional<QString> propertyName;
    std::optional<qint64> salePrice;
    // The stock numbers keep the kind they were sent with (integer or real).
    std::optional<entity::Number> latestAutoLoadNum;
    std::optional<qint64> basePrice;
    std::optional<qint64> crossedPrice;
    std::optional<QString> spuBarcode;
    std::optional<entity::Number> latestStockNum;
    std::optional<QString> valueId;
    std::optional<qint64> vipPrice;
    std::optional<QString> autoLoadTime;
    std::optional<QString> regularReleaseStockTime;
    // Set meals sold out with this variant when its stock reaches 0.
    std::optional<QStringList> packageStrList;
    std::optional<QString> isRegularReleaseStock;
    std::optional<QString> skuBarcode;

    CASHIER_RECORD(SalePropertyList)
};

// One practice of a practice group.
struct MethodLists {
    std::optional<QString> methodId;
    std::optional<QString> methodName;
    std::optional<qint64> methodPrice;
    std::optional<QString> isDefault;

    CASHIER_RECORD(MethodLists)
};

struct MethodGroupList {
    std::optional<QString> methodGroupId;
    std::optional<QString> methodGroupName;
    std::optional<QString> isRequired;
    std::optional<QString> isMultipleSelection;
    std::optional<QList<MethodLists>> methodLists;

    CASHIER_RECORD(MethodGroupList)
};

// One add-on of an add-on group; its price is a text here.
struct AttachVos {
    std::optional<QString> attachName;
    std::optional<QString> attachPrice;
    std::optional<QString> attachSkuId;
    std::optional<QString> attachSpuId;
    std::optional<QString> isDefault;

    CASHIER_RECORD(AttachVos)
};

struct AttachSpuList {
    std::optional<QString> attachGroupId;
    std::optional<QString> attachGroupName;
    std::optional<QString> isRequired;
    std::optional<QString> isRepeatSelection;
    std::optional<QList<AttachVos>> attachVos;

    CASHIER_RECORD(AttachSpuList)
};

// A kitchen stall on which the goods' kitchen tickets print.
struct PrintArea {
    std::optional<QString> stallId;
    std::optional<QString> stallName;

    CASHIER_RECORD(PrintArea)
};

struct SpuImage {
    std::optional<QString> showImageUrl;
    std::optional<QString> simpleImageUrl; // the picture the editor shows and keeps

    CASHIER_RECORD(SpuImage)
};

struct SpuTags {
    std::optional<QString> tagId;
    std::optional<QString> tagName;

    CASHIER_RECORD(SpuTags)
};

} // namespace query_goods_detail

struct QueryGoodsDetailEntityDetail {
    std::optional<QList<query_goods_detail::AttachSpuList>> attachSpuList;
    std::optional<QStringList> attachSpuStr;
    std::optional<QString> changeDiscount;
    std::optional<QString> description;
    std::optional<QString> goodsUnitId;
    std::optional<QString> goodsUnitName;
    std::optional<QString> groupId;
    std::optional<QString> groupName;
    std::optional<QString> isPrint;
    std::optional<QString> isShowInPhone;
    std::optional<QList<query_goods_detail::MethodGroupList>> methodGroupList;
    std::optional<QStringList> methodGroupStr;
    std::optional<QList<query_goods_detail::PrintArea>> printArea;
    std::optional<qint64> saleMinNum;
    std::optional<qint64> saleMaxNum;
    std::optional<QString> spuBoxNum;
    std::optional<QString> boxId;
    std::optional<QString> boxName;
    std::optional<double> saleMinWeight;
    // One entry: a goods of a single variant; several: one row each.
    std::optional<QList<query_goods_detail::SalePropertyList>> salePropertyList;
    std::optional<QString> spuId;
    std::optional<QList<query_goods_detail::SpuImage>> spuImage;
    std::optional<QString> spuName;
    std::optional<QString> spuPinyinCode;
    std::optional<QList<query_goods_detail::SpuTags>> spuTags;
    // "0" sold by count; the editor takes any other value as weighed goods.
    std::optional<QString> spuType;
    std::optional<QString> status;
    std::optional<QString> isVariablePrice;
    std::optional<QString> isFixedPrice;

    CASHIER_RECORD(QueryGoodsDetailEntityDetail)
};

// The reply of "shop/goodsManage/v1/queryGoodsDetail".
struct QueryGoodsDetailEntity {
    CASHIER_DETAIL_MEMBERS(QueryGoodsDetailEntityDetail, qint64)

    CASHIER_RECORD(QueryGoodsDetailEntity)
};
