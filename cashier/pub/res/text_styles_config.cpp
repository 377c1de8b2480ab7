#include "pub/res/text_styles_config.h"

#include "pub/res/screen_scale.h"
#include "pub/res/text_style_catalogue.h"

namespace {

const QHash<QString, TextStyleCatalogue::Builder> &styleExceptions()
{
    static const QHash<QString, TextStyleCatalogue::Builder> table = {
        {QStringLiteral("textStyle0xff888888"), [](qreal) { return myTextStyle({.color = QColor::fromRgba(0xFF888888)}); }},
        {QStringLiteral("textStyle0xFFEA391C"), [](qreal) { return myTextStyle({.color = QColor::fromRgba(0xFFEA391C)}); }},
        {QStringLiteral("textStyleWhite_17"), [](qreal f) { return myTextStyle({.color = Theme::white(), .fontSize = 17 * f}); }},
        {QStringLiteral("textStyle7_white"), [](qreal f) { return myTextStyle({.color = Theme::white(), .fontSize = 7 * f, .ellipsis = true}); }},
        {QStringLiteral("textStyle10_0xF52F3E"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFFF52F3E), .fontSize = 10 * f}); }},
        {QStringLiteral("textStyle10_0xff999999_line"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .decoration = TextStyle::LineThrough, .decorationColor = QColor::fromRgba(0xFF999999), .fontSize = 10 * f}); }},
        {QStringLiteral("textStyle11m_0xFFEF4F39"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFFEF4F39), .fontSize = 11 * f, .fontWeight = 500}); }},
        {QStringLiteral("textStyle12_0xff999999_line"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .decoration = TextStyle::LineThrough, .decorationColor = QColor::fromRgba(0xFF999999), .fontSize = 12 * f}); }},
        {QStringLiteral("textStyle12_0xffAEB1B4_h"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFFAEB1B4), .fontSize = 12 * f, .height = 1.1}); }},
        {QStringLiteral("textStyle12_0xFFF7583D"), [](qreal) { return myTextStyle({.color = QColor::fromRgba(0xFFF7583D), .fontSize = 12.0}); }},
        {QStringLiteral("textStyle12ine_0xff999999"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .decoration = TextStyle::LineThrough, .fontSize = 12 * f}); }},
        {QStringLiteral("textStyle12WhiteH"), [](qreal f) { return myTextStyle({.color = Theme::white(), .fontSize = 12 * f, .height = 1.0}); }},
        {QStringLiteral("textStyle13"), [](qreal) { return myTextStyle({.fontSize = 13.0}); }},
        {QStringLiteral("textStyle14_0xff333333Ellipsis"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 14 * f, .ellipsis = true}); }},
        {QStringLiteral("textStyle14_0xff999999_ling"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .decoration = TextStyle::LineThrough, .fontSize = 14 * f}); }},
        {QStringLiteral("textStyle14w"), [](qreal f) { return myTextStyle({.color = Theme::white(), .fontSize = 14 * f}); }},
        {QStringLiteral("textStyle15_0xff333333_underline"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0x00000000), .decoration = TextStyle::Underline, .decorationColor = QColor::fromRgba(0xFFDAEDFF), .decorationThickness = 1 * f, .fontSize = 15 * f, .height = 1.6, .shadows = {TextShadow{QColor::fromRgba(0xFF333333), QPointF(0, -6), 0}}}); }},
        {QStringLiteral("textStyle15_0xffAEB1B4_h"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFFAEB1B4), .fontSize = 15 * f, .height = 1.1}); }},
        {QStringLiteral("textStyle15h_0xff333333"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 15 * f, .height = 1.1}); }},
        {QStringLiteral("textStyle15h_0xff999999"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .fontSize = 15 * f, .height = 1.1}); }},
        {QStringLiteral("textStyle15ine_0xff999999"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .decoration = TextStyle::LineThrough, .fontSize = 15 * f}); }},
        {QStringLiteral("textStyle16_0Xff292C38"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF292C38), .fontSize = 16 * f}); }},
        {QStringLiteral("textStyle16_0xff333333_ellipsis"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 16 * f, .ellipsis = true}); }},
        {QStringLiteral("textStyle17_0xff333333"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 17 * f, .fontWeight = 400}); }},
        {QStringLiteral("textStyle17_color_0xFF1577F1"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF1577F1), .fontSize = 17 * f}); }},
        {QStringLiteral("textStyle17_white"), [](qreal f) { return myTextStyle({.color = Theme::white(), .fontSize = 17 * f, .ellipsis = true}); }},
        {QStringLiteral("textStyle17Black"), [](qreal f) { TextStyle s = myTextStyle({.color = Theme::black(), .fontSize = 17 * f, .fontWeight = 700}); s.fontFamily.clear(); return s; }},
        {QStringLiteral("textStyle17m_0xFF292C38"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF292C38), .fontSize = 17 * f, .fontWeight = 500}); }},
        {QStringLiteral("textStyle18_ff999999"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .fontSize = 18 * f}); }},
        {QStringLiteral("textStyle20_ff333333"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 20 * f}); }},
        {QStringLiteral("textStyle20_ff999999"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF999999), .fontSize = 20 * f}); }},
        {QStringLiteral("textStyle23b_1678f2"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF1678F2), .fontSize = 23 * f, .fontWeight = 700}); }},
        {QStringLiteral("textStyle23w800_0xff333333"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 23 * f, .fontWeight = 800}); }},
        {QStringLiteral("textStyle24b_black"), [](qreal f) { return myTextStyle({.color = Theme::black(), .fontSize = 24 * f, .fontWeight = 900}); }},
        {QStringLiteral("textStyle34b_black"), [](qreal f) { return myTextStyle({.color = Theme::black(), .fontSize = 34 * f}); }},
        {QStringLiteral("textStyle34w800_0xff333333"), [](qreal f) { return myTextStyle({.color = QColor::fromRgba(0xFF333333), .fontSize = 34 * f, .fontWeight = 800}); }},
        {QStringLiteral("textStyle48b_black"), [](qreal f) { return myTextStyle({.color = Theme::black(), .fontSize = 48 * f}); }},
    };
    return table;
}

