#include "packages/escpos/gbk_codec.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <vector>

namespace {

struct GbkTable {
    // Up to two bytes per code unit; len 0 means "not in GBK".
    std::array<std::array<char, 2>, 0x10000> bytes{};
    std::array<unsigned char, 0x10000> len{};
    // The receipt encoding of every code unit (encodeText's rule), up to four bytes: looked up, not
    // worked out, for each character of every ticket.
    std::array<std::array<char, 4>, 0x10000> receipt{};
    std::array<unsigned char, 0x10000> receiptLen{};
};

// Every code unit with its GBK bytes, converted in one pass: each unit followed by U+0001, whose
// byte 0x01 no two-byte GBK character contains, so that the output splits back into the units'
// bytes; a unit GBK lacks is passed over (IGNORE) and leaves an empty slot. One conversion of the
// whole plane instead of one a unit keeps the first receipt of a process from paying for 65,536.
void fillFromOnePass(GbkTable &tab, iconv_t cd)
{
    constexpr char16_t marker = 0x0001;
    std::vector<char16_t> units;
    units.reserve(2 * 0x10000);
    for (unsigned u = 0; u < 0x10000; ++u) {
        if ((u >= 0xD800 && u <= 0xDFFF) || u == marker)
            continue; // lone surrogates never encode; the marker is converted alone
        units.push_back(char16_t(u));
        units.push_back(marker);
    }
    // UTF-16LE input whatever the machine's byte order.
    std::vector<char> in(units.size() * 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        in[2 * i] = char(units[i] & 0xFF);
        in[2 * i + 1] = char(units[i] >> 8);
    }
    std::vector<char> out(units.size() * 2 + 16);
    char *inp = in.data();
    size_t inLeft = in.size();
    char *outp = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        char *const before = inp;
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != size_t(-1) || errno == E2BIG)
            break;
        if (inp == before && inLeft >= 2) {
            // A unit the converter would not pass over: it has no bytes.
            inp += 2;
            inLeft -= 2;
        }
    }
    const std::size_t produced = out.size() - outLeft;
    std::size_t slot = 0; // the unit (every other entry of `units`) whose bytes come next
    std::size_t from = 0;
    for (std::size_t i = 0; i < produced && 2 * slot < units.size(); ++i) {
        if (out[i] != char(marker))
            continue;
        const std::size_t n = i - from;
        const char16_t u = units[2 * slot];
        if (n >= 1 && n <= 2) {
            tab.len[u] = static_cast<unsigned char>(n);
            tab.bytes[u][0] = out[from];
            tab.bytes[u][1] = n > 1 ? out[from + 1] : 0;
        }
        ++slot;
        from = i + 1;
    }
}

// One code unit alone.
void fillOne(GbkTable &tab, iconv_t cd, char16_t u)
{
    char in[2] = {char(u & 0xFF), char(u >> 8)};
    char out[8];
    char *inp = in;
    char *outp = out;
    size_t inLeft = 2;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1))
        return;
    const size_t n = sizeof out - outLeft;
    if (n == 0 || n > 2)
        return;
    tab.len[u] = static_cast<unsigned char>(n);
    tab.bytes[u][0] = out[0];
    tab.bytes[u][1] = n > 1 ? out[1] : 0;
}

void fillReceiptEncoding(GbkTable &tab);

std::atomic<bool> tableBuilt = false;

GbkTable *buildGbkTable()
{
    auto *tab = new GbkTable;
    iconv_t cd = iconv_open("GBK", "UTF-16LE");
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        fillOne(*tab, cd, 0x0001);
        iconv_close(cd);
        iconv_t skipping = iconv_open("GBK//IGNORE", "UTF-16LE");
        if (skipping != reinterpret_cast<iconv_t>(-1)) {
            fillFromOnePass(*tab, skipping);
            iconv_close(skipping);
        }
    }
    fillReceiptEncoding(*tab);
    tableBuilt = true;
    return tab;
}

// Built once, by whichever thread asks first (the start's warm-up, see GbkCodec::prepare); a
// thread that asks meanwhile waits for it.
const GbkTable &table()
{
    static const GbkTable *t = buildGbkTable();
    return *t;
}

