#pragma once

// The field table of a record. Included by the .cpp files that declare records, not by their
// headers. See pub/entity/README.md for how to declare a record.

#include "pub/entity/base/boxed_record.h"
#include "pub/entity/base/optional_text.h"
#include "pub/entity/base/record_io.h"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace entity {

// A hash of a short text (a key, a flag, an id) from its length and its first and last eight
// bytes: texts of one record or one reply differ there, and a look-up per key and per text read
// must cost far less than hashing every byte.
inline std::uint64_t shortTextHash(std::string_view text)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    const std::size_t n = text.size();
    const char *at = text.data();
    if (n >= 8) {
        std::memcpy(&head, at, 8);
        std::memcpy(&tail, at + n - 8, 8);
    } else if (n >= 4) {
        // Two loads that overlap cover every byte of the short keys most records have.
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, at, 4);
        std::memcpy(&last, at + n - 4, 4);
        head = first | (std::uint64_t(last) << 32);
    } else if (n > 0) {
        head = std::uint64_t(static_cast<unsigned char>(at[0])) | (std::uint64_t(static_cast<unsigned char>(at[n / 2])) << 8)
             | (std::uint64_t(static_cast<unsigned char>(at[n - 1])) << 16);
    }
    return (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ (n * 0x165667B19E3779F9ull);
}

// How a field is read and written; deduced from the member's type by CASHIER_FIELD.
enum class Kind : std::uint8_t {
    text,        // std::optional<QString>: a JSON text
    compactText, // entity::OptionalText: a JSON text, absent held as Qt's null string
    integer,     // std::optional<qint64>: a whole JSON number (3 and 3.0)
    real,        // std::optional<double>: any JSON number (1 reads as 1.0)
    number,      // std::optional<Number>: any JSON number, kept as integer or real
    boolean,     // std::optional<bool>: true or false
    textList,    // std::optional<QStringList>: a JSON list of texts
    any,         // std::optional<Json>: any JSON value, held as decoded (onlyMaps(): objects only)
    record,      // std::optional<X>, X a record: a JSON object read by X's table
    recordList,  // std::optional<QList<X>>: a JSON list of objects
    checkedList, // no member: a present value must be a JSON list; nothing is kept or written
    checkedInteger, // no member: a present value must be a whole JSON number; nothing is kept or written
    checkedText, // no member: a present value must be a JSON text; nothing is kept or written
    constant,    // no member: never read; always written as a fixed value
};

// What to do with a record or list type nested in another record (one set per nested type).
struct NestedOps {
    const RecordMeta &(*meta)();
    void *(*engage)(void *member);              // engages the optional, returns the record or list
    const void *(*get)(const void *member);     // the record or list, null when empty
    void *(*append)(void *list);                // lists: appends a default record, returns it
    void (*reserve)(void *list, qsizetype size);
    qsizetype (*size)(const void *list);
    const void *(*at)(const void *list, qsizetype index);
    // lists: a copy of the member kept aside (sharing the list's data), its release, and the
    // member made to share a kept copy's data
    void *(*keep)(const void *member);
    void (*release)(void *kept);
    void (*share)(void *member, const void *kept);
    void (*dropLast)(void *list); // lists: removes the last record
};

// What the writer puts under the key of an empty field.
enum class EmptyWrite : std::uint8_t {
    styleDefault, // null; nested records and lists of records are left out in the hand-written style
    omit,         // the key is left out
    value,        // the field's `emptyValue`
};

struct FieldDesc {
    std::string_view key;
    Kind kind = Kind::any;
    void *(*member)(void *record) = nullptr;
    const NestedOps *nested = nullptr;
    bool isRequired = false;  // empty fails the read
    bool isReadable = true;
    bool isWritable = true;
    bool isSecret = false;    // masked in log texts
    bool mapsOnly = false;    // Kind::any: the value must be a JSON object
    bool listsOnly = false;   // Kind::any: the value must be a JSON list
    // A null element of a list: fails the read unless the list takes it as an empty record
    // (recordList) or drops it (textList).
    bool nullElementAsEmpty = false;
    bool nullElementDropped = false;
    // recordList: an element that cannot be read is left out (and logged) instead of failing the
    // read; for lists that are shown row by row, never for rows that make up a money total.
    bool unreadableElementDropped = false;
    // With it: the record's member that counts the elements left out, or null.
    qint64 *(*droppedCount)(void *record) = nullptr;
    std::int8_t listWhenEmpty = -1; // textList: -1 style default, 0 stays empty, 1 empty list
    EmptyWrite emptyWrite = EmptyWrite::styleDefault;
    bool hasDefault = false;
    Json defaultValue;        // read in place of an empty value when hasDefault
    Json emptyValue;          // written for an empty field with EmptyWrite::value
    Json constant;            // Kind::constant

