/*
 * Resolves the cart that the goods browser talks to: a global pointer when one is set, else a
 * function-local static that hands taps to the operation panel and reads lines from the selling
 * core.
 */
#include "module/quick_meal/goods/quick_meal_goods_cart_port.h"

#include "module/config/cart_ports.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"

namespace {

QuickMealGoodsCartPort *g_cart = nullptr;

QuickMealGoodsCartPort &programCart()
{
    static QuickMealProgramGoodsCart cart;
    return cart;
}

} // namespace

QuickMealGoodsCartPort &QuickMealGoodsCartPort::current() { return g_cart ? *g_cart : programCart(); }

// Ownership stays with the caller, who must keep the cart alive until it is replaced.
void QuickMealGoodsCartPort::setCurrent(QuickMealGoodsCartPort *cart) { g_cart = cart; }

QCoro::Task<> QuickMealProgramGoodsCart::addGoodsToShoppingTrolley(std::optional<qint64> stock, SpuList goods)
{
    return QuickMealOperationPanelUtils::addGoodsFromCard(std::move(goods), stock);
}

QList<GoodsInfo> QuickMealProgramGoodsCart::cartLines() const
{
    const FastFoodCartPort *cart = SellingCartPorts::fastFood();
    return cart ? cart->cartLines() : QList<GoodsInfo>();
}
