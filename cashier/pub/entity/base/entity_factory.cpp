/*
 * Keeps the table from record names to the functions that return their metadata, filled by the
 * CASHIER_FACTORY_ROW statics and asked by generateOBJ.
 */
#include "pub/entity/base/entity_factory.h"

#include "pub/entity/base/record_meta.h"

#include <QHash>

namespace entity {

namespace {

// A local static, built on first use: rows register during static initialization, whose order
// across .cpp files is not fixed.
QHash<QString, const RecordMeta &(*)()> &rows()
{
    static QHash<QString, const RecordMeta &(*)()> table;
    return table;
}

} // namespace

bool EntityFactory::registerRow(const RecordMeta &(*meta)())
{
    const QString name = meta().name;
    auto &table = rows();
    // Registering the same function again is harmless; another function under a taken name ends
    // the program.
    if (table.contains(name) && table.value(name) != meta)
        qFatal("two factory rows are named %s", qPrintable(name));
    table.insert(name, meta);
    return true;
}

const RecordMeta *EntityFactory::row(const QString &name)
{
    const auto meta = rows().value(name);
    return meta ? &meta() : nullptr;
}

QStringList EntityFactory::rowNames()
{
    QStringList names = rows().keys();
    // QHash gives its keys in no fixed order.
    names.sort();
    return names;
}

ReadError EntityFactory::noRow(const QString &name)
{
    return ReadError{QString(), QStringLiteral("no record type %1 in the factory").arg(name)};
}

ReadError EntityFactory::notAMap()
{
    return ReadError{QString(), QStringLiteral("the reply is not an object")};
}

} // namespace entity
