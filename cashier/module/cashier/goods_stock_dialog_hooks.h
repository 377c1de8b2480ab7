#pragma once

#include "utils/seam_entry.h"

#include <QString>

#include <functional>

// A goods item whose stock the goods browsers' long press sets: its stock as the tile shows it
// (empty when it shows none), its default SKU, name, goods, kind and unit.
struct GoodsStockDialogGoods {
    QString stockNum;
    QString skuId;
    QString goodsName;
    QString spuId;
    QString spuType;
    QString unitName;
};

// The stock dialog the goods browsers open belongs to the sold-out feature, which lies above them
// and installs the entry at start; an entry nobody installed logs the unset seam once and opens
// nothing.
struct GoodsStockDialogHooks {
    std::function<void(const GoodsStockDialogGoods &)> openStockDialog;

    static GoodsStockDialogHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

namespace goods_stock_dialog_out {
void openStockDialog(const GoodsStockDialogGoods &goods);
} // namespace goods_stock_dialog_out
