#include "module/checkout_dialogs/checkout_dialog_entries.h"

#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

namespace checkout_dialogs {

namespace {
DialogActions *dialogButtons(QVariantMap texts)
{
    auto *actions = new DialogActions(std::move(texts));
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
    return actions;
}

// The entry's task starts at once; the handle is known when it returns.
void bindButtons(DialogActions *actions, const DialogHandle &handle)
{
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
    if (options.negative) {
        DialogAction negative = std::move(options.negative);
        actions->on(QStringLiteral("negative"), [negative](const DialogHandle &handle) {
            negative(handle);
            handle.close();
        });
    }
    DialogHandle handle;
    DialogArgs args;
    args.values.insert(QStringLiteral("actions"), QVariant::fromValue<QObject *>(actions));
    if (rows)
        args.values.insert(QStringLiteral("payRows"), QVariant::fromValue(*rows));
    if (options.remainMoney)
        args.values.insert(QStringLiteral("remainMoney"), *options.remainMoney);
    args.handle = &handle;
    QCoro::Task<> shown = DialogUtils::showOpenVoiceDialog(std::move(args));
    bindButtons(actions, handle);
    co_await std::move(shown);
}

QCoro::Task<> showCleanTableDialog(QString title, QString content, DialogAction onConfirm)
{
    DialogActions *actions = dialogButtons({});
    actions->on(QStringLiteral("confirm"), std::move(onConfirm));
    DialogHandle handle;
    DialogArgs args;
    args.values = {{QStringLiteral("title"), title},
                   {QStringLiteral("content"), content},
                   {QStringLiteral("actions"), QVariant::fromValue<QObject *>(actions)}};
    args.handle = &handle;
    QCoro::Task<> shown = DialogUtils::showCleanTableDialog(std::move(args));
    bindButtons(actions, handle);
    co_await std::move(shown);
}

} // namespace checkout_dialogs
