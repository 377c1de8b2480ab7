#pragma once

// One goods line of a cart or an order, in the JSON form that every selling screen and the server
// share: what was picked, the choices made on it, the cashier's manual discount and what the server
// worked out for it. Its amount and missing-choice questions are answered here as well.

#include "pub/entity/base/record_io.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/multi_language_list.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One goods entry inside a discount.
struct DiscountGoodsInfo {
    std::optional<qint64> allDiscountPriceSum;      // fen
    std::optional<qint64> allDiscountPriceTotalSum; // fen
    std::optional<qint64> allOriginalPriceSum;      // fen
    std::optional<qint64> allRealPriceSum;          // fen
    std::optional<qint64> allVipPriceSum;           // fen
    std::optional<QString> discountTypeDesc;
    std::optional<QString> groupId;
    std::optional<QString> name;
    std::optional<QString> spuId;
    std::optional<QString> uuid;

    CASHIER_RECORD(DiscountGoodsInfo)
};

// One discount the server applied to a line, an add-on, a method or the whole cart (also the
// discount entry of the dine-in bill preview).
struct DiscountInfo {
    std::optional<qint64> discountPrice;      // fen
    std::optional<qint64> discountPriceTotal; // fen
    std::optional<QString> discountRemark;
    std::optional<QString> discountType;      // the server's discount type code
    std::optional<QString> discountTypeDesc;  // shown to the user
    std::optional<QString> uniqueId;          // the discount is revoked by this id
    std::optional<QList<DiscountGoodsInfo>> goodsList;
    std::optional<qint64> originalPrice; // fen
    std::optional<qint64> prePrice;      // fen
    std::optional<qint64> realPrice;     // fen
    std::optional<qint64> sort;          // display order

    CASHIER_RECORD(DiscountInfo)
};

// One chosen add-on. Fields after `name` other than `num`, `price` and `vipPrice` are the server's.
struct AttachInfo {
    std::optional<QString> skuId;
    std::optional<qint64> discountPriceTotal; // fen
    std::optional<QString> spuId;
    std::optional<QString> name;
    std::optional<qint64> prePrice;      // fen
    std::optional<qint64> realPrice;     // fen
    std::optional<qint64> discountPrice; // fen
    std::optional<qint64> num;           // absent counts as 1 in prices
    std::optional<qint64> price;         // fen, unit price; absent counts as 0
    std::optional<qint64> originalPrice; // fen
    std::optional<qint64> vipPrice;      // fen
    std::optional<QList<DiscountInfo>> discountList;

    AttachInfo() = default;
    // One add-on of count 1.
    AttachInfo(std::optional<QString> name, std::optional<qint64> price, std::optional<QString> skuId,
               std::optional<QString> spuId);

    CASHIER_RECORD(AttachInfo)
};

// One chosen method (cooking practice). A method has no count: its price is charged once per unit
// of the line or item that carries it.
struct MethodInfo {
    std::optional<QString> methodId;
    std::optional<QString> name;
    std::optional<qint64> price;              // fen; absent counts as 0
    std::optional<qint64> vipPrice;           // fen
    std::optional<qint64> prePrice;           // fen
    std::optional<qint64> originalPrice;      // fen
    std::optional<qint64> realPrice;          // fen
    std::optional<qint64> discountPriceTotal; // fen
    std::optional<qint64> discountPrice;      // fen
    std::optional<QList<DiscountInfo>> discountList;

    MethodInfo() = default;
    MethodInfo(std::optional<QString> methodId, std::optional<QString> name, std::optional<qint64> price);

    CASHIER_RECORD(MethodInfo)
};

// The cashier's manual treatment of one line: "0" cleared, "6" by rate (`goodsRate`, the charged
// percentage), "7" by amount (`goodsReduceAmt`, fen), "11" given free.
struct CashierGoodsDiscount {
    std::optional<QString> discountType;
    std::optional<qint64> goodsRate;
    std::optional<qint64> goodsReduceAmt; // fen
    std::optional<QString> remark;

    CASHIER_RECORD(CashierGoodsDiscount)
};

// The server's sums for one line (fen, except the count).
struct StatisticGoods {
    std::optional<qint64> allOriginalPriceSum;
    std::optional<qint64> allDiscountPriceTotalSum;
    std::optional<qint64> allRealPriceSum;
    std::optional<qint64> allGoodsNum;
    std::optional<qint64> allShowPriceSum;

    CASHIER_RECORD(StatisticGoods)
};

// A record handed to the server with the line, unchanged. The client only ever sets the two voucher
// fields; `isMust` and the group lists are kept as they were read.
struct PassThroughFiled {
    std::optional<bool> isMust;
    std::optional<QString> verificationRecordId;
    std::optional<QString> isPackageCouponDeduction;
    std::optional<QStringList> attachGroupIdList;
    std::optional<QStringList> methodGroupIdList;