QStringList styleNames()
{
    QStringList names;
#define CASHIER_STYLE_NAME(name) names << QStringLiteral(#name);
    CASHIER_TEXT_STYLES_CONFIG(CASHIER_STYLE_NAME)
#undef CASHIER_STYLE_NAME
    return names;
}

} // namespace

TextStyleCatalogue &TextStylesConfig::catalogue()
{
    static TextStyleCatalogue c(QStringLiteral("TextStylesConfig"), styleNames(), &styleExceptions());
    return c;
}

const TextStyle &TextStylesConfig::get(QStringView name)
{
    return catalogue().get(name);
}

TextStyle TextStylesConfig::textStyle9(const QColor &color)
{
    return myTextStyle({.color = color, .fontSize = ScreenScale::scaled(9)});
}

TextStyle TextStylesConfig::textStyle10(const QColor &color)
{
    return myTextStyle({.color = color, .fontSize = ScreenScale::scaled(10)});
}

TextStyle TextStylesConfig::textStyle12WithColor(const QColor &color)
{
    return myTextStyle({.color = color, .fontSize = ScreenScale::scaled(12)});
}

TextStylesConfigQml::TextStylesConfigQml(QObject *parent) : QQmlPropertyMap(this, parent)
{
    for (const QString &name : TextStylesConfig::catalogue().names())
        insert(name, QVariant::fromValue(TextStylesConfig::get(name)));
    freeze();
}

TextStyle TextStylesConfigQml::textStyle9(const QColor &color) const { return TextStylesConfig::textStyle9(color); }
TextStyle TextStylesConfigQml::textStyle10(const QColor &color) const { return TextStylesConfig::textStyle10(color); }
TextStyle TextStylesConfigQml::textStyle12WithColor(const QColor &color) const
{
    return TextStylesConfig::textStyle12WithColor(color);
}

#include "moc_text_styles_config.cpp"
