#include "pub/entity/base/record_io.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/record_text.h"
#include "pub/log/log_work.h"
#include "utils/json_guard_fast.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace entity {

QString ReadError::toString() const
{
    if (path.isEmpty())
        return message;
    return path + QStringLiteral(": ") + message;
}

double numberToDouble(const Number &number)
{
    return std::visit([](auto v) { return static_cast<double>(v); }, number);
}

FieldDesc::FieldDesc() = default;
FieldDesc::FieldDesc(const FieldDesc &) = default;
FieldDesc::FieldDesc(FieldDesc &&) noexcept = default;
FieldDesc &FieldDesc::operator=(const FieldDesc &) = default;
FieldDesc &FieldDesc::operator=(FieldDesc &&) noexcept = default;
FieldDesc::~FieldDesc() = default;

FieldDesc makeField(std::string_view key, Kind kind, void *(*member)(void *record), const NestedOps *nested)
{
    FieldDesc f;
    f.key = key;
    f.kind = kind;
    f.member = member;
    f.nested = nested;
    return f;
}

namespace {
// A key whose value is only checked: nothing is kept or written.
FieldDesc checkedField(std::string_view key, Kind kind)
{
    FieldDesc f;
    f.key = key;
    f.kind = kind;
    f.isWritable = false;
    return f;
}
} // namespace

