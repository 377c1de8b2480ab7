/*
 * Assembles the byte stream of a label: a checked setup block, then texts, rows, barcodes and
 * images placed at dot positions, then the print command. Text lines are encoded as GBK and other
 * command lines are filtered to ASCII before they are added to `bytes`. The vertical position
 * lives in TSPLUtils::instance() and not in the generator, so labels sharing that instance must be
 * built one after another. Constructing a generator runs setup(), which resets both the position
 * and the buffer; content calls then have to follow in printing order.
 */
#include "pub/printer/tspl/tspl_generator.h"

#include "packages/escpos/barcode.h"
#include "packages/escpos/escpos_error.h"
#include "packages/escpos/gbk_codec.h"
#include "pub/log/log_work.h"
#include "pub/printer/tspl/tspl_command.h"
#include "pub/printer/tspl/tspl_utils.h"

#include <cmath>

namespace TsplBytes {

QByteArray textLine(const QString &line)
{
    return GbkCodec::encodePlain(line);
}

QByteArray asciiLine(const QString &line)
{
    // Command lines are ASCII; any other character is dropped rather than cut to a byte that could
    // be a line break or a quote.
    QByteArray out;
    out.reserve(line.size());
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if ((u >= 0x20 && u <= 0x7E) || u == u'\r' || u == u'\n')
            out.append(char(u));
    }
    return out;
}

} // namespace TsplBytes

namespace {

// A setup value that goes into a command line must be a whole number (a sign allowed where the
// value may be negative); anything else, such as a server's "0\r\nREM x", gives way to the default.
QString numberOr(const QString &value, const QString &fallback, const char *field, bool signedValue)
{
    // Skips an allowed minus sign, after which one to six digits must follow. "-16" passes for a
    // reference point but fails for a width, where the sign is tested as a digit; an empty text
    // and a lone "-" fail everywhere.
    qsizetype i = signedValue && value.startsWith(u'-') ? 1 : 0;
    bool ok = value.size() > i && value.size() - i <= 6;
    for (; ok && i < value.size(); ++i)
        ok = value.at(i) >= u'0' && value.at(i) <= u'9';
    if (ok)
        return value;
    // Logs the length of the rejected value and not its content.
    LogWork::writeLog(QStringLiteral("TSPL 参数不是数字，使用默认值: ") + QString::fromLatin1(field) + QStringLiteral("=")
                          + QString::number(value.size()) + QStringLiteral("个字符, 默认值=") + fallback,
                      LogErrorType::printerError);
    return fallback;
}

QString makeConfig(const TSPLProfile &p)
{
    // A default profile supplies the fallbacks: 40 by 30 mm, reference 0,0 and direction 1.
    const TSPLProfile d;
    return TSPLCommand::setSize(numberOr(p.sizeWidth(), d.sizeWidth(), "width", false),
                                numberOr(p.sizeHeight(), d.sizeHeight(), "height", false))
        + TSPLCommand::setGap()
        + TSPLCommand::setReference(numberOr(p.referenceX, d.referenceX, "referenceX", true),
                                    numberOr(p.referenceY, d.referenceY, "referenceY", true))
        + TSPLCommand::setDirection(numberOr(p.direction, d.direction, "direction", false));
}

// Rounds halves away from zero.
int roundAway(double v)
{
    return int(std::lround(v));
}

} // namespace

// _config is built from the profile before the body runs, and setup() depends on that. Changing
// the public `profile` later moves the layout but leaves the SIZE and REFERENCE lines as they
// were.
TSPLGenerator::TSPLGenerator(const TSPLProfile &profile_) : profile(profile_), _config(makeConfig(profile_))
{
    setup();
}

QByteArray TSPLGenerator::append(const QByteArray &b)
{
    bytes += b;
    return b;
}

// Left edge, in dots, of grid column k out of 12. For a page width of 320, edge(0) is the fixed
// margin 12, edge(6) is 159 and edge(12) is 319.
double TSPLGenerator::edge(int k) const
{
    return k == 0 ? 12.0 : k * double(TSPLUtils::getPageWidth(profile)) / 12.0 - 1.0;
}

