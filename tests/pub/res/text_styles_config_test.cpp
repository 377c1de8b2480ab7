#include "pub/res/gaps.h"
#include "pub/res/screen_scale.h"
#include "pub/res/text_and_color_config.h"
#include "pub/res/text_style_catalogue.h"
#include "pub/res/text_styles_config.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>

#include <gtest/gtest.h>

// Once per translation unit: a unity batch may hold several tests that import the program's module.
#ifndef CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
#define CASHIER_TEST_IMPORTS_CASHIER_PLUGIN
Q_IMPORT_QML_PLUGIN(CashierPlugin)
#endif

namespace {

TEST(TextStylesConfig, DesignWidthGivesDesignSizes)
{
    ScreenScale::instance().setWindowWidth(1080);
    const TextStyle &s = TextStylesConfig::textStyle14_0xff333333();
    ASSERT_TRUE(s.fontSize.has_value());
    EXPECT_DOUBLE_EQ(*s.fontSize, 14.0);
    EXPECT_EQ(s.color, QColor::fromRgba(0xFF333333));
    EXPECT_FALSE(s.fontWeight.has_value());
    EXPECT_EQ(s.fontFamily, "Noto Sans CJK SC");
    EXPECT_DOUBLE_EQ(Gaps::vGap10().height, 10.0);
    EXPECT_DOUBLE_EQ(Gaps::vGap10().width, 0.0);
    EXPECT_DOUBLE_EQ(Gaps::hGap10().width, 10.0);
    EXPECT_EQ(&TextStylesConfig::textStyle14_0xff333333(), &s); // one shared object
}

TEST(TextStylesConfig, WideWindowScalesByWidthOnly)
{
    ScreenScale::instance().setWindowWidth(1920);
    EXPECT_NEAR(*TextStylesConfig::textStyle14_0xff333333().fontSize, 24.89, 0.01);
    EXPECT_NEAR(Gaps::vGap10().height, 17.78, 0.01);
    EXPECT_NEAR(Gaps::hGap60().width, 106.67, 0.01);
    // Fixed sizes stay put.
    EXPECT_DOUBLE_EQ(*TextStylesConfig::textStyle13().fontSize, 13.0);
    EXPECT_DOUBLE_EQ(*TextStylesConfig::textStyle12_0xFFF7583D().fontSize, 12.0);
    // The underline style's shadow offset is not scaled, its line thickness is.
    const TextStyle &u = TextStylesConfig::textStyle15_0xff333333_underline();
    ASSERT_EQ(u.shadows.size(), 1);
    EXPECT_EQ(u.shadows[0].offset, QPointF(0, -6));
    EXPECT_NEAR(*u.decorationThickness, 1920.0 / 1080.0, 1e-9);
}

TEST(TextStylesConfig, NamedStyleKeepsTheFactorOfItsFirstRead)
{
    ScreenScale::instance().setWindowWidth(1080);
    const TextStyle &s = TextStylesConfig::textStyle16_0xff333333();
    ScreenScale::instance().setWindowWidth(1620);
    EXPECT_DOUBLE_EQ(*TextStylesConfig::textStyle16_0xff333333().fontSize, 16.0);
    EXPECT_EQ(&TextStylesConfig::textStyle16_0xff333333(), &s);
    EXPECT_DOUBLE_EQ(*TextStylesConfig::textStyle12WithColor(Qt::red).fontSize, 18.0);
    EXPECT_DOUBLE_EQ(*TextStylesConfig::textStyle9(Qt::red).fontSize, 13.5);
    EXPECT_EQ(TextStylesConfig::textStyle10(QColor::fromRgba(0xFF123456)).color, QColor::fromRgba(0xFF123456));
    // Styles first read now use the new factor.
    EXPECT_DOUBLE_EQ(*TextStylesConfig::textStyle20White().fontSize, 30.0);
}

struct StyleCase {
    bool textAndColor;
    const char *name;
    double size;      // 0: not set
    int weight;       // 0: not set
    quint32 argb;     // 0 with hasColor false: not set
    bool hasColor;
};

TEST(TextStylesConfig, NamesDefineTheirStyles)
{
    ScreenScale::instance().setWindowWidth(1080);
    const QList<StyleCase> cases = {
        {false, "textStyle15b_0xff333333", 15, 700, 0xFF333333, true},
        {false, "textStyle18b", 18, 700, 0, false},
        {false, "textStyle14white", 14, 0, 0xFFFFFFFF, true},
        {false, "textStyle12Black", 12, 0, 0xFF000000, true},
        {false, "textStyle14Red", 14, 0, 0xFFF44336, true},
        {false, "textStyle15B_0xff292C38", 15, 700, 0xFF292C38, true},
        {false, "textStyle17b_white", 17, 700, 0xFFFFFFFF, true},
        {false, "textStyle0xff888888", 0, 0, 0xFF888888, true},
        {false, "textStyle48b_black", 48, 0, 0xFF000000, true},
        {false, "textStyle34b_black", 34, 0, 0xFF000000, true},
        {false, "textStyle24b_black", 24, 900, 0xFF000000, true},
        {false, "textStyle17_0xff333333", 17, 400, 0xFF333333, true},
        {false, "textStyle10_0xF52F3E", 10, 0, 0xFFF52F3E, true},
        {false, "textStyle23w800_0xff333333", 23, 800, 0xFF333333, true},
        {true, "textStyle17_0xff333333", 17, 0, 0xFF333333, true},
        {true, "textStyle17b_0xFF1577F1", 17, 300, 0xFF1577F1, true},
        {true, "textStyle17b_0x292C38", 17, 900, 0xFF292C38, true},
        {true, "textStyle18bWhite", 18, 700, 0xFFFFFFFF, true},
        {true, "textStyle1b7_white", 17, 700, 0xFFFFFFFF, true},
        {true, "textStyle15_0xFF1678F2", 15, 700, 0xFF1678F2, true},
    };
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle &s = c.textAndColor ? TextAndColorConfig::get(QString::fromLatin1(c.name))
                                            : TextStylesConfig::get(QString::fromLatin1(c.name));
        EXPECT_EQ(s.fontSize.has_value(), c.size != 0);
        if (c.size != 0) {
            EXPECT_DOUBLE_EQ(s.fontSize.value_or(0), c.size);
        }
        EXPECT_EQ(s.fontWeight.value_or(0), c.weight);
        EXPECT_EQ(s.color.has_value(), c.hasColor);
        if (c.hasColor) {
            EXPECT_EQ(s.color.value_or(QColor()).rgba(), c.argb);
        }
        EXPECT_EQ(s.fontFamily, "Noto Sans CJK SC");
    }
    const TextStyle &black = TextStylesConfig::textStyle17Black();
    EXPECT_TRUE(black.fontFamily.isEmpty());
    EXPECT_EQ(black.fontWeight, 700);
    const TextStyle &line = TextStylesConfig::textStyle10_0xff999999_line();
    EXPECT_EQ(line.decoration, TextStyle::LineThrough);
    EXPECT_EQ(line.decorationColor, QColor::fromRgba(0xFF999999));
    EXPECT_TRUE(TextStylesConfig::textStyle17_white().ellipsis);
    EXPECT_DOUBLE_EQ(TextStylesConfig::textStyle15h_0xff333333().height.value_or(0), 1.1);
}