    // Defined in record_io.cpp: a record's table builds and copies many of these, and the three
    // JSON members would otherwise be constructed and destroyed inline in every record's source.
    FieldDesc();
    FieldDesc(const FieldDesc &);
    FieldDesc(FieldDesc &&) noexcept;
    FieldDesc &operator=(const FieldDesc &);
    FieldDesc &operator=(FieldDesc &&) noexcept;
    ~FieldDesc();

    // The key must be present and not null.
    FieldDesc &required() { isRequired = true; return *this; }
    // An empty value reads as `value` (for example "" or false).
    FieldDesc &orDefault(Json value) { hasDefault = true; defaultValue = std::move(value); return *this; }
    FieldDesc &readOnly() { isWritable = false; return *this; }
    FieldDesc &writeOnly() { isReadable = false; return *this; }
    FieldDesc &secret() { isSecret = true; return *this; }
    FieldDesc &onlyMaps() { mapsOnly = true; return *this; }
    FieldDesc &onlyLists() { listsOnly = true; return *this; }
    // recordList: a null element reads as a record with every field empty.
    FieldDesc &nullElementsAsEmpty() { nullElementAsEmpty = true; return *this; }
    // textList: null elements are left out of the list.
    FieldDesc &dropNullElements() { nullElementDropped = true; return *this; }
    // recordList: elements that cannot be read are left out of the list.
    FieldDesc &dropUnreadableElements() { unreadableElementDropped = true; return *this; }
    // The same, each element left out counted in the record's member that `counter` gives
    // (CASHIER_DROP_COUNT(member)), so that the screen can say how many rows it cannot show.
    FieldDesc &dropUnreadableElements(qint64 *(*counter)(void *record))
    {
        unreadableElementDropped = true;
        droppedCount = counter;
        return *this;
    }
    // textList: whether an empty value reads as an empty list (overrides the style).
    FieldDesc &emptyAsList(bool asList) { listWhenEmpty = asList ? 1 : 0; return *this; }
    FieldDesc &writeEmptyAs(Json value) { emptyWrite = EmptyWrite::value; emptyValue = std::move(value); return *this; }
    FieldDesc &omitWhenEmpty() { emptyWrite = EmptyWrite::omit; return *this; }
};

// One label of a text form and the key of the field it shows. A label that begins with a blank
// gives two blanks after the comma.
struct TextLabel {
    std::string_view label;
    std::string_view key;
};

struct RecordMeta {
    using ReadHook = bool (*)(const Json &value, void *record, ReadError &error);
    using WriteHook = void (*)(const void *record, Json &out);
    // Text put at the end of the text form, before "}" (screen state that is no field).
    using TextTail = QString (*)(const void *record);

    RecordMeta(const char *name, Style style, std::vector<FieldDesc> fields);
    RecordMeta(RecordMeta &&) = default;

    // Keys in the order the writer writes them, when it differs from the reading order. Every
    // writable field must be named once.
    RecordMeta &&withWriteOrder(std::initializer_list<std::string_view> keys) &&;
    RecordMeta &&withTextForm(std::initializer_list<TextLabel> labels) &&;
    // Runs after the table has been read without failure; may fail the read.
    RecordMeta &&withReadHook(ReadHook hook) && { afterRead = hook; return std::move(*this); }
    // Runs after the table has been written.
    RecordMeta &&withWriteHook(WriteHook hook) && { afterWrite = hook; return std::move(*this); }
    // A short list of these records is never made to share the data of an equal one read before
    // it: each such list belongs to one holder alone (the SKUs of one goods, their ids its own), so
    // the comparison would be wasted, and a holder that makes the list its own would copy it.
    RecordMeta &&withUnsharedLists() && { listsShared = false; return std::move(*this); }
    // Appends the hook's text to the text form, nested records included.
    RecordMeta &&withTextTail(TextTail tail) && { textTail = tail; return std::move(*this); }
    // Puts the hook's text (", label: value") into the text form right after the field `afterKey`:
    // a field that the table does not read itself but the text form shows in its place.
    RecordMeta &&withTextInsert(std::string_view afterKey, TextTail insert) &&
    {
        textInsertAfter = afterKey;
        textInsert = insert;
        return std::move(*this);
    }