// Starts the label over: anything already in `bytes` is lost. CLS comes last in the block and
// before any content because it empties the printer's image buffer; sent later, it would erase
// what had been drawn.
QByteArray TSPLGenerator::setup()
{
    TSPLUtils::instance().initDots();
    bytes.clear();
    return append(TsplBytes::asciiLine(_config + TSPLCommand::setSpeed() + TSPLCommand::beep()
                                       + TSPLCommand::clearCache()));
}

QByteArray TSPLGenerator::text(const QString &text, const PosStyles &styles)
{
    auto &cursor = TSPLUtils::instance();
    QByteArray out;
    const auto lines = cursor.getTextPositions(text, profile, styles);
    for (const auto &p : lines) {
        // p.end is exclusive, so the piece has p.end - p.start characters.
        out += TsplBytes::textLine(
            TSPLCommand::printText(text.mid(p.start, p.end - p.start), p.x, p.y, styles.height, styles.width));
    }
    return append(out);
}

QByteArray TSPLGenerator::hr()
{
    const int w = TSPLUtils::getPageWidth(profile);
    // A page width of 320 gives 296 / 12 = 24, less 2, so 22 dashes. The lower bound keeps one
    // dash on very narrow pages.
    const int dashes = std::max(1, (w - 24) / 12 - 2);
    return text(QString(dashes, u'-'), PosStyles());
}

QByteArray TSPLGenerator::barcode(const QString &code, int height)
{
    // Refused up front because asciiLine() would silently drop other characters and the barcode
    // would then encode different data.
    if (!Barcode::isPrintableAscii(code))
        throw EscPosError(QStringLiteral("Barcode: data is not printable ASCII"));
    auto &cursor = TSPLUtils::instance();
    const int w = TSPLUtils::getPageWidth(profile);
    const int n = int(code.size());
    // Estimated width used for centring: 10 characters give (300 + 96) * 0.5 = 198 dots, so on a
    // 320-dot page x is 61. Codes too wide to centre start at the 12-dot margin.
    const int width = roundAway((30.0 * n + 96) * 0.5);
    const int x = std::max(12, roundAway((w - width) / 2.0));
    QByteArray out = TsplBytes::asciiLine(TSPLCommand::printBarcode(code, height, x, cursor._curDotsY));
    const int textX = int(std::floor((w - 12.0 * n) / 2.0));
    // A caption that would begin left of the margin is left out. On a 320-dot page 24 characters
    // start at 16 and are printed, but 25 would start at 10.
    if (textX >= 12)
        out += TsplBytes::textLine(TSPLCommand::printText(code, textX, cursor._curDotsY + height + 6, 1, 1));
    const int lines = std::max(1, int(std::ceil((height + 60) / 36.0)));
    cursor._curDotsY += lines * 24 + 12;
    return append(out);
}

QByteArray TSPLGenerator::printRowText(const QString &text, int from, int width, const PosStyles &styles)
{
    auto &cursor = TSPLUtils::instance();
    double x = edge(from);
    // Alignment applies to partial columns; a column spanning all 12 units starts at the margin
    // whatever its style. For columns 0 to 6 of a 320-dot page, x is 12 and d is 159, so a length
    // of 48 starts at 87 when right-aligned and at 61 when centred.
    if (width != 12) {
        const double d = edge(from + width);
        const int len = cursor.getTextLen(text, styles.width);
        if (styles.align == PosAlign::right)
            x = d - len - 24;
        else if (styles.align == PosAlign::center)
            x = x + (d - x) / 2 - len / 2.0;
        // Text longer than its column can push x below zero, which moves it back to the margin.
        if (x < 0)
            x = 12;
    } else {
        x = 12;
    }
    return TsplBytes::textLine(
        TSPLCommand::printText(text, int(std::floor(x)), cursor._curDotsY, styles.height, styles.width));
}

