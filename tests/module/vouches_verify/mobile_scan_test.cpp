// The camera scan page: what the bar-code reader finds in a camera picture, and the page as its
// caller sees it with a camera that hands pictures written by zxing: the result, the orientation
// it asks for and gives back, the stored rotation, and the pictures with a camera error.
// (What a camera that cannot run shows is a flow through the program: its seam's default line is
// a warning only once the whole program is wired.)
#include "barcode_pictures.h"
#include "fake_camera_frame_source.h"
#include "mobile_scan_stage.h"
#include "module/vouches_verify/barcode_reader.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

TEST(BarcodeReader, readsTheFirstCodeOfEveryFormatInTheScanWindow)
{
    using F = ZXing::BarcodeFormat;
    struct Case {
        const char *name;
        F format;
        QString text;
        QSize size;
    };
    const Case cases[] = {
        {"QR code", F::QRCode, QStringLiteral("https://m.example.com/v?code=DY20261228"), {360, 360}},
        {"QR code in Chinese", F::QRCode, QStringLiteral("券码 双人餐 0042"), {360, 360}},
        {"Code 128", F::Code128, QStringLiteral("VCH-20261228-0042"), {560, 160}},
        {"EAN-13", F::EAN13, QStringLiteral("6901234567892"), {480, 160}},
        {"Data Matrix", F::DataMatrix, QStringLiteral("KS8899001122"), {240, 240}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = centredBarcodePicture(c.format, c.text, c.size);
        EXPECT_EQ(BarcodeReader::readFirst(BarcodeReader::scanWindow(picture)), std::optional<QString>(c.text));
    }
    EXPECT_EQ(BarcodeReader::readFirst(blankCameraPicture()), std::nullopt) << "a picture without a code";
    EXPECT_EQ(BarcodeReader::readFirst(QImage()), std::nullopt) << "no picture";

    // A code in the picture's corner lies outside the window the scanner looks at.
    const QImage corner = barcodePicture(F::QRCode, QStringLiteral("CORNER"), {120, 120}, {1280, 720}, {0, 0});
    EXPECT_EQ(BarcodeReader::readFirst(corner), std::optional<QString>(QStringLiteral("CORNER")));
    EXPECT_EQ(BarcodeReader::readFirst(BarcodeReader::scanWindow(corner)), std::nullopt);
}

class MobileScanTest : public MobileScanFeatureTest {
protected:
    void SetUp() override
    {
        MobileScanFeatureTest::SetUp();
        camera = FakeCameraFrameSource::install();
    }
    FakeCameraFrameSource &source() const { return *camera->current; }
    static QImage qr(const char *text) { return centredBarcodePicture(ZXing::BarcodeFormat::QRCode, QString::fromUtf8(text)); }
    std::shared_ptr<FakeCameraFrameSource::Log> camera;
};

TEST_F(MobileScanTest, aFirstOpeningScansInLandscapeAndHandsBackTheFirstCodeRead)
{
    load();
    const int depth = AppNavigator::instance().depth();
    const auto outcome = openScan();
    ASSERT_NE(state(), nullptr);
    EXPECT_TRUE(state()->landscape()) << "nothing stored: landscape";
    EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape);
    EXPECT_EQ(harness->find(QStringLiteral("mobileScanPreview"))->rotation(), -90) << "the picture turned a quarter";
    ASSERT_EQ(camera->starts, 1);

    // Starting: no scan line until the camera runs.
    EXPECT_FALSE(visibleItem("mobileScanLineBox"));
    source().reportRunning();
    harness->processEvents();
    EXPECT_EQ(state()->status(), MobileScanState::Scanning);
    EXPECT_TRUE(visibleItem("mobileScanLineBox"));

    // A picture without a code is looked at; the next one only 250 ms after it.
    source().hand(blankCameraPicture());
    source().hand(qr("MT-7788-9900-1122"));
    harness->processEvents();
    EXPECT_FALSE(outcome->done) << "decoded at most every 250 ms";
    clock.advance(MobileScanState::decodeIntervalMs - 1);
    EXPECT_FALSE(outcome->done);
    clock.advance(1);
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(outcome->value, QVariant(QStringLiteral("MT-7788-9900-1122")));
    EXPECT_EQ(camera->stops, 1) << "the camera stops on the code";
    EXPECT_EQ(AppNavigator::instance().depth(), depth) << "the page left";

    EXPECT_EQ(camera->current, nullptr) << "the camera goes with the code";
}

