// The camera scan page through the program's wiring with nothing faked but the machine: a test
// machine has no camera, so the page says scanning is unsupported; the orientation wish goes
// through the program's own service; the way back leaves with the empty text, in landscape.
#include "mobile_scan_stage.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

TEST_F(MobileScanStageTest, withoutACameraThePageSaysSoAndStillLeavesInLandscape)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    load();
    const auto outcome = openScan();
    ASSERT_TRUE(harness->waitFor([&] { return visibleItem("mobileScanError"); }));
    EXPECT_EQ(textOf("scannerErrorMessage"), QStringLiteral("Scanning is unsupported on this device"));
    EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape);

    tap("mobileScanRotate");
    EXPECT_EQ(OrientationService::preferred(), OrientationService::portrait);
    ASSERT_TRUE(harness->waitFor([] { return storedLandscape() == std::optional<bool>(false); }));
    tap("mobileScanBack");
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(outcome->value, QVariant(QString()));
    EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape);
    const QStringList warnings = harness->takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString();
}
