// The scan-pay dialog of the checkouts holds the blind scan while it is open, with the scanner
// stood up on its stage as the program installs it.
#include "module/scanner/global_scan_manager.h"
#include "pub/widget/dialog/pay/pay_test_fixture.h"

#include "feature_stage.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"

TEST_F(PayDialogTest, theScanPayDialogHoldsTheBlindScanWhileItIsOpen)
{
    // The hooks the program installs at start: the dialog's keys must not reach the blind scan.
    FeatureStage::install("scanner");
    GlobalScanManager &scan = GlobalScanManager::instance();
    ASSERT_EQ(scan.pauseCount(BlindScanPauseReason::scanPayDialog), 0);
    Captured<ScanResult> result;
    PayDialogs::ScanInputs inputs;
    inputs.amount = 1880;
    DialogHandle scanHandle;
    DialogPlacement placement;
    placement.handle = &scanHandle;
    capture(DialogUtils::open(PayDialogs::scanPay, std::move(inputs), placement), &result);
    ASSERT_TRUE(scanHandle.isValid());
    EXPECT_EQ(scan.pauseCount(BlindScanPauseReason::scanPayDialog), 1);
    scanHandle.close();
    ASSERT_TRUE(until([&] { return result.done; }));
    EXPECT_EQ(scan.pauseCount(BlindScanPauseReason::scanPayDialog), 0);
}
