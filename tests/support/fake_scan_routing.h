#pragma once

// A scripted scan routing: what a code is comes from the test's classifier (without one, or for a
// code it leaves alone: kind "none", not handled), a code is a food-ready code when the test's rule
// says so (without one: never), and food-ready reports are recorded instead of sent. It is the
// routing in use from its construction to its destruction.

#include "module/scanner/scan_routing.h"

#include <QStringList>

#include <functional>
#include <utility>

class FakeScanRouting final : public ScanRouting {
public:
    using Classify = std::function<BlindScanResult(const QString &code, const std::optional<BlindScanContext> &context)>;
    using FoodReadyRule = std::function<bool(const QString &code)>;

    explicit FakeScanRouting(Classify classifier = {}, FoodReadyRule foodReadyRule = {})
        : classify(std::move(classifier)), isFoodReady(std::move(foodReadyRule))
    {
        ScanRouting::setCurrent(this);
    }
    ~FakeScanRouting() override { ScanRouting::setCurrent(nullptr); }
    FakeScanRouting(const FakeScanRouting &) = delete;
    FakeScanRouting &operator=(const FakeScanRouting &) = delete;

    BlindScanResult handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context) override
    {
        if (classify)
            return classify(code, context);
        BlindScanResult result;
        result.code = code;
        return result;
    }
    bool isCookingFinishedBarCode(const QString &code) override { return isFoodReady && isFoodReady(code); }
    void cookingFinishedBarCode(const QString &code) override { reported << code; }

    Classify classify;
    FoodReadyRule isFoodReady;
    // The food-ready codes reported, in order.
    QStringList reported;
};
