#include "pub/entity/base/record_io.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/record_text.h"
#include "pub/log/log_work.h"
#include "utils/json_guard_fast.h"

#include <array>
#include <cmath>
#include <limits>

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

FieldDesc checkedListField(std::string_view key)
{
    FieldDesc f;
    f.key = key;
    f.kind = Kind::checkedList;
    f.isWritable = false;
    return f;
}

FieldDesc checkedIntegerField(std::string_view key)
{
    FieldDesc f;
    f.key = key;
    f.kind = Kind::checkedInteger;
    f.isWritable = false;
    return f;
}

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
    index.reserve(fields.size());
    writeOrder.reserve(fields.size());
    for (int i = 0; i < int(fields.size()); ++i) {
        if (!index.emplace(fields[i].key, i).second)
            qFatal("record %s declares the key \"%.*s\" twice", recordName, int(fields[i].key.size()),
                   fields[i].key.data());
        writeOrder.push_back(i);
    }
}

int RecordMeta::indexOf(std::string_view key) const
{
    const auto it = index.find(key);
    return it == index.end() ? -1 : it->second;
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
        out.append(fromUtf8(A::asString(element)));
        ++i;
        return true;
    });
}

template <class A>
bool readObject(typename A::Value value, void *record, const RecordMeta &meta, ReadError &error);

// Reads a present, non-null value into the field.
template <class A>
bool readValue(const FieldDesc &f, Style style, typename A::Value v, void *record, ReadError &error)
{
    void *m = f.member ? f.member(record) : nullptr;
    switch (f.kind) {
    case Kind::text:
        if (!A::isString(v))
            return fail<A>(error, "a text", v);
        static_cast<std::optional<QString> *>(m)->emplace(fromUtf8(A::asString(v)));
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
        QStringList list;
        if (!readTextList<A>(v, f.nullElementDropped, list, error))
            return false;
        static_cast<std::optional<QStringList> *>(m)->emplace(std::move(list));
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
        void *list = f.nested->engage(m);
        f.nested->reserve(list, qsizetype(A::size(v)));
        const RecordMeta &elementMeta = f.nested->meta();
        qsizetype i = 0;
        return A::eachElement(v, [&](typename A::Value element) {
            const QString segment = QStringLiteral("[%1]");
            if (f.nullElementAsEmpty && A::isNull(element)) {
                f.nested->append(list);
                ++i;
                return true;
            }
            if (!A::isObject(element)) {
                fail<A>(error, "an object", element);
                error.path = segment.arg(i);
                return false;
            }
            if (!readObject<A>(element, f.nested->append(list), elementMeta, error)) {
                prefixPath(error, segment.arg(i));
                return false;
            }
            ++i;
            return true;
        });
    }
    case Kind::checkedList:
        if (!A::isArray(v))
            return fail<A>(error, "a list", v);
        return true;
    case Kind::checkedInteger: {
        qint64 n = 0;
        return readInteger<A>(v, style, n, error);
    }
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

template <class A>
bool readObject(typename A::Value value, void *record, const RecordMeta &meta, ReadError &error)
{
    using Value = typename A::Value;
    if (!A::isObject(value))
        return fail<A>(error, "an object", value);

    // One pass over the object finds the value of every key of the table; the fields are then read
    // in the table's order, so the first failing key in that order is the one reported.
    const std::size_t count = meta.fields.size();
    std::array<std::optional<Value>, kStackFound> stackFound;
    std::vector<std::optional<Value>> heapFound;
    std::optional<Value> *found = stackFound.data();
    if (count > kStackFound) {
        heapFound.resize(count);
        found = heapFound.data();
    }
    std::fill(found, found + count, std::nullopt);
    A::eachField(value, [&](std::string_view key, Value v) {
        const auto it = meta.index.find(key);
        if (it != meta.index.end() && (A::lastRepeatWins || !found[it->second]))
            found[it->second] = v;
    });

    for (std::size_t i = 0; i < count; ++i) {
        const FieldDesc &f = meta.fields[i];
        if (!f.isReadable)
            continue;
        const std::optional<Value> &v = found[i];
        const bool ok = (!v || A::isNull(*v)) ? readEmpty(f, meta.style, v.has_value(), record, error)
                                              : readValue<A>(f, meta.style, *v, record, error);
        if (!ok) {
            prefixPath(error, keyText(f.key));
            return false;
        }
    }
    if (meta.afterRead && !meta.afterRead(A::decoded(value), record, error))
        return false;
    return true;
}

} // namespace

bool RecordIo::read(const Json &value, void *record, const RecordMeta &meta, ReadError &error)
{
    return readObject<DecodedValues>(&value, record, meta, error);
}

bool readRecordText(std::string_view text, void *record, const RecordMeta &meta, ReadError &error)
{
    if (JsonGuard::tooDeep(text))
        return failWith(error, JsonGuard::tooDeepText());
    JsonGuard::FastDocument document;
    if (document.read(text))
        return readObject<FastValues>(document.root(), record, meta, error);
    try {
        return RecordIo::read(JsonGuard::parse(text), record, meta, error);
    } catch (const std::exception &e) {
        return failWith(error, QString::fromUtf8(e.what()));
    }
}

namespace {

Json writeValue(const FieldDesc &f, const void *m)
{
    switch (f.kind) {
    case Kind::text:
        return static_cast<const std::optional<QString> *>(m)->value().toStdString();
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
    case Kind::constant:
        break;
    }
    return nullptr;
}

bool isPresent(const FieldDesc &f, const void *m)
{
    switch (f.kind) {
    case Kind::text: return static_cast<const std::optional<QString> *>(m)->has_value();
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
