#include "packages/escpos/gbk_codec.h"

#include <array>
#include <iconv.h>
#include <mutex>

namespace {

struct GbkTable {
    // Up to two bytes per code unit; len 0 means "not in GBK".
    std::array<std::array<char, 2>, 0x10000> bytes{};
    std::array<unsigned char, 0x10000> len{};
};

const GbkTable &table()
{
    static const GbkTable *t = [] {
        auto *tab = new GbkTable;
        iconv_t cd = iconv_open("GBK", "UTF-16LE");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return tab;
        for (unsigned u = 0; u < 0x10000; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue; // lone surrogates never encode
            char in[2] = {char(u & 0xFF), char(u >> 8)};
            char out[8];
            char *inp = in;
            char *outp = out;
            size_t inLeft = 2;
            size_t outLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == size_t(-1))
                continue;
            const size_t n = sizeof out - outLeft;
            if (n == 0 || n > 2)
                continue;
            tab->len[u] = static_cast<unsigned char>(n);
            tab->bytes[u][0] = out[0];
            tab->bytes[u][1] = n > 1 ? out[1] : 0;
        }
        iconv_close(cd);
        return tab;
    }();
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

QByteArray GbkCodec::encodeText(const QString &text)
{
    const auto &t = table();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        char16_t u = c.unicode();
        // Signs GBK lacks print as their nearest plain ones.
        switch (u) {
        case 0x2019: case 0x00B4: u = u'\''; break;
        case 0x00BB: u = u'"'; break;
        case 0x00A0: u = u' '; break;
        case 0x2022: case 0x00B7: u = u'.'; break;
        case 0x20A6:
            out.append("NGN ");
            continue;
        default:
            break;
        }
        if (u < 0x20 || u == 0x7F)
            continue; // a control byte inside text would be a printer command
        if (u == 0x20AC)
            out.append(char(128));
        else if (acceptedBytes(t, u))
            out.append(t.bytes[u].data(), t.len[u]);
        else
            out.append(' ');
    }
    return out;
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
