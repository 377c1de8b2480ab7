#pragma once

#include "utils/seam_entry.h"

#include <QString>

#include <functional>

class AddCommodityLogic;
class AddSpecificationsLogic;

// The goods variant whose stock the goods editor sets: whether its name is shown (the goods has
// more than one), the variant as its JSON text, whether it came from the single goods form
// ("simple") or the variants list ("list"), the goods' kind (empty when not chosen yet), the goods
// editor the stock goes to and, from the variants list, the variants editor that stores it.
struct StockEditSpecification {
    bool showPropertyName = false;
    QString property;
    QString specificationsType;
    QString spuType;
    AddCommodityLogic *editor = nullptr;
    AddSpecificationsLogic *specs = nullptr;
};

// The stock dialog of a goods variant belongs to the sold-out feature, which lies above the goods
// editor and installs the entry at start; an entry nobody installed logs the unset seam once and
// opens nothing.
struct StockEditDialogHooks {
    std::function<void(const StockEditSpecification &)> openStockEdit;

    static StockEditDialogHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

namespace stock_edit_dialog_out {
void openStockEdit(const StockEditSpecification &specification);
} // namespace stock_edit_dialog_out
