/*
 * Turns printer bytes into line-based dumps and reads such dumps back into bytes. ESC/POS data is
 * first cut into items by parseEscPos(), which escPos() prints and escPosTexts() filters for text;
 * TSPL is cut straight into lines and bitmaps. Both dump forms put the hex column before the first
 * " | ", and bytesFromDump() relies on exactly that, reading the hex and ignoring the description.
 */
#include "printer_dump.h"

#include <QStringList>
#include <iconv.h>

namespace {

// Stops at the end of the array even when `len` asks for more, so the last piece of a dump may be
// shorter than the rest.
QString hex(const QByteArray &b, qsizetype from, qsizetype len)
{
    QStringList parts;
    for (qsizetype i = from; i < from + len && i < b.size(); ++i)
        parts << QStringLiteral("%1").arg(uchar(b.at(i)), 2, 16, QLatin1Char('0'));
    return parts.join(u' ');
}

// Prints 16 bytes a line, with `what` on the first and "..." on the others: 40 bytes give lines of
// 16, 16 and 8. Empty input still gets one line with a blank hex column, so its description is not
// lost.
void emitLines(QStringList &out, const QByteArray &raw, const QString &what)
{
    for (qsizetype i = 0; i < raw.size() || i == 0; i += 16) {
        const QString h = hex(raw, i, 16);
        // The padding of 47 is the width of a full line, 16 two-digit values and 15 spaces, which
        // keeps the bars in one column.
        out << QStringLiteral("%1 | %2").arg(h, -47).arg(i == 0 ? what : QStringLiteral("..."));
        if (raw.isEmpty())
            break;
    }
}

// Converts one two-byte GBK character, or returns an empty string when the pair is not valid;
// decodeGbk() uses the empty result to fall back to an escape.
QString decodePair(char a, char b)
{
    static iconv_t cd = iconv_open("UTF-16LE", "GBK");
    char in[2] = {a, b};
    char out[8];
    char *ip = in;
    char *op = out;
    size_t il = 2;
    size_t ol = sizeof out;
    // The descriptor is kept between calls, so it is put back to its initial state before each
    // pair.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1))
        return {};
    // `ol` counts the bytes left unused in `out`: a character that took 2 of the 8 leaves 6, and
    // (8 - 6) / 2 is one UTF-16 unit.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(out), qsizetype((sizeof out - ol) / 2));
}

// Gives 0 to 255, or -1 past the end, so a parameter can be looked up before it is known to be
// there.
int u8(const QByteArray &b, qsizetype i)
{
    return i < b.size() ? uchar(b.at(i)) : -1;
}

} // namespace

QString PrinterDump::decodeGbk(const QByteArray &bytes)
{
    QString s;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        if (c < 0x80) {
            s.append(QChar(c));
            continue;
        }
        // Handled before the pairs, because 0x80 stands alone here and must not swallow the byte
        // after it.
        if (c == 0x80) {
            s.append(QChar(0x20AC));
            continue;
        }
        if (i + 1 < bytes.size()) {
            const QString pair = decodePair(bytes.at(i), bytes.at(i + 1));
            if (!pair.isEmpty()) {
                s += pair;
                // Skips the trail byte; the loop's own increment skips only the lead byte.
                ++i;
                continue;
            }
        }
        // Only the lead byte is escaped when no pair can be formed, and the next byte is looked at
        // afresh: 0x81 0x20 becomes "\x81" followed by a space.
        s += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return s;
}

// A text item is one unbroken run, so any command or control byte between two words puts them in
// separate strings.
QStringList PrinterDump::escPosTexts(const QByteArray &bytes)
{
    QStringList out;
    for (const Item &item : parseEscPos(bytes))
        if (item.command.isEmpty())
            out << item.text;
    return out;
}

