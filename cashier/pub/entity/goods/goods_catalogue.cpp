#include "pub/entity/goods/goods_catalogue.h"

#include "pub/constants/reply_codes.h"

#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace {

// The reply's keys of a goods, in the order of GoodsCatalogue::Field.
constexpr std::array<std::string_view, GoodsCatalogue::fieldCount> goodsKeys = {
    "isMoreAttach", "isMoreMethod", "isMoreProperty", "priceRange", "saleStatus", "source",  "spuId",
    "spuImage",     "spuName",      "spuThumbnail",   "unitName",   "status",     "spuType", "isBindStall",
};

// The record's texts, in the same order.
constexpr std::array<entity::OptionalText GoodsLists::*, GoodsCatalogue::fieldCount> goodsFields = {
    &GoodsLists::isMoreAttach, &GoodsLists::isMoreMethod, &GoodsLists::isMoreProperty, &GoodsLists::priceRange,
    &GoodsLists::saleStatus,   &GoodsLists::source,       &GoodsLists::spuId,          &GoodsLists::spuImage,
    &GoodsLists::spuName,      &GoodsLists::spuThumbnail, &GoodsLists::unitName,       &GoodsLists::status,
    &GoodsLists::spuType,      &GoodsLists::isBindStall,
};

std::string_view utf8Of(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// Texts up to this length are kept once however often they come (flags, statuses, units, price
// ranges); longer ones (ids, names, addresses of pictures) are each a goods' own.
constexpr std::size_t sharedTextLongest = 15;

} // namespace

GoodsCatalogue::GoodsCatalogue() : _spans(1) {}

std::string_view GoodsCatalogue::_utf8(std::uint32_t id) const
{
    const Span &span = _spans[id];
    return {_bytes.constData() + span.at, span.size};
}

