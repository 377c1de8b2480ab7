// The basic facts of an order in the detail: a member phone with and without its dial code, the
// checkout time for dine-in orders only, and the texts of the source and payment-source codes.
#include "intl/messages.h"
#include "qml/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace base_info_view {

// Goes in front of the QML text built for each case, so both Item and BaseInfoView resolve there.
const QByteArray kBaseInfoImports = "import QtQuick\nimport Cashier.Kit\nimport Cashier.OrderDetail\n";

struct BaseInfoCase {
    const char *name;
    const char *detail;
    // With dial code "1" and number "5551234" the row reads "+1 5551234"; without a dial code the
    // joining space stays, hence the leading blank in " 13800138000".
    const char *phone;
    bool checkoutShown;
    const char *checkout;
    const char *sourceKey; // "" for the plain "--"
    const char *paySourceKey;
};

// The key is dereferenced before the lookup, so a case writes "" for a code without a text and
// must not pass null.
QString keyText(const char *key) { return *key ? Messages::text(key) : QStringLiteral("--"); }

TEST(OrderDetailBaseInfo, RowsByTheOrdersFacts)
{
    Messages::install();
    const BaseInfoCase cases[] = {
        {"dine-in member abroad", R"({ serviceType: "1", userMobile: "5551234", countryDialCode: "1", checkoutTime: "2026-12-28 12:00:00",
             showOrderSource: "a", paySource: "2" })",
         "+1 5551234", true, "2026-12-28 12:00:00", "ravavo_zizhi", "shouYinTai"},
        {"no dial code", R"({ serviceType: "1", userMobile: "13800138000", showOrderSource: "3", paySource: "a" })",
         " 13800138000", true, "--", "dinner_scan_order_source", "ravavo_zizhi"},
        {"no member, pick-up", R"({ serviceType: "2", userMobile: "", checkoutTime: "2026-12-28 12:00:00", showOrderSource: "9",
             paySource: "7" })",
         "--", false, "", "", ""},
        {"nothing known", "({})", "--", false, "", "", ""},
    };
    for (const BaseInfoCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the items and warnings of one case out of the next.
        QmlHarness harness;
        harness.setWindowSize({400, 700});
        ASSERT_TRUE(harness.loadData(kBaseInfoImports + "Item { width: 400; height: 700\n BaseInfoView { width: 400; detail: (" +
                                     QByteArray(c.detail) + ") } }\n"));
        // A row that isn't found yields "<missing>", so a renamed row fails the comparison with a
        // readable text instead of dereferencing null.
        const auto value = [&](const char *row) {
            QQuickItem *r = harness.find(QStringLiteral("orderDetailBase_") + QString::fromLatin1(row));
            return r ? r->property("shownValue").toString() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(value("vip_memberPhoneNumber"), QString::fromUtf8(c.phone));
        QQuickItem *checkout = harness.find(QStringLiteral("orderDetailBase_checkout_time"));
        ASSERT_NE(checkout, nullptr);
        EXPECT_EQ(checkout->isVisible(), c.checkoutShown);
        // A hidden row's text is not compared. The pick-up case does carry a checkoutTime, which
        // shows that the service type hides the row and not a missing time.
        if (c.checkoutShown) {
            EXPECT_EQ(value("checkout_time"), QString::fromUtf8(c.checkout));
        }
        EXPECT_EQ(value("orderSource"), keyText(c.sourceKey));
        EXPECT_EQ(value("paySource"), keyText(c.paySourceKey));
        // None of the cases gives a store name, so the placeholder is expected throughout.
        EXPECT_EQ(value("storeName"), QStringLiteral("--"));
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace base_info_view
