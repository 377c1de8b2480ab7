#pragma once

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/goods_spu_entity.h"

#include <QList>
#include <optional>

// The defaults of a goods: which SKU a tap on its tile selects, which add-ons and methods start
// chosen and which items a set meal starts with.
class QuerySkuIdUtils {
public:
    // The default SKU, falling back to one in stock; none for a null or empty list.
    static std::optional<goods_spu::SkuList> queryDefaultsSkuId(const std::optional<QList<goods_spu::SkuList>> &skus);
    static QList<AttachInfo> queryDefaultsAttach(const std::optional<QList<SpuAttachList>> &groups);
    static QList<MethodInfo> queryDefaultsMethod(const std::optional<QList<SpuMethod>> &groups);
    // Every fixed item of a set meal; none when there are none.
    static std::optional<QList<SubGoodsInfo>> queryFixedSkuList(const std::optional<QList<FixedSkuList>> &items);
    // The default optional items that can be sold now; none when no group gives one.
    static std::optional<QList<SubGoodsInfo>> queryOptionalSkuList(const std::optional<QList<OptionalGroupList>> &groups);

    // A stock figure of exactly 0 (none counts as in stock).
    static bool isOutOfStock(const std::optional<entity::Number> &stock);
};
