#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/custom_selection_box_state.h"

#include "qml/qml_harness.h"
#include "text_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomSelectionBox, ShapeTextAndBadgeFollowPriceAndStock)
{
    Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    CustomSelectionBoxState chip;
    struct Case {
        const char *name;
        qint64 price;
        bool limited;
        std::optional<qint64> left;
        bool wide;
        QString text;
        bool grey;
        QString badge;
        QString badgeText;
    };
    const QString yuan1 = IntFormating::currencyFormatWithDef(100);
    const QString spicy1 = QStringLiteral("加辣 ￥") + yuan1;
    const QList<Case> cases = {
        {"no surcharge, stock-limited", 0, true, 0, false, "加辣", false, "none", ""},
        {"surcharge, plenty", 250, false, std::nullopt, true, QStringLiteral("加辣 ￥") + IntFormating::currencyFormatWithDef(250), false, "none", ""},
        {"surcharge, sold out, limited", 100, true, 0, true, spicy1, true, "soldOut", "售罄"},
        {"surcharge, sold out, not limited", 100, false, 0, true, spicy1, true, "none", ""},
        {"surcharge, three left", 100, true, 3, true, spicy1, false, "left", "剩3份"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chip.set(QStringLiteral("加辣"), c.price, c.limited, c.left);
        EXPECT_EQ(chip.wide(), c.wide);
        EXPECT_EQ(chip.text(), c.text);
        EXPECT_EQ(chip.greyBackground(), c.grey);
        EXPECT_EQ(chip.badge(), c.badge);
        EXPECT_EQ(chip.badgeText(), c.badgeText);
    }
    CurrencySymbol::instance().setCodeEntity(QStringLiteral("$"));
    chip.set(QStringLiteral("Cheese"), 1234, false, std::nullopt);
    EXPECT_EQ(chip.text(), QStringLiteral("Cheese $") + IntFormating::currencyFormatWithDef(1234));
    CurrencySymbol::instance().setCodeEntity(std::nullopt);
}

TEST(SharedControls, SwitchesReportAndWaitForTheirCaller)
{
    Messages::install();
    Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    width: 500; height: 300
    property var reports: []
    function add(v) { var l = reports.slice(); l.push(v); reports = l }
    CustomWithTextSwitchButton { objectName: "textSwitch"; value: true; width: 60; height: 28; onChanged: (v) => add("text:" + v) }
    CustomSwitchButton { objectName: "pictureOn"; y: 40; value: true; text: "Yes"; onTapped: add("picture") }
    CustomSwitchButton { objectName: "pictureOff"; y: 70; value: false; text: "No" }
    CustomSwitchButton { objectName: "pictureBare"; y: 100; value: true }
    CustomCheckBox { objectName: "check"; y: 130; width: 200; initialValue: true; label: "Remember"; onChanged: (v) => add("check:" + v) }
    RoundCheckBox { objectName: "roundDisabled"; y: 170; value: true; selectable: false; onChanged: (v) => add("round:" + v) }
    RoundCheckBox { objectName: "round"; x: 40; y: 170; value: false; onChanged: (v) => add("round:" + v) }
    CustomSelectionBox { objectName: "inert"; y: 200; name: "Spicy"; price: 100 }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    QObject *root = harness.rootObject();
    auto reports = [&] { return root->property("reports").toStringList(); };

    // The text switch reports the opposite value and keeps showing its own until rebuilt.
    QQuickItem *textSwitch = harness.find(QStringLiteral("textSwitch"));
    ASSERT_TRUE(harness.click(textSwitch));
    EXPECT_EQ(reports(), QStringList{"text:false"});
    EXPECT_TRUE(textSwitch->property("value").toBool());
    EXPECT_EQ(harness.find(QStringLiteral("switchText"))->property("text").toString(), QStringLiteral("On"));

    // Picture switch texts: two spaces in front when on, behind when off, none without a text.
    QList<QQuickItem *> texts = harness.findAll(QStringLiteral("switchText"));
    QStringList shown;
    for (QQuickItem *t : texts)
        shown << (t->isVisible() ? t->property("text").toString() : QStringLiteral("<hidden>"));
    EXPECT_EQ(shown, (QStringList{"On", "  Yes", "No  ", "<hidden>"}));
    ASSERT_TRUE(harness.click(QStringLiteral("pictureOn")));
    EXPECT_EQ(reports().last(), QStringLiteral("picture"));

    // The check box keeps its own state even when its caller passes another value.
    QQuickItem *check = harness.find(QStringLiteral("check"));
    check->setProperty("initialValue", false);
    EXPECT_TRUE(check->property("checked").toBool());
    ASSERT_TRUE(harness.click(check));
    EXPECT_EQ(reports().last(), QStringLiteral("check:false"));
    EXPECT_FALSE(check->property("checked").toBool());

    // A round box that is not selectable shows its disabled face and reports nothing.
    QQuickItem *disabled = harness.find(QStringLiteral("roundDisabled"));
    EXPECT_EQ(disabled->property("face").toString(), QStringLiteral("disabled"));
    const int before = int(reports().size());
    ASSERT_TRUE(harness.click(disabled));
    EXPECT_EQ(reports().size(), before);
    EXPECT_EQ(disabled->property("face").toString(), QStringLiteral("disabled"));
    ASSERT_TRUE(harness.click(QStringLiteral("round")));
    EXPECT_EQ(reports().last(), QStringLiteral("round:true"));

    // An option chip without a tap action ignores taps.
    ASSERT_TRUE(harness.click(QStringLiteral("inert")));
    EXPECT_EQ(reports().size(), before + 1);
}

} // namespace

