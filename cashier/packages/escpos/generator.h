#pragma once

#include "packages/escpos/barcode.h"
#include "packages/escpos/pos_column.h"
#include "packages/escpos/pos_styles.h"
#include "packages/escpos/text_with_type.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// Turns text, columns, barcodes and pictures into ESC/POS bytes for thermal receipt printers. Text
// is GBK; mixed Chinese and Latin text is measured and wrapped here (a Chinese character takes two
// columns of the character grid). Holds no connection: every operation returns new bytes. Bad input
// throws EscPosError.
class Generator {
public:
    explicit Generator(PaperSize paperSize, int spaceBetweenRows = 4);
    static Generator empty() { return Generator(PaperSize::mm80()); }

    PaperSize paperSize() const { return _paperSize; }
    int spaceBetweenRows = 4;

    QByteArray text(const QString &text, bool containsChinese = false, const PosStyles &styles = {}) const;
    QByteArray row(const QList<PosColumn> &cols) const;
    QByteArray rowWithSpaces(const QList<PosColumn> &cols) const;
    QByteArray setStyles(const PosStyles &styles) const;
    QByteArray emptyLines(int n) const;
    QByteArray cut(PosCutMode mode = PosCutMode::full) const;
    QByteArray xyBeep() const { return _beepCommand; }
    QByteArray drawer() const;
    QByteArray resetPic() const;
    QByteArray barcode(const Barcode &barcode, int moduleWidth) const;
    QByteArray image(const QImage &picture) const;
    QByteArray imageRasterPic(const QImage &picture) const;

    // Runs of text at column k of width w (twelfths), wrapped at maxCharsPerLine when given.
    QByteArray _text(const QList<TextWithType> &runs, const PosStyles &styles, int colInd = 0,
                     int colWidth = 12, std::optional<int> maxCharsPerLine = std::nullopt) const;

    static QList<TextWithType> _splitByTextType(const QString &text);
    static bool _isChinese(char32_t ch) { return ch > 511; }
    static int _findWordBoundary(const QString &text, int maxBytes);
    static int _findWordBoundaryMixed(const QString &text, int maxWidth);
    static QStringList _splitTextByCharWidth(const QString &text, int maxWidth, int widthMul);
    static int _textLength(const QString &text);
    static QByteArray _intLowHigh(int value);
    static QByteArray _packBitsIntoBytes(const QList<int> &values);

    double _colIndToPosition(int colInd) const;
    double _getCharWidth(const PosStyles &styles, std::optional<int> maxCharsPerLine = std::nullopt) const;
    int _getCharsPerLine(std::optional<int> maxCharsPerLine) const;
    int _getMaxCharsPerLine() const { return _paperSize.charsPerLine(); }

private:
    QByteArray _rowWithSpaces(QList<PosColumn> cols) const;
    // Appends what _text gives for one cell of a row: its position, then the text in one run, or in
    // runs of Chinese and other characters (`byKind`), each after the style commands (`style`, the
    // twelve bytes of setStyles). `printedBytes` is the text's encoded size.
    void _appendCell(QByteArray &out, QStringView printed, qsizetype printedBytes, bool byKind, const char *style,
                     const PosStyles &styles, int colInd, int colWidth) const;

    PaperSize _paperSize;
    QByteArray _beepCommand;
};

// Character helpers shared by the receipt and label layouts: a text as whole characters (a
// surrogate pair is one character).
namespace EscPosText {
// The code points of a text in order, without making a list of them (a surrogate pair is one
// code point, a lone surrogate one of its own). Reads the text in place: it must outlive the walk.
class CodePoints {
public:
    explicit CodePoints(QStringView text) : _text(text) {}
    bool next(char32_t &ch)
    {
        if (_at >= _text.size())
            return false;
        const QChar c = _text.at(_at++);
        if (c.isHighSurrogate() && _at < _text.size() && _text.at(_at).isLowSurrogate())
            ch = QChar::surrogateToUcs4(c, _text.at(_at++));
        else
            ch = c.unicode();
        return true;
    }
    // The position in code units reached so far.
    qsizetype at() const { return _at; }

private:
    QStringView _text;
    qsizetype _at = 0;
};
QStringView trimLeft(QStringView text);
bool isBreakChar(char32_t ch);
}