std::vector<FieldDesc> joinFields(std::initializer_list<std::vector<FieldDesc>> parts)
{
    std::size_t size = 0;
    for (const auto &part : parts)
        size += part.size();
    std::vector<FieldDesc> joined;
    joined.reserve(size);
    for (const auto &part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

FieldDesc checkedListField(std::string_view key) { return checkedField(key, Kind::checkedList); }

FieldDesc checkedIntegerField(std::string_view key) { return checkedField(key, Kind::checkedInteger); }

FieldDesc checkedTextField(std::string_view key) { return checkedField(key, Kind::checkedText); }

FieldDesc constantField(std::string_view key, Json value)
{
    FieldDesc f;
    f.key = key;
    f.kind = Kind::constant;
    f.isReadable = false;
    f.constant = std::move(value);
    return f;
}

RecordMeta::RecordMeta(const char *recordName, Style recordStyle, std::vector<FieldDesc> recordFields)
    : name(QString::fromLatin1(recordName)), style(recordStyle), fields(std::move(recordFields))
{
    if (fields.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        qFatal("record %s has too many fields", recordName);
    int bits = 1;
    while ((std::size_t(1) << bits) < 2 * fields.size())
        ++bits;
    keySlots.assign(std::size_t(1) << bits, -1);
    keySlotShift = 64 - bits;
    writeOrder.reserve(fields.size());
    for (int i = 0; i < int(fields.size()); ++i) {
        if (indexOf(fields[i].key) >= 0)
            qFatal("record %s declares the key \"%.*s\" twice", recordName, int(fields[i].key.size()),
                   fields[i].key.data());
        std::size_t slot = std::size_t(shortTextHash(fields[i].key) >> keySlotShift);
        while (keySlots[slot] >= 0)
            slot = (slot + 1) & (keySlots.size() - 1);
        keySlots[slot] = std::int16_t(i);
        writeOrder.push_back(i);
    }
}

RecordMeta &&RecordMeta::withWriteOrder(std::initializer_list<std::string_view> keys) &&
{
    std::vector<int> order;
    std::vector<bool> named(fields.size(), false);
    for (const auto key : keys) {
        const int i = indexOf(key);
        if (i < 0 || named[i])
            qFatal("write order of record %s: key \"%.*s\" unknown or named twice", qPrintable(name),
                   int(key.size()), key.data());
        named[i] = true;
        order.push_back(i);
    }
    for (int i = 0; i < int(fields.size()); ++i) {
        if (!named[i] && fields[i].isWritable)
            qFatal("write order of record %s leaves out the key \"%.*s\"", qPrintable(name),
                   int(fields[i].key.size()), fields[i].key.data());
    }
    writeOrder = std::move(order);
    return std::move(*this);
}

RecordMeta &&RecordMeta::withTextForm(std::initializer_list<TextLabel> labels) &&
{
    textForm.clear();
    for (const auto &l : labels) {
        const int i = indexOf(l.key);
        if (i < 0 || !fields[i].member)
            qFatal("text form of record %s: no field \"%.*s\"", qPrintable(name), int(l.key.size()),
                   l.key.data());
        textForm.emplace_back(QString::fromUtf8(l.label.data(), qsizetype(l.label.size())), i);
    }
    return std::move(*this);
}

namespace {

QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// The two sources of values the reader takes: a decoded nlohmann value, and the values of a text
// read by simdjson (large replies are read from them without building the nlohmann value first).
// Both read a text alike: the fast document only takes what it reads as nlohmann's parser would
// (see JsonGuard::FastDocument).
struct DecodedValues {
    using Value = const Json *;
    // A decoded object holds each key once.
    static constexpr bool lastRepeatWins = false;
    static bool isNull(Value v) { return v->is_null(); }
    static bool isObject(Value v) { return v->is_object(); }
    static bool isArray(Value v) { return v->is_array(); }
    static bool isString(Value v) { return v->is_string(); }
    static bool isBool(Value v) { return v->is_boolean(); }
    static bool isNumber(Value v) { return v->is_number(); }
    static bool isSigned(Value v) { return v->is_number_integer() && !v->is_number_unsigned(); }
    static bool isUnsigned(Value v) { return v->is_number_unsigned(); }
    static bool isReal(Value v) { return v->is_number_float(); }
    static std::int64_t asSigned(Value v) { return v->get<std::int64_t>(); }
    static std::uint64_t asUnsigned(Value v) { return v->get<std::uint64_t>(); }
    static double asReal(Value v) { return v->get<double>(); }
    static bool asBool(Value v) { return v->get<bool>(); }
    static std::string_view asString(Value v) { return v->get_ref<const std::string &>(); }
    static std::size_t size(Value v) { return v->size(); }
    template <class F>
    static bool eachElement(Value v, F &&f)
    {
        for (const Json &element : *v)
            if (!f(&element))
                return false;
        return true;
    }
    template <class F>
    static void eachField(Value v, F &&f)
    {
        for (const auto &[key, value] : v->get_ref<const Json::object_t &>())
            f(std::string_view(key), &value);
    }
    static const Json &decoded(Value v) { return *v; }
};

struct FastValues {
    using Value = simdjson::dom::element;
    using Type = simdjson::dom::element_type;
    // nlohmann's parser keeps the last value of a key written twice.
    static constexpr bool lastRepeatWins = true;
    static bool isNull(Value v) { return v.type() == Type::NULL_VALUE; }
    static bool isObject(Value v) { return v.type() == Type::OBJECT; }
    static bool isArray(Value v) { return v.type() == Type::ARRAY; }
    static bool isString(Value v) { return v.type() == Type::STRING; }
    static bool isBool(Value v) { return v.type() == Type::BOOL; }
    static bool isNumber(Value v) { return isSigned(v) || isUnsigned(v) || isReal(v); }
    // A whole number without a sign is unsigned, as nlohmann's parser reads it.
    static bool isSigned(Value v) { return v.type() == Type::INT64 && int64_t(v) < 0; }
    static bool isUnsigned(Value v)
    {
        return v.type() == Type::UINT64 || (v.type() == Type::INT64 && int64_t(v) >= 0);
    }
    static bool isReal(Value v) { return v.type() == Type::DOUBLE; }
    static std::int64_t asSigned(Value v) { return int64_t(v); }
    static std::uint64_t asUnsigned(Value v) { return v.type() == Type::UINT64 ? uint64_t(v) : uint64_t(int64_t(v)); }
    static double asReal(Value v)
    {
        switch (v.type()) {
        case Type::INT64: return double(int64_t(v));
        case Type::UINT64: return double(uint64_t(v));
        default: return double(v);
        }
    }
    static bool asBool(Value v) { return bool(v); }
    static std::string_view asString(Value v) { return std::string_view(v); }
    static std::size_t size(Value v) { return isArray(v) ? simdjson::dom::array(v).size() : simdjson::dom::object(v).size(); }
    template <class F>
    static bool eachElement(Value v, F &&f)
    {
        for (const simdjson::dom::element element : simdjson::dom::array(v))
            if (!f(element))
                return false;
        return true;
    }
    template <class F>
    static void eachField(Value v, F &&f)
    {
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(v))
            f(field.key, field.value);
    }
    // The nlohmann value of a field that keeps any value, or of a record with a read hook.
    static Json decoded(Value v)
    {
        Json out;
        JsonGuard::copyInto(v, out);
        return out;
    }
};

template <class A>
const char *kindOfValue(typename A::Value v)
{
    if (A::isNull(v))
        return "null";
    if (A::isObject(v))
        return "an object";
    if (A::isArray(v))
        return "a list";
    if (A::isString(v))
        return "a text";
    if (A::isBool(v))
        return "a boolean";
    if (A::isSigned(v) || A::isUnsigned(v))
        return "an integer";
    if (A::isReal(v))
        return "a real";
    return "an unreadable value";
}

template <class A>
bool fail(ReadError &error, const char *expected, typename A::Value value)
{
    error.path.clear();
    error.message = QStringLiteral("expected %1, got %2").arg(QLatin1String(expected),
                                                              QLatin1String(kindOfValue<A>(value)));
    return false;
}

bool failWith(ReadError &error, QString message)
{
    error.path.clear();
    error.message = std::move(message);
    return false;
}

// Puts `segment` (a key, or "[i]") in front of the failing path.
void prefixPath(ReadError &error, const QString &segment)
{
    if (error.path.isEmpty())
        error.path = segment;
    else if (error.path.startsWith(QLatin1Char('[')))
        error.path = segment + error.path;
    else
        error.path = segment + QLatin1Char('.') + error.path;
}

QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Equal bytes. Keys and the texts of a reply are mostly short: up to sixteen bytes are compared
// by two loads from each end (overlapping), without a call; longer ones by memcmp.
[[gnu::always_inline]] inline bool sameBytes(const char *a, const char *b, std::size_t n)
{
    const auto load = [](const char *at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    if (n >= 8 && n <= 16)
        return load(a, std::uint64_t()) == load(b, std::uint64_t())
            && load(a + n - 8, std::uint64_t()) == load(b + n - 8, std::uint64_t());
    if (n >= 4 && n < 8)
        return load(a, std::uint32_t()) == load(b, std::uint32_t())
            && load(a + n - 4, std::uint32_t()) == load(b + n - 4, std::uint32_t());
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    return std::memcmp(a, b, n) == 0;
}

[[gnu::always_inline]] inline bool sameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

// Whether every byte of `s` is ASCII, eight bytes at a time.
bool isAscii(std::string_view s)
{
    const char *at = s.data();
    const std::size_t n = s.size();
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, at + i, 8);
        high |= word;
    }
    for (; i < n; ++i)
        high |= std::uint64_t(static_cast<unsigned char>(at[i]));
    return (high & 0x8080808080808080ull) == 0;
}

// A text of a reply as a QString. Most are short and ASCII (ids, codes, flags, prices): their bytes
// are widened straight into a string of their size (ASCII reads alike as Latin-1), without the
// UTF-8 decoder's set-up and its second look at the size.
QString replyText(std::string_view s)
{
    if (s.empty() || !isAscii(s))
        return fromUtf8(s);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The texts of a reply repeat: flags such as "0" and "1", the goods id in each of its SKUs and
// properties, the same names and units. A short text read again takes the data of the same text
// read a moment before (a QString shares its data until one copy is changed), so that a catalogue
// of 100,000 SKUs keeps such a text once instead of once per field. Each thread keeps a small
// table of recent texts, the slot chosen by the text's hash: the look-up is cheap and the memory
// the table holds stays bounded. A text takes a slot only once it is seen a second time there:
// the many texts read once (ids, codes, names) neither push out the ones that repeat nor cost
// the release of the text they would replace.
class RecentTexts {
public:
    QString text(std::string_view s)
    {
        if (s.empty() || s.size() > kLongest)
            return replyText(s);
        const std::uint64_t hash = shortTextHash(s);
        Slot &slot = _slots[hash >> (64 - kSlotBits)];
        if (slot.size == s.size() && sameBytes(slot.bytes.data(), s.data(), s.size()))
            return slot.text;
        if (slot.seenOnce != hash) {
            slot.seenOnce = hash;
            return replyText(s);
        }
        slot.text = replyText(s);
        slot.size = std::uint8_t(s.size());
        std::memcpy(slot.bytes.data(), s.data(), s.size());
        return slot.text;
    }

private:
    static constexpr std::size_t kLongest = 40;
    static constexpr int kSlotBits = 11;
    static constexpr std::size_t kSlots = std::size_t(1) << kSlotBits;
    struct Slot {
        std::uint64_t seenOnce = 0; // the hash of the last text seen here that took no slot
        std::uint8_t size = 0;
        std::array<char, kLongest> bytes{};
        QString text;
    };
    std::array<Slot, kSlots> _slots;
};

QString readText(std::string_view s)
{
    // On the heap: a thread that never reads a record does not carry the table.
    thread_local std::unique_ptr<RecentTexts> recent;
    if (!recent)
        recent = std::make_unique<RecentTexts>();
    return recent->text(s);
}

constexpr double kInt64Limit = 9223372036854775808.0; // 2^63

template <class A>
bool readInteger(typename A::Value v, Style style, qint64 &out, ReadError &error)
{
    if (A::isSigned(v)) {
        out = A::asSigned(v);
        return true;
    }
    if (A::isUnsigned(v)) {
        const auto u = A::asUnsigned(v);
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return failWith(error, QStringLiteral("integer out of range"));
        out = qint64(u);
        return true;
    }
    if (A::isReal(v)) {
        const double d = A::asReal(v);
        if (!std::isfinite(d))
            return failWith(error, QStringLiteral("integer out of range"));
        const double whole = std::trunc(d);
        // A whole real is read by its value in both styles; a fraction fails in the hand-written
        // style and is cut off in the generated one.
        if (whole != d && style == Style::handWritten)
            return failWith(error, QStringLiteral("expected an integer, got a real with a fraction"));
        if (whole < -kInt64Limit || whole >= kInt64Limit)
            return failWith(error, QStringLiteral("integer out of range"));
        out = qint64(whole);
        return true;
    }
    return fail<A>(error, "an integer", v);
}

template <class A>
bool readTextList(typename A::Value v, bool dropNulls, QStringList &out, ReadError &error)
{
    if (!A::isArray(v))
        return fail<A>(error, "a list of texts", v);
    out.reserve(qsizetype(A::size(v)));
    qsizetype i = 0;
    return A::eachElement(v, [&](typename A::Value element) {
        if (dropNulls && A::isNull(element)) {
            ++i;
            return true;
        }
        if (!A::isString(element)) {
            fail<A>(error, "a text", element);
            error.path = QStringLiteral("[%1]").arg(i);
            return false;
        }
        out.append(readText(A::asString(element)));
        ++i;
        return true;
    });
}

template <class A>
bool readObject(typename A::Value value, void *record, const RecordMeta &meta, ReadError &error);

// --- lists read again ---
//
// The goods of a shop share their practice groups, add-on groups and variant values: the same
// short list of records comes in the reply of goods after goods. A short list equal to the one the
// same field read last takes that one's data (a QList shares its data until one copy is changed),
// so that a catalogue keeps such a list once instead of once per goods. Records read with a hook
// are never shared: a hook may keep what the table does not show.

constexpr qsizetype kShareListsUpTo = 8; // elements; longer lists are rarely read twice

// Equal texts, a null text and an empty one told apart.
// Texts read again often share their data, which answers at once.
bool sameString(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// Equal as a double's bits: 0.0 and -0.0 are written differently.
bool sameReal(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sameRecord(const void *a, const void *b, const RecordMeta &meta);

bool sameList(const NestedOps &ops, const void *a, const void *b)
{
    const qsizetype n = ops.size(a);
    if (n != ops.size(b))
        return false;
    if (n == 0 || ops.at(a, 0) == ops.at(b, 0)) // one list's data shared by both
        return true;
    const RecordMeta &meta = ops.meta();
    for (qsizetype i = 0; i < n; ++i)
        if (!sameRecord(ops.at(a, i), ops.at(b, i), meta))
            return false;
    return true;
}

// Both members empty, or both holding values that `same` takes as one.
template <class T, class Same>
bool sameOptional(const void *a, const void *b, Same &&same)
{
    const auto &x = *static_cast<const std::optional<T> *>(a);
    const auto &y = *static_cast<const std::optional<T> *>(b);
    return x.has_value() == y.has_value() && (!x || same(*x, *y));
}

// Whether two members of field `f` hold the same value, written alike.
bool sameMember(const FieldDesc &f, const void *a, const void *b)
{
    const auto equal = [](const auto &x, const auto &y) { return x == y; };
    switch (f.kind) {
    case Kind::text:
        return sameOptional<QString>(a, b, sameString);
    case Kind::compactText: {
        const auto &x = *static_cast<const OptionalText *>(a);
        const auto &y = *static_cast<const OptionalText *>(b);
        return x.has_value() == y.has_value() && (!x || sameString(*x, *y));
    }
    case Kind::integer:
        return sameOptional<qint64>(a, b, equal);
    case Kind::real:
        return sameOptional<double>(a, b, sameReal);
    case Kind::number:
        return sameOptional<Number>(a, b, [](const Number &x, const Number &y) {
            if (x.index() != y.index())
                return false;
            return std::holds_alternative<double>(x) ? sameReal(std::get<double>(x), std::get<double>(y)) : x == y;
        });
    case Kind::boolean:
        return sameOptional<bool>(a, b, equal);
    case Kind::textList:
        return sameOptional<QStringList>(a, b, [](const QStringList &x, const QStringList &y) {
            if (x.size() != y.size())
                return false;
            for (qsizetype i = 0; i < x.size(); ++i)
                if (!sameString(x.at(i), y.at(i)))
                    return false;
            return true;
        });
    case Kind::any:
        // Json's own comparison takes 1 and 1.0 as equal.
        return sameOptional<Json>(a, b, [](const Json &x, const Json &y) { return x.dump() == y.dump(); });
    case Kind::record: {
        const void *x = f.nested->get(a);
        const void *y = f.nested->get(b);
        return (!x || !y) ? x == y : sameRecord(x, y, f.nested->meta());
    }
    case Kind::recordList: {
        const void *x = f.nested->get(a);
        const void *y = f.nested->get(b);
        return (!x || !y) ? x == y : sameList(*f.nested, x, y);
    }
    case Kind::checkedList:
    case Kind::checkedInteger:
    case Kind::checkedText:
    case Kind::constant:
        break;
    }
    return true;
}

bool sameRecord(const void *a, const void *b, const RecordMeta &meta)
{
    for (const FieldDesc &f : meta.fields) {
        if (!f.member)
            continue;
        if (!sameMember(f, f.member(const_cast<void *>(a)), f.member(const_cast<void *>(b))))
            return false;
    }
    return true;
}

// No record of this type, nor any nested in it, is read with a hook.
bool readWithoutHooks(const RecordMeta &meta)
{
    thread_local std::unordered_map<const RecordMeta *, bool> known;
    const auto found = known.find(&meta);
    if (found != known.end())
        return found->second;
    known[&meta] = true; // a record that holds records of its own type
    // A list that counts what it leaves out writes that count into its record, as a hook would.
    bool plain = !meta.afterRead;
    for (const FieldDesc &f : meta.fields)
        if (plain && f.droppedCount)
            plain = false;
        else if (plain && f.nested && (f.kind == Kind::record || f.kind == Kind::recordList))
            plain = readWithoutHooks(f.nested->meta());
    known[&meta] = plain;
    return plain;
}

// The content of a value as simdjson read it, taken from the document's tape: the value's words
// in order (each a type, the brackets of lists and objects among them), each key and text with its
// length and bytes, each number with its 64 bits. Two values of one content read into the same
// records (a read depends on the values alone), and values that differ in any type, key, text or
// number differ here. The tape is walked straight, word by word: a list that comes in reply after
// reply is told equal to the one before at a fraction of the cost of walking it element by element.
class TapeSpan {
public:
    // The words of `v` on its document's tape.
    explicit TapeSpan(simdjson::dom::element v)
    {
        // simdjson's element holds nothing but its place on the tape (a tape_ref, the library's own
        // public type); a library whose element holds more or other fails this build here.
        static_assert(sizeof(simdjson::dom::element) == sizeof(simdjson::internal::tape_ref)
                      && std::is_trivially_copyable_v<simdjson::dom::element>
                      && std::is_trivially_copyable_v<simdjson::internal::tape_ref>);
        const auto ref = std::bit_cast<simdjson::internal::tape_ref>(v);
        _tape = ref.doc->tape.get();
        _strings = ref.doc->string_buf.get();
        _from = ref.json_index;
        _to = ref.after_element();
    }

    // Calls word(type, bytes) for each word: a text's length and bytes, a number's 64 bits, nothing
    // else for the other words; false as soon as `word` is.
    template <class F>
    bool each(F &&word) const
    {
        for (std::size_t i = _from; i < _to; ++i) {
            const std::uint64_t w = _tape[i];
            const char type = char(w >> 56);
            switch (type) {
            case '"': {
                const std::uint8_t *at = _strings + (w & simdjson::internal::JSON_VALUE_MASK);
                std::uint32_t size = 0;
                std::memcpy(&size, at, sizeof size);
                if (!word(type, std::string_view(reinterpret_cast<const char *>(at), sizeof size + size)))
                    return false;
                break;
            }
            case 'l':
            case 'u':
            case 'd':
                ++i;
                if (!word(type, std::string_view(reinterpret_cast<const char *>(&_tape[i]), sizeof(std::uint64_t))))
                    return false;
                break;
            default:
                if (!word(type, std::string_view()))
                    return false;
                break;
            }
        }
        return true;
    }

private:
    const std::uint64_t *_tape = nullptr;
    const std::uint8_t *_strings = nullptr;
    std::size_t _from = 0;
    std::size_t _to = 0;
};

void appendContent(simdjson::dom::element v, std::string &out)
{
    TapeSpan(v).each([&out](char type, std::string_view bytes) {
        out.push_back(type);
        if (!bytes.empty())
            out.append(bytes);
        return true;
    });
}

// Whether `v` has the content laid out in `content`, as appendContent() lays it out. Compared in
// place, so that a list read again costs no copy of its content.
bool hasContent(simdjson::dom::element v, std::string_view content)
{
    const char *at = content.data();
    const char *const end = at + content.size();
    return TapeSpan(v).each([&](char type, std::string_view bytes) {
               if (std::size_t(end - at) < 1 + bytes.size() || *at != type
                   || !sameBytes(at + 1, bytes.data(), bytes.size()))
                   return false;
               at += 1 + bytes.size();
               return true;
           })
        && at == end;
}

// The list a field read last, kept by each thread with the content of the value it was read from.
// A list value of exactly that content takes the kept list's data without being read; one of
// other content is read, and shares the kept data still when its records are equal. A field whose
// lists keep differing from the one before (a goods' own properties, with its id in them) is
// tried less and less often, so that it does not pay the content and the comparison each time.
class ListsReadLast {
    struct Kept;

public:
    ListsReadLast() = default;
    ListsReadLast(const ListsReadLast &) = delete;
    ListsReadLast &operator=(const ListsReadLast &) = delete;
    ~ListsReadLast()
    {
        for (const auto &[field, kept] : _kept)
            if (kept.list)
                field->nested->release(kept.list);
    }

    // One list value on its way from begin() to end(): a text of the content stack holds the
    // value's content meanwhile.
    class Attempt {
    public:
        explicit Attempt(ListsReadLast &lists) : _lists(&lists) {}
        Attempt(const Attempt &) = delete;
        Attempt &operator=(const Attempt &) = delete;
        ~Attempt()
        {
            if (_content)
                _lists->_closeContent();
            if (_kept)
                _kept->busy = false; // a read that failed
        }

    private:
        friend class ListsReadLast;
        ListsReadLast *_lists;
        Kept *_kept = nullptr;           // the field's kept list, while end() is to compare and keep
        std::string *_content = nullptr; // the value's content; null when not taken
    };

    // Before a list value of `size` elements of field `f` is read into `member`: true when the kept
    // list's data was taken, the value having the content that list was read from. `content` is the
    // value when its content can be taken (values read by simdjson), null otherwise.
    bool begin(const FieldDesc &f, std::size_t size, const simdjson::dom::element *content, void *member,
               Attempt &attempt)
    {
        if (size == 0 || size > std::size_t(kShareListsUpTo))
            return false;
        Kept &kept = _keptOf(f);
        if (kept.shared < 0)
            kept.shared = _sharable(f) ? 1 : 0;
        // A list of the field read within a list of the same field is left alone.
        if (kept.shared == 0 || kept.busy)
            return false;
        if (kept.skip > 0) {
            --kept.skip;
            return false;
        }
        if (content) {
            if (kept.hasList() && !kept.content.empty() && hasContent(*content, kept.content)) {
                if (f.kind == Kind::textList)
                    static_cast<std::optional<QStringList> *>(member)->emplace(kept.texts);
                else
                    f.nested->share(member, kept.list);
                kept.sameAgain();
                return true;
            }
            attempt._content = &_openContent();
            appendContent(*content, *attempt._content);
        }
        kept.busy = true;
        attempt._kept = &kept;
        return false;
    }

    // After the list was read into `member`: shares the data of an equal list read last, or
    // becomes the list read last.
    void end(const FieldDesc &f, void *member, Attempt &attempt)
    {
        if (!attempt._kept)
            return;
        Kept &kept = *attempt._kept;
        attempt._kept = nullptr;
        kept.busy = false;
        const bool same = kept.hasList() && _sameAsKept(f, kept, member);
        if (same) {
            if (f.kind == Kind::textList)
                *static_cast<std::optional<QStringList> *>(member) = kept.texts;
            else
                f.nested->share(member, kept.list);
            kept.sameAgain();
        } else {
            if (f.kind == Kind::textList) {
                kept.texts = **static_cast<const std::optional<QStringList> *>(member);
                kept.hasTexts = true;
            } else {
                if (kept.list)
                    f.nested->release(kept.list);
                kept.list = f.nested->keep(member);
            }
            kept.differed();
        }
        // The content read last reads as the kept list; a list decoded leaves none for a list of
        // other records.
        if (attempt._content)
            kept.content.swap(*attempt._content);
        else if (!same)
            kept.content.clear();
    }

private:
    struct Kept {
        void *list = nullptr;          // lists of records
        QStringList texts;             // lists of texts
        bool hasTexts = false;
        std::string content;           // of the value the kept list was read from; empty when unknown
        std::int8_t shared = -1;       // whether lists of the field are shared; -1 not known yet
        bool busy = false;             // a list of the field being read
        std::uint8_t differing = 0;    // lists in a row unlike the one before
        std::uint16_t skip = 0;        // lists still to read without a try
        std::uint16_t skipSpan = kFirstSkip;

        bool hasList() const { return list || hasTexts; }
        void sameAgain()
        {
            differing = 0;
            skipSpan = kFirstSkip;
        }
        void differed()
        {
            if (++differing < kDifferingUntilSkip)
                return;
            differing = 0;
            skip = skipSpan;
            skipSpan = std::uint16_t(std::min<int>(skipSpan * 2, kLongestSkip));
        }
    };
    static constexpr std::uint8_t kDifferingUntilSkip = 4;
    static constexpr std::uint16_t kFirstSkip = 16;
    static constexpr int kLongestSkip = 1024;

    static bool _sharable(const FieldDesc &f)
    {
        if (f.kind == Kind::textList)
            return true;
        // A list that counts what it leaves out is read each time: a shared list would count nothing.
        return f.nested->meta().listsShared && readWithoutHooks(f.nested->meta()) && !f.droppedCount;
    }

    static bool _sameAsKept(const FieldDesc &f, const Kept &kept, const void *member)
    {
        if (f.kind == Kind::recordList)
            return sameList(*f.nested, f.nested->get(kept.list), f.nested->get(member));
        const QStringList &read = **static_cast<const std::optional<QStringList> *>(member);
        if (read.size() != kept.texts.size())
            return false;
        for (qsizetype i = 0; i < read.size(); ++i)
            if (!sameString(read.at(i), kept.texts.at(i)))
                return false;
        return true;
    }

    // A text of its own for the content of each list being read, nested lists within it too; a
    // deque, so that a text in use stays where it is while others are added.
    std::string &_openContent()
    {
        if (_open == _contents.size())
            _contents.emplace_back();
        std::string &content = _contents[_open++];
        content.clear();
        return content;
    }
    void _closeContent() { --_open; }

    // A few list fields come in every reply of a kind: the last ones asked for are found again by
    // their address before the map is asked (its entries stay where they are as it grows).
    Kept &_keptOf(const FieldDesc &f)
    {
        Recent &recent = _recent[(reinterpret_cast<std::uintptr_t>(&f) >> 4) & (kRecent - 1)];
        if (recent.field != &f) {
            recent.field = &f;
            recent.kept = &_kept[&f];
        }
        return *recent.kept;
    }

    struct Recent {
        const FieldDesc *field = nullptr;
        Kept *kept = nullptr;
    };
    static constexpr std::size_t kRecent = 64;
    std::array<Recent, kRecent> _recent{};
    std::unordered_map<const FieldDesc *, Kept> _kept;
    std::deque<std::string> _contents;
    std::size_t _open = 0;
};

ListsReadLast &listsReadLast()
{
    // On the heap: a thread that never reads a record does not carry the table.
    thread_local std::unique_ptr<ListsReadLast> lists;
    if (!lists)
        lists = std::make_unique<ListsReadLast>();
    return *lists;
}

// The kept list's data taken for a list value the reader reads, when it can be; true when taken.
template <class A>
bool beginList(const FieldDesc &f, typename A::Value v, void *member, ListsReadLast::Attempt &attempt)
{
    if constexpr (std::is_same_v<A, FastValues>)
        return listsReadLast().begin(f, A::size(v), &v, member, attempt);
    else
        return listsReadLast().begin(f, A::size(v), nullptr, member, attempt);
}

} // namespace

namespace {

// A list element left out of a list that drops what it cannot read (of the field `f` of `record`):
// the log says which and why, and the record's counter, when it keeps one, counts it.
void dropElement(const FieldDesc &f, void *record, ReadError &error)
{
    LogWork::writeLog(QStringLiteral("列表中有无法读取的记录，已跳过: ") + keyText(f.key) + error.toString().left(200),
                      LogErrorType::dataParserError);
    error = ReadError();
    if (f.droppedCount)
        ++*f.droppedCount(record);
}

// Appends element `i` of a list of records (the field `f` of `record`) to the list.
template <class A>
bool readListElement(const FieldDesc &f, void *record, void *list, const RecordMeta &elementMeta, typename A::Value element,
                     qsizetype i, ReadError &error)
{
    const QString segment = QStringLiteral("[%1]");
    if (f.nullElementAsEmpty && A::isNull(element)) {
        f.nested->append(list);
        return true;
    }
    if (!A::isObject(element)) {
        fail<A>(error, "an object", element);
        error.path = segment.arg(i);
        if (f.unreadableElementDropped) {
            dropElement(f, record, error);
            return true;
        }
        return false;
    }
    if (!readObject<A>(element, f.nested->append(list), elementMeta, error)) {
        prefixPath(error, segment.arg(i));
        if (f.unreadableElementDropped) {
            f.nested->dropLast(list);
            dropElement(f, record, error);
            return true;
        }
        return false;
    }
    return true;
}

// Reads a present, non-null value into the field.
template <class A>
bool readValue(const FieldDesc &f, Style style, typename A::Value v, void *record, ReadError &error)
{
    void *m = f.member ? f.member(record) : nullptr;
    switch (f.kind) {
    case Kind::text:
        if (!A::isString(v))
            return fail<A>(error, "a text", v);
        static_cast<std::optional<QString> *>(m)->emplace(readText(A::asString(v)));
        return true;
    case Kind::compactText:
        if (!A::isString(v))
            return fail<A>(error, "a text", v);
        *static_cast<OptionalText *>(m) = readText(A::asString(v));
        return true;
    case Kind::integer: {
        qint64 n = 0;
        if (!readInteger<A>(v, style, n, error))
            return false;
        static_cast<std::optional<qint64> *>(m)->emplace(n);
        return true;
    }
    case Kind::real:
        if (!A::isNumber(v))
            return fail<A>(error, "a number", v);
        static_cast<std::optional<double> *>(m)->emplace(A::asReal(v));
        return true;
    case Kind::number: {
        auto &out = *static_cast<std::optional<Number> *>(m);
        if (A::isSigned(v) || A::isUnsigned(v)) {
            if (A::isUnsigned(v) && A::asUnsigned(v) > std::uint64_t(std::numeric_limits<qint64>::max()))
                out.emplace(A::asReal(v));
            else if (A::isUnsigned(v))
                out.emplace(qint64(A::asUnsigned(v)));
            else
                out.emplace(qint64(A::asSigned(v)));
            return true;
        }
        if (A::isReal(v)) {
            out.emplace(A::asReal(v));
            return true;
        }
        return fail<A>(error, "a number", v);
    }
    case Kind::boolean:
        if (!A::isBool(v))
            return fail<A>(error, "a boolean", v);
        static_cast<std::optional<bool> *>(m)->emplace(A::asBool(v));
        return true;
    case Kind::textList: {
        if (!A::isArray(v))
            return fail<A>(error, "a list of texts", v);
        ListsReadLast::Attempt attempt(listsReadLast());
        if (beginList<A>(f, v, m, attempt))
            return true;
        QStringList list;
        if (!readTextList<A>(v, f.nullElementDropped, list, error))
            return false;
        static_cast<std::optional<QStringList> *>(m)->emplace(std::move(list));
        listsReadLast().end(f, m, attempt);
        return true;
    }
    case Kind::any:
        if (f.mapsOnly && !A::isObject(v))
            return fail<A>(error, "an object", v);
        if (f.listsOnly && !A::isArray(v))
            return fail<A>(error, "a list", v);
        static_cast<std::optional<Json> *>(m)->emplace(A::decoded(v));
        return true;
    case Kind::record: {
        if (!A::isObject(v))
            return fail<A>(error, "an object", v);
        void *nested = f.nested->engage(m);
        return readObject<A>(v, nested, f.nested->meta(), error);
    }
    case Kind::recordList: {
        if (!A::isArray(v))
            return fail<A>(error, "a list of objects", v);
        ListsReadLast::Attempt attempt(listsReadLast());
        if (beginList<A>(f, v, m, attempt))
            return true;
        void *list = f.nested->engage(m);
        f.nested->reserve(list, qsizetype(A::size(v)));
        const RecordMeta &elementMeta = f.nested->meta();
        qsizetype i = 0;
        if (!A::eachElement(v, [&](typename A::Value element) {
                return readListElement<A>(f, record, list, elementMeta, element, i++, error);
            }))
            return false;
        listsReadLast().end(f, m, attempt);
        return true;
    }
    case Kind::checkedList:
        if (!A::isArray(v))
            return fail<A>(error, "a list", v);
        return true;
    case Kind::checkedInteger: {
        qint64 n = 0;
        return readInteger<A>(v, style, n, error);
    }
    case Kind::checkedText:
        if (!A::isString(v))
            return fail<A>(error, "a text", v);
        return true;
    case Kind::constant:
        return true;
    }
    return true;
}

// An absent or null value.
bool readEmpty(const FieldDesc &f, Style style, bool isNull, void *record, ReadError &error)
{
    if (f.hasDefault)
        return readValue<DecodedValues>(f, style, &f.defaultValue, record, error);
    if (f.isRequired)
        return failWith(error, isNull ? QStringLiteral("required value is null")
                                      : QStringLiteral("required value is missing"));
    if (f.kind == Kind::textList) {
        const bool asList = f.listWhenEmpty < 0 ? style == Style::handWritten : f.listWhenEmpty == 1;
        if (asList)
            static_cast<std::optional<QStringList> *>(f.member(record))->emplace();
    }
    return true;
}

constexpr std::size_t kStackFound = 64;

// The value found for each field of a table, kept on the stack for tables of up to kStackFound
// fields: nothing is written for the fields that are absent.
template <class Value>
class FoundValues {
    static_assert(std::is_trivially_copyable_v<Value> && std::is_trivially_destructible_v<Value>);

public:
    explicit FoundValues(std::size_t count)
    {
        if (count > kStackFound)
            _heap.resize(count);
    }
    bool has(std::size_t i) const { return _heap.empty() ? ((_present >> i) & 1) != 0 : _heap[i].has_value(); }
    Value at(std::size_t i) const
    {
        if (!_heap.empty())
            return *_heap[i];
        Value v;
        std::memcpy(static_cast<void *>(&v), _stack + i * sizeof(Value), sizeof(Value));
        return v;
    }
    void set(std::size_t i, Value v)
    {
        if (!_heap.empty()) {
            _heap[i] = v;
            return;
        }
        std::memcpy(_stack + i * sizeof(Value), static_cast<const void *>(&v), sizeof(Value));
        _present |= std::uint64_t(1) << i;
    }

private:
    static_assert(kStackFound <= 64, "one bit per field");
    std::uint64_t _present = 0;
    alignas(Value) unsigned char _stack[kStackFound * sizeof(Value)];
    std::vector<std::optional<Value>> _heap;
};

// The keys of a record's replies come in one order reply after reply. Each thread keeps, for a
// few tables at a time, the field found at each position of the object read last; a key equal to
// that field's key is taken without a look-up in the table. A guess is only taken when the key is
// the field's own, so that one left by another table (sharing the place) costs a look-up and no
// more.
class KeyOrders {
public:
    static constexpr std::size_t kPositions = 32;
    std::int16_t *of(const RecordMeta &meta)
    {
        Entry &entry = _entries[(reinterpret_cast<std::uintptr_t>(&meta) >> 4) & (kEntries - 1)];
        if (entry.meta != &meta) {
            entry.meta = &meta;
            entry.fields.fill(-1);
        }
        return entry.fields.data();
    }

private:
    static constexpr std::size_t kEntries = 64;
    struct Entry {
        const RecordMeta *meta = nullptr;
        std::array<std::int16_t, kPositions> fields{};
    };
    std::array<Entry, kEntries> _entries{};
};

std::int16_t *keyOrderOf(const RecordMeta &meta)
{
    // On the heap: a thread that never reads a record does not carry the table.
    thread_local std::unique_ptr<KeyOrders> orders;
    if (!orders)
        orders = std::make_unique<KeyOrders>();
    return orders->of(meta);
}

template <class A>
bool readObject(typename A::Value value, void *record, const RecordMeta &meta, ReadError &error)
{
    using Value = typename A::Value;
    if (!A::isObject(value))
        return fail<A>(error, "an object", value);

    // One pass over the object finds the value of every key of the table; the fields are then read
    // in the table's order, so the first failing key in that order is the one reported.
    const std::size_t count = meta.fields.size();
    FoundValues<Value> found(count);
    std::int16_t *const order = keyOrderOf(meta);
    std::size_t position = 0;
    A::eachField(value, [&](std::string_view key, Value v) {
        int at = -1;
        if (position < KeyOrders::kPositions) {
            const int guess = order[position];
            if (guess >= 0 && std::size_t(guess) < count && sameText(meta.fields[std::size_t(guess)].key, key)) {
                at = guess;
            } else {
                at = meta.indexOf(key);
                order[position] = std::int16_t(at);
            }
        } else {
            at = meta.indexOf(key);
        }
        ++position;
        if (at >= 0 && (A::lastRepeatWins || !found.has(std::size_t(at))))
            found.set(std::size_t(at), v);
    });

    for (std::size_t i = 0; i < count; ++i) {
        const FieldDesc &f = meta.fields[i];
        if (!f.isReadable)
            continue;
        const bool present = found.has(i);
        const bool empty = !present || A::isNull(found.at(i));
        // An absent or null value of a field with no default, not required and no list of texts
        // leaves the field empty: nothing to call for it.
        if (empty && !f.hasDefault && !f.isRequired && f.kind != Kind::textList)
            continue;
        const bool ok = empty ? readEmpty(f, meta.style, present, record, error)
                              : readValue<A>(f, meta.style, found.at(i), record, error);
        if (!ok) {
            prefixPath(error, keyText(f.key));
            return false;
        }
    }
    if (meta.afterRead && !meta.afterRead(A::decoded(value), record, error))
        return false;
    return true;
}

// --- a large text read in slices ---
//
// A catalogue reply runs to tens of megabytes. Read as one simdjson document, its text, the
// parser's copy of it, the document and the records would all be held at the same time. A large
// text is read a slice at a time instead: its outer object and the large values in it are followed
// by a scan of their brackets, strings and separators, and each field value or list element is
// parsed and read on its own, so that only one slice's document is held while the records grow.
// The slices are read by the same readers as a whole document. Whatever the scan does not take (a
// key with an escape, a record with a read hook, a slice simdjson refuses) and every failure send
// the whole text the usual way into a fresh record, so that the records, errors and messages stay
// those of reading the text whole.

constexpr std::size_t kReadInSlices = largeTextBytes; // texts from this size on
constexpr std::size_t kSplitFurther = std::size_t(256) << 10; // a value this large is split again
constexpr std::size_t kNoEnd = std::string_view::npos;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipBlanks(std::string_view t, std::size_t at)
{
    while (at < t.size() && isBlank(t[at]))
        ++at;
    return at;
}

using JsonGuard::stringEnd; // one past a string; kNoEnd when the text ends first

// One past the value that begins at `at`, found by its brackets and strings alone (the parser
// checks the rest when the slice is read); kNoEnd when the text ends first or a bracket closes
// what was not opened.
std::size_t valueEnd(std::string_view t, std::size_t at)
{
    int depth = 0;
    std::size_t i = at;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"') {
            i = stringEnd(t, i);
            if (i == kNoEnd || depth == 0)
                return i;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return i > at ? i : kNoEnd; // the end of a bare value
            if (--depth == 0)
                return i + 1;
        } else if (depth == 0 && (c == ',' || isBlank(c))) {
            return i > at ? i : kNoEnd;
        }
        ++i;
    }
    return depth == 0 && i > at ? i : kNoEnd;
}

// A key the scan can compare as it stands: no escape, no control character, valid UTF-8.
bool plainKey(std::string_view key)
{
    for (const char c : key)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return simdjson::validate_utf8(key.data(), key.size());
}

// Calls onField(key, value text) for each field of the object `t` (exactly an object's text);
// false when the scan does not take it.
template <class F>
bool scanObject(std::string_view t, F &&onField)
{
    std::size_t i = skipBlanks(t, 1);
    if (i < t.size() && t[i] == '}')
        return i + 1 == t.size();
    while (i < t.size() && t[i] == '"') {
        const std::size_t keyEnd = stringEnd(t, i);
        if (keyEnd == kNoEnd)
            return false;
        const std::string_view key = t.substr(i + 1, keyEnd - i - 2);
        if (!plainKey(key))
            return false;
        i = skipBlanks(t, keyEnd);
        if (i >= t.size() || t[i] != ':')
            return false;
        i = skipBlanks(t, i + 1);
        const std::size_t end = valueEnd(t, i);
        if (end == kNoEnd)
            return false;
        onField(key, t.substr(i, end - i));
        i = skipBlanks(t, end);
        if (i < t.size() && t[i] == '}')
            return i + 1 == t.size();
        if (i >= t.size() || t[i] != ',')
            return false;
        i = skipBlanks(t, i + 1);
    }
    return false;
}

// The element texts of the list `t` (exactly a list's text); false when the scan does not take it.
bool scanList(std::string_view t, std::vector<std::string_view> &elements)
{
    std::size_t i = skipBlanks(t, 1);
    if (i < t.size() && t[i] == ']')
        return i + 1 == t.size();
    while (i < t.size()) {
        const std::size_t end = valueEnd(t, i);
        if (end == kNoEnd)
            return false;
        elements.push_back(t.substr(i, end - i));
        i = skipBlanks(t, end);
        if (i < t.size() && t[i] == ']')
            return i + 1 == t.size();
        if (i >= t.size() || t[i] != ',')
            return false;
        i = skipBlanks(t, i + 1);
    }
    return false;
}

using FieldSink = std::function<void(std::string_view key, std::string_view value)>;

class SliceReader {
public:
    // Reads the object `t` (exactly an object's text) into the record; false when it must be read
    // whole (the error then tells nothing).
    // `onField`, when given, is told every field of the object first.
    bool readObject(std::string_view t, void *record, const RecordMeta &meta, ReadError &error,
                    const FieldSink *onField = nullptr)
    {
        if (meta.afterRead)
            return false;
        // The value of each key of the table (the last one of a key written twice); every other
        // value is only checked.
        std::vector<std::string_view> found(meta.fields.size());
        std::vector<bool> present(meta.fields.size(), false);
        std::vector<std::string_view> unread;
        const bool scanned = scanObject(t, [&](std::string_view key, std::string_view value) {
            if (onField)
                (*onField)(key, value);
            const int index = meta.indexOf(key);
            if (index < 0 || !meta.fields[std::size_t(index)].isReadable) {
                unread.push_back(value);
                return;
            }
            const auto at = std::size_t(index);
            if (present[at])
                unread.push_back(found[at]);
            found[at] = value;
            present[at] = true;
        });
        if (!scanned)
            return false;
        for (const std::string_view value : unread)
            if (!_document.readSlice(value))
                return false;
        for (std::size_t i = 0; i < meta.fields.size(); ++i) {
            const FieldDesc &f = meta.fields[i];
            if (!f.isReadable)
                continue;
            if (!present[i]) {
                if (!readEmpty(f, meta.style, false, record, error))
                    return false;
            } else if (!readField(f, meta.style, found[i], record, error)) {
                return false;
            }
        }
        return true;
    }

private:
    bool readField(const FieldDesc &f, Style style, std::string_view value, void *record, ReadError &error)
    {
        if (value.size() >= kSplitFurther && f.nested) {
            if (f.kind == Kind::record && value.front() == '{')
                return readObject(value, f.nested->engage(f.member(record)), f.nested->meta(), error);
            if (f.kind == Kind::recordList && value.front() == '[')
                return readList(f, value, record, f.nested->engage(f.member(record)), error);
        }
        if (!_document.readSlice(value))
            return false;
        const simdjson::dom::element v = _document.root();
        return FastValues::isNull(v) ? readEmpty(f, style, true, record, error)
                                     : readValue<FastValues>(f, style, v, record, error);
    }

    bool readList(const FieldDesc &f, std::string_view t, void *record, void *list, ReadError &error)
    {
        std::vector<std::string_view> elements;
        if (!scanList(t, elements))
            return false;
        f.nested->reserve(list, qsizetype(elements.size()));
        const RecordMeta &elementMeta = f.nested->meta();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const std::string_view element = elements[i];
            if (element.size() >= kSplitFurther && element.front() == '{' && !elementMeta.afterRead) {
                if (!readObject(element, f.nested->append(list), elementMeta, error))
                    return false;
                continue;
            }
            if (!_document.readSlice(element)
                || !readListElement<FastValues>(f, record, list, elementMeta, _document.root(), qsizetype(i), error))
                return false;
        }
        return true;
    }

    JsonGuard::FastDocument _document;
};

// The text between the first and the last character that is not blank, when these are the braces
// of an object; empty otherwise. The scan of the object's fields checks that they close it there.
std::string_view outerObject(std::string_view text)
{
    const std::size_t from = skipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > from && isBlank(text[end - 1]))
        --end;
    if (end - from < 2 || text[from] != '{' || text[end - 1] != '}')
        return {};
    return text.substr(from, end - from);
}

bool asksFor(const OuterValues &outer, std::string_view key)
{
    return std::find(outer.keys.begin(), outer.keys.end(), key) != outer.keys.end();
}

// Tells `outer` the fields of an object found by a scan of its text: each value of a key it asks
// for is decoded on its own, the last of a key written twice staying. False once such a value is
// no JSON.
class OuterTexts {
public:
    explicit OuterTexts(OuterValues *outer) : _outer(outer) {}
    const FieldSink *sink() const { return _outer ? &_sink : nullptr; }
    bool ok() const { return _ok; }

private:
    OuterValues *_outer;
    bool _ok = true;
    FieldSink _sink = [this](std::string_view key, std::string_view value) {
        if (!asksFor(*_outer, key))
            return;
        Json parsed = JsonGuard::parseOrDiscarded(value);
        if (parsed.is_discarded())
            _ok = false;
        else
            _outer->values[std::string(key)] = std::move(parsed);
    };
};

// The record read from a large text in slices; false when it must be read whole.
bool readInSlices(std::string_view text, void *record, const RecordMeta &meta, ReadError &error,
                  OuterValues *outer)
{
    const std::string_view object = outerObject(text);
    if (object.empty())
        return false;
    SliceReader reader;
    OuterTexts outerTexts(outer);
    return reader.readObject(object, record, meta, error, outerTexts.sink()) && outerTexts.ok();
}

// The values `outer` asks for, from the outer object of a text read whole.
void takeOuterValues(simdjson::dom::element root, OuterValues &outer)
{
    // Room for every key asked for at once: the map does not grow value by value.
    if (outer.values.is_object())
        outer.values.get_ref<Json::object_t &>().reserve(outer.keys.size());
    for (const simdjson::dom::key_value_pair field : simdjson::dom::object(root))
        if (asksFor(outer, field.key))
            JsonGuard::copyInto(field.value, outer.values[std::string(field.key)]);
}

bool takeOuterValues(std::string_view text, OuterValues &outer)
{
    // The decoded text's values are not taken: the scan refuses what it refuses for a text read
    // in slices too (a byte order mark, a key with an escape).
    const std::string_view object = outerObject(text);
    OuterTexts outerTexts(&outer);
    return !object.empty() && scanObject(object, *outerTexts.sink()) && outerTexts.ok();
}

} // namespace

