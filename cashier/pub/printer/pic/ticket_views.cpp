/*
 * Turns receipt and label rows into a picture in two steps. The views' layout methods append
 * placed TicketPiece entries to a shared list and return the height they took, which callers add
 * to y to place what follows. paintTicketPieces then draws the list in order on a white QImage.
 * Both steps start from render of the two box classes: a receipt gets its height from the layout,
 * a label has a fixed one. Text is laid out again when drawn, by the same layoutLines that
 * measured it, so the line breaks agree.
 */
#include "pub/printer/pic/ticket_views.h"

#include "pub/printer/ticket_util.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <qrencode.h>

#include <cmath>
#include <exception>
#include <mutex>

namespace ticket_views {

constexpr double kSpaceGap = 7; // the gap of an empty line and above a titled divider

// Picture texts carry left-to-right marks around their parts; a name of marks alone shows nothing.
bool blank(const QString &name)
{
    // An empty name counts as blank too. U+200E, space, U+200E is blank; U+200E followed by "A" is
    // not.
    for (const QChar c : name)
        if (c != QChar(0x200E) && !c.isSpace())
            return false;
    return true;
}

QString fontDir() { return QStringLiteral("/usr/share/fonts/opentype/noto/"); }

// Lays the text out in lines `width` wide (unbounded when width < 0) and answers the height.
double layoutLines(QTextLayout &layout, double width, Qt::Alignment alignment)
{
    // Only the horizontal flags go into the text option; TicketText::draw does the vertical
    // centring.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    // A word longer than the line is broken inside, so a long code without spaces still wraps
    // instead of running out of its cell.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    // Keeps the shaped lines after endLayout, which speeds up a draw that follows on the same
    // layout.
    layout.setCacheEnabled(true);
    double height = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Must come before height() is read: setting the width fills the line with text, and that
        // decides how tall it is.
        if (width >= 0)
            line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace ticket_views

// ---------------------------------------------------------------- text

bool TicketText::ensureFontLoaded()
{
    // The static initialiser runs once per process, so a failed load is remembered as well and not
    // tried again.
    static bool loaded = [] {
        bool any = false;
        // The load stands left of the ||, so the bold file is loaded even when the regular one
        // already succeeded. One loaded file is enough for true.
        for (const char *file : {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"})
            any = QFontDatabase::addApplicationFont(ticket_views::fontDir() + QLatin1String(file)) >= 0 || any;
        return any;
    }();
    return loaded;
}

// The result of ensureFontLoaded is not looked at: without the files Qt substitutes another
// family, and text is still measured and drawn with that one. The size is in pixels, which here
// are printer dots, so screen resolution plays no part.
QFont TicketText::font(double pixelSize, int weight)
{
    ensureFontLoaded();
    QFont f(fontFamily());
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QFont TicketText::styleFont(const PosStyles &styles)
{
    const int size = TicketUtil::getRowPosTextSize(styles.height, styles.width);
    if (size <= 1)
        return font(24, styles.bold ? QFont::Black : QFont::Normal);
    // Sizes 2 and up are regular weight, bold or not.
    return font(size == 2 ? 34 : 48, QFont::Normal);
}

// Left leaves the switch for the last return, which also takes a value outside the enum.
Qt::Alignment TicketText::alignment(PosAlign align)
{
    switch (align) {
    case PosAlign::center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case PosAlign::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case PosAlign::left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The floor of 1 matters because layoutLines reads a negative width as "no limit", which would
// turn a too narrow cell into a single long line. TicketText::draw applies the same floor, so it
// wraps as measured here.
double TicketText::wrappedHeight(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    return ticket_views::layoutLines(layout, std::max(1.0, width), Qt::AlignLeft);
}

// The height from layoutLines is dropped; only the first line's width is used, so text behind a
// forced line break does not count.
double TicketText::naturalWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    ticket_views::layoutLines(layout, -1, Qt::AlignLeft);
    return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
}

void TicketText::draw(QPainter &painter, const TicketPiece &piece)
{
    switch (piece.kind) {
    case TicketPiece::Kind::text: {
        QTextLayout layout(piece.text, piece.font);
        const double h = ticket_views::layoutLines(layout, std::max(1.0, piece.rect.width()), piece.alignment);
        // Centres the text in its cell: 36 dots of text in a cell of 60 start 12 below the top.
        // Text taller than the cell starts at the top edge and runs out below.
        const double top = piece.rect.top() + std::max(0.0, (piece.rect.height() - h) / 2);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(piece.rect.left(), top));
        break;
    }
    case TicketPiece::Kind::dash:
        painter.fillRect(piece.rect, Qt::black);
        break;
    case TicketPiece::Kind::barcode:
    case TicketPiece::Kind::qrCode:
        // A value that could not be encoded has a null picture and leaves its place white.
        // Otherwise the picture is scaled to the rectangle.
        if (!piece.image.isNull())
            painter.drawImage(piece.rect, piece.image);
        break;
    case TicketPiece::Kind::space:
        break;
    }
}

// ---------------------------------------------------------------- TicketItemPic

double TicketItemPic::measure(double width) const
{
    return TicketText::wrappedHeight(_text, TicketText::styleFont(_styles), width);
}

double TicketItemPic::layoutCell(double x, double y, double width, double height, QList<TicketPiece> &out) const
{
    TicketPiece p;
    p.kind = TicketPiece::Kind::text;
    p.view = QStringLiteral("TicketItemPic");
    p.text = _text;
    p.font = TicketText::styleFont(_styles);
    p.alignment = TicketText::alignment(_align);
    // The height given is only a minimum; longer wrapped text makes the cell taller, and the
    // caller gets the height really used.
    p.rect = QRectF(x, y, width, std::max(height, measure(width)));
    out.append(p);
    return p.rect.height();
}

double TicketItemPic::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    return layoutCell(x, y, width, 0, out);
}

// ---------------------------------------------------------------- TicketDottedLine

double TicketDottedLine::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    const double top = y + margin;
    const double end = x + width - margin;
    // The last dash is cut at the right margin: at width 28 the dashes start at 3 and 19 and are 8
    // and 6 long. A width of 6 or less draws none, yet the line still takes its 8 dots of height.
    for (double left = x + margin; left < end; left += dash + gap) {
        TicketPiece p;
        p.kind = TicketPiece::Kind::dash;
        p.view = QStringLiteral("TicketDottedLine");
        p.rect = QRectF(left, top, std::min(dash, end - left), thickness);
        out.append(p);
    }
    return margin + thickness + margin;
}

// ---------------------------------------------------------------- TicketItemColumn

bool TicketItemColumn::_isFirstColOverflow(const QString &text, double availableWidth, const QFont &font)
{
    if (text.isEmpty() || availableWidth <= 0)
        return false;
    // A text that fits exactly stays in the row.
    return TicketText::naturalWidth(text, font) > availableWidth;
}

// Works in two passes, since the height of the row is known only after its cells are measured: the
// first finds the tallest cell, the second places the cells at that height so that shorter texts
// are centred beside it.
double TicketItemColumn::_buildNormalRow(double x, double y, double width, const PosStyles &rowStyles, bool firstEmpty,
                                         QList<TicketPiece> &out) const
{
    int total = 0;
    for (const PosColumn &c : _columns)
        total += c.width;
    // Guards the division below; a row whose weights add up to nothing takes no space.
    if (total <= 0)
        return 0;
    struct Cell {
        TicketItemPic pic;
        double x;
        double w;
    };
    QList<Cell> cells;
    double left = x;
    double rowHeight = 0;
    for (qsizetype i = 0; i < _columns.size(); ++i) {
        const PosColumn &c = _columns.at(i);
        // Column widths are weights, not dots: weights 6, 3 and 3 across 560 dots give 280, 140
        // and 140.
        const double w = width * c.width / total;
        PosStyles s = rowStyles;
        s.align = c.styles.align;
        // With firstEmpty the first text already stands on its own line above. Its cell is
        // skipped, but its share is still added to left, so the other columns keep their
        // positions.
        if (!(firstEmpty && i == 0)) {
            Cell cell{TicketItemPic(c.text, s, c.styles.align), left, w};
            rowHeight = std::max(rowHeight, cell.pic.measure(w));
            cells.append(cell);
        }
        left += w;
    }
    for (const Cell &cell : cells)
        cell.pic.layoutCell(cell.x, y, cell.w, rowHeight, out);
    return rowHeight;
}

double TicketItemColumn::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    if (_columns.isEmpty())
        return 0;
    const PosColumn &first = _columns.first();
    const PosStyles rowStyles = first.styles;
    // No usable share can be worked out from such a width, so the overflow test is skipped.
    if (width <= 0 || std::isinf(width))
        return _buildNormalRow(x, y, width, rowStyles, false, out);
    int total = 0;
    for (const PosColumn &c : _columns)
        total += c.width;
    const double share = total > 0 ? width * first.width / total : width;
    // Example: weights 1 and 1 across 560 dots give the first column 280. A first text 300 wide is
    // laid out over the full 560, and the remaining cells follow below it, still starting at 280.
    if (_columns.size() >= 2 && _isFirstColOverflow(first.text, share, _getTextStyle(rowStyles))) {
        const double h = TicketItemPic(first.text, rowStyles, first.styles.align).layout(x, y, width, out);
        return h + _buildNormalRow(x, y + h, width, rowStyles, true, out);
    }
    return _buildNormalRow(x, y, width, rowStyles, false, out);
}

// ---------------------------------------------------------------- barcode and QR

QImage BarcodeWrap::code128(const QString &value, int width, int height)
{
    if (value.isEmpty() || width < 1 || height < 1)
        return {};
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::Code128);
        // No quiet zone is built into the bars; BarcodeWrap::layout leaves 10 dots of the box free
        // on either side.
        writer.setMargin(0);
        const ZXing::BitMatrix bars = writer.encode(value.toStdWString(), width, height);
        // Sized by the matrix rather than by the arguments, because ZXing returns a wider one when
        // the value needs more modules than `width`. Drawing scales it to the piece's rectangle.
        QImage picture(bars.width(), bars.height(), QImage::Format_RGB32);
        for (int y = 0; y < bars.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < bars.width(); ++x)
                line[x] = bars.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
        return picture;
    } catch (const std::exception &) {
        return {}; // not encodable (a character outside Code 128): the box stays empty
    }
}

