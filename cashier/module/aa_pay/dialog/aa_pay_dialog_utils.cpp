#include "module/aa_pay/dialog/aa_pay_dialog_utils.h"

#include "pub/widget/dialog/dialog_utils.h"

QCoro::Task<std::optional<QString>> AAPayDialogUtils::showSplitNumDialog()
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("SplitNumDialog");
    const DialogHandle dialog = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("SplitNumDialog")), {}, options);
    const std::optional<QVariant> result = co_await dialog.result();
    if (!result || result->toString().isEmpty())
        co_return std::nullopt;
    co_return result->toString();
}
