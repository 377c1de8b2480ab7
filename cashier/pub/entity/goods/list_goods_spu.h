#pragma once

// The goods catalogue as the selling screens browse it: goods groups, each with its goods.

#include "pub/entity/base/optional_text.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/goods/multi_language_list.h"

// The scalar fields of a goods tile, which its package entries carry too.
struct GoodsTile {
    entity::OptionalText groupId;
    entity::OptionalText merchId;
    entity::OptionalText saleEndTime;
    std::optional<qint64> saleMaxNum;
    std::optional<qint64> saleMinNum;
    entity::OptionalText saleStartTime;
    entity::OptionalText counterDiscount;
    entity::OptionalText shopId;
    std::optional<qint64> sortNum;
    std::optional<qint64> spuDefSalePrice;
    entity::OptionalText spuDefSkuId;
    std::optional<qint64> spuDefVipPrice;
    entity::OptionalText spuId;
    entity::OptionalText spuImage;
    entity::OptionalText spuName;
    entity::OptionalText spuPinyinCode;
    entity::OptionalText status;
    entity::OptionalText unitName;
    std::optional<entity::Number> latestStockNum;
    entity::OptionalText spuType;
    std::optional<entity::Number> saleMinWeight;
    entity::OptionalText isSupplyOnTime; // "" when the reply has none
};

// One package entry of a goods: the scalar keys of a goods tile.
struct PackageList : GoodsTile {
    CASHIER_RECORD(PackageList)
};

// One goods (SPU) as a tile of the goods browser shows it.
struct SpuList : GoodsTile {
    std::optional<QList<PackageList>> packageList;
    std::optional<QStringList> tagAndGroupIdList;
    std::optional<QStringList> marketingTags;
    entity::OptionalText sizeType;
    entity::OptionalText spuThumbnail;
    entity::OptionalText languageSpuName;
    std::optional<QList<MultiLanguageList>> multiSpuLanguageList;
    entity::OptionalText taxRate;

    // How many of this goods the current cart holds (the tile's badge); screen state, no JSON key.
    std::optional<qint64> badgeNum;

    // The values a goods built in the program (not read from a reply) may start with besides the
    // constructor's positional ones; each stays empty unless given.
    struct Extras {
        std::optional<qint64> badgeNum;
        std::optional<QString> isSupplyOnTime;
        std::optional<QString> languageSpuName;
        std::optional<entity::Number> latestStockNum;
        std::optional<QStringList> marketingTags;
        std::optional<QString> merchId;
        std::optional<QList<MultiLanguageList>> multiSpuLanguageList;
        std::optional<QList<PackageList>> packageList;
        std::optional<QString> saleEndTime;
        std::optional<entity::Number> saleMinWeight;
        std::optional<QString> saleStartTime;
        std::optional<QString> shopId;
        std::optional<QString> sizeType;
        std::optional<QString> spuDefSkuId;
        std::optional<QString> spuImage;
        std::optional<QString> spuPinyinCode;
        std::optional<QString> spuThumbnail;
        std::optional<QStringList> tagAndGroupIdList;
        std::optional<QString> taxRate;
    };

    SpuList() = default;
    // Applies no defaults: a list or "isSupplyOnTime" not given stays empty.
    SpuList(std::optional<QString> counterDiscount, std::optional<QString> groupId,
            std::optional<qint64> saleMaxNum, std::optional<qint64> saleMinNum, std::optional<qint64> sortNum,
            std::optional<qint64> spuDefSalePrice, std::optional<qint64> spuDefVipPrice,
            std::optional<QString> spuId, std::optional<QString> spuName, std::optional<QString> spuType,
            std::optional<QString> status, std::optional<QString> unitName, Extras extras = {});

    // Merges group and tag ids into `tagAndGroupIdList`: an empty list takes the given one; otherwise
    // each id not yet listed is appended once, in the given order.
    void setTagAndGroupIdList(const QStringList &ids);

    CASHIER_RECORD(SpuList)
};

// One goods group with its goods.
struct GoodsSpuTotal {
    std::optional<qint64> createTime;
    std::optional<QString> groupAliasName;
    std::optional<QString> groupId;
    std::optional<QString> groupName;
    std::optional<QString> groupType;
    std::optional<QString> icon;
    std::optional<QString> merchId;
    std::optional<QString> showType;
    std::optional<qint64> sortNum;
    std::optional<QString> image;
    std::optional<QList<SpuList>> spuList;
    std::optional<QString> status;
    std::optional<QString> languageGroupName;

    GoodsSpuTotal() = default;
    GoodsSpuTotal(std::optional<QString> groupId, std::optional<QString> groupName, QList<SpuList> spuList,
                  std::optional<QString> groupType = std::nullopt);

    CASHIER_RECORD(GoodsSpuTotal)
};

// The reply of "shop/goodsSearch/v1/listGoodsSpu".
struct ListGoodsSpu {
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QList<GoodsSpuTotal>> rows;
    std::optional<qint64> total;
    CASHIER_RECORD(ListGoodsSpu)
};
