#include "module/checkout_dialogs/scan_pay_wait_dialog.h"

#include "pub/log/unset_seam_log.h"

namespace {
ScanPayWaitDialog::Opener &opener()
{
    static ScanPayWaitDialog::Opener installed;
    return installed;
}
} // namespace

void ScanPayWaitDialog::setOpener(Opener open) { opener() = std::move(open); }

bool ScanPayWaitDialog::isAvailable()
{
    if (!opener())
        UnsetSeamLog::once(QStringLiteral("ScanPayWaitDialog.opener"));
    return bool(opener());
}

QCoro::Task<> ScanPayWaitDialog::show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed)
{
    co_await show(std::move(cancel), std::move(query), std::move(orphanClosed), OpenedCallback());
}

QCoro::Task<> ScanPayWaitDialog::show(CancelCallback cancel, QueryCallback query, OrphanClosedCallback orphanClosed,
                                      OpenedCallback opened)
{
    if (!isAvailable())
        co_return;
    // A copy: the opener may be replaced while its dialog is open.
    const Opener open = opener();
    co_await open(std::move(cancel), std::move(query), std::move(orphanClosed), std::move(opened));
}

SeamEntries ScanPayWaitDialog::seamEntries()
{
    return {{QStringLiteral("ScanPayWaitDialog.opener"), bool(opener())}};
}
