#pragma once

#include "pub/entity/codes/takeout_type.h"

#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "utils/app_toast.h"

#include <QString>
#include <QStringList>

#include <optional>

// Tests on goods records that decide whether goods can be sold and whether an options dialog is
// needed. "Empty" means absent, or an empty text or list.
class GoodsUtil {
public:
    using Text = std::optional<QString>;

    static bool isNormalGood(const Text &spuType);
    static bool isWeightGood(const Text &spuType);
    static bool isPackageGood(const Text &spuType);
    static bool isGoodTakeOff(const Text &status);
    static bool isSupplyOnTime(const Text &isSupplyOnTime);
    static bool isSellOut(const std::optional<entity::Number> &latestStockNum);
    static bool isGroupSpuList(const Text &groupType);
    static bool isMarketing(const std::optional<QStringList> &marketingTags);
    static bool needGetNewGoodsListSpu(const std::optional<QList<GoodsSpuTotal>> &goodsList);

    template <class T>
    static bool hasSpuMethod(const std::optional<QList<T>> &groups)
    {
        return groups && !groups->isEmpty();
    }
    static bool hasMustSpuMethod(const std::optional<QList<SpuMethod>> &groups);
    static bool hasMustSpuAttach(const std::optional<QList<SpuAttachList>> &groups);
    static bool isSimpleSpuProperty(const std::optional<QList<SpuPropertyList>> &properties);
    static bool hasSpuProperty(const std::optional<QList<SpuPropertyList>> &properties);

    // The practice groups of a set-meal item's own goods (cached) when one of them is required:
    // the cart then asks a practice of the item, and a set meal that lists none for the item
    // offers these. None otherwise.
    static std::optional<QList<SpuMethod>> requiredOwnMethodGroups(const Text &spuId);
    // Whether a set-meal item has practices to choose: the set meal's for it, else the required
    // ones of its own goods.
    static bool packageFixSkuHasMethod(const GoodsSpuEntityDetail &detail, const Text &skuId);
    static bool packageFixSkuHasAttach(const GoodsSpuEntityDetail &detail, const Text &skuId);
    static bool packageOptionalSkuHasMethod(const GoodsSpuEntityDetail &detail, const Text &packageSetId,
                                            const Text &skuId);
    static bool packageOptionalSkuHasAttach(const GoodsSpuEntityDetail &detail, const Text &packageSetId,
                                            const Text &skuId);

    // A cart line (spuType, fixedSkuList and optionalSkuList, lists of set-meal items): true when it
    // is not a set meal, or is one with no fixed item.
    template <class Line>
    static bool isPackageFixGoodEmpty(const Line &line)
    {
        return !isPackageGood(line.spuType) || sizeOf(line.fixedSkuList) == 0;
    }

    // Item `n` of a set-meal line, fixed items first, then optional ones. Out of range: the toast
    // "tips_sub_goods_exception" and none.
    template <class Line>
    static auto getSubGoodsInfo(const Line &line, qsizetype n)
        -> std::optional<typename std::remove_cvref_t<decltype(*line.fixedSkuList)>::value_type>
    {
        const qsizetype fixed = sizeOf(line.fixedSkuList);
        const qsizetype optional = sizeOf(line.optionalSkuList);
        if (n < 0 || n >= fixed + optional) {
            showSubGoodsException();
            return std::nullopt;
        }
        if (isPackageFixGoodEmpty(line)) {
            if (n >= optional) {
                showSubGoodsException();
                return std::nullopt;
            }
            return line.optionalSkuList->at(n);
        }
        if (n < fixed)
            return line.fixedSkuList->at(n);
        return line.optionalSkuList->at(n - fixed);
    }

private:
    template <class L>
    static qsizetype sizeOf(const std::optional<L> &list)
    {
        return list ? list->size() : 0;
    }
    template <class L>
    static qsizetype sizeOf(const L &list)
    {
        return list.size();
    }
    static void showSubGoodsException();
};

// Takeaway store operations and the code each sends.
enum class TakeAwayType { bindShop, autoConnectMenu, connectMenu, unBindShop };
QString toString(TakeAwayType type);

class TakeAwayConfig {
public:
    static QString getTakeAwayType(TakeAwayType type);
    // "1" when this cashier takes the delivery orders, "0" when not.
    static QString getTakeoutType(TakeoutType type);
    // "1" (network printing) when this cashier prints the delivery orders, "0" when not.
    static QString getBindPrintType(bool netPrint);
};