bool acceptedBytes(const GbkTable &t, char16_t u)
{
    const int n = t.len[u];
    if (n == 1)
        return static_cast<unsigned char>(t.bytes[u][0]) <= 127;
    if (n == 2) {
        const auto b0 = static_cast<unsigned char>(t.bytes[u][0]);
        const auto b1 = static_cast<unsigned char>(t.bytes[u][1]);
        return b0 >= 129 && b0 <= 254 && b1 >= 64 && b1 <= 254 && b1 != 127;
    }
    return false;
}

} // namespace

QByteArray GbkCodec::encodeUnit(char16_t unit)
{
    const auto &t = table();
    return QByteArray(t.bytes[unit].data(), t.len[unit]);
}

bool GbkCodec::isGBKCharacter(const QString &text)
{
    return text.size() == 1 && acceptedBytes(table(), text.at(0).unicode());
}

namespace {

// Hands `put(bytes, count)` the receipt encoding of one code unit (nothing for a control unit): the
// one rule behind encodeText, encodedSize and unitSize.
template <class Put>
void putReceiptUnit(const GbkTable &t, char16_t u, Put &&put)
{
    // Signs GBK lacks print as their nearest plain ones.
    switch (u) {
    case 0x2019: case 0x00B4: u = u'\''; break;
    case 0x00BB: u = u'"'; break;
    case 0x00A0: u = u' '; break;
    case 0x2022: case 0x00B7: u = u'.'; break;
    case 0x20A6:
        put("NGN ", 4);
        return;
    default:
        break;
    }
    if (u < 0x20 || u == 0x7F)
        return; // a control byte inside text would be a printer command
    if (u == 0x20AC) {
        static const char euro = char(128);
        put(&euro, 1);
    } else if (acceptedBytes(t, u)) {
        put(t.bytes[u].data(), t.len[u]);
    } else {
        put(" ", 1);
    }
}

void fillReceiptEncoding(GbkTable &tab)
{
    for (unsigned u = 0; u < 0x10000; ++u) {
        int n = 0;
        putReceiptUnit(tab, char16_t(u), [&](const char *bytes, int count) {
            for (int i = 0; i < count && n < 4; ++i)
                tab.receipt[u][std::size_t(n++)] = bytes[i];
        });
        tab.receiptLen[u] = static_cast<unsigned char>(n);
    }
}

// Writes the receipt encoding of `text` at `to`, which has room for four bytes a code unit; the
// end of what was written.
char *writeReceiptText(const GbkTable &t, QStringView text, char *to)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        std::memcpy(to, t.receipt[u].data(), 4);
        to += t.receiptLen[u];
    }
    return to;
}

} // namespace

void GbkCodec::prepare()
{
    table();
}

bool GbkCodec::isPrepared()
{
    return tableBuilt;
}

QByteArray GbkCodec::encodeText(QStringView text)
{
    QByteArray out;
    appendText(out, text);
    return out;
}

void GbkCodec::appendText(QByteArray &out, QStringView text)
{
    // At most four bytes a code unit ("NGN "): written in place, then cut to what was written.
    const qsizetype at = out.size();
    out.resize(at + text.size() * 4);
    out.truncate(writeReceiptText(table(), text, out.data() + at) - out.constData());
}

int GbkCodec::unitSize(char16_t unit)
{
    return table().receiptLen[unit];
}

const unsigned char *GbkCodec::unitSizes()
{
    return table().receiptLen.data();
}

qsizetype GbkCodec::encodedSize(QStringView text)
{
    const auto &t = table();
    qsizetype size = 0;
    for (QChar c : text)
        size += t.receiptLen[c.unicode()];
    return size;
}

QByteArray GbkCodec::encodePlain(const QString &text)
{
    const auto &t = table();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (t.len[u] > 0)
            out.append(t.bytes[u].data(), t.len[u]);
        else
            out.append(' ');
    }
    return out;
}

QString GbkCodec::decode(const QByteArray &bytes)
{
    static std::mutex m;
    std::lock_guard lock(m);
    static iconv_t cd = iconv_open("UTF-16LE", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QString result;
    QByteArray in = bytes;
    char *inp = in.data();
    size_t inLeft = size_t(in.size());
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        char buf[512];
        char *outp = buf;
        size_t outLeft = sizeof buf;
        const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        result.append(QString::fromUtf16(reinterpret_cast<const char16_t *>(buf),
                                         qsizetype((sizeof buf - outLeft) / 2)));
        if (r == size_t(-1) && errno != E2BIG) {
            // Skip one undecodable byte.
            result.append(QChar(0xFFFD));
            ++inp;
            --inLeft;
        }
    }
    return result;
}
