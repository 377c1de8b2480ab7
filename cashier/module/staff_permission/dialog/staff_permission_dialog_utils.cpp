/*
 * Shows the staff authorisation view as an overlay and hands the way it closed back to the
 * awaiting caller as an optional boolean.
 */
#include "module/staff_permission/dialog/staff_permission_dialog_utils.h"

#include "module/staff_permission/state/staff_permission_view_model.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

QCoro::Task<std::optional<bool>> StaffPermissionDialogUtils::showStaffPermissionView(QString resourceCode,
                                                                                     QString titleText)
{
    auto *viewModel = new StaffPermissionViewModel(std::move(resourceCode), std::move(titleText));
    // The view model has no parent, and QML receives it only as a property; C++ ownership keeps
    // the engine's garbage collector from deleting it.
    QQmlEngine::setObjectOwnership(viewModel, QQmlEngine::CppOwnership);
    OverlayOptions overlay;
    overlay.tag = QString::fromLatin1(tag);
    overlay.maskDismissible = true;
    const DialogHandle handle =
        DialogUtils::openOverlay(DialogUtils::viewUrl(QStringLiteral("StaffPermissionView")),
                                 {{QStringLiteral("logic"), QVariant::fromValue<QObject *>(viewModel)}},
                                 std::move(overlay));
    // The handle exists only once the overlay is open, so the view model, needed earlier as the
    // view's "logic", receives it afterwards.
    viewModel->setHandle(handle);
    // The view model, with what was typed and a running count-down, goes when the dialog closes.
    DialogUtils::releaseWith(handle, viewModel);
    const std::optional<QVariant> result = co_await handle.result();
    co_return DialogUtils::toBoolean(result, QStringLiteral("showStaffPermissionView"));
}
