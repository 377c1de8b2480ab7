/*
 * Judges a picture against a stored PNG in stages, with the cheapest and most certain checks
 * first: no picture, update mode, unreadable reference, other size, and only then the share of
 * changed pixels. Each stage returns its own message, so a failure names its cause. The stages
 * share two paths worked out at the start, the reference and the failure picture beside it.
 */
#include "screenshot.h"

#include "golden_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

double Screenshot::differingShare(const QImage &image, const QImage &reference)
{
    // One 32-bit format for both pictures lets a line be read as QRgb values and compared as raw
    // bytes; transparency plays no part in the result.
    const QImage a = image.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    // Two null pictures have equal sizes, so the null check is needed as well; it also keeps the
    // division at the end from being by zero.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 off = 0;
    const size_t lineBytes = size_t(a.width()) * sizeof(QRgb);
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        // Most lines of a picture match their reference exactly; the tests' code is not optimised,
        // so the pixel loop below is left to the lines that differ.
        if (std::memcmp(pa, pb, lineBytes) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x]))
                + std::abs(qBlue(pa[x]) - qBlue(pb[x]));
            // A sum of exactly 48 still matches; 49 counts, even when it comes from a single
            // channel.
            if (d > 48)
                ++off;
        }
    }
    return double(off) / (double(a.width()) * double(a.height()));
}

::testing::AssertionResult Screenshot::compare(const QImage &image, const QString &relative, double tolerance)
{
    const QString reference = QDir::isAbsolutePath(relative) ? relative : GoldenFile::path(relative);
    // "shot.png" gives "shot.fail.png"; a name without the ending gets the whole suffix appended.
    const QString fail = (reference.endsWith(QLatin1String(".png")) ? reference.chopped(4) : reference)
        + QStringLiteral(".fail.png");
    // Tested before update mode, so that an empty picture never replaces a reference.
    if (image.isNull())
        return ::testing::AssertionFailure() << "no picture was taken for " << reference.toStdString();
    if (qEnvironmentVariableIntValue("CASHIER_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(reference).absolutePath());
        QFile::remove(fail);
        return image.save(reference, "PNG") ? ::testing::AssertionSuccess()
                                            : ::testing::AssertionFailure() << "cannot write " << reference.toStdString();
    }
    const QImage expected(reference);
    if (expected.isNull()) {
        image.save(fail, "PNG");
        return ::testing::AssertionFailure() << "no reference " << reference.toStdString() << "; the new picture is "
                                             << fail.toStdString() << " (CASHIER_UPDATE_GOLDEN=1 writes it)";
    }
    // Must come before the share: for other sizes differingShare returns 1.0, which a tolerance of
    // 1.0 would let pass.
    if (expected.size() != image.size()) {
        image.save(fail, "PNG");
        return ::testing::AssertionFailure() << image.width() << "x" << image.height() << " against a reference of "
                                             << expected.width() << "x" << expected.height() << " in "
                                             << reference.toStdString() << "; see " << fail.toStdString();
    }
    const double share = differingShare(image, expected);
    // A share equal to the tolerance passes.
    if (share > tolerance) {
        image.save(fail, "PNG");
        return ::testing::AssertionFailure() << share * 100 << " % of the pixels differ from " << reference.toStdString()
                                             << " (at most " << tolerance * 100 << " %); see " << fail.toStdString();
    }
    QFile::remove(fail);
    return ::testing::AssertionSuccess();
}
