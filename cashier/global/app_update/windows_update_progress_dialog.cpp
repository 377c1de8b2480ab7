#include "global/app_update/windows_update_progress_dialog.h"

#include "global/app_update/windows_update_progress_controller.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QQmlEngine>

UpdateProgress WindowsUpdateProgressDialog::show()
{
    auto *controller = new WindowsUpdateProgressController;
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    controller->updateProgressValue(0, qtTrId("update_downloading"));
    UpdateProgress progress;
    progress.controller = controller;
    if (!DialogUtils::hasNavigationContext())
        return progress;
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.barrierColor = Theme::argbText(Theme::black50());
    options.name = QStringLiteral("WindowsUpdateProgressDialog");
    progress.handle = DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("WindowsUpdateProgressDialog")),
                                             {{QStringLiteral("controller"), QVariant::fromValue(controller)}},
                                             options);
    if (progress.handle.isValid())
        DialogUtils::releaseWith(progress.handle, controller);
    return progress;
}

void WindowsUpdateProgressDialog::dismiss(const UpdateProgress &progress)
{
    if (progress.handle.isValid()) {
        if (progress.handle.isOpen())
            progress.handle.close();
        return;
    }
    // No dialog held the controller.
    if (progress.controller)
        progress.controller->deleteLater();
}