TEST_F(MobileScanTest, inPortraitTheCodeComesBackOnlyAfterLandscapeAndHalfASecond)
{
    load();
    const auto outcome = openScan("/managerQrScan");
    tap("mobileScanRotate");
    EXPECT_FALSE(state()->landscape());
    EXPECT_EQ(OrientationService::preferred(), OrientationService::portrait);
    EXPECT_EQ(harness->find(QStringLiteral("mobileScanPreview"))->rotation(), 0);
    ASSERT_TRUE(harness->waitFor([] { return storedLandscape() == std::optional<bool>(false); }));

    source().hand(qr("KS-1234567890"));
    harness->processEvents();
    EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape) << "landscape asked for first";
    EXPECT_FALSE(outcome->done);
    clock.advance(MobileScanState::portraitResultDelayMs - 1);
    EXPECT_FALSE(outcome->done);
    clock.advance(1);
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(outcome->value, QVariant(QStringLiteral("KS-1234567890")));
}

TEST_F(MobileScanTest, backReturnsTheEmptyTextAndTheRotationStaysForTheNextOpening)
{
    load();
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "back button");
        const auto outcome = openScan();
        const bool wasLandscape = state()->landscape();
        tap("mobileScanRotate");
        EXPECT_EQ(state()->landscape(), !wasLandscape);
        EXPECT_EQ(OrientationService::preferred(), wasLandscape ? OrientationService::portrait : OrientationService::landscape);
        ASSERT_TRUE(harness->waitFor([&] { return storedLandscape() == std::optional<bool>(!wasLandscape); }));
        if (esc) {
            // The root view gives the top page the keyboard focus.
            harness->find(QStringLiteral("mobileScan"))->forceActiveFocus();
            harness->pressKey(Qt::Key_Escape);
        }
        else
            tap("mobileScanBack");
        ASSERT_TRUE(closed(outcome));
        EXPECT_EQ(outcome->value, QVariant(QString()));
        EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape) << "landscape on every way out";
        EXPECT_EQ(camera->stops, camera->starts);
        dropPage();
        EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape);
    }
    // Rotated twice: back where it started, landscape; a page left while in portrait starts in it.
    openScan();
    EXPECT_TRUE(state()->landscape());
    tap("mobileScanRotate");
    dropPage();
    EXPECT_EQ(OrientationService::preferred(), OrientationService::landscape) << "a page that goes gives landscape back";
    openScan();
    EXPECT_FALSE(state()->landscape());
    EXPECT_EQ(OrientationService::preferred(), OrientationService::portrait);
}

TEST_F(MobileScanTest, pictures)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        camera = FakeCameraFrameSource::install();
        load(language, country);
        openScan();
        snapshotIn("module/vouches_verify", "mobile_scan_starting", language, country);
        tap("mobileScanRotate");
        snapshotIn("module/vouches_verify", "mobile_scan_portrait", language, country);
        source().reportFailure(ScannerErrorKind::generic, QStringLiteral("Camera is in use by another application"));
        ASSERT_TRUE(harness->waitFor([&] { return visibleItem("mobileScanError"); }));
        snapshotIn("module/vouches_verify", "mobile_scan_error", language, country);
        tap("mobileScanBack");
        dropPage();
        const QStringList warnings = harness->takeWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString();
    }
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MobileScanTest);
