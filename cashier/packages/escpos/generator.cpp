#include "packages/escpos/generator.h"

#include <QColor>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace EscPosText {

QStringView trimLeft(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

bool isBreakChar(char32_t ch)
{
    // ASCII blanks without a look-up in the character tables: every character of a wrapped cell asks.
    if (ch < 0x80) {
        if (ch == ' ' || (ch >= '\t' && ch <= '\r'))
            return true;
    } else if (ch <= 0xFFFF && QChar(char16_t(ch)).isSpace()) {
        return true;
    }
    switch (ch) {
    case '.': case ',': case ';': case ':': case '!': case '?': case '-': case '(': case ')':
    case '[': case ']': case '{': case '}': case '"': case '\'':
        return true;
    default:
        return false;
    }
}

} // namespace EscPosText

namespace {

using namespace EscPosText;

int codePointCount(QStringView text)
{
    int n = 0;
    CodePoints walk(text);
    for (char32_t ch; walk.next(ch);)
        ++n;
    return n;
}

int mixedWidth(QStringView text)
{
    int w = 0;
    CodePoints walk(text);
    for (char32_t ch; walk.next(ch);)
        w += Generator::_isChinese(ch) ? 2 : 1;
    return w;
}

// Sets the bit in each column whose pixel of this grey row is dark (below 128), sixteen
// columns at a time where it can.
void greyRowDots(const uchar *__restrict line, quint32 *__restrict columns, int count, quint32 bit)
{
    int y = 0;
    for (; y + 16 <= count; y += 16)
        for (int j = 0; j < 16; ++j)
            columns[y + j] |= line[y + j] < 128 ? bit : 0u;
    for (; y < count; ++y)
        columns[y] |= line[y] < 128 ? bit : 0u;
}

// The code-unit position where a cell is cut: after the last break character that fits, else after
// every character that fits, at least one.
template <class Measure>
qsizetype cellCutAt(QStringView text, int limit, Measure &&measure)
{
    int sum = 0;
    qsizetype lastBreak = 0;
    qsizetype fitting = 0;
    CodePoints walk(text);
    for (char32_t ch; walk.next(ch);) {
        sum += measure(ch);
        if (sum > limit)
            break;
        fitting = walk.at();
        if (isBreakChar(ch))
            lastBreak = fitting;
    }
    if (lastBreak > 0)
        return lastBreak;
    if (fitting > 0)
        return fitting;
    CodePoints first(text);
    char32_t ch;
    first.next(ch);
    return first.at();
}

qsizetype latinCutAt(QStringView text, int maxBytes)
{
    if (text.isEmpty())
        return 0;
    if (GbkCodec::encodedSize(text) <= maxBytes)
        return text.size();
    const unsigned char *sizes = GbkCodec::unitSizes();
    return cellCutAt(text, maxBytes, [sizes](char32_t ch) {
        if (QChar::requiresSurrogates(ch))
            return sizes[QChar::highSurrogate(ch)] + sizes[QChar::lowSurrogate(ch)];
        return int(sizes[ch]);
    });
}

qsizetype mixedCutAt(QStringView text, int maxWidth)
{
    if (text.isEmpty())
        return 0;
    if (mixedWidth(text) <= maxWidth)
        return text.size();
    return cellCutAt(text, maxWidth, [](char32_t ch) { return Generator::_isChinese(ch) ? 2 : 1; });
}

// The pieces of a text that fill `maxWidth` columns each (a Chinese character two, times
// `widthMul`), the last one what is left.
template <class Pieces>
void splitByCharWidth(QStringView text, int maxWidth, int widthMul, Pieces &pieces)
{
    qsizetype start = 0;
    int width = 0;
    CodePoints walk(text);
    for (char32_t ch; walk.next(ch);) {
        width += Generator::_isChinese(ch) ? 2 * widthMul : widthMul;
        if (width >= maxWidth) {
            pieces.append(text.sliced(start, walk.at() - start));
            start = walk.at();
            width = 0;
        }
    }
    if (start < text.size())
        pieces.append(text.sliced(start));
}

// Columns of the character grid a text takes in a padded row: two for a character beyond Latin-1.
int textColumns(QStringView text)
{
    int n = 0;
    CodePoints walk(text);
    for (char32_t c; walk.next(c);)
        n += c > 0xFF ? 2 : 1;
    return n;
}

// ESC a, ESC E, ESC M, GS ! of a style (Generator::setStyles), written at `to`.
constexpr int kStyleBytes = 12;
void writeStyles(const PosStyles &styles, char *to)
{
    const int align = styles.align == PosAlign::left ? 48 : styles.align == PosAlign::center ? 49 : 50;
    const char b[kStyleBytes] = {27, 97, char(align), 27, 69, char(styles.bold ? 1 : 0), 27, 77, 0, 29, 33,
                                 char(16 * (styles.width - 1) + (styles.height - 1))};
    std::memcpy(to, b, kStyleBytes);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b(qsizetype(values.size()), Qt::Uninitialized);
    char *to = b.data();
    for (int v : values)
        *to++ = char(v);
    return b;
}

// Hands `run(start, length, chinese)` each run of Chinese and of other characters of a text in
// order.
template <typename Run>
void forEachKindRun(QStringView text, Run &&run)
{
    CodePoints walk(text);
    qsizetype runStart = 0;
    bool runCjk = false;
    for (;;) {
        const qsizetype before = walk.at();
        char32_t ch;
        if (!walk.next(ch))
            break;
        const bool cjk = Generator::_isChinese(ch);
        if (before > 0 && cjk != runCjk) {
            run(runStart, before - runStart, runCjk);
            runStart = before;
        }
        runCjk = cjk;
    }
    if (runStart < text.size())
        run(runStart, text.size() - runStart, runCjk);
}

} // namespace

