/*
 * Pins the texts, codes and name keys of the shared enumerations, because other code may compare
 * or store them as strings. The first test checks the "Enumeration.value" text form on one value
 * of each listed type. The second reads codes back into values and walks all order types to show
 * that no two share a code.
 */
#include "pub/constants/shared_enums.h"

#include <gtest/gtest.h>

TEST(SharedEnums, textFormsAreTheEnumerationAndTheValueName)
{
    // Each pair holds the actual text and the expected one. The value register_ needs its
    // underscore since register is a C++ keyword, yet the text must read "EventType.register"
    // without it.
    const QList<std::pair<QString, QString>> cases{
        {SharedEnums::toString(QueryType::phone), QStringLiteral("QueryType.phone")},
        {SharedEnums::toString(EventType::register_), QStringLiteral("EventType.register")},
        {SharedEnums::toString(EventType::consumeOrderReverse), QStringLiteral("EventType.consumeOrderReverse")},
        {SharedEnums::toString(businessModel::mixed), QStringLiteral("businessModel.mixed")},
        {SharedEnums::toString(orderType::zzOrder), QStringLiteral("orderType.zzOrder")},
        {SharedEnums::toString(CashierType::onAccount), QStringLiteral("CashierType.onAccount")},
        {SharedEnums::toString(RevokeType::handZero), QStringLiteral("RevokeType.handZero")},
        {SharedEnums::toString(DialogStatus::timeout), QStringLiteral("DialogStatus.timeout")},
        {SharedEnums::toString(LabelType::multiLine), QStringLiteral("LabelType.multiLine")},
        {SharedEnums::toString(TimeType::businessAnalysis), QStringLiteral("TimeType.businessAnalysis")},
        {SharedEnums::toString(Codes::rootIsolateToken), QStringLiteral("Codes.rootIsolateToken")},
        {SharedEnums::toString(clearTableModel::automatic), QStringLiteral("clearTableModel.automatic")},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual.toStdString(), expected.toStdString());
    // The numeric value is pinned as well, so inserting a value before printResult would show
    // here.
    EXPECT_EQ(int(Codes::printResult), 2);
}

TEST(SharedEnums, codesReadBackAndOrderSourcesAreDistinct)
{
    EXPECT_EQ(SharedEnums::code(businessModel::payAfter), QStringLiteral("2"));
    EXPECT_EQ(SharedEnums::businessModelFromCode(QStringLiteral("3")), businessModel::mixed);
    // An unknown code gives no value instead of falling back to a default.
    EXPECT_EQ(SharedEnums::businessModelFromCode(QStringLiteral("4")), std::nullopt);
    EXPECT_EQ(SharedEnums::clearTableModelFromCode(QStringLiteral("2")), clearTableModel::automatic);
    // A set drops duplicates, so two order types with one code would leave it with fewer than 11
    // entries.
    QSet<QString> codes;
    for (orderType v : SharedEnums::allOrderTypes) {
        codes.insert(SharedEnums::code(v));
        // Reading the code back must give the very value it came from, which also fails if two
        // values share a code.
        EXPECT_EQ(SharedEnums::orderTypeFromCode(SharedEnums::code(v)), v);
    }
    EXPECT_EQ(codes.size(), 11);
    // EXPECT_STREQ compares the characters; nameKey returns a C string, and EXPECT_EQ would
    // compare addresses.
    EXPECT_STREQ(SharedEnums::nameKey(orderType::all), "quanBu");
    EXPECT_STREQ(SharedEnums::nameKey(orderType::jdWM), "jd_wm");
    EXPECT_STREQ(SharedEnums::nameKey(orderType::zzOrder), "tessary_zizhi");
    EXPECT_EQ(SharedEnums::orderTypeFromCode(QStringLiteral("z")), std::nullopt);
}
