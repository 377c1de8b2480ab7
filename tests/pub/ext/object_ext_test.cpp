/*
 * Checks when a value counts as empty, across variants, optionals, containers and JSON, and how a
 * date and time is written for a language. Both are plain calls on static functions; only the date
 * test touches shared state, the default locale of the process.
 */
#include "qt_gtest_printers.h"
#include "pub/ext/date_str.h"
#include "pub/ext/object_ext.h"

#include <gtest/gtest.h>

TEST(ObjectExt, NoneEmptyTextAndEmptySequencesAreEmptyButMapsNever)
{
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(QVariant()));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(QVariant(QString())));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(QVariant(QVariantList())));
    // A map with no entries still counts as a value, unlike the empty list above; the empty JSON
    // object below follows the same rule, and so does the number 0.
    EXPECT_FALSE(ObjectExt::isNullOrEmpty(QVariant(QVariantMap())));
    EXPECT_FALSE(ObjectExt::isNullOrEmpty(QVariant(0)));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(std::optional<QString>()));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(std::optional<QString>(QString())));
    EXPECT_FALSE(ObjectExt::isNullOrEmpty(std::optional<QString>(QStringLiteral("a"))));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(ObjectExt::isNullOrEmpty(QStringList{QStringLiteral("x")}));
    // A default-constructed JSON value is null, not an empty object.
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(nlohmann::ordered_json()));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(nlohmann::ordered_json::array()));
    EXPECT_TRUE(ObjectExt::isNullOrEmpty(nlohmann::ordered_json("")));
    EXPECT_FALSE(ObjectExt::isNullOrEmpty(nlohmann::ordered_json::object()));
    EXPECT_FALSE(ObjectExt::isNullOrEmpty(nlohmann::ordered_json(0)));
}

TEST(DateStr, EnglishPutsTheYearLast)
{
    const QDateTime t(QDate(2026, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(DateStr::curTimeStr(t, QStringLiteral("en")), QStringLiteral("03-05-2026 07:08:09"));
    EXPECT_EQ(DateStr::curTimeStr(t, QStringLiteral("zh")), QStringLiteral("2026-03-05 07:08:09"));
    // With no language argument the order of the fields follows QLocale's default, so the default
    // is switched before each call.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(DateStr::curTimeStr(t), QStringLiteral("03-05-2026 07:08:09"));
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    EXPECT_EQ(DateStr::curTimeStr(t), QStringLiteral("2026-03-05 07:08:09"));
}
