#pragma once

#include "utils/seam_entry.h"

// What the scan dispatcher asks of the blind-scan routing and of the food-ready report, which live
// with the takeaway and blind-scan services. An entry left empty logs the unset seam once and
// answers as if blind scanning were off: kind "none", not handled, no food-ready code.

#include "module/scanner/blind_scan_types.h"

#include <functional>
#include <optional>

struct ScanRoutingHooks {
    // Classifies a scanned code for the page in front (absent when none) and, for the kinds it
    // takes itself, acts on it at once.
    std::function<BlindScanResult(const QString &code, const std::optional<BlindScanContext> &context)> handleBlindScan;
    // Whether the code is a food-ready code of a delivery order.
    std::function<bool(const QString &code)> isCookingFinishedBarCode;
    // Reports a food-ready code; the dispatcher does not wait for it.
    std::function<void(const QString &code)> cookingFinishedBarCode;

    static ScanRoutingHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

namespace scan_routing {
BlindScanResult handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context);
bool isCookingFinishedBarCode(const QString &code);
void cookingFinishedBarCode(const QString &code);
} // namespace scan_routing
