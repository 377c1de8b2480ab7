/*
 * Opens the split bill's two dialogs by view name and lets callers await their outcome. Each
 * coroutine takes its handle from a plain helper function, then suspends until the dialog's result
 * arrives.
 */
#include "module/aa_pay/dialog/aa_pay_dialog_utils.h"

#include "pub/widget/dialog/dialog_utils.h"

namespace {
// Opened outside the coroutine: g++ 12 cannot keep a string literal's static data in its frame.
DialogHandle openSplitNum()
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("SplitNumDialog");
    return DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("SplitNumDialog")), {}, options);
}
DialogHandle openPrintOrder()
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("AaPrintOrderDialog");
    return DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("AaPrintOrderDialog")), {}, options);
}
} // namespace

QCoro::Task<> AAPayDialogUtils::showAaPrintOrderDialog()
{
    const DialogHandle dialog = openPrintOrder();
    (void)co_await dialog.result();
}

QCoro::Task<std::optional<QString>> AAPayDialogUtils::showSplitNumDialog()
{
    const DialogHandle dialog = openSplitNum();
    const std::optional<QVariant> result = co_await dialog.result();
    // An empty text counts as closing without an answer, so a caller that gets a value can rely on
    // it not being empty.
    if (!result || result->toString().isEmpty())
        co_return std::nullopt;
    co_return result->toString();
}
