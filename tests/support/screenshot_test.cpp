/*
 * Runs Screenshot::compare on small plain pictures and checks both its verdict and the files it
 * leaves. Each case starts with a white 100 x 100 reference in a temporary directory of its own,
 * passed as an absolute path so that the references under tests/data stay untouched.
 */
#include "screenshot.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QImage plain(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct ScreenshotTest : ::testing::Test {
    QTemporaryDir dir;
    QString reference() const { return dir.filePath(QStringLiteral("shot.png")); }
    QString fail() const { return dir.filePath(QStringLiteral("shot.fail.png")); }
    void SetUp() override
    {
        // A fatal failure here keeps the case's body from running without a reference.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(plain({100, 100}, Qt::white).save(reference()));
    }
};

TEST_F(ScreenshotTest, SmallShiftsAndFewChangedPixelsMatchWithinTheTolerance)
{
    // A colour step of 16 per channel (48 in sum) is smoothing, not a change.
    EXPECT_TRUE(Screenshot::compare(plain({100, 100}, QColor(239, 239, 239)), reference(), 0.0));
    QImage image = plain({100, 100}, Qt::white);
    // 50 of 10000 pixels are a share of 0.005, exactly the tolerance below.
    for (int x = 0; x < 50; ++x)
        image.setPixelColor(x, 0, Qt::black); // 0.5 % of the pixels
    EXPECT_TRUE(Screenshot::compare(image, reference(), 0.005));
    EXPECT_FALSE(QFile::exists(fail()));
    // The 51st black pixel makes the share 0.0051, just over the limit.
    image.setPixelColor(50, 0, Qt::black);
    EXPECT_FALSE(Screenshot::compare(image, reference(), 0.005));
    EXPECT_TRUE(QFile::exists(fail()));
    // A later match clears the left-over failure picture.
    EXPECT_TRUE(Screenshot::compare(plain({100, 100}, Qt::white), reference(), 0.0));
    EXPECT_FALSE(QFile::exists(fail()));
}

TEST_F(ScreenshotTest, OtherSizeMissingReferenceAndNoPictureFail)
{
    // With a tolerance of 1.0 no share of pixels can fail, so the failure must come from the size
    // check.
    EXPECT_FALSE(Screenshot::compare(plain({100, 101}, Qt::white), reference(), 1.0));
    EXPECT_EQ(QImage(fail()).size(), QSize(100, 101));
    const QString missing = dir.filePath(QStringLiteral("none.png"));
    EXPECT_FALSE(Screenshot::compare(plain({10, 10}, Qt::white), missing, 1.0));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("none.fail.png"))));
    // Outside update mode a missing reference is reported, not created.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(Screenshot::compare(QImage(), reference(), 1.0));
}

TEST_F(ScreenshotTest, UpdateModeWritesTheReference)
{
    qputenv("CASHIER_UPDATE_GOLDEN", "1");
    // The folder "sub" does not exist yet, so the write must create it.
    const QString fresh = dir.filePath(QStringLiteral("sub/fresh.png"));
    EXPECT_TRUE(Screenshot::compare(plain({8, 4}, Qt::red), fresh, 0.0));
    // Unset before the next comparison, which would otherwise write the reference again instead of
    // judging against it.
    qunsetenv("CASHIER_UPDATE_GOLDEN");
    EXPECT_EQ(QImage(fresh).size(), QSize(8, 4));
    EXPECT_TRUE(Screenshot::compare(plain({8, 4}, Qt::red), fresh, 0.0));
}
} // namespace
