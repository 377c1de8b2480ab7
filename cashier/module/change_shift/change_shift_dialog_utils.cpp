#include "module/change_shift/change_shift_dialog_utils.h"

#include "module/change_shift/reverse_data_statistics_detail_view_state.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

QCoro::Task<> ChangeShiftDialogUtils::showReverseStatisticsDetailDialog(ShiftList shift, qint64 handoverEndTime)
{
    auto *state = new ReverseDataStatisticsDetailViewState(std::move(shift), handoverEndTime);
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("ReverseDataStatisticsDetailView");
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("ReverseDataStatisticsDetailView")),
                               {{QStringLiteral("viewState"), QVariant::fromValue(state)}}, options);
    // The pager goes with the dialog; a page still on its way then finds it gone.
    DialogUtils::releaseWith(handle, state);
    state->closeDialog = [handle] { handle.close(); };
    co_await handle.result();
    // However it closed, the rows go with it.
    ReverseDataStatisticsDetailNotifier::to()->resetData();
}