    CASHIER_RECORD(PassThroughFiled)
};

// The missing-choice walks shared by a line and a set-meal item. `detail` is the cached detail of
// the goods by the line's own SPU id (null when it is not cached: nothing is then missing).
namespace cart_tags {
// The first variant property offers one value at most (or there is none).
bool isSimpleSpuProperty(const std::optional<QList<SpuPropertyList>> &properties);
// Without a chosen SKU, the goods offer a real choice of variant.
bool lacksProperty(const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId);
// A required method group of the detail none of whose methods is among `methods`.
bool lacksRequiredMethod(const GoodsSpuEntityDetail *detail, const std::optional<QList<MethodInfo>> &methods);
// A required add-on group of the detail none of whose add-ons is among `attaches`.
bool lacksRequiredAttach(const GoodsSpuEntityDetail *detail, const std::optional<QList<AttachInfo>> &attaches);
} // namespace cart_tags

// One item of a set meal in a cart line.
struct SubGoodsInfo {
    std::optional<QString> skuId; // absent while the item's variant is not chosen
    std::optional<QString> spuId;
    std::optional<QString> skuName;
    std::optional<qint64> num;      // units in one set meal; absent counts as 1 in prices
    std::optional<qint64> addPrice; // fen, per unit; absent counts as 0
    std::optional<QString> remark;
    std::optional<QString> packageSetId; // the optional group the item was chosen in; none for a fixed item
    std::optional<QList<AttachInfo>> attachList;
    std::optional<QList<MethodInfo>> methodList;
    std::optional<QString> waitStatus;
    std::optional<bool> selected;
    std::optional<QString> languageSkuName;
    std::optional<QList<MultiLanguageList>> multiSkuLanguageList;

    SubGoodsInfo() = default;
    struct Args {
        std::optional<qint64> addPrice = {};
        std::optional<QString> languageSkuName = {};
        std::optional<QList<MultiLanguageList>> multiSkuLanguageList = {};
        std::optional<qint64> num = {};
        std::optional<QString> skuId = {};
        std::optional<QString> skuName = {};
        std::optional<QString> spuId = {};
        std::optional<QString> packageSetId = {}; // optional
    };
    explicit SubGoodsInfo(Args args);

    // Missing choices, asked of the goods cache by the item's own SPU id.
    bool isShowProPertyTag() const;
    bool isShowMethodTag() const;
    bool isShowAttachTag() const;
    // The same against a detail the caller already holds.
    bool isShowProPertyTag(const GoodsSpuEntityDetail *detail) const { return cart_tags::lacksProperty(detail, skuId); }
    bool isShowMethodTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredMethod(detail, methodList);
    }
    bool isShowAttachTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredAttach(detail, attachList);
    }

    CASHIER_RECORD(SubGoodsInfo)
};

// One goods line of a cart or an order. The wire form writes every scalar (absent ones as null),
// lists and the two server sub-records only when present, never `isNDiscount` or the top-level
// `verificationRecordId` (the id reaches the server inside `passThroughFiled` only), and reads
// `passThroughFiled` from an object or from a text holding one.
struct GoodsInfo {
    std::optional<QString> skuId; // absent while no variant is chosen
    std::optional<QString> uniqueId; // the line's id in the calculated cart
    std::optional<QString> itemId;   // the line's id within the cart or order
    std::optional<QString> skuName;
    std::optional<QString> spuId;
    std::optional<QString> groupId;
    std::optional<qint64> num;
    std::optional<QString> attachAndMethodStr;
    std::optional<QString> spuType; // "0" or empty ordinary, "2" weighed, "3" set meal
    std::optional<qint64> price;     // fen; for weighed goods the price of one weight unit
    std::optional<qint64> realPrice; // fen
    std::optional<qint64> vipPrice;  // fen
    std::optional<QList<SubGoodsInfo>> fixedSkuList;
    std::optional<QList<SubGoodsInfo>> optionalSkuList;
    std::optional<QString> isPackage; // "1" packed to take away
    std::optional<QString> boxId;
    std::optional<QString> boxName;
    std::optional<qint64> boxPrice; // fen
    std::optional<qint64> boxSpuNum;
    std::optional<double> goodsWeight; // in the unit that `price` is quoted for
    std::optional<double> saleMinWeight;
    std::optional<QString> unitName;
    std::optional<QList<AttachInfo>> attachList;
    std::optional<QList<MethodInfo>> methodList;
    std::optional<QList<DiscountInfo>> discountList;
    std::optional<CashierGoodsDiscount> cashierGoodsDiscount;
    std::optional<StatisticGoods> statisticGoods;
    std::optional<qint64> saleMinNum;
    std::optional<qint64> saleMaxNum;
    std::optional<entity::Number> latestStockNum;
    std::optional<qint64> rowsIndex;
    std::optional<QString> spuImage;
    std::optional<QString> remark;
    std::optional<QString> isNDiscount; // "1" locks the quantity controls; read only
    std::optional<QStringList> tagAndGroupIdList;
    std::optional<QString> isVariablePrice;
    std::optional<QString> waitStatus;
    std::optional<bool> selected;
    std::optional<QString> taxRate;
    std::optional<QString> verificationRecordId; // the group-buy voucher verification that added the line
    std::optional<QString> goodsId;
    std::optional<qint64> taxAmount; // fen
    std::optional<QString> languageSkuName;
    std::optional<QList<MultiLanguageList>> multiSkuLanguageList;
    std::optional<QString> languageSpuName;
    std::optional<QString> isPackageCouponDeduction; // "1" added by deducting a set-meal voucher
    std::optional<QList<MultiLanguageList>> multiSpuLanguageList;
    std::optional<QString> isFixedPrice;
    std::optional<PassThroughFiled> passThroughFiled;