// Prints one line of every column, then calls itself with the text that did not fit until nothing
// is left or the paper is full. The width check comes before any output, so a bad row leaves
// `bytes` and the cursor untouched.
QByteArray TSPLGenerator::row(const QList<PosColumn> &columns)
{
    int total = 0;
    for (const auto &c : columns)
        total += c.width;
    if (total != 12)
        throw EscPosError(QStringLiteral("Total columns width must be equal to 12"));

    auto &cursor = TSPLUtils::instance();
    QByteArray out;
    QList<PosColumn> next;
    bool anyLeft = false;
    int rowHeight = 1;
    int from = 0;
    for (const auto &col : columns) {
        const int widthMul = std::max(1, col.styles.width);
        // Capacity is counted in 12-dot cells scaled by the text width, and a 24-dot character
        // takes two. The character that reaches the capacity already moves to the next line: 147
        // dots at normal width give 12 cells, so of 12 Latin letters 11 stay and the last wraps.
        const int capacity = int(std::floor((edge(from + col.width) - edge(from)) / (12.0 * widthMul)));
        int count = 0;
        qsizetype cut = col.text.size();
        for (qsizetype i = 0; i < col.text.size(); ++i) {
            count += TSPLUtils::getChartDots(col.text.at(i)) == 24 ? 2 : 1;
            if (count >= capacity) {
                cut = i;
                break;
            }
        }
        const QString part = col.text.left(cut);
        const QString left = col.text.mid(cut);
        // The column is carried over even when its text is used up, since the next line needs the
        // same widths to total 12 and to keep its positions.
        PosColumn cont = col;
        cont.text = left;
        next.append(cont);
        anyLeft = anyLeft || !left.isEmpty();
        out += printRowText(part, from, col.width, col.styles);
        if (col.styles.height != 1)
            rowHeight = col.styles.height;
        from += col.width;
    }
    // This line must be stored and the cursor moved before the recursive call, which appends its
    // own bytes and reads the new position. Its result is added to `out` for the return value
    // only; appending `out` again would print the wrapped lines twice.
    append(out);
    cursor.offSetCurDotsY(rowHeight);
    // Wrapping stops once the cursor is beyond the paper height at 8 dots per millimetre, 240 for
    // a 30 mm label; text still left then is not printed.
    if (anyLeft && !(profile.paperSize.height * 8 < cursor._curDotsY))
        out += row(next);
    return out;
}

QByteArray TSPLGenerator::print()
{
    return append(TsplBytes::asciiLine(TSPLCommand::printIt(QStringLiteral("1"), QStringLiteral("1"))
                                       + TSPLCommand::close()));
}

QByteArray TSPLGenerator::addDensity()
{
    return append(QByteArrayLiteral("DENSITY 15\r\n"));
}

QByteArray TSPLGenerator::addImage(const QImage &image)
{
    // Converting to grey first makes red, green and blue equal, so reading the first of a pixel's
    // four bytes below gives its brightness.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGBA8888);
    const int w = grey.width();
    const int h = grey.height();
    // Rows are padded to whole bytes: 10 pixels take 2 bytes.
    const int bytesPerRow = (w + 7) / 8;
    QByteArray raster;
    raster.reserve(bytesPerRow * h);
    for (int y = 0; y < h; ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int bx = 0; bx < bytesPerRow; ++bx) {
            int b = 0;
            // Packs eight pixels into a byte with the leftmost in the highest bit; a brightness of
            // 128 or more sets the bit.
            for (int bit = 0; bit < 8; ++bit) {
                const int x = bx * 8 + bit;
                b <<= 1;
                if (x < w && line[x * 4] >= 128)
                    b |= 1;
            }
            raster.append(char(b));
        }
    }
    // The header announces the row bytes and the height, so a 10 by 3 image is followed by exactly
    // 6 raster bytes. They are binary and may equal CR, LF or a quote, so they must be added raw
    // and never pass through asciiLine().
    QByteArray out = "BITMAP 0,0," + QByteArray::number(bytesPerRow) + ',' + QByteArray::number(h) + ",0,";
    out += raster;
    out += "\r\n";
    return append(out);
}

QByteArray TSPLGenerator::addPrint()
{
    return append(QByteArrayLiteral("PRINT 1\r\n"));
}

TsplPrinters::TsplPrinters(const TSPLProfile &profile_) : profile(profile_), _config(makeConfig(profile_)) {}

// Unlike the generator's operations, this returns the command without storing it: `bytes` is empty
// afterwards, so the caller has to send the return value.
QByteArray TsplPrinters::getDrawCmd()
{
    bytes.clear();
    return TsplBytes::asciiLine(TSPLCommand::openDraw() + TSPLCommand::close());
}
