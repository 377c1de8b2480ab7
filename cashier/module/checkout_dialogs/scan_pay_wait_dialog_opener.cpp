#include "module/checkout_dialogs/scan_pay_wait_dialog_opener.h"

#include "pub/widget/dialog/dialog_utils.h"

#include <QPointer>
#include <QQmlEngine>

QCoro::Task<> ScanPayWaitDialogOpener::show(ScanPayWaitDialogState::RowCallback onCancel,
                                            ScanPayWaitDialogState::RowCallback onQueryStatus,
                                            std::function<void()> onOrphanClosed,
                                            std::function<void(const DialogHandle &)> onOpened)
{
    QPointer<ScanPayWaitDialogState> state = new ScanPayWaitDialogState(std::move(onCancel), std::move(onQueryStatus));
    state->orphanClosed = std::move(onOrphanClosed);
    QQmlEngine::setObjectOwnership(state.data(), QQmlEngine::CppOwnership);
    state->open();
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("WaitPayDialog2");
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("WaitPayDialog2")),
                                                       {{QStringLiteral("dialogState"), QVariant::fromValue<QObject *>(state.data())}},
                                                       options);
    state->closeDialog = [handle] { handle.close(); };
    if (onOpened)
        onOpened(handle);
    if (handle.isValid())
        co_await handle.result();
    if (state) {
        state->close();
        state->deleteLater();
    }
}

QCoro::Task<> ScanPayWaitDialogView::open(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                                          OpenedCallback opened)
{
    // The dialog hands over the pending row, if it has one; the checkout's steps run on their own
    // and report back through the wait-dialog events.
    ScanPayWaitDialogState::RowCallback onCancel = [cancel](std::optional<PayRowsInfo> row) {
        if (row)
            cancel(*row);
    };
    ScanPayWaitDialogState::RowCallback onQuery = [query](std::optional<PayRowsInfo> row) {
        if (row)
            query(*row);
    };
    co_await ScanPayWaitDialogOpener::show(std::move(onCancel), std::move(onQuery), std::move(orphanClosed),
                                           std::move(opened));
}
