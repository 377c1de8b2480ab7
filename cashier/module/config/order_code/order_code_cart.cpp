/*
 * Holds one raw cart pointer per selling road in function-local statics, which the install
 * functions write and of() reads, so a lookup made before installation logs and returns null.
 */
#include "module/config/order_code/order_code_cart.h"

#include "pub/log/unset_seam_log.h"

namespace {

OrderCodeCart *&payFirstCart()
{
    static OrderCodeCart *cart = nullptr;
    return cart;
}

OrderCodeCart *&fastFoodCart()
{
    static OrderCodeCart *cart = nullptr;
    return cart;
}

} // namespace

void OrderCodeCart::watch(QObject *, std::function<void()>) {}

OrderCodeCart *OrderCodeCart::of(bool isFromQuickMeal)
{
    OrderCodeCart *cart = isFromQuickMeal ? fastFoodCart() : payFirstCart();
    if (!cart)
        UnsetSeamLog::once(isFromQuickMeal ? QStringLiteral("OrderCodeCart.fastFood") : QStringLiteral("OrderCodeCart.payFirst"));
    return cart;
}

// Keeps the pointer without owning it; a later call replaces the earlier cart, and null empties
// the slot.
void OrderCodeCart::installPayFirst(OrderCodeCart *cart) { payFirstCart() = cart; }

void OrderCodeCart::installFastFood(OrderCodeCart *cart) { fastFoodCart() = cart; }

SeamEntries OrderCodeCart::seamEntries()
{
    return {{QStringLiteral("OrderCodeCart.payFirst"), payFirstCart() != nullptr},
            {QStringLiteral("OrderCodeCart.fastFood"), fastFoodCart() != nullptr}};
}
