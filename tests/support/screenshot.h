#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

// Compares a screenshot with its reference PNG under tests/data/ (`relative` names the file, e.g.
// "dialog/alert_1080.png"). Offscreen text rendering differs a little between runs and machines
// (hinting, smoothing), so a pixel counts as different only when the sum of its colour channels
// moved by more than 48 levels, and up to `tolerance` (a share, 0.01 = 1 %) of the pixels may
// differ. A missing reference or a mismatch leaves the new picture beside the reference as
// "<name>.fail.png"; a match removes it. With CASHIER_UPDATE_GOLDEN=1 the reference is written.
class Screenshot {
public:
    static ::testing::AssertionResult compare(const QImage &image, const QString &relative, double tolerance);
    // The share of pixels of two same-sized pictures whose colour sum differs by more than 48.
    static double differingShare(const QImage &a, const QImage &b);
};