Generator::Generator(PaperSize paperSize, int spaceBetweenRows_)
    : spaceBetweenRows(spaceBetweenRows_), _paperSize(paperSize), _beepCommand(bytes({27, 66, 3, 2}))
{
}

QByteArray Generator::setStyles(const PosStyles &styles) const
{
    QByteArray out(kStyleBytes, Qt::Uninitialized);
    writeStyles(styles, out.data());
    return out;
}

QByteArray Generator::emptyLines(int n) const
{
    return n < 1 ? QByteArray() : QByteArray(n, '\n');
}

QByteArray Generator::cut(PosCutMode mode) const
{
    return bytes({10, 10, 10, 10, 13, 29, 86, mode == PosCutMode::full ? 48 : 49});
}

QByteArray Generator::drawer() const
{
    return bytes({27, 112, 48, 51, 48});
}

QByteArray Generator::resetPic() const
{
    return bytes({27, 64});
}

double Generator::_colIndToPosition(int colInd) const
{
    return colInd == 0 ? 0.0 : colInd * double(_paperSize.width()) / 12.0 - 1.0;
}

int Generator::_getCharsPerLine(std::optional<int> maxCharsPerLine) const
{
    return maxCharsPerLine.value_or(_paperSize.charsPerLine());
}

double Generator::_getCharWidth(const PosStyles &styles, std::optional<int> maxCharsPerLine) const
{
    return double(_paperSize.width()) / _getCharsPerLine(maxCharsPerLine) * styles.width;
}

QByteArray Generator::_intLowHigh(int value)
{
    if (value < 0 || value > 8388608)
        throw EscPosError(QStringLiteral("Number is too large. Can only output up to 8388608 in 2 bytes"));
    return bytes({value & 0xFF, (value >> 8) & 0xFF});
}

QByteArray Generator::_packBitsIntoBytes(const QList<int> &values)
{
    QByteArray out;
    out.reserve(int((values.size() + 7) / 8));
    for (qsizetype i = 0; i < values.size(); i += 8) {
        int b = 0;
        for (int j = 0; j < 8; ++j) {
            b <<= 1;
            if (i + j < values.size() && values.at(i + j) > 127)
                b |= 1;
        }
        out.append(char(b));
    }
    return out;
}

QList<TextWithType> Generator::_splitByTextType(const QString &text)
{
    QList<TextWithType> runs;
    forEachKindRun(text, [&](qsizetype start, qsizetype length, bool cjk) {
        runs.append(TextWithType::fromText(text.sliced(start, length), cjk));
    });
    return runs;
}

int Generator::_findWordBoundary(const QString &text, int maxBytes)
{
    return codePointCount(QStringView(text).left(latinCutAt(text, maxBytes)));
}

int Generator::_findWordBoundaryMixed(const QString &text, int maxWidth)
{
    return codePointCount(QStringView(text).left(mixedCutAt(text, maxWidth)));
}

QStringList Generator::_splitTextByCharWidth(const QString &text, int maxWidth, int widthMul)
{
    QVarLengthArray<QStringView, 8> pieces;
    splitByCharWidth(text, maxWidth, widthMul, pieces);
    QStringList lines;
    lines.reserve(pieces.size());
    for (QStringView piece : pieces)
        lines.append(piece.toString());
    return lines;
}

