// The camera scan page through the program's wiring with nothing faked but the machine: a test
// machine has no camera, so the page says scanning is unsupported; the orientation wish goes
// through the program's own service; the way back leaves with the empty text, in landscape. And
// with a fake camera that cannot run, or none installed: why, and the way back.
#include "fake_camera_frame_source.h"
#include "mobile_scan_stage.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

namespace mobile_scan_flow_test {

// A camera that hands the page its state, or none installed at all: the seam's default line is a
// warning only once the whole program is wired.
class MobileScanCameraFlowTest : public MobileScanStageTest {
protected:
    void SetUp() override
    {
        MobileScanStageTest::SetUp();
        camera = FakeCameraFrameSource::install();
    }
    FakeCameraFrameSource &source() const { return *camera->current; }
    std::shared_ptr<FakeCameraFrameSource::Log> camera;
};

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

TEST_F(MobileScanCameraFlowTest, aCameraThatCannotRunShowsWhyAndBackStillLeaves)
{
    load();
    struct Case {
        const char *name;
        std::optional<ScannerErrorKind> kind; // none: no camera installed at all
        QString detail;
        QString message;
    };
    const Case cases[] = {
        {"no controller", std::nullopt, QString(), QStringLiteral("Controller not ready.")},
        {"permission", ScannerErrorKind::permissionDenied, QStringLiteral("camera access refused"), QStringLiteral("Permission denied")},
        {"unsupported", ScannerErrorKind::unsupported, QString(), QStringLiteral("Scanning is unsupported on this device")},
        {"other", ScannerErrorKind::generic, QStringLiteral("device busy"), QStringLiteral("Generic Error")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.kind)
            MobileScanCamera::setFrameSource({});
        else
            camera = FakeCameraFrameSource::install();
        const auto outcome = openScan();
        if (c.kind) {
            source().reportRunning();
            source().reportFailure(*c.kind, c.detail);
        }
        ASSERT_TRUE(harness->waitFor([&] { return visibleItem("mobileScanError"); }));
        EXPECT_EQ(textOf("scannerErrorMessage"), c.message);
        EXPECT_EQ(textOf("scannerErrorDetail"), c.detail);
        EXPECT_FALSE(visibleItem("mobileScanLineBox"));
        EXPECT_FALSE(visibleItem("mobileScanPreview"));
        tap("mobileScanBack");
        ASSERT_TRUE(closed(outcome));
        EXPECT_EQ(outcome->value, QVariant(QString()));
        // The camera taken out on purpose: its seam says once that it is on its default.
        if (!c.kind) {
            EXPECT_EQ(harness->takeWarnings(), QStringList{QStringLiteral("未安装: MobileScanCamera.frameSource，使用默认实现")});
        }
        dropPage();
    }
}

} // namespace mobile_scan_flow_test