// Walks the bytes once, choosing by the byte at `i`: each command is consumed with its parameters
// by take(), and the rest is gathered into text runs.
QList<PrinterDump::Item> PrinterDump::parseEscPos(const QByteArray &b)
{
    QList<Item> items;
    qsizetype i = 0;
    auto take = [&](qsizetype n, const QString &cmd, const QString &note) {
        // A length beyond the end is cut to what is left: ESC a without its parameter asks for 3
        // bytes and gets 2.
        n = std::min(n, b.size() - i);
        items.append({b.mid(i, n), cmd, {}, note});
        i += n;
    };
    while (i < b.size()) {
        const int c = u8(b, i);
        if (c == 0x1B) {
            const int op = u8(b, i + 1);
            const int p = u8(b, i + 2);
            switch (op) {
            case '@': take(2, QStringLiteral("ESC @"), QStringLiteral("initialise")); continue;
            // The position is sent low byte first: 0x2C 0x01 is 44 + 256 x 1 = 300.
            case '$': take(4, QStringLiteral("ESC $"), QStringLiteral("absolute position %1").arg(p + 256 * u8(b, i + 3))); continue;
            case 'a': take(3, QStringLiteral("ESC a"), QStringLiteral("align %1").arg(p == '1' ? "center" : p == '2' ? "right" : "left")); continue;
            case 'E': take(3, QStringLiteral("ESC E"), QStringLiteral("bold %1").arg(p ? "on" : "off")); continue;
            case 'M': take(3, QStringLiteral("ESC M"), QStringLiteral("font %1").arg(p == 0 ? "A" : "B")); continue;
            case 'd': take(3, QStringLiteral("ESC d"), QStringLiteral("print and feed %1 line(s)").arg(p)); continue;
            case '3': take(3, QStringLiteral("ESC 3"), QStringLiteral("line spacing %1").arg(p)); continue;
            case '2': take(2, QStringLiteral("ESC 2"), QStringLiteral("default line spacing")); continue;
            case 'B': take(4, QStringLiteral("ESC B"), QStringLiteral("beep %1 times, %2 x 50 ms").arg(p).arg(u8(b, i + 3))); continue;
            case 'p': take(5, QStringLiteral("ESC p"), QStringLiteral("drawer pulse pin %1, on %2 x 2 ms, off %3 x 2 ms")
                                    .arg(p == '0' || p == 0 ? 2 : 5).arg(u8(b, i + 3)).arg(u8(b, i + 4))); continue;
            case '*': {
                const int n = u8(b, i + 3) + 256 * u8(b, i + 4);
                // Modes from 32 up print 24 dots per column, which is 3 bytes, and the lower ones
                // 8 dots in 1 byte. Mode 33 with 100 columns therefore takes 5 + 300 = 305 bytes.
                const int perColumn = p >= 32 ? 3 : 1;
                take(5 + qsizetype(n) * perColumn, QStringLiteral("ESC *"),
                     QStringLiteral("bit image mode %1, %2 columns").arg(p).arg(n));
                continue;
            }
            // The length of an unknown command cannot be told, so just its two bytes are taken and
            // parsing goes on right behind them.
            default: take(2, QStringLiteral("ESC ?"), QStringLiteral("unknown command")); continue;
            }
        }
        if (c == 0x1D) {
            const int op = u8(b, i + 1);
            const int p = u8(b, i + 2);
            switch (op) {
            // The high four bits hold the width and the low four the height, each less one: 0x10
            // is width x2, height x1.
            case '!': take(3, QStringLiteral("GS !"), QStringLiteral("size width x%1 height x%2").arg((p >> 4) + 1).arg((p & 15) + 1)); continue;
            case 'V': take(3, QStringLiteral("GS V"), QStringLiteral("%1 cut").arg(p == '0' || p == 0 ? "full" : "partial")); continue;
            case 'H': take(3, QStringLiteral("GS H"), QStringLiteral("HRI position %1").arg(p)); continue;
            case 'f': take(3, QStringLiteral("GS f"), QStringLiteral("HRI font %1").arg(p)); continue;
            case 'w': take(3, QStringLiteral("GS w"), QStringLiteral("barcode module width %1").arg(p)); continue;
            case 'h': take(3, QStringLiteral("GS h"), QStringLiteral("barcode height %1").arg(p)); continue;
            case 'k': {
                // The byte after the type gives the data length: 12 bytes of data make a command
                // of 16.
                const int n = u8(b, i + 3);
                const QByteArray data = b.mid(i + 4, n);
                take(4 + n, QStringLiteral("GS k"),
                     QStringLiteral("barcode type %1, %2 bytes \"%3\"").arg(p).arg(n).arg(QString::fromLatin1(data)));
                continue;
            }
            case 'v': {
                // The width is in bytes, not dots, and both sizes come low byte first. A raster of
                // 48 bytes by 100 rows takes 8 + 4800 = 4808 bytes, which must be skipped whole or
                // image data would be parsed as commands.
                const int x = u8(b, i + 4) + 256 * u8(b, i + 5);
                const int y = u8(b, i + 6) + 256 * u8(b, i + 7);
                take(8 + qsizetype(x) * y, QStringLiteral("GS v 0"),
                     QStringLiteral("raster image %1 bytes x %2 rows").arg(x).arg(y));
                continue;
            }
            default: take(2, QStringLiteral("GS ?"), QStringLiteral("unknown command")); continue;
            }
        }
        if (c == 0x0A) {
            take(1, QStringLiteral("LF"), QStringLiteral("line feed"));
            continue;
        }
        if (c == 0x0D) {
            take(1, QStringLiteral("CR"), QStringLiteral("carriage return"));
            continue;
        }
        // Comes after the known control bytes, and guarantees that the text run below starts with
        // at least one byte.
        if (c < 0x20 || c == 0x7F) {
            take(1, QStringLiteral("CTRL"), QStringLiteral("unknown control byte"));
            continue;
        }
        // Text up to the next control byte (GBK trail bytes are never below 0x40).
        qsizetype j = i;
        while (j < b.size() && uchar(b.at(j)) >= 0x20 && uchar(b.at(j)) != 0x7F)
            ++j;
        const QByteArray raw = b.mid(i, j - i);
        items.append({raw, {}, decodeGbk(raw), {}});
        i = j;
    }
    return items;
}

