// Gradient begin and end points from an angle, and the dashed divider built on them.

#include "pub/widget/divider/qk_gradient_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(QKGradientUtilTest, anglesGiveTheirBeginAndEndPoints)
{
    // Points lie in a box that runs from -1 to 1 on both axes with y pointing down, so a fraction
    // of a side covers twice that in units: 0.08 of the width ends at -1 + 0.16 = -0.84, and 0.4
    // of the height, taken from the bottom, ends at 1 - 0.8 = 0.2.
    const struct {
        double angle, vertical, horizontal;
        QPointF begin, end;
    } cases[] = {
        {90, 1, 0.08, {-1, 0}, {-0.84, 0}},   // the horizontal dashes: 8 % periods from the left
        {180, 1, 1, {0, -1}, {0, 1}},          // top to bottom
        {0, 0.4, 1, {0, 1}, {0, 0.2}},         // the vertical dashes: from the bottom
    };
    for (const auto &c : cases) {
        const QKGradientAliment a = QKGradientUtil::formatDegree2Aliment(c.angle, c.vertical, c.horizontal);
        EXPECT_NEAR(a.begin.x(), c.begin.x(), 1e-9) << c.angle;
        EXPECT_NEAR(a.begin.y(), c.begin.y(), 1e-9) << c.angle;
        EXPECT_NEAR(a.end.x(), c.end.x(), 1e-9) << c.angle;
        EXPECT_NEAR(a.end.y(), c.end.y(), 1e-9) << c.angle;
    }
    EXPECT_EQ(QKGradientUtil::formatDegree2Aliment(180, 1, 1).toString(), QStringLiteral("begin:(0, -1),end:(0, 1)"));
}

TEST(QKGradientUtilTest, stopsAreDroppedUnlessOnePerColour)
{
    const QList<QColor> two{Qt::red, Qt::blue};
    // Three stops cannot pair with two colours, so the list comes back empty; two equal stops are
    // one per colour and are kept as given.
    EXPECT_TRUE(QKGradientUtil::generateLinearGradient(two, 90, 1, {0.1, 0.5, 0.9}, 1).stops.isEmpty());
    EXPECT_EQ(QKGradientUtil::generateLinearGradient(two, 90, 1, {0.5, 0.5}, 1).stops, (QList<double>{0.5, 0.5}));
    const QKLinearGradient dashed = QKGradientUtil::generateDividerDashed(false);
    EXPECT_EQ(dashed.colors.first().rgba(), 0xFFEAEAEAu);
    EXPECT_EQ(dashed.colors.last().alpha(), 0);
    EXPECT_TRUE(dashed.repeated);
    // The period is a fraction of the side, not of the -1 to 1 span: from -1 to -0.84 is 0.16
    // units, half of which is 0.08.
    EXPECT_NEAR(dashed.periodX(), 0.08, 1e-9) << "dash and gap each 4 % of the width";
    EXPECT_NEAR(QKGradientUtil::generateDividerDashed(true).periodY(), 0.4, 1e-9);
}

TEST(QKDividerTest, boxIsTwelveOrTheThicknessIfLarger)
{
    const struct {
        double thickness, height;
    } cases[] = {{1, 12}, {12, 12}, {20, 20}, {0, 12}};
    for (const auto &c : cases)
        EXPECT_EQ(QKDivider::boxHeight(c.thickness), c.height) << c.thickness;
}

} // namespace
