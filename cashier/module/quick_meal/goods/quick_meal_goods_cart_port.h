#pragma once

// What the fast-food goods browser needs of the fast-food cart: putting a tapped goods into it
// (the cart's add operation with its permission, purchase-limit and stock checks) and its lines,
// from which the in-cart counts are recounted. The browser reaches the cart through this one
// interface so that a browser test can see a tap land in a cart of its own; the feature's own cart
// (QuickMealProgramGoodsCart) answers unless another is set.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/goods/list_goods_spu.h"

#include <QList>
#include <QCoro/QCoroTask>

#include <optional>

class QuickMealGoodsCartPort {
public:
    virtual ~QuickMealGoodsCartPort() = default;

    // `stock`: the cached stock of the goods as a whole number; none when the cache has none.
    virtual QCoro::Task<> addGoodsToShoppingTrolley(std::optional<qint64> stock, SpuList goods) = 0;
    virtual QList<GoodsInfo> cartLines() const = 0;

    // The cart in use: the one set, else the feature's own.
    static QuickMealGoodsCartPort &current();
    // nullptr puts the feature's own cart back.
    static void setCurrent(QuickMealGoodsCartPort *cart);
};

// The feature's own cart: a tap is the card's add operation of the fast-food operation panel; the
// lines are those of the fast-food cart the selling core holds (none while there is none).
class QuickMealProgramGoodsCart final : public QuickMealGoodsCartPort {
public:
    QCoro::Task<> addGoodsToShoppingTrolley(std::optional<qint64> stock, SpuList goods) override;
    QList<GoodsInfo> cartLines() const override;
};