QString PrinterDump::escPos(const QByteArray &bytes)
{
    QStringList out;
    for (const auto &item : parseEscPos(bytes)) {
        if (item.command.isEmpty()) {
            // Text in pieces of at most 16 bytes, never splitting a two-byte character.
            qsizetype i = 0;
            while (i < item.raw.size()) {
                qsizetype j = i;
                while (j < item.raw.size() && j - i < 16) {
                    const uchar c = uchar(item.raw.at(j));
                    // A lead byte counts together with its trail byte: after 15 ASCII bytes a
                    // two-byte character would make 17, so it moves to the next line.
                    const qsizetype w = (c >= 0x81 && j + 1 < item.raw.size()) ? 2 : 1;
                    if (j - i + w > 16)
                        break;
                    j += w;
                }
                const QByteArray piece = item.raw.mid(i, j - i);
                out << QStringLiteral("%1 | text \"%2\"").arg(hex(piece, 0, 16), -47).arg(decodeGbk(piece));
                i = j;
            }
            continue;
        }
        emitLines(out, item.raw, QStringLiteral("%1: %2").arg(item.command, item.note));
    }
    return out.join(u'\n') + u'\n';
}

// The "# entry" headers are what bytesFromDump() splits on; their wording has to stay the same in
// both.
QString PrinterDump::escPos(const QList<QByteArray> &entries)
{
    QString out;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        out += QStringLiteral("# entry %1 of %2\n").arg(i + 1).arg(entries.size());
        out += escPos(entries.at(i));
    }
    return out;
}

// Splits on CR LF except for bitmaps, whose raster may itself contain those two bytes and so has
// to be measured from its header.
QString PrinterDump::tspl(const QByteArray &bytes)
{
    QStringList out;
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype end;
        if (bytes.mid(i, 7) == "BITMAP ") {
            // BITMAP x,y,width,height,mode,<raster>CR LF: the raster length follows from the header.
            const qsizetype headerEnd = [&] {
                int commas = 0;
                for (qsizetype k = i; k < bytes.size(); ++k)
                    if (bytes.at(k) == ',' && ++commas == 5)
                        return k + 1;
                return bytes.size();
            }();
            // Drops the 7 bytes of "BITMAP " and the fifth comma. "BITMAP 0,0,2,8,0," has 17
            // bytes, so 9 remain, "0,0,2,8,0", and the raster is 2 x 8 = 16 bytes.
            const QList<QByteArray> f = bytes.mid(i + 7, headerEnd - i - 8).split(',');
            const qsizetype rasterLen = f.size() >= 4 ? f.at(2).toLongLong() * f.at(3).toLongLong() : 0;
            emitLines(out, bytes.mid(i, headerEnd - i), QStringLiteral("\"%1\"").arg(QString::fromLatin1(bytes.mid(i, headerEnd - i))));
            emitLines(out, bytes.mid(headerEnd, rasterLen), QStringLiteral("raster %1 bytes").arg(rasterLen));
            // The CR LF behind the raster is left for the next round, which prints it as a line
            // with empty text.
            i = headerEnd + rasterLen;
            continue;
        }
        const qsizetype crlf = bytes.indexOf("\r\n", i);
        // A last line without CR LF runs to the end of the data, and its description then carries
        // no "CR LF" mark.
        end = crlf < 0 ? bytes.size() : crlf + 2;
        const QByteArray line = bytes.mid(i, end - i);
        const QByteArray body = line.endsWith("\r\n") ? line.chopped(2) : line;
        emitLines(out, line, QStringLiteral("\"%1\"%2").arg(decodeGbk(body), line.endsWith("\r\n") ? " CR LF" : ""));
        i = end;
    }
    return out.join(u'\n') + u'\n';
}

// `any` tells whether an entry is open. A header or a line with a bar opens one, so an entry
// without bytes still comes back as an empty array, while a dump with neither gives an empty list.
QList<QByteArray> PrinterDump::bytesFromDump(const QString &dump)
{
    QList<QByteArray> entries;
    QByteArray current;
    bool any = false;
    for (const QString &line : dump.split(u'\n')) {
        if (line.startsWith(u'#')) {
            if (line.startsWith(QStringLiteral("# entry"))) {
                // The first header has nothing to close; each later one stores the entry before
                // it.
                if (any)
                    entries.append(current);
                current.clear();
                any = true;
            }
            continue;
        }
        // The first bar is the right one even if the text holds another, since the hex column
        // contains only digits and spaces.
        const qsizetype bar = line.indexOf(QStringLiteral(" | "));
        if (bar < 0)
            continue;
        any = true;
        for (const QString &tok : line.left(bar).split(u' ', Qt::SkipEmptyParts))
            current.append(char(tok.toInt(nullptr, 16)));
    }
    // No header follows the last entry, so it is stored here.
    if (any)
        entries.append(current);
    return entries;
}
