#pragma once

// The carts a goods line can be put into, as the line builder (InitGoodsDetail) sees them. Each
// cart's controller installs itself while it exists and removes itself when it goes; no cart
// installed means that cart's screen is not open, and goods meant for it are dropped.

#include "pub/entity/cart/goods_info.h"

#include <QList>

// The dine-in cart of the table being served (AfterShoppingTrolleyLogic).
class DineInCartPort {
public:
    virtual ~DineInCartPort() = default;
    // The cart's lines, newest first.
    virtual QList<GoodsInfo> cartLines() const = 0;
    // Adds a line at the top, selects it and recalculates.
    virtual void addGoodsToCart(GoodsInfo line) = 0;
    // Raises the count of the newest line by `delta` (the same plain goods picked again).
    virtual void raiseNewestLine(int delta) = 0;
};

class CartPorts {
public:
    static DineInCartPort *dineIn();
    // The cart installs itself; installing nullptr (or another cart's removal of itself) clears it.
    static void setDineIn(DineInCartPort *cart);
    static void clearDineIn(DineInCartPort *cart);
};