    // The field of `key`; -1 when the table has none.
    int indexOf(std::string_view key) const
    {
        const std::size_t mask = keySlots.size() - 1;
        for (std::size_t slot = std::size_t(shortTextHash(key) >> keySlotShift);; slot = (slot + 1) & mask) {
            const int i = keySlots[slot];
            if (i < 0)
                return -1;
            const std::string_view k = fields[std::size_t(i)].key;
            if (k.size() == key.size() && std::memcmp(k.data(), key.data(), k.size()) == 0)
                return i;
        }
    }

    QString name;
    Style style;
    std::vector<FieldDesc> fields;           // in reading order
    std::vector<int> writeOrder;             // indices into fields
    std::vector<std::pair<QString, int>> textForm; // label, index into fields (-1: no such field)
    // The fields by key: an open table of at least twice as many slots as fields, each slot a field
    // or -1, a key's first slot the top bits of its hash.
    std::vector<std::int16_t> keySlots;
    int keySlotShift = 63;
    ReadHook afterRead = nullptr;
    WriteHook afterWrite = nullptr;
    bool listsShared = true;
    TextTail textTail = nullptr;
    std::string_view textInsertAfter;
    TextTail textInsert = nullptr;
};

namespace detail {

template <class X>
concept IsRecord = requires { { X::meta() } -> std::same_as<const RecordMeta &>; };

template <class R, auto M>
void *memberOf(void *record)
{
    return &(static_cast<R *>(record)->*M);
}

template <class R, qint64 R::*M>
qint64 *counterOf(void *record)
{
    return &(static_cast<R *>(record)->*M);
}

// A nested record held as std::optional<X> or as Boxed<X>: both are made with emplace() and read
// through their bool and their *.
template <class Holder, class X>
inline constexpr NestedOps recordOps{
    &X::meta,
    [](void *m) -> void * { return &static_cast<Holder *>(m)->emplace(); },
    [](const void *m) -> const void * {
        const auto &o = *static_cast<const Holder *>(m);
        return o ? &*o : nullptr;
    },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

template <class X>
inline constexpr NestedOps listOps{
    &X::meta,
    [](void *m) -> void * { return &static_cast<std::optional<QList<X>> *>(m)->emplace(); },
    [](const void *m) -> const void * {
        const auto &o = *static_cast<const std::optional<QList<X>> *>(m);
        return o ? &*o : nullptr;
    },
    [](void *l) -> void * { return &static_cast<QList<X> *>(l)->emplace_back(); },
    [](void *l, qsizetype n) { static_cast<QList<X> *>(l)->reserve(n); },
    [](const void *l) -> qsizetype { return static_cast<const QList<X> *>(l)->size(); },
    [](const void *l, qsizetype i) -> const void * { return &static_cast<const QList<X> *>(l)->at(i); },
    [](const void *m) -> void * { return new std::optional<QList<X>>(*static_cast<const std::optional<QList<X>> *>(m)); },
    [](void *kept) { delete static_cast<std::optional<QList<X>> *>(kept); },
    [](void *m, const void *kept) {
        *static_cast<std::optional<QList<X>> *>(m) = *static_cast<const std::optional<QList<X>> *>(kept);
    },
    [](void *l) { static_cast<QList<X> *>(l)->removeLast(); },
};

template <class M>
struct KindOf {
    static_assert(sizeof(M) == 0, "record fields are entity::OptionalText, std::optional of QString, qint64, double, "
                                  "entity::Number, bool, QStringList, entity::Json, a record or a "
                                  "QList of records, or entity::Boxed of a record");
};
template <> struct KindOf<std::optional<QString>> { static constexpr Kind kind = Kind::text; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<OptionalText> { static constexpr Kind kind = Kind::compactText; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<std::optional<qint64>> { static constexpr Kind kind = Kind::integer; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<std::optional<double>> { static constexpr Kind kind = Kind::real; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<std::optional<Number>> { static constexpr Kind kind = Kind::number; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<std::optional<bool>> { static constexpr Kind kind = Kind::boolean; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<std::optional<QStringList>> { static constexpr Kind kind = Kind::textList; static constexpr const NestedOps *ops = nullptr; };
template <> struct KindOf<std::optional<Json>> { static constexpr Kind kind = Kind::any; static constexpr const NestedOps *ops = nullptr; };
template <IsRecord X> struct KindOf<std::optional<X>> { static constexpr Kind kind = Kind::record; static constexpr const NestedOps *ops = &recordOps<std::optional<X>, X>; };
template <IsRecord X> struct KindOf<Boxed<X>> { static constexpr Kind kind = Kind::record; static constexpr const NestedOps *ops = &recordOps<Boxed<X>, X>; };
template <IsRecord X> struct KindOf<std::optional<QList<X>>> { static constexpr Kind kind = Kind::recordList; static constexpr const NestedOps *ops = &listOps<X>; };

} // namespace detail

// The field of member M of record R under `key`.
// The building is out of line: every field of every record instantiates field<R, M>, so it only
// passes on what the member's type decides.
FieldDesc makeField(std::string_view key, Kind kind, void *(*member)(void *record), const NestedOps *nested);
template <class R, auto M>
FieldDesc field(std::string_view key)
{
    using Member = std::remove_cvref_t<decltype(std::declval<R &>().*M)>;
    return makeField(key, detail::KindOf<Member>::kind, &detail::memberOf<R, M>, detail::KindOf<Member>::ops);
}

// Field lists that several records share are declared once, as a group (see CASHIER_FIELD_GROUP),
// and each record's table joins its groups with its own fields, in its own order:
//     entity::joinFields({kdsItemHeadFields<RecordSelf>(), {CASHIER_FIELD(optNum)}, kdsItemTailFields<RecordSelf>()})
// A key that two parts both list fails the table's construction, as a key listed twice does.
std::vector<FieldDesc> joinFields(std::initializer_list<std::vector<FieldDesc>> parts);

// A key whose value, when present and not null, must be a JSON list; nothing is kept or written.
FieldDesc checkedListField(std::string_view key);
// A key whose value, when present and not null, must be a whole number (as an integer field of the
// record's style reads it); nothing is kept or written.
FieldDesc checkedIntegerField(std::string_view key);
// A key whose value, when present and not null, must be a text; nothing is kept or written.
FieldDesc checkedTextField(std::string_view key);
// A key that is never read and always written as `value`.
FieldDesc constantField(std::string_view key, Json value);

} // namespace entity

// Inside CASHIER_RECORD_IMPL's body: the field named like its member (the usual case) ...
#define CASHIER_FIELD(member) ::entity::field<RecordSelf, &RecordSelf::member>(#member)
// ... or a member under another key (keys that are no C++ names, such as "method Id").
#define CASHIER_FIELD_KEY(member, key) ::entity::field<RecordSelf, &RecordSelf::member>(key)
// ... and the record's qint64 member that counts what a list field left out (dropUnreadableElements).
#define CASHIER_DROP_COUNT(member) &::entity::detail::counterOf<RecordSelf, &RecordSelf::member>

// Defines a group of fields that several records share: a function template over the record type,
// for records that have the group's members under the same names (as a rule from one base struct of
// plain members, so that the members are declared once too). Define it in a header that only the
// records' .cpp files include, and join it into each record's table with entity::joinFields:
//     CASHIER_FIELD_GROUP(kdsItemHeadFields) { return {CASHIER_FIELD(itemId), CASHIER_FIELD(merchId)}; }
// Each record instantiates the group for itself, so the fields reach the record's own members.
#define CASHIER_FIELD_GROUP(name) template <class RecordSelf> std::vector<::entity::FieldDesc> name()
