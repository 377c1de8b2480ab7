// The amount rows of the order detail: only a deduction keeps the "-" in front of the currency
// symbol; a payment row never shows one.
#include "pub/provider/currency_symbol.h"

#include "qml/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

TEST(OrderDetailAmountItems, OnlyADeductionShowsTheMinusSign)
{
    struct Case {
        const char *item;
        bool deduction;
        const char *prefix;
    };
    const Case cases[] = {
        {"OrderDetailAmountItem", false, ""},
        {"OrderDetailAmountItem", true, "-"},
        {"OrderDetailPayTypeItem", false, ""},
        {"OrderDetailPayTypeItem", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.deduction ? " deduction" : ""));
        QmlHarness harness;
        const QByteArray qml = QByteArray("import QtQuick\nimport Cashier.Kit\nimport Cashier.OrderDetail\n") + c.item +
                               " { objectName: \"row\"; width: 300; label: \"x\"; amount: \"5.00\"; deduction: " +
                               (c.deduction ? "true" : "false") + " }\n";
        ASSERT_TRUE(harness.loadData(qml)) << harness.lastErrors().join('\n').toStdString();
        harness.processEvents();
        QObject *row = harness.rootObject();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->property("shownAmount").toString(),
                  QString::fromLatin1(c.prefix) + CurrencySymbol::instance().symbol() + QStringLiteral("5.00"));
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    }
}

} // namespace
