#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A QR code of `text` (error correction level H), drawn black on white to the item's size, each
// module a whole number of pixels where the size allows.
class QrCodeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)
public:
    explicit QrCodeView(QQuickItem *parent = nullptr);

    QString text() const { return _text; }
    void setText(const QString &text);
    // Modules a side of the code; 0 when the text cannot be encoded.
    int modules() const { return _matrix.width(); }

    // The code's modules, one pixel each (black set); a null image when the text cannot be encoded.
    static QImage encode(const QString &text);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString _text;
    QImage _matrix;
};
