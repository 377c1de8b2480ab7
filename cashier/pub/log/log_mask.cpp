#include "pub/log/log_mask.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// `bareCode` is the plain key "code": it names a payment or voucher code as often as a reply or
// status code ("00", 200, "making"), so only a value of six or more characters with a digit counts.
enum class Kind { none, phone, code, bareCode, secret, columnName, elementName, elementValue };

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isIdentChar(char16_t c) { return isLetter(c) || isDigit(c) || c == u'_'; }
bool isSeparator(char16_t c) { return c == u':' || c == u'=' || c == u'\uFF1A'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isQuoteMark(char16_t c) { return c == u'\\' || c == u'"' || c == u'\''; }
bool isListGap(char16_t c) { return c == u' ' || c == u',' || c == u'\n'; }
bool isCjk(char16_t c) { return c >= u'\u4E00' && c <= u'\u9FFF'; }
bool isBareValueChar(char16_t c)
{
    // '%': a value in an address is percent-encoded, and all of it is the value.
    return isIdentChar(c) || c == u'+' || c == u'-' || c == u'.' || c == u'/' || c == u'*' || c == u'='
        || c == u'%';
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// What a key names; keys are compared without letter case.
Kind classify(QStringView key)
{
    constexpr qsizetype longestKey = 64;
    if (key.isEmpty() || key.size() > longestKey)
        return Kind::none;
    std::array<char, longestKey> buffer{};
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        buffer[size_t(i)] = char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
    const std::string_view k(buffer.data(), size_t(key.size()));
    if (k == "columnname")
        return Kind::columnName;
    if (k == "elementname")
        return Kind::elementName;
    if (k == "elementvalue")
        return Kind::elementValue;
    if (k == "code")
        return Kind::bareCode;
    if (contains(k, "password") || contains(k, "passwd") || contains(k, "pwd") || contains(k, "secret")
        || contains(k, "token"))
        return Kind::secret;
    // "memberTel", "inviterTel", "tel" (but not "hotel").
    const bool telSuffix = k.size() > 3 && k.ends_with("tel") && key[key.size() - 3] == u'T';
    if (contains(k, "phone") || contains(k, "mobile") || k == "tel" || telSuffix)
        return Kind::phone;
    std::string_view stem = k;
    if (stem.ends_with("list"))
        stem.remove_suffix(4);
    if (stem.ends_with("s"))
        stem.remove_suffix(1);
    if (stem.ends_with("code")) {
        stem.remove_suffix(4);
        // "payCode" and "paymentCode", but not "payTypeCode".
        for (std::string_view what : {"auth", "pay", "payment", "coupon", "voucher", "verify", "verification", "sms",
                                      "encrypted", "dynamic", "qr", "bar"})
            if (stem.ends_with(what))
                return Kind::code;
    }
    if (k.ends_with("cardno") || k.ends_with("cardnumber") || k.ends_with("voucherno"))
        return Kind::code;
    return Kind::none;
}

// A print element's name that speaks of a phone number or a code.
Kind classifyElementName(QStringView name)
{
    static const std::array<QString, 3> phoneWords{QStringLiteral("手机"), QStringLiteral("电话"),
                                                   QStringLiteral("联系")};
    static const std::array<QString, 4> codeWords{QStringLiteral("付款码"), QStringLiteral("券码"),
                                                  QStringLiteral("授权码"), QStringLiteral("卡号")};
    for (const QString &w : phoneWords)
        if (name.contains(w))
            return Kind::phone;
    for (const QString &w : codeWords)
        if (name.contains(w))
            return Kind::code;
    return Kind::none;
}

// A word of free text that names a phone number or a code, as tickets and messages write them
// ("付款码 2887…", "手机号：138…").
struct Word {
    QStringView text;
    Kind kind;
};
constexpr std::array<Word, 7> kWords{{{u"付款码", Kind::code},
                                      {u"券码", Kind::code},
                                      {u"授权码", Kind::code},
                                      {u"卡号", Kind::code},
                                      {u"手机", Kind::phone},
                                      {u"电话", Kind::phone},
                                      {u"联系", Kind::phone}}};

bool hasDigit(QStringView text)
{
    for (QChar c : text)
        if (isDigit(c.unicode()))
            return true;
    return false;
}

// Whether a value read after a key of `kind` is one to mask.
bool qualifies(Kind kind, QStringView value)
{
    return kind != Kind::bareCode || (value.size() >= 6 && hasDigit(value));
}

struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
    bool literal = false; // true, false or null: nothing to mask
};

// The value that starts at `at`: a JSON text (its quote possibly escaped), or a bare run.
std::optional<Span> readValue(QStringView text, qsizetype at)
{
    const qsizetype n = text.size();
    qsizetype k = at;
    while (k < n && text[k] == u'\\')
        ++k;
    if (k < n && (text[k] == u'"' || text[k] == u'\'')) {
        const char16_t quote = text[k].unicode();
        qsizetype e = k + 1;
        while (e < n && text[e] != quote && text[e] != u'\\' && text[e] != u'\n')
            ++e;
        return Span{k + 1, e, false};
    }
    if (k > at)
        return std::nullopt;
    qsizetype e = at;
    while (e < n && isBareValueChar(text[e].unicode()))
        ++e;
    if (e == at)
        return std::nullopt;
    const QStringView word = text.mid(at, e - at);
    const bool literal = word == u"true" || word == u"false" || word == u"null";
    return Span{at, e, literal};
}

class Masker {
public:
    explicit Masker(const QString &text) : _text(text), _view(text) {}

    QString run()
    {
        const qsizetype n = _view.size();
        qsizetype i = 0;
        while (i < n) {
            const char16_t c = _view[i].unicode();
            if (c == u'{' || c == u'}') {
                _resetElement();
                ++i;
            } else if (isLetter(c) || c == u'_') {
                i = _afterKey(i);
            } else if (isDigit(c)) {
                i = _afterNumber(i);
            } else if (isCjk(c)) {
                i = _afterWord(i);
            } else {
                ++i;
            }
        }
        return _out ? *_out : _text;
    }

private:
    void _mask(qsizetype start, qsizetype end, Kind kind)
    {
        const qsizetype len = end - start;
        if (len <= 0)
            return;
        qsizetype keepHead = 0;
        qsizetype keepTail = 0;
        if (kind == Kind::phone && len >= 8) {
            keepHead = 3;
            keepTail = 4;
        } else if ((kind == Kind::code || kind == Kind::bareCode) && len >= 12) {
            keepHead = keepTail = 4;
        } else if ((kind == Kind::code || kind == Kind::bareCode) && len >= 8) {
            keepHead = keepTail = 2;
        }
        for (qsizetype p = start + keepHead; p < end - keepTail; ++p) {
            if (_view[p] == u'*')
                continue;
            if (!_out) {
                _out.emplace(_text);
                _data = _out->data();
            }
            _data[p] = u'*';
        }
    }

    void _resetElement()
    {
        _elementKind = Kind::none;
        _elementValue.reset();
    }

    void _markElement(Kind kind)
    {
        if (kind != Kind::phone && kind != Kind::code && kind != Kind::secret)
            return;
        _elementKind = kind;
        if (_elementValue)
            _mask(_elementValue->start, _elementValue->end, kind);
    }

    // The first place from `at` on whose character `skipped` does not take.
    qsizetype _skip(qsizetype at, bool (*skipped)(char16_t)) const
    {
        while (at < _view.size() && skipped(_view[at].unicode()))
            ++at;
        return at;
    }

    // A key and, when it is followed by a separator, its value. Gives where scanning goes on.
    qsizetype _afterKey(qsizetype start)
    {
        const qsizetype n = _view.size();
        const qsizetype i = _skip(start, isIdentChar);
        const QStringView key = _view.mid(start, i - start);
        qsizetype j = _skip(_skip(i, isQuoteMark), isBlank);
        if (j >= n || !isSeparator(_view[j].unicode())) {
            // Free text also writes a value after its key and a blank ("payCode 2887…").
            const qsizetype at = _skip(i, isBlank);
            if (at > i && at < n)
                return _afterBlank(classify(key), at, i);
            return i;
        }
        const Kind kind = classify(key);
        j = _skip(j + 1, isBlank);
        if (kind == Kind::none)
            return j;
        if (j < n && _view[j] == u'[' && (kind == Kind::phone || kind == Kind::code || kind == Kind::secret))
            return _maskList(j + 1, kind);
        const std::optional<Span> value = readValue(_view, j);
        if (!value)
            return j;
        const QStringView valueText = _view.mid(value->start, value->end - value->start);
        switch (kind) {
        case Kind::columnName: _markElement(classify(valueText)); break;
        case Kind::elementName: _markElement(classifyElementName(valueText)); break;
        case Kind::elementValue:
            _elementValue = *value;
            // An element not (yet) known to hold a phone or a code is read on as free text, so a
            // phone number typed into a remark is still masked.
            if (_elementKind == Kind::none)
                return j;
            _mask(value->start, value->end, _elementKind);
            break;
        default:
            if (!value->literal && qualifies(kind, valueText))
                _mask(value->start, value->end, kind);
            break;
        }
        return std::max(value->end, j + 1);
    }

    // The bare value at `at` after a key of `kind` and a blank: masked when it holds a digit (a
    // word after a key is most often plain prose). Gives where scanning goes on; `fallback` when
    // nothing was read.
    qsizetype _afterBlank(Kind kind, qsizetype at, qsizetype fallback)
    {
        if (kind != Kind::phone && kind != Kind::code && kind != Kind::bareCode && kind != Kind::secret)
            return fallback;
        if (!isBareValueChar(_view[at].unicode()))
            return fallback;
        const std::optional<Span> value = readValue(_view, at);
        if (!value || value->literal)
            return fallback;
        const QStringView text = _view.mid(value->start, value->end - value->start);
        if (!hasDigit(text) || !qualifies(kind, text))
            return fallback;
        _mask(value->start, value->end, kind);
        return value->end;
    }

    // A word of free text naming a phone number or a code, and the value after it: up to four more
    // letters of the word ("手机号码"), blanks, a separator or none, blanks, then a value with a digit.
    qsizetype _afterWord(qsizetype start)
    {
        const qsizetype n = _view.size();
        const QStringView rest = _view.mid(start);
        for (const Word &word : kWords) {
            if (!rest.startsWith(word.text))
                continue;
            qsizetype k = start + word.text.size();
            for (int more = 0; more < 4 && k < n && isCjk(_view[k].unicode()); ++more)
                ++k;
            const qsizetype afterWord = k;
            k = _skip(_skip(k, isQuoteMark), isBlank);
            if (k >= n)
                return k;
            if (isSeparator(_view[k].unicode())) {
                k = _skip(k + 1, isBlank);
                if (k >= n)
                    return k;
            } else if (k == afterWord || !isBlank(_view[k - 1].unicode()) || !isBareValueChar(_view[k].unicode())) {
                return k; // without a separator: a blank, then a bare value
            }
            const std::optional<Span> value = readValue(_view, k);
            if (!value || value->literal)
                return k;
            if (hasDigit(_view.mid(value->start, value->end - value->start)))
                _mask(value->start, value->end, word.kind);
            return std::max(value->end, k + 1);
        }
        return start + 1;
    }

    // The texts and numbers of a list, up to its end or the first thing that is neither.
    qsizetype _maskList(qsizetype at, Kind kind)
    {
        const qsizetype n = _view.size();
        qsizetype k = at;
        while (k < n) {
            k = _skip(k, isListGap);
            const std::optional<Span> value = readValue(_view, k);
            if (!value)
                break;
            if (!value->literal)
                _mask(value->start, value->end, kind);
            // On past the closing quote, escaped or not.
            k = _skip(std::max(value->end, k + 1), isQuoteMark);
        }
        return k;
    }

    // A run of digits; a mainland mobile number standing on its own is masked.
    qsizetype _afterNumber(qsizetype start)
    {
        const qsizetype n = _view.size();
        const qsizetype i = _skip(start, isDigit);
        const bool alone = (start == 0 || !isIdentChar(_view[start - 1].unicode()))
            && (i == n || !isIdentChar(_view[i].unicode()));
        if (alone && i - start == 11 && _view[start] == u'1' && _view[start + 1] >= u'3' && _view[start + 1] <= u'9')
            _mask(start, i, Kind::phone);
        return i;
    }

    const QString &_text;
    QStringView _view;
    std::optional<QString> _out;
    QChar *_data = nullptr;
    Kind _elementKind = Kind::none;
    std::optional<Span> _elementValue;
};

} // namespace

QString LogMask::mask(const QString &text)
{
    return Masker(text).run();
}
