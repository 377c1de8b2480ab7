#pragma once

#include "utils/seam_entry.h"

// What the fast-food goods browser needs of the fast-food cart: putting a tapped goods into it
// (the cart's add operation with its permission, purchase-limit and stock checks) and its lines,
// from which the in-cart counts are recounted. Installed at start; a hook left unset writes the
// unset-seam line once and does nothing.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/list_goods_spu.h"

#include <QList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QuickMealGoodsCartPort {
public:
    // `stock`: the cached stock of the goods as a whole number; none when the cache has none.
    using AddGoods = std::function<QCoro::Task<>(std::optional<qint64> stock, SpuList goods)>;
    using CartLines = std::function<QList<GoodsInfo>()>;

    struct Hooks {
        AddGoods addGoodsToShoppingTrolley;
        CartLines cartLines;
    };
    static Hooks &hooks();
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    static QCoro::Task<> addGoodsToShoppingTrolley(std::optional<qint64> stock, SpuList goods);
    static QList<GoodsInfo> cartLines();
};
