#pragma once

// What the scan dispatcher asks of a scanned code: what it is for the page in front (blind-scan
// recognition, which acts at once on the kinds it takes itself) and whether it is a delivery
// order's food-ready code, which it then reports. The dispatcher reaches both through this one
// interface so that a test of a page's scan can say what a code is without the shop's bindings and
// the merchant server; the feature's own routing (ScannerScanRouting) answers unless another is set.

#include "module/scanner/blind_scan_types.h"

#include <optional>

class ScanRouting {
public:
    virtual ~ScanRouting() = default;

    // Classifies a scanned code for the page in front (absent when none) and, for the kinds it
    // takes itself, acts on it at once.
    virtual BlindScanResult handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context) = 0;
    // Whether the code is a food-ready code of a delivery order.
    virtual bool isCookingFinishedBarCode(const QString &code) = 0;
    // Reports a food-ready code; the dispatcher does not wait for it.
    virtual void cookingFinishedBarCode(const QString &code) = 0;

    // The routing in use: the one set, else the feature's own.
    static ScanRouting &current();
    // nullptr puts the feature's own routing back.
    static void setCurrent(ScanRouting *routing);
};

// The feature's own routing: blind-scan recognition (BlindScanManager) and the food-ready report
// (CookingFinishedUtil).
class ScannerScanRouting final : public ScanRouting {
public:
    BlindScanResult handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context) override;
    bool isCookingFinishedBarCode(const QString &code) override;
    void cookingFinishedBarCode(const QString &code) override;
};
