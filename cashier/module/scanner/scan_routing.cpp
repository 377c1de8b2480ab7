#include "module/scanner/scan_routing.h"

#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/cooking_finished_util.h"

namespace {

ScanRouting *g_routing = nullptr;

ScanRouting &scannerRouting()
{
    static ScannerScanRouting routing;
    return routing;
}

} // namespace

ScanRouting &ScanRouting::current() { return g_routing ? *g_routing : scannerRouting(); }

void ScanRouting::setCurrent(ScanRouting *routing) { g_routing = routing; }

BlindScanResult ScannerScanRouting::handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context)
{
    return BlindScanManager::instance().handleBlindScan(code, context);
}

bool ScannerScanRouting::isCookingFinishedBarCode(const QString &code)
{
    return cookingFinishedUtil().isCookingFinishedBarCode(code);
}

void ScannerScanRouting::cookingFinishedBarCode(const QString &code) { cookingFinishedUtil().cookingFinishedBarCode(code); }
