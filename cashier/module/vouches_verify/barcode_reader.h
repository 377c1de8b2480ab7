#pragma once

// Reads bar codes and QR codes in a camera picture.

#include <QImage>
#include <QString>

#include <optional>

struct BarcodeReader {
    // The text of the first code found in `image` (every format; empty when the code carries no
    // text); none when the picture holds no readable code.
    static std::optional<QString> readFirst(const QImage &image);
    // The middle of `image` the scanner looks at: `share` of its width and of its height.
    static QImage scanWindow(const QImage &image, double share = 0.8);
};