double BarcodeWrap::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    // The box, centred across the width, with its margins outside.
    const double boxW = std::min(BarcodeWrap::width, std::max(0.0, width - 2 * _sideMargin));
    // With a side margin of 20, a width of 560 gives a box of 400 at 80, and a width of 370 gives
    // a box of 330 at 20.
    const double boxX = x + (width - boxW) / 2;
    const double boxY = y + _verticalMargin;
    // The default text replaces only an absent value. An empty string stays empty and gives a box
    // without bars or caption.
    const QString value = normalizedData();
    const QFont font = TicketText::font(fontSize);
    const double textH = value.isEmpty() ? 0 : TicketText::wrappedHeight(value, font, boxW - 20);
    // The three fives are the gaps above the bars, between bars and caption, and below the
    // caption. A caption 50 high leaves 120 - 15 - 50 = 55 for the bars.
    const double barsH = std::max(1.0, BarcodeWrap::height - 5 - 5 - 5 - textH);
    TicketPiece bars;
    bars.kind = TicketPiece::Kind::barcode;
    bars.view = QStringLiteral("BarcodeWrap");
    bars.text = value;
    bars.rect = QRectF(boxX + 10, boxY + 5, boxW - 20, barsH);
    bars.image = code128(value, int(bars.rect.width()), int(barsH));
    out.append(bars);
    if (!value.isEmpty()) {
        TicketPiece caption;
        caption.kind = TicketPiece::Kind::text;
        caption.view = QStringLiteral("BarcodeWrap");
        caption.text = value;
        caption.font = font;
        caption.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        caption.rect = QRectF(boxX + 10, boxY + 5 + barsH + 5, boxW - 20, textH);
        out.append(caption);
    }
    // The height does not depend on the value: with vertical margins of 10 it is 140, even for an
    // empty box.
    return _verticalMargin + BarcodeWrap::height + _verticalMargin;
}

