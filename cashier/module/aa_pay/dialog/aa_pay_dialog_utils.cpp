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
} // namespace

QCoro::Task<std::optional<QString>> AAPayDialogUtils::showSplitNumDialog()
{
    const DialogHandle dialog = openSplitNum();
    const std::optional<QVariant> result = co_await dialog.result();
    if (!result || result->toString().isEmpty())
        co_return std::nullopt;
    co_return result->toString();
}
