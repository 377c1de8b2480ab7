/*
 * Opens a view as a modal route inside a wrapper dialog and keeps the handles of such dialogs in a
 * start-ordered list. A start report first closes the listed dialogs that are still open, then
 * adds the new key; the navigator's finish signal brings the tear-down report that removes it.
 */
#include "pub/widget/dialog/dialog_controller.h"

#include "pub/res/theme.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/dialog/dialog_utils.h"

DialogController &DialogController::instance()
{
    static DialogController *controller = new DialogController();
    return *controller;
}

DialogHandle DialogController::open(const QUrl &view, const QVariantMap &properties)
{
    QVariantMap wrapped{{QStringLiteral("contentSource"), view}, {QStringLiteral("contentProperties"), properties}};
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.barrierColor = Theme::argbText(Theme::black60());
    options.card = false;
    const DialogHandle handle = DialogUtils::openRoute(
        QUrl(QStringLiteral("qrc:/Cashier/Kit/pub/widget/dialog/BaseLifeDialog.qml")), wrapped, options);
    const int id = handle.id();
    // The tear-down report: when the route leaves the stack, however it leaves.
    auto *conn = new QMetaObject::Connection;
    *conn = connect(&AppNavigator::instance(), &AppNavigator::entryFinished, this,
                    [this, id, conn](int entryId, const QVariant &, bool) {
                        // The signal fires for other navigator entries too, so the listener stays
                        // connected until its own id comes.
                        if (entryId != id)
                            return;
                        disconnect(*conn);
                        delete conn;
                        // Handles compare by layer and id, so this rebuilt one equals the stored
                        // key.
                        onListenDialogToggle(false, DialogHandle::route(id));
                    });
    onListenDialogToggle(true, handle);
    return handle;
}

QCoro::Task<std::optional<QVariant>> DialogController::show(QUrl view, QVariantMap properties)
{
    const DialogHandle handle = open(view, properties);
    co_return co_await handle.result();
}

void DialogController::onListenDialogToggle(bool started, const DialogHandle &key)
{
    if (!started) {
        _keys.removeAll(key);
        return;
    }
    // Walk a copy: closing reports tear-downs, which change the list.
    const QList<DialogHandle> earlier = _keys;
    // With A listed and C starting, A is closed and its tear-down report takes it off the list. C
    // is not in the copy, so it is not closed here.
    for (const DialogHandle &old : earlier) {
        if (old.isOpen())
            old.close();
    }
    if (!_keys.contains(key))
        _keys << key;
}

#include "moc_dialog_controller.cpp"