// Every name of both catalogues gives a real style: a size or a colour, never the empty style
// of an unknown or unreadable name.
TEST(TextStylesConfig, EveryCatalogueNameIsDefined)
{
    for (TextStyleCatalogue *c : {&TextStylesConfig::catalogue(), &TextAndColorConfig::catalogue()}) {
        for (const QString &name : c->names()) {
            const TextStyle &s = c->get(name);
            EXPECT_TRUE(s.fontSize.has_value() || s.color.has_value()) << name.toStdString();
        }
    }
    EXPECT_EQ(TextStylesConfig::catalogue().names().size(), 258);
    EXPECT_EQ(TextAndColorConfig::catalogue().names().size(), 97);
    EXPECT_EQ(Gaps::horizontalValues().size(), 25);
    EXPECT_EQ(Gaps::verticalValues().size(), 27);
    EXPECT_EQ(TextStylesConfig::get(u"textStyleNoSuch"), TextStyle());
}

TEST(TextStylesConfig, QmlTextMeasuresTheScaledSize)
{
    ScreenScale::instance().setWindowWidth(1920);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
Item {
    property alias label: label
    property real gap: Gaps.vGap10
    StyledText {
        id: label
        text: "收银 Cashier"
        textStyle: TextStylesConfig.textStyle14_0xff333333
    }
    StyledText {
        objectName: "under"
        text: "x"
        textStyle: TextStylesConfig.textStyle15_0xff333333_underline
    }
}
)",
                      QUrl("qrc:/test/StyleView.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *label = root->property("label").value<QObject *>();
    ASSERT_TRUE(label);
    const QFont font = label->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 25); // 24.89 rounded to whole pixels
    EXPECT_EQ(font.family(), "Noto Sans CJK SC");
    EXPECT_EQ(label->property("color").value<QColor>(), QColor::fromRgba(0xFF333333));
    EXPECT_NEAR(root->property("gap").toDouble(), 17.78, 0.01);
    auto *under = root->findChild<QQuickItem *>("under");
    ASSERT_TRUE(under);
    EXPECT_EQ(under->property("color").value<QColor>().alpha(), 0); // glyphs show through the shadow
}

} // namespace
