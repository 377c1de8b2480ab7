/*
 * Renders a Code 128 symbol as SVG text, a bitmap, a PDF page and a list of bars for the on-screen
 * view. Each form starts from the module list of Code128Symbology, which darkRuns() turns into
 * bars shifted by the quiet zone and totalModules() helps to scale, so the proportions agree.
 * BarcodeDownload builds the bytes first and then lets writeChosen() ask for a path and write
 * them. Data that cannot be encoded yields no modules, and so no bars.
 */
#include "module/debug/pages/barcode/barcode_export.h"

#include "pub/res/theme.h"
#include "pub/widget/dialog/file_dialog_service.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {
// One unbroken dark bar, counted in modules; `start` already includes the left quiet zone.
struct BarRun {
    int start;
    int length;
};

// The dark runs of a symbol, in modules from the left edge of the quiet zone.
std::vector<BarRun> darkRuns(const std::vector<bool> &modules)
{
    // Modules dark, dark, light, dark give {quietModules, 2} and {quietModules + 3, 1}. Joining
    // neighbours into one rectangle avoids hairline gaps once the widths are scaled to fractions.
    std::vector<BarRun> runs;
    for (int i = 0; i < int(modules.size());) {
        if (!modules[size_t(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < int(modules.size()) && modules[size_t(j)])
            ++j;
        runs.push_back({i + BarcodeExport::quietModules, j - i});
        i = j;
    }
    return runs;
}

int totalModules(const std::vector<bool> &modules) { return int(modules.size()) + 2 * BarcodeExport::quietModules; }

QString escapedXml(const QString &text) { return text.toHtmlEscaped(); }

// A cancelled dialog, a file that does not open and a failed commit all give false. The parameters
// are taken by value because the coroutine is suspended while the dialog is open, when references
// to a caller's temporaries could have died.
QCoro::Task<bool> writeChosen(QString title, QString proposedName, QString filter, QByteArray bytes)
{
    const QStringList filters{filter};
    const std::optional<QString> path = co_await FileDialogService::save(title, proposedName, filters);
    if (!path)
        co_return false;
    // QSaveFile replaces the target only in commit(), so a failed write leaves an existing file as
    // it was. commit() also fails after an earlier write error, which covers the unchecked write()
    // below.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        co_return false;
    file.write(bytes);
    co_return file.commit();
}
} // namespace

namespace BarcodeExport {

QString svg(const QString &data, qreal width, qreal height, qreal fontSize)
{
    const std::vector<bool> modules = Code128Symbology::modules(data);
    // The text line takes 1.2 font sizes off the height: 160 high with size 25 leaves 160 - 30 =
    // 130 for the bars, and never less than 1.
    const qreal barsHeight = qMax<qreal>(1, height - fontSize * 1.2);
    // The total includes both quiet zones, so the bars stay inside `width`; qMax keeps the divisor
    // above zero.
    const qreal moduleWidth = width / qMax(1, totalModules(modules));
    QString out = QStringLiteral("<svg viewBox=\"0 0 %1 %2\" width=\"%1\" height=\"%2\" xmlns=\"http://www.w3.org/2000/svg\">")
                      .arg(width)
                      .arg(height);
    out += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>").arg(width).arg(height);
    out += QStringLiteral("<g fill=\"#000000\">");
    for (const BarRun &run : darkRuns(modules))
        out += QStringLiteral("<rect x=\"%1\" y=\"0\" width=\"%2\" height=\"%3\"/>")
                   .arg(run.start * moduleWidth)
                   .arg(run.length * moduleWidth)
                   .arg(barsHeight);
    // The baseline lies a fifth of the font size above the bottom edge, at 155 for height 160 and
    // size 25. Data and font name go into one arg() call, so a "%5" within the data is not taken
    // for a marker.
    out += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-family=\"%5\" font-size=\"%3\">%4</text>")
               .arg(width / 2)
               .arg(height - fontSize * 0.2)
               .arg(fontSize)
               .arg(escapedXml(data), Theme::monoFontFamily());
    out += QStringLiteral("</g></svg>");
    return out;
}

void paintSymbol(QPainter &painter, const QRectF &box, const QString &data, qreal fontPixels, QFont font)
{
    const std::vector<bool> modules = Code128Symbology::modules(data);
    const qreal textHeight = fontPixels * 1.2;
    const qreal barsHeight = qMax<qreal>(1, box.height() - textHeight);
    const qreal moduleWidth = box.width() / qMax(1, totalModules(modules));
    // Saved and restored so that the caller's font and pen survive, as pdf() goes on drawing with
    // the same painter.
    painter.save();
    for (const BarRun &run : darkRuns(modules))
        painter.fillRect(QRectF(box.left() + run.start * moduleWidth, box.top(), run.length * moduleWidth, barsHeight),
                         Qt::black);
    // QFont needs a pixel size above zero, hence the lower bound. Pixels rather than points keep
    // the text in the units of `box` at any resolution.
    font.setPixelSize(qMax(1, qRound(fontPixels)));
    font.setStyleHint(QFont::Monospace);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(box.left(), box.top() + barsHeight, box.width(), textHeight), Qt::AlignCenter, data);
    painter.restore();
}

