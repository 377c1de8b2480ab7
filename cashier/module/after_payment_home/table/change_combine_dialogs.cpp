// The dialogs of changing and combining tables. They draw the state of ChangeCombineTableLogic and
// call it back; the entries here only open and close them.
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/table_open_utils.h"

#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
// Shared look of the three dialogs. The barrier does not dismiss them, so a stray tap beside a
// dialog cannot drop a half-made selection.
DialogRouteOptions changeCombineDialogOptions(const char *name)
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.barrierColor = Theme::argbText(Theme::black66());
    options.card = false;
    options.name = QString::fromLatin1(name);
    return options;
}

// Handle of the change's target dialog, kept outside the coroutine that opened it so that
// closeChangeToSelectTable can reach the dialog. It is a default handle until the first opening.
DialogHandle &changeTargetDialog()
{
    static DialogHandle handle;
    return handle;
}
} // namespace

QCoro::Task<> AfterPaymentDialogUtils::showSelectNeedChangeTable(ChangeCombineTableType type,
                                                                std::shared_ptr<TableInfo> tableInfo)
{
    // The record travels as the shared pointer itself. getTableCodeList compares addresses to find
    // the preselected table, so a copy with the same tableId would not be marked.
    const QVariantMap properties{{QStringLiteral("combine"), type == ChangeCombineTableType::combine},
                                 {QStringLiteral("preSelected"), QVariant::fromValue(TablePtr(std::move(tableInfo)))}};
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("SelectNeedChangeTable")),
                                                       properties, changeCombineDialogOptions("SelectNeedChangeTable"));
    co_await handle.result();
}

QCoro::Task<> AfterPaymentDialogUtils::showChangeToSelectTable(ChangeTableFromType from)
{
    const QVariantMap properties{{QStringLiteral("fromCheckout"), from == ChangeTableFromType::tableDetail}};
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("SelectToChangeTable")),
                                                       properties, changeCombineDialogOptions("SelectToChangeTable"));
    // Stored before the wait, because the close has to find the handle while this coroutine is
    // still suspended on the dialog's result.
    changeTargetDialog() = handle;
    co_await handle.result();
}

void AfterPaymentDialogUtils::closeChangeToSelectTable()
{
    // The stored handle is replaced after closing so that it no longer refers to the finished
    // dialog; the opener awaits its own local handle and is not affected by the replacement.
    changeTargetDialog().close();
    changeTargetDialog() = DialogHandle();
}

QCoro::Task<> AfterPaymentDialogUtils::showCombineToSelectTable()
{
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("SelectToCombineTable")), {},
                                                       changeCombineDialogOptions("SelectToCombineTable"));
    co_await handle.result();
}
