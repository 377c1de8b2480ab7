#pragma once

#include "module/debug/pages/barcode/barcode_conf.h"

#include <QByteArray>
#include <QFont>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QRectF>
#include <QString>

class QPainter;

// The barcode test page's files: the symbol as SVG text, a PNG picture and a one-page PDF.
namespace BarcodeExport {
// Quiet zone on each side of the bars, in modules.
inline constexpr int quietModules = 10;
// The PNG's fixed text and its font size in pixels.
inline constexpr auto pngText = "hello barcode";
inline constexpr int pngFontPixels = 48;

// The symbol of `data` in `width` x `height` with its human-readable text under the bars.
QString svg(const QString &data, qreal width, qreal height, qreal fontSize);
// A white RGB picture of the configured size holding the symbol of the fixed text.
QImage png(qreal width, qreal height);
// A4 portrait, 20 mm margins: heading, symbol (pixel sizes read as fifths of millimetres), the
// description and a credit line.
QByteArray pdf(const BarcodeConf &conf);
// Draws the symbol of `data` with its text (`font` at `fontPixels` in the painter's units) in `box`.
void paintSymbol(QPainter &painter, const QRectF &box, const QString &data, qreal fontPixels, QFont font);
} // namespace BarcodeExport

// The export row's actions: ask where to save, then write the file (nothing when cancelled).
class BarcodeDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BarcodeConf *conf READ conf WRITE setConf NOTIFY confChanged)
public:
    using QObject::QObject;
    BarcodeConf *conf() const { return _conf; }
    void setConf(BarcodeConf *conf);

    Q_INVOKABLE void exportSvg() { _exportSvg(); }
    Q_INVOKABLE void exportPng() { _exportPng(); }
    Q_INVOKABLE void exportPdf() { _exportPdf(); }
    QCoro::Task<bool> _exportSvg();
    QCoro::Task<bool> _exportPng();
    QCoro::Task<bool> _exportPdf();

Q_SIGNALS:
    void confChanged();

private:
    QPointer<BarcodeConf> _conf;
};

// What the page's view needs of the symbol: whether the data encodes and, if it does not, why,
// and the bars as {x, w} fractions of the symbol's width.
class BarcodeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BarcodeConf *conf READ conf WRITE setConf NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)
public:
    using QObject::QObject;
    BarcodeConf *conf() const { return _conf; }
    void setConf(BarcodeConf *conf);
    QString error() const;
    bool valid() const { return error().isEmpty(); }
    QVariantList bars() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<BarcodeConf> _conf;
};
