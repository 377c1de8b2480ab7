/*
 * Turns an angle and two length shares into begin and end points for a repeated gradient, and
 * builds the dashed divider from such a gradient. The shares shorten the gradient, and the
 * repetition then fills the box with dashes.
 */
#include "pub/widget/divider/qk_gradient_util.h"

#include "pub/res/theme.h"

#include <cmath>
#include <numbers>

namespace {
// Two decimals, as the text "-0.00" or "nan" would read back: -0.0 and not-a-number stay.
double round2(double v)
{
    if (std::isnan(v))
        return v;
    return std::round(v * 100.0) / 100.0;
}

QString pointText(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(QString::number(p.x()), QString::number(p.y()));
}
} // namespace

QString QKGradientAliment::toString() const
{
    return QStringLiteral("begin:") + pointText(begin) + QStringLiteral(",end:") + pointText(end);
}

QKGradientAliment QKGradientUtil::formatDegree2Aliment(double angle, double vertical, double horizontal)
{
    const double a = angle == 0 ? 360 : angle;
    // Brings the angle to 0 up to 360 even from below -360, and the next step to above -180 up to
    // 180: -450 gives 270, then -90.
    double t = std::fmod(std::fmod(a + 360, 360) + 360, 360);
    if (t > 180)
        t -= 360;
    // Multiples of 90 get 0 in place of the huge or slightly off values that tan returns there.
    const double tanv = std::fmod(t, 90) == 0 ? 0 : std::tan(t * std::numbers::pi / 180.0);
    // The opposite sign of t as -1 or 1. At t = 0 this is not-a-number, but the first branch below
    // handles that case without e.
    const double e = round2(-t / std::abs(t));
    const double f = round2(e * tanv);
    const double l = std::abs(t) > 90 ? 1 : -1;
    // For 45 degrees tanv is 1 and l is -1, so m is -1 and begin is (-1, 1), the bottom left
    // corner; the rounding keeps m from slipping past 1.
    const double m = tanv == 0 ? 0 : round2(l / tanv);
    QPointF begin;
    if (std::fmod(t, 180) == 0)
        begin = QPointF(m, -l);
    else if (t == 90)
        begin = QPointF(e, -f);
    else if (std::abs(m) > 1 || std::isnan(m))
        begin = QPointF(e, -f);
    else
        begin = QPointF(m, -l);
    // A share of 1 puts the end opposite the begin, 0.5 in the centre and 0 on the begin itself.
    const QPointF end(-begin.x() * (2 * horizontal - 1), -begin.y() * (2 * vertical - 1));
    return {begin, end};
}

QKLinearGradient QKGradientUtil::generateLinearGradient(const QList<QColor> &colors, double angle, double vertical,
                                                        const QList<double> &stops, double horizontal)
{
    QKLinearGradient g;
    g.colors = colors;
    // Stops that do not match the colours one to one are dropped, leaving the even spread.
    if (stops.size() == colors.size())
        g.stops = stops;
    g.aliment = formatDegree2Aliment(angle, vertical, horizontal);
    return g;
}

QKLinearGradient QKGradientUtil::generateDividerDashed(bool vertical)
{
    const QList<QColor> colors{Theme::dividerNotice(), Theme::transparent()};
    // Both stops at the same place make a hard edge instead of a blend.
    const QList<double> stops{0.5, 0.5};
    if (vertical)
        return generateLinearGradient(colors, 0, 0.4, stops, 1.0);
    // Begin x is -1 and end x is 1 * (2 * 0.08 - 1) = -0.84, a period of 8 % of the width, half of
    // it coloured.
    return generateLinearGradient(colors, 90, 1.0, stops, 0.08);
}

double QKDivider::boxHeight(double thickness) { return std::max(12.0, thickness); }
