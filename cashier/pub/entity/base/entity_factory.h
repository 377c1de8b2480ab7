#pragma once

#include "pub/entity/base/record_io.h"

#include <QStringList>

namespace entity {

// Requesting the envelope itself (the type name "BaseResult<dynamic>"): the factory builds no
// record and the caller receives the envelope with "retCode" and "retMsg".
struct EnvelopeOnly {};

// Maps a requested record type to its reader. Each record family registers its rows with
// CASHIER_FACTORY_ROW in its .cpp; a row's name is the record's class name.
//
// generateOBJ<T>(reply), T being
//   - a record with a row: the record read by its table from the whole reply;
//   - EnvelopeOnly: no record (an empty optional);
//   - entity::Json (no type named, or a key/value map): the reply object itself;
//   - a record without a row: fails.
// It does not log; BaseResult::retFromJson logs what fails.
class EntityFactory {
public:
    template <class T>
    static std::expected<std::optional<T>, ReadError> generateOBJ(const Json &reply);

    // The name under which T is requested.
    template <class T>
    static QString typeName();

    static bool registerRow(const RecordMeta &(*meta)());
    // The reader registered under `name`, or null.
    static const RecordMeta *row(const QString &name);
    static QStringList rowNames();

private:
    static ReadError noRow(const QString &name);
    static ReadError notAMap();
};

template <class T>
QString EntityFactory::typeName()
{
    if constexpr (std::is_same_v<T, EnvelopeOnly>)
        return QStringLiteral("BaseResult<dynamic>");
    else if constexpr (std::is_same_v<T, Json>)
        return QStringLiteral("dynamic");
    else
        return RecordIo::metaName(T::meta());
}

template <class T>
std::expected<std::optional<T>, ReadError> EntityFactory::generateOBJ(const Json &reply)
{
    if constexpr (std::is_same_v<T, EnvelopeOnly>) {
        return std::optional<T>();
    } else if constexpr (std::is_same_v<T, Json>) {
        if (!reply.is_object())
            return std::unexpected(notAMap());
        return std::optional<T>(reply);
    } else {
        const RecordMeta &meta = T::meta();
        if (row(RecordIo::metaName(meta)) != &meta)
            return std::unexpected(noRow(RecordIo::metaName(meta)));
        auto record = RecordIo::readAs<T>(reply, false);
        if (!record)
            return std::unexpected(std::move(record.error()));
        return std::optional<T>(std::move(*record));
    }
}

} // namespace entity

// Registers the factory row of a record, at namespace scope in the record's .cpp.
#define CASHIER_FACTORY_ROW(Type)                                                                  \
    [[maybe_unused]] static const bool cashierFactoryRow_##Type =                                  \
        ::entity::EntityFactory::registerRow(&Type::meta)
