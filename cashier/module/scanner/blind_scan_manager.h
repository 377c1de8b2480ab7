#pragma once

// Blind scanning: what a code typed by the scanner is (by its length, prefix and pattern), which
// kinds the shop lets the program act on (switches in the settings store), and which page a code
// goes to. Codes the page cannot take are consumed here without effect.

#include "module/scanner/blind_scan_types.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Exactly 13 digits whose last digit is the EAN-13 check digit of the first twelve.
bool isValidEan13(const QString &code);

namespace BlindScanRecognizer {
BlindScanType recognize(const QString &code);
} // namespace BlindScanRecognizer

// The seven switches, read from the settings store at each use (nothing is cached), so a change on
// the settings page takes effect at the next scan.
class BlindScanSettings {
public:
    static BlindScanSettings &instance();

    bool isBlindScanEnabled() const;
    bool isTakeoutReportEnabled() const;
    bool isProductBarcodeEnabled() const;
    bool isPaymentEnabled() const;
    bool isMemberLoginEnabled() const;
    bool isGroupVerifyEnabled() const;
    // "direct" or "confirm" ("confirm" also when stored empty).
    QString paymentMode() const;

    QCoro::Task<> setBlindScanEnabled(bool on);
    QCoro::Task<> setTakeoutReportEnabled(bool on);
    QCoro::Task<> setProductBarcodeEnabled(bool on);
    QCoro::Task<> setPaymentEnabled(bool on);
    QCoro::Task<> setMemberLoginEnabled(bool on);
    QCoro::Task<> setGroupVerifyEnabled(bool on);
    QCoro::Task<> setPaymentMode(QString mode);

private:
    BlindScanSettings() = default;
};

class BlindScanManager {
public:
    static BlindScanManager &instance();

    BlindScanSettings &settings() { return BlindScanSettings::instance(); }

    // Synchronous: handled true means the code was consumed here (a food-ready report is started,
    // not awaited); handled false hands the classified code back to the page.
    BlindScanResult handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context = std::nullopt);

    // Whether the shop has bound the platform; no reply, no rows or no entry of the platform: false.
    QCoro::Task<bool> checkGroupBindStatus(GroupBuyPlatform platform);

private:
    BlindScanManager() = default;
    BlindScanResult _handleGroup(BlindScanType type, const QString &code, const std::optional<BlindScanContext> &context);
};
