#pragma once

#include "packages/escpos/pos_column.h"
#include "packages/escpos/pos_styles.h"
#include "pub/entity/print/print_content.h"
#include "pub/printer/pic/picture_generator.h"
#include "pub/printer/printer_pos.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

// Views of ticket pictures, laid out and drawn off screen with Qt's raster engine. One unit is one
// printer dot. Laying a view out gives the pieces it draws, placed in the picture; drawing paints
// exactly those pieces, so tests read the layout that the printer gets.
struct TicketPiece {
    enum class Kind { text, dash, barcode, qrCode, space };
    Kind kind = Kind::text;
    QString view;  // the view that placed it
    QRectF rect;   // in dots from the picture's top left
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QImage image;  // barcode bars or QR code, drawn into `rect`
};

class TicketView {
public:
    virtual ~TicketView() = default;
    // Places the view at (x, y) in a box `width` wide and answers its height.
    virtual double layout(double x, double y, double width, QList<TicketPiece> &out) const = 0;
};
using TicketViewPtr = std::shared_ptr<const TicketView>;

// Fonts and text of the views: "Noto Sans CJK SC" loaded by file once.
class TicketText {
public:
    static QString fontFamily() { return QStringLiteral("Noto Sans CJK SC"); }
    // Loads the font files (regular and bold); false when none could be loaded.
    static bool ensureFontLoaded();
    static QFont font(double pixelSize, int weight = QFont::Normal);
    // The font of a column's styles: size 1 is 24 (bold 900), size 2 is 34, 3 and more 48.
    static QFont styleFont(const PosStyles &styles);
    static Qt::Alignment alignment(PosAlign align);
    // Height of the text wrapped into `width` (nothing is cut).
    static double wrappedHeight(const QString &text, const QFont &font, double width);
    // Width of the text on one line without a limit.
    static double naturalWidth(const QString &text, const QFont &font);
    static void draw(class QPainter &painter, const TicketPiece &piece);
};

// One text filling its cell at an alignment, wrapped onto further lines when it does not fit.
class TicketItemPic : public TicketView {
public:
    TicketItemPic(QString text, PosStyles styles, PosAlign align)
        : _text(std::move(text)), _styles(styles), _align(align)
    {
    }
    // A cell of a row: at least `minHeight` tall, the text centred in it vertically.
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;
    double layoutCell(double x, double y, double width, double height, QList<TicketPiece> &out) const;
    double measure(double width) const;

private:
    QString _text;
    PosStyles _styles;
    PosAlign _align;
};

// A dashed line across the width: dashes 8 long and 2 thick, gaps 8, 3 of space on every side.
class TicketDottedLine : public TicketView {
public:
    static constexpr double margin = 3, dash = 8, gap = 8, thickness = 2;
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;
};

// A row of two or more columns. All cells take the first column's size and weight and keep their
// own alignment; when the first text does not fit its share it goes on a line of its own.
class TicketItemColumn : public TicketView {
public:
    explicit TicketItemColumn(QList<PosColumn> columns) : _columns(std::move(columns)) {}
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;

    static bool _isFirstColOverflow(const QString &text, double availableWidth, const QFont &font);
    static QFont _getTextStyle(const PosStyles &styles) { return TicketText::styleFont(styles); }
    double _buildNormalRow(double x, double y, double width, const PosStyles &rowStyles, bool firstEmpty,
                           QList<TicketPiece> &out) const;

private:
    QList<PosColumn> _columns;
};

// A Code 128 barcode in a white 400 x 120 box with its value under the bars.
class BarcodeWrap : public TicketView {
public:
    static constexpr double fontSize = 34, height = 120, width = 400;
    static inline const QString defaultData = QStringLiteral("HELLO WORLD");
    BarcodeWrap(std::optional<QString> data, double sideMargin, double verticalMargin)
        : _data(std::move(data)), _sideMargin(sideMargin), _verticalMargin(verticalMargin)
    {
    }
    QString normalizedData() const { return _data.value_or(defaultData); }
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;
    // The bars of the value, `width` dots wide; a null picture when the value cannot be encoded.
    static QImage code128(const QString &value, int width, int height);

private:
    std::optional<QString> _data;
    double _sideMargin;
    double _verticalMargin;
};

// The invoice link as a square QR code (level H) centred in a band 200 high.
class TicketInvoiceQr : public TicketView {
public:
    static constexpr double band = 200, margin = 8;
    explicit TicketInvoiceQr(QString url) : _url(std::move(url)) {}
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;
    static QImage qrCode(const QString &text, int side);

private:
    QString _url;
};

// One element alone on a receipt row.
class ReceiptSingleItem : public TicketView {
public:
    ReceiptSingleItem(PrinterPos pos, PosColumn column, ContentList element)
        : _pos(std::move(pos)), _column(std::move(column)), _element(std::move(element))
    {
    }
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override { return _buildContent(x, y, width, out); }
    double _buildContent(double x, double y, double width, QList<TicketPiece> &out) const;

private:
    PrinterPos _pos;
    PosColumn _column;
    ContentList _element;
};

// One element alone on a label row.
class LabelSingleItem : public TicketView {
public:
    LabelSingleItem(PrinterPos pos, PosColumn column) : _pos(std::move(pos)), _column(std::move(column)) {}
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override { return _buildContent(x, y, width, out); }
    double _buildContent(double x, double y, double width, QList<TicketPiece> &out) const;

private:
    PrinterPos _pos;
    PosColumn _column;
};

// The rows of a job, top to bottom; empty rows take no space.
class ReceiptTickTempWidget : public TicketView {
public:
    ReceiptTickTempWidget(PrintContent content, bool label) : _content(std::move(content)), _label(label) {}
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;

private:
    PrintContent _content;
    bool _label;
};

// The label variant of the ticket with the label's margins: 8 left, 28 right, 10 on top.
class LabelStyleWidget : public TicketView {
public:
    static constexpr double left = 8, right = 28, top = 10;
    explicit LabelStyleWidget(PrintContent content) : _ticket(std::move(content), true) {}
    double layout(double x, double y, double width, QList<TicketPiece> &out) const override;

private:
    ReceiptTickTempWidget _ticket;
};

// A white receipt picture `width` dots wide (560 on 80 mm, 370 on 58 mm), as tall as its content.
class ReceiptConstrainedBox : public ATempWidget {
public:
    ReceiptConstrainedBox(int width, TicketViewPtr child) : _width(width), _child(std::move(child)) {}
    double pixelRatio() const override { return 1.0; }
    std::optional<QImage> render() const override;
    // The pieces and the picture height.
    QList<TicketPiece> pieces(int *height = nullptr) const;
    int width() const { return _width; }

private:
    int _width;
    TicketViewPtr _child;
};

// A white label picture of width x height dots; what lies below is cut off.
class LabelConstrainedBox : public ATempWidget {
public:
    LabelConstrainedBox(int width, int height, TicketViewPtr child) : _width(width), _height(height), _child(std::move(child)) {}
    double pixelRatio() const override { return 1.0; }
    std::optional<QImage> render() const override;
    QList<TicketPiece> pieces() const;

private:
    int _width;
    int _height;
    TicketViewPtr _child;
};

// Draws pieces on a white picture of the size given.
QImage paintTicketPieces(const QList<TicketPiece> &pieces, int width, int height);