QImage TicketInvoiceQr::qrCode(const QString &text, int side)
{
    if (text.isEmpty() || side < 1)
        return {};
    const QByteArray utf8 = text.toUtf8();
    // The result is null when the text cannot be encoded, for instance because it is too long.
    // Otherwise it belongs to this function and is released by QRcode_free after the last read of
    // its data.
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_H);
    if (!code)
        return {};
    const int modules = code->width;
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Maps dots to modules by integer division, so side need not be a multiple of modules.
        // With 25 modules on 200 dots each module covers 8 dots, and dot 199 maps to module 24,
        // the last one.
        const int my = y * modules / side;
        // Only the lowest bit of a module's byte tells black from white; the other bits must be
        // masked off.
        for (int x = 0; x < side; ++x)
            line[x] = (code->data[my * modules + x * modules / side] & 1) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    QRcode_free(code);
    return picture;
}

double TicketInvoiceQr::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    const double side = std::min(width, band);
    TicketPiece p;
    p.kind = TicketPiece::Kind::qrCode;
    p.view = QStringLiteral("TicketInvoiceQr");
    p.text = _url;
    // A width of 560 puts a code of 200 at x + 180. A width of 150 shrinks it to 150 and moves it
    // 25 further down, so it stays centred in the band, and the height returned remains 216.
    p.rect = QRectF(x + (width - side) / 2, y + margin + (band - side) / 2, side, side);
    p.image = qrCode(_url, int(side));
    out.append(p);
    return margin + band + margin;
}