// The caller sets only the size; the text and its font size are the constants pngText and
// pngFontPixels.
QImage png(qreal width, qreal height)
{
    // At least one pixel each way, because a painter cannot draw on an empty image.
    QImage image(qMax(1, qRound(width)), qMax(1, qRound(height)), QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setStyleStrategy(QFont::NoAntialias); // drawn like a bitmap font
    paintSymbol(painter, QRectF(image.rect()), QString::fromLatin1(pngText), pngFontPixels, font);
    painter.end();
    return image;
}

QByteArray pdf(const BarcodeConf &conf)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and destroys the writer while the buffer is still open,
        // since the end of the PDF is written only then.
        QPdfWriter writer(&buffer);
        writer.setTitle(conf.barcodeName());
        writer.setCreator(QStringLiteral("cashier barcode %1").arg(conf.barcodeName()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(254); // 10 dots a millimetre
        QPainter painter(&writer);
        // 254 / 25.4 = 10. Taken from the writer, so the millimetre lengths below hold if the
        // resolution changes.
        const qreal dotsPerMm = writer.resolution() / 25.4;
        // The writer reports the area inside the margins, with its origin at their corner: A4 is
        // 210 mm wide, so about 170 mm or 1700 dots remain.
        const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        qreal y = 0;
        // The heading.
        QFont heading(Theme::fontFamily());
        heading.setPixelSize(qRound(7 * dotsPerMm));
        heading.setBold(true);
        painter.setFont(heading);
        const QRectF headingBox(page.left(), y, page.width(), 10 * dotsPerMm);
        painter.drawText(headingBox, Qt::AlignCenter, conf.barcodeName());
        // 10 mm of heading and a 4 mm gap; `y` is the top of the next block throughout.
        y += 14 * dotsPerMm;
        // The symbol: a pixel of the configuration is a fifth of a millimetre.
        const qreal symbolWidth = conf.width() / 5 * dotsPerMm;
        const qreal symbolHeight = conf.height() / 5 * dotsPerMm;
        // Centred: the default width of 400 becomes 400 / 5 * 10 = 800 dots, so the left edge is
        // near (1700 - 800) / 2 = 450.
        const QRectF symbolBox(page.left() + (page.width() - symbolWidth) / 2, y, symbolWidth, symbolHeight);
        paintSymbol(painter, symbolBox, conf.normalizedData(), conf.fontSize() / 5 * dotsPerMm,
                    QFont(Theme::monoFontFamily()));
        y += symbolHeight + 8 * dotsPerMm;
        // The description, justified.
        QTextDocument description;
        QFont body(Theme::fontFamily());
        body.setPixelSize(qRound(4 * dotsPerMm));
        description.setDefaultFont(body);
        // Must be set before the height is read below, as the wrapping at this width decides how
        // far down the credit line goes.
        description.setTextWidth(page.width());
        description.setHtml(QStringLiteral("<p align=\"justify\">%1</p>").arg(conf.desc().toHtmlEscaped()));
        // The document draws from its own origin, so the painter is moved to the block and put
        // back before the credit line uses page coordinates.
        painter.save();
        painter.translate(page.left(), y);
        description.drawContents(&painter);
        painter.restore();
        y += description.size().height() + 6 * dotsPerMm;
        // The credit line.
        QFont credit(body);
        credit.setPixelSize(qRound(3 * dotsPerMm));
        painter.setFont(credit);
        painter.drawText(QRectF(page.left(), y, page.width(), 6 * dotsPerMm), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Generated by Qt QPdfWriter (https://doc.qt.io/qt-6/qpdfwriter.html)"));
        painter.end();
    }
    buffer.close();
    return bytes;
}

} // namespace BarcodeExport

void BarcodeDownload::setConf(BarcodeConf *conf)
{
    if (_conf == conf)
        return;
    // The configuration's own `changed` is not followed here, because each export reads the values
    // when it runs.
    _conf = conf;
    Q_EMIT confChanged();
}

QCoro::Task<bool> BarcodeDownload::_exportSvg()
{
    if (!_conf)
        co_return false;
    // Made before the dialog is awaited, so edits during the dialog do not alter what is written.
    const QByteArray bytes =
        BarcodeExport::svg(_conf->normalizedData(), _conf->width(), _conf->height(), _conf->fontSize()).toUtf8();
    const QString title = QStringLiteral("SVG");
    const QString filter = QStringLiteral("svg");
    const QString name = QStringLiteral("barcode.") + filter;
    co_return co_await writeChosen(title, name, filter, bytes);
}

QCoro::Task<bool> BarcodeDownload::_exportPng()
{
    if (!_conf)
        co_return false;
    const QImage image = BarcodeExport::png(_conf->width(), _conf->height());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to tell it.
    image.save(&buffer, "PNG");
    buffer.close();
    const QString title = QStringLiteral("PNG");
    const QString filter = QStringLiteral("png");
    const QString name = QStringLiteral("barcode.") + filter;
    co_return co_await writeChosen(title, name, filter, bytes);
}

QCoro::Task<bool> BarcodeDownload::_exportPdf()
{
    if (!_conf)
        co_return false;
    const QByteArray bytes = BarcodeExport::pdf(*_conf);
    const QString title = QStringLiteral("PDF");
    const QString filter = QStringLiteral("pdf");
    const QString name = QStringLiteral("barcode.") + filter;
    co_return co_await writeChosen(title, name, filter, bytes);
}

void BarcodeViewModel::setConf(BarcodeConf *conf)
{
    if (_conf == conf)
        return;
    // Without this, edits to the former configuration would still be passed on as `changed`.
    if (_conf)
        disconnect(_conf, nullptr, this, nullptr);
    _conf = conf;
    if (_conf)
        connect(_conf, &BarcodeConf::changed, this, &BarcodeViewModel::changed);
    // Also emitted for null, so the view drops the former bars.
    Q_EMIT changed();
}

QString BarcodeViewModel::error() const
{
    // No configuration counts as no error.
    return _conf ? Code128Symbology::verify(_conf->normalizedData()) : QString();
}

QVariantList BarcodeViewModel::bars() const
{
    QVariantList out;
    if (!_conf)
        return out;
    const std::vector<bool> modules = Code128Symbology::modules(_conf->normalizedData());
    // A qreal, so the divisions below give fractions of the full width, quiet zones included:
    // start 10 and length 2 of 100 give x 0.1 and w 0.02. The view can multiply them by any width.
    const qreal total = totalModules(modules);
    for (const BarRun &run : darkRuns(modules))
        out.append(QVariantMap{{QStringLiteral("x"), run.start / total}, {QStringLiteral("w"), run.length / total}});
    return out;
}

#include "moc_barcode_export.cpp"