std::uint32_t GoodsCatalogue::_intern(std::string_view utf8)
{
    if (_bytes.size() + qsizetype(utf8.size()) > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        throw std::length_error("goods catalogue texts over 4 GB");
    _spans.push_back({std::uint32_t(_bytes.size()), std::uint32_t(utf8.size())});
    _bytes.append(utf8.data(), qsizetype(utf8.size()));
    return std::uint32_t(_spans.size() - 1);
}

entity::OptionalText GoodsCatalogue::text(const Goods &goods, Field field) const
{
    const std::uint32_t id = goods.texts[field];
    if (!id)
        return std::nullopt;
    const std::string_view utf8 = _utf8(id);
    // An empty text is present: the empty literal, not a null string.
    return utf8.empty() ? QString(QLatin1String("")) : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

bool GoodsCatalogue::textIs(const Goods &goods, Field field, std::string_view value) const
{
    const std::uint32_t id = goods.texts[field];
    return id && _utf8(id) == value;
}

bool GoodsCatalogue::textIs(const Goods &goods, Field field, const QString &value) const
{
    const std::uint32_t id = goods.texts[field];
    return id && _utf8(id) == utf8Of(value.toUtf8());
}

void GoodsCatalogue::setText(Goods &goods, Field field, const entity::OptionalText &value)
{
    goods.texts[field] = value ? _intern(utf8Of(value->toUtf8())) : 0;
}

GoodsLists GoodsCatalogue::goodsLists(const Goods &goods) const
{
    GoodsLists out;
    for (int f = 0; f < fieldCount; ++f)
        out.*goodsFields[std::size_t(f)] = text(goods, Field(f));
    return out;
}

BoothMenuGoodList GoodsCatalogue::groupRecord(const Group &group, bool withGoods) const
{
    BoothMenuGoodList out;
    out.groupId = group.groupId;
    out.groupName = group.groupName;
    if (withGoods && group.goods) {
        QList<GoodsLists> goods;
        goods.reserve(qsizetype(group.goods->size()));
        for (const Goods &g : *group.goods)
            goods.append(goodsLists(g));
        out.goodsLists = std::move(goods);
    }
    return out;
}

std::size_t GoodsCatalogue::bytesUsed() const
{
    std::size_t bytes = std::size_t(_bytes.capacity()) + _spans.capacity() * sizeof(Span);
    for (const Group &group : _groups)
        bytes += sizeof(Group) + (group.goods ? group.goods->capacity() * sizeof(Goods) : 0);
    return bytes;
}

// Builds a catalogue's texts: each short text once, by its bytes.
class GoodsCatalogue::Builder {
public:
    explicit Builder(GoodsCatalogue &catalogue) : _catalogue(catalogue) {}

    std::uint32_t text(std::string_view utf8)
    {
        if (utf8.size() == 1) {
            std::uint32_t &id = _singleBytes[static_cast<unsigned char>(utf8.front())];
            if (!id)
                id = _catalogue._intern(utf8);
            return id;
        }
        if (utf8.size() > sharedTextLongest)
            return _catalogue._intern(utf8);
        const auto [it, added] = _shortTexts.try_emplace(std::string(utf8), 0);
        if (added)
            it->second = _catalogue._intern(utf8);
        return it->second;
    }
    std::uint32_t text(const entity::OptionalText &value)
    {
        if (!value)
            return 0;
        return text(utf8Of(value->toUtf8()));
    }

private:
    GoodsCatalogue &_catalogue;
    std::array<std::uint32_t, 256> _singleBytes{};
    std::unordered_map<std::string, std::uint32_t> _shortTexts;
};

GoodsCatalogue GoodsCatalogue::fromRecords(const ListGoodsInfo &info)
{
    GoodsCatalogue catalogue;
    Builder builder(catalogue);
    catalogue._unreadGoods = info.unreadGoods();
    if (!info.rows)
        return catalogue;
    catalogue._groups.reserve(std::size_t(info.rows->size()));
    for (const BoothMenuGoodList &row : *info.rows) {
        Group group;
        group.groupId = row.groupId;
        group.groupName = row.groupName;
        if (row.goodsLists) {
            std::vector<Goods> &goods = group.goods.emplace();
            goods.reserve(std::size_t(row.goodsLists->size()));
            for (const GoodsLists &record : *row.goodsLists) {
                Goods &g = goods.emplace_back();
                for (std::size_t f = 0; f < fieldCount; ++f)
                    g.texts[f] = builder.text(record.*goodsFields[f]);
            }
        }
        catalogue._groups.push_back(std::move(group));
    }
    return catalogue;
}

namespace {

// A single pass over a reply's text that reads JSON as the records' parser does, for the shapes a
// catalogue reply has, and gives up (false) on anything it is not sure to read alike: the records
// then read the text, and a text they refuse fails there with their own error. It takes strict
// JSON only (no byte order mark, no control character or ill-formed UTF-8 in a string, no lone
// surrogate), and gives up on numbers written with an exponent or of more digits than a 64-bit
// integer surely holds, and on nesting deeper than the records' limit allows.
class ReplyScanner {
public:
    explicit ReplyScanner(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    // The whole text was one value and only blanks follow it.
    bool atEnd()
    {
        blanks();
        return _at == _end;
    }
    void blanks()
    {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t'))
            ++_at;
    }
    bool take(char c)
    {
        blanks();
        if (_at == _end || *_at != c)
            return false;
        ++_at;
        return true;
    }
    bool peekNull()
    {
        blanks();
        if (_end - _at >= 4 && std::memcmp(_at, "null", 4) == 0) {
            _at += 4;
            return true;
        }
        return false;
    }

    // An object: `member(key)` reads each member's value (or skips it) and says whether it could.
    // `guess()` names the key likely to come next: when it does, written plainly, it is taken
    // without reading it as a text (a catalogue's goods write their keys in one order).
    template <class Member, class Guess>
    bool object(Member &&member, Guess &&guess)
    {
        if (!take('{') || !enter())
            return false;
        if (take('}'))
            return leave();
        std::string_view key;
        do {
            blanks();
            const std::string_view guessed = guess();
            if (plainly(guessed))
                key = guessed;
            else if (!string(key, _keyBuffer))
                return false;
            if (!take(':') || !member(key))
                return false;
        } while (take(','));
        return take('}') && leave();
    }
    template <class Member>
    bool object(Member &&member)
    {
        return object(std::forward<Member>(member), [] { return std::string_view(); });
    }
    // A list: `element()` reads each element.
    template <class Element>
    bool list(Element &&element)
    {
        if (!take('[') || !enter())
            return false;
        if (take(']'))
            return leave();
        do {
            if (!element())
                return false;
        } while (take(','));
        return take(']') && leave();
    }

    // A text or null (none); false for any other kind of value. The view is valid until the next
    // text is read.
    bool textOrNull(std::optional<std::string_view> &out)
    {
        if (peekNull()) {
            out.reset();
            return true;
        }
        std::string_view text;
        if (_at == _end || *_at != '"' || !string(text, _valueBuffer))
            return false;
        out = text;
        return true;
    }
    // An integer of at most 18 digits, or null; false otherwise.
    bool integerOrNull()
    {
        if (peekNull())
            return true;
        bool whole = false;
        return number(whole) && whole;
    }
    // Any value, checked and passed over.
    bool skip()
    {
        blanks();
        if (_at == _end)
            return false;
        switch (*_at) {
        case '{':
            return object([this](std::string_view) { return skip(); });
        case '[':
            return list([this] { return skip(); });
        case '"': {
            std::string_view text;
            return string(text, _valueBuffer);
        }
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default: {
            bool whole = false;
            return number(whole);
        }
        }
    }

private:
    // Well within the records' nesting limit: a text nested deeper is theirs to read or refuse.
    static constexpr int deepest = 32;

    bool enter() { return ++_depth <= deepest; }
    bool leave()
    {
        --_depth;
        return true;
    }
    // The text `text` (no quote nor backslash in it) written plainly at `_at`, passed over.
    bool plainly(std::string_view text)
    {
        if (text.empty() || std::size_t(_end - _at) < text.size() + 2 || _at[0] != '"' || _at[text.size() + 1] != '"'
            || std::memcmp(_at + 1, text.data(), text.size()) != 0)
            return false;
        _at += text.size() + 2;
        return true;
    }
    bool word(std::string_view w)
    {
        if (std::size_t(_end - _at) < w.size() || std::memcmp(_at, w.data(), w.size()) != 0)
            return false;
        _at += w.size();
        return true;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // A number as JSON writes it; `whole`: an integer of at most 18 digits (which any 64-bit
    // integer type holds). One with an exponent or of more than 18 digits is given up on.
    bool number(bool &whole)
    {
        blanks();
        const char *start = _at;
        if (_at != _end && *_at == '-')
            ++_at;
        if (_at == _end || !isDigit(*_at))
            return false;
        if (*_at == '0')
            ++_at;
        else
            while (_at != _end && isDigit(*_at))
                ++_at;
        bool fraction = false;
        if (_at != _end && *_at == '.') {
            fraction = true;
            ++_at;
            if (_at == _end || !isDigit(*_at))
                return false;
            while (_at != _end && isDigit(*_at))
                ++_at;
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E'))
            return false;
        const std::ptrdiff_t digits = _at - start - (*start == '-' ? 1 : 0) - (fraction ? 1 : 0);
        if (digits > 18)
            return false;
        whole = !fraction;
        return true;
    }
    // The length of the well-formed UTF-8 sequence starting at `_at` (a byte of 0x80 or more);
    // 0 when it is ill-formed.
    int sequence() const
    {
        const auto byte = [this](std::ptrdiff_t i) { return _at + i < _end ? static_cast<unsigned char>(_at[i]) : 0u; };
        const unsigned lead = byte(0);
        const auto cont = [&](std::ptrdiff_t i, unsigned low = 0x80, unsigned high = 0xBF) {
            const unsigned b = byte(i);
            return b >= low && b <= high;
        };
        if (lead >= 0xC2 && lead <= 0xDF)
            return cont(1) ? 2 : 0;
        if (lead == 0xE0)
            return cont(1, 0xA0) && cont(2) ? 3 : 0;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
            return cont(1) && cont(2) ? 3 : 0;
        if (lead == 0xED)
            return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
        if (lead == 0xF0)
            return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3)
            return cont(1) && cont(2) && cont(3) ? 4 : 0;
        if (lead == 0xF4)
            return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
        return 0;
    }
    bool hex4(unsigned &out)
    {
        if (_end - _at < 4)
            return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *_at++;
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= unsigned(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }
    static void appendUtf8(std::string &out, unsigned code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    // A text at `_at` (its opening quote): a view of the text itself, or of `buffer` when it is
    // written with escapes.
    bool string(std::string_view &out, std::string &buffer)
    {
        if (_at == _end || *_at != '"')
            return false;
        const char *start = ++_at;
        bool escaped = false;
        while (_at != _end) {
            const unsigned char c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                if (!escaped)
                    out = std::string_view(start, std::size_t(_at - start));
                else
                    out = buffer;
                ++_at;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!escaped) {
                    buffer.assign(start, std::size_t(_at - start));
                    escaped = true;
                }
                if (!escape(buffer))
                    return false;
                continue;
            }
            const int n = c < 0x80 ? 1 : sequence();
            if (n == 0)
                return false;
            if (escaped)
                buffer.append(_at, std::size_t(n));
            _at += n;
        }
        return false;
    }
    // One escape at `_at` (its backslash), its character appended to `buffer`.
    bool escape(std::string &buffer)
    {
        if (_end - _at < 2)
            return false;
        const char kind = _at[1];
        _at += 2;
        switch (kind) {
        case '"': buffer += '"'; return true;
        case '\\': buffer += '\\'; return true;
        case '/': buffer += '/'; return true;
        case 'b': buffer += '\b'; return true;
        case 'f': buffer += '\f'; return true;
        case 'n': buffer += '\n'; return true;
        case 'r': buffer += '\r'; return true;
        case 't': buffer += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        unsigned code = 0;
        if (!hex4(code) || (code >= 0xDC00 && code <= 0xDFFF))
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u')
                return false;
            _at += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(buffer, code);
        return true;
    }

    const char *_at;
    const char *_end;
    int _depth = 0;
    std::string _keyBuffer;
    std::string _valueBuffer;
};

// The field of a goods key, looked for first where the key after `last` stands (the server writes
// every goods' keys in one order); fieldCount for a key the goods record does not read.
GoodsCatalogue::Field fieldOfKey(std::string_view key, GoodsCatalogue::Field last)
{
    const std::size_t next = (std::size_t(last) + 1) % goodsKeys.size();
    if (goodsKeys[next] == key)
        return GoodsCatalogue::Field(next);
    for (std::size_t i = 0; i < goodsKeys.size(); ++i)
        if (goodsKeys[i] == key)
            return GoodsCatalogue::Field(i);
    return GoodsCatalogue::fieldCount;
}

} // namespace

std::optional<GoodsCatalogue> GoodsCatalogue::fromSuccessReplyText(std::string_view text)
{
    GoodsCatalogue catalogue;
    Builder builder(catalogue);
    ReplyScanner scan(text);
    std::optional<std::string_view> t;
    std::optional<QString> retCode;

    const auto readGoods = [&](Goods &goods) {
        Field last = fieldCount;
        return scan.object(
            [&](std::string_view key) {
                const Field f = fieldOfKey(key, last);
                if (f == fieldCount)
                    return scan.skip();
                last = f;
                if (!scan.textOrNull(t))
                    return false;
                goods.texts[f] = t ? builder.text(*t) : 0;
                return true;
            },
            [&] { return goodsKeys[(std::size_t(last) + 1) % goodsKeys.size()]; });
    };
    const auto readGroup = [&](Group &group) {
        return scan.object([&](std::string_view key) {
            if (key == "goodsLists") {
                group.goods.reset();
                if (scan.peekNull())
                    return true;
                std::vector<Goods> &goods = group.goods.emplace();
                return scan.list([&] { return readGoods(goods.emplace_back()); });
            }
            if (key == "groupId" || key == "groupName") {
                entity::OptionalText &out = key == "groupId" ? group.groupId : group.groupName;
                if (!scan.textOrNull(t))
                    return false;
                out = t ? entity::OptionalText(QString::fromUtf8(t->data(), qsizetype(t->size()))) : entity::OptionalText();
                return true;
            }
            return scan.skip();
        });
    };
    const bool read = scan.object([&](std::string_view key) {
        if (key == "rows") {
            catalogue._groups.clear();
            if (scan.peekNull())
                return true;
            return scan.list([&] { return readGroup(catalogue._groups.emplace_back()); });
        }
        if (key == "retCode" || key == "retMsg") {
            if (!scan.textOrNull(t))
                return false;
            if (key == "retCode")
                retCode = t ? std::optional<QString>(QString::fromUtf8(t->data(), qsizetype(t->size()))) : std::nullopt;
            return true;
        }
        // Tips beside a success are the request pipeline's to read.
        if (key == "tipsDetail")
            return scan.peekNull();
        if (key == "limit" || key == "offset" || key == "total")
            return scan.integerOrNull();
        return scan.skip();
    });
    if (!read || !scan.atEnd())
        return std::nullopt;
    // Only a success is read here: a failure's code, message and data are the request pipeline's.
    if (retCode != ReplyCode::success)
        return std::nullopt;
    catalogue._bytes.squeeze();
    catalogue._spans.shrink_to_fit();
    return catalogue;
}
