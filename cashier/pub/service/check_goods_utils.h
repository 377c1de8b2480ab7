#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/cart/goods_info.h"

#include <QList>

// What the checks before payment need of a cart: its lines, selecting a line or one of its set-meal
// items, and the option panel.
class CheckGoodsCart {
public:
    virtual ~CheckGoodsCart() = default;
    virtual QList<GoodsInfo> goodsList() const = 0;
    virtual void selectLine(qsizetype index) = 0;
    // Selects the line and its item at `subIndex` (fixed items first, then optional ones).
    virtual void selectSubItem(qsizetype index, qsizetype subIndex) = 0;
    virtual bool isOptionPanelOpen() const { return false; }
    // Opens the option panel for the selected line.
    virtual void openOptionPanel() = 0;
};

// Before a pay-first or fast-food order goes to payment: every line must have its required add-ons
// and methods chosen, and a set meal redeemed by a group-buy voucher must hold what the voucher's
// set meal prescribes. The first offending line is selected, a toast says what is missing and,
// for a voucher set meal, the option panel opens. Answers whether payment may go on.
class CheckGoodsUtils {
public:
    // The carts of the pay-first counter and of the fast-food screen register themselves while they
    // exist (nullptr unregisters). The caller keeps ownership.
    static void setAdvanceCart(CheckGoodsCart *cart);
    static void setQuickMealCart(CheckGoodsCart *cart);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // The pay-first cart: a failing voucher set meal while the option panel is open answers false
    // without a toast.
    bool checkAdvanceGoodsList();
    // The fast-food cart.
    bool checkGoodsList();

    enum class Variant { advance, quickMeal };
    static bool check(CheckGoodsCart &cart, Variant variant);

    static bool isPackageGood(const std::optional<QString> &spuType);
    static bool isCouponGood(const GoodsInfo &line);
};
