#include "module/scanner/scanner_wiring.h"

#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
void scannerWithReason(const QString &text, void (GlobalScanManager::*step)(BlindScanPauseReason))
{
    if (const std::optional<BlindScanPauseReason> reason = blindScanPauseReasonFrom(text))
        (GlobalScanManager::instance().*step)(*reason);
    else
        LogWork::writeLog(QStringLiteral("unknown blind-scan pause reason ") + text, LogErrorType::scanCode);
}
} // namespace

void ScannerWiring::install()
{
    // The dispatcher asks blind scanning what a code is and reports food-ready codes.
    BlindScanManager::install();
    DialogUtils::setBlindScanHooks(
        {[](const QString &reason) { scannerWithReason(reason, &GlobalScanManager::pauseBlindScan); },
         [](const QString &reason) { scannerWithReason(reason, &GlobalScanManager::resumeBlindScan); }});
}
