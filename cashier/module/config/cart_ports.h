#pragma once

#include "utils/seam_entry.h"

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

// ---- The pay-first counter's cart, the fast-food screen's cart and the options dialogs ----------
// Their carts install themselves as the dine-in cart does; none installed means that screen is not
// open (the line builder then logs the missing cart once and drops the line).

#include "pub/event/event_bus_util.h"

#include <QString>
#include <optional>

// The pay-first counter's cart (AdvanceShoppingTrolleyLogic).
class PayFirstCartPort {
public:
    virtual ~PayFirstCartPort() = default;
    // The cart's lines, newest first.
    virtual QList<GoodsInfo> cartLines() const = 0;
    // The SKU id of the line added last (the empty text when none).
    virtual QString lastAddedSkuId() const = 0;
    // Adds a line at the top, selects it, remembers its SKU and recalculates.
    virtual void addGoodsList(GoodsInfo line) = 0;
    // Raises the first line of the same SKU that has no cashier discount, else adds the line.
    virtual void simpleSpu(GoodsInfo line) = 0;
    // Opens the options dialog for `line` as a new line, or for the selected line when none.
    virtual void openSpecificationMethod(std::optional<GoodsInfo> line) = 0;
};

// The fast-food screen's cart and the screen state around it (QuickMealShopTrolleyGoodsListNotifier
// and its neighbours).
class FastFoodCartPort {
public:
    virtual ~FastFoodCartPort() = default;
    virtual QList<GoodsInfo> cartLines() const = 0;
    // The whole-pack switch of the screen.
    virtual bool isWholePack() const = 0;
    // Gives the line a new item id, packs it when `wholePack` and inserts it at the top.
    virtual void addGoodsToTrolley(GoodsInfo line, bool wholePack) = 0;
    virtual QString lastGoodsInfoSkuId() const = 0;
    virtual void setLastGoodsInfoSkuId(QString skuId) = 0;
    // Recalculates the cart (not awaited).
    virtual void goodsCalculate() = 0;
    virtual void selectGoodsInfoIndex(int index) = 0;
    // Makes `line` the selected line.
    virtual void setSelectedGoodsInfo(GoodsInfo line) = 0;
    // No set-meal item selected.
    virtual void clearPackageSubGoodsSelectIndex() = 0;
    // Raises (or lowers) the quantity of the line at `index`.
    virtual void updateGoodsNum(qint64 amount, bool increase, int index) = 0;
    // Opens the options dialog for `line` (the selected line when none); `isAdd`: the dialog adds it.
    virtual void openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd) = 0;
    // The goods browser's per-group counters.
    virtual void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event) = 0;
};

// The dine-in options dialog (AfterShoppingTrolleyLogic::openSpecificationMethod).
class DineInOptionsPort {
public:
    virtual ~DineInOptionsPort() = default;
    // Opens it for `line` as a new line, or for the selected (newest) line when none.
    virtual void openSpecificationMethod(std::optional<GoodsInfo> line) = 0;
};

class SellingCartPorts {
public:
    static PayFirstCartPort *payFirst();
    static void setPayFirst(PayFirstCartPort *cart);
    static void clearPayFirst(PayFirstCartPort *cart);

    static FastFoodCartPort *fastFood();
    static void setFastFood(FastFoodCartPort *cart);
    static void clearFastFood(FastFoodCartPort *cart);

    static DineInOptionsPort *dineInOptions();
    static void setDineInOptions(DineInOptionsPort *dialog);
    static void clearDineInOptions(DineInOptionsPort *dialog);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
