#pragma once

// Linear gradients from an angle, and the dashed divider drawn with one: a gradient that is half
// colour and half transparent, repeated across the box, is a dashed line.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

// Begin and end in box coordinates: x from -1 (left edge) to 1 (right edge), y from -1 (top) to 1
// (bottom).
struct QKGradientAliment {
    QPointF begin;
    QPointF end;
    // "begin:(x, y),end:(x, y)".
    QString toString() const;
};

// A linear gradient, repeated beyond its end points.
struct QKLinearGradient {
    QList<QColor> colors;
    QList<double> stops; // empty: the colours spread evenly
    QKGradientAliment aliment;
    bool repeated = true;
    // The length of one colour-and-gap period as a share of the box along x and y.
    double periodX() const { return std::abs(aliment.end.x() - aliment.begin.x()) / 2.0; }
    double periodY() const { return std::abs(aliment.end.y() - aliment.begin.y()) / 2.0; }
};

namespace QKGradientUtil {
QKGradientAliment formatDegree2Aliment(double angle, double vertical, double horizontal);
QKLinearGradient generateLinearGradient(const QList<QColor> &colors, double angle, double vertical,
                                        const QList<double> &stops, double horizontal);
// Horizontal: dashes 4 % of the width long from the left edge; vertical: 20 % of the height from
// the bottom.
QKLinearGradient generateDividerDashed(bool vertical);
} // namespace QKGradientUtil

enum class QKDividerStyle { dashed };

namespace QKDivider {
// The divider's box is the larger of 12 and the thickness; the strip is as high as the thickness.
double boxHeight(double thickness);
} // namespace QKDivider
