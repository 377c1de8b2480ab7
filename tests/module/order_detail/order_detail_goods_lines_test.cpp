// The goods lines of an order detail: the count of weighed goods, the struck-through price only
// when it differs, the options shown by what the line has, a set meal's fixed items before its
// chosen ones, tags in order, and which amount the line shows.
#include "intl/messages.h"
#include "pub/provider/currency_symbol.h"
#include "qml/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace goods_lines_view {

const QByteArray kGoodsImports = "import QtQuick\nimport Cashier.Kit\nimport Cashier.OrderDetail\n";

struct GoodsLineCase {
    const char *name;
    // A JavaScript object literal pasted into goodsDetailVOList as its single element, which is
    // why the test looks for the entry with index 0.
    const char *line;
    // Selects the amount: the unframed Ribs show incomeAmount 2400 as "24", while the framed Tea
    // shows totalPrice 800 as "8" although its income is 700.
    bool framed;
    const char *count;
    // True when salePrice and totalPrice differ, as 3000 and 2500 do for the Ribs.
    bool struck;
    const char *amount; // minor-unit text shown after the symbol
    // Null and "--" are different results. The framed Tea shows "--" for an absent method and an
    // empty remark; the unframed Rice hides its empty method and the Ribs their absent remark.
    const char *method; // nullptr: no practices line
    const char *remark; // nullptr: no remark line
    // Fixed and chosen items together: the set meal has two fixed and one optional, so 3.
    int packageItems;
    int tags;
};

// Turns a null item into "<missing>", so a lookup that finds nothing fails the text comparison
// instead of crashing.
QString shown(const QQuickItem *item) { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

TEST(OrderDetailGoodsLines, EachLineByWhatItHas)
{
    Messages::install();
    const GoodsLineCase cases[] = {
        {"weighed goods show their weight", R"({ spuName: "Ribs", spuType: "2", skuNum: 1, skuWeight: "0.532kg", salePrice: "3000",
             totalPrice: "2500", incomeAmount: "2400", produceMethod: "Spicy" })",
         false, "*0.532kg", true, "24", "Spicy", nullptr, 0, 0},
        {"equal prices, no struck price; the frame shows the total", R"({ spuName: "Tea", spuType: "1", skuNum: 2, salePrice: "800",
             totalPrice: "800", incomeAmount: "700", tagList: ["hot", "new"], remark: "" })",
         true, "*2", false, "8", "--", "--", 0, 2},
        {"empty practices show no line", R"({ spuName: "Rice", skuNum: 1, salePrice: "100", totalPrice: "100",
             incomeAmount: "100", produceMethod: "", addSupplies: "", remark: "no salt" })",
         false, "*1", false, "1", nullptr, "no salt", 0, 0},
        {"a set meal lists fixed items first", R"({ spuName: "Set", spuType: "3", isPackage: "1", skuNum: 1, salePrice: "5000",
             totalPrice: "5000", incomeAmount: "5000",
             fixedSkuList: [{ skuName: "Burger", num: 1 }, { skuName: "Fries", languageSkuName: "Chips", num: 2, remark: "big" }],
             optionalSkuList: [{ skuName: "Cola", num: 1, produceMethod: "" }] })",
         false, "*1", false, "50", nullptr, nullptr, 3, 0},
    };
    for (const GoodsLineCase &c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness harness;
        harness.setWindowSize({500, 700});
        ASSERT_TRUE(harness.loadData(kGoodsImports + "Item { width: 500; height: 700\n ProductInfoView { width: 500; framed: " +
                                     QByteArray(c.framed ? "true" : "false") + "; detail: ({ goodsDetailVOList: [" +
                                     QByteArray(c.line) + "] }) } }\n"));
        QQuickItem *entry = harness.find(QStringLiteral("orderDetailGoods_0"));
        ASSERT_NE(entry, nullptr);
        // Searches below this entry, so the names need to be unique within one goods line and not
        // in the whole window.
        const auto part = [&](const char *name) { return QmlHarness::findIn(entry, QString::fromLatin1(name)); };
        EXPECT_EQ(shown(part("orderDetailGoodsCount")), QString::fromUtf8(c.count));
        // The price item is expected to exist even when the prices are equal; it is then just
        // invisible. That is why visibility is checked here and not presence.
        EXPECT_EQ(part("orderDetailGoodsSalePrice")->isVisible(), c.struck);
        EXPECT_TRUE(part("orderDetailGoodsSalePrice")->property("font").value<QFont>().strikeOut());
        // Symbol, one blank, then the major-unit figure. The symbol is read from the shared
        // provider, so the expectation follows whatever is set there.
        EXPECT_EQ(shown(part("orderDetailGoodsAmount")),
                  CurrencySymbol::instance().symbol() + QLatin1Char(' ') + QString::fromUtf8(c.amount));
        // A line that is absent and one that is invisible both count as "<hidden>". A visible line
        // is read through its nested value item, so "--" stays distinguishable from no line at
        // all.
        const auto option = [&](const char *name) -> QString {
            QQuickItem *line = part(name);
            if (!line || !line->isVisible())
                return QStringLiteral("<hidden>");
            return shown(QmlHarness::findIn(line, QStringLiteral("orderDetailOptionValue")));
        };
        EXPECT_EQ(option("orderDetailGoodsMethod"), c.method ? QString::fromUtf8(c.method) : QStringLiteral("<hidden>"));
        EXPECT_EQ(option("orderDetailGoodsRemark"), c.remark ? QString::fromUtf8(c.remark) : QStringLiteral("<hidden>"));
        QQuickItem *package = part("orderDetailPackage");
        EXPECT_EQ(package->isVisible(), c.packageItems > 0);
        for (int i = 0; i < c.packageItems; ++i)
            EXPECT_NE(QmlHarness::findIn(package, QStringLiteral("orderDetailPackageItem_%1").arg(i)), nullptr);
        // The index just past the last item must not exist, which catches surplus items; with a
        // count of 0 this is index 0.
        EXPECT_EQ(QmlHarness::findIn(package, QStringLiteral("orderDetailPackageItem_%1").arg(c.packageItems)), nullptr);
        // Just the set meal has three items, so the names are checked for it alone. "Chips" shows
        // that languageSkuName wins over skuName "Fries", and "Cola" at index 2 that optional
        // items follow the fixed ones.
        if (c.packageItems == 3) {
            const auto itemName = [&](int i) {
                return shown(QmlHarness::findIn(QmlHarness::findIn(package, QStringLiteral("orderDetailPackageItem_%1").arg(i)),
                                                QStringLiteral("orderDetailPackageName")));
            };
            EXPECT_EQ(itemName(0), QStringLiteral("-Burger"));
            EXPECT_EQ(itemName(1), QStringLiteral("-Chips"));
            EXPECT_EQ(itemName(2), QStringLiteral("-Cola"));
        }
        // Checks that a tag exists at each index; the tag texts themselves are not compared. The
        // temporary byte array lives to the end of the full expression, so the pointer stays valid
        // during the call.
        for (int i = 0; i < c.tags; ++i)
            EXPECT_NE(part(QStringLiteral("orderDetailTag_%1").arg(i).toLatin1().constData()), nullptr);
        EXPECT_EQ(part("orderDetailTags")->isVisible(), c.tags > 0);
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace goods_lines_view
