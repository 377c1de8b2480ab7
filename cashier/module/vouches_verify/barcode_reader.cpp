#include "module/vouches_verify/barcode_reader.h"

#include <ZXing/ReadBarcode.h>

std::optional<QString> BarcodeReader::readFirst(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    // One symbol a picture: the first the reader finds. Asking Debian's zxing-cpp 1.4 for every
    // symbol aborts the program on some EAN-13 pictures (an assertion while it merges the rows of
    // a linear code), and the page needs only the first code anyway.
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setTryHarder(true));
    if (result.isValid())
        return QString::fromStdString(result.text());
    return std::nullopt;
}

QImage BarcodeReader::scanWindow(const QImage &image, double share)
{
    if (image.isNull())
        return image;
    const int width = int(image.width() * share);
    const int height = int(image.height() * share);
    return image.copy((image.width() - width) / 2, (image.height() - height) / 2, width, height);
}
