/*
 * Keeps one plain pointer per cart or dialog, null until something installs itself, and hands it
 * to whoever asks. Nothing here owns or deletes what a slot points to, so an installed object must
 * clear its slot before it is destroyed, and callers must test for null.
 */
#include "module/config/cart_ports.h"

#include "pub/widget/navigation/page_controller_lookup.h"

namespace {
DineInCartPort *g_dineIn = nullptr;
DineInOrderingPort *g_dineInOrdering = nullptr;
PayFirstCartPort *g_payFirst = nullptr;
FastFoodCartPort *g_fastFood = nullptr;
DineInOptionsPort *g_dineInOptions = nullptr;

// A cart's removal of itself clears its slot only while the slot still holds that cart.
template <class P>
void clearIfSame(P *&slot, P *value)
{
    // The order matters when a page is replaced: if cart B installs itself before cart A is gone,
    // A's later removal finds B in the slot and leaves it there.
    if (slot == value)
        slot = nullptr;
}
} // namespace

DineInCartPort *CartPorts::dineIn() { return g_dineIn; }

void CartPorts::setDineIn(DineInCartPort *cart) { g_dineIn = cart; }

void CartPorts::clearDineIn(DineInCartPort *cart) { clearIfSame(g_dineIn, cart); }

DineInOrderingPort *CartPorts::dineInOrdering() { return g_dineInOrdering; }

// This slot is separate from the one setDineIn fills, although the type derives from
// DineInCartPort: installing a cart here does not make dineIn() return it.
void CartPorts::setDineInOrdering(DineInOrderingPort *cart) { g_dineInOrdering = cart; }

void CartPorts::clearDineInOrdering(DineInOrderingPort *cart) { clearIfSame(g_dineInOrdering, cart); }

DineInOrderingPort *CartPorts::openDineInOrdering()
{
    if (g_dineInOrdering)
        return g_dineInOrdering;
    // The cart made here installs itself while it is constructed.
    findOrRegisterPageController(QString::fromLatin1(DineInOrderingPort::controllerType));
    // The slot is read again because the look-up's own result is not used; it stays null if no
    // cart installed itself.
    return g_dineInOrdering;
}

PayFirstCartPort *SellingCartPorts::payFirst() { return g_payFirst; }
void SellingCartPorts::setPayFirst(PayFirstCartPort *cart) { g_payFirst = cart; }
void SellingCartPorts::clearPayFirst(PayFirstCartPort *cart) { clearIfSame(g_payFirst, cart); }

FastFoodCartPort *SellingCartPorts::fastFood() { return g_fastFood; }
void SellingCartPorts::setFastFood(FastFoodCartPort *cart) { g_fastFood = cart; }
void SellingCartPorts::clearFastFood(FastFoodCartPort *cart) { clearIfSame(g_fastFood, cart); }

DineInOptionsPort *SellingCartPorts::dineInOptions() { return g_dineInOptions; }
void SellingCartPorts::setDineInOptions(DineInOptionsPort *dialog) { g_dineInOptions = dialog; }
void SellingCartPorts::clearDineInOptions(DineInOptionsPort *dialog) { clearIfSame(g_dineInOptions, dialog); }

SeamEntries SellingCartPorts::seamEntries()
{
    // Reports presence at the moment of the call, so carts show as set only while they are
    // installed.
    return {{QStringLiteral("CartPorts.dineIn"), g_dineIn != nullptr},
            {QStringLiteral("CartPorts.dineInOrdering"), g_dineInOrdering != nullptr},
            {QStringLiteral("SellingCartPorts.payFirst"), g_payFirst != nullptr},
            {QStringLiteral("SellingCartPorts.fastFood"), g_fastFood != nullptr},
            {QStringLiteral("SellingCartPorts.dineInOptions"), g_dineInOptions != nullptr}};
}
