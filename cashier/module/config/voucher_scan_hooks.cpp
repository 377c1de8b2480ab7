/*
 * Connects callers that need a scanned code with the dialogs that supply it. The shared hooks
 * object holds two replaceable functions; the free functions copy the matching one, await it and
 * return its code, or log the gap and return none.
 */
#include "module/config/voucher_scan_hooks.h"

#include "pub/log/unset_seam_log.h"

VoucherScanHooks &VoucherScanHooks::instance()
{
    static VoucherScanHooks hooks;
    return hooks;
}

SeamEntries VoucherScanHooks::entries() const
{
    // The names match those logged when an entry is empty, so a log line can be traced to its
    // manifest entry.
    return {{QStringLiteral("VoucherScanHooks.scanVoucherCode"), bool(scanVoucherCode)},
            {QStringLiteral("VoucherScanHooks.scanCouponCode"), bool(scanCouponCode)}};
}

namespace voucher_scan_out {

QCoro::Task<std::optional<QString>> scanVoucherCode()
{
    // A copy: the entry may be replaced while its dialog is open.
    const auto scan = VoucherScanHooks::instance().scanVoucherCode;
    if (!scan) {
        UnsetSeamLog::once(QStringLiteral("VoucherScanHooks.scanVoucherCode"));
        co_return std::nullopt;
    }
    co_return co_await scan();
}

QCoro::Task<std::optional<QString>> scanCouponCode()
{
    const auto scan = VoucherScanHooks::instance().scanCouponCode;
    if (!scan) {
        UnsetSeamLog::once(QStringLiteral("VoucherScanHooks.scanCouponCode"));
        // Reads to the caller like a dialog closed without a code.
        co_return std::nullopt;
    }
    co_return co_await scan();
}

} // namespace voucher_scan_out
