/*
 * Defines the three dialog kinds and registers them in add(). The two stock kinds carry a factory
 * that builds a controller and runs its onInit() before handing it over. The release kind has no
 * factory, because its inputs already name the controller of the open stock dialog.
 */
#include "module/sell_celar/sell_celar_dialogs.h"

#include "module/sell_celar/stock_edit/stock_edit_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace SellCelarDialogs {
namespace {
// Must stand above the kinds: objects of one source file are initialised from top to bottom, and
// each kind is constructed with these options.
const DialogOptions contextNoWait{.mechanism = DialogMechanism::contextDialog, .waits = false};
} // namespace

const DialogKind<StockDetailInputs, void> stockDetail{
    QStringLiteral("showSellClearDetailDialog"), QStringLiteral("SellClearDetailDialog"), contextNoWait,
    [](const StockDetailInputs &) -> QObject * {
        auto *logic = new SellClearDetailLogic();
        logic->onInit();
        return logic;
    }};

const DialogKind<StockEditInputs, void> stockEdit{
    QStringLiteral("showStockEditNewDialog"), QStringLiteral("StockEditNewDialog"), contextNoWait,
    [](const StockEditInputs &inputs) -> QObject * {
        auto *logic = new StockEditLogic(inputs.editor, inputs.specs);
        logic->onInit();
        return logic;
    }};

const DialogKind<ReleaseInputs, void> release{QStringLiteral("showReleaseSellClearDialog"),
                                              QStringLiteral("ReleaseSellClearDialog"), contextNoWait};

void add()
{
    DialogRegistry::add(stockDetail);
    DialogRegistry::add(release);
    DialogRegistry::add(stockEdit);
}

} // namespace SellCelarDialogs

#include "moc_sell_celar_dialogs.cpp"