// ---------------------------------------------------------------- single elements

namespace ticket_views {

// The piece paints nothing; it records the gap in the list so that the layout can be read from it.
double space(double x, double y, double width, const QString &view, QList<TicketPiece> &out)
{
    TicketPiece p;
    p.kind = TicketPiece::Kind::space;
    p.view = view;
    p.rect = QRectF(x, y, width, kSpaceGap);
    out.append(p);
    return kSpaceGap;
}

// A divider: only the dashes without a title, else a gap, the title and the dashes.
double divider(const PrinterPos &pos, const PosColumn &column, double x, double y, double width, const QString &view,
               QList<TicketPiece> &out)
{
    if (blank(pos.name))
        return TicketDottedLine().layout(x, y, width, out);
    // Heights add up from the top: a title 35 high starts at y + 7, the dashed line's box at y +
    // 42, and the whole takes 50.
    double h = space(x, y, width, view, out);
    h += TicketItemPic(column.text, column.styles, column.styles.align).layout(x, y + h, width, out);
    h += TicketDottedLine().layout(x, y + h, width, out);
    return h;
}

} // namespace ticket_views

// The order of the tests decides when several apply: a divider wins over a space, and both win
// over barcode, invoice link and text. A barcode or invoice element without data falls through to
// the text case.
double ReceiptSingleItem::_buildContent(double x, double y, double width, QList<TicketPiece> &out) const
{
    const QString view = QStringLiteral("ReceiptSingleItem");
    if (_pos.divideLine)
        return ticket_views::divider(_pos, _column, x, y, width, view, out);
    if (_pos.addSpace)
        return ticket_views::space(x, y, width, view, out);
    const QString barCode = _pos.barCodeData.value_or(QString());
    if (_pos.columnName == QLatin1String("barCode") && !barCode.isEmpty()) {
        // The value appears twice, as the caption inside the box and as a text below it that
        // follows the element's own alignment and styles.
        double h = BarcodeWrap(barCode, 20, 10).layout(x, y, width, out);
        h += TicketItemPic(barCode, _column.styles, _pos.posAlign).layout(x, y + h, width, out);
        return h;
    }
    const QString invoice = _pos.electronicInvoiceUrl.value_or(QString());
    if (_pos.columnName == QLatin1String("electronicInvoiceUrl") && !invoice.isEmpty())
        return TicketInvoiceQr(invoice).layout(x, y, width, out);
    if (ticket_views::blank(_pos.name))
        return 0;
    return TicketItemPic(_column.text, _column.styles, _column.styles.align).layout(x, y, width, out);
}

