// The blind-scan section's state: built from the stored settings with their defaults, edited by
// copies, stored only by the save.
#include "module/more/blind_scan_setup_notifier.h"

#include "temp_home.h"

#include "net/local/sp_manager.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace blind_scan_setup_notifier_test {

// Follows the state from the stored settings to an edited copy. fromSettings() is read once with
// nothing stored and again after two values are written, and copyWith() then changes only the
// fields its Changes sets. States are compared as whole values, so the settings store must be open
// before the first read.
TEST(BlindScanSetupState, opensFromTheStoredSettingsWithTheirDefaults)
{
    TempHome home;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    EXPECT_EQ(BlindScanSetupState::fromSettings(), BlindScanSetupState()) << "nothing stored: the defaults";
    const BlindScanSetupState defaults;
    EXPECT_TRUE(defaults.blindScanEnabled && defaults.takeoutReportEnabled && defaults.productBarcodeEnabled);
    // The three are joined with "or", so a single one switched on by default fails the check.
    EXPECT_FALSE(defaults.paymentEnabled || defaults.memberLoginEnabled || defaults.groupVerifyEnabled);
    EXPECT_EQ(defaults.paymentMode, QStringLiteral("confirm"));

    // An empty text is a stored value, unlike a missing key, so this reaches the fallback to
    // "confirm" by another way than the first check.
    QCoro::waitFor(SpManager::putString(QStringLiteral("blindScanPaymentMode"), QString()));
    QCoro::waitFor(SpManager::putBool(QStringLiteral("blindScanMemberLogin"), true));
    const BlindScanSetupState stored = BlindScanSetupState::fromSettings();
    EXPECT_EQ(stored.paymentMode, QStringLiteral("confirm")) << "an empty stored mode opens as confirm";
    EXPECT_TRUE(stored.memberLoginEnabled);

    BlindScanSetupState::Changes changes;
    changes.paymentEnabled = true;
    changes.paymentMode = QStringLiteral("direct");
    const BlindScanSetupState copy = stored.copyWith(changes);
    EXPECT_TRUE(copy.paymentEnabled);
    EXPECT_EQ(copy.paymentMode, QStringLiteral("direct"));
    EXPECT_TRUE(copy.memberLoginEnabled) << "fields not given keep their values";
    // An empty Changes must give back an equal state.
    EXPECT_EQ(copy.copyWith({}), copy);
}

} // namespace blind_scan_setup_notifier_test
