#include "module/account_manager/account_manager_dialog_utils.h"

#include "module/account_manager/account_repayment_logic.h"
#include "module/account_manager/add_accounter_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

#include <memory>

namespace {
DialogRouteOptions accountDialogOptions(const char *name)
{
    DialogRouteOptions options;
    // A tap beside the form closes it like "cancel".
    options.barrierDismissible = true;
    options.name = QString::fromLatin1(name);
    return options;
}

// Opens `view` with `logic` as its controller (none for a view that needs none); the controller
// goes when the dialog closes.
DialogHandle openAccountDialog(const char *view, QObject *logic)
{
    QVariantMap properties;
    if (logic) {
        QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
        properties[QStringLiteral("logic")] = QVariant::fromValue(logic);
    }
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(view)), properties, accountDialogOptions(view));
    if (logic)
        DialogUtils::releaseWith(handle, logic);
    return handle;
}
} // namespace

QCoro::Task<> AccountManagerDialogUtils::showAddAccountDialog(std::function<void()> onSuccess,
                                                              std::optional<CreditUserList> creditUser)
{
    auto *logic = new AddAccounterLogic(std::move(creditUser));
    // The controller goes with the dialog; whether it saved is kept beyond it.
    const auto saved = std::make_shared<bool>(false);
    QObject::connect(logic, &AddAccounterLogic::saved, [saved] { *saved = true; });
    const DialogHandle handle = openAccountDialog("AddAccounterDialog", logic);
    co_await handle.result();
    if (*saved && onSuccess)
        onSuccess();
}

QCoro::Task<> AccountManagerDialogUtils::showRepaymentDialog(CreditUserList creditUser, std::function<void()> onSuccess)
{
    auto *logic = new AccountRepaymentLogic(std::move(creditUser));
    const auto repaid = std::make_shared<bool>(false);
    QObject::connect(logic, &AccountRepaymentLogic::repaid, [repaid] { *repaid = true; });
    const DialogHandle handle = openAccountDialog("AccountRepaymentDialog", logic);
    co_await handle.result();
    if (*repaid && onSuccess)
        onSuccess();
}