int Generator::_textLength(const QString &text)
{
    return textColumns(text);
}

QByteArray Generator::_text(const QList<TextWithType> &runs, const PosStyles &styles, int colInd,
                            int colWidth, std::optional<int> maxCharsPerLine) const
{
    if (maxCharsPerLine && !runs.isEmpty()) {
        QString joined;
        bool anyCjk = false;
        for (const auto &r : runs) {
            joined += r.text;
            anyCjk = anyCjk || r.isCjk;
        }
        const int measure = anyCjk ? mixedWidth(joined) : int(GbkCodec::encodedSize(joined));
        const int limit = *maxCharsPerLine / std::max(1, styles.width);
        if (measure > limit) {
            const qsizetype at = anyCjk ? mixedCutAt(joined, limit) : latinCutAt(joined, limit);
            if (at > 0) {
                const QString first = joined.left(at);
                const QString rest = trimLeft(QStringView(joined).mid(at)).toString();
                auto asRuns = [anyCjk](const QString &t) {
                    return anyCjk ? _splitByTextType(t) : QList<TextWithType>{TextWithType::fromText(t)};
                };
                QByteArray out = _text(asRuns(first), styles, colInd, colWidth);
                out.append('\n');
                if (rest.isEmpty())
                    return out;
                out += _text(asRuns(rest), styles, colInd, colWidth, maxCharsPerLine);
                return out;
            }
        }
    }

    double start = _colIndToPosition(colInd);
    if (colWidth != 12) {
        const double end = _colIndToPosition(colInd + colWidth);
        qsizetype n = 0;
        for (const auto &r : runs)
            n += r.encodedBytes.size();
        const double charWidth = _getCharWidth(styles, maxCharsPerLine);
        if (styles.align == PosAlign::right)
            start = end - spaceBetweenRows - n * charWidth;
        else if (styles.align == PosAlign::center)
            start = start + (end - spaceBetweenRows - start) / 2 - n * charWidth / 2;
        if (start < 0)
            start = 0;
    }
    const QByteArray styleBytes = setStyles(styles);
    qsizetype size = 4;
    for (const auto &r : runs)
        size += styleBytes.size() + r.encodedBytes.size();
    QByteArray out;
    out.reserve(size + 1); // callers often add a line feed
    out.append("\x1b$", 2); // ESC $: the absolute print position
    out += _intLowHigh(int(std::lround(start)));
    for (const auto &r : runs) {
        out += styleBytes;
        out += r.encodedBytes;
    }
    return out;
}

QByteArray Generator::text(const QString &text, bool containsChinese, const PosStyles &styles) const
{
    QList<TextWithType> runs;
    if (containsChinese)
        runs = _splitByTextType(text);
    else if (!text.isEmpty())
        runs.append(TextWithType::fromText(text));
    QByteArray out = _text(runs, styles, 0, 12, _getMaxCharsPerLine());
    out.append('\n');
    return out;
}

void Generator::_appendCell(QByteArray &out, QStringView printed, qsizetype printedBytes, bool byKind,
                            const char *style, const PosStyles &styles, int colInd, int colWidth) const
{
    double start = _colIndToPosition(colInd);
    if (colWidth != 12) {
        const double end = _colIndToPosition(colInd + colWidth);
        const double charWidth = _getCharWidth(styles);
        if (styles.align == PosAlign::right)
            start = end - spaceBetweenRows - printedBytes * charWidth;
        else if (styles.align == PosAlign::center)
            start = start + (end - spaceBetweenRows - start) / 2 - printedBytes * charWidth / 2;
        if (start < 0)
            start = 0;
    }
    const long position = std::lround(start);
    if (position < 0 || position > 8388608)
        throw EscPosError(QStringLiteral("Number is too large. Can only output up to 8388608 in 2 bytes"));
    if (!byKind && printed.isEmpty())
        throw EscPosError(QStringLiteral("text should be passed"));
    const char head[4] = {27, '$', char(position & 0xFF), char((position >> 8) & 0xFF)};
    out.append(head, 4);
    if (!byKind) {
        out.append(style, kStyleBytes);
        GbkCodec::appendText(out, printed);
        return;
    }
    // Runs of Chinese and of other characters, each after its own style commands.
    forEachKindRun(printed, [&](qsizetype start, qsizetype length, bool) {
        out.append(style, kStyleBytes);
        GbkCodec::appendText(out, printed.sliced(start, length));
    });
}

