/*
 * Registers the sold-out page's controller type, dialogs and route, and fills the two hooks
 * through which goods browsers and the goods editor open a stock dialog. Each hook copies the
 * caller's goods or specification field by field into the dialog's own inputs and presents the
 * matching kind. The callers therefore depend on the hook headers alone and not on these dialogs.
 */
#include "module/sell_celar/sell_celar_wiring.h"

#include "module/cashier/goods_stock_dialog_hooks.h"
#include "module/commodity_manager/add_commodity/stock_edit_dialog_hooks.h"
#include "module/sell_celar/sell_celar_dialogs.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/routers.h"

void SellCelarWiring::install()
{
    SellClearLogic::registerType();
    SellCelarDialogs::add();
    // A goods browser's long press: the goods' stock with its SKUs to choose from.
    GoodsStockDialogHooks::instance().openStockDialog = [](const GoodsStockDialogGoods &goods) {
        SellCelarDialogs::StockDetailInputs inputs;
        inputs.stockNum = goods.stockNum;
        inputs.skuId = goods.skuId;
        inputs.goodsName = goods.goodsName;
        inputs.spuId = goods.spuId;
        inputs.spuType = goods.spuType;
        inputs.unitName = goods.unitName;
        // Makes the dialog load the goods' SKUs, and after a save refresh the browser instead of
        // the sold-out page.
        inputs.isProduct = true;
        DialogUtils::present(SellCelarDialogs::stockDetail, inputs);
    };
    // The goods editor's stock dialog of a goods variant.
    StockEditDialogHooks::instance().openStockEdit = [](const StockEditSpecification &specification) {
        SellCelarDialogs::StockEditInputs inputs;
        inputs.showPropertyName = specification.showPropertyName;
        inputs.property = specification.property;
        inputs.specificationsType = specification.specificationsType;
        inputs.spuType = specification.spuType;
        // Both editors are passed on as plain pointers; this hook takes no ownership of them.
        inputs.editor = specification.editor;
        inputs.specs = specification.specs;
        DialogUtils::present(SellCelarDialogs::stockEdit, inputs);
    };
    Routers::add(Routes::route("/sellClearView", "SellClearView",
                               Routes::binding("SellClearViewBinding", {Routes::c<SellClearLogic>()})));
}
