/*
 * Shows the scan-pay wait dialog and stays suspended until its route ends, then closes and frees
 * the state object the view worked on.
 */
#include "module/quick_meal/dialog/quick_meal_dialog_utils.h"

#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>
#include <QQmlEngine>

QCoro::Task<> QuickMealDialogUtils::showWaitPayDialog2(WaitPayDialog2State::RowCallback onCancel,
                                                       WaitPayDialog2State::RowCallback onQueryStatus)
{
    QPointer<WaitPayDialog2State> state = new WaitPayDialog2State(std::move(onCancel), std::move(onQueryStatus));
    // Keeps the QML engine from collecting the state, which this coroutine frees itself.
    QQmlEngine::setObjectOwnership(state.data(), QQmlEngine::CppOwnership);
    state->open();
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("WaitPayDialog2");
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("WaitPayDialog2")),
                                                       {{QStringLiteral("dialogState"), QVariant::fromValue<QObject *>(state.data())}},
                                                       options);
    state->closeDialog = [handle] { handle.close(); };
    if (handle.isValid())
        co_await handle.result();
    // The QPointer turns null if the state was destroyed during the wait, so it is not touched or
    // freed twice.
    if (state) {
        state->close();
        state->deleteLater();
    }
}
