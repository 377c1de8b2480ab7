/*
 * Encodes a text into a small image, one pixel per module, and paints it scaled to the item.
 * Encoding happens once in setText(), so paint() only reads the stored matrix.
 */
#include "module/debug/pages/widget2img/qr_code_view.h"

#include "pub/res/theme.h"

#include <QPainter>

#include <qrencode.h>

QrCodeView::QrCodeView(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void QrCodeView::setText(const QString &text)
{
    if (text == _text)
        return;
    _text = text;
    // Must precede the signal, because modules is announced by textChanged too and reads the
    // matrix.
    _matrix = encode(text);
    Q_EMIT textChanged();
    update();
}

QImage QrCodeView::encode(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits. The input is a C string, so
    // encoding ends at the first null character.
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_H);
    if (!code)
        return {};
    const int n = code->width;
    QImage image(n, n, QImage::Format_Grayscale8);
    for (int y = 0; y < n; ++y) {
        uchar *line = image.scanLine(y);
        // Only the lowest bit of a libqrencode data byte tells black from white.
        for (int x = 0; x < n; ++x)
            line[x] = (code->data[qsizetype(y) * n + x] & 1) ? 0 : 255;
    }
    QRcode_free(code);
    return image;
}

void QrCodeView::paint(QPainter *painter)
{
    const QRectF area = boundingRect();
    painter->fillRect(area, Theme::white());
    if (_matrix.isNull())
        return;
    const int n = _matrix.width();
    // The code stays square and centred: with 21 modules in a 210 by 300 area, side is 210, a
    // module 10, and the origin lies 45 down.
    const qreal side = std::min(area.width(), area.height());
    const qreal module = side / n;
    const QPointF origin(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::black());
    for (int y = 0; y < n; ++y) {
        const uchar *line = _matrix.constScanLine(y);
        for (int x = 0; x < n; ++x)
            if (line[x] == 0)
                painter->drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
    }
}

#include "moc_qr_code_view.cpp"