bool RecordIo::read(const Json &value, void *record, const RecordMeta &meta, ReadError &error)
{
    return readObject<DecodedValues>(&value, record, meta, error);
}

bool readRecordText(std::string_view text, void *record, const RecordMeta &meta, ReadError &error,
                    void (*renew)(void *record), OuterValues *outer)
{
    // The many small replies share one document per thread and its buffers; a large text, or one
    // read while the shared document is in use (a record read within a record's read), gets its own.
    // The shared one refuses a text nested deeper than the guard's limit by itself.
    thread_local JsonGuard::FastDocument kept(JsonGuard::maxDepth);
    thread_local bool keptInUse = false;
    const auto readDocument = [&](const JsonGuard::FastDocument &document, bool useKept) {
        const QScopedValueRollback inUse(keptInUse, keptInUse || useKept);
        const bool read = readObject<FastValues>(document.root(), record, meta, error);
        // The outer values come from the same document, while it is still this read's.
        if (read && outer)
            takeOuterValues(document.root(), *outer);
        return read;
    };
    // A small text goes to simdjson at once, and is taken as it reads there when it holds no
    // integer minus zero (looked for once the parse has brought the text into the cache). One the
    // shared document refuses goes the whole way below, which tells why (a text as deep as the
    // limit itself is read there by a document of its own), and so does one that may hold a minus
    // zero.
    const bool small = text.size() < kReadInSlices && !keptInUse;
    bool keptRefused = false;
    if (small) {
        if (!kept.readScanned(text))
            keptRefused = true;
        else if (!JsonGuard::mayHoldMinusZero(text))
            return readDocument(kept, true);
    }
    const JsonGuard::TextShape shape = JsonGuard::shapeOf(text);
    if (shape.depth > JsonGuard::maxDepth)
        return failWith(error, JsonGuard::tooDeepText());
    // simdjson reads the integer minus zero unlike nlohmann's parser: such a text is decoded.
    if (text.size() >= kReadInSlices && !shape.minusZero) {
        ReadError sliceError;
        if (readInSlices(text, record, meta, sliceError, outer))
            return true;
        // What was read in slices goes: the whole text is read into a fresh record.
        renew(record);
        if (outer)
            outer->values = Json::object();
    }
    std::optional<JsonGuard::FastDocument> own;
    const bool useKept = small && !keptRefused;
    JsonGuard::FastDocument &document = useKept ? kept : own.emplace();
    if (!shape.minusZero && document.readScanned(text))
        return readDocument(document, useKept);
    bool read = false;
    try {
        read = RecordIo::read(JsonGuard::parse(text), record, meta, error);
    } catch (const std::exception &e) {
        return failWith(error, QString::fromUtf8(e.what()));
    }
    if (read && outer && !takeOuterValues(text, *outer))
        return failWith(error, QStringLiteral("the fields of the text cannot be listed"));
    return read;
}

