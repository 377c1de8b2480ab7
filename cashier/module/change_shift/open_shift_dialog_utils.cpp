/*
 * Opens the shift dialogs as named routes and wires two of them to a controller made here. Each of
 * those controllers is created without a parent, passed to the view as "logic", tied to the handle
 * with releaseWith, and given a closeDialog callback before it starts work. The open-shift and
 * explanation dialogs suspend their caller until the handle has a result; the refund dialog
 * returns at once.
 */
#include "module/change_shift/open_shift_dialog_utils.h"

#include "module/change_shift/open_shift_dialog_logic.h"
#include "module/change_shift/refund_order_shift_detail_dialog_logic.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

QCoro::Task<> OpenShiftDialogUtils::showOpenShiftDialog()
{
    auto *logic = new OpenShiftDialogLogic;
    // The controller has no parent, so without explicit C++ ownership the QML engine could
    // garbage-collect it while the dialog still uses it.
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("OpenShiftDialog");
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("OpenShiftDialog")),
                                                       {{QStringLiteral("logic"), QVariant::fromValue(logic)}}, options);
    DialogUtils::releaseWith(handle, logic);
    logic->closeDialog = [handle] { handle.close(); };
    // Started only after closeDialog is set, so that a close requested during start-up already
    // finds its callback.
    logic->onInit();
    co_await handle.result();
}

QCoro::Task<> OpenShiftDialogUtils::showChangeShiftDescDialog()
{
    DialogRouteOptions options;
    options.barrierDismissible = true;
    options.name = QStringLiteral("ChangeShiftDescDialog");
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("ChangeShiftDescDialog")), {}, options);
    co_await handle.result();
}

void OpenShiftDialogUtils::showRefundOrderShiftDetailDialog(const QString &shiftListId, const QString &shiftRefundOrderType)
{
    // Each opening starts again from the first page; the rows go with the dialog.
    auto *logic = new RefundOrderShiftDetailDialogLogic(shiftListId, shiftRefundOrderType);
    QQmlEngine::setObjectOwnership(logic, QQmlEngine::CppOwnership);
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("RefundOrderShiftDetailDialog");
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("RefundOrderShiftDetailDialog")),
                               {{QStringLiteral("logic"), QVariant::fromValue(logic)}}, options);
    DialogUtils::releaseWith(handle, logic);
    logic->closeDialog = [handle] { handle.close(); };
    // True asks for the first page.
    logic->fetchApi(true);
}
