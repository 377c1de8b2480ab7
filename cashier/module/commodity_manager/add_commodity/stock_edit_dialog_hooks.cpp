/*
 * Forwards a request for a variant's stock dialog to the function installed in one shared hooks
 * object.
 */
#include "module/commodity_manager/add_commodity/stock_edit_dialog_hooks.h"

#include "pub/log/unset_seam_log.h"

StockEditDialogHooks &StockEditDialogHooks::instance()
{
    static StockEditDialogHooks hooks;
    return hooks;
}

SeamEntries StockEditDialogHooks::entries() const
{
    // Read at the moment of the call, so an entry installed later still shows as unset here.
    return {{QStringLiteral("StockEditDialogHooks.openStockEdit"), bool(openStockEdit)}};
}

namespace stock_edit_dialog_out {

void openStockEdit(const StockEditSpecification &specification)
{
    if (const auto &open = StockEditDialogHooks::instance().openStockEdit)
        open(specification);
    else
        UnsetSeamLog::once(QStringLiteral("StockEditDialogHooks.openStockEdit"));
}

} // namespace stock_edit_dialog_out
