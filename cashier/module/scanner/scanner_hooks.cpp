#include "module/scanner/scanner_hooks.h"

#include "global/global.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
void withReason(const QString &text, void (GlobalScanManager::*step)(BlindScanPauseReason))
{
    if (const std::optional<BlindScanPauseReason> reason = blindScanPauseReasonFrom(text))
        (GlobalScanManager::instance().*step)(*reason);
    else
        LogWork::writeLog(QStringLiteral("unknown blind-scan pause reason ") + text, LogErrorType::scanCode);
}
} // namespace

void ScannerHooks::install()
{
    static const bool done = [] {
        // The dispatcher asks blind scanning what a code is and reports food-ready codes.
        BlindScanManager::install();
        DialogUtils::setBlindScanHooks(
            {[](const QString &reason) { withReason(reason, &GlobalScanManager::pauseBlindScan); },
             [](const QString &reason) { withReason(reason, &GlobalScanManager::resumeBlindScan); }});

        // The goods search box only needs the scan to pass through; its callback ignores the code.
        SellingShellHooks &shell = SellingShellHooks::current();
        shell.registerScanCallback = [](QObject *owner) {
            GlobalScanManager::instance().registerCallback(owner, [](const QString &) {});
        };
        shell.unregisterScanCallback = [](QObject *owner) { GlobalScanManager::instance().unregisterCallback(owner); };
        // A typed text that blind scanning recognises is left to the scan dispatcher.
        shell.isScanCode = [](QString text) { return BlindScanRecognizer::recognize(text) != BlindScanType::none; };

        OrderMealHooks &orderMeal = OrderMealHooks::instance();
        orderMeal.registerBlindScan = [](QObject *page, const QString &pageType, bool orderPage,
                                         OrderMealHooks::BlindScanCallback callback) {
            GlobalScanManager::instance().registerCallbackWithContext(
                page,
                [callback](const QString &code, const BlindScanResult &result) {
                    callback(code, blindScanTypeName(result.type), result.platform);
                },
                BlindScanContext{pageType, orderPage});
        };
        orderMeal.unregisterBlindScan = [](QObject *page) {
            GlobalScanManager::instance().unregisterCallbackWithContext(page);
        };

        // The main window's start creates the listener; the customer window never runs this step.
        Global::InitSteps steps = Global::instance().initSteps();
        steps.globalScan = [] { return GlobalScanManager::instance().initialize(); };
        Global::instance().setInitSteps(std::move(steps));
        return true;
    }();
    Q_UNUSED(done)
}