// Differs from the receipt: a barcode element without data still takes its empty box of 140 dots,
// no second text follows the box, and an invoice link has no case of its own, so it is handled as
// text.
double LabelSingleItem::_buildContent(double x, double y, double width, QList<TicketPiece> &out) const
{
    const QString view = QStringLiteral("LabelSingleItem");
    if (_pos.divideLine)
        return ticket_views::divider(_pos, _column, x, y, width, view, out);
    if (_pos.addSpace)
        return ticket_views::space(x, y, width, view, out);
    if (_pos.columnName == QLatin1String("barCode"))
        return BarcodeWrap(_pos.barCodeData.value_or(QString()), 0, 10).layout(x, y, width, out);
    if (ticket_views::blank(_pos.name))
        return 0;
    return TicketItemPic(_column.text, _column.styles, _column.styles.align).layout(x, y, width, out);
}

// ---------------------------------------------------------------- the ticket

double ReceiptTickTempWidget::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    double h = 0;
    for (const QList<ContentList> &row : _content.contentList) {
        if (row.isEmpty())
            continue;
        const QList<PosColumn> columns = PrinterPos::ticketBuildPosColumnsPic(row);
        if (columns.isEmpty())
            continue;
        // The first element speaks for the whole row, so in a row of several elements only its
        // divideLine is looked at.
        const PrinterPos pos = PrinterPos::fromContentList(row.first(), true);
        if (row.size() == 1) {
            if (_label)
                h += LabelSingleItem(pos, columns.first()).layout(x, y + h, width, out);
            else
                h += ReceiptSingleItem(pos, columns.first(), row.first()).layout(x, y + h, width, out);
            continue;
        }
        h += TicketItemColumn(columns).layout(x, y + h, width, out);
        // Needed for rows of several elements only; a single item draws its divider itself.
        if (pos.divideLine)
            h += TicketDottedLine().layout(x, y + h, width, out);
    }
    return h;
}

double LabelStyleWidget::layout(double x, double y, double width, QList<TicketPiece> &out) const
{
    // A width of 400 leaves the ticket 400 - 8 - 28 = 364 dots, starting at 8 across and 10 down.
    // The result includes the top margin.
    return top + _ticket.layout(x + left, y + top, std::max(1.0, width - left - right), out);
}

// ---------------------------------------------------------------- boxes

QImage paintTicketPieces(const QList<TicketPiece> &pieces, int width, int height)
{
    // At least 1 x 1, because a QImage without area is null and cannot be painted on.
    QImage picture(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before drawing.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Keeps the edges of dashes hard, while the glyphs alone are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(QRect(0, 0, picture.width(), picture.height()));
    for (const TicketPiece &p : pieces)
        TicketText::draw(painter, p);
    // Painting must be over before the picture is handed out, as the painter still exists at the
    // return.
    painter.end();
    return picture;
}

QList<TicketPiece> ReceiptConstrainedBox::pieces(int *height) const
{
    QList<TicketPiece> out;
    const double h = _child ? _child->layout(0, 0, _width, out) : 0;
    // Rounds up so that a partly used last dot row is kept: 123.2 gives 124. Without a child or
    // content the height is 1.
    if (height)
        *height = std::max(1, int(std::ceil(h)));
    return out;
}

std::optional<QImage> ReceiptConstrainedBox::render() const
{
    int height = 0;
    // Must run before painting, since it also fills in the height.
    const QList<TicketPiece> drawn = pieces(&height);
    QImage picture = paintTicketPieces(drawn, _width, height);
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

QList<TicketPiece> LabelConstrainedBox::pieces() const
{
    QList<TicketPiece> out;
    // The content height is ignored: the label keeps its fixed size, and pieces below its edge are
    // clipped when painted.
    if (_child)
        _child->layout(0, 0, _width, out);
    return out;
}

std::optional<QImage> LabelConstrainedBox::render() const
{
    // The picture is null when its memory could not be allocated; the caller then gets no value.
    QImage picture = paintTicketPieces(pieces(), _width, _height);
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