namespace {

Json writeValue(const FieldDesc &f, const void *m)
{
    switch (f.kind) {
    case Kind::text:
        return static_cast<const std::optional<QString> *>(m)->value().toStdString();
    case Kind::compactText:
        return static_cast<const OptionalText *>(m)->value().toStdString();
    case Kind::integer:
        return std::int64_t(static_cast<const std::optional<qint64> *>(m)->value());
    case Kind::real:
        return static_cast<const std::optional<double> *>(m)->value();
    case Kind::number:
        return std::visit([](auto n) { return Json(n); }, static_cast<const std::optional<Number> *>(m)->value());
    case Kind::boolean:
        return static_cast<const std::optional<bool> *>(m)->value();
    case Kind::textList: {
        Json list = Json::array();
        for (const auto &s : static_cast<const std::optional<QStringList> *>(m)->value())
            list.push_back(s.toStdString());
        return list;
    }
    case Kind::any:
        return static_cast<const std::optional<Json> *>(m)->value();
    case Kind::record:
        return RecordIo::write(f.nested->get(m), f.nested->meta());
    case Kind::recordList: {
        const void *list = f.nested->get(m);
        const RecordMeta &elementMeta = f.nested->meta();
        Json out = Json::array();
        const qsizetype n = f.nested->size(list);
        out.get_ref<Json::array_t &>().reserve(std::size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            out.push_back(RecordIo::write(f.nested->at(list, i), elementMeta));
        return out;
    }
    case Kind::checkedList:
    case Kind::checkedInteger:
    case Kind::checkedText:
    case Kind::constant:
        break;
    }
    return nullptr;
}

bool isPresent(const FieldDesc &f, const void *m)
{
    switch (f.kind) {
    case Kind::text: return static_cast<const std::optional<QString> *>(m)->has_value();
    case Kind::compactText: return static_cast<const OptionalText *>(m)->has_value();
    case Kind::integer: return static_cast<const std::optional<qint64> *>(m)->has_value();
    case Kind::real: return static_cast<const std::optional<double> *>(m)->has_value();
    case Kind::number: return static_cast<const std::optional<Number> *>(m)->has_value();
    case Kind::boolean: return static_cast<const std::optional<bool> *>(m)->has_value();
    case Kind::textList: return static_cast<const std::optional<QStringList> *>(m)->has_value();
    case Kind::any: return static_cast<const std::optional<Json> *>(m)->has_value();
    case Kind::record:
    case Kind::recordList: return f.nested->get(m) != nullptr;
    case Kind::checkedList:
    case Kind::checkedInteger:
    case Kind::checkedText:
    case Kind::constant: break;
    }
    return false;
}

const void *memberOf(const FieldDesc &f, const void *record)
{
    return f.member(const_cast<void *>(record));
}

} // namespace

Json RecordIo::write(const void *record, const RecordMeta &meta)
{
    Json out = Json::object();
    // Keys of a table are unique, so each is appended without the look-up that operator[] does.
    auto &items = out.get_ref<Json::object_t &>();
    items.reserve(meta.writeOrder.size());
    for (const int i : meta.writeOrder) {
        const FieldDesc &f = meta.fields[std::size_t(i)];
        if (!f.isWritable)
            continue;
        if (f.kind == Kind::constant) {
            items.Container::emplace_back(std::string(f.key), f.constant);
            continue;
        }
        const void *m = memberOf(f, record);
        if (isPresent(f, m)) {
            items.Container::emplace_back(std::string(f.key), writeValue(f, m));
            continue;
        }
        switch (f.emptyWrite) {
        case EmptyWrite::omit:
            break;
        case EmptyWrite::value:
            items.Container::emplace_back(std::string(f.key), f.emptyValue);
            break;
        case EmptyWrite::styleDefault:
            if (meta.style == Style::handWritten && (f.kind == Kind::record || f.kind == Kind::recordList))
                break;
            items.Container::emplace_back(std::string(f.key), nullptr);
            break;
        }
    }
    if (meta.afterWrite)
        meta.afterWrite(record, out);
    return out;
}

namespace {

QString textOf(const void *record, const RecordMeta &meta, bool masked);

QString valueText(const FieldDesc &f, const void *m, bool masked)
{
    if (!isPresent(f, m))
        return QStringLiteral("null");
    if (masked && f.isSecret)
        return QStringLiteral("***");
    switch (f.kind) {
    case Kind::text:
        return *static_cast<const std::optional<QString> *>(m)->operator->();
    case Kind::compactText:
        return **static_cast<const OptionalText *>(m);
    case Kind::integer:
        return QString::number(**static_cast<const std::optional<qint64> *>(m));
    case Kind::real:
        return fromUtf8(Json(**static_cast<const std::optional<double> *>(m)).dump());
    case Kind::number:
        return fromUtf8(std::visit([](auto n) { return Json(n); }, **static_cast<const std::optional<Number> *>(m)).dump());
    case Kind::boolean:
        return **static_cast<const std::optional<bool> *>(m) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::textList:
        return QLatin1Char('[') + (**static_cast<const std::optional<QStringList> *>(m)).join(QStringLiteral(", ")) + QLatin1Char(']');
    case Kind::any:
        return fromUtf8((**static_cast<const std::optional<Json> *>(m)).dump());
    case Kind::record:
        return textOf(f.nested->get(m), f.nested->meta(), masked);
    case Kind::recordList: {
        const void *list = f.nested->get(m);
        QStringList parts;
        for (qsizetype i = 0, n = f.nested->size(list); i < n; ++i)
            parts.append(textOf(f.nested->at(list, i), f.nested->meta(), masked));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case Kind::checkedList:
    case Kind::checkedInteger:
    case Kind::checkedText:
    case Kind::constant:
        break;
    }
    return QStringLiteral("null");
}

QString textOf(const void *record, const RecordMeta &meta, bool masked)
{
    QString out = meta.name + QLatin1Char('{');
    bool first = true;
    auto add = [&](const QString &label, const FieldDesc &f) {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += label + QStringLiteral(": ") + valueText(f, memberOf(f, record), masked);
    };
    auto insertAfter = [&](const FieldDesc &f) {
        if (meta.textInsert && f.key == meta.textInsertAfter)
            out += meta.textInsert(record);
    };
    if (!meta.textForm.empty()) {
        for (const auto &[label, i] : meta.textForm) {
            add(label, meta.fields[std::size_t(i)]);
            insertAfter(meta.fields[std::size_t(i)]);
        }
    } else {
        for (const auto &f : meta.fields) {
            if (f.member) {
                add(keyText(f.key), f);
                insertAfter(f);
            }
        }
    }
    if (meta.textTail)
        out += meta.textTail(record);
    return out + QLatin1Char('}');
}

} // namespace

QString RecordIo::text(const void *record, const RecordMeta &meta)
{
    return textOf(record, meta, false);
}

QString RecordIo::logText(const void *record, const RecordMeta &meta)
{
    return textOf(record, meta, true);
}

bool RecordIo::failKind(ReadError &error, const QString &path, const char *expected, const Json &value)
{
    fail<DecodedValues>(error, expected, &value);
    error.path = path;
    return false;
}

QString RecordIo::metaName(const RecordMeta &meta)
{
    return meta.name;
}

void RecordIo::logReadFailure(const QString &typeName, const ReadError &error)
{
    LogWork::writeLog(QStringLiteral("cannot read %1: %2").arg(typeName, error.toString()),
                      LogErrorType::dataParserError);
}

} // namespace entity