QByteArray Generator::row(const QList<PosColumn> &cols) const
{
    int total = 0;
    for (const auto &c : cols)
        total += c.width;
    if (total != 12)
        throw EscPosError(QStringLiteral("Total columns width must be equal to 12"));

    // Each line prints what fits of every cell; a cell's rest continues on the next line (a blank
    // once it is used up) until no cell has any left. The cells are read in place.
    static const QString blank = QStringLiteral(" ");
    const double unit = double(_paperSize.width()) / _paperSize.charsPerLine();
    const qsizetype n = cols.size();
    QVarLengthArray<QStringView, 8> left(n);
    QVarLengthArray<int, 8> room(n);
    QVarLengthArray<std::array<char, kStyleBytes>, 8> style(n);
    int k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const PosColumn &col = cols.at(i);
        const double span = _colIndToPosition(k + col.width) - spaceBetweenRows - _colIndToPosition(k);
        room[i] = std::max(1, int(std::ceil(span / (unit * col.styles.width))) - 1);
        left[i] = col.text;
        writeStyles(col.styles, style[i].data());
        k += col.width;
    }
    QByteArray out;
    out.reserve(n * 40 + 8);
    for (;;) {
        bool anyRest = false;
        k = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const PosColumn &col = cols.at(i);
            QStringView printed;
            QStringView rest;
            qsizetype printedBytes = 0;
            if (col.containsChinese) {
                const qsizetype at = mixedCutAt(left[i], room[i] + (n > 2 ? 1 : 0));
                printed = left[i].left(at);
                rest = trimLeft(left[i].mid(at));
                printedBytes = GbkCodec::encodedSize(printed);
            } else {
                // An empty cell prints as a blank rather than failing the whole ticket.
                const QStringView text = left[i].isEmpty() ? QStringView(blank) : left[i];
                printed = text;
                printedBytes = GbkCodec::encodedSize(text);
                if (printedBytes > room[i]) {
                    const qsizetype at = latinCutAt(text, room[i]);
                    printed = text.left(at);
                    rest = trimLeft(text.mid(at));
                    printedBytes = GbkCodec::encodedSize(printed);
                }
            }
            _appendCell(out, printed, printedBytes, col.containsChinese, style[i].data(), col.styles, k, col.width);
            left[i] = rest.isEmpty() ? QStringView(blank) : rest;
            anyRest = anyRest || !rest.isEmpty();
            k += col.width;
        }
        out.append('\n');
        if (!anyRest)
            return out;
    }
}

QByteArray Generator::rowWithSpaces(const QList<PosColumn> &cols) const
{
    return _rowWithSpaces(cols);
}

QByteArray Generator::_rowWithSpaces(QList<PosColumn> cols) const
{
    QByteArray out;
    if (cols.isEmpty())
        return out;
    const int c = _paperSize.charsPerLine();
    const int n = int(cols.size());
    const int u = std::max(1, cols.first().styles.width);
    bool firstPrintedAlone = false;
    for (;;) {
        QVarLengthArray<int, 8> widths(n, 0);
        const int others = n == 2 ? (c + 1) / 2 : 8;
        int first = c - others * (n - 1);
        if (first >= 1) {
            widths[0] = first;
            for (int i = 1; i < n; ++i)
                widths[i] = others;
        } else {
            first = std::max(1, c * cols.first().width / 12);
            widths[0] = first;
            for (int i = 1; i < n; ++i)
                widths[i] = n > 1 ? (c - first) / (n - 1) : 0;
        }

        int firstTextWidth = 0;
        CodePoints walk(cols.first().text);
        for (char32_t ch; walk.next(ch);)
            firstTextWidth += _isChinese(ch) ? 2 * u : u;
        if (firstTextWidth > widths[0] && !firstPrintedAlone) {
            // A first column too wide for its share prints on its own line; the row follows with
            // the first column left blank.
            out += text(cols.first().text, false, cols.first().styles);
            cols[0].text = QStringLiteral("  ");
            firstPrintedAlone = true;
            continue;
        }

        // Each cell cut into pieces that fit its share (as _splitTextByCharWidth), read in place.
        QVarLengthArray<QVarLengthArray<QStringView, 4>, 8> pieces(n);
        qsizetype lines = 0;
        for (int i = 0; i < n; ++i) {
            splitByCharWidth(cols.at(i).text, widths[i] - 1, u, pieces[i]);
            lines = std::max(lines, pieces[i].size());
        }
        char style[kStyleBytes];
        writeStyles(cols.first().styles, style);
        for (qsizetype j = 0; j < lines; ++j) {
            out.append(style, kStyleBytes);
            bool lineEmpty = true;
            for (int i = 0; i < n; ++i) {
                const QStringView piece = j < pieces[i].size() ? pieces[i][j] : QStringView();
                const int target = widths[i] / u;
                const int spaces = std::max(0, target - textColumns(piece));
                lineEmpty = lineEmpty && piece.isEmpty() && spaces == 0;
                const int before = cols.at(i).styles.align == PosAlign::right    ? spaces
                                   : cols.at(i).styles.align == PosAlign::center ? spaces / 2
                                                                                 : 0;
                out.append(before, ' ');
                GbkCodec::appendText(out, piece);
                out.append(spaces - before, ' ');
            }
            // A line of nothing at all prints one blank.
            if (lineEmpty)
                out.append(' ');
        }
        out.append('\n');
        return out;
    }
}

