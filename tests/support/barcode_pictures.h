#pragma once

// Pictures of bar codes and QR codes, written by zxing-cpp, as a camera would see them on a white
// page: for the camera scan page's tests.

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include <QImage>
#include <QPainter>
#include <QString>

// The code of `text` drawn `codeSize` large at `at` on a white picture of `pictureSize`.
inline QImage barcodePicture(ZXing::BarcodeFormat format, const QString &text, QSize codeSize, QSize pictureSize,
                             QPoint at)
{
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .setMargin(10)
                                      .encode(text.toStdWString(), codeSize.width(), codeSize.height());
    QImage code(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y) {
        uchar *row = code.scanLine(y);
        for (int x = 0; x < bits.width(); ++x)
            row[x] = bits.get(x, y) ? 0 : 255;
    }
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(at, code);
    return picture;
}

// The code in the middle of a 1280 x 720 camera picture.
inline QImage centredBarcodePicture(ZXing::BarcodeFormat format, const QString &text, QSize codeSize = {360, 360})
{
    const QSize picture(1280, 720);
    return barcodePicture(format, text, codeSize, picture,
                          QPoint((picture.width() - codeSize.width()) / 2, (picture.height() - codeSize.height()) / 2));
}

inline QImage blankCameraPicture()
{
    QImage picture(1280, 720, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    return picture;
}
