#pragma once

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The scan-or-type dialogs of a group-buy voucher code, which the checkouts and the ordering
// panel open: they belong to the voucher verification feature, which lies above those and
// installs both entries at start. Each completes with the code, or none when the dialog closed
// without one; an entry nobody installed logs the unset seam once and answers none.
struct VoucherScanHooks {
    // A voucher paid with at a checkout.
    std::function<QCoro::Task<std::optional<QString>>()> scanVoucherCode;
    // A voucher verified before ordering.
    std::function<QCoro::Task<std::optional<QString>>()> scanCouponCode;

    static VoucherScanHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

namespace voucher_scan_out {
QCoro::Task<std::optional<QString>> scanVoucherCode();
QCoro::Task<std::optional<QString>> scanCouponCode();
} // namespace voucher_scan_out