QByteArray Generator::barcode(const Barcode &barcode, int moduleWidth) const
{
    QByteArray out = setStyles(PosStyles().copyWith(PosAlign::center));
    out += bytes({29, 72, 2, 29, 102, 0});
    if (moduleWidth >= 0)
        out += bytes({29, 119, moduleWidth});
    out += bytes({29, 104, 162});
    out += bytes({29, 107, barcode.type(), int(barcode.data().size())});
    out += barcode.data();
    return out;
}

QByteArray Generator::image(const QImage &picture) const
{
    QByteArray out = setStyles(PosStyles().copyWith(PosAlign::center));
    if (picture.isNull())
        return out;
    // A grey picture is read as it is: its grey is the grey of the same pixel in RGB32, so no
    // converted copy is needed (the black-on-white QR pictures are grey).
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage src = grey ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Inverted, mirrored and turned by 270 degrees: the turned picture's pixel (x, y) is the
    // source's pixel (y, x), so a 24-pixel slice of it is a band of 24 source rows. Each source
    // column of the band gives three bytes, a dot printed where the inverted grey is above 127.
    const int rotatedWidth = src.height();
    const int rotatedHeight = src.width();
    const int widened = rotatedWidth + 24 - (rotatedWidth % 24);
    out += bytes({27, 51, 0});
    out.reserve(out.size() + qsizetype(widened / 24) * (6 + 3 * qsizetype(rotatedHeight)) + 2);
    // The dots of a band's rows gathered into its columns, 24 bits each.
    std::vector<quint32> columns(static_cast<size_t>(rotatedHeight));
    for (int sliceX = 0; sliceX < widened; sliceX += 24) {
        out += bytes({27, 42, 33});
        out += _intLowHigh(rotatedHeight);
        std::fill(columns.begin(), columns.end(), 0u);
        const int bandRows = std::min(24, rotatedWidth - sliceX);
        for (int k = 0; grey && k < bandRows;) {
            // Equal rows (a QR module is several rows high) set their bits in one pass.
            const uchar *line = src.constScanLine(sliceX + k);
            quint32 bits = 1u << (23 - k);
            int next = k + 1;
            for (; next < bandRows && std::memcmp(src.constScanLine(sliceX + next), line, size_t(rotatedHeight)) == 0; ++next)
                bits |= 1u << (23 - next);
            greyRowDots(line, columns.data(), rotatedHeight, bits);
            k = next;
        }
        for (int k = 0; !grey && k < bandRows; ++k) {
            const quint32 bit = 1u << (23 - k);
            const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(sliceX + k));
            for (int y = 0; y < rotatedHeight; ++y) {
                const QRgb p = line[y];
                if (qGray(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)) > 127)
                    columns[size_t(y)] |= bit;
            }
        }
        const qsizetype at = out.size();
        out.resize(at + 3 * qsizetype(rotatedHeight));
        char *dst = out.data() + at;
        for (const quint32 bits : columns) {
            *dst++ = char((bits >> 16) & 0xFF);
            *dst++ = char((bits >> 8) & 0xFF);
            *dst++ = char(bits & 0xFF);
        }
        out.append('\n');
    }
    out += bytes({27, 50});
    return out;
}

QByteArray Generator::imageRasterPic(const QImage &picture) const
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    const int padded = (w + 7) / 8 * 8;
    QList<int> values;
    values.reserve(qsizetype(padded) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < padded; ++x)
            values.append(x < w ? 255 - qRed(src.pixel(x, y)) : 0);
    }
    QByteArray out = bytes({29, 118, 48, 0});
    out += _intLowHigh((w + 7) / 8);
    out += _intLowHigh(h);
    out += _packBitsIntoBytes(values);
    return out;
}
