/*
 * Builds the wait dialog's state, opens its view and cleans up once the route ends. install()
 * adapts the checkout's task-returning callbacks to the plain row callbacks of the state and
 * registers the result, so it has to run before the first scanned payment.
 */
#include "module/quick_meal/dialog/wait_pay_dialog2_opener.h"

#include "module/quick_meal/checkout/quick_meal_dialog_utils.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>
#include <QQmlEngine>

QCoro::Task<> WaitPayDialog2Opener::show(WaitPayDialog2State::RowCallback onCancel,
                                         WaitPayDialog2State::RowCallback onQueryStatus,
                                         std::function<void()> onOrphanClosed)
{
    QPointer<WaitPayDialog2State> state = new WaitPayDialog2State(std::move(onCancel), std::move(onQueryStatus));
    state->orphanClosed = std::move(onOrphanClosed);
    // The view receives a bare QObject pointer; C++ ownership leaves freeing it to the end of this
    // coroutine.
    QQmlEngine::setObjectOwnership(state.data(), QQmlEngine::CppOwnership);
    state->open();
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("WaitPayDialog2");
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("WaitPayDialog2")),
                                                       {{QStringLiteral("dialogState"), QVariant::fromValue<QObject *>(state.data())}},
                                                       options);
    // Set only now because it needs the handle, which it captures by value and so keeps usable
    // after this scope.
    state->closeDialog = [handle] { handle.close(); };
    if (handle.isValid())
        co_await handle.result();
    // Null if the state was destroyed while the dialog was up; otherwise deleteLater lets pending
    // events finish first.
    if (state) {
        state->close();
        state->deleteLater();
    }
}

void WaitPayDialog2Opener::install()
{
    QuickMealDialogUtils::setWaitPayDialogOpener(
        [](QuickMealDialogUtils::CancelCallback cancel, QuickMealDialogUtils::QueryCallback query,
           QuickMealDialogUtils::OrphanClosedCallback orphanClosed) -> QCoro::Task<> {
            // The dialog hands over the pending row, if it has one; the engine's steps run on
            // their own and report back through the wait-dialog events.
            WaitPayDialog2State::RowCallback onCancel = [cancel](std::optional<PayRowsInfo> row) {
                // The task starts at the call and is not awaited; without a row there is no
                // payment to cancel.
                if (row)
                    cancel(*row);
            };
            WaitPayDialog2State::RowCallback onQuery = [query](std::optional<PayRowsInfo> row) {
                // As with cancelling, nothing waits here, and the bool that the query yields is
                // dropped.
                if (row)
                    query(*row);
            };
            co_await show(std::move(onCancel), std::move(onQuery), std::move(orphanClosed));
        });
}
