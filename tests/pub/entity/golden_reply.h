#pragma once

// Golden round trips of recorded replies under tests/data/entity/<family>/ (an empty family: directly
// under tests/data/entity/): the reply is read through the envelope, written back and compared with
// "<Type>.expected.json"; what was written reads back to the same JSON.
#include "pub/entity/base/base_result.h"
#include "support/golden_file.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace golden_reply {

// The file's path relative to tests/data/.
inline QString relativePath(const QString &family, const QString &name)
{
    return family.isEmpty() ? QStringLiteral("entity/") + name
                            : QStringLiteral("entity/") + family + QLatin1Char('/') + name;
}

inline QString dataPath(const QString &family, const QString &name)
{
    return GoldenFile::path(relativePath(family, name));
}

inline entity::Json readJsonFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return entity::Json();
    return entity::Json::parse(f.readAll().toStdString());
}

// The keys of a JSON object in the order they were written.
inline QStringList keysOf(const entity::Json &object)
{
    QStringList keys;
    for (const auto &[key, value] : object.items())
        keys << QString::fromStdString(key);
    return keys;
}

// A record read from a JSON text that must read; a failed read is reported and gives the default record.
template <class T>
T readOk(const char *text)
{
    auto r = T::fromJson(entity::Json::parse(text));
    EXPECT_TRUE(r) << (r ? std::string() : r.error().toString().toStdString());
    return r ? *r : T();
}

// The recorded reply "<family>/<name>.json".
inline entity::Json fixture(const QString &family, const QString &name) { return readJsonFile(dataPath(family, name)); }

template <class T>
void roundTrip(const char *family, const char *typeName)
{
    SCOPED_TRACE(typeName);
    const QString fam = QString::fromLatin1(family);
    const QString name = QString::fromLatin1(typeName);
    const entity::Json reply = fixture(fam, name + QStringLiteral(".json"));
    ASSERT_TRUE(reply.is_object()) << "missing fixture";
    auto result = entity::BaseResult<T>::retFromJson(reply);
    ASSERT_TRUE(result) << result.error().error.toString().toStdString();
    ASSERT_TRUE(result->data);
    EXPECT_EQ(result->retCode, "00");
    const entity::Json written = result->data->toJson();
    EXPECT_TRUE(GoldenFile::compare(relativePath(fam, name + QStringLiteral(".expected.json")),
                                    QString::fromStdString(written.dump(2) + "\n")));
    // What was written reads back to the same record.
    auto again = T::fromJson(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJson(), written);
}

template <class T>
std::string readFailure(const char *text)
{
    auto r = T::fromJson(entity::Json::parse(text));
    return r ? std::string("read") : r.error().toString().toStdString();
}

} // namespace golden_reply
