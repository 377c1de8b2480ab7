#include "module/scanner/scan_routing_hooks.h"

#include "pub/log/unset_seam_log.h"

ScanRoutingHooks &ScanRoutingHooks::instance()
{
    static ScanRoutingHooks hooks;
    return hooks;
}

namespace scan_routing {

BlindScanResult handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context)
{
    if (const auto &hook = ScanRoutingHooks::instance().handleBlindScan)
        return hook(code, context);
    UnsetSeamLog::once(QStringLiteral("BlindScanManager.handleBlindScan"));
    BlindScanResult result;
    result.code = code;
    return result;
}

bool isCookingFinishedBarCode(const QString &code)
{
    if (const auto &hook = ScanRoutingHooks::instance().isCookingFinishedBarCode)
        return hook(code);
    UnsetSeamLog::once(QStringLiteral("CookingFinishedUtil.isCookingFinishedBarCode"));
    return false;
}

void cookingFinishedBarCode(const QString &code)
{
    if (const auto &hook = ScanRoutingHooks::instance().cookingFinishedBarCode) {
        hook(code);
        return;
    }
    UnsetSeamLog::once(QStringLiteral("CookingFinishedUtil.cookingFinishedBarCode"));
}

} // namespace scan_routing

SeamEntries ScanRoutingHooks::entries() const
{
    return {{QStringLiteral("ScanRoutingHooks.handleBlindScan"), bool(handleBlindScan)},
            {QStringLiteral("ScanRoutingHooks.isCookingFinishedBarCode"), bool(isCookingFinishedBarCode)},
            {QStringLiteral("ScanRoutingHooks.cookingFinishedBarCode"), bool(cookingFinishedBarCode)}};
}
