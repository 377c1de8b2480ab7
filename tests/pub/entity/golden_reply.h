#pragma once

// Golden round trips of recorded replies under tests/data/entity/<family>/: the reply is read through
// the envelope, written back and compared with "<Type>.expected.json"; what was written reads back to
// the same JSON.
#include "pub/entity/base/base_result.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace golden_reply {

inline QString dataPath(const QString &family, const QString &name)
{
    return QStringLiteral(CASHIER_TEST_DATA_DIR "/entity/") + family + QLatin1Char('/') + name;
}

inline entity::Json readJsonFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return entity::Json();
    return entity::Json::parse(f.readAll().toStdString());
}

inline void expectGolden(const QString &path, const std::string &actual)
{
    QFile f(path);
    const QByteArray expected = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (expected == QByteArray::fromStdString(actual))
        return;
    QFile fail(path + QStringLiteral(".fail"));
    if (fail.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail.write(QByteArray::fromStdString(actual));
    fail.close();
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), path, fail.fileName()});
    diff.waitForFinished();
    ADD_FAILURE() << path.toStdString() << " differs:\n" << diff.readAllStandardOutput().toStdString();
}

template <class T>
void roundTrip(const char *family, const char *typeName)
{
    SCOPED_TRACE(typeName);
    const QString fam = QString::fromLatin1(family);
    const QString name = QString::fromLatin1(typeName);
    const entity::Json reply = readJsonFile(dataPath(fam, name + QStringLiteral(".json")));
    ASSERT_TRUE(reply.is_object()) << "missing fixture";
    auto result = entity::BaseResult<T>::retFromJson(reply);
    ASSERT_TRUE(result) << result.error().error.toString().toStdString();
    ASSERT_TRUE(result->data);
    EXPECT_EQ(result->retCode, "00");
    const entity::Json written = result->data->toJson();
    expectGolden(dataPath(fam, name + QStringLiteral(".expected.json")), written.dump(2) + "\n");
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
