#include "module/more/table_setup_dialog_utils.h"

#include "module/more/more_tasks.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
DialogHandle openTableSetupTips()
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.name = QStringLiteral("TableSetupTipsDialog");
    return DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("TableSetupTipsDialog")), {}, options);
}
} // namespace

QCoro::Task<> TableSetupDialogUtils::showTableSetupTipsDialog()
{
    const DialogHandle handle = openTableSetupTips();
    co_await handle.result();
}

void TableSetupDialogUtils::openTips() { more_tasks::detach(showTableSetupTipsDialog()); }

#include "moc_table_setup_dialog_utils.cpp"
