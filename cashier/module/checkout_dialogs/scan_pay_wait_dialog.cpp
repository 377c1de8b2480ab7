#include "module/checkout_dialogs/scan_pay_wait_dialog.h"

#include "module/checkout_dialogs/scan_pay_wait_dialog_opener.h"

namespace {

ScanPayWaitDialog *g_dialog = nullptr;

ScanPayWaitDialog &viewDialog()
{
    static ScanPayWaitDialogView dialog;
    return dialog;
}

} // namespace

ScanPayWaitDialog &ScanPayWaitDialog::current() { return g_dialog ? *g_dialog : viewDialog(); }

void ScanPayWaitDialog::setCurrent(ScanPayWaitDialog *dialog) { g_dialog = dialog; }

bool ScanPayWaitDialog::isAvailable() { return current().canOpen(); }

QCoro::Task<> ScanPayWaitDialog::show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed)
{
    co_await show(std::move(cancel), std::move(query), std::move(orphanClosed), OpenedCallback());
}

QCoro::Task<> ScanPayWaitDialog::show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                                      OpenedCallback opened)
{
    ScanPayWaitDialog &dialog = current();
    if (!dialog.canOpen())
        co_return;
    co_await dialog.open(std::move(cancel), std::move(query), std::move(orphanClosed), std::move(opened));
}
