#pragma once

// Records are plain structs whose fields keep the JSON key names. Each record declares its fields
// once, in a table (see record_meta.h and pub/entity/README.md); the generic reader, writer and text
// form in record_io.cpp hold the common rules of absent, null and wrongly typed values for all of
// them. This header is what a record's own header needs: keep it light.

#include "pub/entity/base/read_error.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <optional>
#include <variant>

namespace entity {

using Json = nlohmann::ordered_json;

// A "number" field: a JSON integer or real, held as the kind that was read, so that it is written back
// with the same spelling.
using Number = std::variant<qint64, double>;
double numberToDouble(const Number &number);

// A text as a hand-built request body carries it: the text, or null when there is none.
inline Json textOrNull(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

// The two reading and writing styles of records.
// handWritten: a list of texts reads an empty value as an empty list; a nested record or list of
//   records that is empty is left out by the writer.
// generated: a list of texts stays empty when its value is empty; the writer writes every key, empty
//   ones as null; a fraction in an integer field is truncated toward zero.
enum class Style : std::uint8_t { handWritten, generated };

struct RecordMeta;

// The generic reader, writer and text forms. `record` points to an object of the type that `meta`
// describes.
class RecordIo {
public:
    // Reads `value` into `record` (a default-constructed object). Does not log.
    static bool read(const Json &value, void *record, const RecordMeta &meta, ReadError &error);
    static Json write(const void *record, const RecordMeta &meta);
    // The text form: "Name{label: value, label: value}", empty fields as null.
    static QString text(const void *record, const RecordMeta &meta);
    // The same form with every field marked secret (and secrets of nested records) shown as "***":
    // the only text form of a record that may reach a log.
    static QString logText(const void *record, const RecordMeta &meta);
    // Logs a failed read of the record type `typeName` under the data-parsing log type.
    static void logReadFailure(const QString &typeName, const ReadError &error);

    // Typed front door used by the CASHIER_RECORD_IMPL macro.
    template <class T>
    static std::expected<T, ReadError> readAs(const Json &value, bool logFailure)
    {
        T record;
        ReadError error;
        if (!read(value, &record, T::meta(), error)) {
            if (logFailure)
                logReadFailure(metaName(T::meta()), error);
            return std::unexpected(std::move(error));
        }
        return record;
    }
    static QString metaName(const RecordMeta &meta);
    // For read hooks: fails `error` at `path` as the reader fails a value of the wrong kind
    // ("expected a list, got a text").
    static bool failKind(ReadError &error, const QString &path, const char *expected, const Json &value);
};

} // namespace entity

// Declares the record interface inside a record struct:
//   static const entity::RecordMeta &meta();         its field table (defined in the record's .cpp)
//   static std::expected<T, entity::ReadError> fromJson(const entity::Json &);  logs a failure
//   entity::Json toJson() const;
//   QString toString() const;                         exact text form; may hold secrets, never log it
//   QString toLogString() const;                      secrets masked; safe for logs
#define CASHIER_RECORD(Type)                                                                       \
public:                                                                                            \
    using RecordSelf = Type;                                                                       \
    static const ::entity::RecordMeta &meta();                                                     \
    static std::expected<Type, ::entity::ReadError> fromJson(const ::entity::Json &value);         \
    ::entity::Json toJson() const;                                                                 \
    QString toString() const;                                                                      \
    QString toLogString() const;

// Defines the members declared by CASHIER_RECORD, in the record's .cpp. Follow it with the body of
// meta(): `CASHIER_RECORD_IMPL(T) { static const auto m = entity::makeMeta<T>(...); return m; }`.
#define CASHIER_RECORD_IMPL(Type)                                                                  \
    std::expected<Type, ::entity::ReadError> Type::fromJson(const ::entity::Json &value)           \
    {                                                                                              \
        return ::entity::RecordIo::readAs<Type>(value, true);                                      \
    }                                                                                              \
    ::entity::Json Type::toJson() const { return ::entity::RecordIo::write(this, meta()); }        \
    QString Type::toString() const { return ::entity::RecordIo::text(this, meta()); }              \
    QString Type::toLogString() const { return ::entity::RecordIo::logText(this, meta()); }        \
    const ::entity::RecordMeta &Type::meta()