namespace {

TEST(SharedControls, TheCornerTriangleKeepsTheHalfAboveTheDiagonal)
{
    QmlHarness harness;
    harness.setWindowSize({200, 100});
    ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Rectangle {
    width: 200; height: 100
    color: "white"
    UpperRightTriangle {
        width: 200; height: 100
        Rectangle { anchors.fill: parent; color: "red" }
    }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
    const QImage image = harness.grab();
    ASSERT_FALSE(image.isNull());
    auto red = [&](int x, int y) { return QColor(image.pixel(x, y)) == QColor(Qt::red); };
    EXPECT_TRUE(red(195, 5));   // top-right corner
    EXPECT_TRUE(red(150, 40));  // above the diagonal (y < x / 2)
    EXPECT_FALSE(red(5, 95));   // bottom-left corner
    EXPECT_FALSE(red(100, 80)); // below the diagonal
    EXPECT_FALSE(red(40, 40));
}

} // namespace

// Chinese and Japanese sentences keep their clauses whole: a clause that does not fit the rest of
// a line starts the next one, so no short clause is split ("适合快 / 餐"), while a text without
// such punctuation stays one label of the full width. The width holds 14.5 ideographs of 20 px,
// where a plain wrapped label would end its first line inside "快餐".
TEST(SharedControls, ClauseTextKeepsShortClausesWhole)
{
    struct Case {
        const char *name;
        QString text;
        QStringList firstLine; // the clauses on the first line, in order
        int parts;             // the labels drawn
    };
    const QList<Case> cases = {
        {"Chinese: the second clause starts the next line", QStringLiteral("顾客先点餐付款后取餐，适合快餐、茶饮等"),
         {QStringLiteral("顾客先点餐付款后取餐，")}, 3},
        {"Japanese: each sentence after its full stop",
         QStringLiteral("プリンタの電源をオンにしてください。近くのプリンタを検索中です。"),
         {QStringLiteral("プリンタの電源をオンにしてください。")}, 2},
        {"no clause punctuation: one label of the full width", QStringLiteral("Guests order and pay first, then take their food"),
         {QStringLiteral("Guests order and pay first, then take their food")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness harness;
        harness.setInitialProperties({{QStringLiteral("sentence"), c.text}});
        ASSERT_TRUE(harness.loadData(R"qml(
import QtQuick
import Cashier.Kit
Item {
    width: 400; height: 300
    required property string sentence
    ClauseText { objectName: "clauses"; width: 290; text: sentence; font.pixelSize: 20 }
}
)qml")) << harness.lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness.settleScene());
        QQuickItem *flow = harness.find(QStringLiteral("clauses"));
        ASSERT_NE(flow, nullptr);
        QList<QQuickItem *> labels;
        for (QQuickItem *child : flow->childItems())
            if (child->inherits("QQuickText"))
                labels << child;
        ASSERT_EQ(labels.size(), c.parts);
        QStringList firstLine;
        for (QQuickItem *label : labels)
            if (label->y() == 0)
                firstLine << label->property("text").toString().remove(QChar(0x2060)); // the joiners kana keep between them draw nothing
        EXPECT_EQ(firstLine, c.firstLine);
        if (c.parts == 1) {
            EXPECT_EQ(labels.first()->width(), flow->width());
        }
        for (const QString &unfit : unlistedUnfitTexts(QStringLiteral("ClauseText"), QString::fromUtf8(c.name), harness.window()->contentItem(), 0))
            ADD_FAILURE() << unfit.toStdString();
    }
}