    GoodsInfo() = default;
    // The values of a new line. The first group is passed by every caller (a value may still be
    // absent); the rest is optional. Every field not named here starts absent.
    struct Args {
        std::optional<qint64> num = {};
        std::optional<QString> groupId = {};
        std::optional<QString> skuId = {};
        std::optional<QString> skuName = {};
        std::optional<QString> spuId = {};
        std::optional<QString> spuType = {};
        std::optional<qint64> price = {};
        std::optional<QString> isFixedPrice = {};
        std::optional<QString> languageSkuName = {};
        std::optional<QList<MultiLanguageList>> multiSkuLanguageList = {};
        std::optional<QList<MultiLanguageList>> multiSpuLanguageList = {};
        // optional
        std::optional<QList<AttachInfo>> attachList = {};
        std::optional<double> goodsWeight = {};
        std::optional<QString> isPackageCouponDeduction = {};
        std::optional<QString> isVariablePrice = {};
        std::optional<QString> itemId = {};
        std::optional<QString> languageSpuName = {};
        std::optional<entity::Number> latestStockNum = {};
        std::optional<QList<MethodInfo>> methodList = {};
        std::optional<QString> remark = {};
        std::optional<qint64> saleMaxNum = {};
        std::optional<qint64> saleMinNum = {};
        std::optional<QString> spuImage = {};
        std::optional<QStringList> tagIdList = {}; // fills tagAndGroupIdList
        std::optional<QString> taxRate = {};
        std::optional<QString> unitName = {};
        std::optional<QString> verificationRecordId = {};
        std::optional<qint64> vipPrice = {};
    };
    explicit GoodsInfo(Args args);

    // Attaches `record` after copying the line's voucher fields into it.
    void setPassThroughFiled(PassThroughFiled record);

    // --- amounts (fen) ---
    // The amount shown for the line: the server's sums once the cart was calculated, else the
    // line's own prices.
    qint64 getShowPrice() const;
    // The server's original amount when it differs from the shown amount.
    std::optional<qint64> getOriginalPrice() const;
    // Sum of price x num (absent price 0, absent num 1).
    static qint64 getAttachPrice(const std::optional<QList<AttachInfo>> &attaches);
    // Sum of the prices (absent 0); methods have no count.
    static qint64 getMethodPrice(const std::optional<QList<MethodInfo>> &methods);

    // --- missing choices, asked of the goods cache by the line's SPU id ---
    bool isShowProPertyTag() const;
    bool isShowMethodTag() const;
    bool isShowAttachTag() const;
    // The same against a detail the caller already holds.
    bool isShowProPertyTag(const GoodsSpuEntityDetail *detail) const { return cart_tags::lacksProperty(detail, skuId); }
    bool isShowMethodTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredMethod(detail, methodList);
    }
    bool isShowAttachTag(const GoodsSpuEntityDetail *detail) const
    {
        return cart_tags::lacksRequiredAttach(detail, attachList);
    }

    CASHIER_RECORD(GoodsInfo)
};

// The cart of a dine-in table kept while the table's ordering page is closed.
struct ShoppingCacheInfo {
    QList<GoodsInfo> goodsList;
    QString remark;
    int selectPos = 0;
    std::optional<int> subSelectPos;
    bool isAllPackage = false;
    bool inBatchOperation = false;
    std::optional<QString> verificationCouponBusiOrderId;

    // Back to an empty cart.
    void clear() { *this = ShoppingCacheInfo(); }
};
