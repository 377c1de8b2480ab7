/*
 * Opens two dialogs whose buttons run the caller's callbacks. Each function fills a DialogActions
 * with callbacks, starts the opening, binds the actions to the resulting handle and waits for the
 * dialog to end. Opening writes the handle through the placement's pointer, so binding has to come
 * after the opening and before the wait.
 */
#include "module/checkout_dialogs/checkout_dialog_entries.h"

#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

namespace checkout_dialogs {

namespace {
DialogActions *dialogButtons(QVariantMap texts)
{
    auto *actions = new DialogActions(std::move(texts));
    // The object has no parent; without this mark the QML engine may take ownership and
    // garbage-collect it while C++ still uses it.
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
    return actions;
}

// The entry's task starts at once; the handle is known when it returns.
void bindButtons(DialogActions *actions, const DialogHandle &handle)
{
    // Without a dialog there is no handle to tie the release to, so the actions are deleted here.
    if (!handle.isValid()) {
        delete actions;
        return;
    }
    actions->setHandle(handle);
    DialogUtils::releaseWith(handle, actions);
}
} // namespace

QCoro::Task<> showOpenVoiceDialog(std::optional<QList<PayRowsInfo>> rows, DialogAction confirm, QString confirmText,
                                  OpenVoiceOptions options)
{
    QVariantMap texts{{QStringLiteral("confirmText"), confirmText}};
    if (options.negativeDes)
        texts.insert(QStringLiteral("negativeDes"), *options.negativeDes);
    DialogActions *actions = dialogButtons(std::move(texts));
    actions->on(QStringLiteral("confirm"), std::move(confirm));
    // Unlike confirm, this button closes the dialog itself, after the caller's callback has run.
    // With no callback given, nothing is registered for it, even if its text is set.
    if (options.negative) {
        DialogAction negative = std::move(options.negative);
        actions->on(QStringLiteral("negative"), [negative](const DialogHandle &handle) {
            negative(handle);
            handle.close();
        });
    }
    DialogHandle handle;
    CheckoutDialogs::OpenVoiceInputs inputs;
    inputs.actions = actions;
    if (rows)
        inputs.payRows = std::move(*rows);
    // No amount left is no change to deduct.
    inputs.remainMoney = options.remainMoney.value_or(0);
    DialogPlacement placement;
    placement.handle = &handle;
    QCoro::Task<> shown = DialogUtils::open(CheckoutDialogs::openVoice, std::move(inputs), placement);
    bindButtons(actions, handle);
    co_await std::move(shown);
}

QCoro::Task<> showCleanTableDialog(QString title, QString content, DialogAction onConfirm)
{
    DialogActions *actions = dialogButtons({});
    actions->on(QStringLiteral("confirm"), std::move(onConfirm));
    DialogHandle handle;
    CheckoutDialogs::CleanTableInputs inputs;
    inputs.actions = actions;
    inputs.title = std::move(title);
    inputs.content = std::move(content);
    DialogPlacement placement;
    placement.handle = &handle;
    QCoro::Task<> shown = DialogUtils::open(CheckoutDialogs::cleanTable, std::move(inputs), placement);
    bindButtons(actions, handle);
    co_await std::move(shown);
}

} // namespace checkout_dialogs
