#pragma once

// A goods line of a cart with its set-meal items and its chosen add-ons and methods: the fields that
// the goods cache, the default options, the mandatory goods and the checks before payment build
// and read.

#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/multi_language_list.h"

#include <QList>
#include <QString>
#include <optional>

// One chosen add-on.
struct AttachInfo {
    std::optional<QString> skuId;
    std::optional<QString> spuId;
    std::optional<QString> name;
    std::optional<qint64> num;
    std::optional<qint64> price; // fen
};

// One chosen cooking method.
struct MethodInfo {
    std::optional<QString> methodId;
    std::optional<QString> name;
    std::optional<qint64> price; // fen
};

// The missing-choice questions shared by a line and a set-meal item. `detail` is the cached detail
// of the goods by the line's own SPU id (null when it is not cached: nothing is then missing).
namespace cart_tags {
// A required method group of the detail none of whose methods is among `methods`.
bool lacksRequiredMethod(const GoodsSpuEntityDetail *detail, const std::optional<QList<MethodInfo>> &methods);
// A required add-on group of the detail none of whose add-ons is among `attaches`.
bool lacksRequiredAttach(const GoodsSpuEntityDetail *detail, const std::optional<QList<AttachInfo>> &attaches);
} // namespace cart_tags

// One item of a set meal in a cart line.
struct SubGoodsInfo {
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<QString> spuId;
    std::optional<qint64> num;
    std::optional<qint64> addPrice; // fen
    std::optional<QString> packageSetId; // the optional group the item was chosen from; none for a fixed item
    std::optional<QString> languageSkuName;
    std::optional<QList<MultiLanguageList>> multiSkuLanguageList;
    std::optional<QList<MethodInfo>> methodList;
    std::optional<QList<AttachInfo>> attachList;

    bool isShowMethodTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredMethod(detail, methodList);
    }
    bool isShowAttachTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredAttach(detail, attachList);
    }
};

// One goods line of a cart.
struct GoodsInfo {
    std::optional<QString> skuId;
    std::optional<QString> itemId;
    std::optional<QString> skuName;
    std::optional<QString> spuId;
    std::optional<QString> groupId;
    std::optional<qint64> num;
    std::optional<QString> spuType; // "3" set meal
    std::optional<qint64> price;    // fen
    std::optional<qint64> vipPrice; // fen
    std::optional<QList<SubGoodsInfo>> fixedSkuList;
    std::optional<QList<SubGoodsInfo>> optionalSkuList;
    std::optional<QString> boxId;
    std::optional<QString> boxName;
    std::optional<qint64> boxPrice; // fen
    std::optional<qint64> boxSpuNum;
    std::optional<QString> unitName;
    std::optional<QList<AttachInfo>> attachList;
    std::optional<QList<MethodInfo>> methodList;
    std::optional<qint64> saleMinNum;
    std::optional<qint64> saleMaxNum;
    std::optional<QString> isVariablePrice;
    std::optional<QString> languageSkuName;
    std::optional<QList<MultiLanguageList>> multiSkuLanguageList;
    std::optional<QString> languageSpuName;
    std::optional<QList<MultiLanguageList>> multiSpuLanguageList;
    std::optional<QString> taxRate;
    // The group-buy voucher record that redeemed the line, and whether that voucher is a set-meal one.
    std::optional<QString> verificationRecordId;
    std::optional<bool> isPackageCoupon;

    bool isShowMethodTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredMethod(detail, methodList);
    }
    bool isShowAttachTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredAttach(detail, attachList);
    }
};

// The cart of a dine-in table kept while the table's ordering page is closed.
struct ShoppingCacheInfo {
    QList<GoodsInfo> goodsList;
};
