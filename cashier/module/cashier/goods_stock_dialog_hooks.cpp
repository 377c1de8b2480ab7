/*
 * Forwards a request for the stock dialog to the installed function, or logs the missing entry
 * under the same name that entries() reports, so the two strings must stay equal.
 */
#include "module/cashier/goods_stock_dialog_hooks.h"

#include "pub/log/unset_seam_log.h"

GoodsStockDialogHooks &GoodsStockDialogHooks::instance()
{
    static GoodsStockDialogHooks hooks;
    return hooks;
}

SeamEntries GoodsStockDialogHooks::entries() const
{
    return {{QStringLiteral("GoodsStockDialogHooks.openStockDialog"), bool(openStockDialog)}};
}

namespace goods_stock_dialog_out {

void openStockDialog(const GoodsStockDialogGoods &goods)
{
    if (const auto &open = GoodsStockDialogHooks::instance().openStockDialog)
        open(goods);
    else
        UnsetSeamLog::once(QStringLiteral("GoodsStockDialogHooks.openStockDialog"));
}

} // namespace goods_stock_dialog_out
