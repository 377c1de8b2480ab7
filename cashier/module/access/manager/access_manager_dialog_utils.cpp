/*
 * Opens the goods-storage dialogs by view name through one shared helper, which builds the route
 * options, opens the view and waits for its result. The public methods differ only in the view
 * they name and in whether the barrier behind it is darkened.
 */
#include "module/access/manager/access_manager_dialog_utils.h"

#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

QCoro::Task<std::optional<QVariant>> openModal(QString viewClass, bool darkBarrier)
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = viewClass;
    // Without darkBarrier the colour stays at the default of the route options, as for the date
    // dialog.
    if (darkBarrier)
        options.barrierColor = Theme::black66().name(QColor::HexArgb);
    const QUrl view = DialogUtils::viewUrl(viewClass);
    const DialogHandle handle = DialogUtils::openRoute(view, QVariantMap(), options);
    // The handle is a local of the coroutine frame, so it lasts until the dialog has given its
    // result.
    co_return co_await handle.result();
}

} // namespace

QCoro::Task<std::optional<QVariant>> AccessManagerDialogUtils::showTakeOutGoods()
{
    return openModal(QStringLiteral("AccessManagerTakeoutGoodsView"), true);
}

QCoro::Task<std::optional<QVariant>> AccessManagerDialogUtils::showExpiredCleanGoods()
{
    return openModal(QStringLiteral("AccessManagerExpiredCleanView"), true);
}

QCoro::Task<std::optional<QVariant>> AccessManagerDialogUtils::showOperationRecordsGoodsDetails()
{
    return openModal(QStringLiteral("AccessManagerMainRightBottomOperationRecordsGoodsDetailView"), true);
}

QCoro::Task<std::optional<QVariant>> AccessManagerDialogUtils::showOrderListSelectDateDialog()
{
    return openModal(QStringLiteral("AccessManagerDateSelectView"), false);
}
