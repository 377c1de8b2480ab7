/*
 * Puts plain function objects into the dialog and selling hooks, so that their callers reach the
 * scan manager and the scan handler with texts instead of scanner types. install() fills the
 * dialog hooks and then lets installSellingScans() fill the selling ones. Pause reasons and
 * voucher platforms arrive as text and are converted here; a text without a match is not
 * forwarded. The lambdas look up the manager when they run, so installing does not call it.
 */
#include "module/scanner/scanner_wiring.h"

#include "module/config/order_meal_hooks.h"
#include "module/scanner/blind_scan_handler.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
// Takes the manager's method as a member pointer, so pause and resume share one conversion and one
// log entry for an unmatched reason.
void scannerWithReason(const QString &text, void (GlobalScanManager::*step)(BlindScanPauseReason))
{
    if (const std::optional<BlindScanPauseReason> reason = blindScanPauseReasonFrom(text))
        (GlobalScanManager::instance().*step)(*reason);
    else
        LogWork::writeLog(QStringLiteral("unknown blind-scan pause reason ") + text, LogErrorType::scanCode);
}
} // namespace

void ScannerWiring::installSellingScans()
{
    OrderMealHooks &hooks = OrderMealHooks::instance();
    // A selling page's callback for the scans no input field took, bound to the page.
    hooks.registerBlindScan = [](QObject *page, const QString &pageType, bool orderPage,
                                 OrderMealHooks::BlindScanCallback callback) {
        // The page pointer is the key of the registration: unregisterBlindScan must be given the
        // same page to remove it.
        GlobalScanManager::instance().registerCallbackWithContext(
            page,
            [callback](const QString &code, const BlindScanResult &result) {
                // The selling side receives the scan type by its name, so it needs no scanner
                // enum.
                callback(code, blindScanTypeName(result.type), result.platform);
            },
            BlindScanContext{pageType, orderPage});
    };
    hooks.unregisterBlindScan = [](QObject *page) { GlobalScanManager::instance().unregisterCallbackWithContext(page); };
    // A product barcode left to a selling page goes into its cart.
    hooks.handleProductBarcode = [](const QString &code, std::function<void(const QString &)> fallback) {
        BlindScanHandler::handleProductBarcode(code, std::move(fallback));
    };
    // A voucher left to a selling page is verified before ordering.
    hooks.handleGroupFirstVerify = [](const QString &code, const QString &platform) {
        if (const std::optional<GroupBuyPlatform> which = groupBuyPlatformFrom(platform))
            BlindScanHandler::handleGroupFirstVerify(code, *which);
    };
}

void ScannerWiring::install()
{
    DialogUtils::setBlindScanHooks(
        {[](const QString &reason) { scannerWithReason(reason, &GlobalScanManager::pauseBlindScan); },
         [](const QString &reason) { scannerWithReason(reason, &GlobalScanManager::resumeBlindScan); }});
    installSellingScans();
}
